#pragma once
// The one place the program's network settings take effect: the application proxy of every
// QNetworkAccessManager (tool installer, update check, thumbnail loader) and the session each
// yt-dlp start gets (sign-in cookies, speed limit, proxy). Start-up makes one and registers it;
// download pages hand its downloaderSession() to their jobs. It follows the settings store, so a
// change on the settings page holds at once. The proxy password is kept in memory only: the
// settings page writes it to the system keyring and tells this object.

#include "core/settings/network_settings.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class StorageService;

class NetworkAccess final : public QObject {
    Q_OBJECT
public:
    explicit NetworkAccess(std::shared_ptr<StorageService> storage, QObject *parent = nullptr);

    NetworkSettings settings() const;
    // The password of the manual proxy, as read from the keyring (empty: none).
    void setProxyPassword(const QString &password);
    QString proxyPassword() const { return m_proxyPassword; }

    // Puts the current proxy in force for the program's own network access.
    void apply();
    // A session for one yt-dlp start under the current settings.
    std::unique_ptr<DownloaderSession> downloaderSession() const;
    // The same as a factory that stays safe when this object is gone (then: none).
    std::function<std::unique_ptr<DownloaderSession>()> sessionFactory() const;

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<StorageService> m_storage;
    QString m_proxyPassword;
};
