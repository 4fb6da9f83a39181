#pragma once
// The product logo with the word "Reelvault" beside it, at the top of the navigation pane.

#include <QWidget>

class QLabel;

class LogoWithText final : public QWidget {
    Q_OBJECT
public:
    explicit LogoWithText(QWidget *parent = nullptr);
    // White text in the dark theme, black otherwise.
    void setDark(bool dark);

private:
    QLabel *m_logo;
    QLabel *m_text;
};
