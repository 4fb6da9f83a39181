#include "ui/widgets/file_item/library_list_view.h"

#include "core/state/library_listing_model.h"
#include "ui/widgets/thumbnail_cache.h"

#include <QKeyEvent>

#include <cmath>

namespace {
using Role = LibraryListingModel::Role;
using Action = FileItemDelegate::Action;

bool isFolderRow(const QModelIndex &index) {
    return index.data(Role::KindRole).toInt() == int(LibraryListingModel::RowKind::folder);
}
} // namespace

LibraryListView::LibraryListView(QWidget *parent)
    : QListView(parent)
    , m_delegate(new FileItemDelegate(this)) {
    setItemDelegate(m_delegate);
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows take the list's width and cut their texts; they never scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Only rows that show a moving bar, a skeleton or a level meter are repainted, and only while
    // the list is visible.
    m_animation.setInterval(50);
    connect(&m_animation, &QTimer::timeout, this, &LibraryListView::advanceAnimation);
    m_animation.start();
    setThumbnailCache(ThumbnailCache::shared());
}

void LibraryListView::setThumbnailCache(ThumbnailCache *cache) {
    disconnect(m_thumbnailReady);
    disconnect(m_thumbnailFailed);
    m_delegate->setThumbnailCache(cache);
    if (!cache)
        return;
    m_thumbnailReady =
        connect(cache, &ThumbnailCache::ready, this, &LibraryListView::repaintThumbnail);
    m_thumbnailFailed =
        connect(cache, &ThumbnailCache::failed, this, &LibraryListView::repaintThumbnail);
}

void LibraryListView::repaintThumbnail(const QString &url) {
    if (!isVisible() || !model())
        return;
    const QRect visible = viewport()->rect();
    const QModelIndex first = indexAt(visible.topLeft());
    for (int row = first.isValid() ? first.row() : 0; row < model()->rowCount(); ++row) {
        const QModelIndex at = model()->index(row, 0);
        const QRect rect = visualRect(at);
        if (rect.top() > visible.bottom())
            break;
        if (at.data(Role::ThumbnailRole).toString() == url)
            viewport()->update(rect);
    }
}

void LibraryListView::keyPressEvent(QKeyEvent *event) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        QListView::keyPressEvent(event);
        return;
    }
    const QRect rect = visualRect(current);
    const QPoint menuAt = viewport()->mapToGlobal(rect.center());
    const bool folder = isFolderRow(current);
    const qint64 id = current.data(Role::IdRole).toLongLong();
    const QList<Action> offered = m_delegate->availableActions(current);
    const auto trigger = [&](Action action) {
        if (!offered.contains(action))
            return false;
        Q_EMIT m_delegate->actionTriggered(action, current, menuAt);
        return true;
    };

    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (folder)
            Q_EMIT m_delegate->folderActivated(id);
        else if (!trigger(Action::activate))
            trigger(Action::showDetails);
        event->accept();
        return;
    case Qt::Key_Delete:
        if (!folder) {
            // Rows without a trash chip are removed through their menu, as with the pointer.
            if (!trigger(Action::remove))
                trigger(Action::showMore);
        }
        event->accept();
        return;
    case Qt::Key_Space:
        if (!folder && !trigger(Action::pause) && !trigger(Action::resume))
            trigger(Action::retry);
        event->accept();
        return;
    case Qt::Key_Menu:
        if (folder)
            Q_EMIT m_delegate->folderMenuRequested(id, menuAt);
        else
            trigger(Action::showMore);
        event->accept();
        return;
    case Qt::Key_F10:
        if (event->modifiers() & Qt::ShiftModifier) {
            if (folder)
                Q_EMIT m_delegate->folderMenuRequested(id, menuAt);
            else
                trigger(Action::showMore);
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void LibraryListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                  const QList<int> &roles) {
    // A row's height follows from its kind alone (file or folder), which a change of its data
    // never alters. QListView would still lay every row out again at each change, and a running
    // download reports several times a second: in a library of a hundred thousand items that
    // relayout, not the row, was what a progress report cost. So the rows are only repainted.
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void LibraryListView::leaveEvent(QEvent *event) {
    QListView::leaveEvent(event);
    viewport()->update();
}

void LibraryListView::advanceAnimation() {
    if (!isVisible() || !model())
        return;
    bool any = false;
    const QRect visible = viewport()->rect();
    const QModelIndex first = indexAt(visible.topLeft());
    for (int row = first.isValid() ? first.row() : model()->rowCount(); row < model()->rowCount();
         ++row) {
        const QModelIndex at = model()->index(row, 0);
        const QRect rect = visualRect(at);
        if (rect.top() > visible.bottom())
            break;
        const auto status = DownloadStatus(at.data(Role::StatusRole).toInt());
        const bool meter = m_delegate->inPlayerList() && m_delegate->playerPlaying() &&
                           at.data(Role::IdRole).toLongLong() == m_delegate->playingFileId();
        if (!isFolderRow(at) &&
            (meter || status == DownloadStatus::fetching || status == DownloadStatus::processing)) {
            viewport()->update(rect);
            any = true;
        }
    }
    if (any) {
        m_phase = std::fmod(m_phase + 0.02, 1.0);
        m_delegate->setAnimationPhase(m_phase);
    }
}
