#pragma once
// Draws the video of one MpvPlayer through libmpv's render API into a QOpenGLWidget. Owns the
// render context: made when GL is first initialised, freed before its GL context goes (also
// when the widget moves to another window and Qt replaces the context). Held by VideoSurface.

#include <QOpenGLWidget>
#include <QPointer>

struct mpv_render_context;

namespace reelvault::player {
class MpvPlayer;
}

class VideoRenderWidget final : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit VideoRenderWidget(reelvault::player::MpvPlayer *player, QWidget *parent = nullptr);
    ~VideoRenderWidget() override;

    // Whether this process can draw with OpenGL at all: a context can be created and the
    // platform is not the offscreen one (Qt 6.4 crashes there when a QOpenGLWidget shows).
    // The first call makes the global context that every window's context shares with, so it
    // must come before the first video view exists (and, to keep the start light, not before
    // the first video).
    static bool isOpenGLAvailable();

    // Subtitles sit this many pixels above the bottom edge, whatever the view's height.
    static constexpr int kSubtitleMarginPx = 24;

    // Frames drawn since the widget was made (for tests and the benchmark).
    int framesRendered() const { return m_frames; }

Q_SIGNALS:
    // A frame of video was drawn into the widget.
    void frameRendered();
    // The render context exists (or could not be made and video is off): playback may start.
    void renderContextReady();

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int width, int height) override;

private:
    void freeRenderContext();
    void onMpvUpdate();
    static void onUpdate(void *context);

    QPointer<reelvault::player::MpvPlayer> m_player;
    mpv_render_context *m_context = nullptr;
    int m_frames = 0;
    bool m_framePending = false;
    bool m_hadContext = false;
};
