#pragma once
// The "Download files" strip of the navigation pane: accent-filled, rounded on its leading
// corners only, with the download-file icon and the text in white. A press runs the callback.

#include <QAbstractButton>

#include <functional>

class DownloadButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit DownloadButton(std::function<void()> onPressed, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::function<void()> m_onPressed;
    bool m_hover = false;
};
