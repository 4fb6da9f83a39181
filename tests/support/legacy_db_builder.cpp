/*
 * Writes LMDB databases whose keys are big-endian numbers and whose values are FlatBuffers tables
 * built by slot number, without generated classes. A write transaction is open from the
 * constructor on: the put methods all end in putRaw(), which adds to it, and commit() closes it
 * and opens the next. Schema records come from encodeEntity() and object records from
 * encodeTable(). LMDB errors outside the destructor are thrown as std::runtime_error by check().
 * snapshotDirectory() is independent of the builder and describes a directory tree for comparison.
 */
#include "support/legacy_db_builder.h"

#include "core/library/legacy/legacy_library_model.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <flatbuffers/flatbuffers.h>
#include <lmdb.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// LMDB calls return 0 on success; what names the failed step in the message.
void check(int rc, const char *what) {
    if (rc != 0)
        throw std::runtime_error(std::string("LegacyDbBuilder: ") + what + ": " + mdb_strerror(rc));
}

// LMDB compares keys byte by byte by default, so the high byte must come first for keys to sort by
// number: 0x01020304 becomes 01 02 03 04.
void appendBigEndian32(QByteArray &out, quint32 v) {
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

// The narrow form drops the upper 32 bits: 0x100000002 is stored as 00000002, and only the wide
// form keeps it as 00000001 00000002.
void appendId(QByteArray &out, quint64 id, bool wide) {
    if (wide)
        appendBigEndian32(out, quint32(id >> 32));
    appendBigEndian32(out, quint32(id));
}

// A vtable starts with two 16-bit sizes, followed by one 16-bit entry per field, so field 0 is at
// offset 4 and field 6 at 16.
constexpr flatbuffers::voffset_t slot(int index) {
    return flatbuffers::voffset_t(4 + 2 * index);
}

// Copies the bytes out, because the buffer belongs to fbb and is freed with it.
QByteArray finish(flatbuffers::FlatBufferBuilder &fbb, flatbuffers::uoffset_t table) {
    fbb.Finish(flatbuffers::Offset<flatbuffers::Table>(table));
    return QByteArray(reinterpret_cast<const char *>(fbb.GetBufferPointer()), int(fbb.GetSize()));
}

// The schema records follow the engine's layout as the sample files show it (see the reader).
flatbuffers::Offset<flatbuffers::Table> encodeProperty(flatbuffers::FlatBufferBuilder &fbb,
                                                       quint32 entityId,
                                                       const legacy::PropertySchema &p) {
    // FlatBuffers does not allow a string to be created while a table is open, so the name comes
    // before StartTable().
    const auto name = fbb.CreateString(p.name.toStdString());
    const auto start = fbb.StartTable();
    fbb.AddElement<uint64_t>(slot(0), p.uid, 0);
    fbb.AddElement<uint32_t>(slot(1), p.id, 0);
    fbb.AddElement<uint32_t>(slot(2), entityId, 0);
    // The builder passed in forces defaults, so an unconditional AddElement() would store a zero;
    // the test leaves the slot absent instead.
    if (p.targetEntityId)
        fbb.AddElement<uint32_t>(slot(3), p.targetEntityId, 0);
    fbb.AddOffset(slot(6), name);
    fbb.AddElement<uint16_t>(slot(7), p.type, 0);
    // The vtable offset under which encodeTable() stores this property's value: 4 for id 1, 8 for
    // id 3. Ids therefore start at 1.
    fbb.AddElement<uint16_t>(slot(8), uint16_t(4 + 2 * (p.id - 1)), 0);
    if (p.flags)
        fbb.AddElement<uint32_t>(slot(9), p.flags, 0);
    return flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(start));
}

QByteArray encodeEntity(const legacy::EntitySchema &e) {
    flatbuffers::FlatBufferBuilder fbb;
    // Without this, AddElement() would leave out values equal to the default of 0.
    fbb.ForceDefaults(true);
    std::vector<flatbuffers::Offset<flatbuffers::Table>> properties;
    for (const auto &p : e.properties)
        properties.push_back(encodeProperty(fbb, e.id, p));
    std::vector<flatbuffers::Offset<flatbuffers::Table>> relations;
    for (const auto &r : e.relations) {
        const auto start = fbb.StartTable();
        fbb.AddElement<uint32_t>(slot(0), r.id, 0);
        fbb.AddElement<uint64_t>(slot(1), r.uid, 0);
        fbb.AddElement<uint32_t>(slot(2), r.sourceEntityId, 0);
        fbb.AddElement<uint32_t>(slot(3), r.targetEntityId, 0);
        relations.push_back(flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(start)));
    }
    // Vectors and the name must be complete before the entity's table is opened. The property
    // vector is referenced even when empty, the relation vector only when it has entries.
    const auto propertyVector = fbb.CreateVector(properties);
    const auto relationVector = fbb.CreateVector(relations);
    const auto name = fbb.CreateString(e.name.toStdString());
    const auto start = fbb.StartTable();
    fbb.AddElement<uint64_t>(slot(0), e.uid, 0);
    fbb.AddElement<uint32_t>(slot(1), e.id, 0);
    fbb.AddOffset(slot(3), name);
    fbb.AddOffset(slot(4), propertyVector);
    fbb.AddElement<uint32_t>(slot(9), e.lastPropertyId, 0);
    if (!e.relations.isEmpty())
        fbb.AddOffset(slot(10), relationVector);
    return finish(fbb, fbb.EndTable(start));
}

} // namespace

// Keeps the LMDB types out of the header. txn is null only when no transaction is open, as after a
// failed commit.
struct LegacyDbBuilder::Private {
    MDB_env *env = nullptr;
    MDB_txn *txn = nullptr;
    MDB_dbi dbi = 0;
};

LegacyDbBuilder::LegacyDbBuilder(const QString &directory, size_t mapSize)
    : d(new Private) {
    // LMDB does not create the directory itself.
    QDir().mkpath(directory);
    check(mdb_env_create(&d->env), "create");
    // The map size is the upper limit of the database; a put that no longer fits fails and throws.
    check(mdb_env_set_mapsize(d->env, mapSize), "mapsize");
    check(mdb_env_open(d->env, QFile::encodeName(directory).constData(), 0, 0644), "open");
    begin();
}

LegacyDbBuilder::~LegacyDbBuilder() {
    // The transaction has to end before the environment is closed.
    if (d->txn)
        mdb_txn_commit(d->txn);
    mdb_env_close(d->env);
    delete d;
}

void LegacyDbBuilder::begin() {
    check(mdb_txn_begin(d->env, nullptr, 0, &d->txn), "begin");
    // A null name selects the unnamed main database.
    check(mdb_dbi_open(d->txn, nullptr, 0, &d->dbi), "dbi");
}

void LegacyDbBuilder::commit() {
    const int rc = mdb_txn_commit(d->txn);
    // LMDB frees the transaction even when the commit fails. Clearing the pointer before check()
    // can throw keeps the destructor from committing it again.
    d->txn = nullptr;
    check(rc, "commit");
    begin();
}

// mdb_put() copies both buffers, so the arguments need not outlive the call. With flags 0, a key
// that is already present gets the new value.
void LegacyDbBuilder::putRaw(const QByteArray &key, const QByteArray &value) {
    MDB_val k{size_t(key.size()), const_cast<char *>(key.constData())};
    MDB_val v{size_t(value.size()), const_cast<char *>(value.constData())};
    check(mdb_put(d->txn, d->dbi, &k, &v, 0), "put");
}

void LegacyDbBuilder::putEntitySchema(const legacy::EntitySchema &entity) {
    // Entity 3 gets the key 00000000 00000003; the zero prefix sets schema records apart from
    // objects and links.
    QByteArray key;
    appendBigEndian32(key, 0);
    appendBigEndian32(key, entity.id);
    putRaw(key, encodeEntity(entity));
}

void LegacyDbBuilder::putLibrarySchema() {
    for (const auto &entity : legacy::libraryModel())
        putEntitySchema(entity);
}

// The top six bits hold 6 and the entity id starts at bit 2, leaving it 24 bits. Entity 1 with id
// 5 gives 18000004 00000005.
QByteArray LegacyDbBuilder::objectKey(quint32 entityId, quint64 id, bool wideKey) {
    QByteArray key;
    appendBigEndian32(key, (6u << 26) | (entityId << 2));
    appendId(key, id, wideKey);
    return key;
}

void LegacyDbBuilder::putObject(quint32 entityId, quint64 id, const QList<Field> &fields,
                                bool wideKey) {
    putRaw(objectKey(entityId, id, wideKey), encodeTable(fields));
}

void LegacyDbBuilder::putLink(quint32 relationId, quint64 sourceId, quint64 targetId) {
    // Both ids share one width: if either needs more than 32 bits, both take 8 bytes. The key is
    // then 20 bytes long instead of 12.
    const bool wide = (sourceId | targetId) > 0xffffffffull;
    QByteArray forward;
    appendBigEndian32(forward, (2u << 26) | (relationId << 2));
    appendId(forward, sourceId, wide);
    appendId(forward, targetId, wide);
    putRaw(forward, {});
    // The reverse key swaps the ids and sets bit 1 of the prefix: relation 1 uses 08000004 forward
    // and 08000006 in reverse. The key carries the whole link, so the values are empty.
    QByteArray reverse;
    appendBigEndian32(reverse, (2u << 26) | (relationId << 2) | 2u);
    appendId(reverse, targetId, wide);
    appendId(reverse, sourceId, wide);
    putRaw(reverse, {});
}

QByteArray LegacyDbBuilder::encodeTable(const QList<Field> &fields) {
    flatbuffers::FlatBufferBuilder fbb;
    // The engine writes every non-null value, zero included: absent means never written.
    fbb.ForceDefaults(true);
    // Runs parallel to fields, because strings must be created before the table is opened. Entries
    // for other types stay unset and are not used.
    std::vector<flatbuffers::Offset<flatbuffers::String>> strings(size_t(fields.size()));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const auto &value = fields[i].value;
        if (const auto *text = std::get_if<QString>(&value)) {
            const QByteArray utf8 = text->toUtf8();
            strings[size_t(i)] = fbb.CreateString(utf8.constData(), size_t(utf8.size()));
        } else if (const auto *bytes = std::get_if<QByteArray>(&value)) {
            strings[size_t(i)] = fbb.CreateString(bytes->constData(), size_t(bytes->size()));
        }
    }
    const auto start = fbb.StartTable();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // Property 1 goes to slot 0, so propertyId must be at least 1.
        const auto vo = slot(int(fields[i].propertyId) - 1);
        const auto &value = fields[i].value;
        // The last branch takes both QString and QByteArray, whose offsets were prepared in the
        // first pass.
        if (const auto *b = std::get_if<bool>(&value))
            fbb.AddElement<uint8_t>(vo, *b ? 1 : 0, 0);
        else if (const auto *n = std::get_if<qint64>(&value))
            fbb.AddElement<int64_t>(vo, *n, 0);
        else if (const auto *r = std::get_if<double>(&value))
            fbb.AddElement<double>(vo, *r, 0);
        else
            fbb.AddOffset(vo, strings[size_t(i)]);
    }
    return finish(fbb, fbb.EndTable(start));
}

// Maps relative paths to "size:sha256", for example "5:" and 64 hex digits for a file of five
// bytes. Keys do not contain the directory itself, so snapshots of two copies can be compared.
QMap<QString, QByteArray> snapshotDirectory(const QString &directory) {
    QMap<QString, QByteArray> files;
    QDirIterator it(directory,
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // Stays "dir" for whatever is not a regular file, and also for a file that cannot be
        // opened.
        QByteArray digest = "dir";
        if (it.fileInfo().isFile() && file.open(QIODevice::ReadOnly)) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            hash.addData(&file);
            digest = QByteArray::number(file.size()) + ':' + hash.result().toHex();
        }
        files.insert(QDir(directory).relativeFilePath(path), digest);
    }
    return files;
}
