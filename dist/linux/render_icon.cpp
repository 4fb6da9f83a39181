// Build tool: renders the application's SVG icon to the PNG sizes of the hicolor icon theme.
// Usage: reelvault_render_icon <icon.svg> <output directory> <size>...
// Writes <output directory>/<size>x<size>/apps/reelvault.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char *argv[]) {
    // No display is needed (or wanted) while building.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() < 4) {
        err << "usage: reelvault_render_icon <icon.svg> <output directory> <size>...\n";
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        err << "cannot read " << arguments.at(1) << "\n";
        return 1;
    }
    for (const QString &text : arguments.mid(3)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size <= 0 || size > 1024) {
            err << "not an icon size: " << text << "\n";
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
        }
        const QString directory =
            QDir(arguments.at(2)).filePath(QStringLiteral("%1x%1/apps").arg(size));
        QDir().mkpath(directory);
        const QString file = QDir(directory).filePath(QStringLiteral("reelvault.png"));
        if (!image.save(file)) {
            err << "cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
