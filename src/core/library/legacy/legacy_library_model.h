#pragma once
// The library model the previous version registered in its object store: entity, property and
// relation ids with their uids. It is fixed; the importer checks a file's schema against it and
// reads each field by these ids.

#include "core/library/legacy/legacy_object_store.h"

namespace legacy {

namespace model {
constexpr quint32 kSettingDownloadEntity = 1;
constexpr quint32 kYdlFileEntity = 2;
constexpr quint32 kYdlFolderEntity = 3;
constexpr quint32 kParentFoldersRelation = 1; // YdlFile -> YdlFolder
constexpr quint32 kFilesRelation = 2;         // YdlFolder -> YdlFile

namespace setting_download {
enum : quint32 {
    id = 1,
    startTime,
    endTime,
    useStartTime,
    useEndTime,
    dlVideo,
    dlAudio,
    dlThumbnail,
    dlSubtitles,
    vSize,
    aBitrate,
    vFormat,
    aFormat,
    sponsorBlock,
    isDownloadYdl,
};
}

namespace ydl_file {
// Property 12 was never used; the ids after it keep their numbers.
enum : quint32 {
    id = 1,
    title,
    path,
    url,
    format,
    videoQuality,
    updatedAt,
    percentDownloaded,
    status,
    error,
    metaData,
    duration = 13,
    commandInfo,
    commandDownload,
    commandFormatAndCut,
};
} // namespace ydl_file

namespace ydl_folder {
enum : quint32 { id = 1, name, imageUrl, type, parentFolderId };
}
} // namespace model

// The three entities in model order, each with its properties and owned relations.
const QList<EntitySchema> &libraryModel();

} // namespace legacy
