#pragma once
// The error dialog the download page shows when a link cannot be downloaded: a title bar with
// the logo and "Reelvault Downloader - ERROR", the error picture, "An error has occurred" with
// "Can't resolve media source", and an OK button. Colours follow the palette in force.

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

    QString titleText() const;
    QString headlineText() const;
    QString detailText() const;
    QPushButton *okButton() const { return m_ok; }
    QToolButton *closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_dark;
    QLabel *m_title;
    QLabel *m_headline;
    QLabel *m_detail;
    QPushButton *m_ok;
    QToolButton *m_close;
};
