// Video playback figures (run under an X display, e.g. `xvfb-run -a bench/bench_video`):
//  1. first frame: from VideoPlayerProvider::playingVideo (opening the player page) to the first
//     frame drawn by the page's video view, for a local 1080p H.264 clip; against the anchor of
//     bare libmpv rendering the same clip through the same render API into an offscreen
//     framebuffer, in the same process, samples interleaved. The ratio is what counts.
//  2. the first video after a start: the same span in a freshly started application, which
//     opens libmpv and makes its first OpenGL context then (each sample a fresh process). Its
//     excess over the later videos of (1) is the one-time cost of loading the player late.
//  3. resident memory while the clip plays: the started application with a 10,000-item library
//     before any playback and after the video has played for 5 s, against bare libmpv playing
//     the same clip the same way (render API into an OpenGL widget of the same size, same
//     options) for 5 s in a process of its own; samples alternate, each a fresh process. The
//     difference is broken down by mapping (libraries, heap, anonymous memory).
// Prints figures; never fails on a time. libmpv is opened at run time, as the application does,
// for the anchors too (player/mpv_library).
//
//   bench_video                      all of it
//   bench_video --memory D ID        (internal) one application process on resource directory D
//   bench_video --bare CLIP W H WW WH (internal) one bare libmpv process playing CLIP, its view
//                                    W x H in a window WW x WH
//   bench_video --first D ID         (internal) the first video of a fresh application
//   bench_video --fill D N CLIP      (internal) puts N records into the library in D
#include "core/files/platform.h"
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
#include "core/state/home_provider.h"
#include "player/mpv_library.h"
#include "player/mpv_player.h"
#include "player/video_player_provider.h"
#include "support/media_clips.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/router.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/screens/video_play/mini_size_video.h"
#include "ui/startup.h"
#include "ui/widgets/video/video_render_widget.h"
#include "ui/widgets/video/video_surface.h"

#include <mpv/render_gl.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <map>

namespace {

constexpr int kSamples = 5;
constexpr qint64 kVideoFolder = 3;

struct Spread {
    double median, min, max;
};

Spread spread(QList<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.first(), values.last()};
}

double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void waitMs(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void *procAddress(void *, const char *name) {
    return reinterpret_cast<void *>(QOpenGLContext::currentContext()->getProcAddress(name));
}

// libmpv, opened as the application opens it.
const reelvault::player::MpvLibrary &mpv() {
    return *reelvault::player::MpvLibrary::get();
}

// A bare libmpv handle with the options that matter for the picture and the memory, as the
// application's video player sets them.
mpv_handle *bareHandle() {
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle *handle = mpv().create();
    mpv().set_option_string(handle, "vo", "libmpv");
    mpv().set_option_string(handle, "ao", "null");
    mpv().set_option_string(handle, "hwdec", "no");
    mpv().set_option_string(handle, "video-timing-offset", "0");
    mpv().set_option_string(handle, "config", "no");
    mpv().set_option_string(handle, "ytdl", "no");
    mpv().initialize(handle);
    return handle;
}

mpv_render_context *bareRenderContext(mpv_handle *handle) {
    mpv_opengl_init_params init{&procAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &init},
        {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context *render = nullptr;
    mpv().render_context_create(&render, handle, params);
    return render;
}

// Bare libmpv: loadfile to the first frame rendered into an offscreen framebuffer.
double anchorSample(const QString &clip) {
    QOpenGLContext gl;
    gl.create();
    QOffscreenSurface surface;
    surface.setFormat(gl.format());
    surface.create();
    gl.makeCurrent(&surface);
    QOpenGLFramebufferObject fbo(1280, 720);

    mpv_handle *handle = bareHandle();
    mpv_render_context *render = bareRenderContext(handle);

    QElapsedTimer clock;
    clock.start();
    const QByteArray path = clip.toUtf8();
    const char *cmd[] = {"loadfile", path.constData(), nullptr};
    mpv().command_async(handle, 0, cmd);
    double ms = -1;
    while (clock.elapsed() < 10000) {
        if (mpv().render_context_update(render) & MPV_RENDER_UPDATE_FRAME) {
            mpv_opengl_fbo target{int(fbo.handle()), fbo.width(), fbo.height(), 0};
            int flip = 1;
            mpv_render_param rp[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                     {MPV_RENDER_PARAM_FLIP_Y, &flip},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
            mpv().render_context_render(render, rp);
            gl.functions()->glFinish();
            char *width = mpv().get_property_string(handle, "dwidth");
            const bool shown = width && QByteArray(width).toInt() > 0;
            mpv().free(width);
            if (shown) {
                ms = clock.nsecsElapsed() / 1e6;
                break;
            }
        }
        while (mpv_event *e = mpv().wait_event(handle, 0.001)) {
            if (e->event_id == MPV_EVENT_NONE)
                break;
        }
    }
    mpv().render_context_free(render);
    mpv().terminate_destroy(handle);
    gl.doneCurrent();
    return ms;
}

// Bare libmpv playing into a window: an OpenGL widget that draws each frame libmpv offers,
// as the application's video view does, without anything else of the application.
class BarePlayerWidget final : public QOpenGLWidget {
public:
    explicit BarePlayerWidget(QString clip)
        : m_clip(std::move(clip)) {}
    ~BarePlayerWidget() override {
        makeCurrent();
        if (m_render)
            mpv().render_context_free(m_render);
        doneCurrent();
        if (m_handle)
            mpv().terminate_destroy(m_handle);
    }
    void play() {
        const QByteArray path = m_clip.toUtf8();
        const char *cmd[] = {"loadfile", path.constData(), nullptr};
        mpv().command_async(m_handle, 0, cmd);
    }

protected:
    void initializeGL() override {
        m_handle = bareHandle();
        m_render = bareRenderContext(m_handle);
        mpv().render_context_set_update_callback(
            m_render,
            [](void *self) {
                QMetaObject::invokeMethod(static_cast<BarePlayerWidget *>(self),
                                          qOverload<>(&QWidget::update), Qt::QueuedConnection);
            },
            this);
        // Events are drained so that libmpv's queue does not grow.
        auto *drain = new QTimer(this);
        connect(drain, &QTimer::timeout, this, [this] {
            while (mpv_event *e = mpv().wait_event(m_handle, 0))
                if (e->event_id == MPV_EVENT_NONE)
                    break;
        });
        drain->start(20);
    }
    void paintGL() override {
        if (!m_render)
            return;
        mpv().render_context_update(m_render);
        const qreal ratio = devicePixelRatioF();
        mpv_opengl_fbo fbo{int(defaultFramebufferObject()), int(width() * ratio),
                           int(height() * ratio), 0};
        int flip = 1;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
                                     {MPV_RENDER_PARAM_FLIP_Y, &flip},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        mpv().render_context_render(m_render, params);
    }

private:
    QString m_clip;
    mpv_handle *m_handle = nullptr;
    mpv_render_context *m_render = nullptr;
};

// Resident KB per mapping (libraries by file name, "[heap]", "[anon]", ...), from smaps.
std::map<QString, long> residentByMapping() {
    std::map<QString, long> out;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return out;
    QString current;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.first().isEmpty())
            continue;
        if (parts.first().endsWith(':')) {
            if (parts.first() == "Rss:" && parts.size() > 1)
                out[current] += parts[1].toLong();
            continue;
        }
        // A mapping's header: address range, permissions, offset, device, inode, name.
        current = parts.size() >= 6 ? QString::fromUtf8(parts[5]).section(u'/', -1)
                                    : QStringLiteral("[anon]");
    }
    return out;
}

void printMappings(const char *key) {
    for (const auto &[name, kb] : residentByMapping())
        if (kb >= 256)
            std::printf("%s %ld %s\n", key, kb, qPrintable(name));
}

// The application: opening the player page to the first frame its view draws.
double appSample(ApplicationStartup &startup, qint64 fileId) {
    auto video = ServiceRegistry::instance().get<reelvault::player::VideoPlayerProvider>();
    auto *mini = startup.window()->findChild<MiniSizeVideo *>();
    VideoRenderWidget *render = mini->surface()->renderWidget();
    QElapsedTimer clock;
    double ms = -1;
    QEventLoop loop;
    auto done = QObject::connect(render, &VideoRenderWidget::frameRendered, &loop, [&] {
        if (ms < 0 && video->player()->isPlaying()) {
            ms = clock.nsecsElapsed() / 1e6;
            loop.quit();
        }
    });
    double loadedMs = -1;
    auto loaded = QObject::connect(video->player(), &reelvault::player::MpvPlayer::fileLoaded,
                                   &loop, [&] { loadedMs = clock.nsecsElapsed() / 1e6; });
    // Where the event loop stalls between the push and the first frame (with phases shown).
    QList<std::pair<double, double>> stalls;
    double lastTick = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        const double now = clock.nsecsElapsed() / 1e6;
        if (now - lastTick > 15)
            stalls.append({lastTick, now - lastTick});
        lastTick = now;
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    clock.start();
    if (qEnvironmentVariableIsSet("BENCH_VIDEO_PHASES"))
        ticker.start();
    startup.app()->router()->push(videoLocation(kVideoFolder, fileId));
    const double pageMs = clock.nsecsElapsed() / 1e6;
    loop.exec();
    QObject::disconnect(done);
    QObject::disconnect(loaded);
    if (qEnvironmentVariableIsSet("BENCH_VIDEO_PHASES")) {
        std::printf("  page built %.1f ms, file loaded %.1f ms, first frame %.1f ms; stalls:",
                    pageMs, loadedMs, ms);
        for (const auto &[at, length] : stalls)
            std::printf(" %.0f+%.0f", at, length);
        std::printf("\n");
    }
    // Close the page (stops playback) for the next sample.
    video->stopPlayingVideo();
    startup.app()->router()->pop();
    waitMs(300);
    return ms;
}

qint64 addClip(LibraryStore &store, const QString &clip) {
    YdlFile file;
    file.path = clip;
    file.format = QStringLiteral("mp4");
    file.status = static_cast<qint64>(DownloadStatus::successful);
    return store.addFile(file, {*store.getFolderById(1), *store.getFolderById(kVideoFolder)});
}

int fill(const QString &dir, int count, const QString &clip) {
    platform::setResourceDirectory(dir + QStringLiteral("/resource"));
    QDir().mkpath(platform::resourceDirectory());
    std::shared_ptr<LibraryStore> store = LibraryStore::create();
    HomeProvider home(store);
    home.init();
    const auto all = store->getFolderById(1);
    const auto video = store->getFolderById(kVideoFolder);
    for (int i = 0; i < count; ++i) {
        YdlFile file;
        file.url = QStringLiteral("https://video.example/watch?v=%1").arg(i);
        file.status = static_cast<qint64>(DownloadStatus::successful);
        file.format = QStringLiteral("mp4");
        store->addFile(file, {*all, *video});
    }
    // The clip that plays, as the newest record.
    std::printf("clip-id %lld\n", static_cast<long long>(addClip(*store, clip)));
    return 0;
}

// Waits until the started application has shown its first frame (and started what follows it).
void waitForFirstFrame(ApplicationStartup &startup) {
    QEventLoop loop;
    QObject::connect(startup.app()->homePage(), &MyHomePage::firstFrameShown, &loop,
                     &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
}

int memoryChild(int argc, char *argv[], const QString &dir, qint64 clipId) {
    QApplication app(argc, argv);
    platform::setResourceDirectory(dir + QStringLiteral("/resource"));
    platform::setDocumentsDirectory(dir + QStringLiteral("/documents"));
    qputenv(reelvault::player::MpvPlayer::kOptionsVariable, "ao=null");
    ApplicationStartup startup(ApplicationStartup::Options{false, true});
    startup.run();
    waitMs(1500);
    std::printf("rss-idle-mib %.1f\n", residentMiB());
    startup.app()->router()->push(videoLocation(kVideoFolder, clipId));
    waitMs(5000);
    std::printf("rss-playing-mib %.1f\n", residentMiB());
    auto *render = startup.window()->findChild<VideoRenderWidget *>();
    std::printf("view %d %d\n", render ? render->width() : 0, render ? render->height() : 0);
    std::printf("window %d %d\n", startup.window()->width(), startup.window()->height());
    printMappings("map");
    std::fflush(stdout);
    ServiceRegistry::instance().get<reelvault::player::VideoPlayerProvider>()->stopPlayingVideo();
    delete startup.window();
    ServiceRegistry::instance().clear();
    return 0;
}

// Bare libmpv in a window of the application's size, its view as large as the application's.
// Both count: the window's size sets what its OpenGL surfaces hold, the view's what libmpv draws.
int bareChild(int argc, char *argv[], const QString &clip, QSize view, QSize window) {
    QApplication app(argc, argv);
    QWidget frame;
    frame.resize(window);
    auto *player = new BarePlayerWidget(clip);
    player->setParent(&frame);
    player->setGeometry(QRect(QPoint(0, 0), view));
    frame.show();
    waitMs(1500);
    std::printf("rss-idle-mib %.1f\n", residentMiB());
    player->play();
    waitMs(5000);
    std::printf("rss-playing-mib %.1f\n", residentMiB());
    printMappings("map");
    std::fflush(stdout);
    return 0;
}

// The first video of a freshly started application, from opening the page to its first frame.
int firstVideoChild(int argc, char *argv[], const QString &dir, qint64 clipId) {
    QApplication app(argc, argv);
    platform::setResourceDirectory(dir + QStringLiteral("/resource"));
    platform::setDocumentsDirectory(dir + QStringLiteral("/documents"));
    qputenv(reelvault::player::MpvPlayer::kOptionsVariable, "ao=null");
    ApplicationStartup startup(ApplicationStartup::Options{false, true});
    startup.run();
    waitForFirstFrame(startup);
    waitMs(500);
    std::printf("libmpv-before %d\n", int(reelvault::player::MpvLibrary::isLoaded()));
    QElapsedTimer clock;
    double ms = -1;
    QEventLoop loop;
    auto video = ServiceRegistry::instance().get<reelvault::player::VideoPlayerProvider>();
    auto *mini = startup.window()->findChild<MiniSizeVideo *>();
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    clock.start();
    startup.app()->router()->push(videoLocation(kVideoFolder, clipId));
    VideoRenderWidget *render = mini->surface()->renderWidget();
    if (render)
        QObject::connect(render, &VideoRenderWidget::frameRendered, &loop, [&] {
            if (ms < 0 && video->player()->isPlaying()) {
                ms = clock.nsecsElapsed() / 1e6;
                loop.quit();
            }
        });
    loop.exec();
    std::printf("first-video-ms %.1f\n", ms);
    std::fflush(stdout);
    video->stopPlayingVideo();
    delete startup.window();
    ServiceRegistry::instance().clear();
    return 0;
}

double valueOf(const QByteArray &output, const QByteArray &key) {
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith(QByteArray(key + ' ')))
            return line.mid(key.size() + 1).toDouble();
    return -1;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc >= 4 && QByteArray(argv[1]) == "--fill") {
        QCoreApplication app(argc, argv);
        return fill(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                    QString::fromLocal8Bit(argv[4]));
    }
    if (argc >= 4 && QByteArray(argv[1]) == "--memory")
        return memoryChild(argc, argv, QString::fromLocal8Bit(argv[2]),
                           QByteArray(argv[3]).toLongLong());
    if (argc >= 7 && QByteArray(argv[1]) == "--bare")
        return bareChild(argc, argv, QString::fromLocal8Bit(argv[2]),
                         QSize(QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt()),
                         QSize(QByteArray(argv[5]).toInt(), QByteArray(argv[6]).toInt()));
    if (argc >= 4 && QByteArray(argv[1]) == "--first")
        return firstVideoChild(argc, argv, QString::fromLocal8Bit(argv[2]),
                               QByteArray(argv[3]).toLongLong());

    QApplication app(argc, argv);
    if (!reelvault::player::MpvLibrary::get()) {
        std::printf("%s\n", qPrintable(reelvault::player::MpvLibrary::loadError()));
        return 1;
    }
    if (!VideoRenderWidget::isOpenGLAvailable()) {
        std::printf("needs an X display with OpenGL: xvfb-run -a %s\n", argv[0]);
        return 1;
    }
    QTemporaryDir media;
    const QString clip = media.filePath(QStringLiteral("clip1080.mp4"));
    // A 1080p H.264 clip of a moving test pattern with sound.
    QProcess ffmpeg;
    ffmpeg.setStandardInputFile(QProcess::nullDevice());
    ffmpeg.start(testmedia::ffmpegProgram(),
                 {QStringLiteral("-y"),
                  QStringLiteral("-loglevel"),
                  QStringLiteral("error"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("testsrc=size=1920x1080:rate=30:duration=20"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("sine=duration=20"),
                  QStringLiteral("-c:v"),
                  QStringLiteral("libx264"),
                  QStringLiteral("-preset"),
                  QStringLiteral("veryfast"),
                  QStringLiteral("-pix_fmt"),
                  QStringLiteral("yuv420p"),
                  QStringLiteral("-c:a"),
                  QStringLiteral("aac"),
                  clip});
    ffmpeg.waitForFinished(300000);

    // 1. First frame, anchor and application interleaved in this process.
    double laterVideoMs = 0;
    {
        QTemporaryDir dir;
        platform::setResourceDirectory(dir.filePath(QStringLiteral("resource")));
        platform::setDocumentsDirectory(dir.filePath(QStringLiteral("documents")));
        QDir().mkpath(platform::resourceDirectory());
        qputenv(reelvault::player::MpvPlayer::kOptionsVariable, "ao=null");
        ApplicationStartup startup(ApplicationStartup::Options{false, true});
        startup.run();
        waitMs(500);
        const qint64 id = addClip(*ServiceRegistry::instance().get<LibraryStore>(), clip);
        // Warm-up of both (the first playback also creates the application's libmpv handle and
        // its view's OpenGL context; the anchor's ran just before, so this is not the cost of a
        // fresh start, which part 2 measures).
        anchorSample(clip);
        const double warmUp = appSample(startup, id);
        std::printf("first-frame warm-up (first playback in this process) ms: %.1f\n", warmUp);
        QList<double> anchor, appFirst, ratios;
        for (int i = 0; i < kSamples; ++i) {
            const double a = anchorSample(clip);
            const double b = appSample(startup, id);
            anchor.append(a);
            appFirst.append(b);
            ratios.append(b / a);
        }
        const Spread a = spread(anchor), b = spread(appFirst), r = spread(ratios);
        laterVideoMs = b.median;
        std::printf("first-frame anchor (bare libmpv, offscreen FBO) ms: median %.1f min %.1f "
                    "max %.1f\n",
                    a.median, a.min, a.max);
        std::printf("first-frame application (player page) ms: median %.1f min %.1f max %.1f\n",
                    b.median, b.min, b.max);
        std::printf("first-frame ratio: median %.2f min %.2f max %.2f (goal <= 1.2)\n", r.median,
                    r.min, r.max);
        ServiceRegistry::instance().get<reelvault::player::VideoPlayerProvider>()->release();
        delete startup.window();
        ServiceRegistry::instance().clear();
    }

    // 2 and 3: a 10,000-item library, each sample a fresh process.
    QTemporaryDir dir;
    QProcess filler;
    filler.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--fill"), dir.path(), QStringLiteral("10000"), clip});
    filler.waitForFinished(600000);
    const qint64 clipId = qint64(valueOf(filler.readAllStandardOutput(), "clip-id"));
    const QString self = QCoreApplication::applicationFilePath();
    const auto run = [&self](const QStringList &arguments) {
        QProcess child;
        child.start(self, arguments);
        child.waitForFinished(120000);
        return child.readAllStandardOutput();
    };

    // A library of just the clip, as in (1).
    QTemporaryDir small;
    QProcess smallFiller;
    smallFiller.start(self, {QStringLiteral("--fill"), small.path(), QStringLiteral("0"), clip});
    smallFiller.waitForFinished(60000);
    const qint64 smallClipId = qint64(valueOf(smallFiller.readAllStandardOutput(), "clip-id"));

    // 2. The first video after a start, on the one-clip library, so that only the one-time cost
    // differs from (1).
    {
        QList<double> first;
        for (int i = 0; i < kSamples; ++i) {
            const QByteArray out =
                run({QStringLiteral("--first"), small.path(), QString::number(smallClipId)});
            if (valueOf(out, "libmpv-before") != 0)
                std::printf("libmpv was open before the first video\n");
            first.append(valueOf(out, "first-video-ms"));
        }
        const Spread f = spread(first);
        std::printf("first video after a start (opens libmpv and OpenGL) ms: median %.1f min "
                    "%.1f max %.1f; one-time cost over later videos %.1f ms\n",
                    f.median, f.min, f.max, f.median - laterVideoMs);
    }

    // 3. Resident memory, the application and bare libmpv in turns.
    {
        QList<double> idle, playing, bareIdle, barePlaying, ratios, smallPlaying, smallRatios;
        QByteArray lastApp, lastBare, lastSmall;
        for (int i = 0; i < kSamples; ++i) {
            // The same with a library of one clip: what the 10,000 items add.
            lastSmall =
                run({QStringLiteral("--memory"), small.path(), QString::number(smallClipId)});
            lastApp = run({QStringLiteral("--memory"), dir.path(), QString::number(clipId)});
            QSize view(984, 374), window(1280, 800);
            for (const QByteArray &line : lastApp.split('\n')) {
                const QList<QByteArray> wh = line.split(' ');
                if (line.startsWith("view "))
                    view = QSize(wh.value(1).toInt(), wh.value(2).toInt());
                else if (line.startsWith("window "))
                    window = QSize(wh.value(1).toInt(), wh.value(2).toInt());
            }
            lastBare = run({QStringLiteral("--bare"), clip, QString::number(view.width()),
                            QString::number(view.height()), QString::number(window.width()),
                            QString::number(window.height())});
            idle.append(valueOf(lastApp, "rss-idle-mib"));
            playing.append(valueOf(lastApp, "rss-playing-mib"));
            bareIdle.append(valueOf(lastBare, "rss-idle-mib"));
            barePlaying.append(valueOf(lastBare, "rss-playing-mib"));
            ratios.append(playing.last() / barePlaying.last());
            smallPlaying.append(valueOf(lastSmall, "rss-playing-mib"));
            smallRatios.append(smallPlaying.last() / barePlaying.last());
        }
        const Spread i = spread(idle), p = spread(playing), bi = spread(bareIdle),
                     bp = spread(barePlaying), r = spread(ratios);
        std::printf("rss after start-up, 10,000 items, no playback MiB: median %.1f min %.1f max "
                    "%.1f\n",
                    i.median, i.min, i.max);
        std::printf("rss after 5 s of video MiB: median %.1f min %.1f max %.1f\n", p.median, p.min,
                    p.max);
        std::printf("bare libmpv: before playing MiB: median %.1f min %.1f max %.1f; after 5 s "
                    "of video: median %.1f min %.1f max %.1f\n",
                    bi.median, bi.min, bi.max, bp.median, bp.min, bp.max);
        std::printf("rss while playing, application / bare libmpv: median %.2f min %.2f max "
                    "%.2f (goal <= 1.1)\n",
                    r.median, r.min, r.max);
        const Spread sp = spread(smallPlaying), sr = spread(smallRatios);
        std::printf("the same with a library of one clip: after 5 s of video MiB: median %.1f min "
                    "%.1f max %.1f; / bare libmpv: median %.2f min %.2f max %.2f\n",
                    sp.median, sp.min, sp.max, sr.median, sr.min, sr.max);
        // Where the difference lies (last sample of each), largest first.
        std::map<QString, long> diff;
        for (const QByteArray &line : lastApp.split('\n'))
            if (line.startsWith("map "))
                diff[QString::fromUtf8(line.split(' ').value(2))] += line.split(' ')[1].toLong();
        for (const QByteArray &line : lastBare.split('\n'))
            if (line.startsWith("map "))
                diff[QString::fromUtf8(line.split(' ').value(2))] -= line.split(' ')[1].toLong();
        QList<std::pair<long, QString>> sorted;
        for (const auto &[name, kb] : diff)
            if (std::abs(kb) >= 512)
                sorted.append({kb, name});
        std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
            return std::abs(a.first) > std::abs(b.first);
        });
        std::printf("application (10,000 items) minus bare libmpv while playing, by mapping "
                    "(KB):\n");
        for (const auto &[kb, name] : sorted)
            std::printf("  %+8ld %s\n", kb, qPrintable(name));
        std::map<QString, long> smallDiff;
        for (const QByteArray &line : lastSmall.split('\n'))
            if (line.startsWith("map "))
                smallDiff[QString::fromUtf8(line.split(' ').value(2))] +=
                    line.split(' ')[1].toLong();
        for (const QByteArray &line : lastBare.split('\n'))
            if (line.startsWith("map "))
                smallDiff[QString::fromUtf8(line.split(' ').value(2))] -=
                    line.split(' ')[1].toLong();
        std::printf("application (one clip) minus bare libmpv, heap and anonymous (KB): %+ld "
                    "[heap] %+ld [anon]\n",
                    smallDiff[QStringLiteral("[heap]")], smallDiff[QStringLiteral("[anon]")]);
    }
    return 0;
}
