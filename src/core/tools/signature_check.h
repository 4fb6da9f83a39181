#pragma once
// Checks an OpenPGP detached signature against one trusted public key with GnuPG's gpgv, which
// does nothing but verify: it is run through QProcess (no shell) in a private, throwaway home,
// with a keyring holding only the trusted key, so no key of the user's is ever consulted.
// ToolInstaller uses it for yt-dlp's signed digest list.

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

namespace signature_check {

// The key the application ships for yt-dlp's releases (ASCII-armoured, from the resources).
QByteArray shippedYtDlpKey();

// The binary packets of an ASCII-armoured key block; binary input comes back unchanged. Empty
// when the armour cannot be read.
QByteArray dearmor(const QByteArray &key);

// gpgv beside the program (Windows packages carry it), else on PATH; empty when there is none.
QString gpgvProgram();

enum class Verdict {
    good,        // signed by the trusted key, and the data is what was signed
    bad,         // a signature by another key, a damaged signature, or changed data
    unavailable, // no verifier on this system, or it could not run
};
struct Result {
    Verdict verdict = Verdict::unavailable;
    QString detail; // what gpgv said, for the log
};

// Verifies `signature` over `data` with `trustedKey` (armoured or binary) as the only key.
QCoro::Task<Result> verify(QByteArray data, QByteArray signature, QByteArray trustedKey);

} // namespace signature_check
