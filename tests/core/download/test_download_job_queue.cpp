// The download queue (order, the limit of three, the counter after failures) with tasks the test
// ends by hand, and handleResume's use of the jobs' owner.

#include "core/download/download_jobs.h"
#include "core/download/queue_download_services.h"
#include "core/library/library_store.h"
#include "support/environment.h"
#include "support/test_site.h"

#include <QCoro/QCoroSignal>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A task that runs until the test releases it, then succeeds or throws.
class Gate : public QObject {
    Q_OBJECT
public:
    void open(bool fail) {
        m_fail = fail;
        Q_EMIT opened();
    }
    bool fail() const { return m_fail; }
Q_SIGNALS:
    void opened();

private:
    bool m_fail = false;
};

QCoro::Task<> gatedTask(Gate *gate, int index, QList<int> *started) {
    started->append(index);
    co_await qCoro(gate, &Gate::opened);
    if (gate->fail())
        throw std::runtime_error("task failed");
}
} // namespace

class TestDownloadJobQueue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Five tasks: three start at once, the others in order as slots free up, whether the ended
    // task succeeded or failed; the counter follows and returns to 0.
    void runsThreeAtATimeInOrder() {
        QueueDownloadServices queue;
        QList<int> started;
        std::vector<std::unique_ptr<Gate>> gates;
        std::vector<QCoro::Task<>> waits;
        QList<std::exception_ptr> outcomes(5);
        QList<bool> ended(5, false);
        for (int i = 0; i < 5; ++i) {
            gates.push_back(std::make_unique<Gate>());
            Gate *gate = gates.back().get();
            // The caller's side: waits for the queue and sees the task's failure.
            waits.push_back([](QueueDownloadServices &q, Gate *g, int index, QList<int> *s,
                               std::exception_ptr *outcome, bool *done) -> QCoro::Task<> {
                try {
                    co_await q.enqueueRequest([g, index, s] { return gatedTask(g, index, s); });
                } catch (...) {
                    *outcome = std::current_exception();
                }
                *done = true;
            }(queue, gate, i, &started, &outcomes[i], &ended[i]));
        }
        QCOMPARE(started, (QList<int>{0, 1, 2}));
        QCOMPARE(queue.activeJobs(), 3);
        QCOMPARE(queue.waitingJobs(), 2);

        gates[1]->open(true); // a failure frees its slot too
        QTRY_COMPARE(started, (QList<int>{0, 1, 2, 3}));
        QVERIFY(ended[1] && outcomes[1]);
        QCOMPARE(exceptionMessage(outcomes[1]), QStringLiteral("task failed"));
        QCOMPARE(queue.activeJobs(), 3);

        gates[0]->open(false);
        QTRY_COMPARE(started, (QList<int>{0, 1, 2, 3, 4}));
        QVERIFY(ended[0] && !outcomes[0]);
        for (int i : {2, 3, 4})
            gates[i]->open(i != 3);
        QTRY_COMPARE(queue.activeJobs(), 0);
        QCOMPARE(queue.waitingJobs(), 0);
        QTRY_VERIFY(std::all_of(ended.cbegin(), ended.cend(), [](bool e) { return e; }));
        QVERIFY(outcomes[2] && !outcomes[3] && outcomes[4]);
    }

    // A retry builds a fresh job from the stored record, in the download folder of now: a job
    // still kept from the start (one that never ran, say) lends it nothing. The id has no job or
    // runner afterwards. Resume failures never reach the caller.
    void resumeBuildsAFreshJobAndReleasesIt() {
        TestEnvironment env;
        QTemporaryDir dir;
        auto store = std::shared_ptr<LibraryStore>(LibraryStore::create(dir.filePath("db")));
        DownloadJobs jobs;
        YdlFile file;
        file.url = QStringLiteral("http://127.0.0.1:9/watch/x");
        store->updateFile(file);

        DownloadJob::Environment environment;
        environment.store = store;
        environment.jobs = &jobs;
        environment.ytDlpPath = QStringLiteral("/nonexistent/yt-dlp");
        environment.resourceDirectory = env.resourceDirectory();
        const DownloadOptionsMapper startOptions =
            DownloadOptionsMapper{}.set({.aFormat = AudioFormat::m4a});
        auto first = std::make_shared<DownloadJob>(file.id, startOptions, file.url,
                                                   dir.filePath("first"), environment);
        QCOMPARE(jobs.adopt(first), first);

        QList<YdlFile> reports;
        const auto onUpdate = [&](YdlFile f) { reports.append(f); };
        QVERIFY(!waitForTask(handleResume(file, onUpdate, environment, dir.filePath("second"))));
        QVERIFY(!reports.isEmpty());
        QVERIFY(!jobs.job(file.id));
        QVERIFY(!jobs.runner(file.id));
        QVERIFY(!QFileInfo::exists(dir.filePath("first")));
        QVERIFY(QFileInfo(dir.filePath("second")).isDir());
        // A tool that cannot start is a metadata failure; a resumed record is the user's, so it
        // stays, failed, saying why. Nothing is thrown.
        const std::optional<YdlFile> after = store->getFile(file.id);
        QVERIFY(after);
        QCOMPARE(after->status, storedValue(DownloadStatus::failed));
        QVERIFY2(after->error.contains("Could not start"), qPrintable(after->error));
        QVERIFY(!waitForTask(handleResume(file, onUpdate, environment, dir.filePath("second"))));
        QVERIFY(!jobs.job(file.id));
    }
};

QTEST_GUILESS_MAIN(TestDownloadJobQueue)
#include "test_download_job_queue.moc"
