/*
 * The constructor scales the logo for the screen's pixel ratio, lays it out beside the text and
 * starts in the light theme; setDark() can then be called at any time to recolour the text.
 */
#include "ui/widgets/logo_with_text.h"

#include "ui/widgets/asset_images.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kLogoHeight = 55;
}

LogoWithText::LogoWithText(QWidget *parent)
    : QWidget(parent)
    , m_logo(new QLabel(this))
    , m_text(new QLabel(QStringLiteral("Reelvault"), this)) {
    const QPixmap logo = QPixmap::fromImage(asset_images::image(asset_images::kLogo));
    const qreal dpr = devicePixelRatioF();
    // Scaled in device pixels and then tagged with the ratio, so it stays sharp: at a ratio of 2
    // the image is 110 pixels high and shows at 55.
    QPixmap scaled = logo.scaledToHeight(qRound(kLogoHeight * dpr), Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr);
    m_logo->setPixmap(scaled);
    m_logo->setFixedHeight(kLogoHeight);
    m_logo->setAccessibleName(QCoreApplication::translate("Accessibility", "Reelvault logo"));
    m_text->setObjectName(QStringLiteral("logoText"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_logo);
    layout->addWidget(m_text);
    layout->addStretch();
    setDark(false);
}

// Each call replaces the label's whole style sheet, which is why the font is repeated along with
// the colour.
void LogoWithText::setDark(bool dark) {
    m_text->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 700; color: %1;")
                              .arg(dark ? QStringLiteral("white") : QStringLiteral("black")));
}
