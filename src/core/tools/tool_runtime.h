#pragma once
// What the downloader is pointed at besides the transcoder: the managed JavaScript runtime
// (deno), which yt-dlp needs for the signatures of some sites. The command builder writes it,
// and the stored-command check accepts only the managed path.

#include <QString>

namespace tool_runtime {

// The first yt-dlp release that knows --js-runtimes.
inline constexpr const char kFirstJsRuntimesRelease[] = "2025.11.12";

// Whether a yt-dlp of `version` ("2025.11.12", "2025.11.12.233025" for nightly builds) knows
// --js-runtimes. Unknown or unreadable versions do not.
bool knowsJsRuntimes(const QString &version);

// "deno:<executable folder>/deno", the only runtime value a command may name.
QString managedJsRuntime();

// managedJsRuntime() when the managed deno is installed and the yt-dlp that runs is the managed
// one, of a version that knows the option (as its manifest records); otherwise empty.
QString jsRuntimeArgument();

} // namespace tool_runtime
