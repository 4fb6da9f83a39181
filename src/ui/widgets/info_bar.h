#pragma once
// A Fluent info bar: a coloured strip with a status glyph, a message and a close button.

#include <QWidget>

class QLabel;
class QToolButton;

class InfoBar final : public QWidget {
    Q_OBJECT
public:
    enum class Severity { info, success, warning, error };

    InfoBar(const QString &text, Severity severity, bool dark, QWidget *parent = nullptr);
    QString text() const;
    QToolButton *closeButton() const { return m_close; }

Q_SIGNALS:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Severity m_severity;
    bool m_dark;
    QLabel *m_glyph;
    QLabel *m_text;
    QToolButton *m_close;
};
