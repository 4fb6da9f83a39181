#pragma once
// A slider that a press on its track moves straight to the pointer (as a media bar does) rather
// than a page towards it; the press then drags on from there. The keys still step.
//
// Right to left, the bar fills from the right as its handle moves: style sheets draw a slider's
// "sub-page" on the left of the handle whatever the direction, so the bar is drawn left to right
// and mirrored.

#include <QSlider>

class JumpSlider : public QSlider {
    Q_OBJECT
public:
    explicit JumpSlider(Qt::Orientation orientation, QWidget *parent = nullptr);

    // The value under `position` (in this widget's coordinates), by the style's own geometry.
    int valueAt(const QPoint &position) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
