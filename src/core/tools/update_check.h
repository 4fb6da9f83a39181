#pragma once
// Asking the update service whether the application or a tool is out of date, and deciding what
// follows from the answer. The home page runs the check after its first frame and every 300
// seconds, the About page on its "Check update" button; both call runUpdateCheck and draw the
// decision (the update dialog, the "Last version installed" bar, or nothing).

#include "core/tools/update_info.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <stdexcept>

class DownloadProvider;
class HomeProvider;
class QNetworkAccessManager;

// The application's own version (the project's, set in CMakeLists.txt), shown by the About page
// and sent to the update service.
inline constexpr const char kCurrentAppVersion[] = REELVAULT_VERSION;

// A transport failure, a malformed answer or an answer without both tool members.
class UpdateCheckError final : public std::runtime_error {
public:
    explicit UpdateCheckError(const QString &what)
        : std::runtime_error(what.toStdString()) {}
};

// The platform token sent as `os`. `description` names the runtime platform and architecture
// (for example "windows_x64"): a Windows description gives "Windows64" when it names x64,
// "Windows86" when it names x86, otherwise "". Other platforms name themselves and their
// architecture, e.g. "Linux64", "LinuxArm64", "MacOSArm64".
QString platformTokenFor(const QString &description);
// The description of the running platform, in the form platformTokenFor() reads.
QString runtimePlatformDescription();
QString platformToken();

// The request URL: <base>/version.php with current_version, ytdlp_version, ffmpeg_version and
// os, in that order.
QUrl versionCheckUrl(const QString &baseUrl, const QString &ytdlpVersion,
                     const QString &ffmpegVersion, const QString &os);

// Sends the request with the stored tool versions to the update service configured in the
// settings. No configured service, or a status other than 200, gives none. An answer is recorded
// at once through DownloadProvider::updateAppVersion. Throws UpdateCheckError on transport
// failures and malformed answers (then nothing is recorded).
QCoro::Task<std::optional<UpdateInfo>> checkVersion(DownloadProvider &downloadProvider,
                                                    QNetworkAccessManager *network = nullptr);

// Whether each tool is there to run (off Windows a tool on PATH counts as present).
struct ToolPresence {
    bool ytdlp = false;
    bool ffmpeg = false;
};
ToolPresence currentToolPresence();

enum class UpdateDecision {
    Failed,            // the check failed (nothing stored, nothing to show)
    NoAnswer,          // no service configured, a status other than 200, or the page is gone
    AppUpdateRequired, // show the application update dialog
    UpToDate,          // both tools present and current (the About page says so)
    InstallTools,      // HomeProvider now holds the install request and needs an update
};

// The install request for an answer: each tool member keeps its version, URL, notes and digest,
// and needs an update when the service says so or when the tool is missing. None when nothing is
// to be installed. The answer must carry both tool members.
std::optional<UpdateInfo> toolInstallRequest(const UpdateInfo &answer, ToolPresence presence);

// Acts on an answer that was already stored in HomeProvider: decides, and for an install request
// replaces the stored update information and sets the need-update flag.
UpdateDecision applyUpdateAnswer(HomeProvider &home, const std::optional<UpdateInfo> &answer,
                                 ToolPresence presence);

// The whole check of the home page and the About page: runs checkVersion, stores its result in
// HomeProvider, stops when `stillShown` (if given) says the caller's page is gone, then applies
// the answer with the tools' presence as `probe` reports it. Failures are logged, never thrown.
QCoro::Task<UpdateDecision> runUpdateCheck(HomeProvider &home, DownloadProvider &downloadProvider,
                                           std::function<bool()> stillShown = {},
                                           std::function<ToolPresence()> probe = {},
                                           QNetworkAccessManager *network = nullptr);
