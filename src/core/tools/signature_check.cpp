/*
 * Checks a detached OpenPGP signature by running gpgv against a keyring made from the given key.
 * verify() finds the program, has dearmor() turn the key into its binary form, writes key,
 * signature and data into a temporary folder and awaits the process, so the event loop keeps
 * running. Only a run that ends normally sets good or bad; the other exits leave the verdict at
 * its initial value and put the reason in detail.
 */
#include "core/tools/signature_check.h"

#include "core/util/log_categories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QCoro/QCoroProcess>

namespace signature_check {

namespace {

constexpr int kVerifyTimeoutMs = 60000;

bool writeAll(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// An unreadable resource gives an empty array, which verify() reports as a key that cannot be
// read.
QByteArray shippedYtDlpKey() {
    QFile file(QStringLiteral(":/keys/yt-dlp-public.key"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Input without the BEGIN marker is taken as binary already and returned as it is; a BEGIN without
// an END gives nothing. The lines "Version: 1", an empty one, "AAEC" and "=abcd" leave the body
// "AAEC", which decodes to the bytes 0, 1 and 2.
QByteArray dearmor(const QByteArray &key) {
    const QByteArray begin = "-----BEGIN PGP PUBLIC KEY BLOCK-----";
    const qsizetype start = key.indexOf(begin);
    if (start < 0)
        return key;
    const qsizetype end = key.indexOf("-----END PGP PUBLIC KEY BLOCK-----", start);
    if (end < 0)
        return {};
    // Armour headers end at the first empty line; the body ends before the "=" checksum line.
    const QList<QByteArray> lines = key.mid(start + begin.size(), end - start - begin.size())
                                        .replace('\r', QByteArray())
                                        .split('\n');
    QByteArray body;
    bool inBody = false;
    bool sawHeaderEnd = false;
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (!inBody) {
            // The first piece is the empty rest of the BEGIN line, so it already uses up this
            // branch; the blank line after the headers is skipped by the later test.
            if (line.isEmpty() && !sawHeaderEnd) {
                sawHeaderEnd = true;
                continue;
            }
            // Base64 has no colon, so such a line cannot be key data.
            if (line.contains(':'))
                continue; // an armour header ("Comment: ...")
            if (line.isEmpty())
                continue;
            inBody = true;
        }
        if (line.startsWith('='))
            break;
        body += line;
    }
    QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(body, QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

QString gpgvProgram() {
    const QString name = QStringLiteral("gpgv");
    const QString beside =
        QStandardPaths::findExecutable(name, {QCoreApplication::applicationDirPath()});
    if (!beside.isEmpty())
        return beside;
    return QStandardPaths::findExecutable(name);
}

QCoro::Task<Result> verify(QByteArray data, QByteArray signature, QByteArray trustedKey) {
    Result result;
    const QString program = gpgvProgram();
    if (program.isEmpty()) {
        result.detail = QStringLiteral("gpgv is not installed");
        co_return result;
    }
    const QByteArray keyring = dearmor(trustedKey);
    if (keyring.isEmpty()) {
        result.detail = QStringLiteral("the trusted key cannot be read");
        co_return result;
    }
    // Declared before the process and so destroyed after it, which keeps the files in place for as
    // long as gpgv may read them.
    QTemporaryDir home;
    if (!home.isValid()) {
        result.detail = QStringLiteral("no temporary folder for the signature check");
        co_return result;
    }
    const QString keyringPath = home.filePath(QStringLiteral("trusted.gpg"));
    const QString signaturePath = home.filePath(QStringLiteral("data.sig"));
    const QString dataPath = home.filePath(QStringLiteral("data"));
    if (!writeAll(keyringPath, keyring) || !writeAll(signaturePath, signature) ||
        !writeAll(dataPath, data)) {
        result.detail = QStringLiteral("cannot write the signature check's files");
        co_return result;
    }
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both this and --homedir point gpgv at the temporary folder, so the user's own keyrings play
    // no part.
    environment.insert(QStringLiteral("GNUPGHOME"), home.path());
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    // Status lines go to standard output and messages for people to standard error, so the verdict
    // can rest on the former alone. The signature file must come before the data it covers.
    const QStringList arguments{QStringLiteral("--homedir"),
                                home.path(),
                                QStringLiteral("--status-fd"),
                                QStringLiteral("1"),
                                QStringLiteral("--keyring"),
                                keyringPath,
                                signaturePath,
                                dataPath};
    auto running = qCoro(process);
    // g++ 12 destroys some temporaries of a co_await expression twice: awaited calls are made
    // in statements of their own.
    QCoro::Task<bool> starting = running.start(program, arguments);
    const bool started = co_await starting;
    if (!started) {
        result.detail = QStringLiteral("gpgv could not start: %1").arg(process.errorString());
        co_return result;
    }
    QCoro::Task<bool> finishing =
        running.waitForFinished(std::chrono::milliseconds(kVerifyTimeoutMs));
    const bool ended = co_await finishing;
    const QByteArray status = process.readAllStandardOutput();
    result.detail = QString::fromUtf8(status + process.readAllStandardError()).trimmed();
    // The exit code means something only after a normal exit, so a timeout or a crash is sorted
    // out first; kill() ends a run still going after the 60 seconds.
    if (!ended || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        result.detail = QStringLiteral("gpgv did not finish: ") + result.detail;
        co_return result;
    }
    // A good signature is exit status 0 together with a VALIDSIG line; the keyring holds the
    // trusted key alone, so no other key can produce one.
    const bool valid = process.exitCode() == 0 && status.contains("[GNUPG:] VALIDSIG ");
    result.verdict = valid ? Verdict::good : Verdict::bad;
    qCDebug(lcTools).noquote() << "signature check:" << result.detail;
    co_return result;
}

} // namespace signature_check
