#pragma once
// Cleans a media title into a file name for the finished download (called by the job runner).

#include <QString>

// Removes the nine characters < > : " / \ | ? *, trims white space at both ends and folds runs
// of spaces into one. Nothing else changes.
QString sanitizeFilename(const QString &name);
