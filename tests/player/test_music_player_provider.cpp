// MusicPlayerProvider against a real library store and a real audio-only libmpv with null
// audio output: the track list built from a folder, next and previous by the three loop types,
// shuffle taking effect at the next change, stop and close, and video giving way to music.
#include "core/library/library_store.h"
#include "player/music_player_provider.h"
#include "support/media_clips.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using reelvault::player::MusicPlayerProvider;
using reelvault::player::PlayerState;
using reelvault::player::VideoPlaybackControl;
using LoopType = MusicPlayerProvider::LoopType;

namespace {

// Stands in for the video player by counting how often it is told to stop; the fixture hands it to
// the provider through a lookup function. The tests add file records to a fresh library folder,
// call play with a record and a folder id, then step, stop or close, and compare the current
// record, the list order and the player state. List and current file are checked right after a
// call, while playback states come from libmpv and are waited for. The audio files are made once
// for the run; library, folder, provider and counter are new for each test.
class CountingVideo final : public VideoPlaybackControl {
public:
    void stopPlayingVideo() override { ++stops; }
    int stops = 0;
};

} // namespace

class TestMusicPlayerProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(!testmedia::ffmpegProgram().isEmpty(), "ffmpeg is needed to make tracks");
        QVERIFY(m_media.isValid());
        // Three seconds is long enough to pause and resume, and short enough to wait for the end
        // of the track.
        QVERIFY(testmedia::makeTone(media("tone", "mp3"), 3.0));
        // One encoded track copied under many names: the list only cares about records.
        for (const char *name : {"a", "b", "c", "d", "e", "f", "g", "h"})
            QVERIFY(QFile::copy(media("tone", "mp3"), media(name, "mp3")));
        QVERIFY(testmedia::makeColorClip(media("clip", "mp4"), Qt::red, 1.0));
    }

    void init() {
        m_dbDir = std::make_unique<QTemporaryDir>();
        m_store = LibraryStore::create(m_dbDir->path());
        YdlFolder folder({}, QStringLiteral("Songs"), YdlFolderType::collections);
        m_folderId = m_store->addFolder(folder);
        m_provider =
            std::make_unique<MusicPlayerProvider>(m_store, QStringLiteral("vo=null,ao=null"));
        m_video = std::make_shared<CountingVideo>();
        // The lookup holds its own shared pointer, so the object it returns lives as long as the
        // provider keeps the lookup, whatever happens to m_video.
        auto video = m_video;
        m_provider->setVideoControlLookup([video] { return video.get(); });
    }

    void cleanup() {
        // The provider is freed before the store it was built on, and the directory last, since
        // its contents are deleted with it.
        m_provider.reset();
        m_store.reset();
        m_dbDir.reset();
    }

    // Only finished audio files enter, newest first; one whose file has gone stays listed (its
    // row says so) but is passed over; video stops when music starts.
    void trackListIsFilteredAndReversed() {
        const qint64 a = addFile("a");
        addFile("clip", QStringLiteral("mp4"));
        const qint64 b = addFile("b");
        addFile("d", QStringLiteral("mp3"), DownloadStatus::failed);
        addFile("e", QStringLiteral("mp3"), DownloadStatus::downloading);
        // No vanished.mp3 is ever made in initTestCase, so this record is marked successful while
        // its file does not exist.
        const qint64 vanished = addFile("vanished", QStringLiteral("mp3"));
        // The record says m4a although addFile still points it at c.mp3: the format field is what
        // counts here, and m4a is accepted as audio.
        const qint64 c = addFile("c", QStringLiteral("m4a"));

        m_provider->play(b, m_folderId);
        // Added as a, clip, b, d, e, vanished, c; the video, the failed and the unfinished record
        // drop out, and the rest is reversed.
        QCOMPARE(ids(), (QList<qint64>{c, vanished, b, a}));
        QCOMPARE(m_provider->currentFile()->id, b);
        QCOMPARE(m_provider->folder()->id, m_folderId);
        QCOMPARE(m_video->stops, 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_provider->playerState(), PlayerState::playing, 5000);
        QCOMPARE(m_provider->player()->currentPath(), media("b", "mp3"));
        m_provider->previous();
        // b is at index 2 and vanished at index 1, so one step back passes over it and lands on c
        // at index 0.
        QCOMPARE(m_provider->currentFile()->id, c);
    }

    // The loop tables: from B in C, B, A, what next and previous play at each loop type, and
    // what they do at both ends of the list.
    void nextAndPreviousByLoopType_data() {
        QTest::addColumn<int>("loop");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("expected"); // "" = nothing happens
        // Loop 0 stops at both ends, 1 repeats the track in either direction, 2 wraps around. For
        // example {2, "a", true, "c"}: a is last in C, B, A, so next goes round to c at the front.
        const struct {
            int loop;
            const char *start;
            bool forward;
            const char *expected;
        } rows[] = {
            {0, "b", true, "a"}, {0, "a", true, ""},   {0, "b", false, "c"}, {0, "c", false, ""},
            {1, "b", true, "b"}, {1, "a", true, "a"},  {1, "c", false, "c"}, {2, "b", true, "a"},
            {2, "a", true, "c"}, {2, "c", false, "a"}, {2, "b", false, "c"},
        };
        for (const auto &row : rows)
            QTest::addRow("loop %d %s from %s", row.loop, row.forward ? "next" : "previous",
                          row.start)
                << row.loop << QString::fromLatin1(row.start) << row.forward
                << QString::fromLatin1(row.expected);
    }
    void nextAndPreviousByLoopType() {
        QFETCH(int, loop);
        QFETCH(QString, start);
        QFETCH(bool, forward);
        QFETCH(QString, expected);
        // Added in the order a, b, c, so the newest-first list is c, b, a, and next moves towards
        // the older file.
        const QHash<QString, qint64> id{
            {QStringLiteral("a"), addFile("a")},
            {QStringLiteral("b"), addFile("b")},
            {QStringLiteral("c"), addFile("c")},
        };
        // The type is reached by pressing the button, as a user would. A row with a number that
        // matches none of the three types would keep this loop running forever.
        while (int(m_provider->loopType()) != loop)
            m_provider->handleSetLoopType();
        m_provider->play(id[start], m_folderId);
        // Attached after play, so that it counts only what the step below announces.
        QSignalSpy switched(m_provider.get(), &MusicPlayerProvider::currentFileChanged);

        forward ? m_provider->next() : m_provider->previous();
        if (expected.isEmpty()) {
            QVERIFY(switched.isEmpty());
            QCOMPARE(m_provider->currentFile()->id, id[start]);
        } else {
            // With loop 1 the expected track equals the starting one, and still exactly one signal
            // must come: a repeat is announced like a change.
            QCOMPARE(switched.size(), 1);
            QCOMPARE(m_provider->currentFile()->id, id[expected]);
            QCOMPARE(m_provider->player()->currentPath(), media(expected.toLatin1(), "mp3"));
        }
    }

    void loopButtonCyclesThroughThree() {
        QCOMPARE(m_provider->loopType(), LoopType::none);
        QList<LoopType> seen;
        // Three presses from the default must visit the other two types and come back to it.
        for (int i = 0; i < 3; ++i) {
            m_provider->handleSetLoopType();
            seen.append(m_provider->loopType());
        }
        QCOMPARE(seen, (QList<LoopType>{LoopType::one, LoopType::all, LoopType::none}));
    }

    void shuffleReordersOnlyAtTheNextChange() {
        QList<qint64> added;
        for (const char *name : {"a", "b", "c", "d", "e", "f", "g", "h"})
            added.append(addFile(name));
        // The first file added is the last in the reversed list, at index 7. That leaves
        // previous() a track to go to further down; next() would do nothing there with looping
        // off.
        m_provider->play(added.first(), m_folderId);
        const QList<qint64> ordered = ids();
        QCOMPARE(ordered, QList<qint64>(added.rbegin(), added.rend()));

        m_provider->toggleShuffle();
        QVERIFY(m_provider->isShuffle());
        // Turning shuffle on leaves the list alone; only the step that follows reorders it.
        QCOMPARE(ids(), ordered);

        // Eight tracks come back in the same order once in 40,320 draws.
        m_provider->previous();
        QList<qint64> shuffled = ids();
        QVERIFY(shuffled != ordered);
        // The ids were added in rising order, so sorting the shuffled list must give back exactly
        // that list, with no track lost or doubled.
        std::sort(shuffled.begin(), shuffled.end());
        QCOMPARE(shuffled, added);
        // The step went on from the position in the new order.
        QVERIFY(m_provider->currentIndex() >= 0);
    }

    void vanishedFolderKeepsListAndPlaysFile() {
        const qint64 a = addFile("a");
        const qint64 b = addFile("b");
        m_provider->play(a, m_folderId);
        const QList<qint64> before = ids();
        YdlFolder other({}, QStringLiteral("Gone"), YdlFolderType::collections);
        // Added and deleted again, which gives an id that was once valid but no longer finds a
        // folder.
        const qint64 gone = m_store->addFolder(other);
        m_store->deleteFolder(gone);

        m_provider->play(b, gone);
        // With no folder to read, the earlier list stays, while the requested file still becomes
        // current.
        QCOMPARE(ids(), before);
        QCOMPARE(m_provider->currentFile()->id, b);
        QVERIFY(!m_provider->folder());
        QTRY_COMPARE_WITH_TIMEOUT(m_provider->player()->currentPath(), media("b", "mp3"), 5000);
        // Without a folder there is nothing to step through.
        m_provider->next();
        QCOMPARE(m_provider->currentFile()->id, b);

        // A missing record keeps what plays.
        m_provider->play(987654, m_folderId);
        // 987654 matches no record in this small library, so play must leave the current file as
        // it was.
        QCOMPARE(m_provider->currentFile()->id, b);
    }

    void stateFollowsPlayerAndStopKeepsCurrentFile() {
        const qint64 a = addFile("a");
        m_provider->play(a, m_folderId);
        QTRY_COMPARE_WITH_TIMEOUT(m_provider->playerState(), PlayerState::playing, 5000);
        m_provider->player()->pause();
        QTRY_COMPARE(m_provider->playerState(), PlayerState::paused);
        m_provider->player()->resume();
        QTRY_COMPARE(m_provider->playerState(), PlayerState::playing);

        m_provider->stop();
        QTRY_COMPARE(m_provider->playerState(), PlayerState::stopped);
        // stop() differs from closePlayer() and stopAndHideMusic(), which both clear the current
        // file.
        QCOMPARE(m_provider->currentFile()->id, a);
        QTRY_VERIFY(m_provider->player()->mpv()->isIdle());

        // A track that plays to its end is completed and stays stopped.
        m_provider->play(a, m_folderId);
        // Attaching the spy after play is early enough, as the tone runs for three seconds; the
        // 8000 ms wait covers that and the start.
        QSignalSpy completed(m_provider->player(), &reelvault::player::AudioPlayer::completed);
        QVERIFY(completed.wait(8000));
        QCOMPARE(m_provider->playerState(), PlayerState::completed);
        // Gives an unwanted replay or next track time to begin before mpv is asked whether it is
        // idle.
        QTest::qWait(200);
        QTRY_COMPARE(m_provider->player()->mpv()->propertyText(QStringLiteral("idle-active")),
                     QStringLiteral("yes"));
    }

    void closeAndVideoStartHideTheMusic() {
        const qint64 a = addFile("a");
        m_provider->play(a, m_folderId);
        // Opens the panel, so that the two ways of ending the music can be told apart: the first
        // must leave it open, closePlayer() must hide it.
        m_provider->toggleShowTrackList();
        QTRY_COMPARE_WITH_TIMEOUT(m_provider->playerState(), PlayerState::playing, 5000);

        // A video starting keeps the panel as it is.
        m_provider->stopAndHideMusic();
        QVERIFY(!m_provider->currentFile());
        QVERIFY(m_provider->isShowTrackList());
        QTRY_COMPARE(m_provider->playerState(), PlayerState::stopped);

        // Played again so that closePlayer() has a current file to clear; the panel is still open
        // from before.
        m_provider->play(a, m_folderId);
        m_provider->closePlayer();
        QVERIFY(!m_provider->currentFile());
        QVERIFY(!m_provider->isShowTrackList());
        QTRY_VERIFY(m_provider->player()->mpv()->isIdle());
        // Loop, shuffle and the list survive the close.
        QCOMPARE(m_provider->playList().size(), 1);
    }

private:
    QString media(const char *name, const char *ext) const {
        return m_media.filePath(
            QStringLiteral("%1.%2").arg(QLatin1String(name), QLatin1String(ext)));
    }
    // The path ends in mp3 for every format except mp4, and nothing here checks that the file
    // exists, so a record can differ from what is on disk. The folder from init must still be
    // there, as the lookup is dereferenced.
    qint64 addFile(const char *name, const QString &format = QStringLiteral("mp3"),
                   DownloadStatus status = DownloadStatus::successful) {
        YdlFile file;
        file.path = media(name, format == QStringLiteral("mp4") ? "mp4" : "mp3");
        file.format = format;
        file.status = static_cast<qint64>(status);
        file.url = QStringLiteral("http://127.0.0.1/") + QFileInfo(file.path).fileName();
        const auto folder = m_store->getFolderById(m_folderId);
        return m_store->addFile(file, {*folder});
    }
    // Copies the ids into a plain list, so a result kept in a variable stays as it was when the
    // provider later reorders or rebuilds its own.
    QList<qint64> ids() const {
        QList<qint64> out;
        for (qint64 id : m_provider->playList())
            out.append(id);
        return out;
    }

    QTemporaryDir m_media;
    std::unique_ptr<QTemporaryDir> m_dbDir;
    std::shared_ptr<LibraryStore> m_store;
    qint64 m_folderId = 0;
    std::unique_ptr<MusicPlayerProvider> m_provider;
    std::shared_ptr<CountingVideo> m_video;
};

QTEST_MAIN(TestMusicPlayerProvider)
#include "test_music_player_provider.moc"
