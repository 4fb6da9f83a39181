/*
 * Shows the player's track list in a panel that slides up from the bottom of a layer laid over the
 * page. The provider's changed signal runs rebuild(), which copies theme, tracks and playing state
 * into the panel and compares the wanted height with the open state. A change between open and
 * closed starts the animation, whose values go through applyHeight() to placePanel(), where
 * geometry, visibility and mask are set together. Clicks go the other way: the rows and the
 * collapse button call the provider and leave the panel itself alone.
 */
#include "ui/screens/music_player/list_track.h"

#include "core/state/library_listing_model.h"
#include "ui/screens/music_player/current_track.h"
#include "ui/screens/music_player/track_list_model.h"
#include "ui/theme/theme_data.h"
#include "ui/widgets/file_item/file_item_delegate.h"
#include "ui/widgets/file_item/library_list_view.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVariantAnimation>

using reelvault::player::MusicPlayerProvider;
using reelvault::player::PlayerState;

namespace {

// The panel's sheet: top corners rounded at 12 px, a 1 px border.
class PanelSheet final : public QWidget {
public:
    explicit PanelSheet(QWidget *parent)
        : QWidget(parent) {}
    // Plain fields that repaint nothing when assigned, so rebuild() fills them and then calls
    // update() on the panel.
    QColor background;
    QColor border;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres the 1 px pen on whole pixels. The bottom is pushed 12 px
        // past the widget, so a sheet 300 px high gets a box ending at 312: the lower rounded
        // corners and the bottom border are clipped away and the sides run straight down.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, 12);
        QPainterPath path;
        path.addRoundedRect(box, 12, 12);
        painter.setPen(QPen(border, 1));
        painter.setBrush(background);
        painter.drawPath(path);
    }
};

} // namespace

ListTrack::ListTrack(MusicPlayerProvider *music, bool dark, ThumbnailCache *thumbnails,
                     QWidget *parent)
    : QWidget(parent)
    , m_music(music)
    , m_dark(dark) {
    setObjectName(QStringLiteral("listTrack"));
    m_panel = new PanelSheet(this);
    m_panel->setObjectName(QStringLiteral("trackListPanel"));
    auto *column = new QVBoxLayout(m_panel);
    column->setContentsMargins(12, 12, 12, 0);
    column->setSpacing(8);
    auto *headerRow = new QHBoxLayout;
    m_header = new QLabel(m_panel);
    m_header->setObjectName(QStringLiteral("trackListHeader"));
    m_collapse = new TrackIconButton(30, m_panel);
    headerRow->addWidget(m_header, 1);
    headerRow->addWidget(m_collapse);
    column->addLayout(headerRow);

    // The model fetches listings by range through this callback, while the tracks themselves
    // arrive through setTracks() in rebuild(). A null provider yields an empty list.
    m_model = new TrackListModel(
        [music](int from, int count) {
            return music ? music->trackListings(from, count) : QList<YdlFileListing>();
        },
        this);
    m_list = new LibraryListView(m_panel);
    if (thumbnails)
        m_list->setThumbnailCache(thumbnails);
    m_list->setModel(m_model);
    m_list->fileDelegate()->setInPlayerList(true);
    m_list->fileDelegate()->setScale(0.8);
    m_list->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_list, 1);

    connect(m_collapse, &QAbstractButton::clicked, this, [this] {
        // Nothing is resized here. The height follows when rebuild() next reads isShowTrackList().
        if (m_music)
            m_music->toggleShowTrackList();
    });
    m_playRow = [this](qint64 fileId, qint64 folderId) {
        if (m_music)
            m_music->play(fileId, folderId);
    };
    connect(m_list->fileDelegate(), &FileItemDelegate::actionTriggered, this,
            [this](FileItemDelegate::Action action, const QModelIndex &index, const QPoint &) {
                // The track list's rows only play; their other actions live on the page.
                if (action != FileItemDelegate::Action::activate || !m_music || !m_playRow)
                    return;
                // A row whose file is missing ignores activation.
                if (index.data(LibraryListingModel::MissingRole).toBool())
                    return;
                // Folder id 0 stands for playing without a folder.
                const qint64 folderId = m_music->folder() ? m_music->folder()->id : 0;
                m_playRow(index.data(LibraryListingModel::IdRole).toLongLong(), folderId);
            });

    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(kAnimationMs);
    m_animation->setEasingCurve(QEasingCurve::InOutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { applyHeight(value.toInt()); });

    if (m_music)
        connect(m_music, &MusicPlayerProvider::changed, this, &ListTrack::rebuild);
    retranslate();
    rebuild();
    applyHeight(targetHeight());
}

int ListTrack::panelHeight() const {
    return m_height;
}

// Zero means closed, and it is also the result when the window is no taller than kHeightReserve,
// so rebuild() treats such a window as a closed list.
int ListTrack::targetHeight() const {
    if (!m_music || !m_music->isShowTrackList())
        return 0;
    const int windowHeight = window() ? window()->height() : height();
    return qMax(0, windowHeight - kHeightReserve);
}

QString ListTrack::headerText() const {
    return m_header->text();
}

void ListTrack::setDark(bool dark) {
    m_dark = dark;
    rebuild();
}

void ListTrack::rebuild() {
    const ThemeData theme = m_dark ? buildDarkTheme(this) : buildLightTheme(this);
    // The constructor creates m_panel as a PanelSheet, which this cast relies on. PanelSheet has
    // no Q_OBJECT, so qobject_cast is not available for it.
    auto *sheet = static_cast<PanelSheet *>(m_panel);
    sheet->background = m_dark ? theme.micaBackground : theme.scaffoldBackground;
    sheet->border = theme.borderColor();
    m_header->setStyleSheet(QStringLiteral("color: %1; font-size: 22px; font-weight: 700;")
                                .arg(cssColor(theme.textColor())));
    m_collapse->setIcon(QStringLiteral("assets/svg/ic_chevron_down.svg"), theme.textColor());
    m_collapse->setStyleSheet({});
    // The rows take light or dark colours from the list's palette: give it the sheet's.
    QPalette palette = m_list->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, sheet->background);
    palette.setColor(QPalette::WindowText, theme.textColor());
    palette.setColor(QPalette::Text, theme.textColor());
    m_list->setPalette(palette);
    m_list->viewport()->setPalette(palette);

    if (m_music) {
        m_model->setTracks(m_music->playList());
        FileItemDelegate *rows = m_list->fileDelegate();
        // Id 0 tells the delegate that no row is the playing one.
        rows->setPlayingFileId(m_music->currentFile() ? m_music->currentFile()->id : 0);
        rows->setPlayerPlaying(m_music->playerState() == PlayerState::playing);
        // Item views paint their rows on the viewport, so updating the list widget alone would not
        // redraw them.
        m_list->viewport()->update();
    }
    const int target = targetHeight();
    const bool open = target > 0;
    // Only a switch between open and closed is animated. The slide starts from the current height,
    // so closing a panel that has reached 200 of 500 px runs from 200 down to 0 without a jump.
    if (open != m_open) {
        m_open = open;
        m_animation->stop();
        m_animation->setStartValue(m_height);
        m_animation->setEndValue(target);
        m_animation->start();
    } else if (m_animation->state() != QAbstractAnimation::Running && m_height != target) {
        // Still open but with a different target, as after a change of window height: the panel
        // takes the new height at once. A running slide is left alone.
        applyHeight(target);
    }
    m_panel->update();
}

void ListTrack::retranslate() {
    // Only the visible heading is upper-cased; the list's accessible name below keeps the
    // catalogue's own casing.
    m_header->setText(FileItemDelegate::catalogue().nowPlaying().toUpper());
    m_collapse->setAccessibleName(tr("Hide the track list"));
    m_collapse->setToolTip(m_collapse->accessibleName());
    m_list->setAccessibleName(FileItemDelegate::catalogue().nowPlaying());
}

void ListTrack::applyHeight(int height) {
    m_height = height;
    placePanel();
}

void ListTrack::placePanel() {
    // Only the panel takes the pointer: the rest of the layer lets it through to the page.
    const QRect box(width() - kRightMargin - kWidth, height() - kBottomMargin - m_height, kWidth,
                    m_height);
    // Mirrors the box for right-to-left layouts, so the panel then keeps kRightMargin from the
    // left edge instead.
    const QRect placed = QStyle::visualRect(layoutDirection(), rect(), box);
    m_panel->setGeometry(placed);
    m_panel->setVisible(m_height > 0);
    // The mask must follow every geometry change, or clicks would land on the panel's old area.
    // When closed it is one pixel outside the widget, because an empty region would remove the
    // mask and let the whole layer take the pointer.
    if (m_height > 0)
        setMask(QRegion(placed));
    else
        setMask(QRegion(-1, -1, 1, 1));
}

void ListTrack::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // During a slide the animation owns m_height, so only the position is refreshed. Otherwise the
    // height is taken straight from the window.
    if (m_animation->state() != QAbstractAnimation::Running)
        m_height = targetHeight();
    placePanel();
}

void ListTrack::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The mirrored position is worked out only in placePanel(), and a change of direction need not
    // bring a resize that would call it.
    if (event->type() == QEvent::LayoutDirectionChange)
        placePanel();
    QWidget::changeEvent(event);
}
