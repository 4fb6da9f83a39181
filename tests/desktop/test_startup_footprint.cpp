// What the first frame does not need waits for later: after Reelvault's window first paints, no
// libmpv and no OpenGL driver is mapped and no OpenGL context exists; the tray, the clipboard
// watcher and the desktop's media controls start only after that frame. The first video then
// loads libmpv and plays with its picture. The built program on Xvfb (so the start-up is the
// program's own), and the same start-up in this process for the first playback.
#include "support/environment.h"
#include "support/gl_driver_mapping.h"
#include "support/media_clips.h"

#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
#include "player/mpv_library.h"
#include "player/mpv_player.h"
#include "player/system_media_controls.h"
#include "player/video_player_provider.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/router.h"
#include "ui/screens/home_page/desktop_integration.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/screens/video_play/mini_size_video.h"
#include "ui/startup.h"
#include "ui/tray_app/clipboard_watcher.h"
#include "ui/tray_app/tray_manager_service.h"
#include "ui/widgets/video/video_render_widget.h"
#include "ui/widgets/video/video_surface.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using reelvault::player::MpvLibrary;
using reelvault::player::MpvPlayer;
using reelvault::player::SystemMediaControls;
using reelvault::player::VideoPlayerProvider;

namespace {

const QString kProgram = QStringLiteral(REELVAULT_BINARY_DIR "/src/reelvault");
constexpr qint64 kAll = 1, kVideo = 3;

// Libraries that only a player or an OpenGL context brings in: libmpv itself, Qt's GL
// integration of the X11 platform, and Mesa's driver with its compiler.
const QStringList kDeferredLibraries{
    QStringLiteral("libmpv.so"),
    QStringLiteral("xcb-glx-integration"),
    QStringLiteral("xcb-egl-integration"),
    QStringLiteral("libGLX_mesa"),
    QStringLiteral("libEGL_mesa"),
    QStringLiteral("_dri.so"),
    QStringLiteral("libLLVM"),
};

QString mapsOf(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
}

// The deferred libraries that `maps` shows.
QStringList deferredIn(const QString &maps) {
    QStringList found;
    for (const QString &name : kDeferredLibraries)
        if (maps.contains(name))
            found.append(name);
    return found;
}

bool isRed(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 70 && qBlue(pixel) < 70;
}

// Records, when the display first exposes the main window, whether the desktop services had
// started already.
class ExposeWatch final : public QObject {
public:
    ExposeWatch(AppWindow *window, DesktopIntegration *desktop)
        : m_window(window)
        , m_desktop(desktop) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && !exposed && m_window &&
            watched == m_window->windowHandle()) {
            exposed = true;
            servicesAtExpose = m_desktop && m_desktop->desktopServicesStarted();
            mediaControlsAtExpose = ServiceRegistry::instance().isRegistered<SystemMediaControls>();
        }
        return QObject::eventFilter(watched, event);
    }
    bool exposed = false;
    bool servicesAtExpose = false;
    bool mediaControlsAtExpose = false;

private:
    QPointer<AppWindow> m_window;
    QPointer<DesktopIntegration> m_desktop;
};

} // namespace

class TestStartupFootprint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(QGuiApplication::platformName() == QLatin1String("xcb"),
                          "the start-up footprint needs an X display (run it under xvfb-run)");
        REELVAULT_REQUIRE(QFileInfo(QStringLiteral("/proc/self/maps")).exists(),
                          "the mapped libraries are read from /proc");
    }

    void cleanupTestCase() { keepOpenGLDriversMapped(); }

    void programPaintsItsFirstFrameWithoutMediaEngineOrOpenGL() {
        REELVAULT_REQUIRE(QFileInfo(kProgram).isExecutable(), "the reelvault program is not built");
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           home.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("*.debug=false;reelvault.ui.debug=true"));
        // The program as a user starts it: the X11 platform with its OpenGL integration.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        QString output;
        connect(&program, &QProcess::readyRead, this,
                [&] { output += QString::fromUtf8(program.readAll()); });
        program.start(kProgram);
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(output.contains(QLatin1String("first frame shown")), 30000);
        // A moment later, with the desktop services started, still nothing of the kind.
        QTest::qWait(1000);
        const QString maps = mapsOf(program.processId());
        program.kill();
        program.waitForFinished(5000);
        QVERIFY2(maps.contains(QLatin1String("libQt6Widgets")), "the maps could not be read");
        QVERIFY2(deferredIn(maps).isEmpty(), qPrintable(deferredIn(maps).join(u' ')));
    }

    void desktopServicesFollowTheFirstFrameAndTheFirstVideoLoadsThePlayer() {
        REELVAULT_REQUIRE(!testmedia::ffmpegProgram().isEmpty(), "ffmpeg is needed to make clips");
        QTemporaryDir media;
        const QString clip = media.filePath(QStringLiteral("red.mp4"));
        QVERIFY(testmedia::makeColorClip(clip, Qt::red, 30.0, 320, 180));
        TestEnvironment env;
        qputenv(MpvPlayer::kOptionsVariable, "ao=null");
        ServiceRegistry::instance().clear();
        ApplicationStartup startup(ApplicationStartup::Options{false, true});
        startup.run();
        DesktopIntegration *desktop = startup.app()->desktopIntegration();
        QVERIFY(desktop);
        // Start-up itself started none of them.
        QVERIFY(!desktop->desktopServicesStarted());
        QVERIFY(!desktop->clipboardWatcher()->isRunning());
        QVERIFY(!ServiceRegistry::instance().isRegistered<SystemMediaControls>());
        ExposeWatch watch(startup.window(), desktop);
        QSignalSpy firstFrame(startup.app()->homePage(), &MyHomePage::firstFrameShown);
        QTRY_COMPARE_WITH_TIMEOUT(firstFrame.count(), 1, 20000);
        QVERIFY(watch.exposed);
        QVERIFY(!watch.servicesAtExpose);
        QVERIFY(!watch.mediaControlsAtExpose);
        QVERIFY(desktop->desktopServicesStarted());
        QVERIFY(desktop->clipboardWatcher()->isRunning());
        QVERIFY(desktop->downloadNotification());
        QVERIFY(ServiceRegistry::instance().isRegistered<SystemMediaControls>());

        // Nothing of the players or of OpenGL so far.
        QVERIFY(!MpvLibrary::isLoaded());
        QVERIFY(!QOpenGLContext::globalShareContext());
        const QString before = mapsOf(QCoreApplication::applicationPid());
        QVERIFY2(deferredIn(before).isEmpty(), qPrintable(deferredIn(before).join(u' ')));

        // The first video: libmpv and OpenGL come, and the picture shows.
        auto store = ServiceRegistry::instance().get<LibraryStore>();
        YdlFile file;
        file.path = clip;
        file.format = QStringLiteral("mp4");
        file.status = static_cast<qint64>(DownloadStatus::successful);
        const qint64 id =
            store->addFile(file, {*store->getFolderById(kAll), *store->getFolderById(kVideo)});
        startup.app()->router()->push(videoLocation(kVideo, id));
        auto video = ServiceRegistry::instance().get<VideoPlayerProvider>();
        QTRY_VERIFY_WITH_TIMEOUT(video->player()->isPlaying(), 20000);
        QVERIFY(MpvLibrary::isLoaded());
        QVERIFY(mapsOf(QCoreApplication::applicationPid()).contains(QLatin1String("libmpv.so")));
        VideoSurface *surface = startup.window()->findChild<MiniSizeVideo *>()->surface();
        QVERIFY(surface->hasPicture());
        VideoRenderWidget *render = surface->renderWidget();
        const int frames = render->framesRendered();
        QTRY_VERIFY_WITH_TIMEOUT(render->framesRendered() > frames + 2, 10000);
        const QImage image = render->grabFramebuffer();
        QVERIFY(isRed(image.pixel(image.width() / 2, image.height() / 2)));

        video->stopPlayingVideo();
        delete startup.window();
        ServiceRegistry::instance().clear();
        qunsetenv(MpvPlayer::kOptionsVariable);
    }
};

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    TestStartupFootprint test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup_footprint.moc"
