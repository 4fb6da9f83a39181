/*
 * Checks how a locale string becomes a set of interface texts, and how a language switch reaches
 * the application. The first tests are plain lookups: a string is parsed into language and
 * country, matched to a text set and loaded. The next ones read the compiled catalogues key by
 * key. The last two work on process-wide state, namely the installed translators, the default
 * QLocale and the service behind l10n(), so what they leave behind would be seen by any test added
 * after them.
 */
#include "core/l10n/app_locale.h"
#include "core/l10n/app_localizations.h"
#include "core/l10n/localization_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Counts the LanguageChange events the application object receives.
class LanguageChangeCounter final : public QObject {
public:
    // The test relies on whether this grows, not by how much, because Qt sends the event both when
    // a translator is installed and when one is removed.
    int count = 0;

protected:
    // The base class returns false, so the event still reaches its receiver and counting does not
    // alter what is being tested.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Asks the translators installed in the application, not an AppLocalizations object. With no
// matching translator installed, Qt hands back englishText itself, which is how the tests tell
// that a catalogue is gone.
QString appTranslate(const AppLocalizations::KeyInfo &info) {
    return QCoreApplication::translate(AppLocalizations::kContext, info.englishText, info.name);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and runs a slot once per row if a
// slot of the same name ending in _data exists.
class TestL10n : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // localeName is the name left after normalising and textSet is the catalogue that is read. The
    // two differ only for Chinese without a usable country: zh and zh_HK both report zh but read
    // zh_CN.
    void lookupPicksTheTextSet_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("textSet");
        QTest::newRow("en") << "en"
                            << "en"
                            << "en";
        QTest::newRow("language with a country") << "vi_VN"
                                                 << "vi"
                                                 << "vi";
        QTest::newRow("zh alone reads Simplified") << "zh"
                                                   << "zh"
                                                   << "zh_CN";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "zh_CN"
                               << "zh_CN";
        QTest::newRow("zh-TW, dash form") << "zh-TW"
                                          << "zh_TW"
                                          << "zh_TW";
        // The script part plays no role in the choice; TW selects the Traditional set.
        QTest::newRow("zh with script and TW") << "zh-Hant-TW"
                                               << "zh_TW"
                                               << "zh_TW";
        QTest::newRow("zh with another country") << "zh_HK"
                                                 << "zh"
                                                 << "zh_CN";
        // The old code is replaced before the lookup, so localeName reports id and not in.
        QTest::newRow("deprecated in -> id") << "in"
                                             << "id"
                                             << "id";
        QTest::newRow("upper-case language") << "DE_de"
                                             << "de"
                                             << "de";
        // These two languages have texts but no entry in the menu list checked further down, so
        // being supported and being offered are separate things.
        QTest::newRow("Burmese, not offered but present") << "my"
                                                          << "my"
                                                          << "my";
        QTest::newRow("Tagalog, not offered but present") << "tl"
                                                          << "tl"
                                                          << "tl";
    }
    void lookupPicksTheTextSet() {
        QFETCH(QString, locale);
        QFETCH(QString, localeName);
        QFETCH(QString, textSet);
        QVERIFY(AppLocalizationsDelegate::supported(locale));
        const AppLocalizations l10n = AppLocalizationsDelegate::load(locale);
        QCOMPARE(l10n.localeName(), localeName);
        QCOMPARE(l10n.textSet(), textSet);
        QVERIFY(l10n.isLoaded());
        QVERIFY(!AppLocalizationsDelegate::shouldReload());
    }

    // Parsing only splits and normalises. It does not ask whether texts exist: iw_IL becomes he
    // here, although the lookup refuses he.
    void localeCodesAreNormalised_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::newRow("plain") << "en"
                               << "en"
                               << "";
        QTest::newRow("underscore") << "zh_CN"
                                    << "zh"
                                    << "CN";
        QTest::newRow("script skipped") << "zh-Hans-CN"
                                        << "zh"
                                        << "CN";
        // The POSIX form carries an encoding after the dot; it must not end up in the country,
        // which stays US.
        QTest::newRow("encoding dropped") << "en_US.UTF-8"
                                          << "en"
                                          << "US";
        QTest::newRow("numeric region") << "es_419"
                                        << "es"
                                        << "419";
        QTest::newRow("deprecated language") << "iw_IL"
                                             << "he"
                                             << "IL";
        QTest::newRow("deprecated region BU -> MM") << "my_BU"
                                                    << "my"
                                                    << "MM";
    }
    void localeCodesAreNormalised() {
        QFETCH(QString, locale);
        const LocaleCode code = LocaleCode::parse(locale);
        // QTEST compares with the data column of the given name, so the expected values need no
        // QFETCH.
        QTEST(code.languageCode, "language");
        QTEST(code.countryCode, "country");
    }

    // The codes fail although some are real languages: he has no text set, and fil is not treated
    // as another name for tl.
    void unknownLanguageIsAnErrorNamingTheLocale() {
        for (const QString &locale : {u"xx_YY"_qs, u"he"_qs, u"fil"_qs, u""_qs}) {
            QVERIFY2(!AppLocalizationsDelegate::supported(locale), qPrintable(locale));
            try {
                lookupAppLocalizations(locale);
                // Reached only if the lookup returned without throwing.
                QFAIL(qPrintable(u"no error for "_qs + locale));
            } catch (const UnsupportedLocaleError &e) {
                // The locale must appear in quotes exactly as it was passed in, so xx_YY is
                // reported with its country.
                QVERIFY(QString::fromUtf8(e.what()).contains(u'"' + locale + u'"'));
            }
        }
    }

    // The order is part of what is checked, so adding or moving a language means changing both
    // lists below. Each offered locale must also load.
    void offeredLanguagesAreTheMenuInOrder() {
        QStringList names;
        QStringList displayNames;
        for (const AppLocale &locale : supportedLocales()) {
            names << locale.name();
            displayNames << locale.displayName;
            QVERIFY(AppLocalizationsDelegate::supported(locale.name()));
            QVERIFY(lookupAppLocalizations(locale.name()).isLoaded());
        }
        QCOMPARE(names, QStringList({"en", "vi", "de", "es", "fr", "hi", "id", "it", "ja", "ko",
                                     "ms", "pt", "ru", "th", "tr", "zh_CN", "zh_TW", "ar", "bn"}));
        // The two lists pair up by position: index 15 is zh_CN in the first and 简体中文 in the
        // second.
        QCOMPARE(displayNames,
                 QStringList({"English", "Tiếng Việt", "Deutsch", "Español", "Français",
                              "हिन्दी / Hindī", "Bahasa Indonesia", "Italiano", "日本語", "한국어",
                              "Bahasa Melayu", "Português", "Русский", "ไทย", "Türkçe", "简体中文",
                              "繁體中文", "العربية", "বাঙালি"}));
    }

    // Whatever string was stored, some menu entry comes back, with English as the fallback.
    void storedLocaleFindsItsMenuEntry_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("displayName");
        QTest::newRow("en") << "en"
                            << "English";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "繁體中文";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "简体中文";
        QTest::newRow("zh alone") << "zh"
                                  << "简体中文";
        // Burmese texts exist, but with no menu entry of its own the stored value shows as
        // English.
        QTest::newRow("not offered") << "my"
                                     << "English";
        QTest::newRow("garbage") << "??"
                                 << "English";
    }
    void storedLocaleFindsItsMenuEntry() {
        QFETCH(QString, stored);
        QTEST(appLocaleFor(stored).displayName, "displayName");
    }

    // Every compiled text set holds every key with a finished, non-empty text; an unfinished or
    // missing entry is left out by lrelease and shows up here.
    void everyTextSetHasEveryKey_data() {
        QTest::addColumn<QString>("textSet");
        for (const QString &set : AppLocalizations::textSets())
            QTest::newRow(qPrintable(set)) << set;
    }
    void everyTextSetHasEveryKey() {
        QFETCH(QString, textSet);
        // A translator of its own, loaded from the resource and not installed. It returns an empty
        // text for a missing entry, whereas QCoreApplication::translate would hide the gap behind
        // the English source text.
        QTranslator translator;
        QVERIFY2(translator.load(AppLocalizations::resourcePath(textSet)),
                 "text set missing from the resources");
        // Matches forms such as %1, %L1, %n and {name}; a percent sign on its own, as in "50 %",
        // passes.
        static const QRegularExpression placeholder(QStringLiteral("%\\d|%n|\\{\\w*\\}|%L\\d"));
        int sameAsEnglish = 0;
        for (const auto &info : AppLocalizations::keys()) {
            // Entries are found by context and English text, with the name as disambiguation.
            // Changing englishText without updating the catalogues makes the lookup come back
            // empty.
            const QString text =
                translator.translate(AppLocalizations::kContext, info.englishText, info.name);
            const QString where = textSet + u'/' + QLatin1String(info.name);
            QVERIFY2(!text.isEmpty(), qPrintable(where + u" is missing"_qs));
            QVERIFY2(text == text.trimmed(), qPrintable(where + u" has stray spaces"_qs));
            // No key takes a placeholder; one in a translation would show up raw.
            QVERIFY2(!text.contains(placeholder), qPrintable(where + u" has a placeholder"_qs));
            // The English set is a real catalogue too, and it must repeat the source texts
            // exactly.
            if (textSet == u"en")
                QCOMPARE(text, QString::fromUtf8(info.englishText));
            // The comparison adds 0 or 1. Eight equal texts still pass; a ninth fails the row and
            // prints the count.
            sameAsEnglish += text == QString::fromUtf8(info.englishText);
        }
        // Words like "Video" or "Format" may stay as they are, but a set that mostly repeats
        // the English texts was copied instead of translated.
        if (textSet != u"en")
            QVERIFY2(sameAsEnglish <= 8, qPrintable(QString::number(sameAsEnglish)));
        // The key is spelled out here because its translation has an extra rule: the product name
        // must stay in Latin letters in each set.
        const QString product = translator.translate(
            AppLocalizations::kContext, "Reelvault Video will be here", "reelvaultVideoWillBeHere");
        QVERIFY2(product.contains(u"Reelvault"_qs), qPrintable(product));
        // Widgets lay out right to left when the installed catalogue says so.
        QCOMPARE(translator.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
                 textSet == u"ar" ? u"RTL"_qs : u"LTR"_qs);
    }

    // Works in both directions: a listed set without a .qm file fails, and so does a .qm file that
    // no set accounts for.
    void compiledResourcesAreExactlyTheTextSets() {
        QStringList expected;
        for (const QString &set : AppLocalizations::textSets())
            expected << u"reelvault_"_qs + set + u".qm"_qs;
        // entryList returns the names sorted, so the expected list has to be sorted the same way
        // before the two are compared.
        expected.sort();
        QCOMPARE(QDir(u":/i18n"_qs).entryList(QDir::Files, QDir::Name), expected);
    }

    void chineseVariants() {
        const AppLocalizations zh = lookupAppLocalizations(u"zh"_qs);
        const AppLocalizations zhCn = lookupAppLocalizations(u"zh_CN"_qs);
        const AppLocalizations zhTw = lookupAppLocalizations(u"zh_TW"_qs);
        int differences = 0;
        for (const auto &info : AppLocalizations::keys()) {
            QCOMPARE(zh.text(info.key), zhCn.text(info.key));
            // Stricter than the general check, which lets a few texts equal the English ones: here
            // not a single key may.
            QVERIFY(zhCn.text(info.key) != QString::fromUtf8(info.englishText));
            // At least 11 keys must differ between the two sets for the check below to pass.
            differences += zhTw.text(info.key) != zhCn.text(info.key);
        }
        // Traditional Chinese is its own text set, not a copy of the Simplified one.
        QVERIFY2(differences > 10, qPrintable(QString::number(differences)));
    }

    // Stored names are matched exactly, so a different case or a trailing space makes the name a
    // user's own. All is the one root whose English text differs from its stored name.
    void rootFolderNamesAreTranslated_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::addColumn<bool>("isRoot");
        QTest::newRow("All") << "All"
                             << "All Files" << true;
        QTest::newRow("Audio") << "Audio"
                               << "Audio" << true;
        QTest::newRow("Video") << "Video"
                               << "Video" << true;
        QTest::newRow("Playlist") << "Playlist"
                                  << "Playlist" << true;
        QTest::newRow("Collections") << "Collections"
                                     << "Collections" << true;
        QTest::newRow("Download") << "Download"
                                  << "Download" << true;
        QTest::newRow("lower case is a user name") << "video"
                                                   << "video" << false;
        QTest::newRow("trailing space") << "All "
                                        << "All " << false;
        QTest::newRow("user folder") << "My mix"
                                     << "My mix" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
    }
    void rootFolderNamesAreTranslated() {
        QFETCH(QString, name);
        QFETCH(QString, english);
        QFETCH(bool, isRoot);
        QCOMPARE(getNameL10n(name, lookupAppLocalizations(u"en"_qs)), english);
        // Japanese translates every root folder name, so a root name must change there.
        const QString japanese = getNameL10n(name, lookupAppLocalizations(u"ja"_qs));
        // The comparison is with the English text and not the stored name; otherwise All would
        // pass merely by turning into All Files. Names that are not roots must come back
        // untouched.
        if (isRoot)
            QVERIFY2(japanese != english, qPrintable(japanese));
        else
            QCOMPARE(japanese, name);
    }

    // Follows one service through de, de again, zh_TW, an unknown code and vi. The signal count
    // goes 1, 1, 2, 3 up to the unknown code.
    void switchingLocaleInstallsTranslatorsAndNotifies() {
        LanguageChangeCounter counter;
        QCoreApplication::instance()->installEventFilter(&counter);
        // The enum value serves as the index, so the order of keys() must match the order of Key.
        const auto &download =
            AppLocalizations::keys().at(static_cast<qsizetype>(AppLocalizations::Key::download));
        {
            // The inner scope destroys the service before the last checks. A new service starts in
            // English without any setLocale call.
            LocalizationService service;
            QSignalSpy changed(&service, &LocalizationService::localeChanged);
            QCOMPARE(service.l10n().download(), u"Download"_qs);

            QVERIFY(service.setLocale(u"de_DE"_qs));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(changed.at(0).at(0).toString(), u"de"_qs);
            QCOMPARE(service.locale(), u"de"_qs);
            const QString german = service.l10n().download();
            // Either text may differ, because a language can keep a word such as Download
            // unchanged.
            QVERIFY(german != u"Download"_qs || service.l10n().cancel() != u"Cancel"_qs);
            // The service's own texts and the application's translators are two separate paths,
            // and they must agree.
            QCOMPARE(appTranslate(download), german);
            QVERIFY(counter.count > 0);
            QCOMPARE(QLocale().language(), QLocale::German);

            // The same catalogue again changes nothing and does not notify.
            const int events = counter.count;
            // de_DE and de lead to the same catalogue. The call still returns true, as the locale
            // is supported.
            QVERIFY(service.setLocale(u"de"_qs));
            QCOMPARE(changed.count(), 1);
            QCOMPARE(counter.count, events);

            QVERIFY(service.setLocale(u"zh_TW"_qs));
            QCOMPARE(changed.count(), 2);
            QCOMPARE(appTranslate(download), lookupAppLocalizations(u"zh_TW"_qs).download());

            // A hand-edited setting with an unknown language falls back to English.
            QVERIFY(!service.setLocale(u"xx"_qs));
            // The false result does not mean nothing happened: going from zh_TW to English is a
            // change and is announced.
            QCOMPARE(changed.count(), 3);
            QCOMPARE(service.locale(), u"en"_qs);
            QCOMPARE(service.l10n().download(), u"Download"_qs);

            // Leaves a language other than English active. Otherwise the check after the scope
            // would find Download whether or not the translators had been removed.
            QVERIFY(service.setLocale(u"vi"_qs));
        }
        // Gone with the service: nothing of ours stays installed.
        QCOMPARE(appTranslate(download), u"Download"_qs);
        QCoreApplication::instance()->removeEventFilter(&counter);
        // The default QLocale is global to the process, so it is set back to C here.
        QLocale::setDefault(QLocale::c());
    }

    // With no service installed, l10n() throws while l10nOrEnglish() falls back to English.
    void viewsReachTheInstalledCatalogue() {
        // Clears whatever may be installed, so the first two checks do not depend on the tests
        // that ran before.
        installL10n(nullptr);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, l10n());
        QCOMPARE(l10nOrEnglish().localeName(), u"en"_qs);

        auto service = std::make_shared<LocalizationService>();
        installL10n(service);
        QVERIFY(service->setLocale(u"fr"_qs));
        QCOMPARE(l10n().localeName(), u"fr"_qs);
        // The form with one argument reads the installed service, and must match a direct French
        // lookup.
        QCOMPARE(getNameL10n(u"All"_qs), lookupAppLocalizations(u"fr"_qs).allFiles());
        // The service is not installed again: a switch inside it is enough for the next call to
        // read the new language.
        service->setLocale(u"en"_qs);
        QCOMPARE(getNameL10n(u"All"_qs), u"All Files"_qs);
        // Not owned: gone with its owner.
        QVERIFY(service->setLocale(u"fr"_qs));
        // This drops the last owner. French was active just before, so an English answer shows
        // that the service is really gone and was not kept alive by installL10n.
        service.reset();
        QCOMPARE(l10nOrEnglish().localeName(), u"en"_qs);
    }
};

QTEST_GUILESS_MAIN(TestL10n)
#include "test_l10n.moc"
