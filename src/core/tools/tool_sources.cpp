/*
 * Maps each managed tool to its names, its listing address and the release asset that suits a
 * platform, and reads the two texts that come with a release, the JSON listing and the digest
 * list. The names in an AssetChoice are keys into the assets that parseReleaseListing collects,
 * and the asset name is also what digestFromSums looks for. Apart from constant tables and
 * patterns nothing is kept between calls. Input that cannot be used gives an empty value or
 * nullopt instead of an exception.
 */
#include "core/tools/tool_sources.h"

#include "core/files/platform.h"
#include "core/tools/update_check.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tool_sources {

const QList<ManagedTool> &all() {
    static const QList<ManagedTool> kAll{ManagedTool::ytdlp, ManagedTool::ffmpeg,
                                         ManagedTool::deno};
    return kAll;
}

QString key(ManagedTool tool) {
    switch (tool) {
    case ManagedTool::ytdlp:
        return QStringLiteral("yt-dlp");
    case ManagedTool::ffmpeg:
        return QStringLiteral("ffmpeg");
    case ManagedTool::deno:
        return QStringLiteral("deno");
    }
    return {};
}

// Compares against key() itself, so the two directions cannot drift apart. The match is exact and
// case-sensitive.
std::optional<ManagedTool> fromKey(const QString &text) {
    for (ManagedTool tool : all())
        if (key(tool) == text)
            return tool;
    return std::nullopt;
}

QString programFileName(ManagedTool tool) {
    // The key doubles as the program's base name, so changing a key changes both the stored names
    // and the file looked for on disk.
    return key(tool) + (platform::isWindows() ? QStringLiteral(".exe") : QString());
}

QStringList companionFileNames(ManagedTool tool) {
    if (tool != ManagedTool::ffmpeg)
        return {};
    return {QStringLiteral("ffprobe") +
            (platform::isWindows() ? QStringLiteral(".exe") : QString())};
}

QString channelKey(ToolChannel channel) {
    return channel == ToolChannel::nightly ? QStringLiteral("nightly") : QStringLiteral("stable");
}

ToolChannel channelFromKey(const QString &text) {
    // Unknown or empty text counts as stable, so a setting that was never written needs no special
    // case.
    return text == QLatin1String("nightly") ? ToolChannel::nightly : ToolChannel::stable;
}

// The channel matters for yt-dlp alone; the other tools give the same address for both.
QUrl defaultListingUrl(ManagedTool tool, ToolChannel channel) {
    switch (tool) {
    case ManagedTool::ytdlp:
        // yt-dlp publishes its nightly builds as the releases of a repository of their own.
        return QUrl(channel == ToolChannel::nightly
                        ? QStringLiteral("https://api.github.com/repos/yt-dlp/"
                                         "yt-dlp-nightly-builds/releases/latest")
                        : QStringLiteral("https://api.github.com/repos/yt-dlp/yt-dlp/releases/"
                                         "latest"));
    case ManagedTool::ffmpeg:
        return QUrl(
            QStringLiteral("https://api.github.com/repos/BtbN/FFmpeg-Builds/releases/latest"));
    case ManagedTool::deno:
        return QUrl(QStringLiteral("https://api.github.com/repos/denoland/deno/releases/latest"));
    }
    return {};
}

std::optional<AssetChoice> assetFor(ManagedTool tool, const QString &platformDescription,
                                    bool hasPython) {
    const QString d = platformDescription.toLower();
    const bool windows = d.startsWith(QLatin1String("windows"));
    const bool linux = d.startsWith(QLatin1String("linux"));
    const bool mac = d.startsWith(QLatin1String("macos")) || d.startsWith(QLatin1String("darwin"));
    const bool arm64 = d.contains(QLatin1String("arm64")) || d.contains(QLatin1String("aarch64"));
    const bool x64 = d.contains(QLatin1String("x86_64")) || d.contains(QLatin1String("x64"));
    // "x86_64" also contains "x86", so the 64-bit test has to be ruled out first; otherwise
    // linux_x86_64 would count as both.
    const bool x86 =
        !x64 && (d.contains(QLatin1String("x86")) || d.contains(QLatin1String("i386")) ||
                 d.contains(QLatin1String("i686")));
    AssetChoice choice;
    switch (tool) {
    case ManagedTool::ytdlp:
        // All yt-dlp builds of a release share one digest list and one signature, so these are set
        // before the build is chosen.
        choice.sumsName = QStringLiteral("SHA2-256SUMS");
        choice.signatureName = QStringLiteral("SHA2-256SUMS.sig");
        choice.kind = ArchiveKind::bare;
        // The order matters: with Python the zipapp is taken on Linux and macOS whatever the CPU,
        // and the builds per CPU come after it. Without Python, Linux on another CPU gets nothing.
        // Windows does not look at hasPython, and windows_arm64 matches no branch.
        if (windows && x64)
            choice.assetName = QStringLiteral("yt-dlp.exe");
        else if (windows && x86)
            choice.assetName = QStringLiteral("yt-dlp_x86.exe");
        else if ((linux || mac) && hasPython)
            choice.assetName = QStringLiteral("yt-dlp"); // the zipapp, run by python3
        else if (linux && x64)
            choice.assetName = QStringLiteral("yt-dlp_linux");
        else if (linux && arm64)
            choice.assetName = QStringLiteral("yt-dlp_linux_aarch64");
        else if (mac)
            choice.assetName = QStringLiteral("yt-dlp_macos");
        else
            return std::nullopt;
        return choice;
    case ManagedTool::ffmpeg:
        // The publisher builds Windows and Linux; macOS users take the system's.
        choice.sumsName = QStringLiteral("checksums.sha256");
        // signatureName stays empty here and for deno, which means that no signature is published.
        // The archive kind has to agree with the ending of the asset name, since it selects how
        // the download is unpacked.
        if (windows && x64) {
            choice.assetName = QStringLiteral("ffmpeg-master-latest-win64-gpl.zip");
            choice.kind = ArchiveKind::zip;
        } else if (linux && x64) {
            choice.assetName = QStringLiteral("ffmpeg-master-latest-linux64-gpl.tar.xz");
            choice.kind = ArchiveKind::tarXz;
        } else if (linux && arm64) {
            choice.assetName = QStringLiteral("ffmpeg-master-latest-linuxarm64-gpl.tar.xz");
            choice.kind = ArchiveKind::tarXz;
        } else {
            return std::nullopt;
        }
        return choice;
    case ManagedTool::deno: {
        QString target;
        if (windows && x64)
            target = QStringLiteral("x86_64-pc-windows-msvc");
        else if (linux && x64)
            target = QStringLiteral("x86_64-unknown-linux-gnu");
        else if (linux && arm64)
            target = QStringLiteral("aarch64-unknown-linux-gnu");
        else if (mac && arm64)
            target = QStringLiteral("aarch64-apple-darwin");
        else if (mac && x64)
            target = QStringLiteral("x86_64-apple-darwin");
        else
            return std::nullopt;
        choice.assetName = QStringLiteral("deno-%1.zip").arg(target);
        choice.kind = ArchiveKind::zip;
        // Each deno asset has a digest file of its own, named after it, for example
        // deno-x86_64-unknown-linux-gnu.zip.sha256sum. The asset name therefore has to be complete
        // before this line.
        choice.sumsName = choice.assetName + QStringLiteral(".sha256sum");
        return choice;
    }
    }
    return std::nullopt;
}

std::optional<AssetChoice> assetForThisMachine(ManagedTool tool) {
    // Python is not searched for on Windows, where assetFor would ignore the answer.
    const bool hasPython = !platform::isWindows() &&
                           !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty();
    return assetFor(tool, runtimePlatformDescription(), hasPython);
}

} // namespace tool_sources

std::optional<ToolRelease> parseReleaseListing(const QByteArray &json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    QJsonObject release;
    if (document.isObject()) {
        release = document.object();
    } else if (document.isArray()) {
        for (const QJsonValue &value : document.array()) {
            const QJsonObject candidate = value.toObject();
            // An array element that is not an object converts to an empty one and is skipped like
            // a draft. If nothing passes, release stays empty and the listing is refused below. A
            // listing that is a single object is taken without the draft test.
            if (!candidate.isEmpty() && !candidate.value(QLatin1String("draft")).toBool()) {
                release = candidate;
                break;
            }
        }
    }
    if (release.isEmpty())
        return std::nullopt;
    ToolRelease result;
    result.version = release.value(QLatin1String("tag_name")).toString().trimmed();
    // A rolling tag stays the same from build to build and could not show that something new is
    // out. If the name is empty too, the version stays empty and the whole listing is refused.
    if (result.version.isEmpty() || result.version == QLatin1String("latest"))
        result.version = release.value(QLatin1String("name")).toString().trimmed();
    // A missing or unreadable date leaves an invalid QDateTime; the release is still accepted.
    result.published =
        QDateTime::fromString(release.value(QLatin1String("published_at")).toString(), Qt::ISODate);
    for (const QJsonValue &value : release.value(QLatin1String("assets")).toArray()) {
        const QJsonObject asset = value.toObject();
        const QString name = asset.value(QLatin1String("name")).toString();
        const QUrl url(asset.value(QLatin1String("browser_download_url")).toString());
        // One unusable entry is dropped without losing the rest; a missing address also ends up
        // here, because an empty QUrl is not valid.
        if (name.isEmpty() || !url.isValid())
            continue;
        result.assets.insert(name, url);
        // JSON numbers are read as double, which holds whole byte counts exactly up to 2^53. A
        // missing size becomes -1, meaning unknown.
        result.sizes.insert(name, qint64(asset.value(QLatin1String("size")).toDouble(-1)));
    }
    if (result.version.isEmpty() || result.assets.isEmpty())
        return std::nullopt;
    return result;
}

QByteArray digestFromSums(const QByteArray &sums, const QString &assetName) {
    // The word boundaries demand exactly 64 hex digits, so a longer digest of 128 digits does not
    // match in part.
    static const QRegularExpression kHex(QStringLiteral("\\b([0-9A-Fa-f]{64})\\b"));
    const QString text = QString::fromUtf8(sums);
    QStringList unnamed;
    for (const QString &rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        const QRegularExpressionMatch match = kHex.match(line);
        if (!match.hasMatch())
            continue;
        const QString digest = match.captured(1).toLower();
        QString rest = line.mid(match.capturedEnd(1)).trimmed();
        if (rest.startsWith(QLatin1Char('*')))
            rest.remove(0, 1);
        // The whole remainder has to equal the name: "<hex>  *yt-dlp.exe" leaves "yt-dlp.exe" once
        // the star is gone. A mere prefix test would let "yt-dlp" take the digest of
        // "yt-dlp_linux".
        if (rest == assetName)
            return digest.toLatin1();
        // A digest with nothing after it, or with text such as "Hash : " before it, is only
        // remembered, because a later line may still name the asset.
        if (rest.isEmpty() || match.capturedStart(1) > 0)
            unnamed.append(digest);
    }
    // A per-asset file holds one digest (maybe after "Hash :") and names no other asset.
    static const QRegularExpression kNamedLine(QStringLiteral("^[0-9A-Fa-f]{64}\\s+\\*?\\S"),
                                               QRegularExpression::MultilineOption);
    // Two unnamed digests are ambiguous, and a line with a digest and a name shows that this is a
    // list which lacks the asset. Both give an empty result instead of the digest of some other
    // file.
    if (unnamed.size() == 1 && !kNamedLine.match(text).hasMatch())
        return unnamed.first().toLatin1();
    return {};
}
