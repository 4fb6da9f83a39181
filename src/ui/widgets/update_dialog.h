#pragma once
// The dialog that insists on a new application version: the release notes, "Update" (opens the
// download link and ends the application) and "Cancel" (ends the application). The home page
// and the About page open it when the update service requires a new version.

#include "core/tools/update_info.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

class UpdateAppDialog final : public QDialog {
    Q_OBJECT
public:
    using OpenUrl = std::function<bool(const QUrl &)>;
    using DestroyWindow = std::function<void()>;

    // Unset callbacks use the desktop's default handler and end the application.
    UpdateAppDialog(const UpdateInfo &info, OpenUrl openUrl, DestroyWindow destroyWindow,
                    QWidget *parent = nullptr);

    // Only web addresses are handed to the system: the link comes from a remote answer, and a
    // file or custom-scheme link must not run anything on this machine.
    static bool isOpenableDownloadLink(const QUrl &url);

    void onUpdatePressed();
    void onCancelPressed();

    QPushButton *updateButton() const { return m_update; }
    QPushButton *cancelButton() const { return m_cancel; }
    QString titleText() const;
    QString contentText() const;

protected:
    // Escape and the title bar's close button are not a way around the update: the dialog stays.
    void reject() override {}

private:
    UpdateInfo m_info;
    OpenUrl m_openUrl;
    DestroyWindow m_destroyWindow;
    QLabel *m_title;
    QLabel *m_content;
    QPushButton *m_update;
    QPushButton *m_cancel;
};

// Opens the dialog window-modally over `parent` without blocking; it deletes itself on close.
UpdateAppDialog *showDialogNeedDownNewApp(QWidget *parent, const UpdateInfo &info,
                                          UpdateAppDialog::OpenUrl openUrl = {},
                                          UpdateAppDialog::DestroyWindow destroyWindow = {});

// The catalogue text with its first letter upper-cased ("update" -> "Update").
QString capitalizeFirst(const QString &text);
