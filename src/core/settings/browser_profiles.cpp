#include "core/settings/browser_profiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QSettings>

namespace browser_profiles {

namespace {
struct Chromium {
    const char *browser;
    const char *linuxDir;   // under ~/.config
    const char *windowsDir; // under %LOCALAPPDATA% (Opera: %APPDATA%)
    bool windowsRoaming;
};
constexpr Chromium kChromiumBrowsers[] = {
    {"chromium", "chromium", "Chromium/User Data", false},
    {"chrome", "google-chrome", "Google/Chrome/User Data", false},
    {"brave", "BraveSoftware/Brave-Browser", "BraveSoftware/Brave-Browser/User Data", false},
    {"edge", "microsoft-edge", "Microsoft/Edge/User Data", false},
    {"opera", "opera", "Opera Software/Opera Stable", true},
    {"vivaldi", "vivaldi", "Vivaldi/User Data", false},
};

void findFirefox(const QString &root, QList<BrowserProfile> &out) {
    const QString ini = QDir(root).filePath(QStringLiteral("profiles.ini"));
    if (!QFileInfo::exists(ini))
        return;
    QSettings settings(ini, QSettings::IniFormat);
    QList<BrowserProfile> found;
    for (const QString &group : settings.childGroups()) {
        if (!group.startsWith(QLatin1String("Profile")))
            continue;
        settings.beginGroup(group);
        const QString name = settings.value(QStringLiteral("Name")).toString();
        const QString path = settings.value(QStringLiteral("Path")).toString();
        const bool relative = settings.value(QStringLiteral("IsRelative"), 1).toInt() != 0;
        const bool isDefault = settings.value(QStringLiteral("Default")).toInt() != 0;
        settings.endGroup();
        const QString folder = relative ? QDir(root).filePath(path) : path;
        if (path.isEmpty() || !QFileInfo(folder).isDir())
            continue;
        BrowserProfile profile{QStringLiteral("firefox"), browserName(QStringLiteral("firefox")),
                               name.isEmpty() ? QFileInfo(folder).fileName() : name,
                               QDir::cleanPath(folder)};
        if (isDefault)
            found.prepend(profile);
        else
            found.append(profile);
    }
    out.append(found);
}

void findChromium(const Chromium &browser, const QString &root, QList<BrowserProfile> &out) {
    const QDir dir(root);
    if (!dir.exists())
        return;
    // "Local State" names the profiles as the browser shows them.
    QFile state(dir.filePath(QStringLiteral("Local State")));
    QJsonObject names;
    if (state.open(QIODevice::ReadOnly))
        names = QJsonDocument::fromJson(state.readAll())
                    .object()
                    .value(QStringLiteral("profile"))
                    .toObject()
                    .value(QStringLiteral("info_cache"))
                    .toObject();
    QStringList folders = dir.entryList({QStringLiteral("Default"), QStringLiteral("Profile *")},
                                        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Opera keeps its one profile in the root itself.
    if (QFileInfo::exists(dir.filePath(QStringLiteral("Cookies"))) ||
        QFileInfo::exists(dir.filePath(QStringLiteral("Network/Cookies"))))
        folders.prepend(QString());
    const QString name = browserName(QLatin1String(browser.browser));
    for (const QString &folder : folders) {
        const QString path = folder.isEmpty() ? dir.path() : dir.filePath(folder);
        if (!QFileInfo::exists(QDir(path).filePath(QStringLiteral("Cookies"))) &&
            !QFileInfo::exists(QDir(path).filePath(QStringLiteral("Network/Cookies"))))
            continue;
        const QString shown =
            names.value(folder).toObject().value(QStringLiteral("name")).toString();
        out.append({QLatin1String(browser.browser), name,
                    shown.isEmpty() ? (folder.isEmpty() ? name : folder) : shown,
                    QDir::cleanPath(path)});
    }
}
} // namespace

QString browserName(const QString &browser) {
    static const QHash<QString, QString> kNames{
        {QStringLiteral("firefox"), QStringLiteral("Firefox")},
        {QStringLiteral("chromium"), QStringLiteral("Chromium")},
        {QStringLiteral("chrome"), QStringLiteral("Chrome")},
        {QStringLiteral("brave"), QStringLiteral("Brave")},
        {QStringLiteral("edge"), QStringLiteral("Edge")},
        {QStringLiteral("opera"), QStringLiteral("Opera")},
        {QStringLiteral("vivaldi"), QStringLiteral("Vivaldi")},
    };
    return kNames.value(browser, browser);
}

Roots systemRoots() {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    Roots roots;
    roots.home = QDir::homePath();
    roots.appData = env.value(QStringLiteral("APPDATA"));
    roots.localAppData = env.value(QStringLiteral("LOCALAPPDATA"));
#ifdef Q_OS_WIN
    roots.windows = true;
#endif
    return roots;
}

QList<BrowserProfile> find(const Roots &roots) {
    QList<BrowserProfile> out;
    if (roots.windows) {
        findFirefox(QDir(roots.appData).filePath(QStringLiteral("Mozilla/Firefox")), out);
    } else {
        findFirefox(QDir(roots.home).filePath(QStringLiteral(".mozilla/firefox")), out);
        // Ubuntu's and others' sandboxed Firefox.
        findFirefox(
            QDir(roots.home).filePath(QStringLiteral("snap/firefox/common/.mozilla/firefox")), out);
    }
    for (const Chromium &browser : kChromiumBrowsers) {
        const QString root =
            roots.windows
                ? QDir(browser.windowsRoaming ? roots.appData : roots.localAppData)
                      .filePath(QLatin1String(browser.windowsDir))
                : QDir(roots.home)
                      .filePath(QStringLiteral(".config/") + QLatin1String(browser.linuxDir));
        findChromium(browser, root, out);
    }
    return out;
}

QList<BrowserProfile> find() {
    return find(systemRoots());
}

} // namespace browser_profiles
