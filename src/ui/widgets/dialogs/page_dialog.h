#pragma once
// How pages open dialogs. A page never waits for a dialog in a nested event loop (exec(), or
// the static helpers of QFileDialog, QMessageBox and QInputDialog): while such a loop runs, a
// link from a second start, a notification click or a tray action may change the page, which
// deletes the page and its dialog, and the caller then goes on inside freed memory. A page
// opens its dialog window-modal with open() and carries on in a result handler bound to the
// page; and the home page does not replace a page while one of its window-modal dialogs is
// open (the change waits until the dialog closes), so the handler still finds its page.

#include <QList>

#include <functional>

class QDialog;
class QObject;
class QWidget;

// Opens `dialog` window-modal over its parent without blocking; it deletes itself once closed.
// `onFinished` runs once with the dialog's result (QDialog::Accepted or Rejected), while the
// dialog still exists, and only while `context` lives.
void openPageDialog(QDialog *dialog, const QObject *context,
                    std::function<void(QDialog *dialog, int result)> onFinished = {});

// The window-modal dialogs that `page` owns and that are open now.
QList<QDialog *> openDialogsOf(const QWidget *page);
