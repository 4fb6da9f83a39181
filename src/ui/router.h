#pragma once
// The routes inside the application and the router that holds the current location. The shell
// (MyHomePage) listens to locationChanged and puts the page of the new location in its content
// area; pages navigate with go() (replace) and push()/pop() (the video player).

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

enum class RouteId {
    sidebar,  // "/ydl/sidebar/:id": the download page of a folder
    list,     // "/ydl/list/:id": the same page, opened from a folder row
    settings, // "/ydl/settings"
    about,    // "/ydl/about"
    video,    // "/ydl/video/:folderId/:fileId"
};

struct RouteMatch {
    RouteId route = RouteId::sidebar;
    QString location;
    qint64 id = 0;       // sidebar, list
    qint64 folderId = 0; // video; a missing parameter counts as 0
    qint64 fileId = 0;   // video; a missing parameter counts as 0
    bool operator==(const RouteMatch &) const = default;
};

// The route of a location, or none when the location names no route or a parameter is not a
// decimal integer (a routing error).
std::optional<RouteMatch> matchRoute(const QString &location);

// Locations as the pages build them.
QString sidebarLocation(qint64 folderId);
QString listLocation(qint64 folderId);
QString videoLocation(qint64 folderId, qint64 fileId);
inline const QString kSettingsLocation = QStringLiteral("/ydl/settings");
inline const QString kAboutLocation = QStringLiteral("/ydl/about");

class Router final : public QObject {
    Q_OBJECT
public:
    explicit Router(QString initialLocation, QObject *parent = nullptr);

    QString location() const { return m_stack.last(); }
    std::optional<RouteMatch> currentRoute() const { return matchRoute(location()); }

    // Replaces the current location (no history entry).
    void go(const QString &location);
    // Opens a location on top of the current one; pop() returns to it.
    void push(const QString &location);
    bool canPop() const { return m_stack.size() > 1; }
    void pop();

Q_SIGNALS:
    void locationChanged(const QString &location);

private:
    QStringList m_stack;
};
