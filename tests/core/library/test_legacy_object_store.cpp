// The reader of the previous version's object store: real files written by the old engine
// (shared fixtures) and files built here in its layout, damaged ones included.

#include "core/library/legacy/legacy_library_model.h"
#include "core/library/legacy/legacy_object_store.h"
#include "support/environment.h"
#include "support/legacy_db_builder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using legacy::LegacyLink;
using legacy::LegacyObjectStore;
using legacy::LegacyStoreError;
using Field = LegacyDbBuilder::Field;

namespace {

// An unreadable file and invalid JSON both give an empty object. A missing expected.json still
// fails the comparison, because dumpWithModel returns an object holding the keys "entities" and
// "relations" even when nothing was read.
QJsonObject readJson(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// "3:8638969203700481255" -> (3, 8638969203700481255)
std::pair<quint32, quint64> idUid(const QJsonValue &value) {
    // The pair travels as text because a uid can exceed 2^53, beyond which a JSON number held as a
    // double is no longer exact. A missing part reads as an empty string and so becomes 0.
    const auto parts = value.toString().split(QLatin1Char(':'));
    return {parts.value(0).toUInt(), parts.value(1).toULongLong()};
}

// An absent property becomes null, which keeps it apart from a stored 0, false or empty text when
// dumps are compared.
QJsonValue toJson(const QVariant &value) {
    if (!value.isValid())
        return QJsonValue::Null;
    return QJsonValue::fromVariant(value);
}

// Everything the generic reader sees, shaped like the fixtures' expected.json: per entity of
// the model file, every object with each property of the model by name; per relation the model
// declares, its forward links.
QJsonObject dumpWithModel(const LegacyObjectStore &store, const QJsonObject &model) {
    QJsonObject entities;
    QJsonObject relations;
    for (const auto &e : model.value(QStringLiteral("entities")).toArray()) {
        const QJsonObject entityJson = e.toObject();
        // The lookup uses the id alone; realFilesReadAsExpected checks the uids. An entity the
        // store does not know leaves its name out of the dump instead of adding an empty list, so
        // the two cases compare as different.
        const auto *entity = store.entity(idUid(entityJson.value(QStringLiteral("id"))).first);
        if (!entity)
            continue;
        QJsonArray objects;
        store.forEachObject(*entity, [&](const legacy::LegacyObject &object) {
            QJsonObject row{{QStringLiteral("id"), object.id()}};
            for (const auto &p : entityJson.value(QStringLiteral("properties")).toArray()) {
                // A property that the stored schema lacks is dumped as null, just like an absent
                // value. The dump cannot tell the two apart, which is why the test also requires
                // every property of the model to be found in the store.
                const auto *property = entity->property(idUid(p.toObject().value("id")).first);
                row.insert(p.toObject().value("name").toString(),
                           property ? toJson(object.value(*property)) : QJsonValue::Null);
            }
            objects.append(row);
        });
        entities.insert(entityJson.value(QStringLiteral("name")).toString(), objects);
        for (const auto &r : entityJson.value(QStringLiteral("relations")).toArray()) {
            QJsonArray links;
            // QJsonValue has no constructor for unsigned 64-bit numbers, hence the casts. The
            // links keep the order the store returns them in, so that order counts in the
            // comparison.
            for (const LegacyLink &link : store.links(idUid(r.toObject().value("id")).first))
                links.append(QJsonArray{qint64(link.sourceId), qint64(link.targetId)});
            relations.insert(entityJson.value("name").toString() + QLatin1Char('.') +
                                 r.toObject().value("name").toString(),
                             links);
        }
    }
    return {{QStringLiteral("entities"), entities}, {QStringLiteral("relations"), relations}};
}

// An empty result means that no shared directory is known. The caller has to test for it first:
// appending "/data.mdb" to an empty string would name a file in the root of the file system.
QString fixtureDirectory(const QString &name) {
    const QString shared = sharedFixturesDirectory();
    return shared.isEmpty() ? QString() : shared + QStringLiteral("/legacy-objectbox/") + name;
}

// One property of every kind the engine stores, for the absent-versus-zero cases.
legacy::EntitySchema kindsEntity() {
    using T = legacy::PropertyType;
    // The tests below depend on these numbers: entity 7 is part of the object keys, and property
    // ids 1 to 6 are the keys of the field lists given to putObject, with the text as number 5.
    legacy::EntitySchema e{7, 1234567890123ull, QStringLiteral("Kinds"), 6, {}, {}};
    e.properties = {{1, 11, QStringLiteral("id"), quint16(T::Long), 1, 0},
                    {2, 12, QStringLiteral("flag"), quint16(T::Bool), 0, 0},
                    {3, 13, QStringLiteral("number"), quint16(T::Long), 0, 0},
                    {4, 14, QStringLiteral("real"), quint16(T::Double), 0, 0},
                    {5, 15, QStringLiteral("text"), quint16(T::String), 0, 0},
                    {6, 16, QStringLiteral("parent"), quint16(T::Relation), 520, 7}};
    return e;
}

} // namespace

// Tests that build a file keep the LegacyDbBuilder in an inner block, so it is destroyed before
// LegacyObjectStore opens the file or the directory is snapshotted. Moving the builder out of its
// block would leave it holding the file during the test.
class TestLegacyObjectStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void realFilesReadAsExpected_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("two relations, gaps in property ids") << QStringLiteral("course-app");
        QTest::newRow("old model file, id named id") << QStringLiteral("objectbox-dart-demo");
        QTest::newRow("empty entity, links of a retired relation")
            << QStringLiteral("salad-of-achievement");
    }

    // Every object and every link of files the old engine wrote equals what two independent
    // readers found, and opening them (read-only files in a read-only folder) changes nothing.
    void realFilesReadAsExpected() {
        QFETCH(QString, name);
        const QString dir = fixtureDirectory(name);
        REELVAULT_REQUIRE(
            !dir.isEmpty() && QFile::exists(dir + QStringLiteral("/data.mdb")),
            "the shared fixtures (../shared/fixtures/legacy-objectbox) are not present");
        // Taken before the first open and compared only after the inner block has destroyed the
        // store, so a file left behind or changed by either opening or closing shows up.
        const auto before = snapshotDirectory(dir);

        const QJsonObject model = readJson(dir + QStringLiteral("/objectbox-model.json"));
        {
            const auto store = LegacyObjectStore::open(dir + QStringLiteral("/data.mdb"));
            QCOMPARE(dumpWithModel(*store, model),
                     readJson(dir + QStringLiteral("/expected.json")));

            // The schema stored in the file agrees with the model file on every id and uid.
            for (const auto &e : model.value(QStringLiteral("entities")).toArray()) {
                const auto [entityId, entityUid] = idUid(e.toObject().value("id"));
                const auto *entity = store->entity(entityId);
                QVERIFY(entity);
                // Ids are small numbers that could match by chance; the uid shows that this is the
                // same entity as in the model file.
                QCOMPARE(entity->uid, entityUid);
                QCOMPARE(entity->name, e.toObject().value("name").toString());
                for (const auto &p : e.toObject().value("properties").toArray()) {
                    const auto [propertyId, propertyUid] = idUid(p.toObject().value("id"));
                    const auto *property = entity->property(propertyId);
                    QVERIFY(property);
                    QCOMPARE(property->uid, propertyUid);
                    QCOMPARE(property->type, p.toObject().value("type").toInt());
                    // The engine may add flags of its own (2080 unique hash index is stored as
                    // 2088, with the plain index flag); the model's flags are all there.
                    const auto flags = quint32(p.toObject().value("flags").toInt());
                    // Masking keeps just the bits the model asks for. With 2080 in the model and
                    // 2088 stored, 2088 & 2080 is 2080 and the check passes, where a plain
                    // comparison would fail.
                    QCOMPARE(property->flags & flags, flags);
                }
                for (const auto &r : e.toObject().value("relations").toArray()) {
                    const auto [relationId, relationUid] = idUid(r.toObject().value("id"));
                    const auto *relation = store->relation(relationId);
                    QVERIFY(relation);
                    QCOMPARE(relation->uid, relationUid);
                    // A relation is declared inside its source entity, so the source id is that of
                    // the enclosing loop; only the target is spelled out in the model.
                    QCOMPARE(relation->sourceEntityId, entityId);
                    QCOMPARE(relation->targetEntityId, idUid(r.toObject().value("targetId")).first);
                }
            }
            if (name == QStringLiteral("salad-of-achievement")) {
                // Links of a relation the model no longer declares are there, and stay out of
                // the dump.
                QCOMPARE(store->relationIdsWithLinks(), QList<quint32>{1});
                QCOMPARE(store->links(1).size(), 3);
            }
        }
        QCOMPARE(snapshotDirectory(dir), before);
    }

    // Three objects cover the cases: one with nothing but its id, one with a zero or empty value
    // in each property, and one with real values. The reader has to return an invalid QVariant for
    // the first and a valid one for the second.
    void absentDiffersFromZero() {
        QTemporaryDir dir;
        {
            LegacyDbBuilder db(dir.path());
            db.putEntitySchema(kindsEntity());
            db.putObject(7, 1, {{1, qint64(1)}}); // only the id: everything else absent
            db.putObject(7, 2,
                         {{1, qint64(2)},
                          {2, false},
                          {3, qint64(0)},
                          {4, 0.0},
                          {5, QString()},
                          {6, qint64(0)}});
            db.putObject(7, 3,
                         {{1, qint64(3)},
                          {2, true},
                          {3, qint64(-5)},
                          {4, 37.4},
                          {5, QStringLiteral("Ünïcødé 🎬 日本")},
                          {6, qint64(1)}});
        }
        const auto before = snapshotDirectory(dir.path());
        const auto store = LegacyObjectStore::open(dir.path() + QStringLiteral("/data.mdb"));
        QList<QVariantList> rows;
        // Each row starts with the object's id, followed by the values of properties 2 to 6 in
        // schema order; mid(1) leaves out the id property, which would otherwise appear twice.
        store->forEachObject(*store->entity(7), [&](const legacy::LegacyObject &o) {
            QVariantList row{o.id()};
            for (const auto &p : store->entity(7)->properties.mid(1))
                row.append(o.value(p));
            rows.append(row);
            // The two ways of asking must agree. For object 2 the flag is stored as false, so the
            // optional has a value even though that value is false.
            QCOMPARE(o.has(2), o.flag(2).has_value());
        });
        const QVariant none;
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], (QVariantList{qint64(1), none, none, none, none, none}));
        QCOMPARE(rows[1], (QVariantList{qint64(2), false, qint64(0), 0.0, QString(""), qint64(0)}));
        // QString treats a null and an empty string as equal, so the comparison above would accept
        // either. This check makes sure that a stored empty text is not returned as a null one.
        QVERIFY(!rows[1][4].toString().isNull());
        QCOMPARE(rows[2], (QVariantList{qint64(3), true, qint64(-5), 37.4,
                                        QStringLiteral("Ünïcødé 🎬 日本"), qint64(1)}));
        // No lock file beside data.mdb, nothing rewritten.
        QCOMPARE(snapshotDirectory(dir.path()), before);
    }

    void idsBeyond32BitsComeFromTheTable() {
        // This is 4294967303, whose low 32 bits are just 7. A reader that took the id from the
        // short key would report object 7.
        const qint64 big = (qint64(1) << 32) + 7;
        QTemporaryDir dir;
        {
            LegacyDbBuilder db(dir.path());
            db.putEntitySchema(kindsEntity());
            db.putObject(7, quint64(big), {{1, big}});               // key keeps the low 32 bits
            db.putObject(7, quint64(big) + 1, {{1, big + 1}}, true); // a key wide enough for it
            db.putLink(9, quint64(big), 3);
        }
        const auto store = LegacyObjectStore::open(dir.path() + QStringLiteral("/data.mdb"));
        QList<qint64> ids;
        store->forEachObject(*store->entity(7),
                             [&](const legacy::LegacyObject &o) { ids.append(o.id()); });
        std::sort(ids.begin(), ids.end()); // the two key layouts sort apart
        QCOMPARE(ids, (QList<qint64>{big, big + 1}));
        // The link's source is also beyond 32 bits and has to come back whole.
        QCOMPARE(store->links(9), (QList<LegacyLink>{{quint64(big), 3}}));
    }

    void damagedObjectsAreReported_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        // An intact object 2 that the rows damage one at a time. Each row copies these bytes
        // first, so no damage carries over to the next.
        const QByteArray good = LegacyDbBuilder::encodeTable(
            {{1, qint64(2)}, {5, QStringLiteral("a text long enough to cut")}});
        const QByteArray key = LegacyDbBuilder::objectKey(7, 2);

        QByteArray rootOutside = good;
        rootOutside[0] = char(0xf0);
        QTest::newRow("root offset outside the value") << key << rootOutside;
        QTest::newRow("cut short") << key << good.left(good.size() - 12);
        QTest::newRow("two bytes") << key << good.left(2);
        QByteArray longString = good;
        // The position of the text's first character. It stays valid for badUtf8 as well, because
        // both arrays are copies of the same bytes.
        const int at = longString.indexOf("a text");
        longString[at - 4] = char(0x7f); // the string's length now runs past the value
        QTest::newRow("string longer than the value") << key << longString;
        QByteArray badUtf8 = good;
        // The byte 0xff cannot occur anywhere in valid UTF-8.
        badUtf8[at] = char(0xff);
        QTest::newRow("text that is not UTF-8") << key << badUtf8;
        // The bytes are intact here, but the key says object 3 while the table inside says 2.
        QTest::newRow("table id differs from the key") << LegacyDbBuilder::objectKey(7, 3) << good;
        QTest::newRow("key of an unknown layout") << key + QByteArray(1, '\0') << good;
    }

    // A damaged object is an error, never a crash and never a silently wrong value.
    void damagedObjectsAreReported() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QTemporaryDir dir;
        {
            LegacyDbBuilder db(dir.path());
            db.putEntitySchema(kindsEntity());
            // An intact object with a lower id than the damaged ones. It proves that the error
            // comes from the damaged record and not from the whole file being refused.
            db.putObject(7, 1, {{1, qint64(1)}, {5, QStringLiteral("fine")}});
            db.putRaw(key, value);
        }
        const auto store = LegacyObjectStore::open(dir.path() + QStringLiteral("/data.mdb"));
        int visited = 0;
        // Damage may be noticed while walking the objects or only when the text is decoded, so the
        // callback reads property 5. The counter goes up after that read and therefore counts only
        // objects whose text was readable.
        QVERIFY_THROWS_EXCEPTION(LegacyStoreError,
                                 store->forEachObject(*store->entity(7), [&](const auto &o) {
                                     o.text(5);
                                     ++visited;
                                 }));
        // Exactly one: object 1 was delivered before the error, and the damaged object was not
        // counted.
        QCOMPARE(visited, 1);
    }

    void unusableFilesAreRefusedAtOpen_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("empty") << QStringLiteral("empty");
        QTest::newRow("not a database") << QStringLiteral("text");
        QTest::newRow("truncated") << QStringLiteral("truncated");
        QTest::newRow("damaged schema record") << QStringLiteral("schema");
    }

    void unusableFilesAreRefusedAtOpen() {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/data.mdb");
        {
            LegacyDbBuilder db(dir.path());
            db.putEntitySchema(kindsEntity());
            // Sixty texts of 3000 characters, 180000 in all, make the file large enough that
            // cutting it in half removes data it really needs.
            for (int i = 1; i <= 60; ++i)
                db.putObject(7, i, {{1, qint64(i)}, {5, QString(3000, QLatin1Char('x'))}});
            // This damage needs the database still open, so it goes in through the builder; the
            // other kinds are applied to the closed file below.
            if (damage == QStringLiteral("schema"))
                db.putRaw(QByteArray::fromHex("0000000000000009"), QByteArray(16, '\x7f'));
        }
        QFile file(path);
        if (damage == QStringLiteral("missing")) {
            QVERIFY(file.remove());
        } else if (damage == QStringLiteral("empty")) {
            QVERIFY(file.resize(0));
        } else if (damage == QStringLiteral("text")) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(20000, 'z'));
            file.close();
        } else if (damage == QStringLiteral("truncated")) {
            QVERIFY(file.resize(file.size() / 2));
        }
        // Taken after the damage, so a refused open may neither repair the file nor add one beside
        // it. In the "missing" case it also shows that opening does not create a database.
        const auto before = snapshotDirectory(dir.path());
        QVERIFY_THROWS_EXCEPTION(LegacyStoreError, LegacyObjectStore::open(path));
        QCOMPARE(snapshotDirectory(dir.path()), before);
    }
};

// The test class lives in a .cpp file, so its moc output has to be included after the class. The
// guiless main creates a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestLegacyObjectStore)
#include "test_legacy_object_store.moc"
