#pragma once
// The input filters of the download form, as plain functions so they can be tested without
// widgets: the link box drops blanks while the user types, and each box of a time field keeps
// two digits from 00 to 59. The form's line edits run them on every edit.

#include <QString>

namespace inputfilters {

// A filtered text and where the caret goes in it.
struct FilteredText {
    QString text;
    int caret = 0;

    bool operator==(const FilteredText &) const = default;
};

// Drops every whitespace character (spaces, tabs, line breaks, no-break spaces ...).
QString removeWhitespace(const QString &text);

// Drops every plain space and puts the caret at the end.
FilteredText removeSpaces(const QString &text);

// The link box: removeWhitespace, then removeSpaces.
FilteredText filterLink(const QString &text);

// Keeps digits only, written as ASCII 0-9 (a digit of another script becomes its ASCII digit).
QString digitsOnly(const QString &text);

// The 0-59 range rule of one time box, applied to a text of digits:
// empty -> "00"; one character c -> "0c"; two characters stay when they read as a number up to
// 59, otherwise "59"; longer texts keep their last two characters, which then follow the
// two-character rule. The caret goes to the end.
FilteredText clampToMinuteRange(const QString &digits);

// One time box: digitsOnly, then clampToMinuteRange.
FilteredText filterTimeBox(const QString &text);

} // namespace inputfilters
