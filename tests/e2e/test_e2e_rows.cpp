// What a running or failed job tells its row, end to end with the real yt-dlp and ffmpeg against
// the local test site: live size, speed and time left while a slow download runs, the cut's own
// rising percentage, the plain reason and the raw lines of a refused download, and the free-space
// check before the download step.

#include "core/download/failure_reason.h"
#include "core/download/job_activity.h"
#include "e2e_harness.h"

class TestE2eRows : public QObject {
    Q_OBJECT

    TestSite m_site;
    QString m_clip;

    struct Run {
        E2eLibrary library;
        JobActivity activity;
        QList<JobLiveStatus> seen;
        qint64 id = 0;
        std::function<void(const YdlFile &)> onReport;

        // Runs one job of `url` with `options`, recording every live status of it.
        void start(const QUrl &url, const DownloadOptionsMapper &options,
                   std::function<qint64(const QString &)> freeSpace = {}) {
            library.setOptions(options);
            id = library.addRecord(url);
            QObject::connect(&activity, &JobActivity::statusChanged, &activity,
                             [this](qint64 changed) {
                                 if (const auto status = activity.status(changed))
                                     seen.append(*status);
                             });
            DownloadJob::Environment environment = library.environment();
            environment.activity = &activity;
            environment.freeSpaceReading = std::move(freeSpace);
            auto job = std::make_shared<DownloadJob>(id, options, library.record(id).url,
                                                     library.base(), environment);
            auto store = library.onUpdate();
            const std::exception_ptr thrown = waitForTask(job->run([&](YdlFile file) {
                store(file);
                if (onReport)
                    onReport(file);
            }));
            if (thrown)
                qWarning() << "run threw" << exceptionMessage(thrown);
        }
        YdlFile record() const { return library.record(id); }
        failure_reason::FailureDetail detail() const {
            return failure_reason::decode(record().errorDetail);
        }
    };

private Q_SLOTS:
    void initTestCase() {
        E2E_REQUIRE_TOOLS();
        QVERIFY(m_site.start());
        m_clip = m_site.addClip(QStringLiteral("clip.mp4"), {.seconds = 6});
        QVERIFY(!m_clip.isEmpty());
    }

    // A throttled download shows size, speed and time left while it runs; the row goes back to
    // the stored state when the job ends.
    void slowDownloadShowsItsFigures() {
        const QString big = m_site.addClip(QStringLiteral("big.mp4"), {.seconds = 8, .kbps = 1500});
        QVERIFY(!big.isEmpty());
        m_site.server().setRateLimit(big, 400 * 1024);
        const QUrl page =
            m_site.addVideoPage(QStringLiteral("slow"),
                                {.title = QStringLiteral("Slow"), .mediaPath = big, .seconds = 8});
        Run run;
        run.start(page, videoOptions());
        m_site.server().setRateLimit(big, 0);
        QCOMPARE(run.record().status, qint64(DownloadStatus::successful));

        QList<JobLiveStatus> moving;
        for (const JobLiveStatus &s : run.seen)
            if (s.figures.bytesPerSecond > 0 && s.figures.secondsLeft >= 0 &&
                s.figures.totalBytes > 0 && !s.figures.finished)
                moving.append(s);
        QVERIFY2(moving.size() >= 3, qPrintable(QString::number(moving.size())));
        QVERIFY(moving.first().stage == JobStage::downloading ||
                moving.first().stage == JobStage::downloadingVideo);
        // Downloaded bytes rise and stay within the announced size.
        for (int i = 1; i < moving.size(); ++i) {
            QVERIFY(moving[i].figures.downloadedBytes >= moving[i - 1].figures.downloadedBytes);
            QVERIFY(moving[i].figures.downloadedBytes <= moving[i].figures.totalBytes);
        }
        // The stages follow each other: information, download, cut, move.
        QCOMPARE(run.seen.first().stage, JobStage::information);
        QVERIFY(std::any_of(run.seen.cbegin(), run.seen.cend(),
                            [](const JobLiveStatus &s) { return s.stage == JobStage::cutting; }));
        QCOMPARE(run.seen.last().stage, JobStage::moving);
        QVERIFY(!run.activity.status(run.id));
        // The figures were never written: the record holds no trace of them.
        QVERIFY(run.record().errorDetail.isEmpty());
    }

    // The cut of a long clip reports its own percentage, rising to the end.
    void longCutReportsRisingPercentage() {
        const QString longClip =
            m_site.addClip(QStringLiteral("long.mp4"), {.seconds = 240, .size = {160, 90}});
        QVERIFY(!longClip.isEmpty());
        const QUrl page = m_site.addVideoPage(
            QStringLiteral("long"),
            {.title = QStringLiteral("Long"), .mediaPath = longClip, .seconds = 240});
        Run run;
        run.start(page, cutOptions(videoOptions(), QStringLiteral("00:00:10"),
                                   QStringLiteral("00:03:50")));
        QCOMPARE(run.record().status, qint64(DownloadStatus::successful));
        QList<double> percents;
        for (const JobLiveStatus &s : run.seen)
            if (s.stage == JobStage::cutting && s.stagePercent >= 0)
                percents.append(s.stagePercent);
        QVERIFY2(percents.size() >= 2, qPrintable(QString::number(percents.size())));
        for (int i = 1; i < percents.size(); ++i)
            QVERIFY(percents[i] >= percents[i - 1]);
        QVERIFY2(percents.last() > 95, qPrintable(QString::number(percents.last())));
        QVERIFY(percents.first() < percents.last());
    }

    // The site refuses the media once the page was read: the job fails with the access reason
    // and keeps yt-dlp's own line beside the stored error text.
    void refusedDownloadSaysWhy() {
        const QString refused = m_site.addClip(QStringLiteral("refused.mp4"), {.seconds = 4});
        const QUrl page = m_site.addVideoPage(
            QStringLiteral("refused"),
            {.title = QStringLiteral("Refused"), .mediaPath = refused, .seconds = 4});
        Run run;
        run.onReport = [&](const YdlFile &file) {
            if (!file.commandDownload.isEmpty())
                m_site.server().addStatus(refused, 403);
        };
        run.start(page, videoOptions());
        const YdlFile failed = run.record();
        QCOMPARE(failed.status, qint64(DownloadStatus::failed));
        QCOMPARE(failed.error, QStringLiteral("Error! An error occurred. Please try again later"));
        QCOMPARE(run.detail().reason, FailureReason::accessDenied);
        QVERIFY2(run.detail().output.contains(QStringLiteral("HTTP Error 403")),
                 qPrintable(run.detail().output));
        QVERIFY(!run.activity.status(run.id));
    }

    // Too little room for about twice the announced size: failed before any download, with
    // the disk reason; a folder with room downloads the same page.
    void freeSpaceIsCheckedBeforeTheDownload() {
        const qint64 size = QFileInfo(m_site.clipFile(m_clip)).size();
        const QUrl page =
            m_site.addVideoPage(QStringLiteral("sized"), {.title = QStringLiteral("Sized"),
                                                          .mediaPath = m_clip,
                                                          .seconds = 6,
                                                          .contentSize = size});
        QString asked;
        Run full;
        full.start(page, videoOptions(), [&](const QString &path) {
            asked = path;
            return 2 * size - 1;
        });
        QCOMPARE(full.record().status, qint64(DownloadStatus::failed));
        QCOMPARE(full.detail().reason, FailureReason::diskFull);
        QCOMPARE(asked, full.library.base());
        // The download command is built first: the check reads what it takes.
        QVERIFY(!full.record().commandDownload.isEmpty());
        QVERIFY(!QFileInfo::exists(full.library.base() + QStringLiteral("/Sized.mp4")));

        Run roomy;
        roomy.start(page, videoOptions(), [&](const QString &) { return 2 * size; });
        QCOMPARE(roomy.record().status, qint64(DownloadStatus::successful));
    }
};

QTEST_GUILESS_MAIN(TestE2eRows)
#include "test_e2e_rows.moc"
