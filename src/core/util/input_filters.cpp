#include "core/util/input_filters.h"

namespace inputfilters {

QString removeWhitespace(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            out.append(c);
    }
    return out;
}

FilteredText removeSpaces(const QString &text) {
    QString out = text;
    out.remove(QLatin1Char(' '));
    return {out, int(out.size())};
}

FilteredText filterLink(const QString &text) {
    return removeSpaces(removeWhitespace(text));
}

QString digitsOnly(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Digits of other scripts (Arabic-Indic, Devanagari, full-width ...) count as the digit
        // they stand for, so a keyboard in the interface language can fill the box.
        if (c.isDigit() && c.digitValue() >= 0)
            out.append(QChar(u'0' + c.digitValue()));
    }
    return out;
}

FilteredText clampToMinuteRange(const QString &digits) {
    QString text;
    if (digits.isEmpty()) {
        text = QStringLiteral("00");
    } else if (digits.size() == 1) {
        text = QLatin1Char('0') + digits;
    } else {
        // Typing into a full box appends a third digit: the newest two win.
        text = digits.right(2);
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok || value > 59)
            text = QStringLiteral("59");
    }
    return {text, int(text.size())};
}

FilteredText filterTimeBox(const QString &text) {
    return clampToMinuteRange(digitsOnly(text));
}

} // namespace inputfilters
