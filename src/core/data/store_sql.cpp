/*
 * Turns SQLite errors into messages a user can read and wraps the statement calls made on the
 * library database. The helpers prepare(), exec() and execDirect() report errors through fail(),
 * which throws ObjectBoxError, so a normal return means the step succeeded. Transaction builds on
 * execDirect() and on a depth counter passed in by the caller: construction begins, commit()
 * finishes, and destruction without a commit rolls back.
 */
#include "core/data/store_sql.h"

#include "core/data/object_box.h"

#include <QDebug>

namespace store_sql {

namespace {
// Primary SQLite result codes that deserve their own message.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoErr = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteNotADb = 26;
} // namespace

QString describeFailure(const QString &databasePath, const QString &action,
                        const QSqlError &error) {
    bool ok = false;
    // The low byte is the primary code, because SQLite may report an extended one: 266, a read
    // error, is 256 + 10 and becomes 10 here. A missing or non-numeric code leaves ok false and
    // gets the general message at the end.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    const QString detail = error.text().trimmed();
    if (ok) {
        switch (code) {
        case kSqliteCorrupt:
        case kSqliteNotADb:
            return QStringLiteral(
                       "The library database %1 is damaged or is not a database (%2: %3).")
                .arg(databasePath, action, detail);
        case kSqliteFull:
            return QStringLiteral("The disk is full: the library database %1 could not be written "
                                  "(%2: %3).")
                .arg(databasePath, action, detail);
        case kSqliteCantOpen:
        case kSqliteReadOnly:
        case kSqliteIoErr:
            return QStringLiteral("The library database %1 cannot be read or written (%2: %3).")
                .arg(databasePath, action, detail);
        case kSqliteBusy:
        case kSqliteLocked:
            return QStringLiteral("The library database %1 is in use by another program (%2: %3).")
                .arg(databasePath, action, detail);
        default:
            break;
        }
    }
    return QStringLiteral("The library database %1 failed to %2: %3")
        .arg(databasePath, action, detail);
}

void fail(const QString &databasePath, const QString &action, const QSqlError &error) {
    throw ObjectBoxError(describeFailure(databasePath, action, error).toStdString());
}

QSqlQuery prepare(const QSqlDatabase &db, const QString &databasePath, const QString &sql) {
    QSqlQuery query(db);
    // Has to be set before prepare(). The rows can then only be walked forward, without seeking
    // back.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(databasePath, QStringLiteral("prepare a statement"), query.lastError());
    return query;
}

void exec(QSqlQuery &query, const QString &databasePath, const QString &action) {
    if (!query.exec())
        fail(databasePath, action, query.lastError());
}

void execDirect(const QSqlDatabase &db, const QString &databasePath, const QString &sql) {
    QSqlQuery query(db);
    if (!query.exec(sql))
        fail(databasePath, QStringLiteral("run \"%1\"").arg(sql.left(60)), query.lastError());
}

Transaction::Transaction(const QSqlDatabase &db, const QString &databasePath, int &depth)
    : m_db(db)
    , m_path(databasePath)
    , m_depth(depth) {
    if (m_depth > 0)
        throw ObjectBoxError(QStringLiteral("The library database %1 is busy with another "
                                            "operation; try again when it has finished.")
                                 .arg(databasePath)
                                 .toStdString());
    // Takes the write lock now rather than at the first write. If this throws, the counter is
    // still unchanged and no destructor runs, so nothing has to be undone.
    execDirect(m_db, m_path, QStringLiteral("BEGIN IMMEDIATE"));
    m_open = true;
    ++m_depth;
}

Transaction::~Transaction() {
    if (!m_open)
        return;
    --m_depth;
    QSqlQuery query(m_db);
    // The destructor may run while an exception unwinds, so a failed rollback is logged and not
    // thrown.
    if (!query.exec(QStringLiteral("ROLLBACK")))
        qWarning() << "library store: rollback failed:" << query.lastError().text();
}

void Transaction::commit() {
    execDirect(m_db, m_path, QStringLiteral("COMMIT"));
    // Reached only if COMMIT succeeded. After a failure m_open stays true, and the destructor
    // rolls back and lowers the counter.
    m_open = false;
    --m_depth;
}

} // namespace store_sql
