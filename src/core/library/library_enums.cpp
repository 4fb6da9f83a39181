/*
 * Converts the two persisted enumerations between their stored integer, their value and a debug
 * text. Reading searches a table of the known values, while printing uses the value itself as an
 * index into a table of names, so both tables of an enumeration have to follow its numbering.
 */
#include "core/library/library_enums.h"

namespace {
// Declaration order, which is also the order a stored integer is matched in.
constexpr DownloadStatus kStatuses[] = {DownloadStatus::fetching, DownloadStatus::downloading,
                                        DownloadStatus::paused,   DownloadStatus::successful,
                                        DownloadStatus::failed,   DownloadStatus::processing};
// Indexed by the enumerator's integer: paused is 2 and finds the third name. A new enumerator
// needs its name at the matching position.
constexpr const char *kStatusNames[] = {"fetching",   "downloading", "paused",
                                        "successful", "failed",      "processing"};
constexpr YdlFolderType kFolderTypes[] = {YdlFolderType::download,     YdlFolderType::all,
                                          YdlFolderType::video,        YdlFolderType::audio,
                                          YdlFolderType::playlists,    YdlFolderType::collections,
                                          YdlFolderType::defaultFolder};
constexpr const char *kFolderTypeNames[] = {"download",  "all",         "video",        "audio",
                                            "playlists", "collections", "defaultFolder"};
} // namespace

std::optional<DownloadStatus> downloadStatusFromValue(qint64 value) {
    // Searching instead of casting turns an integer such as 17, which names no enumerator, into
    // none.
    for (DownloadStatus s : kStatuses)
        if (static_cast<qint64>(s) == value)
            return s;
    return std::nullopt;
}

std::optional<YdlFolderType> folderTypeFromValue(qint64 value) {
    for (YdlFolderType t : kFolderTypes)
        if (static_cast<qint64>(t) == value)
            return t;
    return std::nullopt;
}

QString toString(DownloadStatus status) {
    return QStringLiteral("DownloadStatus.") +
           QLatin1String(kStatusNames[static_cast<int>(status)]);
}

QString toString(YdlFolderType type) {
    return QStringLiteral("YdlFolderType.") +
           QLatin1String(kFolderTypeNames[static_cast<int>(type)]);
}
