// The download page's list on large libraries, side by side: by default 10,000 and 100,000
// records with a 20 KB info JSON each. For each size: populating the Download folder's page (to
// its first painted rows), scrolling one page, jumping to the end and to the middle, one search
// keystroke, one progress report incl. the row's repaint, a new download and a deletion.
// Prints the figures; never fails on a time. Usage:
//   bench_library_page [items[,items...]] [kilobytes per JSON] [--rebuild]
//
// Each library is built once into <build>/bench-data/library-page-<items>-<kilobytes>k and
// reused by later runs; --rebuild makes them again.

#include "bench_library_fill.h"
#include "core/library/library_store.h"
#include "core/state/library_listing_model.h"
#include "ui/widgets/file_item/file_item_delegate.h"
#include "ui/widgets/file_item/library_list_view.h"
#include "ui/widgets/thumbnail_cache.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QNetworkCacheMetaData>
#include <QNetworkDiskCache>
#include <QNetworkRequest>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Figures {
    std::vector<double> ms;
    void add(const QElapsedTimer &t) { ms.push_back(t.nsecsElapsed() / 1e6); }
    QString summary() {
        if (ms.empty())
            return QStringLiteral("-");
        std::sort(ms.begin(), ms.end());
        return QStringLiteral("%1 (%2-%3)")
            .arg(ms[ms.size() / 2], 0, 'f', 2)
            .arg(ms.front(), 0, 'f', 2)
            .arg(ms.back(), 0, 'f', 2);
    }
};

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

struct Row {
    const char *what;
    double goal;
};
constexpr Row kRows[] = {
    {"populate Download folder incl. first paint", 50},
    {"  of which the model alone (count, no view)", 50},
    {"scroll one page incl. repaint", 16},
    {"jump to the end incl. repaint", 50},
    {"jump to the middle incl. repaint", 50},
    {"search keystroke incl. relayout", 50},
    {"  of which the store's search", 50},
    {"progress report incl. row repaint", 5},
    {"  of which the store and the model", 5},
    {"new download appears (store + row)", 5},
    {"deletion disappears (store + row)", 5},
};
constexpr int kRowCount = int(std::size(kRows));

// Runs every measurement on one library; one summary per row of kRows.
QStringList measure(QApplication &app, LibraryStore &box, int records, ThumbnailCache &thumbnails) {
    QStringList out;
    LibraryListingModel model(box);
    LibraryListView view;
    view.setThumbnailCache(&thumbnails);
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(1000, 800);
    view.show();
    app.processEvents();
    const auto repaint = [&] {
        app.processEvents(); // the delayed relayout
        view.viewport()->repaint();
    };

    Figures populate;
    for (int i = 0; i < 9; ++i) {
        model.setFolderId(i % 2 ? 1 : 5); // leave, so each round lists afresh
        repaint();
        QElapsedTimer t;
        t.start();
        model.setFolderId(kDownloadFolder);
        repaint();
        populate.add(t);
    }
    Figures bare;
    {
        LibraryListingModel alone(box);
        for (int i = 0; i < 9; ++i) {
            alone.setFolderId(i % 2 ? 1 : 5);
            QElapsedTimer t;
            t.start();
            alone.setFolderId(kDownloadFolder);
            bare.add(t);
        }
    }
    // Let the first page's thumbnails arrive before the steady-state figures.
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 1000)
            app.processEvents(QEventLoop::AllEvents, 20);
    }

    // Scrolling a page at a time from the top: each page's rows come from the window next to the
    // one before.
    Figures scroll;
    const int pageRows = std::max(1, view.viewport()->height() / view.sizeHintForRow(0));
    for (int row = 0; row < std::min(records, 40 * pageRows); row += pageRows) {
        QElapsedTimer t;
        t.start();
        view.scrollTo(model.index(row, 0), QAbstractItemView::PositionAtTop);
        view.viewport()->repaint();
        scroll.add(t);
        app.processEvents();
    }

    // Jumps with nothing held: the folder is listed afresh first (not timed).
    Figures end, middle;
    for (int i = 0; i < 9; ++i) {
        model.setFolderId(1);
        model.setFolderId(kDownloadFolder);
        repaint();
        QElapsedTimer t;
        t.start();
        view.scrollToBottom();
        view.viewport()->repaint();
        end.add(t);
        model.setFolderId(1);
        model.setFolderId(kDownloadFolder);
        repaint();
        t.restart();
        view.scrollTo(model.index(model.rowCount() / 2), QAbstractItemView::PositionAtTop);
        view.viewport()->repaint();
        middle.add(t);
    }
    view.scrollToTop();
    repaint();

    // A search keystroke: the text grows by one letter per key, then is cleared.
    Figures search;
    const QString typed = QStringLiteral("clip number 12");
    for (int round = 0; round < 2; ++round) {
        for (int n = 1; n <= typed.size(); ++n) {
            QElapsedTimer t;
            t.start();
            model.setSearchText(typed.left(n));
            repaint();
            search.add(t);
        }
        QElapsedTimer t;
        t.start();
        model.setSearchText(QString());
        repaint();
        search.add(t);
    }
    Figures searchStore;
    for (int n = 1; n <= typed.size(); ++n) {
        QElapsedTimer t;
        t.start();
        box.searchListedFiles(FileListingQuery{}, typed.left(n));
        searchStore.add(t);
    }

    // One progress report of a running download, as the job makes it: the record's light
    // columns read fresh, the metadata the job holds from its information step passed on, one
    // change, stored by the update callback; the store's watch updates one row, which is then
    // repainted.
    Figures progress, progressStore;
    const qint64 running = records;
    const YdlFile held = *box.getFile(running);
    {
        YdlFile record = held;
        record.copyWith({.percentDownloaded = 5});
        box.updateFile(record); // the first write after opening may fold the log in
    }
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer t;
        t.start();
        YdlFile record = fileWithoutMetadata(*box.getFileListing(running));
        record.metaData = held.metaData;
        record.parentFolders = held.parentFolders;
        record.copyWith({.percentDownloaded = 10 + i * 0.5});
        box.updateFile(record);
        progressStore.add(t);
        view.viewport()->repaint(view.visualRect(model.index(model.rowOfFile(running))));
        progress.add(t);
    }

    // A new download on top, and its deletion.
    Figures added, removed;
    const QList<YdlFolder> folders = {*box.getFolderById(1), *box.getFolderById(3),
                                      *box.getFolderById(kDownloadFolder)};
    for (int i = 0; i < 20; ++i) {
        YdlFile file;
        file.url = QStringLiteral("http://127.0.0.1/watch?v=new%1").arg(i);
        file.format = QStringLiteral("mp4");
        QElapsedTimer t;
        t.start();
        box.addFile(file, folders);
        view.viewport()->repaint();
        added.add(t);
        t.restart();
        box.deleteFile(file.id);
        view.viewport()->repaint();
        removed.add(t);
    }

    out << populate.summary() << bare.summary() << scroll.summary() << end.summary()
        << middle.summary() << search.summary() << searchStore.summary() << progress.summary()
        << progressStore.summary() << added.summary() << removed.summary();
    return out;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool rebuild = args.removeAll(QStringLiteral("--rebuild")) > 0;
    QList<int> sizes = {10000, 100000};
    if (!args.isEmpty()) {
        sizes.clear();
        for (const QString &n : args.first().split(u','))
            sizes.append(n.toInt());
    }
    const int kilobytes = args.size() > 1 ? args[1].toInt() : 20;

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
        QNetworkDiskCache disk;
        disk.setCacheDirectory(cacheDir.path());
        for (int records : sizes)
            for (int n = records; n > records - 200 && n > 0; --n) {
                QNetworkCacheMetaData meta;
                meta.setUrl(QUrl(QStringLiteral("http://127.0.0.1/thumb/%1.jpg").arg(n)));
                meta.setRawHeaders({{"Content-Type", "image/jpeg"}});
                meta.setAttributes({{QNetworkRequest::HttpStatusCodeAttribute, 200}});
                meta.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(1));
                if (QIODevice *file = disk.prepare(meta)) {
                    file->write(jpeg);
                    disk.insert(file);
                }
            }
    }
    ThumbnailCacheOptions cacheOptions;
    cacheOptions.directory = cacheDir.path();
    ThumbnailCache thumbnails(cacheOptions);

    QList<QStringList> columns;
    for (int records : sizes) {
        const QString marker =
            QStringLiteral("bench-library-page-v3-%1-%2k").arg(records).arg(kilobytes);
        const QString dir = QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("../bench-data/") + marker);
        if (rebuild)
            QDir(dir).removeRecursively();
        std::unique_ptr<LibraryStore> box = LibraryStore::create(dir);
        if (!box->hasImportMarker(marker)) {
            QElapsedTimer t;
            t.start();
            buildLibrary(*box, records, kilobytes * 1000, marker);
            std::printf("built in %.1f s\n", t.elapsed() / 1000.0);
            // Measure the library as the next start finds it.
            box.reset();
            box = LibraryStore::create(dir);
        }
        columns.append(measure(app, *box, records, thumbnails));
    }

    std::printf("\nmedian (min-max) in ms, %d KB info JSON per record\n", kilobytes);
    std::printf("%-46s", "");
    for (int records : sizes)
        std::printf("%26s", qPrintable(QStringLiteral("%1 items").arg(records)));
    std::printf("   goal\n");
    for (int r = 0; r < kRowCount; ++r) {
        std::printf("%-46s", kRows[r].what);
        for (const QStringList &column : columns)
            std::printf("%26s", qPrintable(column[r]));
        std::printf("   < %g\n", kRows[r].goal);
    }
    std::printf("resident memory at the end: %ld KB\n", residentKb());
    return 0;
}
