// Imports an old library of many records with large metadata, as a user upgrading from the
// previous version would, and prints how long the import took (wall and CPU) with the progress
// the user sees. Usage: bench_legacy_import [records=10000] [metadata KB=200] [read]
// ("read": the old file's reading alone, without the store).

#include "core/library/legacy/legacy_import.h"
#include "core/library/legacy/legacy_library_model.h"
#include "core/library/library_store.h"
#include "support/legacy_db_builder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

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

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int kilobytes = argc > 2 ? std::atoi(argv[2]) : 200;
    namespace m = legacy::model;
    namespace p = legacy::model::ydl_file;

    // REELVAULT_BENCH_OLD_LIBRARY names a directory to keep the built old library in (and to
    // reuse it from on the next run), so repeated runs measure the import only.
    QTemporaryDir tmp;
    const QString keep = qEnvironmentVariable("REELVAULT_BENCH_OLD_LIBRARY");
    const QString dir = keep.isEmpty() ? tmp.path() + QStringLiteral("/objectbox1") : keep;
    if (!QFile::exists(dir + QStringLiteral("/data.mdb"))) {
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

    if (argc > 3 && QByteArray(argv[3]) == "read") {
        // Reading alone, without the store: what the old file costs.
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpuStart = std::clock();
        const LegacyLibrary library = readLegacyLibrary(dir + QStringLiteral("/data.mdb"));
        std::printf("read %lld files in %.2f s wall, %.2f s CPU\n", qint64(library.files.size()),
                    timer.elapsed() / 1000.0, double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        return 0;
    }

    // The new store in a directory of its own, so a kept old library stays as it was built.
    auto store = LibraryStore::create(tmp.path() + QStringLiteral("/store"));
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpuStart = std::clock();
    int lastPercent = -1;
    const auto result = importLegacyLibraryIfPresent(*store, dir, [&](int done, int total) {
        const int percent = total > 0 ? int(qint64(done) * 100 / total) : 100;
        if (percent / 10 != lastPercent / 10) {
            std::printf("  progress %3d%%  (%.1f s)\n", percent, timer.elapsed() / 1000.0);
            std::fflush(stdout);
        }
        lastPercent = percent;
    });
    const qint64 elapsed = timer.elapsed();
    const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    // CPU time (all threads) next to wall time: on a shared machine the wall time mostly
    // measures the neighbours. Reading and writing overlap (the files stream batch by batch).
    std::printf("outcome %d, %d files, %d folders: imported in %.2f s wall, %.2f s CPU\n%s\n",
                int(result.outcome), result.files, result.folders, elapsed / 1000.0, cpu,
                qPrintable(result.debugReason));
    return result.outcome == LegacyImportResult::Outcome::Imported ? 0 : 1;
}
