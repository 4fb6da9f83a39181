/*
 * Builds the subscribe dialog, wires its checks and opens it, returning at once with pointers to
 * the parts. Each edit of the link runs one validation, which decides both whether the subscribe
 * button is enabled and whether the hint shows. The button's handler runs later, long after this
 * function has returned, so it captures only values and guarded or dialog-owned pointers.
 */
#include "ui/widgets/subscriptions/subscribe_dialog.h"

#include "core/library/library_store.h"
#include "core/subscriptions/subscription_service.h"
#include "core/util/log_categories.h"
#include "core/util/validate_link.h"
#include "ui/widgets/dialogs/content_dialog.h"
#include "ui/widgets/subscriptions/subscription_texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

SubscribeDialogParts openSubscribeDialog(SubscriptionService *service, const YdlFolder &folder,
                                         QWidget *parent) {
    SubscribeDialogParts parts;
    auto *dialog = new ContentDialog(SubscriptionTexts::subscribeTitle(),
                                     SubscriptionTexts::subscribeExplanation(), parent);
    dialog->setObjectName(QStringLiteral("subscribeDialog"));
    auto *fields = new QWidget(dialog);
    auto *fieldLayout = new QVBoxLayout(fields);
    fieldLayout->setContentsMargins(24, 0, 24, 8);
    auto *label = new QLabel(SubscriptionTexts::sourceLink(), fields);
    auto *link = new QLineEdit(fields);
    link->setObjectName(QStringLiteral("subscribeLink"));
    link->setAccessibleName(SubscriptionTexts::sourceLink());
    link->setPlaceholderText(QStringLiteral("https://"));
    label->setBuddy(link);
    auto *hint = new QLabel(SubscriptionTexts::notALink(), fields);
    hint->setObjectName(QStringLiteral("subscribeLinkHint"));
    hint->setWordWrap(true);
    auto *notifyOnly = new QCheckBox(SubscriptionTexts::notifyOnly(), fields);
    notifyOnly->setObjectName(QStringLiteral("subscribeNotifyOnly"));
    notifyOnly->setAccessibleName(notifyOnly->text());
    fieldLayout->addWidget(label);
    fieldLayout->addWidget(link);
    fieldLayout->addWidget(hint);
    fieldLayout->addWidget(notifyOnly);
    // Goes in just before the layout's last item. The cast is needed because insertWidget()
    // belongs to QBoxLayout, not to QLayout.
    if (auto *layout = qobject_cast<QBoxLayout *>(dialog->layout()))
        layout->insertWidget(layout->count() - 1, fields);

    // The dialog does not block, so the service may be destroyed while it is open; the guard then
    // reads null and the click does nothing.
    const QPointer<SubscriptionService> guard(service);
    // Copied because `folder` is a reference that need not outlive this call.
    const qint64 folderId = folder.id;
    QPushButton *subscribe = dialog->addButton(
        SubscriptionTexts::subscribeTitle(), true, QStringLiteral("Subscribe"),
        [guard, folderId, link, notifyOnly] {
            if (!guard)
                return;
            try {
                // Without stored download options, default-constructed ones are used.
                const SettingDownload options =
                    guard->store()->getSettingDownload().value_or(SettingDownload{});
                const Subscription made =
                    guard->subscribe(folderId, link->text(), options, notifyOnly->isChecked());
                // Needs the id of the new subscription, so a subscribe() that throws also skips
                // the check; the failure is only logged.
                guard->startCheck(made.id);
            } catch (const std::exception &error) {
                qCWarning(lcUi).noquote() << "Subscribing failed:" << error.what();
            }
        });
    dialog->addButton(SubscriptionTexts::cancel(), false, QStringLiteral("Cancel"));
    auto validate = [subscribe, link, hint] {
        const bool ok = isDownloadableLink(link->text().trimmed());
        subscribe->setEnabled(ok);
        // An empty field disables the button but shows no hint, so the dialog does not open with a
        // complaint.
        hint->setVisible(!ok && !link->text().isEmpty());
    };
    QObject::connect(link, &QLineEdit::textChanged, dialog, validate);
    // textChanged has not fired yet, so the first state is set by hand.
    validate();
    dialog->openModeless();
    link->setFocus();
    parts.dialog = dialog;
    parts.link = link;
    parts.notifyOnly = notifyOnly;
    return parts;
}
