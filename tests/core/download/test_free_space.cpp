/*
 * Checks how many bytes a download is expected to take and whether the target volume has room for
 * them. Sizes come first from the info JSON alone, then from the formats that an audio or height
 * choice would take, and that choice is also read back from a command's arguments. The room rule
 * runs against a probe whose reader is a lambda, so the rows set the free bytes, while the last
 * test asks the real volume. Qt Test runs a slot once for each row of the slot named the same plus
 * _data, so both names must change together.
 */
#include "core/download/free_space.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
QJsonObject json(const char *text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}
} // namespace

class TestFreeSpace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void announcedSize_data() {
        QTest::addColumn<QString>("info");
        QTest::addColumn<qint64>("size");
        // An exact size wins over the approximate one when both are present.
        QTest::newRow("filesize") << R"({"filesize": 1000, "filesize_approx": 5})" << qint64(1000);
        // A JSON null counts as no exact size, so the estimate is taken, and its fraction is cut
        // off rather than rounded: 2500.7 gives 2500.
        QTest::newRow("approx") << R"({"filesize": null, "filesize_approx": 2500.7})"
                                << qint64(2500);
        // Without a size at the top level the parts are added up, each by whichever figure it has:
        // 700 + 300 = 1000.
        QTest::newRow("two parts")
            << R"({"requested_formats": [{"filesize": 700}, {"filesize_approx": 300}]})"
            << qint64(1000);
        // A part without a size adds nothing, so the result is then a lower bound and not -1.
        QTest::newRow("one part unknown")
            << R"({"requested_formats": [{"filesize": 700}, {"vcodec": "none"}]})" << qint64(700);
        QTest::newRow("nothing") << R"({"title": "x"})" << qint64(-1);
        // Zero is treated like a missing size and must not come back as a known size of 0 bytes.
        QTest::newRow("zero") << R"({"filesize": 0})" << qint64(-1);
    }
    void announcedSize() {
        QFETCH(QString, info);
        QTEST(FreeSpaceProbe::announcedSize(json(info.toUtf8().constData())), "size");
    }

    // The size of what the job's download command takes, not of the downloader's default
    // choice: an mp3 of a 4K video counts the audio alone.
    void estimatedSizeFollowsTheChoice_data() {
        QTest::addColumn<QString>("formats"); // listed worst first, as the downloader writes
        QTest::addColumn<bool>("audio");
        QTest::addColumn<int>("height");
        QTest::addColumn<qint64>("size");
        // The order matters: a3 stands last and is therefore the best audio, while a2 is the only
        // m4a. The sizes are chosen so that each sum points to one pair of formats.
        const QString video = QStringLiteral(
            R"([{"format_id":"a1","ext":"webm","vcodec":"none","acodec":"opus","filesize":40},
                {"format_id":"a2","ext":"m4a","vcodec":"none","acodec":"mp4a","filesize":30},
                {"format_id":"18","ext":"mp4","vcodec":"avc1","acodec":"mp4a","height":360,"filesize":500},
                {"format_id":"v480","ext":"mp4","vcodec":"avc1","acodec":"none","height":480,"filesize":800},
                {"format_id":"w480","ext":"webm","vcodec":"vp9","acodec":"none","height":480,"filesize":700},
                {"format_id":"v1080","ext":"mp4","vcodec":"avc1","acodec":"none","height":1080,"filesize":3000},
                {"format_id":"v2160","ext":"mp4","vcodec":"avc1","acodec":"none","height":2160,"tbr":8000},
                {"format_id":"a3","ext":"webm","vcodec":"none","acodec":"opus","filesize":60}])");
        QTest::newRow("audio: the best audio alone") << video << true << 0 << qint64(60);
        // v480 and a2 give 800 + 30 = 830; the smaller w480 is passed over because it is webm.
        QTest::newRow("480p: video and m4a audio") << video << false << 480 << qint64(830);
        // No format has height 720, so v1080 is taken: 3000 + 30.
        QTest::newRow("720p: the next height up") << video << false << 720 << qint64(3030);
        QTest::newRow("360p: a file with sound needs no audio")
            << video << false << 360 << qint64(500);
        // v2160 has only a bit rate of 8000 kbit/s. One kbit/s is 125 bytes a second, so over the
        // 100 seconds of the info it comes to 100,000,000 bytes, plus 30 for a2.
        QTest::newRow("2160p: size from the bit rate")
            << video << false << 2160 << qint64(8000 * 125 * 100 + 30);
        QTest::newRow("4320p: the largest there is")
            << video << false << 4320 << qint64(8000 * 125 * 100 + 30);
        // The 1080 format has no sound and is not mp4, so the 720 file with both streams counts,
        // although it is below the wanted height.
        QTest::newRow("no mp4 video: the best single file")
            << R"([{"ext":"webm","vcodec":"vp9","acodec":"opus","height":720,"filesize":90},
                   {"ext":"webm","vcodec":"vp9","acodec":"none","height":1080,"filesize":900}])"
            << false << 1080 << qint64(90);
        QTest::newRow("audio from a list without audio-only formats")
            << R"([{"ext":"mp4","vcodec":"avc1","acodec":"mp4a","height":720,"filesize":70}])"
            << true << 0 << qint64(70);
        // The only format carries no size, so the figure at the top level of the info is used. It
        // does not fit in 32 bits, which also guards the qint64 path.
        QTest::newRow("one file, sized on the info only")
            << R"([{"format_id":"0","ext":"mp4","url":"http://127.0.0.1/v.mp4"}])" << false << 720
            << qint64(99999999999);
        // Here the formats are known but their sizes are not: the answer is -1, and the much
        // larger figure at the top level must not leak in.
        QTest::newRow("sizes unknown") << R"([{"ext":"m4a","vcodec":"none","acodec":"mp4a"},
                   {"ext":"webm","vcodec":"none","acodec":"opus"}])"
                                       << true << 0 << qint64(-1);
    }
    void estimatedSizeFollowsTheChoice() {
        QFETCH(QString, formats);
        QFETCH(bool, audio);
        QFETCH(int, height);
        // The downloader's own choice (what the information step announces) is much larger.
        const QJsonObject info =
            json(QStringLiteral(R"({"duration": 100, "filesize_approx": 99999999999,
                               "requested_formats": [{"filesize": 99999999999}], "formats": %1})")
                     .arg(formats)
                     .toUtf8()
                     .constData());
        QTEST(FreeSpaceProbe::estimatedSize(info, {.audioOnly = audio, .height = height}), "size");
    }

    void choiceOfADownloadCommand() {
        using Choice = FreeSpaceProbe::FormatChoice;
        QCOMPARE(FreeSpaceProbe::choiceOf({"--load-info-json", "m", "-x", "--audio-format", "mp3"}),
                 (Choice{.audioOnly = true, .height = 0}));
        // The height is read from the res part of the sort argument, while the -f selector leaves
        // audioOnly false.
        QCOMPARE(FreeSpaceProbe::choiceOf(
                     {"-f", "bv*[ext=mp4]+ba[ext=m4a]/b", "-S", "+res:1080,ext,proto"}),
                 (Choice{.audioOnly = false, .height = 1080}));
        QCOMPARE(FreeSpaceProbe::choiceOf({}), Choice{});
    }

    // About twice the media must be free; an unknown size or an unknown free space never stops
    // a download.
    void roomRule_data() {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("room");
        QTest::newRow("plenty") << qint64(10'000) << qint64(1'000) << true;
        // The limit itself still passes: 2000 free for a size of 1000 is enough, 1999 is not.
        QTest::newRow("exactly twice") << qint64(2'000) << qint64(1'000) << true;
        QTest::newRow("less than twice") << qint64(1'999) << qint64(1'000) << false;
        QTest::newRow("full") << qint64(0) << qint64(1'000) << false;
        QTest::newRow("size unknown") << qint64(0) << qint64(-1) << true;
        QTest::newRow("free unknown") << qint64(-1) << qint64(1'000) << true;
    }
    void roomRule() {
        QFETCH(qint64, free);
        QFETCH(qint64, size);
        QString asked;
        // The reader records the path it is asked about. It captures locals by reference, so they
        // must be declared before the probe and outlive it.
        const FreeSpaceProbe probe([&](const QString &path) {
            asked = path;
            return free;
        });
        QTEST(probe.hasRoomFor(QStringLiteral("/downloads"), size), "room");
        // With an unknown size the answer needs no reading, so the path is checked only for known
        // sizes.
        if (size > 0)
            QCOMPARE(asked, QStringLiteral("/downloads"));
    }

    // The real reading answers for a folder that does not exist yet (its volume's space).
    void realReadingOfAMissingFolder() {
        QTemporaryDir dir;
        const FreeSpaceProbe probe;
        // Two levels are missing below the temporary folder, so looking only at the direct parent
        // would not be enough.
        QVERIFY(probe.freeBytes(dir.path() + "/not/yet") > 0);
    }
};

QTEST_GUILESS_MAIN(TestFreeSpace)
#include "test_free_space.moc"
