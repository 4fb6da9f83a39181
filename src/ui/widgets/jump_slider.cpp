#include "ui/widgets/jump_slider.h"

#include <QEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSlider>

JumpSlider::JumpSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent) {}

int JumpSlider::valueAt(const QPoint &position) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const bool horizontal = orientation() == Qt::Horizontal;
    // The handle's centre goes under the pointer.
    const int length = horizontal ? handle.width() : handle.height();
    const int start = horizontal ? groove.x() : groove.y();
    const int span = (horizontal ? groove.width() : groove.height()) - length;
    const int at = (horizontal ? position.x() : position.y()) - start - length / 2;
    return QStyle::sliderValueFromPosition(minimum(), maximum(), at, qMax(1, span),
                                           option.upsideDown);
}

void JumpSlider::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && isEnabled()) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        if (!handle.contains(event->position().toPoint())) {
            // Moved first, so that the press below lands on the handle and drags it.
            setSliderPosition(valueAt(event->position().toPoint()));
        }
    }
    QSlider::mousePressEvent(event);
}

namespace {

// Marks a sheet this class mirrored, so that one copied from a mirrored slider to another is
// taken as what was first given.
const QLatin1String kMirroredMark("/* mirrored */");

QString swapPages(const QString &sheet) {
    static const QRegularExpression pages(QStringLiteral("::(sub|add)-page"));
    QString swapped;
    qsizetype from = 0;
    for (auto it = pages.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        swapped += QStringView(sheet).mid(from, match.capturedStart() - from);
        swapped += match.captured(1) == QLatin1String("sub") ? QLatin1String("::add-page")
                                                             : QLatin1String("::sub-page");
        from = match.capturedEnd();
    }
    swapped += QStringView(sheet).mid(from);
    return swapped;
}

} // namespace

void JumpSlider::changeEvent(QEvent *event) {
    QSlider::changeEvent(event);
    if (m_applying)
        return;
    if (event->type() == QEvent::StyleChange) {
        // A style sheet set from outside: kept as given, shown mirrored where needed.
        const QString sheet = styleSheet();
        if (sheet.startsWith(kMirroredMark)) {
            const QString given = swapPages(sheet.mid(kMirroredMark.size()));
            if (given == m_givenStyleSheet)
                return; // ours
            m_givenStyleSheet = given;
        } else {
            m_givenStyleSheet = sheet;
        }
        applyStyleSheet();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        applyStyleSheet();
    }
}

void JumpSlider::applyStyleSheet() {
    if (orientation() != Qt::Horizontal)
        return;
    const bool mirror = layoutDirection() == Qt::RightToLeft && !m_givenStyleSheet.isEmpty();
    const QString sheet = mirror ? kMirroredMark + swapPages(m_givenStyleSheet) : m_givenStyleSheet;
    if (sheet == styleSheet())
        return;
    m_applying = true;
    setStyleSheet(sheet);
    m_applying = false;
}
