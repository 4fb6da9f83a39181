/*
 * Shows one player's video with controls, keys and messages laid over it, and keeps them in step
 * with the player. Clicks, slider moves and shortcuts only send commands to the player; its change
 * signals then lead back through refreshFromPlayer and refreshTime, which redraw the icons,
 * sliders and clock from the player's own state. Showing and hiding the bar hangs on one flag and
 * a single-shot timer, which pointer moves, keys and focus changes restart. The same widget is
 * reparented between hosts and a borrowed full-screen window, so playback is untouched, and the
 * window must give the widget back before it is deleted.
 */
#include "ui/widgets/video/video_surface.h"

#include "ui/widgets/video/media_extras_controls.h"

#include "player/mpv_player.h"
#include "player/video_player_provider.h"
#include "ui/widgets/colored_icon.h"
#include "ui/widgets/jump_slider.h"
#include "ui/widgets/tab_group.h"
#include "ui/widgets/video/video_render_widget.h"
#include "ui/widgets/video/video_texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QToolButton>

using reelvault::player::MpvPlayer;
using reelvault::player::VideoPlayerProvider;

namespace {

// A click on the bar jumps there (instead of paging); dragging still moves the handle.
class SeekSlider final : public JumpSlider {
public:
    using JumpSlider::JumpSlider;

protected:
    // A press beside the handle is turned into a finished jump first and then handed to QSlider,
    // which by now finds the handle under the pointer and can start a normal drag from there.
    void mousePressEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton) {
            QStyleOptionSlider option;
            initStyleOption(&option);
            const QRect handle =
                style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
            if (!handle.contains(event->position().toPoint())) {
                // The handle's left edge travels only over the width minus the handle, so half a
                // handle is taken off to centre it on the pointer. With a width of 312, a handle
                // of 12 and a range of 0 to 6000, a click at 156 gives x 150 of span 300, hence
                // 3000, which is 300 seconds. Positions outside the span end at the minimum or
                // maximum.
                const int span = width() - handle.width();
                const int x = int(event->position().x()) - handle.width() / 2;
                const int value = QStyle::sliderValueFromPosition(minimum(), maximum(), x, span,
                                                                  option.upsideDown);
                setValue(value);
                // setValue emits no sliderMoved while the slider is not held down, and the seek is
                // connected to sliderMoved and sliderReleased, so both are sent by hand.
                Q_EMIT sliderMoved(value);
                Q_EMIT sliderReleased();
            }
        }
        // Calls QSlider directly and so passes over JumpSlider's own press handling, as the jump
        // has been made above. The press that follows emits sliderPressed, which marks the seek as
        // running until the button is let go.
        QSlider::mousePressEvent(event);
    }
};

// The translucent strip under the controls.
class ControlsBar final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        QLinearGradient shade(0, 0, 0, height());
        shade.setColorAt(0, QColor(0, 0, 0, 60));
        shade.setColorAt(1, QColor(0, 0, 0, 190));
        painter.fillRect(rect(), shade);
    }
};

// Cuts fractions off and treats negative times as zero. Hours appear only when there are some:
// 65.9 gives 1:05 and 3725 gives 1:02:05.
QString clock(double seconds) {
    const qint64 total = qMax<qint64>(0, qint64(seconds));
    const qint64 h = total / 3600;
    const qint64 m = (total / 60) % 60;
    const qint64 s = total % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

// The size is in logical pixels; the device pixel ratio is passed along so the icon stays sharp on
// dense screens.
QIcon whiteIcon(const char *name, int size) {
    return QIcon(tintedPixmap(QStringLiteral(":/assets/svg/%1.svg").arg(QLatin1String(name)),
                              QSize(size, size), Qt::white, qApp->devicePixelRatio()));
}

QToolButton *controlButton(QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIconSize(QSize(22, 22));
    // Tab reaches the button but a click does not focus it. A focused control keeps the bar from
    // hiding, so focus taken by a click would leave the bar standing during playback.
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; padding: 4px; }"
                       "QToolButton:hover, QToolButton:focus {"
                       " background: rgba(255,255,255,40); border-radius: 4px; }"));
    return button;
}

// The full-screen window. It only borrows the surface: however it closes (Esc, the button, or
// the window manager's close and Alt+F4), the surface goes back to its host before the window
// goes, so the window never takes the surface down with it.
class FullScreenWindow final : public QWidget {
public:
    // The window has no parent, so no other widget deletes it; the surface does that with
    // deleteLater when it leaves full screen or is destroyed.
    explicit FullScreenWindow(VideoSurface *surface)
        : QWidget(nullptr, Qt::Window)
        , m_surface(surface) {}
    // The parent test matters because deletion is deferred: by then the surface has normally gone
    // back to its host, or may already sit in a newer full-screen window that this one must not
    // end.
    ~FullScreenWindow() override {
        // Deleted while still holding it (nothing should do that): hand it back first.
        if (m_surface && m_surface->parentWidget() == this)
            m_surface->setFullScreen(false);
    }

protected:
    // The surface is moved out while this handler still runs, which is why setFullScreen deletes
    // the window later and not at once.
    void closeEvent(QCloseEvent *event) override {
        event->accept();
        if (m_surface)
            m_surface->setFullScreen(false);
    }

private:
    // Becomes null if the surface is destroyed first, which both handlers above test for.
    QPointer<VideoSurface> m_surface;
};

} // namespace

// The order matters: the controls must exist before the Tab group is set, and both timers before
// the refresh calls at the end, since those start or stop the tick and lay out the overlays.
VideoSurface::VideoSurface(VideoPlayerProvider *provider, QWidget *parent)
    : QWidget(parent)
    , m_provider(provider) {
    setObjectName(QStringLiteral("videoSurface"));
    // A plain QWidget subclass paints its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#videoSurface { background: black; }"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(160, 90);

    if (VideoRenderWidget::isOpenGLAvailable()) {
        m_render = new VideoRenderWidget(provider->player(), this);
        m_render->setMouseTracking(true);
        // The picture covers the whole surface and receives the pointer first, so its events are
        // watched through eventFilter.
        m_render->installEventFilter(this);
        // Nothing is loaded until the render context exists (libmpv would play without
        // picture otherwise); the widget makes it when it is first shown.
        provider->player()->holdUntilVideoOutputReady();
        connect(m_render, &VideoRenderWidget::renderContextReady, this,
                [this] { m_provider->player()->setVideoOutputReady(); });
    } else {
        // No OpenGL here: the sound plays on, the video track is never opened.
        provider->player()->setVideoEnabled(false);
        m_placeholder = new QLabel(this);
        m_placeholder->setObjectName(QStringLiteral("videoPlaceholder"));
        m_placeholder->setAlignment(Qt::AlignCenter);
        m_placeholder->setWordWrap(true);
        m_placeholder->setStyleSheet(QStringLiteral("color: #d0d0d0; padding: 16px;"));
        m_placeholder->installEventFilter(this);
        m_placeholder->setMouseTracking(true);
    }

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("videoMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral(
        "color: white; background: rgba(0,0,0,200); padding: 16px; font-size: 15px;"));
    m_message->hide();

    buildControls();
    installShortcuts();
    TabGroup::set(this, tabStops());

    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(kControlsHideDelayMs);
    connect(m_hideTimer, &QTimer::timeout, this, &VideoSurface::hideControlsIfIdle);

    // time-pos arrives ~30 times a second; the bar and the clock follow at ~12.
    m_tick = new QTimer(this);
    m_tick->setInterval(80);
    connect(m_tick, &QTimer::timeout, this, &VideoSurface::refreshTime);

    MpvPlayer *mpv = provider->player();
    connect(mpv, &MpvPlayer::pausedChanged, this, &VideoSurface::refreshFromPlayer);
    // A start of playback begins the countdown to hiding the bar; an end brings the bar back, and
    // it stays because hideControlsIfIdle does nothing while the player is not playing.
    connect(mpv, &MpvPlayer::playingChanged, this, [this](bool playing) {
        refreshFromPlayer();
        if (playing)
            m_hideTimer->start();
        else
            showControls();
    });
    connect(mpv, &MpvPlayer::volumeChanged, this, &VideoSurface::refreshFromPlayer);
    connect(mpv, &MpvPlayer::mutedChanged, this, &VideoSurface::refreshFromPlayer);
    connect(mpv, &MpvPlayer::durationChanged, this, &VideoSurface::refreshTime);
    // While paused the tick stands still, yet a seek still moves the picture: the clock follows.
    connect(mpv, &MpvPlayer::timePosChanged, this, [this] {
        if (!m_tick->isActive())
            refreshTime();
    });
    connect(provider, &VideoPlayerProvider::changed, this, &VideoSurface::onProviderChanged);

    retranslate();
    refreshFromPlayer();
    onProviderChanged();
}

// Destroyed while in full screen, the surface would leave an empty, ownerless window on the
// desktop, so it is scheduled for deletion here. Its own pointer to the surface is null by the
// time it goes.
VideoSurface::~VideoSurface() {
    if (m_fullScreenWindow)
        m_fullScreenWindow->deleteLater();
}

MpvPlayer *VideoSurface::player() const {
    return m_provider->player();
}

void VideoSurface::buildControls() {
    m_controls = new ControlsBar(this);
    m_controls->setObjectName(QStringLiteral("videoControls"));
    auto *row = new QHBoxLayout(m_controls);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(6);

    m_play = controlButton(m_controls);
    m_play->setObjectName(QStringLiteral("videoPlayButton"));
    connect(m_play, &QToolButton::clicked, this, [this] { player()->togglePause(); });

    m_seek = new SeekSlider(Qt::Horizontal, m_controls);
    m_seek->setObjectName(QStringLiteral("videoSeekBar"));
    // The bar counts tenths of a second, so slider values are divided by 10 before seeking. The
    // range stays empty until refreshTime learns the duration.
    m_seek->setRange(0, 0);
    m_seek->setFocusPolicy(Qt::TabFocus);
    m_seek->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { height: 4px; background: rgba(255,255,255,90);"
        " border-radius: 2px; }"
        "QSlider::sub-page:horizontal { background: #ffffff; border-radius: 2px; }"
        "QSlider::handle:horizontal { background: white; width: 12px; margin: -4px 0;"
        " border-radius: 6px; }"));
    // While this flag is set refreshTime leaves the handle alone; otherwise the advancing position
    // would pull it away from the pointer.
    connect(m_seek, &QSlider::sliderPressed, this, [this] { m_seeking = true; });
    connect(m_seek, &QSlider::sliderMoved, this,
            [this](int value) { player()->seek(value / 10.0); });
    // The flag is cleared before the last seek, so position updates that follow may move the
    // handle again.
    connect(m_seek, &QSlider::sliderReleased, this, [this] {
        m_seeking = false;
        player()->seek(m_seek->value() / 10.0);
    });

    m_time = new QLabel(m_controls);
    m_time->setObjectName(QStringLiteral("videoTime"));
    m_time->setStyleSheet(QStringLiteral("color: white;"));
    // Position and length read left to right in every language.
    m_time->setLayoutDirection(Qt::LeftToRight);

    m_mute = controlButton(m_controls);
    m_mute->setObjectName(QStringLiteral("videoMuteButton"));
    connect(m_mute, &QToolButton::clicked, this,
            [this] { player()->setMuted(!player()->isMuted()); });

    m_volume = new JumpSlider(Qt::Horizontal, m_controls);
    m_volume->setObjectName(QStringLiteral("videoVolumeBar"));
    m_volume->setRange(0, 100);
    m_volume->setFixedWidth(80);
    m_volume->setFocusPolicy(Qt::TabFocus);
    m_volume->setStyleSheet(m_seek->styleSheet());
    // The slider holds whole numbers while the player's volume is fractional. A difference below
    // one is taken as rounding and is not written back: a player at 54.6 is shown as 54 and keeps
    // 54.6.
    connect(m_volume, &QSlider::valueChanged, this, [this](int value) {
        if (qAbs(player()->volume() - value) >= 1)
            player()->setVolume(value);
    });

    m_fullScreen = controlButton(m_controls);
    m_fullScreen->setObjectName(QStringLiteral("videoFullScreenButton"));
    connect(m_fullScreen, &QToolButton::clicked, this,
            [this] { setFullScreen(!isFullScreenShown()); });

    row->addWidget(m_play);
    row->addWidget(m_seek, 1);
    row->addWidget(m_time);
    row->addWidget(m_mute);
    row->addWidget(m_volume);
    // Made after the seek bar, which it is given. Its chapter label is placed directly behind the
    // time, and its subtitle button goes before the full-screen button, matching the order in
    // tabStops.
    m_extras = new MediaExtrasControls(m_provider, this, m_seek, m_controls);
    row->insertWidget(row->indexOf(m_time) + 1, m_extras->chapterLabel());
    row->addWidget(m_extras->subtitleButton());
    row->addWidget(m_fullScreen);
    // Runs once the row is filled, because putting a widget into the layout makes it a child of
    // the bar. Controls added later would miss both the mouse tracking and the filter, and moving
    // over them would not keep the bar shown.
    for (QWidget *child : m_controls->findChildren<QWidget *>()) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
    m_controls->setMouseTracking(true);
    m_controls->installEventFilter(this);
}

// The keys work while the focus is on the surface or on one of its children, also inside the
// full-screen window. That is why setFullScreen takes the focus at its end.
void VideoSurface::installShortcuts() {
    struct Key {
        QKeySequence sequence;
        std::function<void()> run;
    };
    const QList<Key> keys = {
        {QKeySequence(Qt::Key_Space), [this] { player()->togglePause(); }},
        {QKeySequence(Qt::Key_Left), [this] { player()->seek(-kSeekStepSeconds, true); }},
        {QKeySequence(Qt::Key_Right), [this] { player()->seek(kSeekStepSeconds, true); }},
        {QKeySequence(Qt::Key_Up),
         [this] { player()->setVolume(player()->volume() + kVolumeStep); }},
        {QKeySequence(Qt::Key_Down),
         [this] { player()->setVolume(player()->volume() - kVolumeStep); }},
        {QKeySequence(Qt::Key_F), [this] { setFullScreen(!isFullScreenShown()); }},
        {QKeySequence(Qt::Key_M), [this] { player()->setMuted(!player()->isMuted()); }},
    };
    for (const Key &key : keys) {
        auto *shortcut = new QShortcut(key.sequence, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // The action is copied into the connection, since the list of keys is gone when this
        // method returns. Every key also shows the bar, so its effect can be seen.
        connect(shortcut, &QShortcut::activated, this, [this, run = key.run] {
            run();
            showControls();
        });
    }
    // Escape leaves full screen; elsewhere it is the page's key (the player page goes back).
    auto *leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leave->setContext(Qt::WidgetWithChildrenShortcut);
    // Starts disabled, as the surface starts outside full screen; fullScreenChanged then switches
    // it with its own bool argument.
    leave->setEnabled(false);
    connect(leave, &QShortcut::activated, this, [this] { setFullScreen(false); });
    connect(this, &VideoSurface::fullScreenChanged, leave, &QShortcut::setEnabled);
}

// Sets the fixed texts itself and leaves those that depend on state, such as play or pause and the
// error message, to the two refresh calls at the end. It needs all the controls to exist.
void VideoSurface::retranslate() {
    setAccessibleName(video_texts::video());
    // The view itself takes the player's keys; a screen reader reads them out on arrival.
    setAccessibleDescription(
        QStringList{video_texts::withKeys(video_texts::play(), {Qt::Key_Space}),
                    video_texts::withKeys(video_texts::seek(), {Qt::Key_Left, Qt::Key_Right}),
                    video_texts::withKeys(video_texts::volume(), {Qt::Key_Up, Qt::Key_Down}),
                    video_texts::withKeys(video_texts::mute(), {Qt::Key_M}),
                    video_texts::withKeys(video_texts::fullScreen(), {Qt::Key_F})}
            .join(QStringLiteral(", ")));
    if (m_placeholder)
        m_placeholder->setText(video_texts::noPicture());
    m_seek->setAccessibleName(video_texts::seek());
    m_seek->setToolTip(video_texts::withKeys(video_texts::seek(), {Qt::Key_Left, Qt::Key_Right}));
    m_volume->setAccessibleName(video_texts::volume());
    m_volume->setToolTip(video_texts::withKeys(video_texts::volume(), {Qt::Key_Up, Qt::Key_Down}));
    m_extras->retranslate();
    refreshFromPlayer();
    onProviderChanged();
}

// Can be called at any time to bring the controls in line with the player; it reads the state
// afresh and does not rely on which signal led here.
void VideoSurface::refreshFromPlayer() {
    MpvPlayer *mpv = player();
    // A player that is not playing at all offers play as well, not only a paused one.
    const bool paused = mpv->isPaused() || !mpv->isPlaying();
    m_play->setIcon(whiteIcon(paused ? "ic_play" : "ic_pause", 22));
    const QString playText = paused ? video_texts::play() : video_texts::pause();
    m_play->setAccessibleName(playText);
    m_play->setToolTip(video_texts::withKeys(playText, {Qt::Key_Space}));
    m_mute->setIcon(whiteIcon(mpv->isMuted() ? "ic_volume_off" : "ic_volume", 22));
    const QString muteText = mpv->isMuted() ? video_texts::unmute() : video_texts::mute();
    m_mute->setAccessibleName(muteText);
    m_mute->setToolTip(video_texts::withKeys(muteText, {Qt::Key_M}));
    // A volume slider held by the user is left alone. Signals are blocked for the update so that
    // showing the player's volume does not send it back as a new one.
    if (!m_volume->isSliderDown()) {
        const QSignalBlocker block(m_volume);
        m_volume->setValue(int(mpv->volume()));
    }
    const bool full = isFullScreenShown();
    m_fullScreen->setIcon(whiteIcon(full ? "ic_fullscreen_exit" : "ic_fullscreen", 22));
    const QString fullText = full ? video_texts::leaveFullScreen() : video_texts::fullScreen();
    m_fullScreen->setAccessibleName(fullText);
    m_fullScreen->setToolTip(video_texts::withKeys(fullText, {full ? Qt::Key_Escape : Qt::Key_F}));
    // The tick runs only during playback; the timePosChanged handler covers seeks made while it is
    // stopped.
    if (mpv->isPlaying())
        m_tick->start();
    else
        m_tick->stop();
    refreshTime();
}

void VideoSurface::refreshTime() {
    MpvPlayer *mpv = player();
    const double duration = mpv->duration();
    const double position = qBound(0.0, mpv->timePos(), qMax(duration, 0.0));
    if (!m_seeking && !m_seek->isSliderDown()) {
        const QSignalBlocker block(m_seek);
        m_seek->setRange(0, int(duration * 10));
        m_seek->setValue(int(position * 10));
    }
    m_time->setText(clock(position) + QStringLiteral(" / ") + clock(duration));
}

// An empty error text means the file can be played and hides the message. The layout is redone
// because the height of the wrapped message depends on its text.
void VideoSurface::onProviderChanged() {
    const QString error = m_provider->playbackError();
    m_message->setText(error.isEmpty() ? QString() : video_texts::cannotPlay(error));
    m_message->setVisible(!error.isEmpty());
    m_message->setAccessibleName(m_message->text());
    layoutOverlays();
}

// Also empty while the surface itself is hidden, as isVisible takes the ancestors into account.
QString VideoSurface::messageText() const {
    return m_message->isVisible() ? m_message->text() : QString();
}

// The chapter label and the time are left out since they take no input. The order must follow the
// row built in buildControls.
QList<QWidget *> VideoSurface::tabStops() const {
    return {const_cast<VideoSurface *>(this), m_play,      m_seek, m_mute, m_volume,
            m_extras->subtitleButton(),       m_fullScreen};
}

bool VideoSurface::controlsShown() const {
    return m_controlsVisible;
}

// Layout and cursor are touched only when the bar was hidden, but each call during playback
// restarts the countdown, so the bar hides a full delay after the last activity.
void VideoSurface::showControls() {
    if (!m_controlsVisible) {
        m_controlsVisible = true;
        layoutOverlays();
        updateCursor();
    }
    if (player()->isPlaying())
        m_hideTimer->start();
}

bool VideoSurface::controlsHaveFocus() const {
    const QWidget *focus = QApplication::focusWidget();
    return focus && m_controls->isAncestorOf(focus);
}

// Runs when the single-shot timer fires. If it returns early it does not start the timer again;
// the next pointer move, key or focus change does.
void VideoSurface::hideControlsIfIdle() {
    // Only while playing, and not while the pointer or the keyboard is on a control.
    if (!player()->isPlaying() || m_seek->isSliderDown() || m_volume->isSliderDown() ||
        controlsHaveFocus())
        return;
    m_controlsVisible = false;
    layoutOverlays();
    updateCursor();
}

void VideoSurface::updateCursor() {
    // In full screen the pointer goes with the controls.
    if (isFullScreenShown() && !m_controlsVisible)
        setCursor(Qt::BlankCursor);
    else
        unsetCursor();
    // Once the picture has a cursor of its own it no longer inherits the surface's, so every
    // change has to be copied to it.
    if (m_render)
        m_render->setCursor(cursor());
}

// Moves the surface at once, or in full screen only notes where it shall return to. A null host is
// ignored and leaves it where it is.
void VideoSurface::attachTo(QWidget *host) {
    if (!host)
        return;
    if (isFullScreenShown()) {
        // Leaving full screen returns to the new host.
        m_hostBeforeFullScreen = host;
        return;
    }
    m_host = host;
    if (parentWidget() != host)
        setParent(host);
    // The index test keeps the surface from being added twice when it is attached again to the
    // host it is already in.
    if (host->layout() && host->layout()->indexOf(this) < 0)
        host->layout()->addWidget(this);
    // Changing the parent hides a widget, so it has to be shown again.
    show();
}

// Does nothing if the state already matches, so the button, the keys and the window's close
// handler may all call it.
void VideoSurface::setFullScreen(bool fullScreen) {
    if (fullScreen == isFullScreenShown())
        return;
    if (fullScreen) {
        // Read before the surface gets a new parent, while it still belongs to the screen the user
        // is watching.
        QScreen *screen = this->screen();
        m_hostBeforeFullScreen = m_host;
        auto *window = new FullScreenWindow(this);
        window->setObjectName(QStringLiteral("videoFullScreenWindow"));
        window->setWindowTitle(video_texts::videoPlayer());
        window->setStyleSheet(QStringLiteral("background: black;"));
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        // Set before the surface is moved, because the show event below already asks
        // isFullScreenShown when it deals with the cursor.
        m_fullScreenWindow = window;
        setParent(window);
        layout->addWidget(this);
        show();
        // Placed on the screen that showed the video, covering it even where no window manager
        // honours the full-screen request.
        if (screen)
            window->setGeometry(screen->geometry());
        window->showFullScreen();
        window->raise();
        window->activateWindow();
        setFocus();
    } else {
        // The member is cleared first: as long as it is set, attachTo would only store the host
        // and return, and the surface would stay in the window that is about to be deleted.
        QPointer<QWidget> window = m_fullScreenWindow;
        m_fullScreenWindow = nullptr;
        // A host named by attachTo during full screen comes first. Both pointers turn null when
        // their widget is destroyed, so the older host serves as fallback, and with neither the
        // surface ends up hidden and without a parent.
        QWidget *host = m_hostBeforeFullScreen ? m_hostBeforeFullScreen.data() : m_host.data();
        m_host = nullptr;
        if (host)
            attachTo(host);
        else
            setParent(nullptr);
        // Comes after the surface has moved out, since a window deletes its children along with
        // itself.
        if (window)
            window->deleteLater();
        setFocus();
    }
    refreshFromPlayer();
    updateCursor();
    showControls();
    // Sent last, when parent, icons and cursor already match the new state.
    Q_EMIT fullScreenChanged(fullScreen);
}

// The surface has no layout of its own; its children are placed by hand. Any change to its size,
// the bar's visibility or the message text must therefore end up here.
void VideoSurface::layoutOverlays() {
    const QRect area = rect();
    if (m_render)
        m_render->setGeometry(area);
    if (m_placeholder)
        m_placeholder->setGeometry(area);
    const int barHeight = m_controls->sizeHint().height();
    // Idle controls move just below the picture, where the surface clips them away, instead
    // of hiding: a hidden widget is no Tab stop, and keyboard users must always reach them.
    // Focus entering one brings the bar back (eventFilter).
    const int barTop = m_controlsVisible ? area.height() - barHeight : area.height();
    m_controls->setGeometry(0, barTop, area.width(), barHeight);
    m_controls->raise();
    // The message leaves 12 pixels at each side and grows no wider than 520. On an 800 by 450
    // surface with a bar of 40 and a message 60 high it sits at left 140 and top 175, centred in
    // the space above the bar.
    const int messageWidth = qMin(area.width() - 24, 520);
    const int messageHeight = m_message->heightForWidth(messageWidth);
    m_message->setGeometry((area.width() - messageWidth) / 2,
                           qMax(0, (area.height() - barHeight - messageHeight) / 2), messageWidth,
                           qMax(messageHeight, 0));
    // Raised after the bar, so the message stays on top where the two overlap on a small surface.
    m_message->raise();
}

void VideoSurface::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layoutOverlays();
}

// Shows the bar whenever the surface appears, which includes every move to another host or to full
// screen.
void VideoSurface::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    layoutOverlays();
    showControls();
}

void VideoSurface::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Handles double clicks that reach the surface itself, such as those on the message; those on the
// picture or placeholder are consumed in eventFilter.
void VideoSurface::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        setFullScreen(!isFullScreenShown());
}

// Watches the picture or placeholder, the bar and the bar's children. Except for the double click,
// events are only observed and go on to their widget.
bool VideoSurface::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseMove: {
        // Only real movement counts: hiding the controls under a resting pointer makes the
        // widgets below report the pointer again at the same place.
        const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        if (at != m_lastPointer) {
            m_lastPointer = at;
            showControls();
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (watched == m_render || watched == m_placeholder) {
            setFullScreen(!isFullScreenShown());
            // Stops the event here. Passed on, it could travel up to the surface, whose own
            // double-click handler would switch full screen straight back.
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        // The picture takes no focus by itself, so a click on it gives the focus to the surface,
        // where the shortcuts work.
        if (watched == m_render || watched == m_placeholder)
            setFocus();
        break;
    case QEvent::FocusIn:
        // The keyboard on a control shows the bar and keeps it while it stays there.
        if (watched != m_controls && m_controls->isAncestorOf(static_cast<QWidget *>(watched)))
            showControls();
        break;
    case QEvent::FocusOut:
        // Leaving the bar by keyboard starts the idle countdown again.
        if (watched != m_controls && player()->isPlaying())
            m_hideTimer->start();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
