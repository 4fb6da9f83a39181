// Download jobs end to end: the real yt-dlp reads a page of the local test site, downloads the
// generated clip, the real ffmpeg cuts and repackages it, and the result lands in the download
// folder under the title.

#include "e2e_harness.h"

#include <QProcess>

// Each test row gets a fresh E2eLibrary, while the site and its clip are made once and shared. A
// test adds a page with its own title, runs the job to its end through runJob, then judges the
// stored record and the file on disk. Pages stay on the shared site, so each needs its own slug.
class TestE2eDownload : public QObject {
    Q_OBJECT

    TestSite m_site;
    QString m_clip; // served path of a 6 s clip with a key frame every second

    // Runs one job for a fresh record of `url` with `options` stored as the options row.
    qint64 runJob(E2eLibrary &library, const QUrl &url, const DownloadOptionsMapper &options) {
        // The stored row and the job get the same options, so the two cannot disagree during the
        // run.
        library.setOptions(options);
        const qint64 id = library.addRecord(url);
        auto runner = library.runner(id, options);
        // Blocks until the job has ended, so callers can read the final record at once. The runner
        // stays alive here for the directory check below.
        const std::exception_ptr thrown =
            waitForTask(runner->run(library.onUpdate(), library.onError()));
        // An exception is only logged. The id is still returned, and the caller's check of the
        // record's status decides the test.
        if (thrown)
            qWarning() << "run threw" << exceptionMessage(thrown);
        if (QFileInfo::exists(runner->jobDirectory()))
            qWarning() << "job directory left behind";
        return id;
    }

private Q_SLOTS:
    void initTestCase() {
        E2E_REQUIRE_TOOLS();
        QVERIFY(m_site.start());
        // Six seconds leave room to cut from 2 to 5 with material on both sides.
        m_clip = m_site.addClip(QStringLiteral("clip.mp4"), {.seconds = 6});
        QVERIFY(!m_clip.isEmpty());
    }

    void videoAndAudioJobs_data() {
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("codec");
        QTest::newRow("video mp4 1080") << true << "mp4"
                                        << "h264";
        QTest::newRow("audio mp3 192k") << false << "mp3"
                                        << "mp3";
    }
    void videoAndAudioJobs() {
        QFETCH(bool, video);
        QFETCH(QString, extension);
        QFETCH(QString, codec);
        E2eLibrary library;
        const QString title =
            video ? QStringLiteral("Sunrise over the bay") : QStringLiteral("Morning song");
        // The extension doubles as the page's slug, which keeps the two rows on separate pages.
        const QUrl page =
            m_site.addVideoPage(extension, {.title = title, .mediaPath = m_clip, .seconds = 6});
        const qint64 id = runJob(library, page, video ? videoOptions() : audioOptions());

        const YdlFile done = library.record(id);
        QCOMPARE(done.status, qint64(DownloadStatus::successful));
        QCOMPARE(done.path,
                 library.base() + QLatin1Char('/') + title + QLatin1Char('.') + extension);
        QCOMPARE(done.title, title);
        QCOMPARE(done.duration, 6);
        QCOMPARE(done.percentDownloaded, 100.0);
        QVERIFY(done.metaData.contains(QLatin1String("\"title\"")));
        QVERIFY(done.commandDownload.contains(video ? QStringLiteral("+res:1080")
                                                    : QStringLiteral("192k")));
        // Half a second of slack, because audio frames and container timing seldom add up to
        // exactly 6 s.
        QVERIFY(qAbs(TestSite::probeDuration(done.path) - 6.0) < 0.5);
        // The probe may list several streams, so the codec is searched for in its output rather
        // than compared with all of it.
        QVERIFY(probeFirstCodec(done.path).contains(codec));
        // The folder holds the result and nothing else: the job directory is gone.
        QCOMPARE(QDir(library.base()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{title + QLatin1Char('.') + extension});
        // The state went through processing before it ended successful.
        QVERIFY(std::any_of(library.reports.cbegin(), library.reports.cend(), [](const YdlFile &f) {
            return f.status == qint64(DownloadStatus::processing);
        }));
        QCOMPARE(library.errorCalls, 0);
        QVERIFY(library.errorLog().isEmpty());
    }

    void cutKeepsTheRequestedRange() {
        E2eLibrary library;
        const QUrl page = m_site.addVideoPage(
            QStringLiteral("cut"),
            {.title = QStringLiteral("Cut me"), .mediaPath = m_clip, .seconds = 6});
        // Both ends fall on whole seconds, where the clip has key frames, so the length stays
        // close to 5 - 2 = 3 s even when streams are copied without encoding.
        const qint64 id = runJob(
            library, page,
            cutOptions(videoOptions(), QStringLiteral("00:00:02"), QStringLiteral("00:00:05")));
        const YdlFile done = library.record(id);
        QCOMPARE(done.status, qint64(DownloadStatus::successful));
        QCOMPARE(done.duration, 3);
        // Placed before -i, both times apply to reading the input, so they refer to positions in
        // the downloaded clip.
        QVERIFY(
            done.commandFormatAndCut.startsWith(QLatin1String(" -ss 00:00:02 -to 00:00:05 -i ")));
        const double seconds = TestSite::probeDuration(done.path);
        QVERIFY2(qAbs(seconds - 3.0) < 0.6, qPrintable(QString::number(seconds)));
    }

    // Titles the file system cannot take as they are still end in a finished file named close
    // to the title; a name already in the folder gets " (2)".
    void resultNames_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("expectedStem"); // "<id>" is the record id
        // The reserved characters vanish without a substitute, so "1/2" becomes "12". The blanks
        // left around a removed "\" or "|" shrink to one, and none remains at the end.
        QTest::newRow("reserved characters")
            << QStringLiteral(R"(Q&A: <live> "best" of 1/2 \ part | why? *)") << QString()
            << QStringLiteral("Q&A live best of 12 part why");
        // 16 characters times 20, less the trimmed blank, make 319 characters. Each "è" takes two
        // bytes in UTF-8, so the title has 339 bytes, too many for one file name. Its empty
        // expected stem selects the prefix checks below.
        const QString longTitle = QStringLiteral("Très long titre ").repeated(20).trimmed();
        QTest::newRow("very long title") << longTitle << QString() << QString();
        // The existing file is an .mkv and the result an .mp4, so the number is added when only
        // the stem is taken, not the full name.
        QTest::newRow("collision") << QStringLiteral("Same name") << QStringLiteral("Same name.mkv")
                                   << QStringLiteral("Same name (2)");
    }
    void resultNames() {
        QFETCH(QString, title);
        QFETCH(QString, existing);
        QFETCH(QString, expectedStem);
        E2eLibrary library;
        // The file has to be there before the job picks its name. Its content is compared at the
        // end to show that the job did not overwrite it.
        if (!existing.isEmpty()) {
            QFile other(library.base() + QLatin1Char('/') + existing);
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write("the user's own file");
        }
        const QUrl page = m_site.addVideoPage(
            QStringLiteral("name-%1").arg(QTest::currentDataTag()).replace(' ', '-'),
            {.title = title, .mediaPath = m_clip, .seconds = 6});
        const qint64 id = runJob(library, page, videoOptions());
        const YdlFile done = library.record(id);
        QCOMPARE(done.status, qint64(DownloadStatus::successful));
        const QFileInfo result(done.path);
        QVERIFY(result.isFile());
        QCOMPARE(result.absolutePath(), library.base());
        QCOMPARE(result.suffix(), QStringLiteral("mp4"));
        // Common Linux file systems limit a name to 255 bytes, not characters, hence the
        // conversion to UTF-8 before measuring.
        QVERIFY(result.fileName().toUtf8().size() <= 255);
        if (expectedStem.isEmpty()) { // the long title: cut, but its beginning kept
            QVERIFY(title.startsWith(done.title));
            // The prefix check alone would also accept an empty title, so this demands that a good
            // part of it survives.
            QVERIFY(done.title.size() > 100);
        } else {
            QCOMPARE(done.title,
                     QString(expectedStem).replace(QStringLiteral("<id>"), QString::number(id)));
        }
        // The record's title follows the file name, including any cut or added number.
        QCOMPARE(result.completeBaseName(), done.title);
        if (!existing.isEmpty()) {
            QFile other(library.base() + QLatin1Char('/') + existing);
            QVERIFY(other.open(QIODevice::ReadOnly));
            QCOMPARE(other.readAll(), QByteArray("the user's own file"));
        }
    }

private:
    // Gives the codec name of each stream on its own line. If ffprobe cannot start, the result is
    // empty and the caller's codec check fails.
    static QString probeFirstCodec(const QString &file) {
        QProcess ffprobe;
        // Keeps ffprobe from reading the input of the terminal that runs the test.
        ffprobe.setStandardInputFile(QProcess::nullDevice());
        // The output options drop the section wrappers and the keys, leaving bare values such as
        // "h264".
        ffprobe.start(QStringLiteral("ffprobe"),
                      {QStringLiteral("-v"), QStringLiteral("error"),
                       QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name"),
                       QStringLiteral("-of"), QStringLiteral("default=nw=1:nk=1"), file});
        ffprobe.waitForFinished(60000);
        return QString::fromUtf8(ffprobe.readAllStandardOutput());
    }
};

QTEST_GUILESS_MAIN(TestE2eDownload)
#include "test_e2e_download.moc"
