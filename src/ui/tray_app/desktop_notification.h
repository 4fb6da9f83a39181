#pragma once
// One desktop notification that can be shown again and again (each showing replaces the last,
// none stack up) and reports a click on itself. On Linux it talks to the desktop's
// org.freedesktop.Notifications service and listens only to signals about its own id; on
// Windows it goes through the tray icon's message. The home page creates one after its first
// frame for the clipboard links.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QDBusPendingCallWatcher;
class QSystemTrayIcon;

class DesktopNotification final : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kService = "org.freedesktop.Notifications";
    static constexpr const char *kPath = "/org/freedesktop/Notifications";
    // The key of the action a click on the notification's body invokes.
    static constexpr const char *kDefaultAction = "default";

    // `appName` names the sender; `trayIcon` carries the message where the desktop has no
    // notification service of its own (Windows) and may be null.
    DesktopNotification(QString appName, QString title, QString body,
                        QSystemTrayIcon *trayIcon = nullptr, QObject *parent = nullptr);
    ~DesktopNotification() override;

    // A random (version 4) UUID, fixed for the notification's life.
    QString identifier() const { return m_identifier; }
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString body() const { return m_body; }
    void setBody(const QString &body) { m_body = body; }

    // Shows the notification, replacing the one shown before. Never waits for the desktop;
    // without a notification service nothing is shown and nothing fails.
    void show();
    // Takes the notification off the screen.
    void close();

    // The id the notification service gave the notification shown last (0: none shown).
    uint serverId() const { return m_serverId; }

Q_SIGNALS:
    // The user clicked the notification.
    void clicked();
    // The service answered a show() (for diagnostics and tests).
    void shown(uint serverId);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    void sendNotify();
    void onNotifyFinished(QDBusPendingCallWatcher *watcher);

    QString m_appName;
    QString m_identifier;
    QString m_title;
    QString m_body;
    QPointer<QSystemTrayIcon> m_trayIcon;
    bool m_connected = false;
    bool m_capabilitiesKnown = false;
    bool m_supportsActions = true;
    bool m_bodyMarkup = false;
    uint m_serverId = 0;
    // A show() asked for while the service had not yet answered the last one.
    bool m_notifyPending = false;
    bool m_showAgain = false;
};
