#pragma once
// The one video view of the application: the picture (VideoRenderWidget, or a placeholder where
// OpenGL is not available), a message where a file cannot be played, and the standard controls
// and keys over it. It moves between the player page and the mini player (attachTo) and into a
// full-screen window without restarting playback. The mini player owns it; the page borrows it.

#include <QPointer>
#include <QWidget>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;
class MediaExtrasControls;
class VideoRenderWidget;

namespace reelvault::player {
class VideoPlayerProvider;
class MpvPlayer;
} // namespace reelvault::player

class VideoSurface final : public QWidget {
    Q_OBJECT
public:
    // Controls hide after this long without pointer movement while a video plays.
    static constexpr int kControlsHideDelayMs = 2000;
    static constexpr double kSeekStepSeconds = 5;
    static constexpr double kVolumeStep = 5;

    explicit VideoSurface(reelvault::player::VideoPlayerProvider *provider,
                          QWidget *parent = nullptr);
    ~VideoSurface() override;

    // Moves the view into `host`, filling its layout (`host` must have one).
    void attachTo(QWidget *host);
    QWidget *host() const { return m_host; }

    // Whether the picture is drawn (false: the placeholder, sound only).
    bool hasPicture() const { return m_render != nullptr; }
    VideoRenderWidget *renderWidget() const { return m_render; }

    bool isFullScreenShown() const { return m_fullScreenWindow != nullptr; }
    void setFullScreen(bool fullScreen);
    bool controlsShown() const;
    // The text over the picture when the file cannot be played ("" when it plays).
    QString messageText() const;

    QToolButton *playButton() const { return m_play; }
    QSlider *seekBar() const { return m_seek; }
    QSlider *volumeBar() const { return m_volume; }
    QToolButton *muteButton() const { return m_mute; }
    QToolButton *fullScreenButton() const { return m_fullScreen; }
    // Subtitles, chapters and sponsor segments.
    MediaExtrasControls *extras() const { return m_extras; }
    // The surface's Tab stops in order: itself, then the controls left to right.
    QList<QWidget *> tabStops() const;

Q_SIGNALS:
    void fullScreenChanged(bool fullScreen);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void buildControls();
    void installShortcuts();
    void retranslate();
    void layoutOverlays();
    void refreshFromPlayer();
    void refreshTime();
    void showControls();
    void hideControlsIfIdle();
    bool controlsHaveFocus() const;
    void updateCursor();
    void onProviderChanged();
    reelvault::player::MpvPlayer *player() const;

    reelvault::player::VideoPlayerProvider *m_provider;
    QPointer<QWidget> m_host;
    VideoRenderWidget *m_render = nullptr;
    QLabel *m_placeholder = nullptr;
    QLabel *m_message = nullptr;
    QWidget *m_controls = nullptr;
    QToolButton *m_play = nullptr;
    QSlider *m_seek = nullptr;
    QLabel *m_time = nullptr;
    QToolButton *m_mute = nullptr;
    QSlider *m_volume = nullptr;
    QToolButton *m_fullScreen = nullptr;
    MediaExtrasControls *m_extras = nullptr;
    QTimer *m_hideTimer = nullptr;
    QTimer *m_tick = nullptr;
    QPointer<QWidget> m_fullScreenWindow;
    QPointer<QWidget> m_hostBeforeFullScreen;
    QPoint m_lastPointer;
    bool m_seeking = false;
    bool m_controlsVisible = true;
};
