#pragma once
// The download button of the form: accent-filled, the download arrow and "Download". It is always
// enabled, but after a press it ignores further presses for one second, so a double click or a
// held Enter starts one download. DownloadForm runs the download action on `triggered`.

#include <QAbstractButton>

class QTimer;

class ButtonConvertVideo final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kLockMilliseconds = 1000;

    explicit ButtonConvertVideo(QWidget *parent = nullptr);

    // Whether a press would be ignored now.
    bool isLocked() const;
    // Re-reads the catalogue text (after a change of language).
    void retranslate();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    // A press that was not ignored.
    void triggered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void onClicked();

    QTimer *m_lock;
    bool m_hover = false;
};
