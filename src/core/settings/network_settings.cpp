#include "core/settings/network_settings.h"

#include "core/settings/storage_services.h"

#include <QDir>
#include <QFile>
#include <QNetworkProxyFactory>
#include <QTemporaryFile>
#include <QUrl>

#include <array>

namespace {
constexpr qsizetype kMinSecretLength = 8;
const QString kMask = QStringLiteral("••••");

template <class E, size_t N>
E enumFrom(const QJsonObject &values, QLatin1String key, const std::array<const char *, N> &names,
           E fallback) {
    const QString text = values.value(key).toString();
    for (size_t i = 0; i < N; ++i)
        if (text == QLatin1String(names[i]))
            return E(i);
    return fallback;
}

constexpr std::array<const char *, 3> kCookieSources{"none", "browser", "file"};
constexpr std::array<const char *, 3> kProxyModes{"none", "system", "manual"};
constexpr std::array<const char *, 3> kProxyTypes{"http", "https", "socks5"};
constexpr std::array<const char *, 2> kSpeedUnits{"K", "M"};

const char *const kProxyVariables[] = {"http_proxy", "https_proxy", "all_proxy",
                                       "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"};
} // namespace

NetworkSettings NetworkSettings::read(const QJsonObject &v) {
    NetworkSettings s;
    s.cookieSource = enumFrom(v, kCookieSource, kCookieSources, CookieSource::none);
    s.browser = v.value(kCookieBrowser).toString();
    s.browserProfile = v.value(kCookieBrowserProfile).toString();
    s.cookieFile = v.value(kCookieFile).toString();
    s.speedLimit = std::max(0, v.value(kSpeedLimit).toInt());
    s.speedUnit = enumFrom(v, kSpeedLimitUnit, kSpeedUnits, SpeedUnit::kilobytes);
    s.proxyMode = enumFrom(v, kProxyMode, kProxyModes, ProxyMode::system);
    s.proxyType = enumFrom(v, kProxyType, kProxyTypes, ProxyType::http);
    s.proxyHost = v.value(kProxyHost).toString().trimmed();
    s.proxyPort = v.value(kProxyPort).toInt();
    s.proxyUser = v.value(kProxyUser).toString();
    return s;
}

NetworkSettings NetworkSettings::read(const StorageService &storage) {
    return read(storage.values());
}

void NetworkSettings::write(StorageService &storage) const {
    const auto put = [&storage](QLatin1String key, const QJsonValue &value) {
        if (storage.values().value(key) != value)
            storage._write(key, value);
    };
    put(kCookieSource, QLatin1String(kCookieSources[size_t(cookieSource)]));
    put(kCookieBrowser, browser);
    put(kCookieBrowserProfile, browserProfile);
    put(kCookieFile, cookieFile);
    put(kSpeedLimit, speedLimit);
    put(kSpeedLimitUnit, QLatin1String(kSpeedUnits[size_t(speedUnit)]));
    put(kProxyMode, QLatin1String(kProxyModes[size_t(proxyMode)]));
    put(kProxyType, QLatin1String(kProxyTypes[size_t(proxyType)]));
    put(kProxyHost, proxyHost);
    put(kProxyPort, proxyPort);
    put(kProxyUser, proxyUser);
}

qint64 NetworkSettings::speedLimitBytes() const {
    if (speedLimit <= 0)
        return 0;
    return qint64(speedLimit) * (speedUnit == SpeedUnit::megabytes ? 1024 * 1024 : 1024);
}

QString NetworkSettings::limitRateArgument() const {
    if (speedLimit <= 0)
        return {};
    return QString::number(speedLimit) +
           (speedUnit == SpeedUnit::megabytes ? QLatin1Char('M') : QLatin1Char('K'));
}

bool NetworkSettings::hasManualProxy() const {
    return proxyMode == ProxyMode::manual && !proxyHost.isEmpty() && proxyPort > 0 &&
           proxyPort < 65536;
}

QStringList network_settings::cookieValues(const QByteArray &cookiesTxt) {
    QStringList values;
    for (const QByteArray &rawLine : cookiesTxt.split('\n')) {
        QByteArray line = rawLine.trimmed();
        // "#HttpOnly_" lines are cookies too; other "#" lines are comments.
        if (line.startsWith("#HttpOnly_"))
            line = line.mid(10);
        else if (line.startsWith('#') || line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 7)
            continue;
        const QString value = QString::fromUtf8(fields.at(6));
        if (value.size() >= kMinSecretLength && !values.contains(value))
            values.append(value);
    }
    return values;
}

QString DownloaderSession::proxyUrl(const NetworkSettings &s, const QString &password) {
    if (!s.hasManualProxy())
        return {};
    // Every character of the credentials that could end or split them is escaped (a ":" in a
    // password too); the tools undo it.
    QString credentials;
    if (!s.proxyUser.isEmpty()) {
        credentials = QString::fromLatin1(QUrl::toPercentEncoding(s.proxyUser));
        if (!password.isEmpty())
            credentials +=
                QLatin1Char(':') + QString::fromLatin1(QUrl::toPercentEncoding(password));
        credentials += QLatin1Char('@');
    }
    const QByteArray ace = QUrl::toAce(s.proxyHost);
    const QString host = s.proxyHost.contains(QLatin1Char(':'))
                             ? QLatin1Char('[') + s.proxyHost + QLatin1Char(']')
                             : (ace.isEmpty() ? s.proxyHost : QString::fromLatin1(ace));
    return QLatin1String(kProxyTypes[size_t(s.proxyType)]) + QStringLiteral("://") + credentials +
           host + QLatin1Char(':') + QString::number(s.proxyPort);
}

DownloaderSession::DownloaderSession(const NetworkSettings &s, const QString &proxyPassword)
    : m_environment(QProcessEnvironment::systemEnvironment()) {
    switch (s.cookieSource) {
    case CookieSource::none:
        break;
    case CookieSource::browser:
        if (!s.browser.isEmpty()) {
            QString spec = s.browser;
            if (!s.browserProfile.isEmpty())
                spec += QLatin1Char(':') + QDir::toNativeSeparators(s.browserProfile);
            m_arguments << QStringLiteral("--cookies-from-browser") << spec;
        }
        break;
    case CookieSource::file: {
        QFile source(s.cookieFile);
        if (!source.open(QIODevice::ReadOnly)) {
            m_problem = source.errorString();
            break;
        }
        const QByteArray contents = source.readAll();
        m_secrets.append(network_settings::cookieValues(contents));
        m_cookieCopy = std::make_unique<QTemporaryFile>(
            QDir::tempPath() + QStringLiteral("/reelvault-cookies-XXXXXX"));
        // QTemporaryFile is made readable and writable by its owner only.
        if (!m_cookieCopy->open() || m_cookieCopy->write(contents) != contents.size() ||
            !m_cookieCopy->flush()) {
            m_problem = m_cookieCopy->errorString();
            m_cookieCopy.reset();
            break;
        }
        m_arguments << QStringLiteral("--cookies") << m_cookieCopy->fileName();
        break;
    }
    }

    const QString rate = s.limitRateArgument();
    if (!rate.isEmpty())
        m_arguments << QStringLiteral("--limit-rate") << rate;

    switch (s.proxyMode) {
    case ProxyMode::system:
        // The tools read the system's proxy variables themselves.
        break;
    case ProxyMode::none:
        for (const char *name : kProxyVariables)
            m_environment.remove(QString::fromLatin1(name));
        m_arguments << QStringLiteral("--proxy") << QString();
        break;
    case ProxyMode::manual: {
        const QString url = proxyUrl(s, proxyPassword);
        if (url.isEmpty())
            break;
        // Through the environment, not the command line: other users can read a process's
        // arguments, not its environment. ffmpeg, when yt-dlp hands it a stream, reads it too.
        for (const char *name : kProxyVariables)
            m_environment.insert(QString::fromLatin1(name), url);
        m_environment.remove(QStringLiteral("no_proxy"));
        m_environment.remove(QStringLiteral("NO_PROXY"));
        if (!proxyPassword.isEmpty()) {
            m_secrets.append(proxyPassword);
            m_secrets.append(QString::fromUtf8(QUrl::toPercentEncoding(proxyPassword)));
        }
        break;
    }
    }
}

DownloaderSession::~DownloaderSession() = default;
DownloaderSession::DownloaderSession(DownloaderSession &&) noexcept = default;
DownloaderSession &DownloaderSession::operator=(DownloaderSession &&) noexcept = default;

QString DownloaderSession::scrub(const QString &text, const QStringList &secrets) {
    QString result = text;
    for (const QString &secret : secrets)
        if (!secret.isEmpty())
            result.replace(secret, kMask);
    return result;
}

QString DownloaderSession::scrub(const QString &text) const {
    return scrub(text, m_secrets);
}

QNetworkProxy network_settings::qtProxy(const NetworkSettings &s, const QString &password) {
    switch (s.proxyMode) {
    case ProxyMode::none:
        return QNetworkProxy(QNetworkProxy::NoProxy);
    case ProxyMode::system:
        return QNetworkProxy(QNetworkProxy::DefaultProxy);
    case ProxyMode::manual:
        break;
    }
    if (!s.hasManualProxy())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const QNetworkProxy::ProxyType type =
        s.proxyType == ProxyType::socks5 ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy;
    return QNetworkProxy(type, s.proxyHost, quint16(s.proxyPort), s.proxyUser, password);
}

void network_settings::applyApplicationProxy(const NetworkSettings &s, const QString &password) {
    if (s.proxyMode == ProxyMode::system) {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        return;
    }
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(qtProxy(s, password));
}
