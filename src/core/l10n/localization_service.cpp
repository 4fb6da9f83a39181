/*
 * Keeps one catalogue in force, swaps it together with the application's translators, and gives
 * views access to it through free functions. setLocale() takes the old translators out, replaces
 * the catalogue, installs the new ones and then signals the change. installL10n() records the
 * service in a weak pointer, which l10n() and l10nOrEnglish() consult on each call.
 */
#include "core/l10n/localization_service.h"

#include "core/util/log_categories.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <stdexcept>

LocalizationService::LocalizationService(QObject *parent)
    : QObject(parent)
    , m_l10n(lookupAppLocalizations(QStringLiteral("en"))) {}

LocalizationService::~LocalizationService() {
    removeTranslators();
}

bool LocalizationService::setLocale(const QString &locale) {
    bool known = AppLocalizationsDelegate::supported(locale);
    if (!known)
        qCWarning(lcL10n) << "l10n: unsupported locale" << locale << "- using English";
    // Cannot throw for an unsupported language: supported() has checked the same language list,
    // and "en" is in it.
    AppLocalizations next = lookupAppLocalizations(known ? locale : QStringLiteral("en"));
    // Canonical names are compared, so going from "en" to "en_US" changes nothing. The test of
    // m_installed lets the first call through even for English, which the constructor loaded but
    // did not install.
    const bool changed = next.localeName() != m_l10n.localeName() || !m_installed;
    if (!changed)
        return known;

    removeTranslators();
    m_l10n = std::move(next);
    QLocale::setDefault(QLocale(m_l10n.localeName()));
    installTranslators();
    // Emitted last, so that a slot reading l10n() already gets the new texts.
    Q_EMIT localeChanged(m_l10n.localeName());
    return known;
}

void LocalizationService::installTranslators() {
    // The last installed translator is asked first: the toolkit's texts go in before ours so
    // that our catalogue wins where both translate the same text.
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(QLocale(m_l10n.localeName()), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit.get());
        m_toolkit = std::move(toolkit);
    }
    m_installed = m_l10n.translator();
    QCoreApplication::installTranslator(m_installed.get());
}

// The application keeps plain pointers to the translators, so they are taken out before they are
// released. The resets also make a repeated call harmless.
void LocalizationService::removeTranslators() {
    if (m_installed)
        QCoreApplication::removeTranslator(m_installed.get());
    if (m_toolkit)
        QCoreApplication::removeTranslator(m_toolkit.get());
    m_installed.reset();
    m_toolkit.reset();
}

namespace {
std::weak_ptr<LocalizationService> &installedService() {
    static std::weak_ptr<LocalizationService> installed;
    return installed;
}
} // namespace

void installL10n(const std::shared_ptr<LocalizationService> &service) {
    installedService() = service;
}

const AppLocalizations &l10n() {
    // The service lives on with its owner (start-up's registry); the reference stays valid.
    if (const auto service = installedService().lock())
        return service->l10n();
    throw std::logic_error("no text catalogue is installed");
}

const AppLocalizations &l10nOrEnglish() {
    if (const auto service = installedService().lock())
        return service->l10n();
    // Built on the first call that finds no service, then kept, so the returned reference stays
    // valid.
    static const AppLocalizations english(QStringLiteral("en"), QStringLiteral("en"));
    return english;
}

QString getNameL10n(const QString &name) {
    return getNameL10n(name, l10n());
}
