/*
 * Keeps a small video panel floating in a full-size overlay and follows VideoPlayerProvider, whose
 * changed signal shows or hides the overlay, brings the video surface back and updates the title
 * and list. panelGeometry() works out the panel's place from the overlay's size, m_panelHeight and
 * the drag offset m_shift, and layoutPanel() applies it to the panel and the overlay's mask.
 * Animation steps, resizes and drags all change one of these values and then call layoutPanel().
 * Events of the title bar, the video area and the surface arrive through eventFilter().
 */
#include "ui/screens/video_play/mini_size_video.h"

#include "core/l10n/localization_service.h"
#include "core/library/library_store.h"
#include "core/state/library_listing_model.h"
#include "player/mpv_player.h"
#include "player/video_player_provider.h"
#include "ui/widgets/colored_icon.h"
#include "ui/widgets/eliding_label.h"
#include "ui/widgets/file_item/library_list_view.h"
#include "ui/widgets/video/video_surface.h"
#include "ui/widgets/video/video_texts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using reelvault::player::VideoPlayerProvider;

namespace {

// The rounded, bordered card of the mini player; its content is clipped to the corners.
class Panel final : public QWidget {
public:
    using QWidget::QWidget;
    // A plain field: whoever changes it must also call update(), as setDark() does.
    bool dark = false;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // The pen is 1 px wide and centred on the path, so an inset of half a pixel keeps the
        // whole border line inside the widget.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        painter.fillPath(path, dark ? QColor(0x20, 0x20, 0x20) : QColor(0xF9, 0xF9, 0xF9));
        painter.setPen(QPen(dark ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 40), 1));
        painter.drawPath(path);
    }
    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 10, 10);
        // The mask cuts off child widgets at the corners too, which painting a rounded card alone
        // would not do. It is made for one size, so each resize builds it again.
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
};

// `icon` is the bare file name, without folder or ending. The button is 12 px larger than its icon
// each way: size 20 makes a 32 px button.
QToolButton *overlayButton(const char *icon, int size, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(
        QIcon(tintedPixmap(QStringLiteral(":/assets/svg/%1.svg").arg(QLatin1String(icon)),
                           QSize(size, size), Qt::white, 2.0)));
    button->setIconSize(QSize(size, size));
    button->setFixedSize(size + 12, size + 12);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: rgba(0,0,0,90);"
                                         " border-radius: 4px; }"
                                         "QToolButton:hover, QToolButton:focus {"
                                         " background: rgba(0,0,0,160); }"));
    return button;
}

} // namespace

MiniSizeVideo::MiniSizeVideo(std::shared_ptr<VideoPlayerProvider> provider,
                             std::shared_ptr<LibraryStore> store, Router *router, QWidget *parent)
    : QWidget(parent)
    , m_provider(std::move(provider))
    , m_store(std::move(store))
    , m_router(router) {
    setObjectName(QStringLiteral("miniSizeVideo"));
    // Only the panel takes the pointer; the rest of this full-size layer lets clicks through.
    setAttribute(Qt::WA_NoSystemBackground);

    auto *panel = new Panel(this);
    // Held as a plain QWidget, since Panel is known only in this file. setDark() casts it back, so
    // m_panel must never point to another kind of widget.
    m_panel = panel;
    m_panel->setObjectName(QStringLiteral("miniSizeVideoPanel"));
    auto *column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_videoHost = new QWidget(m_panel);
    m_videoHost->setObjectName(QStringLiteral("miniVideoArea"));
    // The video's 250 px and the bar's 50 px fill 300 of the 302 px of the collapsed panel.
    m_videoHost->setFixedHeight(kVideoHeight);
    auto *hostLayout = new QVBoxLayout(m_videoHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->setSpacing(0);
    m_videoHost->installEventFilter(this);
    column->addWidget(m_videoHost);

    // The two overlay buttons are children of the video area but not in its layout: layoutPanel()
    // places them, and they must be raised whenever the surface may have come to lie over them.
    m_close = overlayButton("ic_close", 20, m_videoHost);
    m_close->setObjectName(QStringLiteral("miniCloseButton"));
    connect(m_close, &QToolButton::clicked, this, [this] { m_provider->stopPlayingVideo(); });
    m_enlarge = overlayButton("ic_enlarge", 16, m_videoHost);
    m_enlarge->setObjectName(QStringLiteral("miniEnlargeButton"));
    connect(m_enlarge, &QToolButton::clicked, this, [this] {
        m_provider->setIsMiniSizePlayingVideo(false);
        // The router is held by a guarded pointer: if none was given, or it is gone, mini mode
        // still ends and only the navigation is left out.
        if (m_router)
            m_router->push(videoLocation(0, 0));
    });

    auto *bar = new QWidget(m_panel);
    m_bar = bar;
    bar->setObjectName(QStringLiteral("miniTitleBar"));
    bar->setFixedHeight(kBarHeight);
    // The title bar moves the player, so that it never has to stay over what it hides.
    bar->setCursor(Qt::OpenHandCursor);
    bar->installEventFilter(this);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(10, 4, 10, 4);
    barRow->setSpacing(8);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title = new ElidingLabel(bar);
    m_title->setObjectName(QStringLiteral("miniTitle"));
    m_title->setStyleSheet(QStringLiteral("font-size: 14px;"));
    m_playingList = new QLabel(bar);
    m_playingList->setObjectName(QStringLiteral("miniPlayingList"));
    texts->addWidget(m_title);
    texts->addWidget(m_playingList);
    barRow->addLayout(texts, 1);
    m_listButton = new QToolButton(bar);
    m_listButton->setObjectName(QStringLiteral("miniListButton"));
    m_listButton->setFixedSize(30, 30);
    m_listButton->setIconSize(QSize(22, 22));
    m_listButton->setAutoRaise(true);
    connect(m_listButton, &QToolButton::clicked, this,
            [this] { setListExpanded(!m_listExpanded); });
    barRow->addWidget(m_listButton);
    column->addWidget(bar);

    m_list = new LibraryListView(m_panel);
    m_list->setObjectName(QStringLiteral("miniPlayerList"));
    m_list->fileDelegate()->setInPlayerList(true);
    m_list->fileDelegate()->setScale(0.8);
    // The provider's one play list, which the player page shows too.
    m_model = m_provider->listModel();
    m_model->setAccessibleTextProvider(&FileItemDelegate::accessibleText);
    m_list->setModel(m_model);
    connect(m_list->fileDelegate(), &FileItemDelegate::actionTriggered, this,
            [this](FileItemDelegate::Action action, const QModelIndex &index, const QPoint &) {
                // Only activating a row does something here; the delegate's other actions are
                // ignored.
                if (action == FileItemDelegate::Action::activate)
                    onRowAction(index.row());
            });
    // Collapsed, nothing is left for the list: it is hidden, not squeezed over the bar.
    m_list->setMinimumHeight(0);
    m_list->setVisible(false);
    // The only stretch in the column, so the list gets all the height beyond the video and the
    // bar.
    column->addWidget(m_list, 1);

    // The animation finds the property by its name, which must match the Q_PROPERTY in the header.
    // Each step goes through setPanelHeight() and so lays the panel out again.
    m_animation = new QPropertyAnimation(this, "panelHeight", this);
    m_animation->setDuration(kAnimationMs);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);

    setTabOrder(m_enlarge, m_close);
    connect(m_provider.get(), &VideoPlayerProvider::changed, this,
            &MiniSizeVideo::onProviderChanged);
    // These calls use the widgets made above, so they come last. The final one picks up a playback
    // that was already running when the player was made.
    retranslate();
    setDark(false);
    setHovered(false);
    onProviderChanged();
}

MiniSizeVideo::~MiniSizeVideo() {
    // The surface leaves full screen with us; its window is not ours.
    if (m_surface)
        m_surface->setFullScreen(false);
}

// Makes the surface when there is none, at first use or after it was deleted along with another
// window, so the result is never null. The event filter is set on each new one, because hovering
// or focusing the video must show the buttons.
VideoSurface *MiniSizeVideo::surface() {
    if (!m_surface) {
        m_surface = new VideoSurface(m_provider.get(), m_videoHost);
        m_surface->attachTo(m_videoHost);
        m_surface->installEventFilter(this);
    }
    return m_surface;
}

void MiniSizeVideo::reclaimSurface() {
    surface()->attachTo(m_videoHost);
    // One unit for the keyboard, wherever the surface was made or has been: the video and its
    // bar, the two buttons over it, then the list.
    QList<QWidget *> order = m_surface->tabStops();
    order << m_enlarge << m_close << m_listButton << m_list;
    // Tab order is set pair by pair, each widget after the one before it in the list.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The surface that was just attached may lie over the buttons in the same area, so they go
    // back on top.
    m_close->raise();
    m_enlarge->raise();
}

void MiniSizeVideo::onRowAction(int row) {
    // A finished video of the list plays here, reopened at that file.
    const auto file = m_model->fileAt(row);
    const auto &folder = m_provider->folder();
    // Needs both a file at that row and an open folder; without either, nothing happens.
    if (file && folder)
        m_provider->playingVideo(file->id, folder->id);
}

void MiniSizeVideo::onProviderChanged() {
    const bool shown = m_provider->isPlayingVideo() && m_provider->isMiniSizePlayingVideo();
    if (shown) {
        // Runs at every change while the mini player is shown, so the surface always returns here,
        // wherever it was attached before.
        reclaimSurface();
        // The height is set directly: the panel appears at its full target size and does not
        // animate open.
        m_panelHeight = targetPanelHeight();
        layoutPanel();
        show();
        raise();
    } else {
        hide();
    }
    const auto &current = m_provider->currentFile();
    m_title->setFullText(current ? current->metaTitle : QString());
    // Without a current file the delegate gets 0 as the playing id.
    m_list->fileDelegate()->setPlayingFileId(current ? current->id : 0);
    m_list->fileDelegate()->setPlayerPlaying(m_provider->isPlaying());
    // What the delegate was told is not model data, so no model signal makes the rows repaint;
    // this does.
    m_list->viewport()->update();
}

QString MiniSizeVideo::titleText() const {
    return m_title->fullText();
}

int MiniSizeVideo::targetPanelHeight() const {
    if (!m_listExpanded)
        return kCollapsedHeight;
    const int windowHeight = window() ? window()->height() : height();
    // An 800 px window gives 595. A 400 px window would give 195, less than the video and bar
    // need, so the collapsed 302 is used.
    return qMax(kCollapsedHeight, windowHeight - kExpandedMargin);
}

// A call that changes nothing returns early and leaves a running animation alone. Otherwise the
// animation starts from the present height, so a toggle halfway turns round from there without a
// jump.
void MiniSizeVideo::setListExpanded(bool expanded) {
    if (expanded == m_listExpanded)
        return;
    m_listExpanded = expanded;
    m_animation->stop();
    m_animation->setStartValue(m_panelHeight);
    m_animation->setEndValue(targetPanelHeight());
    m_animation->start();
    // The button's text and tooltip depend on the list's state, and so does its icon, which is
    // renewed through setDark().
    retranslate();
}

void MiniSizeVideo::setPanelHeight(int height) {
    m_panelHeight = height;
    layoutPanel();
}

QRect MiniSizeVideo::panelGeometry() const {
    // The panel never gets taller than the overlay less both margins: in a 300 px overlay it is
    // 280 px high, not 302.
    const int h = qMin(m_panelHeight, qMax(0, height() - 2 * kEdgeMargin));
    const int x =
        layoutDirection() == Qt::RightToLeft ? kEdgeMargin : width() - kEdgeMargin - kWidth;
    const int y = height() - kEdgeMargin - h;
    // Dragged, it stays where it was put while that is inside the window, else at the edge.
    const int left =
        std::clamp(x + m_shift.x(), kEdgeMargin, qMax(kEdgeMargin, width() - kEdgeMargin - kWidth));
    // In a 700 px overlay a 302 px panel rests at y = 388, so `top` stays between 10 and 388, and
    // a drag of -500 ends at 10. The qMax() matters in a very small overlay, where y falls below
    // the margin: std::clamp() needs a lower bound that is not above the upper one. `left` is
    // bounded in the same way.
    const int top = std::clamp(y + m_shift.y(), kEdgeMargin, qMax(kEdgeMargin, y));
    return QRect(left, top, kWidth, h);
}

void MiniSizeVideo::keepShownShift() {
    // Whatever of the drag lies beyond the window's edges is dropped.
    const QPoint shown = panelGeometry().topLeft();
    // With the shift cleared, the second panelGeometry() call gives the resting corner, and the
    // difference is the shift really seen. A shift of -500 shown at y = 10 with the corner at 388
    // becomes -378. Kept at -500, the next drag down would have to use up 122 px before the panel
    // moved.
    m_shift = QPoint();
    m_shift = shown - panelGeometry().topLeft();
}

void MiniSizeVideo::layoutPanel() {
    const QRect panel = panelGeometry();
    // The limit is 304 px, just above the collapsed 302, so the list stays hidden when collapsed
    // and appears soon after the opening animation begins.
    m_list->setVisible(panel.height() > kVideoHeight + kBarHeight + 4);
    m_panel->setGeometry(panel);
    // The mask leaves only the panel's rectangle of this overlay, so clicks elsewhere reach the
    // page below. It has to follow every move of the panel, or part of the panel would be cut off.
    setMask(QRegion(panel));
    const int top = 6;
    // Placed by the video area's present width. When that width changes, the area's Resize event
    // calls this method again through eventFilter().
    m_close->move(m_videoHost->width() - m_close->width() - top, top);
    m_enlarge->move(top, top);
    m_close->raise();
    m_enlarge->raise();
}

void MiniSizeVideo::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // While the animation runs, the height belongs to it. Otherwise it is taken anew, since the
    // expanded height depends on the window's.
    if (m_animation->state() != QAbstractAnimation::Running)
        m_panelHeight = targetPanelHeight();
    layoutPanel();
}

void MiniSizeVideo::setHovered(bool hovered) {
    m_hovered = hovered;
    m_close->setVisible(hovered);
    m_enlarge->setVisible(hovered);
    if (hovered) {
        m_close->raise();
        m_enlarge->raise();
    }
}

bool MiniSizeVideo::eventFilter(QObject *watched, QEvent *event) {
    // The bar sees other events too (its children being added, paints...): only the three
    // mouse events are read as mouse events.
    const QEvent::Type type = event->type();
    if (watched == m_bar && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                             type == QEvent::MouseButtonRelease)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        switch (type) {
        case QEvent::MouseButtonPress:
            // Only the left button drags. Returning true ends the event here, so the bar does not
            // handle it itself.
            if (mouse->button() == Qt::LeftButton) {
                m_dragging = true;
                // Global coordinates, because the bar moves along with the panel and a position
                // inside it would shift during the drag.
                m_pressAt = mouse->globalPosition().toPoint();
                // The drag starts from where the panel is seen (a smaller window may have
                // pushed it back inside).
                keepShownShift();
                m_shiftAtPress = m_shift;
                m_bar->setCursor(Qt::ClosedHandCursor);
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (m_dragging) {
                // Counted from the press and not added up move by move: pressed at (900, 600) and
                // now at (850, 560), the shift has changed by (-50, -40). It may point past the
                // window's edge for now; panelGeometry() limits what is shown.
                m_shift = m_shiftAtPress + mouse->globalPosition().toPoint() - m_pressAt;
                layoutPanel();
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (m_dragging && mouse->button() == Qt::LeftButton) {
                m_dragging = false;
                // The part of the drag that went beyond the edges is forgotten, so the next resize
                // starts from the place the user saw.
                keepShownShift();
                m_bar->setCursor(Qt::OpenHandCursor);
                return true;
            }
            break;
        default:
            break;
        }
    }
    // Leave counts only for the whole video area. The surface is left as soon as the pointer goes
    // onto one of the buttons over it, and hiding them then would take them from under the
    // pointer.
    if (watched == m_videoHost || watched == m_surface) {
        if (event->type() == QEvent::Enter)
            setHovered(true);
        else if (event->type() == QEvent::Leave && watched == m_videoHost)
            setHovered(false);
        else if (event->type() == QEvent::Resize && watched == m_videoHost)
            layoutPanel();
        // Keyboard users reach the two buttons too: focus inside the area shows them.
        else if (event->type() == QEvent::FocusIn)
            setHovered(true);
    }
    // Hover, focus and resize events are only watched: the base returns false, so the widgets
    // still receive them.
    return QWidget::eventFilter(watched, event);
}

// Also renews the list button's icon, which is tinted in the text colour and depends on
// m_listExpanded as well as on the theme. The stored value lets retranslate() call this again
// without knowing the theme.
void MiniSizeVideo::setDark(bool dark) {
    m_dark = dark;
    static_cast<Panel *>(m_panel)->dark = dark;
    const QColor text = dark ? Qt::white : Qt::black;
    m_title->setStyleSheet(QStringLiteral("font-size: 14px; color: %1;").arg(text.name()));
    m_playingList->setStyleSheet(QStringLiteral("font-size: 14px; color: #8a8a8a;"));
    m_listButton->setIcon(
        QIcon(tintedPixmap(QStringLiteral(":/assets/svg/%1.svg")
                               .arg(m_listExpanded ? QStringLiteral("ic_expand_list")
                                                   : QStringLiteral("ic_closep_list")),
                           QSize(22, 22), text, 2.0)));
    m_panel->update();
}

void MiniSizeVideo::retranslate() {
    setAccessibleName(video_texts::miniPlayer());
    m_panel->setAccessibleName(video_texts::miniPlayer());
    m_close->setAccessibleName(video_texts::close());
    m_close->setToolTip(video_texts::close());
    m_enlarge->setAccessibleName(video_texts::enlarge());
    m_enlarge->setToolTip(video_texts::enlarge());
    m_playingList->setText(l10nOrEnglish().playingList());
    const QString listText = m_listExpanded ? video_texts::hideList() : video_texts::showList();
    m_listButton->setAccessibleName(listText);
    m_listButton->setToolTip(listText);
    m_list->setAccessibleName(l10nOrEnglish().playingList());
    setDark(m_dark);
}

// A new language renews all texts. A new layout direction moves the panel to the other side, where
// m_shift is applied from the new corner and kept within the edges.
void MiniSizeVideo::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        layoutPanel();
    QWidget::changeEvent(event);
}
