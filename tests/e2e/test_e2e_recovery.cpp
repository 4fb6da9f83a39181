// Download jobs end to end when things go wrong or are interrupted: a dead link, a media link
// without metadata duration, a job directory left behind by an interrupted run, and pausing a
// download and resuming it. Real yt-dlp and ffmpeg against the local test site.

#include "core/download/queue_download_services.h"
#include "e2e_harness.h"

class TestE2eRecovery : public QObject {
    Q_OBJECT

    TestSite m_site;
    QString m_clip;

private Q_SLOTS:
    void initTestCase() {
        E2E_REQUIRE_TOOLS();
        QVERIFY(m_site.start());
        m_clip = m_site.addClip(QStringLiteral("clip.mp4"), {.seconds = 6});
        QVERIFY(!m_clip.isEmpty());
    }

    // The metadata step fails: the record goes, the page hears of it, the log says why.
    void deadLinkRemovesTheRecord() {
        E2eLibrary library;
        library.setOptions(videoOptions());
        const qint64 id = library.addRecord(m_site.addDeadLink(QStringLiteral("removed")));
        auto runner = library.runner(id, videoOptions());
        QVERIFY(!waitForTask(runner->run(library.onUpdate(), library.onError())));
        QVERIFY(!library.store->getFile(id));
        QCOMPARE(library.errorCalls, 1);
        const QString log = library.errorLog();
        QVERIFY2(log.contains(QLatin1String("404")), qPrintable(log));
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^\d{1,2}:\d{1,2}:\d{1,2}: .+ \n$)"))
                     .match(log)
                     .hasMatch(),
                 qPrintable(log));
        QVERIFY(!QFileInfo::exists(runner->jobDirectory()));
        QVERIFY(!library.jobs.runner(id));
    }

    // A plain media link gives metadata without a duration. Without a cut that is fine: the
    // whole file is taken and its length measured.
    void mediaLinkWithoutDuration() {
        E2eLibrary library;
        library.setOptions(videoOptions());
        const qint64 id = library.addRecord(m_site.server().url(m_clip));
        auto runner = library.runner(id, videoOptions());
        QVERIFY(!waitForTask(runner->run(library.onUpdate(), library.onError())));
        const YdlFile done = library.record(id);
        QCOMPARE(done.status, qint64(DownloadStatus::successful));
        QVERIFY(!done.metaData.contains(QLatin1String("\"duration\"")));
        QCOMPARE(done.duration, 6);
        QVERIFY(QFileInfo(done.path).isFile());
        QVERIFY(library.errorLog().isEmpty());
    }

    // A cut on a link without a duration is left to the transcoder, and the cut file measured.
    void mediaLinkWithoutDurationIsCut() {
        E2eLibrary library;
        const DownloadOptionsMapper options =
            cutOptions(videoOptions(), QStringLiteral("00:00:01"), QStringLiteral("00:00:03"));
        library.setOptions(options);
        const qint64 id = library.addRecord(m_site.server().url(m_clip));
        auto runner = library.runner(id, options);
        QVERIFY(!waitForTask(runner->run(library.onUpdate(), library.onError())));
        const YdlFile done = library.record(id);
        QCOMPARE(done.status, qint64(DownloadStatus::successful));
        QCOMPARE(done.duration, 2);
        const double measured = TestSite::probeDuration(done.path);
        QVERIFY2(measured > 1.5 && measured < 3.5, qPrintable(QString::number(measured)));
        QVERIFY(library.errorLog().isEmpty());
    }

    // The program ended in the middle of a run: its job directory, with a result, is still
    // there when the record is resumed. ffmpeg would refuse to overwrite that result.
    void resumeOverTheLeftoversOfAnInterruptedRun() {
        E2eLibrary library;
        library.setOptions(videoOptions());
        const QUrl page = m_site.addVideoPage(
            QStringLiteral("leftovers"),
            {.title = QStringLiteral("Leftovers"), .mediaPath = m_clip, .seconds = 6});
        const qint64 id = library.addRecord(page);
        const QString jobDir = library.base() + QLatin1Char('/') + QString::number(id);
        QVERIFY(QDir().mkpath(jobDir));
        // The job's mark, what yt-dlp had fetched (a true first half, which it goes on from) and
        // what ffmpeg had written.
        QFile clip(m_site.clipFile(m_clip));
        QVERIFY(clip.open(QIODevice::ReadOnly));
        const QByteArray firstHalf = clip.read(clip.size() / 2);
        const QList<QPair<QString, QByteArray>> leftovers{
            {QLatin1StringView(DownloadJob::kJobDirectoryMarker), QByteArray()},
            {QStringLiteral("input.mp4.part"), firstHalf},
            {QStringLiteral("output.mp4"), QByteArray("half a file")}};
        for (const auto &[name, bytes] : leftovers) {
            QFile stale(jobDir + QLatin1Char('/') + name);
            QVERIFY(stale.open(QIODevice::WriteOnly));
            stale.write(bytes);
        }
        YdlFile paused = library.record(id);
        paused.status = qint64(DownloadStatus::paused);
        library.store->updateFile(paused);

        QVERIFY(!waitForTask(
            handleResume(paused, library.onUpdate(), library.environment(), library.base())));
        const YdlFile done = library.record(id);
        QCOMPARE(done.status, qint64(DownloadStatus::successful));
        QVERIFY(qAbs(TestSite::probeDuration(done.path) - 6.0) < 0.5);
        QVERIFY(!QFileInfo::exists(jobDir));
        QVERIFY(!library.jobs.job(id));
    }

    // Pause while the media is coming in (the site sends it slowly), then resume: the paused
    // job ends paused with its partial file kept, and the resumed one continues from that file
    // (it asks the site for the rest only) and ends with the whole media.
    void pauseDuringDownloadThenResume() {
        E2eLibrary library;
        library.setOptions(videoOptions());
        const QString slow = m_site.addClip(QStringLiteral("slow.mp4"), {.seconds = 6});
        m_site.server().setRateLimit(slow, 16 * 1024);
        const QUrl page = m_site.addVideoPage(
            QStringLiteral("slow"),
            {.title = QStringLiteral("Paused and resumed"), .mediaPath = slow, .seconds = 6});
        const qint64 id = library.addRecord(page);
        auto runner = library.runner(id, videoOptions());
        library.jobs.adopt(runner);
        auto job = runner->run(library.onUpdate(), library.onError());
        QTRY_COMPARE_WITH_TIMEOUT(library.record(id).status, qint64(DownloadStatus::downloading),
                                  240000);
        const double reached = library.record(id).percentDownloaded;
        runner->pause();
        QCOMPARE(library.record(id).status, qint64(DownloadStatus::paused));
        QVERIFY(!waitForTask(std::move(job)));
        YdlFile stopped = library.record(id);
        QCOMPARE(stopped.status, qint64(DownloadStatus::paused));
        QVERIFY2(stopped.error.isEmpty(), qPrintable(stopped.error));
        QVERIFY(library.errorLog().isEmpty());
        QVERIFY(!library.jobs.job(id));
        const QStringList partial =
            QDir(runner->jobDirectory()).entryList({QStringLiteral("*.part")}, QDir::Files);
        QCOMPARE(partial.size(), 1);
        const qint64 partialSize =
            QFileInfo(runner->jobDirectory() + QLatin1Char('/') + partial.first()).size();
        QVERIFY(partialSize > 0);

        m_site.server().setRateLimit(slow, 0);
        library.reports.clear();
        const int rangesBefore = m_site.server().rangeRequests().size();
        QVERIFY(!waitForTask(
            handleResume(stopped, library.onUpdate(), library.environment(), library.base())));
        const YdlFile done = library.record(id);
        QCOMPARE(done.status, qint64(DownloadStatus::successful));
        QCOMPARE(done.title, QStringLiteral("Paused and resumed"));
        QVERIFY(qAbs(TestSite::probeDuration(done.path) - 6.0) < 0.5);
        // The resumed run started from the stored percentage, not from zero.
        QCOMPARE(library.reports.first().percentDownloaded, reached);
        QCOMPARE(library.reports.first().commandDownload, stopped.commandDownload);
        // It asked for the media from where the partial file ended.
        const QStringList ranges = m_site.server().rangeRequests().mid(rangesBefore);
        QVERIFY2(std::any_of(ranges.cbegin(), ranges.cend(),
                             [&](const QString &r) {
                                 return r.startsWith(slow) &&
                                        r.contains(QStringLiteral("bytes=%1-").arg(partialSize));
                             }),
                 qPrintable(ranges.join(u'\n')));
        QVERIFY(!QFileInfo::exists(runner->jobDirectory()));
    }
};

QTEST_GUILESS_MAIN(TestE2eRecovery)
#include "test_e2e_recovery.moc"
