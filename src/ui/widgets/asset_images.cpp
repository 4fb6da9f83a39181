#include "ui/widgets/asset_images.h"

#include "ui/theme/theme_data.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QFuture>
#include <QHash>
#include <QImageReader>
#include <QList>
#include <QPixmap>
#include <QtConcurrent>

namespace asset_images {
namespace {

// Every image a file holds (an icon file holds one per size). The format is the file's suffix:
// a reader left to find it out loads every image plug-in to ask it.
QList<QImage> decodeAll(const QString &resource) {
    QList<QImage> images;
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    do {
        QImage image;
        if (!reader.read(&image))
            break;
        images.append(std::move(image));
    } while (reader.jumpToNextImage());
    return images;
}

QHash<QString, QFuture<QList<QImage>>> &decodes() {
    static QHash<QString, QFuture<QList<QImage>>> all;
    return all;
}

const QList<QImage> &images(const QString &resource) {
    static QHash<QString, QList<QImage>> done;
    const auto found = done.constFind(resource);
    if (found != done.cend())
        return *found;
    const QFuture<QList<QImage>> pending = decodes().take(resource);
    return *done.insert(resource, pending.isValid() ? pending.result() : decodeAll(resource));
}

} // namespace

// The font database's list of the system's fonts (fontconfig's scan) and the fallbacks of the
// interface's families are shared by every thread; the first text measured on the window's
// thread would otherwise wait for both.
void readFonts() {
    QFont font;
    font.setFamilies(uiFontFamilies());
    font.setPixelSize(14);
    QFontMetrics(font).height();
}

void preload() {
    if (!decodes().isEmpty())
        return;
    static QFuture<void> fonts = QtConcurrent::run(&readFonts);
    // The application icon is not among them: the window and the tray take it after the first
    // frame, and its reader loads every image plug-in.
    for (const QString &resource : {kBanner, kLogo})
        decodes().insert(resource, QtConcurrent::run(&decodeAll, resource));
}

QImage image(const QString &resource) {
    const QList<QImage> &all = images(resource);
    return all.isEmpty() ? QImage() : all.first();
}

QIcon applicationIcon() {
    static const QIcon icon = [] {
        QIcon made;
        for (const QImage &size : images(kApplicationIcon))
            made.addPixmap(QPixmap::fromImage(size));
        return made;
    }();
    return icon;
}

} // namespace asset_images
