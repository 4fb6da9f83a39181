/*
 * Connects the provider's tracks and player to small widgets laid over the video surface and its
 * controls. A change of tracks refreshes the subtitle button, the marks and the chapter label,
 * while each time update refreshes only the label. Input goes the other way: menu entries, the
 * chapter keys and the go-back button call straight into the tracks object, which is looked up at
 * each use. An event filter on the seek bar and the surface supplies hover titles and keeps the
 * overlays in place, since no layout manages them.
 */
#include "ui/widgets/video/media_extras_controls.h"

#include "player/media_tracks.h"
#include "player/mpv_player.h"
#include "player/video_player_provider.h"
#include "ui/widgets/sponsor_texts.h"
#include "ui/widgets/video/video_texts.h"

#include <QActionGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

using reelvault::player::Chapter;
using reelvault::player::MediaTracks;
using reelvault::player::SubtitleTrack;

namespace {

// Where along the bar's groove a time falls (the handle's centre at that value).
int grooveX(const QSlider *bar, double fraction) {
    // The option describes a slider of 0 to 1000 whatever the bar's own range is, so a fraction of
    // 0.25 becomes position 250 and out-of-range fractions are clamped for the style's query.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = 0;
    option.maximum = 1000;
    option.sliderPosition = qBound(0, int(fraction * 1000), 1000);
    const QRect handle =
        bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
    // The handle's centre travels the bar's width less one handle. With a bar of 420 and a handle
    // of 20 the span is 400, so fraction 0.25 falls at 10 + 100 = 110, or at 310 when mirrored.
    const int span = bar->width() - handle.width();
    const int x = handle.width() / 2 + int(fraction * span);
    return bar->isRightToLeft() ? bar->width() - x : x;
}

// The marks over the seek bar: a tick at each chapter start and the sponsor segments as a band.
class ChapterMarks final : public QWidget {
public:
    ChapterMarks(QSlider *bar, MediaTracks *tracks)
        : QWidget(bar)
        , m_bar(bar)
        , m_tracks(tracks) {
        // The marks cover the whole seek bar as its child; without this they would take the clicks
        // and hover meant for the bar.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("chapterMarks"));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        const QList<Chapter> chapters = m_tracks ? m_tracks->chapters() : QList<Chapter>{};
        if (chapters.isEmpty())
            return;
        // The end of the last chapter serves as the length of the whole bar, so chapters must be
        // in time order. With an end of 600, a chapter starting at 150 is drawn at fraction 0.25.
        const double length = chapters.last().end;
        if (length <= 0)
            return;
        QPainter painter(this);
        const int middle = height() / 2;
        for (const Chapter &chapter : chapters) {
            const int from = grooveX(m_bar, chapter.start / length);
            if (!chapter.sponsorCategories.isEmpty()) {
                const int to = grooveX(m_bar, chapter.end / length);
                // In a right-to-left layout the start lies to the right of the end, hence the min
                // and max. Both corners belong to the rectangle, which makes the band 4 pixels
                // high.
                painter.fillRect(
                    QRect(QPoint(qMin(from, to), middle - 2), QPoint(qMax(from, to), middle + 1)),
                    QColor(0, 212, 0, 200));
            }
            // A chapter that starts at 0 gets no tick, as it would only mark the beginning of the
            // bar.
            if (chapter.start > 0)
                painter.fillRect(QRect(from - 1, middle - 4, 2, 8), QColor(0, 0, 0, 170));
        }
    }

private:
    QSlider *m_bar;
    // Guarded because the tracks belong to the provider and may go before the bar; painting then
    // finds no chapters and draws nothing.
    QPointer<MediaTracks> m_tracks;
};

} // namespace

// The surface becomes the parent, so this object goes with it. The provider must already have its
// tracks and player, as both are used here without a null check.
MediaExtrasControls::MediaExtrasControls(reelvault::player::VideoPlayerProvider *provider,
                                         QWidget *surface, QSlider *seekBar, QWidget *controlsBar)
    : QObject(surface)
    , m_provider(provider)
    , m_surface(surface)
    , m_seek(seekBar)
    , m_subtitles(new QToolButton(controlsBar))
    , m_chapter(new QLabel(controlsBar))
    , m_marks(new ChapterMarks(seekBar, provider->tracks()))
    , m_notice(new QWidget(surface))
    , m_noticeText(new QLabel(m_notice))
    , m_goBack(new QPushButton(m_notice))
    , m_noticeTimer(new QTimer(this)) {
    m_subtitles->setObjectName(QStringLiteral("videoSubtitleButton"));
    m_subtitles->setAutoRaise(true);
    // Tab reaches the button, but a click does not move the keyboard focus to it.
    m_subtitles->setFocusPolicy(Qt::TabFocus);
    // Not an instant pop-up: Qt's accessible actions open no menu of such a button, so a screen
    // reader could not reach it. A click (pointer, Space, or the Press action) opens it instead.
    m_subtitles->setPopupMode(QToolButton::DelayedPopup);
    m_subtitles->setText(QStringLiteral("CC"));
    m_subtitles->setStyleSheet(QStringLiteral(
        "QToolButton { border: none; padding: 4px; color: white; font-weight: bold; }"
        "QToolButton::menu-indicator { image: none; }"
        "QToolButton:hover, QToolButton:focus {"
        " background: rgba(255,255,255,40); border-radius: 4px; }"));
    auto *menu = new QMenu(m_subtitles);
    menu->setObjectName(QStringLiteral("videoSubtitleMenu"));
    m_subtitles->setMenu(menu);
    // The entries are rebuilt at each opening, so the menu needs no update when tracks, selection
    // or language change.
    connect(menu, &QMenu::aboutToShow, this, &MediaExtrasControls::fillSubtitleMenu);
    // Queued: the menu runs a loop of its own, and the caller (a screen reader's action call
    // among them) must have its answer first.
    connect(m_subtitles, &QToolButton::clicked, m_subtitles, &QToolButton::showMenu,
            Qt::QueuedConnection);

    m_chapter->setObjectName(QStringLiteral("videoChapter"));
    m_chapter->setStyleSheet(QStringLiteral("color: white;"));
    m_chapter->setMaximumWidth(220);

    m_seek->installEventFilter(this);
    // Without tracking, move events arrive only while a button is held, and hovering would not
    // show chapter titles at once.
    m_seek->setMouseTracking(true);
    m_surface->installEventFilter(this);

    // The notice of a skipped segment, over the picture above the controls.
    m_notice->setObjectName(QStringLiteral("skipNotice"));
    m_notice->setAttribute(Qt::WA_StyledBackground);
    m_notice->setStyleSheet(
        QStringLiteral("#skipNotice { background: rgba(0,0,0,190); border-radius: 6px; }"
                       "QLabel { color: white; }"));
    auto *noticeRow = new QHBoxLayout(m_notice);
    noticeRow->setContentsMargins(10, 6, 6, 6);
    noticeRow->addWidget(m_noticeText);
    noticeRow->addWidget(m_goBack);
    m_goBack->setObjectName(QStringLiteral("skipGoBack"));
    m_notice->hide();
    m_noticeTimer->setSingleShot(true);
    m_noticeTimer->setInterval(kNoticeMs);
    connect(m_noticeTimer, &QTimer::timeout, m_notice, &QWidget::hide);
    // The timer is left running: when it fires, it hides a notice that is already hidden, and a
    // new skip restarts it.
    connect(m_goBack, &QPushButton::clicked, this, [this] {
        tracks()->undoSkip();
        m_notice->hide();
    });

    const auto addKey = [this](int key, void (MediaTracks::*jump)()) {
        auto *shortcut = new QShortcut(QKeySequence(key), m_surface);
        // The keys act only while the focus is in the surface or a child of it, so Page Up and
        // Page Down keep their meaning elsewhere in the window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, jump] { (tracks()->*jump)(); });
    };
    addKey(kNextChapterKey, &MediaTracks::nextChapter);
    addKey(kPreviousChapterKey, &MediaTracks::previousChapter);

    MediaTracks *mediaTracks = tracks();
    connect(mediaTracks, &MediaTracks::tracksChanged, this, &MediaExtrasControls::refresh);
    connect(mediaTracks, &MediaTracks::segmentSkipped, this, &MediaExtrasControls::showSkipped);
    connect(m_provider->player(), &reelvault::player::MpvPlayer::timePosChanged, this,
            &MediaExtrasControls::refreshChapterLabel);
    retranslate();
    // Tracks that were loaded before the connections above send no further signal, so their state
    // is read once here.
    refresh();
}

MediaTracks *MediaExtrasControls::tracks() const {
    return m_provider->tracks();
}

void MediaExtrasControls::retranslate() {
    m_subtitles->setAccessibleName(tr("Subtitles"));
    m_subtitles->setToolTip(tr("Subtitles"));
    m_chapter->setToolTip(
        QStringList{video_texts::withKeys(tr("Next chapter"), {kNextChapterKey}),
                    video_texts::withKeys(tr("Previous chapter"), {kPreviousChapterKey})}
            .join(QLatin1Char('\n')));
    m_goBack->setText(tr("Go back"));
    m_goBack->setAccessibleName(tr("Go back to the skipped segment"));
    m_subtitles->menu()->setAccessibleName(tr("Subtitles"));
}

// Also places the marks, which need the bar's current rectangle; later size changes reach them
// through the event filter.
void MediaExtrasControls::refresh() {
    m_subtitles->setVisible(!tracks()->subtitleTracks().isEmpty());
    m_marks->setGeometry(m_seek->rect());
    m_marks->update();
    refreshChapterLabel();
}

void MediaExtrasControls::refreshChapterLabel() {
    const QList<Chapter> chapters = tracks()->chapters();
    const int index = tracks()->chapterAt(m_provider->player()->timePos());
    const QString title = index >= 0 ? chapters[index].title : QString();
    // This runs at every time update, so the text is written only when the title differs. An index
    // below 0 means no chapter, which hides the label just as an untitled chapter does.
    if (m_chapter->text() != title)
        m_chapter->setText(title);
    m_chapter->setAccessibleName(title.isEmpty() ? QString() : tr("Chapter: %1").arg(title));
    m_chapter->setVisible(!title.isEmpty());
}

void MediaExtrasControls::fillSubtitleMenu() {
    QMenu *menu = m_subtitles->menu();
    menu->clear();
    auto *group = new QActionGroup(menu);
    const int current = tracks()->currentSubtitle();
    const auto add = [&](const QString &text, int id) {
        QAction *action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(id == current);
        action->setData(id);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, id] { tracks()->selectSubtitle(id); });
    };
    // Id 0 stands for no subtitles, so this entry is the checked one when the current id is 0.
    add(tr("Off"), 0);
    for (const SubtitleTrack &track : tracks()->subtitleTracks())
        add(MediaTracks::trackLabel(track), track.id);
}

QString MediaExtrasControls::chapterTitleAt(int x) const {
    const QList<Chapter> chapters = tracks()->chapters();
    if (chapters.isEmpty() || chapters.last().end <= 0 || m_seek->width() <= 0)
        return {};
    // The whole width maps to the whole length: at x = 100 on a bar of 400 with an end of 600, the
    // time is 150, or 450 when mirrored.
    double fraction = double(x) / m_seek->width();
    if (m_seek->isRightToLeft())
        fraction = 1 - fraction;
    const int index = tracks()->chapterAt(fraction * chapters.last().end);
    return index >= 0 ? chapters[index].title : QString();
}

bool MediaExtrasControls::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_seek) {
        if (event->type() == QEvent::Resize) {
            m_marks->setGeometry(m_seek->rect());
        } else if (event->type() == QEvent::ToolTip) {
            const QString title = chapterTitleAt(static_cast<QHelpEvent *>(event)->pos().x());
            if (!title.isEmpty()) {
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), title, m_seek);
                // Only a tooltip that was answered here is consumed. Moves and resizes are passed
                // on, since the slider needs them for dragging and layout.
                return true;
            }
        } else if (event->type() == QEvent::MouseMove) {
            const auto *move = static_cast<QMouseEvent *>(event);
            const QString title = chapterTitleAt(int(move->position().x()));
            if (!title.isEmpty())
                QToolTip::showText(move->globalPosition().toPoint(), title, m_seek);
        }
    } else if (watched == m_surface && event->type() == QEvent::Resize) {
        placeNotice();
    }
    return QObject::eventFilter(watched, event);
}

void MediaExtrasControls::showSkipped(const QStringList &categories) {
    m_noticeText->setText(sponsor_texts::skipped(categories));
    // The size must follow the new text before placing, because the position is computed from the
    // notice's width and height.
    m_notice->adjustSize();
    placeNotice();
    m_notice->show();
    m_notice->raise();
    // Starting a running timer begins the interval again, so a second skip gets its full time on
    // screen.
    m_noticeTimer->start();
}

void MediaExtrasControls::placeNotice() {
    const int margin = 16;
    const int bottom = m_surface->height() - 64;
    // On a surface of 1280 by 720, a notice of 300 by 40 lands at x = 964 and y = 616, or at x =
    // 16 when mirrored. On a very low surface y stops at 0, so the top stays visible.
    m_notice->move(m_surface->isRightToLeft() ? margin
                                              : m_surface->width() - m_notice->width() - margin,
                   qMax(0, bottom - m_notice->height()));
}
