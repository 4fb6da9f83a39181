/*
 * Parses the update service's JSON into a record, compares and copies such records, and prints
 * them as text. fromJson and nested call each other, so the application's record and the tool
 * records inside it are read by the same rules; comparison and printing recurse in the same way. A
 * member of the wrong type, at whichever level, makes wrongType throw, and the whole answer is
 * rejected.
 */
#include "core/tools/update_info.h"

OptionalUpdateInfo::OptionalUpdateInfo(const UpdateInfo &value)
    : m_value(std::make_shared<const UpdateInfo>(value)) {}

OptionalUpdateInfo::OptionalUpdateInfo(const std::optional<UpdateInfo> &value) {
    if (value)
        m_value = std::make_shared<const UpdateInfo>(*value);
}

const UpdateInfo &OptionalUpdateInfo::value() const {
    // The operators * and -> skip this test, so their callers have to check first.
    if (!m_value)
        throw std::bad_optional_access();
    return *m_value;
}

// Compares the records themselves, not the shared pointers: two answers parsed separately from the
// same text are equal.
bool operator==(const OptionalUpdateInfo &a, const OptionalUpdateInfo &b) {
    if (a.has_value() != b.has_value())
        return false;
    return !a.has_value() || *a == *b;
}

// A field added to the class has to be added here too, or records that differ only in it compare
// as equal.
bool operator==(const UpdateInfo &a, const UpdateInfo &b) {
    return a.needUpdate == b.needUpdate && a.latestVersion == b.latestVersion &&
           a.downloadUrl == b.downloadUrl && a.releaseNotes == b.releaseNotes &&
           a.sha256 == b.sha256 && a.ytdlp == b.ytdlp && a.ffmpeg == b.ffmpeg;
}

namespace {

[[noreturn]] void wrongType(const QString &key, const char *expected) {
    throw UpdateInfoFormatError(QStringLiteral("update answer: '%1' is not a %2")
                                    .arg(key, QLatin1String(expected))
                                    .toStdString());
}

// An absent or null member gives nullopt; a present one must have the expected type.
std::optional<QString> optionalString(const QJsonObject &json, const QString &key) {
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        wrongType(key, "string");
    return value.toString();
}

QString stringOr(const QJsonObject &json, const QString &key, const QString &fallback = {}) {
    return optionalString(json, key).value_or(fallback);
}

OptionalUpdateInfo nested(const QJsonObject &json, const QString &key) {
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isObject())
        wrongType(key, "JSON object");
    return UpdateInfo::fromJson(value.toObject());
}

} // namespace

UpdateInfo UpdateInfo::fromJson(const QJsonObject &json) {
    UpdateInfo info;
    const QJsonValue update = json.value(QLatin1String("update"));
    // Without this member the record asks for no update, whereas a number such as 1 is refused,
    // not read as true.
    if (!update.isUndefined() && !update.isNull()) {
        if (!update.isBool())
            wrongType(QStringLiteral("update"), "boolean");
        info.needUpdate = update.toBool();
    }
    // Tool members may carry their version under their own key instead of latest_version.
    // Every key of the chain is type-checked, also those a present earlier key makes unused.
    const auto latest = optionalString(json, QStringLiteral("latest_version"));
    const auto ytdlpVersion = optionalString(json, QStringLiteral("ytdlp_version"));
    const auto ffmpegVersion = optionalString(json, QStringLiteral("ffmpeg_version"));
    // Presence decides, not content: an empty latest_version still wins over a ytdlp_version of
    // "2.0". With only ffmpeg_version "7.1" present, that one is used.
    info.latestVersion = latest.value_or(ytdlpVersion.value_or(ffmpegVersion.value_or(QString())));
    info.downloadUrl = stringOr(json, QStringLiteral("download_url"));
    info.releaseNotes = stringOr(json, QStringLiteral("release_notes"));
    info.sha256 = stringOr(json, QStringLiteral("sha256"));
    info.ytdlp = nested(json, QStringLiteral("ytdlp"));
    info.ffmpeg = nested(json, QStringLiteral("ffmpeg"));
    return info;
}

// ffmpeg comes before ytdlp, the reverse of the member order; both have the same type, so a
// swapped call would compile and exchange the tools.
UpdateInfo UpdateInfo::copyWith(const OptionalUpdateInfo &ffmpegInfo,
                                const OptionalUpdateInfo &ytdlpInfo) const {
    UpdateInfo copy = *this;
    copy.ffmpeg = ffmpegInfo;
    copy.ytdlp = ytdlpInfo;
    return copy;
}

QString UpdateInfo::toString() const {
    // Nested records are inserted just as they print themselves, without extra indentation.
    const auto text = [](const OptionalUpdateInfo &v) {
        return v ? v->toString() : QStringLiteral("null");
    };
    return QStringLiteral("UpdateInfo{\n  needUpdate: ") +
           (needUpdate ? QStringLiteral("true") : QStringLiteral("false")) +
           QStringLiteral(",\n  latestVersion: ") + latestVersion +
           QStringLiteral(",\n  downloadUrl: ") + downloadUrl +
           QStringLiteral(",\n  releaseNotes: ") + releaseNotes + QStringLiteral(",\n  ytdlp: ") +
           text(ytdlp) + QStringLiteral(",\n  ffmpeg: ") + text(ffmpeg) + QStringLiteral("\n}");
}
