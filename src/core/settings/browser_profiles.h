#pragma once
// The browser profiles on this machine whose cookies yt-dlp can read (--cookies-from-browser):
// Firefox, Chromium, Chrome, Brave, Edge, Opera and Vivaldi. The settings page lists them.

#include <QList>
#include <QString>

struct BrowserProfile {
    QString browser;     // yt-dlp's name: "firefox", "chrome", ...
    QString browserName; // "Firefox", "Chrome", ...
    QString profileName; // as the browser names it ("default-release", "Person 1")
    QString path;        // the profile's folder
    bool operator==(const BrowserProfile &) const = default;
};

namespace browser_profiles {

// Where the browsers keep their profiles.
struct Roots {
    QString home;         // the user's home folder (Linux and macOS)
    QString appData;      // %APPDATA% (Windows)
    QString localAppData; // %LOCALAPPDATA% (Windows)
    bool windows = false;
};
Roots systemRoots();

// Every profile found, browser by browser in the order above, each browser's default first.
QList<BrowserProfile> find(const Roots &roots);
QList<BrowserProfile> find();

// "Firefox" for "firefox"; the name itself for anything else.
QString browserName(const QString &browser);

} // namespace browser_profiles
