/*
 * The severity passed at construction picks a pair of colours and a glyph character. The
 * constructor bakes the glyph's colours into a style sheet, while paintEvent() looks the
 * background up again from the stored severity and theme flag, both fixed for the bar's life.
 * Closing only hides the widget and emits closed(), so whoever owns the bar decides whether to
 * delete it.
 */
#include "ui/widgets/info_bar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {
// `background` fills the strip in paintEvent(); `glyph` colours the round badge behind the white
// character.
struct Colors {
    QColor background;
    QColor glyph;
};

// Only the background depends on the theme; the badge colour is the same in both. `info` leaves
// the switch and shares the final return with any value outside the enum.
Colors colorsFor(InfoBar::Severity severity, bool dark) {
    switch (severity) {
    case InfoBar::Severity::success:
        return {dark ? QColor(0x39, 0x3D, 0x1B) : QColor(0xDF, 0xF6, 0xDD),
                QColor(0x0F, 0x7B, 0x0F)};
    case InfoBar::Severity::warning:
        return {dark ? QColor(0x43, 0x35, 0x19) : QColor(0xFF, 0xF4, 0xCE),
                QColor(0x9D, 0x5D, 0x00)};
    case InfoBar::Severity::error:
        return {dark ? QColor(0x44, 0x27, 0x26) : QColor(0xFD, 0xE7, 0xE9),
                QColor(0xC4, 0x2B, 0x1C)};
    case InfoBar::Severity::info:
        break;
    }
    return {dark ? QColor(0x2B, 0x2B, 0x2B) : QColor(0xF6, 0xF6, 0xF6), QColor(0x00, 0x5F, 0xB8)};
}

// Warning and error share "!", so only their colours tell them apart.
QString glyphFor(InfoBar::Severity severity) {
    switch (severity) {
    case InfoBar::Severity::success:
        return QStringLiteral("\u2714");
    case InfoBar::Severity::warning:
    case InfoBar::Severity::error:
        return QStringLiteral("!");
    case InfoBar::Severity::info:
        break;
    }
    return QStringLiteral("i");
}
} // namespace

InfoBar::InfoBar(const QString &text, Severity severity, bool dark, QWidget *parent)
    : QWidget(parent)
    , m_severity(severity)
    , m_dark(dark)
    , m_glyph(new QLabel(glyphFor(severity), this))
    , m_text(new QLabel(text, this))
    , m_close(new QToolButton(this)) {
    setObjectName(QStringLiteral("infoBar"));
    setAccessibleName(text);
    const Colors colors = colorsFor(severity, dark);
    // A 20 by 20 label with a 10px corner radius comes out as a circle; change the size and the
    // radius together.
    m_glyph->setFixedSize(20, 20);
    m_glyph->setAlignment(Qt::AlignCenter);
    m_glyph->setStyleSheet(QStringLiteral("background: %1; color: white; border-radius: 10px;"
                                          " font-size: 11px; font-weight: 700;")
                               .arg(colors.glyph.name()));
    m_text->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600;"));
    m_close->setText(QStringLiteral("\u2715"));
    m_close->setAccessibleName(QCoreApplication::translate("Accessibility", "Close"));
    m_close->setToolTip(QCoreApplication::translate("Accessibility", "Close"));
    m_close->setAutoRaise(true);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setStyleSheet(
        QStringLiteral("QToolButton { border: none; padding: 4px 8px; border-radius: 4px; }"
                       "QToolButton:hover { background: rgba(127,127,127,40); }"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 8, 8, 8);
    layout->setSpacing(12);
    layout->addWidget(m_glyph);
    // The stretch factor gives the message all spare width, which keeps the close button at the
    // far end.
    layout->addWidget(m_text, 1);
    layout->addWidget(m_close);
    // The bar is already hidden when closed() is emitted.
    connect(m_close, &QToolButton::clicked, this, [this] {
        hide();
        Q_EMIT closed();
    });
}

QString InfoBar::text() const {
    return m_text->text();
}

void InfoBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Insetting by half a pixel puts the one-pixel outline on whole pixels: at a width of 100 the
    // path runs from 0.5 to 99.5, so the stroke covers 0 to 1 and 99 to 100 without being clipped.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.fillPath(path, colorsFor(m_severity, m_dark).background);
    p.setPen(m_dark ? QColor(0, 0, 0, 60) : QColor(0, 0, 0, 20));
    p.drawPath(path);
}
