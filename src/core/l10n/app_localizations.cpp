/*
 * Turns a locale string into a catalogue of interface texts and answers single texts from it.
 * lookupAppLocalizations() parses the string into a LocaleCode, chooses a text set and builds an
 * AppLocalizations, whose constructor loads the compiled file into a translator. The getters then
 * go through text(), which finds the key's row in keys() and asks that translator, with the
 * English text as the fallback. Copies of a catalogue share one translator. The tables are
 * function-local statics, built on first use and constant afterwards.
 */
#include "core/l10n/app_localizations.h"
#include "core/util/log_categories.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// Deprecated subtags and their replacements, as the IANA language subtag registry lists them.
const QHash<QString, QString> &deprecatedLanguages() {
    static const QHash<QString, QString> map{
        {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")},
        {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
        {QStringLiteral("tgl"), QStringLiteral("tl")},
        {QStringLiteral("mya"), QStringLiteral("my")},
        {QStringLiteral("zsm"), QStringLiteral("ms")},
    };
    return map;
}

const QHash<QString, QString> &deprecatedRegions() {
    static const QHash<QString, QString> map{
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")},
    };
    return map;
}

// The languages with a text set; zh is read from the Simplified Chinese set.
const QStringList &supportedLanguages() {
    // These are bare language codes, not file names: "zh" here stands for the sets "zh_CN" and
    // "zh_TW" in textSets(). A new language needs an entry in both lists, or
    // lookupAppLocalizations() throws for it.
    static const QStringList languages{
        QStringLiteral("ar"), QStringLiteral("bn"), QStringLiteral("de"), QStringLiteral("en"),
        QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("hi"), QStringLiteral("id"),
        QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("ko"), QStringLiteral("ms"),
        QStringLiteral("my"), QStringLiteral("pt"), QStringLiteral("ru"), QStringLiteral("th"),
        QStringLiteral("tl"), QStringLiteral("tr"), QStringLiteral("vi"), QStringLiteral("zh"),
    };
    return languages;
}

} // namespace

UnsupportedLocaleError::UnsupportedLocaleError(const QString &locale)
    : std::runtime_error(
          QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\". This "
                         "is likely an issue with the localizations generation tool.")
              .arg(locale)
              .toStdString()) {}

// Splits at "_", "-", "." and "@", takes the first part as the language and looks for a region in
// at most the next two. Input without a region leaves countryCode empty; nothing is reported for
// malformed input.
LocaleCode LocaleCode::parse(const QString &locale) {
    static const QRegularExpression separator(QStringLiteral("[_\\-.@]"));
    const QStringList parts = locale.trimmed().split(separator);
    LocaleCode code;
    code.languageCode = parts.value(0).toLower();
    // The region follows the language, possibly after a four-letter script ("zh-Hant-TW");
    // an encoding or modifier ("en_US.UTF-8", "de_DE@euro") ends the search.
    for (qsizetype i = 1; i < parts.size() && i <= 2; ++i) {
        const QString &part = parts.at(i);
        if (part.size() == 4 && i == 1)
            continue;
        // A region is two characters, or three starting with a digit, as in "es-419". In
        // "en.UTF-8" the part "UTF" is neither, so the search ends with no country.
        if (part.size() == 2 || (part.size() == 3 && part.front().isDigit()))
            code.countryCode = part.toUpper();
        break;
    }
    // The lookups come after the case folding because the tables hold lower-case languages and
    // upper-case regions. A code that is not listed is its own default: "IN" becomes "in" and then
    // "id", while "de" stays "de".
    code.languageCode = deprecatedLanguages().value(code.languageCode, code.languageCode);
    code.countryCode = deprecatedRegions().value(code.countryCode, code.countryCode);
    return code;
}

QString LocaleCode::name() const {
    return countryCode.isEmpty() ? languageCode : languageCode + u'_' + countryCode;
}

const QList<AppLocalizations::KeyInfo> &AppLocalizations::keys() {
    // Expands the same macro as the Key enum, so a row's position equals its key's enum value.
    // text() indexes the list that way; sorting or filtering the rows here would give getters the
    // wrong texts.
    static const QList<KeyInfo> list{
#define REELVAULT_L10N_INFO(getter, key, english) {Key::getter, key, english},
        REELVAULT_L10N_KEYS(REELVAULT_L10N_INFO)
#undef REELVAULT_L10N_INFO
    };
    return list;
}

const QStringList &AppLocalizations::textSets() {
    static const QStringList sets{
        QStringLiteral("ar"), QStringLiteral("bn"),    QStringLiteral("de"),
        QStringLiteral("en"), QStringLiteral("es"),    QStringLiteral("fr"),
        QStringLiteral("hi"), QStringLiteral("id"),    QStringLiteral("it"),
        QStringLiteral("ja"), QStringLiteral("ko"),    QStringLiteral("ms"),
        QStringLiteral("my"), QStringLiteral("pt"),    QStringLiteral("ru"),
        QStringLiteral("th"), QStringLiteral("tl"),    QStringLiteral("tr"),
        QStringLiteral("vi"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW"),
    };
    return sets;
}

QString AppLocalizations::resourcePath(const QString &textSet) {
    return QStringLiteral(":/i18n/reelvault_%1.qm").arg(textSet);
}

AppLocalizations::AppLocalizations(const QString &localeName, const QString &textSet)
    : m_localeName(localeName)
    , m_textSet(textSet)
    , m_translator(std::make_shared<QTranslator>()) {
    // A failed load is not an error for the caller: the translator stays empty, so text() finds no
    // translation and returns the English text for each key.
    if (!m_translator->load(resourcePath(textSet)))
        qCWarning(lcL10n) << "l10n: cannot load the text set" << textSet << "- showing English";
}

bool AppLocalizations::isLoaded() const {
    return !m_translator->isEmpty();
}

QString AppLocalizations::text(Key key) const {
    const KeyInfo &info = keys().at(static_cast<qsizetype>(key));
    // The arguments must equal the context, source text and comment of the message in the .ts
    // file. Changing an English text in the key list alone makes the lookup miss, and the getter
    // then shows English in all languages.
    const QString translated = m_translator->translate(kContext, info.englishText, info.name);
    return translated.isEmpty() ? QString::fromUtf8(info.englishText) : translated;
}

bool AppLocalizationsDelegate::supported(const QString &locale) {
    return supportedLanguages().contains(LocaleCode::parse(locale).languageCode);
}

AppLocalizations AppLocalizationsDelegate::load(const QString &locale) {
    return lookupAppLocalizations(locale);
}

AppLocalizations lookupAppLocalizations(const QString &locale) {
    const LocaleCode code = LocaleCode::parse(locale);
    if (code.languageCode == u"zh") {
        if (code.countryCode == u"CN")
            return AppLocalizations(QStringLiteral("zh_CN"), QStringLiteral("zh_CN"));
        if (code.countryCode == u"TW")
            return AppLocalizations(QStringLiteral("zh_TW"), QStringLiteral("zh_TW"));
        // The locale name and the text set differ here: "zh_HK" gives a catalogue named "zh" that
        // reads the zh_CN file. Code that needs the file name has to use textSet(), not
        // localeName().
        return AppLocalizations(QStringLiteral("zh"), QStringLiteral("zh_CN"));
    }
    // The country is dropped, so "en_US" and "en_GB" both give the catalogue named "en".
    if (supportedLanguages().contains(code.languageCode))
        return AppLocalizations(code.languageCode, code.languageCode);
    throw UnsupportedLocaleError(locale);
}

// The comparison is exact and case-sensitive: "Audio" is translated, "audio" comes back unchanged.
QString getNameL10n(const QString &name, const AppLocalizations &l10n) {
    if (name == u"All")
        return l10n.allFiles();
    if (name == u"Audio")
        return l10n.audio();
    if (name == u"Video")
        return l10n.video();
    if (name == u"Playlist")
        return l10n.playlist();
    if (name == u"Collections")
        return l10n.collections();
    if (name == u"Download")
        return l10n.download();
    return name;
}
