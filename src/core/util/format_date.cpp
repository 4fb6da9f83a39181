#include "core/util/format_date.h"

#include <QDateTime>
#include <QRegularExpression>

QString formatDateString(const QString &text) {
    // Only the date part matters; whatever time follows a space or "T" is not needed.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([+-]?\d{4,6})-(\d{2})-(\d{2})(?:$|[ T]))"));
    const QRegularExpressionMatch m = pattern.match(text);
    const QDate date =
        m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                     : QDate();
    if (!date.isValid())
        throw DateFormatError(QStringLiteral("Invalid date: %1").arg(text).toStdString());
    return formatDateString(date);
}

QString formatDateString(const QDate &date) {
    return QStringLiteral("%1-%2-%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString todayDateString() {
    return formatDateString(QDate::currentDate());
}
