/*
 * Reads objects and links out of an LMDB file whose values are FlatBuffers tables, without
 * generated classes. open() checks and maps the file, then readSchema() turns the stored model
 * into EntitySchema lists that later drive verification and typed access. visitObjects() walks one
 * entity's key range, verifies each table against that schema and passes a LegacyObject to a
 * callback; links() gets its answer from keys alone. Each read opens its own transaction, and a
 * LegacyObject points into mapped or buffered bytes, so it must not outlive its callback. Damage
 * is reported as LegacyStoreError.
 */
#include "core/library/legacy/legacy_object_store.h"

#include "core/library/legacy/lmdb_file_check.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <flatbuffers/flatbuffers.h>
#include <lmdb.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace legacy {

namespace {

// Key layout of the old engine: a big-endian u32 whose top six bits name the kind of record,
// followed by big-endian ids.
constexpr quint32 kSchemaPrefix = 0;
// The kind fills the top six bits, so relation keys start at 0x08000000 and object keys at
// 0x18000000. An entity or relation id follows from bit 2 up, which leaves two low bits for a
// sub-kind.
constexpr quint32 kRelationKind = 2u << 26;
constexpr quint32 kObjectKind = 6u << 26;

// Entity 2 gives 0x18000008. The two low bits stay 0, so one prefix covers just the object records
// of one entity.
quint32 objectPrefix(quint32 entityId) {
    return kObjectKind | (entityId << 2);
}
// Relation 1 with sub 0 gives 0x08000004. sub must stay within 0 to 3, or it would run into the
// relation id.
quint32 relationPrefix(quint32 relationId, quint32 sub) {
    return kRelationKind | (relationId << 2) | sub;
}

// Each byte is widened before the shift; a plain quint8 would be promoted to a signed int, and a
// high top byte would not fit it.
quint32 readBigEndian32(const quint8 *p) {
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

quint64 readBigEndian64(const quint8 *p) {
    return (quint64(readBigEndian32(p)) << 32) | readBigEndian32(p + 4);
}

// An id field of a key: 4 bytes in the engine's usual layout, 8 where an id does not fit.
bool readKeyId(const quint8 *p, size_t width, quint64 *id) {
    if (width == 4) {
        *id = readBigEndian32(p);
        return true;
    }
    if (width == 8) {
        *id = readBigEndian64(p);
        return true;
    }
    // Any other width is refused and *id is left as it was, so callers must test the result before
    // using the id.
    return false;
}

std::string describe(const char *what, int rc) {
    return std::string(what) + ": " + mdb_strerror(rc);
}

// Property 1 gives offset 4 and property 13 gives 28. Callers keep the id within 1 to 30000: 0
// would wrap around, while 30000 gives 60002, which still fits the 16-bit offset type.
flatbuffers::voffset_t slotOffset(quint32 propertyId) {
    // Property id N is vtable slot N-1; the first slot sits after the two size fields.
    return static_cast<flatbuffers::voffset_t>(4 + 2 * (propertyId - 1));
}

// A read transaction that is always ended.
class ReadTxn final {
public:
    // If this throws, the destructor does not run, which is right because no transaction was
    // started.
    explicit ReadTxn(MDB_env *env) {
        const int rc = mdb_txn_begin(env, nullptr, MDB_RDONLY, &m_txn);
        if (rc != 0)
            throw LegacyStoreError(describe("cannot begin a read transaction", rc));
    }
    // Aborting loses nothing in a read-only transaction. Pointers into the map that came from it
    // must not be used afterwards.
    ~ReadTxn() { mdb_txn_abort(m_txn); }
    MDB_txn *get() const { return m_txn; }

private:
    MDB_txn *m_txn = nullptr;
};

// Walks keys in LMDB's bytewise order, which equals numeric order because the ids are big-endian.
// Declare it after its ReadTxn, so that it is closed before the transaction ends. After a seek or
// next() that returned false, key() and value() hold no record to read.
class Cursor final {
public:
    Cursor(MDB_txn *txn, MDB_dbi dbi) {
        const int rc = mdb_cursor_open(txn, dbi, &m_cursor);
        if (rc != 0)
            throw LegacyStoreError(describe("cannot open a cursor", rc));
    }
    ~Cursor() { mdb_cursor_close(m_cursor); }

    // Positions on the first key at or after the 4-byte prefix; false when there is none.
    bool seek(quint32 prefix) {
        m_prefix[0] = quint8(prefix >> 24);
        m_prefix[1] = quint8(prefix >> 16);
        m_prefix[2] = quint8(prefix >> 8);
        m_prefix[3] = quint8(prefix);
        // The key first points at the sought prefix; on success LMDB redirects it to the key found
        // in the map. m_prefix keeps its own copy for inPrefix().
        m_key = {sizeof m_prefix, m_prefix};
        return check(mdb_cursor_get(m_cursor, &m_key, &m_value, MDB_SET_RANGE));
    }
    // Positions on the first key at or after a whole key, keeping the prefix of its kind.
    bool seekKey(const QByteArray &key) {
        // The key must have at least 4 bytes. Its first four replace the prefix, so inPrefix()
        // then follows the given key and not an earlier seek().
        std::memcpy(m_prefix, key.constData(), 4);
        m_key = {size_t(key.size()), const_cast<char *>(key.constData())};
        return check(mdb_cursor_get(m_cursor, &m_key, &m_value, MDB_SET_RANGE));
    }
    bool next() { return check(mdb_cursor_get(m_cursor, &m_key, &m_value, MDB_NEXT)); }
    // True while the current key still starts with the sought prefix.
    bool inPrefix() const {
        // The size test comes first, because a shorter key has no four bytes to compare.
        return m_key.mv_size >= 4 && std::memcmp(m_key.mv_data, m_prefix, 4) == 0;
    }
    const quint8 *key() const { return static_cast<const quint8 *>(m_key.mv_data); }
    size_t keySize() const { return m_key.mv_size; }
    const MDB_val &value() const { return m_value; }

private:
    // Separates the normal end of the data, reported as false, from a real read failure, which
    // throws. The loops can therefore treat false as finished.
    static bool check(int rc) {
        if (rc == MDB_NOTFOUND)
            return false;
        if (rc != 0)
            throw LegacyStoreError(describe("cannot read the database", rc));
        return true;
    }
    MDB_cursor *m_cursor = nullptr;
    MDB_val m_key{};
    MDB_val m_value{};
    quint8 m_prefix[4]{};
};

// FlatBuffers reads scalars in place, so a table must start on an 8-byte boundary. Values on
// overflow pages do; small values inside a leaf page often do not and are copied.
class AlignedValue final {
public:
    // The result lasts until the next place() call or the end of the transaction, whichever comes
    // first, since the buffer is reused from record to record.
    const quint8 *place(const MDB_val &value) {
        const auto *data = static_cast<const quint8 *>(value.mv_data);
        if (reinterpret_cast<quintptr>(data) % 8 == 0)
            return data;
        // Elements of quint64 give the 8-byte alignment. Rounding up by one element covers the
        // remainder: 13 bytes take 2 elements, or 16 bytes, and an empty value still gets one.
        m_buffer.resize(value.mv_size / 8 + 1);
        std::memcpy(m_buffer.data(), data, value.mv_size);
        return reinterpret_cast<const quint8 *>(m_buffer.data());
    }

private:
    std::vector<quint64> m_buffer;
};

// Copies bytes instead of dereferencing a cast pointer, so it needs no alignment and breaks no
// aliasing rule. The caller must have verified that sizeof(T) bytes are there.
template <typename T> T readScalar(const quint8 *p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// Finds the root table through the offset at the start of the buffer, or returns null when it is
// damaged. VerifyTableStart() also checks the vtable, and that has to happen before any field is
// looked up through it. Each success must be paired with EndTable() on the same verifier.
const flatbuffers::Table *verifiedRoot(flatbuffers::Verifier &verifier, const quint8 *data,
                                       size_t size) {
    // The smallest possible buffer holds the root offset and a table's vtable offset, 4 + 4 bytes.
    if (size < sizeof(flatbuffers::uoffset_t) + sizeof(flatbuffers::soffset_t))
        return nullptr;
    const auto root = verifier.VerifyOffset(size_t(0));
    if (root == 0)
        return nullptr;
    const auto *table = reinterpret_cast<const flatbuffers::Table *>(data + root);
    return table->VerifyTableStart(verifier) ? table : nullptr;
}

template <typename T>
bool verifyScalar(const flatbuffers::Table *table, flatbuffers::Verifier &verifier,
                  flatbuffers::voffset_t slot) {
    return table->VerifyField<T>(verifier, slot, sizeof(T));
}

// Checks the offset before following it, then the string's length and terminator. An absent field
// passes, so a true result doesn't mean that there is a string.
bool verifyString(const flatbuffers::Table *table, flatbuffers::Verifier &verifier,
                  flatbuffers::voffset_t slot) {
    return table->VerifyOffset(verifier, slot) &&
           verifier.VerifyString(table->GetPointer<const flatbuffers::String *>(slot));
}

// Verifies one stored property of an object by the width its type stores.
bool verifyProperty(const flatbuffers::Table *table, flatbuffers::Verifier &verifier,
                    const PropertySchema &property) {
    // Keeps slotOffset() within its range. The ids come from the file's schema, so they can hold
    // any 32-bit number.
    if (property.id == 0 || property.id > 30000)
        return false;
    const auto slot = slotOffset(property.id);
    // Only width and alignment matter here, which is why signed, unsigned and floating types of
    // one size share a case. A property missing from the object passes; the accessors report it as
    // nullopt.
    switch (static_cast<PropertyType>(property.type)) {
    case PropertyType::Bool:
    case PropertyType::Byte:
        return verifyScalar<quint8>(table, verifier, slot);
    case PropertyType::Short:
    case PropertyType::Char:
        return verifyScalar<quint16>(table, verifier, slot);
    case PropertyType::Int:
    case PropertyType::Float:
        return verifyScalar<quint32>(table, verifier, slot);
    case PropertyType::Long:
    case PropertyType::Date:
    case PropertyType::DateNano:
    case PropertyType::Relation:
    case PropertyType::Double:
        return verifyScalar<quint64>(table, verifier, slot);
    case PropertyType::String:
        return verifyString(table, verifier, slot);
    }
    // Vector types: only the offset can be checked without knowing the element type, and no
    // accessor reads them.
    return table->VerifyOffset(verifier, slot);
}

// Takes the length from the string record and not from a terminator, so embedded zero characters
// survive.
QString decodeUtf8(const flatbuffers::String *string) {
    // Stateless makes an incomplete sequence at the end count as an error, instead of being held
    // back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works lazily: storing the result in a QString is what runs it. With auto here,
    // hasError() would be asked before anything was decoded.
    QString text = decoder(QByteArrayView(string->c_str(), string->size()));
    if (decoder.hasError())
        throw LegacyStoreError("a text is not valid UTF-8");
    return text;
}

// --- Schema records ------------------------------------------------------------------------
// The engine keeps its model in the file: one table per entity (key 0x00000000 + entity id).
// Entity: 0 uid, 1 id, 3 name, 4 [property], 9 last property id, 10 [relation].
// Property: 0 uid, 1 id, 2 entity id, 3 target entity id, 6 name, 7 type, 9 flags.
// Relation: 0 id, 1 uid, 2 source entity id, 3 target entity id.

constexpr flatbuffers::voffset_t slot(int index) {
    // Counts fields from 0, unlike slotOffset(), which counts property ids from 1: slot(3) and
    // slotOffset(4) are both 10.
    return flatbuffers::voffset_t(4 + 2 * index);
}

using TableVector = flatbuffers::Vector<flatbuffers::Offset<flatbuffers::Table>>;

// Returns null when the field is absent, which callers treat as an empty list. Only the vector
// itself is covered, so each table in it still needs its own VerifyTableStart().
const TableVector *verifiedTableVector(const flatbuffers::Table *table,
                                       flatbuffers::Verifier &verifier, int index) {
    if (!table->VerifyOffset(verifier, slot(index)))
        throw LegacyStoreError("a schema record is damaged");
    const auto *vector = table->GetPointer<const TableVector *>(slot(index));
    if (!verifier.VerifyVector(vector))
        throw LegacyStoreError("a schema record is damaged");
    return vector;
}

QString schemaText(const flatbuffers::Table *table, flatbuffers::Verifier &verifier, int index) {
    if (!verifyString(table, verifier, slot(index)))
        throw LegacyStoreError("a schema record is damaged");
    const auto *string = table->GetPointer<const flatbuffers::String *>(slot(index));
    // A missing name becomes a null QString and isn't an error; only a damaged or wrongly encoded
    // one throws.
    return string ? decodeUtf8(string) : QString();
}

template <typename T>
T schemaScalar(const flatbuffers::Table *table, flatbuffers::Verifier &verifier, int index) {
    if (!verifyScalar<T>(table, verifier, slot(index)))
        throw LegacyStoreError("a schema record is damaged");
    // FlatBuffers leaves out fields that hold their default, so an absent scalar reads as 0, for
    // example for a property without flags.
    return table->GetField<T>(slot(index), 0);
}

// Copies one schema record into plain Qt values, so the result stays usable after the transaction
// and the aligned buffer are gone. Every field is verified just before it is read, and the first
// bad one rejects the whole record.
EntitySchema parseEntity(const quint8 *data, size_t size) {
    flatbuffers::Verifier verifier(data, size);
    const auto *table = verifiedRoot(verifier, data, size);
    if (!table)
        throw LegacyStoreError("a schema record is damaged");
    EntitySchema entity;
    entity.uid = schemaScalar<quint64>(table, verifier, 0);
    entity.id = schemaScalar<quint32>(table, verifier, 1);
    entity.name = schemaText(table, verifier, 3);
    entity.lastPropertyId = schemaScalar<quint32>(table, verifier, 9);
    if (const auto *properties = verifiedTableVector(table, verifier, 4)) {
        for (flatbuffers::uoffset_t i = 0; i < properties->size(); ++i) {
            const auto *p = properties->Get(i);
            if (!p->VerifyTableStart(verifier))
                throw LegacyStoreError("a schema record is damaged");
            PropertySchema property;
            property.uid = schemaScalar<quint64>(p, verifier, 0);
            property.id = schemaScalar<quint32>(p, verifier, 1);
            property.targetEntityId = schemaScalar<quint32>(p, verifier, 3);
            property.name = schemaText(p, verifier, 6);
            property.type = schemaScalar<quint16>(p, verifier, 7);
            property.flags = schemaScalar<quint32>(p, verifier, 9);
            // Leaves the nested table again. The verifier limits nesting depth, and without this
            // each property would count as one level deeper until a long list was refused.
            verifier.EndTable();
            entity.properties.append(property);
        }
    }
    if (const auto *relations = verifiedTableVector(table, verifier, 10)) {
        for (flatbuffers::uoffset_t i = 0; i < relations->size(); ++i) {
            const auto *r = relations->Get(i);
            if (!r->VerifyTableStart(verifier))
                throw LegacyStoreError("a schema record is damaged");
            RelationSchema relation;
            relation.id = schemaScalar<quint32>(r, verifier, 0);
            relation.uid = schemaScalar<quint64>(r, verifier, 1);
            relation.sourceEntityId = schemaScalar<quint32>(r, verifier, 2);
            relation.targetEntityId = schemaScalar<quint32>(r, verifier, 3);
            verifier.EndTable();
            entity.relations.append(relation);
        }
    }
    verifier.EndTable();
    // The stored order isn't relied on; sorting gives property lists ascending by id, as in
    // libraryModel().
    std::sort(entity.properties.begin(), entity.properties.end(),
              [](const auto &a, const auto &b) { return a.id < b.id; });
    return entity;
}

} // namespace

// --- Schema lookups ----------------------------------------------------------------------------

const PropertySchema *EntitySchema::property(quint32 propertyId) const {
    for (const auto &p : properties) {
        if (p.id == propertyId)
            return &p;
    }
    return nullptr;
}

// Returns the first property that carries the id flag, or null. visitObjects() compares this
// address with the list's elements, so it must point into the list and not at a copy.
const PropertySchema *EntitySchema::idProperty() const {
    for (const auto &p : properties) {
        if (p.flags & kPropertyFlagId)
            return &p;
    }
    return nullptr;
}

// --- LegacyObject --------------------------------------------------------------------------------

const quint8 *LegacyObject::field(quint32 propertyId) const {
    // The same range as in verifyProperty(), so that slotOffset() can't wrap.
    if (propertyId == 0 || propertyId > 30000)
        return nullptr;
    const auto *table = reinterpret_cast<const flatbuffers::Table *>(m_table);
    const auto offset = table->GetOptionalFieldOffset(slotOffset(propertyId));
    // Offset 0 means that the object doesn't store this field. Otherwise the offset counts from
    // the start of the table.
    return offset ? m_table + offset : nullptr;
}

const PropertySchema &LegacyObject::schemaOf(quint32 propertyId) const {
    // Only properties of the schema were verified; reading any other slot would be unsafe.
    const auto *property = m_entity.property(propertyId);
    if (!property)
        throw LegacyStoreError("property " + std::to_string(propertyId) +
                               " is not in the schema of " + m_entity.name.toStdString());
    return *property;
}

bool LegacyObject::has(quint32 propertyId) const {
    // Called only for its exception: an id unknown to the schema throws, while a known but unset
    // one gives false.
    schemaOf(propertyId);
    return field(propertyId) != nullptr;
}

// Widens every integer-like type to qint64. Presence is tested before type, so an absent text
// property gives nullopt here, while a stored one throws.
std::optional<qint64> LegacyObject::integer(quint32 propertyId) const {
    const auto type = static_cast<PropertyType>(schemaOf(propertyId).type);
    const quint8 *p = field(propertyId);
    if (!p)
        return std::nullopt;
    // The C++ type chosen decides the sign: the bytes FF FF read as -1 for a Short and as 65535
    // for a Char.
    switch (type) {
    case PropertyType::Bool:
        return readScalar<quint8>(p);
    case PropertyType::Byte:
        return readScalar<qint8>(p);
    case PropertyType::Short:
        return readScalar<qint16>(p);
    case PropertyType::Char:
        return readScalar<quint16>(p);
    case PropertyType::Int:
        return readScalar<qint32>(p);
    case PropertyType::Long:
    case PropertyType::Date:
    case PropertyType::DateNano:
    case PropertyType::Relation:
        return readScalar<qint64>(p);
    default:
        throw LegacyStoreError("property " + std::to_string(propertyId) + " is not an integer");
    }
}

std::optional<double> LegacyObject::real(quint32 propertyId) const {
    const auto type = static_cast<PropertyType>(schemaOf(propertyId).type);
    const quint8 *p = field(propertyId);
    if (!p)
        return std::nullopt;
    if (type == PropertyType::Double)
        return readScalar<double>(p);
    if (type == PropertyType::Float)
        return readScalar<float>(p);
    // Reached only when the field is stored, so an absent property of another type gives nullopt
    // and no error.
    throw LegacyStoreError("property " + std::to_string(propertyId) + " is not a real number");
}

std::optional<bool> LegacyObject::flag(quint32 propertyId) const {
    // Unlike integer() and real(), this checks the type first, so asking for the wrong type throws
    // even when the field is absent.
    if (static_cast<PropertyType>(schemaOf(propertyId).type) != PropertyType::Bool)
        throw LegacyStoreError("property " + std::to_string(propertyId) + " is not a flag");
    const quint8 *p = field(propertyId);
    if (!p)
        return std::nullopt;
    return readScalar<quint8>(p) != 0;
}

std::optional<QString> LegacyObject::text(quint32 propertyId) const {
    if (static_cast<PropertyType>(schemaOf(propertyId).type) != PropertyType::String)
        throw LegacyStoreError("property " + std::to_string(propertyId) + " is not a text");
    const auto *table = reinterpret_cast<const flatbuffers::Table *>(m_table);
    // Follows the stored offset without checking it, so the property must have been verified.
    // After an IdOnly visit only the id property has been, and other texts must not be read.
    const auto *string = table->GetPointer<const flatbuffers::String *>(slotOffset(propertyId));
    if (!string)
        return std::nullopt;
    return decodeUtf8(string);
}

// Picks the accessor by the schema's type, so that a Bool arrives as a bool and not as 0 or 1. An
// absent field and a vector type both give an invalid QVariant.
QVariant LegacyObject::value(const PropertySchema &property) const {
    switch (static_cast<PropertyType>(property.type)) {
    case PropertyType::Bool:
        if (auto v = flag(property.id))
            return *v;
        return {};
    case PropertyType::Float:
    case PropertyType::Double:
        if (auto v = real(property.id))
            return *v;
        return {};
    case PropertyType::String:
        if (auto v = text(property.id))
            return *v;
        return {};
    case PropertyType::Byte:
    case PropertyType::Short:
    case PropertyType::Char:
    case PropertyType::Int:
    case PropertyType::Long:
    case PropertyType::Date:
    case PropertyType::DateNano:
    case PropertyType::Relation:
        if (auto v = integer(property.id))
            return *v;
        return {};
    }
    return {};
}

// --- LegacyObjectStore ---------------------------------------------------------------------------

struct LegacyObjectStore::Private {
    MDB_env *env = nullptr;
    MDB_dbi dbi = 0;
    // Bytes of the file that its pages use; no record can be longer.
    quint64 usedBytes = 0;

    // LMDB wants an environment closed even after a failed open. As the store owns this struct
    // from the start, that also happens when open() throws halfway.
    ~Private() {
        if (env)
            mdb_env_close(env);
    }

    // The length is taken from the file, so it is tested before the value is read. With 4 pages of
    // 4096 bytes the limit is 16384, and a value of exactly that size is refused too, since keys
    // and page headers need room.
    void checkSize(const MDB_val &value) const {
        if (value.mv_size >= usedBytes)
            throw LegacyStoreError("a record is longer than the file (the file is damaged)");
    }
};

// The steps build on each other: check the raw file, map it, compare its size with its pages, open
// the main database, read the schema. A failure in any of them throws and releases what was set
// up. The environment is opened without locks, so nothing here holds off a writer; the caller must
// see to it that the file isn't written meanwhile.
std::unique_ptr<LegacyObjectStore> LegacyObjectStore::open(const QString &dataFilePath) {
    const QFileInfo info(dataFilePath);
    if (!info.isFile())
        throw LegacyStoreError("no database file at " + dataFilePath.toStdString());

    // LMDB trusts the pages it maps: a damaged file must be refused before it gets there.
    checkLmdbFile(dataFilePath);

    std::unique_ptr<LegacyObjectStore> store(new LegacyObjectStore);
    store->d = std::make_unique<Private>();
    Private &d = *store->d;
    int rc = mdb_env_create(&d.env);
    if (rc != 0)
        throw LegacyStoreError(describe("cannot create an environment", rc));
    // Read-only, no lock file, the path names the data file itself: nothing is created or
    // changed beside it, so the previous version can still use its directory.
    rc = mdb_env_open(d.env, QFile::encodeName(dataFilePath).constData(),
                      MDB_RDONLY | MDB_NOLOCK | MDB_NOSUBDIR | MDB_NOTLS, 0444);
    if (rc != 0)
        throw LegacyStoreError(describe("cannot open the database file", rc));

    MDB_envinfo envInfo{};
    MDB_stat stat{};
    mdb_env_info(d.env, &envInfo);
    mdb_env_stat(d.env, &stat);
    // Page numbers start at 0, hence the +1: last page 3 with 4096-byte pages needs 16384 bytes.
    // Testing this before the first transaction matters, because touching a mapped page beyond the
    // end of the file can crash the process.
    const quint64 usedBytes = (quint64(envInfo.me_last_pgno) + 1) * stat.ms_psize;
    if (stat.ms_psize == 0 || quint64(info.size()) < usedBytes)
        throw LegacyStoreError("the database file is truncated (" + std::to_string(info.size()) +
                               " bytes, its pages need " + std::to_string(usedBytes) + ")");
    d.usedBytes = usedBytes;

    {
        // The null name below selects the unnamed main database. Its handle belongs to the
        // environment, so it remains usable after this short transaction is aborted.
        ReadTxn txn(d.env);
        rc = mdb_dbi_open(txn.get(), nullptr, 0, &d.dbi);
        if (rc != 0)
            throw LegacyStoreError(describe("cannot open the main database", rc));
    }
    store->readSchema();
    return store;
}

LegacyObjectStore::~LegacyObjectStore() = default;

// Fills m_entities from the keys made of four zero bytes and an entity id, in ascending id order.
// One damaged record throws, so open() never returns a store with half a model.
void LegacyObjectStore::readSchema() {
    ReadTxn txn(d->env);
    Cursor cursor(txn.get(), d->dbi);
    AlignedValue aligned;
    for (bool ok = cursor.seek(kSchemaPrefix); ok && cursor.inPrefix(); ok = cursor.next()) {
        // Only 4 prefix bytes plus a 4-byte id is an entity key; keys of another length are passed
        // over, not treated as damage.
        if (cursor.keySize() != 8)
            continue;
        const quint32 entityId = readBigEndian32(cursor.key() + 4);
        if (entityId == 0)
            continue; // the model-wide record (last ids); nothing an import needs
        d->checkSize(cursor.value());
        EntitySchema entity = parseEntity(aligned.place(cursor.value()), cursor.value().mv_size);
        // The id appears in both the key and the table. Later lookups go by the table's id while
        // object keys are built from it, so a mismatch could read the wrong objects.
        if (entity.id != entityId)
            throw LegacyStoreError("a schema record names entity " + std::to_string(entity.id) +
                                   " under the key of entity " + std::to_string(entityId));
        m_entities.append(entity);
    }
}

// Null when the file's schema has no such entity. The pointer leads into m_entities, so it must
// not be kept beyond the store.
const EntitySchema *LegacyObjectStore::entity(quint32 entityId) const {
    for (const auto &e : m_entities) {
        if (e.id == entityId)
            return &e;
    }
    return nullptr;
}

const EntitySchema *LegacyObjectStore::entity(const QString &name) const {
    for (const auto &e : m_entities) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

// Each relation is listed under an entity, so all entities are searched. The first match by id
// wins.
const RelationSchema *LegacyObjectStore::relation(quint32 relationId) const {
    for (const auto &e : m_entities) {
        for (const auto &r : e.relations) {
            if (r.id == relationId)
                return &r;
        }
    }
    return nullptr;
}

// Counts keys without opening their values, so a record that visitObjects() would reject as
// damaged is still counted.
qint64 LegacyObjectStore::countObjects(quint32 entityId) const {
    ReadTxn txn(d->env);
    Cursor cursor(txn.get(), d->dbi);
    qint64 count = 0;
    for (bool ok = cursor.seek(objectPrefix(entityId)); ok && cursor.inPrefix(); ok = cursor.next())
        ++count;
    return count;
}

void LegacyObjectStore::forEachObject(
    const EntitySchema &entity, const std::function<void(const LegacyObject &)> &visit) const {
    // An empty start key means from the beginning, and the constant true lets the walk run to the
    // end, so the returned key is always empty and can be dropped.
    visitObjects(entity, {}, [&](const LegacyObject &object) {
        visit(object);
        return true;
    });
}

// Visits objects in key order until the callback returns false, then returns the key of that last
// object; an empty result means that the range is finished. Passing the key back as afterKey
// resumes behind it, which allows work in batches with a fresh transaction each. The key must come
// from a call for the same entity, because seekKey() takes over its prefix.
QByteArray LegacyObjectStore::visitObjects(const EntitySchema &entity, const QByteArray &afterKey,
                                           const std::function<bool(const LegacyObject &)> &visit,
                                           Verification verification) const {
    ReadTxn txn(d->env);
    Cursor cursor(txn.get(), d->dbi);
    AlignedValue aligned;
    const PropertySchema *idProperty = entity.idProperty();
    bool ok = cursor.seek(objectPrefix(entity.id));
    if (!afterKey.isEmpty()) {
        ok = cursor.seekKey(afterKey);
        // Steps on only if the exact key was found. If it is gone, the seek has already landed on
        // the next larger key, and a further step would skip an object.
        if (ok && cursor.keySize() == size_t(afterKey.size()) &&
            std::memcmp(cursor.key(), afterKey.constData(), cursor.keySize()) == 0)
            ok = cursor.next();
    }
    for (; ok && cursor.inPrefix(); ok = cursor.next()) {
        quint64 keyId = 0;
        // inPrefix() has ensured at least 4 bytes, so the subtraction can't wrap. An 8-byte key
        // leaves a 4-byte id and a 12-byte key an 8-byte one.
        if (!readKeyId(cursor.key() + 4, cursor.keySize() - 4, &keyId))
            throw LegacyStoreError("an object key of " + entity.name.toStdString() +
                                   " has an unknown layout");
        const std::string where = entity.name.toStdString() + " " + std::to_string(keyId);
        d->checkSize(cursor.value());
        const quint8 *data = aligned.place(cursor.value());
        const size_t size = cursor.value().mv_size;

        flatbuffers::Verifier verifier(data, size);
        const auto *table = verifiedRoot(verifier, data, size);
        if (!table)
            throw LegacyStoreError(where + ": the stored table is damaged");
        for (const auto &property : entity.properties) {
            // Compares addresses, as idProperty points into this same list. IdOnly leaves the
            // other properties unchecked, so the callback may then read nothing but the id.
            if (verification == Verification::IdOnly && &property != idProperty)
                continue;
            if (!verifyProperty(table, verifier, property))
                throw LegacyStoreError(where + ": property " + property.name.toStdString() +
                                       " is damaged");
        }
        verifier.EndTable();

        // A temporary view under the key's id, used only to read the stored id; the callback gets
        // a new object with the final one.
        const LegacyObject probe(entity, reinterpret_cast<const quint8 *>(table), qint64(keyId));
        quint64 id = keyId;
        // The key's usual form keeps only the low 32 bits of an id; the table's id property
        // holds all 64, and must agree with the key.
        if (const auto stored = idProperty ? probe.integer(idProperty->id) : std::nullopt) {
            const auto full = quint64(*stored);
            // With an 8-byte key, a stored id of 4294967301 (2^32 + 5) must sit under key id 5. A
            // 12-byte key holds the whole id, so there both must be equal.
            const bool agrees =
                cursor.keySize() == 8 ? (full & 0xffffffffu) == keyId : full == keyId;
            if (!agrees || *stored <= 0)
                throw LegacyStoreError(where + ": the stored id " + std::to_string(*stored) +
                                       " does not match its key");
            id = full;
        }
        // Also covers objects without a stored id, where the key's id is used as it is. A number
        // above the qint64 range would turn negative in the cast below.
        if (id == 0 || id > quint64(std::numeric_limits<qint64>::max()))
            throw LegacyStoreError(where + ": impossible object id");
        bool more = true;
        try {
            more = visit(LegacyObject(entity, reinterpret_cast<const quint8 *>(table), qint64(id)));
        } catch (const LegacyStoreError &e) { // a bad value found while reading: say where
            throw LegacyStoreError(where + ": " + e.what());
        }
        // The key is copied because its bytes belong to the transaction, which ends on return.
        if (!more)
            return QByteArray(reinterpret_cast<const char *>(cursor.key()),
                              qsizetype(cursor.keySize()));
    }
    return {};
}

// Both ids are in the key, so values are never read. Sub-kind 0 selects one direction of the
// relation; otherwise each link could turn up twice.
QList<LegacyLink> LegacyObjectStore::links(quint32 relationId) const {
    ReadTxn txn(d->env);
    Cursor cursor(txn.get(), d->dbi);
    QList<LegacyLink> result;
    for (bool ok = cursor.seek(relationPrefix(relationId, 0)); ok && cursor.inPrefix();
         ok = cursor.next()) {
        // The two ids share what follows the prefix: a 12-byte key gives width 4, a 20-byte key
        // width 8. A bare 4-byte key gives width 0, which readKeyId() refuses.
        const size_t width = (cursor.keySize() - 4) / 2;
        LegacyLink link;
        if ((cursor.keySize() - 4) % 2 != 0 ||
            !readKeyId(cursor.key() + 4, width, &link.sourceId) ||
            !readKeyId(cursor.key() + 4 + width, width, &link.targetId) || link.sourceId == 0 ||
            link.targetId == 0)
            throw LegacyStoreError("a link of relation " + std::to_string(relationId) +
                                   " has an unknown layout");
        result.append(link);
    }
    return result;
}

// Lists the relations that have at least one key, ascending and without repeats, whether or not
// the schema knows them. It jumps from relation to relation, so the cost depends on their number
// and not on the number of links.
QList<quint32> LegacyObjectStore::relationIdsWithLinks() const {
    ReadTxn txn(d->env);
    Cursor cursor(txn.get(), d->dbi);
    QList<quint32> ids;
    bool ok = cursor.seek(kRelationKind);
    // Tests the kind bits directly, because inPrefix() would compare the whole prefix last sought,
    // and the jump may land on a later relation.
    while (ok && cursor.keySize() >= 4 &&
           (readBigEndian32(cursor.key()) >> 26) == (kRelationKind >> 26)) {
        // Drops the two sub-kind bits and masks off the kind: 0x08000009 gives relation 2, and the
        // next seek goes to 0x0800000C. For the largest id, 0xffffff, the +1 carries into the kind
        // bits and the loop ends.
        const quint32 relationId = (readBigEndian32(cursor.key()) >> 2) & 0xffffffu;
        ids.append(relationId);
        // Skip the rest of this relation's keys (forward and reverse).
        ok = cursor.seek(kRelationKind | ((relationId + 1) << 2));
    }
    return ids;
}

} // namespace legacy
