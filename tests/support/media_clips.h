#pragma once
// Short media files made with ffmpeg at test time: a clip of one solid colour with a tone, or a
// tone alone. Player tests and benchmarks use them instead of stored media.

#include "support/environment.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>

namespace testmedia {

// The ffmpeg program to use, or an empty string when none is installed.
QString ffmpegProgram();

// Writes a clip of `seconds` seconds showing `color` at `width`x`height` with a 440 Hz tone to
// `path` (container from the extension). Returns false (and logs ffmpeg's output) on failure.
bool makeColorClip(const QString &path, const QColor &color, double seconds, int width = 320,
                   int height = 180, bool h264 = true);

// Writes a tone of `seconds` seconds (container from the extension: mp3, m4a...).
bool makeTone(const QString &path, double seconds);

// Copies `clip` to `out` with `chapters` (start in seconds, title; each ends where the next
// starts, the last at `length`) and, when `subtitleLanguage` is set, a subtitle track of its own
// in that language. Streams are copied, not encoded again.
bool addChapters(const QString &clip, const QString &out,
                 const QList<QPair<double, QString>> &chapters, double length,
                 const QString &subtitleLanguage = {});

} // namespace testmedia
