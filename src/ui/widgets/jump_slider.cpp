/*
 * A left press off the handle first moves the slider to the value under the pointer and then goes
 * to QSlider, which starts an ordinary drag. valueAt() and the press test both take their geometry
 * from the current style. Only painting a horizontal right-to-left slider departs from QSlider.
 */
#include "ui/widgets/jump_slider.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

JumpSlider::JumpSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent) {}

// The result stays between minimum() and maximum(), even for a position outside the groove.
int JumpSlider::valueAt(const QPoint &position) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const bool horizontal = orientation() == Qt::Horizontal;
    // The handle's centre goes under the pointer.
    const int length = horizontal ? handle.width() : handle.height();
    const int start = horizontal ? groove.x() : groove.y();
    // The handle's centre can travel only the groove's length less one handle. With a groove of
    // 200 from 0, a handle of 20 and a range of 0 to 100, a press at 100 gives 100 - 0 - 10 = 90
    // of 180, hence 50.
    const int span = (horizontal ? groove.width() : groove.height()) - length;
    const int at = (horizontal ? position.x() : position.y()) - start - length / 2;
    // The span is kept at 1 or more for a groove no longer than the handle. `upsideDown` carries
    // the inverted and right-to-left cases.
    return QStyle::sliderValueFromPosition(minimum(), maximum(), at, qMax(1, span),
                                           option.upsideDown);
}

void JumpSlider::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && isEnabled()) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        if (!handle.contains(event->position().toPoint())) {
            // Moved first, so that the press below lands on the handle and drags it.
            setSliderPosition(valueAt(event->position().toPoint()));
        }
    }
    QSlider::mousePressEvent(event);
}

void JumpSlider::paintEvent(QPaintEvent *event) {
    if (orientation() != Qt::Horizontal || layoutDirection() != Qt::RightToLeft) {
        QSlider::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Together these map x to width() - x: in a bar 200 wide, what is drawn at 30 appears at 170.
    painter.translate(width(), 0);
    painter.scale(-1, 1);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The mirroring already supplies the right-to-left direction, so the option must not carry it
    // too, or the handle would be flipped twice.
    option.direction = Qt::LeftToRight;
    option.upsideDown = invertedAppearance();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (tickPosition() != NoTicks)
        option.subControls |= QStyle::SC_SliderTickmarks;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
