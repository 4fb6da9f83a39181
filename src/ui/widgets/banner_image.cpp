/*
 * Paints the banner picture across a strip of fixed height, filling it completely.
 */
#include "ui/widgets/banner_image.h"

#include "ui/widgets/asset_images.h"

#include <QPainter>

BannerImage::BannerImage(QWidget *parent)
    : QWidget(parent)
    , m_image(asset_images::image(asset_images::kBanner)) {
    setObjectName(QStringLiteral("bannerImage"));
    setFixedHeight(kHeight);
}

void BannerImage::paintEvent(QPaintEvent *) {
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The larger scale factor wins: a 1000x100 picture in an 800x65 strip becomes 800x80, and y =
    // (65 - 80) / 2 = -7.5 cuts 7.5 off top and bottom.
    const QSizeF scaled = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2,
                        scaled.width(), scaled.height());
    painter.drawImage(target, m_image);
}
