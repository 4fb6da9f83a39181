/*
 * Turns the result of a finished subscription check into a desktop notification, and a click on it
 * into opening the matching folder. The service's signal leads to a store lookup, which supplies
 * the folder's id and name. One notification object is reused for every check, so its body and the
 * remembered folder id change together and a click concerns the latest one.
 */
#include "ui/tray_app/subscription_notifier.h"

#include "core/library/library_store.h"
#include "core/subscriptions/subscription_service.h"
#include "core/util/log_categories.h"
#include "ui/widgets/subscriptions/subscription_texts.h"

#include <QCoreApplication>

SubscriptionNotifier::SubscriptionNotifier(SubscriptionService *service,
                                           std::function<void(qint64)> openFolder, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_openFolder(std::move(openFolder)) {
    m_notification = new DesktopNotification(QCoreApplication::applicationName(),
                                             QStringLiteral("Reelvault"), QString(), nullptr, this);
    connect(m_notification, &DesktopNotification::clicked, this, &SubscriptionNotifier::onClicked);
    if (m_service)
        connect(m_service, &SubscriptionService::checkFinished, this,
                &SubscriptionNotifier::onCheckFinished);
}

void SubscriptionNotifier::onCheckFinished(qint64 subscriptionId,
                                           const SubscriptionCheckOutcome &outcome) {
    if (!m_service || !m_notification || outcome.failed || outcome.newItems <= 0)
        return;
    // The lookups may throw, and an exception must not leave a slot that Qt called, so a failure
    // costs only this notification.
    try {
        const std::optional<Subscription> subscription =
            m_service->store()->subscription(subscriptionId);
        // Either record can be missing by the time the result arrives; then the previous
        // notification and its folder stay as they are.
        if (!subscription)
            return;
        const std::optional<YdlFolder> folder = m_service->store()->getFolderById(
            subscription->folderId, LibraryStore::FolderFiles::skip);
        if (!folder)
            return;
        // Set before showing, so that a click finds the folder the new text names.
        m_folderId = folder->id;
        m_notification->setBody(SubscriptionTexts::newVideosIn(outcome.newItems, folder->name));
        m_notification->show();
    } catch (const std::exception &error) {
        qCWarning(lcUi).noquote() << "The subscription notification failed:" << error.what();
    }
}

void SubscriptionNotifier::onClicked() {
    if (m_notification)
        m_notification->close();
    if (m_folderId && m_openFolder)
        m_openFolder(m_folderId);
}
