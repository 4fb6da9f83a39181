/*
 * Keeps an ordered list of Tab stops in a child object of the container and links neighbours with
 * QWidget::setTabOrder(). Nested groups are expanded when set() runs and the links are not renewed
 * later, so an inner group has to be set before the outer one.
 */
#include "ui/widgets/tab_group.h"

TabGroup::TabGroup(QWidget *container)
    : QObject(container) {
    setObjectName(QStringLiteral("tabGroup"));
}

void TabGroup::set(QWidget *container, const QList<QWidget *> &stops) {
    if (!container)
        return;
    TabGroup *group = of(container);
    if (!group)
        group = new TabGroup(container);
    group->m_stops.clear();
    for (QWidget *stop : stops)
        if (stop)
            group->m_stops.append(stop);
    const QList<QWidget *> chain = group->expandedStops();
    // Qt can only link widgets of the same window, so a pair that spans two windows is left out.
    for (qsizetype i = 1; i < chain.size(); ++i)
        if (chain[i - 1]->window() == chain[i]->window())
            QWidget::setTabOrder(chain[i - 1], chain[i]);
}

TabGroup *TabGroup::of(const QWidget *container) {
    // Searching direct children only keeps a nested control's group from being taken for this
    // container's own.
    return container ? container->findChild<TabGroup *>(QString(), Qt::FindDirectChildrenOnly)
                     : nullptr;
}

QWidget *TabGroup::containerOf(QWidget *widget, const QWidget *top) {
    QWidget *outermost = nullptr;
    for (QWidget *w = widget; w && w != top; w = w->parentWidget())
        if (of(w))
            outermost = w;
    return outermost;
}

QList<QWidget *> TabGroup::stops() const {
    QList<QWidget *> out;
    for (const QPointer<QWidget> &stop : m_stops)
        if (stop)
            out.append(stop);
    return out;
}

QList<QWidget *> TabGroup::expandedStops() const {
    QList<QWidget *> out;
    const QWidget *self = static_cast<const QWidget *>(parent());
    for (QWidget *stop : stops()) {
        // A container may list itself as a stop; expanding it here would recurse without end.
        const TabGroup *inner = stop != self ? of(stop) : nullptr;
        const QList<QWidget *> add = inner ? inner->expandedStops() : QList<QWidget *>{stop};
        for (QWidget *w : add)
            if (!out.contains(w))
                out.append(w);
    }
    return out;
}
