#include "ui/widgets/video/video_render_widget.h"

#include "player/mpv_library.h"
#include "player/mpv_player.h"

#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cstdio>

using reelvault::player::MpvPlayer;

// QtGui's global share context; Qt declares it only in its private headers.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

// The libmpv table; the player's handle exists before any render context, so it is open.
const reelvault::player::MpvLibrary &mpv() {
    return *reelvault::player::MpvLibrary::get();
}

void *getProcAddress(void *, const char *name) {
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(QByteArray(name))) : nullptr;
}

QtMessageHandler g_previousHandler = nullptr;

// Qt warns that the attribute belongs before the application exists. Set then, it would also
// make Qt create the context at start, which is what waiting avoids; set now, it still does
// what the views need (a view that changes windows keeps its context), so the warning goes.
void setShareOpenGLContexts() {
    g_previousHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (type == QtWarningMsg && message.startsWith(QLatin1String("Attribute ")) &&
                message.contains(QLatin1String("must be set before QCoreApplication")))
                return;
            if (g_previousHandler)
                g_previousHandler(type, context, message);
            else
                std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        });
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler(g_previousHandler);
}

} // namespace

VideoRenderWidget::VideoRenderWidget(MpvPlayer *player, QWidget *parent)
    : QOpenGLWidget(parent)
    , m_player(player) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // The player's handle may go first (application teardown): free the context while ours
    // can still be made current.
    connect(player, &MpvPlayer::aboutToDestroyHandle, this, &VideoRenderWidget::freeRenderContext);
}

VideoRenderWidget::~VideoRenderWidget() {
    // QOpenGLWidget destroys the GL context after this destructor, when this is no longer a
    // VideoRenderWidget: its signal must not call back into this part.
    if (QOpenGLContext *gl = context())
        disconnect(gl, &QOpenGLContext::aboutToBeDestroyed, this,
                   &VideoRenderWidget::freeRenderContext);
    freeRenderContext();
}

bool VideoRenderWidget::isOpenGLAvailable() {
    static const bool available = [] {
        if (QGuiApplication::platformName() == QLatin1String("offscreen") ||
            QGuiApplication::platformName() == QLatin1String("minimal"))
            return false;
        // The view moves between the main window and the full-screen window. Every window's
        // context must share with one global context, or a view moved into another window
        // has its context replaced while libmpv starts its video output on it (the file then
        // fails) and shows black until the next frame. Qt makes that context at start only when
        // told before the application exists, which would load the OpenGL driver at every
        // start; it is made here instead, when the first video view needs it, and probes
        // whether OpenGL works at all.
        if (QOpenGLContext::globalShareContext())
            return true;
        // Never deleted: every window context made from now on shares with it.
        auto *shared = new QOpenGLContext;
        QOffscreenSurface surface;
        if (!shared->create()) {
            delete shared;
            return false;
        }
        surface.setFormat(shared->format());
        surface.create();
        if (!surface.isValid() || !shared->makeCurrent(&surface)) {
            delete shared;
            return false;
        }
        shared->doneCurrent();
        qt_gl_set_global_share_context(shared);
        setShareOpenGLContexts();
        return true;
    }();
    return available;
}

void VideoRenderWidget::initializeGL() {
    // Qt replaces the GL context when the widget moves to another top-level window; the render
    // context must go with the old one, and a new one is made here.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
            &VideoRenderWidget::freeRenderContext, Qt::UniqueConnection);
    if (m_context || !m_player)
        return;
    mpv_handle *handle = m_player->handle();
    if (!handle) {
        Q_EMIT renderContextReady();
        return;
    }
    mpv_opengl_init_params glInit{&getProcAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    const int rc = mpv().render_context_create(&m_context, handle, params);
    if (rc < 0) {
        qCWarning(lcPlayer) << "the video render context could not be made:"
                            << mpv().error_string(rc);
        m_context = nullptr;
        m_player->setVideoEnabled(false);
        Q_EMIT renderContextReady();
        return;
    }
    mpv().render_context_set_update_callback(m_context, &VideoRenderWidget::onUpdate, this);
    if (m_hadContext) {
        // A new GL context (the widget changed windows): the video output starts again on it.
        m_player->command({QStringLiteral("video-reload")});
    }
    m_hadContext = true;
    Q_EMIT renderContextReady();
}

void VideoRenderWidget::onUpdate(void *context) {
    // libmpv's thread: only ask the GUI thread to look.
    QMetaObject::invokeMethod(static_cast<VideoRenderWidget *>(context),
                              &VideoRenderWidget::onMpvUpdate, Qt::QueuedConnection);
}

void VideoRenderWidget::onMpvUpdate() {
    if (!m_context)
        return;
    if (mpv().render_context_update(m_context) & MPV_RENDER_UPDATE_FRAME) {
        m_framePending = true;
        update();
    }
}

void VideoRenderWidget::paintGL() {
    if (!m_context) {
        QOpenGLContext::currentContext()->functions()->glClearColor(0, 0, 0, 1);
        QOpenGLContext::currentContext()->functions()->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    mpv_opengl_fbo fbo{int(defaultFramebufferObject()), int(width() * ratio), int(height() * ratio),
                       0};
    int flipY = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv().render_context_render(m_context, params);
    if (m_framePending) {
        m_framePending = false;
        ++m_frames;
        Q_EMIT frameRendered();
    }
}

void VideoRenderWidget::resizeGL(int, int height) {
    // libmpv counts subtitle margins in pixels of a 720-pixel-high view, so the fixed distance
    // from the bottom edge is set again for each height.
    if (m_player && height > 0)
        m_player->setProperty(QStringLiteral("sub-margin-y"),
                              QString::number(qRound(kSubtitleMarginPx * 720.0 / height)));
}

void VideoRenderWidget::freeRenderContext() {
    if (!m_context)
        return;
    // Teardown order: our GL context current, then the render context, then (elsewhere) the
    // handle.
    const bool current = context() && context()->isValid();
    if (current)
        makeCurrent();
    mpv().render_context_set_update_callback(m_context, nullptr, nullptr);
    mpv().render_context_free(m_context);
    m_context = nullptr;
    if (current)
        doneCurrent();
}
