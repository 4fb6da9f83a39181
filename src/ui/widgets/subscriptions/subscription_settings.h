#pragma once
// The settings page's subscription controls: how often subscriptions are checked (off, every 1,
// 6, 12 or 24 hours), after how many known videos in a row a check stops listing, and a button
// that checks every subscription now. Each change is stored at once.

#include <QPointer>
#include <QWidget>

class QComboBox;
class QPushButton;
class QSpinBox;
class StorageService;
class SubscriptionService;

class SubscriptionSettings final : public QWidget {
    Q_OBJECT
public:
    SubscriptionSettings(StorageService *storage, SubscriptionService *service,
                         QWidget *parent = nullptr);

    QComboBox *scheduleBox() const { return m_schedule; }
    QSpinBox *stopAfterBox() const { return m_stopAfter; }
    QPushButton *checkAllButton() const { return m_checkAll; }

private:
    QPointer<StorageService> m_storage;
    QPointer<SubscriptionService> m_service;
    QComboBox *m_schedule;
    QSpinBox *m_stopAfter;
    QPushButton *m_checkAll;
};
