// Five real download jobs handed to the queue at once: three run, two wait in the state the page
// gave them until a slot frees, and all five end with their files.

#include "core/download/queue_download_services.h"
#include "e2e_harness.h"

#include <QSet>

class TestE2eQueue : public QObject {
    Q_OBJECT

    TestSite m_site;

private Q_SLOTS:
    void initTestCase() {
        E2E_REQUIRE_TOOLS();
        QVERIFY(m_site.start());
    }

    void fiveJobsThreeAtATime() {
        const QString clip = m_site.addClip(QStringLiteral("clip.mp4"), {.seconds = 3});
        QVERIFY(!clip.isEmpty());
        // Slow enough that the first three overlap however busy the machine is.
        m_site.server().setRateLimit(clip, 48 * 1024);

        E2eLibrary library;
        library.setOptions(videoOptions());
        QueueDownloadServices queue;
        QList<qint64> ids;
        for (int i = 0; i < 5; ++i)
            ids.append(library.addRecord(m_site.addVideoPage(
                QStringLiteral("q%1").arg(i),
                {.title = QStringLiteral("Queued %1").arg(i), .mediaPath = clip, .seconds = 3})));

        QSet<qint64> running;
        QList<qint64> startOrder;
        int mostRunning = 0;
        int mostActive = 0;
        QList<int> finishedBeforeStart; // per job: how many jobs had ended when it started
        int finished = 0;
        auto store = library.onUpdate();
        auto onUpdate = [&](YdlFile file) {
            store(file);
            if (!running.contains(file.id) && !startOrder.contains(file.id)) {
                startOrder.append(file.id);
                finishedBeforeStart.append(finished);
            }
            running.insert(file.id);
            if (file.status == qint64(DownloadStatus::successful) ||
                file.status == qint64(DownloadStatus::failed)) {
                running.remove(file.id);
                ++finished;
            }
            mostRunning = qMax(mostRunning, int(running.size()));
            mostActive = qMax(mostActive, queue.activeJobs());
        };

        std::vector<std::shared_ptr<DownloadJob>> runners;
        std::vector<QCoro::Task<>> waits;
        for (qint64 id : ids) {
            runners.push_back(library.runner(id, videoOptions()));
            DownloadJob *runner = runners.back().get();
            waits.push_back(
                queue.enqueueRequest([runner, onUpdate] { return runner->run(onUpdate); }));
        }
        QCOMPARE(queue.activeJobs(), 3);
        QCOMPARE(queue.waitingJobs(), 2);
        // The waiting ones have not been touched: still fetching, no command stored.
        for (int i : {3, 4}) {
            const YdlFile waiting = library.record(ids[i]);
            QCOMPARE(waiting.status, qint64(DownloadStatus::fetching));
            QVERIFY(waiting.commandInfo.isEmpty());
        }
        for (auto &wait : waits)
            QVERIFY(!waitForTask(std::move(wait)));

        QCOMPARE(queue.activeJobs(), 0);
        QCOMPARE(mostActive, 3);
        QCOMPARE(mostRunning, 3);
        QCOMPARE(startOrder, ids); // first in, first out
        QCOMPARE(finishedBeforeStart.mid(0, 3), (QList<int>{0, 0, 0}));
        QVERIFY(finishedBeforeStart[3] >= 1);
        QVERIFY(finishedBeforeStart[4] >= 1);
        for (int i = 0; i < 5; ++i) {
            const YdlFile done = library.record(ids[i]);
            QCOMPARE(done.status, qint64(DownloadStatus::successful));
            QCOMPARE(QFileInfo(done.path).fileName(), QStringLiteral("Queued %1.mp4").arg(i));
        }
    }
};

QTEST_GUILESS_MAIN(TestE2eQueue)
#include "test_e2e_queue.moc"
