#pragma once
// Asks the downloader which subtitles a link offers, before anything is downloaded: the
// more-settings flyout lists them for the user to choose from. One question at a time; a new
// link replaces the question still running. Answers are remembered per link for the session.

#include "core/download/media_extras.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QProcess>

class SubtitleProbe final : public QObject {
    Q_OBJECT
public:
    // The downloader to ask; empty: the platform's.
    explicit SubtitleProbe(QString ytDlpPath = {}, QObject *parent = nullptr);
    ~SubtitleProbe() override;

    // Starts asking about `link` (a remembered answer is given at once through `answered`).
    // A link that is not a web link is answered with a failure.
    void probe(const QString &link);
    bool isRunning() const { return m_process != nullptr; }
    // The remembered answer for `link`, if there is one.
    std::optional<QList<SubtitleOffer>> known(const QString &link) const;

    static constexpr int kTimeoutMs = 60000;

Q_SIGNALS:
    void answered(const QString &link, const QList<SubtitleOffer> &offers);
    void failed(const QString &link, const QString &message);

private:
    void finish(int exitCode);
    void stop();

    QString m_ytDlp;
    QString m_link;
    QPointer<QProcess> m_process;
    QHash<QString, QList<SubtitleOffer>> m_known;
};
