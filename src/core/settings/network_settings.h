#pragma once
// How downloads reach the web: the sign-in cookies handed to yt-dlp, a speed limit for every
// job, and the proxy that yt-dlp, the tool installer, the update check and the thumbnail loader
// go through. Kept in the settings store under keys of its own; a proxy password never is (it
// lives in the system keyring, see SecretStore). The settings page edits these values; every
// job reads them when it starts a tool, so a change holds for new and resumed jobs alike.

#include <QJsonObject>
#include <QLatin1String>
#include <QList>
#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryFile;
class StorageService;

enum class CookieSource { none, browser, file };
enum class ProxyMode { none, system, manual };
enum class ProxyType { http, https, socks5 };
enum class SpeedUnit { kilobytes, megabytes };

struct NetworkSettings {
    static constexpr QLatin1String kCookieSource{"cookieSource"};
    static constexpr QLatin1String kCookieBrowser{"cookieBrowser"};
    static constexpr QLatin1String kCookieBrowserProfile{"cookieBrowserProfile"};
    static constexpr QLatin1String kCookieFile{"cookieFile"};
    static constexpr QLatin1String kSpeedLimit{"speedLimit"};
    static constexpr QLatin1String kSpeedLimitUnit{"speedLimitUnit"};
    static constexpr QLatin1String kProxyMode{"proxyMode"};
    static constexpr QLatin1String kProxyType{"proxyType"};
    static constexpr QLatin1String kProxyHost{"proxyHost"};
    static constexpr QLatin1String kProxyPort{"proxyPort"};
    static constexpr QLatin1String kProxyUser{"proxyUser"};

    CookieSource cookieSource = CookieSource::none;
    QString browser;        // yt-dlp's name: firefox, chromium, chrome, brave, edge, opera, vivaldi
    QString browserProfile; // the profile's folder; empty: the browser's default profile
    QString cookieFile;     // a cookies.txt file (Netscape format)
    int speedLimit = 0;     // 0: no limit
    SpeedUnit speedUnit = SpeedUnit::kilobytes;
    ProxyMode proxyMode = ProxyMode::system;
    ProxyType proxyType = ProxyType::http;
    QString proxyHost;
    int proxyPort = 0;
    QString proxyUser;

    static NetworkSettings read(const QJsonObject &values);
    static NetworkSettings read(const StorageService &storage);
    // Writes every value (one save per key: the store saves on each write).
    void write(StorageService &storage) const;

    // Bytes per second; 0 when there is no limit.
    qint64 speedLimitBytes() const;
    // yt-dlp's --limit-rate value ("500K", "2M"); empty when there is no limit.
    QString limitRateArgument() const;
    // A manual proxy with a host and a port in range.
    bool hasManualProxy() const;

    bool operator==(const NetworkSettings &) const = default;
};

// What one start of yt-dlp gets besides its stored command: options passed at run time only,
// its environment, and the secrets that must not appear in anything shown or kept. Building it
// copies a cookie file to a private temporary file (yt-dlp writes its cookie jar back to the
// file it is given, which must not be the user's own); the copy goes with this object.
class DownloaderSession {
public:
    // `proxyPassword` from the keyring (empty: none).
    DownloaderSession(const NetworkSettings &settings, const QString &proxyPassword);
    ~DownloaderSession();
    DownloaderSession(DownloaderSession &&) noexcept;
    DownloaderSession &operator=(DownloaderSession &&) noexcept;

    // Placed before the stored command's arguments.
    const QStringList &arguments() const { return m_arguments; }
    // The tool's environment: the program's own, with the proxy variables set or cleared.
    const QProcessEnvironment &environment() const { return m_environment; }
    // Cookie values, the proxy password and credentials, as they could appear in output.
    const QStringList &secrets() const { return m_secrets; }
    // Why the cookie file could not be used; empty when it could (or none is set).
    QString problem() const { return m_problem; }

    // `text` with every secret replaced by "••••".
    QString scrub(const QString &text) const;
    static QString scrub(const QString &text, const QStringList &secrets);

    // The proxy as a URL for yt-dlp and ffmpeg ("http://user:pass@host:port"); empty when none.
    static QString proxyUrl(const NetworkSettings &settings, const QString &password);

private:
    QStringList m_arguments;
    QProcessEnvironment m_environment;
    QStringList m_secrets;
    QString m_problem;
    std::unique_ptr<QTemporaryFile> m_cookieCopy;
};

namespace network_settings {
// The values of a cookies.txt text that are long enough to be worth hiding (short values such
// as "1" or "yes" would only garble output).
QStringList cookieValues(const QByteArray &cookiesTxt);
// The Qt proxy for the settings (NoProxy for none; DefaultProxy for the system's).
QNetworkProxy qtProxy(const NetworkSettings &settings, const QString &password);
// Puts the proxy in force for every QNetworkAccessManager of the program: the tool installer,
// the update check and the thumbnail loader all take the application proxy.
void applyApplicationProxy(const NetworkSettings &settings, const QString &password);
} // namespace network_settings
