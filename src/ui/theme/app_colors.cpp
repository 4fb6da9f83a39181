/*
 * Blends two colour sets channel by channel and supplies the fixed light and dark sets that the
 * theme builders store in ThemeData.
 */
#include "ui/theme/app_colors.h"

#include <cmath>

QColor lerpColor(const QColor &a, const QColor &b, double t) {
    // Rounds to nearest: 0 towards 255 at t = 0.5 is 127.5 and gives 128. t is not clamped, so
    // callers keep it within 0..1.
    const auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                  mix(a.alpha(), b.alpha()));
}

AppColor AppColor::lerp(const ThemeExtension *other, double t) const {
    // A null `other` also fails the cast and yields an unchanged copy.
    const auto *to = dynamic_cast<const AppColor *>(other);
    if (!to)
        return *this;
    return AppColor(
        lerpColor(surface, to->surface, t), lerpColor(surfaceSelected, to->surfaceSelected, t),
        lerpColor(textSecondary, to->textSecondary, t), lerpColor(textPrimary, to->textPrimary, t));
}

AppColor lightColorExtension() {
    return AppColor(QColor::fromRgba(0xFFF5F6F8), QColor::fromRgba(0xFFE2E5E9),
                    QColor::fromRgba(0xFF83899F), QColor::fromRgba(0xFF1D1F24));
}

AppColor darkColorExtension() {
    return AppColor(QColor::fromRgba(0xFF292E37), QColor::fromRgba(0xFF3B4350),
                    QColor::fromRgba(0xFF83899F), QColor::fromRgba(0xFFFFFFFF));
}
