/*
 * Draws a picture file as a single-colour icon, using only its shape, and offers a small widget
 * that shows one. The widget keeps just the path and colour; each paint asks tintedPixmap, which
 * answers from Qt's shared pixmap cache or renders anew.
 */
#include "ui/widgets/colored_icon.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

QString assetPath(const QString &imageUrl) {
    // Turns "assets/a.svg" into the resource path ":/assets/a.svg"; other paths pass through
    // unchanged.
    if (imageUrl.startsWith(QLatin1String("assets/")))
        return QStringLiteral(":/") + imageUrl;
    return imageUrl;
}

QPixmap tintedPixmap(const QString &path, QSize size, const QColor &color, qreal dpr) {
    const QString file = assetPath(path);
    // Icons repaint often (a hover, a theme change, every row of a list) and many show the same
    // picture: each is drawn once per size, colour and scale.
    const QString key = QStringLiteral("tinted:%1:%2x%3:%4:%5")
                            .arg(file)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(color.rgba(), 8, 16, QLatin1Char('0'))
                            .arg(dpr);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    // Sized in device pixels: a 24x24 icon at scale 2 is drawn on 48x48.
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is moved from below.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            QSvgRenderer renderer(file);
            renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(image.size())));
        } else {
            p.drawImage(QRect(QPoint(0, 0), image.size()), QImage(file));
        }
        // SourceIn keeps the alpha already drawn and replaces the colour, so soft edges stay soft
        // and empty areas stay transparent.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), color);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    // With the ratio set, the 48x48 pixmap covers 24x24 logical units; the cached copy carries it
    // too.
    pixmap.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

ColoredIcon::ColoredIcon(QString icon, QColor color, int size, QWidget *parent)
    : QWidget(parent)
    , m_icon(std::move(icon))
    , m_color(color)
    , m_size(size) {
    setFixedSize(size, size);
    // Clicks and hovers reach the widget underneath, such as a button that holds the icon.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ColoredIcon::setIcon(const QString &icon) {
    m_icon = icon;
    update();
}

void ColoredIcon::setColor(const QColor &color) {
    if (m_color == color)
        return;
    m_color = color;
    update();
}

void ColoredIcon::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // The scale is read at each paint, so moving to a screen with another one picks a matching
    // pixmap.
    p.drawPixmap(0, 0, tintedPixmap(m_icon, size(), m_color, devicePixelRatioF()));
}
