#pragma once
// Asked when a link that is already in the library is downloaded again: names the item and
// offers to open it, to download it again, or to do nothing. Opens without blocking.

#include "ui/widgets/dialogs/content_dialog.h"

class DuplicateLinkDialog final : public ContentDialog {
    Q_OBJECT
public:
    // What the user chose; `dismissed` also for Escape or the window's close button.
    enum class Choice { open, downloadAgain, dismissed };

    // `itemTitle` names the item the link made before ("" when it has no title yet).
    DuplicateLinkDialog(const QString &itemTitle, QWidget *parent = nullptr);

    QPushButton *openButton() const { return m_open; }
    QPushButton *downloadAgainButton() const { return m_again; }
    QPushButton *cancelButton() const { return m_cancel; }

Q_SIGNALS:
    // Once, when the dialog closes.
    void chosen(DuplicateLinkDialog::Choice choice);

private:
    QPushButton *m_open;
    QPushButton *m_again;
    QPushButton *m_cancel;
};
