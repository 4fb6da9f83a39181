#pragma once
// The media metadata the downloader writes as its info JSON ("meta.info.json"), read into
// VideoInfo with its Format and Thumbnail entries. The job runner takes the duration and the
// title from it; the library shows the title, thumbnail and artist.
//
// Reading follows the JSON types strictly: a value of the wrong type (text where a number is
// expected, a number where text is expected, a fraction where an integer is expected) throws
// VideoInfoError naming the key; null counts as absent. "duration" is lenient instead: whatever
// does not read as a finite number gives 0. Any JSON number is accepted for a real-number field.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// Damaged metadata: not JSON, not an object, or a value of the wrong type. The message names
// the key (and the entry, for formats and thumbnails).
class VideoInfoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One entry of "formats". Every field may be absent.
class Format final {
public:
    std::optional<QString> url;
    std::optional<QString> ext;
    std::optional<qint64> width;
    std::optional<qint64> height;
    std::optional<QString> protocol;
    std::optional<QString> resolution;
    std::optional<QString> dynamicRange;
    std::optional<double> aspectRatio;
    std::optional<QString> formatId;
    std::optional<QString> format;

    static Format fromJson(const QJsonObject &json);
    // Every key, absent values as null.
    QJsonObject toJson() const;
    // The same as compact JSON text with the keys in the order of the fields above.
    QByteArray toJsonText() const;

    bool operator==(const Format &) const = default;
};

// One entry of "thumbnails". Every field may be absent.
class Thumbnail final {
public:
    std::optional<QString> url;
    std::optional<qint64> width;
    std::optional<qint64> height;
    std::optional<QString> id;
    std::optional<QString> resolution;

    static Thumbnail fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    QByteArray toJsonText() const;

    bool operator==(const Thumbnail &) const = default;
};

class VideoInfo final {
public:
    std::optional<QString> id;
    std::optional<QString> title;
    std::optional<QString> description;
    qint64 duration = 0; // whole seconds, truncated towards zero
    std::optional<qint64> timestamp;
    QStringList creators;
    std::optional<QString> channel;
    std::optional<QString> uploader;
    std::optional<QString> uploaderId;
    std::optional<qint64> viewCount;
    std::optional<qint64> likeCount;
    std::optional<qint64> repostCount;
    std::optional<qint64> commentCount;
    std::optional<QString> track;
    QStringList artists;
    std::optional<QString> channelId;
    std::optional<QString> uploaderUrl;
    QList<Format> formats;
    QList<Thumbnail> thumbnails;
    std::optional<QString> webpageUrl;
    std::optional<QString> originalUrl;
    std::optional<QString> displayId;
    std::optional<QString> fulltitle;
    std::optional<QString> durationString;
    std::optional<QString> uploadDate;
    std::optional<QString> artist;
    std::optional<QString> creator;
    std::optional<QString> formatId;
    std::optional<QString> url;
    std::optional<QString> ext;
    std::optional<qint64> width;
    std::optional<qint64> height;
    std::optional<QString> protocol;
    std::optional<QString> resolution;
    std::optional<QString> dynamicRange;
    std::optional<double> aspectRatio;
    std::optional<QString> thumbnail;
    std::optional<QString> filename;

    // Throws VideoInfoError on a value of the wrong type.
    static VideoInfo fromJson(const QJsonObject &json);
    // Decodes the info JSON text first; throws VideoInfoError when it is not a JSON object.
    static VideoInfo fromJsonText(const QByteArray &text);
    // The same without exceptions: none on damaged metadata, with the reason in *error.
    static std::optional<VideoInfo> tryFromJsonText(const QByteArray &text,
                                                    QString *error = nullptr);

    // Every key, absent values as null, "formats"/"thumbnails" as arrays of objects.
    QJsonObject toJson() const;
    // The same as compact JSON text with the keys in the order of the fields above.
    QByteArray toJsonText() const;

    bool operator==(const VideoInfo &) const = default;
};
