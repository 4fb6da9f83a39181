/*
 * Downloads the tool archives an update check marked as needed, unpacks them and stores the new
 * version numbers. The constructor turns the update info into a list of archives, and start()
 * launches the coroutine that fetches them one at a time. Each progress report and each finished
 * archive changes the counters behind the status, counter and percent texts and emits changed().
 * Success and failure both end in finish(), unless the object was destroyed during a wait, in
 * which case nothing more is reported.
 */
#include "core/state/splash_flow.h"

#include "core/files/platform.h"
#include "core/settings/storage_services.h"
#include "core/tools/download_yt_ydl.h"
#include "core/util/log_categories.h"

#include <QPointer>

#include <cmath>

SplashFlow::SplashFlow(UpdateInfo updateInfo, DoneCallback done,
                       std::shared_ptr<StorageService> settings, QString resourceDirectory,
                       QObject *parent)
    : QObject(parent)
    , m_updateInfo(std::move(updateInfo))
    , m_done(std::move(done))
    , m_settings(std::move(settings))
    , m_resourceDirectory(std::move(resourceDirectory)) {
    qCDebug(lcState).noquote() << m_updateInfo.toString();
    if (m_updateInfo.ytdlp && m_updateInfo.ytdlp->needUpdate) {
        qCDebug(lcState) << "check co update ydl";
        m_toolList.append({platform::ytDlpFileName(), m_updateInfo.ytdlp->downloadUrl,
                           m_updateInfo.ytdlp->sha256});
    }
    if (m_updateInfo.ffmpeg && m_updateInfo.ffmpeg->needUpdate) {
        qCDebug(lcState) << "check co update ffmpge";
        m_toolList.append({platform::ffmpegFileName(), m_updateInfo.ffmpeg->downloadUrl,
                           m_updateInfo.ffmpeg->sha256});
    }
    m_totalCountDownload = int(m_toolList.size());
    qCDebug(lcState).nospace() << "total: " << m_totalCountDownload;
}

void SplashFlow::start() {
    if (m_started)
        return;
    m_started = true;
    handleDownload();
}

bool SplashFlow::isProcessing() const {
    // The exact comparison with 1.0 works because startDownloadSimulation stores the literal 1.0
    // near the end. Both conditions are needed: with 1 of 2 archives counted, progress can already
    // be 1.0 while the second has yet to report.
    return m_progress == 1.0 && m_downloadedCount == m_totalCountDownload;
}

QString SplashFlow::statusText() const {
    return isProcessing() ? QStringLiteral("Processing")
                          : QStringLiteral("Reelvault is downloading resources...");
}

QString SplashFlow::counterText() const {
    return QStringLiteral("%1/%2").arg(m_downloadedCount).arg(m_totalCountDownload);
}

int SplashFlow::percent() const {
    return int(std::lround(m_progress * 100.0));
}

void SplashFlow::startDownloadSimulation(qint64 received, qint64 total) {
    const double fraction = double(received) / double(total);
    // 500 of 1000 bytes gives 0.5, while 990 of 1000 becomes 1.0. A report of 0 of 0 divides to
    // NaN and also counts as complete.
    m_progress = (std::isnan(fraction) || fraction >= 0.99) ? 1.0 : fraction;
    Q_EMIT changed();
}

QCoro::Task<> SplashFlow::handleDownload() {
    // The screen may be torn down while an archive is in flight; the flow then ends quietly.
    // (g++ 12 destroys some temporaries of a co_await expression twice, so every awaited call is
    // made in a statement of its own and awaited through a named task.)
    QPointer<SplashFlow> self(this);
    // Local copies keep the loop and the unpacker independent of the members, which may be gone
    // after any co_await.
    const QList<ToolArchive> tools = m_toolList;
    const QString resourceDirectory = m_resourceDirectory;
    QString error;
    bool gone = false;
    try {
        for (const ToolArchive &tool : tools) {
            DownloadYtYdl installer(resourceDirectory);
            DownloadYtYdl::ProgressCallback onProgress = [self](qint64 received, qint64 total) {
                if (self)
                    self->startDownloadSimulation(received, total);
            };
            QCoro::Task<> fetching =
                installer.download(onProgress, tool.toolFileName, tool.url, tool.sha256);
            co_await fetching;
            // The wait may have outlived the object, so this test must come before any member is
            // touched.
            if (!self) {
                gone = true;
                break;
            }
            ++m_downloadedCount;
            Q_EMIT changed();
        }
        if (!gone) {
            DownloadYtYdl unpacker(resourceDirectory);
            QCoro::Task<> unpacking = unpacker.handleDownloadSuccess();
            co_await unpacking;
            gone = !self;
        }
        if (!gone) {
            // Both tool entries are required even if only one was downloaded, since both versions
            // are written below. The throw lands in the handler of this same function and becomes
            // the error text.
            if (!m_updateInfo.ytdlp || !m_updateInfo.ffmpeg)
                throw InstallError(QStringLiteral("the install request lacks a tool version"));
            m_settings->setYtdlpVersion(m_updateInfo.ytdlp->latestVersion);
            m_settings->setFfmpegVersion(m_updateInfo.ffmpeg->latestVersion);
        }
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    if (gone || !self)
        co_return;
    if (!error.isEmpty())
        qCWarning(lcState).noquote().nospace() << "download error: " << error;
    finish(error);
}

void SplashFlow::finish(const QString &error) {
    // Set before the signal, so a slot that asks isFinished() already gets true.
    m_finished = true;
    Q_EMIT finished(error.isEmpty(), error);
    if (m_done)
        m_done(false);
}
