/*
 * Builds the now-playing bar, with the icon buttons and the seek bar it is made of, and keeps it
 * in step with the music player. User actions go to MusicPlayerProvider or its player, and news
 * comes back through the signals connected in initStreams, whose handlers update m_playerState,
 * m_position and m_duration and then redraw. rebuild() refreshes the controls and ends with
 * rebuildTrack() and rebuildTimes(), which also run alone for smaller changes. Values that come
 * from the player are written to the sliders with signals blocked, so they do not return to it as
 * commands.
 */
#include "ui/screens/music_player/current_track.h"

#include "ui/widgets/video/video_texts.h"

#include "ui/theme/theme_data.h"
#include "ui/widgets/choice_button_accessible.h"
#include "ui/widgets/colored_icon.h"
#include "ui/widgets/eliding_label.h"
#include "ui/widgets/jump_slider.h"
#include "ui/widgets/sponsor_texts.h"
#include "ui/widgets/tab_group.h"
#include "ui/widgets/thumbnail_cache.h"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QToolButton>

#include <cmath>

using reelvault::player::MusicPlayerProvider;
using reelvault::player::PlayerState;

namespace {

constexpr const char *kShuffleIcon = "assets/svg/ic_shuffle.svg";
constexpr const char *kPreviousIcon = "assets/svg/ic_prevese_video.svg";
constexpr const char *kPauseIcon = "assets/svg/ic_pause_video.svg";
constexpr const char *kPlayIcon = "assets/svg/ic_play_video.svg";
constexpr const char *kNextIcon = "assets/svg/ic_next.svg";
constexpr const char *kLoopIcon = "assets/svg/ic_loop.svg";
constexpr const char *kListIcon = "assets/svg/ic_list_audio.svg";
constexpr const char *kCloseIcon = "assets/svg/ic_close_track.svg";
constexpr const char *kSpeakerIcon = "assets/svg/ic_volume.svg";
constexpr const char *kSpeakerMutedIcon = "assets/svg/ic_volume_off.svg";

// The bar follows its own dark flag, set by the constructor and setDark(); `context` is the widget
// the theme is built for.
ThemeData themeFor(bool dark, const QWidget *context) {
    return dark ? buildDarkTheme(context) : buildLightTheme(context);
}

} // namespace

// ---------------------------------------------------------------------------------------------

namespace {

// Qt offers each object's class name to the installed factories; null means that this one has no
// answer and others may try. Qt takes ownership of the interface returned.
QAccessibleInterface *trackIconButtonAccessible(const QString &className, QObject *object) {
    if (className == QLatin1String("TrackIconButton"))
        if (auto *button = qobject_cast<TrackIconButton *>(object))
            return new ClickingButtonAccessible(button, QAccessible::Button);
    return nullptr;
}

} // namespace

TrackIconButton::TrackIconButton(int iconSize, QWidget *parent)
    : QAbstractButton(parent)
    , m_iconSize(iconSize) {
    // The initialiser of a local static runs once, so the factory is installed with the first
    // button and not again for later ones.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(trackIconButtonAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the button, but a click does not give it the focus.
    setFocusPolicy(Qt::TabFocus);
}

// rebuild() calls this on many occasions with unchanged values, so equal ones are dropped before
// they cause a repaint. An empty path means that no icon is drawn.
void TrackIconButton::setIcon(const QString &path, const QColor &color) {
    if (m_path == path && m_color == color)
        return;
    m_path = path;
    m_color = color;
    update();
}

void TrackIconButton::setBadge(const QString &badge) {
    if (m_badge == badge)
        return;
    m_badge = badge;
    update();
}

// Leaves 2 pixels around the icon on each side, room for the focus ring: an icon of 30 gives a
// button of 34.
QSize TrackIconButton::sizeHint() const {
    return {m_iconSize + 4, m_iconSize + 4};
}

void TrackIconButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect box((width() - m_iconSize) / 2, (height() - m_iconSize) / 2, m_iconSize,
                    m_iconSize);
    if (!m_path.isEmpty()) {
        // The first state that applies decides: disabled, then pressed, then hovered. A disabled
        // button thus stays faint under the pointer.
        const qreal opacity = !isEnabled() ? 0.35 : (isDown() ? 0.6 : (underMouse() ? 0.85 : 1.0));
        painter.setOpacity(opacity);
        painter.drawPixmap(
            box, tintedPixmap(assetPath(m_path), box.size(), m_color, devicePixelRatioF()));
        painter.setOpacity(1.0);
    }
    if (!m_badge.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(10);
        font.setBold(true);
        painter.setFont(font);
        // The badge is centred across the icon but sits 4 pixels higher than its middle.
        const QRect digit = box.translated(0, -4);
        // With a background colour set, a small rounded patch slightly larger than the text hides
        // the icon's lines behind it. Without one the text is drawn straight over the icon.
        if (m_badgeBackground.isValid()) {
            const QFontMetrics metrics(font);
            QRectF pad(0, 0, metrics.horizontalAdvance(m_badge) + 4, metrics.capHeight() + 4);
            pad.moveCenter(QRectF(digit).center());
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_badgeBackground);
            painter.drawRoundedRect(pad, 2, 2);
        }
        painter.setPen(m_color);
        painter.drawText(digit, Qt::AlignCenter, m_badge);
    }
    if (hasFocus()) {
        painter.setPen(QPen(m_color, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Half of the 1.5 pen width is taken off each side, so the stroke is not cut at the
        // widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
    }
}

// ---------------------------------------------------------------------------------------------

TrackSeekBar::TrackSeekBar(QWidget *parent)
    : QSlider(Qt::Horizontal, parent) {
    // The slider counts in steps up to kMaximum, not in milliseconds; CurrentTrack converts both
    // ways using the track's duration.
    setRange(0, kMaximum);
    setSingleStep(10);
    setPageStep(50);
    setFixedHeight(10);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void TrackSeekBar::setAccent(const QColor &accent, const QColor &groove) {
    m_accent = accent;
    m_groove = groove;
    update();
}

// Turns a pointer position into a slider position: x = 50 in a bar 200 wide is a quarter of the
// range, or three quarters from right to left. setSliderPosition() emits sliderMoved only while
// the slider is down and only if the position changes.
void TrackSeekBar::moveTo(int x) {
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    setSliderPosition(
        QStyle::sliderValueFromPosition(minimum(), maximum(), x, qMax(1, width()), mirrored));
}

void TrackSeekBar::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Jumps to the pointer rather than stepping towards it, as a media seek bar does.
    setSliderDown(true);
    // The slider has to be down before this call. sliderPressed has then already paused the
    // player, and the move is announced by sliderMoved, which does the seeking. A press exactly at
    // the current position only pauses and resumes.
    moveTo(qRound(event->position().x()));
    event->accept();
}

void TrackSeekBar::mouseMoveEvent(QMouseEvent *event) {
    if (isSliderDown())
        moveTo(qRound(event->position().x()));
    event->accept();
}

// The last position is applied before the slider goes up, so the final seek comes before the
// resume that sliderReleased brings. A release without a left press before it does nothing.
void TrackSeekBar::mouseReleaseEvent(QMouseEvent *event) {
    if (isSliderDown()) {
        moveTo(qRound(event->position().x()));
        setSliderDown(false);
    }
    event->accept();
}

void TrackSeekBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal trackHeight = 4;
    const QRectF track(0, (height() - trackHeight) / 2, width(), trackHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_groove);
    painter.drawRoundedRect(track, 2, 2);
    // Uses the slider position, which follows the pointer during a drag, and avoids a division by
    // zero on an empty range.
    const qreal fraction =
        maximum() > minimum() ? qreal(sliderPosition() - minimum()) / (maximum() - minimum()) : 0;
    QRectF played = track;
    // The played part grows from the left edge; from right to left it is shifted to end at the
    // right edge instead.
    played.setWidth(track.width() * fraction);
    if (layoutDirection() == Qt::RightToLeft)
        played.moveRight(track.right());
    painter.setBrush(m_accent);
    painter.drawRoundedRect(played, 2, 2);
    if (hasFocus()) {
        painter.setPen(QPen(m_accent, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
}

// ---------------------------------------------------------------------------------------------

CurrentTrack::CurrentTrack(MusicPlayerProvider *music, bool dark, ThumbnailCache *thumbnails,
                           QWidget *parent)
    : QWidget(parent)
    , m_music(music)
    , m_thumbnails(thumbnails ? thumbnails : ThumbnailCache::shared())
    , m_dark(dark) {
    // All widgets are made before the player's state is read and the first rebuild() runs, because
    // rebuild() touches controls in all three parts of the bar. New controls that it uses belong
    // before that point.
    setObjectName(QStringLiteral("currentTrack"));
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_StyledBackground, false);

    auto *root = new QHBoxLayout(this);
    // One pixel more at the top for the border line.
    root->setContentsMargins(10, 6, 10, 10);
    root->setSpacing(0);

    // Left: the picture, the title and the artist.
    auto *left = new QWidget(this);
    // The right part has the same fixed width, which keeps the buttons between them centred in the
    // bar.
    left->setFixedWidth(kSideWidth);
    auto *leftRow = new QHBoxLayout(left);
    leftRow->setContentsMargins(0, 0, 0, 0);
    leftRow->setSpacing(10);
    m_picture = new QLabel(left);
    m_picture->setFixedSize(kPictureSize, kPictureSize);
    leftRow->addWidget(m_picture);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(5);
    texts->addStretch();
    m_title = new ElidingLabel(left);
    m_title->setObjectName(QStringLiteral("trackTitle"));
    m_artist = new ElidingLabel(left);
    m_artist->setObjectName(QStringLiteral("trackArtist"));
    texts->addWidget(m_title);
    texts->addWidget(m_artist);
    // Under the artist line, which announces the skip, while it does.
    m_goBack = new QToolButton(left);
    m_goBack->setObjectName(QStringLiteral("goBackToSegment"));
    m_goBack->setAutoRaise(true);
    m_goBack->setCursor(Qt::PointingHandCursor);
    // Stays hidden until showSkipped() has something to go back to.
    m_goBack->hide();
    texts->addWidget(m_goBack, 0, Qt::AlignLeading);
    m_skipNoticeTimer = new QTimer(this);
    m_skipNoticeTimer->setSingleShot(true);
    m_skipNoticeTimer->setInterval(6000);
    connect(m_skipNoticeTimer, &QTimer::timeout, this, &CurrentTrack::hideSkipped);
    // Takes the notice away at once rather than leaving it to the timer, since there is nothing
    // left to undo.
    connect(m_goBack, &QToolButton::clicked, this, [this] {
        if (m_music)
            m_music->tracks()->undoSkip();
        hideSkipped();
    });
    texts->addStretch();
    leftRow->addLayout(texts, 1);
    root->addWidget(left);

    // Middle: the buttons over the progress row.
    auto *middle = new QVBoxLayout;
    middle->setSpacing(4);
    middle->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    m_shuffle = new TrackIconButton(16, this);
    m_previous = new TrackIconButton(16, this);
    m_playPause = new TrackIconButton(30, this);
    m_next = new TrackIconButton(16, this);
    m_loop = new TrackIconButton(20, this);
    // Switches expose their state as checked. A click would flip the check at once; the music
    // player's state sets it back in rebuild(), so it never drifts from what plays.
    for (TrackIconButton *toggle : {m_shuffle, m_loop})
        toggle->setCheckable(true);
    for (TrackIconButton *button : {m_shuffle, m_previous, m_playPause, m_next, m_loop})
        buttons->addWidget(button, 0, Qt::AlignVCenter);
    buttons->addStretch();
    middle->addLayout(buttons);
    m_progressRow = new QWidget(this);
    auto *progress = new QHBoxLayout(m_progressRow);
    progress->setSpacing(8);
    m_positionLabel = new QLabel(m_progressRow);
    m_positionLabel->setObjectName(QStringLiteral("positionText"));
    m_durationLabel = new QLabel(m_progressRow);
    m_durationLabel->setObjectName(QStringLiteral("durationText"));
    for (QLabel *label : {m_positionLabel, m_durationLabel}) {
        // Room for a full time is reserved in advance, so the seek bar does not shift when a label
        // goes from empty to a time.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0:00:00")));
        label->setAlignment(Qt::AlignCenter);
    }
    m_seek = new TrackSeekBar(m_progressRow);
    progress->addWidget(m_positionLabel);
    progress->addWidget(m_seek, 1);
    progress->addWidget(m_durationLabel);
    middle->addWidget(m_progressRow);
    middle->addStretch();
    root->addLayout(middle, 1);

    // Right: the volume, then the track-list and close buttons.
    auto *right = new QWidget(this);
    right->setFixedWidth(kSideWidth);
    auto *rightRow = new QHBoxLayout(right);
    rightRow->setContentsMargins(0, 0, 0, 10);
    rightRow->setSpacing(0);
    auto *volumePart = new QWidget(right);
    volumePart->setFixedWidth(160);
    auto *volumeRow = new QHBoxLayout(volumePart);
    volumeRow->setContentsMargins(0, 0, 8, 0);
    volumeRow->setSpacing(6);
    m_speaker = new TrackIconButton(20, volumePart);
    m_volume = new JumpSlider(Qt::Horizontal, volumePart);
    m_volume->setObjectName(QStringLiteral("volumeSlider"));
    // The slider works in percent while the player takes 0.0 to 1.0, so an arrow key changes the
    // volume by 0.05.
    m_volume->setRange(0, 100);
    m_volume->setSingleStep(5);
    m_volume->setPageStep(10);
    m_volume->setFocusPolicy(Qt::TabFocus);
    volumeRow->addWidget(m_speaker);
    volumeRow->addWidget(m_volume, 1);
    auto *otherPart = new QWidget(right);
    otherPart->setFixedWidth(70);
    auto *otherRow = new QHBoxLayout(otherPart);
    otherRow->setContentsMargins(0, 0, 0, 0);
    otherRow->setSpacing(4);
    m_trackList = new TrackIconButton(22, otherPart);
    m_trackList->setCheckable(true);
    m_close = new TrackIconButton(22, otherPart);
    otherRow->addWidget(m_trackList);
    otherRow->addWidget(m_close);
    otherRow->addStretch();
    rightRow->addWidget(volumePart, 0, Qt::AlignVCenter);
    rightRow->addWidget(otherPart, 0, Qt::AlignVCenter);
    root->addWidget(right);

    // The keyboard goes left to right through the controls, as they are seen.
    setTrackListStops({});

    connect(m_shuffle, &QAbstractButton::clicked, this, [this] {
        if (m_music)
            m_music->toggleShuffle();
    });
    connect(m_previous, &QAbstractButton::clicked, this, [this] {
        if (m_music)
            m_music->previous();
    });
    // Decides by the bar's own copy of the state, the same one that chooses the icon, so the click
    // does what the button shows.
    connect(m_playPause, &QAbstractButton::clicked, this, [this] {
        if (m_playerState == PlayerState::playing)
            pause();
        else
            play();
    });
    connect(m_next, &QAbstractButton::clicked, this, [this] {
        if (m_music)
            m_music->next();
    });
    connect(m_loop, &QAbstractButton::clicked, this, [this] {
        if (m_music)
            m_music->handleSetLoopType();
    });
    connect(m_trackList, &QAbstractButton::clicked, this, [this] {
        if (m_music)
            m_music->toggleShowTrackList();
    });
    connect(m_close, &QAbstractButton::clicked, this, &CurrentTrack::onCloseTrackBottomBar);
    connect(m_speaker, &QAbstractButton::clicked, this, &CurrentTrack::toggleMute);
    // Reached by user changes and by toggleMute(), not by the player's reports, which are written
    // with signals blocked. A value of 35 is sent as 0.35. The rebuild is needed because the
    // speaker's icon and name depend on the slider.
    connect(m_volume, &QSlider::valueChanged, this, [this](int value) {
        if (m_music)
            m_music->player()->setVolume(value / 100.0);
        rebuild();
    });

    // Dragging pauses, seeks as it moves and resumes at the end, whatever the state before.
    connect(m_seek, &QSlider::sliderPressed, this, [this] {
        m_dragging = true;
        if (m_music)
            m_music->player()->pause();
    });
    // Converts the slider's share of its range to milliseconds: halfway through a track of 200000
    // ms seeks to 100000. While the duration is unknown there is nothing to convert to, so no seek
    // is made.
    connect(m_seek, &QSlider::sliderMoved, this, [this](int value) {
        if (m_music && m_duration)
            m_music->player()->seek(
                std::llround(double(value) / TrackSeekBar::kMaximum * double(*m_duration)));
    });
    connect(m_seek, &QSlider::sliderReleased, this, [this] {
        m_dragging = false;
        if (m_music)
            m_music->player()->resume();
    });
    // The arrow keys and Page Up/Down seek as well.
    connect(m_seek, &QSlider::actionTriggered, this, [this](int action) {
        // Moves by the pointer also trigger SliderMove, and sliderMoved has already sought for
        // them; letting it through would seek twice.
        if (action == QAbstractSlider::SliderMove || !m_music || !m_duration)
            return;
        // actionTriggered is emitted after the slider position has changed but before value()
        // follows, so only sliderPosition() holds the target of the key press.
        m_music->player()->seek(std::llround(double(m_seek->sliderPosition()) /
                                             TrackSeekBar::kMaximum * double(*m_duration)));
    });

    if (m_thumbnails) {
        // The file's own cover stands in when the remote picture cannot be fetched.
        const auto reload = [this](const QString &url) {
            // The cache reports pictures for other users too. Only the current remote address or
            // the local cover of the current file concerns this bar.
            if (url == m_pictureUrl || url == ThumbnailCache::localCoverKey(m_picturePath))
                loadPicture();
        };
        // A failure matters as much as a success: it is what lets loadPicture() turn to the local
        // cover.
        connect(m_thumbnails, &ThumbnailCache::ready, this, reload);
        connect(m_thumbnails, &ThumbnailCache::failed, this, reload);
    }
    if (m_music) {
        // Signals tell only of later changes, so the present state is read here for a player that
        // is already running when the bar is built.
        m_playerState = m_music->player()->state();
        m_duration = m_music->player()->duration();
        m_position = m_music->player()->position();
        {
            // Without the blocker, setting the slider would send the volume back to the player and
            // run rebuild() in the middle of the set-up.
            const QSignalBlocker block(m_volume);
            m_volume->setValue(qRound(m_music->player()->volume() * 100));
        }
        initStreams();
    }
    // Sets the fixed texts; the names that depend on the state follow in rebuild().
    retranslate();
    rebuild();
}

// Puts the complete order together at every call, with the panel's widgets between the list button
// and the close button. An empty list, as the constructor passes, leaves only the bar's own
// controls.
void CurrentTrack::setTrackListStops(const QList<QWidget *> &panelStops) {
    // The open track list follows the button that opens it, as a disclosed part does.
    // The way back to a skipped segment is a stop only while it shows, on the left.
    QList<QWidget *> stops{m_goBack, m_shuffle, m_previous, m_playPause, m_next,
                           m_loop,   m_seek,    m_speaker,  m_volume,    m_trackList};
    stops.append(panelStops);
    stops.append(m_close);
    TabGroup::set(this, stops);
}

// Needs a non-null m_music, which the constructor checks, and must run only once: a second call
// would connect the handlers again and run each of them twice per signal.
void CurrentTrack::initStreams() {
    auto *player = m_music->player();
    connect(player, &reelvault::player::AudioPlayer::durationChanged, this, [this](qint64 ms) {
        m_duration = ms;
        rebuildTimes();
    });
    connect(player, &reelvault::player::AudioPlayer::positionChanged, this, [this](qint64 ms) {
        m_position = ms;
        rebuildTimes();
    });
    connect(player, &reelvault::player::AudioPlayer::completed, this,
            &CurrentTrack::onTrackCompleted);
    connect(player, &reelvault::player::AudioPlayer::stateChanged, this, [this](PlayerState state) {
        // The provider is told first, then the bar's copy is replaced. That copy may hold a state
        // that play() or pause() assumed, and the report overrides it.
        if (m_music)
            m_music->setPlayerState(state);
        m_playerState = state;
        rebuild();
    });
    connect(player, &reelvault::player::AudioPlayer::volumeChanged, this, [this](double volume) {
        // While the user drags the volume, the player's reports are ignored so that they do not
        // pull the handle away from the pointer.
        if (m_volume->isSliderDown())
            return;
        const QSignalBlocker block(m_volume);
        // The slider is set before rebuild() because the muted look is derived from its value.
        m_volume->setValue(qRound(volume * 100));
        rebuild();
    });
    connect(m_music, &MusicPlayerProvider::changed, this, &CurrentTrack::rebuild);
    connect(m_music->tracks(), &reelvault::player::MediaTracks::segmentSkipped, this,
            &CurrentTrack::showSkipped);
}

// Puts the notice in the artist's place for six seconds. It is also kept in m_skipNotice, because
// rebuildTrack() can run meanwhile and would otherwise write the artist back over it.
void CurrentTrack::showSkipped(const QStringList &categories) {
    m_skipNotice = sponsor_texts::skipped(categories);
    m_artist->setFullText(m_skipNotice);
    m_goBack->show();
    // start() restarts a running timer: a second skip 4 seconds after the first keeps the notice
    // until 10 seconds after the first.
    m_skipNoticeTimer->start();
    // The text changes without the focus moving, so screen readers have to be told.
    QAccessibleEvent event(m_artist, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Ends the notice, called by the timer or by the go-back button. The timer is stopped so that it
// does not fire again after a click.
void CurrentTrack::hideSkipped() {
    m_skipNoticeTimer->stop();
    // The keyboard stays in the bar when the button it was on goes.
    if (m_goBack->hasFocus())
        m_playPause->setFocus();
    m_goBack->hide();
    // Must be cleared before rebuildTrack(), which shows the notice for as long as the text is not
    // empty.
    m_skipNotice.clear();
    rebuildTrack();
}

// With no current file there is no track to leave, and the completion is ignored.
void CurrentTrack::onTrackCompleted() {
    if (!m_music || !m_music->currentFile())
        return;
    m_music->next();
    // With nothing after it, the track stays at its start with the play button.
    m_playerState = PlayerState::stopped;
    // Zero rather than no value, so the label reads 0:00:00 instead of going blank.
    m_position = 0;
    rebuild();
    rebuildTimes();
}

// Sets the state without waiting for the player's report, so the button changes at once; the next
// stateChanged has the last word.
void CurrentTrack::play() {
    if (!m_music)
        return;
    m_music->player()->resume();
    m_playerState = PlayerState::playing;
    rebuild();
}

void CurrentTrack::pause() {
    if (!m_music)
        return;
    m_music->player()->pause();
    m_playerState = PlayerState::paused;
    rebuild();
}

void CurrentTrack::onCloseTrackBottomBar() {
    if (m_music)
        m_music->closePlayer();
}

// Acts only on the slider, whose valueChanged handler passes the level on and redraws the speaker.
// A level of 35 becomes 0, and the next call makes it 100.
void CurrentTrack::toggleMute() {
    // No memory of the previous level: silent goes to full.
    m_volume->setValue(m_volume->value() != 0 ? 0 : 100);
}

// Hours are not padded, minutes and seconds take two digits, and parts of a second are cut off:
// 3725900 ms is 3725 s, shown as 1:02:05. Negative times count as zero, and an unknown time gives
// an empty text.
QString CurrentTrack::timeText(std::optional<qint64> milliseconds) {
    if (!milliseconds)
        return {};
    const qint64 total = qMax<qint64>(0, *milliseconds) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(total / 3600)
        .arg((total / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

QString CurrentTrack::positionText() const {
    return m_positionLabel->text();
}
QString CurrentTrack::durationText() const {
    return m_durationLabel->text();
}
QString CurrentTrack::titleText() const {
    return m_title->fullText();
}
QString CurrentTrack::artistText() const {
    return m_artist->fullText();
}

// The update() is for the background and the border line, which paintEvent draws with the new
// theme.
void CurrentTrack::setDark(bool dark) {
    m_dark = dark;
    rebuild();
    rebuildTrack();
    update();
}

// Sets the controls from the current state and can be called at any time after construction.
// Without m_music, shuffle, repeat and the track list count as off and both skip buttons are
// disabled.
void CurrentTrack::rebuild() {
    const ThemeData theme = themeFor(m_dark, this);
    const QColor accent = theme.accent;
    const QColor inactive = theme.inactiveGrey;
    const bool shuffle = m_music && m_music->isShuffle();
    const bool showList = m_music && m_music->isShowTrackList();
    const int loop = m_music ? int(m_music->loopType()) : 0;
    const bool playing = m_playerState == PlayerState::playing;

    m_shuffle->setIcon(QString::fromLatin1(kShuffleIcon), shuffle ? accent : inactive);
    // setChecked() does not emit clicked(), so correcting the check here does not toggle shuffle
    // again.
    m_shuffle->setChecked(shuffle);
    // Any repeat is "on"; the name says which.
    m_loop->setChecked(loop == 1 || loop == 2);
    m_trackList->setChecked(showList);
    m_previous->setIcon(QString::fromLatin1(kPreviousIcon), inactive);
    m_playPause->setIcon(QString::fromLatin1(playing ? kPauseIcon : kPlayIcon),
                         playing ? accent : inactive);
    m_next->setIcon(QString::fromLatin1(kNextIcon), inactive);
    // At an end of the list with no repeat there is nothing to go to: the button says so.
    m_next->setEnabled(m_music && m_music->hasNext());
    m_previous->setEnabled(m_music && m_music->hasPrevious());
    // As the names further down tell, 0 is no repeat, 1 repeats this track and 2 repeats all. Only
    // 1 carries a badge, so the other cases have to clear it.
    switch (loop) {
    case 0:
        m_loop->setIcon(QString::fromLatin1(kLoopIcon), inactive);
        m_loop->setBadge({});
        break;
    case 1:
        // The same colour that paintEvent fills the bar with, so the patch behind the digit blends
        // into the bar.
        m_loop->setBadgeBackground(theme.dark ? theme.micaBackground : theme.scaffoldBackground);
        m_loop->setIcon(QString::fromLatin1(kLoopIcon), accent);
        m_loop->setBadge(QStringLiteral("1"));
        break;
    case 2:
        m_loop->setIcon(QString::fromLatin1(kLoopIcon), accent);
        m_loop->setBadge({});
        break;
    default:
        m_loop->setIcon({}, inactive);
        m_loop->setBadge({});
        break;
    }
    m_trackList->setIcon(QString::fromLatin1(kListIcon), showList ? accent : inactive);
    m_close->setIcon(QString::fromLatin1(kCloseIcon), theme.textColor());
    // Muted means that the slider stands at 0; there is no separate flag.
    const bool muted = m_volume->value() == 0;
    m_speaker->setIcon(QString::fromLatin1(muted ? kSpeakerMutedIcon : kSpeakerIcon),
                       theme.textColor());
    m_seek->setAccent(accent, theme.dividerColor());
    m_goBack->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; font-size: 12px; padding: 0; border: none; }")
            .arg(cssColor(accent)));

    m_playPause->setAccessibleName(playing ? tr("Pause") : tr("Play"));
    // Space on the bar plays and pauses too.
    m_playPause->setToolTip(video_texts::withKeys(m_playPause->accessibleName(), {Qt::Key_Space}));
    m_speaker->setAccessibleName(muted ? tr("Unmute") : tr("Mute"));
    m_speaker->setToolTip(m_speaker->accessibleName());
    // QT_TR_NOOP only marks the texts for translation. The lookup happens in tr() below at each
    // rebuild, so a new language takes effect although the array is static.
    static const char *const loopNames[] = {
        QT_TR_NOOP("Repeat: off"), QT_TR_NOOP("Repeat: this track"), QT_TR_NOOP("Repeat: all")};
    // The clamp keeps an unexpected loop value from reading outside the three names.
    m_loop->setAccessibleName(tr(loopNames[qBound(0, loop, 2)]));
    m_loop->setToolTip(m_loop->accessibleName());

    rebuildTrack();
    rebuildTimes();
}

// Refreshes the title, artist and picture with their colours. Without a file the texts become
// empty and the picture falls back to the plain box.
void CurrentTrack::rebuildTrack() {
    const auto file = m_music ? m_music->currentFile() : std::nullopt;
    const ThemeData theme = themeFor(m_dark, this);
    m_title->setStyleSheet(QStringLiteral("color: %1; font-size: 14px; font-weight: 600;")
                               .arg(cssColor(theme.textColor())));
    m_artist->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(cssColor(theme.inactiveGrey)));
    for (QLabel *label : {m_positionLabel, m_durationLabel})
        label->setStyleSheet(
            QStringLiteral("color: %1; font-size: 12px;").arg(cssColor(theme.textColor())));
    // The title from the file's metadata comes first, with the plain title in its place when that
    // is empty.
    m_title->setFullText(file ? (file->metaTitle.isEmpty() ? file->title : file->metaTitle)
                              : QString());
    // A skip notice takes precedence over the artist, even when the track changes while it shows.
    m_artist->setFullText(!m_skipNotice.isEmpty() ? m_skipNotice
                          : file                  ? file->metaArtist
                                                  : QString());
    const QString url = file ? file->metaThumbnail : QString();
    if (url != m_pictureUrl || !file || file->id != m_shownFileId) {
        m_pictureUrl = url;
        m_shownFileId = file ? file->id : 0;
    }
    // The address and the path must both be current before loadPicture(), which takes its source
    // from these members and not from the file.
    m_picturePath = file ? file->path : QString();
    loadPicture();
    // Comes after the title is set, since the name is read back from the label.
    setAccessibleName(tr("Now playing: %1").arg(m_title->fullText()));
}

void CurrentTrack::rebuildTimes() {
    m_positionLabel->setText(timeText(m_position));
    m_durationLabel->setText(timeText(m_duration));
    m_positionLabel->setAccessibleName(tr("Position %1").arg(m_positionLabel->text()));
    m_durationLabel->setAccessibleName(tr("Length %1").arg(m_durationLabel->text()));
    // During a drag the labels go on following the player, but the handle belongs to the pointer.
    if (m_seek->isSliderDown())
        return;
    int value = 0;
    // Stays at 0 when either time is unknown, before the first millisecond, and at or past the
    // end. The test also implies a duration above zero for the division. Position 50000 of 200000
    // gives a quarter of kMaximum; multiplying first keeps the integer division from losing it.
    if (m_position && m_duration && *m_position >= 1 && *m_position < *m_duration)
        value = int(*m_position * TrackSeekBar::kMaximum / *m_duration);
    // Progress of playback is not a user action and sends no slider signals.
    const QSignalBlocker block(m_seek);
    m_seek->setValue(value);
    m_seek->update();
}

// Draws the cover into a rounded square, always starting from an empty box, so the picture of an
// earlier track cannot remain.
void CurrentTrack::loadPicture() {
    const ThemeData theme = themeFor(m_dark, this);
    const qreal dpr = devicePixelRatioF();
    // Allocated in device pixels, twice as many per side at a ratio of 2. Once the ratio is set on
    // the pixmap, the painting below uses logical sizes.
    QPixmap box(QSize(kPictureSize, kPictureSize) * dpr);
    box.setDevicePixelRatio(dpr);
    box.fill(Qt::transparent);
    QPainter painter(&box);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(0, 0, kPictureSize, kPictureSize), 4, 4);
    painter.setClipPath(rounded);
    // An empty box while there is no picture, or when it cannot be loaded.
    painter.fillRect(QRectF(0, 0, kPictureSize, kPictureSize), theme.appColor.surfaceSelected);
    if (m_thumbnails) {
        const QSize size(kPictureSize, kPictureSize);
        std::optional<QPixmap> picture;
        if (!m_pictureUrl.isEmpty())
            picture = m_thumbnails->get(m_pictureUrl, size, dpr);
        // The local cover is used only when there is no remote address or its fetch has failed.
        // While the fetch is still running the box stays empty, and the cache's ready signal
        // brings another call.
        if (!picture && (m_pictureUrl.isEmpty() ||
                         m_thumbnails->state(m_pictureUrl) == ThumbnailCache::State::failed))
            picture = m_thumbnails->getLocalCover(m_picturePath, size, dpr);
        if (picture)
            painter.drawPixmap(QRectF(0, 0, kPictureSize, kPictureSize), *picture,
                               QRectF(picture->rect()));
    }
    // Painting has to end before the pixmap is handed to the label.
    painter.end();
    m_picture->setPixmap(box);
}

// Covers the texts that are the same in every state. Those of play, mute and repeat change with
// the state and are set in rebuild(), so a language change needs both calls.
void CurrentTrack::retranslate() {
    m_shuffle->setAccessibleName(tr("Shuffle"));
    m_shuffle->setToolTip(tr("Shuffle"));
    m_previous->setAccessibleName(tr("Previous track"));
    m_previous->setToolTip(tr("Previous track"));
    m_next->setAccessibleName(tr("Next track"));
    m_next->setToolTip(tr("Next track"));
    m_seek->setAccessibleName(tr("Seek"));
    m_seek->setToolTip(video_texts::withKeys(tr("Seek"), {Qt::Key_Left, Qt::Key_Right}));
    m_volume->setAccessibleName(tr("Volume"));
    m_volume->setToolTip(video_texts::withKeys(tr("Volume"), {Qt::Key_Left, Qt::Key_Right}));
    m_trackList->setAccessibleName(tr("Track list"));
    m_goBack->setText(tr("Go back"));
    m_goBack->setAccessibleName(tr("Go back to the skipped segment"));
    m_trackList->setToolTip(tr("Track list"));
    m_close->setAccessibleName(tr("Close the player"));
    m_close->setToolTip(tr("Close the player"));
    m_picture->setAccessibleName(tr("Track picture"));
}

void CurrentTrack::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        rebuild();
    }
    QWidget::changeEvent(event);
}

void CurrentTrack::keyPressEvent(QKeyEvent *event) {
    // Space acts on release; its press is taken so it does not reach the page.
    if (event->key() == Qt::Key_Space) {
        // Arrives here when the bar itself has the focus or a focused child did not use the key; a
        // focused button handles Space as its own click.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// A held key sends repeated releases marked as auto-repeat. Skipping them makes one long press
// toggle playback once.
void CurrentTrack::keyReleaseEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        if (m_playerState == PlayerState::playing)
            pause();
        else
            play();
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void CurrentTrack::enterEvent(QEnterEvent *event) {
    // The pointer over the bar gives it the keyboard, unless one of its controls has it.
    if (!isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::MouseFocusReason);
    // When nothing has the focus, focusWidget() is null and isAncestorOf() returns false, so the
    // bar takes the keyboard in that case too.
    QWidget::enterEvent(event);
}

void CurrentTrack::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // After the first frame, as the bar appears.
    QPointer<CurrentTrack> self(this);
    // Runs once control is back in the event loop. By then the bar may be hidden again or one of
    // its controls may have the focus, so both are checked at that moment.
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible() && !self->isAncestorOf(QApplication::focusWidget()))
            self->setFocus(Qt::OtherFocusReason);
    });
}

void CurrentTrack::paintEvent(QPaintEvent *) {
    const ThemeData theme = themeFor(m_dark, this);
    QPainter painter(this);
    // Fills the whole bar first; the border line then covers the top pixel row, for which the
    // layout keeps its extra pixel.
    painter.fillRect(rect(), theme.dark ? theme.micaBackground : theme.scaffoldBackground);
    painter.fillRect(QRect(0, 0, width(), 1), theme.borderColor());
}

void CurrentTrack::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The progress row keeps a fortieth of the window's width free on both sides.
    const int inset = window() ? window()->width() / 40 : 0;
    // In a window 1200 wide this leaves 30 pixels on each side. The margins are computed again
    // whenever the bar is resized.
    m_progressRow->layout()->setContentsMargins(inset, 0, inset, 0);
}
