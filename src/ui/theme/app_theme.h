#pragma once
// The theme mode, the interface language and the accent colour of the application. The mode and
// the language are not cached: each read asks the settings store, so whatever wrote them last
// is in force. ReelvaultApp owns the one instance and rebuilds the interface when it notifies;
// the theme switch of the navigation pane and the settings page change it.

#include "core/settings/storage_services.h"
#include "ui/theme/theme_data.h"

#include <QObject>

#include <memory>

class QWidget;

enum class ThemeMode { system = 0, light = 1, dark = 2 };

// The effects a native window can be given. The application only ever asks for `disabled`.
enum class WindowEffect { disabled, solid, transparent, aero, acrylic, mica, tabbed };

struct AppliedWindowEffect {
    WindowEffect effect = WindowEffect::disabled;
    QColor tint;
    bool dark = false;
};

class AppTheme final : public QObject {
    Q_OBJECT
public:
    // `storage` holds the chosen theme mode; it is required.
    explicit AppTheme(std::shared_ptr<StorageService> storage, QObject *parent = nullptr);

    ThemeMode mode() const;
    // Stores the mode's index under "themeMode", then notifies.
    void setMode(ThemeMode mode);

    StoredLocale locale() const;
    // Stores the locale's printed form ("en", "zh_TW") under "locale", then notifies.
    void setLocale(const StoredLocale &locale);

    QColor accentColor() const { return QColor::fromRgba(appcolors::kAccent); }

    ThemeData lightTheme(const QWidget *context) const { return buildLightTheme(context); }
    ThemeData darkTheme(const QWidget *context) const { return buildDarkTheme(context); }
    // Whether the theme in force is dark: the mode, or for `system` what the desktop uses.
    bool isDark() const;
    ThemeData currentTheme(const QWidget *context = nullptr) const {
        return isDark() ? darkTheme(context) : lightTheme(context);
    }

    // Hands `effect` to the native window with the tint of its kind (the mica background at 5 %
    // for solid and acrylic, transparent otherwise) and the dark flag of the theme in force.
    void setEffect(WindowEffect effect, QWidget *context);
    // The arguments of the last setEffect(), for diagnostics and tests.
    std::optional<AppliedWindowEffect> lastEffect() const { return m_lastEffect; }

    StorageService &storage() const { return *m_storage; }

    // Whether the desktop itself prefers dark colours (used by the `system` mode). Decided once,
    // from the platform's palette before the application sets its own.
    static bool systemPrefersDark();
    static void setSystemPrefersDark(bool dark);

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<StorageService> m_storage;
    std::optional<AppliedWindowEffect> m_lastEffect;
};
