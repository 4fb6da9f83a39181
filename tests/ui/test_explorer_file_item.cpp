/*
 * Checks how a list row for a file or a folder is laid out, painted, clicked and put into words by
 * FileItemDelegate. Rows are built by hand as items carrying the roles of LibraryListingModel,
 * then shown in a plain list view. A test usually asks the delegate for the row's rectangles and
 * uses these same rectangles to aim clicks or to sample pixels of a grabbed image, so layout, hit
 * testing and painting are held to one geometry. Clicks are read back through signal spies. The
 * thumbnail test instead runs the real LibraryListView with a cache and a local HTTP server,
 * because there the repaint itself is under test.
 */
#include "core/state/library_listing_model.h"
#include "support/http_server.h"
#include "ui/widgets/file_item/file_item_delegate.h"
#include "ui/widgets/file_item/job_texts.h"
#include "ui/widgets/file_item/library_list_view.h"

#include <QBuffer>
#include <QHelpEvent>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTranslator>

namespace {

using Role = LibraryListingModel::Role;
using Action = FileItemDelegate::Action;

// The item has no owner until a model takes it in appendRow(). Id, title, error text and duration
// are the same for each row, whatever its status. The error is therefore present on finished and
// running rows too, which lets tests prove that the status, not the mere presence of an error,
// decides whether it shows.
QStandardItem *fileRow(DownloadStatus status, double percent = 0,
                       const QString &format = QStringLiteral("mp4"), bool missing = false) {
    auto *item = new QStandardItem;
    item->setData(int(LibraryListingModel::RowKind::file), Role::KindRole);
    item->setData(qint64(7), Role::IdRole);
    item->setData(QStringLiteral("Song (Official Video)"), Qt::DisplayRole);
    item->setData(int(status), Role::StatusRole);
    item->setData(percent, Role::PercentRole);
    item->setData(format, Role::FormatRole);
    // Derived from the format, so the two roles cannot contradict each other when a test passes
    // another format.
    item->setData(LibraryListingModel::videoFormats().contains(format), Role::IsVideoFormatRole);
    item->setData(QStringLiteral("ERROR: unable to download"), Role::ErrorRole);
    item->setData(qint64(245), Role::DurationRole);
    item->setData(missing, Role::MissingRole);
    return item;
}

// Like fileRow(), this returns an item without an owner. The name and the count of 3 are what
// folderRows() expects to hear back as "Travel, 3 files".
QStandardItem *folderRow(qint64 id) {
    auto *item = new QStandardItem;
    item->setData(int(LibraryListingModel::RowKind::folder), Role::KindRole);
    item->setData(id, Role::IdRole);
    item->setData(QStringLiteral("Travel"), Qt::DisplayRole);
    item->setData(3, Role::FolderFileCountRole);
    return item;
}

// A list view showing `items` through the delegate, laid out and shown offscreen.
struct Fixture {
    // The view owns neither its model nor its delegate, so all three live here as members and last
    // as long as the fixture. A Fixture must outlive every index and rectangle a test takes from
    // it.
    QStandardItemModel model;
    QListView view;
    FileItemDelegate delegate;
    explicit Fixture(const QList<QStandardItem *> &items, bool inPlayerList = false,
                     qreal scale = 1) {
        for (QStandardItem *item : items)
            model.appendRow(item);
        // List mode and scale are set before the view gets the delegate, so the first layout
        // already uses them.
        delegate.setInPlayerList(inPlayerList);
        delegate.setScale(scale);
        view.setItemDelegate(&delegate);
        view.setModel(&model);
        view.setMouseTracking(true);
        view.resize(1100, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // In viewport coordinates, which is why tests send clicks to view.viewport() and not to the
    // view, and why mapToGlobal() is called on the viewport.
    QRect rowRect(int row) const { return view.visualRect(model.index(row, 0)); }
    // Computed afresh on each call from the current row data and the view's direction. A layout
    // kept from before a status or direction change does not follow it.
    FileRowLayout layout(int row) const {
        return delegate.fileRowLayout(rowRect(row), model.index(row, 0), view.layoutDirection());
    }
};

// Counts the paint events of a widget.
class PaintCounter final : public QObject {
public:
    // Tests may reset this from outside to count only the paints after a certain moment.
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        // False passes the event on; returning true would swallow the paint and leave the watched
        // widget undrawn.
        return false;
    }
};

// PNG is lossless, so a pure colour can be compared exactly after the picture has gone through the
// server and the cache.
QByteArray solidPng(QColor colour) {
    QImage image(160, 90, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Holds no data of its own: a test that needs a view builds it locally, so rows and signals do not
// leak into the next one. A slot ending in _data fills the table for the slot of the same name,
// which then runs once per table row.
class TestExplorerFileItem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void texts_data() {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("text");
        // The expected text starts with a space. Rounding is to the nearest whole number with
        // halves going up, so 99.5 already reads 100 while the job still runs.
        QTest::newRow("rounds down") << 37.4 << " 37%";
        QTest::newRow("rounds up") << 41.6 << " 42%";
        QTest::newRow("almost done reads 100") << 99.5 << " 100%";
        QTest::newRow("zero") << 0.0 << " 0%";
    }
    void texts() {
        QFETCH(double, percent);
        QFETCH(QString, text);
        QCOMPARE(FileItemDelegate::percentText(percent), text);
    }

    void durationBadge() {
        // 245 s is 4 × 60 + 5, and 3725 s is 3600 + 2 × 60 + 5. Hours appear only once there is
        // one; minutes and seconds keep two digits even at zero.
        QCOMPARE(FileItemDelegate::durationText(245), QStringLiteral("04:05"));
        QCOMPARE(FileItemDelegate::durationText(3725), QStringLiteral("01:02:05"));
        QCOMPARE(FileItemDelegate::durationText(0), QStringLiteral("00:00"));
    }

    // Which parts a row has, by status: chip text, retry and trash, the progress line and what
    // its button does.
    void partsByStatus_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<bool>("retryAndTrash");
        QTest::addColumn<bool>("progressLine");
        QTest::addColumn<int>("progressAction"); // -1: no button
        // Converts each value to the exact type its column was declared with, since QTest rejects
        // a value whose type differs from the column's.
        const auto row = [](const char *name, DownloadStatus s, bool missing, const char *chip,
                            bool retry, bool line, int action) {
            QTest::newRow(name) << int(s) << missing << QString::fromUtf8(chip) << retry << line
                                << action;
        };
        row("fetching", DownloadStatus::fetching, false, "Prepare", false, true,
            int(Action::pause));
        row("downloading", DownloadStatus::downloading, false, "Download", false, true,
            int(Action::pause));
        // Of these statuses, only paused has retry, trash and the progress line together, which is
        // why the click tests below use a paused row.
        row("paused", DownloadStatus::paused, false, "Paused", true, true, int(Action::resume));
        row("processing", DownloadStatus::processing, false, "Processing", false, true, -1);
        row("successful", DownloadStatus::successful, false, "Done", false, false, -1);
        row("failed", DownloadStatus::failed, false, "Failed", true, false, -1);
        // The stored status stays successful; shownStatus() combines it with the missing flag and
        // yields failed, and the buttons follow that result.
        row("finished but missing on disk", DownloadStatus::successful, true, "Failed", true, false,
            -1);
    }
    void partsByStatus() {
        QFETCH(int, status);
        QFETCH(bool, missing);
        QFETCH(QString, chip);
        QFETCH(bool, retryAndTrash);
        QFETCH(bool, progressLine);
        QFETCH(int, progressAction);
        Fixture f({fileRow(DownloadStatus(status), 37.4, QStringLiteral("mp4"), missing)});
        const QModelIndex index = f.model.index(0, 0);
        QCOMPARE(FileItemDelegate::statusText(FileItemDelegate::shownStatus(index)), chip);
        const FileRowLayout l = f.layout(0);
        // A part the row does not have is a null rectangle in the layout, so presence is tested
        // with isNull().
        QCOMPARE(!l.retryButton.isNull(), retryAndTrash);
        QCOMPARE(!l.trashButton.isNull(), retryAndTrash);
        QCOMPARE(!l.progressBar.isNull(), progressLine);
        QCOMPARE(!l.progressButton.isNull(), progressAction >= 0);
        if (progressAction >= 0)
            QCOMPARE(f.delegate.actionAt(f.rowRect(0), index, l.progressButton.center()),
                     Action(progressAction));
        // The parts never overlap each other and stay inside the row.
        const QList<QRect> parts = {l.thumbnail,   l.title,         l.retryButton, l.trashButton,
                                    l.statusChip,  l.typeIcon,      l.formatChip,  l.moreButton,
                                    l.progressBar, l.progressButton};
        // Compares each pair once. The numbers in a failure message are positions in this list: "5
        // overlaps 6" means the type icon and the format chip. The detail line is not listed, as
        // it includes the room of the type icon.
        for (int i = 0; i < parts.size(); ++i) {
            if (parts[i].isNull())
                continue;
            QVERIFY2(f.rowRect(0).contains(parts[i]), qPrintable(QString::number(i)));
            for (int j = i + 1; j < parts.size(); ++j)
                QVERIFY2(parts[j].isNull() || !parts[i].intersects(parts[j]),
                         qPrintable(QStringLiteral("%1 overlaps %2").arg(i).arg(j)));
        }
    }

    // A running row at the default window size (the list is about 740 wide): bytes that flow
    // read "Download", not "Prepare"; speed and time left keep their room in the line; the whole
    // line is the detail's tooltip; the title shows as soon as the information step named it.
    void runningRowAtTheDefaultSize_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("chip");
        QTest::newRow("getting information") << int(JobStage::information) << "Prepare";
        QTest::newRow("video stream") << int(JobStage::downloadingVideo) << "Download";
        QTest::newRow("audio stream") << int(JobStage::downloadingAudio) << "Download";
    }
    void runningRowAtTheDefaultSize() {
        QFETCH(int, stage);
        QFETCH(QString, chip);
        // The stored status is fetching in all three cases, so a chip that reads "Download" can
        // only come from the live stage.
        QStandardItem *item = fileRow(DownloadStatus::fetching);
        JobLiveStatus live;
        live.stage = JobStage(stage);
        if (live.stage != JobStage::information) {
            // The time left is given, not worked out: the remaining 35.7 MB at 2.3 MB/s would take
            // about 15.5 s, yet the line must show the 12 it was handed.
            live.figures.downloadedBytes = 12'300'000;
            live.figures.totalBytes = 48'000'000;
            live.figures.bytesPerSecond = 2'300'000;
            live.figures.secondsLeft = 12;
        }
        item->setData(QVariant::fromValue(live), Role::LiveStatusRole);
        Fixture f({item});
        f.view.resize(740, 400);
        // The detail width is taken from the row, so the new view size has to reach the viewport
        // before the layout is read.
        QTRY_COMPARE(f.view.viewport()->width() > 700, true);
        const QModelIndex index = f.model.index(0, 0);
        QCOMPARE(FileItemDelegate::statusText(FileItemDelegate::shownStatus(index)), chip);
        // This stage was given no figures, so there is no speed or time left to look for in the
        // line.
        if (live.stage == JobStage::information)
            return;
        const FileRowLayout l = f.layout(0);
        QFont font = f.view.font();
        font.setPixelSize(14);
        const int width = l.detail.width() - 24; // the type icon and its gap
        const QString line = JobTexts::fittedLiveLine(live, QFontMetrics(font), width);
        QVERIFY2(QFontMetrics(font).horizontalAdvance(line) <= width, qPrintable(line));
        QVERIFY2(line.contains(JobTexts::clock(12)) && line.contains(QStringLiteral("/s")),
                 qPrintable(line));
        // Narrower still, the stage and then the sizes give way; speed and time left stay.
        const QString narrow = JobTexts::fittedLiveLine(live, QFontMetrics(font), 170);
        QVERIFY2(narrow.contains(JobTexts::clock(12)) && narrow.contains(QStringLiteral("/s")),
                 qPrintable(narrow));
        // The tooltip over the line holds all of it.
        QHelpEvent help(QEvent::ToolTip, l.detail.center(),
                        f.view.viewport()->mapToGlobal(l.detail.center()));
        // The event is handed straight to the delegate, so the option a view would normally
        // prepare is filled here with the row's rectangle and direction, the same inputs the
        // layout takes.
        QStyleOptionViewItem option;
        option.rect = f.rowRect(0);
        option.direction = Qt::LeftToRight;
        f.delegate.helpEvent(&help, &f.view, option, index);
        // The expected text is the unshortened liveLine(), not the fitted one, so nothing dropped
        // for lack of width is lost to the user.
        QTRY_COMPARE(QToolTip::text(), JobTexts::liveLine(live));
    }

    // Clicking each button reports its action; the more button opens the menu 100 to the right
    // of its top-left corner.
    void clicksReportActions() {
        Fixture f({fileRow(DownloadStatus::paused, 37.4), fileRow(DownloadStatus::successful)});
        QSignalSpy spy(&f.delegate, &FileItemDelegate::actionTriggered);
        const FileRowLayout paused = f.layout(0);
        const struct {
            QPoint at;
            Action action;
        } cases[] = {{paused.retryButton.center(), Action::retry},
                     {paused.trashButton.center(), Action::remove},
                     {paused.progressButton.center(), Action::resume},
                     {paused.title.center(), Action::activate},
                     {paused.moreButton.center(), Action::showMore}};
        for (const auto &c : cases) {
            // Cleared before each click, so a size of 1 proves that this click sent exactly one
            // signal. Its arguments are the action, the index of the row and a global position.
            spy.clear();
            QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, c.at);
            QCOMPARE(spy.size(), 1);
            QCOMPARE(spy[0][0].value<Action>(), c.action);
            QCOMPARE(spy[0][1].toModelIndex().row(), 0);
        }
        // Reads the signal left by the last case of the loop, so the more button has to stay last
        // in the table.
        QCOMPARE(spy[0][2].toPoint(),
                 f.view.viewport()->mapToGlobal(paused.moreButton.topLeft() + QPoint(100, 0)));

        // A right click opens the item menu at the pointer, on the download page only.
        spy.clear();
        const QPoint title = f.layout(1).title.center();
        QTest::mouseClick(f.view.viewport(), Qt::RightButton, {}, title);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].value<Action>(), Action::showMore);
        // Unlike the more button, a right click adds no offset: the position is the clicked point
        // itself.
        QCOMPARE(spy[0][2].toPoint(), f.view.viewport()->mapToGlobal(title));
    }

    void playerListRows() {
        Fixture f({fileRow(DownloadStatus::successful)}, true, 0.8);
        const FileRowLayout l = f.layout(0);
        // Scaled thumbnail, no status controls, and no menu on a right click.
        QCOMPARE(l.thumbnail.size(), QSize(102, 58));
        QVERIFY(l.moreButton.isNull());
        QVERIFY(l.statusChip.isNull());
        QSignalSpy spy(&f.delegate, &FileItemDelegate::actionTriggered);
        QTest::mouseClick(f.view.viewport(), Qt::RightButton, {}, l.title.center());
        QCOMPARE(spy.size(), 0);

        // The row being played shows the accent level meter instead of its number.
        const auto accentInLeadingCell = [&] {
            // Each call grabs a new image, which renders the current state at once, so the second
            // check needs no wait for a repaint.
            const QImage image = f.view.viewport()->grab().toImage();
            for (int x = l.leading.left(); x <= l.leading.right(); ++x)
                for (int y = l.leading.top(); y <= l.leading.bottom(); ++y)
                    if (image.pixelColor(x, y) == QColor::fromRgba(0xFF8522FB))
                        return true;
            return false;
        };
        // Checked before a playing file is set, to prove that the accent colour found afterwards
        // comes from the level meter and not from something the cell shows anyway.
        QVERIFY(!accentInLeadingCell());
        // 7 is the id fileRow() gives its rows; the row is matched by id, not by position.
        f.delegate.setPlayingFileId(7);
        QVERIFY(accentInLeadingCell());
    }

    void folderRows() {
        Fixture f({fileRow(DownloadStatus::successful), folderRow(12)});
        QSignalSpy opened(&f.delegate, &FileItemDelegate::folderActivated);
        QSignalSpy menu(&f.delegate, &FileItemDelegate::folderMenuRequested);
        const QRect row = f.rowRect(1);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, row.center());
        // The two spies are not cleared in this test, so the sizes add up: after the third click
        // menu must hold 2 while opened still holds 1.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0][0].toLongLong(), 12);
        QTest::mouseClick(f.view.viewport(), Qt::RightButton, {}, row.center());
        QCOMPARE(menu.size(), 1);
        QCOMPARE(menu[0][1].toPoint(), f.view.viewport()->mapToGlobal(row.center()));
        // A left click 20 px from the right edge asks for the folder menu. It must not open the
        // folder as well, or the same press would both navigate away and show a menu.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {},
                          QPoint(row.right() - 20, row.center().y()));
        QCOMPARE(menu.size(), 2);
        QCOMPARE(opened.size(), 1);
        // With the English catalogue, as the application always installs one.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/i18n/reelvault_en.qm")));
        QCoreApplication::installTranslator(&english);
        QCOMPARE(FileItemDelegate::accessibleText(f.model.index(1, 0)),
                 QStringLiteral("Travel, 3 files"));
        // A translator is installed for the whole application, so it is taken out again to let the
        // following tests run without a catalogue.
        QCoreApplication::removeTranslator(&english);
    }

    // The bar is filled to the percentage: at 37.4 % a point at 30 % of the bar is painted in
    // the fill colour and a point at 50 % is not.
    void progressBarFill() {
        Fixture f({fileRow(DownloadStatus::downloading, 37.4)});
        // Layout rectangles are in logical pixels and are used directly as image coordinates,
        // which matches at a device pixel ratio of 1.
        const QImage image = f.view.viewport()->grab().toImage();
        const QRect bar = f.layout(0).progressBar;
        const int y = bar.center().y();
        // On a bar 200 wide the fill ends near 74.8, and the samples lie at 60 and 100. Both keep
        // well clear of the edge of the fill, so rounding there cannot change the result.
        const QColor filled = image.pixelColor(bar.left() + bar.width() * 30 / 100, y);
        const QColor empty = image.pixelColor(bar.left() + bar.width() * 50 / 100, y);
        QCOMPARE(filled, QColor::fromRgba(0xFF8522FB));
        QVERIFY(empty != filled);
    }

    void actionsForKeyboardAndScreenReaders() {
        Fixture f({fileRow(DownloadStatus::downloading, 41.6), fileRow(DownloadStatus::failed),
                   fileRow(DownloadStatus::successful)});
        // The lists are compared in order as well as content, so reordering the actions fails here
        // too.
        QCOMPARE(f.delegate.availableActions(f.model.index(0, 0)),
                 (QList<Action>{Action::pause, Action::showMore}));
        QCOMPARE(
            f.delegate.availableActions(f.model.index(1, 0)),
            (QList<Action>{Action::retry, Action::remove, Action::showDetails, Action::showMore}));
        QCOMPARE(f.delegate.availableActions(f.model.index(2, 0)),
                 (QList<Action>{Action::activate, Action::showMore}));
        // The part after the status depends on it: a running row gives its rounded percentage
        // (41.6 becomes 42%), a failed one its error. The running row carries the same error text,
        // and it must stay silent about it.
        QCOMPARE(FileItemDelegate::accessibleText(f.model.index(0, 0)),
                 QStringLiteral("Song (Official Video), Download, 42%, mp4"));
        QCOMPARE(FileItemDelegate::accessibleText(f.model.index(1, 0)),
                 QStringLiteral("Song (Official Video), Failed, ERROR: unable to download, mp4"));
    }

    // Right to left the row is mirrored: the picture at the right, the controls at the left,
    // and the clicks land on the mirrored buttons.
    void rightToLeftMirrorsTheRow() {
        Fixture f({fileRow(DownloadStatus::paused, 37.4)});
        f.view.setLayoutDirection(Qt::RightToLeft);
        const FileRowLayout l = f.layout(0);
        // The direction argument is left out here, which gives the unmirrored layout to compare
        // with.
        const FileRowLayout ltr = f.delegate.fileRowLayout(f.rowRect(0), f.model.index(0, 0));
        const QRect row = f.rowRect(0);
        // Mirroring keeps the distance to the opposite edge. In a row from 0 to 1099, a picture
        // starting at 10 must end at 1089, since 1099 - 10 = 1089 - 0.
        QCOMPARE(l.thumbnail.right() - row.left(), row.right() - ltr.thumbnail.left());
        QVERIFY(l.moreButton.right() < l.formatChip.left());
        QVERIFY(l.formatChip.right() < l.statusChip.left());
        QVERIFY(l.title.right() < l.thumbnail.left());
        QSignalSpy spy(&f.delegate, &FileItemDelegate::actionTriggered);
        for (const auto &[at, action] : {std::pair{l.retryButton.center(), Action::retry},
                                         std::pair{l.trashButton.center(), Action::remove},
                                         std::pair{l.progressButton.center(), Action::resume},
                                         std::pair{l.moreButton.center(), Action::showMore}}) {
            spy.clear();
            QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(spy.size(), 1);
            QCOMPARE(spy[0][0].value<Action>(), action);
        }
        // The progress bar fills from the right.
        f.model.item(0)->setData(int(DownloadStatus::downloading), Role::StatusRole);
        const QImage image = f.view.viewport()->grab().toImage();
        // The layout is asked for again, because the row went from paused to downloading after l
        // was taken and its parts changed with it.
        const QRect bar = f.layout(0).progressBar;
        // At 37.4 % a point 30 % in from the right is filled. The point 30 % in from the left is
        // 70 % from the right, so it must not be.
        QCOMPARE(image.pixelColor(bar.right() - bar.width() * 30 / 100, bar.center().y()),
                 QColor::fromRgba(0xFF8522FB));
        QVERIFY(image.pixelColor(bar.left() + bar.width() * 30 / 100, bar.center().y()) !=
                QColor::fromRgba(0xFF8522FB));
    }

    // A thumbnail is painted as soon as it arrives, without anyone asking the list to repaint;
    // one that cannot be loaded leaves an empty box; a missing file greys its picture.
    void thumbnailsArriveInTheirRows() {
        HttpServer server;
        QVERIFY(server.start());
        server.addContent(QStringLiteral("/red.png"), solidPng(Qt::red), "image/png");
        // A fresh directory for each run, so no picture from an earlier run can stand in for a
        // download. Locals are destroyed in reverse order: the view goes before the model and
        // cache it uses, and the cache before its directory.
        QTemporaryDir dir;
        ThumbnailCache::Options options;
        options.directory = dir.path();
        ThumbnailCache cache(options);

        QStandardItemModel model;
        const QString red = server.url(QStringLiteral("/red.png")).toString();
        const QString gone = server.url(QStringLiteral("/gone.png")).toString();
        // Row 0 loads its picture, row 1 asks for a path the server was not given, and row 2 has
        // the same picture as row 0 but its file is missing.
        for (const auto &[url, missing] :
             {std::pair{red, false}, std::pair{gone, false}, std::pair{red, true}}) {
            QStandardItem *item =
                fileRow(DownloadStatus::successful, 100, QStringLiteral("mp4"), missing);
            item->setData(url, Role::ThumbnailRole);
            model.appendRow(item);
        }
        LibraryListView view;
        view.setThumbnailCache(&cache);
        view.setModel(&model);
        view.resize(1100, 400);
        view.show();
        PaintCounter paints;
        // The filter sits on the viewport because a scroll area's content is painted there.
        // Counter and connection are in place before the wait below runs the event loop, so an
        // early arrival is not missed.
        view.viewport()->installEventFilter(&paints);
        // Starting again from zero at each arrival means that any count above zero was painted
        // after the latest picture came in.
        connect(&cache, &ThumbnailCache::ready, &paints, [&] { paints.count = 0; });
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_COMPARE(cache.state(red), ThumbnailCache::State::ready);
        // Must come before the first thumbnailPixel(): a grab renders the viewport by itself and
        // would hide that the list never asked for a repaint.
        QTRY_VERIFY(paints.count > 0);
        const auto thumbnailPixel = [&](int row) {
            const QRect rect = view.visualRect(model.index(row, 0));
            const FileRowLayout l = view.fileDelegate()->fileRowLayout(rect, model.index(row, 0));
            // Grabbing renders what the viewport would paint now, so this is what the user sees.
            return view.viewport()->grab().toImage().pixelColor(l.thumbnail.topLeft() +
                                                                QPoint(20, 20));
        };
        QTRY_COMPARE(thumbnailPixel(0), QColor(Qt::red));
        QTRY_COMPARE(cache.state(gone), ThumbnailCache::State::failed);
        // After a failed load the box shows just the base colour of the list, without a substitute
        // picture.
        QCOMPARE(thumbnailPixel(1), view.palette().color(QPalette::Base));
        const QColor greyed = thumbnailPixel(2);
        QVERIFY(greyed != QColor(Qt::red));
        // In pure red the two channels differ by 255; less than 80 shows that most of the colour
        // is gone.
        QVERIFY(std::abs(greyed.red() - greyed.green()) < 80); // mostly grey, a trace of red
    }

    // The detail line follows the record: a failed download shows its error in red, a finished
    // file that is gone keeps its date (only its status controls read "Failed").
    void detailLineOfFailedAndMissingRows() {
        // Both rows carry the same error text and both show the status failed, so only the
        // recorded status can make the difference between their detail lines.
        Fixture f({fileRow(DownloadStatus::failed),
                   fileRow(DownloadStatus::successful, 100, QStringLiteral("mp4"), true)});
        const QImage image = f.view.viewport()->grab().toImage();
        const auto redIn = [&](const QRect &r) {
            for (int x = r.left(); x <= r.right(); ++x)
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    const QColor c = image.pixelColor(x, y);
                    // The limits leave room for the blended edges of letters, while grey or black
                    // text, with its channels about equal, cannot meet them.
                    if (c.red() > 200 && c.green() < 120 && c.blue() < 120)
                        return true;
                }
            return false;
        };
        QVERIFY(redIn(f.layout(0).detail));
        QVERIFY(!redIn(f.layout(1).detail));
    }
};

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestExplorerFileItem)
#include "test_explorer_file_item.moc"
