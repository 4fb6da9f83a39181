#pragma once
// The playlist picker: the entries of a listed playlist with their thumbnails, titles and artists,
// of which the user picks some to download. ListVideoInPlaylist is the content (header with
// "Select all", the list, Download and Cancel); PlaylistDialog shows it as the download page's
// modal dialog and reports the picked entries. The download page creates the dialog with at most
// 50 entries (the listing limits them) and starts the downloads on picked().

#include "core/download/video_info.h"
#include "ui/widgets/thumbnail_cache.h"

#include <QAbstractListModel>
#include <QDialog>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>

class QCheckBox;
class QItemSelection;
class QLabel;
class QListView;
class QPushButton;

// The entries as a list model: title, artists joined with "-", and the last thumbnail's URL.
class PlaylistEntriesModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        ArtistsRole = Qt::UserRole + 1, // "A-B"
        ThumbnailRole,                  // URL of the entry's last thumbnail ("" when none)
    };

    explicit PlaylistEntriesModel(QList<VideoInfo> entries, QObject *parent = nullptr);

    const QList<VideoInfo> &entries() const { return m_entries; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<VideoInfo> m_entries;
};

// Paints one entry: the 50 × 50 thumbnail, the title and the artists under it, and a check box
// at the end of the line, ticked on the picked ones. Mirrored right to left.
class PlaylistEntryDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit PlaylistEntryDelegate(QObject *parent = nullptr);
    void setThumbnailCache(ThumbnailCache *cache) { m_thumbnails = cache; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QPointer<ThumbnailCache> m_thumbnails;
};

class ListVideoInPlaylist final : public QWidget {
    Q_OBJECT
public:
    // `cache` null: ThumbnailCache::shared().
    explicit ListVideoInPlaylist(QList<VideoInfo> entries, QWidget *parent = nullptr,
                                 ThumbnailCache *cache = nullptr);

    const QList<VideoInfo> &entries() const { return m_model->entries(); }
    // The picked entries in the order they were picked.
    QList<VideoInfo> selection() const;
    // Their rows, in the same order.
    const QList<int> &selectedRows() const { return m_picked; }

    // What the pointer does, for tests and the keyboard: toggle one row, press the select-all
    // box, press Download.
    void toggleRow(int row);
    void pressSelectAll();
    void confirm();

    // The header names the playlist ("Playlist" while its title is not known).
    void setPlaylistTitle(const QString &title);
    QString titleText() const;

    QListView *listView() const { return m_list; }
    QCheckBox *selectAllBox() const { return m_selectAll; }
    QPushButton *downloadButton() const { return m_download; }
    QPushButton *cancelButton() const { return m_cancel; }
    // "Subscribe to this playlist": the folder of the picked entries follows the playlist.
    QCheckBox *subscribeBox() const { return m_subscribe; }

Q_SIGNALS:
    void picked(const QList<VideoInfo> &selection);
    void cancelled();

private:
    void handleSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void handleSelectAllClicked(bool checked);
    // Makes the view's selection show m_picked, and the box and the button follow it.
    void syncView();
    void refreshThumbnails(const QString &url);

    PlaylistEntriesModel *m_model;
    QLabel *m_title;
    QListView *m_list;
    QCheckBox *m_selectAll;
    QPushButton *m_download;
    QPushButton *m_cancel;
    QCheckBox *m_subscribe;
    QList<int> m_picked;
    bool m_syncing = false;
};

// The picker as a framed dialog over a dimmed window, so that the page never shows through.
class PlaylistDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 368;
    static constexpr int kMaxHeight = 756;
    static constexpr double kHeightShare = 0.85;
    static constexpr int kMinHeight = 240;

    // Most of the height of `parent`'s window (85 %, at most 756), 368 wide.
    explicit PlaylistDialog(QList<VideoInfo> entries, QWidget *parent = nullptr,
                            ThumbnailCache *cache = nullptr);
    ~PlaylistDialog() override;

    // Names the playlist in the header and the window title.
    void setPlaylistTitle(const QString &title);
    // The shade over the parent's window while the dialog shows (null otherwise).
    QWidget *backdrop() const { return m_backdrop; }

    // Opens a dialog over `parent` without blocking and calls `onPicked` with the picked entries
    // on Download (never on Cancel); the dialog deletes itself once closed. Fits the download
    // page state's pickPlaylistEntries hook as it is.
    static PlaylistDialog *openPicker(QList<VideoInfo> entries, QWidget *parent,
                                      std::function<void(QList<VideoInfo>)> onPicked,
                                      ThumbnailCache *cache = nullptr,
                                      const QString &playlistTitle = {});

    ListVideoInPlaylist *content() const { return m_content; }

Q_SIGNALS:
    // Download was pressed; never sent on Cancel or when the dialog is closed otherwise.
    void picked(const QList<VideoInfo> &selection);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void removeBackdrop();

    ListVideoInPlaylist *m_content;
    QPointer<QWidget> m_backdrop;
};
