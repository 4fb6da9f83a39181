#pragma once
// The two enumerations stored as integers in the library records: the state of an item and
// the kind of a folder. The integer values are persisted and must never change.

#include <QString>

#include <optional>

enum class DownloadStatus : int {
    fetching = 0,
    downloading = 1,
    paused = 2,
    successful = 3,
    failed = 4,
    processing = 5,
};

enum class YdlFolderType : int {
    download = 0,
    all = 1,
    video = 2,
    audio = 3,
    playlists = 4,
    collections = 5,
    defaultFolder = 6,
};

// The integer a status is stored as: the one place where the value and the stored form meet.
constexpr qint64 storedValue(DownloadStatus status) {
    return static_cast<qint64>(status);
}

// Stored integer -> value; none when the integer names no value.
std::optional<DownloadStatus> downloadStatusFromValue(qint64 value);
std::optional<YdlFolderType> folderTypeFromValue(qint64 value);

// "DownloadStatus.paused", "YdlFolderType.defaultFolder": the text form used in debug output.
QString toString(DownloadStatus status);
QString toString(YdlFolderType type);
