#pragma once
// What screen readers see of a button that stands for one choice of a group (a navigation pane
// item, a half of the theme switch): a radio button, checked while its choice is in force,
// whose actions do what a click does. Qt's own "Toggle" would only flip the check and leave
// the page or the theme as it was. Such buttons register their class once, when first made.

#include <QAccessibleWidget>

class QAbstractButton;

// A button whose accessible Press (and Toggle, when it is checkable) does what a click does,
// checked while the button is. Qt's own "Toggle" of a checkable button would only flip the
// check and leave the application as it was.
class ClickingButtonAccessible : public QAccessibleWidget {
public:
    ClickingButtonAccessible(QAbstractButton *button, QAccessible::Role role);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

protected:
    QAbstractButton *button() const;
};

class ChoiceButtonAccessible final : public ClickingButtonAccessible {
public:
    explicit ChoiceButtonAccessible(QAbstractButton *button);

    // Buttons of this class (a QAbstractButton subclass) get this interface.
    static void registerClass(const char *className);
    // One button of a common class (a QRadioButton whose click is what chooses) gets it. Call
    // it before the button has a text: Qt makes the button's node when its text is set.
    static void registerButton(QAbstractButton *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
};

// Checks or unchecks one choice of an auto-exclusive group, allowing none to be checked (the
// exclusivity is lifted for the moment), and keeps every choice of the group a Tab stop
// (checking one would take its siblings out of the Tab chain, as in a radio group).
void setChoiceChecked(QAbstractButton *button, bool checked);
