/*
 * Asks the update service for the newest versions and turns its answer into a decision for the
 * calling page. runUpdateCheck drives the sequence: checkVersion sends the stored tool versions
 * and the platform token, parses the reply and records the versions, and applyUpdateAnswer then
 * weighs the answer against the tools that are present. HomeProvider first receives the raw answer
 * and later, if something is to be installed, the request made from it. Errors travel as
 * exceptions up to runUpdateCheck, which turns them into a decision value.
 */
#include "core/tools/update_check.h"

#include "core/files/platform.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/tools/download_provider.h"
#include "core/util/log_categories.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QUrl>
#include <QUrlQuery>

#include <QCoro/QCoroSignal>

namespace {

// The check is small: an answer that does not move for this long is given up.
constexpr int kCheckTimeoutMs = 30000;

// Expects lower-case text and matches by substring, so the order counts: x86_64 also contains x86
// and has to be tried first. "linux_x86_64" gives "64", "linux_i686" gives "86"; an unknown
// architecture gives an empty string, which makes the whole platform token empty.
QString architectureToken(const QString &description) {
    if (description.contains(QLatin1String("arm64")) ||
        description.contains(QLatin1String("aarch64")))
        return QStringLiteral("Arm64");
    if (description.contains(QLatin1String("x86_64")) || description.contains(QLatin1String("x64")))
        return QStringLiteral("64");
    if (description.contains(QLatin1String("x86")) || description.contains(QLatin1String("i386")) ||
        description.contains(QLatin1String("i686")))
        return QStringLiteral("86");
    return {};
}

} // namespace

QString platformTokenFor(const QString &description) {
    const QString lower = description.toLower();
    if (lower.startsWith(QLatin1String("windows"))) {
        // The update service knows exactly these two Windows builds.
        if (lower.contains(QLatin1String("x64")))
            return QStringLiteral("Windows64");
        if (lower.contains(QLatin1String("x86")))
            return QStringLiteral("Windows86");
        return {};
    }
    QString system;
    if (lower.startsWith(QLatin1String("linux")))
        system = QStringLiteral("Linux");
    else if (lower.startsWith(QLatin1String("macos")) || lower.startsWith(QLatin1String("darwin")))
        system = QStringLiteral("MacOS");
    else
        return {};
    const QString architecture = architectureToken(lower);
    return architecture.isEmpty() ? QString() : system + architecture;
}

QString runtimePlatformDescription() {
    const QString cpu = QSysInfo::currentCpuArchitecture();
    // The renaming matters to platformTokenFor, whose Windows branch looks for x64 and then x86:
    // an untranslated "windows_x86_64" contains only the latter and would come out as Windows86.
    if (platform::isWindows()) {
        // Windows names its architectures x64 and x86.
        const QString arch = cpu == QLatin1String("x86_64") ? QStringLiteral("x64")
                             : cpu == QLatin1String("i386") ? QStringLiteral("x86")
                                                            : cpu;
        return QStringLiteral("windows_") + arch;
    }
#if defined(Q_OS_MACOS)
    return QStringLiteral("macos_") + cpu;
#else
    return QSysInfo::kernelType() + QLatin1Char('_') + cpu;
#endif
}

QString platformToken() {
    return platformTokenFor(runtimePlatformDescription());
}

QUrl versionCheckUrl(const QString &baseUrl, const QString &ytdlpVersion,
                     const QString &ffmpegVersion, const QString &os) {
    QString base = baseUrl.trimmed();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QUrl url(base + QStringLiteral("version.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("current_version"), QString::fromLatin1(kCurrentAppVersion));
    query.addQueryItem(QStringLiteral("ytdlp_version"), ytdlpVersion);
    query.addQueryItem(QStringLiteral("ffmpeg_version"), ffmpegVersion);
    query.addQueryItem(QStringLiteral("os"), os);
    url.setQuery(query);
    return url;
}

QCoro::Task<std::optional<UpdateInfo>> checkVersion(DownloadProvider &downloadProvider,
                                                    QNetworkAccessManager *network) {
    StorageService &settings = downloadProvider.settings();
    const QString base = settings.updateServiceBaseUrl().trimmed();
    if (base.isEmpty()) {
        qCDebug(lcTools) << "no update service configured; skipping the update check";
        co_return std::nullopt;
    }
    const QUrl url =
        versionCheckUrl(base, settings.ytdlpVersion(), settings.ffmpegVersion(), platformToken());
    // Tested on the finished URL before anything is sent, so a base with plain http or without a
    // host ends in an error instead of a request.
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty())
        throw UpdateCheckError(
            QStringLiteral("the update service must be an https address: %1").arg(base));

    // Declared before replyGuard and therefore destroyed after it: the reply belongs to its
    // manager and must still exist when the guard calls deleteLater(). Living in the coroutine
    // frame also keeps the manager alive across the wait below.
    std::unique_ptr<QNetworkAccessManager> ownNetwork;
    if (!network) {
        ownNetwork = std::make_unique<QNetworkAccessManager>();
        network = ownNetwork.get();
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kCheckTimeoutMs);
    QNetworkReply *reply = network->get(request);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> replyGuard(
        reply, [](QNetworkReply *r) { r->deleteLater(); });
    // A reply that has already finished will not emit the signal again, so waiting for it would
    // never end.
    if (!reply->isFinished()) {
        // g++ 12 destroys some temporaries of a co_await expression twice: every awaited call
        // is made in a statement of its own.
        auto finished = qCoro(reply, &QNetworkReply::finished);
        co_await finished;
    }

    // An HTTP status (any, also an error status) means the service answered.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw UpdateCheckError(QStringLiteral("update check failed: %1").arg(reply->errorString()));
    qCDebug(lcTools) << "statusCode:" << status.toInt();
    if (status.toInt() != 200)
        co_return std::nullopt;
    // A 200 status only proves that the headers came; a connection cut or timed out during the
    // body still shows up here.
    if (reply->error() != QNetworkReply::NoError)
        throw UpdateCheckError(QStringLiteral("update check failed: %1").arg(reply->errorString()));

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        throw UpdateCheckError(QStringLiteral("the update answer is not a JSON object"));
    UpdateInfo info;
    try {
        info = UpdateInfo::fromJson(document.object());
    } catch (const UpdateInfoFormatError &error) {
        throw UpdateCheckError(QString::fromStdString(error.what()));
    }
    // Has to precede the two dereferences below, because fromJson accepts an answer without these
    // members.
    if (!info.ytdlp || !info.ffmpeg)
        throw UpdateCheckError(
            QStringLiteral("the update answer lacks the ytdlp or ffmpeg member"));
    // ffmpeg comes first here, unlike in versionCheckUrl; both are strings, so a swap would
    // compile.
    downloadProvider.updateAppVersion(info.ffmpeg->latestVersion, info.ytdlp->latestVersion);
    co_return info;
}

ToolPresence currentToolPresence() {
    return {platform::toolIsPresent(platform::ytDlpFileName()),
            platform::toolIsPresent(platform::ffmpegFileName())};
}

std::optional<UpdateInfo> toolInstallRequest(const UpdateInfo &answer, ToolPresence presence) {
    if (!answer.ytdlp || !answer.ffmpeg)
        return std::nullopt;
    if (!answer.ytdlp->needUpdate && !answer.ffmpeg->needUpdate && presence.ytdlp &&
        presence.ffmpeg)
        return std::nullopt;
    const auto tool = [](const UpdateInfo &reported, bool present) {
        UpdateInfo record;
        // The service is sent version strings, not whether the program files exist, so a missing
        // tool is marked here. With ffmpeg missing but reported current, and yt-dlp present and
        // current, the request asks for ffmpeg alone.
        record.needUpdate = present ? reported.needUpdate : true;
        record.latestVersion = reported.latestVersion;
        record.downloadUrl = reported.downloadUrl;
        record.releaseNotes = reported.releaseNotes;
        record.sha256 = reported.sha256;
        return record;
    };
    return answer.copyWith(tool(*answer.ffmpeg, presence.ffmpeg),
                           tool(*answer.ytdlp, presence.ytdlp));
}

UpdateDecision applyUpdateAnswer(HomeProvider &home, const std::optional<UpdateInfo> &answer,
                                 ToolPresence presence) {
    if (!answer)
        return UpdateDecision::NoAnswer;
    // An application update takes precedence: even with both tools missing, HomeProvider is left
    // as it was and no install request is made.
    if (answer->needUpdate)
        return UpdateDecision::AppUpdateRequired;
    const std::optional<UpdateInfo> request = toolInstallRequest(*answer, presence);
    if (!request)
        return UpdateDecision::UpToDate;
    home.setUpdateInfo(request);
    home.setNeedUpdate(true);
    return UpdateDecision::InstallTools;
}

// The callbacks are taken by value and so live in the coroutine frame; home, downloadProvider and
// a given network are only referred to and must outlive the wait.
QCoro::Task<UpdateDecision> runUpdateCheck(HomeProvider &home, DownloadProvider &downloadProvider,
                                           std::function<bool()> stillShown,
                                           std::function<ToolPresence()> probe,
                                           QNetworkAccessManager *network) {
    // Both holders live until the process ends; only the calling page may go away meanwhile.
    std::optional<UpdateInfo> answer;
    try {
        QCoro::Task<std::optional<UpdateInfo>> check = checkVersion(downloadProvider, network);
        answer = co_await check;
    } catch (const std::exception &error) {
        qCWarning(lcTools).noquote() << "update check failed:" << error.what();
        co_return UpdateDecision::Failed;
    }
    // Stored before the page is asked about, so the result is kept even when the page has gone. An
    // empty answer is stored too and replaces an earlier one.
    home.setUpdateInfo(answer);
    if (stillShown && !stillShown())
        co_return UpdateDecision::NoAnswer;
    // The tools are probed only now, after the reply, so one that was installed or removed during
    // the wait is judged by its current state.
    co_return applyUpdateAnswer(home, answer, probe ? probe() : currentToolPresence());
}
