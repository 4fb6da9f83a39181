#include "ui/screens/explorer_page/list_video_in_playlist.h"

#include "ui/widgets/bidi_text.h"
#include "ui/widgets/file_item/file_item_delegate.h"
#include "ui/widgets/file_item/file_item_palette.h"
#include "ui/widgets/subscriptions/subscription_texts.h"
#include "ui/widgets/thumbnail_cache.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kThumbnailSize = 50;
constexpr int kRowPadding = 8;

QFont pixelFont(const QFont &base, int px, int weight = 400) {
    QFont f = base;
    f.setPixelSize(px);
    f.setWeight(QFont::Weight(weight));
    return f;
}

// The shade over the window behind the picker, painted whatever the style sheets say.
class Backdrop final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter(this).fillRect(rect(), QColor(0, 0, 0, 90));
    }
};

} // namespace

// --- Model -----------------------------------------------------------------------------------

PlaylistEntriesModel::PlaylistEntriesModel(QList<VideoInfo> entries, QObject *parent)
    : QAbstractListModel(parent)
    , m_entries(std::move(entries)) {}

int PlaylistEntriesModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant PlaylistEntriesModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const VideoInfo &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return entry.title.value_or(QString());
    case ArtistsRole:
        return entry.artists.join(QLatin1Char('-'));
    case ThumbnailRole:
        return entry.thumbnails.isEmpty() ? QString()
                                          : entry.thumbnails.constLast().url.value_or(QString());
    case Qt::AccessibleTextRole: {
        const QString artists = entry.artists.join(QLatin1Char('-'));
        const QString title = entry.title.value_or(QString());
        return artists.isEmpty() ? title : title + QStringLiteral(", ") + artists;
    }
    case Qt::ToolTipRole:
        return entry.title.value_or(QString());
    default:
        return {};
    }
}

// --- Row painting ----------------------------------------------------------------------------

PlaylistEntryDelegate::PlaylistEntryDelegate(QObject *parent)
    : QStyledItemDelegate(parent) {}

QSize PlaylistEntryDelegate::sizeHint(const QStyleOptionViewItem &option,
                                      const QModelIndex &) const {
    return QSize(option.rect.width(), kThumbnailSize + 2 * kRowPadding);
}

void PlaylistEntryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const {
    const FileItemPalette p = FileItemPalette::forPalette(option.palette);
    const bool rtl = option.direction == Qt::RightToLeft;
    const Qt::Alignment start = Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    const bool selected = option.state & QStyle::State_Selected;
    const QRect row = option.rect;
    const auto place = [&](int x, int y, int w, int h) {
        // x counts from the start edge of the row.
        return rtl ? QRect(row.right() + 1 - x - w, y, w, h) : QRect(row.left() + x, y, w, h);
    };
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    if (selected) {
        QColor fill = p.accent;
        fill.setAlpha(p.dark ? 70 : 34);
        painter->fillRect(row, fill);
    } else if (option.state & QStyle::State_MouseOver) {
        painter->fillRect(row, p.hover);
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(p.accent, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(row).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    // A check box at the end of the line (several may be picked): a ticked accent square when
    // picked, an empty one otherwise.
    const int tick = 20;
    const QRect tickRect =
        place(row.width() - kRowPadding - 4 - tick, row.center().y() - tick / 2, tick, tick);
    const QRectF box = QRectF(tickRect).adjusted(1, 1, -1, -1);
    if (selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(p.accent);
        painter->drawRoundedRect(box, 4, 4);
        painter->setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF c = box.center();
        QPainterPath mark;
        mark.moveTo(c + QPointF(-4.5, 0.5));
        mark.lineTo(c + QPointF(-1.2, 3.8));
        mark.lineTo(c + QPointF(4.8, -2.8));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(mark);
    } else {
        painter->setPen(QPen(p.inactiveGrey, 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }

    // Thumbnail.
    const QRect thumb = place(kRowPadding, row.top() + kRowPadding, kThumbnailSize, kThumbnailSize);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(thumb), 4, 4);
    const QString url = index.data(PlaylistEntriesModel::ThumbnailRole).toString();
    ThumbnailCache *cache = m_thumbnails ? m_thumbnails.data() : ThumbnailCache::shared();
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const std::optional<QPixmap> image =
        url.isEmpty() ? std::nullopt : cache->get(url, thumb.size(), dpr);
    if (image) {
        painter->save();
        painter->setClipPath(rounded);
        painter->drawPixmap(thumb, *image);
        painter->restore();
    } else if (!url.isEmpty() && cache->state(url) == ThumbnailCache::State::failed) {
        painter->setPen(QPen(p.skeleton, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(thumb).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    } else {
        painter->fillPath(rounded, p.card);
    }

    // Title and artists.
    const int textX = kRowPadding + kThumbnailSize + 12;
    const int textW = std::max(0, row.width() - textX - (kRowPadding + 4 + tick + 12));
    const QFont titleFont = pixelFont(option.font, 14, 500);
    const QFont artistFont = pixelFont(option.font, 12);
    const QString artists = index.data(PlaylistEntriesModel::ArtistsRole).toString();
    const int titleH = QFontMetrics(titleFont).height();
    const int artistH = artists.isEmpty() ? 0 : QFontMetrics(artistFont).height() + 2;
    const int top = row.center().y() - (titleH + artistH) / 2;
    painter->setFont(titleFont);
    painter->setPen(p.text);
    painter->drawText(place(textX, top, textW, titleH), start | Qt::AlignVCenter,
                      bidi::isolated(QFontMetrics(titleFont).elidedText(index.data().toString(),
                                                                        Qt::ElideRight, textW),
                                     option.direction));
    if (!artists.isEmpty()) {
        painter->setFont(artistFont);
        painter->setPen(p.inactiveGrey);
        painter->drawText(
            place(textX, top + titleH + 2, textW, artistH - 2), start | Qt::AlignVCenter,
            bidi::isolated(QFontMetrics(artistFont).elidedText(artists, Qt::ElideRight, textW),
                           option.direction));
    }
    painter->restore();
}

// --- Content ---------------------------------------------------------------------------------

ListVideoInPlaylist::ListVideoInPlaylist(QList<VideoInfo> entries, QWidget *parent,
                                         ThumbnailCache *cache)
    : QWidget(parent)
    , m_model(new PlaylistEntriesModel(std::move(entries), this)) {
    const AppLocalizations &l10n = FileItemDelegate::catalogue();
    if (!cache)
        cache = ThumbnailCache::shared();

    m_title = new QLabel(l10n.playlist(), this);
    m_title->setObjectName(QStringLiteral("playlistTitle"));
    m_title->setFont(pixelFont(font(), 18, 600));
    m_title->setWordWrap(true);
    // From the leading edge, whatever the script of the playlist's title.
    m_title->setAlignment(
        Qt::AlignAbsolute | Qt::AlignVCenter |
        (QGuiApplication::layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    // The text stands before its box, as in a header: the box takes the end of the line.
    m_selectAll = new QCheckBox(l10n.selectAll(), this);
    m_selectAll->setLayoutDirection(
        QGuiApplication::layoutDirection() == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
    auto *header = new QHBoxLayout;
    header->addWidget(m_title, 1);
    header->addWidget(m_selectAll);

    m_list = new QListView(this);
    auto *delegate = new PlaylistEntryDelegate(m_list);
    delegate->setThumbnailCache(cache);
    m_list->setItemDelegate(delegate);
    m_list->setModel(m_model);
    // A click (or Space) adds a row to the picks or takes it out; no modifier is needed.
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setAccessibleName(l10n.playlist());

    m_download = new QPushButton(l10n.download(), this);
    m_download->setProperty("accent", true);
    m_cancel = new QPushButton(l10n.cancel(), this);
    for (QPushButton *b : {m_download, m_cancel}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(96);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_download);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addLayout(header);
    layout->addWidget(m_list, 1);
    // Unchecked for every new listing: following a source is asked for each time.
    m_subscribe = new QCheckBox(SubscriptionTexts::subscribeToPlaylist(), this);
    m_subscribe->setObjectName(QStringLiteral("subscribeToPlaylist"));
    m_subscribe->setAccessibleName(m_subscribe->text());
    layout->addWidget(m_subscribe);
    layout->addLayout(buttons);

    // A current row for the keyboard without picking it.
    if (m_model->rowCount() > 0)
        m_list->selectionModel()->setCurrentIndex(m_model->index(0, 0),
                                                  QItemSelectionModel::NoUpdate);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListVideoInPlaylist::handleSelectionChanged);
    connect(m_selectAll, &QCheckBox::clicked, this, &ListVideoInPlaylist::handleSelectAllClicked);
    connect(m_download, &QPushButton::clicked, this, &ListVideoInPlaylist::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &ListVideoInPlaylist::cancelled);
    connect(cache, &ThumbnailCache::ready, this, &ListVideoInPlaylist::refreshThumbnails);
    connect(cache, &ThumbnailCache::failed, this, &ListVideoInPlaylist::refreshThumbnails);
    syncView();
}

void ListVideoInPlaylist::setPlaylistTitle(const QString &title) {
    const QString shown =
        title.trimmed().isEmpty() ? FileItemDelegate::catalogue().playlist() : title.trimmed();
    m_title->setText(bidi::isolated(shown, layoutDirection()));
    m_title->setAccessibleName(shown);
    m_list->setAccessibleName(shown);
}

QString ListVideoInPlaylist::titleText() const {
    return m_title->accessibleName().isEmpty() ? m_title->text() : m_title->accessibleName();
}

QList<VideoInfo> ListVideoInPlaylist::selection() const {
    QList<VideoInfo> out;
    out.reserve(m_picked.size());
    for (int row : m_picked)
        out.append(m_model->entries().at(row));
    return out;
}

void ListVideoInPlaylist::toggleRow(int row) {
    const QModelIndex index = m_model->index(row, 0);
    if (index.isValid())
        m_list->selectionModel()->select(index, QItemSelectionModel::Toggle);
}

void ListVideoInPlaylist::pressSelectAll() {
    m_selectAll->click();
}

void ListVideoInPlaylist::confirm() {
    if (m_picked.isEmpty())
        return;
    Q_EMIT picked(selection());
}

void ListVideoInPlaylist::handleSelectionChanged(const QItemSelection &selected,
                                                 const QItemSelection &deselected) {
    if (m_syncing)
        return;
    for (const QModelIndex &index : deselected.indexes())
        m_picked.removeAll(index.row());
    // Several rows at once (a range) join in list order; one click adds one row at the end.
    QList<int> added;
    for (const QModelIndex &index : selected.indexes())
        if (!m_picked.contains(index.row()))
            added.append(index.row());
    std::sort(added.begin(), added.end());
    m_picked.append(added);
    syncView();
}

void ListVideoInPlaylist::handleSelectAllClicked(bool checked) {
    const int count = m_model->rowCount();
    if (m_picked.size() == count) {
        m_picked.clear();
    } else if (checked) {
        m_picked.clear();
        for (int row = 0; row < count; ++row)
            m_picked.append(row);
    }
    syncView();
}

void ListVideoInPlaylist::syncView() {
    m_syncing = true;
    QItemSelection shown;
    for (int row : m_picked) {
        const QModelIndex index = m_model->index(row, 0);
        shown.select(index, index);
    }
    m_list->selectionModel()->select(shown, QItemSelectionModel::ClearAndSelect);
    m_syncing = false;
    m_selectAll->setChecked(m_picked.size() == m_model->rowCount());
    // Nothing to download until something is picked.
    m_download->setEnabled(!m_picked.isEmpty());
}

void ListVideoInPlaylist::refreshThumbnails(const QString &url) {
    Q_UNUSED(url);
    // At most fifty rows: repainting the visible ones is cheaper than finding them.
    m_list->viewport()->update();
}

// --- Dialog ----------------------------------------------------------------------------------

PlaylistDialog::PlaylistDialog(QList<VideoInfo> entries, QWidget *parent, ThumbnailCache *cache)
    : QDialog(parent)
    , m_content(new ListVideoInPlaylist(std::move(entries), this, cache)) {
    setObjectName(QStringLiteral("playlistDialog"));
    setWindowTitle(FileItemDelegate::catalogue().playlist());
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(m_content);
    int height = kMaxHeight;
    if (const QWidget *window = parent ? parent->window() : nullptr)
        height = std::clamp(int(window->height() * kHeightShare), kMinHeight, kMaxHeight);
    setMaximumSize(kMaxWidth, kMaxHeight);
    resize(kMaxWidth, height);
    connect(m_content, &ListVideoInPlaylist::picked, this, [this](const QList<VideoInfo> &s) {
        Q_EMIT picked(s);
        accept();
    });
    connect(m_content, &ListVideoInPlaylist::cancelled, this, &QDialog::reject);
    // The list takes the keyboard first: arrows move, Space picks, Tab reaches the buttons.
    m_content->listView()->setFocus();
}

PlaylistDialog::~PlaylistDialog() {
    removeBackdrop();
}

void PlaylistDialog::setPlaylistTitle(const QString &title) {
    m_content->setPlaylistTitle(title);
    setWindowTitle(m_content->titleText());
}

void PlaylistDialog::paintEvent(QPaintEvent *) {
    // A layer-coloured card with a thin border: it stands out from the page in both themes.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    QPainter p(this);
    p.fillRect(rect(), dark ? QColor(0x2B, 0x2B, 0x2B) : QColor(Qt::white));
    p.setPen(dark ? QColor(0xFF, 0xFF, 0xFF, 0x30) : QColor(0, 0, 0, 0x40));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PlaylistDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The window behind is dimmed while the picker is open: it cannot be used meanwhile.
    QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    if (!window || m_backdrop)
        return;
    auto *shade = new Backdrop(window);
    shade->setObjectName(QStringLiteral("playlistBackdrop"));
    shade->setGeometry(window->rect());
    shade->show();
    shade->raise();
    window->installEventFilter(this);
    m_backdrop = shade;
}

void PlaylistDialog::hideEvent(QHideEvent *event) {
    removeBackdrop();
    QDialog::hideEvent(event);
}

bool PlaylistDialog::eventFilter(QObject *watched, QEvent *event) {
    if (m_backdrop && watched == m_backdrop->parentWidget() && event->type() == QEvent::Resize)
        m_backdrop->setGeometry(m_backdrop->parentWidget()->rect());
    return QDialog::eventFilter(watched, event);
}

void PlaylistDialog::removeBackdrop() {
    if (!m_backdrop)
        return;
    if (QWidget *window = m_backdrop->parentWidget())
        window->removeEventFilter(this);
    delete m_backdrop.data();
}

PlaylistDialog *PlaylistDialog::openPicker(QList<VideoInfo> entries, QWidget *parent,
                                           std::function<void(QList<VideoInfo>)> onPicked,
                                           ThumbnailCache *cache, const QString &playlistTitle) {
    auto *dialog = new PlaylistDialog(std::move(entries), parent, cache);
    if (!playlistTitle.isEmpty())
        dialog->setPlaylistTitle(playlistTitle);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &PlaylistDialog::picked, dialog,
            [onPicked = std::move(onPicked)](const QList<VideoInfo> &selection) {
                if (onPicked)
                    onPicked(selection);
            });
    dialog->open();
    return dialog;
}
