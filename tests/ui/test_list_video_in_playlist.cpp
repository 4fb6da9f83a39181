#include "ui/screens/explorer_page/list_video_in_playlist.h"
#include "ui/widgets/thumbnail_cache.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QList<VideoInfo> entries(int count) {
    QList<VideoInfo> out;
    for (int i = 1; i <= count; ++i) {
        VideoInfo v;
        v.url = QStringLiteral("http://127.0.0.1:9/watch?v=%1").arg(i);
        v.title = QStringLiteral("Entry %1").arg(i);
        out.append(v);
    }
    return out;
}

QStringList titles(const QList<VideoInfo> &list) {
    QStringList out;
    for (const VideoInfo &v : list)
        out.append(v.title.value_or(QString()));
    return out;
}

} // namespace

class TestListVideoInPlaylist : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // No entry here has a thumbnail the test would load; the cache only must not be the
    // application's.
    ThumbnailCache *cache() {
        static ThumbnailCache *c = [this] {
            ThumbnailCache::Options o;
            o.directory = m_dir.path();
            return new ThumbnailCache(o, nullptr, this);
        }();
        return c;
    }

private Q_SLOTS:
    void rowsShowTitleArtistsAndLastThumbnail() {
        VideoInfo a;
        a.title = QStringLiteral("Song");
        a.artists = {QStringLiteral("Ann"), QStringLiteral("Bob")};
        Thumbnail small, large;
        small.url = QStringLiteral("http://127.0.0.1:9/s.jpg");
        large.url = QStringLiteral("http://127.0.0.1:9/l.jpg");
        a.thumbnails = {small, large};
        VideoInfo bare; // no title, no artists, no thumbnails
        PlaylistEntriesModel model({a, bare});
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Song"));
        QCOMPARE(model.index(0, 0).data(PlaylistEntriesModel::ArtistsRole).toString(),
                 QStringLiteral("Ann-Bob"));
        QCOMPARE(model.index(0, 0).data(PlaylistEntriesModel::ThumbnailRole).toString(),
                 QStringLiteral("http://127.0.0.1:9/l.jpg"));
        QCOMPARE(model.index(1, 0).data().toString(), QString());
        QCOMPARE(model.index(1, 0).data(PlaylistEntriesModel::ThumbnailRole).toString(), QString());
    }

    // The select-all box: ticked exactly when everything is picked; pressed while everything is
    // picked it empties the picks; otherwise it picks every entry in playlist order.
    void selectAllRules() {
        ListVideoInPlaylist list(entries(4), nullptr, cache());
        QCheckBox *box = list.selectAllBox();
        QVERIFY(!box->isChecked());
        QVERIFY(!list.downloadButton()->isEnabled());

        list.toggleRow(2);
        list.pressSelectAll();
        QCOMPARE(list.selectedRows(), (QList<int>{0, 1, 2, 3}));
        QVERIFY(box->isChecked());

        list.pressSelectAll();
        QVERIFY(list.selectedRows().isEmpty());
        QVERIFY(!box->isChecked());
        QCOMPARE(list.listView()->selectionModel()->selectedIndexes().size(), 0);

        // Select all, then take one out: all but that one, and every entry still listed.
        list.pressSelectAll();
        list.toggleRow(1);
        QCOMPARE(list.selectedRows(), (QList<int>{0, 2, 3}));
        QVERIFY(!box->isChecked());
        QCOMPARE(list.listView()->model()->rowCount(), 4);
        QCOMPARE(list.listView()->selectionModel()->selectedIndexes().size(), 3);

        // Picking the last one by hand ticks the box again.
        list.toggleRow(1);
        QVERIFY(box->isChecked());
        QCOMPARE(list.selectedRows(), (QList<int>{0, 2, 3, 1}));
    }

    // Picks keep the order they were made in, by pointer and by keyboard alike.
    void pickOrderIsKept() {
        ListVideoInPlaylist list(entries(5), nullptr, cache());
        list.resize(368, 500);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QListView *view = list.listView();
        const auto click = [&](int row) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(row, 0)).center());
        };
        click(2);
        click(0);
        click(4);
        click(0); // taken out again
        view->setFocus();
        view->selectionModel()->setCurrentIndex(view->model()->index(1, 0),
                                                QItemSelectionModel::NoUpdate);
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(titles(list.selection()),
                 (QStringList{QStringLiteral("Entry 3"), QStringLiteral("Entry 5"),
                              QStringLiteral("Entry 2")}));
    }

    // picked() carries the picks on Download; Cancel and closing send nothing.
    void pickedOnDownloadOnly() {
        {
            PlaylistDialog dialog(entries(3), nullptr, cache());
            QSignalSpy picked(&dialog, &PlaylistDialog::picked);
            dialog.content()->toggleRow(2);
            dialog.content()->toggleRow(0);
            dialog.content()->cancelButton()->click();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(picked.size(), 0);
        }
        {
            PlaylistDialog dialog(entries(3), nullptr, cache());
            QSignalSpy picked(&dialog, &PlaylistDialog::picked);
            dialog.open();
            dialog.reject(); // Escape or the window's close button
            QCOMPARE(picked.size(), 0);
        }
        PlaylistDialog dialog(entries(3), nullptr, cache());
        QSignalSpy picked(&dialog, &PlaylistDialog::picked);
        dialog.content()->toggleRow(2);
        dialog.content()->toggleRow(0);
        dialog.content()->downloadButton()->click();
        QCOMPARE(picked.size(), 1);
        QCOMPARE(titles(picked[0][0].value<QList<VideoInfo>>()),
                 (QStringList{QStringLiteral("Entry 3"), QStringLiteral("Entry 1")}));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The page's way in: a dialog that does not block, answers once on Download and goes away.
    void openPickerAnswersOnceAndCleansUp() {
        QWidget window;
        window.resize(1000, 800);
        QList<QList<VideoInfo>> answers;
        QPointer<PlaylistDialog> dialog = PlaylistDialog::openPicker(
            entries(3), &window, [&](QList<VideoInfo> picked) { answers.append(picked); }, cache());
        QVERIFY(dialog->isVisible());
        dialog->content()->toggleRow(1);
        dialog->content()->downloadButton()->click();
        QCOMPARE(answers.size(), 1);
        QCOMPARE(titles(answers[0]), QStringList{QStringLiteral("Entry 2")});
        QTRY_VERIFY(dialog.isNull());

        dialog = PlaylistDialog::openPicker(
            entries(3), &window, [&](QList<VideoInfo> picked) { answers.append(picked); }, cache());
        dialog->content()->toggleRow(1);
        dialog->content()->cancelButton()->click();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(answers.size(), 1);
    }

    // Over the page: named after the playlist, the window behind dimmed while it is open, and
    // Download offered only once something is picked.
    void opensNamedOverADimmedWindow() {
        QWidget window;
        window.resize(1000, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPointer<PlaylistDialog> dialog = PlaylistDialog::openPicker(
            entries(3), &window, [](QList<VideoInfo>) {}, cache(),
            QStringLiteral("Harbour walks, part 2"));
        QCOMPARE(dialog->content()->titleText(), QStringLiteral("Harbour walks, part 2"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Harbour walks, part 2"));
        QPointer<QWidget> shade = dialog->backdrop();
        QVERIFY(shade && shade->isVisible());
        QCOMPARE(shade->geometry(), window.rect());
        // The window behind reads darker than it is.
        const QColor behind = window.palette().color(QPalette::Window);
        const QColor seen = window.grab().toImage().pixelColor(5, 5);
        QVERIFY2(seen.lightness() < behind.lightness(),
                 qPrintable(seen.name() + QStringLiteral(" over ") + behind.name()));
        window.resize(1100, 700);
        QTRY_COMPARE(shade->geometry(), window.rect());

        QPushButton *download = dialog->content()->downloadButton();
        QVERIFY(!download->isEnabled());
        dialog->content()->toggleRow(1);
        QVERIFY(download->isEnabled());
        dialog->content()->toggleRow(1);
        QVERIFY(!download->isEnabled());
        dialog->content()->cancelButton()->click();
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(shade.isNull());

        // A playlist without a title is still "Playlist".
        PlaylistDialog untitled(entries(1), &window, cache());
        untitled.setPlaylistTitle(QStringLiteral("  "));
        QCOMPARE(untitled.content()->titleText(), QStringLiteral("Playlist"));
    }

    // The listing limits a playlist to 50; the dialog shows what it is given. It is 368 wide and
    // most of the window high (85 %), never above 756.
    void showsWhatItIsGivenWithinItsSize() {
        QList<VideoInfo> all = entries(120);
        PlaylistDialog limited(all.mid(0, 50), nullptr, cache());
        QCOMPARE(limited.content()->listView()->model()->rowCount(), 50);
        PlaylistDialog unlimited(all, nullptr, cache());
        QCOMPARE(unlimited.content()->listView()->model()->rowCount(), 120);

        QWidget window;
        window.resize(1200, 800);
        PlaylistDialog most(entries(3), &window, cache());
        QCOMPARE(most.size(), QSize(368, 680));
        window.resize(1200, 2000);
        PlaylistDialog capped(entries(3), &window, cache());
        QCOMPARE(capped.size(), QSize(368, 756));
    }
};

QTEST_MAIN(TestListVideoInPlaylist)
#include "test_list_video_in_playlist.moc"
