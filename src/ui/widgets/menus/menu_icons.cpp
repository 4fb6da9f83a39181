/*
 * Builds the menu icons from inline SVG. menuGlyphIcon() asks renderGlyph() for one pixmap per
 * device pixel ratio; renderGlyph() wraps the shapes from glyphSvg() in a common SVG root and
 * rasterises them. Colour, line width and round ends are set on that root and inherited by the
 * shapes, so a new glyph needs only its outline in the 24 x 24 box.
 */
#include "ui/widgets/menus/menu_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {
// 24 x 24 outlines in the style of the application's other line icons; "currentColor" becomes
// the requested colour.
const char *glyphSvg(MenuGlyph glyph) {
    switch (glyph) {
    case MenuGlyph::folder:
        return "<path d='M3.75 7.25v10.5c0 1.1.9 2 2 2h12.5c1.1 0 2-.9 2-2v-8c0-1.1-.9-2-2-2h-6.4"
               "l-1.8-2.1c-.4-.4-.9-.65-1.5-.65H5.75c-1.1 0-2 .9-2 2.25z'/>";
    case MenuGlyph::openFolder:
        // An open folder: where the file lies, shown in the file manager.
        return "<path d='M3.75 17.5V6.25c0-.8.7-1.5 1.5-1.5h3.6l1.8 2h6.6c.8 0 1.5.7 1.5 1.5v1.5'/>"
               "<path d='M3.75 17.5l2.3-6.4c.2-.6.8-1 1.4-1h12.3c.7 0 1.2.7 1 1.3l-2.1 6.1"
               "c-.2.6-.8 1-1.4 1H5.25c-.8 0-1.5-.7-1.5-1z'/>";
    case MenuGlyph::copy:
        return "<rect x='8.25' y='8.25' width='12' height='12' rx='2'/>"
               "<path d='M15.75 8.25v-2.5c0-1.1-.9-2-2-2h-8c-1.1 0-2 .9-2 2v8c0 1.1.9 2 2 2h2.5'/>";
    case MenuGlyph::remove:
        return "<path d='M4.5 6.75h15M9.75 6.75V5c0-.7.6-1.25 1.25-1.25h2c.7 0 1.25.55 1.25 1.25"
               "v1.75M6.25 6.75l.8 12c.1 1 .9 1.5 1.8 1.5h6.3c.9 0 1.7-.6 1.8-1.5l.8-12"
               "M10.25 10.5v6M13.75 10.5v6'/>";
    case MenuGlyph::share:
        return "<circle cx='17.5' cy='5.75' r='2.25'/><circle cx='6.5' cy='12' r='2.25'/>"
               "<circle cx='17.5' cy='18.25' r='2.25'/><path d='M8.5 10.9l7-4M8.5 13.1l7 4'/>";
    case MenuGlyph::retry:
        return "<path d='M19.25 12a7.25 7.25 0 1 1-2.1-5.1'/><path d='M19.25 4.75v4.5h-4.5'/>";
    }
    // Reached only by a value outside the enum; the result is a fully transparent icon.
    return "";
}

QPixmap renderGlyph(MenuGlyph glyph, const QColor &color, int size, qreal dpr) {
    const QString svg =
        QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' "
                       "viewBox='0 0 24 24' fill='none' stroke='%1' stroke-width='1.5' "
                       "stroke-linecap='round' stroke-linejoin='round'>%2</svg>")
            .arg(color.name(), QString::fromLatin1(glyphSvg(glyph)));
    QSvgRenderer renderer(svg.toUtf8());
    // `size` is in logical pixels: 16 at a ratio of 2 gives a 32 x 32 pixmap.
    QPixmap pixmap(QSize(size, size) * dpr);
    // A new pixmap's content is undefined, so it is cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixmap.width(), pixmap.height()));
    painter.end();
    // Set only after painting: the rectangle above is in device pixels, and an earlier ratio would
    // scale the painter too, pushing most of the glyph outside.
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}
} // namespace

QIcon menuGlyphIcon(MenuGlyph glyph, const QColor &color) {
    QIcon icon;
    for (const qreal dpr : {1.0, 2.0})
        icon.addPixmap(renderGlyph(glyph, color, 16, dpr));
    return icon;
}
