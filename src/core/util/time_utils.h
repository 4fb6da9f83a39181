#pragma once
// Time texts of a download: the cut range and durations as "HH:MM:SS". The job runner checks
// the cut range with them, the command builder decides whether to cut, the file item shows
// durations.

#include <QString>

#include <stdexcept>

// A time text that cannot be read. The message names the text.
class TimeFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// "75", "01:15" and "00:01:15" all give 75. Each ":"-separated part must be a decimal integer;
// more than three parts throw "Invalid time format: <text>".
qint64 timeToSeconds(const QString &text);

// 3599 gives "00:59:59"; hours are not limited to two digits (360000 gives "100:00:00").
// A negative number of seconds gives "00:00:00".
QString secondsToHMS(qint64 seconds);

// "00:03:07" gives "03:07"; a non-zero hour is kept ("01:02:03"). Needs exactly three parts.
QString shortenTimeFormat(const QString &text);

// True when the start time of day lies strictly before the end. Each text is "HH", "HH:MM" or
// "HH:MM:SS" (two-digit fields, optional fraction of a second; the colons may be left out), as
// a date-time parser reads a time after a fixed date; anything else throws.
bool isStartTimeBeforeEndTime(const QString &start, const QString &end);
