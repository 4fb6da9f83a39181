#pragma once
// A compound control's own Tab order (a video view with its control bar, the now-playing bar
// with its track list, the video page around its view), kept as a child of the control. Groups
// may nest: a stop with a group of its own stands for that group's stops. The home page's
// layout-ordered Tab chain places the control as one unit by its box and takes its stops in this
// order.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class TabGroup final : public QObject {
    Q_OBJECT
public:
    // Gives `container` the Tab stops `stops`, in this order (replacing any it had). Stops may
    // lie outside the container (a panel it opens); hidden ones are skipped by Tab as usual.
    static void set(QWidget *container, const QList<QWidget *> &stops);
    // The group of `container` itself, or null.
    static TabGroup *of(const QWidget *container);
    // The outermost widget from `widget` up to (not including) `top` that has a group, or null.
    static QWidget *containerOf(QWidget *widget, const QWidget *top);

    // The stops still alive, in order.
    QList<QWidget *> stops() const;
    // The same, with each stop that has a group of its own replaced by that group's stops.
    QList<QWidget *> expandedStops() const;

private:
    explicit TabGroup(QWidget *container);
    QList<QPointer<QWidget>> m_stops;
};
