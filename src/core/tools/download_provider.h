#pragma once
// Shared download state: the link text that the download form and the desktop notification
// both fill, and the tool versions that the update check records. Created at start-up and
// found through the service registry.

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class StorageService;

class DownloadProvider : public QObject {
    Q_OBJECT
public:
    explicit DownloadProvider(std::shared_ptr<StorageService> settings, QObject *parent = nullptr);

    const QString &linkText() const { return m_linkText; }
    void setLinkText(const QString &text);

    // Links dropped on the window, waiting for a download page to offer them in its import
    // dialog (the page may be built only after the drop moved the view to it). A newer offer
    // replaces one not yet taken.
    void offerLinks(const QStringList &pieces);
    QStringList takeOfferedLinks();
    bool hasOfferedLinks() const { return !m_offeredLinks.isEmpty(); }

    // The settings store: tool versions and the update service's address.
    StorageService &settings() const { return *m_settings; }
    std::shared_ptr<StorageService> sharedSettings() const { return m_settings; }

    // Records the versions the update service reported: ffmpeg first, then yt-dlp.
    void updateAppVersion(const QString &ffmpegVersion, const QString &ytdlpVersion);

Q_SIGNALS:
    void changed();
    void linkTextChanged(const QString &text);
    void linksOffered();

private:
    std::shared_ptr<StorageService> m_settings;
    QString m_linkText;
    QStringList m_offeredLinks;
};
