/*
 * Draws a looping arc from a single phase that an endless animation moves from 0 to 1 every two
 * seconds. Each step stores the phase and requests a repaint; showing and hiding the widget start
 * and stop the animation, so a hidden ring causes no repaints.
 */
#include "ui/widgets/progress_ring.h"

#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

ProgressRing::ProgressRing(QColor color, int diameter, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
    , m_diameter(diameter)
    , m_animation(new QVariantAnimation(this)) {
    setFixedSize(diameter, diameter);
    setAccessibleName(QStringLiteral("Loading"));
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(2000);
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_phase = v.toReal();
        update();
    });
}

void ProgressRing::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    m_animation->start();
}

void ProgressRing::hideEvent(QHideEvent *event) {
    m_animation->stop();
    QWidget::hideEvent(event);
}

void ProgressRing::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = m_diameter / 12.0;
    // Inset by a full stroke, as the pen reaches half its width beyond the arc.
    const QRectF r = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
    QPen pen(m_color, stroke, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    // The arc grows and shrinks while it turns, as the Fluent ring does.
    const qreal span = 30.0 + 240.0 * (0.5 - 0.5 * std::cos(m_phase * 2 * M_PI));
    // Two whole clockwise turns per loop, so phase 1 meets phase 0 without a jump; the span goes
    // from 30 to 270 degrees and back. drawArc() counts in sixteenths of a degree.
    const qreal start = -m_phase * 720.0;
    p.drawArc(r, int(start * 16), int(span * 16));
}
