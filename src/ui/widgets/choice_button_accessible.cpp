/*
 * Gives buttons an accessibility interface whose actions perform real clicks, and presents chosen
 * ones as radio buttons. A button qualifies either through its class name, kept in a shared set,
 * or through a property on the single object. Registering by either way installs the factory that
 * Qt asks when it needs an interface for an object. A separate helper changes the check state of
 * such a choice from code.
 */
#include "ui/widgets/choice_button_accessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QSet>

namespace {
QSet<QString> &registeredClasses() {
    static QSet<QString> classes;
    return classes;
}

constexpr const char *kChoiceProperty = "reelvaultChoice";

// Qt asks with the object's own class name and then those of its base classes, so subclasses of a
// registered class match too. A null result leaves the object to Qt's other factories.
QAccessibleInterface *choiceButtonAccessible(const QString &className, QObject *object) {
    if (!registeredClasses().contains(className) && !object->property(kChoiceProperty).toBool())
        return nullptr;
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return new ChoiceButtonAccessible(button);
    return nullptr;
}
} // namespace

ClickingButtonAccessible::ClickingButtonAccessible(QAbstractButton *button, QAccessible::Role role)
    : QAccessibleWidget(button, role) {}

QAbstractButton *ClickingButtonAccessible::button() const {
    // The cast holds because the constructor accepts only a QAbstractButton.
    return static_cast<QAbstractButton *>(widget());
}

QAccessible::State ClickingButtonAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = button()->isCheckable();
    s.checked = button()->isCheckable() && button()->isChecked();
    s.pressed = button()->isDown();
    return s;
}

QStringList ClickingButtonAccessible::actionNames() const {
    QStringList names{pressAction()};
    if (button()->isCheckable())
        names.append(toggleAction());
    return names + QAccessibleWidget::actionNames();
}

void ClickingButtonAccessible::doAction(const QString &actionName) {
    // A press on a disabled button is not turned into a click; it goes to the base class like any
    // other action name.
    if ((actionName == pressAction() || actionName == toggleAction()) && button()->isEnabled())
        button()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

ChoiceButtonAccessible::ChoiceButtonAccessible(QAbstractButton *button)
    : ClickingButtonAccessible(button, QAccessible::RadioButton) {}

namespace {
void installFactory() {
    // The static's initializer runs once, so registering many classes or buttons adds a single
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(choiceButtonAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
} // namespace

void ChoiceButtonAccessible::registerClass(const char *className) {
    installFactory();
    registeredClasses().insert(QString::fromLatin1(className));
}

void ChoiceButtonAccessible::registerButton(QAbstractButton *button) {
    installFactory();
    button->setProperty(kChoiceProperty, true);
}

QString ChoiceButtonAccessible::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    // Unless named otherwise, a choice is called what it reads.
    if (t == QAccessible::Name && text.isEmpty())
        text = button()->text().remove(QLatin1Char('&'));
    return text;
}

// A choice is always a checkable item, and both actions choose it.
QAccessible::State ChoiceButtonAccessible::state() const {
    QAccessible::State s = ClickingButtonAccessible::state();
    // The base class reports checkable only when the button is; here it is set regardless.
    s.checkable = true;
    s.checked = button()->isChecked();
    return s;
}

QStringList ChoiceButtonAccessible::actionNames() const {
    return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
}

void setChoiceChecked(QAbstractButton *button, bool checked) {
    // While auto-exclusive, Qt refuses to uncheck the group's checked button. With it lifted,
    // checking this one does not uncheck its siblings either, so the caller sets each of them.
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(true);
    if (QWidget *parent = button->parentWidget()) {
        for (auto *sibling : parent->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
            // Direct children that cannot be checked are not choices and keep their focus policy.
            if (sibling->isCheckable())
                sibling->setFocusPolicy(Qt::StrongFocus);
        }
    }
}
