/*
 * Shows the library's files and folders as a list and turns keys, screen reader requests and timer
 * ticks into delegate signals or repaints. What a row can do is asked of the delegate's
 * availableActions; the key handler, the accessible names, the key hints and the queued trigger
 * all work from that answer, with folder rows handled apart. Changes that renumber rows also drop
 * the accessible row items, which are tied to row numbers. A timer moves the animation phase on
 * and repaints just the visible rows that need it.
 */
#include "ui/widgets/file_item/library_list_view.h"

#include "core/state/library_listing_model.h"
#include "ui/widgets/file_item/library_list_accessible.h"
#include "ui/widgets/thumbnail_cache.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <cmath>
#include <optional>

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
    // Done before the list can be asked for its interface: Qt caches the interface it makes for an
    // object, so a factory installed later would not replace a generic one.
    LibraryListAccessible::installFactory();
    setItemDelegate(m_delegate);
    // Without tracking, pointer moves arrive only while a button is held, too late for hover
    // effects.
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

// May be called again with another cache or with null. The old connections go first, so a cache
// that was replaced no longer causes repaints here.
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

void LibraryListView::setModel(QAbstractItemModel *model) {
    // Just the two connections made here are cut; QListView::setModel looks after its own. On the
    // first call both handles are empty and disconnecting them does nothing.
    disconnect(m_layoutChanged);
    disconnect(m_rowsMoved);
    QListView::setModel(model);
    if (model) {
        // Sorting and moving reach the view as signals, while insertion, removal and reset come
        // through the overrides below. All of them change which record a row number means.
        m_layoutChanged = connect(model, &QAbstractItemModel::layoutChanged, this,
                                  &LibraryListView::forgetAccessibleRows);
        m_rowsMoved = connect(model, &QAbstractItemModel::rowsMoved, this,
                              &LibraryListView::forgetAccessibleRows);
    }
    forgetAccessibleRows();
}

void LibraryListView::reset() {
    QListView::reset();
    forgetAccessibleRows();
}

// A row inserted at 2 turns the old row 2 into row 3, so the items made for the old numbers must
// go.
void LibraryListView::rowsInserted(const QModelIndex &parent, int start, int end) {
    QListView::rowsInserted(parent, start, end);
    forgetAccessibleRows();
}

void LibraryListView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) {
    // Dropped first, while the numbers still match the rows in the model.
    forgetAccessibleRows();
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

void LibraryListView::forgetAccessibleRows() {
    // Only an interface already made is told; none is made for it.
    if (!QAccessible::isActive())
        return;
    // If the query gives nothing or an interface of another class, the cast yields null and there
    // is nothing to drop.
    if (auto *list =
            dynamic_cast<LibraryListAccessible *>(QAccessible::queryAccessibleInterface(this)))
        list->forgetRows();
}

// The one list of names and actions for a row. Names shown to a screen reader, names it sends back
// and key lookups are all matched against it, so they agree as long as they go through here. A
// folder has two fixed entries; a file has whatever the delegate offers at the moment.
QList<std::pair<QString, Action>> LibraryListView::namedActions(const QModelIndex &index) const {
    QList<std::pair<QString, Action>> out;
    if (!index.isValid())
        return out;
    if (isFolderRow(index)) {
        out.append({tr("Open"), Action::activate});
        out.append({FileItemDelegate::actionName(Action::showMore), Action::showMore});
        return out;
    }
    for (const Action action : m_delegate->availableActions(index))
        out.append({FileItemDelegate::actionName(action), action});
    return out;
}

QStringList LibraryListView::accessibleActionNames(const QModelIndex &index) const {
    QStringList names;
    for (const auto &[name, action] : namedActions(index))
        names.append(name);
    return names;
}

// The name is the translated text from accessibleActionNames, so it is matched in the language in
// force. A name the row does not offer is ignored.
void LibraryListView::triggerAccessibleAction(const QModelIndex &index, const QString &name) {
    const QList<std::pair<QString, Action>> offered = namedActions(index);
    const auto it = std::find_if(offered.begin(), offered.end(),
                                 [&name](const auto &entry) { return entry.first == name; });
    if (it == offered.end())
        return;
    const Action action = it->second;
    // Later, from the event loop: an action may open a dialog, and the screen reader that asked
    // must get its answer first.
    const QPersistentModelIndex row(index);
    QMetaObject::invokeMethod(
        this,
        [this, row, action] {
            // The persistent index follows its row if others are inserted or moved before the
            // event loop gets here, and turns invalid if the row was removed.
            if (!row.isValid())
                return;
            const QModelIndex at(row);
            setCurrentIndex(at);
            scrollTo(at);
            // Taken after scrollTo, so that a menu opens over the row where it now stands and not
            // where it was before scrolling.
            const QPoint menuAt = viewport()->mapToGlobal(visualRect(at).center());
            const qint64 id = at.data(Role::IdRole).toLongLong();
            if (isFolderRow(at)) {
                if (action == Action::activate)
                    Q_EMIT m_delegate->folderActivated(id);
                else
                    Q_EMIT m_delegate->folderMenuRequested(id, menuAt);
                return;
            }
            // The row may have changed meanwhile (a download that ended): only what it still
            // offers is done.
            if (m_delegate->availableActions(at).contains(action))
                Q_EMIT m_delegate->actionTriggered(action, at, menuAt);
        },
        Qt::QueuedConnection);
}

// Has to mirror keyPressEvent, which is what really handles the keys. For a failed row that offers
// showDetails and retry but not activate, showDetails gets Return and retry gets Space. Actions
// without a key give an empty string.
QString LibraryListView::accessibleKeyBinding(const QModelIndex &index, const QString &name) const {
    const QList<std::pair<QString, Action>> offered = namedActions(index);
    const auto it = std::find_if(offered.begin(), offered.end(),
                                 [&name](const auto &entry) { return entry.first == name; });
    if (it == offered.end())
        return {};
    const QList<Action> actions = m_delegate->availableActions(index);
    // Picks the first offered action in order of preference, since one key serves several. If none
    // is offered the result is empty, and an empty optional never equals an action, so the
    // comparisons below fail as they should.
    const auto first = [&actions](std::initializer_list<Action> among) {
        for (const Action a : among)
            if (actions.contains(a))
                return std::optional<Action>(a);
        return std::optional<Action>();
    };
    const auto keyName = [](Qt::Key key) {
        return QKeySequence(key).toString(QKeySequence::NativeText);
    };
    const Action action = it->second;
    if (isFolderRow(index))
        return keyName(action == Action::activate ? Qt::Key_Return : Qt::Key_Menu);
    if (action == Action::showMore)
        return keyName(Qt::Key_Menu);
    if (action == Action::remove)
        return keyName(Qt::Key_Delete);
    if (first({Action::activate, Action::showDetails}) == action)
        return keyName(Qt::Key_Return);
    if (first({Action::pause, Action::resume, Action::retry}) == action)
        return keyName(Qt::Key_Space);
    return {};
}

// The same precedence as keyPressEvent, in words: a row offering activate, remove and showMore
// reads "Enter plays; Delete removes; Menu key opens the menu". A key that would do nothing on
// this row is not mentioned.
QString LibraryListView::accessibleKeyHint(const QModelIndex &index) const {
    if (!index.isValid())
        return {};
    if (isFolderRow(index))
        return QStringList{tr("Enter opens the folder"), tr("Menu key opens the menu")}.join(
            QStringLiteral("; "));
    const QList<Action> actions = m_delegate->availableActions(index);
    QStringList hints;
    if (actions.contains(Action::activate))
        hints.append(tr("Enter plays"));
    else if (actions.contains(Action::showDetails))
        hints.append(tr("Enter shows why it failed"));
    if (actions.contains(Action::pause))
        hints.append(tr("Space pauses"));
    else if (actions.contains(Action::resume))
        hints.append(tr("Space resumes"));
    else if (actions.contains(Action::retry))
        hints.append(tr("Space retries"));
    if (actions.contains(Action::remove))
        hints.append(tr("Delete removes"));
    if (actions.contains(Action::showMore))
        hints.append(tr("Menu key opens the menu"));
    return hints.join(QStringLiteral("; "));
}

// Serves both ready and failed, so a row is also redrawn when its picture will not come. It walks
// down from the row at the top of the viewport and stops at the first one below it, which keeps
// the cost to the rows on show however long the library is.
void LibraryListView::repaintThumbnail(const QString &url) {
    if (!isVisible() || !model())
        return;
    const QRect visible = viewport()->rect();
    const QModelIndex first = indexAt(visible.topLeft());
    // If no row lies at the top left corner, the walk starts from the first row.
    for (int row = first.isValid() ? first.row() : 0; row < model()->rowCount(); ++row) {
        const QModelIndex at = model()->index(row, 0);
        const QRect rect = visualRect(at);
        if (rect.top() > visible.bottom())
            break;
        // A picture is known either by its thumbnail address or by the key derived from the file's
        // path, and several rows may share it, so the loop goes on after a match.
        if (at.data(Role::ThumbnailRole).toString() == url ||
            ThumbnailCache::localCoverKey(at.data(Role::PathRole).toString()) == url)
            viewport()->update(rect);
    }
}

void LibraryListView::keyPressEvent(QKeyEvent *event) {
    const QModelIndex current = currentIndex();
    // With no current row there is nothing to act on, and QListView keeps its usual handling.
    if (!current.isValid()) {
        QListView::keyPressEvent(event);
        return;
    }
    const QRect rect = visualRect(current);
    const QPoint menuAt = viewport()->mapToGlobal(rect.center());
    const bool folder = isFolderRow(current);
    const qint64 id = current.data(Role::IdRole).toLongLong();
    const QList<Action> offered = m_delegate->availableActions(current);
    // Emits only what the row offers and reports whether it did, which lets the cases below fall
    // back from one action to the next.
    const auto trigger = [&](Action action) {
        if (!offered.contains(action))
            return false;
        Q_EMIT m_delegate->actionTriggered(action, current, menuAt);
        return true;
    };

    switch (event->key()) {
    case Qt::Key_Return:
    // Key_Enter is the one on the number pad; both act alike.
    case Qt::Key_Enter:
        if (folder)
            Q_EMIT m_delegate->folderActivated(id);
        else if (!trigger(Action::activate))
            trigger(Action::showDetails);
        event->accept();
        return;
    case Qt::Key_Delete:
        // On a folder the key does nothing, but it is still accepted below and so goes no further.
        if (!folder) {
            // Rows without a trash chip are removed through their menu, as with the pointer.
            if (!trigger(Action::remove))
                trigger(Action::showMore);
        }
        event->accept();
        return;
    case Qt::Key_Space:
        // The && chain stops at the first action that was triggered: pause, then resume, then
        // retry. The key is accepted even if none applied, so QListView does not use Space for
        // selection.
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

// Calls the grandparent class on purpose. If a row's height ever came to depend on its data, a
// relayout would have to be asked for here.
void LibraryListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                  const QList<int> &roles) {
    // A row's height follows from its kind alone (file or folder), which a change of its data
    // never alters. QListView would still lay every row out again at each change, and a running
    // download reports several times a second: in a library of a hundred thousand items that
    // relayout, not the row, was what a progress report cost. So the rows are only repainted.
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

// Redraws the viewport so that no row keeps its hover look after the pointer has gone.
void LibraryListView::leaveEvent(QEvent *event) {
    QListView::leaveEvent(event);
    viewport()->update();
}

// Runs at each tick, even when hidden, but returns at once then.
void LibraryListView::advanceAnimation() {
    if (!isVisible() || !model())
        return;
    bool any = false;
    const QRect visible = viewport()->rect();
    const QModelIndex first = indexAt(visible.topLeft());
    // If no row lies at the top left corner, the loop starts at the end and does nothing, unlike
    // repaintThumbnail, which starts at row 0.
    for (int row = first.isValid() ? first.row() : model()->rowCount(); row < model()->rowCount();
         ++row) {
        const QModelIndex at = model()->index(row, 0);
        const QRect rect = visualRect(at);
        if (rect.top() > visible.bottom())
            break;
        const auto status = DownloadStatus(at.data(Role::StatusRole).toInt());
        // True only for the row of the file now playing, only in a player's list and only while
        // playback runs; a paused meter is not redrawn.
        const bool meter = m_delegate->inPlayerList() && m_delegate->playerPlaying() &&
                           at.data(Role::IdRole).toLongLong() == m_delegate->playingFileId();
        if (!isFolderRow(at) &&
            (meter || status == DownloadStatus::fetching || status == DownloadStatus::processing)) {
            viewport()->update(rect);
            any = true;
        }
    }
    // The phase stands still while nothing moves. Setting it after the update calls is fine,
    // because update only schedules a paint, which then uses the new phase.
    if (any) {
        // Steps of 0.02 at 50 ms a tick make 50 ticks, or about 2.5 seconds, for one cycle; fmod
        // keeps the phase below 1.
        m_phase = std::fmod(m_phase + 0.02, 1.0);
        m_delegate->setAnimationPhase(m_phase);
    }
}
