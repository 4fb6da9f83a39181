// Starting downloads from the download page's logic with the real yt-dlp and ffmpeg against the
// local test site: a single link, a feed listed as a playlist and partly picked, and a video link
// that only looks like a playlist.

#include "core/download/download_jobs.h"
#include "core/download/queue_download_services.h"
#include "core/files/file_service.h"
#include "core/library/library_store.h"
#include "core/state/explorer_state.h"
#include "core/state/home_provider.h"
#include "support/coro_wait.h"
#include "support/environment.h"
#include "support/test_site.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Limit for one wait, which in the playlist test covers both picked downloads together.
constexpr int kJobTimeoutMs = 120000;
}

// Each test builds its own Page, so records, folders and counters start fresh, while the site and
// clip are shared. onDownload is awaited first, but the jobs it starts may still be running then,
// so tests go on to wait for an info bar or for final states before they check records and files.
class TestE2eExplorerState : public QObject {
    Q_OBJECT

    TestSite m_site;
    QString m_clip;

    // A library with its root folders, a download folder, the queue and one page's state.
    struct Page {
        TestEnvironment env;
        QTemporaryDir dir;
        std::shared_ptr<LibraryStore> store;
        DownloadJobs jobs;
        FileService files;
        QueueDownloadServices queue;
        std::unique_ptr<ExplorerState> state;
        int errorDialogs = 0;
        int infoBars = 0;
        // Picks these entries (by position) when the playlist dialog would open.
        QList<int> pick;
        QList<VideoInfo> offered;
        // Every state a record went through, in order, without repeats.
        QHash<qint64, QList<qint64>> statuses;

        // The order matters: the root folders and the download folder are set up first, and the
        // status watcher is connected before the state exists, so no change to a record made by a
        // download is missed.
        Page() {
            store = std::shared_ptr<LibraryStore>(LibraryStore::create(dir.filePath("db")));
            for (YdlFolder folder : HomeProvider::rootFolders())
                store->addFolder(folder);
            files.init(base());
            // The signal carries only an id, so the record is read back from the store. It may be
            // gone by then, in which case there is nothing to note.
            QObject::connect(store.get(), &LibraryStore::filesChanged, [this](qint64 id) {
                const std::optional<YdlFile> file = store->getFile(id);
                if (!file)
                    return;
                QList<qint64> &seen = statuses[id];
                // Compares with the last entry only: progress updates within one state add
                // nothing, but a return to an earlier state would show up as a new entry.
                if (seen.isEmpty() || seen.constLast() != file->status)
                    seen.append(file->status);
            });

            ExplorerState::Dependencies deps;
            // The state gets plain addresses of this Page's members, so it must not outlive them.
            deps.store = store;
            deps.jobs = &jobs;
            deps.files = &files;
            deps.queue = &queue;
            deps.jobEnvironment.resourceDirectory = env.resourceDirectory();
            ExplorerState::Hooks hooks;
            hooks.showErrorDialog = [this] { ++errorDialogs; };
            hooks.showSuccessInfoBar = [this] { ++infoBars; };
            // Stands in for the dialog and answers at once. Positions in `pick` must lie within
            // the offered entries, and an empty `pick` answers with an empty choice.
            hooks.pickPlaylistEntries = [this](QList<VideoInfo> entries, auto onPicked) {
                offered = entries;
                QList<VideoInfo> picked;
                for (const int i : pick)
                    picked.append(entries.at(i));
                onPicked(picked);
            };
            // The single-link test finds this 6 again among the parent folders of its record.
            state = std::make_unique<ExplorerState>(6, deps, hooks);
        }
        // Ends the state first, while the counters and lists its hooks write to still exist. They
        // are declared after it and would otherwise be destroyed before it.
        ~Page() { state.reset(); }
        QString base() const { return dir.filePath(QStringLiteral("Reelvault")); }
        // True once there is a record and each one has ended, failed ones included. A failed job
        // thus ends the wait early instead of using up the timeout, and the tests check the status
        // itself afterwards.
        bool allSuccessful() const {
            const QList<YdlFileListing> files = store->listAllFiles();
            return !files.isEmpty() &&
                   std::all_of(files.cbegin(), files.cend(), [](const YdlFileListing &f) {
                       return f.downloadStatus() == DownloadStatus::successful ||
                              f.downloadStatus() == DownloadStatus::failed;
                   });
        }
    };

    QUrl page(const QString &slug, const QString &title) {
        return m_site.addVideoPage(slug, {.title = title, .mediaPath = m_clip, .seconds = 3});
    }

private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(realToolsAvailable(),
                          "yt-dlp, ffmpeg and ffprobe must be installed for end-to-end tests");
        QVERIFY(m_site.start());
        // A short, tiny picture keeps the several downloads of this file quick.
        m_clip = m_site.addClip(QStringLiteral("tiny.mp4"), {.seconds = 3, .size = {160, 90}});
        QVERIFY(!m_clip.isEmpty());
    }

    void singleLink() {
        Page p;
        const QUrl link = page(QStringLiteral("harbour"), QStringLiteral("Harbour lights"));
        testsupport::waitForTask(p.state->onDownload(link.toString()));
        // The info bar comes when the job succeeds, so the record and the file can be read after
        // this.
        QTRY_COMPARE_WITH_TIMEOUT(p.infoBars, 1, kJobTimeoutMs);

        const QList<YdlFileListing> files = p.store->listAllFiles();
        QCOMPARE(files.size(), 1);
        const YdlFile done = *p.store->getFile(files.constFirst().id);
        QCOMPARE(done.status, qint64(DownloadStatus::successful));
        QCOMPARE(done.url, link.toString());
        QCOMPARE(done.format, QStringLiteral("mp4"));
        QCOMPARE(done.path, p.base() + QStringLiteral("/Harbour lights.mp4"));
        QVERIFY(QFileInfo(done.path).isFile());
        QCOMPARE(done.percentDownloaded, 100.0);
        // yt-dlp reports the 74 KB clip in doubling blocks (1, 3, 7, 15 KiB...), so a progress
        // step above 10 % comes before the end.
        QCOMPARE(p.statuses.value(done.id), (QList<qint64>{qint64(DownloadStatus::fetching),
                                                           qint64(DownloadStatus::downloading),
                                                           qint64(DownloadStatus::processing),
                                                           qint64(DownloadStatus::successful)}));
        QCOMPARE(p.errorDialogs, 0);
        // Only the result is left in the download folder.
        QCOMPARE(QDir(p.base()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Harbour lights.mp4")});
        // Sorted first, so that the check does not depend on the order in which the folders are
        // stored.
        QCOMPARE(sorted(done.parentFolders), (QList<qint64>{1, 3, 6}));
    }

    void playlistFeed() {
        Page p;
        const QUrl feed = m_site.addPlaylistFeed(
            QStringLiteral("trip"), QStringLiteral("Road trip"),
            {{QStringLiteral("Dawn"), page(QStringLiteral("dawn"), QStringLiteral("Dawn"))},
             {QStringLiteral("Noon"), page(QStringLiteral("noon"), QStringLiteral("Noon"))},
             {QStringLiteral("Dusk"), page(QStringLiteral("dusk"), QStringLiteral("Dusk"))}});

        // Lists the feed without downloading, to check the entries and the title apart from the
        // page's flow.
        const QList<VideoInfo> listed =
            testsupport::waitForTask(p.state->fetchPlaylist(feed.toString()));
        QCOMPARE(listed.size(), 3);
        QCOMPARE(p.state->playlistTitle(), QStringLiteral("Road trip"));
        QCOMPARE(listed.at(1).title.value_or(QString()), QStringLiteral("Noon"));
        QVERIFY(listed.at(2).url.value_or(QString()).endsWith(QLatin1String("/watch/dusk")));

        // Through the page's flow: pick Dusk, then Dawn.
        p.pick = {2, 0};
        testsupport::waitForTask(p.state->onDownload(feed.toString()));
        // The choice is offered all three entries, although only two are picked.
        QCOMPARE(p.offered.size(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(p.allSuccessful(), kJobTimeoutMs);

        // The playlist gets a folder of its own under folder 4, named after the feed.
        const QList<YdlFolder> folders = p.store->getFoldersByParent(4);
        QCOMPARE(folders.size(), 1);
        QCOMPARE(folders.constFirst().name, QStringLiteral("Road trip"));
        // The picks {2, 0} hand over Dusk, then Dawn. Records are made from the end of that list,
        // so Dawn comes first here and Dusk second.
        const QList<qint64> ids = folders.constFirst().files;
        QCOMPARE(ids.size(), 2);
        QCOMPARE(p.store->listAllFiles().size(), 2);
        // Made last to first: Dawn has the lower id.
        const YdlFile dawn = *p.store->getFile(ids.at(0));
        const YdlFile dusk = *p.store->getFile(ids.at(1));
        QCOMPARE(dawn.title, QStringLiteral("Dawn"));
        QCOMPARE(dusk.title, QStringLiteral("Dusk"));
        for (const YdlFile &file : {dawn, dusk}) {
            QCOMPARE(file.status, qint64(DownloadStatus::successful));
            QVERIFY(QFileInfo(file.path).isFile());
        }
        QCOMPARE(p.errorDialogs, 0);
        // One info bar for each finished download, not one for the playlist.
        QCOMPARE(p.infoBars, 2);
    }

    // A video page whose link happens to carry "list": the listing finds no entries.
    void videoLinkLookingLikeAPlaylist() {
        Page p;
        QUrl link = page(QStringLiteral("single"), QStringLiteral("Just one"));
        link.setQuery(QStringLiteral("list=none"));
        // Counted before the attempt, so the comparison below shows that the failed listing left
        // no empty playlist folder behind.
        const int folders = p.store->getAllFolders().size();
        testsupport::waitForTask(p.state->onDownload(link.toString()));
        QCOMPARE(p.errorDialogs, 1);
        // The loading state must end after the error too, not just after a successful start.
        QVERIFY(!p.state->isLoading());
        QVERIFY(p.offered.isEmpty());
        QCOMPARE(p.store->listAllFiles().size(), 0);
        QCOMPARE(p.store->getAllFolders().size(), folders);
        QCOMPARE(QDir(p.base()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

private:
    // Takes the list by value, so the record's own order stays as it was.
    static QList<qint64> sorted(QList<qint64> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

QTEST_GUILESS_MAIN(TestE2eExplorerState)
#include "test_e2e_explorer_state.moc"
