#pragma once
// The day-month-year text of a new library item's date (download page) and of the daily error
// log's file name (job runner).

#include <QDate>
#include <QString>

#include <stdexcept>

class DateFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Reads a date-time text ("2024-03-05 14:07:09.123456", also with "T" or only the date) and
// returns "5-3-2024": day, month and year without leading zeros. Throws DateFormatError when the
// text does not start with a valid year-month-day date.
QString formatDateString(const QString &text);

// The same for a date: "5-3-2024".
QString formatDateString(const QDate &date);

// Today's local date in that form.
QString todayDateString();
