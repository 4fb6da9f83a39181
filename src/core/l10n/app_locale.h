#pragma once
// The interface languages the application offers, in the order of the language menu. The
// settings page lists them and stores the chosen one's name under the "locale" setting.

#include <QList>
#include <QString>

struct AppLocale {
    QString languageCode;
    QString displayName; // written in the language itself
    QString countryCode; // empty except for the two Chinese entries

    // The form stored in the settings: "en", or "zh_CN" when a country is set.
    QString name() const {
        return countryCode.isEmpty() ? languageCode : languageCode + u'_' + countryCode;
    }

    // Locale equality: display names do not take part.
    bool operator==(const AppLocale &other) const {
        return languageCode == other.languageCode && countryCode == other.countryCode;
    }
};

// The 19 offered languages. Burmese and Tagalog texts exist in the catalogue but are not
// offered here, so the application never selects them.
const QList<AppLocale> &supportedLocales();

// The first offered entry equal to `locale` ("en", "zh_CN", "zh-TW"; deprecated codes are
// normalised), or the English entry when no entry matches.
AppLocale appLocaleFor(const QString &locale);
