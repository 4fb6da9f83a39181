// The real picture: the started application under Xvfb with Mesa's software OpenGL plays a clip
// of solid red; the video view is red in its centre on the player page, in the mini player, in
// full screen and back on the page, and moving it never restarts the video.
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
#include "player/mpv_player.h"
#include "player/video_player_provider.h"
#include "support/environment.h"
#include "support/gl_driver_mapping.h"
#include "support/media_clips.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/router.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/screens/video_play/mini_size_video.h"
#include "ui/screens/video_play/video_player_screen.h"
#include "ui/startup.h"
#include "ui/widgets/content_area.h"
#include "ui/widgets/video/media_extras_controls.h"
#include "ui/widgets/video/video_render_widget.h"
#include "ui/widgets/video/video_surface.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using reelvault::player::MpvPlayer;
using reelvault::player::VideoPlayerProvider;

namespace {

// Runs the whole application inside the test, adds a clip to the library, opens it through the
// router and judges the picture by its pixels. Pixels come from the render widget's framebuffer
// and, for the red clip, also from the screen, because the two can differ. Both tests find the one
// video surface through the mini player and keep that pointer while the surface changes hosts.
// Each test sets the player options before startup; at the end it stops the video, deletes the
// window and only then clears the registry.
constexpr qint64 kAll = 1, kVideo = 3;

// Leaves room for the small colour shifts of video encoding: (254, 0, 0) passes, while black fails
// on red and white fails on green and blue.
bool isRed(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 70 && qBlue(pixel) < 70;
}

} // namespace

class TestVideoPicture : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(QGuiApplication::platformName() == QLatin1String("xcb"),
                          "the picture test needs an X display (run it under xvfb-run)");
        REELVAULT_REQUIRE(VideoRenderWidget::isOpenGLAvailable(), "no OpenGL context can be made");
        REELVAULT_REQUIRE(!testmedia::ffmpegProgram().isEmpty(), "ffmpeg is needed to make clips");
        // Thirty seconds leave time for the moves between views before the clip ends.
        QVERIFY(testmedia::makeColorClip(m_media.filePath(QStringLiteral("red.mp4")), Qt::red, 30.0,
                                         320, 180));
    }

    void cleanupTestCase() { keepOpenGLDriversMapped(); }

    void pictureFollowsTheViewAcrossPageMiniAndFullScreen() {
        TestEnvironment env;
        // Only the sound is nulled, since the picture has to be drawn. It is set before startup so
        // that the player finds it when it is created.
        qputenv(MpvPlayer::kOptionsVariable, "ao=null");
        ServiceRegistry::instance().clear();
        ApplicationStartup startup(ApplicationStartup::Options{false, true});
        startup.run();
        QTRY_VERIFY(startup.window()->isVisible());
        auto store = ServiceRegistry::instance().get<LibraryStore>();
        auto video = ServiceRegistry::instance().get<VideoPlayerProvider>();
        YdlFile file;
        file.path = m_media.filePath(QStringLiteral("red.mp4"));
        file.format = QStringLiteral("mp4");
        file.status = static_cast<qint64>(DownloadStatus::successful);
        // The file goes into both folders; the page below is opened for kVideo, so the record must
        // be a member of that one.
        const qint64 id =
            store->addFile(file, {*store->getFolderById(kAll), *store->getFolderById(kVideo)});

        startup.app()->router()->push(videoLocation(kVideo, id));
        auto *page =
            qobject_cast<VideoPlayerScreen *>(startup.app()->homePage()->contentArea()->page());
        QVERIFY(page);
        // findChild also finds hidden widgets, so the mini player is reachable while the page
        // still shows the video.
        auto *mini = startup.window()->findChild<MiniSizeVideo *>();
        VideoSurface *surface = mini->surface();
        QVERIFY(surface->hasPicture());
        expectRed(surface, "player page");

        // Waits until the position is clearly above zero, so that a restart would show: with 0.6
        // noted here, a video begun again at 0.0 fails the comparison after the move.
        QTRY_VERIFY(video->player()->timePos() > 0.5);
        const double before = video->player()->timePos();
        page->backButton()->click();
        QTRY_VERIFY(mini->isVisible());
        expectRed(surface, "mini player");
        QVERIFY2(video->player()->timePos() >= before,
                 qPrintable(QString::number(video->player()->timePos())));

        surface->setFullScreen(true);
        QTRY_VERIFY(surface->window()->isFullScreen());
        expectRed(surface, "full screen");
        surface->setFullScreen(false);
        // Compared without waiting: leaving full screen must put the surface back in the mini
        // player at once, not on the page.
        QCOMPARE(surface->host(), mini->videoHost());

        // The enlarge button appears when the pointer is over the video, so the pointer moves
        // there first.
        QTest::mouseMove(mini->videoHost());
        QTRY_VERIFY(mini->enlargeButton()->isVisible());
        mini->enlargeButton()->click();
        QTRY_VERIFY(!mini->isVisible());
        expectRed(surface, "player page again");
        QVERIFY(video->player()->timePos() >= before);

        // Playback ends while the window still exists, and the window goes before the registry
        // drops the services. The local pointers keep the store and the provider alive until the
        // test returns.
        video->stopPlayingVideo();
        delete startup.window();
        ServiceRegistry::instance().clear();
        qunsetenv(MpvPlayer::kOptionsVariable);
    }

    // A subtitle file kept beside a black video shows as light text at the bottom of the
    // picture; "Off" in the subtitle menu takes it away.
    void subtitlesShowInThePicture() {
        const QString clip = m_media.filePath(QStringLiteral("black.mp4"));
        QVERIFY(testmedia::makeColorClip(clip, Qt::black, 30.0, 320, 180));
        const QString side = m_media.filePath(QStringLiteral("black.en.vtt"));
        QFile vtt(side);
        QVERIFY(vtt.open(QIODevice::WriteOnly));
        // The single cue lasts a minute, longer than the 30 s clip, so the text is due at whatever
        // moment a frame is grabbed. The wide letters give many light pixels.
        vtt.write("WEBVTT\n\n00:00:00.000 --> 00:01:00.000\nWWWWWWWWWWWW\n");
        vtt.close();
        TestEnvironment env;
        qputenv(MpvPlayer::kOptionsVariable, "ao=null");
        ServiceRegistry::instance().clear();
        ApplicationStartup startup(ApplicationStartup::Options{false, true});
        startup.run();
        QTRY_VERIFY(startup.window()->isVisible());
        auto store = ServiceRegistry::instance().get<LibraryStore>();
        auto video = ServiceRegistry::instance().get<VideoPlayerProvider>();
        YdlFile file;
        file.path = clip;
        file.format = QStringLiteral("mp4");
        file.status = static_cast<qint64>(DownloadStatus::successful);
        // The field holds a JSON array of paths as text, here with one entry.
        file.subtitleFiles = QStringLiteral("[\"%1\"]").arg(side);
        const qint64 id =
            store->addFile(file, {*store->getFolderById(kAll), *store->getFolderById(kVideo)});
        startup.app()->router()->push(videoLocation(kVideo, id));
        VideoSurface *surface = startup.window()->findChild<MiniSizeVideo *>()->surface();
        QVERIFY(surface->hasPicture());
        QTRY_VERIFY_WITH_TIMEOUT(video->player()->timePos() > 0.5, 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(lightPixelsAtTheBottom(surface) > 40, "no subtitle text", 10000);
        // Shows that the light pixels are text low in the picture and not a picture that is light
        // all over.
        QVERIFY(lightPixelsInTheMiddle(surface) == 0);

        // The menu lists the file beside the video; "Off" hides it and is remembered.
        QToolButton *button = surface->extras()->subtitleButton();
        QVERIFY(button->isVisibleTo(surface));
        QMenu *menu = button->menu();
        // A screen reader opens it with the button's action.
        bool opened = false;
        // Set up before the menu is opened, because an open menu can run its own event loop and
        // hold up the call below. The timer fires inside that loop, notes that the menu is visible
        // and closes it.
        QTimer::singleShot(300, menu, [menu, &opened] {
            opened = menu->isVisible();
            menu->close();
        });
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(button);
        QVERIFY(access && access->actionInterface());
        access->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(opened);
        // Runs the handlers for an opening menu without showing it again, so the entries checked
        // next are up to date.
        Q_EMIT menu->aboutToShow();
        // Entry 0 is "Off" and entry 1 the file beside the video, which is checked because its
        // text is showing.
        QCOMPARE(menu->actions().size(), 2);
        QVERIFY(menu->actions().at(1)->isChecked());
        menu->actions().at(0)->trigger();
        // On a black clip the count must fall to exactly zero; each try grabs a new frame, as the
        // change takes a moment to be drawn.
        QTRY_COMPARE_WITH_TIMEOUT(lightPixelsAtTheBottom(surface), 0, 10000);
        // The choice is stored for this file, with mpv's own word for no subtitle track.
        QCOMPARE(store->subtitleChoice(id), QStringLiteral("no"));

        video->stopPlayingVideo();
        delete startup.window();
        ServiceRegistry::instance().clear();
        qunsetenv(MpvPlayer::kOptionsVariable);
    }

private:
    // Counts pixels with a grey value above 180 in a band of rows given as fractions of the
    // height. The end row is left out: with a height of 400, 0.6 to 1.0 covers rows 240 to 399.
    static int lightPixels(VideoSurface *surface, double from, double to) {
        VideoRenderWidget *render = surface->renderWidget();
        const QImage image = render->grabFramebuffer();
        int light = 0;
        for (int y = int(image.height() * from); y < int(image.height() * to); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) > 180)
                    ++light;
        return light;
    }
    static int lightPixelsAtTheBottom(VideoSurface *surface) {
        return lightPixels(surface, 0.6, 1.0);
    }
    // Ends at half the height, clear of the bottom band that starts at 0.6, so subtitle text is
    // not counted here.
    static int lightPixelsInTheMiddle(VideoSurface *surface) {
        return lightPixels(surface, 0.2, 0.5);
    }

    // New frames arrive and the centre of the drawn picture is red.
    void expectRed(VideoSurface *surface, const char *where) {
        // A failed check in this helper returns only from the helper; the calling test is marked
        // as failed but goes on.
        VideoRenderWidget *render = surface->renderWidget();
        const int frames = render->framesRendered();
        // Asks for at least three more frames, for example 13 after 10, so that a picture drawn
        // before the move does not count.
        QTRY_VERIFY2_WITH_TIMEOUT(render->framesRendered() > frames + 2, where, 10000);
        const QImage image = render->grabFramebuffer();
        QVERIFY2(!image.isNull(), where);
        const QRgb centre = image.pixel(image.width() / 2, image.height() / 2);
        QVERIFY2(isRed(centre), qPrintable(QStringLiteral("%1: centre is %2")
                                               .arg(QLatin1String(where))
                                               .arg(QColor(centre).name())));
        // And the window shows it: a view moved into another window may draw into its own
        // framebuffer while the window composes black.
        const QPoint onScreen = render->mapToGlobal(render->rect().center());
        // Window 0 stands for the whole screen, so this reads what is really displayed at that
        // point, one pixel in size.
        const auto screenPixel = [render, onScreen] {
            return render->screen()
                ->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1)
                .toImage()
                .pixel(0, 0);
        };
        // The screen may lag behind the framebuffer, so the pixel is grabbed again at each try.
        QTRY_VERIFY2_WITH_TIMEOUT(isRed(screenPixel()),
                                  qPrintable(QStringLiteral("%1: the screen shows %2")
                                                 .arg(QLatin1String(where))
                                                 .arg(QColor(screenPixel()).name())),
                                  5000);
    }

    QTemporaryDir m_media;
};

// The application object comes first, since the test uses widgets, and is destroyed last, after
// the test and its clip directory.
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    TestVideoPicture test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_video_picture.moc"
