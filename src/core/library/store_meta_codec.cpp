#include "core/library/store_meta_codec.h"

#include <QHash>

#include <zstd.h>

#include <memory>

namespace store_meta {

namespace {
// Level 1: several hundred MB/s, and most of the size gain of the higher levels on JSON.
constexpr int kLevel = 1;
} // namespace

std::optional<QByteArray> pack(const QString &json) {
    // UTF-8 never takes fewer bytes than UTF-16 code units: a text this long is refused without
    // converting it.
    if (json.size() > kMaxJsonBytes)
        return std::nullopt;
    const QByteArray utf8 = json.toUtf8();
    if (utf8.size() > kMaxJsonBytes)
        return std::nullopt;
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(utf8.size()))), Qt::Uninitialized);
    // One context per thread, reused: setting one up for every JSON (an import packs a hundred
    // thousand) costs about as much as packing a small one.
    thread_local const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(
        ZSTD_createCCtx(), &ZSTD_freeCCtx);
    const size_t n = context ? ZSTD_compressCCtx(context.get(), out.data(), size_t(out.size()),
                                                 utf8.constData(), size_t(utf8.size()), kLevel)
                             : ZSTD_compress(out.data(), size_t(out.size()), utf8.constData(),
                                             size_t(utf8.size()), kLevel);
    if (ZSTD_isError(n))
        return QByteArray(); // cannot happen with a bound-sized buffer; unpack reports damage
    out.truncate(qsizetype(n));
    return out;
}

std::optional<QString> unpack(const QByteArray &blob) {
    const unsigned long long size = ZSTD_getFrameContentSize(blob.constData(), size_t(blob.size()));
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN ||
        size > static_cast<unsigned long long>(kMaxJsonBytes))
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
