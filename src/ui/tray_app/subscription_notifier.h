#pragma once
// One desktop notification per subscription check that found something ("3 new videos in
// Road trip"); a click opens that folder and brings the window forward. Nothing is shown for a
// check that found nothing or failed. ReelvaultApp makes it with the home page; it listens to
// the subscription service, which runs its schedule also while the window is hidden.

#include "ui/tray_app/desktop_notification.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class LibraryStore;
class SubscriptionService;
struct SubscriptionCheckOutcome;

class SubscriptionNotifier final : public QObject {
    Q_OBJECT
public:
    // `openFolder` shows a folder's page with the window in front.
    SubscriptionNotifier(SubscriptionService *service, std::function<void(qint64)> openFolder,
                         QObject *parent = nullptr);

    DesktopNotification *notification() const { return m_notification; }
    // The folder the notification shown last is about (0: none).
    qint64 folderId() const { return m_folderId; }

    void onCheckFinished(qint64 subscriptionId, const SubscriptionCheckOutcome &outcome);
    void onClicked();

private:
    QPointer<SubscriptionService> m_service;
    std::function<void(qint64)> m_openFolder;
    QPointer<DesktopNotification> m_notification;
    qint64 m_folderId = 0;
};
