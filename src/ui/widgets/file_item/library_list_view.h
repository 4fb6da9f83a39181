#pragma once
// The list of a library listing: a QListView painted by FileItemDelegate that makes every row
// reachable and actionable from the keyboard, keeps the indeterminate progress bars and the
// loading skeletons moving, and repaints the rows of a thumbnail as soon as it arrives.
// The download page and the players' lists own one each. To screen readers each row is a list
// item with actions for its painted buttons (LibraryListAccessible).

#include "ui/widgets/file_item/file_item_delegate.h"

#include <QListView>
#include <QTimer>

#include <utility>

class LibraryListView final : public QListView {
    Q_OBJECT
public:
    explicit LibraryListView(QWidget *parent = nullptr);

    FileItemDelegate *fileDelegate() const { return m_delegate; }
    // Where the rows' thumbnails come from (ThumbnailCache::shared() by default). Not owned.
    void setThumbnailCache(ThumbnailCache *cache);
    void setModel(QAbstractItemModel *model) override;
    void reset() override;

    // What a row offers to screen readers: the actions of its painted buttons (named as their
    // tooltips) and, for a folder row, "Open" and "More"; performs one of them as the pointer
    // or the keyboard would. An action the row does not offer does nothing.
    QStringList accessibleActionNames(const QModelIndex &index) const;
    void triggerAccessibleAction(const QModelIndex &index, const QString &name);
    // The row's description: which keys reach what its buttons do.
    QString accessibleKeyHint(const QModelIndex &index) const;
    // The key of a named action ("Space", "Delete", "Menu", "Return"), or nothing.
    QString accessibleKeyBinding(const QModelIndex &index, const QString &name) const;

protected:
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    // Enter plays or opens the current row, Delete removes it, Space pauses, resumes or retries,
    // the menu key (or Shift+F10) opens its menu.
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // Repaints the changed rows without laying the list out again (see the definition).
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;

private:
    // A row's actions paired with their names, in the order screen readers list them.
    QList<std::pair<QString, FileItemDelegate::Action>>
    namedActions(const QModelIndex &index) const;
    // The rows' accessible items stand for row numbers: they are dropped whenever rows move.
    void forgetAccessibleRows();
    void advanceAnimation();
    // Repaints the visible rows that show `url`.
    void repaintThumbnail(const QString &url);

    FileItemDelegate *m_delegate;
    QTimer m_animation;
    qreal m_phase = 0;
    QMetaObject::Connection m_thumbnailReady;
    QMetaObject::Connection m_thumbnailFailed;
    QMetaObject::Connection m_layoutChanged;
    QMetaObject::Connection m_rowsMoved;
};
