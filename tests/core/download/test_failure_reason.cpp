/*
 * Checks how the output and exit code of a run become one failure reason, and how that reason is
 * kept as text. A table feeds lines to classify() and compares the result by key. The other two
 * methods cover the stored form, where decode() must undo encode() and damaged text must still
 * give a usable result, and the trimming of long output by keepLastLines(). Several rows share a
 * phrase but need different reasons, so they fix which text must win when rules overlap.
 */
#include "core/download/failure_reason.h"

#include <QTest>

using failure_reason::classify;

// The enum is a column type in the test table, whose values are stored by meta-type. The macro has
// to stand at global scope and before the first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(FailureReason)

class TestFailureReason : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the real tools wrote last, collected from yt-dlp 2023.03.04 and ffmpeg 5.1 against
    // the local test site (the page or its media answering 403, 404, 429, a page without video,
    // a format not offered, a server that never answers), plus the texts of the other reasons
    // as the tools word them.
    void realOutputs_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<FailureReason>("reason");

        // Shared ending of several messages below. It follows an HTTP 403, a timeout and a failed
        // extraction alike, so none of its words, such as "latest version", may decide the reason.
        const QString report =
            QStringLiteral("; please report this issue on  https://github.com/yt-dlp/yt-dlp/"
                           "issues?q= , filling out the appropriate issue template. Confirm you "
                           "are on the latest version using  yt-dlp -U");
        QTest::newRow("page 403")
            << QStringList{"[generic] x: Downloading webpage",
                           "ERROR: [generic] None: Unable to download webpage: HTTP Error 403: "
                           "Forbidden (caused by <HTTPError 403: 'Forbidden'>)" +
                               report}
            << 1 << FailureReason::accessDenied;
        // The same status without the "[generic]" prefix and the "caused by" part, so the match
        // cannot depend on either.
        QTest::newRow("media 403")
            << QStringList{"ERROR: unable to download video data: HTTP Error 403: Forbidden"} << 1
            << FailureReason::accessDenied;
        QTest::newRow("page 429")
            << QStringList{"ERROR: [generic] None: Unable to download webpage: HTTP Error 429: "
                           "Too Many Requests (caused by <HTTPError 429: 'Too Many Requests'>)" +
                           report}
            << 1 << FailureReason::rateLimited;
        QTest::newRow("media 429")
            << QStringList{"ERROR: unable to download video data: HTTP Error 429: Too Many "
                           "Requests"}
            << 1 << FailureReason::rateLimited;
        QTest::newRow("page 404")
            << QStringList{"ERROR: [generic] None: Unable to download webpage: HTTP Error 404: "
                           "Not Found (caused by <HTTPError 404: 'Not Found'>)" +
                           report}
            << 1 << FailureReason::unavailable;
        QTest::newRow("media 404")
            << QStringList{"ERROR: unable to download video data: HTTP Error 404: Not Found"} << 1
            << FailureReason::unavailable;
        QTest::newRow("no video on the page")
            << QStringList{"WARNING: [generic] Falling back on generic information extractor",
                           "ERROR: Unsupported URL: http://127.0.0.1:18765/novideo/x"}
            << 1 << FailureReason::unsupportedLink;
        // No line here starts with "ERROR:". The reason stands in the last line of a traceback,
        // behind the exception's class name, so the search cannot be limited to lines with that
        // prefix.
        QTest::newRow("format not offered (traceback of --load-info-json)")
            << QStringList{"  File \"/usr/lib/python3/dist-packages/yt_dlp/YoutubeDL.py\", line "
                           "2743, in process_video_result",
                           "    raise ExtractorError(",
                           "yt_dlp.utils.ExtractorError: [generic] a: Requested format is not "
                           "available. Use --list-formats for a list of available formats"}
            << 1 << FailureReason::formatNotOffered;
        QTest::newRow("format not offered")
            << QStringList{"ERROR: [youtube] abc: Requested format is not available. Use "
                           "--list-formats for a list of available formats"}
            << 1 << FailureReason::formatNotOffered;
        QTest::newRow("stalled media")
            << QStringList{"ERROR: [download] Got error: timed out. Giving up after 10 retries"}
            << 1 << FailureReason::network;
        QTest::newRow("stalled page")
            << QStringList{"ERROR: [generic] None: Unable to download webpage: timed out "
                           "(caused by TimeoutError('timed out'))" +
                           report}
            << 1 << FailureReason::network;
        // "Unable to download webpage" also stands in the page rows for 403, 404 and 429. That
        // phrase alone therefore decides nothing; the refused connection behind it makes this a
        // network failure.
        QTest::newRow("refused")
            << QStringList{"ERROR: [generic] None: Unable to download webpage: <urlopen error "
                           "[Errno 111] Connection refused> (caused by URLError("
                           "ConnectionRefusedError(111, 'Connection refused')))"}
            << 1 << FailureReason::network;
        QTest::newRow("no name resolution")
            << QStringList{"ERROR: [youtube] abc: Unable to download webpage: <urlopen error "
                           "[Errno -3] Temporary failure in name resolution>"}
            << 1 << FailureReason::network;
        // The apostrophe in "you’re" is the curved one, not the ASCII sign, so a rule that spells
        // the word with a plain apostrophe would miss this line.
        QTest::newRow("bot check")
            << QStringList{"ERROR: [youtube] abc: Sign in to confirm you’re not a bot. Use "
                           "--cookies-from-browser or --cookies for the authentication."}
            << 1 << FailureReason::signInRequired;
        QTest::newRow("age")
            << QStringList{"ERROR: [youtube] abc: Sign in to confirm your age. This video may "
                           "be inappropriate for some users."}
            << 1 << FailureReason::signInRequired;
        // Contains "Sign in" like the two rows before it, yet expects unavailable: the text about
        // a private video has to win over the sign-in text.
        QTest::newRow("private")
            << QStringList{"ERROR: [youtube] abc: Private video. Sign in if you've been granted "
                           "access to this video"}
            << 1 << FailureReason::unavailable;
        QTest::newRow("removed")
            << QStringList{"ERROR: [youtube] abc: Video unavailable. This video has been "
                           "removed by the uploader"}
            << 1 << FailureReason::unavailable;
        // Starts with "Video unavailable" just like the removed video. The country text is the
        // more specific one and has to win, or this row would come out as unavailable.
        QTest::newRow("country")
            << QStringList{"ERROR: [youtube] abc: Video unavailable. The uploader has not made "
                           "this video available in your country"}
            << 1 << FailureReason::geoBlocked;
        QTest::newRow("extraction")
            << QStringList{"ERROR: [youtube] abc: Unable to extract uploader id" + report} << 1
            << FailureReason::outdatedDownloader;
        QTest::newRow("disk full, downloader")
            << QStringList{"ERROR: unable to write data: [Errno 28] No space left on device"} << 1
            << FailureReason::diskFull;
        QTest::newRow("disk full, transcoder")
            << QStringList{"av_interleaved_write_frame(): No space left on device",
                           "Error writing trailer of 7/output.mp4: No space left on device"}
            << 1 << FailureReason::diskFull;
        // diskFull also stands for a folder that cannot be written to. "Permission denied" is not
        // enough to tell, since the row for a tool that is not executable has the same words and
        // expects toolMissing.
        QTest::newRow("folder not writable")
            << QStringList{"ERROR: unable to open for writing: [Errno 13] Permission denied: "
                           "'/media/x/7/input.mp4.part'"}
            << 1 << FailureReason::diskFull;
        QTest::newRow("no room before the download")
            << QStringList{"Not enough free space in the download folder"} << 1
            << FailureReason::diskFull;
        QTest::newRow("result cannot be moved")
            << QStringList{"Could not move the result to /media/x/Clip.mp4"} << 1
            << FailureReason::diskFull;
        // The two rows where a tool could not start carry exit code -1, as there is no code from
        // the tool itself.
        QTest::newRow("tool missing")
            << QStringList{"Could not start /r/executable/yt-dlp: No such file or directory"} << -1
            << FailureReason::toolMissing;
        QTest::newRow("tool not executable")
            << QStringList{"Could not start /r/executable/ffmpeg: Permission denied"} << -1
            << FailureReason::toolMissing;
        QTest::newRow("ffmpeg missing for the merge")
            << QStringList{"ERROR: You have requested merging of multiple formats but ffmpeg "
                           "is not installed. Aborting due to --abort-on-error"}
            << 1 << FailureReason::toolMissing;
        // Exit code 0 together with a failure: the text has to be examined even when the run
        // reports success.
        QTest::newRow("cut after the end") << QStringList{"Download config start time >= duration!"}
                                           << 0 << FailureReason::cutOutsideMedia;
        // With no lines the exit code is all there is, and 1 alone names no cause.
        QTest::newRow("nothing said") << QStringList{} << 1 << FailureReason::unknown;
        // "Error 403" is part of a file name here. Matching those bare words or the number would
        // report accessDenied; the real messages say "HTTP Error 403".
        QTest::newRow("a title with the word")
            << QStringList{"[download] Destination: Trial and Error 403.mp4",
                           "ffmpeg exited with code 1"}
            << 1 << FailureReason::unknown;
    }
    void realOutputs() {
        QFETCH(QStringList, lines);
        QFETCH(int, exitCode);
        QFETCH(FailureReason, reason);
        // Comparing keys makes a failing row print the key texts. It is as strict as comparing the
        // enum values, because detailRoundTrips checks that the key of each listed reason leads
        // back to that reason.
        QCOMPARE(failure_reason::key(classify(lines, exitCode)), failure_reason::key(reason));
    }

    void detailRoundTrips() {
        for (const FailureReason reason : failure_reason::all()) {
            QCOMPARE(failure_reason::fromKey(failure_reason::key(reason)), reason);
            // The quotes and the line break would damage the stored text if encode() did not
            // escape them, so this output tests the escaping as well as the fields.
            const failure_reason::FailureDetail detail{reason, "ERROR: \"quoted\"\nsecond"};
            QCOMPARE(failure_reason::decode(failure_reason::encode(detail)), detail);
        }
        // Nothing stored, or damaged: unknown without output.
        QCOMPARE(failure_reason::decode(QString()), failure_reason::FailureDetail{});
        QCOMPARE(failure_reason::decode("{not json"), failure_reason::FailureDetail{});
        // Well-formed text whose reason key is not known reads as unknown. Only the reason is
        // compared, so what becomes of the output is left open here.
        QCOMPARE(failure_reason::decode(R"({"reason":"gone","output":"x"})").reason,
                 FailureReason::unknown);
    }

    void keptLinesAreTheLastOnes() {
        QStringList lines;
        for (int i = 0; i < 40; ++i)
            lines << QStringLiteral("line %1").arg(i) << QString();
        const QString kept = failure_reason::keepLastLines(lines);
        QCOMPARE(kept.split('\n').size(), failure_reason::kMaxOutputLines);
        QVERIFY(kept.endsWith("line 39"));
        // A single line of 10003 characters is over the length limit by itself. It is cut at the
        // front so that its end survives.
        const QString huge = failure_reason::keepLastLines({QString(10000, 'x') + "end"});
        QCOMPARE(huge.size(), failure_reason::kMaxOutputChars);
        QVERIFY(huge.endsWith("end"));
    }
};

QTEST_GUILESS_MAIN(TestFailureReason)
#include "test_failure_reason.moc"
