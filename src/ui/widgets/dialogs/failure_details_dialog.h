#pragma once
// Explains why a download failed: the reason in plain words, what to do, and the tool's own last
// lines, with a button that copies all of it (for a bug report or a search). Opened from a failed
// library row by a click or the keyboard (FileActions), without blocking.

#include "core/download/failure_reason.h"

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class FailureDetailsDialog final : public QDialog {
    Q_OBJECT
public:
    // `errorText` is the record's stored error; `detail` what was stored beside it.
    FailureDetailsDialog(const QString &title, const QString &errorText,
                         const failure_reason::FailureDetail &detail, QWidget *parent = nullptr);

    // Everything the dialog shows, as plain text: what the copy button puts on the clipboard.
    QString detailsText() const;
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *closeButton() const { return m_close; }
    QString explanationText() const;
    QString toolOutputText() const;

    // Failures that a newer yt-dlp usually fixes (refused, sign-in or bot check, signature and
    // extraction errors, a link it does not know yet).
    static bool pointsAtStaleDownloader(FailureReason reason);
    // Shows "Update yt-dlp and retry"; pressing it emits updateAndRetryRequested.
    void offerUpdate();
    QPushButton *updateButton() const { return m_update; }
    // The line under the buttons that follows the update: progress, then success or the error.
    void setUpdateStatus(const QString &text, bool busy, bool failed = false);
    QLabel *updateStatusLabel() const { return m_updateStatus; }

Q_SIGNALS:
    void updateAndRetryRequested();

private:
    QString m_itemTitle;
    QLabel *m_explanation;
    QLabel *m_advice;
    QPlainTextEdit *m_output;
    QPushButton *m_copy;
    QPushButton *m_close;
    QPushButton *m_update = nullptr;
    QLabel *m_updateStatus = nullptr;
    QHBoxLayout *m_buttons = nullptr;
};
