// Start-up: the order of the guarded blocks, the root folders of a first start, unfinished
// downloads marked paused, and a library that cannot be opened still reaching the root.
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/ui_test_app.h"
#include <QLineEdit>

#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/router.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/screens/home_page/navigation_pane.h"
#include "ui/screens/music_player/list_track.h"
#include "ui/screens/video_play/mini_size_video.h"
#include "ui/startup.h"
#include "ui/tray_app/tray_manager_service.h"
#include "ui/widgets/content_area.h"

#include <QFileInfo>
#include <QTest>

namespace {

// A start-up against the test's resource directory, with a clean registry.
struct StartedApp {
    explicit StartedApp() {
        ServiceRegistry::instance().clear();
        startup = std::make_unique<ApplicationStartup>(ApplicationStartup::Options{false, true});
        startup->run();
    }
    ~StartedApp() {
        delete startup->window();
        ServiceRegistry::instance().clear();
    }
    std::unique_ptr<ApplicationStartup> startup;
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartCreatesRootFoldersAndOpensTheDownloadFolder() {
        TestEnvironment env;
        StartedApp started;
        QVERIFY2(started.startup->failures().isEmpty(),
                 qPrintable(started.startup->failures().join('\n')));
        auto &registry = ServiceRegistry::instance();
        const auto store = registry.get<LibraryStore>();
        const QList<YdlFolder> folders = store->getAllFolders();
        const QStringList names{"All", "Audio", "Video", "Playlist", "Collections", "Download"};
        const QList<YdlFolderType> types{YdlFolderType::all,         YdlFolderType::audio,
                                         YdlFolderType::video,       YdlFolderType::playlists,
                                         YdlFolderType::collections, YdlFolderType::download};
        QCOMPARE(folders.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(folders[i].id, i + 1);
            QCOMPARE(folders[i].name, names[i]);
            QCOMPARE(int(folders[i].folderType()), int(types[i]));
        }
        QVERIFY(registry.isRegistered<StorageService>());
        QVERIFY(registry.isRegistered<TrayManagerService>());
        QVERIFY(registry.isRegistered<DownloadProvider>());
        const auto home = registry.get<HomeProvider>();
        QCOMPARE(home->sideBarFolders().size(), 5);
        QCOMPARE(home->downloadFolder().id, 6);

        // The window is set up when the event loop first turns.
        AppWindow *window = started.startup->window();
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Reelvault Youtube Downloader"));
        QCOMPARE(window->minimumSize(), QSize(1000, 600));
        QCOMPARE(window->size(), QSize(1000, 600));
        QVERIFY(window->isPreventClose());
        // The mini player (hidden until a video plays) and the music player's track list lie
        // over the page.
        QTRY_VERIFY(window->findChild<MiniSizeVideo *>());
        QTRY_VERIFY(window->findChild<ListTrack *>());
        QVERIFY(!window->findChild<ListTrack *>()->isHidden());

        ReelvaultApp *app = started.startup->app();
        QCOMPARE(app->router()->location(), QStringLiteral("/ydl/sidebar/6"));
        NavigationPane *pane = app->homePage()->pane();
        QStringList titles;
        for (const auto *button : pane->itemButtons())
            titles << button->text();
        QCOMPARE(titles, (QStringList{"All Files", "Audio", "Video", "Playlist", "Collections",
                                      "Setting", "About"}));
        QCOMPARE(pane->headerTexts(), (QStringList{"MY FILES", "SYSTEM"}));
        QCOMPARE(app->homePage()->contentArea()->page()->objectName(),
                 QStringLiteral("explorerPage"));
        QCOMPARE(app->homePage()->contentArea()->page()->property("folderId").toLongLong(), 6);

        // The page works: its form, its download logic and its row actions are connected.
        auto *page = qobject_cast<ExplorerPage *>(app->homePage()->contentArea()->page());
        QVERIFY(page && page->state() && page->downloadForm() && page->fileActions());

        // Another root folder keeps the page (and its options) and clears the search text.
        app->router()->go(QStringLiteral("/ydl/sidebar/3"));
        QCOMPARE(app->homePage()->contentArea()->page(), page);
        page->searchBox()->setText(QStringLiteral("harbour"));
        app->router()->go(QStringLiteral("/ydl/sidebar/1"));
        QCOMPARE(app->homePage()->contentArea()->page(), page);
        QCOMPARE(page->folderId(), 1);
        QCOMPARE(page->state()->folderId(), 1);
        QCOMPARE(page->searchBox()->text(), QString());
        // A started download brings the Download folder back into view.
        page->moveDownloadPane();
        QCOMPARE(app->router()->location(), QStringLiteral("/ydl/sidebar/6"));
        QCOMPARE(page->folderId(), 6);
    }

    void laterStartsKeepTheFoldersAndPauseUnfinishedDownloads() {
        TestEnvironment env;
        QMap<DownloadStatus, qint64> ids;
        {
            StartedApp first;
            const auto store = ServiceRegistry::instance().get<LibraryStore>();
            const auto all = store->getFolderById(1);
            for (DownloadStatus status :
                 {DownloadStatus::fetching, DownloadStatus::downloading, DownloadStatus::processing,
                  DownloadStatus::paused, DownloadStatus::successful, DownloadStatus::failed}) {
                YdlFile file;
                file.url = QStringLiteral("https://example.invalid/watch");
                file.status = static_cast<qint64>(status);
                ids.insert(status, store->addFile(file, {*all}));
            }
        }
        StartedApp second;
        const auto store = ServiceRegistry::instance().get<LibraryStore>();
        QCOMPARE(store->getAllFolders().size(), 6);
        const QMap<DownloadStatus, DownloadStatus> expected{
            {DownloadStatus::fetching, DownloadStatus::paused},
            {DownloadStatus::downloading, DownloadStatus::paused},
            {DownloadStatus::processing, DownloadStatus::paused},
            {DownloadStatus::paused, DownloadStatus::paused},
            {DownloadStatus::successful, DownloadStatus::successful},
            {DownloadStatus::failed, DownloadStatus::failed}};
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(store->getFile(ids.value(it.key()))->status, static_cast<qint64>(it.value()));
    }

    void endingTheStartUpClosesTheLibrary() {
        // As the application ends: the services go first, then the start-up with its window.
        // The store must close its database then; a store kept alive by a window nobody
        // deleted left the write-ahead log behind, and every later start recovered it.
        TestEnvironment env;
        QString database;
        {
            ServiceRegistry::instance().clear();
            ApplicationStartup startup(ApplicationStartup::Options{false, true});
            startup.run();
            QTRY_VERIFY(startup.window()->isVisible());
            const auto store = ServiceRegistry::instance().get<LibraryStore>();
            database = store->databasePath();
            YdlFile file;
            file.url = QStringLiteral("https://example.invalid/watch");
            store->addFile(file, {*store->getFolderById(1)});
            QVERIFY(QFileInfo::exists(database + QStringLiteral("-wal")));
            ServiceRegistry::instance().clear();
        }
        QVERIFY2(!QFileInfo::exists(database + QStringLiteral("-wal")),
                 "the library database was not closed when the start-up ended");
    }

    void libraryWithoutDownloadFolderGetsItsRootFoldersBack() {
        TestEnvironment env;
        {
            // A library that has one root folder only (a crash between their creation): the
            // missing ones come back under their fixed ids and the start goes on.
            std::shared_ptr<LibraryStore> store = LibraryStore::create();
            store->addFolder(YdlFolder(QStringLiteral("assets/svg/ic_all.svg"),
                                       QStringLiteral("All"), YdlFolderType::all));
        }
        StartedApp started;
        QVERIFY2(started.startup->failures().isEmpty(),
                 qPrintable(started.startup->failures().join(u'\n')));
        QVERIFY(ServiceRegistry::instance().get<LibraryStore>()->getAllFolders().size() >= 4);
        QVERIFY(ServiceRegistry::instance().isRegistered<HomeProvider>());
        QVERIFY(ServiceRegistry::instance().isRegistered<StorageService>());
        QVERIFY(started.startup->window()->content()->objectName() !=
                QStringLiteral("startupErrorPage"));
    }

    void unopenableLibraryStillShowsTheRoot() {
        TestEnvironment env;
        // A plain file where the database directory belongs: the store cannot be opened.
        QFile blocker(env.resourceDirectory() + QStringLiteral("/objectbox1"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a database");
        blocker.close();

        StartedApp started;
        QVERIFY(!started.startup->failures().isEmpty());
        auto &registry = ServiceRegistry::instance();
        // The first block stopped at the store, the second at the first state holder.
        QVERIFY(!registry.isRegistered<StorageService>());
        QVERIFY(!registry.isRegistered<TrayManagerService>());
        QVERIFY(!registry.isRegistered<HomeProvider>());
        QVERIFY(!registry.isRegistered<DownloadProvider>());

        AppWindow *window = started.startup->window();
        QTRY_VERIFY(window->isVisible());
        QVERIFY(window->content());
        QCOMPARE(window->content()->objectName(), QStringLiteral("startupErrorPage"));
        QVERIFY(started.startup->app()->homePage() == nullptr);
        QCOMPARE(QFile(blocker.fileName()).size(), qint64(14)); // nothing was touched
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
