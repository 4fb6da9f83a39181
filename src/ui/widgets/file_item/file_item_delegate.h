#pragma once
// Paints the rows of a library listing (LibraryListingModel): a library item with thumbnail
// (from a ThumbnailCache, never waiting for it), title, detail or error line, progress line and
// status controls, and a sub-folder with its image, name and file count; mirrored right to left.
// It finds which of a row's buttons a point hits and reports presses as actions; the page (or a
// player list) owns it and performs them.

#include "core/l10n/app_localizations.h"
#include "core/library/library_enums.h"
#include "ui/widgets/thumbnail_cache.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <optional>

// The places of one file row's parts, for painting and hit-testing alike.
struct FileRowLayout {
    QRect leading;   // "3." column, or the level meter in a player list
    QRect thumbnail; // with the duration badge in its corner
    QRect title;
    QRect detail;         // date or format with its type icon, or the error text
    QRect progressBar;    // empty when the row shows no progress line
    QRect progressText;   // " 42%"
    QRect progressButton; // pause (cancel glyph) or resume (refresh glyph); empty if none
    QRect retryButton;    // failed and paused rows only
    QRect trashButton;    // failed and paused rows only
    QRect statusChip;
    QRect typeIcon;
    QRect formatChip;
    QRect moreButton;  // empty when the row has no status controls
    QRect detailsLink; // "Show details" under a failed row's reason; empty otherwise
};

class FileItemDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // What a press on a row asks for.
    enum class Action {
        activate,    // primary press on the row: play a finished item
        retry,       // the retry chip of a failed or paused row
        remove,      // the trash chip
        showMore,    // the more button (or the context-menu key / a right click)
        pause,       // the cancel glyph of a running download
        resume,      // the refresh glyph of a paused or failed download
        showDetails, // a press on a failed row (or Enter): why it failed and what to do
    };
    Q_ENUM(Action)

    explicit FileItemDelegate(QObject *parent = nullptr);

    // In the players' lists: leading cell 30 wide, format instead of date, two title lines.
    void setInPlayerList(bool inPlayerList) { m_inPlayerList = inPlayerList; }
    bool inPlayerList() const { return m_inPlayerList; }
    // 1 on the download page and the full player's list, 0.8 in the mini player and track list
    // (which then show no status controls).
    void setScale(qreal scale) { m_scale = scale; }
    qreal scale() const { return m_scale; }
    // The id of the record the players are on (its title is drawn in the accent colour).
    void setPlayingFileId(qint64 id) { m_playingFileId = id; }
    qint64 playingFileId() const { return m_playingFileId; }
    // Whether the player behind the list is playing: the level meter of the playing row moves.
    void setPlayerPlaying(bool playing) { m_playerPlaying = playing; }
    bool playerPlaying() const { return m_playerPlaying; }
    // Moves the indeterminate progress bars and the skeleton's shimmer; 0..1, driven by the
    // list's timer.
    void setAnimationPhase(qreal phase) { m_phase = phase; }
    // Where thumbnails come from; ThumbnailCache::shared() unless set. Not owned.
    void setThumbnailCache(ThumbnailCache *cache) { m_thumbnails = cache; }
    ThumbnailCache *thumbnailCache() const;
    // The thumbnail box of a row at this delegate's scale.
    QSize thumbnailSize() const;

    // The status the row shows: a finished item whose file is gone shows as failed.
    static DownloadStatus shownStatus(const QModelIndex &index);
    // Right to left (Arabic), the row is mirrored: thumbnail at the right, controls at the left.
    FileRowLayout fileRowLayout(const QRect &rowRect, const QModelIndex &index,
                                Qt::LayoutDirection direction = Qt::LeftToRight) const;
    // The action a primary press at `pos` (in the row's coordinates) triggers, if any.
    std::optional<Action> actionAt(const QRect &rowRect, const QModelIndex &index,
                                   const QPoint &pos,
                                   Qt::LayoutDirection direction = Qt::LeftToRight) const;
    // The actions the row offers, for the keyboard and screen readers.
    QList<Action> availableActions(const QModelIndex &index) const;
    // Screen-reader text of a row: title, status, progress or error.
    static QString accessibleText(const QModelIndex &index);
    // The catalogue of the language in force; English where none is registered.
    static const AppLocalizations &catalogue();
    // The status chip's text and the name of an action, in the language in force.
    static QString statusText(DownloadStatus status);
    // The mark of a subscription's item that its source no longer lists.
    static QString goneAtSourceText();
    static QString actionName(Action action);
    // The duration badge text: 245 gives "04:05", 3725 gives "01:02:05".
    static QString durationText(qint64 seconds);
    // The percentage beside the bar: 41.6 gives " 42%".
    static QString percentText(double percent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

Q_SIGNALS:
    // `globalPos` is where a menu opens: for the more button its top-left corner moved 100 to
    // the right, for a right click the pointer.
    void actionTriggered(FileItemDelegate::Action action, const QModelIndex &index,
                         const QPoint &globalPos);
    void folderActivated(qint64 folderId);
    void folderMenuRequested(qint64 folderId, const QPoint &globalPos);

private:
    void paintFile(QPainter *painter, const QStyleOptionViewItem &option,
                   const QModelIndex &index) const;
    void paintFolder(QPainter *painter, const QStyleOptionViewItem &option,
                     const QModelIndex &index) const;
    void paintWatched(QPainter *painter, const QStyleOptionViewItem &option,
                      const QModelIndex &index, const QRect &box, bool rtl) const;
    QRect folderMoreButton(const QRect &rowRect, Qt::LayoutDirection direction) const;
    void paintThumbnail(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index, const QRect &box, bool missing) const;
    bool showsStatusControls() const { return m_scale >= 1; }

    bool m_inPlayerList = false;
    qreal m_scale = 1;
    qint64 m_playingFileId = 0;
    bool m_playerPlaying = false;
    qreal m_phase = 0;
    QPointer<ThumbnailCache> m_thumbnails;
    // The button under the pointer, highlighted.
    QPersistentModelIndex m_hoverIndex;
    std::optional<Action> m_hoverAction;
};
