#pragma once
// Reads the figures out of the tools' progress output: yt-dlp's "[download] ..." lines (size,
// speed, time left, fragments) and ffmpeg's "time=" status lines. The download job feeds every
// line through these while a step runs; the results only ever live in memory (JobActivity).

#include <QString>
#include <QStringView>

#include <optional>

// One yt-dlp progress line. A value the line leaves out or writes as "Unknown"/"N/A" is -1.
struct DownloadProgress {
    double percent = -1;
    qint64 downloadedBytes = -1;
    qint64 totalBytes = -1;
    bool totalIsEstimate = false; // "of ~ 48.00MiB": a fragmented download's guess
    qint64 bytesPerSecond = -1;
    qint64 secondsLeft = -1;
    int fragmentIndex = -1;
    int fragmentCount = -1;
    bool finished = false; // "100% of 48.00MiB in 00:00:21 ..."

    bool operator==(const DownloadProgress &) const = default;
};

namespace progress_line {

// The figures of a "[download]" progress line; none for any other line (destination, retry,
// merge notes) so that callers can keep the last figures they had.
std::optional<DownloadProgress> parseDownloadLine(QStringView line);

// "48.00MiB", "383.62KiB", "1.5GiB", "512B" (binary units as yt-dlp writes them) in bytes;
// -1 for "N/A", "Unknown" or anything else.
qint64 parseByteSize(QStringView text);

// "00:12", "01:02:03" or "45" in seconds; -1 for "Unknown", "--:--:--" or anything else.
qint64 parseClock(QStringView text);

// The position ffmpeg reports on a status line ("frame= ... time=00:01:02.50 bitrate= ...", also
// the final "Lsize=" line) in seconds; none when the line has no usable time ("time=N/A", a
// negative time before the first packet).
std::optional<double> parseTranscoderTime(QStringView line);

// How far a transcode is, 0..100, from its position and the output's known length in seconds;
// -1 when the length is unknown.
double transcodePercent(double positionSeconds, double lengthSeconds);

} // namespace progress_line
