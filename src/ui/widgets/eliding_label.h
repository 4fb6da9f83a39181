#pragma once
// A one-line label that cuts its text with an ellipsis to whatever width the layout gives it and
// shows the whole text as its tooltip. Used for folder names and paths on the download page.

#include <QLabel>

class ElidingLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_fullText; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();

    QString m_fullText;
};
