#pragma once
// Secrets the user gives the program (the proxy password) live in the system keyring (the
// freedesktop Secret Service, the Windows credential store, the macOS keychain) through
// QtKeychain, never in the settings file. Without a keyring a secret cannot be kept: writes
// fail with a message the settings page shows, and the secret holds for this run only.

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class SecretStore final : public QObject {
    Q_OBJECT
public:
    // The keyring's name for the program's entries.
    static constexpr const char *kService = "Reelvault";
    static constexpr const char *kProxyPasswordKey = "proxyPassword";

    explicit SecretStore(QString service = QString::fromLatin1(kService),
                         QObject *parent = nullptr);

    struct Result {
        bool ok = false;
        QString value;        // read: the secret ("" when none is stored)
        QString errorMessage; // why the keyring could not be used
    };

    QCoro::Task<Result> read(QString key);
    // An empty value removes the entry.
    QCoro::Task<Result> write(QString key, QString value);

    // Whether this build can reach a keyring at all.
    static bool isBuiltWithKeyring();

private:
    QString m_service;
};
