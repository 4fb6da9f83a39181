/*
 * Draws the navigation pane and its item buttons, and turns clicks into the itemTapped and
 * downloadPressed signals. A click changes no selection here: the new state comes back through
 * setItems, which stores the theme data, makes new item widgets only when kinds or keys changed,
 * then applies texts, colours, selection and badges in place. It ends by placing the indicator, a
 * small bar outside the items' layout that slides between selected buttons. Badges are kept by
 * item key, so a count set before its item exists appears with the item.
 */
#include "ui/screens/home_page/navigation_pane.h"

#include "core/l10n/localization_service.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choice_button_accessible.h"
#include "ui/widgets/colored_icon.h"
#include "ui/widgets/download_button.h"
#include "ui/widgets/logo_with_text.h"
#include "ui/widgets/theme_switch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
constexpr int kItemIconSize = 24;
constexpr int kIndicatorWidth = 3; // the sticky indicator is 2.75 thick; drawn rounded at 3
constexpr int kIndicatorHeight = 16;
constexpr int kIndicatorMillis = 500;

// The constructor gives the filter this name and setItems looks it up by it for each new button,
// so both must use the same constant.
constexpr const char *kTabStopKeeperName = "tabStopKeeper";

// Auto-exclusive buttons behave as a radio group: once one has the focus, Qt takes the others
// out of the Tab chain. Every pane item and both theme halves stay Tab stops, in layout order.
class TabStopKeeper final : public QObject {
public:
    using QObject::QObject;

    // Takes over FocusIn completely: it delivers the event itself, repairs the focus policies
    // afterwards and reports it as handled. The call goes through the QObject pointer because
    // event() is public there but protected in QWidget.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType())
            return false;
        auto *button = static_cast<QWidget *>(watched);
        watched->event(event); // Qt's own handling first, which drops the siblings' Tab stops
        const QWidget *host = button->parentWidget();
        // Buttons of one auto-exclusive group share a parent, so direct children are enough.
        // Buttons that cannot be checked keep the policy they have.
        for (auto *sibling : host->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
            if (sibling->isCheckable())
                sibling->setFocusPolicy(Qt::StrongFocus);
        }
        // Returning false would deliver the event a second time, and Qt would again drop the Tab
        // stops just restored.
        return true;
    }
};
} // namespace

PaneItemButton::PaneItemButton(const PaneItem &item, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(new ColoredIcon(item.icon, Qt::gray, kItemIconSize, this))
    , m_key(item.key) {
    ChoiceButtonAccessible::registerClass("PaneItemButton");
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(40);
    setText(item.title);
    // A checkable, auto-exclusive button is what screen readers announce as the selected one
    // of a group; the check follows the router, never the click itself (see nextCheckState).
    setCheckable(true);
    setAutoExclusive(true);
}

// m_selected drives the painting and the checked state is what screen readers get, so both change
// together here. Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so
// the change goes through setChoiceChecked.
void PaneItemButton::setSelectedState(bool selected) {
    m_selected = selected;
    // The pane has no selection after the Download files button.
    setChoiceChecked(this, selected);
}

QColor PaneItemButton::iconColor() const {
    return m_icon->color();
}

// Updates the button in place at every setItems. The theme is copied because paintEvent takes its
// colours and text styles from the copy, so the button has no real colours before the first call.
void PaneItemButton::apply(const PaneItem &item, const ThemeData &theme, bool selected,
                           bool matchesLocation) {
    m_key = item.key;
    m_theme = theme;
    setSelectedState(selected);
    setText(item.title);
    setAccessibleName(item.title);
    m_icon->setIcon(item.icon);
    // The icon follows the location, not the selection: after the Download files button no
    // pane key equals the location, so no icon is highlighted.
    m_icon->setColor(matchesLocation ? (theme.dark ? QColor(Qt::white) : theme.accent)
                                     : theme.inactiveGrey);
    update();
}

// The description is kept only for a count above zero. A call with 0 and a non-empty description
// therefore passes the comparison each time and merely repaints.
void PaneItemButton::setBadge(int count, const QString &description) {
    if (m_badge == count && accessibleDescription() == description)
        return;
    m_badge = count;
    setAccessibleDescription(count > 0 ? description : QString());
    update();
}

// The table is filled first, so that setItems can hand the count to buttons it makes later. A key
// with no button at present is simply remembered.
void NavigationPane::setBadge(const QString &key, int count, const QString &description) {
    m_badges.insert(key, {count, description});
    for (PaneItemButton *button : std::as_const(m_buttons))
        if (button->key() == key)
            button->setBadge(count, description);
}

// The icon is a child outside any layout and is placed by hand. In a button 260 wide and 40 high
// it sits at (18, 8), or at (218, 8) from right to left.
void PaneItemButton::placeIcon() {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    m_icon->move(rtl ? width() - 18 - kItemIconSize : 18, (height() - kItemIconSize) / 2);
}

void PaneItemButton::resizeEvent(QResizeEvent *event) {
    QAbstractButton::resizeEvent(event);
    placeIcon();
}

// A new layout direction changes no size, so no resize event would move the icon to the other
// side.
void PaneItemButton::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LayoutDirectionChange)
        placeIcon();
    QAbstractButton::changeEvent(event);
}

void PaneItemButton::enterEvent(QEnterEvent *event) {
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PaneItemButton::leaveEvent(QEvent *event) {
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// Draws the background, focus ring, text and badge; the icon is a child widget and paints itself.
void PaneItemButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(6, 2, -6, -2);
    QColor background = Qt::transparent;
    const QColor wash = m_theme.dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    // Selected or pressed wins over hover. The last number is an alpha out of 255, so the wash
    // stays faint, and it is stronger on a dark theme.
    if (m_selected || isDown())
        background = QColor(wash.red(), wash.green(), wash.blue(), m_theme.dark ? 15 : 10);
    else if (m_hover)
        background = QColor(wash.red(), wash.green(), wash.blue(), m_theme.dark ? 11 : 6);
    // An idle, unselected button keeps the transparent colour with alpha 0 and needs no fill.
    if (background.alpha()) {
        QPainterPath path;
        path.addRoundedRect(r, 4, 4);
        p.fillPath(path, background);
    }
    if (hasFocus()) {
        p.setPen(QPen(m_theme.textColor(), 1.5));
        p.drawRoundedRect(r, 4, 4);
    }
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const TextStyle &style = m_selected ? m_theme.paneItemSelected : m_theme.paneItemUnselected;
    QFont f = font();
    f.setPixelSize(14);
    f.setWeight(static_cast<QFont::Weight>(style.weight));
    p.setFont(f);
    p.setPen(style.color);
    const int textStart = 18 + kItemIconSize + 14;
    int badgeWidth = 0;
    if (m_badge > 0) {
        // A pill in the accent colour at the item's end, holding the count.
        QFont small = font();
        small.setPixelSize(11);
        small.setWeight(QFont::DemiBold);
        const QString count = m_badge > 99 ? QStringLiteral("99+") : QLocale().toString(m_badge);
        // The minimum of 20 equals the pill's height, so with corners of radius 10 a short count
        // gives a circle. Counts above 99 are drawn as "99+".
        badgeWidth = std::max(20, QFontMetrics(small).horizontalAdvance(count) + 12);
        const QRectF pill(rtl ? 14 : width() - 14 - badgeWidth, height() / 2.0 - 10, badgeWidth,
                          20);
        QPainterPath path;
        path.addRoundedRect(pill, 10, 10);
        p.fillPath(path, m_theme.accent);
        p.setFont(small);
        p.setPen(Qt::white);
        p.drawText(pill, Qt::AlignCenter, count);
        // From here the width includes the gap to the text. In a button 260 wide, a pill of 20
        // starts at 226 and the text ends at 260 - 8 - 28 = 224.
        badgeWidth += 8;
    }
    const QRect textRect =
        rtl ? QRect(8 + badgeWidth, 0, width() - textStart - 8 - badgeWidth, height())
            : QRect(textStart, 0, width() - textStart - 8 - badgeWidth, height());
    // The rectangle is already mirrored by hand, so the alignment must not be mirrored again.
    p.drawText(textRect,
               Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft),
               QFontMetrics(f).elidedText(text(), Qt::ElideRight, textRect.width()));
}

// Members are initialised in the order of their declaration, and later ones take earlier ones as
// parents: m_header must stay before the logo and the download button, and m_itemsHost before its
// layout and the indicator.
NavigationPane::NavigationPane(AppTheme *theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(theme)
    , m_header(new QWidget(this))
    , m_logo(new LogoWithText(m_header))
    , m_downloadButton(new DownloadButton([this] { Q_EMIT downloadPressed(); }, m_header))
    , m_itemsHost(new QWidget(this))
    , m_itemsLayout(new QVBoxLayout(m_itemsHost))
    , m_themeSwitch(new ThemeSwitch(theme, this))
    , m_indicator(new QWidget(m_itemsHost))
    , m_indicatorAnimation(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("navigationPane"));
    auto *tabStops = new TabStopKeeper(this);
    // Found by name: the class has no meta-object of its own for findChild<> to tell it by.
    tabStops->setObjectName(QString::fromLatin1(kTabStopKeeperName));
    // The theme halves last as long as the pane and get the filter once; item buttons get it in
    // setItems whenever they are made.
    m_themeSwitch->lightHalf()->installEventFilter(tabStops);
    m_themeSwitch->darkHalf()->installEventFilter(tabStops);
    setAccessibleName(QCoreApplication::translate("Accessibility", "Navigation"));
    setFixedWidth(kWidth);
    setAttribute(Qt::WA_StyledBackground, false);

    m_header->setFixedHeight(kHeaderHeight);
    auto *headerLayout = new QVBoxLayout(m_header);
    headerLayout->setContentsMargins(0, 14, 0, 14);
    headerLayout->addWidget(m_logo);
    headerLayout->addStretch();
    auto *buttonRow = new QHBoxLayout;
    // The button runs from its leading inset to the pane's edge; spacing (not a margin) keeps
    // the inset on the leading side in right-to-left layouts too.
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addSpacing(20);
    m_downloadButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buttonRow->addWidget(m_downloadButton);
    headerLayout->addLayout(buttonRow);

    m_itemsLayout->setContentsMargins(0, 8, 0, 8);
    m_itemsLayout->setSpacing(2);
    // The indicator is never added to the layout, which would otherwise undo each move of the
    // animation.
    m_indicator->setFixedSize(kIndicatorWidth, kIndicatorHeight);
    m_indicator->hide();
    m_indicatorAnimation->setDuration(kIndicatorMillis);
    m_indicatorAnimation->setEasingCurve(QEasingCurve::Linear);
    connect(m_indicatorAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { m_indicator->move(v.toPoint()); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_itemsHost);
    layout->addStretch();
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(12, 8, 12, 16);
    footer->addWidget(m_themeSwitch);
    layout->addLayout(footer);
}

// The theme data is fetched first because the header styles, buttons and indicator below, and
// later the pane's own painting, all read it.
void NavigationPane::setItems(const QList<PaneItem> &items, std::optional<int> selectedIndex,
                              const QString &location) {
    m_themeData = m_theme->currentTheme(this);
    m_logo->setDark(m_themeData.dark);
    m_downloadButton->setText(l10n().downloadFiles());
    m_themeSwitch->refresh();

    // Rebuild the widgets only when the shape changed; texts and colours are applied in place
    // so focus and hover survive a rebuild.
    bool sameShape = items.size() == m_items.size();
    // Only kinds and keys, in order, decide the shape. A new title or icon for the same key is
    // handled by apply().
    for (int i = 0; sameShape && i < items.size(); ++i)
        sameShape = items[i].kind == m_items[i].kind && items[i].key == m_items[i].key;
    if (!sameShape) {
        // Deletion is deferred because a button's own click can lead here through itemTapped, and
        // the button must outlive the signal it is emitting.
        for (auto *b : std::as_const(m_buttons))
            b->deleteLater();
        for (auto *h : std::as_const(m_headers))
            h->deleteLater();
        m_buttons.clear();
        m_headers.clear();
        // takeAt() hands over the layout item, which has to be deleted here; deleting it does not
        // delete the widget it holds.
        while (QLayoutItem *it = m_itemsLayout->takeAt(0))
            delete it;
        for (const PaneItem &item : items) {
            if (item.kind == PaneItem::Kind::header) {
                m_itemsLayout->addSpacing(item.spaceAbove);
                auto *label = new QLabel(item.title, m_itemsHost);
                label->setObjectName(QStringLiteral("paneHeader"));
                label->setContentsMargins(20, 0, 20, 0);
                m_itemsLayout->addWidget(label);
                m_itemsLayout->addSpacing(item.spaceBelow);
                m_headers.append(label);
            } else {
                auto *button = new PaneItemButton(item, m_itemsHost);
                button->installEventFilter(findChild<QObject *>(
                    QString::fromLatin1(kTabStopKeeperName), Qt::FindDirectChildrenOnly));
                // Counts buttons only: with header, item, header, item, the second item gets index
                // 1. The captured value stays right because any change of order makes new buttons.
                const int index = m_buttons.size();
                connect(button, &QAbstractButton::clicked, this,
                        [this, index, button] { Q_EMIT itemTapped(index, button->key()); });
                m_itemsLayout->addWidget(button);
                m_buttons.append(button);
            }
        }
        // New buttons are stacked above older siblings and would cover the indicator.
        m_indicator->raise();
    }
    m_items = items;

    const TextStyle &hs = m_themeData.paneSectionHeader;
    // Headers and buttons live in separate lists, so each has its own counter while the loop walks
    // the mixed items. The shape check ensures that both lists match the items.
    int header = 0;
    int index = 0;
    for (const PaneItem &item : items) {
        if (item.kind == PaneItem::Kind::header) {
            QLabel *label = m_headers[header++];
            label->setText(item.title);
            label->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: %2; color: %3;")
                                     .arg(hs.size)
                                     .arg(hs.weight)
                                     .arg(cssColor(hs.color)));
        } else {
            m_buttons[index]->apply(item, m_themeData, selectedIndex == index,
                                    item.key == location);
            // A key without a stored badge yields a count of 0 and an empty text, which clears the
            // badge.
            const auto badge = m_badges.value(item.key);
            m_buttons[index]->setBadge(badge.first, badge.second);
            ++index;
        }
    }
    m_indicator->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 1px;")
            .arg(cssColor(m_themeData.dark ? QColor(Qt::white) : m_themeData.accent)));
    // Slides only when the selection changed while the pane is visible; a rebuild for a new theme
    // or language puts the indicator straight in place.
    const bool moved = m_selected != selectedIndex;
    m_selected = selectedIndex;
    moveIndicator(moved && isVisible());
    update();
}

QStringList NavigationPane::headerTexts() const {
    QStringList texts;
    for (const QLabel *h : m_headers)
        texts.append(h->text());
    return texts;
}

// Hides the indicator when there is no selection or the index matches no button, otherwise moves
// it beside the selected button.
void NavigationPane::moveIndicator(bool animate) {
    if (!m_selected || *m_selected < 0 || *m_selected >= m_buttons.size()) {
        m_indicatorAnimation->stop();
        m_indicator->hide();
        return;
    }
    // Buttons just added have no final position until the layout has run, and the target is
    // computed from button->y().
    m_itemsLayout->activate();
    const QWidget *button = m_buttons[*m_selected];
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int x = rtl ? m_itemsHost->width() - 6 - kIndicatorWidth : 6;
    // Centres the indicator on the button: for one at y = 8 and 40 high, 8 + (40 - 16) / 2 = 20.
    const QPoint target(x, button->y() + (button->height() - kIndicatorHeight) / 2);
    if (animate && m_indicator->isVisible()) {
        m_indicatorAnimation->stop();
        // Starts from where the indicator is now, so a slide interrupted halfway goes on from
        // there without a jump.
        m_indicatorAnimation->setStartValue(m_indicator->pos());
        m_indicatorAnimation->setEndValue(target);
        m_indicatorAnimation->start();
    } else {
        m_indicator->move(target);
    }
    m_indicator->show();
}

void NavigationPane::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Follows the new geometry at once, since the right-to-left position depends on the width.
    moveIndicator(false);
}

void NavigationPane::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), m_themeData.paneBackground);
    p.setPen(m_themeData.borderColor());
    // The last pixel row of the header, y = 134, carries the dividing line.
    const int y = kHeaderHeight - 1;
    p.drawLine(0, y, width(), y);
}
