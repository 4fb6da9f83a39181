/*
 * Wraps one content widget in a popup window that deletes itself on closing, places it next to a
 * control and paints its rounded surface by hand. The constructor turns the dark flag into a style
 * sheet, openBelow sizes and positions the window before showing it, and paintEvent fills in the
 * background that the translucent window leaves empty. The formstyle functions at the end supply
 * the colours, the chevron and the focus test to this popup and to other controls. Style sheet and
 * painting both read colorsFor, so text and surface stay matched.
 */
#include "ui/widgets/download_form/flyout_popup.h"

#include "ui/theme/app_colors.h"
#include "ui/widgets/colored_icon.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int kRadius = 8;
constexpr int kGap = 4; // between the control and the popup
} // namespace

FlyoutPopup::FlyoutPopup(QWidget *content, bool dark, QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_content(content)
    , m_dark(dark) {
    setObjectName(QStringLiteral("flyoutPopup"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Without this the corners outside the rounded path of paintEvent would show as part of an
    // opaque rectangle.
    setAttribute(Qt::WA_TranslucentBackground);
    // The click that closes the flyout does nothing else: a click on the button that opened it
    // closes it rather than opening it again.
    setAttribute(Qt::WA_NoMouseReplay);
    // Qt does not pass a layout direction on to a child that is a window, so it is copied from the
    // parent once, here.
    if (parent)
        setLayoutDirection(parent->layoutDirection());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(content);
    content->setParent(this);
    const formstyle::Colors colors = formstyle::colorsFor(dark);
    // HexArgb keeps the alpha byte, which the light theme's text colour needs.
    const QString text = colors.text.name(QColor::HexArgb);
    const QString outline =
        dark ? QStringLiteral("rgba(255,255,255,150)") : QStringLiteral("rgba(0,0,0,115)");
    const QString accent = QColor::fromRgba(appcolors::kAccent).name();
    // The popup is a window of its own: give its children the text colour of its surface, and
    // Fluent check marks and radio dots that show in both themes.
    setStyleSheet(
        QStringLiteral(
            "#flyoutPopup QLabel, #flyoutPopup QCheckBox, #flyoutPopup QRadioButton"
            " { color: %1; background: transparent; }"
            " #flyoutPopup QCheckBox, #flyoutPopup QRadioButton { spacing: 8px; }"
            " #flyoutPopup QCheckBox::indicator { width: 16px; height: 16px; border-radius: 4px;"
            " border: 1px solid %2; background: transparent; }"
            " #flyoutPopup QCheckBox::indicator:hover { border-color: %1; }"
            " #flyoutPopup QCheckBox::indicator:checked { border-color: %3; background: %3;"
            " image: url(:/assets/svg/ic_check.svg); }"
            " #flyoutPopup QRadioButton::indicator { width: 16px; height: 16px; border-radius: 9px;"
            " border: 1px solid %2; background: transparent; }"
            " #flyoutPopup QRadioButton::indicator:hover { border-color: %1; }"
            " #flyoutPopup QRadioButton::indicator:checked { border: 5px solid %3; width: 8px;"
            " height: 8px; background: %4; }"
            " #flyoutPopup QCheckBox:focus, #flyoutPopup QRadioButton:focus"
            " { outline: none; text-decoration: underline; }")
            .arg(text, outline, accent, dark ? QStringLiteral("black") : QStringLiteral("white")));
}

void FlyoutPopup::openBelow(QWidget *control, Anchor anchor) {
    m_control = control;
    adjustSize();
    // The size must be settled before the position: trailing alignment and opening above both
    // subtract it.
    const QSize size = sizeHint().expandedTo(minimumSizeHint());
    resize(size);
    const bool rtl = control->layoutDirection() == Qt::RightToLeft;
    const QRect r(control->mapToGlobal(QPoint(0, 0)), control->size());
    // Leading is the left edge left to right, the right edge right to left.
    const bool alignLeft = (anchor == Anchor::LeadingEdge) != rtl;
    // QRect::right() and bottom() name the last pixel inside, hence each + 1. A control 200 wide
    // at x 100 has right() 299, so a right-aligned popup 300 wide starts at 299 + 1 - 300 = 0.
    QPoint pos(alignLeft ? r.left() : r.right() + 1 - size.width(), r.bottom() + 1 + kGap);
    if (const QScreen *screen = control->screen()) {
        const QRect avail = screen->availableGeometry();
        // The inner max keeps the upper bound from falling under the lower one, which std::clamp
        // requires; a popup wider than the screen starts at its left edge.
        pos.setX(std::clamp(pos.x(), avail.left(),
                            std::max(avail.left(), avail.right() + 1 - size.width())));
        // No room below: open above the control instead.
        if (pos.y() + size.height() > avail.bottom() + 1 &&
            r.top() - kGap - size.height() >= avail.top())
            pos.setY(r.top() - kGap - size.height());
    }
    move(pos);
    show();
    raise();
    activateWindow();
}

void FlyoutPopup::paintEvent(QPaintEvent *) {
    const formstyle::Colors colors = formstyle::colorsFor(m_dark);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The 1-pixel pen is centred on the path, so the half-pixel inset puts the border on whole
    // pixels.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    p.fillPath(path, colors.surface);
    p.setPen(QPen(colors.border, 1));
    p.drawPath(path);
}

namespace formstyle {

// Values are 0xAARRGGBB in the field order of Colors. 0x26FFFFFF is white at 38/255, about 15
// percent; fromRgba keeps that alpha, while QColor's QRgb constructor would make it opaque.
Colors colorsFor(bool dark) {
    if (dark)
        return {QColor::fromRgba(0xFF2B2F37), QColor::fromRgba(0x26FFFFFF), QColor(Qt::white),
                QColor::fromRgba(0x99FFFFFF), QColor::fromRgba(0x14FFFFFF)};
    return {QColor(Qt::white), QColor::fromRgba(0x1F000000), QColor::fromRgba(0xE4000000),
            QColor::fromRgba(0xFF717171), QColor::fromRgba(0x0D000000)};
}

bool isDarkPalette() {
    // lightness() runs from 0 to 255, so a window colour of #202020, lightness 32, counts as dark.
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

void drawChevron(QPainter &painter, const QRectF &rect, const QColor &color, qreal dpr) {
    const int side = int(std::min(rect.width(), rect.height()));
    const QPixmap chevron = tintedPixmap(QStringLiteral("assets/svg/ic_chevron_down.svg"),
                                         QSize(side, side), color, dpr);
    painter.drawPixmap(QPointF(rect.center().x() - side / 2.0, rect.center().y() - side / 2.0),
                       chevron);
}

// Qt keeps this attribute on the window, not on the focused widget, and sets it when the keyboard
// moves the focus.
bool showsKeyboardFocus(const QWidget *widget) {
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace formstyle
