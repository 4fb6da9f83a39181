/*
 * Runs SQL for the library store and throws SQLite failures as LibraryStoreError with readable
 * text. Work goes through Qt's QSqlQuery or through NativeStatement, which uses the same
 * connection's own handle and so shares its open transaction. On both paths the wording of an
 * SQLite error comes from describeFailure. A NativeStatement is bound, then run or stepped, and
 * reset before it is bound again. Transaction brackets a group of writes and uses the caller's
 * depth counter to refuse nesting.
 */
#include "core/library/store_sql.h"

#include "core/library/library_store.h"
#include "core/util/log_categories.h"

#include <QSqlDriver>

#include <sqlite3.h>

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
    // An extended code keeps its primary code in the low byte, so 522 (2 * 256 + 10) becomes 10
    // and gets the read-or-write message. Text that is not a number leaves ok false and ends in
    // the general wording.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    const QString detail = error.text().trimmed();
    if (ok) {
        switch (code) {
        case kSqliteCorrupt:
        case kSqliteNotADb:
            // One arg() call fills all three places, so a "%1" inside the path or in quoted SQL is
            // not taken for a placeholder.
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
            return QStringLiteral("The library database %1 is busy: another connection is writing "
                                  "to it (%2: %3).")
                .arg(databasePath, action, detail);
        default:
            break;
        }
    }
    return QStringLiteral("The library database %1 failed to %2: %3")
        .arg(databasePath, action, detail);
}

void fail(const QString &databasePath, const QString &action, const QSqlError &error) {
    throw LibraryStoreError(describeFailure(databasePath, action, error).toStdString());
}

QSqlQuery prepare(const QSqlDatabase &db, const QString &databasePath, const QString &sql) {
    QSqlQuery query(db);
    // Qt wants this set before prepare(); the rows can then only be read forwards.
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

sqlite3 *nativeHandle(const QSqlDatabase &db) {
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The variant stores the pointer itself, so its data is the address of a sqlite3*. The Qt
    // connection keeps ownership of the handle.
    return *static_cast<sqlite3 *const *>(handle.constData());
}

NativeStatement::NativeStatement(const QSqlDatabase &db, const QString &databasePath,
                                 const QString &sql)
    : m_path(databasePath)
    , m_sql(sql.toUtf8()) {
    m_db = nativeHandle(db);
    if (!m_db)
        throw LibraryStoreError(
            QStringLiteral("The library database %1 is not open.").arg(databasePath).toStdString());
    // On failure SQLite leaves m_stmt null, so nothing needs freeing even though the destructor
    // does not run after a throwing constructor.
    if (sqlite3_prepare_v2(m_db, m_sql.constData(), int(m_sql.size()), &m_stmt, nullptr) !=
        SQLITE_OK)
        fail(QStringLiteral("prepare a statement"));
}

NativeStatement::~NativeStatement() {
    sqlite3_finalize(m_stmt);
}

void NativeStatement::bind(int index, qint64 value) {
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        fail(QStringLiteral("bind a value"));
}

void NativeStatement::bind(int index, double value) {
    if (sqlite3_bind_double(m_stmt, index, value) != SQLITE_OK)
        fail(QStringLiteral("bind a value"));
}

void NativeStatement::bindBlob(int index, const QByteArray &value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's array may go away
    // before the statement runs.
    if (sqlite3_bind_blob64(m_stmt, index, value.constData(), sqlite3_uint64(value.size()),
                            SQLITE_TRANSIENT) != SQLITE_OK)
        fail(QStringLiteral("bind a value"));
}

void NativeStatement::run(const QString &action) {
    const int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        // The error is read before the reset, which would report it again as its own.
        const int code = sqlite3_extended_errcode(m_db);
        const QSqlError error(QString(), QString::fromUtf8(sqlite3_errmsg(m_db)),
                              QSqlError::StatementError, QString::number(code));
        sqlite3_reset(m_stmt);
        store_sql::fail(m_path, action, error);
    }
    reset();
}

void NativeStatement::reset() {
    // The result is ignored because it only repeats the last step's error. Clearing the bindings
    // makes a parameter left unbound next time NULL instead of the previous value.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

void NativeStatement::bind(int index, const QString &value) {
    const QByteArray utf8 = value.toUtf8();
    if (sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        fail(QStringLiteral("bind a value"));
}

bool NativeStatement::next() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    // The end of the rows does not reset the statement; SQLite refuses new bindings until reset()
    // is called.
    if (rc == SQLITE_DONE)
        return false;
    fail(QStringLiteral("read the library"));
}

QString NativeStatement::text(int column) const {
    // Fetched before the size, so that the byte count is that of the UTF-8 form. NULL and empty
    // text both give a null QString. Columns count from 0, unlike the indexes of bind().
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    const int n = sqlite3_column_bytes(m_stmt, column);
    return n > 0 ? QString::fromUtf8(p, n) : QString();
}

qint64 NativeStatement::integer(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

double NativeStatement::real(int column) const {
    return sqlite3_column_double(m_stmt, column);
}

void NativeStatement::fail(const QString &action) const {
    // Code and message describe the connection's latest call, so they are read before anything
    // else uses it.
    const int code = sqlite3_extended_errcode(m_db);
    const QSqlError error(QString(), QString::fromUtf8(sqlite3_errmsg(m_db)),
                          QSqlError::StatementError, QString::number(code));
    store_sql::fail(m_path, action, error);
}

Transaction::Transaction(const QSqlDatabase &db, const QString &databasePath, int &depth)
    : m_db(db)
    , m_path(databasePath)
    , m_depth(depth) {
    // Thrown before anything is begun or counted, so the outer transaction and its depth stay
    // untouched.
    if (m_depth > 0)
        throw LibraryStoreError(QStringLiteral("The library database %1 is busy with another "
                                               "operation; try again when it has finished.")
                                    .arg(databasePath)
                                    .toStdString());
    // IMMEDIATE takes the write lock now, so a competing writer shows up here and not halfway
    // through the work. If this throws, the depth has not been raised.
    execDirect(m_db, m_path, QStringLiteral("BEGIN IMMEDIATE"));
    m_open = true;
    ++m_depth;
}

Transaction::~Transaction() {
    if (!m_open)
        return;
    --m_depth;
    QSqlQuery query(m_db);
    // The destructor may run while an exception unwinds, so a failed rollback is logged, not
    // thrown.
    if (!query.exec(QStringLiteral("ROLLBACK")))
        qCWarning(lcStore) << "library store: rollback failed:" << query.lastError().text();
}

void Transaction::commit() {
    // If COMMIT throws, m_open is still true, so the destructor rolls back and lowers the depth
    // instead.
    execDirect(m_db, m_path, QStringLiteral("COMMIT"));
    m_open = false;
    --m_depth;
}

} // namespace store_sql
