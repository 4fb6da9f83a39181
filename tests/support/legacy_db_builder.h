#pragma once
// Writes databases in the previous version's object-store layout (LMDB + FlatBuffers tables),
// so the legacy reader and importer can be tested on files with exactly the content a test needs.

#include "core/library/legacy/legacy_object_store.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <variant>

class LegacyDbBuilder final {
public:
    // One stored property value: the alternative chooses the stored width (bool: 1 byte,
    // qint64: 8, double: 8, QString: UTF-8 string, QByteArray: raw bytes as a string).
    using Value = std::variant<bool, qint64, double, QString, QByteArray>;
    struct Field {
        quint32 propertyId;
        Value value;
    };

    // Creates <directory>/data.mdb and lock.mdb the way the old engine left them.
    explicit LegacyDbBuilder(const QString &directory, size_t mapSize = size_t(64) << 20);
    ~LegacyDbBuilder();
    LegacyDbBuilder(const LegacyDbBuilder &) = delete;
    LegacyDbBuilder &operator=(const LegacyDbBuilder &) = delete;

    // The schema records of an entity (with its properties and relations).
    void putEntitySchema(const legacy::EntitySchema &entity);
    // The schema of the library model the previous version wrote (three entities, two relations).
    void putLibrarySchema();

    // An object under the usual 8-byte key (the low 32 bits of id), or with a 12-byte key.
    void putObject(quint32 entityId, quint64 id, const QList<Field> &fields, bool wideKey = false);
    // A link of a standalone relation: its forward and its reverse key.
    void putLink(quint32 relationId, quint64 sourceId, quint64 targetId);
    void putRaw(const QByteArray &key, const QByteArray &value);

    // Commits everything written so far (the destructor commits too).
    void commit();

    // The FlatBuffers table for the fields, as the engine stores it (exposed for damage tests).
    static QByteArray encodeTable(const QList<Field> &fields);
    static QByteArray objectKey(quint32 entityId, quint64 id, bool wideKey = false);

private:
    void begin();
    struct Private;
    Private *d;
};

// Every file of a directory (recursively) with its size and SHA-256, to show that opening an
// old database left its directory exactly as it was.
QMap<QString, QByteArray> snapshotDirectory(const QString &directory);
