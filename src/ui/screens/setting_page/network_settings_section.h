#pragma once
// The settings page's card for sign-in cookies, the speed limit and the proxy. Every change is
// stored at once (NetworkSettings in the settings store; the proxy password in the system
// keyring) and NetworkAccess puts it in force for the next tool start and every web request.

#include "core/settings/browser_profiles.h"
#include "core/settings/network_settings.h"

#include <QWidget>

#include <memory>

class NetworkAccess;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class SecretStore;
class StorageService;

class NetworkSettingsSection final : public QWidget {
    Q_OBJECT
public:
    // `profiles`: the browser profiles to offer (the ones found on this machine by default).
    NetworkSettingsSection(std::shared_ptr<StorageService> storage,
                           std::shared_ptr<NetworkAccess> network, QList<BrowserProfile> profiles,
                           QColor textColor, QWidget *parent = nullptr);
    ~NetworkSettingsSection() override;

    static QString headingText();

    QComboBox *cookieSourceBox() const { return m_cookieSource; }
    QComboBox *browserProfileBox() const { return m_profile; }
    QLabel *noProfilesNote() const { return m_noProfiles; }
    QLineEdit *cookieFileEdit() const { return m_cookieFile; }
    QPushButton *cookieFileButton() const { return m_chooseFile; }
    QCheckBox *speedLimitBox() const { return m_limitOn; }
    QSpinBox *speedLimitValue() const { return m_limitValue; }
    QComboBox *speedLimitUnit() const { return m_limitUnit; }
    QComboBox *proxyModeBox() const { return m_proxyMode; }
    QComboBox *proxyTypeBox() const { return m_proxyType; }
    QLineEdit *proxyHostEdit() const { return m_proxyHost; }
    QSpinBox *proxyPortBox() const { return m_proxyPort; }
    QLineEdit *proxyUserEdit() const { return m_proxyUser; }
    QLineEdit *proxyPasswordEdit() const { return m_proxyPassword; }
    QLabel *keyringNote() const { return m_keyringNote; }
    // The controls in the order Tab visits them (the order they are shown in).
    QList<QWidget *> focusOrder() const;

    // Stores the password in the keyring and hands it to NetworkAccess; the note says whether
    // it could be kept.
    void storeProxyPassword(const QString &password);

Q_SIGNALS:
    // The keyring answered a write (tests wait for it).
    void passwordStored(bool kept);

private:
    void save();
    void updateVisibility();
    void chooseCookieFile();
    void loadPassword();

    std::shared_ptr<StorageService> m_storage;
    std::shared_ptr<NetworkAccess> m_network;
    QList<BrowserProfile> m_profiles;
    SecretStore *m_secrets;
    bool m_loading = true;

    QComboBox *m_cookieSource;
    QWidget *m_browserRow;
    QComboBox *m_profile;
    QLabel *m_noProfiles;
    QWidget *m_fileRow;
    QLineEdit *m_cookieFile;
    QPushButton *m_chooseFile;
    QCheckBox *m_limitOn;
    QSpinBox *m_limitValue;
    QComboBox *m_limitUnit;
    QComboBox *m_proxyMode;
    QWidget *m_manualProxy;
    QComboBox *m_proxyType;
    QLineEdit *m_proxyHost;
    QSpinBox *m_proxyPort;
    QLineEdit *m_proxyUser;
    QLineEdit *m_proxyPassword;
    QLabel *m_keyringNote;
};
