// Imports old libraries of many records with large metadata, as a user upgrading from the
// previous version would, and prints how long each import took (wall and CPU, all threads) with
// the progress the user sees; the sizes side by side, several runs each. Never fails on a time.
// Usage: bench_legacy_import [records[,records...]=10000,100000] [metadata KB=20] [runs=5] [read]
// ("read": the old file's reading alone, without the store).
//
// REELVAULT_BENCH_OLD_LIBRARY names a directory to keep the built old libraries in (one
// sub-directory per size, reused by the next run), so repeated runs measure the import only.

#include "core/library/legacy/legacy_import.h"
#include "core/library/legacy/legacy_library_model.h"
#include "core/library/library_store.h"
#include "support/legacy_db_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

namespace {

// An info JSON of about the given size, shaped like the downloader's: the fields the listing
// shows first, then a long list of formats.
QString metadata(int index, int kilobytes) {
    QString json = QStringLiteral(R"({"id": "v%1", "title": "Vidéo numéro %1 — 日本語", )"
                                  R"("thumbnail": "https://img.example/%1.jpg", )"
                                  R"("artists": ["Artist %1"], "formats": [)")
                       .arg(index);
    const QString format = QStringLiteral(
        R"({"format_id": "%1", "ext": "mp4", "width": 1280, "height": 720, "tbr": 1234.5, )"
        R"("url": "https://media.example/videoplayback?id=%1&itag=22&source=youtube"}, )");
    for (int i = 0; json.size() < kilobytes * 1024; ++i)
        json += format.arg(i);
    json += QStringLiteral(R"({"format_id": "last"}]})");
    return json;
}

// One old library of `records` files in <dir>/data.mdb, built unless it is there already.
void buildOldLibrary(const QString &dir, int records, int kilobytes) {
    namespace m = legacy::model;
    namespace p = legacy::model::ydl_file;
    if (QFile::exists(dir + QStringLiteral("/data.mdb")))
        return;
    std::printf("building an old library: %d records, %d KB of metadata each...\n", records,
                kilobytes);
    std::fflush(stdout);
    const size_t mapSize = size_t(records) * size_t(kilobytes + 8) * 1024 + (size_t(64) << 20);
    LegacyDbBuilder db(dir, mapSize);
    db.putLibrarySchema();
    db.putObject(m::kSettingDownloadEntity, 1,
                 {{1, qint64(1)}, {10, QStringLiteral("720")}, {11, QStringLiteral("128k")}});
    for (int i = 1; i <= 6; ++i)
        db.putObject(m::kYdlFolderEntity, i,
                     {{1, qint64(i)}, {2, QStringLiteral("Folder %1").arg(i)}, {4, qint64(i)}});
    for (int i = 1; i <= records; ++i) {
        db.putObject(m::kYdlFileEntity, i,
                     {{p::id, qint64(i)},
                      {p::title, QStringLiteral("Item %1").arg(i)},
                      {p::url, QStringLiteral("https://example.com/watch?v=%1").arg(i)},
                      {p::format, QStringLiteral("mp4")},
                      {p::percentDownloaded, 100.0},
                      {p::status, qint64(3)},
                      {p::metaData, metadata(i, kilobytes)},
                      {p::duration, qint64(60)}});
        db.putLink(m::kParentFoldersRelation, i, 1);
        db.putLink(m::kParentFoldersRelation, i, 3);
        db.putLink(m::kFilesRelation, 1, i);
        db.putLink(m::kFilesRelation, 3, i);
        if (i % 1000 == 0)
            db.commit();
    }
}

// CPU time of the whole process (every thread), user and system, in seconds.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QString summary(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return QStringLiteral("%1 (%2-%3)")
        .arg(values[values.size() / 2], 0, 'f', 2)
        .arg(values.front(), 0, 'f', 2)
        .arg(values.back(), 0, 'f', 2);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool readOnly = args.removeAll(QStringLiteral("read")) > 0;
    QList<int> sizes = {10000, 100000};
    if (!args.isEmpty()) {
        sizes.clear();
        for (const QString &n : args.first().split(u','))
            sizes.append(n.toInt());
    }
    const int kilobytes = args.size() > 1 ? args[1].toInt() : 20;
    const int runs = std::max(1, args.size() > 2 ? args[2].toInt() : 5);

    QTemporaryDir tmp;
    const QString keep = qEnvironmentVariable("REELVAULT_BENCH_OLD_LIBRARY");
    struct Column {
        std::vector<double> wall, cpu;
        int files = 0;
        int reports = 0;
    };
    QList<Column> columns;
    for (int records : sizes) {
        const QString dir =
            QDir(keep.isEmpty() ? tmp.path() : keep)
                .filePath(QStringLiteral("%1-%2k/objectbox1").arg(records).arg(kilobytes));
        buildOldLibrary(dir, records, kilobytes);
        Column column;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            const double cpuStart = processCpuSeconds();
            if (readOnly) {
                // Reading alone, without the store: what the old file costs.
                const LegacyLibrary library = readLegacyLibrary(dir + QStringLiteral("/data.mdb"));
                column.files = int(library.files.size());
            } else {
                // A new store each run, in a directory of its own, so a kept old library stays
                // as it was built.
                QTemporaryDir storeDir;
                auto store = LibraryStore::create(storeDir.filePath(QStringLiteral("store")));
                timer.restart();
                int reports = 0;
                int lastDone = -1;
                const auto result =
                    importLegacyLibraryIfPresent(*store, dir, [&](int done, int total) {
                        ++reports;
                        lastDone = done == total ? done : lastDone;
                    });
                if (result.outcome != LegacyImportResult::Outcome::Imported || lastDone < 0) {
                    std::printf("the import of %d records failed: %s\n", records,
                                qPrintable(result.debugReason));
                    return 1;
                }
                column.files = result.files;
                column.reports = reports;
            }
            column.wall.push_back(timer.nsecsElapsed() / 1e9);
            column.cpu.push_back(processCpuSeconds() - cpuStart);
            std::printf("%d records, run %d: %.2f s wall, %.2f s CPU\n", records, run + 1,
                        column.wall.back(), column.cpu.back());
            std::fflush(stdout);
        }
        columns.append(column);
    }

    // CPU time (all threads) next to wall time: on a shared machine the wall time mostly
    // measures the neighbours. Reading and writing overlap (the files stream batch by batch).
    std::printf("\n%s of %d KB of metadata per record, median (min-max) in s of %d runs\n",
                readOnly ? "reading" : "import", kilobytes, runs);
    std::printf("%-22s", "");
    for (int records : sizes)
        std::printf("%26s", qPrintable(QStringLiteral("%1 records").arg(records)));
    std::printf("\n%-22s", "wall");
    for (const Column &c : columns)
        std::printf("%26s", qPrintable(summary(c.wall)));
    std::printf("\n%-22s", "CPU, all threads");
    for (const Column &c : columns)
        std::printf("%26s", qPrintable(summary(c.cpu)));
    std::printf("\n%-22s", "files / reports");
    for (const Column &c : columns)
        std::printf("%26s", qPrintable(QStringLiteral("%1 / %2").arg(c.files).arg(c.reports)));
    std::printf("\n%d cores\n", QThread::idealThreadCount());
    return 0;
}
