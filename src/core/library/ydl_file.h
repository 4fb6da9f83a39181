#pragma once
// One downloaded or downloading media item of the library, as the library store keeps it.
// Changed on a copy freshly read from the store and written back whole (last write wins).

#include "core/library/library_enums.h"

#include <QList>
#include <QString>

#include <optional>

class VideoInfo;

class YdlFile final {
public:
    qint64 id = 0; // 0 = not stored yet; the store assigns the next id on the first store
    QString title;
    QString path;
    QString url;
    QString format;
    QString videoQuality;
    QString updatedAt;
    double percentDownloaded = 0;
    qint64 status = 0;
    QString error;
    QString metaData = QStringLiteral("{}");
    qint64 duration = 0;
    QString commandInfo;
    QString commandDownload;
    QString commandFormatAndCut;
    // Beside `error`: the failure's reason and the tool's last lines (failure_reason::encode), so
    // the row can explain a failure without the stored error text changing; "" otherwise.
    QString errorDetail;
    // The subtitle files the download put beside its result: a JSON array of absolute paths,
    // "" when there are none. They belong to the record: deleting it removes them too.
    QString subtitleFiles;
    // Ids of the folders that list this file (to-many relation, ascending id order when read).
    QList<qint64> parentFolders;

    // Sets each given field and returns this same record.
    struct Changes {
        std::optional<QString> path;
        std::optional<QString> title;
        std::optional<qint64> duration;
        std::optional<double> percentDownloaded;
        std::optional<qint64> status;
        std::optional<QString> error;
        std::optional<QString> metaData;
        std::optional<QString> commandInfo;
        std::optional<QString> commandDownload;
        std::optional<QString> commandFormatAndCut;
        std::optional<QString> errorDetail;
        std::optional<QString> subtitleFiles;
    };
    YdlFile &copyWith(const Changes &changes);

    // The state as an enumeration value; fetching for an integer that names none.
    DownloadStatus downloadStatus() const;

    // metaData read as the downloader's info JSON ("{}" gives every field absent). Throws
    // VideoInfoError when it is damaged. Declared here, implemented with VideoInfo.
    VideoInfo metadata() const;

    // Every field, the folder ids element by element: Qt's QList == hands memcmp a null pointer
    // when one of two empty lists never held anything (undefined, even for no bytes).
    bool operator==(const YdlFile &other) const;
};
