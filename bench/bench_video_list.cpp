// The video player's list on a large library: by default 100,000 records with a 20 KB info JSON
// each (three quarters of them video, filed into the Video folder), and one real clip as the
// newest video.
//  1. opening: VideoPlayerProvider::playingVideo for the clip in the Video folder, with the first
//     rows the player's list shows read as a view would, and the resident memory it added;
//  2. a library change while the video plays, on the window's thread: a new download appearing,
//     the download finishing into the list, and a record deleted; each with the store's own
//     write measured alone (no player listening) for comparison.
// Each sample uses a fresh holder whose libmpv handle was made before the clock starts (making
// the handle is the first video's one-time cost, measured by bench_video). Prints figures;
// never fails on a time. Usage:
//   bench_video_list [items] [kilobytes per JSON] [--rebuild]
// The library is built once into <build>/bench-data/ and reused by later runs.

#include "bench_library_fill.h"
#include "core/library/library_store.h"
#include "core/state/library_listing_model.h"
#include "player/mpv_player.h"
#include "player/video_player_provider.h"
#include "support/media_clips.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using reelvault::player::VideoPlayerProvider;

namespace {

constexpr int kSamples = 5;
constexpr qint64 kAllFolder = 1;
constexpr qint64 kVideoFolder = 3;
// Rows a player's list shows at once.
constexpr int kVisibleRows = 12;

struct Figures {
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    QString summary(int decimals = 2) {
        if (values.empty())
            return QStringLiteral("-");
        std::sort(values.begin(), values.end());
        return QStringLiteral("median %1  min %2  max %3")
            .arg(values[values.size() / 2], 0, 'f', decimals)
            .arg(values.front(), 0, 'f', decimals)
            .arg(values.back(), 0, 'f', decimals);
    }
};

double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

double ms(const QElapsedTimer &t) {
    return t.nsecsElapsed() / 1e6;
}

YdlFile newDownload(int n) {
    YdlFile file;
    file.url = QStringLiteral("http://127.0.0.1/watch?v=new%1").arg(n);
    file.format = QStringLiteral("mp4");
    file.status = static_cast<qint64>(DownloadStatus::fetching);
    return file;
}

// The three changes, timed on this thread (store write and everything listening to it).
struct Changes {
    Figures appear, finish, remove;
};

void timeChanges(QApplication &app, LibraryStore &store, const QString &clip, int n, Changes &out) {
    const QList<YdlFolder> folders = {
        *store.getFolderById(kAllFolder, LibraryStore::FolderFiles::skip),
        *store.getFolderById(kVideoFolder, LibraryStore::FolderFiles::skip),
        *store.getFolderById(kDownloadFolder, LibraryStore::FolderFiles::skip)};
    YdlFile file = newDownload(n);
    QElapsedTimer t;
    t.start();
    store.addFile(file, folders);
    app.processEvents();
    out.appear.add(ms(t));

    file.status = static_cast<qint64>(DownloadStatus::successful);
    file.path = clip;
    file.title = QStringLiteral("New clip %1").arg(n);
    t.start();
    store.updateFile(file);
    app.processEvents();
    out.finish.add(ms(t));

    t.start();
    store.deleteFile(file.id);
    app.processEvents();
    out.remove.add(ms(t));
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    int records = 100000;
    int kilobytes = 20;
    bool rebuild = false;
    QList<int> numbers;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--rebuild")
            rebuild = true;
        else
            numbers.append(arg.toInt());
    }
    if (!numbers.isEmpty() && numbers[0] > 0)
        records = numbers[0];
    if (numbers.size() > 1 && numbers[1] > 0)
        kilobytes = numbers[1];

    QTemporaryDir media;
    const QString clip = media.filePath(QStringLiteral("clip.mp4"));
    if (!testmedia::makeColorClip(clip, Qt::blue, 30.0, 320, 180)) {
        std::printf("ffmpeg is needed to make the clip\n");
        return 1;
    }

    const QString marker = QStringLiteral("bench-video-list-v1-%1-%2k").arg(records).arg(kilobytes);
    const QString dir = QDir(QCoreApplication::applicationDirPath())
                            .filePath(QStringLiteral("../bench-data/") + marker);
    if (rebuild)
        QDir(dir).removeRecursively();
    std::shared_ptr<LibraryStore> store = LibraryStore::create(dir);
    if (!store->hasImportMarker(marker)) {
        QElapsedTimer t;
        t.start();
        buildLibrary(*store, records, kilobytes * 1000, marker);
        std::printf("built in %.1f s\n", t.elapsed() / 1000.0);
        store.reset();
        store = LibraryStore::create(dir);
    }
    // The clip, as the newest video of the Video folder.
    YdlFile played;
    played.url = QStringLiteral("http://127.0.0.1/watch?v=clip");
    played.format = QStringLiteral("mp4");
    played.status = static_cast<qint64>(DownloadStatus::successful);
    played.path = clip;
    played.title = QStringLiteral("The clip");
    store->addFile(played, {*store->getFolderById(kAllFolder, LibraryStore::FolderFiles::skip),
                            *store->getFolderById(kVideoFolder, LibraryStore::FolderFiles::skip)});
    const int videos = store->countListedFiles({FileListingQuery::Kind::successfulVideo});

    // The store's own cost of the three changes, with nothing listening.
    Changes alone;
    for (int i = 0; i < kSamples; ++i)
        timeChanges(app, *store, clip, i, alone);

    Figures open, openRows, memory;
    Changes playing;
    for (int i = 0; i < kSamples; ++i) {
        auto provider = std::make_unique<VideoPlayerProvider>(store, nullptr,
                                                              QStringLiteral("vo=null,ao=null"));
        provider->player()->handle();
        app.processEvents();
        const double before = residentMiB();
        QElapsedTimer t;
        t.start();
        provider->playingVideo(played.id, kVideoFolder);
        const double opened = ms(t);
        // What the list view reads for its first screen.
        for (int row = 0; row < kVisibleRows && row < provider->rowCount(); ++row)
            provider->listModel()->data(provider->listModel()->index(row),
                                        LibraryListingModel::MetaTitleRole);
        openRows.add(ms(t));
        open.add(opened);
        app.processEvents();
        memory.add(residentMiB() - before);
        if (provider->rowCount() != videos || provider->fileIdAt(0) != played.id)
            std::printf("unexpected list: %d rows, first %lld\n", provider->rowCount(),
                        static_cast<long long>(provider->fileIdAt(0)));

        // Let it play, then change the library under it.
        QElapsedTimer wait;
        wait.start();
        while (!provider->isPlaying() && wait.elapsed() < 5000)
            app.processEvents(QEventLoop::WaitForMoreEvents, 50);
        timeChanges(app, *store, clip, 100 + i, playing);
        provider->stopPlayingVideo();
        provider->release();
        provider.reset();
        app.processEvents();
    }
    store->deleteFile(played.id);

    std::printf("\n%d records with %d KB of info JSON; the Video folder lists %d finished videos; "
                "%d samples\n",
                records, kilobytes, videos, kSamples);
    std::printf("open a video from the Video folder, ms:                 %s   (goal <= 50)\n",
                qPrintable(open.summary()));
    std::printf("  the same with the list's first %d rows read, ms:     %s\n", kVisibleRows,
                qPrintable(openRows.summary()));
    std::printf("  resident memory added, MiB:                           %s   (goal <= 10)\n",
                qPrintable(memory.summary(1)));
    std::printf("library change while a video plays (window's thread), ms (goal <= 16):\n");
    std::printf("  a new download appears:    %s   (store alone %s)\n",
                qPrintable(playing.appear.summary()), qPrintable(alone.appear.summary()));
    std::printf("  the download finishes:     %s   (store alone %s)\n",
                qPrintable(playing.finish.summary()), qPrintable(alone.finish.summary()));
    std::printf("  a record is deleted:       %s   (store alone %s)\n",
                qPrintable(playing.remove.summary()), qPrintable(alone.remove.summary()));
    return 0;
}
