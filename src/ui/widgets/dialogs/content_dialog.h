#pragma once
// A Fluent content dialog: an optional title, a text and a footer of buttons, at most 368 wide.
// The delete confirmations and the "File does not exist" notice are made of it. It opens
// window-modal without blocking (open()), so callers, and tests, carry on while it shows.

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QHBoxLayout;
class QPushButton;

class ContentDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 368;

    // An empty title shows no title line.
    ContentDialog(const QString &title, const QString &content, QWidget *parent = nullptr);

    // Adds a footer button. Pressing it runs `onPressed` (when given) and then closes the dialog
    // with `resultText`. A filled button is the accent-coloured, default one.
    QPushButton *addButton(const QString &text, bool filled, const QString &resultText,
                           std::function<void()> onPressed = {});
    // Centres the content text and the footer's buttons (a notice with a single button).
    void setCentered(bool centered);

    QString titleText() const;
    QString contentText() const;
    QList<QPushButton *> buttons() const { return m_buttons; }
    // The button showing exactly `text`, or null.
    QPushButton *button(const QString &text) const;
    // The result text of the button that closed the dialog; empty when it was dismissed
    // (Escape, the window's close button).
    QString resultText() const { return m_resultText; }

    // Opens the dialog window-modally over its parent without blocking; it deletes itself once
    // closed.
    void openModeless();

Q_SIGNALS:
    // Emitted once when the dialog closes, with resultText() (empty when dismissed).
    void closedWithResult(const QString &result);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool isDark() const;

    QLabel *m_title;
    QLabel *m_content;
    QWidget *m_footer;
    QHBoxLayout *m_buttonRow;
    QList<QPushButton *> m_buttons;
    QString m_resultText;
    bool m_centered = false;
};
