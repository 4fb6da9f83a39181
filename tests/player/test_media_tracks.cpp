// What the video player reads besides picture and sound, against a real libmpv with null
// outputs: chapters (the keys' jumps between them), sponsor segments marked as chapters the way
// the downloader names them (skipped with a way back), and subtitle tracks, those in the file and
// those beside it, with the choice each item remembers.
#include "core/library/library_store.h"
#include "player/media_tracks.h"
#include "player/video_player_provider.h"
#include "support/media_clips.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using reelvault::player::Chapter;
using reelvault::player::MediaTracks;
using reelvault::player::VideoPlayerProvider;

class TestMediaTracks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(!testmedia::ffmpegProgram().isEmpty(), "ffmpeg is needed to make clips");
        QVERIFY(m_media.isValid());
        const QString plain = path("plain.mp4");
        QVERIFY(testmedia::makeColorClip(plain, Qt::blue, 12.0));
        QVERIFY(testmedia::addChapters(plain, path("chapters.mp4"),
                                       {{0, "Opening"}, {4, "Middle"}, {8, "Ending"}}, 12.0));
        QVERIFY(testmedia::addChapters(
            plain, path("sponsored.mp4"),
            {{0, "Start"}, {2, "[SponsorBlock]: Sponsor, Unpaid/Self Promotion"}, {5, "Rest"}},
            12.0, "deu"));
    }

    void init() {
        m_dbDir = std::make_unique<QTemporaryDir>();
        m_store = LibraryStore::create(m_dbDir->path());
        YdlFolder folder({}, QStringLiteral("Clips"), YdlFolderType::collections);
        m_folderId = m_store->addFolder(folder);
        m_provider = std::make_unique<VideoPlayerProvider>(m_store, nullptr,
                                                           QStringLiteral("vo=null,ao=null"));
    }

    void cleanup() {
        m_provider.reset();
        m_store.reset();
        m_dbDir.reset();
    }

    // The chapters are read with their ends; the keys' jumps go to the next chapter's start and
    // back to the current one's start, or the one before when just past a start.
    void chaptersAndTheirJumps() {
        const qint64 id = addFile(path("chapters.mp4"));
        MediaTracks *tracks = m_provider->tracks();
        QSignalSpy loaded(tracks, &MediaTracks::tracksChanged);
        m_provider->playingVideo(id, m_folderId);
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 10000);
        const QList<Chapter> chapters = tracks->chapters();
        QCOMPARE(chapters.size(), 3);
        QCOMPARE(chapters[1].title, QStringLiteral("Middle"));
        QCOMPARE(qRound(chapters[1].start), 4);
        QCOMPARE(qRound(chapters[1].end), 8);
        QCOMPARE(qRound(chapters[2].end), 12);
        QVERIFY(chapters[1].sponsorCategories.isEmpty());
        QCOMPARE(tracks->chapterAt(5.0), 1);

        auto *mpv = m_provider->player();
        m_provider->player()->setPaused(true);
        tracks->nextChapter();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(mpv->timePos() - 4.0) < 0.3, 5000);
        tracks->nextChapter();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(mpv->timePos() - 8.0) < 0.3, 5000);
        tracks->nextChapter(); // none after the last
        QTest::qWait(200);
        QVERIFY(qAbs(mpv->timePos() - 8.0) < 0.3);
        tracks->previousChapter(); // just past a start: the one before
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(mpv->timePos() - 4.0) < 0.3, 5000);
        mpv->seek(7.5);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(mpv->timePos() - 7.5) < 0.3, 5000);
        tracks->previousChapter(); // well into a chapter: its own start
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(mpv->timePos() - 4.0) < 0.3, 5000);
    }

    // A chapter named as the downloader names sponsor segments is skipped once playback
    // reaches it; going back plays it without a second skip.
    void sponsorSegmentIsSkippedWithAWayBack() {
        const qint64 id = addFile(path("sponsored.mp4"));
        MediaTracks *tracks = m_provider->tracks();
        QSignalSpy skipped(tracks, &MediaTracks::segmentSkipped);
        m_provider->playingVideo(id, m_folderId);
        QTRY_COMPARE_WITH_TIMEOUT(skipped.size(), 1, 10000);
        QCOMPARE(skipped.first().first().toStringList(), QStringList({"sponsor", "selfpromo"}));
        auto *mpv = m_provider->player();
        QTRY_VERIFY_WITH_TIMEOUT(mpv->timePos() >= 5.0, 5000);
        QVERIFY(tracks->canUndoSkip());

        tracks->undoSkip();
        // A position reported before the seek back lands lies past the segment still: it must
        // not take the way back away.
        Q_EMIT mpv->timePosChanged(6.0);
        QTRY_VERIFY_WITH_TIMEOUT(mpv->timePos() < 2.5, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(mpv->timePos() > 3.0 && mpv->timePos() < 5.0, 8000);
        QCOMPARE(skipped.size(), 1);
    }

    // The file's own track and the files beside it are offered; the first shows until the user
    // chooses, and the choice (a track, or none) holds when the item is played again.
    void subtitleTracksAndTheRememberedChoice() {
        QFile side(path("sponsored.en.vtt"));
        QVERIFY(side.open(QIODevice::WriteOnly));
        side.write("WEBVTT\n\n00:00:00.000 --> 00:01:00.000\nBeside\n");
        side.close();
        const qint64 id =
            addFile(path("sponsored.mp4"), QStringLiteral("[\"%1\"]").arg(side.fileName()));
        MediaTracks *tracks = m_provider->tracks();
        QSignalSpy changed(tracks, &MediaTracks::tracksChanged);
        m_provider->playingVideo(id, m_folderId);
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 10000);
        QStringList languages;
        for (const auto &track : tracks->subtitleTracks())
            languages.append(track.language + (track.external ? "+" : ""));
        QCOMPARE(languages, QStringList({"deu", "en+"}));
        QCOMPARE(tracks->currentSubtitle(), tracks->subtitleTracks().first().id);
        QCOMPARE(m_provider->player()->propertyText("sid"),
                 QString::number(tracks->subtitleTracks().first().id));

        const int beside = tracks->subtitleTracks().last().id;
        tracks->selectSubtitle(beside);
        QCOMPARE(m_store->subtitleChoice(id), QStringLiteral("en"));
        QTRY_COMPARE(m_provider->player()->propertyText("sid"), QString::number(beside));

        // Played again: the chosen track shows.
        changed.clear();
        m_provider->playFile(id);
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 10000);
        QCOMPARE(tracks->currentSubtitle(), beside);

        tracks->selectSubtitle(0);
        QCOMPARE(m_store->subtitleChoice(id), QStringLiteral("no"));
        changed.clear();
        m_provider->playFile(id);
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 10000);
        QCOMPARE(tracks->currentSubtitle(), 0);
        QTRY_COMPARE(m_provider->player()->propertyText("sid"), QStringLiteral("no"));
    }

private:
    QString path(const char *name) const { return m_media.filePath(QLatin1String(name)); }

    qint64 addFile(const QString &file, const QString &subtitleFiles = {}) {
        YdlFile record;
        record.path = file;
        record.format = QStringLiteral("mp4");
        record.status = static_cast<qint64>(DownloadStatus::successful);
        record.subtitleFiles = subtitleFiles;
        return m_store->addFile(record, {*m_store->getFolderById(m_folderId)});
    }

    QTemporaryDir m_media;
    std::unique_ptr<QTemporaryDir> m_dbDir;
    std::shared_ptr<LibraryStore> m_store;
    std::unique_ptr<VideoPlayerProvider> m_provider;
    qint64 m_folderId = 0;
};

QTEST_GUILESS_MAIN(TestMediaTracks)
#include "test_media_tracks.moc"
