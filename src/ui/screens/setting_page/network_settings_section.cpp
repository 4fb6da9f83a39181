#include "ui/screens/setting_page/network_settings_section.h"

#include "core/settings/network_access.h"
#include "core/settings/secret_store.h"
#include "core/settings/storage_services.h"
#include "ui/theme/theme_data.h"
#include "ui/widgets/dialogs/page_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoro/QCoroTask>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QLabel *formLabel(const QString &text, QWidget *buddy, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    buddy->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    buddy->setAccessibleDescription(buddy->accessibleName());
    return label;
}

QLabel *note(QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("font-size: 12px;"));
    return label;
}
} // namespace

QString NetworkSettingsSection::headingText() {
    return tr("Sign-in and network");
}

NetworkSettingsSection::NetworkSettingsSection(std::shared_ptr<StorageService> storage,
                                               std::shared_ptr<NetworkAccess> network,
                                               QList<BrowserProfile> profiles, QColor textColor,
                                               QWidget *parent)
    : QWidget(parent)
    , m_storage(std::move(storage))
    , m_network(std::move(network))
    , m_profiles(std::move(profiles))
    , m_secrets(new SecretStore(QString::fromLatin1(SecretStore::kService), this)) {
    setObjectName(QStringLiteral("networkSettings"));
    setStyleSheet(QStringLiteral("QLabel, QCheckBox { color: %1; }").arg(cssColor(textColor)));
    const NetworkSettings s = NetworkSettings::read(*m_storage);

    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(14);
    form->setVerticalSpacing(10);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    // Sign-in cookies.
    m_cookieSource = new QComboBox(this);
    m_cookieSource->setObjectName(QStringLiteral("cookieSource"));
    m_cookieSource->addItem(tr("None"));
    m_cookieSource->addItem(tr("From a browser"));
    m_cookieSource->addItem(tr("From a cookies.txt file"));
    m_cookieSource->setCurrentIndex(int(s.cookieSource));
    form->addRow(formLabel(tr("Sign-in cookies"), m_cookieSource, this), m_cookieSource);

    m_browserRow = new QWidget(this);
    auto *browserLayout = new QVBoxLayout(m_browserRow);
    browserLayout->setContentsMargins(0, 0, 0, 0);
    m_profile = new QComboBox(m_browserRow);
    m_profile->setObjectName(QStringLiteral("browserProfile"));
    m_profile->setAccessibleName(tr("Browser profile"));
    m_profile->setAccessibleDescription(m_profile->accessibleName());
    int current = -1;
    for (const BrowserProfile &profile : m_profiles) {
        m_profile->addItem(profile.browserName + QStringLiteral(" — ") + profile.profileName);
        if (profile.browser == s.browser && profile.path == s.browserProfile)
            current = m_profile->count() - 1;
    }
    if (current < 0 && !s.browser.isEmpty()) {
        // A profile stored earlier that is gone now stays chosen, and says so.
        m_profile->addItem(tr("%1 (not found)")
                               .arg(browser_profiles::browserName(s.browser) +
                                    QStringLiteral(" — ") +
                                    QFileInfo(s.browserProfile).fileName()));
        m_profiles.append({s.browser, browser_profiles::browserName(s.browser),
                           QFileInfo(s.browserProfile).fileName(), s.browserProfile});
        current = m_profile->count() - 1;
    }
    m_profile->setCurrentIndex(current);
    m_noProfiles = note(m_browserRow);
    m_noProfiles->setObjectName(QStringLiteral("noBrowserProfiles"));
    m_noProfiles->setText(tr("No browser profile was found on this computer. Sign in with "
                             "Firefox, Chromium, Chrome, Brave, Edge, Opera or Vivaldi, or use a "
                             "cookies.txt file."));
    m_noProfiles->setVisible(m_profiles.isEmpty());
    m_profile->setVisible(!m_profiles.isEmpty());
    browserLayout->addWidget(m_profile);
    browserLayout->addWidget(m_noProfiles);
    form->addRow(QString(), m_browserRow);

    m_fileRow = new QWidget(this);
    auto *fileLayout = new QHBoxLayout(m_fileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    m_cookieFile = new QLineEdit(s.cookieFile, m_fileRow);
    m_cookieFile->setObjectName(QStringLiteral("cookieFile"));
    m_cookieFile->setAccessibleName(tr("Cookies file"));
    m_cookieFile->setPlaceholderText(tr("No file chosen"));
    m_cookieFile->setReadOnly(true);
    m_chooseFile = new QPushButton(tr("Choose file…"), m_fileRow);
    m_chooseFile->setObjectName(QStringLiteral("chooseCookieFile"));
    m_chooseFile->setAccessibleName(tr("Choose the cookies file"));
    fileLayout->addWidget(m_cookieFile, 1);
    fileLayout->addWidget(m_chooseFile);
    form->addRow(QString(), m_fileRow);

    auto *cookieNote = note(this);
    cookieNote->setText(tr("Needed for videos that ask you to sign in, confirm your age or "
                           "prove you are not a bot. The cookies go to the downloader only "
                           "while it runs and are never stored by Reelvault."));
    form->addRow(QString(), cookieNote);

    // Speed limit.
    auto *limitRow = new QWidget(this);
    auto *limitLayout = new QHBoxLayout(limitRow);
    limitLayout->setContentsMargins(0, 0, 0, 0);
    m_limitOn = new QCheckBox(tr("Limit the download speed to"), limitRow);
    m_limitOn->setObjectName(QStringLiteral("speedLimitOn"));
    m_limitOn->setChecked(s.speedLimit > 0);
    m_limitValue = new QSpinBox(limitRow);
    m_limitValue->setObjectName(QStringLiteral("speedLimitValue"));
    m_limitValue->setAccessibleName(tr("Speed limit"));
    m_limitValue->setRange(1, 1000000);
    m_limitValue->setValue(s.speedLimit > 0 ? s.speedLimit : 500);
    m_limitUnit = new QComboBox(limitRow);
    m_limitUnit->setObjectName(QStringLiteral("speedLimitUnit"));
    m_limitUnit->setAccessibleName(tr("Speed limit unit"));
    m_limitUnit->setAccessibleDescription(m_limitUnit->accessibleName());
    m_limitUnit->addItem(tr("KB/s"));
    m_limitUnit->addItem(tr("MB/s"));
    m_limitUnit->setCurrentIndex(int(s.speedUnit));
    limitLayout->addWidget(m_limitOn);
    limitLayout->addWidget(m_limitValue);
    limitLayout->addWidget(m_limitUnit);
    limitLayout->addStretch(1);
    auto *speedLabel = new QLabel(tr("Speed limit"), this);
    form->addRow(speedLabel, limitRow);

    // Proxy.
    m_proxyMode = new QComboBox(this);
    m_proxyMode->setObjectName(QStringLiteral("proxyMode"));
    m_proxyMode->addItem(tr("No proxy"));
    m_proxyMode->addItem(tr("The system's proxy"));
    m_proxyMode->addItem(tr("Manual proxy"));
    m_proxyMode->setCurrentIndex(int(s.proxyMode));
    form->addRow(formLabel(tr("Proxy"), m_proxyMode, this), m_proxyMode);

    m_manualProxy = new QWidget(this);
    auto *manual = new QFormLayout(m_manualProxy);
    manual->setContentsMargins(0, 0, 0, 0);
    m_proxyType = new QComboBox(m_manualProxy);
    m_proxyType->setObjectName(QStringLiteral("proxyType"));
    m_proxyType->addItems(
        {QStringLiteral("HTTP"), QStringLiteral("HTTPS"), QStringLiteral("SOCKS5")});
    m_proxyType->setCurrentIndex(int(s.proxyType));
    manual->addRow(formLabel(tr("Type"), m_proxyType, m_manualProxy), m_proxyType);
    m_proxyHost = new QLineEdit(s.proxyHost, m_manualProxy);
    m_proxyHost->setObjectName(QStringLiteral("proxyHost"));
    manual->addRow(formLabel(tr("Host"), m_proxyHost, m_manualProxy), m_proxyHost);
    m_proxyPort = new QSpinBox(m_manualProxy);
    m_proxyPort->setObjectName(QStringLiteral("proxyPort"));
    m_proxyPort->setRange(1, 65535);
    m_proxyPort->setValue(s.proxyPort > 0 ? s.proxyPort : 8080);
    manual->addRow(formLabel(tr("Port"), m_proxyPort, m_manualProxy), m_proxyPort);
    m_proxyUser = new QLineEdit(s.proxyUser, m_manualProxy);
    m_proxyUser->setObjectName(QStringLiteral("proxyUser"));
    m_proxyUser->setPlaceholderText(tr("Optional"));
    manual->addRow(formLabel(tr("User name"), m_proxyUser, m_manualProxy), m_proxyUser);
    m_proxyPassword = new QLineEdit(m_manualProxy);
    m_proxyPassword->setObjectName(QStringLiteral("proxyPassword"));
    m_proxyPassword->setEchoMode(QLineEdit::Password);
    m_proxyPassword->setPlaceholderText(tr("Optional"));
    manual->addRow(formLabel(tr("Password"), m_proxyPassword, m_manualProxy), m_proxyPassword);
    m_keyringNote = note(m_manualProxy);
    m_keyringNote->setObjectName(QStringLiteral("keyringNote"));
    m_keyringNote->setText(tr("The password is kept in the system keyring, never in the "
                              "settings file."));
    manual->addRow(QString(), m_keyringNote);
    form->addRow(QString(), m_manualProxy);

    // Tab follows the order the controls were made in, which is the order they are shown in.

    const auto changed = [this] { save(); };
    connect(m_cookieSource, &QComboBox::currentIndexChanged, this, changed);
    connect(m_profile, &QComboBox::currentIndexChanged, this, changed);
    connect(m_chooseFile, &QPushButton::clicked, this, &NetworkSettingsSection::chooseCookieFile);
    connect(m_limitOn, &QCheckBox::toggled, this, changed);
    connect(m_limitValue, &QSpinBox::valueChanged, this, changed);
    connect(m_limitUnit, &QComboBox::currentIndexChanged, this, changed);
    connect(m_proxyMode, &QComboBox::currentIndexChanged, this, changed);
    connect(m_proxyType, &QComboBox::currentIndexChanged, this, changed);
    connect(m_proxyHost, &QLineEdit::editingFinished, this, changed);
    connect(m_proxyPort, &QSpinBox::valueChanged, this, changed);
    connect(m_proxyUser, &QLineEdit::editingFinished, this, changed);
    connect(m_proxyPassword, &QLineEdit::editingFinished, this,
            [this] { storeProxyPassword(m_proxyPassword->text()); });

    m_loading = false;
    updateVisibility();
    if (m_network && !m_network->proxyPassword().isEmpty())
        m_proxyPassword->setText(m_network->proxyPassword());
    else if (s.proxyMode == ProxyMode::manual && !s.proxyUser.isEmpty())
        loadPassword();
}

NetworkSettingsSection::~NetworkSettingsSection() = default;

QList<QWidget *> NetworkSettingsSection::focusOrder() const {
    return {m_cookieSource, m_profile,   m_cookieFile,   m_chooseFile, m_limitOn,
            m_limitValue,   m_limitUnit, m_proxyMode,    m_proxyType,  m_proxyHost,
            m_proxyPort,    m_proxyUser, m_proxyPassword};
}

void NetworkSettingsSection::updateVisibility() {
    m_browserRow->setVisible(m_cookieSource->currentIndex() == int(CookieSource::browser));
    m_fileRow->setVisible(m_cookieSource->currentIndex() == int(CookieSource::file));
    m_limitValue->setEnabled(m_limitOn->isChecked());
    m_limitUnit->setEnabled(m_limitOn->isChecked());
    m_manualProxy->setVisible(m_proxyMode->currentIndex() == int(ProxyMode::manual));
}

void NetworkSettingsSection::save() {
    if (m_loading)
        return;
    updateVisibility();
    NetworkSettings s = NetworkSettings::read(*m_storage);
    s.cookieSource = CookieSource(m_cookieSource->currentIndex());
    const int profile = m_profile->currentIndex();
    if (profile >= 0 && profile < m_profiles.size()) {
        s.browser = m_profiles.at(profile).browser;
        s.browserProfile = m_profiles.at(profile).path;
    }
    s.cookieFile = m_cookieFile->text();
    s.speedLimit = m_limitOn->isChecked() ? m_limitValue->value() : 0;
    s.speedUnit = SpeedUnit(m_limitUnit->currentIndex());
    s.proxyMode = ProxyMode(m_proxyMode->currentIndex());
    s.proxyType = ProxyType(m_proxyType->currentIndex());
    s.proxyHost = m_proxyHost->text().trimmed();
    s.proxyPort = m_proxyPort->value();
    s.proxyUser = m_proxyUser->text().trimmed();
    s.write(*m_storage);
    if (m_network)
        m_network->apply();
}

void NetworkSettingsSection::chooseCookieFile() {
    auto *picker = new QFileDialog(this, tr("Choose the cookies file"),
                                   QFileInfo(m_cookieFile->text()).absolutePath(),
                                   tr("Cookie files (*.txt);;All files (*)"));
    picker->setObjectName(QStringLiteral("cookieFilePicker"));
    picker->setFileMode(QFileDialog::ExistingFile);
    const QPointer<NetworkSettingsSection> self(this);
    openPageDialog(picker, this, [self](QDialog *dialog, int result) {
        if (!self || result != QDialog::Accepted)
            return;
        const QStringList files = static_cast<QFileDialog *>(dialog)->selectedFiles();
        if (files.isEmpty())
            return;
        self->m_cookieFile->setText(files.first());
        self->save();
    });
}

void NetworkSettingsSection::loadPassword() {
    const QPointer<NetworkSettingsSection> self(this);
    QCoro::connect(m_secrets->read(QString::fromLatin1(SecretStore::kProxyPasswordKey)), this,
                   [self](const SecretStore::Result &result) {
                       if (!self)
                           return;
                       if (!result.ok) {
                           self->m_keyringNote->setText(
                               tr("No system keyring is available: a password cannot be kept "
                                  "and holds only until Reelvault closes."));
                           return;
                       }
                       if (self->m_proxyPassword->text().isEmpty())
                           self->m_proxyPassword->setText(result.value);
                       if (self->m_network)
                           self->m_network->setProxyPassword(result.value);
                   });
}

void NetworkSettingsSection::storeProxyPassword(const QString &password) {
    if (m_network)
        m_network->setProxyPassword(password);
    const QPointer<NetworkSettingsSection> self(this);
    QCoro::connect(m_secrets->write(QString::fromLatin1(SecretStore::kProxyPasswordKey), password),
                   this, [self](const SecretStore::Result &result) {
                       if (!self)
                           return;
                       self->m_keyringNote->setText(
                           result.ok
                               ? tr("The password is kept in the system keyring, never in the "
                                    "settings file.")
                               : tr("No system keyring is available: a password cannot be kept "
                                    "and holds only until Reelvault closes."));
                       Q_EMIT self->passwordStored(result.ok);
                   });
}
