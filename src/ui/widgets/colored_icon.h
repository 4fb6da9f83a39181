#pragma once
// Icons drawn in one colour: the colour replaces the icon's own wherever the icon is opaque.
// Used by the navigation pane, the download button and the theme switch.

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

// ":/assets/svg/ic_all.svg" for a stored "assets/svg/ic_all.svg"; other paths stay as they are.
QString assetPath(const QString &imageUrl);

// The icon at `path` (SVG or bitmap) drawn at `size` logical pixels in `color`.
QPixmap tintedPixmap(const QString &path, QSize size, const QColor &color, qreal devicePixelRatio);

class ColoredIcon final : public QWidget {
    Q_OBJECT
public:
    ColoredIcon(QString icon, QColor color, int size, QWidget *parent = nullptr);

    void setIcon(const QString &icon);
    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    QString icon() const { return m_icon; }
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    QColor m_color;
    int m_size;
};
