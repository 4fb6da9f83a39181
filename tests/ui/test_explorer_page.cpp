/*
 * Runs ExplorerPage against a real LibraryStore in a temporary directory. QTest calls init() and
 * cleanup() around every test function and data row, so each starts from the same small library
 * and may change it freely. Tests build a page on a folder id, act through its search box, its
 * list or setFolderId(), then read back the model's rows, the header label, the emitted signals or
 * the store. Expected counts and ids follow from the order in which init() adds its records.
 */
#include "core/library/library_store.h"
#include "core/state/home_provider.h"
#include "core/state/library_listing_model.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/widgets/file_item/library_list_view.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// These must match the ids the store holds for the root folders, since init() dereferences the
// lookup of kDownload unchecked. The qint64 type matters too: QTest checks that a streamed value
// has exactly its column's type.
constexpr qint64 kAll = 1, kCollections = 5, kDownload = 6;
using Action = FileItemDelegate::Action;
} // namespace

class TestExplorerPage : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LibraryStore> m_box;
    qint64 m_travel = 0, m_failed = 0;

    // Finds the label by object name and uses it unchecked, so the page must keep a QLabel named
    // headerCount.
    QString headerCount(ExplorerPage &page) {
        return page.findChild<QLabel *>(QStringLiteral("headerCount"))->text();
    }

private Q_SLOTS:
    // Roots 1-6, Collections > Travel (one finished file), and a failed download.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_box = LibraryStore::create(m_dir->filePath(QStringLiteral("objectbox1")));
        for (YdlFolder root : HomeProvider::rootFolders())
            m_box->addFolder(root);
        YdlFolder travel(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Travel"),
                         YdlFolderType::defaultFolder);
        travel.parentFolderId = kCollections;
        m_travel = m_box->addFolder(travel);
        YdlFile done;
        done.format = QStringLiteral("mp4");
        done.title = QStringLiteral("Harbour at dawn");
        done.status = int(DownloadStatus::successful);
        // One record in two folders: Travel lists one file, while Download lists two once the
        // failed one is added.
        m_box->addFile(done, {*m_box->getFolderById(kDownload), *m_box->getFolderById(m_travel)});
        YdlFile failed;
        failed.format = QStringLiteral("mp3");
        failed.status = int(DownloadStatus::failed);
        failed.error = QStringLiteral("ERROR: gone");
        // Added last, so that it is row 0 of Download, which keyboard() relies on.
        m_failed = m_box->addFile(failed, {*m_box->getFolderById(kDownload)});
    }
    void cleanup() {
        // The store goes first because its files lie in the directory that m_dir deletes.
        m_box.reset();
        m_dir.reset();
    }

    // An empty folder says that videos will appear; a folder with rows, or a search that finds
    // nothing, does not.
    void emptyFolderShowsAHint() {
        // The failed record is an mp3, so a listing by format alone would put a row here and hide
        // the hint.
        ExplorerPage empty(*m_box, 2); // Audio: no finished audio yet
        auto *hint = empty.findChild<QWidget *>(QStringLiteral("emptyHint"));
        // isVisibleTo() works on a page that was never shown. isVisible() would be false there,
        // and the negated checks below would pass whatever the page did.
        QVERIFY(hint && hint->isVisibleTo(&empty));
        ExplorerPage filled(*m_box, kDownload);
        QVERIFY(!filled.findChild<QWidget *>(QStringLiteral("emptyHint"))->isVisibleTo(&filled));
        filled.searchBox()->setText(QStringLiteral("no such title"));
        QCOMPARE(filled.listingModel()->rowCount(), 0);
        QVERIFY(!filled.findChild<QWidget *>(QStringLiteral("emptyHint"))->isVisibleTo(&filled));
    }

    void headerAndSearchBarByFolder_data() {
        QTest::addColumn<qint64>("folderId");
        QTest::addColumn<bool>("searchShown");
        QTest::addColumn<bool>("backShown");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("count");
        QTest::newRow("download") << kDownload << false << false << "Download"
                                  << "Recent downloaded";
        // The total is 1 although two files are stored: the failed one is not counted.
        QTest::newRow("all, the root's name in the interface's language")
            << kAll << true << false << "All Files"
            << "Total: 1";
        // Travel is the first folder added after roots 1-6, hence id 7.
        QTest::newRow("collection in Collections")
            << qint64(7) << true << true << "Collections / Travel"
            << "Total: 1";
        QTest::newRow("missing folder") << qint64(99) << true << false << ""
                                        << "Total: 0";
    }
    void headerAndSearchBarByFolder() {
        QFETCH(qint64, folderId);
        QFETCH(bool, searchShown);
        QFETCH(bool, backShown);
        QFETCH(QString, path);
        QFETCH(QString, count);
        ExplorerPage page(*m_box, folderId);
        page.resize(1000, 700);
        // isVisible() is true only once the page itself is shown.
        page.show();
        QCOMPARE(page.searchBox()->isVisible(), searchShown);
        QCOMPARE(page.findChild<QToolButton *>(QStringLiteral("back"))->isVisible(), backShown);
        QCOMPARE(ExplorerPage::buildTitleName(*m_box, folderId), path);
        QCOMPARE(headerCount(page), count);
        QVERIFY(!page.searchBox()->accessibleName().isEmpty());
    }

    void searchFiltersAndNavigationClearsIt() {
        ExplorerPage page(*m_box, kAll);
        QAbstractItemModelTester tester(page.listingModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Matching ignores case: "HARB" finds "Harbour at dawn". The "x" typed next is appended,
        // giving "HARBx", which matches nothing.
        QTest::keyClicks(page.searchBox(), QStringLiteral("HARB"));
        QCOMPARE(page.listingModel()->rowCount(), 1);
        QTest::keyClicks(page.searchBox(), QStringLiteral("x"));
        QCOMPARE(page.listingModel()->rowCount(), 0);
        QCOMPARE(headerCount(page), QStringLiteral("Total: 0"));
        page.setFolderId(kDownload);
        QCOMPARE(page.searchBox()->text(), QString());
        // Both Download records are back; with "HARBx" still filtering there would be none.
        QCOMPARE(page.listingModel()->rowCount(), 2);
    }

    void newFolderIsTrimmedAndListed() {
        ExplorerPage page(*m_box, kCollections);
        QVERIFY(page.needShowCreateFolder());
        const qint64 id = page.handleAddFolder(QStringLiteral("  Summer  "));
        const std::optional<YdlFolder> stored = m_box->getFolderById(id);
        QCOMPARE(stored->name, QStringLiteral("Summer"));
        QCOMPARE(stored->parentFolderId, kCollections);
        QVERIFY(stored->folderType() == YdlFolderType::defaultFolder);
        // Newest first in Collections.
        QCOMPARE(page.listingModel()->folderAt(0)->id, id);
        // Travel and Summer. The page updates its header after the insert without being reloaded.
        QCOMPARE(headerCount(page), QStringLiteral("Total: 2"));
    }

    void parentLoopEnds() {
        YdlFolder a(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("A"),
                    YdlFolderType::defaultFolder);
        const qint64 aId = m_box->addFolder(a);
        YdlFolder b(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("B"),
                    YdlFolderType::defaultFolder);
        b.parentFolderId = aId;
        const qint64 bId = m_box->addFolder(b);
        // A had to be stored before B's id existed. Reading it back gives a copy with its stored
        // id, so the next addFolder() changes A instead of adding another folder.
        a = *m_box->getFolderById(aId);
        a.parentFolderId = bId;
        m_box->addFolder(a);
        // Going up from B gives B, A, then B again, where the walk must stop. Each name appears
        // once, outermost first.
        QCOMPARE(ExplorerPage::buildTitleName(*m_box, bId), QStringLiteral("A / B"));
    }

    // Rows are reachable with the arrow keys and act on Enter, Delete, Space and the menu key.
    void keyboard() {
        ExplorerPage page(*m_box, m_travel);
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Put a sub-folder after the file.
        YdlFolder day(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Day"),
                      YdlFolderType::defaultFolder);
        day.parentFolderId = m_travel;
        // Added while the page is open, with no setFolderId() afterwards, so the Down key below
        // reaches it only if the listing follows the store.
        const qint64 dayId = m_box->addFolder(day);
        LibraryListView *list = page.listView();
        list->setFocus();
        list->setCurrentIndex(list->model()->index(0, 0));
        // Argument 0 of this signal is the action and argument 1 the file id.
        QSignalSpy actions(&page, &ExplorerPage::fileActionRequested);
        QSignalSpy opened(&page, &ExplorerPage::folderOpenRequested);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions[0][0].value<Action>(), Action::activate);
        QTest::keyClick(list, Qt::Key_Menu);
        QCOMPARE(actions.last()[0].value<Action>(), Action::showMore);
        QTest::keyClick(list, Qt::Key_Down);
        // Return was the main key and Enter is the keypad one; both must work. On a folder row it
        // asks to open the folder rather than emitting a file action.
        QTest::keyClick(list, Qt::Key_Enter);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0][0].toLongLong(), dayId);

        page.setFolderId(kDownload);
        list->setCurrentIndex(list->model()->index(0, 0)); // the failed download, newest
        // Drops the activate and showMore entries, so the indexes below start at 0.
        actions.clear();
        QTest::keyClick(list, Qt::Key_Delete);
        // Delete only requests removal, so the failed row is still current and Space asks for a
        // retry.
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0][0].value<Action>(), Action::remove);
        QCOMPARE(actions[0][1].toLongLong(), m_failed);
        QCOMPARE(actions[1][0].value<Action>(), Action::retry);
        // The failed record was stored without a title, yet a screen reader must still get some
        // text.
        QVERIFY(!list->model()->index(0, 0).data(Qt::AccessibleTextRole).toString().isEmpty());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include follows because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestExplorerPage)
#include "test_explorer_page.moc"
