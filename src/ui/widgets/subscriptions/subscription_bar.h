#pragma once
// The bar a subscribed folder's page shows above its rows: the source it follows, how the last
// check went, what the archive holds that needs the user (new items not downloaded, deleted ones
// not taken again), and the subscription's actions. Hidden for a folder that follows nothing.
// The download page makes it; it reads and acts through the subscription service.

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class SubscriptionService;

class SubscriptionBar final : public QWidget {
    Q_OBJECT
public:
    explicit SubscriptionBar(SubscriptionService *service, QWidget *parent = nullptr);

    // Shows the subscription of `folderId` (hidden when it has none). Opening the folder counts
    // as seeing its new items.
    void setFolderId(qint64 folderId);
    qint64 subscriptionId() const { return m_subscriptionId; }

    QLabel *sourceLabel() const { return m_source; }
    QLabel *statusLabel() const { return m_status; }
    QLabel *summaryLabel() const { return m_summary; }
    QPushButton *checkButton() const { return m_check; }
    QPushButton *downloadNewButton() const { return m_downloadNew; }
    QPushButton *allowAgainButton() const { return m_allowAgain; }
    QPushButton *unsubscribeButton() const { return m_unsubscribe; }
    QCheckBox *notifyOnlyBox() const { return m_notifyOnly; }

    // Reads the subscription again.
    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QPointer<SubscriptionService> m_service;
    qint64 m_folderId = 0;
    qint64 m_subscriptionId = 0;
    QLabel *m_source;
    QLabel *m_status;
    QLabel *m_summary;
    QPushButton *m_check;
    QPushButton *m_downloadNew;
    QPushButton *m_allowAgain;
    QPushButton *m_unsubscribe;
    QCheckBox *m_notifyOnly;
};
