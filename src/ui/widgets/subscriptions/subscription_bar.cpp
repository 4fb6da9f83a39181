/*
 * Shows one folder's subscription and passes the user's clicks to the service and its store.
 * Everything visible is derived in refresh(), which reads the store again and sets the
 * subscription id that the button handlers act on. Signals from the store and the service lead
 * back to refresh(), so the handlers change no labels themselves. An id of 0 means there is no
 * subscription, and the handlers then do nothing.
 */
#include "ui/widgets/subscriptions/subscription_bar.h"

#include "core/library/library_store.h"
#include "core/subscriptions/subscription_service.h"
#include "core/util/log_categories.h"
#include "ui/widgets/subscriptions/subscription_texts.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SubscriptionBar::SubscriptionBar(SubscriptionService *service, QWidget *parent)
    : QWidget(parent)
    , m_service(service) {
    setObjectName(QStringLiteral("subscriptionBar"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 8, 16, 8);
    outer->setSpacing(4);
    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("subscriptionSource"));
    // The source comes from data, so plain text keeps any markup in it from being rendered.
    m_source->setTextFormat(Qt::PlainText);
    m_source->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("subscriptionStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("subscriptionSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    outer->addWidget(m_source);
    outer->addWidget(m_status);
    outer->addWidget(m_summary);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_check = new QPushButton(this);
    m_check->setObjectName(QStringLiteral("subscriptionCheckNow"));
    m_downloadNew = new QPushButton(this);
    m_downloadNew->setObjectName(QStringLiteral("subscriptionDownloadNew"));
    m_allowAgain = new QPushButton(this);
    m_allowAgain->setObjectName(QStringLiteral("subscriptionAllowAgain"));
    m_notifyOnly = new QCheckBox(this);
    m_notifyOnly->setObjectName(QStringLiteral("subscriptionNotifyOnly"));
    m_unsubscribe = new QPushButton(this);
    m_unsubscribe->setObjectName(QStringLiteral("subscriptionUnsubscribe"));
    buttons->addWidget(m_check);
    buttons->addWidget(m_downloadNew);
    buttons->addWidget(m_allowAgain);
    buttons->addWidget(m_notifyOnly);
    buttons->addStretch(1);
    buttons->addWidget(m_unsubscribe);
    outer->addLayout(buttons);
    // Tab order follows reading order: the actions left to right.
    setTabOrder(m_check, m_downloadNew);
    setTabOrder(m_downloadNew, m_allowAgain);
    setTabOrder(m_allowAgain, m_notifyOnly);
    setTabOrder(m_notifyOnly, m_unsubscribe);

    // The service pointer is guarded and turns null if the service is destroyed, so each handler
    // tests it along with the id at the time of the click.
    connect(m_check, &QPushButton::clicked, this, [this] {
        if (m_service && m_subscriptionId)
            m_service->startCheck(m_subscriptionId);
    });
    connect(m_downloadNew, &QPushButton::clicked, this, [this] {
        if (!m_service || !m_subscriptionId)
            return;
        try {
            m_service->downloadOffered(m_subscriptionId);
        } catch (const std::exception &error) {
            qCWarning(lcUi).noquote() << "Downloading the new items failed:" << error.what();
        }
    });
    connect(m_allowAgain, &QPushButton::clicked, this, [this] {
        if (m_service && m_subscriptionId)
            m_service->store()->allowDeletedSubscriptionItems(m_subscriptionId);
    });
    // Meant for the user's own changes; refresh() blocks this signal while it sets the box.
    connect(m_notifyOnly, &QCheckBox::toggled, this, [this](bool on) {
        if (m_service && m_subscriptionId)
            m_service->setNotifyOnly(m_subscriptionId, on);
    });
    connect(m_unsubscribe, &QPushButton::clicked, this, [this] {
        if (m_service && m_subscriptionId)
            m_service->unsubscribe(m_subscriptionId);
    });
    // Without a service there is nothing to listen to, and the bar stays hidden.
    if (m_service) {
        connect(m_service->store().get(), &LibraryStore::subscriptionsChanged, this,
                &SubscriptionBar::refresh);
        connect(m_service->store().get(), &LibraryStore::filesChanged, this, [this] {
            // A deleted record of the folder changes what the archive says.
            if (m_subscriptionId)
                refresh();
        });
        connect(m_service, &SubscriptionService::checkStarted, this, &SubscriptionBar::refresh);
        // Runs for the check of any subscription, hence the comparison of ids. A check that ends
        // while the bar is hidden marks nothing here; the items are marked when setFolderId() next
        // opens the folder.
        connect(m_service, &SubscriptionService::checkFinished, this, [this](qint64 id) {
            // What a check finds while its folder is on screen is seen at once.
            try {
                if (id == m_subscriptionId && isVisible() && m_service)
                    m_service->store()->markSubscriptionItemsSeen(id);
            } catch (const std::exception &error) {
                qCWarning(lcUi).noquote() << error.what();
            }
            // Outside the try block, so the bar leaves its checking state even if marking failed.
            refresh();
        });
    }
    // The buttons were created without text and get it here. It touches all of them, so it must
    // come after they are made.
    retranslate();
    setVisible(false);
}

// The refresh must come first: it replaces the subscription id, and marking before it would hit
// the previous folder's items. A folder without a subscription leaves the id at 0, and nothing is
// marked.
void SubscriptionBar::setFolderId(qint64 folderId) {
    m_folderId = folderId;
    refresh();
    if (m_service && m_subscriptionId) {
        try {
            m_service->store()->markSubscriptionItemsSeen(m_subscriptionId);
        } catch (const std::exception &error) {
            qCWarning(lcUi).noquote() << error.what();
        }
    }
}

// Two reads that can fail separately. If the subscription cannot be read, the bar hides as if
// there were none; if only the summary fails, the bar still shows, with a default summary.
void SubscriptionBar::refresh() {
    std::optional<Subscription> subscription;
    SubscriptionSummary summary;
    try {
        if (m_service && m_folderId)
            subscription = m_service->store()->subscriptionForFolder(m_folderId);
        if (subscription)
            summary = m_service->store()->subscriptionSummary(subscription->id);
    } catch (const std::exception &error) {
        qCWarning(lcUi).noquote() << "Reading the folder's subscription failed:" << error.what();
    }
    // Set before the early return, so that the handlers cannot act on the subscription of a folder
    // shown earlier.
    m_subscriptionId = subscription ? subscription->id : 0;
    setVisible(subscription.has_value());
    if (!subscription)
        return;
    m_source->setText(SubscriptionTexts::follows(subscription->sourceUrl));
    // The service needs no test here: a subscription is only ever read through it.
    const bool checking = m_service->isChecking(subscription->id);
    m_status->setText(checking ? SubscriptionTexts::checking()
                               : SubscriptionTexts::lastCheck(*subscription));
    const QString archive = SubscriptionTexts::archiveSummary(summary);
    m_summary->setText(archive);
    m_summary->setVisible(!archive.isEmpty());
    // Disabled while a check runs; the service's started and finished signals both bring control
    // back here to switch it.
    m_check->setEnabled(!checking);
    m_downloadNew->setVisible(summary.offered > 0);
    m_allowAgain->setVisible(summary.deleted > 0);
    // Without the blocker, going from a folder with the box ticked to one without would emit
    // toggled and write the value back to the store as if the user had clicked.
    const QSignalBlocker blocker(m_notifyOnly);
    m_notifyOnly->setChecked(subscription->notifyOnly);
    // Built from the labels, so it has to follow their setText() calls.
    setAccessibleDescription(m_source->text() + QLatin1Char('\n') + m_status->text());
}

// Also ends in refresh(), because the source, status and summary texts are composed there and
// would otherwise stay in the old language.
void SubscriptionBar::retranslate() {
    m_check->setText(SubscriptionTexts::checkNow());
    m_check->setAccessibleName(m_check->text());
    m_downloadNew->setText(SubscriptionTexts::downloadNew());
    m_downloadNew->setAccessibleName(m_downloadNew->text());
    m_allowAgain->setText(SubscriptionTexts::allowAgain());
    m_allowAgain->setAccessibleName(m_allowAgain->text());
    m_notifyOnly->setText(SubscriptionTexts::notifyOnly());
    m_notifyOnly->setAccessibleName(m_notifyOnly->text());
    m_unsubscribe->setText(SubscriptionTexts::unsubscribe());
    m_unsubscribe->setAccessibleName(m_unsubscribe->text());
    setAccessibleName(SubscriptionTexts::subscriptionsHeader());
    refresh();
}

void SubscriptionBar::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
