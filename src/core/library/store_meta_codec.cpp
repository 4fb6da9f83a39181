#include "core/library/store_meta_codec.h"

#include <QHash>

#include <zstd.h>

namespace store_meta {

namespace {
// Level 1: several hundred MB/s, and most of the size gain of the higher levels on JSON.
constexpr int kLevel = 1;
// A packed blob never claims more than this (a corrupted size field must not allocate wildly).
constexpr unsigned long long kMaxJsonBytes = 512ull * 1024 * 1024;
} // namespace

QByteArray pack(const QString &json) {
    const QByteArray utf8 = json.toUtf8();
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(utf8.size()))), Qt::Uninitialized);
    const size_t n = ZSTD_compress(out.data(), size_t(out.size()), utf8.constData(),
                                   size_t(utf8.size()), kLevel);
    if (ZSTD_isError(n))
        return {}; // cannot happen with a bound-sized buffer; unpack then reports damage
    out.truncate(qsizetype(n));
    return out;
}

std::optional<QString> unpack(const QByteArray &blob) {
    const unsigned long long size = ZSTD_getFrameContentSize(blob.constData(), size_t(blob.size()));
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN || size > kMaxJsonBytes)
        return std::nullopt;
    QByteArray utf8(qsizetype(size), Qt::Uninitialized);
    const size_t n =
        ZSTD_decompress(utf8.data(), size_t(utf8.size()), blob.constData(), size_t(blob.size()));
    if (ZSTD_isError(n) || n != size)
        return std::nullopt;
    return QString::fromUtf8(utf8);
}

Digest digest(const QString &json) {
    // A fixed seed: the digest is stored and compared across runs.
    return {json.size(),
            qint64(qHashBits(json.constData(), size_t(json.size()) * sizeof(QChar), 0))};
}

} // namespace store_meta
