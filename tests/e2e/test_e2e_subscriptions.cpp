// Subscriptions checked with the real yt-dlp and ffmpeg against a feed of the local test site
// that grows between checks: what a check takes, what it leaves, how far it lists, and what a
// failing source does.

#include "core/download/download_jobs.h"
#include "core/download/queue_download_services.h"
#include "core/library/library_store.h"
#include "core/settings/storage_services.h"
#include "core/state/explorer_state.h"
#include "core/state/home_provider.h"
#include "core/subscriptions/subscription_service.h"
#include "support/coro_wait.h"
#include "support/environment.h"
#include "support/test_site.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kJobTimeoutMs = 180000;
}

class TestE2eSubscriptions : public QObject {
    Q_OBJECT

    TestSite m_site;
    QString m_clip;

    // A library with its root folders and one playlist folder, the queue, the jobs' owner, the
    // settings and the subscription service, all in a temporary folder.
    struct Library {
        TestEnvironment env;
        QTemporaryDir dir;
        std::shared_ptr<LibraryStore> store;
        DownloadJobs jobs;
        QueueDownloadServices queue;
        StorageService settings;
        std::unique_ptr<SubscriptionService> service;
        qint64 folderId = 0;

        Library()
            : settings(dir.filePath(QStringLiteral("settings"))) {
            settings.load();
            store = std::shared_ptr<LibraryStore>(LibraryStore::create(dir.filePath("db")));
            for (YdlFolder folder : HomeProvider::rootFolders())
                store->addFolder(folder);
            YdlFolder playlist(QStringLiteral("assets/svg/ic_folder.svg"),
                               QStringLiteral("Road trip"), YdlFolderType::defaultFolder);
            playlist.parentFolderId = 4;
            folderId = store->addFolder(playlist);
            QDir().mkpath(base());
            SubscriptionServiceDependencies deps;
            deps.store = store;
            deps.queue = &queue;
            deps.jobEnvironment.jobs = &jobs;
            deps.jobEnvironment.resourceDirectory = env.resourceDirectory();
            deps.storage = &settings;
            deps.downloadFolder = [this] { return base(); };
            deps.workingDirectory = dir.filePath(QStringLiteral("work"));
            service = std::make_unique<SubscriptionService>(deps);
        }
        ~Library() { service.reset(); }
        QString base() const { return dir.filePath(QStringLiteral("Reelvault")); }
        QList<YdlFileListing> folderFiles() const { return store->listFilesInFolder(folderId); }
        bool allEnded() const {
            const QList<YdlFileListing> files = folderFiles();
            return std::all_of(files.cbegin(), files.cend(), [](const YdlFileListing &f) {
                return f.downloadStatus() == DownloadStatus::successful ||
                       f.downloadStatus() == DownloadStatus::failed;
            });
        }
        QStringList folderUrls() const {
            QStringList urls;
            for (const YdlFileListing &f : folderFiles())
                urls.append(f.url);
            urls.sort();
            return urls;
        }
        SubscriptionCheckOutcome check(qint64 id) {
            return testsupport::waitForTask(service->check(id));
        }
    };

    // Items "<prefix>1" ... "<prefix>n"; the feed lists the last one first (newest on top).
    QList<QPair<QString, QUrl>> items(const QString &prefix, int from, int to, bool pages) {
        QList<QPair<QString, QUrl>> out;
        for (int i = to; i >= from; --i) {
            const QString slug = prefix + QString::number(i);
            out.append({slug, pages ? m_site.addVideoPage(
                                          slug, {.title = slug, .mediaPath = m_clip, .seconds = 2})
                                    : m_site.server().url(QStringLiteral("/watch/") + slug)});
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(realToolsAvailable(),
                          "yt-dlp, ffmpeg and ffprobe must be installed for end-to-end tests");
        QVERIFY(m_site.start());
        m_clip = m_site.addClip(QStringLiteral("tiny.mp4"), {.seconds = 2, .size = {160, 90}});
        QVERIFY(!m_clip.isEmpty());
    }

    // First check takes all, the second only what is new, a deleted item is not taken again
    // until the user allows it, and every job goes through the normal queue into the folder.
    void checksTakeOnlyWhatIsNew() {
        Library lib;
        const QString slug = QStringLiteral("grow");
        const QUrl feed = m_site.addPlaylistFeed(slug, QStringLiteral("Road trip"),
                                                 items(QStringLiteral("grow"), 1, 2, true));
        const Subscription s = lib.service->subscribe(lib.folderId, feed.toString(),
                                                      toSettingDownload(DownloadOptionsMapper{}));
        QSignalSpy finished(lib.service.get(), &SubscriptionService::checkFinished);

        SubscriptionCheckOutcome outcome = lib.check(s.id);
        QVERIFY(outcome.ran && !outcome.failed);
        QCOMPARE(outcome.newItems, 2);
        QCOMPARE(finished.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(lib.allEnded(), kJobTimeoutMs);
        for (const YdlFileListing &f : lib.folderFiles())
            QCOMPARE(f.status, qint64(DownloadStatus::successful));
        QVERIFY(lib.store->subscription(s.id)->lastResult == SubscriptionCheckResult::succeeded);
        QCOMPARE(lib.store->subscription(s.id)->lastNewCount, 2);

        // The source grows by one at the top.
        m_site.addPlaylistFeed(slug, QStringLiteral("Road trip"),
                               items(QStringLiteral("grow"), 1, 3, true));
        outcome = lib.check(s.id);
        QCOMPARE(outcome.newItems, 1);
        QCOMPARE(lib.folderFiles().size(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(lib.allEnded(), kJobTimeoutMs);

        // A deleted item stays known, also for a fresh store (after a restart).
        const YdlFileListing first = lib.folderFiles().constFirst();
        lib.store->deleteFile(first.id);
        outcome = lib.check(s.id);
        QCOMPARE(outcome.newItems, 0);
        QCOMPARE(lib.folderFiles().size(), 2);
        QCOMPARE(lib.store->subscriptionSummary(s.id).deleted, 1);

        // Allowed again, the next check takes it once more.
        QCOMPARE(lib.store->allowDeletedSubscriptionItems(s.id), 1);
        outcome = lib.check(s.id);
        QCOMPARE(outcome.newItems, 1);
        QCOMPARE(lib.folderUrls().size(), 3);
        QVERIFY(lib.folderUrls().contains(first.url));
        QTRY_VERIFY_WITH_TIMEOUT(lib.allEnded(), kJobTimeoutMs);
        QCOMPARE(lib.jobs.jobCount(), 0);

        // The source drops its second item: its record stays in the folder, marked for the lists.
        QList<QPair<QString, QUrl>> shrunk = items(QStringLiteral("grow"), 1, 3, true);
        shrunk.removeAt(1); // grow2
        m_site.addPlaylistFeed(slug, QStringLiteral("Road trip"), shrunk);
        outcome = lib.check(s.id);
        QVERIFY(outcome.ran && !outcome.failed);
        QCOMPARE(outcome.newItems, 0);
        const QList<YdlFileListing> kept = lib.folderFiles();
        QCOMPARE(kept.size(), 3);
        int marked = 0;
        for (const YdlFileListing &f : kept) {
            if (f.goneAtSource) {
                ++marked;
                QVERIFY2(f.url.endsWith(QStringLiteral("grow2")), qPrintable(f.url));
            }
        }
        QCOMPARE(marked, 1);
    }

    // Notify only: nothing is filed, the new items are offered; the listing stops after the
    // known run, so a check of a long feed with two new items reads one slice, and the site
    // serves the feed once.
    void notifyOnlyAndStopAfterKnown() {
        Library lib;
        lib.settings.setSubscriptionStopAfterKnown(5);
        const QString slug = QStringLiteral("long");
        const QString path = QStringLiteral("/feed/%1?list=%1").arg(slug);
        const QUrl feed = m_site.addPlaylistFeed(slug, QStringLiteral("Long"),
                                                 items(QStringLiteral("long"), 1, 120, false));
        const Subscription s = lib.service->subscribe(
            lib.folderId, feed.toString(), toSettingDownload(DownloadOptionsMapper{}), true);

        SubscriptionCheckOutcome outcome = lib.check(s.id);
        QCOMPARE(outcome.newItems, 120);
        // Slices of 50 and 100 items: the second is short, the listing is complete.
        QCOMPARE(outcome.listingRuns, 2);
        QCOMPARE(m_site.server().requestCount(path), 2);
        QVERIFY(lib.folderFiles().isEmpty());
        QCOMPARE(lib.store->subscriptionSummary(s.id).offered, 120);

        m_site.addPlaylistFeed(slug, QStringLiteral("Long"),
                               items(QStringLiteral("long"), 1, 122, false));
        outcome = lib.check(s.id);
        QCOMPARE(outcome.newItems, 2);
        QCOMPARE(outcome.listingRuns, 1);
        QCOMPARE(m_site.server().requestCount(path), 3);
        QVERIFY(lib.folderFiles().isEmpty());
        const QList<SubscriptionItem> offered =
            lib.store->subscriptionItems(s.id, SubscriptionItemState::offered);
        QCOMPARE(offered.size(), 122);
        QCOMPARE(offered.constLast().title, QStringLiteral("long122"));
        QCOMPARE(lib.store->unseenSubscriptionItemCount(), 122);
    }

    // A source that fails is marked with the reason, keeps everything, and is listed again at
    // the next check.
    void failingSourceIsMarkedAndKept() {
        Library lib;
        const QString slug = QStringLiteral("flaky");
        const QUrl feed = m_site.addPlaylistFeed(slug, QStringLiteral("Flaky"),
                                                 items(QStringLiteral("flaky"), 1, 3, false));
        const Subscription s = lib.service->subscribe(
            lib.folderId, feed.toString(), toSettingDownload(DownloadOptionsMapper{}), true);
        QCOMPARE(lib.check(s.id).newItems, 3);

        m_site.server().addStatus(QStringLiteral("/feed/%1?list=%1").arg(slug), 404);
        const SubscriptionCheckOutcome outcome = lib.check(s.id);
        QVERIFY(outcome.failed);
        const Subscription marked = *lib.store->subscription(s.id);
        QVERIFY(marked.lastResult == SubscriptionCheckResult::failed);
        QVERIFY2(marked.lastError.startsWith(QStringLiteral("unavailable\n")),
                 qPrintable(marked.lastError));
        QCOMPARE(lib.store->subscriptionSummary(s.id).known, 3);
        QVERIFY(lib.store->getFolderById(lib.folderId));

        m_site.addPlaylistFeed(slug, QStringLiteral("Flaky"),
                               items(QStringLiteral("flaky"), 1, 4, false));
        QCOMPARE(lib.check(s.id).newItems, 1);
        QVERIFY(lib.store->subscription(s.id)->lastResult == SubscriptionCheckResult::succeeded);
    }

    // An item whose page is gone fails like any download, and its record stays in the folder,
    // failed and saying why, linked to its archive entry (a page's download job would remove
    // it, and the archive would then count it as deleted by the user).
    void unavailableItemStaysFailed() {
        Library lib;
        const QUrl dead = m_site.addDeadLink(QStringLiteral("vanished"));
        const QUrl feed = m_site.addPlaylistFeed(QStringLiteral("gone"), QStringLiteral("Gone"),
                                                 {{QStringLiteral("Vanished"), dead}});
        const Subscription s = lib.service->subscribe(lib.folderId, feed.toString(),
                                                      toSettingDownload(DownloadOptionsMapper{}));
        QCOMPARE(lib.check(s.id).newItems, 1);
        QTRY_VERIFY_WITH_TIMEOUT(lib.jobs.jobCount() == 0, kJobTimeoutMs);
        const QList<YdlFileListing> files = lib.folderFiles();
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.constFirst().status, qint64(DownloadStatus::failed));
        QVERIFY(!files.constFirst().error.isEmpty());
        QCOMPARE(lib.store->subscriptionSummary(s.id).deleted, 0);
        QCOMPARE(
            lib.store->subscriptionItems(s.id, SubscriptionItemState::taken).constFirst().fileId,
            files.constFirst().id);
    }

    // "Subscribe to this playlist" in the picker: the picked entry is downloaded into the new
    // folder, the folder follows the feed, the entries not picked are offered, and a check right
    // after finds nothing new to take.
    void subscribingFromThePicker() {
        Library lib;
        const QUrl feed = m_site.addPlaylistFeed(QStringLiteral("picked"), QStringLiteral("Picked"),
                                                 items(QStringLiteral("picked"), 1, 3, true));
        ExplorerState::Dependencies deps;
        deps.store = lib.store;
        deps.queue = &lib.queue;
        deps.jobs = &lib.jobs;
        deps.baseDir = lib.base();
        deps.subscriptions = lib.service.get();
        deps.jobEnvironment.resourceDirectory = lib.env.resourceDirectory();
        ExplorerState state(6, deps);
        const QList<VideoInfo> listed =
            testsupport::waitForTask(state.fetchPlaylist(feed.toString()));
        QCOMPARE(listed.size(), 3);
        state.setSubscribeToPicked(true);
        const QList<YdlFile> made = state.onSelectedPlaylist({listed.at(1)});
        QCOMPARE(made.size(), 1);
        QVERIFY(!state.subscribesToPicked()); // asked for each playlist anew

        const QList<Subscription> all = lib.store->subscriptions();
        QCOMPARE(all.size(), 1);
        const Subscription s = all.constFirst();
        QCOMPARE(s.sourceUrl, feed.toString());
        QCOMPARE(lib.store->listFilesInFolder(s.folderId).size(), 1);
        const SubscriptionSummary summary = lib.store->subscriptionSummary(s.id);
        QCOMPARE(summary.known, 3);
        QCOMPARE(summary.offered, 2);
        QCOMPARE(lib.check(s.id).newItems, 0);
        QTRY_VERIFY_WITH_TIMEOUT(lib.jobs.jobCount() == 0, kJobTimeoutMs);
    }

    // The schedule checks a subscription that is due by itself (no window, no page).
    void scheduleChecksDueSubscriptions() {
        Library lib;
        lib.settings.setSubscriptionCheckHours(1);
        const QUrl feed = m_site.addPlaylistFeed(QStringLiteral("timed"), QStringLiteral("Timed"),
                                                 items(QStringLiteral("timed"), 1, 2, false));
        const Subscription s = lib.service->subscribe(
            lib.folderId, feed.toString(), toSettingDownload(DownloadOptionsMapper{}), true);
        QSignalSpy finished(lib.service.get(), &SubscriptionService::checkFinished);
        lib.service->setTickInterval(50);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        QCOMPARE(lib.store->subscriptionSummary(s.id).offered, 2);
        // Checked now: not due again within the hour.
        QTest::qWait(500);
        QCOMPARE(finished.size(), 1);

        lib.settings.setSubscriptionCheckHours(0);
        Subscription stale = *lib.store->subscription(s.id);
        stale.lastCheckAt = QDateTime::currentDateTimeUtc().addDays(-2);
        lib.store->updateSubscription(stale);
        QTest::qWait(500);
        QCOMPARE(finished.size(), 1); // off means off
    }
};

QTEST_GUILESS_MAIN(TestE2eSubscriptions)
#include "test_e2e_subscriptions.moc"
