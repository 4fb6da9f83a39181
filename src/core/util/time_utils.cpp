#include "core/util/time_utils.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

[[noreturn]] void invalid(const QString &text) {
    throw TimeFormatError(QStringLiteral("Invalid time format: %1").arg(text).toStdString());
}

qint64 partValue(const QString &part, const QString &text) {
    bool ok = false;
    const qint64 v = part.toLongLong(&ok, 10);
    if (!ok)
        invalid(text);
    return v;
}

QString twoDigits(qint64 v) {
    const QString digits = QString::number(v);
    return v <= 9 ? QString(QLatin1Char('0') + digits) : digits;
}

// Milliseconds since midnight of a time text as a date-time parser reads it after a date:
// fields beyond their range carry over (00:75 is 01:15), which keeps the comparison total.
qint64 timeOfDayMs(const QString &text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d{1,6}))?)?)?$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        invalid(text);
    const qint64 hours = m.captured(1).toLongLong();
    const qint64 minutes = m.captured(2).toLongLong();
    const qint64 seconds = m.captured(3).toLongLong();
    const QString fraction = m.captured(4);
    const qint64 ms =
        fraction.isEmpty() ? 0 : QString(fraction + QStringLiteral("00")).left(3).toLongLong();
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + ms;
}

} // namespace

qint64 timeToSeconds(const QString &text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    qint64 factor = 1;
    qint64 total = 0;
    if (parts.size() > 3)
        invalid(text);
    // From the last part (seconds) backwards: x1, x60, x3600.
    for (qsizetype i = parts.size() - 1; i >= 0; --i) {
        qint64 term = 0;
        if (__builtin_mul_overflow(partValue(parts.at(i), text), factor, &term) ||
            __builtin_add_overflow(total, term, &total))
            invalid(text);
        factor *= 60;
    }
    return total;
}

QString secondsToHMS(qint64 seconds) {
    if (seconds < 0)
        seconds = 0;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 rest = seconds % 60;
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') +
           twoDigits(rest);
}

QString shortenTimeFormat(const QString &text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3)
        invalid(text);
    const qint64 h = partValue(parts.at(0), text);
    const qint64 m = partValue(parts.at(1), text);
    const qint64 s = partValue(parts.at(2), text);
    const auto pad = [](qint64 v) {
        return QString::number(v).rightJustified(2, QLatin1Char('0'));
    };
    QString result;
    if (h != 0)
        result = pad(h) + QLatin1Char(':');
    return result + pad(m) + QLatin1Char(':') + pad(s);
}

bool isStartTimeBeforeEndTime(const QString &start, const QString &end) {
    return timeOfDayMs(start) < timeOfDayMs(end);
}
