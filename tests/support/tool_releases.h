#pragma once
// Publishes tool releases the way the tools' publishers do, on the local HTTPS server: a release
// listing, the asset, a digest list and its detached OpenPGP signature, made with a throwaway key
// generated at test time (gpg in a temporary home). The key the application ships never signs.

#include "support/https_server.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A throwaway signing key in a home of its own.
class SigningKey final {
public:
    SigningKey() = default;
    ~SigningKey();
    SigningKey(const SigningKey &) = delete;
    SigningKey &operator=(const SigningKey &) = delete;

    // Makes the key; false when gpg is missing or fails.
    bool make(const QString &name);
    QByteArray publicKey() const { return m_publicKey; }
    // A detached binary signature of `data`.
    QByteArray sign(const QByteArray &data) const;

private:
    QTemporaryDir m_home{QDir::tempPath() + QStringLiteral("/rvgpg-XXXXXX")};
    QByteArray m_publicKey;
};

// What one published release serves; a test spoils one part of it at a time.
struct PublishedRelease {
    QString version;
    QString assetName;
    QByteArray asset;
    QString sumsName = QStringLiteral("SHA2-256SUMS");
    QString signatureName = QStringLiteral("SHA2-256SUMS.sig");
    QByteArray sums;      // empty: "<sha256>  <asset>" and one line for another asset
    QByteArray signature; // empty: made with the key over the sums
    qint64 declaredSize = -1;
    bool withSignature = true;
};

// Serves `release` under /<prefix>/<version>/ with its listing at /<prefix>/listing.json, and
// answers the listing's address.
QUrl publishRelease(HttpsServer &server, const SigningKey &key, const QString &prefix,
                    PublishedRelease release);

QByteArray sha256Hex(const QByteArray &data);
