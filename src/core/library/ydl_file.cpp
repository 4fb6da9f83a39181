/*
 * Changes, interprets and compares a library record in memory only; a changed record reaches the
 * database when the caller stores it.
 */
#include "core/library/ydl_file.h"

#include <algorithm>
#include <tuple>

// An absent optional leaves its field alone, while one holding an empty string clears it, so
// passing "" as error removes an old message.
YdlFile &YdlFile::copyWith(const Changes &c) {
    if (c.path)
        path = *c.path;
    if (c.title)
        title = *c.title;
    if (c.duration)
        duration = *c.duration;
    if (c.percentDownloaded)
        percentDownloaded = *c.percentDownloaded;
    if (c.status)
        status = *c.status;
    if (c.error)
        error = *c.error;
    if (c.metaData)
        metaData = *c.metaData;
    if (c.commandInfo)
        commandInfo = *c.commandInfo;
    if (c.commandDownload)
        commandDownload = *c.commandDownload;
    if (c.commandFormatAndCut)
        commandFormatAndCut = *c.commandFormatAndCut;
    if (c.errorDetail)
        errorDetail = *c.errorDetail;
    if (c.subtitleFiles)
        subtitleFiles = *c.subtitleFiles;
    return *this;
}

DownloadStatus YdlFile::downloadStatus() const {
    return downloadStatusFromValue(status).value_or(DownloadStatus::fetching);
}

bool YdlFile::operator==(const YdlFile &other) const {
    // std::tie refers to the fields without copying them; a field missing from this list does not
    // count in the comparison.
    const auto fields = [](const YdlFile &f) {
        return std::tie(f.id, f.title, f.path, f.url, f.format, f.videoQuality, f.updatedAt,
                        f.percentDownloaded, f.status, f.error, f.metaData, f.duration,
                        f.commandInfo, f.commandDownload, f.commandFormatAndCut, f.errorDetail,
                        f.subtitleFiles);
    };
    // Both ranges have an end, so lists of different length are unequal. Order counts too: {1, 2}
    // differs from {2, 1}.
    return fields(*this) == fields(other) &&
           std::equal(parentFolders.cbegin(), parentFolders.cend(), other.parentFolders.cbegin(),
                      other.parentFolders.cend());
}
