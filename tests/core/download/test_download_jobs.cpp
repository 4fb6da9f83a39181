// The owner of the running jobs: the first job kept for a record wins, a finished resume only
// releases its own job, and a run's runner replaces what an earlier start left.
#include "core/download/command_runner.h"
#include "core/download/download_job.h"
#include "core/download/download_jobs.h"

#include <QTest>

class TestDownloadJobs : public QObject {
    Q_OBJECT

    static std::shared_ptr<DownloadJob> job(qint64 id) {
        return std::make_shared<DownloadJob>(id, DownloadOptionsMapper{}, QString(),
                                             QStringLiteral("/nonexistent"));
    }

private Q_SLOTS:
    void firstJobWinsAndReleaseIsSelective() {
        DownloadJobs jobs;
        const auto first = job(7);
        const auto second = job(7);
        QCOMPARE(jobs.adopt(first), first);
        QCOMPARE(jobs.adopt(second), first);
        QCOMPARE(jobs.job(7), first);
        QVERIFY(!jobs.job(8));
        // A job that is not the kept one releases nothing.
        QVERIFY(!jobs.release(7, second.get()));
        QCOMPARE(jobs.job(7), first);
        QVERIFY(jobs.release(7, first.get()));
        QVERIFY(!jobs.job(7));
        QVERIFY(!jobs.release(7));
    }

    void runnersKeepOrReplace() {
        DownloadJobs jobs;
        const auto earlier = std::make_shared<CommandRunner>(QStringLiteral("/nonexistent"));
        const auto later = std::make_shared<CommandRunner>(QStringLiteral("/nonexistent"));
        jobs.keepRunner(3, earlier, false);
        jobs.keepRunner(3, later, false);
        QCOMPARE(jobs.runner(3), earlier);
        jobs.keepRunner(3, later, true);
        QCOMPARE(jobs.runner(3), later);
        // Only the run that owns the kept runner removes it.
        jobs.releaseRunner(3, earlier.get());
        QCOMPARE(jobs.runner(3), later);
        QCOMPARE(jobs.runners().size(), 1);
        jobs.releaseRunner(3, later.get());
        QVERIFY(!jobs.runner(3));
        QVERIFY(jobs.runners().isEmpty());
    }

    // A job made without an owner keeps its runner to itself, so pausing it still works.
    void jobWithoutOwnerKeepsItsRunner() {
        const auto lone = job(5);
        lone->initShell();
        QVERIFY(lone->shell());
    }
};

QTEST_GUILESS_MAIN(TestDownloadJobs)
#include "test_download_jobs.moc"
