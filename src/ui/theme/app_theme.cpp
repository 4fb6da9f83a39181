#include "ui/theme/app_theme.h"

#include "core/settings/storage_services.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace {
std::optional<bool> g_systemPrefersDark;
}

AppTheme::AppTheme(std::shared_ptr<StorageService> storage, QObject *parent)
    : QObject(parent)
    , m_storage(std::move(storage)) {
    systemPrefersDark(); // decide before the application palette replaces the platform's
}

ThemeMode AppTheme::mode() const {
    const int index = m_storage->themeMode();
    return index >= 0 && index <= 2 ? static_cast<ThemeMode>(index) : ThemeMode::light;
}

void AppTheme::setMode(ThemeMode mode) {
    m_storage->setThemeMode(static_cast<int>(mode));
    Q_EMIT changed();
}

StoredLocale AppTheme::locale() const {
    return m_storage->locale();
}

void AppTheme::setLocale(const StoredLocale &locale) {
    m_storage->setLocale(locale);
    Q_EMIT changed();
}

bool AppTheme::isDark() const {
    switch (mode()) {
    case ThemeMode::dark:
        return true;
    case ThemeMode::light:
        return false;
    case ThemeMode::system:
        break;
    }
    return systemPrefersDark();
}

void AppTheme::setEffect(WindowEffect effect, QWidget *context) {
    const ThemeData theme = currentTheme(context);
    QColor tint = Qt::transparent;
    if (effect == WindowEffect::solid || effect == WindowEffect::acrylic) {
        tint = theme.micaBackground;
        tint.setAlphaF(0.05f);
    }
    m_lastEffect = AppliedWindowEffect{effect, tint, theme.dark};
    // Qt draws every window opaque unless asked otherwise; "disabled" therefore means an opaque
    // window in the page colour. Blur-behind materials have no portable Qt counterpart, so the
    // other effects keep the window as it is.
    if (QWidget *window = context ? context->window() : nullptr;
        window && effect == WindowEffect::disabled) {
        window->setAttribute(Qt::WA_TranslucentBackground, false);
    }
}

bool AppTheme::systemPrefersDark() {
    if (!g_systemPrefersDark) {
        const QColor window = QGuiApplication::palette().color(QPalette::Window);
        g_systemPrefersDark = window.lightness() < 128;
    }
    return *g_systemPrefersDark;
}

void AppTheme::setSystemPrefersDark(bool dark) {
    g_systemPrefersDark = dark;
}
