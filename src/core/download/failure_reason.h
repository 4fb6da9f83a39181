#pragma once
// Why a download failed, in a few plain reasons a user can act on, read from what the tools
// said last (yt-dlp's "ERROR:" lines and tracebacks, ffmpeg's complaint) and how they ended.
// The download job classifies every failure and stores the reason with the raw lines beside the
// record's error text; the row and its details dialog explain the reason in the user's language.

#include <QString>
#include <QStringList>

enum class FailureReason {
    unknown,
    network,            // unreachable, refused, timed out, name not resolved
    accessDenied,       // HTTP 403
    rateLimited,        // HTTP 429
    signInRequired,     // sign-in, age or bot check
    unavailable,        // private, removed, not found (HTTP 404, 410)
    geoBlocked,         // not available in the user's country
    formatNotOffered,   // the chosen format or quality is not there
    unsupportedLink,    // no extractor and no media on the page
    outdatedDownloader, // extraction failures that an update of yt-dlp fixes
    diskFull,           // no space left, or the folder cannot be written
    toolMissing,        // yt-dlp or ffmpeg missing or not runnable
    cutOutsideMedia,    // the cut range lies outside the media
};

namespace failure_reason {

// The stored name of a reason ("accessDenied"); stable, written into the library database.
QString key(FailureReason reason);
// The reason for a stored name; unknown for anything else.
FailureReason fromKey(const QString &key);
// Every reason, unknown last, for tables and tests.
const QList<FailureReason> &all();

// Classifies a failure from the last lines a tool wrote (oldest first) and its exit code
// (-1 when it could not start at all). A process that could not be started is a missing tool.
FailureReason classify(const QStringList &lines, int exitCode = 1);

// What is stored beside the record's error text: the reason and the tool's raw last lines.
struct FailureDetail {
    FailureReason reason = FailureReason::unknown;
    QString output; // raw lines, joined by "\n", at most kMaxOutputChars

    bool operator==(const FailureDetail &) const = default;
};
inline constexpr qsizetype kMaxOutputChars = 4000;
inline constexpr qsizetype kMaxOutputLines = 12;

// One compact JSON text for the record's error_detail column ("" for none).
QString encode(const FailureDetail &detail);
// The stored text read back; a missing or damaged text gives unknown with no output.
FailureDetail decode(const QString &stored);
// Keeps the last kMaxOutputLines non-empty lines, cut to kMaxOutputChars from the end.
QString keepLastLines(const QStringList &lines);

} // namespace failure_reason
