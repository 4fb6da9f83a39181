#pragma once
// The error dialog the download page shows when a link cannot be downloaded: a title bar with
// the logo and "Reelvault Downloader - ERROR", the error picture, "An error has occurred" with
// "Can't resolve media source", and an OK button. Told which link failed and why, it also names
// the link, says the reason in plain words and offers the tool's own lines behind "Show
// details". Colours follow the palette in force.

#include "core/download/failure_reason.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

class ContentDialogErrorPath final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 600;
    static constexpr int kMaxHeight = 400;

    explicit ContentDialogErrorPath(QWidget *parent = nullptr);

    // Opens the dialog window-modally over `parent` without blocking; it deletes itself when
    // closed.
    static ContentDialogErrorPath *showError(QWidget *parent);
    static ContentDialogErrorPath *showError(QWidget *parent, const QString &link,
                                             const failure_reason::FailureDetail &why);

    // Names the link and the reason, and offers the details.
    void setFailure(const QString &link, const failure_reason::FailureDetail &why);

    QString titleText() const;
    QString headlineText() const;
    QString detailText() const;
    QString reasonText() const;
    QString linkText() const;
    // "Show details": opens the reason, the advice and the tool's lines (hidden until a
    // failure is set).
    QPushButton *detailsButton() const { return m_details; }
    QPushButton *okButton() const { return m_ok; }
    QToolButton *closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_dark;
    QLabel *m_title;
    QLabel *m_headline;
    QLabel *m_detail;
    QLabel *m_link;
    QLabel *m_reason;
    QPushButton *m_details;
    QString m_failedLink;
    failure_reason::FailureDetail m_why;
    QPushButton *m_ok;
    QToolButton *m_close;
};
