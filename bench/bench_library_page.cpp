// The download page's list on a large library: 10,000 records, each with a 200 KB info JSON.
// Measures populating the Download folder's listing, handling one progress report (the store
// write of a freshly read record, the model's one-row update and the list's repaint) and one
// search keystroke, and scrolling a page of rows whose thumbnails come from the disk cache.
// Prints the figures; never fails on a time.
//
// The library is built once into <build>/bench-data/library-page-v2 and reused by
// later runs; pass --rebuild to make it again.

#include "core/library/library_store.h"
#include "core/state/library_listing_model.h"
#include "ui/widgets/file_item/file_item_delegate.h"
#include "ui/widgets/file_item/library_list_view.h"
#include "ui/widgets/thumbnail_cache.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRecords = 10000;
constexpr int kJsonBytes = 200 * 1024;
constexpr qint64 kDownloadFolder = 6;
const QString kMarker = QStringLiteral("bench-library-page-v2");

// An info JSON of about kJsonBytes: the usual top-level fields and a long "formats" list, which
// is what makes real ones large. The list is made once and shared, so building the library is
// bound by the store, not by making JSON.
QString bigInfoJson(int n) {
    static const QString formats = [] {
        QJsonArray list;
        int size = 0;
        for (int i = 0; size < kJsonBytes; ++i) {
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
        return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
    }();
    return QStringLiteral("{\"id\":\"vid%1\",\"title\":\"Holiday clip number %1\","
                          "\"thumbnail\":\"http://127.0.0.1/thumb/%1.jpg\",\"duration\":%2,"
                          "\"artists\":[\"Artist %3\"],\"formats\":")
               .arg(n)
               .arg(60 + n % 600)
               .arg(n % 97) +
           formats + u'}';
}

void buildLibrary(LibraryStore &box) {
    std::printf("building the library (%d records of %d KB)...\n", kRecords, kJsonBytes / 1024);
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
    QList<YdlFile> files;
    files.reserve(kRecords);
    for (int n = 1; n <= kRecords; ++n) {
        YdlFile f;
        f.id = n;
        f.url = QStringLiteral("http://127.0.0.1/watch?v=%1").arg(n);
        const bool audio = n % 4 == 0;
        f.format = audio ? QStringLiteral("mp3") : QStringLiteral("mp4");
        f.videoQuality = QStringLiteral("720");
        f.updatedAt = QStringLiteral("15/12/2026 11:00");
        // Mostly finished, some failed, the newest few still running.
        f.status = n > kRecords - 3 ? int(DownloadStatus::downloading)
                   : n % 10 == 0    ? int(DownloadStatus::failed)
                                    : int(DownloadStatus::successful);
        f.title = QStringLiteral("Holiday clip number %1").arg(n);
        f.path = QStringLiteral("/nonexistent/%1.%2").arg(n).arg(f.format);
        f.metaData = bigInfoJson(n);
        f.parentFolders = {1, audio ? 2 : 3, kDownloadFolder};
        files.append(std::move(f));
    }
    for (YdlFolder &folder : folders)
        for (const YdlFile &f : files)
            if (f.parentFolders.contains(folder.id))
                folder.files.append(f.id);
    box.importLibrary(std::nullopt, folders, files, kMarker);
}

struct Figures {
    std::vector<double> ms;
    void add(const QElapsedTimer &t) { ms.push_back(t.nsecsElapsed() / 1e6); }
    void print(const char *what, double goal) {
        std::sort(ms.begin(), ms.end());
        std::printf("%-44s median %8.3f ms  min %8.3f  max %8.3f  (n=%zu, goal < %g ms)\n", what,
                    ms[ms.size() / 2], ms.front(), ms.back(), ms.size(), goal);
    }
};

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool rebuild = app.arguments().contains(QStringLiteral("--rebuild"));
    const QString dir = QDir(QCoreApplication::applicationDirPath())
                            .filePath(QStringLiteral("../bench-data/library-page-v2"));
    if (rebuild)
        QDir(dir).removeRecursively();
    std::unique_ptr<LibraryStore> box = LibraryStore::create(dir);
    if (!box->hasImportMarker(kMarker)) {
        QElapsedTimer t;
        t.start();
        buildLibrary(*box);
        std::printf("built in %.1f s\n", t.elapsed() / 1000.0);
    }

    // The thumbnails of the newest rows wait in a private disk cache, as after an earlier run;
    // the rest point at a port where nothing listens and end as empty boxes.
    QTemporaryDir cacheDir;
    {
        QImage picture(640, 360, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, 640, 360);
        gradient.setColorAt(0, QColor(40, 90, 200));
        gradient.setColorAt(1, QColor(240, 130, 40));
        painter.fillRect(picture.rect(), gradient);
        painter.end();
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG", 85);
        for (int n = kRecords; n > kRecords - 200; --n) {
            QSaveFile file(ThumbnailCache::diskPath(
                cacheDir.path(), QStringLiteral("http://127.0.0.1/thumb/%1.jpg").arg(n)));
            if (file.open(QIODevice::WriteOnly)) {
                file.write(jpeg);
                file.commit();
            }
        }
    }
    ThumbnailCacheOptions cacheOptions;
    cacheOptions.directory = cacheDir.path();
    ThumbnailCache thumbnails(cacheOptions);

    LibraryListingModel model(*box);
    LibraryListView view;
    view.setThumbnailCache(&thumbnails);
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(1000, 800);
    view.show();

    // Populating the Download folder's page: every record, newest first.
    Figures populate;
    for (int i = 0; i < 7; ++i) {
        model.setFolderId(i % 2 ? 1 : 5); // leave, so each round lists afresh
        QElapsedTimer t;
        t.start();
        model.setFolderId(kDownloadFolder);
        populate.add(t);
    }
    // The store's share of it: the light listing query alone.
    Figures query;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        const QList<YdlFileListing> rows = box->listAllFiles();
        query.add(t);
    }
    // The model's share without a view attached.
    Figures bare;
    {
        LibraryListingModel alone(*box);
        for (int i = 0; i < 7; ++i) {
            alone.setFolderId(i % 2 ? 1 : 5);
            QElapsedTimer t;
            t.start();
            alone.setFolderId(kDownloadFolder);
            bare.add(t);
        }
    }
    std::printf("download folder rows: %d\n", model.rowCount());
    app.processEvents();
    // Let the first page's thumbnails arrive before the steady-state figures.
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 1500)
            app.processEvents(QEventLoop::AllEvents, 20);
    }

    // One progress report of a running download: the job's update callback stores a freshly
    // read record with one change; the store's watch updates one row, which is then repainted.
    Figures progress;
    Figures progressPaint;
    const qint64 running = kRecords;
    {
        // The first write after opening may wait for the log of the import to be folded into
        // the database; measured apart from the steady state.
        QElapsedTimer t;
        t.start();
        YdlFile record = *box->getFile(running);
        record.copyWith({.percentDownloaded = 5});
        box->updateFile(record);
        std::printf("first progress report after opening: %.3f ms\n", t.nsecsElapsed() / 1e6);
    }
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer t;
        t.start();
        YdlFile record = *box->getFile(running);
        record.copyWith({.percentDownloaded = 10 + i * 0.5});
        box->updateFile(record);
        progress.add(t);
        view.viewport()->repaint(view.visualRect(model.index(model.rowOfFile(running))));
        progressPaint.add(t);
    }

    // A search keystroke: the text grows by one letter per key, then is cleared.
    Figures search;
    const QString typed = QStringLiteral("clip number 12");
    for (int round = 0; round < 3; ++round) {
        for (int n = 1; n <= typed.size(); ++n) {
            QElapsedTimer t;
            t.start();
            model.setSearchText(typed.left(n));
            app.processEvents();
            search.add(t);
        }
        QElapsedTimer t;
        t.start();
        model.setSearchText(QString());
        app.processEvents();
        search.add(t);
    }

    // Scrolling through the first 200 rows a page at a time: every row paints its thumbnail
    // from memory once it has been decoded from the disk cache.
    Figures scroll;
    for (int round = 0; round < 2; ++round) {
        for (int row = 0; row < 200; row += 8) {
            QElapsedTimer t;
            t.start();
            view.scrollTo(model.index(row, 0), QAbstractItemView::PositionAtTop);
            view.viewport()->repaint();
            scroll.add(t);
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 30)
                app.processEvents(QEventLoop::AllEvents, 10);
        }
    }

    populate.print("populate Download folder (10,000 rows)", 100);
    query.print("  the store's listing query alone", 100);
    bare.print("  the model alone, without a view", 100);
    progress.print("progress report: store write + one-row update", 5);
    progressPaint.print("progress report incl. row repaint", 5);
    search.print("search keystroke incl. relayout", 50);
    scroll.print("scroll one page incl. repaint (thumbnails)", 16);
    return 0;
}
