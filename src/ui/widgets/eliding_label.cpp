/*
 * Keeps the full text apart from the text on show and cuts it anew whenever the text, width, font,
 * style or direction changes.
 */
#include "ui/widgets/eliding_label.h"

#include "ui/widgets/bidi_text.h"

#include <QEvent>

ElidingLabel::ElidingLabel(QWidget *parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // The layout ignores the width of the text, so a long path cannot widen the page and the cut
    // text does not feed back into the label's width.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidingLabel::setFullText(const QString &text) {
    m_fullText = text;
    setToolTip(text);
    setAccessibleName(text);
    elide();
}

QSize ElidingLabel::minimumSizeHint() const {
    // Room for three ellipses, however long the text is.
    return {fontMetrics().horizontalAdvance(QStringLiteral("\u2026")) * 3,
            QLabel::minimumSizeHint().height()};
}

void ElidingLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidingLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutDirectionChange)
        elide();
}

void ElidingLabel::elide() {
    const QMargins m = contentsMargins();
    const int available = std::max(0, width() - m.left() - m.right());
    // A name in the other script keeps its own order (see bidi_text.h).
    const QString shown = bidi::isolated(
        fontMetrics().elidedText(m_fullText, Qt::ElideRight, available), layoutDirection());
    // setText asks for a new layout, so it is skipped when the cut comes out the same.
    if (shown != text())
        setText(shown);
}
