/*
 * Holds the languages the menu offers and finds the one a locale string stands for. appLocaleFor()
 * splits the string with LocaleCode::parse(), then searches supportedLocales() twice: first for
 * language and country together, then for the language alone. The order of the list therefore
 * decides more than the menu, since both the second search and the final fallback take the
 * earliest entry that will do.
 */
#include "core/l10n/app_locale.h"

#include "core/l10n/app_localizations.h"

const QList<AppLocale> &supportedLocales() {
    static const QList<AppLocale> locales{
        {QStringLiteral("en"), QStringLiteral("English"), {}},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt"), {}},
        {QStringLiteral("de"), QStringLiteral("Deutsch"), {}},
        {QStringLiteral("es"), QStringLiteral("Español"), {}},
        {QStringLiteral("fr"), QStringLiteral("Français"), {}},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी / Hindī"), {}},
        {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia"), {}},
        {QStringLiteral("it"), QStringLiteral("Italiano"), {}},
        {QStringLiteral("ja"), QStringLiteral("日本語"), {}},
        {QStringLiteral("ko"), QStringLiteral("한국어"), {}},
        {QStringLiteral("ms"), QStringLiteral("Bahasa Melayu"), {}},
        {QStringLiteral("pt"), QStringLiteral("Português"), {}},
        {QStringLiteral("ru"), QStringLiteral("Русский"), {}},
        {QStringLiteral("th"), QStringLiteral("ไทย"), {}},
        {QStringLiteral("tr"), QStringLiteral("Türkçe"), {}},
        {QStringLiteral("zh"), QStringLiteral("简体中文"), QStringLiteral("CN")},
        {QStringLiteral("zh"), QStringLiteral("繁體中文"), QStringLiteral("TW")},
        {QStringLiteral("ar"), QStringLiteral("العربية"), {}},
        {QStringLiteral("bn"), QStringLiteral("বাঙালি"), {}},
    };
    return locales;
}

AppLocale appLocaleFor(const QString &locale) {
    const LocaleCode code = LocaleCode::parse(locale);
    const QList<AppLocale> &locales = supportedLocales();
    for (const AppLocale &entry : locales) {
        // An entry without a country matches here only if the string names none either: "en"
        // matches at once, "en_US" is left to the second search.
        if (entry.languageCode == code.languageCode && entry.countryCode == code.countryCode)
            return entry;
    }
    // "zh" alone, or a country the menu does not offer: the first entry of the language.
    for (const AppLocale &entry : locales) {
        if (entry.languageCode == code.languageCode)
            return entry;
    }
    // Relies on English staying first in the list. "my" ends here, as it has no entry.
    return locales.constFirst();
}
