#pragma once
// The light and dark theme data: the toolkit-level settings of each theme (pane, page, focus)
// with the AppColor extension, and how they become a palette and a style sheet. Built by
// AppTheme; applied by ReelvaultApp, read by widgets that paint themselves.

#include "ui/theme/app_colors.h"

#include <QFont>
#include <QPalette>
#include <QString>

#include <optional>

class QWidget;

struct TextStyle {
    QColor color;
    int size = 14;    // logical pixels; 0 = the application's default size
    int weight = 400; // CSS weight, 100..900
};

struct ThemeData {
    bool dark = false; // brightness
    QColor accent = QColor::fromRgba(appcolors::kAccent);
    QColor inactiveGrey = QColor::fromRgba(appcolors::kInactiveGrey);
    QColor paneBackground;
    TextStyle paneSectionHeader;
    TextStyle paneItemSelected;
    TextStyle paneItemUnselected;
    double focusGlowFactor = 0.0;
    std::optional<double> focusBorderRadius; // none = the toolkit's default
    QColor scaffoldBackground;
    QColor micaBackground;
    AppColor appColor;

    // The border colour of the pane header and of the content area.
    QColor borderColor() const;
    // Body text colour and the faint separator line.
    QColor textColor() const;
    QColor dividerColor() const;
};

// True when `context` is on a screen large enough to be used from across a room.
bool isTenFootScreen(const QWidget *context);

ThemeData buildLightTheme(const QWidget *context);
ThemeData buildDarkTheme(const QWidget *context);

// The palette and the application-wide style sheet of a theme: a Fluent look (Segoe-like type
// ramp, 4 px rounded controls, accent-filled primary buttons, thin scroll bars).
QPalette paletteFor(const ThemeData &theme);
QString styleSheetFor(const ThemeData &theme);
// The font family list the application uses, best first.
QStringList uiFontFamilies();
// The body text size of the style sheet, in pixels.
inline constexpr int kBodyFontPixels = 14;
// The style sheet's body font as the application font: text measured or drawn before a widget
// is styled (in constructors, by delegates) uses the same face, so it is loaded once.
QFont uiFont();

// "#AARRGGBB" is not understood by style sheets; this gives "rgba(r,g,b,a)".
QString cssColor(const QColor &color);
