#pragma once
// The large library the benchmarks share: records with an info JSON of a given size (the usual
// top-level fields and a long "formats" list, which is what makes real ones large), a quarter of
// them audio, mostly finished, some failed, the newest few still running, filed into All,
// Audio or Video, and Download. Built through the bulk import, so making it is bound by the
// store, not by making JSON.

#include "core/library/library_store.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

constexpr qint64 kDownloadFolder = 6;

// An info JSON of about `bytes`: the usual top-level fields and a long "formats" list, which
// is what makes real ones large. The list is made once and shared, so building the library is
// bound by the store, not by making JSON.
inline QString bigInfoJson(int n, int bytes) {
    static QHash<int, QString> formatsBySize;
    QString &formats = formatsBySize[bytes];
    if (formats.isEmpty()) {
        QJsonArray list;
        int size = 0;
        for (int i = 0; size < bytes; ++i) {
            list.append(
                QJsonObject{{QStringLiteral("format_id"), QString::number(i)},
                            {QStringLiteral("url"),
                             QStringLiteral("http://127.0.0.1/media/%1?sig=%2")
                                 .arg(i)
                                 .arg(QString::number(quint64(i) * 2654435761u, 36).repeated(8))},
                            {QStringLiteral("ext"), QStringLiteral("mp4")},
                            {QStringLiteral("width"), 640},
                            {QStringLiteral("height"), 360},
                            {QStringLiteral("protocol"), QStringLiteral("https")}});
            size += 180;
        }
        formats = QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
    }
    return QStringLiteral("{\"id\":\"vid%1\",\"title\":\"Holiday clip number %1\","
                          "\"thumbnail\":\"http://127.0.0.1/thumb/%1.jpg\",\"duration\":%2,"
                          "\"artists\":[\"Artist %3\"],\"formats\":")
               .arg(n)
               .arg(60 + n % 600)
               .arg(n % 97) +
           formats + u'}';
}

inline YdlFile benchRecord(int n, int records, int jsonBytes) {
    YdlFile f;
    f.id = n;
    f.url = QStringLiteral("http://127.0.0.1/watch?v=%1").arg(n);
    const bool audio = n % 4 == 0;
    f.format = audio ? QStringLiteral("mp3") : QStringLiteral("mp4");
    f.videoQuality = QStringLiteral("720");
    f.updatedAt = QStringLiteral("15/12/2026 11:00");
    // Mostly finished, some failed, the newest few still running.
    f.status = n > records - 3 ? int(DownloadStatus::downloading)
               : n % 10 == 0   ? int(DownloadStatus::failed)
                               : int(DownloadStatus::successful);
    f.title = QStringLiteral("Holiday clip number %1").arg(n);
    f.path = QStringLiteral("/nonexistent/%1.%2").arg(n).arg(f.format);
    // The command texts a real record carries make its row a kilobyte or so.
    f.commandInfo = QStringLiteral(" --skip-download --write-info-json -o \"/home/user/Documents/"
                                   "Reelvault/%1/meta\" -- \"%2\"")
                        .arg(n)
                        .arg(f.url);
    f.commandDownload = QStringLiteral(" --load-info-json \"/home/user/Documents/Reelvault/%1/"
                                       "meta.info.json\" -f \"bv*[height<=720]+ba/b\" "
                                       "--merge-output-format mp4 -o \"/home/user/Documents/"
                                       "Reelvault/%1/media.%%(ext)s\" --newline")
                            .arg(n);
    f.commandFormatAndCut = QStringLiteral(" -y -i \"/home/user/Documents/Reelvault/%1/media.mp4\" "
                                           "-c copy \"/home/user/Documents/Reelvault/%1/out.mp4\"")
                                .arg(n);
    f.metaData = bigInfoJson(n, jsonBytes);
    f.parentFolders = {1, audio ? 2 : 3, kDownloadFolder};
    return f;
}

inline void buildLibrary(LibraryStore &box, int records, int jsonBytes, const QString &marker) {
    std::printf("building the library (%d records of %d KB)...\n", records, jsonBytes / 1000);
    std::fflush(stdout);
    const QList<std::pair<QString, YdlFolderType>> roots = {
        {QStringLiteral("All"), YdlFolderType::all},
        {QStringLiteral("Audio"), YdlFolderType::audio},
        {QStringLiteral("Video"), YdlFolderType::video},
        {QStringLiteral("Playlist"), YdlFolderType::playlists},
        {QStringLiteral("Collections"), YdlFolderType::collections},
        {QStringLiteral("Download"), YdlFolderType::download}};
    QList<YdlFolder> folders;
    for (int i = 0; i < roots.size(); ++i)
        folders.append(YdlFolder(QStringLiteral("assets/svg/ic_folder.svg"), roots[i].first,
                                 roots[i].second, i + 1));
    for (int n = 1; n <= records; ++n) {
        const bool audio = n % 4 == 0;
        folders[0].files.append(n);
        folders[audio ? 1 : 2].files.append(n);
        folders[5].files.append(n);
    }
    int next = 1;
    box.importLibrary(
        std::nullopt, folders, records,
        [&] {
            QList<YdlFile> batch;
            for (; next <= records && batch.size() < 256; ++next)
                batch.append(benchRecord(next, records, jsonBytes));
            return batch;
        },
        marker);
}

} // namespace
