#pragma once
// A labelled drop-down button in a thin-bordered box whose menu opens below it, centred. The
// settings page uses it for the language and the download path choices.

#include <QColor>
#include <QFrame>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QMenu;
class QToolButton;

// One entry of the menu: its label and what choosing it does.
struct CustomMenuItem {
    QString label;
    std::function<void()> action;
    // The choice in force: marked in the menu (and so read out by screen readers).
    bool current = false;
};

class CustomDropDownButton final : public QFrame {
    Q_OBJECT
public:
    // Without a border colour the border is white at 30 % opacity.
    CustomDropDownButton(const QString &label, QList<CustomMenuItem> items,
                         std::optional<QColor> borderColor, QColor menuColor, QColor textColor,
                         QWidget *parent = nullptr);

    void setLabel(const QString &label);
    QString label() const;
    void setItems(QList<CustomMenuItem> items);

    QToolButton *button() const { return m_button; }
    QMenu *menu() const { return m_menu; }
    // Opens the menu below the button, centred under it.
    void openMenu();

private:
    void rebuildMenu();

    QList<CustomMenuItem> m_items;
    QColor m_border;
    QColor m_menuColor;
    QColor m_textColor;
    QToolButton *m_button;
    QMenu *m_menu;
};
