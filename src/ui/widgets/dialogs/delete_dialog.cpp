#include "ui/widgets/dialogs/delete_dialog.h"

#include "core/l10n/localization_service.h"
#include "core/registry/service_registry.h"

#include <QPushButton>

namespace {
// The catalogue of the language in force, English when start-up has registered none (tools and
// tests that build a dialog on its own).
QString fileDoesNotExistText() {
    return l10nOrEnglish().fileDoesNotExist();
}
} // namespace

DeleteDialog::DeleteDialog(const QString &message, std::function<void()> onConfirm, QWidget *parent)
    : ContentDialog(QString::fromLatin1(kTitle), message, parent) {
    setObjectName(QStringLiteral("deleteDialog"));
    m_yes = addButton(QStringLiteral("Yes"), true, QStringLiteral("Yes"), std::move(onConfirm));
    m_no = addButton(QStringLiteral("No"), false, QStringLiteral("No"));
}

ContentDialog *createFileDoesNotExistDialog(QWidget *parent) {
    auto *dialog = new ContentDialog(QString(), fileDoesNotExistText(), parent);
    dialog->setObjectName(QStringLiteral("fileDoesNotExistDialog"));
    dialog->addButton(QStringLiteral("Ok"), true, QString::fromLatin1(kFileDoesNotExistResult));
    dialog->setCentered(true);
    return dialog;
}
