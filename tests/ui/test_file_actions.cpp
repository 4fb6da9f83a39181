#include "core/library/library_store.h"

#include "core/download/download_job.h"
#include "core/download/download_jobs.h"
#include "core/files/file_service.h"
#include "support/coro_wait.h"
#include "ui/screens/explorer_page/file_actions.h"
#include "ui/widgets/dialogs/delete_dialog.h"
#include "ui/widgets/menus/menu_dialog.h"
#include "ui_test_app.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

using Action = FileItemDelegate::Action;

// The root folders of a fresh library, by creation order.
constexpr qint64 kAll = 1;
constexpr qint64 kPlaylist = 4;
constexpr qint64 kCollections = 5;

// A library with the root folders, a download folder, and FileActions recording what its hooks
// receive.
struct Fixture {
    UiTestApp app;
    FileService files;
    DownloadJobs jobs;
    QWidget window;
    std::unique_ptr<FileActions> actions;
    QStringList infoBars, errors;
    QList<qint64> removed;
    bool removeFromStore = false; // the hook removes the record as the page does
    bool removedWhileDialogShown = false;
    QList<YdlFile> updates;
    QList<std::pair<qint64, qint64>> videoPlays, audioPlays;
    QStringList opened, revealed;
    QString downloads;

    explicit Fixture(bool withPlayers = true) {
        app.withLibrary();
        downloads = app.env.documentsDirectory() + QStringLiteral("/Reelvault");
        files.init(downloads);
        FileActionHooks hooks;
        // Pause and resume store through the jobs' owner, which announces each report.
        QObject::connect(&jobs, &DownloadJobs::reported, &window,
                         [this](const YdlFile &file) { updates.append(file); });
        hooks.onRemove = [this](qint64 id) {
            if (removeFromStore)
                app.store->deleteFile(id);
            removed.append(id);
            const auto *dialog = window.findChild<DeleteDialog *>();
            removedWhileDialogShown = dialog && dialog->isVisible();
        };
        if (withPlayers) {
            hooks.playVideo = [this](qint64 f, qint64 d) { videoPlays.append({f, d}); };
            hooks.playAudio = [this](qint64 f, qint64 d) { audioPlays.append({f, d}); };
        }
        hooks.showSuccessInfoBar = [this](const QString &text) { infoBars.append(text); };
        hooks.showErrorMessage = [this](const QString &text) { errors.append(text); };
        FileActionServices services;
        services.jobEnvironment.store = app.store;
        services.jobEnvironment.jobs = &jobs;
        services.jobEnvironment.resourceDirectory = app.env.resourceDirectory();
        services.baseDir = downloads;
        services.files = &files;
        services.storage = app.storage.get();
        actions = std::make_unique<FileActions>(app.store, services, &window, std::move(hooks));
        actions->setParent(nullptr);
        actions->setOpener([this](const QString &path) {
            opened.append(path);
            return true;
        });
        actions->setRevealer([this](const QString &path) {
            revealed.append(path);
            return true;
        });
    }

    YdlFile addRecord(DownloadStatus status, const QString &format = QStringLiteral("mp4"),
                      const QString &fileName = QStringLiteral("clip.mp4"), bool onDisk = true) {
        YdlFile file;
        file.title = QStringLiteral("Song (Official Video)");
        file.url = QStringLiteral("http://127.0.0.1:9/watch?v=abc");
        file.format = format;
        file.status = static_cast<qint64>(status);
        file.path = downloads + QLatin1Char('/') + fileName;
        if (onDisk) {
            QFile disk(file.path);
            disk.open(QIODevice::WriteOnly);
            disk.write("media");
        }
        app.store->addFile(file, {*app.store->getFolderById(kAll)});
        return file;
    }

    // A real job kept under the record id, whose command runner is busy with a long sleep.
    std::shared_ptr<DownloadJob> registerRunningJob(qint64 id) {
        DownloadJob::Environment environment;
        environment.store = app.store;
        environment.jobs = &jobs;
        auto job = std::make_shared<DownloadJob>(
            id, DownloadOptionsMapper{}, app.store->getFile(id)->url, downloads, environment);
        job->initShell();
        jobs.adopt(job);
        return job;
    }

    template <class T> T *waitForDialog(QSignalSpy &spy) {
        if (spy.isEmpty() && !spy.wait(3000))
            return nullptr;
        return qobject_cast<T *>(spy.takeFirst().at(0).value<ContentDialog *>());
    }
};

QStringList actionTexts(const QMenu *menu) {
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("---") : action->text());
    return texts;
}

QAction *entry(const QMenu *menu, const QString &text) {
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Runs `sql` on the library's database through a connection of its own, the way a damaged
// disk or another program would change it behind the store's back.
void alterDatabase(const QString &path, const QString &sql) {
    const QString name = QStringLiteral("alter-%1").arg(quintptr(&path));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(name);
}

QCoro::Task<> runSleep(std::shared_ptr<CommandRunner> runner) {
    QStringList arguments{QStringLiteral("30")};
    co_await runner->run(QStandardPaths::findExecutable(QStringLiteral("sleep")), arguments);
}

} // namespace

class TestFileActions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        qRegisterMetaType<ContentDialog *>();
        qRegisterMetaType<MenuDialog *>();
        qRegisterMetaType<FolderMenuDialog *>();
    }
    void init() { QGuiApplication::clipboard()->clear(); }

    // Filing an item: a collection or user folder takes it; the Playlist root gets a sub-folder
    // named after the item that holds it. The Collections root (which lists only folders) and
    // the other roots take nothing, and say so instead of reporting success.
    void addToFolder_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("collections root") << "collections";
        QTest::newRow("user folder") << "user";
        QTest::newRow("playlist root") << "playlist";
        QTest::newRow("all") << "all";
    }
    void addToFolder() {
        QFETCH(QString, target);
        Fixture f;
        const YdlFile file = f.addRecord(DownloadStatus::successful);
        YdlFolder user(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Travel"),
                       YdlFolderType::defaultFolder);
        user.parentFolderId = kCollections;
        f.app.store->addFolder(user);
        const qint64 folderCount = f.app.store->getAllFolders().size();

        const qint64 targetId = target == "collections" ? kCollections
                                : target == "user"      ? user.id
                                : target == "playlist"  ? kPlaylist
                                                        : kAll;
        f.actions->handleAddFileToFolder(file, *f.app.store->getFolderById(targetId));

        const YdlFile stored = *f.app.store->getFile(file.id);
        if (target == "collections" || target == "all") {
            QVERIFY(f.infoBars.isEmpty());
            QCOMPARE(f.errors.size(), 1);
            if (target == "collections")
                QVERIFY(f.errors.first().contains(QStringLiteral("inside Collections")));
            QCOMPARE(f.app.store->getAllFolders().size(), folderCount);
            QCOMPARE(stored.parentFolders, QList<qint64>{kAll});
            return;
        }
        QCOMPARE(f.infoBars, QStringList{QStringLiteral("Add to Folder")});
        if (target == "playlist") {
            const QList<YdlFolder> made = f.app.store->getFoldersByParent(kPlaylist);
            QCOMPARE(made.size(), 1);
            QCOMPARE(made[0].name, file.title);
            QCOMPARE(made[0].imageUrl, QStringLiteral("assets/svg/ic_folder.svg"));
            QVERIFY(made[0].folderType() == YdlFolderType::defaultFolder);
            QCOMPARE(made[0].files, QList<qint64>{file.id});
            QCOMPARE(stored.parentFolders, (QList<qint64>{kAll, made[0].id}));
            QVERIFY(f.app.store->getFolderById(kPlaylist)->files.isEmpty());
        } else {
            QCOMPARE(f.app.store->getAllFolders().size(), folderCount);
            QCOMPARE(stored.parentFolders, (QList<qint64>{kAll, targetId}));
            QCOMPARE(f.app.store->getFolderById(targetId)->files, QList<qint64>{file.id});
        }
    }

    // The item menu's entries and folder tree: a root without sub-folders is a plain entry; with
    // one it cascades, and its label (clicked, or as the sub-menu's first entry) is still a
    // choice (the Collections root refuses it with a message). Sub-folders are read when their
    // sub-menu opens.
    void itemMenuTree() {
        Fixture f;
        const YdlFile file = f.addRecord(DownloadStatus::successful);
        QSignalSpy menus(f.actions.get(), &FileActions::menuOpened);

        f.actions->trigger(Action::showMore, file.id, kAll, QPoint(400, 300));
        QCOMPARE(menus.size(), 1);
        MenuDialog *menu = f.actions->currentMenu();
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(actionTexts(menu),
                 (QStringList{"Add to Folder", "Copy Url", "Show in Folder", "Delete", "Share"}));
        // Below the pointer, centred on it.
        QCOMPARE(menu->menuPosition(), QPoint(400 - menu->sizeHint().width() / 2, 300));
        QCOMPARE(actionTexts(menu->folderTree()), (QStringList{"Playlist", "Collections"}));
        QVERIFY(!entry(menu->folderTree(), "Collections")->menu());
        entry(menu->folderTree(), "Collections")->trigger();
        // The root itself takes no item (it would show nowhere); the user is told instead.
        QCOMPARE(f.app.store->getFile(file.id)->parentFolders, QList<qint64>{kAll});
        QCOMPARE(f.errors.size(), 1);
        QTRY_VERIFY(!f.actions->currentMenu()); // closed and gone
        menu = nullptr;

        YdlFolder travel(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Travel"),
                         YdlFolderType::defaultFolder);
        travel.parentFolderId = kCollections;
        f.app.store->addFolder(travel);
        f.actions->trigger(Action::showMore, file.id, kAll, QPoint(400, 300));
        menu = f.actions->currentMenu();
        QAction *collections = entry(menu->folderTree(), "Collections");
        QVERIFY(collections->menu());
        // A folder made while the menu is open shows when its parent's sub-menu opens.
        YdlFolder beach(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Beach & Sun"),
                        YdlFolderType::defaultFolder);
        beach.parentFolderId = kCollections;
        f.app.store->addFolder(beach);
        QMenu *sub = collections->menu();
        Q_EMIT sub->aboutToShow();
        QCOMPARE(actionTexts(sub), (QStringList{"Collections", "---", "Travel", "Beach && Sun"}));
        entry(sub, "Beach && Sun")->trigger();
        QCOMPARE(f.app.store->getFolderById(beach.id)->files, QList<qint64>{file.id});
        QTRY_VERIFY(!f.actions->currentMenu());

        // A click on the cascading label files the item into that folder and closes the menu.
        f.actions->trigger(Action::showMore, file.id, kAll, QPoint(400, 300));
        menu = f.actions->currentMenu();
        menu->folderTree()->popup(QPoint(200, 200));
        QVERIFY(QTest::qWaitForWindowExposed(menu->folderTree()));
        collections = entry(menu->folderTree(), "Collections");
        f.infoBars.clear();
        QTest::mouseClick(menu->folderTree(), Qt::LeftButton, {},
                          menu->folderTree()->actionGeometry(collections).center());
        QVERIFY(f.infoBars.isEmpty());
        QCOMPARE(f.errors.size(), 2);
        QVERIFY(f.app.store->getFolderById(kCollections)->files.isEmpty());
        QTRY_VERIFY(!f.actions->currentMenu());
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // The menu starts with "Retry" exactly where the row's retry chip is: failed and paused
    // records, and finished ones whose file is gone.
    void itemMenuOffersRetry_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("onDisk");
        QTest::addColumn<bool>("retry");
        QTest::newRow("failed") << int(DownloadStatus::failed) << false << true;
        QTest::newRow("paused") << int(DownloadStatus::paused) << false << true;
        QTest::newRow("done") << int(DownloadStatus::successful) << true << false;
        QTest::newRow("done, file gone") << int(DownloadStatus::successful) << false << true;
        QTest::newRow("downloading") << int(DownloadStatus::downloading) << false << false;
    }
    void itemMenuOffersRetry() {
        QFETCH(int, status);
        QFETCH(bool, onDisk);
        QFETCH(bool, retry);
        Fixture f;
        const YdlFile file = f.addRecord(DownloadStatus(status), QStringLiteral("mp4"),
                                         QStringLiteral("clip.mp4"), onDisk);
        f.actions->trigger(Action::showMore, file.id, kAll, QPoint(400, 300));
        MenuDialog *menu = f.actions->currentMenu();
        QVERIFY(menu);
        QCOMPARE(bool(menu->retryAction()), retry);
        QCOMPARE(actionTexts(menu).first(),
                 retry ? QStringLiteral("Retry") : QStringLiteral("Add to Folder"));
        if (retry) {
            // Started meanwhile (another window, the tray): the entry does not start it twice.
            f.app.store->updateFile([&] {
                YdlFile running = *f.app.store->getFile(file.id);
                running.status = qint64(DownloadStatus::downloading);
                return running;
            }());
            menu->retryAction()->trigger();
            QTest::qWait(50);
            QVERIFY(f.updates.isEmpty());
            QVERIFY(f.app.store->getFile(file.id)->downloadStatus() == DownloadStatus::downloading);
        }
        menu->hide();
    }

    void longFolderNamesAreCut() {
        Fixture f;
        const YdlFile file = f.addRecord(DownloadStatus::successful);
        const QString name(80, QLatin1Char('W'));
        YdlFolder folder(QString(), name, YdlFolderType::collections);
        f.app.store->addFolder(folder);
        MenuDialog menu(f.app.store, 0, 0, {});
        QAction *action = menu.folderTree()->actions().last();
        QVERIFY(action->text().endsWith(QChar(0x2026)));
        QCOMPARE(action->toolTip(), name);
        QVERIFY(menu.fontMetrics().horizontalAdvance(action->text()) <= MenuDialog::kMaxLabelWidth);
        Q_UNUSED(file)
    }

    // Every entry of the item menu has a glyph of its own meaning (Show in Folder once had the
    // copy glyph).
    void menuEntriesHaveTheirOwnGlyphs() {
        Fixture f;
        MenuDialog menu(f.app.store, 0, 0, {});
        QList<QImage> glyphs;
        for (QAction *action : menu.actions())
            if (!action->isSeparator())
                glyphs.append(action->icon().pixmap(16, 16).toImage());
        QVERIFY(glyphs.size() >= 5);
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            for (qsizetype j = i + 1; j < glyphs.size(); ++j)
                QVERIFY2(glyphs[i] != glyphs[j],
                         qPrintable(QStringLiteral("entries %1 and %2 look alike").arg(i).arg(j)));
    }

    // Copy and share both put the link on the clipboard and say so.
    void copyAndShare() {
        Fixture f;
        const YdlFile file = f.addRecord(DownloadStatus::successful);
        f.actions->handleCopyUrl(file);
        QCOMPARE(QGuiApplication::clipboard()->text(), file.url);
        QGuiApplication::clipboard()->clear();
        f.actions->handleShare(file);
        QCOMPARE(QGuiApplication::clipboard()->text(), file.url);
        QCOMPARE(f.infoBars, (QStringList{"Copied to clipboard", "Copied to clipboard"}));
        f.actions->handleShowFinderInDirectory(file);
        QCOMPARE(f.revealed, QStringList{file.path});
    }

    // Delete asks first; Yes stops a registered job and removes the item before the dialog goes;
    // No changes nothing.
    void deleteFile_data() {
        QTest::addColumn<bool>("withJob");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("running job, yes") << true << true;
        QTest::newRow("no job, yes") << false << true;
        QTest::newRow("running job, no") << true << false;
    }
    void deleteFile() {
        QFETCH(bool, withJob);
        QFETCH(bool, confirm);
        Fixture f;
        const YdlFile file = f.addRecord(DownloadStatus::downloading);
        std::shared_ptr<DownloadJob> job;
        std::optional<QCoro::Task<>> sleeping;
        if (withJob) {
            job = f.registerRunningJob(file.id);
            sleeping.emplace(runSleep(job->shell()));
            QTRY_VERIFY(job->shell()->isRunning());
        }
        QSignalSpy dialogs(f.actions.get(), &FileActions::dialogOpened);
        f.actions->handleDeleteFile(file);
        QVERIFY(dialogs.isEmpty()); // the menu closes first
        auto *dialog = f.waitForDialog<DeleteDialog>(dialogs);
        QVERIFY(dialog);
        QCOMPARE(dialog->titleText(), QStringLiteral("Confirm delete"));
        // It names the item and says where its file goes; outside a user's folder it offers no
        // more than Yes and No.
        QVERIFY(dialog->contentText().startsWith(QStringLiteral("This file will be delete ?")));
        QVERIFY(dialog->contentText().contains(QStringLiteral("Song (Official Video)")));
        QVERIFY(dialog->contentText().contains(QStringLiteral("trash")));
        QCOMPARE(dialog->buttons().size(), 2);
        QVERIFY(dialog->width() <= 368);
        QCOMPARE(dialog->maximumWidth(), 368);
        QPointer<DeleteDialog> guard(dialog);
        if (confirm)
            dialog->yesButton()->click();
        else
            dialog->noButton()->click();
        QTRY_VERIFY(!guard);
        QCOMPARE(f.removed, confirm ? QList<qint64>{file.id} : QList<qint64>{});
        // Yes removes the item while the dialog is still up, then the dialog closes.
        QCOMPARE(f.removedWhileDialogShown, confirm);
        if (withJob) {
            if (confirm) {
                QTRY_VERIFY(!job->shell()->isRunning());
                QVERIFY_THROWS_EXCEPTION(CommandError,
                                         testsupport::waitForTask(std::move(*sleeping)));
            } else {
                QVERIFY(job->shell()->isRunning());
                job->close();
                QVERIFY_THROWS_EXCEPTION(CommandError,
                                         testsupport::waitForTask(std::move(*sleeping)));
            }
        }
    }

    // Inside a collection the dialog also offers to take the item out of it alone: the record,
    // its file and its other folders stay.
    void deleteInACollectionOffersRemovingFromIt() {
        Fixture f;
        YdlFolder travel(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Travel"),
                         YdlFolderType::defaultFolder);
        travel.parentFolderId = kCollections;
        f.app.store->addFolder(travel);
        YdlFile file = f.addRecord(DownloadStatus::successful);
        f.app.store->addFile(file, {travel});
        QVERIFY(f.app.store->isFileInFolder(travel.id, file.id));

        QSignalSpy dialogs(f.actions.get(), &FileActions::dialogOpened);
        f.actions->handleDeleteFile(file, travel.id);
        auto *dialog = f.waitForDialog<DeleteDialog>(dialogs);
        QVERIFY(dialog);
        auto *leave = dialog->findChild<QPushButton *>(QStringLiteral("removeFromFolder"));
        QVERIFY(leave);
        QCOMPARE(leave->text(), QStringLiteral("Remove from this folder"));
        QPointer<DeleteDialog> guard(dialog);
        leave->click();
        QTRY_VERIFY(!guard);
        QVERIFY(f.removed.isEmpty());
        QVERIFY(!f.app.store->isFileInFolder(travel.id, file.id));
        QVERIFY(f.app.store->isFileInFolder(1, file.id));
        QVERIFY(QFile::exists(file.path));
        QCOMPARE(f.infoBars.size(), 1);
        QVERIFY(f.infoBars.first().contains(QStringLiteral("Travel")));

        // Shown in a root folder (All), the dialog has only Yes and No.
        f.actions->handleDeleteFile(file, 1);
        dialog = f.waitForDialog<DeleteDialog>(dialogs);
        QVERIFY(dialog);
        QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("removeFromFolder")));
        dialog->noButton()->click();
    }

    // Pause reaches the job kept under the record id; without one nothing changes.
    void pauseThroughTheJobsOwner() {
        Fixture f;
        const YdlFile file = f.addRecord(DownloadStatus::downloading);
        f.actions->trigger(Action::pause, file.id, kAll, {});
        QVERIFY(f.updates.isEmpty());
        QVERIFY(f.app.store->getFile(file.id)->downloadStatus() == DownloadStatus::downloading);

        const auto job = f.registerRunningJob(file.id);
        auto sleeping = runSleep(job->shell());
        QTRY_VERIFY(job->shell()->isRunning());
        f.actions->trigger(Action::pause, file.id, kAll, {});
        QCOMPARE(f.updates.size(), 1);
        QVERIFY(f.updates[0].downloadStatus() == DownloadStatus::paused);
        QVERIFY(f.app.store->getFile(file.id)->downloadStatus() == DownloadStatus::paused);
        QVERIFY_THROWS_EXCEPTION(CommandError, testsupport::waitForTask(std::move(sleeping)));
    }

    // The store refuses the change (a trigger stands in for a full disk or a locked database):
    // pause and delete end in a message and the program goes on.
    void storeFailuresEndInAMessage() {
        Fixture f;
        f.removeFromStore = true;
        const YdlFile file = f.addRecord(DownloadStatus::downloading);
        const auto job = f.registerRunningJob(file.id);
        auto sleeping = runSleep(job->shell());
        QTRY_VERIFY(job->shell()->isRunning());
        alterDatabase(f.app.store->databasePath(),
                      "CREATE TRIGGER refuse_update BEFORE UPDATE ON ydl_file "
                      "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
        alterDatabase(f.app.store->databasePath(),
                      "CREATE TRIGGER refuse_delete BEFORE DELETE ON ydl_file "
                      "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
        const QString message =
            QStringLiteral("The library could not be changed. Please try again.");

        f.actions->trigger(Action::pause, file.id, kAll, {});
        QCOMPARE(f.infoBars, QStringList{message});
        QVERIFY_THROWS_EXCEPTION(CommandError, testsupport::waitForTask(std::move(sleeping)));

        f.actions->trigger(Action::remove, file.id, kAll, {});
        QCOMPARE(f.infoBars, (QStringList{message, message}));
        QSignalSpy dialogs(f.actions.get(), &FileActions::dialogOpened);
        f.actions->handleDeleteFile(file);
        auto *dialog = f.waitForDialog<DeleteDialog>(dialogs);
        QVERIFY(dialog);
        dialog->yesButton()->click();
        QTRY_COMPARE(f.infoBars.size(), 3);
        QVERIFY(f.app.store->getFile(file.id)); // still there, nothing half done
    }

    // Metadata that cannot be unpacked any more: the item still lists and can be deleted.
    void damagedMetadataListsAndDeletes() {
        Fixture f;
        f.removeFromStore = true;
        YdlFile file = f.addRecord(DownloadStatus::failed);
        file.metaData = QStringLiteral(R"({"title":"Song","duration":3})");
        f.app.store->updateFile(file);
        alterDatabase(f.app.store->databasePath(),
                      QStringLiteral("UPDATE ydl_file_meta SET meta_data = x'28b52ffd00ff' "
                                     "WHERE file_id = %1")
                          .arg(file.id));
        const QList<YdlFileListing> listed = f.app.store->listAllFiles();
        QVERIFY(std::any_of(listed.cbegin(), listed.cend(),
                            [&](const YdlFileListing &l) { return l.id == file.id; }));
        QCOMPARE(f.app.store->getFile(file.id)->metaData, QStringLiteral("{}"));
        f.actions->trigger(Action::remove, file.id, kAll, {});
        QCOMPARE(f.removed, QList<qint64>{file.id});
        QVERIFY(!f.app.store->getFile(file.id));
        QVERIFY(f.infoBars.isEmpty());
    }

    // Playing a finished item: the external player setting opens the plain path; otherwise audio
    // and video go to their players with the row's folder, or to the system's application while
    // no player is wired in.
    void activate_data() {
        QTest::addColumn<bool>("external");
        QTest::addColumn<bool>("players");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected"); // opened, audio, video
        QTest::newRow("external player, name with parentheses") << true << true << "mp4"
                                                                << "opened";
        QTest::newRow("external player, audio") << true << true << "mp3"
                                                << "opened";
        QTest::newRow("audio to the music player") << false << true << "m4a"
                                                   << "audio";
        QTest::newRow("video to the video player") << false << true << "webm"
                                                   << "video";
        QTest::newRow("no players wired in") << false << false << "wav"
                                             << "opened";
    }
    void activate() {
        QFETCH(bool, external);
        QFETCH(bool, players);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        Fixture f(players);
        f.app.storage->setIsUseExternalPlayer(external);
        const YdlFile file = f.addRecord(DownloadStatus::successful, format,
                                         QStringLiteral("Song (Official Video).") + format);
        f.actions->trigger(Action::activate, file.id, kCollections, {});
        QCOMPARE(f.opened, expected == "opened" ? QStringList{file.path} : QStringList{});
        const QList<std::pair<qint64, qint64>> play{{file.id, kCollections}};
        QCOMPARE(f.audioPlays, expected == "audio" ? play : decltype(play){});
        QCOMPARE(f.videoPlays, expected == "video" ? play : decltype(play){});
    }

    // A finished item whose file is gone explains itself instead of playing; unfinished items
    // do nothing on a press.
    void activateMissingOrUnfinished() {
        Fixture f;
        QSignalSpy dialogs(f.actions.get(), &FileActions::dialogOpened);
        const YdlFile running = f.addRecord(DownloadStatus::downloading);
        f.actions->trigger(Action::activate, running.id, kAll, {});
        QVERIFY(dialogs.isEmpty());

        const YdlFile gone = f.addRecord(DownloadStatus::successful, "mp4", "gone.mp4", false);
        f.actions->trigger(Action::activate, gone.id, kAll, {});
        QCOMPARE(dialogs.size(), 1);
        QPointer<ContentDialog> dialog = dialogs.takeFirst().at(0).value<ContentDialog *>();
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->titleText().isEmpty());
        QCOMPARE(dialog->contentText(), QStringLiteral("File does not exist"));
        QCOMPARE(dialog->buttons().size(), 1);
        QSignalSpy closed(dialog.data(), &ContentDialog::closedWithResult);
        dialog->button("Ok")->click();
        QCOMPARE(closed.takeFirst().at(0).toString(), QStringLiteral("User deleted file"));
        QTRY_VERIFY(!dialog);
        QVERIFY(f.opened.isEmpty() && f.videoPlays.isEmpty());
    }

    // Retry and trash from the row: trash goes straight to the removal.
    void trashRemoves() {
        Fixture f;
        const YdlFile file = f.addRecord(DownloadStatus::failed);
        f.actions->trigger(Action::remove, file.id, kAll, {});
        QCOMPARE(f.removed, QList<qint64>{file.id});
        f.actions->trigger(Action::remove, 999, kAll, {}); // a record that is gone: nothing
        QCOMPARE(f.removed.size(), 1);
    }
};

QTEST_MAIN(TestFileActions)
#include "test_file_actions.moc"
