/*
 * Presents the list to assistive technology as a list whose children are its rows. The factory
 * makes one LibraryListAccessible for a view; its child method creates row items on demand,
 * registers them with Qt's accessibility cache and remembers their ids by row number. A row item
 * holds just the view and its number, and looks up the model index afresh for its text, state and
 * place. Its actions and key names come from the view, which also carries the actions out. Because
 * a number can come to mean another record, forgetRows has to run whenever rows shift.
 */
#include "ui/widgets/file_item/library_list_accessible.h"

#include "ui/widgets/file_item/library_list_view.h"

#include <QAccessibleActionInterface>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWindow>

namespace {

// One row of the list. It stands for the row number it was made for and is dropped (by
// LibraryListAccessible::forgetRows) before that number can mean another record.
class LibraryRowAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    LibraryRowAccessible(LibraryListView *view, int row)
        : m_view(view)
        , m_row(row) {}

    // False once the view or its model is gone, or when the row number lies past the end of the
    // model.
    bool isValid() const override { return m_view && m_view->model() && index().isValid(); }
    // A row is no QObject of its own; it is known to the cache by its id alone.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override {
        return m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        const QModelIndex at = index();
        if (!at.isValid())
            return {};
        switch (t) {
        case QAccessible::Name: {
            const QString text = at.data(Qt::AccessibleTextRole).toString();
            // The model's accessible text comes first; the delegate composes one when the model
            // supplies none.
            return text.isEmpty() ? FileItemDelegate::accessibleText(at) : text;
        }
        case QAccessible::Description:
            return m_view->accessibleKeyHint(at);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override {
        const QModelIndex at = index();
        if (!at.isValid())
            return {};
        const QRect local = m_view->visualRect(at);
        // visualRect answers in viewport coordinates while screen readers expect screen ones.
        // Moving the corner is enough, as the size stays the same.
        return QRect(m_view->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        const QModelIndex at = index();
        if (!at.isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        if (m_view->selectionModel() && m_view->selectionModel()->isSelected(at))
            s.selected = true;
        // The current row counts as focused only while the list itself has the keyboard focus,
        // which is the same rule focusChild follows.
        if (m_view->currentIndex() == at && m_view->hasFocus())
            s.focused = true;
        // Rows scrolled out of the list are there but not shown.
        if (!m_view->isVisible() ||
            !m_view->viewport()->rect().intersects(m_view->visualRect(at))) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        // The cast is needed because the class has two bases: the action part lies at another
        // address than the first base, and a plain this turned into void * would point at the
        // wrong one.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // The names are the buttons' tooltips, already in the language in force.
    QStringList actionNames() const override {
        return m_view ? m_view->accessibleActionNames(index()) : QStringList();
    }
    QString localizedActionName(const QString &name) const override { return name; }
    QString localizedActionDescription(const QString &name) const override { return name; }
    // The view queues the action, so this returns before anything has been done.
    void doAction(const QString &name) override {
        if (m_view)
            m_view->triggerAccessibleAction(index(), name);
    }
    QStringList keyBindingsForAction(const QString &name) const override {
        if (!m_view)
            return {};
        const QString key = m_view->accessibleKeyBinding(index(), name);
        return key.isEmpty() ? QStringList() : QStringList{key};
    }

private:
    // Looked up at each call and never stored, since a plain model index must not be kept across
    // model changes. A negative row is not tested here because LibraryListAccessible::child
    // refuses it before an item is made.
    QModelIndex index() const {
        if (!m_view || !m_view->model() || m_row >= m_view->model()->rowCount(m_view->rootIndex()))
            return {};
        return m_view->model()->index(m_row, m_view->modelColumn(), m_view->rootIndex());
    }

    // Becomes null when the view is destroyed, which an item still held by the cache may live to
    // see; hence the tests of m_view above.
    QPointer<LibraryListView> m_view;
    int m_row;
};

// Qt offers each installed factory the class name and the object. The name is compared as text, so
// renaming the view class means changing it here too; null leaves the object to other factories.
QAccessibleInterface *libraryListAccessible(const QString &className, QObject *object) {
    if (className == QLatin1String("LibraryListView") && object && object->isWidgetType())
        return new LibraryListAccessible(static_cast<LibraryListView *>(object));
    return nullptr;
}

} // namespace

LibraryListAccessible::LibraryListAccessible(LibraryListView *view)
    : QAccessibleWidget(view, QAccessible::List) {}

// The row items belong to Qt's cache, not to this object, so they have to be deleted here or they
// would outlive their list.
LibraryListAccessible::~LibraryListAccessible() {
    forgetRows();
}

void LibraryListAccessible::installFactory() {
    // A static local is initialised once, so the factory is not installed again for each further
    // list.
    static const bool installed = [] {
        QAccessible::installFactory(libraryListAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

LibraryListView *LibraryListAccessible::view() const {
    return static_cast<LibraryListView *>(widget());
}

int LibraryListAccessible::childCount() const {
    const LibraryListView *v = view();
    return v && v->model() ? v->model()->rowCount(v->rootIndex()) : 0;
}

// Returns the same item for the same row until forgetRows. If the cache no longer knows a
// remembered id, a new item is made and its id replaces the old entry. Registering hands the item
// to the cache, which owns it from then on.
QAccessibleInterface *LibraryListAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const auto it = m_rows.constFind(index); it != m_rows.constEnd())
        if (QAccessibleInterface *row = QAccessible::accessibleInterface(*it))
            return row;
    auto *row = new LibraryRowAccessible(view(), index);
    m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

int LibraryListAccessible::indexOfChild(const QAccessibleInterface *child) const {
    if (!child)
        return -1;
    // Items are compared by cache id, so a child that was dropped or belongs to another list is
    // not found and gives -1. The cast is there because uniqueId takes a non-const pointer.
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
    for (auto it = m_rows.constBegin(); it != m_rows.constEnd(); ++it)
        if (it.value() == id)
            return it.key();
    return -1;
}

// Takes screen coordinates; a point over no row gives null.
QAccessibleInterface *LibraryListAccessible::childAt(int x, int y) const {
    const LibraryListView *v = view();
    const QModelIndex at = v->indexAt(v->viewport()->mapFromGlobal(QPoint(x, y)));
    return at.isValid() ? child(at.row()) : nullptr;
}

QAccessibleInterface *LibraryListAccessible::focusChild() const {
    const LibraryListView *v = view();
    if (!v->hasFocus() || !v->currentIndex().isValid())
        return nullptr;
    return child(v->currentIndex().row());
}

void LibraryListAccessible::forgetRows() {
    // The table is emptied before the first item is deleted, so a call that comes back here during
    // deletion meets an empty table and not ids already gone. Pointers handed out earlier by child
    // are dangling afterwards.
    const QHash<int, QAccessible::Id> rows = std::exchange(m_rows, {});
    for (const QAccessible::Id id : rows)
        QAccessible::deleteAccessibleInterface(id);
}
