// The player page and the mini player in the started application, with libmpv's null outputs
// (no picture is needed): opening, back to the mini player, enlarge without a restart, close,
// tapping rows, the mini player's sizes, the file rows' play action and an unplayable file.
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
#include "player/mpv_player.h"
#include "player/video_player_provider.h"
#include "support/environment.h"
#include "support/media_clips.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/router.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/screens/video_play/mini_size_video.h"
#include "ui/screens/video_play/video_player_screen.h"
#include "ui/startup.h"
#include "ui/widgets/content_area.h"
#include "ui/widgets/file_item/library_list_view.h"
#include "ui/widgets/video/video_surface.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

using reelvault::player::MpvPlayer;
using reelvault::player::VideoPlayerProvider;

namespace {

constexpr qint64 kAll = 1, kVideo = 3;

struct StartedApp {
    StartedApp() {
        qputenv(MpvPlayer::kOptionsVariable, "vo=null,ao=null");
        ServiceRegistry::instance().clear();
        startup = std::make_unique<ApplicationStartup>(ApplicationStartup::Options{false, true});
        startup->run();
    }
    ~StartedApp() {
        delete startup->window();
        ServiceRegistry::instance().clear();
        qunsetenv(MpvPlayer::kOptionsVariable);
    }
    ReelvaultApp *app() const { return startup->app(); }
    Router *router() const { return app()->router(); }
    QWidget *page() const { return app()->homePage()->contentArea()->page(); }
    std::unique_ptr<ApplicationStartup> startup;
};

} // namespace

class TestVideoPlayerScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(!testmedia::ffmpegProgram().isEmpty(), "ffmpeg is needed to make clips");
        for (const char *name : {"a", "b", "c"})
            QVERIFY(testmedia::makeColorClip(clip(name), Qt::blue, 20.0, 160, 90));
        QFile broken(m_media.filePath(QStringLiteral("broken.mp4")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a video at all");
    }

    void init() {
        m_env = std::make_unique<TestEnvironment>();
        m_started = std::make_unique<StartedApp>();
        QTRY_VERIFY(m_started->startup->window()->isVisible());
        m_store = ServiceRegistry::instance().get<LibraryStore>();
        m_video = ServiceRegistry::instance().get<VideoPlayerProvider>();
        m_a = addVideo(clip("a"));
        m_b = addVideo(clip("b"));
        m_c = addVideo(clip("c"));
    }

    void cleanup() {
        m_video.reset();
        m_store.reset();
        m_started.reset();
        m_env.reset();
    }

    void pageBackEnlargeAndClose() {
        m_started->router()->push(videoLocation(kVideo, m_b));
        auto *page = qobject_cast<VideoPlayerScreen *>(m_started->page());
        QVERIFY(page);
        QTRY_VERIFY(m_video->isPlayingVideo());
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), m_b, 5000);
        QCOMPARE(page->captionText(), QStringLiteral("Video List in folder Video"));
        QCOMPARE(page->listView()->model()->rowCount(), 3);
        MiniSizeVideo *mini = miniPlayer();
        QVERIFY(!mini->isVisible());
        QCOMPARE(mini->surface()->host(), page->videoHeader());

        // Back: the mini player shows at the bottom right and the video keeps playing.
        QTRY_VERIFY(m_video->player()->timePos() > 0.3);
        QSignalSpy loaded(m_video->player(), &MpvPlayer::fileLoaded);
        page->backButton()->click();
        QTRY_VERIFY(mini->isVisible());
        QVERIFY(m_video->isMiniSizePlayingVideo());
        QCOMPARE(mini->surface()->host(), mini->videoHost());
        const QRect panel = mini->panelGeometry();
        QCOMPARE(panel.width(), MiniSizeVideo::kWidth);
        QCOMPARE(panel.height(), MiniSizeVideo::kCollapsedHeight);
        QCOMPARE(mini->width() - panel.right() - 1, MiniSizeVideo::kEdgeMargin);
        QCOMPARE(mini->height() - panel.bottom() - 1, MiniSizeVideo::kEdgeMargin);
        QCOMPARE(mini->titleText(), QStringLiteral("Clip b"));
        const double before = m_video->player()->timePos();

        // Enlarge: the full page again, the same playback, no restart.
        QTest::mouseMove(mini->videoHost());
        QTRY_VERIFY(mini->isHovered());
        QVERIFY(mini->enlargeButton()->isVisible());
        mini->enlargeButton()->click();
        page = qobject_cast<VideoPlayerScreen *>(m_started->page());
        QVERIFY(page);
        QCOMPARE(page->fileId(), 0);
        QTRY_VERIFY(!mini->isVisible());
        QCOMPARE(mini->surface()->host(), page->videoHeader());
        QTest::qWait(200);
        QVERIFY(loaded.isEmpty());
        QVERIFY(m_video->player()->timePos() >= before);
        QCOMPARE(currentId(), m_b);

        // Tapping the third row plays the third entry of the player's list (C, B, A).
        page->listView()->setFocus();
        page->listView()->setCurrentIndex(page->listView()->model()->index(2, 0));
        QTest::keyClick(page->listView(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), m_a, 5000);

        // Close: playback stops and the mini player does not appear.
        page->closeButton()->click();
        QVERIFY(!m_video->isPlayingVideo());
        QTest::qWait(50);
        QVERIFY(!mini->isVisible());
        QVERIFY(!qobject_cast<VideoPlayerScreen *>(m_started->page()));
        QTRY_VERIFY(m_video->player()->isIdle());
    }

    void keysAndControlsDriveThePlayer() {
        m_started->router()->push(videoLocation(kVideo, m_b));
        QTRY_VERIFY_WITH_TIMEOUT(m_video->isPlaying(), 5000);
        VideoSurface *surface = miniPlayer()->surface();
        MpvPlayer *mpv = m_video->player();
        QWidget *window = surface->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        surface->setFocus();

        QTest::keyClick(surface, Qt::Key_Space);
        QTRY_VERIFY(mpv->isPaused());
        QTest::keyClick(surface, Qt::Key_Space);
        QTRY_VERIFY(mpv->isPlaying());
        const double before = mpv->timePos();
        QTest::keyClick(surface, Qt::Key_Right);
        QTRY_VERIFY(mpv->timePos() >= before + 4);
        QTest::keyClick(surface, Qt::Key_Left);
        QTRY_VERIFY(mpv->timePos() < before + 4);
        QTest::keyClick(surface, Qt::Key_M);
        QTRY_VERIFY(mpv->isMuted());
        QTest::keyClick(surface, Qt::Key_Down);
        QTRY_COMPARE(mpv->volume(), 95.0);
        QTest::keyClick(surface, Qt::Key_Up);
        QTRY_COMPARE(mpv->volume(), 100.0);

        // The controls hide after 2 s without pointer movement while playing.
        QVERIFY(surface->controlsShown());
        QTRY_VERIFY_WITH_TIMEOUT(!surface->controlsShown(), 4000);

        // F enters full screen, Esc leaves it back into the page.
        auto *page = qobject_cast<VideoPlayerScreen *>(m_started->page());
        QTest::keyClick(surface, Qt::Key_F);
        QVERIFY(surface->isFullScreenShown());
        QVERIFY(surface->window() != window);
        QVERIFY(QTest::qWaitForWindowActive(surface->window()));
        QTest::keyClick(surface, Qt::Key_Escape);
        QVERIFY(!surface->isFullScreenShown());
        QCOMPARE(surface->host(), page->videoHeader());
        QVERIFY(mpv->isPlaying());

        // On the page, Escape goes back: the mini player takes over the same playback.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        surface->setFocus();
        QTest::keyClick(surface, Qt::Key_Escape);
        QTRY_VERIFY(miniPlayer()->isVisible());
        QVERIFY(m_video->isMiniSizePlayingVideo());
        QVERIFY(!qobject_cast<VideoPlayerScreen *>(m_started->page()));
        QVERIFY(mpv->isPlaying());
    }

    // Paused, a click on the seek bar moves the clock with the picture; a click on either bar
    // jumps there instead of stepping towards the pointer.
    void pausedSeekMovesTheClockAndBarsJump() {
        m_started->router()->push(videoLocation(kVideo, m_b));
        QTRY_VERIFY_WITH_TIMEOUT(m_video->isPlaying(), 5000);
        VideoSurface *surface = miniPlayer()->surface();
        MpvPlayer *mpv = m_video->player();
        surface->playButton()->click();
        QTRY_VERIFY(mpv->isPaused());
        QTRY_VERIFY(surface->controlsShown());
        auto *clock = surface->findChild<QLabel *>(QStringLiteral("videoTime"));
        QVERIFY(clock);
        QTRY_VERIFY(clock->text().endsWith(QStringLiteral(" / 0:20")));

        QSlider *seek = surface->seekBar();
        QTest::mouseClick(seek, Qt::LeftButton, {},
                          QPoint(seek->width() * 3 / 4, seek->height() / 2));
        QTRY_VERIFY_WITH_TIMEOUT(mpv->timePos() > 12, 3000);
        QVERIFY(mpv->isPaused());
        const auto shownSeconds = [clock] {
            const QStringList parts = clock->text().section(QLatin1Char(' '), 0, 0).split(u':');
            return parts.size() == 2 ? parts[0].toInt() * 60 + parts[1].toInt() : -1;
        };
        QTRY_VERIFY2(qAbs(shownSeconds() - int(mpv->timePos())) <= 1, qPrintable(clock->text()));

        QSlider *volume = surface->volumeBar();
        QTRY_COMPARE(volume->value(), 100);
        QTest::mouseClick(volume, Qt::LeftButton, {},
                          QPoint(volume->width() / 4, volume->height() / 2));
        QVERIFY2(volume->value() < 40, qPrintable(QString::number(volume->value())));
        QTRY_VERIFY(mpv->volume() < 40);
    }

    // The window manager closing the full-screen window (its close button, Alt+F4) must not take
    // the video with it: the surface goes back to its host, on the page and in the mini player.
    void windowManagerClosingFullScreenReturnsTheVideo() {
        m_started->router()->push(videoLocation(kVideo, m_b));
        auto *page = qobject_cast<VideoPlayerScreen *>(m_started->page());
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(m_video->isPlaying(), 5000);
        MiniSizeVideo *mini = miniPlayer();
        const QPointer<VideoSurface> surface = mini->surface();

        const auto closeFullScreenAsTheWindowManager = [&] {
            surface->setFullScreen(true);
            QPointer<QWidget> window = surface->window();
            QVERIFY(window != mini->window());
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // What the window manager's close reaches: the window's close request.
            window->windowHandle()->close();
            QTRY_VERIFY(!window);
            QVERIFY2(surface, "the video went with the full-screen window");
            QVERIFY(!surface->isFullScreenShown());
        };
        closeFullScreenAsTheWindowManager();
        QCOMPARE(surface->host(), page->videoHeader());
        QCOMPARE(surface->window(), page->window());

        // The mini player goes on with the same surface, and so does a second close from there.
        page->backButton()->click();
        QTRY_VERIFY(mini->isVisible());
        QCOMPARE(mini->surface(), surface.data());
        QCOMPARE(surface->host(), mini->videoHost());
        closeFullScreenAsTheWindowManager();
        QCOMPARE(surface->host(), mini->videoHost());
        QVERIFY(surface->isVisible());
        QVERIFY(m_video->isPlaying());

        // And the page again, from the mini player.
        QTest::mouseMove(mini->videoHost());
        QTRY_VERIFY(mini->enlargeButton()->isVisible());
        mini->enlargeButton()->click();
        page = qobject_cast<VideoPlayerScreen *>(m_started->page());
        QVERIFY(page);
        QTRY_COMPARE(surface->host(), page->videoHeader());
        m_video->stopPlayingVideo();
    }

    void miniPlayerListAndSizes() {
        m_started->router()->push(videoLocation(kVideo, m_c));
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), m_c, 5000);
        // Leaving the page another way (a folder of the pane) also hands over to the mini player.
        m_started->router()->go(sidebarLocation(kAll));
        MiniSizeVideo *mini = miniPlayer();
        QTRY_VERIFY(mini->isVisible());

        mini->listButton()->click();
        QVERIFY(mini->isListExpanded());
        const int windowHeight = mini->window()->height();
        QTRY_COMPARE(mini->panelGeometry().height(), windowHeight - MiniSizeVideo::kExpandedMargin);
        // Tapping a row of the mini list plays that file in the mini player.
        LibraryListView *list = mini->listView();
        QCOMPARE(list->model()->rowCount(), 3);
        list->setFocus();
        list->setCurrentIndex(list->model()->index(1, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), m_b, 5000);
        QVERIFY(mini->isVisible());

        mini->listButton()->click();
        QTRY_COMPARE(mini->panelGeometry().height(), MiniSizeVideo::kCollapsedHeight);

        // The mini player's close stops playback.
        QTest::mouseMove(mini->videoHost());
        QTRY_VERIFY(mini->closeButton()->isVisible());
        mini->closeButton()->click();
        QVERIFY(!m_video->isPlayingVideo());
        QVERIFY(!mini->isVisible());
    }

    // The mini player covers the rows' buttons at the bottom corner: its title bar drags it
    // elsewhere, and it never leaves the window, however far it is dragged or the window shrinks.
    void miniPlayerMovesByItsTitleBar() {
        m_started->router()->push(videoLocation(kVideo, m_c));
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), m_c, 5000);
        m_started->router()->go(sidebarLocation(kAll));
        MiniSizeVideo *mini = miniPlayer();
        QTRY_VERIFY(mini->isVisible());
        const QRect start = mini->panelGeometry();
        QWidget *bar = mini->titleBar();
        const QPoint grip(bar->width() / 3, bar->height() / 2);
        // The pointer moves on the screen; the bar moves under it (it keeps the grab).
        const auto drag = [bar, grip](QPoint by) {
            const QPoint from = bar->mapToGlobal(grip);
            const auto send = [bar](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
                QMouseEvent event(type, bar->mapFromGlobal(global), global, Qt::LeftButton, buttons,
                                  Qt::NoModifier);
                QApplication::sendEvent(bar, &event);
            };
            send(QEvent::MouseButtonPress, from, Qt::LeftButton);
            send(QEvent::MouseMove, from + by / 2, Qt::LeftButton);
            send(QEvent::MouseMove, from + by, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
        };
        drag(QPoint(-300, -100));
        QCOMPARE(mini->panelGeometry().topLeft(), start.topLeft() + QPoint(-300, -100));
        QCOMPARE(mini->panelGeometry().size(), start.size());

        // Far past the top left corner: it stops at the edges, and a drag back starts from there.
        drag(QPoint(-5000, -5000));
        const int edge = MiniSizeVideo::kEdgeMargin;
        QCOMPARE(mini->panelGeometry().topLeft(), QPoint(edge, edge));
        drag(QPoint(50, 60));
        QCOMPARE(mini->panelGeometry().topLeft(), QPoint(edge + 50, edge + 60));

        // Dropped at the bottom right again, a smaller window keeps it inside.
        drag(QPoint(5000, 5000));
        QCOMPARE(mini->panelGeometry(), start);
        QWidget *window = mini->window();
        window->resize(window->width() - 100, window->height() - 50);
        QTRY_COMPARE(mini->width() - mini->panelGeometry().right() - 1, edge);
        QCOMPARE(mini->height() - mini->panelGeometry().bottom() - 1, edge);
        m_video->stopPlayingVideo();
    }

    void rowPlayActionOpensPageOrPlaysInMini() {
        m_started->router()->go(sidebarLocation(kVideo));
        auto *explorer = qobject_cast<ExplorerPage *>(m_started->page());
        QVERIFY(explorer);
        Q_EMIT explorer->fileActionRequested(FileItemDelegate::Action::activate, m_a, {});
        QTRY_VERIFY(qobject_cast<VideoPlayerScreen *>(m_started->page()));
        QCOMPARE(m_started->router()->location(), videoLocation(kVideo, m_a));
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), m_a, 5000);

        // With the mini player showing, the row's play action stays on the page.
        m_started->router()->pop();
        QTRY_VERIFY(m_video->isMiniSizePlayingVideo());
        explorer = qobject_cast<ExplorerPage *>(m_started->page());
        QVERIFY(explorer);
        Q_EMIT explorer->fileActionRequested(FileItemDelegate::Action::activate, m_c, {});
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), m_c, 5000);
        QCOMPARE(m_started->page(), explorer);
        QVERIFY(miniPlayer()->isVisible());
        m_video->stopPlayingVideo();
    }

    void headerCollapsesAndFloatsBack() {
        for (int i = 0; i < 20; ++i)
            addVideo(clip("a"));
        m_started->router()->push(videoLocation(kVideo, m_b));
        auto *page = qobject_cast<VideoPlayerScreen *>(m_started->page());
        QVERIFY(page);
        page->window()->resize(1000, 700);
        QTRY_COMPARE(page->expandedHeaderHeight(), int(page->window()->height() * 0.65));
        const int expanded = page->expandedHeaderHeight();
        QCOMPARE(page->headerVisibleHeight(), expanded);
        QScrollBar *bar = page->scrollArea()->verticalScrollBar();
        QTRY_VERIFY2(
            bar->maximum() > expanded + 100,
            qPrintable(
                QStringLiteral("the list must scroll past the header: %1").arg(bar->maximum())));

        // Scrolling down collapses the header by as much; past it, it is gone.
        bar->setValue(100);
        QCOMPARE(page->headerVisibleHeight(), expanded - 100);
        bar->setValue(expanded + 80);
        QCOMPARE(page->headerVisibleHeight(), 0);
        // Any scroll up brings it back by as much, far from the top; down again hides it.
        bar->setValue(expanded + 30);
        QCOMPARE(page->headerVisibleHeight(), 50);
        bar->setValue(expanded + 60);
        QCOMPARE(page->headerVisibleHeight(), 20);
        // At the top it is whole, and the video still lives in it.
        bar->setValue(0);
        QCOMPARE(page->headerVisibleHeight(), expanded);
        QCOMPARE(miniPlayer()->surface()->host(), page->videoHeader());

        // Pulling past the top stretches it, and it springs back.
        const QPoint at = page->scrollArea()->viewport()->rect().center();
        QWheelEvent pull(at, page->scrollArea()->viewport()->mapToGlobal(at), {}, {0, 120},
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(page->scrollArea()->viewport(), &pull);
        QVERIFY(page->videoHeader()->height() > expanded);
        QTRY_COMPARE(page->videoHeader()->height(), expanded);
        m_video->stopPlayingVideo();
    }

    // Keyboard users reach every control in layout order, whether the controls show or have
    // gone idle and whether the header has scrolled away; while the keyboard is on a control
    // the bar stays and the header is in view.
    void tabReachesEveryControlShownOrIdle() {
        for (int i = 0; i < 20; ++i)
            addVideo(clip("a"));
        m_started->router()->push(videoLocation(kVideo, m_b));
        auto *page = qobject_cast<VideoPlayerScreen *>(m_started->page());
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(m_video->isPlaying(), 5000);
        VideoSurface *surface = miniPlayer()->surface();
        QWidget *window = page->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QList<QWidget *> expected{page->closeButton(),         surface,
                                        surface->playButton(),       surface->seekBar(),
                                        surface->muteButton(),       surface->volumeBar(),
                                        surface->fullScreenButton(), page->listView()};

        QTRY_VERIFY_WITH_TIMEOUT(!surface->controlsShown(), 4000);
        QScrollBar *scroll = page->scrollArea()->verticalScrollBar();
        QTRY_VERIFY(scroll->maximum() > page->expandedHeaderHeight() + 100);
        scroll->setValue(page->expandedHeaderHeight() + 80);
        QCOMPARE(page->headerVisibleHeight(), 0);

        page->backButton()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), page->backButton());
        QList<QWidget *> reached;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.append(QApplication::focusWidget());
            if (QApplication::focusWidget() == surface->seekBar()) {
                QVERIFY(surface->controlsShown());
                QCOMPARE(page->headerVisibleHeight(), page->expandedHeaderHeight());
                QTest::qWait(VideoSurface::kControlsHideDelayMs + 500);
                QVERIFY(surface->controlsShown());
            }
        }
        QCOMPARE(reached, expected);
        // The keyboard gone from the bar, it goes idle again.
        QTRY_VERIFY_WITH_TIMEOUT(!surface->controlsShown(), 4000);
        page->closeButton()->click();
    }

    void tabReachesEveryMiniPlayerControl() {
        m_started->router()->push(videoLocation(kVideo, m_c));
        QTRY_COMPARE_WITH_TIMEOUT(currentId(), m_c, 5000);
        m_started->router()->go(sidebarLocation(kAll));
        MiniSizeVideo *mini = miniPlayer();
        QTRY_VERIFY(mini->isVisible());
        mini->listButton()->click();
        QTRY_VERIFY(mini->listView()->isVisible());
        VideoSurface *surface = mini->surface();
        QWidget *window = mini->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        // Round the whole window once, from wherever the focus is.
        QTRY_VERIFY(QApplication::focusWidget());
        QWidget *start = QApplication::focusWidget();
        QList<QWidget *> cycle{start};
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == start)
                break;
            cycle.append(QApplication::focusWidget());
        }
        // The floating player is one unit: the video and its bar, then the two buttons that
        // show over the video once the keyboard is in it, then its list.
        const QList<QWidget *> expected{surface,
                                        surface->playButton(),
                                        surface->seekBar(),
                                        surface->muteButton(),
                                        surface->volumeBar(),
                                        surface->fullScreenButton(),
                                        mini->enlargeButton(),
                                        mini->closeButton(),
                                        mini->listButton(),
                                        mini->listView()};
        const qsizetype first = cycle.indexOf(surface);
        QVERIFY(first >= 0);
        QCOMPARE(cycle.mid(first, expected.size()), expected);
    }

    void unplayableFileShowsWhy() {
        const qint64 broken = addVideo(m_media.filePath(QStringLiteral("broken.mp4")));
        // Only the broken file in a folder of its own, so nothing else plays after it.
        YdlFolder own({}, QStringLiteral("Broken"), YdlFolderType::collections);
        const qint64 folderId = m_store->addFolder(own);
        YdlFile record = *m_store->getFile(broken);
        m_store->addFile(record, {*m_store->getFolderById(folderId)});

        m_started->router()->push(videoLocation(folderId, broken));
        VideoSurface *surface = miniPlayer()->surface();
        QTRY_VERIFY_WITH_TIMEOUT(!surface->messageText().isEmpty(), 5000);
        QVERIFY2(surface->messageText().startsWith(QStringLiteral("Cannot play this file: ")),
                 qPrintable(surface->messageText()));
        QVERIFY(!m_video->isPlaying());
    }

private:
    QString clip(const char *name) const {
        return m_media.filePath(QStringLiteral("%1.mp4").arg(QLatin1String(name)));
    }

    qint64 addVideo(const QString &path) {
        YdlFile file;
        file.path = path;
        file.format = QStringLiteral("mp4");
        file.status = static_cast<qint64>(DownloadStatus::successful);
        file.url = QStringLiteral("http://127.0.0.1/") + QFileInfo(path).fileName();
        file.metaData = QStringLiteral("{\"title\": \"Clip %1\"}").arg(QFileInfo(path).baseName());
        return m_store->addFile(file,
                                {*m_store->getFolderById(kAll), *m_store->getFolderById(kVideo)});
    }

    qint64 currentId() const { return m_video->currentFile() ? m_video->currentFile()->id : 0; }

    MiniSizeVideo *miniPlayer() const {
        return m_started->startup->window()->findChild<MiniSizeVideo *>();
    }

    QTemporaryDir m_media;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<StartedApp> m_started;
    std::shared_ptr<LibraryStore> m_store;
    std::shared_ptr<VideoPlayerProvider> m_video;
    qint64 m_a = 0, m_b = 0, m_c = 0;
};

QTEST_MAIN(TestVideoPlayerScreen)
#include "test_video_player_screen.moc"
