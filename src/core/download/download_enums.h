#pragma once
// The vocabulary of a download option: requested video height, container, audio format and
// audio bit rate. The options row, the download form and the command builder all use these.
//
// Each value carries a value text besides its name. Stored options and command lines use the
// value text, never the position, so values may be added but never renamed.

#include <QList>
#include <QString>

#include <optional>

enum class VideoSize { v144p, v240p, v360p, v480p, v720p, v1080p, v1440p, v2160p };
enum class VideoFormat { mp4, webm, mkv, avi, flv };
enum class AudioFormat { mp3, m4a, wav };
enum class AudioBitrate { a64k, a96k, a128k, a192k, a256k, a320k };

// The value text: "1080", "mp4", "mp3", "128k". Formats' values are also file extensions.
QString value(VideoSize size);
QString value(VideoFormat format);
QString value(AudioFormat format);
QString value(AudioBitrate bitrate);

// The name as written in code: "v1080p", "mp4", "a128k".
QString name(VideoSize size);
QString name(VideoFormat format);
QString name(AudioFormat format);
QString name(AudioBitrate bitrate);

// The text form used in debug output: "VideoSize.v1080p", "VideoFormat.mp4". (Not named
// toString: QCOMPARE would find it for these enumerations instead of its own printer.)
QString textForm(VideoSize size);
QString textForm(VideoFormat format);
QString textForm(AudioFormat format);
QString textForm(AudioBitrate bitrate);

// A stored value text back to its value: the first value whose value text equals it, or none.
std::optional<VideoSize> videoSizeFromValue(const QString &text);
std::optional<VideoFormat> videoFormatFromValue(const QString &text);
std::optional<AudioFormat> audioFormatFromValue(const QString &text);
std::optional<AudioBitrate> audioBitrateFromValue(const QString &text);

// Every value, in declaration order (the order the download form lists them in).
QList<VideoSize> allVideoSizes();
QList<VideoFormat> allVideoFormats();
QList<AudioFormat> allAudioFormats();
QList<AudioBitrate> allAudioBitrates();
