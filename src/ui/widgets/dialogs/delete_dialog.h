#pragma once
// The confirmations and notices of the library rows: DeleteDialog ("Confirm delete", Yes / No)
// before an item is deleted, and the notice that a finished item's file no longer exists. The
// file actions open them; both open without blocking.

#include "ui/widgets/dialogs/content_dialog.h"

#include <functional>

class DeleteDialog final : public ContentDialog {
    Q_OBJECT
public:
    static constexpr const char *kTitle = "Confirm delete";

    // "Yes" runs onConfirm and then closes the dialog; "No" only closes it.
    DeleteDialog(const QString &message, std::function<void()> onConfirm,
                 QWidget *parent = nullptr);

    QPushButton *yesButton() const { return m_yes; }
    QPushButton *noButton() const { return m_no; }

private:
    QPushButton *m_yes;
    QPushButton *m_no;
};

// The result text the notice closes with when its "Ok" is pressed.
inline constexpr const char *kFileDoesNotExistResult = "User deleted file";

// The notice without title: the catalogue's `fileDoesNotExist` text, centred, and one centred
// filled "Ok" button. Not opened: the caller decides how.
ContentDialog *createFileDoesNotExistDialog(QWidget *parent = nullptr);
