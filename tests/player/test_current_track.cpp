// The now-playing bar and the track-list panel as widgets over a real music player (audio-only
// libmpv with null audio output): the end of a track by loop type, the mute rule, the space
// key, dragging the seek bar, closing, the panel's height and a tap on one of its rows.
#include "core/library/library_store.h"
#include "player/music_player_provider.h"
#include "support/media_clips.h"
#include "ui/screens/music_player/current_track.h"
#include "ui/screens/music_player/list_track.h"
#include "ui/widgets/eliding_label.h"
#include "ui/widgets/file_item/library_list_view.h"

#include <QAccessible>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using reelvault::player::AudioPlayer;
using reelvault::player::MusicPlayerProvider;
using reelvault::player::PlayerState;

// The audio files are made once and shared, while each test gets its own library, player and
// window. A test that changes a file on disk must therefore put it back.
class TestCurrentTrack : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(!testmedia::ffmpegProgram().isEmpty(), "ffmpeg is needed to make tracks");
        // The one-second tone lets tests reach the end of a track quickly; the eight-second one
        // leaves time to pause, drag and click while it still plays.
        QVERIFY(testmedia::makeTone(media("short"), 1.0));
        QVERIFY(testmedia::makeTone(media("long"), 8.0));
        // The copies sound the same but have paths of their own, so they count as two tracks in
        // the library.
        for (const char *name : {"s1", "s2"})
            QVERIFY(QFile::copy(media("short"), media(name)));
    }

    void init() {
        // A new folder for each test means an empty library, so the play list holds just the
        // tracks that the test adds.
        m_dbDir = std::make_unique<QTemporaryDir>();
        m_store = LibraryStore::create(m_dbDir->path());
        YdlFolder folder({}, QStringLiteral("Songs"), YdlFolderType::collections);
        m_folderId = m_store->addFolder(folder);
        // Null video and audio outputs let the real player run without a screen or a sound device.
        m_music = std::make_unique<MusicPlayerProvider>(m_store, QStringLiteral("vo=null,ao=null"));
        m_window = std::make_unique<QWidget>();
        // The panel tests count on this height: they expect an open panel of 800 - 235 = 565
        // pixels.
        m_window->resize(1200, 800);
        auto *column = new QVBoxLayout(m_window.get());
        column->setContentsMargins(0, 0, 0, 0);
        // The stretch takes the free space above, which keeps the bar at the bottom of the window.
        column->addStretch();
        m_bar = new CurrentTrack(m_music.get(), false, nullptr, m_window.get());
        column->addWidget(m_bar);
        m_panel = new ListTrack(m_music.get(), false, nullptr, m_window.get());
        // The panel is not in the layout but lies over the whole window, so it gets its geometry
        // by hand, after the window has its size.
        m_panel->setGeometry(m_window->rect());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() {
        // Order matters: the window owns the bar and the panel, which were given a plain pointer
        // to the player, so it goes first. The player goes before the test lets go of the store,
        // and the database folder is removed last.
        m_window.reset();
        m_music.reset();
        m_store.reset();
        m_dbDir.reset();
    }

    void timeTexts_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("0:00:00");
        // 187999 ms is 187 s and 999 ms. The rest is dropped, not rounded, so the text is 3 min 7
        // s and not 0:03:08.
        QTest::newRow("fraction cut") << qint64(187999) << QStringLiteral("0:03:07");
        // 3723 s is one hour (3600), two minutes (120) and three seconds; minutes and seconds are
        // padded to two digits.
        QTest::newRow("hours") << qint64(3723000) << QStringLiteral("1:02:03");
        // The hours are neither padded nor limited to one digit.
        QTest::newRow("many hours") << qint64(36000000) << QStringLiteral("10:00:00");
    }
    void timeTexts() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(CurrentTrack::timeText(ms), text);
        // An unknown time gives an empty text, which keeps it apart from a real zero.
        QCOMPARE(CurrentTrack::timeText(std::nullopt), QString());
    }

    // The end of a track through the real player, for each loop type.
    void endOfTrack_data() {
        // The column holds the numeric value of the loop type; endOfTrack compares it with the
        // player's own value cast to int.
        QTest::addColumn<int>("loop");
        QTest::newRow("no repeat: the last track ends and stays") << 0;
        QTest::newRow("repeat one: the track restarts") << 1;
        QTest::newRow("repeat all: the list starts again") << 2;
    }
    void endOfTrack() {
        QFETCH(int, loop);
        const qint64 first = addFile("s1"); // the list is s2, s1: s1 is the last
        const qint64 second = addFile("s2");
        // Each click moves on one step, from none to one to all, so a new player needs at most two
        // clicks to reach the wanted type.
        while (int(m_music->loopType()) != loop)
            m_loopClick();
        m_music->play(first, m_folderId);
        // The spies are made after play(), yet the first load is still counted because it is
        // reported later, from the event loop. That is why the counts below are 1 without a repeat
        // and 2 with one.
        QSignalSpy loaded(m_music->player()->mpv(), &reelvault::player::MpvPlayer::fileLoaded);
        QSignalSpy completed(m_music->player(), &AudioPlayer::completed);
        QVERIFY(completed.wait(8000));
        if (loop == 0) {
            // Gives an unwanted restart time to show up before the load count is checked.
            QTest::qWait(300);
            QCOMPARE(m_music->currentFile()->id, first);
            QCOMPARE(loaded.size(), 1);
            QCOMPARE(m_bar->playPauseButton()->iconPath(),
                     QStringLiteral("assets/svg/ic_play_video.svg"));
            // The ended track stays in the bar but is wound back: position and seek bar read zero,
            // and the button offers to play.
            QCOMPARE(m_bar->positionText(), QStringLiteral("0:00:00"));
            QCOMPARE(m_bar->seekBar()->value(), 0);
            QVERIFY(m_bar->isVisible());
        } else {
            // Repeating one track loads its file again, so a second load is expected for both
            // kinds of repeat.
            QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 2, 5000);
            // The track that ended, s1, is last in the list, so repeat all wraps round to s2,
            // while repeat one stays on s1.
            QCOMPARE(m_music->currentFile()->id, loop == 1 ? first : second);
            QTRY_COMPARE(m_bar->playPauseButton()->iconPath(),
                         QStringLiteral("assets/svg/ic_pause_video.svg"));
        }
        QCOMPARE(m_bar->loopButton()->badge(), loop == 1 ? QStringLiteral("1") : QString());
    }

    // Next and Previous are offered only where they lead somewhere (the list is s2, s1).
    void nextAndPreviousShowWhetherTheyLead() {
        // The track added later is listed first, so adding s1 and then s2 gives the list s2, s1.
        const qint64 last = addFile("s1");
        const qint64 first = addFile("s2");
        m_music->play(last, m_folderId);
        QVERIFY(!m_bar->nextButton()->isEnabled());
        QVERIFY(m_bar->previousButton()->isEnabled());
        // The button is disabled here, so the click must leave the track as it is.
        QTest::mouseClick(m_bar->nextButton(), Qt::LeftButton);
        QCOMPARE(m_music->currentFile()->id, last);
        m_loopClick(); // repeat this track
        // With repeat one, Next is offered even on the last track.
        QVERIFY(m_bar->nextButton()->isEnabled());
        m_loopClick(); // repeat all
        QVERIFY(m_bar->nextButton()->isEnabled());
        QTest::mouseClick(m_bar->nextButton(), Qt::LeftButton);
        QCOMPARE(m_music->currentFile()->id, first);
        // Repeat all is still on, so the first track has a previous one: the last in the list.
        QVERIFY(m_bar->previousButton()->isEnabled());
        m_loopClick(); // no repeat: the first track has nothing before it
        QVERIFY(!m_bar->previousButton()->isEnabled());
        QVERIFY(m_bar->nextButton()->isEnabled());
        // A track that follows only as a missing file leads nowhere either.
        QVERIFY(QFile::rename(media("s1"), media("s1-away")));
        // Renaming a file tells the player nothing, so the same list is set again to have the
        // buttons worked out anew.
        m_music->setPlayList(m_music->playList());
        // The answer is kept and checked only after the file is back. A failed check returns at
        // once and would leave s1 missing for the tests that follow.
        const bool stillOffered = m_bar->nextButton()->isEnabled();
        QVERIFY(QFile::rename(media("s1-away"), media("s1")));
        QVERIFY(!stillOffered);
    }

    // A track deleted from the library while it plays: the next one plays, or, with none after
    // it, the music stops and the bar goes.
    void deletedTrackMovesOnOrStops_data() {
        QTest::addColumn<bool>("deleteLast");
        QTest::newRow("a track follows") << false;
        QTest::newRow("the last track") << true;
    }
    void deletedTrackMovesOnOrStops() {
        QFETCH(bool, deleteLast);
        const qint64 last = addFile("s1");
        const qint64 longOne = addFile("long"); // the list is long, s1
        const qint64 played = deleteLast ? last : longOne;
        m_music->play(played, m_folderId);
        // The deletion has to hit a track that is really playing, so the test waits for that state
        // first.
        QTRY_COMPARE_WITH_TIMEOUT(m_music->playerState(), PlayerState::playing, 5000);
        m_store->deleteFile(played);
        if (deleteLast) {
            // The current file is checked without waiting: it must be cleared by the time
            // deleteFile returns. The player's state may follow later, so that one is polled.
            QVERIFY(!m_music->currentFile());
            QTRY_VERIFY(m_music->playerState() != PlayerState::playing);
            // Either a hidden bar or one without a title counts as gone.
            QVERIFY(!m_bar->isVisibleTo(m_window.get()) || m_bar->titleText().isEmpty());
        } else {
            QCOMPARE(m_music->currentFile()->id, last);
            QTRY_COMPARE(m_bar->titleText(), QStringLiteral("Tone s1"));
        }
        // Whichever track was deleted, its id must also have left the play list.
        QVERIFY(!m_music->playList().contains(played));
    }

    void loopButtonShowsTheThreeStates() {
        // With no repeat the button has the same colour as a plain button, which marks it as off.
        QCOMPARE(m_bar->loopButton()->iconColor(), m_bar->previousButton()->iconColor());
        QStringList badges;
        for (int i = 0; i < 3; ++i) {
            m_loopClick();
            badges.append(m_bar->loopButton()->badge());
        }
        // The clicks lead to one, all and none. The last two both have an empty badge, so the loop
        // type is checked as well to show that the cycle has closed.
        QCOMPARE(badges, (QStringList{QStringLiteral("1"), QString(), QString()}));
        QCOMPARE(m_music->loopType(), MusicPlayerProvider::LoopType::none);
    }

    void speakerMutesAndRestoresFullVolume() {
        playLong();
        m_bar->volumeSlider()->setValue(40);
        // The slider runs from 0 to 100 and the player from 0 to 1, so 40 becomes 0.4. The player
        // is polled because it may take up the change a moment later.
        QTRY_COMPARE(m_music->player()->volume(), 0.4);
        QTest::mouseClick(m_bar->speakerButton(), Qt::LeftButton);
        QCOMPARE(m_bar->volumeSlider()->value(), 0);
        QTRY_COMPARE(m_music->player()->volume(), 0.0);
        QTest::mouseClick(m_bar->speakerButton(), Qt::LeftButton);
        // Unmuting goes to full volume, not back to the 40 set before muting.
        QCOMPARE(m_bar->volumeSlider()->value(), 100);
        QTRY_COMPARE(m_music->player()->volume(), 1.0);
    }

    void spaceTogglesAndOtherKeysDoNothing() {
        playLong();
        m_bar->setFocus();
        QTRY_VERIFY(m_bar->hasFocus());
        QTest::keyClick(m_bar, Qt::Key_Space);
        QTRY_COMPARE(m_music->playerState(), PlayerState::paused);
        QTest::keyClick(m_bar, Qt::Key_Space);
        QTRY_COMPARE(m_music->playerState(), PlayerState::playing);
        for (Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Right, Qt::Key_M})
            QTest::keyClick(m_bar, key);
        // Leaves time for a wrong reaction to one of these keys to reach the player before its
        // state is checked.
        QTest::qWait(200);
        QCOMPARE(m_music->playerState(), PlayerState::playing);
    }

    void dragOverPausedTrackLeavesItPlaying() {
        playLong();
        // A place on the seek bar stands for a time only once the length of the track is known, so
        // the drag waits for it.
        QTRY_VERIFY(m_music->player()->duration().has_value());
        m_music->player()->pause();
        QTRY_COMPARE(m_music->playerState(), PlayerState::paused);
        TrackSeekBar *seek = m_bar->seekBar();
        const int y = seek->height() / 2;
        // The press is at a quarter of the width, 2 s into the track, and the release at half, 4
        // s. The two differ so that the test can tell which one counted.
        QTest::mousePress(seek, Qt::LeftButton, {}, QPoint(seek->width() / 4, y));
        QTest::mouseMove(seek, QPoint(seek->width() / 2, y));
        QTest::mouseRelease(seek, Qt::LeftButton, {}, QPoint(seek->width() / 2, y));
        QTRY_COMPARE(m_music->playerState(), PlayerState::playing);
        // It went on from where the drag ended, about half the 8 s track.
        QTRY_VERIFY(m_music->player()->mpv()->timePos() > 3.5);
        // The lower limit of 3.5 s rules out the 2 s of the press. The upper limit leaves room for
        // what has played since the release at 4 s.
        QVERIFY(m_music->player()->mpv()->timePos() < 6.5);
    }

    void closingTheBarClosesPanelAndStopsMusic() {
        playLong();
        QTest::mouseClick(m_bar->trackListButton(), Qt::LeftButton);
        QVERIFY(m_music->isShowTrackList());
        // The target height is set at once, while the real height gets there over time and is
        // polled.
        QCOMPARE(m_panel->targetHeight(), m_window->height() - ListTrack::kHeightReserve);
        QTRY_COMPARE(m_panel->panelHeight(), 800 - 235);
        QVERIFY(m_panel->panel()->isVisible());
        QCOMPARE(m_panel->headerText(), QStringLiteral("PLAYING NOW"));

        QTest::mouseClick(m_bar->closeButton(), Qt::LeftButton);
        // Track and panel flag must be cleared as soon as the click returns; the player's stop and
        // the panel's closing are waited for.
        QVERIFY(!m_music->currentFile());
        QVERIFY(!m_music->isShowTrackList());
        QTRY_COMPARE(m_music->playerState(), PlayerState::stopped);
        QTRY_COMPARE(m_panel->panelHeight(), 0);
        QVERIFY(!m_panel->panel()->isVisible());
    }

    void tappingARowPlaysIt() {
        const qint64 first = addFile("s1");
        const qint64 second = addFile("long");
        m_music->play(second, m_folderId);
        m_music->toggleShowTrackList();
        // The click position is worked out from the row's place on screen, so the panel has to be
        // fully open first.
        QTRY_COMPARE(m_panel->panelHeight(), 800 - 235);
        LibraryListView *list = m_panel->list();
        QCOMPARE(list->model()->rowCount(), 2);
        // The list is long, s1, so row 1 is s1. The rectangle is in viewport coordinates, which is
        // why the click goes to the viewport and not to the list.
        const QRect row = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTRY_COMPARE(m_music->currentFile()->id, first);
    }

    // A screen reader acts on the switches through their accessible actions and hears their
    // state: the action must change the music player (not just flip the check) and the checked
    // state must follow the player.
    void switchesExposeTheirStateAndActionsClick() {
        playLong();
        // Pairs a button with a reading taken from the player, so a button that only flips its own
        // check mark fails the test.
        struct Switch {
            TrackIconButton *button;
            std::function<bool()> on;
        };
        const QList<Switch> switches = {
            {m_bar->shuffleButton(), [this] { return m_music->isShuffle(); }},
            {m_bar->trackListButton(), [this] { return m_music->isShowTrackList(); }},
        };
        for (const Switch &item : switches) {
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item.button);
            QVERIFY(node && node->actionInterface());
            QVERIFY2(node->state().checkable, qPrintable(node->text(QAccessible::Name)));
            QVERIFY(!node->state().checked);
            // Each of the two actions must flip the switch once, so a switch that starts off is on
            // after the press and off again after the toggle.
            for (const QString &action : {QAccessibleActionInterface::pressAction(),
                                          QAccessibleActionInterface::toggleAction()}) {
                const bool before = item.on();
                node->actionInterface()->doAction(action);
                QTRY_COMPARE(item.on(), !before);
                QCOMPARE(bool(node->state().checked), item.on());
            }
        }
        // Repeat steps through off, this track and all: checked while any repeats.
        QAccessibleInterface *loop = QAccessible::queryAccessibleInterface(m_bar->loopButton());
        QVERIFY(loop->state().checkable);
        // Three presses from none go through the whole cycle and leave the repeat off again.
        for (const LoopType expected : {LoopType::one, LoopType::all, LoopType::none}) {
            loop->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTRY_COMPARE(m_music->loopType(), expected);
            QCOMPARE(bool(loop->state().checked), expected != LoopType::none);
        }
        // Plain buttons are no switches.
        QVERIFY(!QAccessible::queryAccessibleInterface(m_bar->nextButton())->state().checkable);
    }

    // Tab goes left to right through the bar; the open track list follows its button.
    void tabReachesTheOpenTrackListAfterItsButton() {
        playLong();
        // Names the widgets that Tab should visit between the track-list button and whatever
        // follows it.
        m_bar->setTrackListStops({m_panel->collapseButton(), m_panel->list()});
        // Walks the focus chain and keeps only what Tab would stop at: visible, enabled widgets
        // with tab focus. It ends after `count` of them or when it is back at the start, so a
        // short chain cannot loop forever.
        const auto chainFrom = [](QWidget *start, int count) {
            QList<QWidget *> chain;
            for (QWidget *w = start->nextInFocusChain(); w != start && chain.size() < count;
                 w = w->nextInFocusChain())
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                    chain.append(w);
            return chain;
        };
        QCOMPARE(chainFrom(m_bar->loopButton(), 4),
                 (QList<QWidget *>{m_bar->seekBar(), m_bar->speakerButton(), m_bar->volumeSlider(),
                                   m_bar->trackListButton()}));
        // While the panel is closed its widgets are hidden and drop out of the walk, so the close
        // button comes next.
        QCOMPARE(chainFrom(m_bar->trackListButton(), 1), QList<QWidget *>{m_bar->closeButton()});
        m_bar->trackListButton()->click();
        // The walk leaves out hidden widgets, so the panel must be visible before the chain is
        // read again.
        QTRY_VERIFY(m_panel->panel()->isVisible());
        QCOMPARE(
            chainFrom(m_bar->trackListButton(), 3),
            (QList<QWidget *>{m_panel->collapseButton(), m_panel->list(), m_bar->closeButton()}));
    }

    // A sponsor segment of a track is skipped as in the video player: the artist line says so
    // beside a way back, which plays the segment; then the line is the artist's again.
    void sponsorSegmentIsSkippedWithAWayBack() {
        const QString plain = m_media.filePath(QStringLiteral("plain.m4a"));
        const QString sponsored = m_media.filePath(QStringLiteral("sponsored.m4a"));
        QVERIFY(testmedia::makeTone(plain, 10.0));
        // The chapters begin at 0, 2 and 5 s, so the sponsor segment runs from 2 to 5 s of the
        // ten-second track.
        QVERIFY(testmedia::addChapters(plain, sponsored,
                                       {{0, QStringLiteral("Start")},
                                        {2, QStringLiteral("[SponsorBlock]: Sponsor")},
                                        {5, QStringLiteral("Rest")}},
                                       10.0));
        // The record is built here because addFile() fits only the mp3 files and their titles.
        YdlFile file;
        file.path = sponsored;
        file.format = QStringLiteral("m4a");
        file.status = static_cast<qint64>(DownloadStatus::successful);
        file.metaData = QStringLiteral(R"({"title":"Sponsored","artists":["Sine"]})");
        m_music->play(m_store->addFile(file, {*m_store->getFolderById(m_folderId)}), m_folderId);

        auto *artist = m_bar->findChild<ElidingLabel *>(QStringLiteral("trackArtist"));
        auto *goBack = m_bar->findChild<QToolButton *>(QStringLiteral("goBackToSegment"));
        QVERIFY(artist && goBack);
        // The button appears when the segment is skipped, so the wait covers loading the track and
        // the two seconds before the segment.
        QTRY_VERIFY_WITH_TIMEOUT(goBack->isVisible(), 10000);
        QCOMPARE(artist->fullText(), QStringLiteral("Skipped: sponsor"));
        // The skip should land at the segment's end, 5 s; the limit of 4.9 allows for a small seek
        // error.
        QTRY_VERIFY_WITH_TIMEOUT(m_music->player()->mpv()->timePos() >= 4.9, 5000);

        goBack->click();
        // Going back leads to the start of the segment at 2 s. A position below 2.5 s cannot be
        // one left over from after the skip.
        QTRY_VERIFY_WITH_TIMEOUT(m_music->player()->mpv()->timePos() < 2.5, 5000);
        QVERIFY(!goBack->isVisible());
        QCOMPARE(artist->fullText(), QStringLiteral("Sine"));
        // The segment now plays through.
        QTRY_VERIFY_WITH_TIMEOUT(m_music->player()->mpv()->timePos() > 3.0, 5000);
        // At more than 3 s the track is well inside the segment, and no second skip may have been
        // offered.
        QVERIFY(!goBack->isVisible());
    }

private:
    using LoopType = MusicPlayerProvider::LoopType;
    void m_loopClick() { QTest::mouseClick(m_bar->loopButton(), Qt::LeftButton); }
    // Gives a path in the shared folder, such as s1.mp3 for "s1", whether or not the file exists.
    QString media(const char *name) const {
        return m_media.filePath(QStringLiteral("%1.mp3").arg(QLatin1String(name)));
    }
    // Adds a finished download to the test's folder and returns its id. The title is made from the
    // name, so "s1" becomes "Tone s1". It needs the folder id from init().
    qint64 addFile(const char *name) {
        YdlFile file;
        file.path = media(name);
        file.format = QStringLiteral("mp3");
        file.status = static_cast<qint64>(DownloadStatus::successful);
        file.metaData =
            QStringLiteral(R"({"title":"Tone %1","artists":["Sine"]})").arg(QLatin1String(name));
        return m_store->addFile(file, {*m_store->getFolderById(m_folderId)});
    }
    // Starts the eight-second tone and waits until it really plays, since the tests act on a
    // running track.
    void playLong() {
        m_music->play(addFile("long"), m_folderId);
        QTRY_COMPARE_WITH_TIMEOUT(m_music->playerState(), PlayerState::playing, 5000);
    }

    // Lives as long as the test object, so the tones made in initTestCase() are there for each
    // test.
    QTemporaryDir m_media;
    std::unique_ptr<QTemporaryDir> m_dbDir;
    std::shared_ptr<LibraryStore> m_store;
    qint64 m_folderId = 0;
    std::unique_ptr<MusicPlayerProvider> m_music;
    std::unique_ptr<QWidget> m_window;
    // The bar and the panel belong to m_window. After cleanup() these pointers are stale until
    // init() sets them again.
    CurrentTrack *m_bar = nullptr;
    ListTrack *m_panel = nullptr;
};

QTEST_MAIN(TestCurrentTrack)
#include "test_current_track.moc"
