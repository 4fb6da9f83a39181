/*
 * Builds a time out of three line edits that share one validator. A keystroke, a paste or setText
 * passes through the validator, which rewrites the text in place, and the box then reports through
 * onBoxChanged. Setting all three from code mutes the boxes first and reports once at the end. The
 * time is put together from the box texts on request, with no second copy to keep in step.
 */
#include "ui/widgets/download_form/time_input_field.h"

#include "core/util/input_filters.h"
#include "ui/widgets/download_form/flyout_popup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int kBoxWidth = 44;
constexpr int kBoxHeight = 32;
} // namespace

// Corrects instead of rejecting: the filtered text and caret are written back through the
// references and the answer is Acceptable, so QLineEdit takes over the corrected text. Returning
// Invalid would make it drop the whole edit.
QValidator::State NumberRangeTextInputFormatter::validate(QString &input, int &pos) const {
    const inputfilters::FilteredText filtered = inputfilters::filterTimeBox(input);
    input = filtered.text;
    pos = filtered.caret;
    return Acceptable;
}

TimeInputField::TimeInputField(QWidget *parent)
    : QWidget(parent) {
    // Times read hour, minute, second from left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // One validator serves the three boxes, since it holds no state of its own.
    auto *formatter = new NumberRangeTextInputFormatter(this);
    for (int i = 0; i < 3; ++i) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringList{QStringLiteral("hour"), QStringLiteral("minute"),
                                       QStringLiteral("second")}[i]);
        box->setAlignment(Qt::AlignCenter);
        box->setPlaceholderText(QStringLiteral("00"));
        box->setInputMethodHints(Qt::ImhDigitsOnly);
        box->setFixedSize(kBoxWidth, kBoxHeight);
        box->setValidator(formatter);
        // Set before the signal is connected below, so building the field reports no time.
        box->setText(QStringLiteral("00"));
        m_boxes[i] = box;
        layout->addWidget(box);
        if (i < 2) {
            auto *colon = new QLabel(QStringLiteral(":"), this);
            colon->setAccessibleName(QString());
            layout->addWidget(colon);
        }
        connect(box, &QLineEdit::textChanged, this, &TimeInputField::onBoxChanged);
    }
    setAccessibleLabel(QString());
}

void TimeInputField::setTime(const QString &hour, const QString &minute, const QString &second) {
    {
        // One report for the three boxes, not one per box.
        const QSignalBlocker b0(m_boxes[0]), b1(m_boxes[1]), b2(m_boxes[2]);
        m_boxes[0]->setText(hour);
        m_boxes[1]->setText(minute);
        m_boxes[2]->setText(second);
    }
    // Sent even when the new time equals the old one.
    Q_EMIT timeChanged(time());
}

void TimeInputField::setTimeText(const QString &text) {
    // Parts count from the left: "1:30" gives hour "1", minute "30" and an empty second. A fourth
    // part would be ignored.
    const QStringList parts = text.split(QLatin1Char(':'));
    setTime(parts.value(0), parts.value(1), parts.value(2));
}

// Padding happens in the report only: a box holding "5" gives "05" and an empty one "00", while
// the box keeps what was typed.
QString TimeInputField::time() const {
    QStringList parts;
    for (const QLineEdit *box : m_boxes)
        parts.append(box->text().rightJustified(2, QLatin1Char('0')));
    return parts.join(QLatin1Char(':'));
}

void TimeInputField::setAccessibleLabel(const QString &label) {
    const QString prefix = label.isEmpty() ? QString() : label + QLatin1Char(' ');
    m_boxes[0]->setAccessibleName(prefix + QStringLiteral("hour"));
    m_boxes[1]->setAccessibleName(prefix + QStringLiteral("minute"));
    m_boxes[2]->setAccessibleName(prefix + QStringLiteral("second"));
}

void TimeInputField::setDark(bool dark) {
    const formstyle::Colors c = formstyle::colorsFor(dark);
    const QString box = dark ? QStringLiteral("rgba(255,255,255,15)") : QStringLiteral("white");
    setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3;"
                                 " border-bottom: 1px solid %4; border-radius: 4px; padding: 0; }"
                                 " QLineEdit:focus { border-bottom: 2px solid #8522FB; }"
                                 " QLabel { color: %4; background: transparent; }")
                      .arg(box, c.text.name(QColor::HexArgb), c.border.name(QColor::HexArgb),
                           c.placeholder.name(QColor::HexArgb)));
}

void TimeInputField::onBoxChanged() {
    Q_EMIT timeChanged(time());
}
