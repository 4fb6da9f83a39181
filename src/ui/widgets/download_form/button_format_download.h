#pragma once
// The format button inside the link field: a thin divider, the chosen format upper-cased
// ("MP4", "WAV", or "FORMAT" when none is chosen) and a drop-down arrow. DownloadForm opens the
// format flyout when it is pressed.

#include <QAbstractButton>

class ButtonFormatDownload final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ButtonFormatDownload(QWidget *parent = nullptr);

    // The label as given; it is shown upper-cased.
    void setLabel(const QString &label);
    QString label() const { return m_label; }
    // What the button shows: the label upper-cased.
    QString shownText() const;
    void setDark(bool dark);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_label;
    bool m_dark = false;
    bool m_hover = false;
};
