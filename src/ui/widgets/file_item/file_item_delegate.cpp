#include "ui/widgets/file_item/file_item_delegate.h"

#include "core/l10n/localization_service.h"
#include "core/provider/library_listing_model.h"
#include "core/registry/service_registry.h"
#include "core/utils/time_utils.h"
#include "ui/widgets/file_item/file_item_palette.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <cmath>

namespace {

using Role = LibraryListingModel::Role;

constexpr int kMargin = 12;
constexpr int kTitleLineHeight = 22;
constexpr int kDetailHeight = 20;
constexpr int kProgressHeight = 16;
constexpr int kChipHeight = 22;
constexpr int kButtonChipWidth = 26; // an 18-wide icon with 4 on each side
constexpr int kFormatChipWidth = 55;
constexpr int kMoreButtonSize = 28;
constexpr int kFolderRowHeight = 66;

const AppLocalizations &catalogue() {
    return FileItemDelegate::catalogue();
}

QFont pixelFont(const QFont &base, qreal px, int weight = 400) {
    QFont f = base;
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setWeight(QFont::Weight(weight));
    return f;
}

QFont chipFont() {
    return pixelFont(QFont(), 13);
}

DownloadStatus statusOf(const QModelIndex &index) {
    return DownloadStatus(index.data(Role::StatusRole).toInt());
}

bool showsProgressLine(DownloadStatus status) {
    return status == DownloadStatus::fetching || status == DownloadStatus::downloading ||
           status == DownloadStatus::paused || status == DownloadStatus::processing;
}

bool isFolderRow(const QModelIndex &index) {
    return index.data(Role::KindRole).toInt() == int(LibraryListingModel::RowKind::folder);
}

QColor statusColour(DownloadStatus status, const FileItemPalette &p) {
    switch (status) {
    case DownloadStatus::fetching:
    case DownloadStatus::paused:
        return p.orange;
    case DownloadStatus::downloading:
    case DownloadStatus::processing:
        return p.blue;
    case DownloadStatus::successful:
        return p.green;
    case DownloadStatus::failed:
        return p.red;
    }
    return p.inactiveGrey;
}

void drawChip(QPainter *painter, const QRectF &rect, const QColor &colour) {
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(colour, 1));
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

// The glyphs are drawn as paths so that they take any colour and scale without assets.
void drawVideoGlyph(QPainter *painter, const QRectF &r, const QColor &c) {
    painter->setPen(QPen(c, 1.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(r.adjusted(1, 3, -1, -3), 3, 3);
    QPainterPath play;
    const QPointF m = r.center();
    play.moveTo(m.x() - 2.5, m.y() - 3.5);
    play.lineTo(m.x() + 3.5, m.y());
    play.lineTo(m.x() - 2.5, m.y() + 3.5);
    play.closeSubpath();
    painter->fillPath(play, c);
}

void drawAudioGlyph(QPainter *painter, const QRectF &r, const QColor &c) {
    const qreal w = r.width();
    painter->setPen(QPen(c, 1.5));
    painter->setBrush(c);
    painter->drawEllipse(QPointF(r.left() + w * 0.35, r.bottom() - w * 0.22), w * 0.16, w * 0.13);
    painter->drawLine(QPointF(r.left() + w * 0.5, r.bottom() - w * 0.22),
                      QPointF(r.left() + w * 0.5, r.top() + w * 0.12));
    painter->drawLine(QPointF(r.left() + w * 0.5, r.top() + w * 0.12),
                      QPointF(r.left() + w * 0.8, r.top() + w * 0.28));
}

void drawCircularArrow(QPainter *painter, const QRectF &r, const QColor &c) {
    const qreal d = std::min(r.width(), r.height()) - 4;
    const QRectF circle(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    painter->setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter->setBrush(Qt::NoBrush);
    painter->drawArc(circle, 60 * 16, 290 * 16);
    const QPointF tip(circle.center().x() + d / 2 * std::cos(M_PI / 3),
                      circle.center().y() - d / 2 * std::sin(M_PI / 3));
    painter->drawLine(tip, tip + QPointF(-3.5, -1));
    painter->drawLine(tip, tip + QPointF(0.5, 3.5));
}

void drawTrashGlyph(QPainter *painter, const QRectF &r, const QColor &c) {
    painter->setPen(QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter->setBrush(Qt::NoBrush);
    const QRectF body(r.center().x() - 4.5, r.top() + 4, 9, r.height() - 5);
    painter->drawRoundedRect(body, 1.5, 1.5);
    painter->drawLine(QPointF(body.left() - 2, r.top() + 2.5),
                      QPointF(body.right() + 2, r.top() + 2.5));
    painter->drawLine(QPointF(body.center().x() - 1.5, r.top() + 1),
                      QPointF(body.center().x() + 1.5, r.top() + 1));
}

void drawCancelGlyph(QPainter *painter, const QRectF &r, const QColor &c) {
    const qreal d = std::min(r.width(), r.height()) - 2;
    const QRectF circle(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    painter->setPen(QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(circle);
    const qreal k = d * 0.2;
    painter->drawLine(circle.center() + QPointF(-k, -k), circle.center() + QPointF(k, k));
    painter->drawLine(circle.center() + QPointF(-k, k), circle.center() + QPointF(k, -k));
}

void drawMoreGlyph(QPainter *painter, const QRectF &r, const QColor &c) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(c);
    for (int i = -1; i <= 1; ++i)
        painter->drawEllipse(r.center() + QPointF(i * 5.5, 0), 1.6, 1.6);
}

void drawFolderGlyph(QPainter *painter, const QRectF &r, const QColor &c) {
    QPainterPath path;
    const QRectF b = r.adjusted(3, 7, -3, -5);
    path.moveTo(b.left(), b.top() + 4);
    path.lineTo(b.left(), b.top() + 1);
    path.quadTo(b.left(), b.top(), b.left() + 2, b.top());
    path.lineTo(b.left() + b.width() * 0.38, b.top());
    path.lineTo(b.left() + b.width() * 0.48, b.top() + 4);
    path.lineTo(b.right(), b.top() + 4);
    path.lineTo(b.right(), b.bottom());
    path.lineTo(b.left(), b.bottom());
    path.closeSubpath();
    painter->fillPath(path, c);
}

} // namespace

FileItemDelegate::FileItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent) {}

const AppLocalizations &FileItemDelegate::catalogue() {
    // Rows are also painted where start-up has not registered the catalogue (benchmarks, tests
    // of other widgets); they then read English.
    if (auto service = ServiceRegistry::instance().find<LocalizationService>())
        return service->l10n();
    static const AppLocalizations english(QStringLiteral("en"), QStringLiteral("en"));
    return english;
}

// --- Texts -----------------------------------------------------------------------------------

DownloadStatus FileItemDelegate::shownStatus(const QModelIndex &index) {
    if (index.data(Role::MissingRole).toBool())
        return DownloadStatus::failed;
    return statusOf(index);
}

QString FileItemDelegate::statusText(DownloadStatus status) {
    const AppLocalizations &l = catalogue();
    switch (status) {
    case DownloadStatus::fetching:
        return l.prepare();
    case DownloadStatus::downloading:
        return l.download();
    case DownloadStatus::paused:
        return l.paused();
    case DownloadStatus::successful:
        return l.done();
    case DownloadStatus::failed:
        return l.failed();
    case DownloadStatus::processing:
        return l.processing();
    }
    return {};
}

QString FileItemDelegate::actionName(Action action) {
    switch (action) {
    case Action::activate:
        return tr("Play");
    case Action::retry:
        return tr("Retry");
    case Action::remove:
        return catalogue().delete_();
    case Action::showMore:
        return tr("More");
    case Action::pause:
        return tr("Pause");
    case Action::resume:
        return tr("Resume");
    }
    return {};
}

QString FileItemDelegate::durationText(qint64 seconds) {
    return shortenTimeFormat(secondsToHMS(seconds));
}

QString FileItemDelegate::percentText(double percent) {
    return QStringLiteral(" %1%").arg(qint64(std::llround(percent)));
}

QString FileItemDelegate::accessibleText(const QModelIndex &index) {
    if (isFolderRow(index))
        return QStringLiteral("%1, %2 files")
            .arg(index.data(Qt::DisplayRole).toString())
            .arg(index.data(Role::FolderFileCountRole).toInt());
    QString title = index.data(Qt::DisplayRole).toString();
    if (title.isEmpty())
        title = catalogue().reelvaultVideoWillBeHere();
    const DownloadStatus status = shownStatus(index);
    QStringList parts = {title, statusText(status)};
    if (status == DownloadStatus::downloading || status == DownloadStatus::paused)
        parts.append(percentText(index.data(Role::PercentRole).toDouble()).trimmed());
    if (status == DownloadStatus::failed && !index.data(Role::ErrorRole).toString().isEmpty())
        parts.append(index.data(Role::ErrorRole).toString());
    parts.append(index.data(Role::FormatRole).toString());
    return parts.join(QStringLiteral(", "));
}

// --- Layout and hit-testing ------------------------------------------------------------------

FileRowLayout FileItemDelegate::fileRowLayout(const QRect &rowRect,
                                              const QModelIndex &index) const {
    FileRowLayout l;
    const QRect inner = rowRect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const DownloadStatus status = shownStatus(index);
    const int thumbW = int(std::lround(128 * m_scale));
    const int thumbH = int(std::lround(72 * m_scale));

    l.leading = QRect(inner.left(), inner.top(), m_inPlayerList ? 30 : 45, inner.height());
    l.thumbnail = QRect(l.leading.right() + 1, inner.center().y() - thumbH / 2, thumbW, thumbH);

    int controlsLeft = inner.right() + 1;
    if (showsStatusControls()) {
        const int mid = inner.center().y();
        l.moreButton = QRect(inner.right() + 1 - kMoreButtonSize, mid - kMoreButtonSize / 2,
                             kMoreButtonSize, kMoreButtonSize);
        l.formatChip = QRect(l.moreButton.left() - 16 - kFormatChipWidth, mid - kChipHeight / 2,
                             kFormatChipWidth, kChipHeight);
        const int icon = index.data(Role::IsVideoFormatRole).toBool() ? 20 : 22;
        l.typeIcon = QRect(l.formatChip.left() - 12 - icon, mid - icon / 2, icon, icon);
        controlsLeft = l.typeIcon.left();
        const QString chipText = statusText(status);
        if (!chipText.isEmpty()) {
            const int w = QFontMetrics(chipFont()).horizontalAdvance(chipText) + 8;
            l.statusChip = QRect(controlsLeft - 16 - w, mid - kChipHeight / 2, w, kChipHeight);
            controlsLeft = l.statusChip.left();
        }
        if (status == DownloadStatus::failed || status == DownloadStatus::paused) {
            l.trashButton =
                QRect(controlsLeft - 16 - kButtonChipWidth, mid - 10, kButtonChipWidth, 20);
            l.retryButton =
                QRect(l.trashButton.left() - 16 - kButtonChipWidth, mid - 10, kButtonChipWidth, 20);
            controlsLeft = l.retryButton.left();
        }
    }

    const int textLeft = l.thumbnail.right() + 1 + 16;
    const int textRight = controlsLeft - 16;
    const int width = std::max(0, textRight - textLeft);
    const int titleLines = m_inPlayerList ? 2 : 1;
    const int titleLine = m_inPlayerList ? 19 : kTitleLineHeight;
    int y = inner.top() + 8;
    l.title = QRect(textLeft, y, width, titleLine * titleLines);
    y = l.title.bottom() + 1 + (m_inPlayerList ? 3 : 8);
    l.detail = QRect(textLeft, y, width, kDetailHeight);
    if (showsProgressLine(status)) {
        y = l.detail.bottom() + 1 + 8;
        const int buttonW = (status == DownloadStatus::processing) ? 0 : 20;
        const int textW =
            (status == DownloadStatus::fetching || status == DownloadStatus::processing)
                ? 0
                : QFontMetrics(pixelFont(QFont(), 13)).horizontalAdvance(QStringLiteral(" 100%"));
        const int barRight = textRight - buttonW - textW - 8;
        l.progressBar =
            QRect(textLeft, y + kProgressHeight / 2 - 2, std::max(0, barRight - textLeft), 5);
        l.progressText = QRect(barRight + 8, y, textW, kProgressHeight);
        if (buttonW)
            l.progressButton = QRect(textRight - buttonW, y - 2, buttonW, 20);
    }
    return l;
}

std::optional<FileItemDelegate::Action> FileItemDelegate::actionAt(const QRect &rowRect,
                                                                   const QModelIndex &index,
                                                                   const QPoint &pos) const {
    if (!rowRect.contains(pos))
        return std::nullopt;
    const FileRowLayout l = fileRowLayout(rowRect, index);
    const DownloadStatus status = shownStatus(index);
    if (l.retryButton.contains(pos))
        return Action::retry;
    if (l.trashButton.contains(pos))
        return Action::remove;
    if (l.moreButton.contains(pos))
        return Action::showMore;
    if (l.progressButton.contains(pos)) {
        if (status == DownloadStatus::downloading || status == DownloadStatus::fetching)
            return Action::pause;
        return Action::resume;
    }
    return Action::activate;
}

QList<FileItemDelegate::Action> FileItemDelegate::availableActions(const QModelIndex &index) const {
    if (!index.isValid() || isFolderRow(index))
        return {};
    QList<Action> out;
    const DownloadStatus status = shownStatus(index);
    // A finished item whose file is gone is still activated: the page then says it is gone.
    if (statusOf(index) == DownloadStatus::successful)
        out.append(Action::activate);
    if (status == DownloadStatus::downloading || status == DownloadStatus::fetching)
        out.append(Action::pause);
    if (showsStatusControls()) {
        if (status == DownloadStatus::failed || status == DownloadStatus::paused)
            out.append({Action::retry, Action::remove});
        out.append(Action::showMore);
    } else if (status == DownloadStatus::paused) {
        out.append(Action::resume);
    }
    return out;
}

QRect FileItemDelegate::folderMoreButton(const QRect &rowRect) const {
    return QRect(rowRect.right() - kMargin - kMoreButtonSize + 1,
                 rowRect.center().y() - kMoreButtonSize / 2, kMoreButtonSize, kMoreButtonSize);
}

QSize FileItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    if (isFolderRow(index))
        return QSize(option.rect.width(), kFolderRowHeight);
    const int titleBlock = m_inPlayerList ? 2 * 19 + 3 : kTitleLineHeight + 8;
    const int text = 8 + titleBlock + kDetailHeight + 8 + kProgressHeight + 8;
    const int h = 2 * kMargin + std::max(int(std::lround(72 * m_scale)), text);
    return QSize(option.rect.width(), h);
}

// --- Painting --------------------------------------------------------------------------------

void FileItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const FileItemPalette p = FileItemPalette::forPalette(option.palette);
    if (option.state & QStyle::State_HasFocus || option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, p.selection);
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(option.rect, p.hover);
    if (isFolderRow(index))
        paintFolder(painter, option, index);
    else
        paintFile(painter, option, index);
    painter->restore();
}

void FileItemDelegate::paintFile(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    const FileItemPalette p = FileItemPalette::forPalette(option.palette);
    const FileRowLayout l = fileRowLayout(option.rect, index);
    const DownloadStatus status = shownStatus(index);
    const DownloadStatus stored = statusOf(index);
    const bool missing = index.data(Role::MissingRole).toBool();
    const bool skeleton = stored == DownloadStatus::fetching;
    const qint64 id = index.data(Role::IdRole).toLongLong();
    const bool playing = m_inPlayerList && id != 0 && id == m_playingFileId;
    const bool isVideo = index.data(Role::IsVideoFormatRole).toBool();
    const QColor iconColour = p.dark ? QColor(Qt::white) : p.accent;
    const QFont body = pixelFont(option.font, m_scale >= 1 ? 14 : 12);

    // Leading cell: "3."
    painter->setFont(pixelFont(option.font, 14));
    painter->setPen(p.inactiveGrey);
    painter->drawText(l.leading,
                      (m_inPlayerList ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
                      QStringLiteral("%1.").arg(index.row() + 1));

    // Thumbnail placeholder, greyed when the file is gone; the duration badge on finished ones.
    painter->setPen(Qt::NoPen);
    painter->setBrush(skeleton ? p.skeleton : missing ? p.inactiveGrey : p.card);
    painter->drawRoundedRect(l.thumbnail, 4, 4);
    if (!skeleton) {
        const QRectF glyph(l.thumbnail.center().x() - 12, l.thumbnail.center().y() - 12, 24, 24);
        const QColor faint = p.dark ? QColor(255, 255, 255, 70) : QColor(0, 0, 0, 60);
        isVideo ? drawVideoGlyph(painter, glyph, faint) : drawAudioGlyph(painter, glyph, faint);
    }
    if (stored == DownloadStatus::successful) {
        const QFont badgeFont = pixelFont(option.font, 12 * m_scale);
        const QString text = durationText(index.data(Role::DurationRole).toLongLong());
        const QFontMetrics fm(badgeFont);
        const QRect box(l.thumbnail.right() - 2 - (fm.horizontalAdvance(text) + 4),
                        l.thumbnail.bottom() - 2 - (fm.height() + 4),
                        fm.horizontalAdvance(text) + 4, fm.height() + 4);
        painter->setBrush(Qt::black);
        painter->drawRoundedRect(box, 3, 3);
        painter->setFont(badgeFont);
        painter->setPen(Qt::white);
        painter->drawText(box, Qt::AlignCenter, text);
    }

    // Text column.
    if (skeleton) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(p.skeleton);
        painter->drawRoundedRect(
            QRect(l.title.left(), l.title.top() + 4, l.title.width() * 3 / 5, kTitleLineHeight - 8),
            3, 3);
        painter->drawRoundedRect(
            QRect(l.detail.left(), l.detail.top() + 4, l.detail.width() * 2 / 5, kDetailHeight - 8),
            3, 3);
    } else {
        QString title = index.data(Qt::DisplayRole).toString();
        if (title.isEmpty())
            title = catalogue().reelvaultVideoWillBeHere();
        const QFont titleFont = pixelFont(option.font, m_inPlayerList ? 14 : 16);
        painter->setFont(titleFont);
        painter->setPen(missing ? p.inactiveGrey : playing ? p.accent : p.text);
        if (m_inPlayerList) {
            painter->drawText(
                l.title, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                QFontMetrics(titleFont).elidedText(title, Qt::ElideRight, l.title.width() * 2 - 8));
        } else {
            painter->drawText(
                l.title, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(titleFont).elidedText(title, Qt::ElideRight, l.title.width()));
        }

        painter->setFont(body);
        if (status == DownloadStatus::failed) {
            painter->setPen(p.red);
            painter->drawText(l.detail, Qt::AlignLeft | Qt::AlignVCenter,
                              QFontMetrics(body).elidedText(index.data(Role::ErrorRole).toString(),
                                                            Qt::ElideRight, l.detail.width()));
        } else {
            const int icon = isVideo ? 16 : 18;
            const QRectF iconRect(l.detail.left(), l.detail.center().y() - icon / 2.0, icon, icon);
            const QColor glyph = p.dark ? QColor(Qt::white) : QColor(Qt::black);
            isVideo ? drawVideoGlyph(painter, iconRect, glyph)
                    : drawAudioGlyph(painter, iconRect, glyph);
            const QRect text = l.detail.adjusted(icon + 8, 0, 0, 0);
            painter->setPen(p.inactiveGrey);
            const QString detail = m_inPlayerList ? index.data(Role::FormatRole).toString()
                                                  : index.data(Role::UpdatedAtRole).toString();
            painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                              QFontMetrics(body).elidedText(detail, Qt::ElideRight, text.width()));
        }
    }

    // Progress line.
    if (!l.progressBar.isNull()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(p.skeleton);
        painter->drawRoundedRect(l.progressBar, 2, 2);
        painter->setBrush(p.accent);
        if (status == DownloadStatus::fetching || status == DownloadStatus::processing) {
            // Indeterminate: a third of the bar sliding with the animation phase.
            const int w = l.progressBar.width() / 3;
            const int x = l.progressBar.left() + int((l.progressBar.width() + w) * m_phase) - w;
            painter->setClipRect(l.progressBar);
            painter->drawRoundedRect(QRect(x, l.progressBar.top(), w, l.progressBar.height()), 2,
                                     2);
            painter->setClipping(false);
        } else {
            const double percent = std::clamp(index.data(Role::PercentRole).toDouble(), 0.0, 100.0);
            painter->drawRoundedRect(QRect(l.progressBar.left(), l.progressBar.top(),
                                           int(l.progressBar.width() * percent / 100.0),
                                           l.progressBar.height()),
                                     2, 2);
            painter->setFont(pixelFont(option.font, 13));
            painter->setPen(p.inactiveGrey);
            painter->drawText(l.progressText, Qt::AlignLeft | Qt::AlignVCenter,
                              percentText(index.data(Role::PercentRole).toDouble()));
        }
        if (!l.progressButton.isNull()) {
            const QRectF g = QRectF(l.progressButton).adjusted(1, 1, -1, -1);
            if (status == DownloadStatus::downloading || status == DownloadStatus::fetching)
                drawCancelGlyph(painter, g, p.inactiveGrey);
            else
                drawCircularArrow(painter, g, p.inactiveGrey);
        }
    }

    // Status controls.
    if (showsStatusControls()) {
        const bool hovered = m_hoverIndex == index;
        const auto hoverFill = [&](const QRect &r, Action a) {
            if (hovered && m_hoverAction == a) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(p.hover);
                painter->drawRoundedRect(r, 4, 4);
            }
        };
        if (!l.retryButton.isNull()) {
            hoverFill(l.retryButton, Action::retry);
            drawChip(painter, l.retryButton, iconColour);
            drawCircularArrow(painter, QRectF(l.retryButton).adjusted(4, 2, -4, -2), iconColour);
            hoverFill(l.trashButton, Action::remove);
            drawChip(painter, l.trashButton, p.red);
            drawTrashGlyph(painter, QRectF(l.trashButton).adjusted(4, 2, -4, -2), p.red);
        }
        if (!l.statusChip.isNull()) {
            const QColor c = statusColour(status, p);
            drawChip(painter, l.statusChip, c);
            painter->setFont(chipFont());
            painter->setPen(c);
            painter->drawText(l.statusChip, Qt::AlignCenter, statusText(status));
        }
        isVideo ? drawVideoGlyph(painter, l.typeIcon, iconColour)
                : drawAudioGlyph(painter, l.typeIcon, iconColour);
        drawChip(painter, l.formatChip, iconColour);
        painter->setFont(pixelFont(option.font, 14));
        painter->setPen(iconColour);
        painter->drawText(l.formatChip, Qt::AlignCenter, index.data(Role::FormatRole).toString());
        hoverFill(l.moreButton, Action::showMore);
        drawMoreGlyph(painter, l.moreButton, p.dark ? QColor(Qt::white) : p.text);
    }
}

void FileItemDelegate::paintFolder(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const {
    const FileItemPalette p = FileItemPalette::forPalette(option.palette);
    const QRect inner = option.rect.adjusted(kMargin, 0, -kMargin, 0);
    const QRect leading(inner.left(), inner.top(), 45, inner.height());
    painter->setFont(pixelFont(option.font, 14));
    painter->setPen(p.inactiveGrey);
    painter->drawText(leading, Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("%1. ").arg(index.row() + 1));
    const QRect image(leading.right() + 1, inner.center().y() - 21, 42, 42);
    drawFolderGlyph(painter, image, p.accent);
    const QRect more = folderMoreButton(option.rect);
    const QRect text(image.right() + 13, inner.top() + 8, more.left() - image.right() - 25,
                     inner.height() - 16);
    const QFont nameFont = pixelFont(option.font, 15);
    painter->setFont(nameFont);
    painter->setPen(p.text);
    painter->drawText(text.adjusted(0, 0, 0, -text.height() / 2), Qt::AlignLeft | Qt::AlignBottom,
                      QFontMetrics(nameFont).elidedText(index.data(Qt::DisplayRole).toString(),
                                                        Qt::ElideRight, text.width()));
    painter->setFont(pixelFont(option.font, 13));
    painter->setPen(p.inactiveGrey);
    // " files" is shown untranslated, as everywhere the count appears.
    painter->drawText(
        text.adjusted(0, text.height() / 2 + 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
        QStringLiteral("%1 files").arg(index.data(Role::FolderFileCountRole).toInt()));
    if (m_hoverIndex == index && m_hoverAction == Action::showMore) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(p.hover);
        painter->drawRoundedRect(more, 4, 4);
    }
    drawMoreGlyph(painter, more, p.dark ? QColor(Qt::white) : p.text);
}

// --- Events ----------------------------------------------------------------------------------

bool FileItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                   const QStyleOptionViewItem &option, const QModelIndex &index) {
    Q_UNUSED(model);
    // Event positions are in the viewport's coordinates; option.widget is the view.
    auto *view = qobject_cast<QAbstractItemView *>(const_cast<QWidget *>(option.widget));
    const QWidget *surface = view ? view->viewport() : option.widget;
    const auto toGlobal = [surface](const QPoint &p) {
        return surface ? surface->mapToGlobal(p) : p;
    };
    const bool folder = isFolderRow(index);

    if (event->type() == QEvent::MouseMove) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        std::optional<Action> hover;
        if (folder)
            hover = folderMoreButton(option.rect).contains(mouse->position().toPoint())
                        ? std::optional(Action::showMore)
                        : std::nullopt;
        else
            hover = actionAt(option.rect, index, mouse->position().toPoint());
        if (hover == Action::activate)
            hover.reset();
        if (m_hoverIndex != index || m_hoverAction != hover) {
            m_hoverIndex = index;
            m_hoverAction = hover;
            if (view)
                view->update(index);
        }
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint pos = mouse->position().toPoint();
    if (!option.rect.contains(pos))
        return false;

    if (folder) {
        const qint64 id = index.data(Role::IdRole).toLongLong();
        const QRect more = folderMoreButton(option.rect);
        if (mouse->button() == Qt::RightButton)
            Q_EMIT folderMenuRequested(id, toGlobal(pos));
        else if (mouse->button() == Qt::LeftButton && more.contains(pos))
            Q_EMIT folderMenuRequested(id, toGlobal(more.topLeft() + QPoint(100, 0)));
        else if (mouse->button() == Qt::LeftButton)
            Q_EMIT folderActivated(id);
        return mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton;
    }

    if (mouse->button() == Qt::RightButton) {
        // The item menu opens from a right click on the download page only.
        if (m_inPlayerList)
            return false;
        Q_EMIT actionTriggered(Action::showMore, index, toGlobal(pos));
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;
    const std::optional<Action> action = actionAt(option.rect, index, pos);
    if (!action)
        return false;
    QPoint where = toGlobal(pos);
    if (*action == Action::showMore)
        where = toGlobal(fileRowLayout(option.rect, index).moreButton.topLeft() + QPoint(100, 0));
    Q_EMIT actionTriggered(*action, index, where);
    return true;
}

bool FileItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                 const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QString tip;
    if (isFolderRow(index)) {
        tip = folderMoreButton(option.rect).contains(event->pos())
                  ? actionName(Action::showMore)
                  : index.data(Qt::DisplayRole).toString();
    } else {
        const FileRowLayout l = fileRowLayout(option.rect, index);
        const std::optional<Action> action = actionAt(option.rect, index, event->pos());
        if (action && *action != Action::activate)
            tip = actionName(*action);
        else if (l.detail.contains(event->pos()) && shownStatus(index) == DownloadStatus::failed)
            tip = index.data(Role::ErrorRole).toString();
        else if (l.title.contains(event->pos()))
            tip = index.data(Qt::DisplayRole).toString();
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view->viewport());
    return true;
}
