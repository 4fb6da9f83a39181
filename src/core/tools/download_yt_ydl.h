#pragma once
// The tool installer: fetches one tool's zip archive over HTTPS into <resource>/executable,
// checks it against the digest the update service published, and unpacks every archive found
// there. The splash screen's flow makes one object per archive and one for the unpacking.

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <stdexcept>

class QNetworkAccessManager;

// A failed transfer, a refused archive or a failed unpacking.
class InstallError final : public std::runtime_error {
public:
    explicit InstallError(const QString &what)
        : std::runtime_error(what.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

class DownloadYtYdl final {
public:
    // Total used for progress while the response declares no usable length.
    static constexpr qint64 kDefaultTotal = 58809665;

    using ProgressCallback = std::function<void(qint64 received, qint64 total)>;

    explicit DownloadYtYdl(QString baseDirectory);
    ~DownloadYtYdl();

    QString url() const { return m_url; }
    qint64 maxArchiveBytes() const { return m_maxArchiveBytes; }
    void setMaxArchiveBytes(qint64 bytes) { m_maxArchiveBytes = bytes; }
    QString baseDirectory() const { return m_baseDirectory; }
    // <base directory>/executable
    QString executableDirectory() const;

    // Largest archive accepted by default (the transcoder's is about 150 MB).
    static constexpr qint64 kMaxArchiveBytes = 1024ll * 1024 * 1024;

    // Fetches `url` (https only) and streams the body into <executable dir>/<toolFileName>.zip,
    // replacing what was there only once the whole body is in. Progress is reported once per
    // received block, before it is counted, and finally as (total, total). The body must hash
    // to `expectedSha256` (hex, any case) and stay within maxArchiveBytes(); a missing or
    // different digest, a longer body or a broken transfer fails, leaves no file behind and
    // keeps an older archive as it was. Throws InstallError.
    QCoro::Task<> download(ProgressCallback progress, QString toolFileName, QString url,
                           QString expectedSha256);

    // Unpacks every *.zip directly inside the executable directory, in name order, into that
    // directory, deleting each archive once it unpacked cleanly. Throws InstallError.
    QCoro::Task<> handleDownloadSuccess();

private:
    QString m_url;
    QString m_baseDirectory;
    qint64 m_maxArchiveBytes = kMaxArchiveBytes;
    QNetworkAccessManager *m_network = nullptr;
};

// Unpacks one archive into `targetDirectory` off the event loop. Entries whose name is absolute
// or has a ".." step, symbolic-link entries, and entries that would be written through a
// symbolic link to outside the target are skipped. Existing files are replaced. Off Windows an
// unpacked tool (and any entry stored as executable) gets its executable permission bits.
// Throws InstallError when the archive cannot be read or an entry cannot be written.
QCoro::Task<> unzipFile(QString archivePath, QString targetDirectory);

// True for an entry name that would escape the target by itself: absolute (either separator,
// or a drive letter) or holding a ".." step.
bool isUnsafeEntryName(const QString &name);
