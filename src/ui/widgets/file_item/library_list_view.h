#pragma once
// The list of a library listing: a QListView painted by FileItemDelegate that makes every row
// reachable and actionable from the keyboard, keeps the indeterminate progress bars and the
// loading skeletons moving, and repaints the rows of a thumbnail as soon as it arrives.
// The download page and the players' lists own one each.

#include "ui/widgets/file_item/file_item_delegate.h"

#include <QListView>
#include <QTimer>

class LibraryListView final : public QListView {
    Q_OBJECT
public:
    explicit LibraryListView(QWidget *parent = nullptr);

    FileItemDelegate *fileDelegate() const { return m_delegate; }
    // Where the rows' thumbnails come from (ThumbnailCache::shared() by default). Not owned.
    void setThumbnailCache(ThumbnailCache *cache);

protected:
    // Enter plays or opens the current row, Delete removes it, Space pauses, resumes or retries,
    // the menu key (or Shift+F10) opens its menu.
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // Repaints the changed rows without laying the list out again (see the definition).
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;

private:
    void advanceAnimation();
    // Repaints the visible rows that show `url`.
    void repaintThumbnail(const QString &url);

    FileItemDelegate *m_delegate;
    QTimer m_animation;
    qreal m_phase = 0;
    QMetaObject::Connection m_thumbnailReady;
    QMetaObject::Connection m_thumbnailFailed;
};
