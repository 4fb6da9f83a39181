/*
 * Holds the link text and the dropped links, passes tool versions on to the settings, and signals
 * each change to its listeners.
 */
#include "core/tools/download_provider.h"

#include "core/settings/storage_services.h"

DownloadProvider::DownloadProvider(std::shared_ptr<StorageService> settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings)) {
    Q_ASSERT(m_settings);
}

void DownloadProvider::setLinkText(const QString &text) {
    // A listener that writes the same text back stops here instead of signalling again.
    if (m_linkText == text)
        return;
    m_linkText = text;
    Q_EMIT linkTextChanged(text);
    Q_EMIT changed();
}

void DownloadProvider::offerLinks(const QStringList &pieces) {
    if (pieces.isEmpty())
        return;
    m_offeredLinks = pieces;
    Q_EMIT linksOffered();
}

QStringList DownloadProvider::takeOfferedLinks() {
    // Taking empties the offer, so a second call gets an empty list.
    return std::exchange(m_offeredLinks, {});
}

void DownloadProvider::updateAppVersion(const QString &ffmpegVersion, const QString &ytdlpVersion) {
    m_settings->setFfmpegVersion(ffmpegVersion);
    m_settings->setYtdlpVersion(ytdlpVersion);
    Q_EMIT changed();
}
