/*
 * Paints file and folder rows of a library list and turns mouse input on them into signals and
 * tooltips. Contents are read from the model's roles at each paint. One geometry function places
 * the parts of a file row, and painting, hit-testing, hover and tooltips ask it, so a button is
 * pressed where it is drawn. Mouse moves store the hovered row and action for the next paint to
 * read. Two states run side by side: the one in the record, and a shown one that takes a missing
 * file and live job figures into account.
 */
#include "ui/widgets/file_item/file_item_delegate.h"

#include "core/l10n/localization_service.h"
#include "core/registry/service_registry.h"
#include "core/state/library_listing_model.h"
#include "core/util/time_utils.h"
#include "ui/widgets/bidi_text.h"
#include "ui/widgets/colored_icon.h"
#include "ui/widgets/file_item/file_item_palette.h"
#include "ui/widgets/file_item/job_texts.h"
#include "ui/widgets/thumbnail_cache.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextLayout>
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

constexpr const char *kVideoIcon = "ic_video_item.svg";
constexpr const char *kAudioIcon = "ic_audio_item.svg";
constexpr const char *kRetryIcon = "ic_retry.svg";
constexpr const char *kTrashIcon = "ic_trash.svg";
const QString kFolderImage = QStringLiteral("assets/svg/ic_folder.svg");

// Tinted icons are rendered once per name, size, colour and pixel ratio: painting a row only
// looks them up. The cache lives until the process ends (a handful of small pixmaps), so it is
// never torn down after the application object.
const QPixmap &icon(const char *name, QSize size, const QColor &colour, qreal dpr) {
    static auto *cache = new QHash<QString, QPixmap>;
    // For example "ic_retry.svg|18x16|ff000000|2" for opaque black at pixel ratio 2. Whatever
    // changes the rendered pixels has to be part of the key, or one variant would be shown for
    // another.
    const QString key = QLatin1String(name) + QLatin1Char('|') + QString::number(size.width()) +
                        QLatin1Char('x') + QString::number(size.height()) + QLatin1Char('|') +
                        QString::number(colour.rgba(), 16) + QLatin1Char('|') +
                        QString::number(dpr);
    auto it = cache->find(key);
    if (it == cache->end())
        it = cache->insert(key, tintedPixmap(QStringLiteral(":/assets/svg/") + QLatin1String(name),
                                             size, colour, dpr));
    // The reference points into the hash, and a later insertion may move its entries: draw it at
    // once or copy it, but do not hold it across another call.
    return *it;
}

// A folder's own image in its own colours; the folder icon when it names nothing we can draw.
const QPixmap &folderImage(const QString &imageUrl, QSize size, qreal dpr) {
    static auto *cache = new QHash<QString, QPixmap>;
    // Only the width is in the key, because the folder row asks for a square picture of 42 by 42.
    // Other shapes would need the height as well.
    const QString key = imageUrl + QLatin1Char('|') + QString::number(size.width()) +
                        QLatin1Char('|') + QString::number(dpr);
    auto it = cache->find(key);
    if (it != cache->end())
        return *it;
    // Sized in device pixels: 42 at a ratio of 1.5 becomes 63. The ratio is set on the pixmap only
    // after drawing, so the renderer can fill the image in plain pixels and the result still
    // measures 42 when drawn.
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is moved into the pixmap; an image must not
        // be given away while it is being painted on.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Only bundled assets are drawn: a stored path never makes the painter read a file.
        QString path = assetPath(imageUrl.isEmpty() ? kFolderImage : imageUrl);
        if (!path.startsWith(QLatin1String(":/")))
            path = assetPath(kFolderImage);
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            renderer.load(assetPath(kFolderImage));
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    return *cache->insert(key, pixmap);
}

// `text` wrapped at word boundaries into at most `maxLines` lines of `width`, the last one cut
// with an ellipsis when the text goes on.
QStringList wrapElided(const QString &text, const QFont &font, int width, int maxLines) {
    QStringList out;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (out.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // A line has no length until its width is set, so textLength below depends on this call.
        line.setLineWidth(width);
        // The last allowed line takes all the remaining text, not just what fits, so elidedText
        // can tell whether something is left over. If the rest fits, it comes back whole and
        // without an ellipsis.
        if (out.size() == maxLines - 1) {
            const QString rest = text.mid(line.textStart());
            out.append(QFontMetrics(font).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        out.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return out;
}

// `r` reflected across the middle of `row`: the right-to-left place of a left-to-right part.
QRect mirrored(const QRect &r, const QRect &row) {
    // A null rectangle stands for a part the row does not have. It must stay null, since painting
    // and hit-testing use that to skip the part.
    if (r.isNull())
        return r;
    // In a row from 0 to 799, a part from 12 to 56 moves to 0 + 799 - 56 = 743 and ends at 787,
    // again 12 from the edge. Mirroring twice gives the first rectangle back, which paintFolder
    // relies on.
    return QRect(row.left() + row.right() - r.right(), r.top(), r.width(), r.height());
}

QFont pixelFont(const QFont &base, qreal px, int weight = 400) {
    QFont f = base;
    // Qt does not accept a pixel size of zero or less, so a tiny scaled size ends at 1.
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setWeight(QFont::Weight(weight));
    return f;
}

// Used both to measure the status chip in fileRowLayout and to draw its text, so that the chip
// fits what it holds. It starts from the default font because the layout is given no style option.
QFont chipFont() {
    return pixelFont(QFont(), 13);
}

DownloadStatus statusOf(const QModelIndex &index) {
    return DownloadStatus(index.data(Role::StatusRole).toInt());
}

// Expects the shown status: a finished file that is gone then counts as failed and gets no bar.
// The status also decides whether fileRowLayout sets the bar's rectangle at all.
bool showsProgressLine(DownloadStatus status) {
    return status == DownloadStatus::fetching || status == DownloadStatus::downloading ||
           status == DownloadStatus::paused || status == DownloadStatus::processing;
}

std::optional<JobLiveStatus> liveStatusOf(const QModelIndex &index) {
    // No valid value means the row has no live job figures, which is not the same as figures that
    // stand at zero.
    const QVariant live = index.data(Role::LiveStatusRole);
    if (!live.isValid())
        return std::nullopt;
    return live.value<JobLiveStatus>();
}

// The percentage a running row's bar shows: the cut's own while cutting, the live figure of the
// stream being downloaded, else the stored one; none for an indeterminate bar.
std::optional<double> shownPercent(const QModelIndex &index, DownloadStatus status) {
    const std::optional<JobLiveStatus> live = liveStatusOf(index);
    // A negative figure means the percentage is not known. A cut without one falls through to the
    // status test below, where a processing row gets the indeterminate bar.
    if (live && live->stage == JobStage::cutting && live->stagePercent >= 0)
        return live->stagePercent;
    const bool downloadingStage = live && (live->stage == JobStage::downloading ||
                                           live->stage == JobStage::downloadingVideo ||
                                           live->stage == JobStage::downloadingAudio);
    // The audio part of a two-part format downloads after the stored state says processing.
    if (downloadingStage && live->figures.percent >= 0)
        return live->figures.percent;
    // A download of unknown size moves without a percentage.
    if (downloadingStage && live->figures.downloadedBytes >= 0)
        return std::nullopt;
    if (status == DownloadStatus::fetching || status == DownloadStatus::processing)
        return std::nullopt;
    // A paused row without live figures ends here and keeps the bar at its stored percentage.
    // Finished and failed rows get the stored figure too, so callers decide by status whether to
    // show it.
    return index.data(Role::PercentRole).toDouble();
}

// The failed row's line: the reason in plain words when the job told one, else the stored text.
QString failureLine(const QModelIndex &index) {
    const QVariant reason = index.data(Role::FailureReasonRole);
    if (!reason.isValid())
        return index.data(Role::ErrorRole).toString();
    return JobTexts::explanation(FailureReason(reason.toInt()));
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
    // statusOf casts whatever number the model returns, so a value outside the enum can arrive
    // here and is drawn grey.
    return p.inactiveGrey;
}

void drawChip(QPainter *painter, const QRectF &rect, const QColor &colour) {
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(colour, 1));
    // A pen 1 wide is centred on its path. Moving the path in by half a pixel puts the line on
    // whole pixels and inside the rectangle; without it the border would blur over two pixel rows.
    painter->drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void drawCancelGlyph(QPainter *painter, const QRectF &r, const QColor &c) {
    // The 2 taken off keeps the 1.5 wide stroke inside the rectangle. The 20 by 20 progress button
    // arrives here as 18 by 18, so the circle is 16 across and the arms of the cross reach 3.2
    // from its centre.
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
    // Three dots with their centres 5.5 apart, the middle one on the centre of the rectangle. The
    // glyph is symmetric and needs no right-to-left variant.
    for (int i = -1; i <= 1; ++i)
        painter->drawEllipse(r.center() + QPointF(i * 5.5, 0), 1.6, 1.6);
}

} // namespace

FileItemDelegate::FileItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent) {}

const AppLocalizations &FileItemDelegate::catalogue() {
    // Rows are also painted where start-up has not registered the catalogue (benchmarks, tests
    // of other widgets); they then read English.
    return l10nOrEnglish();
}

// --- Texts -----------------------------------------------------------------------------------

DownloadStatus FileItemDelegate::shownStatus(const QModelIndex &index) {
    // A missing file overrides whatever the record says, which gives the row the failed chip and
    // the retry and trash buttons. Code that cares about the record itself, such as the failure
    // line, asks statusOf instead.
    if (index.data(Role::MissingRole).toBool())
        return DownloadStatus::failed;
    const DownloadStatus stored = statusOf(index);
    // The record says "fetching" until the first tenth is stored; once the job's bytes flow, the
    // row says so.
    if (stored == DownloadStatus::fetching) {
        if (const std::optional<JobLiveStatus> live = liveStatusOf(index);
            live &&
            (live->stage == JobStage::downloading || live->stage == JobStage::downloadingVideo ||
             live->stage == JobStage::downloadingAudio))
            return DownloadStatus::downloading;
    }
    return stored;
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
    // An empty text makes fileRowLayout leave out the status chip.
    return {};
}

QString FileItemDelegate::goneAtSourceText() {
    return tr("Removed at the source");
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
    case Action::showDetails:
        return JobTexts::showDetails();
    }
    return {};
}

QString FileItemDelegate::durationText(qint64 seconds) {
    return shortenTimeFormat(secondsToHMS(seconds));
}

QString FileItemDelegate::percentText(double percent) {
    // 45.6 reads " 46%". The leading space is part of the label and of the width fileRowLayout
    // reserves for it; callers that do not want it trim it.
    return QStringLiteral(" %1%").arg(qint64(std::llround(percent)));
}

QString FileItemDelegate::accessibleText(const QModelIndex &index) {
    if (isFolderRow(index)) {
        const int count = index.data(Role::FolderFileCountRole).toInt();
        const QString name = index.data(Qt::DisplayRole).toString();
        // translate fills %n from the count and picks the plural form, while %1 stays in the text
        // until arg puts the name in.
        return QCoreApplication::translate("Accessibility", "%1, %n file(s)", nullptr, count)
            .arg(name);
    }
    QString title = index.data(Qt::DisplayRole).toString();
    if (title.isEmpty())
        title = catalogue().reelvaultVideoWillBeHere();
    const DownloadStatus status = shownStatus(index);
    QStringList parts = {title, statusText(status)};
    const std::optional<JobLiveStatus> live = liveStatusOf(index);
    // shownPercent also returns the stored figure for finished and failed rows, so the extra
    // condition keeps a meaningless percentage from being read out for them.
    if (const std::optional<double> percent = shownPercent(index, status);
        percent &&
        (live || status == DownloadStatus::downloading || status == DownloadStatus::paused))
        parts.append(percentText(*percent).trimmed());
    if (live)
        parts.append(JobTexts::liveLine(*live));
    // Goes by the record, not the shown status: a finished file that is gone reads as failed but
    // has no failure of its own to explain.
    if (statusOf(index) == DownloadStatus::failed && !failureLine(index).isEmpty())
        parts.append(failureLine(index));
    if (index.data(Role::GoneAtSourceRole).toBool())
        parts.append(goneAtSourceText());
    parts.append(index.data(Role::FormatRole).toString());
    return parts.join(QStringLiteral(", "));
}

// --- Layout and hit-testing ------------------------------------------------------------------

ThumbnailCache *FileItemDelegate::thumbnailCache() const {
    // A cache set on this delegate comes before the shared one. The result may be null, and
    // paintThumbnail then falls back to the plain box.
    return m_thumbnails ? m_thumbnails.data() : ThumbnailCache::shared();
}

QSize FileItemDelegate::thumbnailSize() const {
    // 128 by 72 at scale 1, 96 by 54 at scale 0.75. The picture follows the scale, while the text
    // lines and buttons in fileRowLayout keep fixed sizes.
    return QSize(int(std::lround(128 * m_scale)), int(std::lround(72 * m_scale)));
}

FileRowLayout FileItemDelegate::fileRowLayout(const QRect &rowRect, const QModelIndex &index,
                                              Qt::LayoutDirection direction) const {
    // Places the parts as for left to right: the picture from the left edge, the controls from the
    // right edge inwards, and the texts in what is left between them. Mirroring comes last. Parts
    // that do not apply are not set and stay null. In a row 800 wide, outside the player list and
    // at scale 1, the picture covers 57 to 184 and the texts start at 201.
    FileRowLayout l;
    const QRect inner = rowRect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const DownloadStatus status = shownStatus(index);
    const int thumbW = thumbnailSize().width();
    const int thumbH = thumbnailSize().height();

    l.leading = QRect(inner.left(), inner.top(), m_inPlayerList ? 30 : 45, inner.height());
    l.thumbnail = QRect(l.leading.right() + 1, inner.center().y() - thumbH / 2, thumbW, thumbH);

    // Left edge of the controls placed so far; each further control goes to the left of it and
    // moves it on. The + 1 is there because QRect::right() is the last pixel inside, not the first
    // one beyond.
    int controlsLeft = inner.right() + 1;
    if (showsStatusControls()) {
        const int mid = inner.center().y();
        // With the right edge of the row at 799, the button starts at 760, the format chip at 760
        // - 16 - 55 = 689, and a video's icon at 689 - 12 - 20 = 657.
        l.moreButton = QRect(inner.right() + 1 - kMoreButtonSize, mid - kMoreButtonSize / 2,
                             kMoreButtonSize, kMoreButtonSize);
        l.formatChip = QRect(l.moreButton.left() - 16 - kFormatChipWidth, mid - kChipHeight / 2,
                             kFormatChipWidth, kChipHeight);
        const int icon = index.data(Role::IsVideoFormatRole).toBool() ? 20 : 22;
        l.typeIcon = QRect(l.formatChip.left() - 12 - icon, mid - icon / 2, icon, icon);
        controlsLeft = l.typeIcon.left();
        const QString chipText = statusText(status);
        if (!chipText.isEmpty()) {
            // 4 on each side of the text. The width follows the translated word, so the title gets
            // narrower in languages with longer words.
            const int w = QFontMetrics(chipFont()).horizontalAdvance(chipText) + 8;
            l.statusChip = QRect(controlsLeft - 16 - w, mid - kChipHeight / 2, w, kChipHeight);
            controlsLeft = l.statusChip.left();
        }
        // Tests the shown status, so a finished file that is gone gets these buttons too. The two
        // rectangles are set together, and paintFile relies on that by testing only one of them.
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
    // In a very narrow row the controls can reach past the start of the texts. The width then
    // stops at zero instead of going negative.
    const int width = std::max(0, textRight - textLeft);
    const int titleLines = m_inPlayerList ? 2 : 1;
    const int titleLine = m_inPlayerList ? 19 : kTitleLineHeight;
    int y = inner.top() + 8;
    l.title = QRect(textLeft, y, width, titleLine * titleLines);
    y = l.title.bottom() + 1 + (m_inPlayerList ? 3 : 8);
    l.detail = QRect(textLeft, y, width, kDetailHeight);
    if (showsProgressLine(status)) {
        y = l.detail.bottom() + 1 + 8;
        // A processing row has no button, since there is nothing to pause or resume. Its space
        // goes to the bar, as does the label's space when no percentage is known.
        const int buttonW = (status == DownloadStatus::processing) ? 0 : 20;
        const int textW =
            !shownPercent(index, status)
                ? 0
                : QFontMetrics(pixelFont(QFont(), 13)).horizontalAdvance(QStringLiteral(" 100%"));
        const int barRight = textRight - buttonW - textW - 8;
        l.progressBar =
            QRect(textLeft, y + kProgressHeight / 2 - 2, std::max(0, barRight - textLeft), 5);
        l.progressText = QRect(barRight + 8, y, textW, kProgressHeight);
        if (buttonW)
            l.progressButton = QRect(textRight - buttonW, y - 2, buttonW, 20);
    }
    // Uses the space of the progress line, which a failed row does not have. The record's state
    // counts here: a finished file that is gone has no failure details to open.
    if (statusOf(index) == DownloadStatus::failed) {
        const QFont link = pixelFont(QFont(), 13);
        const int w = QFontMetrics(link).horizontalAdvance(JobTexts::showDetails()) + 4;
        l.detailsLink =
            QRect(textLeft, l.detail.bottom() + 1 + 6, std::min(w, width), kProgressHeight + 2);
    }
    // A rectangle added to the layout has to join this list too; otherwise it stays on its
    // left-to-right side in a mirrored row, for painting and for clicks alike.
    if (direction == Qt::RightToLeft) {
        for (QRect *r : {&l.leading, &l.thumbnail, &l.title, &l.detail, &l.progressBar,
                         &l.progressText, &l.progressButton, &l.retryButton, &l.trashButton,
                         &l.statusChip, &l.typeIcon, &l.formatChip, &l.moreButton, &l.detailsLink})
            *r = mirrored(*r, rowRect);
    }
    return l;
}

std::optional<FileItemDelegate::Action>
FileItemDelegate::actionAt(const QRect &rowRect, const QModelIndex &index, const QPoint &pos,
                           Qt::LayoutDirection direction) const {
    if (!rowRect.contains(pos))
        return std::nullopt;
    const FileRowLayout l = fileRowLayout(rowRect, index, direction);
    const DownloadStatus status = shownStatus(index);
    // A null rectangle contains no point, so buttons the row does not have drop out here without a
    // test of their own. The small targets come first because the answers at the end cover the
    // rest of the row.
    if (l.retryButton.contains(pos))
        return Action::retry;
    if (l.trashButton.contains(pos))
        return Action::remove;
    if (l.moreButton.contains(pos))
        return Action::showMore;
    // The button exists only on rows with a progress line. Processing rows have none, so past the
    // test for a running download the row is a paused one.
    if (l.progressButton.contains(pos)) {
        if (status == DownloadStatus::downloading || status == DownloadStatus::fetching)
            return Action::pause;
        return Action::resume;
    }
    // Outside the buttons, the whole row opens the details of a recorded failure. A file that is
    // merely gone is still activated.
    if (statusOf(index) == DownloadStatus::failed)
        return Action::showDetails;
    return Action::activate;
}

// Lists what can be done with a row without regard to a position. With status controls a failed
// row offers retry, remove, details and more, in that order; without them only details. A finished
// file that is gone offers activate, retry, remove and more when the controls are shown.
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
        if (statusOf(index) == DownloadStatus::failed)
            out.append(Action::showDetails);
        out.append(Action::showMore);
    } else if (status == DownloadStatus::paused) {
        out.append(Action::resume);
    }
    if (!showsStatusControls() && statusOf(index) == DownloadStatus::failed)
        out.append(Action::showDetails);
    return out;
}

QRect FileItemDelegate::folderMoreButton(const QRect &rowRect,
                                         Qt::LayoutDirection direction) const {
    // In a row from 0 to 799 this gives 799 - 12 - 28 + 1 = 760, the same column as the button of
    // a file row, so the buttons line up in a mixed list.
    const QRect ltr(rowRect.right() - kMargin - kMoreButtonSize + 1,
                    rowRect.center().y() - kMoreButtonSize / 2, kMoreButtonSize, kMoreButtonSize);
    return direction == Qt::RightToLeft ? mirrored(ltr, rowRect) : ltr;
}

QSize FileItemDelegate::sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    if (isFolderRow(index))
        return QSize(option.rect.width(), kFolderRowHeight);
    // The height does not depend on the status, so rows keep their size while a download moves
    // from state to state. Outside the player list the text needs 8 + 30 + 20 + 8 + 16 + 8 = 90,
    // more than the 72 of the picture at scale 1, and the row becomes 24 + 90 = 114 high. Changes
    // to the steps in fileRowLayout belong here as well.
    const int titleBlock = m_inPlayerList ? 2 * 19 + 3 : kTitleLineHeight + 8;
    const int text = 8 + titleBlock + kDetailHeight + 8 + kProgressHeight + 8;
    const int h = 2 * kMargin + std::max(int(std::lround(72 * m_scale)), text);
    return QSize(option.rect.width(), h);
}

// --- Painting --------------------------------------------------------------------------------

void FileItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const {
    // The view paints its rows with one painter, so pen, font, brush and render hint are put back
    // at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const FileItemPalette p = FileItemPalette::forPalette(option.palette);
    // Focus and selection come before hover: a selected row under the mouse keeps its selection
    // colour.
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

void FileItemDelegate::paintWatched(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index, const QRect &box, bool rtl) const {
    // How much of a played video was watched: a thin accent line along the picture's bottom.
    const double watched = index.data(Role::WatchedRole).toDouble();
    if (watched <= 0)
        return;
    const FileItemPalette p = FileItemPalette::forPalette(option.palette);
    const int height = qMax(2, int(std::lround(3 * m_scale)));
    const QRect track(box.left(), box.bottom() - height + 1, box.width(), height);
    // The stored value is a fraction of the whole: 0.25 of a picture 128 wide fills 32. At least
    // one pixel is filled, so a video that was barely started is still marked.
    const int filled = qMax(1, int(std::lround(track.width() * watched)));
    painter->fillRect(track, QColor(0, 0, 0, 140));
    // Starts from the right in a right-to-left row, like the progress bar. The dark track beneath
    // it keeps the line visible on a bright picture.
    painter->fillRect(rtl ? QRect(track.right() - filled + 1, track.top(), filled, height)
                          : QRect(track.left(), track.top(), filled, height),
                      p.accent);
}

void FileItemDelegate::paintThumbnail(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index, const QRect &box,
                                      bool missing) const {
    const FileItemPalette p = FileItemPalette::forPalette(option.palette);
    const QString url = index.data(Role::ThumbnailRole).toString();
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(box), 4, 4);
    ThumbnailCache *allCovers = thumbnailCache();
    // Null when there is no address to ask for, which is kept apart from an address whose picture
    // is still loading or has failed.
    ThumbnailCache *cache = url.isEmpty() ? nullptr : allCovers;
    std::optional<QPixmap> image;
    if (cache)
        image = cache->get(url, box.size(), dpr);
    // No remote picture, or it cannot be fetched (offline, gone): a finished file's own cover
    // stands in.
    if (!image && allCovers && !missing &&
        (!cache || cache->state(url) == ThumbnailCache::State::failed) &&
        index.data(Role::StatusRole).toInt() == int(DownloadStatus::successful))
        image = allCovers->getLocalCover(index.data(Role::PathRole).toString(), box.size(), dpr);

    if (image) {
        painter->save();
        // The clip rounds the picture's corners. It has to end with the restore below, or it would
        // cut off everything painted later in the row.
        painter->setClipPath(rounded);
        painter->drawPixmap(box, *image);
        // A finished item whose file is gone keeps only a trace of its picture.
        if (missing)
            painter->fillRect(box, QColor(p.inactiveGrey.red(), p.inactiveGrey.green(),
                                          p.inactiveGrey.blue(), 215));
        painter->restore();
        return;
    }
    // Reached only when the local cover gave no picture either.
    if (cache && cache->state(url) == ThumbnailCache::State::failed) {
        // The picture could not be loaded: an empty box of the same size.
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(missing ? p.inactiveGrey : p.skeleton, 1));
        painter->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        return;
    }
    // No picture (yet): a plain box, with a faint type icon so that the row does not look
    // broken while the picture loads.
    painter->fillPath(rounded, missing ? p.inactiveGrey : p.card);
    const bool isVideo = index.data(Role::IsVideoFormatRole).toBool();
    const int glyph = int(std::lround(24 * m_scale));
    const QColor faint = p.dark ? QColor(255, 255, 255, 70) : QColor(0, 0, 0, 60);
    // center() rounds down for even sizes, which the + 1 makes up for. In a box from 0 to 127 the
    // centre is 63, so a glyph 24 wide starts at 63 - 12 + 1 = 52 and leaves 52 on both sides.
    painter->drawPixmap(
        QRect(box.center().x() - glyph / 2 + 1, box.center().y() - glyph / 2 + 1, glyph, glyph),
        icon(isVideo ? kVideoIcon : kAudioIcon, QSize(glyph, glyph), faint, dpr));
}

void FileItemDelegate::paintFile(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    const FileItemPalette p = FileItemPalette::forPalette(option.palette);
    const bool rtl = option.direction == Qt::RightToLeft;
    // AlignAbsolute stops Qt from swapping left and right on its own in a right-to-left layout.
    // The side is already chosen here and would otherwise be turned round twice.
    const Qt::Alignment start = Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    const FileRowLayout l = fileRowLayout(option.rect, index, option.direction);
    // The shown status drives the progress line and the status chip; the stored one drives the
    // skeleton, the duration badge and the detail line.
    const DownloadStatus status = shownStatus(index);
    const DownloadStatus stored = statusOf(index);
    const bool missing = index.data(Role::MissingRole).toBool();
    // Placeholders only while nothing is known: once the information step has named the
    // media, its title and picture show although the record still says "fetching".
    const bool skeleton =
        stored == DownloadStatus::fetching && index.data(Qt::DisplayRole).toString().isEmpty();
    const qint64 id = index.data(Role::IdRole).toLongLong();
    // An id of 0 is also what an absent value reads as, so it does not count as the row being
    // played.
    const bool playing = m_inPlayerList && id != 0 && id == m_playingFileId;
    const bool isVideo = index.data(Role::IsVideoFormatRole).toBool();
    const QColor iconColour = p.dark ? QColor(Qt::white) : p.accent;
    const QFont body = pixelFont(option.font, m_scale >= 1 ? 14 : 12);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;

    // Leading cell: "3.", or in a player list the level meter of the row being played.
    if (playing) {
        // Three bars 4 wide and at most 15 high; they rise and fall only while the player plays.
        static constexpr qreal kRest[] = {0.55, 0.9, 0.4};
        // Three bars 4 wide at steps of 5 make 14, and the 7 and 7.5 centre that block of 14 by 15
        // in the cell.
        const QPointF base(l.leading.center().x() - 7, l.leading.center().y() + 7.5);
        painter->setPen(Qt::NoPen);
        painter->setBrush(p.accent);
        for (int i = 0; i < 3; ++i) {
            qreal level = kRest[i];
            if (m_playerPlaying)
                level = 0.3 + 0.7 * std::abs(std::sin((m_phase * 6 + i * 0.37) * M_PI));
            const qreal h = 15 * level;
            painter->drawRoundedRect(QRectF(base.x() + i * 5, base.y() - h, 4, h), 2, 2);
        }
    } else {
        painter->setFont(pixelFont(option.font, 14));
        painter->setPen(p.inactiveGrey);
        painter->drawText(l.leading, (m_inPlayerList ? Qt::AlignHCenter : start) | Qt::AlignVCenter,
                          rtl ? QStringLiteral(".%1").arg(index.row() + 1)
                              : QStringLiteral("%1.").arg(index.row() + 1));
    }

    if (skeleton) {
        // Placeholders in place of the picture and the texts, with a light sweeping over them.
        const qreal band = 160;
        // The centre of the light starts one band before the row and ends one band after it. For a
        // row from 0, 800 wide, it runs from -160 to 960 and is at 400 at half phase. At both ends
        // the bright part lies outside the row, so the restart cannot be seen.
        const qreal sweep = option.rect.width() + 2 * band;
        qreal x = option.rect.left() - band + sweep * m_phase;
        if (rtl)
            x = option.rect.right() + band - sweep * m_phase;
        QLinearGradient shimmer(QPointF(x - band, 0), QPointF(x + band, 0));
        const QColor shine = p.dark ? p.skeleton.lighter(125) : p.skeleton.lighter(107);
        shimmer.setColorAt(0, p.skeleton);
        shimmer.setColorAt(0.5, shine);
        shimmer.setColorAt(1, p.skeleton);
        painter->setPen(Qt::NoPen);
        painter->setBrush(shimmer);
        painter->drawRoundedRect(l.thumbnail, 4, 4);
        // The width is given apart from the line, so a short bar has to be put at the right end
        // itself in a right-to-left row.
        const auto bar = [&](const QRect &line, int width, int height) {
            const int left = rtl ? line.right() + 1 - width : line.left();
            painter->drawRoundedRect(QRect(left, line.center().y() - height / 2, width, height), 3,
                                     3);
        };
        // The link stands in for the title it will have: something to recognise the row by.
        const QString link = index.data(Role::UrlRole).toString();
        if (link.isEmpty()) {
            bar(l.title, l.title.width() * 3 / 5, m_inPlayerList ? 12 : 14);
        } else {
            const QFont linkFont = pixelFont(option.font, m_inPlayerList ? 13 : 15);
            painter->setFont(linkFont);
            painter->setPen(p.inactiveGrey);
            painter->drawText(
                l.title, start | Qt::AlignVCenter,
                QFontMetrics(linkFont).elidedText(link, Qt::ElideMiddle, l.title.width()));
            // The text needed a pen. The placeholder bars are filled without an outline, so the
            // pen is taken off again and the shimmer put back.
            painter->setPen(Qt::NoPen);
            painter->setBrush(shimmer);
        }
        if (const std::optional<JobLiveStatus> live = liveStatusOf(index)) {
            // What the job does while the page is read says more than a placeholder.
            painter->setFont(body);
            painter->setPen(p.inactiveGrey);
            painter->drawText(
                l.detail, start | Qt::AlignVCenter,
                JobTexts::fittedLiveLine(*live, QFontMetrics(body), l.detail.width()));
        } else {
            bar(l.detail, l.detail.width() * 2 / 5, 10);
        }
    } else {
        paintThumbnail(painter, option, index, l.thumbnail, missing);
    }
    // Tested on the record, so a finished file that is gone keeps its badge and its watched line.
    if (stored == DownloadStatus::successful) {
        // The duration badge sits in the picture's bottom corner at the end of the line.
        const QFont badgeFont = pixelFont(option.font, 12 * m_scale);
        const QString text = durationText(index.data(Role::DurationRole).toLongLong());
        const QFontMetrics fm(badgeFont);
        const int w = fm.horizontalAdvance(text) + 4;
        const int h = fm.height() + 4;
        // Leaves 2 free pixels to the picture's edge. With the edge at 184 and a badge 40 wide, it
        // covers 143 to 182.
        const int left = rtl ? l.thumbnail.left() + 2 : l.thumbnail.right() - 2 - w + 1;
        const QRect box(left, l.thumbnail.bottom() - 2 - h + 1, w, h);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::black);
        painter->drawRoundedRect(box, 3, 3);
        painter->setFont(badgeFont);
        painter->setPen(Qt::white);
        painter->drawText(box, Qt::AlignCenter, text);
        // Comes after the badge: at scale 1 the line is 3 high and the badge ends 2 above the
        // bottom, so they share one pixel row, where the line lies on top.
        paintWatched(painter, option, index, l.thumbnail, rtl);
    }

    // Text column.
    if (!skeleton) {
        QString title = index.data(Qt::DisplayRole).toString();
        if (title.isEmpty())
            title = catalogue().reelvaultVideoWillBeHere();
        const QFont titleFont = pixelFont(option.font, m_inPlayerList ? 14 : 16);
        painter->setFont(titleFont);
        // A missing file is grey even while it is the one being played.
        painter->setPen(missing ? p.inactiveGrey : playing ? p.accent : p.text);
        if (m_inPlayerList) {
            // The wrapped lines share the title's rectangle, 19 for each of the two. A title that
            // fits on one line sits in the upper half.
            const QStringList lines = wrapElided(title, titleFont, l.title.width(), 2);
            const int lineHeight = l.title.height() / 2;
            for (int i = 0; i < lines.size(); ++i)
                painter->drawText(QRect(l.title.left(), l.title.top() + i * lineHeight,
                                        l.title.width(), lineHeight),
                                  start | Qt::AlignVCenter,
                                  bidi::isolated(lines[i], option.direction));
        } else {
            // The title is cut first and isolated afterwards, so the cut cannot remove anything
            // the isolation adds.
            painter->drawText(l.title, start | Qt::AlignVCenter,
                              bidi::isolated(QFontMetrics(titleFont).elidedText(
                                                 title, Qt::ElideRight, l.title.width()),
                                             option.direction));
        }

        painter->setFont(body);
        // The record's own state decides the line: a finished file that is gone keeps its date
        // (only its status controls read "Failed").
        if (stored == DownloadStatus::failed) {
            painter->setPen(p.red);
            painter->drawText(l.detail, start | Qt::AlignVCenter,
                              QFontMetrics(body).elidedText(failureLine(index), Qt::ElideRight,
                                                            l.detail.width()));
        } else {
            const int size = isVideo ? 16 : 18;
            const int iconLeft = rtl ? l.detail.right() + 1 - size : l.detail.left();
            const QRect iconRect(iconLeft, l.detail.center().y() - size / 2 + 1, size, size);
            const QColor glyph = p.dark ? QColor(Qt::white) : QColor(Qt::black);
            painter->drawPixmap(
                iconRect, icon(isVideo ? kVideoIcon : kAudioIcon, iconRect.size(), glyph, dpr));
            // The text gives up the icon's width and 8 more on the side where the icon stands.
            const QRect text = rtl ? l.detail.adjusted(0, 0, -(size + 8), 0)
                                   : l.detail.adjusted(size + 8, 0, 0, 0);
            painter->setPen(p.inactiveGrey);
            const std::optional<JobLiveStatus> live = liveStatusOf(index);
            // A running job's line comes first. Without one, the player list shows the format and
            // the other lists the date.
            QString detail = live
                                 ? JobTexts::fittedLiveLine(*live, QFontMetrics(body), text.width())
                             : m_inPlayerList ? index.data(Role::FormatRole).toString()
                                              : index.data(Role::UpdatedAtRole).toString();
            // A subscription's item that its source no longer lists stays, marked.
            if (!live && index.data(Role::GoneAtSourceRole).toBool())
                detail = detail.isEmpty() ? goneAtSourceText()
                                          : goneAtSourceText() + QStringLiteral(" · ") + detail;
            painter->drawText(text, start | Qt::AlignVCenter,
                              QFontMetrics(body).elidedText(detail, Qt::ElideRight, text.width()));
        }
    }

    // Progress line.
    if (!l.progressBar.isNull()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(p.skeleton);
        painter->drawRoundedRect(l.progressBar, 2, 2);
        painter->setBrush(p.accent);
        const std::optional<double> barPercent = shownPercent(index, status);
        if (!barPercent) {
            // Indeterminate: a third of the bar sliding with the animation phase, towards the
            // end of the line.
            const int w = l.progressBar.width() / 3;
            const qreal phase = rtl ? 1 - m_phase : m_phase;
            const int x = l.progressBar.left() + int((l.progressBar.width() + w) * phase) - w;
            painter->save();
            painter->setClipRect(l.progressBar);
            painter->drawRoundedRect(QRect(x, l.progressBar.top(), w, l.progressBar.height()), 2,
                                     2);
            painter->restore();
        } else {
            // Keeps the filled part inside the bar. 45.5 percent of a bar 300 wide is 136.5 and is
            // cut to 136 pixels.
            const double percent = std::clamp(*barPercent, 0.0, 100.0);
            const int filled = int(l.progressBar.width() * percent / 100.0);
            const int left = rtl ? l.progressBar.right() + 1 - filled : l.progressBar.left();
            painter->drawRoundedRect(
                QRect(left, l.progressBar.top(), filled, l.progressBar.height()), 2, 2);
            painter->setFont(pixelFont(option.font, 13));
            painter->setPen(p.inactiveGrey);
            const QString percentLabel = percentText(*barPercent);
            painter->drawText(l.progressText, start | Qt::AlignVCenter,
                              rtl ? percentLabel.trimmed() : percentLabel);
        }
        if (!l.progressButton.isNull()) {
            const QRectF g = QRectF(l.progressButton).adjusted(1, 1, -1, -1);
            // The same split of states as in actionAt, so the glyph and the action of the button
            // change together.
            if (status == DownloadStatus::downloading || status == DownloadStatus::fetching)
                drawCancelGlyph(painter, g, p.inactiveGrey);
            else
                painter->drawPixmap(QRect(l.progressButton.center().x() - 8,
                                          l.progressButton.center().y() - 7, 18, 16),
                                    icon(kRetryIcon, QSize(18, 16), p.inactiveGrey, dpr));
        }
    }

    // The way to the failure's details, for those who do not think of pressing the row.
    if (!l.detailsLink.isNull() && !skeleton) {
        QFont link = pixelFont(option.font, 13);
        // editorEvent stores showDetails as the hovered action only while the mouse is over the
        // link, not over the rest of the failed row.
        link.setUnderline(m_hoverIndex == index && m_hoverAction == Action::showDetails);
        painter->setFont(link);
        painter->setPen(p.dark ? QColor(Qt::white) : p.accent);
        painter->drawText(l.detailsLink, start | Qt::AlignVCenter,
                          QFontMetrics(link).elidedText(JobTexts::showDetails(), Qt::ElideRight,
                                                        l.detailsLink.width()));
    }

    // Status controls.
    if (showsStatusControls()) {
        const bool hovered = m_hoverIndex == index;
        // Called before the chip or the dots are drawn, so that the highlight lies under them.
        const auto hoverFill = [&](const QRect &r, Action a) {
            if (hovered && m_hoverAction == a) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(p.hover);
                painter->drawRoundedRect(r, 4, 4);
            }
        };
        const auto chipIcon = [&](const QRect &chip, const char *name, const QColor &c) {
            const QRect r(chip.center().x() - 8, chip.center().y() - 7, 18, 16);
            painter->drawPixmap(r, icon(name, r.size(), c, dpr));
        };
        if (!l.retryButton.isNull()) {
            hoverFill(l.retryButton, Action::retry);
            drawChip(painter, l.retryButton, iconColour);
            chipIcon(l.retryButton, kRetryIcon, iconColour);
            hoverFill(l.trashButton, Action::remove);
            drawChip(painter, l.trashButton, p.red);
            chipIcon(l.trashButton, kTrashIcon, p.red);
        }
        if (!l.statusChip.isNull()) {
            const QColor c = statusColour(status, p);
            drawChip(painter, l.statusChip, c);
            // The font the chip's width was measured with; another one could make the text run
            // over the border.
            painter->setFont(chipFont());
            painter->setPen(c);
            painter->drawText(l.statusChip, Qt::AlignCenter, statusText(status));
        }
        painter->drawPixmap(l.typeIcon, icon(isVideo ? kVideoIcon : kAudioIcon, l.typeIcon.size(),
                                             iconColour, dpr));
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
    const bool rtl = option.direction == Qt::RightToLeft;
    const Qt::Alignment start = Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    const QRect row = option.rect;
    const auto mirror = [&](const QRect &r) { return rtl ? mirrored(r, row) : r; };
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;

    const QRect inner = row.adjusted(kMargin, 0, -kMargin, 0);
    // The same 45 as in a file row outside the player list, so numbers and pictures line up when
    // folders and files share a list.
    const QRect leadingLtr(inner.left(), inner.top(), 45, inner.height());
    const QRect imageLtr(leadingLtr.right() + 1, inner.center().y() - 21, 42, 42);
    const QRect more = folderMoreButton(row, option.direction);
    // folderMoreButton returns the final place, already mirrored when needed. Mirroring it again
    // gives the left-to-right place, so the width of the text can be worked out in one direction.
    const QRect moreLtr = mirror(more);
    // In a row from 0 to 799 the picture covers 57 to 98 and the button starts at 760. The text
    // then covers 111 to 747, with 12 free on each side.
    const QRect textLtr(imageLtr.right() + 13, inner.top() + 8,
                        moreLtr.left() - imageLtr.right() - 25, inner.height() - 16);

    painter->setFont(pixelFont(option.font, 14));
    painter->setPen(p.inactiveGrey);
    painter->drawText(mirror(leadingLtr), start | Qt::AlignVCenter,
                      rtl ? QStringLiteral(".%1").arg(index.row() + 1)
                          : QStringLiteral("%1.").arg(index.row() + 1));
    painter->drawPixmap(mirror(imageLtr), folderImage(index.data(Role::FolderImageRole).toString(),
                                                      imageLtr.size(), dpr));
    const QRect text = mirror(textLtr);
    const QFont nameFont = pixelFont(option.font, 15);
    painter->setFont(nameFont);
    painter->setPen(p.text);
    // The name sits at the bottom of the upper half and the count at the top of the lower half, so
    // the two stay together around the middle of the row.
    painter->drawText(
        text.adjusted(0, 0, 0, -text.height() / 2), start | Qt::AlignBottom,
        bidi::isolated(QFontMetrics(nameFont).elidedText(index.data(Qt::DisplayRole).toString(),
                                                         Qt::ElideRight, text.width()),
                       option.direction));
    painter->setFont(pixelFont(option.font, 13));
    painter->setPen(p.inactiveGrey);
    // " files" is shown untranslated, as everywhere the count appears.
    painter->drawText(
        text.adjusted(0, text.height() / 2 + 2, 0, 0), start | Qt::AlignTop,
        // The mark keeps the English count reading "3 files" inside a right-to-left row.
        QStringLiteral("\u200E%1 files").arg(index.data(Role::FolderFileCountRole).toInt()));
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
        // Moves without a pressed button arrive only if the view has mouse tracking switched on;
        // without it the highlights follow drags alone.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        std::optional<Action> hover;
        if (folder)
            hover = folderMoreButton(option.rect, option.direction)
                            .contains(mouse->position().toPoint())
                        ? std::optional(Action::showMore)
                        : std::nullopt;
        else
            hover = actionAt(option.rect, index, mouse->position().toPoint(), option.direction);
        // Activation covers the rest of the row, which already has its own hover colour, so no
        // part is singled out.
        if (hover == Action::activate)
            hover.reset();
        // The whole failed row opens its details; only the link shows it is a link.
        if (hover == Action::showDetails && !fileRowLayout(option.rect, index, option.direction)
                                                 .detailsLink.contains(mouse->position().toPoint()))
            hover.reset();
        // Repaints only when the row or the part under the mouse has changed; moving about inside
        // one button costs nothing.
        if (m_hoverIndex != index || m_hoverAction != hover) {
            m_hoverIndex = index;
            m_hoverAction = hover;
            if (view)
                view->update(index);
        }
        // The move is only watched, not used up, so the view still handles it.
        return false;
    }
    // Actions run on release, and a release outside the row is ignored below, so a press can be
    // called off by dragging away.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint pos = mouse->position().toPoint();
    if (!option.rect.contains(pos))
        return false;

    if (folder) {
        const qint64 id = index.data(Role::IdRole).toLongLong();
        const QRect more = folderMoreButton(option.rect, option.direction);
        // A right click anywhere on the row opens the menu at the pointer. The button opens it at
        // a fixed point 100 to the right of its own corner, wherever on the button it was pressed.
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
    // The hit test that also decides the hover and the tooltip, asked with the same rectangle and
    // direction.
    const std::optional<Action> action = actionAt(option.rect, index, pos, option.direction);
    if (!action)
        return false;
    QPoint where = toGlobal(pos);
    if (*action == Action::showMore)
        where = toGlobal(fileRowLayout(option.rect, index, option.direction).moreButton.topLeft() +
                         QPoint(100, 0));
    Q_EMIT actionTriggered(*action, index, where);
    return true;
}

bool FileItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                 const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QString tip;
    if (isFolderRow(index)) {
        tip = folderMoreButton(option.rect, option.direction).contains(event->pos())
                  ? actionName(Action::showMore)
                  : index.data(Qt::DisplayRole).toString();
    } else {
        const FileRowLayout l = fileRowLayout(option.rect, index, option.direction);
        const std::optional<Action> action =
            actionAt(option.rect, index, event->pos(), option.direction);
        // Activation and details cover whatever the buttons leave free. They are passed over here
        // so that the title, the live line or the failure under the mouse can give the tip
        // instead.
        if (action && *action != Action::activate && *action != Action::showDetails) {
            tip = actionName(*action);
        } else if (l.title.contains(event->pos())) {
            tip = index.data(Qt::DisplayRole).toString();
            // A row without a title yet is still recognisable by its link.
            if (tip.isEmpty())
                tip = index.data(Role::UrlRole).toString();
        } else if (const std::optional<JobLiveStatus> live = liveStatusOf(index);
                   live &&
                   (l.detail.contains(event->pos()) || l.progressText.contains(event->pos()) ||
                    l.progressBar.contains(event->pos()))) {
            // The whole line, however little of it the row has room for.
            tip = JobTexts::liveLine(*live);
        } else if (statusOf(index) == DownloadStatus::failed) {
            // The reason, what to do, and that a press tells more.
            const QVariant reason = index.data(Role::FailureReasonRole);
            QStringList lines{failureLine(index)};
            // Advice exists only for a known reason. Without one, the tip is the stored error text
            // and the line about the details.
            if (reason.isValid())
                lines << JobTexts::advice(FailureReason(reason.toInt()));
            lines << actionName(Action::showDetails);
            tip = lines.join(QLatin1Char('\n'));
        }
    }
    // Hides a tip left over from another part or row. Returning true marks the event as handled,
    // so the base class does not look for a tip of its own.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), tip, view->viewport());
    return true;
}
