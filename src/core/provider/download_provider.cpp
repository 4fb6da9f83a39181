#include "core/provider/download_provider.h"

#include "core/data/storage_services.h"

DownloadProvider::DownloadProvider(std::shared_ptr<StorageService> settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings)) {
    Q_ASSERT(m_settings);
}

void DownloadProvider::setLinkText(const QString &text) {
    if (m_linkText == text)
        return;
    m_linkText = text;
    emit linkTextChanged(text);
    emit changed();
}

void DownloadProvider::updateAppVersion(const QString &ffmpegVersion, const QString &ytdlpVersion) {
    m_settings->setFfmpegVersion(ffmpegVersion);
    m_settings->setYtdlpVersion(ytdlpVersion);
    emit changed();
}
