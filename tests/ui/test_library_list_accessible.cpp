// What screen readers get from a library list: one list item per row, named by the row's text,
// described by the keys that reach its buttons, and offering those buttons as actions that do
// what a press on them does.
#include "core/state/library_listing_model.h"
#include "ui/widgets/file_item/file_item_delegate.h"
#include "ui/widgets/file_item/library_list_view.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

using Role = LibraryListingModel::Role;
using Action = FileItemDelegate::Action;

QStandardItem *fileRow(qint64 id, const QString &title, DownloadStatus status,
                       bool missing = false) {
    auto *item = new QStandardItem;
    item->setData(int(LibraryListingModel::RowKind::file), Role::KindRole);
    item->setData(id, Role::IdRole);
    item->setData(title, Qt::DisplayRole);
    item->setData(int(status), Role::StatusRole);
    item->setData(40.0, Role::PercentRole);
    item->setData(QStringLiteral("mp4"), Role::FormatRole);
    item->setData(true, Role::IsVideoFormatRole);
    item->setData(QStringLiteral("ERROR: unable to download"), Role::ErrorRole);
    item->setData(missing, Role::MissingRole);
    return item;
}

QStandardItem *folderRow(qint64 id) {
    auto *item = new QStandardItem;
    item->setData(int(LibraryListingModel::RowKind::folder), Role::KindRole);
    item->setData(id, Role::IdRole);
    item->setData(QStringLiteral("Travel"), Qt::DisplayRole);
    item->setData(3, Role::FolderFileCountRole);
    return item;
}

struct Fixture {
    QStandardItemModel model;
    LibraryListView view;
    explicit Fixture(const QList<QStandardItem *> &items) {
        for (QStandardItem *item : items)
            model.appendRow(item);
        view.setModel(&model);
        view.resize(1100, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    QAccessibleInterface *list() { return QAccessible::queryAccessibleInterface(&view); }
    QAccessibleInterface *row(int i) { return list()->child(i); }
    QStringList actions(int i) { return row(i)->actionInterface()->actionNames(); }
};

} // namespace

class TestLibraryListAccessible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<FileItemDelegate::Action>(); }

    void rowsOfferTheirButtons_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("keys"); // the key of each action, in the same order
        QTest::addColumn<QString>("hint");
        QTest::newRow("failed") << int(DownloadStatus::failed) << false
                                << QStringList{"Retry", "Delete", "Show details", "More"}
                                << QStringList{"Space", "Del", "Return", "Menu"}
                                << "Enter shows why it failed; Space retries; Delete removes; "
                                   "Menu key opens the menu";
        QTest::newRow("paused") << int(DownloadStatus::paused) << false
                                << QStringList{"Retry", "Delete", "More"}
                                << QStringList{"Space", "Del", "Menu"}
                                << "Space retries; Delete removes; Menu key opens the menu";
        QTest::newRow("downloading")
            << int(DownloadStatus::downloading) << false << QStringList{"Pause", "More"}
            << QStringList{"Space", "Menu"} << "Space pauses; Menu key opens the menu";
        QTest::newRow("done") << int(DownloadStatus::successful) << false
                              << QStringList{"Play", "More"} << QStringList{"Return", "Menu"}
                              << "Enter plays; Menu key opens the menu";
        // A finished item whose file is gone shows as failed: it can be retried, and Enter
        // still says that it is gone.
        QTest::newRow("file gone")
            << int(DownloadStatus::successful) << true
            << QStringList{"Play", "Retry", "Delete", "More"}
            << QStringList{"Return", "Space", "Del", "Menu"}
            << "Enter plays; Space retries; Delete removes; Menu key opens the menu";
    }
    void rowsOfferTheirButtons() {
        QFETCH(int, status);
        QFETCH(bool, missing);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, keys);
        QFETCH(QString, hint);
        Fixture f({fileRow(7, QStringLiteral("Song"), DownloadStatus(status), missing)});

        QAccessibleInterface *list = f.list();
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 1);
        QAccessibleInterface *row = f.row(0);
        QCOMPARE(row->role(), QAccessible::ListItem);
        QCOMPARE(row->parent(), list);
        QCOMPARE(list->indexOfChild(row), 0);
        QCOMPARE(row->text(QAccessible::Name),
                 FileItemDelegate::accessibleText(f.model.index(0, 0)));
        QCOMPARE(row->text(QAccessible::Description), hint);
        // Named as the painted buttons' tooltips are.
        QCOMPARE(f.actions(0), actions);
        QStringList bound;
        for (const QString &name : actions)
            bound += row->actionInterface()->keyBindingsForAction(name);
        QCOMPARE(bound, keys);
        // The row's place on the screen is where it is painted.
        QCOMPARE(row->rect(), QRect(f.view.viewport()->mapToGlobal(
                                        f.view.visualRect(f.model.index(0, 0)).topLeft()),
                                    f.view.visualRect(f.model.index(0, 0)).size()));
        QCOMPARE(list->childAt(row->rect().center().x(), row->rect().center().y()), row);
    }

    // A subscription's item that its source no longer lists says so, as its painted line does.
    void goneAtTheSourceIsSaid() {
        QStandardItem *gone = fileRow(7, QStringLiteral("Song"), DownloadStatus::successful);
        gone->setData(true, Role::GoneAtSourceRole);
        Fixture f({gone, fileRow(8, QStringLiteral("Song"), DownloadStatus::successful)});
        QVERIFY(
            f.row(0)->text(QAccessible::Name).contains(QStringLiteral("Removed at the source")));
        QVERIFY(
            !f.row(1)->text(QAccessible::Name).contains(QStringLiteral("Removed at the source")));
        // Painted too: the two rows differ only in the mark.
        const QImage shot = f.view.viewport()->grab().toImage();
        const QRect first = f.view.visualRect(f.model.index(0, 0));
        const QRect second = f.view.visualRect(f.model.index(1, 0));
        QVERIFY(shot.copy(first.adjusted(200, 0, -400, 0)) !=
                shot.copy(second.adjusted(200, 0, -400, 0)));
    }

    void actionsDoWhatTheButtonsDo() {
        Fixture f({fileRow(7, QStringLiteral("Broken"), DownloadStatus::failed),
                   fileRow(8, QStringLiteral("Finished"), DownloadStatus::successful),
                   folderRow(42)});
        FileItemDelegate *rows = f.view.fileDelegate();
        QSignalSpy triggered(rows, &FileItemDelegate::actionTriggered);
        QSignalSpy opened(rows, &FileItemDelegate::folderActivated);
        QSignalSpy folderMenus(rows, &FileItemDelegate::folderMenuRequested);

        const struct {
            int row;
            QString name;
            Action action;
        } cases[] = {{0, "Retry", Action::retry},
                     {0, "Delete", Action::remove},
                     {0, "Show details", Action::showDetails},
                     {0, "More", Action::showMore},
                     {1, "Play", Action::activate}};
        for (const auto &c : cases) {
            f.row(c.row)->actionInterface()->doAction(c.name);
            // Done from the event loop, so that the screen reader has its answer first.
            QVERIFY(triggered.isEmpty());
            QTRY_COMPARE(triggered.size(), 1);
            const QList<QVariant> args = triggered.takeFirst();
            QCOMPARE(args.at(0).value<Action>(), c.action);
            QCOMPARE(args.at(1).value<QModelIndex>().row(), c.row);
            // The row the action was for is the current one, as after a click.
            QCOMPARE(f.view.currentIndex().row(), c.row);
        }

        // What the row does not offer does nothing: a failed row has nothing to play.
        f.row(0)->actionInterface()->doAction(QStringLiteral("Play"));
        f.row(1)->actionInterface()->doAction(QStringLiteral("Retry"));
        QTest::qWait(50);
        QVERIFY(triggered.isEmpty());

        QCOMPARE(f.actions(2), (QStringList{"Open", "More"}));
        QCOMPARE(f.row(2)->text(QAccessible::Description),
                 QStringLiteral("Enter opens the folder; Menu key opens the menu"));
        f.row(2)->actionInterface()->doAction(QStringLiteral("Open"));
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).toLongLong(), 42);
        f.row(2)->actionInterface()->doAction(QStringLiteral("More"));
        QTRY_COMPARE(folderMenus.size(), 1);
        QCOMPARE(folderMenus.at(0).at(0).toLongLong(), 42);
        QVERIFY(triggered.isEmpty());
    }

    // A row whose download ends between the request and the event loop does only what it still
    // offers: a pause asked of a running row that has finished meanwhile is dropped.
    void actionsOfAChangedRowAreDropped() {
        Fixture f({fileRow(7, QStringLiteral("Running"), DownloadStatus::downloading)});
        QSignalSpy triggered(f.view.fileDelegate(), &FileItemDelegate::actionTriggered);
        f.row(0)->actionInterface()->doAction(QStringLiteral("Pause"));
        f.model.item(0)->setData(int(DownloadStatus::successful), Role::StatusRole);
        QTest::qWait(50);
        QVERIFY(triggered.isEmpty());
    }

    // Items stand for rows as they are now: after rows come and go each item reads the record
    // in its place, and there is never an item past the end.
    void itemsFollowTheModel() {
        Fixture f({fileRow(1, QStringLiteral("First"), DownloadStatus::successful),
                   fileRow(2, QStringLiteral("Second"), DownloadStatus::failed)});
        QVERIFY(f.row(1)->text(QAccessible::Name).startsWith(QStringLiteral("Second")));
        f.model.removeRow(0);
        QCOMPARE(f.list()->childCount(), 1);
        QVERIFY(f.row(0)->text(QAccessible::Name).startsWith(QStringLiteral("Second")));
        QCOMPARE(f.actions(0), (QStringList{"Retry", "Delete", "Show details", "More"}));
        QVERIFY(!f.list()->child(1));
        f.model.insertRow(0, fileRow(3, QStringLiteral("Third"), DownloadStatus::paused));
        QCOMPARE(f.list()->childCount(), 2);
        QVERIFY(f.row(0)->text(QAccessible::Name).startsWith(QStringLiteral("Third")));
        f.model.clear();
        QCOMPARE(f.list()->childCount(), 0);
        QVERIFY(!f.list()->child(0));
        // The focused row is the current one while the list has the keyboard.
        f.model.appendRow(fileRow(4, QStringLiteral("Fourth"), DownloadStatus::successful));
        f.view.activateWindow();
        f.view.setFocus();
        f.view.setCurrentIndex(f.model.index(0, 0));
        if (f.view.hasFocus()) {
            QCOMPARE(f.list()->focusChild(), f.row(0));
            QVERIFY(f.row(0)->state().focused);
        }
    }
};

QTEST_MAIN(TestLibraryListAccessible)
#include "test_library_list_accessible.moc"
