/*
 * Recognises a progress line by trying one pattern per line form, then turns the captured texts
 * into numbers with small parsers that answer -1 for what they cannot read. parseDownloadLine thus
 * still returns a result when single figures are unknown, and none only when no form fits. The
 * ffmpeg half is separate: parseTranscoderTime reads a position, which transcodePercent sets
 * against a known length. Nothing is remembered between lines.
 */
#include "core/download/progress_line.h"

#include <QRegularExpression>

#include <cmath>

namespace progress_line {

namespace {
// yt-dlp 2023.03 writes, after "[download]" and padding:
//   "<p>% of <total> at <speed>/s ETA <eta>[ (frag i/n)]"
//   "<p>% of ~<total> at <speed>/s ETA <eta>[ (frag i/n)]"
//   "<downloaded> at <speed>/s[ (<elapsed>)][ (frag i/n)]"   (total unknown)
//   "<p>% at <speed>/s ETA <eta>"                              (nothing known but the percent)
//   "100% of <total> in <elapsed> at <speed>/s"                (finished)
const QRegularExpression kWithTotal(QStringLiteral(
    R"(^\[download\]\s+(\d+(?:\.\d+)?|N/A)%\s+of\s+(~?)\s*(\S+)\s+at\s+(.+?)\s+ETA\s+(\S+))"));
// Total, time and speed are each optional, but the line must end after them. A 100% line that
// still carries an ETA is therefore not taken as finished.
const QRegularExpression kFinished(QStringLiteral(
    R"(^\[download\]\s+100%(?:\s+of\s+~?\s*(\S+))?(?:\s+in\s+(\S+))?(?:\s+at\s+(\S+))?\s*$)"));
// The speed may contain spaces ("Unknown B/s"), so it is matched up to an opening parenthesis or
// the end of the line.
const QRegularExpression kWithoutTotal(
    QStringLiteral(R"(^\[download\]\s+(\d+(?:\.\d+)?\s*[kKMGTPEZY]?i?B)\s+at\s+(.+?)(?:\s+\(|$))"));
const QRegularExpression kPercentOnly(
    QStringLiteral(R"(^\[download\]\s+(\d+(?:\.\d+)?|N/A)%\s+at\s+(.+?)\s+ETA\s+(\S+))"));
// The count after the slash is optional: "(frag 3/20)" gives 3 and 20, "(frag 3)" only the index.
const QRegularExpression kFragment(QStringLiteral(R"(\(frag (\d+)(?:/(\d+))?\)\s*$)"));
const QRegularExpression kSize(QStringLiteral(R"(^(\d+(?:\.\d+)?)\s*([kKMGTPEZY]?)(i?)B$)"));
const QRegularExpression kTime(QStringLiteral(R"(\btime=\s*(-?)(\d+):(\d{2}):(\d{2}(?:\.\d+)?))"));

// "N/A" passes the patterns but is not a number, and so becomes -1 here.
double percentOf(const QString &text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : -1;
}

// Only a text ending in "/s" is a speed; the rest is read as a size. "Unknown B/s" passes the
// first test and fails the second, which also gives -1.
qint64 speedOf(QString text) {
    text = text.trimmed();
    if (!text.endsWith(QLatin1String("/s")))
        return -1;
    return parseByteSize(QStringView(text).chopped(2));
}
} // namespace

qint64 parseByteSize(QStringView text) {
    const QRegularExpressionMatch m = kSize.match(text.trimmed());
    if (!m.hasMatch())
        return -1;
    const double number = m.captured(1).toDouble();
    const QString prefix = m.captured(2).toUpper();
    // The "i" selects the base: "1.5GiB" is 1.5 * 1024^3 = 1610612736, while "1.5GB" is 1.5 *
    // 1000^3. Without a prefix the exponent is 0 and the base has no effect.
    const double base = m.captured(3).isEmpty() ? 1000.0 : 1024.0;
    const int exponent = prefix.isEmpty() ? 0 : int(QStringLiteral("KMGTPEZY").indexOf(prefix)) + 1;
    return qint64(std::llround(number * std::pow(base, exponent)));
}

qint64 parseClock(QStringView text) {
    const QStringList parts = text.trimmed().toString().split(QLatin1Char(':'));
    if (parts.isEmpty() || parts.size() > 3)
        return -1;
    qint64 seconds = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 0)
            return -1;
        // Each further part moves the earlier ones up by a factor of 60: "01:02:03" runs 1, 62,
        // 3723. Parts are not limited to 59, so "90:00" is 5400.
        seconds = seconds * 60 + value;
    }
    return seconds;
}

std::optional<DownloadProgress> parseDownloadLine(QStringView line) {
    if (!line.startsWith(QLatin1String("[download]")))
        return std::nullopt;
    DownloadProgress p;
    if (const auto m = kWithTotal.match(line); m.hasMatch()) {
        p.percent = percentOf(m.captured(1));
        p.totalIsEstimate = !m.captured(2).isEmpty();
        p.totalBytes = parseByteSize(m.capturedView(3));
        p.bytesPerSecond = speedOf(m.captured(4));
        p.secondsLeft = parseClock(m.capturedView(5));
        // yt-dlp gives no byte count in this form, so it is worked out: 12.5% of 48.00MiB
        // (50331648) is 6291456. If either figure is unknown it stays -1.
        if (p.percent >= 0 && p.totalBytes >= 0)
            p.downloadedBytes = qint64(std::llround(p.totalBytes * p.percent / 100.0));
    } else if (const auto f = kFinished.match(line); f.hasMatch()) {
        p.finished = true;
        p.percent = 100;
        // A finished line without a total has an empty capture here, which leaves both byte counts
        // at -1.
        p.totalBytes = parseByteSize(f.capturedView(1));
        p.downloadedBytes = p.totalBytes;
        p.bytesPerSecond = speedOf(f.captured(3));
        p.secondsLeft = 0;
    } else if (const auto u = kWithoutTotal.match(line); u.hasMatch()) {
        p.downloadedBytes = parseByteSize(u.capturedView(1));
        p.bytesPerSecond = speedOf(u.captured(2));
        if (p.downloadedBytes < 0)
            return std::nullopt;
    } else if (const auto o = kPercentOnly.match(line); o.hasMatch()) {
        p.percent = percentOf(o.captured(1));
        p.bytesPerSecond = speedOf(o.captured(2));
        p.secondsLeft = parseClock(o.capturedView(3));
    } else {
        return std::nullopt;
    }
    // Searched apart from the line form, since the fragment note can follow several of them.
    if (const auto frag = kFragment.match(line); frag.hasMatch()) {
        p.fragmentIndex = frag.captured(1).toInt();
        p.fragmentCount = frag.captured(2).isEmpty() ? -1 : frag.captured(2).toInt();
    }
    return p;
}

std::optional<double> parseTranscoderTime(QStringView line) {
    const QRegularExpressionMatch m = kTime.match(line);
    // The sign is captured so that a negative time can be turned away instead of read as a
    // position.
    if (!m.hasMatch() || !m.captured(1).isEmpty())
        return std::nullopt;
    return m.captured(2).toDouble() * 3600 + m.captured(3).toDouble() * 60 +
           m.captured(4).toDouble();
}

double transcodePercent(double positionSeconds, double lengthSeconds) {
    if (lengthSeconds <= 0)
        return -1;
    // The reported position can run slightly past the given length, so the result is limited: 62.5
    // of 250 seconds is 25, and 251 of 250 stays at 100.
    return std::clamp(positionSeconds / lengthSeconds * 100.0, 0.0, 100.0);
}

} // namespace progress_line
