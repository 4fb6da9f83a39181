/*
 * Checks how the output of the downloader and of ffmpeg becomes the status of a job. Single lines
 * are parsed first: download figures, byte sizes, clock times and the transcoder's position, with
 * a missing figure given as -1 and a line without figures as no result at all. JobActivity then
 * takes such lines under a job id and keeps stage and figures between them, so its test is one
 * sequence in which each step builds on the one before. The stage is found from the line's tag and
 * the name of the destination file.
 */
#include "core/download/job_activity.h"
#include "core/download/progress_line.h"

#include <QSignalSpy>
#include <QTest>

using progress_line::parseDownloadLine;

namespace {
// Typed as qint64 so that products such as 4 * 1024 * kMiB are not computed in int, where 4 GiB
// would overflow.
constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1024 * 1024;
} // namespace

class TestProgressLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Lines written by yt-dlp 2023.03.04 against the local test site (a 383.62 KiB clip sent
    // slowly), plus the unknown-size, estimated and fragment forms its templates produce.
    void downloaderLines_data() {
        // The values of a row must have exactly the column's type, or Qt Test aborts; hence
        // qint64(-1) for the bytes and seconds, but a plain -1 for the int fragments.
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("percent");
        QTest::addColumn<qint64>("downloaded");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("estimate");
        QTest::addColumn<qint64>("speed");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<int>("fragment");
        QTest::addColumn<int>("fragments");
        QTest::addColumn<bool>("finished");

        // The total is rounded to whole bytes first, 383.62 * 1024 = 392826.88 giving 392827, and
        // the downloaded bytes are then taken from that rounded total. The parser has to round in
        // the same order to match.
        const qint64 clip = qRound64(383.62 * kKiB);
        // An unknown speed and time left do not spoil the line: percent and total still count, and
        // the downloaded bytes follow from them, here 1178.
        QTest::newRow("first, nothing known")
            << "[download]   0.3% of  383.62KiB at  Unknown B/s ETA Unknown" << 0.3
            << qRound64(clip * 0.003) << clip << false << qint64(-1) << qint64(-1) << -1 << -1
            << false;
        // The blanks at the end must not stop the match, and a time left of 00:00 is a known 0,
        // not -1.
        QTest::newRow("trailing blanks")
            << "[download]   3.9% of  383.62KiB at   13.30MiB/s ETA 00:00  " << 3.9
            << qRound64(clip * 0.039) << clip << false << qRound64(13.30 * kMiB) << qint64(0) << -1
            << -1 << false;
        QTest::newRow("mid") << "[download]  66.5% of  383.62KiB at  339.26KiB/s ETA 00:00" << 66.5
                             << qRound64(clip * 0.665) << clip << false << qRound64(339.26 * kKiB)
                             << qint64(0) << -1 << -1 << false;
        // Reaching 100.0% is not the end: only the closing line, written with "100%" and "in",
        // sets finished.
        QTest::newRow("hundred point zero")
            << "[download] 100.0% of  383.62KiB at  332.49KiB/s ETA 00:00" << 100.0 << clip << clip
            << false << qRound64(332.49 * kKiB) << qint64(0) << -1 << -1 << false;
        // The clock after "in" is the time taken, so it must not appear as time left, which is 0
        // once finished.
        QTest::newRow("finished") << "[download] 100% of  383.62KiB in 00:00:01 at 327.81KiB/s "
                                  << 100.0 << clip << clip << false << qRound64(327.81 * kKiB)
                                  << qint64(0) << -1 << -1 << true;
        QTest::newRow("finished, long")
            << "[download] 100% of   48.00MiB in 00:00:21 at 2.27MiB/s" << 100.0 << 48 * kMiB
            << 48 * kMiB << false << qRound64(2.27 * kMiB) << qint64(0) << -1 << -1 << true;
        // 42.5% of 48 MiB is 21390950.4 bytes, rounded to 21390950, and 01:12 is 60 + 12 = 72
        // seconds.
        QTest::newRow("example with minutes")
            << "[download]  42.5% of   48.00MiB at    2.30MiB/s ETA 01:12" << 42.5
            << qRound64(48 * kMiB * 0.425) << 48 * kMiB << false << qRound64(2.3 * kMiB)
            << qint64(72) << -1 << -1 << false;
        // With three parts the first is hours: 3600 + 8 * 60 + 30 = 4110. The total of 4 GiB no
        // longer fits in 32 bits.
        QTest::newRow("hours") << "[download]   1.0% of    4.00GiB at    1.00MiB/s ETA 01:08:30"
                               << 1.0 << qRound64(4.0 * 1024 * kMiB * 0.01) << 4 * 1024 * kMiB
                               << false << kMiB << qint64(4110) << -1 << -1 << false;
        // The tilde marks the total as an estimate, and blanks may stand between it and the
        // number.
        QTest::newRow("estimate with fragments")
            << "[download]  42.5% of ~  48.00MiB at    2.30MiB/s ETA 00:12 (frag 17/40)" << 42.5
            << qRound64(48 * kMiB * 0.425) << 48 * kMiB << true << qRound64(2.3 * kMiB)
            << qint64(12) << 17 << 40 << false;
        // The index can come without a count, which then stays -1 instead of making the line
        // invalid.
        QTest::newRow("fragment without count")
            << "[download]  10.0% of ~   5.00MiB at  Unknown B/s ETA Unknown (frag 1)" << 10.0
            << qRound64(5 * kMiB * 0.1) << 5 * kMiB << true << qint64(-1) << qint64(-1) << 1 << -1
            << false;
        // Without a total the line gives the downloaded bytes directly, and percent stays -1. The
        // clock in brackets is elapsed time, so the time left is unknown.
        QTest::newRow("size unknown, elapsed")
            << "[download]   12.00MiB at    2.30MiB/s (00:00:05)" << -1.0 << 12 * kMiB << qint64(-1)
            << false << qRound64(2.3 * kMiB) << qint64(-1) << -1 << -1 << false;
        // Two groups in brackets follow each other here, and only the one with "frag" gives the
        // fragment numbers.
        QTest::newRow("size unknown, fragments")
            << "[download]    1.50MiB at  512.00KiB/s (00:00:03) (frag 3/10)" << -1.0
            << qRound64(1.5 * kMiB) << qint64(-1) << false << 512 * kKiB << qint64(-1) << 3 << 10
            << false;
        // All figures are unknown, yet the line still counts as a progress line and gives a
        // result, unlike the lines in linesWithoutFigures.
        QTest::newRow("percent only")
            << "[download]   N/A% at  Unknown B/s ETA Unknown" << -1.0 << qint64(-1) << qint64(-1)
            << false << qint64(-1) << qint64(-1) << -1 << -1 << false;
        // Dashes in place of the clock mean an unknown time left, not zero.
        QTest::newRow("eta beyond 99 hours")
            << "[download]   0.1% of  100.00GiB at    1.00KiB/s ETA --:--:--" << 0.1
            << qRound64(100.0 * 1024 * kMiB * 0.001) << 100 * 1024 * kMiB << false << kKiB
            << qint64(-1) << -1 << -1 << false;
    }
    void downloaderLines() {
        QFETCH(QString, line);
        const std::optional<DownloadProgress> p = parseDownloadLine(line);
        // QVERIFY2 leaves the function on failure, so p is never dereferenced empty below, and the
        // message shows the line that was refused.
        QVERIFY2(p, qPrintable(line));
        QFETCH(double, percent);
        QCOMPARE(p->percent, percent);
        QTEST(p->downloadedBytes, "downloaded");
        QTEST(p->totalBytes, "total");
        QTEST(p->totalIsEstimate, "estimate");
        QTEST(p->bytesPerSecond, "speed");
        QTEST(p->secondsLeft, "left");
        QTEST(p->fragmentIndex, "fragment");
        QTEST(p->fragmentCount, "fragments");
        QTEST(p->finished, "finished");
    }

    // Lines of the same runs that carry no figures: they must not reset what the row shows.
    void linesWithoutFigures_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("destination") << "[download] Destination: 7/input.mp4";
        QTest::newRow("retry") << "[download] Got error: timed out. Retrying (1/10)...";
        QTest::newRow("present") << "[download] 7/input.mp4 has already been downloaded";
        QTest::newRow("info") << "[info] a: Downloading 1 format(s): mp4";
        QTest::newRow("convertor")
            << "[VideoConvertor] Not converting media file \"j/input.mp4\"; already is in "
               "target format mp4";
        // The percent and "of" look like progress, but the tag is not [download], so the line must
        // be refused.
        QTest::newRow("title with a percent") << "[generic] 50.5% of everything: Downloading";
        QTest::newRow("empty") << "";
        // This one has the right tag and a number, but neither a percent nor a size with a unit.
        QTest::newRow("resuming") << "[download] Resuming download at byte 4096";
    }
    void linesWithoutFigures() {
        QFETCH(QString, line);
        QVERIFY(!parseDownloadLine(line));
    }

    void sizesAndClocks() {
        QCOMPARE(progress_line::parseByteSize(u"512B"), 512);
        // KiB counts by 1024 and kB by 1000, so the two units must not be mixed up.
        QCOMPARE(progress_line::parseByteSize(u"1.00KiB"), 1024);
        QCOMPARE(progress_line::parseByteSize(u"2.00kB"), 2000);
        QCOMPARE(progress_line::parseByteSize(u"N/A"), -1);
        QCOMPARE(progress_line::parseByteSize(u"Unknown B"), -1);
        QCOMPARE(progress_line::parseClock(u"00:12"), 12);
        // 3600 + 2 * 60 + 3 = 3723; the hours may have a single digit.
        QCOMPARE(progress_line::parseClock(u"1:02:03"), 3723);
        QCOMPARE(progress_line::parseClock(u"Unknown"), -1);
        QCOMPARE(progress_line::parseClock(u"--:--:--"), -1);
    }

    // ffmpeg's status lines of a real cut (stderr, separated by carriage returns).
    void transcoderLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("seconds"); // -1: no position
        // Position 0 is a valid result and differs from no position, which is why the check below
        // asks for seconds < 0.
        QTest::newRow("start") << "frame=    1 fps=0.0 q=-1.0 size=       0kB time=00:00:00.00 "
                                  "bitrate=N/A speed=N/A    "
                               << 0.0;
        // The last line writes Lsize instead of size, so the position has to be found by its own
        // key, whatever stands before it.
        QTest::newRow("final") << "frame=  502 fps=0.0 q=-1.0 Lsize=     260kB time=00:00:18.01 "
                                  "bitrate= 118.2kbits/s speed=7.82e+03x    "
                               << 18.01;
        // Audio has no frame part at all. The position is 3600 + 2 * 60 + 3.5 = 3723.5 seconds.
        QTest::newRow("audio") << "size=    1024kB time=01:02:03.50 bitrate= 128.0kbits/s "
                                  "speed=40.1x"
                               << 3723.5;
        // A time before the start gives no position, so that no negative progress can come of it.
        QTest::newRow("negative") << "frame=  250 fps=0.0 q=-1.0 Lsize=     130kB "
                                     "time=-00:00:29.99 bitrate=N/A speed=N/A    "
                                  << -1.0;
        QTest::newRow("not available") << "size=N/A time=N/A bitrate=N/A speed=N/A" << -1.0;
        QTest::newRow("banner") << "Press [q] to stop, [?] for help" << -1.0;
    }
    void transcoderLines() {
        QFETCH(QString, line);
        QFETCH(double, seconds);
        const std::optional<double> position = progress_line::parseTranscoderTime(line);
        // A negative value in the row stands for an empty result, and the return keeps the empty
        // optional from being dereferenced.
        if (seconds < 0) {
            QVERIFY(!position);
            return;
        }
        QVERIFY(position);
        QCOMPARE(*position, seconds);
    }

    void transcodePercentIsBounded() {
        QCOMPARE(progress_line::transcodePercent(9, 18), 50.0);
        // 20 of 18 seconds would be 111%, so the result is capped at 100.
        QCOMPARE(progress_line::transcodePercent(20, 18), 100.0);
        // A length of 0 gives -1 for unknown instead of a division by zero.
        QCOMPARE(progress_line::transcodePercent(5, 0), -1.0);
    }

    // A format fetched in two parts: video stream, audio stream, merge; then the cut.
    void stagesFollowTheDownloader() {
        JobActivity activity;
        // The spy must be connected before the first setStage, or that change would be missing
        // from the count at the end.
        QSignalSpy changed(&activity, &JobActivity::statusChanged);
        activity.setStage(7, JobStage::information);
        QCOMPARE(activity.status(7)->stage, JobStage::information);

        // The part "f137" in the name marks one stream of several, and mp4 makes it the video; a
        // plain "7/input.mp4" gives the general downloading stage, as the "one file" row shows.
        activity.readDownloaderLine(7, QStringLiteral("[download] Destination: 7/input.f137.mp4"));
        QCOMPARE(activity.status(7)->stage, JobStage::downloadingVideo);
        activity.readDownloaderLine(
            7, QStringLiteral("[download]  50.0% of   10.00MiB at    1.00MiB/s ETA 00:05"));
        // Progress lines fill the figures but leave the stage as the destination line set it.
        QCOMPARE(activity.status(7)->figures.secondsLeft, 5);
        QCOMPARE(activity.status(7)->stage, JobStage::downloadingVideo);
        // A line without figures keeps the last ones.
        activity.readDownloaderLine(7, QStringLiteral("[download] Got error: timed out. Retrying"));
        QCOMPARE(activity.status(7)->figures.percent, 50.0);

        activity.readDownloaderLine(7, QStringLiteral("[download] Destination: 7/input.f140.m4a"));
        QCOMPARE(activity.status(7)->stage, JobStage::downloadingAudio);
        QCOMPARE(activity.status(7)->figures.percent, -1.0); // the audio part starts afresh
        activity.readDownloaderLine(
            7, QStringLiteral("[Merger] Merging formats into \"7/input.mp4\""));
        QCOMPARE(activity.status(7)->stage, JobStage::merging);

        activity.setStage(7, JobStage::cutting);
        // Entering the cut starts its own percentage at 0 and not at the -1 used for unknown
        // download figures.
        QCOMPARE(activity.status(7)->stagePercent, 0.0);
        // The last argument is the length in seconds to measure against: 5 of 20 gives 25%, and 15
        // of 20 below gives 75%.
        activity.readTranscoderLine(7, QStringLiteral("size= 10kB time=00:00:05.00 bitrate=1"), 20);
        QCOMPARE(activity.status(7)->stagePercent, 25.0);
        activity.readTranscoderLine(7, QStringLiteral("size= 10kB time=00:00:15.00 bitrate=1"), 20);
        QCOMPARE(activity.status(7)->stagePercent, 75.0);

        activity.setStage(7, JobStage::moving);
        activity.clear(7);
        // After clear the id has no status at all, so callers must check the result before using
        // it.
        QVERIFY(!activity.status(7));
        // Eleven calls feed the activity, and the retry line among them brings no figures. A lower
        // bound keeps the test from depending on the exact number of signals.
        QVERIFY(changed.size() >= 9);
        QVERIFY(!activity.status(8)); // other records untouched
    }

    void singleFileAndConversionStages_data() {
        QTest::addColumn<QString>("line");
        // The stage is carried as int, so the result is cast to int as well before the comparison.
        QTest::addColumn<int>("stage");
        QTest::newRow("one file") << "[download] Destination: 7/input.mp4"
                                  << int(JobStage::downloading);
        // The tag decides here, not the file name: "Destination: 7/input.mp4" also appears in the
        // first row, where it means downloading.
        QTest::newRow("recode") << "[VideoConvertor] Converting video from webm to mp4; "
                                   "Destination: 7/input.mp4"
                                << int(JobStage::converting);
        QTest::newRow("audio") << "[ExtractAudio] Destination: 7/input.mp3"
                               << int(JobStage::converting);
        // Repairing the container counts as converting too; there is no stage of its own for it in
        // these rows.
        QTest::newRow("fixup") << "[FixupM3u8] Fixing MPEG-TS in MP4 container of \"7/input.mp4\""
                               << int(JobStage::converting);
    }
    void singleFileAndConversionStages() {
        QFETCH(QString, line);
        QFETCH(int, stage);
        // Called on the class and not on an object, so the stage of a line is found without any
        // job being recorded.
        const std::optional<JobStage> found = JobActivity::stageOfDownloaderLine(line, 0);
        QVERIFY(found);
        QCOMPARE(int(*found), stage);
    }
};

QTEST_GUILESS_MAIN(TestProgressLine)
#include "test_progress_line.moc"
