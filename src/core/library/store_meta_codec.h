#pragma once
// How the library store keeps an info JSON: zstd-compressed UTF-8 (a JSON of a few hundred KB
// shrinks about five times, which is what makes a big import and the database size bearable),
// and a digest that tells a rewrite of the same JSON (every progress report) from a new one.

#include <QByteArray>
#include <QString>

#include <optional>

namespace store_meta {

// The largest info JSON (in UTF-8 bytes) the store packs or unpacks. Packing refuses what
// unpacking would refuse, so a record that was stored can always be read back; on reading, the
// limit also keeps a damaged size field from allocating wildly.
inline constexpr qint64 kMaxJsonBytes = 512ll * 1024 * 1024;

// The packed JSON; none when it is longer than kMaxJsonBytes.
std::optional<QByteArray> pack(const QString &json);
// The JSON of a packed blob; none when the blob is damaged or claims more than kMaxJsonBytes.
std::optional<QString> unpack(const QByteArray &blob);

// Length and hash of the text. Equal digests are taken as equal texts: a collision would only
// keep the previous JSON of that one record.
struct Digest {
    qint64 length = -1;
    qint64 hash = 0;
    bool operator==(const Digest &) const = default;
};
Digest digest(const QString &json);

} // namespace store_meta
