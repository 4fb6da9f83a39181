// Library store figures on a library of 10,000 items, each with a 200 KB info JSON:
//   (a) the Download-folder listing (every item, newest first, light columns only), goal < 100 ms;
//   (b) one progress report: updateFile of a whole record with its metadata, until its watch
//       signal has been delivered, goal < 5 ms;
// plus the legacy import of that library in one transaction, and a few related figures.
// Prints the figures; never fails on a time. Usage: bench_store [items] [kilobytes per JSON]

#include "core/library/library_store.h"
#include "core/library/store_meta_codec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Random URL-safe text: signatures and tokens make real info JSONs compress only about five times.
QString token(QRandomGenerator &random, int length) {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    QString out(length, Qt::Uninitialized);
    for (QChar &c : out)
        c = QLatin1Char(kChars[random.bounded(64)]);
    return out;
}

// A downloader-like info JSON of about `bytes` characters: the keys the rows read, then formats
// with signed URLs and request headers, as real info JSONs carry.
QString makeInfoJson(int index, int bytes) {
    QRandomGenerator random(quint32(index) + 1);
    QJsonObject root{
        {QStringLiteral("id"), QStringLiteral("vid%1").arg(index)},
        {QStringLiteral("title"), QStringLiteral("Video number %1").arg(index)},
        {QStringLiteral("thumbnail"),
         QStringLiteral("https://img.example.invalid/%1.jpg").arg(index)},
        {QStringLiteral("artists"), QJsonArray{QStringLiteral("Artist %1").arg(index % 50)}},
        {QStringLiteral("duration"), 215},
        {QStringLiteral("description"), QString(3000, u'd')},
    };
    QJsonArray formats;
    qsizetype size = 3300;
    for (int i = 0; size < bytes; ++i) {
        QJsonObject f{
            {QStringLiteral("format_id"), QString::number(i)},
            {QStringLiteral("url"),
             QStringLiteral("https://rr3---sn-%1.media.example.invalid/videoplayback?expire="
                            "1700000000&ei=%2&ip=127.0.0.1&id=o-%3&itag=%4&source=site"
                            "&requiressl=yes&mime=video%2Fmp4&clen=%5&dur=215.000&sparams=expire"
                            "%2Cei%2Cip%2Cid%2Citag&sig=%6&lsig=%7")
                 .arg(token(random, 8), token(random, 16), token(random, 44))
                 .arg(i)
                 .arg(random.bounded(100000000))
                 .arg(token(random, 86), token(random, 70))},
            {QStringLiteral("ext"), QStringLiteral("mp4")},
            {QStringLiteral("width"), 1920},
            {QStringLiteral("height"), 1080},
            {QStringLiteral("protocol"), QStringLiteral("https")},
            {QStringLiteral("resolution"), QStringLiteral("1920x1080")},
            {QStringLiteral("dynamic_range"), QStringLiteral("SDR")},
            {QStringLiteral("aspect_ratio"), 1.78},
            {QStringLiteral("filesize"), random.bounded(100000000)},
            {QStringLiteral("vcodec"), QStringLiteral("avc1.640028")},
            {QStringLiteral("http_headers"),
             QJsonObject{{QStringLiteral("User-Agent"),
                          QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 "
                                         "(KHTML, like Gecko) Chrome/119.0.0.0 Safari/537.36")},
                         {QStringLiteral("Accept-Language"), QStringLiteral("en-us,en;q=0.5")}}},
        };
        size += QJsonDocument(f).toJson(QJsonDocument::Compact).size() + 1;
        formats.append(f);
    }
    root.insert(QStringLiteral("formats"), formats);
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// CPU time of the whole process (every thread), user and system.
double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

struct Stats {
    double median, p95, min, max;
};
Stats stats(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.front(),
            ms.back()};
}
void print(const char *what, const Stats &s, const char *goal) {
    std::printf("%-58s median %8.3f ms  p95 %8.3f  min %8.3f  max %8.3f   %s\n", what, s.median,
                s.p95, s.min, s.max, goal);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int items = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int kilobytes = argc > 2 ? std::atoi(argv[2]) : 200;

    QTemporaryDir dir;
    auto box = LibraryStore::create(dir.filePath(QStringLiteral("objectbox1")));

    // Distinct JSONs for a handful of records, shared by the rest (keeps memory at a few MB
    // while every record still stores and scans its own 200 KB).
    constexpr int kDistinct = 16;
    std::vector<QString> jsons;
    for (int i = 0; i < kDistinct; ++i)
        jsons.push_back(makeInfoJson(i, kilobytes * 1000));
    std::printf(
        "library: %d items, info JSON %lld characters each (%lld bytes packed)\n", items,
        static_cast<long long>(jsons.front().size()),
        static_cast<long long>(store_meta::pack(jsons.front()).value_or(QByteArray()).size()));

    QList<YdlFolder> folders;
    const char *names[] = {"All", "Audio", "Video", "Playlist", "Collections", "Download"};
    const YdlFolderType types[] = {YdlFolderType::all,         YdlFolderType::audio,
                                   YdlFolderType::video,       YdlFolderType::playlists,
                                   YdlFolderType::collections, YdlFolderType::download};
    for (int i = 0; i < 6; ++i)
        folders.append(YdlFolder(QStringLiteral("assets/svg/ic_folder.svg"),
                                 QString::fromLatin1(names[i]), types[i], i + 1));
    const QStringList formats{"mp4", "mkv", "webm", "mp3", "m4a"};
    QList<YdlFile> files;
    files.reserve(items);
    for (int i = 1; i <= items; ++i) {
        YdlFile f;
        f.id = i;
        f.title = QStringLiteral("Video number %1").arg(i);
        f.path = QStringLiteral("/home/user/Documents/Reelvault/Video number %1.mp4").arg(i);
        f.url = QStringLiteral("https://www.example.invalid/watch?v=%1").arg(i);
        f.format = formats[i % formats.size()];
        f.videoQuality = QStringLiteral("720");
        f.updatedAt = QStringLiteral("15/12/2026 11:00");
        f.percentDownloaded = 100;
        f.status = i % 10 == 0 ? 4 : 3;
        f.metaData = jsons[i % kDistinct];
        f.duration = 215;
        f.commandInfo = QStringLiteral(" --skip-download --write-info-json \"%1\"").arg(f.url);
        f.parentFolders = {1, i % 2 ? 2 : 3, 6};
        files.append(f);
    }
    for (YdlFolder &folder : folders)
        for (const YdlFile &f : files)
            if (f.parentFolders.contains(folder.id))
                folder.files.append(f.id);

    QElapsedTimer timer;
    const double importCpuStart = processCpuMs();
    timer.start();
    int reports = 0;
    box->importLibrary(SettingDownload{}, folders, files, QStringLiteral("bench"),
                       [&](int, int) { ++reports; });
    const double importMs = timer.nsecsElapsed() / 1e6;
    std::printf("%-58s %10.1f ms   (%d progress reports; goal well under 10 s)\n",
                "import (one transaction, ids and relations as given)", importMs, reports);
    std::printf("%-58s %10.1f ms   (all threads; %d cores)\n", "    the same, CPU time",
                processCpuMs() - importCpuStart, QThread::idealThreadCount());
    files.clear();
    // Measure the running application, not the aftermath of writing the import: flush it to disk
    // and reopen the store as the next start would.
    box.reset();
    ::sync();
    box = LibraryStore::create(dir.filePath(QStringLiteral("objectbox1")));
    std::printf("database file: %.1f MB\n", QFileInfo(box->databasePath()).size() / 1e6);

    // (a) The Download-folder listing.
    std::vector<double> listing, listingCpu;
    qsizetype rows = 0;
    for (int run = 0; run < 15; ++run) {
        const double cpu = threadCpuMs();
        timer.restart();
        const QList<YdlFileListing> all = box->listAllFiles();
        listing.push_back(timer.nsecsElapsed() / 1e6);
        listingCpu.push_back(threadCpuMs() - cpu);
        rows = all.size();
    }
    print(qPrintable(
              QStringLiteral("(a) Download folder: every item newest first (%1 rows)").arg(rows)),
          stats(listing), "goal < 100 ms");
    print("    the same, CPU time of the thread", stats(listingCpu), "");
    std::vector<double> videoListing;
    for (int run = 0; run < 15; ++run) {
        timer.restart();
        rows = box->listFilesWithStatus(DownloadStatus::successful,
                                        QStringList{"mp4", "webm", "mkv", "avi", "flv"})
                   .size();
        videoListing.push_back(timer.nsecsElapsed() / 1e6);
    }
    print(
        qPrintable(QStringLiteral("    Video folder: successful video items (%1 rows)").arg(rows)),
        stats(videoListing), "");

    // (b) Progress reports: the whole record (with its 200 KB JSON) written back, signal delivered.
    int delivered = 0;
    QObject::connect(box.get(), &LibraryStore::filesChanged, &app, [&](qint64) { ++delivered; });
    YdlFile record = *box->getFile(items / 2);
    record.status = 1;
    std::vector<double> progress;
    for (int i = 0; i < 300; ++i) {
        record.percentDownloaded = i / 3.0;
        const int before = delivered;
        timer.restart();
        box->updateFile(record);
        QCoreApplication::processEvents();
        progress.push_back(timer.nsecsElapsed() / 1e6);
        if (delivered != before + 1)
            std::printf("warning: watch signal not delivered\n");
    }
    print("(b) progress report: updateFile, same metadata, + signal", stats(progress),
          "goal < 5 ms");

    // The job reads a fresh record before each report (getFile reads the JSON too).
    std::vector<double> readThenWrite;
    for (int i = 0; i < 300; ++i) {
        timer.restart();
        YdlFile fresh = *box->getFile(items / 2 + 1);
        fresh.copyWith({.percentDownloaded = i / 3.0, .status = 1});
        box->updateFile(fresh);
        readThenWrite.push_back(timer.nsecsElapsed() / 1e6);
    }
    print("    getFile + updateFile (a job's report as it runs)", stats(readThenWrite), "");

    // The report as a running job makes it now: the light columns read, the metadata it holds
    // from its own metadata step passed on (so not unpacked, and not rewritten).
    std::vector<double> lightReport;
    const YdlFile held = *box->getFile(items / 2 + 1);
    for (int i = 0; i < 300; ++i) {
        timer.restart();
        YdlFile fresh = fileWithoutMetadata(*box->getFileListing(items / 2 + 1));
        fresh.metaData = held.metaData;
        fresh.parentFolders = held.parentFolders;
        fresh.copyWith({.percentDownloaded = i / 3.0, .status = 1});
        box->updateFile(fresh);
        lightReport.push_back(timer.nsecsElapsed() / 1e6);
    }
    print("    getFileListing + updateFile, metadata in hand (the same, now)", stats(lightReport),
          "");

    // The metadata step: a new info JSON is written and its display values extracted.
    std::vector<double> newMeta;
    for (int i = 0; i < 60; ++i) {
        record.metaData = jsons[i % kDistinct];
        timer.restart();
        box->updateFile(record);
        newMeta.push_back(timer.nsecsElapsed() / 1e6);
    }
    print(
        qPrintable(QStringLiteral("    updateFile with a changed %1 KB info JSON").arg(kilobytes)),
        stats(newMeta), "");

    std::vector<double> metaRead;
    for (int i = 0; i < 60; ++i) {
        timer.restart();
        const std::optional<QString> json = box->getFileMetaData(1 + i);
        metaRead.push_back(timer.nsecsElapsed() / 1e6);
        if (!json || json->size() < kilobytes * 900)
            std::printf("warning: metadata not read back\n");
    }
    print("    getFileMetaData (one record's JSON on demand)", stats(metaRead), "");

    std::vector<double> extract;
    for (int i = 0; i < 60; ++i) {
        timer.restart();
        const MetaDisplayFields fields = extractMetaDisplayFields(jsons[i % kDistinct]);
        extract.push_back(timer.nsecsElapsed() / 1e6);
        if (fields.title.isEmpty())
            std::printf("warning: no title extracted\n");
    }
    print(qPrintable(QStringLiteral("    display values out of one %1 KB JSON").arg(kilobytes)),
          stats(extract), "");
    return 0;
}
