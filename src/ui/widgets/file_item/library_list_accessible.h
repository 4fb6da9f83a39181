#pragma once
// What screen readers see of a LibraryListView: a list whose children are its rows, each a list
// item named by the model's accessible text, described by the keys that reach its buttons, and
// offering those buttons as actions. LibraryListView installs the factory and asks the list to
// drop its row items whenever rows come, go or move.

#include <QAccessibleWidget>
#include <QHash>

class LibraryListView;

class LibraryListAccessible final : public QAccessibleWidget {
public:
    explicit LibraryListAccessible(LibraryListView *view);
    ~LibraryListAccessible() override;

    // The accessibility factory for LibraryListView; installed once.
    static void installFactory();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // Forgets every row item; screen readers ask for them again.
    void forgetRows();

private:
    LibraryListView *view() const;

    // Row number to the cache id of its item.
    mutable QHash<int, QAccessible::Id> m_rows;
};
