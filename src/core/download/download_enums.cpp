/*
 * Maps the download option enumerations to their texts and back, with one constant table per
 * enumeration as the only source for both directions. The public overloads just pick a table and
 * hand it to a shared template: entryOf() goes from enumerator to row, fromText() from stored text
 * to enumerator, allOf() lists the rows. Lookups are linear scans over at most eight rows and
 * change no state, so calls may come in any order. A new enumerator needs its row here as well as
 * its declaration.
 */
#include "core/download/download_enums.h"

#include <array>

namespace {

template <class E> struct Entry {
    // Both texts point at string literals, so rows own nothing. They are read as Latin-1, so keep
    // them within that character set.
    E value;
    const char *name;
    const char *text;
};

// The array size must equal the number of rows. A larger size still compiles, but the extra row is
// zero-filled: it repeats the first enumerator, and its null text would match an empty string in
// fromText().
constexpr std::array<Entry<VideoSize>, 8> kVideoSizes{{
    {VideoSize::v144p, "v144p", "144"},
    {VideoSize::v240p, "v240p", "240"},
    {VideoSize::v360p, "v360p", "360"},
    {VideoSize::v480p, "v480p", "480"},
    {VideoSize::v720p, "v720p", "720"},
    {VideoSize::v1080p, "v1080p", "1080"},
    {VideoSize::v1440p, "v1440p", "1440"},
    {VideoSize::v2160p, "v2160p", "2160"},
}};

constexpr std::array<Entry<VideoFormat>, 5> kVideoFormats{{
    {VideoFormat::mp4, "mp4", "mp4"},
    {VideoFormat::webm, "webm", "webm"},
    {VideoFormat::mkv, "mkv", "mkv"},
    {VideoFormat::avi, "avi", "avi"},
    {VideoFormat::flv, "flv", "flv"},
}};

constexpr std::array<Entry<AudioFormat>, 3> kAudioFormats{{
    {AudioFormat::mp3, "mp3", "mp3"},
    {AudioFormat::m4a, "m4a", "m4a"},
    {AudioFormat::wav, "wav", "wav"},
}};

// Unlike a container's, a bit rate's two texts differ: the name has a leading "a" because an
// identifier cannot start with a digit.
constexpr std::array<Entry<AudioBitrate>, 6> kAudioBitrates{{
    {AudioBitrate::a64k, "a64k", "64k"},
    {AudioBitrate::a96k, "a96k", "96k"},
    {AudioBitrate::a128k, "a128k", "128k"},
    {AudioBitrate::a192k, "a192k", "192k"},
    {AudioBitrate::a256k, "a256k", "256k"},
    {AudioBitrate::a320k, "a320k", "320k"},
}};

template <class E, std::size_t N>
const Entry<E> &entryOf(const std::array<Entry<E>, N> &table, E v) {
    for (const auto &entry : table) {
        if (entry.value == v)
            return entry;
    }
    // Every enumerator has a row; reaching this means a row was forgotten.
    Q_UNREACHABLE();
    // Not a fallback to rely on: Q_UNREACHABLE() lets the compiler assume control never gets here.
    return table.front();
}

template <class E, std::size_t N>
std::optional<E> fromText(const std::array<Entry<E>, N> &table, const QString &text) {
    for (const auto &entry : table) {
        // The match is exact and case-sensitive: "1080" gives v1080p, while "1080p", "v1080p" and
        // "MP4" find nothing.
        if (text == QLatin1StringView(entry.text))
            return entry.value;
    }
    return std::nullopt;
}

template <class E, std::size_t N> QList<E> allOf(const std::array<Entry<E>, N> &table) {
    QList<E> result;
    result.reserve(qsizetype(N));
    // The result follows row order, so the tables must keep the order of the enum declarations.
    for (const auto &entry : table)
        result.append(entry.value);
    return result;
}

QString debugText(const char *typeName, const char *valueName) {
    return QLatin1StringView(typeName) + QLatin1Char('.') + QLatin1StringView(valueName);
}

} // namespace

QString value(VideoSize size) {
    return QLatin1StringView(entryOf(kVideoSizes, size).text);
}
QString value(VideoFormat format) {
    return QLatin1StringView(entryOf(kVideoFormats, format).text);
}
QString value(AudioFormat format) {
    return QLatin1StringView(entryOf(kAudioFormats, format).text);
}
QString value(AudioBitrate bitrate) {
    return QLatin1StringView(entryOf(kAudioBitrates, bitrate).text);
}

QString name(VideoSize size) {
    return QLatin1StringView(entryOf(kVideoSizes, size).name);
}
QString name(VideoFormat format) {
    return QLatin1StringView(entryOf(kVideoFormats, format).name);
}
QString name(AudioFormat format) {
    return QLatin1StringView(entryOf(kAudioFormats, format).name);
}
QString name(AudioBitrate bitrate) {
    return QLatin1StringView(entryOf(kAudioBitrates, bitrate).name);
}

QString textForm(VideoSize size) {
    return debugText("VideoSize", entryOf(kVideoSizes, size).name);
}
QString textForm(VideoFormat format) {
    return debugText("VideoFormat", entryOf(kVideoFormats, format).name);
}
QString textForm(AudioFormat format) {
    return debugText("AudioFormat", entryOf(kAudioFormats, format).name);
}
QString textForm(AudioBitrate bitrate) {
    return debugText("AudioBitrate", entryOf(kAudioBitrates, bitrate).name);
}

std::optional<VideoSize> videoSizeFromValue(const QString &text) {
    return fromText(kVideoSizes, text);
}
std::optional<VideoFormat> videoFormatFromValue(const QString &text) {
    return fromText(kVideoFormats, text);
}
std::optional<AudioFormat> audioFormatFromValue(const QString &text) {
    return fromText(kAudioFormats, text);
}
std::optional<AudioBitrate> audioBitrateFromValue(const QString &text) {
    return fromText(kAudioBitrates, text);
}

QList<VideoSize> allVideoSizes() {
    return allOf(kVideoSizes);
}
QList<VideoFormat> allVideoFormats() {
    return allOf(kVideoFormats);
}
QList<AudioFormat> allAudioFormats() {
    return allOf(kAudioFormats);
}
QList<AudioBitrate> allAudioBitrates() {
    return allOf(kAudioBitrates);
}
