/*
 * Turns the choice of light or dark into everything the interface is painted with. A builder fills
 * a ThemeData for the screen of the given widget, and paletteFor() and styleSheetFor() then derive
 * the Qt palette and the style sheet from that same value, so widgets drawn from either agree. The
 * functions keep no state between calls, so a theme change means building the data again and
 * applying both results. The font list and body size are shared by the style sheet and uiFont().
 */
#include "ui/theme/theme_data.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {
constexpr double kTenFootDiagonalInches = 50.0;
}

QColor ThemeData::borderColor() const {
    return QColor::fromRgba(dark ? appcolors::kBorderDark : appcolors::kBorderLight);
}

QColor ThemeData::textColor() const {
    // Light text is black at alpha 0xE4 (228 of 255, about 89 %), so it takes on a little of
    // whatever lies beneath; dark text is fully opaque white.
    return dark ? QColor(Qt::white) : QColor::fromRgba(0xE4000000);
}

QColor ThemeData::dividerColor() const {
    return dark ? QColor::fromRgba(0x1FFFFFFF) : QColor::fromRgba(0x14000000);
}

bool isTenFootScreen(const QWidget *context) {
    // A null widget, or one without a screen, is judged by the primary screen; with no screen at
    // all the answer is false.
    const QScreen *screen =
        context && context->screen() ? context->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QSizeF mm = screen->physicalSize();
    // The size is in millimetres, hence 25.4 per inch. A 1210 x 680 mm panel has a diagonal of
    // about 1388 mm, or 54.6 inches, and counts; a 600 x 340 mm monitor gives about 27 inches and
    // does not. A screen that reports a size of zero gives 0 and does not count either.
    const double inches = std::hypot(mm.width(), mm.height()) / 25.4;
    return inches >= kTenFootDiagonalInches;
}

ThemeData buildLightTheme(const QWidget *context) {
    // The accent and the inactive grey are not set here: both themes keep the defaults of
    // ThemeData, so a change there reaches both.
    ThemeData t;
    t.dark = false;
    t.paneBackground = Qt::white;
    t.paneSectionHeader = {QColor::fromRgba(0x42000000), 16, 600};
    t.paneItemSelected = {t.accent, 0, 700};
    t.paneItemUnselected = {QColor::fromRgba(0xB7000000), 0, 400};
    t.focusGlowFactor = isTenFootScreen(context) ? 2.0 : 0.0;
    // Unset leaves the corner radius to the toolkit, whereas the dark theme's 0.0 is a real value
    // that asks for square corners.
    t.focusBorderRadius = std::nullopt;
    t.scaffoldBackground = Qt::white;
    t.micaBackground = Qt::white;
    t.appColor = lightColorExtension();
    return t;
}

ThemeData buildDarkTheme(const QWidget *context) {
    ThemeData t;
    t.dark = true;
    t.paneBackground = QColor::fromRgba(0xFF1D1F24);
    t.paneSectionHeader = {QColor::fromRgba(0x42FFFFFF), 16, 600};
    t.paneItemSelected = {Qt::white, 0, 700};
    // The same alpha as in the light theme, 0xB7 (183 of 255, about 72 %), over white instead of
    // black. Keep the pair in step so that unselected items are equally faint in both themes.
    t.paneItemUnselected = {QColor::fromRgba(0xB7FFFFFF), 0, 400};
    t.focusGlowFactor = isTenFootScreen(context) ? 2.0 : 0.0;
    t.focusBorderRadius = 0.0;
    t.scaffoldBackground = QColor::fromRgba(0xFF131417);
    t.micaBackground = Qt::black;
    t.appColor = darkColorExtension();
    return t;
}

QString cssColor(const QColor &c) {
    // Alpha is written on the 0..255 scale, not as a fraction: the light text colour 0xE4000000
    // becomes "rgba(0,0,0,228)".
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(c.alpha());
}

QStringList uiFontFamilies() {
    // Order matters: Qt takes the first family that is installed and turns to later ones for
    // characters it lacks, so the Japanese and Arabic faces stand last.
    return {QStringLiteral("Segoe UI Variable Text"), QStringLiteral("Segoe UI"),
            QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans CJK JP"),
            QStringLiteral("Noto Sans Arabic")};
}

QFont uiFont() {
    QFont font;
    font.setFamilies(uiFontFamilies());
    font.setPixelSize(kBodyFontPixels);
    return font;
}

QPalette paletteFor(const ThemeData &t) {
    QPalette p;
    const QColor text = t.textColor();
    const QColor base = t.dark ? QColor::fromRgba(0xFF1F2228) : QColor(Qt::white);
    const QColor button = t.dark ? QColor::fromRgba(0xFF2D3139) : QColor::fromRgba(0xFFFBFBFB);
    p.setColor(QPalette::Window, t.scaffoldBackground);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, t.appColor.surface);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, t.accent);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link,
               t.dark ? QColor::fromRgba(0xFF99EBFF) : QColor::fromRgba(0xFF005FB8));
    p.setColor(QPalette::ToolTipBase,
               t.dark ? QColor::fromRgba(0xFF2C2C2C) : QColor::fromRgba(0xFFF9F9F9));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, t.inactiveGrey);
    p.setColor(QPalette::Mid, t.borderColor());
    // The two-argument setColor() calls above write every colour group, the disabled one included.
    // This loop must therefore stay after them, or its grey would be overwritten with the normal
    // text colour.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, t.inactiveGrey);
    return p;
}

QString styleSheetFor(const ThemeData &t) {
    const QString text = cssColor(t.textColor());
    const QString accent = cssColor(t.accent);
    // lighter() and darker() scale the HSV value by the given percentage. The accent has value
    // 251, so darker(112) gives about 224; lighter(112) would pass 255, and Qt then caps the value
    // and lowers the saturation instead.
    const QString accentHover = cssColor(t.accent.lighter(112));
    const QString accentPressed = cssColor(t.accent.darker(112));
    const QString control =
        t.dark ? QStringLiteral("rgba(255,255,255,15)") : QStringLiteral("rgba(255,255,255,179)");
    const QString controlHover =
        t.dark ? QStringLiteral("rgba(255,255,255,21)") : QStringLiteral("rgba(249,249,249,128)");
    const QString controlBorder =
        t.dark ? QStringLiteral("rgba(255,255,255,24)") : QStringLiteral("rgba(0,0,0,30)");
    const QString input =
        t.dark ? QStringLiteral("rgba(255,255,255,11)") : QStringLiteral("rgba(255,255,255,179)");
    const QString subtle =
        t.dark ? QStringLiteral("rgba(255,255,255,15)") : QStringLiteral("rgba(0,0,0,10)");
    const QString grey = cssColor(t.inactiveGrey);
    const QString scroll =
        t.dark ? QStringLiteral("rgba(255,255,255,110)") : QStringLiteral("rgba(0,0,0,110)");
    // The separator closes one quoted name and opens the next, and the outer quotes complete the
    // first and last. Quoting keeps names with spaces whole.
    const QString family = QStringLiteral("\"") + uiFontFamilies().join(QStringLiteral("\", \"")) +
                           QStringLiteral("\"");

    QString css;
    // This rule matches every widget and must come first: type selectors weigh the same, so a
    // later rule for a specific class wins where both set a property.
    css += QStringLiteral("QWidget { font-family: %1; font-size: %2px; color: %3; }\n")
               .arg(family, QString::number(kBodyFontPixels), text);
    css += QStringLiteral("QToolTip { background: %1; color: %2; border: 1px solid %3; padding: "
                          "4px 8px; border-radius: 4px; }\n")
               .arg(cssColor(paletteFor(t).color(QPalette::ToolTipBase)), text, controlBorder);
    // Standard and accent buttons: 4 px corners, a hairline border, a slightly lighter face on
    // hover.
    css += QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 4px; "
                          "padding: 5px 12px; min-height: 20px; }\n"
                          "QPushButton:hover { background: %3; }\n"
                          "QPushButton:pressed { color: %4; }\n"
                          "QPushButton:disabled { color: %4; }\n"
                          "QPushButton:focus { border: 2px solid %5; }\n")
               .arg(control, controlBorder, controlHover, grey, text);
    // Applies to buttons whose dynamic property "accent" is true; the attribute makes the selector
    // outweigh the plain button rule. Qt evaluates it when the widget is styled, so a later change
    // of the property needs a restyle. The pressed rule follows the hover rule because a button
    // under the mouse matches both, and the last one wins.
    css +=
        QStringLiteral(
            "QPushButton[accent=\"true\"] { background: %1; color: white; border: 1px solid %1; }\n"
            "QPushButton[accent=\"true\"]:hover { background: %2; border-color: %2; }\n"
            "QPushButton[accent=\"true\"]:pressed { background: %3; color: rgba(255,255,255,200); "
            "}\n")
            .arg(accent, accentHover, accentPressed);
    css += QStringLiteral("QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QSpinBox { background: "
                          "%1; border: 1px solid %2; border-bottom: 1px solid %3; border-radius: "
                          "4px; padding: 4px 8px; selection-background-color: %4; }\n"
                          "QLineEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QSpinBox:focus "
                          "{ border-bottom: 2px solid %4; }\n")
               .arg(input, controlBorder, grey, accent);
    // Fluent check boxes and radio buttons drawn by the sheet, so they show in both themes.
    const QString outline =
        t.dark ? QStringLiteral("rgba(255,255,255,150)") : QStringLiteral("rgba(0,0,0,115)");
    // Both radio states have the same outer size, so checking one does not shift its label: 16 + 2
    // x 1 = 18 px unchecked and 8 + 2 x 5 = 18 px checked. The radius of 9 px is half of that and
    // makes a circle; the thick accent border leaves the inner background as the dot.
    css +=
        QStringLiteral("QCheckBox, QRadioButton { spacing: 8px; }\n"
                       "QCheckBox::indicator { width: 16px; height: 16px; border-radius: 4px; "
                       "border: 1px solid %1; background: transparent; }\n"
                       "QCheckBox::indicator:hover { border-color: %2; }\n"
                       "QCheckBox::indicator:checked { border-color: %3; background: %3; image: "
                       "url(:/assets/svg/ic_check.svg); }\n"
                       "QRadioButton::indicator { width: 16px; height: 16px; border-radius: 9px; "
                       "border: 1px solid %1; background: transparent; }\n"
                       "QRadioButton::indicator:hover { border-color: %2; }\n"
                       "QRadioButton::indicator:checked { border: 5px solid %3; width: 8px; "
                       "height: 8px; background: %4; }\n")
            .arg(outline, text, accent, t.dark ? QStringLiteral("black") : QStringLiteral("white"));
    // The arrow buttons are collapsed to nothing, and the 24 px minimum keeps the handle large
    // enough to grab in long content.
    css += QStringLiteral(
               "QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }\n"
               "QScrollBar::handle:vertical { background: %1; border-radius: 2px; min-height: "
               "24px; }\n"
               "QScrollBar:horizontal { background: transparent; height: 8px; margin: 2px; }\n"
               "QScrollBar::handle:horizontal { background: %1; border-radius: 2px; min-width: "
               "24px; }\n"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }\n"
               "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }\n")
               .arg(scroll);
    css +=
        QStringLiteral(
            "QProgressBar { background: %1; border: none; border-radius: 2px; max-height: 4px; }\n"
            "QProgressBar::chunk { background: %2; border-radius: 2px; }\n")
            .arg(subtle, accent);
    // The negative margin lets the handle reach 5 px beyond the groove on both sides: 4 + 5 + 5 =
    // 14 px, its height. Without it the handle would be confined to the 4 px groove.
    css += QStringLiteral(
               "QSlider::groove:horizontal { height: 4px; background: %1; border-radius: 2px; }\n"
               "QSlider::sub-page:horizontal { background: %2; border-radius: 2px; }\n"
               "QSlider::handle:horizontal { background: %2; width: 14px; height: 14px; margin: "
               "-5px 0; border-radius: 7px; border: 3px solid %3; }\n")
               .arg(subtle, accent, t.dark ? QStringLiteral("#454545") : QStringLiteral("white"));
    // Menus take the tooltip background from the palette, so the two kinds of popup change
    // together.
    css += QStringLiteral(
               "QMenu { background: %1; border: 1px solid %2; border-radius: 8px; padding: 4px; }\n"
               "QMenu::item { padding: 6px 24px 6px 12px; border-radius: 4px; }\n"
               "QMenu::item:selected { background: %3; }\n")
               .arg(cssColor(paletteFor(t).color(QPalette::ToolTipBase)), controlBorder, subtle);
    css += QStringLiteral("QScrollArea { background: transparent; border: none; }\n");
    return css;
}
