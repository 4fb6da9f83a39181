/*
 * Puts a tool button and its menu into a bordered frame. The item list is the source of the menu,
 * which is rebuilt as a whole whenever the list is replaced. A click on the button opens the menu
 * below it, and choosing an entry runs the action its item carries. The colours are worked into
 * the style sheets and the chevron icon at construction and do not change afterwards.
 */
#include "ui/widgets/download_form/custom_drop_down_button.h"

#include "ui/widgets/colored_icon.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

namespace {
constexpr int kChevron = 10;
} // namespace

// Without a border colour the frame gets white at alpha 77 of 255, about 30 percent.
CustomDropDownButton::CustomDropDownButton(const QString &label, QList<CustomMenuItem> items,
                                           std::optional<QColor> borderColor, QColor menuColor,
                                           QColor textColor, QWidget *parent)
    : QFrame(parent)
    , m_items(std::move(items))
    , m_border(borderColor.value_or(QColor(255, 255, 255, 77)))
    , m_menuColor(std::move(menuColor))
    , m_textColor(std::move(textColor))
    , m_button(new QToolButton(this))
    , m_menu(new QMenu(this)) {
    setObjectName(QStringLiteral("customDropDownButton"));
    setStyleSheet(
        QStringLiteral("#customDropDownButton { border: 1px solid %1; border-radius: 4px; }")
            .arg(m_border.name(QColor::HexArgb)));
    m_button->setObjectName(QStringLiteral("dropDownButton"));
    m_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The chevron follows the label, as a drop-down shows it.
    m_button->setLayoutDirection(layoutDirection() == Qt::RightToLeft ? Qt::LeftToRight
                                                                      : Qt::RightToLeft);
    m_button->setIconSize(QSize(kChevron, kChevron));
    m_button->setIcon(
        QIcon(tintedPixmap(QStringLiteral("assets/svg/ic_chevron_down.svg"),
                           QSize(kChevron, kChevron), m_textColor, devicePixelRatioF())));
    m_button->setAutoRaise(true);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setFocusPolicy(Qt::StrongFocus);
    m_button->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; border: none; padding: 4px 10px;"
                       " background: transparent; }"
                       " QToolButton:focus { border: 1px solid %1; border-radius: 4px; }")
            .arg(m_textColor.name(QColor::HexArgb)));
    m_menu->setStyleSheet(
        QStringLiteral("QMenu { background: %1; } QMenu::item { color: %2; }")
            .arg(m_menuColor.name(QColor::HexArgb), m_textColor.name(QColor::HexArgb)));
    auto *layout = new QHBoxLayout(this);
    // Keeps the button off the frame's one-pixel border.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_button);
    // Focus given to the frame goes on to the button, which is the part that takes keys.
    setFocusProxy(m_button);
    setLabel(label);
    rebuildMenu();
    connect(m_button, &QToolButton::clicked, this, &CustomDropDownButton::openMenu);
}

void CustomDropDownButton::setLabel(const QString &label) {
    m_button->setText(label);
    m_button->setAccessibleName(label);
}

QString CustomDropDownButton::label() const {
    return m_button->text();
}

// The label is left alone, so a caller that shows the current choice there has to call setLabel
// too.
void CustomDropDownButton::setItems(QList<CustomMenuItem> items) {
    m_items = std::move(items);
    rebuildMenu();
}

void CustomDropDownButton::rebuildMenu() {
    // Deletes the old actions, which the menu owns, and their connections go with them.
    m_menu->clear();
    for (const CustomMenuItem &item : std::as_const(m_items)) {
        QAction *action = m_menu->addAction(item.label);
        // Only current items are made checkable, so the others show no check mark.
        if (item.current) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        // An item without an action is still listed, but choosing it just closes the menu.
        if (item.action)
            connect(action, &QAction::triggered, this, item.action);
    }
}

void CustomDropDownButton::openMenu() {
    // The menu may not have been shown yet, so its hint stands in for its real width.
    const QSize size = m_menu->sizeHint();
    const QPoint below = m_button->mapToGlobal(QPoint(m_button->width() / 2, m_button->height()));
    QPoint pos(below.x() - size.width() / 2, below.y() + 2);
    if (const QScreen *screen = m_button->screen()) {
        const QRect avail = screen->availableGeometry();
        // right() is the last pixel inside the screen, hence the + 1. On a screen from 0 to 1919,
        // a menu 200 wide centred on 1900 would start at 1800 and is moved to 1720. The inner max
        // keeps the upper bound from falling below the lower one, which std::clamp does not allow,
        // when the menu is wider than the screen.
        pos.setX(std::clamp(pos.x(), avail.left(),
                            std::max(avail.left(), avail.right() + 1 - size.width())));
    }
    m_menu->popup(pos);
}
