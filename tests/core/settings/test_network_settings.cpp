#include "core/settings/browser_profiles.h"
#include "core/settings/network_access.h"
#include "core/settings/network_settings.h"
#include "core/settings/storage_services.h"

#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTest>

namespace {
void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

const QByteArray kCookies =
    "# Netscape HTTP Cookie File\n"
    "#HttpOnly_.video.test\tTRUE\t/\tTRUE\t4102444800\tsid\tabcdef0123456789\n"
    "video.test\tFALSE\t/\tFALSE\t4102444800\tlang\ten\n";
} // namespace

class TestNetworkSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What yt-dlp is given at run time for each setting; the cookie copy is checked apart.
    void sessionArguments_data() {
        QTest::addColumn<QJsonObject>("values");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("proxyVariable"); // http_proxy as the tool sees it
        QTest::newRow("defaults: nothing added, system proxy kept")
            << QJsonObject{} << QStringList{} << "http://system.proxy:3128";
        QTest::newRow("browser profile, 2 MB/s")
            << QJsonObject{{"cookieSource", "browser"},
                           {"cookieBrowser", "firefox"},
                           {"cookieBrowserProfile", "/home/u/.mozilla/firefox/x.default"},
                           {"speedLimit", 2},
                           {"speedLimitUnit", "M"}}
            << QStringList{"--cookies-from-browser", "firefox:/home/u/.mozilla/firefox/x.default",
                           "--limit-rate", "2M"}
            << "http://system.proxy:3128";
        QTest::newRow("browser default profile, 300 KB/s")
            << QJsonObject{{"cookieSource", "browser"},
                           {"cookieBrowser", "chrome"},
                           {"speedLimit", 300}}
            << QStringList{"--cookies-from-browser", "chrome", "--limit-rate", "300K"}
            << "http://system.proxy:3128";
        QTest::newRow("no proxy clears the system's")
            << QJsonObject{{"proxyMode", "none"}} << QStringList{"--proxy", ""} << "";
        QTest::newRow("manual socks5 with user and password")
            << QJsonObject{{"proxyMode", "manual"},
                           {"proxyType", "socks5"},
                           {"proxyHost", "10.0.0.2"},
                           {"proxyPort", 1080},
                           {"proxyUser", "me@home"}}
            << QStringList{} << "socks5://me%40home:p%40ss%3Aw0rd%21@10.0.0.2:1080";
        QTest::newRow("manual without host is no proxy at all")
            << QJsonObject{{"proxyMode", "manual"}, {"proxyPort", 8080}} << QStringList{}
            << "http://system.proxy:3128";
    }
    void sessionArguments() {
        QFETCH(QJsonObject, values);
        QFETCH(QStringList, arguments);
        QFETCH(QString, proxyVariable);
        qputenv("http_proxy", "http://system.proxy:3128");
        const DownloaderSession session(NetworkSettings::read(values),
                                        QStringLiteral("p@ss:w0rd!"));
        qunsetenv("http_proxy");
        QCOMPARE(session.arguments(), arguments);
        QCOMPARE(session.environment().value(QStringLiteral("http_proxy")), proxyVariable);
        QCOMPARE(session.environment().value(QStringLiteral("HTTPS_PROXY")).isEmpty(),
                 !proxyVariable.startsWith(QLatin1String("socks5")));
        QVERIFY(session.problem().isEmpty());
        // The password (in any spelling that can reach output) is among the secrets.
        if (proxyVariable.startsWith(QLatin1String("socks5")))
            QVERIFY(session.scrub(QStringLiteral("x p@ss:w0rd! y p%40ss%3Aw0rd%21 z")) ==
                    QStringLiteral("x •••• y •••• z"));
    }

    // yt-dlp saves its cookie jar back into the file it is given: it gets a private copy, and
    // the long cookie values are secrets while short ones are not.
    void cookieFileIsCopied() {
        QTemporaryDir dir;
        const QString userFile = dir.filePath(QStringLiteral("cookies.txt"));
        writeFile(userFile, kCookies);
        QString copyPath;
        {
            const DownloaderSession session(
                NetworkSettings::read(
                    QJsonObject{{"cookieSource", "file"}, {"cookieFile", userFile}}),
                {});
            QCOMPARE(int(session.arguments().size()), 2);
            QCOMPARE(session.arguments().at(0), QStringLiteral("--cookies"));
            copyPath = session.arguments().at(1);
            QVERIFY(copyPath != userFile);
            QFile copy(copyPath);
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), kCookies);
            QCOMPARE(copy.permissions() & (QFile::ReadGroup | QFile::ReadOther),
                     QFile::Permissions{});
            QCOMPARE(session.secrets(), QStringList{QStringLiteral("abcdef0123456789")});
            QCOMPARE(session.scrub(QStringLiteral("Cookie: sid=abcdef0123456789; lang=en")),
                     QStringLiteral("Cookie: sid=••••; lang=en"));
        }
        QVERIFY(!QFileInfo::exists(copyPath));

        const DownloaderSession missing(
            NetworkSettings::read(
                QJsonObject{{"cookieSource", "file"}, {"cookieFile", dir.filePath("gone.txt")}}),
            {});
        QVERIFY(!missing.problem().isEmpty());
        QVERIFY(missing.arguments().isEmpty());
    }

    // The settings live in the settings file under their own keys; a proxy password never does.
    void storedAndAppliedToTheApplication() {
        QTemporaryDir dir;
        auto storage = std::make_shared<StorageService>(dir.path());
        storage->load();
        NetworkAccess access(storage);
        NetworkSettings s = access.settings();
        QCOMPARE(s, NetworkSettings{});
        s.proxyMode = ProxyMode::manual;
        s.proxyType = ProxyType::http;
        s.proxyHost = QStringLiteral("proxy.test");
        s.proxyPort = 3128;
        s.proxyUser = QStringLiteral("me");
        s.write(*storage);
        access.setProxyPassword(QStringLiteral("hunter2hunter2"));

        const QNetworkProxy applied = QNetworkProxy::applicationProxy();
        QCOMPARE(applied.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(applied.hostName(), QStringLiteral("proxy.test"));
        QCOMPARE(applied.port(), quint16(3128));
        QCOMPARE(applied.user(), QStringLiteral("me"));
        QCOMPARE(applied.password(), QStringLiteral("hunter2hunter2"));

        StorageService reread(dir.path());
        reread.load();
        QCOMPARE(NetworkSettings::read(reread), s);
        QFile file(storage->filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("hunter2"));

        // Switching to no proxy takes effect at once, with nothing to save.
        storage->_write(NetworkSettings::kProxyMode, QStringLiteral("none"));
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    }

    void browserProfilesFound() {
        QTemporaryDir home;
        const QString firefox = home.filePath(QStringLiteral(".mozilla/firefox"));
        writeFile(firefox + "/profiles.ini",
                  "[Profile1]\nName=work\nIsRelative=1\nPath=abc.work\n\n"
                  "[Profile0]\nName=default-release\nIsRelative=1\nPath=xyz.default-release\n"
                  "Default=1\n\n[Profile2]\nName=gone\nIsRelative=1\nPath=missing\n");
        writeFile(firefox + "/abc.work/cookies.sqlite", "x");
        writeFile(firefox + "/xyz.default-release/cookies.sqlite", "x");
        const QString chrome = home.filePath(QStringLiteral(".config/google-chrome"));
        writeFile(chrome + "/Local State",
                  R"({"profile":{"info_cache":{"Profile 1":{"name":"Person 2"}}}})");
        writeFile(chrome + "/Default/Cookies", "x");
        writeFile(chrome + "/Profile 1/Network/Cookies", "x");
        QDir().mkpath(chrome + "/Profile 2"); // never used: no cookies

        const QList<BrowserProfile> found =
            browser_profiles::find({.home = home.path(), .windows = false});
        const QList<BrowserProfile> expected{
            {"firefox", "Firefox", "default-release", firefox + "/xyz.default-release"},
            {"firefox", "Firefox", "work", firefox + "/abc.work"},
            {"chrome", "Chrome", "Default", chrome + "/Default"},
            {"chrome", "Chrome", "Person 2", chrome + "/Profile 1"},
        };
        QCOMPARE(found, expected);
        QVERIFY(browser_profiles::find({.home = home.filePath("nobody")}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestNetworkSettings)
#include "test_network_settings.moc"
