/*
 * Turns clicks into a triggered signal that is held back for a while after each one sent. Mouse
 * and keyboard presses both end in clicked, and onClicked checks a single-shot timer before it
 * emits. The timer is the only record of the lock, so isLocked and onClicked cannot disagree.
 * Painting does not show the lock; it depends on hover, the pressed state, focus and the text.
 */
#include "ui/widgets/download_form/button_convert_video.h"

#include "core/l10n/localization_service.h"
#include "ui/theme/app_colors.h"
#include "ui/widgets/colored_icon.h"
#include "ui/widgets/download_form/flyout_popup.h"
#include "ui/widgets/update_dialog.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {
constexpr int kIcon = 18;
constexpr int kGap = 8;
constexpr int kPadding = 18;
constexpr int kHeight = 40;
constexpr int kRadius = 6;
} // namespace

ButtonConvertVideo::ButtonConvertVideo(QWidget *parent)
    : QAbstractButton(parent)
    , m_lock(new QTimer(this)) {
    setObjectName(QStringLiteral("downloadButton"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_lock->setSingleShot(true);
    m_lock->setInterval(kLockMilliseconds);
    retranslate();
    connect(this, &QAbstractButton::clicked, this, &ButtonConvertVideo::onClicked);
}

bool ButtonConvertVideo::isLocked() const {
    return m_lock->isActive();
}

void ButtonConvertVideo::retranslate() {
    setText(capitalizeFirst(l10n().download()));
    setAccessibleName(text());
    // The size policy is fixed, so a longer or shorter word changes the width only when the layout
    // asks sizeHint again.
    updateGeometry();
    update();
}

QSize ButtonConvertVideo::sizeHint() const {
    QFont f = font();
    // Size and weight must match the font set in paintEvent, or the measured width will not fit
    // the drawn text. Text 70 wide gives 36 + 18 + 8 + 70 = 132.
    f.setPixelSize(14);
    f.setWeight(QFont::DemiBold);
    return {kPadding * 2 + kIcon + kGap + QFontMetrics(f).horizontalAdvance(text()), kHeight};
}

void ButtonConvertVideo::onClicked() {
    if (m_lock->isActive())
        return;
    // Started before the signal, so a click that arrives while a slot is still running is already
    // dropped. Dropped clicks do not restart the timer: of presses at 0, 600 and 1100 ms, the
    // first and the last get through.
    m_lock->start();
    Q_EMIT triggered();
}

void ButtonConvertVideo::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts the one-pixel edge line on whole pixels and keeps it inside the
    // widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, kRadius, kRadius);
    QColor fill = QColor::fromRgba(appcolors::kAccent);
    if (isDown())
        fill = fill.darker(115);
    else if (m_hover)
        fill = fill.lighter(112);
    p.fillPath(path, fill);
    // A faint white edge keeps the button apart from the purple banner behind it.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawPath(path);
    if (formstyle::showsKeyboardFocus(this)) {
        QPainterPath ring;
        ring.addRoundedRect(r.adjusted(2, 2, -2, -2), kRadius - 2, kRadius - 2);
        p.setPen(QPen(Qt::white, 2));
        p.drawPath(ring);
    }

    QFont f = font();
    f.setPixelSize(14);
    f.setWeight(QFont::DemiBold);
    p.setFont(f);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int textWidth = QFontMetrics(f).horizontalAdvance(text());
    const int content = kIcon + kGap + textWidth;
    // At the hinted width of 132 the content of 96 leaves 18 on each side, which is kPadding; a
    // narrower button starts at 0 rather than at a negative x.
    const int x0 = std::max(0, (width() - content) / 2);
    const int iconX = rtl ? width() - x0 - kIcon : x0;
    p.drawPixmap(iconX, (height() - kIcon) / 2,
                 tintedPixmap(QStringLiteral("assets/svg/ic_download.svg"), QSize(kIcon, kIcon),
                              Qt::white, devicePixelRatioF()));
    p.setPen(Qt::white);
    const QRect textRect =
        rtl ? QRect(x0, 0, textWidth, height()) : QRect(x0 + kIcon + kGap, 0, textWidth, height());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text());
}

void ButtonConvertVideo::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Auto-repeat of a held key comes through here again and again; the lock in onClicked
        // drops the repeats that fall within its time.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ButtonConvertVideo::enterEvent(QEnterEvent *event) {
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ButtonConvertVideo::leaveEvent(QEvent *event) {
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}
