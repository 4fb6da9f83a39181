// VideoPlayerProvider against a real library store and a real libmpv with null outputs: the play
// list built from a folder, its order and loop, the flags, the folder watch, deleting the playing
// row and the remembered position.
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
        addFile(m_media.filePath(QStringLiteral("vanished.mp4")));
        const qint64 c = addFile(media("c", "mp4"));

        m_provider->playingVideo(b, m_folderId);
        QCOMPARE(ids(), (QList<qint64>{c, b, a}));
        QCOMPARE(m_provider->startIndex(), 1);
        QCOMPARE(m_provider->playList().at(1).path, media("b", "mp4"));
        QCOMPARE(m_provider->folder()->name, QStringLiteral("Trips"));

        // After the frame, playback counts as open and the music gave way.
        QTRY_VERIFY(m_provider->isPlayingVideo());
        QCOMPARE(m_music->stops, 1);
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), b, 5000);
        QTRY_VERIFY(m_provider->isPlaying());
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), a, 5000);
        // After the last entry the first one follows.
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), c, 5000);
    }

    void unknownFileStartsAtFirstEntry() {
        const qint64 a = addFile(media("a", "mp4"));
        const qint64 b = addFile(media("b", "mp4"));
        m_provider->playingVideo(9999, m_folderId);
        QCOMPARE(m_provider->startIndex(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), b, 5000);
        Q_UNUSED(a);
    }

    void audioOnlyFolderGivesEmptyList() {
        const qint64 song = addFile(media("song", "mp3"), QStringLiteral("mp3"));
        m_provider->playingVideo(song, m_folderId);
        QVERIFY(m_provider->listFile().isEmpty());
        QVERIFY(m_provider->playList().isEmpty());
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
        QCOMPARE(m_provider->listFile().size(), 1);

        // A stop right after an opening also wins over the opening's deferred step.
        m_provider->playingVideo(a, m_folderId);
        m_provider->stopPlayingVideo();
        QTest::qWait(100);
        QVERIFY(!m_provider->isPlayingVideo());
    }

    void folderChangeRefreshesListOnly() {
        addFile(media("a", "mp4"));
        const qint64 b = addFile(media("long", "mp4"));
        m_provider->playingVideo(b, m_folderId);
        QTRY_COMPARE_WITH_TIMEOUT(m_provider->player()->playlistCount(), 2, 5000);
        QSignalSpy changed(m_provider.get(), &VideoPlayerProvider::changed);

        const qint64 d = addFile(media("d", "mp4"));
        QTRY_VERIFY(!changed.isEmpty());
        QCOMPARE(ids().first(), d);
        QCOMPARE(ids().size(), 3);
        QTest::qWait(200);
        QCOMPARE(m_provider->player()->playlistCount(), 2);
        QCOMPARE(currentId(), b);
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

        m_provider->removeFileAt(1);
        QVERIFY(!QFile::exists(playingPath));
        QVERIFY(!m_store->getFile(doomed));
        QCOMPARE(ids(), (QList<qint64>{c, a}));
        QCOMPARE(m_provider->startIndex(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_provider->player()->playlistCount(), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), c, 5000);

        // Deleting the last rows leaves an empty list and a stopped player.
        m_provider->removeFileAt(0);
        m_provider->removeFileAt(0);
        QVERIFY(m_provider->listFile().isEmpty());
        QTRY_VERIFY(m_provider->player()->isIdle());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, m_provider->removeFileAt(0));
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
        for (const YdlFile &f : m_provider->listFile())
            out.append(f.id);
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
