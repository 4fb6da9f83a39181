/*
 * Decides from the raw bytes of a mapped data file whether LMDB can follow its tree without
 * leaving the file. checkLmdbFile maps the file, has readMeta decode both meta pages into Meta
 * values, picks the newer one and hands it to TreeWalk, which visits the main tree from its root.
 * The meta pages come first because the page size and last page number they give are the limits
 * the walk checks against. The first check that fails ends the run with a LegacyStoreError.
 */
#include "core/library/legacy/lmdb_file_check.h"

#include "core/library/legacy/legacy_object_store.h"

#include <QFile>
#include <QSet>
#include <QtEndian>

#include <cstring>
#include <string>
#include <vector>

namespace legacy {

namespace {

// The on-disk layout of LMDB 0.9 (64-bit builds, as the previous version wrote it): a page
// header of 16 bytes, node headers of 8, and the meta record right after the first header.
constexpr quint32 kMagic = 0xBEEFC0DE;
constexpr quint32 kDataVersion = 1;
// LMDB stores this value in place of a root page number when a tree has no pages.
constexpr quint64 kNoPage = ~quint64(0);
constexpr quint32 kPageHeader = 16;
constexpr quint32 kNodeHeader = 8;
constexpr quint32 kMetaBytes = kPageHeader + 152;
constexpr quint32 kMinPageSize = 512;
constexpr quint32 kMaxPageSize = 65536;
// LMDB's cursor keeps at most this many levels.
constexpr int kMaxDepth = 32;

constexpr quint16 kBranch = 0x01;
constexpr quint16 kLeaf = 0x02;
constexpr quint16 kOverflow = 0x04;
constexpr quint16 kMeta = 0x08;
constexpr quint16 kNodeBigData = 0x01;

// Offsets inside a meta page.
constexpr quint32 kMetaMagic = 16;
constexpr quint32 kMetaVersion = 20;
constexpr quint32 kMetaPageSize = 40; // the free database's md_pad holds the page size
constexpr quint32 kMetaMainFlags = 92;
constexpr quint32 kMetaMainRoot = 128;
constexpr quint32 kMetaLastPage = 136;
constexpr quint32 kMetaTxnId = 144;

[[noreturn]] void damaged(const std::string &what) {
    throw LegacyStoreError("the database file is damaged: " + what);
}

// qFromLittleEndian accepts an address of any alignment, so a field can be read wherever a damaged
// offset happens to point.
template <typename T> T at(const uchar *p) {
    return qFromLittleEndian<T>(p);
}

struct Meta {
    quint32 pageSize = 0;
    quint16 mainFlags = 0;
    quint64 mainRoot = kNoPage;
    quint64 lastPage = 0;
    quint64 txnId = 0;
};

Meta readMeta(const uchar *file, quint64 size, quint64 offset, int index) {
    const std::string name = "meta page " + std::to_string(index);
    if (offset + kMetaBytes > size)
        damaged(name + " lies beyond the end of the file");
    const uchar *page = file + offset;
    if (!(at<quint16>(page + 10) & kMeta) || at<quint32>(page + kMetaMagic) != kMagic)
        damaged(name + " is not a meta page");
    if (at<quint32>(page + kMetaVersion) != kDataVersion)
        damaged(name + " has an unknown version");
    Meta meta;
    meta.pageSize = at<quint32>(page + kMetaPageSize);
    meta.mainFlags = at<quint16>(page + kMetaMainFlags);
    meta.mainRoot = at<quint64>(page + kMetaMainRoot);
    meta.lastPage = at<quint64>(page + kMetaLastPage);
    meta.txnId = at<quint64>(page + kMetaTxnId);
    const quint32 ps = meta.pageSize;
    // A power of two has one bit set, so ps & (ps - 1) is zero: 4096 passes and 5000 fails.
    // checkLmdbFile divides by this value later, so a zero has to stop here.
    if (ps < kMinPageSize || ps > kMaxPageSize || (ps & (ps - 1)) != 0)
        damaged(name + " gives the impossible page size " + std::to_string(ps));
    return meta;
}

class TreeWalk final {
public:
    TreeWalk(const uchar *file, quint64 size, const Meta &meta)
        : m_file(file)
        , m_size(size)
        , m_meta(meta) {}

    void run() {
        if (m_meta.mainRoot == kNoPage)
            return; // an empty database
        // An explicit stack of page number and depth replaces recursion, so a damaged file cannot
        // exhaust the thread's stack. The root counts as depth 1.
        std::vector<std::pair<quint64, int>> pending{{m_meta.mainRoot, 1}};
        while (!pending.empty()) {
            const auto [pageNo, depth] = pending.back();
            pending.pop_back();
            if (depth > kMaxDepth)
                damaged("its tree is deeper than the engine allows");
            // In a sound tree each page has one parent. A second visit means a cycle or a shared
            // page, and without this check a cycle would be walked until the depth limit.
            if (m_seen.contains(pageNo))
                damaged("page " + std::to_string(pageNo) + " is reached twice");
            m_seen.insert(pageNo);
            const uchar *page = pageAt(pageNo);
            const quint16 flags = at<quint16>(page + 10);
            if (flags != kBranch && flags != kLeaf)
                damaged("page " + std::to_string(pageNo) + " is neither a branch nor a leaf");
            const quint16 lower = at<quint16>(page + 12);
            const quint16 upper = at<quint16>(page + 14);
            if (lower < kPageHeader || lower > upper || upper > m_meta.pageSize ||
                (lower - kPageHeader) % 2 != 0)
                damaged("page " + std::to_string(pageNo) + " has impossible bounds");
            // The 2-byte node offsets fill the space between the page header and lower, so lower =
            // 24 means (24 - 16) / 2 = 4 keys.
            const int keys = (lower - kPageHeader) / 2;
            for (int i = 0; i < keys; ++i) {
                const quint32 node = at<quint16>(page + kPageHeader + 2 * i);
                // Nodes lie between upper and the end of the page. Their header must fit before
                // the size fields in it are read below.
                if (node < upper || node + kNodeHeader > m_meta.pageSize)
                    damaged("a node of page " + std::to_string(pageNo) + " lies outside it");
                const uchar *n = page + node;
                const quint16 lo = at<quint16>(n);
                const quint16 hi = at<quint16>(n + 2);
                const quint16 nodeFlags = at<quint16>(n + 4);
                const quint32 keySize = at<quint16>(n + 6);
                const quint64 keyEnd = quint64(node) + kNodeHeader + keySize;
                if (keyEnd > m_meta.pageSize)
                    damaged("a key of page " + std::to_string(pageNo) + " runs past it");
                if (flags == kBranch) {
                    // A branch node has no value, so LMDB uses its two size halves and its flags
                    // field as the low, middle and high 16 bits of a 48-bit child page number.
                    const quint64 child =
                        quint64(lo) | (quint64(hi) << 16) | (quint64(nodeFlags) << 32);
                    pageAt(child);
                    pending.push_back({child, depth + 1});
                    continue;
                }
                const quint64 dataSize = quint64(lo) | (quint64(hi) << 16);
                if (nodeFlags & kNodeBigData) {
                    if (keyEnd + 8 > m_meta.pageSize)
                        damaged("a value of page " + std::to_string(pageNo) + " runs past it");
                    // For a large value the node holds only an 8-byte page number; dataSize still
                    // gives the full length, which the overflow pages must hold.
                    checkOverflow(at<quint64>(page + keyEnd), dataSize);
                } else if (keyEnd + dataSize > m_meta.pageSize) {
                    damaged("a value of page " + std::to_string(pageNo) + " runs past it");
                }
            }
        }
    }

private:
    // A page the tree may use: not a meta page, within the pages in use and within the file.
    const uchar *pageAt(quint64 pageNo) const {
        // Pages 0 and 1 are the meta pages. The comparison with lastPage comes before the
        // multiplication: checkLmdbFile has already bounded lastPage by the file size, so the
        // product cannot overflow.
        if (pageNo < 2 || pageNo > m_meta.lastPage ||
            (pageNo + 1) * quint64(m_meta.pageSize) > m_size)
            damaged("page " + std::to_string(pageNo) + " lies outside the file");
        const uchar *page = m_file + pageNo * m_meta.pageSize;
        if (at<quint64>(page) != pageNo)
            damaged("page " + std::to_string(pageNo) + " carries another page's number");
        return page;
    }

    void checkOverflow(quint64 first, quint64 dataSize) {
        const uchar *page = pageAt(first);
        const quint32 pages = at<quint32>(page + 12);
        // Only the first overflow page has a header. With 4096-byte pages, a run of 2 holds 2 *
        // 4096 - 16 = 8176 bytes of data.
        if (!(at<quint16>(page + 10) & kOverflow) || pages == 0 ||
            first + pages - 1 > m_meta.lastPage ||
            (first + pages) * quint64(m_meta.pageSize) > m_size ||
            dataSize > quint64(pages) * m_meta.pageSize - kPageHeader)
            damaged("the large value on page " + std::to_string(first) + " does not fit");
        if (m_seen.contains(first))
            damaged("page " + std::to_string(first) + " is reached twice");
        m_seen.insert(first);
    }

    const uchar *m_file;
    quint64 m_size;
    Meta m_meta;
    QSet<quint64> m_seen;
};

} // namespace

void checkLmdbFile(const QString &dataFilePath) {
    QFile file(dataFilePath);
    if (!file.open(QIODevice::ReadOnly))
        throw LegacyStoreError("cannot read the database file: " +
                               file.errorString().toStdString());
    const quint64 size = quint64(file.size());
    if (size < kMetaBytes)
        damaged("it is too short to hold its meta pages (" + std::to_string(size) + " bytes)");
    const uchar *map = file.map(0, qint64(size));
    if (!map)
        throw LegacyStoreError("cannot map the database file: " + file.errorString().toStdString());
    // LMDB reads the second meta page one page size (as the first gives it) further on, and
    // uses the one with the higher transaction id.
    const Meta first = readMeta(map, size, 0, 0);
    const Meta second = readMeta(map, size, first.pageSize, 1);
    if (second.pageSize != first.pageSize)
        damaged("its meta pages disagree on the page size");
    const Meta &meta = second.txnId > first.txnId ? second : first;
    // Page numbers start at 0, so a file of 40960 bytes with 4096-byte pages has 10 pages and
    // lastPage may be 9 at most.
    if (meta.lastPage >= size / meta.pageSize)
        damaged("it is truncated (" + std::to_string(size) + " bytes for " +
                std::to_string(meta.lastPage) + " pages of " + std::to_string(meta.pageSize) + ")");
    // The main database is opened with the default key order and without duplicates; any other
    // flag would make the engine read values as nested trees.
    if (meta.mainFlags != 0)
        damaged("its main database has unexpected flags");
    TreeWalk(map, size, meta).run();
}

} // namespace legacy
