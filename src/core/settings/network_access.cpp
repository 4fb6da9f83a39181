#include "core/settings/network_access.h"

#include "core/settings/storage_services.h"

NetworkAccess::NetworkAccess(std::shared_ptr<StorageService> storage, QObject *parent)
    : QObject(parent)
    , m_storage(std::move(storage)) {
    Q_ASSERT(m_storage);
    static const QLatin1String kProxyKeys[] = {
        NetworkSettings::kProxyMode, NetworkSettings::kProxyType, NetworkSettings::kProxyHost,
        NetworkSettings::kProxyPort, NetworkSettings::kProxyUser};
    connect(m_storage.get(), &StorageService::settingChanged, this, [this](const QString &key) {
        for (QLatin1String proxyKey : kProxyKeys)
            if (key == proxyKey) {
                apply();
                break;
            }
        Q_EMIT changed();
    });
}

NetworkSettings NetworkAccess::settings() const {
    return NetworkSettings::read(*m_storage);
}

void NetworkAccess::setProxyPassword(const QString &password) {
    if (m_proxyPassword == password)
        return;
    m_proxyPassword = password;
    apply();
    Q_EMIT changed();
}

void NetworkAccess::apply() {
    network_settings::applyApplicationProxy(settings(), m_proxyPassword);
}

std::unique_ptr<DownloaderSession> NetworkAccess::downloaderSession() const {
    return std::make_unique<DownloaderSession>(settings(), m_proxyPassword);
}

std::function<std::unique_ptr<DownloaderSession>()> NetworkAccess::sessionFactory() const {
    const QPointer<const NetworkAccess> self(this);
    return [self]() -> std::unique_ptr<DownloaderSession> {
        return self ? self->downloaderSession() : nullptr;
    };
}
