/*
 * Lays out the subscription preferences in a row: how often to check, when a check stops, and a
 * button that checks everything now. Each control is filled from the storage before its signal is
 * connected, so building the row writes nothing back; afterwards a change is stored at once, with
 * no confirm step. Storage and service may both be null: defaults are then shown, changes are not
 * stored and the button is disabled.
 */
#include "ui/widgets/subscriptions/subscription_settings.h"

#include "core/settings/storage_services.h"
#include "core/subscriptions/subscription_service.h"
#include "ui/widgets/subscriptions/subscription_texts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

SubscriptionSettings::SubscriptionSettings(StorageService *storage, SubscriptionService *service,
                                           QWidget *parent)
    : QWidget(parent)
    , m_storage(storage)
    , m_service(service) {
    setObjectName(QStringLiteral("subscriptionSettings"));
    // One row, so the settings page keeps its height.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    m_schedule = new QComboBox(this);
    m_schedule->setObjectName(QStringLiteral("subscriptionSchedule"));
    m_schedule->setAccessibleName(SubscriptionTexts::checkEvery());
    m_schedule->setAccessibleDescription(SubscriptionTexts::checkEvery());
    // The hours travel as item data, so the handler below stores the number and does not depend on
    // the wording or position of an entry.
    for (const int hours : SubscriptionService::scheduleChoices())
        m_schedule->addItem(SubscriptionTexts::scheduleChoice(hours), hours);
    const int hours = storage ? storage->subscriptionCheckHours()
                              : StorageService::kDefaultSubscriptionCheckHours;
    // findData() gives -1 for a stored value that is not among the choices; max() turns that into
    // 0, the first entry. The stored value itself stays until the user picks another.
    m_schedule->setCurrentIndex(std::max(0, m_schedule->findData(hours)));
    connect(m_schedule, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_storage)
            m_storage->setSubscriptionCheckHours(m_schedule->itemData(index).toInt());
    });
    auto *scheduleLabel = new QLabel(SubscriptionTexts::checkEvery(), this);
    scheduleLabel->setBuddy(m_schedule);
    row->addWidget(scheduleLabel);
    row->addWidget(m_schedule);

    m_stopAfter = new QSpinBox(this);
    m_stopAfter->setObjectName(QStringLiteral("subscriptionStopAfter"));
    m_stopAfter->setAccessibleName(SubscriptionTexts::stopAfterKnown());
    // Must precede setValue(): a spin box starts with the range 0 to 99, which would cut a stored
    // 200 to 99. With this range, a stored 5000 shows as 1000.
    m_stopAfter->setRange(1, 1000);
    m_stopAfter->setValue(storage ? storage->subscriptionStopAfterKnown()
                                  : StorageService::kDefaultSubscriptionStopAfterKnown);
    connect(m_stopAfter, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_storage)
            m_storage->setSubscriptionStopAfterKnown(value);
    });
    auto *stopLabel = new QLabel(SubscriptionTexts::stopAfterKnown(), this);
    stopLabel->setWordWrap(true);
    stopLabel->setBuddy(m_stopAfter);
    // The stretch gives this wrapping label the spare width of the row.
    row->addWidget(stopLabel, 1);
    row->addWidget(m_stopAfter);

    m_checkAll = new QPushButton(SubscriptionTexts::checkAllNow(), this);
    m_checkAll->setObjectName(QStringLiteral("subscriptionCheckAll"));
    m_checkAll->setAccessibleName(m_checkAll->text());
    m_checkAll->setEnabled(service != nullptr);
    connect(m_checkAll, &QPushButton::clicked, this, [this] {
        if (m_service)
            m_service->startCheckAll();
    });
    row->addWidget(m_checkAll);
    // Keyboard focus follows the row from left to right.
    setTabOrder(m_schedule, m_stopAfter);
    setTabOrder(m_stopAfter, m_checkAll);
}
