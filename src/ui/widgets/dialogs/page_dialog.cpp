/*
 * Opens dialogs without blocking and tells which of a page's dialogs are still on screen, nested
 * children included.
 */
#include "ui/widgets/dialogs/page_dialog.h"

#include <QDialog>

void openPageDialog(QDialog *dialog, const QObject *context,
                    std::function<void(QDialog *dialog, int result)> onFinished) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (onFinished) {
        // Passing context ties the connection to it: once context is destroyed the handler is
        // gone, even if the dialog closes later.
        QObject::connect(dialog, &QDialog::finished, context,
                         [dialog, onFinished = std::move(onFinished)](int result) {
                             onFinished(dialog, result);
                         });
    }
    dialog->open();
}

QList<QDialog *> openDialogsOf(const QWidget *page) {
    QList<QDialog *> open;
    if (!page)
        return open;
    for (QDialog *dialog : page->findChildren<QDialog *>())
        if (dialog->isVisible() && dialog->isModal())
            open.append(dialog);
    return open;
}
