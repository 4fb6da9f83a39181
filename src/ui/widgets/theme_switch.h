#pragma once
// The light/dark switch in the navigation pane's footer: two halves, the one matching the
// theme mode highlighted. A tap on the other half switches the mode; in the system mode neither
// half is highlighted and neither tap changes anything.

#include "ui/theme/app_theme.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

class ThemeSwitchHalf final : public QAbstractButton {
    Q_OBJECT
public:
    ThemeSwitchHalf(QString icon, QWidget *parent = nullptr);
    void setColors(const QColor &background, const QColor &content);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QColor contentColor() const { return m_content; }
    QColor backgroundColor() const { return m_background; }
    QSize sizeHint() const override { return {100, 36}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // The checked state mirrors the theme mode; a click only asks for a new mode.
    void nextCheckState() override {}

private:
    QString m_icon;
    QColor m_background;
    QColor m_content;
    bool m_selected = false;
};

class ThemeSwitch final : public QWidget {
    Q_OBJECT
public:
    explicit ThemeSwitch(AppTheme *theme, QWidget *parent = nullptr);

    // Re-reads the mode and the texts (called at every rebuild of the home page).
    void refresh();

    // The tap rules, also used by keyboard activation of the halves.
    void onLightTapped();
    void onDarkTapped();

    ThemeSwitchHalf *lightHalf() const { return m_light; }
    ThemeSwitchHalf *darkHalf() const { return m_dark; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPointer<AppTheme> m_theme;
    ThemeSwitchHalf *m_light;
    ThemeSwitchHalf *m_dark;
};
