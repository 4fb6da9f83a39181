/*
 * Drives the folder menu of the file pages against a real library database and real files on disk,
 * then checks both after each choice. Each test builds its own fixture, which fills the library
 * before any action object exists. Most tests then go through the file actions: the menu is shown,
 * its delete action triggers a confirmation dialog, and the button clicked there decides what
 * happens to records, files and running jobs. Failure cases are produced by planting triggers in
 * the database itself, so the store meets genuine SQL errors. Signal spies are created before the
 * step they watch, because most results are read straight after the click.
 */
#include "core/download/download_job.h"
#include "core/download/download_jobs.h"
#include "core/files/file_service.h"
#include "core/library/library_store.h"
#include "support/coro_wait.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/screens/explorer_page/file_actions.h"
#include "ui/widgets/dialogs/content_dialog.h"
#include "ui/widgets/info_bar.h"
#include "ui/widgets/menus/folder_menu_dialog.h"
#include "ui_test_app.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

namespace {

// Ids of folders the library must already contain once it is set up: the fixture dereferences the
// lookup of the first without a check, and hangs its own folder under the second.
constexpr qint64 kAll = 1;
constexpr qint64 kCollections = 5;

// A collection "Trip" holding two downloaded files (each with its result file and job directory
// on disk) and a sub-folder "Day 1"; a third file outside it shares one result path.
struct Fixture {
    // Members are destroyed in reverse order, so the app with its store is built first and goes
    // last, after the jobs, file service and window that are used alongside it.
    UiTestApp app;
    FileService files;
    DownloadJobs jobs;
    QWidget window;
    QString downloads;
    YdlFolder trip;
    YdlFolder day1;
    QList<YdlFile> inTrip;
    YdlFile outside;

    Fixture() {
        app.withLibrary();
        downloads = app.env.documentsDirectory() + QStringLiteral("/Reelvault");
        files.init(downloads);

        trip = YdlFolder(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Trip"),
                         YdlFolderType::defaultFolder);
        trip.parentFolderId = kCollections;
        // The folder has to be stored before the sub-folder is prepared, because trip.id is read
        // as the parent id just below.
        app.store->addFolder(trip);
        day1 = YdlFolder(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Day 1"),
                         YdlFolderType::defaultFolder);
        day1.parentFolderId = trip.id;
        app.store->addFolder(day1);

        const YdlFolder all = *app.store->getFolderById(kAll);
        for (const QString &name : {QStringLiteral("a.mp4"), QStringLiteral("b.mp3")}) {
            YdlFile file;
            file.title = name;
            file.path = writeFile(name);
            file.status = static_cast<qint64>(DownloadStatus::successful);
            // Storing comes before the directory is made, since the job directory is named after
            // file.id. Both files go into two folders, so deleting them has to clear the "all"
            // list as well as the trip.
            app.store->addFile(file, {all, trip});
            // The job directory a download left, with the job's marker.
            QDir().mkpath(jobDirectory(file.id));
            // The name carries a sub-directory, for example "7/input.part" for id 7. Opening a
            // QFile for writing creates no directories, so the mkpath above must come first.
            writeFile(QString::number(file.id) + QLatin1Char('/') +
                      QLatin1StringView(FileService::kJobDirectoryMarker));
            writeFile(QString::number(file.id) + QStringLiteral("/input.part"));
            inTrip.append(file);
        }
        outside.title = QStringLiteral("same file, other record");
        // Shares the path of b.mp3 but is listed only under "all". Deleting the trip therefore
        // removes the record of b.mp3 while its file has to survive.
        outside.path = inTrip[1].path;
        app.store->addFile(outside, {all});
    }
    // The actions of the download page, with its download folder and jobs.
    FileActionServices services() {
        // The jobs and files pointers refer to members of this fixture, so the fixture must
        // outlive every FileActions built from the result. The tests ensure this by declaring the
        // fixture first.
        FileActionServices s;
        s.jobEnvironment.store = app.store;
        s.jobEnvironment.jobs = &jobs;
        s.baseDir = downloads;
        s.files = &files;
        return s;
    }

    QString writeFile(const QString &name) const {
        QFile file(downloads + QLatin1Char('/') + name);
        file.open(QIODevice::WriteOnly);
        file.write("media");
        return file.fileName();
    }
    QString jobDirectory(qint64 id) const {
        return downloads + QLatin1Char('/') + QString::number(id);
    }

    // Opens the folder menu as the page does, chooses "Delete" and returns the confirmation.
    std::pair<QPointer<FolderMenuDialog>, ContentDialog *> openConfirmation(FileActions &actions) {
        // Connected before the action is triggered, as the dialog is expected to be announced
        // during trigger() itself and the count is read without waiting.
        QSignalSpy dialogs(&actions, &FileActions::dialogOpened);
        actions.showFolderMenu(trip.id, QPoint(300, 200));
        // A QPointer turns null when the menu is destroyed, which lets callers wait for its
        // disappearance without touching a dangling pointer.
        QPointer<FolderMenuDialog> menu = actions.currentFolderMenu();
        if (!menu || !menu->isVisible())
            return {};
        menu->deleteAction()->trigger();
        // Anything but exactly one dialog yields an empty pair, whose null dialog then stops the
        // caller at its QVERIFY.
        if (dialogs.size() != 1)
            return {};
        return {menu, dialogs.takeFirst().at(0).value<ContentDialog *>()};
    }
};

QStringList buttonTexts(const ContentDialog *dialog) {
    QStringList texts;
    for (const QPushButton *button : dialog->buttons())
        texts.append(button->text());
    return texts;
}

// Makes every change of the library fail, as a full disk or a locked database would.
void refuseChanges(const QString &databasePath) {
    const QString name = QStringLiteral("refuse-changes");
    {
        // The connection and its queries live in an inner block because removeDatabase() needs
        // every object using the connection to be gone first.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databasePath);
        QVERIFY(db.open());
        for (const char *table : {"ydl_file", "ydl_folder", "folder_files"})
            for (const char *change : {"INSERT", "UPDATE", "DELETE"}) {
                QSqlQuery q(db);
                // The first pass yields "CREATE TRIGGER refuse_ydl_file_INSERT BEFORE INSERT ON
                // ydl_file ...". Triggers are stored in the database file, so they also act on the
                // store's own connection. RAISE(ABORT) fails the statement with the given text,
                // which a test later looks for in the report.
                const QString sql = QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 "
                                                   "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); "
                                                   "END")
                                        .arg(QLatin1String(table), QLatin1String(change));
                QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
            }
    }
    QSqlDatabase::removeDatabase(name);
}

// The runner is taken by value so that the coroutine frame keeps it alive while suspended; the
// argument list is a local of the frame for the same reason. The 30 seconds only need to outlast
// the test, which expects the process to be stopped long before.
QCoro::Task<> runSleep(std::shared_ptr<CommandRunner> runner) {
    QStringList arguments{QStringLiteral("30")};
    co_await runner->run(QStandardPaths::findExecutable(QStringLiteral("sleep")), arguments);
}

} // namespace

class TestFolderMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The spies store signal arguments as QVariant, and the tests read dialog pointers back
        // from them, so these types are registered before any test runs.
        qRegisterMetaType<ContentDialog *>();
        qRegisterMetaType<MenuDialog *>();
        qRegisterMetaType<FolderMenuDialog *>();
    }
    // Yes deletes the folder's files everywhere (records and disk), then the folder; its
    // sub-folder stays, still naming the deleted parent; a path another record uses stays.
    void deleteFolderYes() {
        Fixture f;
        // A download of one of the files is still running: it is stopped, not left writing.
        DownloadJob::Environment environment;
        environment.store = f.app.store;
        environment.jobs = &f.jobs;
        const auto job = std::make_shared<DownloadJob>(f.inTrip[0].id, DownloadOptionsMapper{},
                                                       QString(), f.downloads, environment);
        job->initShell();
        // Adopting the job puts it in the same DownloadJobs that services() hands to the actions,
        // which is how the deletion can find it by file id.
        f.jobs.adopt(job);
        auto sleeping = runSleep(job->shell());
        // Waits for the process to be really running; otherwise the deletion could come before
        // there was anything to stop.
        QTRY_VERIFY(job->shell()->isRunning());

        FileActions actions(f.app.store, f.services(), &f.window, {});
        auto [menu, dialog] = f.openConfirmation(actions);
        QVERIFY(dialog);
        QCOMPARE(dialog->titleText(), QStringLiteral("Delete Folder"));
        QCOMPARE(dialog->contentText(),
                 QStringLiteral("Are you sure you want to delete this folder? All files in this "
                                "folder will be deleted."));
        QCOMPARE(buttonTexts(dialog), (QStringList{"No", "Yes"}));
        QSignalSpy closed(dialog, &ContentDialog::closedWithResult);
        QSignalSpy fileChanges(f.app.store.get(), &LibraryStore::filesChanged);
        dialog->button("Yes")->click();
        QCOMPARE(closed.takeFirst().at(0).toString(), QStringLiteral("Yes"));
        // The items go in one change, so every list follows once, not once per item.
        QCOMPARE(fileChanges.size(), 1);
        // A change covering several items carries this constant in place of a single file id.
        QCOMPARE(fileChanges.first().at(0).toLongLong(), LibraryStore::kSeveralFiles);

        for (const YdlFile &file : f.inTrip) {
            QVERIFY(!f.app.store->getFile(file.id));
            QVERIFY(!QFileInfo::exists(f.jobDirectory(file.id)));
        }
        QVERIFY(!QFileInfo::exists(f.inTrip[0].path));
        QVERIFY(QFileInfo::exists(f.inTrip[1].path)); // still the other record's file
        // "All" held three ids, the two trip files and the outside one, so only the last may
        // remain.
        QCOMPARE(f.app.store->getFolderById(kAll)->files, QList<qint64>{f.outside.id});
        QVERIFY(!f.app.store->getFolderById(f.trip.id));
        const auto day1 = f.app.store->getFolderById(f.day1.id);
        QVERIFY(day1);
        QCOMPARE(day1->parentFolderId, f.trip.id);
        QTRY_VERIFY(!menu); // the menu closes with its dialog
        // The stopped process surfaces as an exception in the coroutine that awaited it. Waiting
        // here also finishes the task while the fixture is still alive.
        QVERIFY_THROWS_EXCEPTION(CommandError, testsupport::waitForTask(std::move(sleeping)));
    }

    // No, or dismissing the dialog, leaves everything as it was.
    void deleteFolderNo_data() {
        QTest::addColumn<bool>("dismiss");
        QTest::newRow("no") << false;
        QTest::newRow("escape") << true;
    }
    void deleteFolderNo() {
        QFETCH(bool, dismiss);
        Fixture f;
        FileActions actions(f.app.store, f.services(), &f.window, {});
        auto [menu, dialog] = f.openConfirmation(actions);
        QVERIFY(dialog);
        QSignalSpy closed(dialog, &ContentDialog::closedWithResult);
        if (dismiss)
            dialog->reject();
        else
            dialog->button("No")->click();
        // Dismissal reports a default QString, so it can be told apart from a click, which reports
        // the button's text.
        QCOMPARE(closed.takeFirst().at(0).toString(), dismiss ? QString() : QStringLiteral("No"));
        QTRY_VERIFY(!menu);
        QCOMPARE(f.app.store->getFolderById(f.trip.id)->files,
                 (QList<qint64>{f.inTrip[0].id, f.inTrip[1].id}));
        for (const YdlFile &file : f.inTrip) {
            QVERIFY(f.app.store->getFile(file.id));
            QVERIFY(QFileInfo::exists(file.path));
            QVERIFY(QFileInfo::exists(f.jobDirectory(file.id)));
        }
    }

    // The steps on their own: an empty folder deletes only its record.
    void emptyFolderDeletesOnlyTheFolder() {
        Fixture f;
        const int files = f.app.store->listAllFiles().size();
        // Built directly, without FileActions, so the two deletion steps can be called one by one.
        // Day 1 has no files, and the first step must count that as success.
        FolderMenuDialog menu(f.app.store, 0, 0, f.day1);
        QVERIFY(menu.deleteAllFilesInFolder());
        QVERIFY(menu.deleteOnlyFolder());
        QVERIFY(!f.app.store->getFolderById(f.day1.id));
        QCOMPARE(f.app.store->listAllFiles().size(), files);
        QVERIFY(f.app.store->getFolderById(f.trip.id));
    }

    // A store that refuses every change: deleting a folder, adding a file to a folder and
    // making a new folder each end in a message, the program goes on and nothing is lost.
    void storeFailuresEndInAMessage() {
        Fixture f;
        QStringList infoBars;
        FileActionHooks hooks;
        // The hook also receives failure messages, so collecting its texts is enough to see what
        // the user was told.
        hooks.showSuccessInfoBar = [&infoBars](const QString &text) { infoBars.append(text); };
        FileActions actions(f.app.store, f.services(), &f.window, std::move(hooks));
        // Has to follow the fixture, whose own inserts would otherwise be refused, and precede
        // every action under test.
        refuseChanges(f.app.store->databasePath());
        const QString message =
            QStringLiteral("The library could not be changed. Please try again.");

        auto [menu, dialog] = f.openConfirmation(actions);
        QVERIFY(dialog);
        // Created after the confirmation has opened, so it counts only the report that follows the
        // click.
        QSignalSpy dialogs(&actions, &FileActions::dialogOpened);
        dialog->button("Yes")->click();
        QCOMPARE(dialogs.size(), 1);
        auto *report = dialogs.takeFirst().at(0).value<ContentDialog *>();
        QCOMPARE(report->titleText(), QStringLiteral("Delete Folder"));
        QVERIFY2(report->contentText().contains(QStringLiteral("disk I/O error")),
                 qPrintable(report->contentText()));
        QCOMPARE(f.app.store->getFolderById(f.trip.id)->files,
                 (QList<qint64>{f.inTrip[0].id, f.inTrip[1].id}));
        // The files must still exist although "Yes" was chosen: nothing may leave the disk when
        // the records could not be changed.
        for (const YdlFile &file : f.inTrip)
            QVERIFY(QFileInfo::exists(file.path));

        actions.handleAddFileToFolder(f.outside, f.trip);
        QCOMPARE(infoBars, QStringList{message});
        QCOMPARE(f.app.store->getFolderById(f.trip.id)->files.size(), 2);

        ExplorerPage page(*f.app.store, kCollections);
        const int folders = f.app.store->getAllFolders().size();
        // With the insert refused, 0 comes back in place of a new folder's id.
        QCOMPARE(page.handleAddFolder(QStringLiteral("Summer")), 0);
        // The page shows the message in an InfoBar of its own, found among its children, and not
        // through the hooks above.
        const QList<InfoBar *> bars = page.findChildren<InfoBar *>();
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars.first()->text(), message);
        QCOMPARE(f.app.store->getAllFolders().size(), folders);
    }

    // The menu closes without doing anything when dismissed, and is then gone.
    void dismissedMenu() {
        Fixture f;
        FileActions actions(f.app.store, f.services(), &f.window, {});
        QSignalSpy dialogs(&actions, &FileActions::dialogOpened);
        actions.showFolderMenu(f.trip.id, QPoint(300, 200));
        QPointer<FolderMenuDialog> menu = actions.currentFolderMenu();
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->deleteAction()->text(), QStringLiteral("Delete"));
        QTest::keyClick(menu, Qt::Key_Escape);
        // The menu may be destroyed only after control returns to the event loop, hence the
        // retrying check.
        QTRY_VERIFY(!menu);
        QVERIFY(dialogs.isEmpty());
        QVERIFY(f.app.store->getFolderById(f.trip.id));
    }
};

QTEST_MAIN(TestFolderMenu)
#include "test_folder_menu.moc"
