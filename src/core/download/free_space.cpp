#include "core/download/free_space.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStorageInfo>

#include <limits>
#include <optional>

namespace {
qint64 sizeOf(const QJsonObject &object) {
    for (const char *key : {"filesize", "filesize_approx"}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isDouble() && value.toDouble() > 0)
            return qint64(value.toDouble());
    }
    return -1;
}
} // namespace

FreeSpaceProbe::FreeSpaceProbe(Reading reading)
    : m_reading(std::move(reading)) {}

qint64 FreeSpaceProbe::announcedSize(const QJsonObject &info) {
    if (const qint64 own = sizeOf(info); own > 0)
        return own;
    qint64 sum = 0;
    for (const QJsonValue &format : info.value(QStringLiteral("requested_formats")).toArray()) {
        const qint64 size = sizeOf(format.toObject());
        if (size > 0)
            sum += size;
    }
    return sum > 0 ? sum : -1;
}

namespace {
bool hasCodec(const QJsonObject &format, const char *key) {
    const QJsonValue codec = format.value(QLatin1String(key));
    // An absent codec is unknown; the downloader counts such a format as having the stream.
    return !(codec.isString() && codec.toString() == QLatin1String("none"));
}
bool hasVideo(const QJsonObject &format) {
    return hasCodec(format, "vcodec");
}
bool hasAudio(const QJsonObject &format) {
    return hasCodec(format, "acodec");
}
QString extOf(const QJsonObject &format) {
    return format.value(QStringLiteral("ext")).toString();
}
int heightOf(const QJsonObject &format) {
    return format.value(QStringLiteral("height")).toInt(0);
}

// filesize, else filesize_approx, else the bit rate (kbit/s) over the duration.
qint64 formatSize(const QJsonObject &format, double duration) {
    if (const qint64 own = sizeOf(format); own > 0)
        return own;
    const double tbr = format.value(QStringLiteral("tbr")).toDouble(0);
    if (tbr > 0 && duration > 0)
        return qint64(tbr * 125.0 * duration);
    return -1;
}

// The last (best) of `formats` that `accept` takes; none when it takes none.
template <class Accept>
std::optional<QJsonObject> best(const QList<QJsonObject> &formats, Accept accept) {
    for (auto it = formats.crbegin(); it != formats.crend(); ++it)
        if (accept(*it))
            return *it;
    return std::nullopt;
}

// "+res:<height>": the smallest height not below the wanted one, else the largest; among equal
// heights, one with sound first, then the later (better) in the list.
std::optional<QJsonObject> byHeight(const QList<QJsonObject> &candidates, int wanted) {
    std::optional<QJsonObject> chosen;
    const auto rank = [wanted](const QJsonObject &f) {
        const int h = heightOf(f);
        // Lower is better: heights at or above the wanted one by their distance, those below
        // after all of them, the larger first.
        return h >= wanted ? qint64(h - wanted) : qint64(1) << 40 | qint64(wanted - h);
    };
    for (const QJsonObject &format : candidates) {
        if (!chosen || rank(format) < rank(*chosen) ||
            (rank(format) == rank(*chosen) && (hasAudio(format) || !hasAudio(*chosen))))
            chosen = format;
    }
    return chosen;
}
} // namespace

FreeSpaceProbe::FormatChoice FreeSpaceProbe::choiceOf(const QStringList &arguments) {
    FormatChoice choice;
    static const QRegularExpression height(QStringLiteral(R"(^\+?res:([0-9]+))"));
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-x"))
            choice.audioOnly = true;
        else if (arguments.at(i) == QLatin1String("-S") && i + 1 < arguments.size())
            if (const auto match = height.match(arguments.at(i + 1)); match.hasMatch())
                choice.height = match.captured(1).toInt();
    }
    return choice;
}

qint64 FreeSpaceProbe::estimatedSize(const QJsonObject &info, const FormatChoice &choice) {
    const QJsonArray list = info.value(QStringLiteral("formats")).toArray();
    QList<QJsonObject> formats;
    for (const QJsonValue &value : list)
        if (value.isObject())
            formats.append(value.toObject());
    if (formats.isEmpty())
        return announcedSize(info);
    const double duration = info.value(QStringLiteral("duration")).toDouble(0);

    QList<QJsonObject> chosen;
    if (choice.audioOnly) {
        // -x without -f: the best audio, else the best file.
        std::optional<QJsonObject> audio =
            best(formats, [](const QJsonObject &f) { return hasAudio(f) && !hasVideo(f); });
        if (!audio)
            audio = best(formats, [](const QJsonObject &f) { return hasAudio(f); });
        if (!audio)
            audio = formats.last();
        chosen.append(*audio);
    } else {
        // "bv*[ext=mp4]+ba[ext=m4a]/b", sorted by the wanted height first.
        const int wanted = choice.height > 0 ? choice.height : std::numeric_limits<int>::max();
        QList<QJsonObject> videos;
        for (const QJsonObject &format : formats)
            if (hasVideo(format) && extOf(format) == QLatin1String("mp4"))
                videos.append(format);
        const std::optional<QJsonObject> video = byHeight(videos, wanted);
        const std::optional<QJsonObject> audio = best(formats, [](const QJsonObject &f) {
            return hasAudio(f) && !hasVideo(f) && extOf(f) == QLatin1String("m4a");
        });
        if (video && hasAudio(*video)) {
            chosen.append(*video);
        } else if (video && audio) {
            chosen.append(*video);
            chosen.append(*audio);
        } else {
            QList<QJsonObject> whole;
            for (const QJsonObject &format : formats)
                if (hasVideo(format) && hasAudio(format))
                    whole.append(format);
            if (const std::optional<QJsonObject> single = byHeight(whole, wanted))
                chosen.append(*single);
        }
    }
    // The info's own size describes the format it names (or its only one): a page that lists
    // one file often gives the size there alone.
    const QString infoFormat = info.value(QStringLiteral("format_id")).toString();
    qint64 sum = 0;
    for (const QJsonObject &format : chosen) {
        qint64 size = formatSize(format, duration);
        const QString id = format.value(QStringLiteral("format_id")).toString();
        if (size <= 0 && (formats.size() == 1 || (!id.isEmpty() && id == infoFormat)))
            size = sizeOf(info);
        if (size > 0)
            sum += size;
    }
    return sum > 0 ? sum : -1;
}

qint64 FreeSpaceProbe::freeBytes(const QString &path) const {
    if (m_reading)
        return m_reading(path);
    // The folder may not exist yet; its nearest existing parent is on the same volume.
    QString existing = QFileInfo(path).absoluteFilePath();
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            break;
        existing = parent;
    }
    const QStorageInfo storage(existing);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

bool FreeSpaceProbe::hasRoomFor(const QString &path, qint64 announcedBytes) const {
    if (announcedBytes <= 0)
        return true;
    const qint64 free = freeBytes(path);
    return free < 0 || free >= requiredFor(announcedBytes);
}
