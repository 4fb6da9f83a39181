// The libmpv wrapper against real libmpv with null outputs: play lists, events, failures and
// the audio-only mode.
#include "player/mpv_player.h"
#include "support/media_clips.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using reelvault::player::MpvPlayer;

namespace {
// Acts on the wrapper and then waits for what libmpv reports back: signals are recorded by spies,
// and properties are mostly read once a signal shows the file is open. Spies are attached before
// loadPlaylist so that no early event is missed. The clips are made once and shared, while each
// test builds its own player, so no playback state passes from one test to the next.
const QString kNullOutputs = QStringLiteral("vo=null,ao=null");
} // namespace

class TestMpvPlayer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(!testmedia::ffmpegProgram().isEmpty(), "ffmpeg is needed to make clips");
        QVERIFY(m_dir.isValid());
        // One second each, so that the playlist test can wait for a clip to end within its
        // timeout.
        QVERIFY(testmedia::makeColorClip(clip(0), Qt::red, 1.0));
        QVERIFY(testmedia::makeColorClip(clip(1), Qt::green, 1.0));
        QVERIFY(testmedia::makeTone(m_dir.filePath(QStringLiteral("tone.mp3")), 1.0));
    }

    void createdOnFirstUseWithOptions() {
        qputenv(MpvPlayer::kOptionsVariable, "ao=null,vo=null");
        MpvPlayer fromEnvironment(MpvPlayer::Mode::Video);
        // Unset before handle() is called, yet the options still apply: the variable is read in
        // the constructor. Clearing it also keeps it away from later players.
        qunsetenv(MpvPlayer::kOptionsVariable);
        QCOMPARE(fromEnvironment.extraOptions(), QStringLiteral("ao=null,vo=null"));
        // Must come before handle(), which is what creates the mpv instance.
        QVERIFY(!fromEnvironment.isCreated());
        QVERIFY(fromEnvironment.handle());
        QCOMPARE(fromEnvironment.propertyText(QStringLiteral("vo")), QStringLiteral("null"));

        // The constructor argument wins over the environment.
        qputenv(MpvPlayer::kOptionsVariable, "ao=pulse");
        MpvPlayer explicitOptions(MpvPlayer::Mode::Video, kNullOutputs);
        qunsetenv(MpvPlayer::kOptionsVariable);
        QVERIFY(explicitOptions.handle());
        QCOMPARE(explicitOptions.propertyText(QStringLiteral("ao")), QStringLiteral("null"));
        // The options passed in do not name this one, and mpv's own default is not zero, so the
        // zero is set by the wrapper.
        QCOMPARE(explicitOptions.propertyText(QStringLiteral("video-timing-offset")),
                 QStringLiteral("0.000000"));
    }

    void playlistStartsAtIndexAndLoops() {
        MpvPlayer player(MpvPlayer::Mode::Video, kNullOutputs);
        // Without looping, playback would end after clip(1), the last entry, and the second
        // fileLoaded awaited below would not come.
        QVERIFY(player.setPropertyNow(QStringLiteral("loop-playlist"), QStringLiteral("yes")));
        QSignalSpy loaded(&player, &MpvPlayer::fileLoaded);
        QSignalSpy playing(&player, &MpvPlayer::playingChanged);
        player.loadPlaylist({clip(0), clip(1)}, 1);

        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 5000);
        QCOMPARE(loaded.at(0).at(0).toString(), clip(1));
        QCOMPARE(player.playlistPos(), 1);
        QCOMPARE(player.playlistCount(), 2);
        QTRY_VERIFY(player.isPlaying());
        QTRY_VERIFY(player.duration() > 0.5);

        // After the last entry the first one follows.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 2, 5000);
        QCOMPARE(loaded.at(1).at(0).toString(), clip(0));
        QCOMPARE(player.playlistPos(), 0);

        // Pausing also holds the list at entry 0; a one-second clip could otherwise run out and
        // reach entry 1 without the jump.
        player.setPaused(true);
        QTRY_VERIFY(!player.isPlaying());
        QVERIFY(player.isPaused());
        // The player is still paused here, so the wait for isPlaying shows that a jump also lifts
        // the pause.
        player.jumpIndex(1);
        QTRY_COMPARE(player.playlistPos(), 1);
        QTRY_VERIFY(player.isPlaying());

        player.stop();
        QTRY_VERIFY(player.isIdle());
        QVERIFY(!player.isPlaying());
    }

    void failedFileReportsItsReason() {
        const QString broken = m_dir.filePath(QStringLiteral("broken.mp4"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file exists but holds plain text, so the failure comes from its content and not from
        // a missing path.
        file.write("this is not a video");
        file.close();

        MpvPlayer player(MpvPlayer::Mode::Video, kNullOutputs);
        QSignalSpy ended(&player, &MpvPlayer::endFile);
        QSignalSpy errors(&player, &MpvPlayer::errorOccurred);
        player.loadPlaylist({broken});
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 5000);
        // endFile carries the reason first and its text second; only the presence of the text is
        // checked, not its wording.
        QCOMPARE(ended.last().at(0).value<MpvPlayer::EndReason>(), MpvPlayer::EndReason::Error);
        QVERIFY(!ended.last().at(1).toString().isEmpty());
        QVERIFY(!errors.isEmpty());
        QVERIFY(!player.isPlaying());
    }

    void audioOnlyModeHasNoVideo() {
        MpvPlayer player(MpvPlayer::Mode::AudioOnly, QStringLiteral("ao=null"));
        QSignalSpy loaded(&player, &MpvPlayer::fileLoaded);
        player.loadPlaylist({m_dir.filePath(QStringLiteral("tone.mp3")), clip(0)});
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 5000);
        QCOMPARE(player.propertyText(QStringLiteral("vid")), QStringLiteral("no"));
        QTRY_VERIFY(player.timePos() > 0.1);
        // A video file plays as sound only, without asking for a video output.
        player.jumpIndex(1);
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 2, 5000);
        // This is the telling check: the tone has no picture anyway, but clip(0) does, so "no"
        // here comes from the audio-only mode.
        QCOMPARE(player.propertyText(QStringLiteral("vid")), QStringLiteral("no"));
        QTRY_VERIFY(player.isPlaying());
    }

private:
    QString clip(int i) const { return m_dir.filePath(QStringLiteral("clip%1.mp4").arg(i)); }
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestMpvPlayer)
#include "test_mpv_player.moc"
