#pragma once
// An indeterminate progress ring (the Fluent loading indicator): an arc that turns while shown.

#include <QWidget>

class QVariantAnimation;

class ProgressRing final : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRing(QColor color, int diameter = 48, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {m_diameter, m_diameter}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QColor m_color;
    int m_diameter;
    QVariantAnimation *m_animation;
    qreal m_phase = 0.0;
};
