// The music player as the application wires it: a finished audio row of the download page plays
// in the music player with the row's folder as the track list and stops the video player, unless
// the user chose the system's player.
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
#include "core/settings/storage_services.h"
#include "core/state/library_listing_model.h"
#include "player/music_player_provider.h"
#include "support/media_clips.h"
#include "ui/routed_pages.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/screens/explorer_page/file_actions.h"
#include "ui/widgets/file_item/library_list_view.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using reelvault::player::MusicPlayerProvider;
using reelvault::player::VideoPlaybackControl;

namespace {
// Fills the process-wide service registry before each test with a real library store, the
// settings, a music player provider and a fake video control that only counts its stops. The tests
// then build the explorer page, which has to reach the same services through that registry. One
// test passes a finished row to the page's file actions and checks where the playback went. The
// other calls the provider directly and checks that the list view's current row follows it. The
// registry is global, so it is cleared before and after each test.
class CountingVideo final : public VideoPlaybackControl {
public:
    void stopPlayingVideo() override { ++stops; }
    int stops = 0;
};
} // namespace

class TestMusicWiring : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        REELVAULT_REQUIRE(!testmedia::ffmpegProgram().isEmpty(), "ffmpeg is needed to make tracks");
        // The directory lives as long as the test object, so the tone is encoded once and later
        // calls of init() reuse it.
        if (!QFile::exists(m_dir.filePath(QStringLiteral("song.mp3"))))
            QVERIFY(testmedia::makeTone(m_dir.filePath(QStringLiteral("song.mp3")), 2.0));
        auto &registry = ServiceRegistry::instance();
        registry.clear();
        QDir().mkpath(m_dir.filePath(QStringLiteral("db")));
        m_store = LibraryStore::create(m_dir.filePath(QStringLiteral("db")));
        registry.registerInstance(m_store);
        m_storage = std::make_shared<StorageService>(m_dir.path());
        m_storage->load();
        registry.registerInstance(m_storage);
        // Null outputs let libmpv play without a window or a sound device.
        m_music = std::make_shared<MusicPlayerProvider>(m_store, QStringLiteral("vo=null,ao=null"));
        m_video = std::make_shared<CountingVideo>();
        registry.registerInstance(m_music);
        // The cast registers the object as the interface, the type the lookup below asks for.
        registry.registerInstance(std::static_pointer_cast<VideoPlaybackControl>(m_video));
        // The lookup hands out a raw pointer from a temporary shared_ptr; it stays valid because
        // m_video owns the object too.
        m_music->setVideoControlLookup([]() -> VideoPlaybackControl * {
            return ServiceRegistry::instance().find<VideoPlaybackControl>().get();
        });
        YdlFolder folder({}, QStringLiteral("Songs"), YdlFolderType::collections);
        m_folderId = m_store->addFolder(folder);
        YdlFile file;
        file.path = m_dir.filePath(QStringLiteral("song.mp3"));
        file.format = QStringLiteral("mp3");
        file.status = static_cast<qint64>(DownloadStatus::successful);
        m_fileId = m_store->addFile(file, {*m_store->getFolderById(m_folderId)});
    }

    // The registry lets go of its references first, so the resets that follow can free the
    // provider, and then the store it was built on.
    void cleanup() {
        ServiceRegistry::instance().clear();
        m_music.reset();
        m_store.reset();
    }

    void audioRowPlaysInTheMusicPlayer_data() {
        QTest::addColumn<bool>("external");
        QTest::newRow("built-in players") << false;
        QTest::newRow("the system's player") << true;
    }
    void audioRowPlaysInTheMusicPlayer() {
        QFETCH(bool, external);
        m_storage->setIsUseExternalPlayer(external);
        std::unique_ptr<QWidget> page(
            buildExplorerPage(*matchRoute(listLocation(m_folderId)), PageContext{}, nullptr));
        auto *explorer = qobject_cast<ExplorerPage *>(page.get());
        QVERIFY(explorer && explorer->fileActions());
        QStringList opened;
        // Records the path instead of starting a program, and returns true so that the caller
        // takes the file as opened.
        explorer->fileActions()->setOpener([&opened](const QString &path) {
            opened.append(path);
            return true;
        });

        explorer->fileActions()->handleDownloadSuccess(*m_store->getFile(m_fileId), m_folderId);
        if (external) {
            QCOMPARE(opened.size(), 1);
            QVERIFY(!m_music->currentFile());
            QCOMPARE(m_video->stops, 0);
        } else {
            // init() made a new folder holding just this song, so the track list has exactly one
            // entry.
            QVERIFY(opened.isEmpty());
            QCOMPARE(m_music->currentFile()->id, m_fileId);
            QCOMPARE(m_music->folder()->id, m_folderId);
            QCOMPARE(m_music->playList().size(), 1);
            QCOMPARE(m_video->stops, 1);
        }
    }

    // The row a tap played stays marked only while it plays: when the music moves on by itself,
    // the list's current row follows the new track, or is cleared when the list does not show it.
    void theListFollowsThePlayingTrack() {
        // A folder of the user's, which lists its files.
        YdlFolder mix({}, QStringLiteral("Mix"), YdlFolderType::defaultFolder);
        const qint64 mixId = m_store->addFolder(mix);
        YdlFile record = *m_store->getFile(m_fileId);
        // Zero drops the copied id, so the store gives each copy its own. The records share one
        // path and can only be told apart by id.
        record.id = 0;
        const qint64 firstId = m_store->addFile(record, {*m_store->getFolderById(mixId)});
        record.id = 0;
        const qint64 secondId = m_store->addFile(record, {*m_store->getFolderById(mixId)});
        record.id = 0;
        const qint64 thirdId = m_store->addFile(record, {*m_store->getFolderById(m_folderId)});

        std::unique_ptr<QWidget> page(
            buildExplorerPage(*matchRoute(listLocation(mixId)), PageContext{}, nullptr));
        auto *explorer = qobject_cast<ExplorerPage *>(page.get());
        QVERIFY(explorer);
        page->resize(1000, 700);
        page->show();
        // Looks the index up anew at each call, since a kept QModelIndex can go stale when the
        // model changes.
        const auto rowOf = [explorer](qint64 id) {
            return explorer->listingModel()->index(explorer->listingModel()->rowOfFile(id));
        };
        // The rows may arrive after the page is shown; QTRY keeps the event loop running until
        // both are there.
        QTRY_VERIFY2(rowOf(firstId).isValid() && rowOf(secondId).isValid(),
                     qPrintable(QStringLiteral("%1 rows, folder %2")
                                    .arg(explorer->listingModel()->rowCount())
                                    .arg(explorer->folderId())));
        // Puts the current row on the track about to play, as a tap would; that is what lets the
        // list follow to the second track.
        explorer->listView()->setCurrentIndex(rowOf(firstId));
        m_music->play(firstId, mixId);
        m_music->play(secondId, mixId);
        QCOMPARE(explorer->listView()->currentIndex(), rowOf(secondId));
        QVERIFY(explorer->listView()->selectionModel()->isSelected(rowOf(secondId)));

        // A track of another folder: nothing of this list is marked any more.
        m_music->play(thirdId, m_folderId);
        QVERIFY(!explorer->listView()->currentIndex().isValid());
        QVERIFY(!explorer->listView()->selectionModel()->hasSelection());

        // A row the user moved to stays where it is.
        explorer->listView()->setCurrentIndex(rowOf(firstId));
        // The track before this one was the third, while the current row is the first. The row did
        // not mark the playing track, so the change must not move it.
        m_music->play(secondId, mixId);
        QCOMPARE(explorer->listView()->currentIndex(), rowOf(firstId));
    }

private:
    // Declared first and so destroyed last, after the members that may still use files in it.
    QTemporaryDir m_dir;
    std::shared_ptr<LibraryStore> m_store;
    std::shared_ptr<StorageService> m_storage;
    std::shared_ptr<MusicPlayerProvider> m_music;
    std::shared_ptr<CountingVideo> m_video;
    qint64 m_folderId = 0;
    qint64 m_fileId = 0;
};

QTEST_MAIN(TestMusicWiring)
#include "test_music_wiring.moc"
