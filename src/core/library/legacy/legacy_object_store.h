#pragma once
// Read-only access to a database written by the previous version's object store: one LMDB
// environment whose records are FlatBuffers tables. The legacy importer (and its tests) use it;
// it never writes into, nor creates anything in, the database's directory.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace legacy {

// Raised for a file that cannot be opened or is damaged (a truncated environment, a table that
// fails verification, an impossible key). The message says what was wrong, for the debug log.
class LegacyStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The engine's property type numbers (the ones the fixed model and the sample files use).
enum class PropertyType : quint16 {
    Bool = 1,
    Byte = 2,
    Short = 3,
    Char = 4,
    Int = 5,
    Long = 6,
    Float = 7,
    Double = 8,
    String = 9,
    Date = 10,
    Relation = 11,
    DateNano = 12,
};

// Property flag: the id property of its entity.
constexpr quint32 kPropertyFlagId = 1;

struct PropertySchema {
    quint32 id = 0;
    quint64 uid = 0;
    QString name;
    quint16 type = 0;
    quint32 flags = 0;
    quint32 targetEntityId = 0; // to-one relations only
};

// A standalone to-many relation: links from objects of the source entity to the target's.
struct RelationSchema {
    quint32 id = 0;
    quint64 uid = 0;
    quint32 sourceEntityId = 0;
    quint32 targetEntityId = 0;
};

struct EntitySchema {
    quint32 id = 0;
    quint64 uid = 0;
    QString name;
    quint32 lastPropertyId = 0;
    QList<PropertySchema> properties;
    QList<RelationSchema> relations; // the relations this entity owns

    const PropertySchema *property(quint32 propertyId) const;
    const PropertySchema *idProperty() const;
};

// One stored object, valid only inside the visit callback that hands it out (it points into the
// database's memory map). Every property of the entity's schema has been verified already, so
// the accessors never read outside the table. An absent property (never written, or beyond the
// table's vtable) gives none, which differs from a stored zero, false or "".
class LegacyObject final {
public:
    qint64 id() const { return m_id; }

    bool has(quint32 propertyId) const;
    // Bool, Byte, Short, Char, Int, Long, Date, DateNano and Relation (to-one target id).
    std::optional<qint64> integer(quint32 propertyId) const;
    std::optional<double> real(quint32 propertyId) const; // Float and Double
    std::optional<bool> flag(quint32 propertyId) const;
    std::optional<QString> text(quint32 propertyId) const;
    // The value typed after the property's schema; an invalid QVariant when absent.
    QVariant value(const PropertySchema &property) const;

private:
    friend class LegacyObjectStore;
    LegacyObject(const EntitySchema &entity, const quint8 *table, qint64 id)
        : m_entity(entity)
        , m_table(table)
        , m_id(id) {}
    const quint8 *field(quint32 propertyId) const;
    const PropertySchema &schemaOf(quint32 propertyId) const;

    const EntitySchema &m_entity;
    const quint8 *m_table;
    qint64 m_id;
};

// One link of a standalone relation as its key stores it. Keys of the usual 12-byte form hold
// only the low 32 bits of each id; the importer widens them against the objects it read.
struct LegacyLink {
    quint64 sourceId = 0;
    quint64 targetId = 0;
    bool operator==(const LegacyLink &) const = default;
};

class LegacyObjectStore final {
public:
    // Opens a data.mdb file read-only, without a lock file, and reads its stored schema. Throws
    // LegacyStoreError when the file is missing, truncated or not such a database.
    static std::unique_ptr<LegacyObjectStore> open(const QString &dataFilePath);
    ~LegacyObjectStore();
    LegacyObjectStore(const LegacyObjectStore &) = delete;
    LegacyObjectStore &operator=(const LegacyObjectStore &) = delete;

    // The entities the file's schema records describe, in entity-id order.
    const QList<EntitySchema> &entities() const { return m_entities; }
    const EntitySchema *entity(quint32 entityId) const;
    const EntitySchema *entity(const QString &name) const;
    const RelationSchema *relation(quint32 relationId) const;

    // Number of stored objects of an entity (keys only; no table is read).
    qint64 countObjects(quint32 entityId) const;

    // Calls visit with each object of the entity in ascending key order. Throws LegacyStoreError
    // on the first damaged object (nothing after it is visited).
    void forEachObject(const EntitySchema &entity,
                       const std::function<void(const LegacyObject &)> &visit) const;

    enum class Verification { Whole, IdOnly };
    // Visits objects from the one after afterKey (empty: from the first) while visit returns
    // true. Returns the key of the object at which visit returned false, to resume after it;
    // empty when the entity's objects ran out. IdOnly verifies just the id property (for a
    // cheap pass over ids; only id() may then be read).
    QByteArray visitObjects(const EntitySchema &entity, const QByteArray &afterKey,
                            const std::function<bool(const LegacyObject &)> &visit,
                            Verification verification = Verification::Whole) const;

    // The forward links of a standalone relation, in key order (per source, ascending target).
    QList<LegacyLink> links(quint32 relationId) const;

    // Every relation id that has link keys in the file, including ids no entity declares.
    QList<quint32> relationIdsWithLinks() const;

private:
    LegacyObjectStore() = default;
    void readSchema();
    struct Private;
    std::unique_ptr<Private> d;
    QList<EntitySchema> m_entities;
};

} // namespace legacy
