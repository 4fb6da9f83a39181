// The library page end to end: a link typed into the page's form goes through the real yt-dlp
// and ffmpeg against the local test site, and the row follows it until it is done; a playlist
// feed lists its entries in the picker, and the picked ones land in a new playlist folder.

#include "e2e_harness.h"

#include "core/download/queue_download_services.h"
#include "core/files/file_service.h"
#include "core/l10n/localization_service.h"
#include "core/registry/service_registry.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/state/library_listing_model.h"
#include "core/tools/download_provider.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/router.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/screens/explorer_page/list_video_in_playlist.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/startup.h"
#include "ui/widgets/content_area.h"
#include "ui/widgets/file_item/library_list_view.h"
#include "ui/widgets/info_bar.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
// Ids the store gives to root folders. They depend on the order in which the root folders are
// added to a new store, so a change in that order breaks the tests that use them.
constexpr qint64 kPlaylistRoot = 4, kDownload = 6;
constexpr int kJobTimeoutMs = 120000;
} // namespace

// Two kinds of test share the site: some build a bare page through Fixture, others run the real
// start-up. Both use the global service registry, so each clears it before and after, and they
// cannot run side by side.
class TestE2eLibraryPage : public QObject {
    Q_OBJECT

    TestSite m_site;
    QString m_clip;

    // A page on the Download folder of a fresh library, wired to a private queue and jobs owner.
    struct Fixture {
        // The page gets plain pointers to the jobs, the queue and the settings. They are declared
        // before it, so they are built first and outlive it.
        E2eLibrary library;
        QueueDownloadServices queue;
        std::shared_ptr<LocalizationService> localization;
        std::shared_ptr<StorageService> settings;
        std::shared_ptr<DownloadProvider> download;
        std::unique_ptr<ExplorerPage> page;
        QList<qint64> statuses; // every status the first record was stored with, in order

        Fixture() {
            // The page reads its texts from the installed catalogue.
            ServiceRegistry::instance().clear();
            localization = std::make_shared<LocalizationService>();
            ServiceRegistry::instance().registerInstance(localization);
            installL10n(localization);
            // The root folders must be in the store before the page is made, because the page
            // opens on one of them by its id.
            for (YdlFolder folder : HomeProvider::rootFolders())
                library.store->addFolder(folder);
            // The settings are loaded before anything else gets them, so the download provider and
            // the page start from loaded values.
            settings = std::make_shared<StorageService>(library.env.resourceDirectory());
            settings->load();
            ServiceRegistry::instance().registerInstance(settings);
            download = std::make_shared<DownloadProvider>(settings);
            ExplorerPageServices services;
            services.store = library.store;
            services.download = download;
            services.state.jobs = &library.jobs;
            services.state.queue = &queue;
            services.state.storage = settings.get();
            services.state.jobEnvironment = library.environment();
            services.state.baseDir = library.base();
            page = std::make_unique<ExplorerPage>(services, kDownload);
            page->resize(1000, 600);
            page->show();
            // The page is the connection's context, so recording stops when the page is destroyed.
            // An empty list is skipped because last() needs an element. Repeats are dropped:
            // fetching, downloading, downloading, successful is kept as three entries, however
            // many progress updates were stored.
            QObject::connect(library.store.get(), &LibraryStore::filesChanged, page.get(),
                             [this](qint64) {
                                 const auto files = library.store->listAllFiles();
                                 if (files.isEmpty())
                                     return;
                                 const qint64 status = files.last().status;
                                 if (statuses.isEmpty() || statuses.last() != status)
                                     statuses.append(status);
                             });
        }
        // The page goes first, while the registry, the store and the queue it works with are still
        // there.
        ~Fixture() {
            page.reset();
            ServiceRegistry::instance().clear();
        }
        QLineEdit *linkEdit() const {
            return page->findChild<QLineEdit *>(QStringLiteral("linkEdit"));
        }
        // Types the link and presses Return as a user would, so the form's own handling is tested
        // too. It expects the field to exist; it does not check for null.
        void startDownload(const QUrl &url) const {
            QLineEdit *edit = linkEdit();
            edit->setFocus();
            QTest::keyClicks(edit, url.toString());
            QTest::keyClick(edit, Qt::Key_Return);
        }
        // An empty list counts as unfinished, since all_of would be true for it and a wait could
        // end before the record is added. Failed counts as finished, so a broken download ends the
        // wait early and the status checks that follow report it.
        bool allFinished() const {
            const auto files = library.store->listAllFiles();
            return !files.isEmpty() &&
                   std::all_of(files.cbegin(), files.cend(), [](const YdlFileListing &f) {
                       return f.status == qint64(DownloadStatus::successful) ||
                              f.status == qint64(DownloadStatus::failed);
                   });
        }
    };

private Q_SLOTS:
    void initTestCase() {
        E2E_REQUIRE_TOOLS();
        QVERIFY(m_site.start());
        m_clip = m_site.addClip(QStringLiteral("clip.mp4"), {.seconds = 3, .size = {160, 90}});
        QVERIFY(!m_clip.isEmpty());
    }

    void typedLinkGoesFromPrepareToDone() {
        Fixture f;
        QVERIFY(f.linkEdit());
        const QUrl url = m_site.addVideoPage(
            QStringLiteral("harbour"),
            {.title = QStringLiteral("Harbour at dawn"), .mediaPath = m_clip, .seconds = 3});
        f.startDownload(url);
        // The field is emptied at once and the row appears on top of the Download folder.
        QCOMPARE(f.linkEdit()->text(), QString());
        LibraryListingModel *rows = f.page->listingModel();
        // The macro keeps the event loop running while it polls, which the queue and the job need
        // in order to move on.
        QTRY_COMPARE(rows->rowCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(f.allFinished(), kJobTimeoutMs);

        const QModelIndex row = rows->index(0);
        QCOMPARE(row.data(LibraryListingModel::StatusRole).toInt(),
                 int(DownloadStatus::successful));
        // Prepare, then Download, then Done (processing may come between).
        QCOMPARE(f.statuses.first(), qint64(DownloadStatus::fetching));
        // Without this check the comparison of positions below could pass wrongly: indexOf gives
        // -1 for a status that was never seen, and -1 is less than any real position.
        QVERIFY2(f.statuses.contains(qint64(DownloadStatus::downloading)),
                 qPrintable(QStringLiteral("statuses seen: %1").arg(f.statuses.size())));
        QCOMPARE(f.statuses.last(), qint64(DownloadStatus::successful));
        QVERIFY(f.statuses.indexOf(qint64(DownloadStatus::downloading)) <
                f.statuses.indexOf(qint64(DownloadStatus::successful)));

        // The row shows the title and the duration; the file is in the download folder.
        QCOMPARE(row.data(LibraryListingModel::RecordTitleRole).toString(),
                 QStringLiteral("Harbour at dawn"));
        QCOMPARE(row.data(LibraryListingModel::DurationRole).toLongLong(), 3);
        // The role holds plain seconds; this checks the text the delegate makes of them.
        QCOMPARE(FileItemDelegate::durationText(3), QStringLiteral("00:03"));
        const QString path = row.data(LibraryListingModel::PathRole).toString();
        QCOMPARE(QFileInfo(path).absolutePath(), f.library.base());
        QVERIFY(QFileInfo(path).isFile());
        QVERIFY(row.data(LibraryListingModel::FileExistsRole).toBool());
        // The success info bar was shown.
        QVERIFY(!f.page->findChildren<InfoBar *>().isEmpty());
        QCOMPARE(f.page->findChildren<InfoBar *>().first()->text(),
                 QStringLiteral("Download successful"));
    }

    // The page as the application builds it: start-up's store, queue, file service and tools.
    void downloadThroughTheStartedApplication() {
        TestEnvironment env;
        // The registry and the file service outlive a single test. Both are reset after the new
        // environment is set up, so that start-up builds them on its folders and not on those of
        // an earlier test.
        ServiceRegistry::instance().clear();
        FileService::resetInstance();
        ApplicationStartup startup(ApplicationStartup::Options{false, false});
        startup.run();
        QVERIFY2(startup.failures().isEmpty(), qPrintable(startup.failures().join(u'\n')));
        std::unique_ptr<AppWindow> window(startup.window());
        window->show();
        // Start from the Video folder: the download brings the Download folder into view.
        startup.app()->router()->go(sidebarLocation(3));
        // The cast gives null if the content area shows another kind of page, which the next line
        // turns into a test failure and not a crash.
        auto *page = qobject_cast<ExplorerPage *>(startup.app()->homePage()->contentArea()->page());
        QVERIFY(page && page->downloadForm());
        const QUrl url = m_site.addVideoPage(
            QStringLiteral("app"),
            {.title = QStringLiteral("Through the app"), .mediaPath = m_clip, .seconds = 3});
        auto *edit = page->findChild<QLineEdit *>(QStringLiteral("linkEdit"));
        edit->setFocus();
        QTest::keyClicks(edit, url.toString());
        QTest::keyClick(edit, Qt::Key_Return);
        // The page pointer is not used after this point, because changing the location can replace
        // the page it refers to.
        QTRY_COMPARE(startup.app()->router()->location(), sidebarLocation(6));

        auto store = ServiceRegistry::instance().get<LibraryStore>();
        // The emptiness test comes first because first() is not allowed on an empty list, and the
        // record may not have been added yet when polling starts.
        QTRY_VERIFY_WITH_TIMEOUT(!store->listAllFiles().isEmpty() &&
                                     store->listAllFiles().first().status ==
                                         qint64(DownloadStatus::successful),
                                 kJobTimeoutMs);
        const YdlFile done = *store->getFile(store->listAllFiles().first().id);
        QCOMPARE(QFileInfo(done.path).absolutePath(), FileService::defaultDownloadFolder());
        QVERIFY(QFileInfo(done.path).isFile());
        // The window is destroyed before the registry is cleared, so its widgets do not lose their
        // services while they still exist.
        window.reset();
        ServiceRegistry::instance().clear();
        FileService::resetInstance();
    }

    // A resumed download outlives the page it was resumed from: whichever way the page goes
    // (Settings, About, a playlist folder, the video player), the job goes on being recorded
    // through the jobs' owner, and the row of the page that comes next pauses it.
    void resumedDownloadOutlivesItsPage_data() {
        QTest::addColumn<QString>("leaveFor"); // settings, about, list, video
        for (const char *way : {"settings", "about", "list", "video"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void resumedDownloadOutlivesItsPage() {
        QFETCH(QString, leaveFor);
        TestEnvironment env;
        ServiceRegistry::instance().clear();
        FileService::resetInstance();
        ApplicationStartup startup(ApplicationStartup::Options{false, false});
        startup.run();
        QVERIFY2(startup.failures().isEmpty(), qPrintable(startup.failures().join(u'\n')));
        std::unique_ptr<AppWindow> window(startup.window());
        window->show();
        auto store = ServiceRegistry::instance().get<LibraryStore>();
        Router *router = startup.app()->router();
        // Asked anew each time, because every navigation may replace the page. It gives null while
        // Settings, About or another kind of page is shown.
        const auto currentPage = [&startup] {
            return qobject_cast<ExplorerPage *>(startup.app()->homePage()->contentArea()->page());
        };
        const auto folders = [&store](QList<qint64> ids) {
            QList<YdlFolder> list;
            for (const qint64 id : ids)
                list.append(*store->getFolderById(id, LibraryStore::FolderFiles::skip));
            return list;
        };

        // A finished video (for the player route), a playlist folder, and the failed download.
        const QString base = FileService::instance().baseDir();
        YdlFile finished;
        finished.title = QStringLiteral("Finished");
        finished.format = QStringLiteral("mp4");
        finished.status = qint64(DownloadStatus::successful);
        finished.path = base + QStringLiteral("/Finished.mp4");
        // A real clip is copied to the recorded path, so the player route opens a file that
        // exists.
        QVERIFY(QFile::copy(m_site.clipFile(m_clip), finished.path));
        // addFile writes the new id back into the record; `finished.id` here and `failed.id` below
        // are valid only after the call.
        store->addFile(finished, folders({1, 6, 3}));
        YdlFolder playlist(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Mix"),
                           YdlFolderType::defaultFolder);
        playlist.parentFolderId = kPlaylistRoot;
        const qint64 playlistId = store->addFolder(playlist);

        const QString slow = m_site.addClip(QStringLiteral("outlives.mp4"), {.seconds = 6});
        // Slow enough that the download is still running when the page is left and when the next
        // page pauses it.
        m_site.server().setRateLimit(slow, 16 * 1024);
        const QUrl url = m_site.addVideoPage(
            QStringLiteral("outlives"),
            {.title = QStringLiteral("Outlives its page"), .mediaPath = slow, .seconds = 6});
        // The failure is stored directly and not provoked, so the row can be resumed from a known
        // state. The record has no title or path yet; the resumed job has to fill them in.
        YdlFile failed;
        failed.url = url.toString();
        failed.format = QStringLiteral("mp4");
        failed.status = qint64(DownloadStatus::failed);
        failed.error = QStringLiteral("Error! An error occurred. Please try again later");
        store->addFile(failed, folders({1, 6, 3}));
        const qint64 id = failed.id;
        // Reads the store on each call, so the polling macros see changes made by the running job.
        const auto status = [&] { return store->getFile(id)->status; };
        // Leaves the Download page by the way the row names and waits until the page object is
        // really destroyed. The QPointer turns null only then; a page that was merely hidden would
        // keep the test waiting until it fails.
        const auto leave = [&] {
            const QPointer<ExplorerPage> before = currentPage();
            if (leaveFor == QLatin1String("settings"))
                router->go(kSettingsLocation);
            else if (leaveFor == QLatin1String("about"))
                router->go(kAboutLocation);
            else if (leaveFor == QLatin1String("list"))
                router->push(listLocation(playlistId));
            else
                router->push(videoLocation(kDownload, finished.id));
            QTRY_VERIFY(!before);
        };
        // Goes back to the Download folder and sends the signal a row sends when its button is
        // used. It works on whatever page is current by then, never on the one that started the
        // job.
        const auto rowAction = [&](FileItemDelegate::Action action) {
            router->go(sidebarLocation(kDownload));
            QTRY_VERIFY(currentPage());
            Q_EMIT currentPage()->fileActionRequested(action, id, QPoint());
        };

        // Resumed from the Download folder's row, which then goes.
        rowAction(FileItemDelegate::Action::resume);
        // Waits for the downloading status, so the page is left in the middle of a transfer and
        // not before the job has begun.
        QTRY_COMPARE_WITH_TIMEOUT(status(), qint64(DownloadStatus::downloading), kJobTimeoutMs);
        leave();
        // The next page's row pauses the job: it ends paused, and is let go.
        rowAction(FileItemDelegate::Action::pause);
        QCOMPARE(status(), qint64(DownloadStatus::paused));
        auto jobs = ServiceRegistry::instance().get<DownloadJobs>();
        // pause() stores the status at once, but the job is let go later, when its work has wound
        // down. The status is read again after that, so a late update from the stopping job that
        // overwrote "paused" would be noticed.
        QTRY_VERIFY_WITH_TIMEOUT(!jobs->job(id), kJobTimeoutMs);
        QCOMPARE(status(), qint64(DownloadStatus::paused));

        // Resumed again and left again: it runs to its end with nobody watching.
        rowAction(FileItemDelegate::Action::resume);
        // The earlier job was released, so a job found under this id now must come from the second
        // resume.
        QTRY_VERIFY(jobs->job(id));
        leave();
        // Lifted only once the page is gone, so the download cannot finish while a page is still
        // watching it.
        m_site.server().setRateLimit(slow, 0);
        QTRY_COMPARE_WITH_TIMEOUT(status(), qint64(DownloadStatus::successful), kJobTimeoutMs);
        const YdlFile done = *store->getFile(id);
        QCOMPARE(done.title, QStringLiteral("Outlives its page"));
        QCOMPARE(done.path, base + QStringLiteral("/Outlives its page.mp4"));
        QVERIFY(QFileInfo(done.path).isFile());
        // The record started without a title. This checks that the file was not also saved under a
        // name made from that missing value.
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("/null.mp4")));
        window.reset();
        ServiceRegistry::instance().clear();
        FileService::resetInstance();
    }

    void twoPickedPlaylistEntriesLandInANewPlaylistFolder() {
        Fixture f;
        QList<QPair<QString, QUrl>> items;
        for (const QString &title : {QStringLiteral("First light"), QStringLiteral("High noon"),
                                     QStringLiteral("Blue hour")}) {
            // Works on a copy, because replace() changes the string and the title is still needed.
            // "First light" becomes "first-light", which gives each entry its own page on the
            // site.
            const QString slug = QString(title).replace(u' ', u'-').toLower();
            items.append({title, m_site.addVideoPage(
                                     slug, {.title = title, .mediaPath = m_clip, .seconds = 3})});
        }
        const QUrl feed = m_site.addPlaylistFeed(QStringLiteral("day"),
                                                 QStringLiteral("A day at the harbour"), items);
        f.startDownload(feed);

        // The picker opens with the three entries once the listing is done.
        PlaylistDialog *dialog = nullptr;
        // The assignment is part of the polled condition, so `dialog` is set by the same poll that
        // ends the wait. The listing runs the real tool first, hence the longer timeout.
        QTRY_VERIFY_WITH_TIMEOUT((dialog = f.page->findChild<PlaylistDialog *>()) != nullptr,
                                 60000);
        QVERIFY(!f.page->isLoading());
        ListVideoInPlaylist *list = dialog->content();
        QCOMPARE(list->entries().size(), 3);
        // Rows count from 0, so this picks "Blue hour" and then "First light", out of order and
        // with a gap, and leaves "High noon" out. Taking the first two rows, or all three, would
        // not pass the checks below.
        list->toggleRow(2);
        list->toggleRow(0);
        list->downloadButton()->click();

        // Both conditions are needed: the first record could finish before the second is added,
        // and allFinished() alone would then be true too early. The time allowed is doubled for
        // two downloads.
        QTRY_VERIFY_WITH_TIMEOUT(f.library.store->listAllFiles().size() == 2 && f.allFinished(),
                                 2 * kJobTimeoutMs);
        const QList<YdlFolder> playlists = f.library.store->getFoldersByParent(kPlaylistRoot);
        QCOMPARE(playlists.size(), 1);
        QCOMPARE(playlists.first().name, QStringLiteral("A day at the harbour"));
        const QList<YdlFile> inFolder =
            f.library.store->getAllFileInParentFolder(playlists.first().id);
        QCOMPARE(inFolder.size(), 2);
        QStringList titles;
        for (const YdlFile &file : inFolder) {
            QCOMPARE(file.status, qint64(DownloadStatus::successful));
            titles.append(file.title);
        }
        // Sorted because the order in which the folder returns its files is not what is tested.
        titles.sort();
        // The extra brackets keep the comma inside the list from being read as a separator between
        // macro arguments.
        QCOMPARE(titles, (QStringList{QStringLiteral("Blue hour"), QStringLiteral("First light")}));
    }
};

// These tests create widgets, so they need the full application object that QTEST_MAIN sets up.
QTEST_MAIN(TestE2eLibraryPage)
#include "test_e2e_library_page.moc"
