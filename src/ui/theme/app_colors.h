#pragma once
// The application's own colour set carried by both themes (AppColor), the accent colour and the
// inactive grey. Read by every widget that paints with theme colours.

#include <QColor>

// Something a theme carries besides the toolkit's own settings. Only AppColor exists today; the
// base type lets lerp() tell an AppColor apart from any other extension.
class ThemeExtension {
public:
    virtual ~ThemeExtension() = default;
};

class AppColor final : public ThemeExtension {
public:
    AppColor() = default;
    AppColor(QColor surface, QColor surfaceSelected, QColor textSecondary, QColor textPrimary)
        : surface(surface)
        , surfaceSelected(surfaceSelected)
        , textSecondary(textSecondary)
        , textPrimary(textPrimary) {}

    QColor surface;
    QColor surfaceSelected;
    QColor textSecondary;
    QColor textPrimary;

    // Linear interpolation of each colour towards `other` by t (0 = this, 1 = other). Anything
    // that is not an AppColor leaves this unchanged.
    AppColor lerp(const ThemeExtension *other, double t) const;

    bool operator==(const AppColor &o) const {
        return surface == o.surface && surfaceSelected == o.surfaceSelected &&
               textSecondary == o.textSecondary && textPrimary == o.textPrimary;
    }
};

// Linear interpolation of two colours in ARGB, each channel rounded.
QColor lerpColor(const QColor &a, const QColor &b, double t);

AppColor lightColorExtension();
AppColor darkColorExtension();

namespace appcolors {
// Every shade of the accent (darkest ... lightest) is this one colour.
inline constexpr QRgb kAccent = 0xFF8522FB;
// Grey for inactive content: unselected pane icons, greyed rows, secondary lines.
inline constexpr QRgb kInactiveGrey = 0xFF717171;
// The 1-pixel borders of the pane header and the content area.
inline constexpr QRgb kBorderDark = 0xFF262C34;
inline constexpr QRgb kBorderLight = 0xFFE4E8EE;
} // namespace appcolors
