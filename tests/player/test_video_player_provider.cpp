// VideoPlayerProvider against a real library store and a real libmpv with null outputs: the play
// list built from a folder, its order and loop, the flags, the list following the library while
// a video plays, deleting rows (the playing one, one whose file another record shares) and the
// remembered position.
#include "core/library/library_store.h"
#include "player/video_player_provider.h"
#include "support/media_clips.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using reelvault::player::MpvPlayer;
using reelvault::player::MusicPlaybackControl;
using reelvault::player::VideoPlayerProvider;

namespace {

class CountingMusic final : public MusicPlaybackControl {
public:
    void stopAndHideMusic() override { ++stops; }
    int stops = 0;
};

} // namespace

class TestVideoPlayerProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(!testmedia::ffmpegProgram().isEmpty(), "ffmpeg is needed to make clips");
        QVERIFY(m_media.isValid());
        for (const char *name : {"a", "b", "c", "d"})
            QVERIFY(testmedia::makeColorClip(media(name, "mp4"), Qt::blue, 1.0));
        QVERIFY(testmedia::makeColorClip(media("long", "mp4"), Qt::blue, 12.0));
        QVERIFY(testmedia::makeTone(media("song", "mp3"), 1.0));
        // A trash of the test's own, beside the clips (a trash takes files by renaming them).
        qputenv("XDG_DATA_HOME", m_media.filePath(QStringLiteral("data")).toLocal8Bit());
    }

    QString trashed(const QString &name) const {
        return m_media.filePath(QStringLiteral("data/Trash/files/") + name);
    }

    void init() {
        m_dbDir = std::make_unique<QTemporaryDir>();
        m_store = LibraryStore::create(m_dbDir->path());
        YdlFolder folder({}, QStringLiteral("Trips"), YdlFolderType::collections);
        m_folderId = m_store->addFolder(folder);
        m_music = std::make_shared<CountingMusic>();
        m_provider = std::make_unique<VideoPlayerProvider>(m_store, m_music,
                                                           QStringLiteral("vo=null,ao=null"));
    }

    void cleanup() {
        m_provider.reset();
        m_store.reset();
        m_dbDir.reset();
    }

    void playListIsReversedStartsAtFileAndLoops() {
        const qint64 a = addFile(media("a", "mp4"));
        addFile(media("song", "mp3"), QStringLiteral("mp3"));
        const qint64 b = addFile(media("b", "mp4"));
        addFile(media("d", "mp4"), QStringLiteral("mp4"), DownloadStatus::failed);
        const qint64 vanished = addFile(m_media.filePath(QStringLiteral("vanished.mp4")));
        const qint64 c = addFile(media("c", "mp4"));

        m_provider->playingVideo(b, m_folderId);
        // A vanished file stays listed (its row offers to remove it) but is never played.
        QCOMPARE(ids(), (QList<qint64>{c, vanished, b, a}));
        QCOMPARE(m_provider->rowOfFile(b), 2);
        QCOMPARE(m_provider->folder()->name, QStringLiteral("Trips"));

        // After the frame, playback counts as open and the music gave way.
        QTRY_VERIFY(m_provider->isPlayingVideo());
        QCOMPARE(m_music->stops, 1);
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), b, 5000);
        QTRY_VERIFY(m_provider->isPlaying());
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), a, 5000);
        // After the last entry the first one follows, and the vanished one is passed over.
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), c, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), b, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_provider->player()->currentPath(), media("b", "mp4"), 5000);
    }

    void unknownFileStartsAtFirstEntry() {
        const qint64 a = addFile(media("a", "mp4"));
        const qint64 b = addFile(media("b", "mp4"));
        m_provider->playingVideo(9999, m_folderId);
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), b, 5000);
        Q_UNUSED(a);
    }

    void audioOnlyFolderGivesEmptyList() {
        const qint64 song = addFile(media("song", "mp3"), QStringLiteral("mp3"));
        m_provider->playingVideo(song, m_folderId);
        QCOMPARE(m_provider->rowCount(), 0);
        QTRY_VERIFY(m_provider->isPlayingVideo());
        QTest::qWait(300);
        QVERIFY(!m_provider->isPlaying());
        QVERIFY(!m_provider->currentFile());
    }

    void zeroIdsKeepRunningPlayback() {
        addFile(media("a", "mp4"));
        const qint64 b = addFile(media("long", "mp4"));
        m_provider->playingVideo(b, m_folderId);
        QTRY_VERIFY_WITH_TIMEOUT(m_provider->isPlaying(), 5000);
        QTRY_VERIFY(m_provider->player()->timePos() > 0.3);
        QSignalSpy loaded(m_provider->player(), &MpvPlayer::fileLoaded);
        const double before = m_provider->player()->timePos();

        m_provider->playingVideo(0, 0);
        QTest::qWait(400);
        QVERIFY(loaded.isEmpty());
        QCOMPARE(currentId(), b);
        QVERIFY(m_provider->player()->timePos() > before);
        QCOMPARE(m_provider->player()->propertyText(QStringLiteral("force-seekable")),
                 QStringLiteral("yes"));
    }

    void stopKeepsCurrentFileAndClearsFlags() {
        const qint64 a = addFile(media("long", "mp4"));
        m_provider->playingVideo(a, m_folderId);
        QTRY_VERIFY_WITH_TIMEOUT(m_provider->isPlaying(), 5000);
        m_provider->setIsMiniSizePlayingVideo(true);

        m_provider->stopPlayingVideo();
        QVERIFY(!m_provider->isPlayingVideo());
        QVERIFY(!m_provider->isMiniSizePlayingVideo());
        QCOMPARE(currentId(), a);
        QTRY_VERIFY(m_provider->player()->isIdle());
        QVERIFY(!m_provider->isPlaying());
        QCOMPARE(m_provider->rowCount(), 1);

        // A stop right after an opening also wins over the opening's deferred step.
        m_provider->playingVideo(a, m_folderId);
        m_provider->stopPlayingVideo();
        QTest::qWait(100);
        QVERIFY(!m_provider->isPlayingVideo());
    }

    // The list and what plays never part: a download finishing or a record deleted while a
    // video plays changes the list, and a tap on a row then plays that row's file.
    void listChangesWhilePlayingKeepTapsOnTheirRow() {
        const qint64 a = addFile(media("a", "mp4"));
        const qint64 b = addFile(media("long", "mp4"));
        m_provider->playingVideo(b, m_folderId);
        QTRY_VERIFY_WITH_TIMEOUT(m_provider->isPlaying(), 5000);
        QCOMPARE(ids(), (QList<qint64>{b, a}));

        // A download finishes into the folder: it heads the list, the video goes on.
        const qint64 d = addFile(media("d", "mp4"));
        QCOMPARE(ids(), (QList<qint64>{d, b, a}));
        QTest::qWait(200);
        QCOMPARE(currentId(), b);
        QCOMPARE(m_provider->player()->currentPath(), media("long", "mp4"));
        m_provider->jumpIndex(0);
        QTRY_COMPARE_WITH_TIMEOUT(m_provider->player()->currentPath(), media("d", "mp4"), 5000);
        QCOMPARE(currentId(), d);

        // A record deleted elsewhere leaves the list; the row below it moves up.
        m_provider->jumpIndex(1);
        QTRY_COMPARE_WITH_TIMEOUT(m_provider->player()->currentPath(), media("long", "mp4"), 5000);
        m_store->deleteFile(d);
        QCOMPARE(ids(), (QList<qint64>{b, a}));
        m_provider->jumpIndex(1);
        QTRY_COMPARE_WITH_TIMEOUT(m_provider->player()->currentPath(), media("a", "mp4"), 5000);
        QCOMPARE(currentId(), a);
    }

    void deletingPlayingRowRestartsAtFirst() {
        const qint64 a = addFile(media("a", "mp4"));
        const QString playingPath = m_media.filePath(QStringLiteral("doomed.mp4"));
        QVERIFY(QFile::copy(media("long", "mp4"), playingPath));
        const qint64 doomed = addFile(playingPath);
        const qint64 c = addFile(media("c", "mp4"));
        m_provider->playingVideo(doomed, m_folderId);
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), doomed, 5000);
        QTRY_VERIFY(m_provider->isPlayingVideo());

        // Its side subtitles go with it.
        const QString subtitles = m_media.filePath(QStringLiteral("doomed.en.vtt"));
        {
            QFile side(subtitles);
            QVERIFY(side.open(QIODevice::WriteOnly));
        }
        YdlFile withSubtitles = *m_store->getFile(doomed);
        withSubtitles.subtitleFiles = QStringLiteral(R"(["%1"])").arg(subtitles);
        m_store->updateFile(withSubtitles);

        m_provider->removeFileAt(1);
        // To the trash, as the question before it says, never erased.
        QVERIFY(!QFile::exists(playingPath));
        QVERIFY(QFile::exists(trashed(QStringLiteral("doomed.mp4"))));
        QVERIFY(!QFile::exists(subtitles));
        QVERIFY(QFile::exists(trashed(QStringLiteral("doomed.en.vtt"))));
        QVERIFY(!m_store->getFile(doomed));
        QCOMPARE(ids(), (QList<qint64>{c, a}));
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), c, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_provider->player()->currentPath(), media("c", "mp4"), 5000);

        // Deleting the last rows leaves an empty list and a stopped player.
        m_provider->removeFileAt(0);
        m_provider->removeFileAt(0);
        QCOMPARE(m_provider->rowCount(), 0);
        QTRY_VERIFY(m_provider->player()->isIdle());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, m_provider->removeFileAt(0));
    }

    // Two records may name one file (an import of an older library can do that): deleting one
    // from the player's list keeps the file for the other, as the library's pages do.
    void deletingRowKeepsFileAnotherRecordUses_data() {
        QTest::addColumn<bool>("shared");
        QTest::newRow("file of this record only") << false;
        QTest::newRow("file another record names too") << true;
    }

    void deletingRowKeepsFileAnotherRecordUses() {
        QFETCH(bool, shared);
        const QString path = m_media.filePath(QStringLiteral("shared.mp4"));
        QFile::remove(path);
        QVERIFY(QFile::copy(media("b", "mp4"), path));
        const qint64 listed = addFile(path);
        qint64 other = 0;
        if (shared) {
            // The other record lives in another folder only.
            YdlFile file;
            file.path = path;
            file.format = QStringLiteral("mp4");
            file.status = static_cast<qint64>(DownloadStatus::successful);
            other = m_store->updateFile(file);
        }
        const qint64 playing = addFile(media("long", "mp4"));
        m_provider->playingVideo(playing, m_folderId);
        QTRY_VERIFY(m_provider->isPlayingVideo());

        m_provider->removeFileAt(m_provider->rowOfFile(listed));
        QVERIFY(!m_store->getFile(listed));
        QCOMPARE(QFile::exists(path), shared);
        if (shared)
            QCOMPARE(m_store->getFile(other)->path, path);
        // The video playing went on.
        QCOMPARE(currentId(), playing);
    }

    void resumePosition_data() {
        QTest::addColumn<double>("saved");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("resume");
        QTest::newRow("never played") << 0.0 << 60.0 << 0.0;
        QTest::newRow("within the first 5 s") << 4.9 << 60.0 << 0.0;
        QTest::newRow("in the middle") << 30.0 << 60.0 << 30.0;
        QTest::newRow("within the last 5 s") << 55.5 << 60.0 << 0.0;
        QTest::newRow("at the end") << 60.0 << 60.0 << 0.0;
        QTest::newRow("length unknown") << 30.0 << 0.0 << 30.0;
    }

    void resumePosition() {
        QFETCH(double, saved);
        QFETCH(double, duration);
        QFETCH(double, resume);
        QCOMPARE(VideoPlayerProvider::resumePosition(saved, duration), resume);
    }

    void positionIsRememberedAndResumed() {
        const qint64 id = addFile(media("long", "mp4"));
        m_store->setPlaybackPosition(id, 7.0, 12.0);
        m_provider->playingVideo(id, m_folderId);
        QTRY_VERIFY_WITH_TIMEOUT(m_provider->player()->timePos() >= 6.9, 5000);

        m_provider->player()->seek(8.5);
        QTRY_VERIFY_WITH_TIMEOUT(m_provider->player()->timePos() >= 8.5, 5000);
        m_provider->stopPlayingVideo();
        const LibraryStore::PlaybackPosition stored = m_store->playbackPosition(id);
        QVERIFY2(stored.position >= 8.5 && stored.position < 12,
                 qPrintable(QString::number(stored.position)));
        QVERIFY(qAbs(stored.length - 12.0) < 0.5);
        const auto listing = m_store->getFileListing(id);
        QVERIFY(listing && listing->playPosition == stored.position);
    }

private:
    QString media(const char *name, const char *ext) const {
        return m_media.filePath(
            QStringLiteral("%1.%2").arg(QLatin1String(name), QLatin1String(ext)));
    }

    qint64 addFile(const QString &path, const QString &format = QStringLiteral("mp4"),
                   DownloadStatus status = DownloadStatus::successful) {
        YdlFile file;
        file.path = path;
        file.format = format;
        file.status = static_cast<qint64>(status);
        file.url = QStringLiteral("http://127.0.0.1/") + QFileInfo(path).fileName();
        const auto folder = m_store->getFolderById(m_folderId);
        return m_store->addFile(file, {*folder});
    }

    QList<qint64> ids() const {
        QList<qint64> out;
        for (int row = 0; row < m_provider->rowCount(); ++row)
            out.append(m_provider->fileIdAt(row));
        return out;
    }

    qint64 currentId() const {
        return m_provider->currentFile() ? m_provider->currentFile()->id : 0;
    }

    QTemporaryDir m_media;
    std::unique_ptr<QTemporaryDir> m_dbDir;
    std::shared_ptr<LibraryStore> m_store;
    std::shared_ptr<CountingMusic> m_music;
    std::unique_ptr<VideoPlayerProvider> m_provider;
    qint64 m_folderId = 0;
};

QTEST_GUILESS_MAIN(TestVideoPlayerProvider)
#include "test_video_player_provider.moc"
