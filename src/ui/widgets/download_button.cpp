/*
 * Paints a strip button by hand from its current state. Hover comes from the enter and leave
 * events and the pressed state from QAbstractButton, and paintEvent turns both into a shade of the
 * accent colour. A click reaches the stored callback, which may be empty.
 */
#include "ui/widgets/download_button.h"

#include "ui/theme/app_colors.h"
#include "ui/widgets/colored_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Half the fixed height of 44, so the leading side becomes a full half circle.
constexpr int kRadius = 22;
constexpr int kIconSize = 22;
} // namespace

DownloadButton::DownloadButton(std::function<void()> onPressed, QWidget *parent)
    : QAbstractButton(parent)
    , m_onPressed(std::move(onPressed)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(44);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onPressed)
            m_onPressed();
    });
}

QSize DownloadButton::sizeHint() const {
    return {220, 44};
}

void DownloadButton::enterEvent(QEnterEvent *event) {
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void DownloadButton::leaveEvent(QEvent *event) {
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void DownloadButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF r = rect();
    // Rounded on the leading side only; the trailing side runs into the pane's edge.
    QPainterPath path;
    path.addRoundedRect(r, kRadius, kRadius);
    QPainterPath square;
    square.addRect(rtl ? QRectF(r.left(), r.top(), r.width() / 2, r.height())
                       : QRectF(r.center().x(), r.top(), r.width() / 2, r.height()));
    // The square half covers the rounded corners of the trailing side: at width 220 it spans x 110
    // to 220, or 0 to 110 right to left.
    path = path.united(square);
    QColor fill = QColor::fromRgba(appcolors::kAccent);
    if (isDown())
        fill = fill.darker(112);
    else if (m_hover)
        fill = fill.lighter(110);
    p.fillPath(path, fill);
    // The focus ring is for keyboard users; a mouse press should not leave a frame behind.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        p.setPen(QPen(Qt::white, 2));
        p.drawPath(path.translated(0, 0));
    }

    QFont f = font();
    f.setPixelSize(14);
    f.setWeight(QFont::Medium);
    p.setFont(f);
    const QFontMetrics fm(f);
    const int textWidth = fm.horizontalAdvance(text());
    const int contentWidth = kIconSize + 10 + textWidth;
    // Icon, gap and text are centred as one block. At width 220 with text 100 wide, the content is
    // 132 and x0 is 44: the icon starts at 44 and the text at 76, or right to left the text at 44
    // and the icon at 154.
    const int x0 = (width() - contentWidth) / 2;
    const int iconX = rtl ? width() - x0 - kIconSize : x0;
    p.drawPixmap(iconX, (height() - kIconSize) / 2,
                 tintedPixmap(QStringLiteral("assets/svg/ic_download_file.svg"),
                              QSize(kIconSize, kIconSize), Qt::white, devicePixelRatioF()));
    p.setPen(Qt::white);
    const QRect textRect = rtl ? QRect(x0, 0, textWidth, height())
                               : QRect(x0 + kIconSize + 10, 0, textWidth, height());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text());
}
