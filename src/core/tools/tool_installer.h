#pragma once
// Installs and updates the managed tools (yt-dlp, ffmpeg, deno) from their release listings into
// <resource>/executable: fetches the listing, the digest list (and for yt-dlp its signature,
// checked with the shipped key), downloads the asset with progress while hashing it, unpacks the
// program into a staging folder and only then puts it in place, keeping the version it replaces
// in executable/previous so that it can be restored. A failure at any step leaves the installed
// tools exactly as they were. ToolUpdates drives it; tests drive it directly.

#include "core/tools/tool_sources.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>
#include <stdexcept>

class QNetworkAccessManager;
class QNetworkReply;

// Why an install or a check did not happen. Each kind has its own message for the user.
struct ToolFailure {
    enum class Kind {
        offline,              // no connection, name not resolved, refused, timed out
        serverError,          // 5xx or another unexpected status
        notFound,             // 404: the listing or an asset is not there
        rateLimited,          // the publisher allows no more requests until retryAt
        badListing,           // the listing cannot be read
        noAssetForPlatform,   // the release has nothing for this machine
        digestMissing,        // the digest list does not name the asset
        digestMismatch,       // the download is not what the digest list says
        signatureInvalid,     // the digest list is not signed by the trusted key
        signatureUnavailable, // the signature cannot be checked here (no gpgv)
        diskFull,             // not enough free space, or writing failed for lack of it
        writeFailed,          // the executable folder cannot be written
        programMissing,       // the archive does not hold the expected program
        cancelled,            // the user cancelled
    };
    Kind kind = Kind::serverError;
    int httpStatus = 0;
    QDateTime retryAt; // rateLimited: when the publisher takes requests again (may be invalid)
    QString detail;    // technical text for the log and the details

    // The message shown to the user, in the current language.
    QString message() const;
};

class ToolInstallError final : public std::runtime_error {
public:
    explicit ToolInstallError(ToolFailure failure)
        : std::runtime_error(failure.detail.toStdString())
        , m_failure(std::move(failure)) {}
    const ToolFailure &failure() const { return m_failure; }

private:
    ToolFailure m_failure;
};

// One installed version of a tool, as the manifest records it.
struct InstalledVersion {
    QString version;
    QString channel; // "stable" or "nightly" (yt-dlp); empty for the others
    QString source;  // the listing it came from
    QDateTime installedAt;

    QJsonObject toJson() const;
    static std::optional<InstalledVersion> fromJson(const QJsonObject &json);
    bool operator==(const InstalledVersion &) const = default;
};

// executable/managed-tools.json: the current and previous version of each managed tool.
class ToolManifest final {
public:
    static QString fileName() { return QStringLiteral("managed-tools.json"); }
    static ToolManifest load(const QString &executableDirectory);
    bool save(const QString &executableDirectory) const;

    std::optional<InstalledVersion> current(ManagedTool tool) const;
    std::optional<InstalledVersion> previous(ManagedTool tool) const;
    void setCurrent(ManagedTool tool, const std::optional<InstalledVersion> &version);
    void setPrevious(ManagedTool tool, const std::optional<InstalledVersion> &version);

private:
    QJsonObject m_tools;
};

class ToolInstaller final : public QObject {
    Q_OBJECT
public:
    // `network` is the owner's (its proxy applies); `trustedYtDlpKey` is the key yt-dlp's digest
    // list must be signed with (the shipped one in the application).
    ToolInstaller(QNetworkAccessManager *network, QString executableDirectory,
                  QByteArray trustedYtDlpKey, QObject *parent = nullptr);

    QString executableDirectory() const { return m_executableDirectory; }
    QString previousDirectory() const;
    // Where a tool is installed: executable/<program file name>.
    QString installedPath(ManagedTool tool) const;
    ToolManifest manifest() const { return ToolManifest::load(m_executableDirectory); }

    // Reads the release listing at `listingUrl`. Throws ToolInstallError.
    QCoro::Task<ToolRelease> fetchRelease(QUrl listingUrl);

    // Installs the asset `choice` of the release at `listingUrl` (or of `release` when it was
    // fetched already). Returns what is now installed. Throws ToolInstallError; the installed
    // files and the manifest are then unchanged.
    QCoro::Task<InstalledVersion> install(ManagedTool tool, QUrl listingUrl, QString channel,
                                          tool_sources::AssetChoice choice,
                                          std::optional<ToolRelease> release = std::nullopt);

    // Stops the running install; it ends with a cancelled failure.
    void cancel();
    bool isBusy() const { return m_busy; }

    // Whether a previous version is kept, and swapping it with the current one (so a second
    // call undoes the first). False with the reason when there is nothing to restore or a file
    // cannot be moved; nothing is changed then.
    bool hasPrevious(ManagedTool tool) const;
    bool usePrevious(ManagedTool tool, QString *error = nullptr);

    // Free space the install needs beside an asset of `assetBytes` (unpacking needs room too).
    static qint64 requiredSpace(qint64 assetBytes, ArchiveKind kind);

Q_SIGNALS:
    // Bytes of the asset received so far and its size (-1 while unknown).
    void progress(ManagedTool tool, qint64 received, qint64 total);

private:
    QCoro::Task<QByteArray> fetchSmall(QUrl url);
    QCoro::Task<> fetchToFile(ManagedTool tool, QUrl url, QString path, qint64 expectedSize,
                              QByteArray *sha256);
    QCoro::Task<QStringList> unpack(ManagedTool tool, ArchiveKind kind, QString asset,
                                    QString stagingDirectory);
    void placeFiles(ManagedTool tool, const QStringList &stagedFiles);
    void checkCancelled() const;

    QPointer<QNetworkAccessManager> m_network;
    QString m_executableDirectory;
    QByteArray m_trustedYtDlpKey;
    QPointer<QNetworkReply> m_reply;
    bool m_busy = false;
    bool m_cancelled = false;
};
