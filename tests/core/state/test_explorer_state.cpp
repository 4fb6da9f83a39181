// The download page's logic against a library in a temporary folder and a fake downloader: a
// small sh script that answers the playlist listing from a file the test writes and fails every
// metadata step, noting each call, so the order in which jobs reach the queue can be read back.
// The real tools run in tests/e2e/test_e2e_explorer_state.cpp.

#include "core/download/download_jobs.h"
#include "core/download/queue_download_services.h"
#include "core/files/file_service.h"
#include "core/library/library_store.h"
#include "core/settings/storage_services.h"
#include "core/state/explorer_state.h"
#include "core/state/home_provider.h"
#include "core/util/format_date.h"
#include "support/coro_wait.h"
#include "support/environment.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Points the desktop's trash (HOME and XDG_DATA_HOME) at `root` for the life of the object; an
// unusable one sits under a plain file, so it can never be made.
class TestTrash {
public:
    enum Kind { usable, unusable };
    explicit TestTrash(const QString &root, Kind kind = usable)
        : m_home(qgetenv("HOME"))
        , m_data(qgetenv("XDG_DATA_HOME")) {
        QString data = root + QStringLiteral("/data-home");
        if (kind == unusable) {
            QFile blocker(root + QStringLiteral("/not-a-folder"));
            blocker.open(QIODevice::WriteOnly);
            data = blocker.fileName() + QStringLiteral("/data-home");
        }
        m_files = data + QStringLiteral("/Trash/files");
        qputenv("HOME", root.toLocal8Bit());
        qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    }
    ~TestTrash() {
        qputenv("HOME", m_home);
        if (m_data.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_data);
    }
    QString files() const { return m_files; }

private:
    QByteArray m_home, m_data;
    QString m_files;
};

// "list" for the playlist listing (it asks for -J), "info" for a job's metadata step, which
// always fails so that the job ends at once and the next queued one starts.
const QStringList kFakeTool = {
    QStringLiteral("#!/bin/sh"),
    QStringLiteral("d=$(dirname \"$0\")"),
    QStringLiteral("case \" $* \" in *\" -J \"*) step=list ;; *) step=info ;; esac"),
    QStringLiteral("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$d/$step.args\""),
    QStringLiteral("printf '%s\\n' \"$step $*\" >> \"$d/calls\""),
    QStringLiteral("if [ $step = list ]; then cat \"$d/answer.json\"; exit $(cat \"$d/code\"); fi"),
    QStringLiteral("echo 'ERROR: no such video' >&2"),
    QStringLiteral("exit 1"),
};

QString pageUrl(int n) {
    return QStringLiteral("http://127.0.0.1:9/watch/clip%1").arg(n);
}

QJsonObject entryJson(int n) {
    return {{QStringLiteral("_type"), QStringLiteral("url")},
            {QStringLiteral("url"), pageUrl(n)},
            {QStringLiteral("title"), QStringLiteral("Clip %1").arg(n)}};
}

QByteArray playlistAnswer(int entries, const QString &title = QStringLiteral("My mix")) {
    QJsonArray list;
    for (int i = 1; i <= entries; ++i)
        list.append(entryJson(i));
    return QJsonDocument(QJsonObject{{QStringLiteral("_type"), QStringLiteral("playlist")},
                                     {QStringLiteral("title"), title},
                                     {QStringLiteral("entries"), list}})
        .toJson(QJsonDocument::Compact);
}

VideoInfo entry(int n) {
    return VideoInfo::fromJson(entryJson(n));
}

QList<qint64> sorted(QList<qint64> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

using Setter = std::function<void(ExplorerState &)>;

} // namespace

Q_DECLARE_METATYPE(DownloadOptionsMapper)
Q_DECLARE_METATYPE(Setter)

class TestExplorerState : public QObject {
    Q_OBJECT

    // One library with its six root folders, a download folder, a settings store, a queue of
    // one slot and the fake tool, per test function.
    struct Harness {
        TestEnvironment env;
        QTemporaryDir dir;
        std::shared_ptr<LibraryStore> store;
        DownloadJobs jobs;
        FileService files;
        QueueDownloadServices queue{1};
        StorageService storage;
        int errorDialogs = 0;
        int infoBars = 0;
        int paneMoves = 0;
        bool shown = true;
        QList<QList<VideoInfo>> offered; // what the playlist picker was given

        Harness()
            : storage(dir.filePath(QStringLiteral("settings"))) {
            store = std::shared_ptr<LibraryStore>(LibraryStore::create(dir.filePath("db")));
            for (YdlFolder folder : HomeProvider::rootFolders())
                store->addFolder(folder);
            storage.load();
            QDir(dir.path()).mkpath(QStringLiteral("base"));
            QDir(dir.path()).mkpath(QStringLiteral("fake"));
            files.init(base());
            QFile tool(toolPath());
            tool.open(QIODevice::WriteOnly);
            tool.write(kFakeTool.join(QLatin1Char('\n')).toUtf8() + '\n');
            tool.close();
            tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            answer(playlistAnswer(3));
        }

        QString base() const { return dir.filePath(QStringLiteral("base")); }
        QString fake(const QString &name) const {
            return dir.filePath(QStringLiteral("fake/") + name);
        }
        QString toolPath() const { return fake(QStringLiteral("yt-dlp")); }
        void answer(const QByteArray &json, int exitCode = 0) {
            QFile file(fake(QStringLiteral("answer.json")));
            file.open(QIODevice::WriteOnly);
            file.write(json);
            QFile code(fake(QStringLiteral("code")));
            code.open(QIODevice::WriteOnly);
            code.write(QByteArray::number(exitCode));
        }
        QStringList calls() const {
            QFile file(fake(QStringLiteral("calls")));
            if (!file.open(QIODevice::ReadOnly))
                return {};
            return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }

        std::unique_ptr<ExplorerState> make(qint64 folderId = 6) {
            ExplorerState::Dependencies deps;
            deps.store = store;
            deps.jobs = &jobs;
            deps.files = &files;
            deps.queue = &queue;
            deps.storage = &storage;
            deps.jobEnvironment.ytDlpPath = toolPath();
            deps.jobEnvironment.resourceDirectory = env.resourceDirectory();
            ExplorerState::Hooks hooks;
            hooks.showErrorDialog = [this] { ++errorDialogs; };
            hooks.showSuccessInfoBar = [this] { ++infoBars; };
            hooks.moveDownloadPane = [this] { ++paneMoves; };
            hooks.isShown = [this] { return shown; };
            hooks.pickPlaylistEntries = [this](QList<VideoInfo> entries, auto) {
                offered.append(entries);
            };
            return std::make_unique<ExplorerState>(folderId, deps, hooks);
        }
        int fileCount() const { return store->listAllFiles().size(); }
    };

private Q_SLOTS:
    // --- New records -------------------------------------------------------------------------

    void newRecordFields_data() {
        QTest::addColumn<DownloadOptionsMapper>("options");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("quality");
        const DownloadOptionsMapper defaults;
        QTest::newRow("video format") << defaults.set({.vSize = VideoSize::v1080p}) << "mp4"
                                      << "1080";
        QTest::newRow("audio format keeps the video size")
            << defaults.set({.aBitrate = AudioBitrate::a320k, .aFormat = AudioFormat::m4a}) << "m4a"
            << "720";
        DownloadOptionsMapper none = defaults;
        none.vFormat.reset();
        none.aFormat.reset();
        QTest::newRow("no format") << none << ""
                                   << "720";
    }
    void newRecordFields() {
        QFETCH(DownloadOptionsMapper, options);
        QFETCH(QString, format);
        QFETCH(QString, quality);
        const QString link = QStringLiteral("https://127.0.0.1/watch?v=1");
        const YdlFile record = ExplorerState::initialVideoDetail(link, options);
        QCOMPARE(record.format, format);
        QCOMPARE(record.videoQuality, quality);
        QCOMPARE(record.url, link);
        QCOMPARE(record.id, 0);
        QCOMPARE(record.status, qint64(DownloadStatus::fetching));
        QCOMPARE(record.percentDownloaded, 0.0);
        QVERIFY(record.title.isEmpty());
        QVERIFY(record.path.isEmpty());
        QVERIFY(record.parentFolders.isEmpty());
        QCOMPARE(record.updatedAt, formatDateString(QDate::currentDate()));
        QVERIFY2(QRegularExpression(QStringLiteral("^[1-9]\\d?-[1-9]\\d?-\\d{4}$"))
                     .match(record.updatedAt)
                     .hasMatch(),
                 qPrintable(record.updatedAt));
    }

    void folderMembership_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("inPlaylist");
        QTest::addColumn<QList<qint64>>("order");
        QTest::newRow("mp3") << "mp3" << false << QList<qint64>{1, 6, 2};
        QTest::newRow("wav") << "wav" << false << QList<qint64>{1, 6, 2};
        QTest::newRow("mp4") << "mp4" << false << QList<qint64>{1, 6, 3};
        QTest::newRow("empty format joins Video") << "" << false << QList<qint64>{1, 6, 3};
        QTest::newRow("playlist folder first") << "m4a" << true << QList<qint64>{-1, 1, 6, 2};
    }
    void folderMembership() {
        QFETCH(QString, format);
        QFETCH(bool, inPlaylist);
        QFETCH(QList<qint64>, order);
        Harness h;
        auto state = h.make();
        std::optional<qint64> playlist;
        if (inPlaylist) {
            playlist =
                h.store->addFolder(YdlFolder(QStringLiteral("assets/svg/ic_folder.svg"),
                                             QStringLiteral("Mix"), YdlFolderType::defaultFolder));
            order.replace(0, *playlist);
        }
        YdlFile record = state->initialVideoDetail(QStringLiteral("https://127.0.0.1/v"));
        record.format = format;
        QCOMPARE(ExplorerState::folderIdsFor(record, playlist), order);

        const std::optional<YdlFile> stored = state->onAddListDownloadItem(record, playlist);
        QVERIFY(stored && stored->id > 0);
        QCOMPARE(sorted(h.store->getFile(stored->id)->parentFolders), sorted(order));
        for (const qint64 id : order)
            QCOMPARE(h.store->getFolderById(id)->files, QList<qint64>{stored->id});
    }

    // A root folder or the playlist folder missing: nothing is stored and no job starts.
    void missingFolderStoresNothing_data() {
        QTest::addColumn<qint64>("deleted");
        QTest::addColumn<qint64>("playlistFolder");
        QTest::newRow("Download") << qint64(6) << qint64(0);
        QTest::newRow("Video") << qint64(3) << qint64(0);
        QTest::newRow("unknown playlist folder") << qint64(0) << qint64(999);
    }
    void missingFolderStoresNothing() {
        QFETCH(qint64, deleted);
        QFETCH(qint64, playlistFolder);
        Harness h;
        if (deleted)
            h.store->deleteFolder(deleted);
        auto state = h.make();
        const YdlFile record = state->initialVideoDetail(QStringLiteral("https://127.0.0.1/v"));
        const std::optional<qint64> playlist =
            playlistFolder ? std::optional<qint64>(playlistFolder) : std::nullopt;
        QVERIFY(!state->onAddListDownloadItem(record, playlist));
        QCOMPARE(h.fileCount(), 0);
        if (playlist)
            return;
        testsupport::waitForTask(state->onDownloadVideo(QStringLiteral("https://127.0.0.1/v")));
        QCOMPARE(h.fileCount(), 0);
        QCOMPARE(h.paneMoves, 0);
        QVERIFY(h.calls().isEmpty());
        QVERIFY(!h.jobs.job(1));
    }

    // Without a queue the job cannot start: the record stays stored as fetching (start-up
    // marks it paused next time) and the view stays where it is.
    void jobThatCannotBeQueuedLeavesTheRecord() {
        Harness h;
        ExplorerState::Dependencies deps;
        deps.store = h.store;
        deps.files = &h.files;
        ExplorerState::Hooks hooks;
        hooks.moveDownloadPane = [&h] { ++h.paneMoves; };
        ExplorerState state(6, deps, hooks);
        testsupport::waitForTask(state.onDownloadVideo(QStringLiteral("https://127.0.0.1/v")));
        const QList<YdlFileListing> files = h.store->listAllFiles();
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.constFirst().status, qint64(DownloadStatus::fetching));
        QCOMPARE(h.paneMoves, 0);
    }

    // --- Which flow a link takes -------------------------------------------------------------

    void linkRouting_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("flow"); // "single", "playlist" or "" (nothing happens)
        QTest::newRow("list and index: single") << "http://127.0.0.1:9/watch?v=abc&list=PL1&index=2"
                                                << "single";
        QTest::newRow("list alone: playlist") << "http://127.0.0.1:9/playlist?list=PL1"
                                              << "playlist";
        QTest::newRow("list in a path word: playlist")
            << "http://127.0.0.1:9/shows/checklist/episode-4"
            << "playlist";
        QTest::newRow("plain video: single") << "http://127.0.0.1:9/watch/clip1"
                                             << "single";
        QTest::newRow("ftp") << "ftp://127.0.0.1/list"
                             << "";
        QTest::newRow("no scheme") << "127.0.0.1/watch?list=1"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void linkRouting() {
        QFETCH(QString, link);
        QFETCH(QString, flow);
        Harness h;
        auto state = h.make();
        QSignalSpy loading(state.get(), &ExplorerState::loadingChanged);
        testsupport::waitForTask(state->onDownload(link));
        if (flow.isEmpty()) {
            QVERIFY(h.calls().isEmpty());
            QCOMPARE(h.fileCount(), 0);
            QCOMPARE(loading.count(), 0);
            QCOMPARE(h.paneMoves + h.errorDialogs + int(h.offered.size()), 0);
        } else if (flow == QLatin1String("single")) {
            // The record was stored and its job queued: the fake fails the metadata step, which
            // opens the error dialog and removes the record.
            QCOMPARE(h.paneMoves, 1);
            QVERIFY(h.jobs.job(1));
            QTRY_COMPARE(h.errorDialogs, 1);
            QCOMPARE(h.calls().size(), 1);
            QVERIFY(h.calls().constFirst().startsWith(QLatin1String("info ")));
            QVERIFY(h.calls().constFirst().contains(link));
            QCOMPARE(loading.count(), 0);
            QTRY_COMPARE(h.fileCount(), 0);
        } else {
            QCOMPARE(h.calls().size(), 1);
            QVERIFY(h.calls().constFirst().startsWith(QLatin1String("list ")));
            QCOMPARE(loading.count(), 2);
            QCOMPARE(loading.at(0).at(0).toBool(), true);
            QCOMPARE(loading.at(1).at(0).toBool(), false);
            QVERIFY(!state->isLoading());
            QCOMPARE(h.offered.size(), 1);
            QCOMPARE(h.offered.constFirst().size(), 3);
            QCOMPARE(h.fileCount(), 0);
            QCOMPARE(h.paneMoves, 0);
        }
    }

    // --- Options row -------------------------------------------------------------------------

    void optionsRowWrittenAtCreation() {
        Harness h;
        QVERIFY(!h.store->getSettingDownload());
        auto state = h.make();
        QCOMPARE(state->config(), DownloadOptionsMapper{});
        QVERIFY(h.store->getSettingDownload());
        QCOMPARE(*h.store->getSettingDownload(), toSettingDownload(DownloadOptionsMapper{}));

        // A stored row is read back (link empty), and written again as it was read.
        const DownloadOptionsMapper stored =
            DownloadOptionsMapper{}.set({.startTime = QStringLiteral("00:01:30"),
                                         .useStartTime = false,
                                         .aBitrate = AudioBitrate::a256k,
                                         .aFormat = AudioFormat::wav});
        h.store->putSettingDownload(toSettingDownload(stored));
        QSignalSpy written(h.store.get(), &LibraryStore::settingDownloadChanged);
        auto again = h.make(2);
        QCOMPARE(again->config(), stored);
        QCOMPARE(written.count(), 1);
    }

    void setters_data() {
        QTest::addColumn<Setter>("setter");
        QTest::addColumn<DownloadOptionsMapper>("expected");
        QTest::addColumn<bool>("saved");
        const DownloadOptionsMapper d;
        QTest::newRow("setYtUrl") << Setter([](ExplorerState &s) {
            s.setYtUrl(QStringLiteral("https://127.0.0.1/v"));
        }) << d.set({.ytUrl = QStringLiteral("https://127.0.0.1/v")})
                                  << false;
        QTest::newRow("setAudioFormat")
            << Setter([](ExplorerState &s) { s.setAudioFormat(AudioFormat::mp3); })
            << d.set({.dlVideo = false, .dlAudio = true, .aFormat = AudioFormat::mp3}) << true;
        QTest::newRow("setVideoFormat")
            << Setter([](ExplorerState &s) { s.setVideoFormat(VideoFormat::mkv); })
            << d.set({.vFormat = VideoFormat::mkv}) << true;
        QTest::newRow("setVideoSize")
            << Setter([](ExplorerState &s) { s.setVideoSize(VideoSize::v144p); })
            << d.set({.vSize = VideoSize::v144p}) << true;
        QTest::newRow("setAudioBitrate")
            << Setter([](ExplorerState &s) { s.setAudioBitrate(AudioBitrate::a64k); })
            << d.set({.aBitrate = AudioBitrate::a64k}) << true;
        QTest::newRow("setStartTime")
            << Setter([](ExplorerState &s) { s.setStartTime(QStringLiteral("00:01:30")); })
            << d.set({.startTime = QStringLiteral("00:01:30")}) << true;
        QTest::newRow("setEndTime")
            << Setter([](ExplorerState &s) { s.setEndTime(QStringLiteral("00:02:00")); })
            << d.set({.endTime = QStringLiteral("00:02:00")}) << true;
        QTest::newRow("setUseStartTime")
            << Setter([](ExplorerState &s) { s.setUseStartTime(false); })
            << d.set({.useStartTime = false}) << true;
        // The download form's one report: the link alone is not stored, with an option it is.
        QTest::newRow("editOptions link")
            << Setter([](ExplorerState &s) { s.editOptions({.ytUrl = QStringLiteral("l")}); })
            << d.set({.ytUrl = QStringLiteral("l")}) << false;
        QTest::newRow("editOptions format") << Setter([](ExplorerState &s) {
            s.editOptions({.dlVideo = false, .dlAudio = true, .aFormat = AudioFormat::wav});
        }) << d.set({.dlVideo = false, .dlAudio = true, .aFormat = AudioFormat::wav})
                                            << true;
        QTest::newRow("setUseEndTime") << Setter([](ExplorerState &s) { s.setUseEndTime(false); })
                                       << d.set({.useEndTime = false}) << true;
    }
    void setters() {
        QFETCH(Setter, setter);
        QFETCH(DownloadOptionsMapper, expected);
        QFETCH(bool, saved);
        Harness h;
        auto state = h.make();
        QSignalSpy written(h.store.get(), &LibraryStore::settingDownloadChanged);
        QSignalSpy changed(state.get(), &ExplorerState::configChanged);
        setter(*state);
        QCOMPARE(state->config(), expected);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(written.count(), saved ? 1 : 0);
        QVERIFY(h.store->getSettingDownload());
        QCOMPARE(*h.store->getSettingDownload(),
                 toSettingDownload(saved ? expected : DownloadOptionsMapper{}));
    }

    // A job made before an option changes keeps the options it was made with.
    void jobKeepsItsOptions() {
        Harness h;
        auto state = h.make();
        state->setAudioFormat(AudioFormat::mp3);
        const std::optional<YdlFile> record = state->onAddListDownloadItem(
            state->initialVideoDetail(QStringLiteral("http://127.0.0.1:9/x")));
        QVERIFY(record);
        state->downloadVideo(*record);
        state->setVideoFormat(VideoFormat::webm);
        const auto job = h.jobs.job(record->id);
        QCOMPARE(job->config().aFormat, std::optional<AudioFormat>(AudioFormat::mp3));
        QCOMPARE(job->baseDir(), h.base());
        QTRY_COMPARE(h.errorDialogs, 1);
    }

    // --- Update and removal callbacks --------------------------------------------------------

    void updateShowsInfoBarForSuccess_data() {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("infoBars");
        QTest::newRow("successful") << qint64(DownloadStatus::successful) << true << 1;
        QTest::newRow("successful, page hidden")
            << qint64(DownloadStatus::successful) << false << 0;
        QTest::newRow("downloading") << qint64(DownloadStatus::downloading) << true << 0;
    }
    void updateShowsInfoBarForSuccess() {
        QFETCH(qint64, status);
        QFETCH(bool, shown);
        QFETCH(int, infoBars);
        Harness h;
        auto state = h.make();
        h.shown = shown;
        YdlFile record = *state->onAddListDownloadItem(
            state->initialVideoDetail(QStringLiteral("https://127.0.0.1/v")));
        record.status = status;
        record.percentDownloaded = 42;
        state->onUpdateFile(record);
        QCOMPARE(h.store->getFile(record.id)->status, status);
        QCOMPARE(h.store->getFile(record.id)->percentDownloaded, 42.0);
        QCOMPARE(h.infoBars, infoBars);
    }

    void removeFinishedAndUnfinished() {
        Harness h;
        // A trash of the test's own (the desktop's is found through these two).
        const TestTrash trash(h.base());
        auto state = h.make();
        auto add = [&](DownloadStatus status, const QString &path) {
            YdlFile record = *state->onAddListDownloadItem(
                state->initialVideoDetail(QStringLiteral("https://127.0.0.1/v")));
            record.status = qint64(status);
            record.path = path;
            h.store->updateFile(record);
            return record.id;
        };
        auto write = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
        };

        // Finished: its result file goes, and so does the record.
        const QString result = h.base() + QStringLiteral("/Song.mp3");
        QVERIFY(write(result));
        const qint64 finished = add(DownloadStatus::successful, result);
        // With a subtitle file kept beside it, which goes with it.
        const QString subtitles = h.base() + QStringLiteral("/Song.en.vtt");
        QVERIFY(write(subtitles));
        YdlFile withSubtitles = *h.store->getFile(finished);
        withSubtitles.subtitleFiles = QStringLiteral(R"(["%1"])").arg(subtitles);
        h.store->updateFile(withSubtitles);
        // Unfinished: its job directory with the job's files goes.
        const qint64 unfinished = add(DownloadStatus::paused, {});
        const QString jobDir = h.base() + QLatin1Char('/') + QString::number(unfinished);
        QVERIFY(QDir().mkpath(jobDir));
        QVERIFY(write(jobDir + QLatin1Char('/') + FileService::kJobDirectoryMarker));
        QVERIFY(write(jobDir + QStringLiteral("/meta.info.json")));
        QVERIFY(write(jobDir + QStringLiteral("/input.mp4.part")));
        // A finished record whose file another record also names: the file stays.
        const QString shared = h.base() + QStringLiteral("/Shared.mp4");
        QVERIFY(write(shared));
        const qint64 first = add(DownloadStatus::successful, shared);
        const qint64 second = add(DownloadStatus::successful, shared);
        // A finished record whose file is already gone.
        const qint64 gone = add(DownloadStatus::successful, h.base() + QStringLiteral("/x.mp4"));

        QVERIFY(state->onRemoveFile(finished));
        QVERIFY(!QFile::exists(result));
        QVERIFY(!h.store->getFile(finished));
        // Not erased: in the trash, with what it held.
        QCOMPARE(readAll(trash.files() + QStringLiteral("/Song.mp3")), QByteArray("x"));
        const QByteArray info =
            readAll(trash.files() + QStringLiteral("/../info/Song.mp3.trashinfo"));
        QVERIFY2(info.startsWith("[Trash Info]\nPath=") &&
                     info.contains("/Song.mp3\nDeletionDate="),
                 info.constData());
        QVERIFY(!QFile::exists(subtitles));
        QCOMPARE(readAll(trash.files() + QStringLiteral("/Song.en.vtt")), QByteArray("x"));

        QVERIFY(state->onRemoveFile(unfinished));
        QVERIFY(!QFileInfo::exists(jobDir));
        QVERIFY(!h.store->getFile(unfinished));

        QVERIFY(state->onRemoveFile(first));
        QVERIFY(QFile::exists(shared));
        QVERIFY(state->onRemoveFile(second));
        QVERIFY(!QFile::exists(shared));

        QVERIFY(state->onRemoveFile(gone));
        QVERIFY(!state->onRemoveFile(gone));
        QCOMPARE(h.fileCount(), 0);
        for (const qint64 folder : {1, 6, 3, 2})
            QVERIFY(h.store->getFolderById(folder)->files.isEmpty());
    }

    // Without a trash to take it, a removed item's file stays where it is, and the page hears.
    void fileWithoutATrashStays() {
        Harness h;
        const TestTrash trash(h.base(), TestTrash::unusable);
        auto state = h.make();
        QStringList kept;
        ExplorerState::Hooks hooks = state->hooks();
        hooks.fileKeptOnDisk = [&kept](const QString &path, const QString &) { kept << path; };
        state->setHooks(hooks);
        const QString result = h.base() + QStringLiteral("/Song.mp3");
        QFile file(result);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
        file.close();
        YdlFile record = *state->onAddListDownloadItem(
            state->initialVideoDetail(QStringLiteral("https://127.0.0.1/v")));
        record.status = qint64(DownloadStatus::successful);
        record.path = result;
        h.store->updateFile(record);

        QVERIFY(state->onRemoveFile(record.id));
        QVERIFY(!h.store->getFile(record.id));
        QCOMPARE(readAll(result), QByteArray("x"));
        QCOMPARE(kept, QStringList{result});
    }

    // Deleting an unfinished record cleans only the folders its job made (they carry the job's
    // marker); a "<id>" folder without it is the user's, even with job-like file names in it.
    void removingAnUnfinishedRecordKeepsTheUsersFolders_data() {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QStringList>("entries"); // below the download folder; <I> = the id
        QTest::addColumn<QStringList>("left");
        const QString marker = QString::fromLatin1(FileService::kJobDirectoryMarker);
        const QStringList userFolder{"<I>/meta.info.json", "<I>/input.mp4", "<I>/output.mp4"};
        const QStringList jobFolder{"<I>/" + marker, "<I>/meta.info.json", "<I>/input.mp4.part"};
        const QStringList suffixed{"<I>/output.mp4", "<I>_1/" + marker, "<I>_1/input.mp4"};
        for (const DownloadStatus status : {DownloadStatus::failed, DownloadStatus::paused}) {
            const QByteArray name = status == DownloadStatus::failed ? "failed" : "paused";
            const auto row = [&name](const char *what) -> QTestData & {
                return QTest::newRow(QByteArray(name + ", " + what).constData());
            };
            row("<id> without marker") << qint64(status) << userFolder << userFolder;
            row("<id> with marker") << qint64(status) << jobFolder << QStringList{};
            row("user's <id> and the job's <id>_n")
                << qint64(status) << suffixed << QStringList{"<I>/output.mp4"};
        }
    }
    void removingAnUnfinishedRecordKeepsTheUsersFolders() {
        QFETCH(qint64, status);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, left);
        Harness h;
        auto state = h.make();
        YdlFile record = *state->onAddListDownloadItem(
            state->initialVideoDetail(QStringLiteral("https://127.0.0.1/v")));
        record.status = status;
        h.store->updateFile(record);
        const QString id = QString::number(record.id);
        for (QString entry : entries) {
            const QString path = h.base() + QLatin1Char('/') + entry.replace("<I>", id);
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(state->onRemoveFile(record.id));
        QVERIFY(!h.store->getFile(record.id));
        QStringList remaining;
        QDirIterator it(h.base(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            remaining.append(QDir(h.base()).relativeFilePath(it.next()));
        remaining.sort();
        for (QString &entry : left)
            entry.replace("<I>", id);
        left.sort();
        QCOMPARE(remaining, left);
    }

    // --- Playlists ---------------------------------------------------------------------------

    void fetchPlaylistAnswers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("entries"); // -1: the listing fails with "Error"
        QTest::newRow("three entries") << playlistAnswer(3) << 0 << 3;
        QTest::newRow("empty playlist") << playlistAnswer(0) << 0 << 0;
        QTest::newRow("120 entries give 50") << playlistAnswer(120) << 0 << 50;
        QTest::newRow("tool fails") << playlistAnswer(3) << 1 << -1;
        QTest::newRow("not JSON") << QByteArray("oops") << 0 << -1;
        QTest::newRow("single video, no entries")
            << QJsonDocument(entryJson(1)).toJson(QJsonDocument::Compact) << 0 << -1;
        QTest::newRow("no title") << QByteArray("{\"entries\":[]}") << 0 << -1;
        QTest::newRow("title not a text") << QByteArray("{\"title\":5,\"entries\":[]}") << 0 << -1;
        QTest::newRow("entries not a list")
            << QByteArray("{\"title\":\"t\",\"entries\":{}}") << 0 << -1;
        QTest::newRow("entry not an object")
            << QByteArray("{\"title\":\"t\",\"entries\":[1]}") << 0 << -1;
        QTest::newRow("entry of the wrong type")
            << QByteArray("{\"title\":\"t\",\"entries\":[{\"url\":\"http://a/\",\"title\":7}]}")
            << 0 << -1;
    }
    void fetchPlaylistAnswers() {
        QFETCH(QByteArray, answer);
        QFETCH(int, exitCode);
        QFETCH(int, entries);
        Harness h;
        h.answer(answer, exitCode);
        auto state = h.make();
        const QString link = QStringLiteral("http://127.0.0.1:9/feed?list=mix");
        try {
            const QList<VideoInfo> listed = testsupport::waitForTask(state->fetchPlaylist(link));
            QCOMPARE(int(listed.size()), entries);
            QCOMPARE(state->playlistTitle(), QStringLiteral("My mix"));
            if (entries > 0) {
                QCOMPARE(listed.constFirst().url.value_or(QString()), pageUrl(1));
                QCOMPARE(listed.constLast().title.value_or(QString()),
                         QStringLiteral("Clip %1").arg(entries));
            }
        } catch (const PlaylistListingError &error) {
            QCOMPARE(entries, -1);
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Error"));
            QVERIFY(state->playlistTitle().isEmpty());
        }
        // No shell, the link last after "--" so that it can never be read as an option.
        QFile args(h.fake(QStringLiteral("list.args")));
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 ExplorerState::playlistListingArguments(link));
        QCOMPARE(ExplorerState::playlistListingArguments(link).mid(0, 6),
                 (QStringList{"--flat-playlist", "--no-clean-info", "--skip-download",
                              "--playlist-end", "50", "-J"}));
        // Nothing is left behind in the download folder.
        QCOMPARE(QDir(h.base()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void fetchPlaylistRefusesNonHttpLinks() {
        Harness h;
        auto state = h.make();
        for (const QString &link :
             {QStringLiteral("--exec=touch /tmp/x"), QStringLiteral("file:///etc/passwd?list=1")}) {
            QVERIFY_THROWS_EXCEPTION(PlaylistListingError,
                                     testsupport::waitForTask(state->fetchPlaylist(link)));
        }
        QVERIFY(h.calls().isEmpty());
    }

    void failedListingShowsErrorAndCreatesNothing() {
        Harness h;
        h.answer(QJsonDocument(entryJson(1)).toJson(QJsonDocument::Compact));
        auto state = h.make();
        const int folders = h.store->getAllFolders().size();
        QSignalSpy loading(state.get(), &ExplorerState::loadingChanged);
        testsupport::waitForTask(state->onDownload(QStringLiteral("http://127.0.0.1:9/w?list=1")));
        QCOMPARE(h.errorDialogs, 1);
        QCOMPARE(loading.count(), 2);
        QVERIFY(!state->isLoading());
        QVERIFY(h.offered.isEmpty());
        QCOMPARE(h.fileCount(), 0);
        QCOMPARE(h.store->getAllFolders().size(), folders);

        // A hidden page skips the dialog but still clears the overlay.
        h.shown = false;
        testsupport::waitForTask(state->onDownload(QStringLiteral("http://127.0.0.1:9/w?list=1")));
        QCOMPARE(h.errorDialogs, 1);
        QVERIFY(!state->isLoading());
    }

    // Picking 3, then 1: records are made for 1 then 3 (3 lists above 1 newest first), jobs are
    // queued for 3 then 1, all filed under a folder named after the playlist.
    void selectedPlaylistOrder() {
        Harness h;
        auto state = h.make();
        testsupport::waitForTask(
            state->onDownloadList(QStringLiteral("http://127.0.0.1:9/f?list")));
        QCOMPARE(h.offered.size(), 1);
        const QList<VideoInfo> picked = h.offered.constFirst();
        QCOMPARE(picked.size(), 3);

        const QList<YdlFile> made = state->onSelectedPlaylist({picked.at(2), picked.at(0)});
        QCOMPARE(made.size(), 2);
        QCOMPARE(made.at(0).url, pageUrl(1));
        QCOMPARE(made.at(1).url, pageUrl(3));
        QVERIFY(made.at(1).id > made.at(0).id);

        const QList<YdlFolder> playlists = h.store->getFoldersByParent(4);
        QCOMPARE(playlists.size(), 1);
        const YdlFolder folder = playlists.constFirst();
        QCOMPARE(folder.name, QStringLiteral("My mix"));
        QCOMPARE(folder.type, qint64(YdlFolderType::defaultFolder));
        QCOMPARE(folder.imageUrl, QStringLiteral("assets/svg/ic_folder.svg"));
        QCOMPARE(folder.files, (QList<qint64>{made.at(0).id, made.at(1).id}));
        for (const YdlFile &record : made)
            QCOMPARE(sorted(h.store->getFile(record.id)->parentFolders),
                     sorted({folder.id, 1, 6, 3}));
        QCOMPARE(h.paneMoves, 2);

        // The queue has one slot, so the fake sees the jobs in queue order.
        QTRY_COMPARE(h.errorDialogs, 2);
        const QStringList calls = h.calls().mid(1); // after the listing
        QCOMPARE(calls.size(), 2);
        QVERIFY(calls.at(0).contains(pageUrl(3)));
        QVERIFY(calls.at(1).contains(pageUrl(1)));
        // Each job is let go when its run ends: nothing of it stays for the session.
        QTRY_COMPARE(h.jobs.jobCount(), 0);
    }

    void selectedPlaylistWithoutSubFolder() {
        Harness h;
        h.storage._write(StorageService::kIsCeateSubFolder, false);
        auto state = h.make();
        const int folders = h.store->getAllFolders().size();
        const QList<YdlFile> made = state->onSelectedPlaylist({entry(1)});
        QCOMPARE(made.size(), 1);
        QCOMPARE(h.store->getAllFolders().size(), folders);
        QCOMPARE(sorted(h.store->getFile(made.constFirst().id)->parentFolders),
                 (QList<qint64>{1, 3, 6}));
        QTRY_COMPARE(h.errorDialogs, 1);
    }

    // An entry without a link stops the walk there: what was made stays, nothing is queued.
    void entryWithoutLinkStopsTheWalk() {
        Harness h;
        auto state = h.make();
        VideoInfo noLink = entry(2);
        noLink.url.reset();
        const QList<YdlFile> made = state->onSelectedPlaylist({entry(1), noLink, entry(3)});
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.constFirst().url, pageUrl(3));
        QCOMPARE(h.fileCount(), 1);
        QCOMPARE(h.store->getFoldersByParent(4).size(), 1);
        QCOMPARE(h.paneMoves, 0);
        QTest::qWait(50);
        QVERIFY(h.calls().isEmpty());
        QVERIFY(!h.jobs.job(made.constFirst().id));
    }

    // Jobs outlive the page that started them: their reports are still stored.
    void jobsReportAfterThePageIsGone() {
        Harness h;
        auto state = h.make();
        const YdlFile record = *state->onAddListDownloadItem(
            state->initialVideoDetail(QStringLiteral("http://127.0.0.1:9/watch/clip1")));
        state->downloadVideo(record);
        const auto job = h.jobs.job(record.id);
        state.reset();
        // The metadata step fails after the page is gone: the job still ends its record, and
        // nothing reaches the page.
        QTRY_VERIFY(!job->isRunning());
        QCOMPARE(h.errorDialogs, 0);
        QVERIFY(!h.store->getFile(record.id));
    }
};

QTEST_GUILESS_MAIN(TestExplorerState)
#include "test_explorer_state.moc"
