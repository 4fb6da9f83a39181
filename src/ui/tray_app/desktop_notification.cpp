#include "ui/tray_app/desktop_notification.h"

#include "ui/tray_app/desktop_logging.h"

#include <QSystemTrayIcon>
#include <QUuid>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#define REELVAULT_FREEDESKTOP_NOTIFICATIONS 1
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#endif

namespace {
#ifdef REELVAULT_FREEDESKTOP_NOTIFICATIONS
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage notificationsCall(const QString &method) {
    return QDBusMessage::createMethodCall(QString::fromLatin1(DesktopNotification::kService),
                                          QString::fromLatin1(DesktopNotification::kPath),
                                          kInterface, method);
}
#endif
} // namespace

DesktopNotification::DesktopNotification(QString appName, QString title, QString body,
                                         QSystemTrayIcon *trayIcon, QObject *parent)
    : QObject(parent)
    , m_appName(std::move(appName))
    , m_identifier(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_title(std::move(title))
    , m_body(std::move(body))
    , m_trayIcon(trayIcon) {
#ifdef REELVAULT_FREEDESKTOP_NOTIFICATIONS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCDebug(lcDesktop) << "no session bus: notifications are not shown";
        return;
    }
    // Connecting by service name makes the bus deliver only what the notification service
    // itself sends; the ids are compared with our own in the slots.
    const QString service = QString::fromLatin1(kService);
    const QString path = QString::fromLatin1(kPath);
    m_connected = bus.connect(service, path, kInterface, QStringLiteral("ActionInvoked"), this,
                              SLOT(onActionInvoked(uint, QString)));
    m_connected = bus.connect(service, path, kInterface, QStringLiteral("NotificationClosed"), this,
                              SLOT(onNotificationClosed(uint, uint))) &&
                  m_connected;
    auto *watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(notificationsCall("GetCapabilities")), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusPendingReply<QStringList> reply = *call;
                if (reply.isError())
                    return;
                const QStringList capabilities = reply.value();
                m_capabilitiesKnown = true;
                m_supportsActions = capabilities.contains(QLatin1String("actions"));
                m_bodyMarkup = capabilities.contains(QLatin1String("body-markup"));
                qCDebug(lcDesktop) << "notification service capabilities" << capabilities;
            });
#else
    if (m_trayIcon)
        connect(m_trayIcon, &QSystemTrayIcon::messageClicked, this, [this] {
            // Only a message of our own icon reports here, and it shows only this one.
            if (m_serverId != 0)
                Q_EMIT clicked();
        });
#endif
}

DesktopNotification::~DesktopNotification() = default;

void DesktopNotification::show() {
#ifdef REELVAULT_FREEDESKTOP_NOTIFICATIONS
    if (!QDBusConnection::sessionBus().isConnected())
        return;
    if (m_notifyPending) {
        // The id to replace is not known yet; send once the service has answered.
        m_showAgain = true;
        return;
    }
    sendNotify();
#else
    if (!m_trayIcon || !QSystemTrayIcon::supportsMessages())
        return;
    m_trayIcon->showMessage(m_title, m_body, QSystemTrayIcon::Information);
    m_serverId = 1;
    Q_EMIT shown(m_serverId);
#endif
}

#ifdef REELVAULT_FREEDESKTOP_NOTIFICATIONS
void DesktopNotification::sendNotify() {
    QDBusMessage call = notificationsCall(QStringLiteral("Notify"));
    const QStringList actions = m_supportsActions
                                    ? QStringList{QString::fromLatin1(kDefaultAction), m_body}
                                    : QStringList{};
    QVariantMap hints;
    // Lets the desktop show our icon and name, and group the notification with the application.
    hints.insert(QStringLiteral("desktop-entry"), QGuiApplication::desktopFileName());
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    // The title is a link copied from anywhere; the summary is plain text by definition, and the
    // body is escaped where the service would read markup in it.
    const QString body = m_bodyMarkup ? m_body.toHtmlEscaped() : m_body;
    call << m_appName << m_serverId << QStringLiteral("reelvault") << m_title << body << actions
         << hints << qint32(-1);
    m_notifyPending = true;
    auto *watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            &DesktopNotification::onNotifyFinished);
}

void DesktopNotification::onNotifyFinished(QDBusPendingCallWatcher *watcher) {
    watcher->deleteLater();
    m_notifyPending = false;
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError()) {
        // No notification service (or it refused): nothing is shown, nothing else happens.
        qCDebug(lcDesktop) << "notification not shown:" << reply.error().message();
        m_showAgain = false;
        return;
    }
    m_serverId = reply.value();
    Q_EMIT shown(m_serverId);
    if (std::exchange(m_showAgain, false))
        sendNotify();
}
#else
void DesktopNotification::sendNotify() {}
void DesktopNotification::onNotifyFinished(QDBusPendingCallWatcher *) {}
#endif

void DesktopNotification::close() {
#ifdef REELVAULT_FREEDESKTOP_NOTIFICATIONS
    if (m_serverId == 0 || !QDBusConnection::sessionBus().isConnected())
        return;
    QDBusMessage call = notificationsCall(QStringLiteral("CloseNotification"));
    call << m_serverId;
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
#endif
}

void DesktopNotification::onActionInvoked(uint id, const QString &actionKey) {
    // The service tells every listener about every application's notifications.
    if (id == 0 || id != m_serverId || actionKey != QLatin1String(kDefaultAction))
        return;
    Q_EMIT clicked();
}

void DesktopNotification::onNotificationClosed(uint id, uint reason) {
    Q_UNUSED(reason);
    if (id == 0 || id != m_serverId)
        return;
    // A closed notification cannot be replaced; the next showing asks for a new one.
    m_serverId = 0;
}
