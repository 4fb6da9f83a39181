#pragma once
// The program's own pictures that the first frame paints (the banner, the logo) and its icon,
// decoded on a pool thread while the window is being built instead of on the window's thread
// in the middle of the first frame.

#include <QIcon>
#include <QImage>
#include <QString>

namespace asset_images {

inline const QString kBanner = QStringLiteral(":/assets/images/banner.png");
inline const QString kLogo = QStringLiteral(":/assets/images/logo.png");
inline const QString kApplicationIcon = QStringLiteral(":/assets/images/appIcon.ico");

// Starts decoding the pictures above in the background. Call once, early, on the window's
// thread; calling it again does nothing.
void preload();

// The picture at `resource`, decoded: the background decode's result (waiting for it when it
// is still running) or, without one, decoded now. Kept for the program's life. Window's thread
// only.
QImage image(const QString &resource);

// The application's icon with every size its file holds (the window's and the tray's).
QIcon applicationIcon();

} // namespace asset_images
