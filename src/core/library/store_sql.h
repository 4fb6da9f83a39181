#pragma once
// Small helpers the library store uses around Qt SQL: running a statement and turning an SQLite
// failure into an LibraryStoreError whose message a user can read, and the transaction guard.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace store_sql {

// "The library database <path> is damaged ...", "... the disk is full ..." or the plain failure.
QString describeFailure(const QString &databasePath, const QString &action, const QSqlError &error);
[[noreturn]] void fail(const QString &databasePath, const QString &action, const QSqlError &error);

QSqlQuery prepare(const QSqlDatabase &db, const QString &databasePath, const QString &sql);
void exec(QSqlQuery &query, const QString &databasePath, const QString &action);
void execDirect(const QSqlDatabase &db, const QString &databasePath, const QString &sql);
// The connection's own SQLite handle; null when it is not an open SQLite connection.
sqlite3 *nativeHandle(const QSqlDatabase &db);

// A statement run on SQLite directly, for the listings and the import: Qt's row cache and
// QVariant per value cost more than the query itself when a page reads ten thousand rows or an
// import writes a hundred thousand.
class NativeStatement final {
public:
    NativeStatement(const QSqlDatabase &db, const QString &databasePath, const QString &sql);
    ~NativeStatement();
    NativeStatement(const NativeStatement &) = delete;
    NativeStatement &operator=(const NativeStatement &) = delete;
    void bind(int index, qint64 value); // index from 1
    void bind(int index, double value);
    void bind(int index, const QString &value); // a null QString binds ""
    void bindBlob(int index, const QByteArray &value);
    bool next(); // throws LibraryStoreError
    // Runs a statement that returns no rows, then makes it ready to be bound and run again.
    void run(const QString &action);
    void reset();
    QString text(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;

private:
    [[noreturn]] void fail(const QString &action) const;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_path;
    QByteArray m_sql;
};

// BEGIN IMMEDIATE on construction; ROLLBACK on destruction unless commit() succeeded. depth
// counts open transactions of the connection so a nested write (from a callback running inside
// one) fails clearly instead of committing or rolling back someone else's work.
class Transaction final {
public:
    Transaction(const QSqlDatabase &db, const QString &databasePath, int &depth);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    QSqlDatabase m_db;
    QString m_path;
    int &m_depth;
    bool m_open = false;
};

} // namespace store_sql
