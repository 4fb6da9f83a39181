/*
 * Decides whether a yt-dlp command can name the managed deno: the deno file has to be there, the
 * yt-dlp that runs has to be the installed one, and its recorded version has to be recent enough.
 */
#include "core/tools/tool_runtime.h"

#include "core/files/platform.h"
#include "core/tools/tool_installer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tool_runtime {

bool knowsJsRuntimes(const QString &version) {
    static const QRegularExpression date(QStringLiteral(R"(^(\d{4})\.(\d{1,2})\.(\d{1,2}))"));
    const auto number = [](const QString &text) {
        const QRegularExpressionMatch m = date.match(text.trimmed());
        if (!m.hasMatch())
            return 0;
        // Packs the date into one ordered number: 2025.11.12 gives 20251112, a nightly's trailing
        // .233025 is ignored, and text that does not start with a date gives 0.
        return m.captured(1).toInt() * 10000 + m.captured(2).toInt() * 100 + m.captured(3).toInt();
    };
    const int have = number(version);
    return have > 0 && have >= number(QString::fromLatin1(kFirstJsRuntimesRelease));
}

QString managedJsRuntime() {
    return QStringLiteral("deno:") + QDir::toNativeSeparators(platform::installedToolPath(
                                         tool_sources::programFileName(ManagedTool::deno)));
}

QString jsRuntimeArgument() {
    const QString deno =
        platform::installedToolPath(tool_sources::programFileName(ManagedTool::deno));
    const QString ytdlp = platform::installedToolPath(platform::ytDlpFileName());
    if (!QFileInfo(deno).isFile() || QFileInfo(platform::ytDlpPath()) != QFileInfo(ytdlp))
        return {};
    // The manifest describes the installed copy alone, so its version says nothing about a yt-dlp
    // found elsewhere.
    const std::optional<InstalledVersion> installed =
        ToolManifest::load(platform::executableDirectory()).current(ManagedTool::ytdlp);
    if (!installed || !knowsJsRuntimes(installed->version))
        return {};
    return managedJsRuntime();
}

} // namespace tool_runtime
