/*
 * Plays the part of a tool's publisher for tests: a throwaway gpg key signs a digest list, and
 * publishRelease puts the asset, the list, the signature and a JSON listing on the local HTTPS
 * server. SigningKey::make has to succeed before signing, because sign uses the key kept in the
 * temporary home. publishRelease fills in the parts the caller left empty, so a test can hand over
 * one wrong part and keep the rest consistent. A client starts at the returned listing address and
 * finds the address of each file there.
 */
#include "support/tool_releases.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Blocks for up to 120000 ms, two minutes. A failed start, a time-out, a crash and a non-zero exit
// code all give false, and `out` is written only on success.
bool runGpg(const QStringList &arguments, QByteArray *out = nullptr) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("gpg"), arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning().noquote() << "gpg" << arguments.join(QLatin1Char(' '))
                             << "failed:" << process.readAllStandardError();
        return false;
    }
    if (out)
        *out = process.readAllStandardOutput();
    return true;
}

} // namespace

QByteArray sha256Hex(const QByteArray &data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

SigningKey::~SigningKey() {
    // gpg can leave an agent running for its home. It is stopped here, while the directory still
    // exists; m_home is destroyed after this body.
    if (m_home.isValid())
        QProcess::execute(QStringLiteral("gpgconf"),
                          {QStringLiteral("--homedir"), m_home.path(), QStringLiteral("--kill"),
                           QStringLiteral("all")});
}

bool SigningKey::make(const QString &name) {
    if (!m_home.isValid())
        return false;
    // The empty passphrase, passed by loopback, lets gpg work without a prompt.
    const QStringList common{QStringLiteral("--batch"),
                             QStringLiteral("--homedir"),
                             m_home.path(),
                             QStringLiteral("--pinentry-mode"),
                             QStringLiteral("loopback"),
                             QStringLiteral("--passphrase"),
                             QString()};
    if (!runGpg(common + QStringList{QStringLiteral("--quick-gen-key"),
                                     name + QStringLiteral(" <test@example.invalid>"),
                                     QStringLiteral("ed25519"), QStringLiteral("sign"),
                                     QStringLiteral("never")}))
        return false;
    return runGpg(common + QStringList{QStringLiteral("--armor"), QStringLiteral("--export")},
                  &m_publicKey) &&
           !m_publicKey.isEmpty();
}

QByteArray SigningKey::sign(const QByteArray &data) const {
    const QString in = m_home.filePath(QStringLiteral("data"));
    const QString sig = m_home.filePath(QStringLiteral("data.sig"));
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(data);
    file.close();
    // Removed first so that a failed gpg run gives an empty array and not the signature of earlier
    // data.
    QFile::remove(sig);
    runGpg({QStringLiteral("--batch"), QStringLiteral("--homedir"), m_home.path(),
            QStringLiteral("--pinentry-mode"), QStringLiteral("loopback"),
            QStringLiteral("--passphrase"), QString(), QStringLiteral("--detach-sign"),
            QStringLiteral("-o"), sig, in});
    QFile out(sig);
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

QUrl publishRelease(HttpsServer &server, const SigningKey &key, const QString &prefix,
                    PublishedRelease release) {
    const QString base = QLatin1Char('/') + prefix + QLatin1Char('/') + release.version;
    // The second line carries 64 times `a` under another name, so a reader has to pick the digest
    // by the asset's name.
    if (release.sums.isEmpty())
        release.sums = sha256Hex(release.asset) + "  " + release.assetName.toUtf8() + "\n" +
                       QByteArray(64, 'a') + "  some-other-asset\n";
    // Made after the sums are settled, so it covers the bytes that are served, also when the test
    // supplied them.
    if (release.signature.isEmpty() && release.withSignature)
        release.signature = key.sign(release.sums);
    QJsonArray assets;
    const auto add = [&](const QString &name, const QByteArray &body, qint64 size) {
        server.setResponse(base + QLatin1Char('/') + name, {200, body});
        assets.append(QJsonObject{
            {QStringLiteral("name"), name},
            {QStringLiteral("size"), double(size)},
            {QStringLiteral("browser_download_url"), server.url(base + QLatin1Char('/') + name)}});
    };
    // A declared size of 0 or more replaces the real one in the listing only; the default of -1
    // lists the real size.
    add(release.assetName, release.asset,
        release.declaredSize >= 0 ? release.declaredSize : release.asset.size());
    add(release.sumsName, release.sums, release.sums.size());
    if (release.withSignature)
        add(release.signatureName, release.signature, release.signature.size());
    const QJsonObject listing{{QStringLiteral("tag_name"), release.version},
                              {QStringLiteral("assets"), assets}};
    const QString listingPath = QLatin1Char('/') + prefix + QStringLiteral("/listing.json");
    server.setResponse(listingPath, {200, QJsonDocument(listing).toJson()});
    return QUrl(server.url(listingPath));
}
