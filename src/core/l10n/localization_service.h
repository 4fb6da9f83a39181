#pragma once
// Holds the message catalogue of the interface language in force and switches it at run time.
// Start-up creates one and registers it in the service registry; the application root calls
// setLocale() with the stored "locale" setting and again whenever the user picks a language.
// Views read their texts through l10n() and re-read them on localeChanged (or on
// QEvent::LanguageChange, which installing the translators sends to every widget).

#include "core/l10n/app_localizations.h"

#include <QObject>

#include <memory>

class QTranslator;

class LocalizationService final : public QObject {
    Q_OBJECT
public:
    // Starts in English; nothing is installed into the application until setLocale().
    explicit LocalizationService(QObject *parent = nullptr);
    ~LocalizationService() override;

    const AppLocalizations &l10n() const { return m_l10n; }
    // The canonical name of the catalogue in force ("en", "zh_CN", ...).
    QString locale() const { return m_l10n.localeName(); }

    // Makes `locale` the interface language: installs its text set and the toolkit's own
    // translations for it into the application, sets it as the default QLocale and emits
    // localeChanged when the catalogue changed. A locale without a text set (a hand-edited
    // settings file) falls back to English and answers false.
    bool setLocale(const QString &locale);

Q_SIGNALS:
    void localeChanged(const QString &locale);

private:
    void installTranslators();
    void removeTranslators();

    AppLocalizations m_l10n;
    std::shared_ptr<QTranslator> m_installed; // our text set, as installed
    std::unique_ptr<QTranslator> m_toolkit;   // the toolkit's own texts (dialog buttons, ...)
};

// Makes `service` the one whose catalogue the views read, as Qt's translators are installed:
// start-up does it once. Not owned: when the service is gone, none is installed.
void installL10n(const std::shared_ptr<LocalizationService> &service);

// The catalogue of the language in force, from the installed LocalizationService. Every view
// reads its texts through it: l10n().download(). Throws std::logic_error when start-up has not
// installed one.
const AppLocalizations &l10n();
// The same, or English where start-up has installed no service (benchmarks, tools and tests
// that build one widget on its own).
const AppLocalizations &l10nOrEnglish();

// getNameL10n() in the language in force.
QString getNameL10n(const QString &name);
