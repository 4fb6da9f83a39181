// Video playback figures (run under an X display, e.g. `xvfb-run -a bench/bench_video`):
//  1. first frame: from VideoPlayerProvider::playingVideo (opening the player page) to the first
//     frame drawn by the page's video view, for a local 1080p H.264 clip; against the anchor of
//     bare libmpv rendering the same clip through the same render API into an offscreen
//     framebuffer, in the same process, samples interleaved. The ratio is what counts.
//  2. resident memory of the started application with a 10,000-item library before any
//     playback, and after a video has played for 5 s (each sample a fresh process).
// Prints figures; never fails on a time.
//
//   bench_video                 all of it
//   bench_video --memory D      (internal) one start-up on resource directory D
//   bench_video --fill D N      (internal) puts N records into the library in D
#include "core/files/platform.h"
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
#include "core/state/home_provider.h"
#include "player/mpv_player.h"
#include "player/video_player_provider.h"
#include "support/media_clips.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/router.h"
#include "ui/screens/video_play/mini_size_video.h"
#include "ui/startup.h"
#include "ui/widgets/video/video_render_widget.h"
#include "ui/widgets/video/video_surface.h"

#include <mpv/client.h>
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
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cstdio>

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

// Bare libmpv: loadfile to the first frame rendered into an offscreen framebuffer.
double anchorSample(const QString &clip) {
    QOpenGLContext gl;
    gl.create();
    QOffscreenSurface surface;
    surface.setFormat(gl.format());
    surface.create();
    gl.makeCurrent(&surface);
    QOpenGLFramebufferObject fbo(1280, 720);

    std::setlocale(LC_NUMERIC, "C");
    mpv_handle *mpv = mpv_create();
    mpv_set_option_string(mpv, "vo", "libmpv");
    mpv_set_option_string(mpv, "ao", "null");
    mpv_set_option_string(mpv, "hwdec", "no");
    mpv_set_option_string(mpv, "video-timing-offset", "0");
    mpv_initialize(mpv);
    mpv_opengl_init_params init{&procAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &init},
        {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context *render = nullptr;
    mpv_render_context_create(&render, mpv, params);

    QElapsedTimer clock;
    clock.start();
    const QByteArray path = clip.toUtf8();
    const char *cmd[] = {"loadfile", path.constData(), nullptr};
    mpv_command_async(mpv, 0, cmd);
    double ms = -1;
    while (clock.elapsed() < 10000) {
        if (mpv_render_context_update(render) & MPV_RENDER_UPDATE_FRAME) {
            mpv_opengl_fbo target{int(fbo.handle()), fbo.width(), fbo.height(), 0};
            int flip = 1;
            mpv_render_param rp[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                     {MPV_RENDER_PARAM_FLIP_Y, &flip},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
            mpv_render_context_render(render, rp);
            gl.functions()->glFinish();
            int64_t w = 0;
            mpv_get_property(mpv, "dwidth", MPV_FORMAT_INT64, &w);
            if (w > 0) {
                ms = clock.nsecsElapsed() / 1e6;
                break;
            }
        }
        while (mpv_event *e = mpv_wait_event(mpv, 0.001)) {
            if (e->event_id == MPV_EVENT_NONE)
                break;
        }
    }
    mpv_render_context_free(render);
    mpv_terminate_destroy(mpv);
    gl.doneCurrent();
    return ms;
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

int memoryChild(int argc, char *argv[], const QString &dir, qint64 clipId) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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
    std::fflush(stdout);
    ServiceRegistry::instance().get<reelvault::player::VideoPlayerProvider>()->stopPlayingVideo();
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

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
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
        // Warm-up of both (the first playback also creates the application's libmpv handle).
        anchorSample(clip);
        appSample(startup, id);
        QList<double> anchor, appFirst, ratios;
        for (int i = 0; i < kSamples; ++i) {
            const double a = anchorSample(clip);
            const double b = appSample(startup, id);
            anchor.append(a);
            appFirst.append(b);
            ratios.append(b / a);
        }
        const Spread a = spread(anchor), b = spread(appFirst), r = spread(ratios);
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

    // 2. Resident memory with a 10,000-item library, each sample a fresh process.
    {
        QTemporaryDir dir;
        QProcess filler;
        filler.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--fill"), dir.path(), QStringLiteral("10000"), clip});
        filler.waitForFinished(600000);
        const qint64 clipId = qint64(valueOf(filler.readAllStandardOutput(), "clip-id"));
        QList<double> idle, playing;
        for (int i = 0; i < kSamples; ++i) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--memory"), dir.path(), QString::number(clipId)});
            child.waitForFinished(120000);
            const QByteArray out = child.readAllStandardOutput();
            idle.append(valueOf(out, "rss-idle-mib"));
            playing.append(valueOf(out, "rss-playing-mib"));
        }
        const Spread i = spread(idle), p = spread(playing);
        std::printf("rss after start-up, 10,000 items, no playback MiB: median %.1f min %.1f max "
                    "%.1f\n",
                    i.median, i.min, i.max);
        std::printf("rss after 5 s of video MiB: median %.1f min %.1f max %.1f\n", p.median, p.min,
                    p.max);
    }
    return 0;
}
