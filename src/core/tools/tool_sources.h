#pragma once
// Where the managed tools come from: each tool's official release listing (a settings value with
// the publisher's address as default), which asset of a release fits this machine, how its
// digest is published and whether that digest list is signed. Read by ToolInstaller; the
// settings section shows and changes the sources.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class StorageService;

enum class ManagedTool { ytdlp, ffmpeg, deno };

enum class ToolChannel { stable, nightly };

enum class ArchiveKind {
    bare,  // the asset is the program itself
    zip,   // the program is somewhere inside a zip archive
    tarXz, // the program is somewhere inside a .tar.xz archive
};

namespace tool_sources {

// Every managed tool, in the order the settings list them.
const QList<ManagedTool> &all();
// "yt-dlp", "ffmpeg", "deno": stable names for settings keys and the manifest.
QString key(ManagedTool tool);
std::optional<ManagedTool> fromKey(const QString &key);
// The program's file name on this platform ("yt-dlp.exe" on Windows).
QString programFileName(ManagedTool tool);
// Programs that come in the same archive and are installed beside the main one (ffprobe).
QStringList companionFileNames(ManagedTool tool);

QString channelKey(ToolChannel channel);
ToolChannel channelFromKey(const QString &key);

// The publisher's release listing used when the settings name none.
QUrl defaultListingUrl(ManagedTool tool, ToolChannel channel);

// What to fetch from a release for this machine. `platformDescription` is "<os>_<cpu>" as
// runtimePlatformDescription() gives it ("windows_x64", "linux_x86_64"); `hasPython` says
// whether a Python 3 interpreter is on PATH (yt-dlp's zipapp then serves on Linux).
struct AssetChoice {
    QString assetName; // the release asset to download
    ArchiveKind kind = ArchiveKind::bare;
    QString sumsName;      // the asset listing the digests ("SHA2-256SUMS", "<asset>.sha256sum")
    QString signatureName; // detached OpenPGP signature of the sums asset; empty: none published
};
std::optional<AssetChoice> assetFor(ManagedTool tool, const QString &platformDescription,
                                    bool hasPython);
// The same for the running machine.
std::optional<AssetChoice> assetForThisMachine(ManagedTool tool);

} // namespace tool_sources

// One release of a listing: its version and its assets by name.
struct ToolRelease {
    QString version;
    QDateTime published;
    QHash<QString, QUrl> assets;
    QHash<QString, qint64> sizes;
};

// Reads a release listing in the publisher's form (GitHub's releases API): one release object, or
// an array of them of which the first that is not a draft counts. The version is `tag_name`; a
// rolling tag such as "latest" gives the release's `name` instead. Nothing usable gives none.
std::optional<ToolRelease> parseReleaseListing(const QByteArray &json);

// Finds the SHA-256 digest of `assetName` in a sums file: lines "<hex>  <name>" (a leading '*'
// before the name marks binary mode). A file listing a single digest and no names (a per-asset
// ".sha256sum", also in PowerShell's "Hash : ..." form) gives that digest. Lower-case hex, or
// empty when the asset is not listed.
QByteArray digestFromSums(const QByteArray &sums, const QString &assetName);
