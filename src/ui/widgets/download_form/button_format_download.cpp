/*
 * Paints the format button and gives it an accessibility interface of its own. The label is stored
 * as given, and shownText feeds the base text, the tooltip, the accessible name and the painting,
 * so they agree. The first button built installs a factory through which Qt creates the interface.
 * That interface keeps no state about the flyout: it looks for one in the button's window whenever
 * its state is asked for.
 */
#include "ui/widgets/download_form/button_format_download.h"

#include "core/l10n/localization_service.h"
#include "ui/widgets/download_form/flyout_popup.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
constexpr int kWidth = 100;
constexpr int kChevron = 12;
constexpr int kPadding = 10;

// The button opens the format flyout, so screen readers are told it has a pop-up: a menu
// button that is collapsed or, while its flyout shows, expanded (the AT-SPI bridge of Qt 6.4
// passes on no has-popup state, but it does pass on these). Otherwise it reads and presses like
// any push button.
class FormatButtonAccessible final : public QAccessibleWidget {
public:
    explicit FormatButtonAccessible(QWidget *w)
        : QAccessibleWidget(w, QAccessible::ButtonMenu) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        s.expandable = true;
        const bool open = flyoutShown();
        s.expanded = open;
        s.collapsed = !open;
        return s;
    }

    QStringList actionNames() const override {
        // The plain widget interface offers no press, so it is added here and carried out in
        // doAction; the other actions stay with the base class.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override {
        if (actionName == pressAction() && widget()->isEnabled())
            static_cast<QAbstractButton *>(widget())->click();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    bool flyoutShown() const {
        // The flyout must be a descendant of the button's window to be found. Other controls may
        // have flyouts there too, hence the comparison with control().
        const QList<FlyoutPopup *> flyouts = widget()->window()->findChildren<FlyoutPopup *>();
        return std::any_of(flyouts.begin(), flyouts.end(), [this](const FlyoutPopup *flyout) {
            return flyout->isVisible() && flyout->control() == widget();
        });
    }
};

QAccessibleInterface *formatButtonAccessible(const QString &className, QObject *object) {
    // The string has to equal the class name in the meta object; if the class is renamed and this
    // is not, the button falls back to Qt's standard interface without any error. Returning null
    // lets Qt go on to other factories.
    if (className == QLatin1String("ButtonFormatDownload") && object && object->isWidgetType())
        return new FormatButtonAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

ButtonFormatDownload::ButtonFormatDownload(QWidget *parent)
    : QAbstractButton(parent) {
    // A function-local static is initialised once, so further buttons do not install the factory
    // again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(formatButtonAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("formatButton"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedWidth(kWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void ButtonFormatDownload::setLabel(const QString &label) {
    m_label = label;
    // paintEvent draws from shownText; this keeps text() the same for code that reads the button
    // through its base class.
    setText(shownText());
    // "Format: MP4" reads better to a screen reader than the bare value.
    setAccessibleName(l10n().format() + QStringLiteral(": ") + shownText());
    setToolTip(shownText());
    update();
}

QString ButtonFormatDownload::shownText() const {
    return m_label.toUpper();
}

void ButtonFormatDownload::setDark(bool dark) {
    m_dark = dark;
    update();
}

QSize ButtonFormatDownload::sizeHint() const {
    return {kWidth, 40};
}

void ButtonFormatDownload::paintEvent(QPaintEvent *) {
    const formstyle::Colors colors = formstyle::colorsFor(m_dark);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF r = rect();

    if (m_hover || isDown()) {
        QPainterPath hover;
        hover.addRoundedRect(r.adjusted(4, 4, -4, -4), 4, 4);
        p.fillPath(hover, isDown() ? colors.hover.darker(150) : colors.hover);
    }
    // The divider on the leading side separates the button from the link text.
    const qreal dividerX = rtl ? r.right() - 0.5 : r.left() + 0.5;
    // The half pixel in dividerX centres the one-pixel pen on the outermost pixel column.
    p.setPen(QPen(colors.border, 1));
    p.drawLine(QPointF(dividerX, r.top() + 8), QPointF(dividerX, r.bottom() - 8));

    QFont f = font();
    f.setPixelSize(13);
    f.setWeight(QFont::DemiBold);
    p.setFont(f);
    // At width 100 the chevron spans x 78 to 90 and the text 10 to 74, four pixels short of it.
    // Right to left the chevron spans 10 to 22 and the text 26 to 90, so both directions leave 64
    // for the text.
    const QRectF chevron(rtl ? r.left() + kPadding : r.right() - kPadding - kChevron,
                         r.center().y() - kChevron / 2.0, kChevron, kChevron);
    const QRectF textRect = rtl ? QRectF(chevron.right() + 4, r.top(),
                                         r.right() - kPadding - chevron.right() - 4, r.height())
                                : QRectF(r.left() + kPadding, r.top(),
                                         chevron.left() - 4 - r.left() - kPadding, r.height());
    p.setPen(colors.text);
    // A label too wide for that space ends in an ellipsis; the tooltip still holds it in full.
    const QString shown =
        QFontMetrics(f).elidedText(shownText(), Qt::ElideRight, int(textRect.width()));
    p.drawText(textRect, Qt::AlignCenter, shown);
    formstyle::drawChevron(p, chevron, colors.text, devicePixelRatioF());

    if (formstyle::showsKeyboardFocus(this)) {
        QPainterPath ring;
        ring.addRoundedRect(r.adjusted(3, 3, -3, -3), 4, 4);
        p.setPen(QPen(QColor::fromRgba(0xFF8522FB), 2));
        p.drawPath(ring);
    }
}

void ButtonFormatDownload::keyPressEvent(QKeyEvent *event) {
    // Enter opens the flyout as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Shows the button pressed for a moment and sends clicked only after that, so the flyout
        // opens once this key event is over.
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ButtonFormatDownload::enterEvent(QEnterEvent *event) {
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ButtonFormatDownload::leaveEvent(QEvent *event) {
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}
