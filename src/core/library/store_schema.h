#pragma once
// The library database's tables and their numbered migrations, and the fixed object model
// (entity, property, index and relation ids and uids) recorded in it. Databases written by
// earlier versions must stay readable, so the model's identifiers never change.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace store_schema {

// Brings the database from its stored version (PRAGMA user_version; 0 = empty) up to
// LibraryStore::kSchemaVersion, each migration in a transaction of its own. Throws
// LibraryStoreError, also for a database written by a newer version of the program.
void migrate(const QSqlDatabase &db, const QString &databasePath);

// The stored version of a database.
int schemaVersion(const QSqlDatabase &db, const QString &databasePath);

// Lets one transaction that adds many files build what is derived from them once, at the end,
// instead of row by row: the title table and its search index (filled by an insert trigger that
// costs more than writing the files themselves) and the files' own indexes (a hundred thousand
// scattered inserts into an index cost more than sorting it afresh). Construct it inside the
// open transaction before the files are inserted: it suspends the trigger and drops the indexes;
// finish() adds every file missing from the title table and its search index, then creates the
// indexes and the trigger again from their stored definitions. Both steps belong to the
// transaction, so a rollback restores everything. Throws LibraryStoreError.
class FileBulkLoad final {
public:
    FileBulkLoad(const QSqlDatabase &db, const QString &databasePath);
    FileBulkLoad(const FileBulkLoad &) = delete;
    FileBulkLoad &operator=(const FileBulkLoad &) = delete;
    void finish();

private:
    QSqlDatabase m_db;
    QString m_path;
    QStringList m_suspended; // the definitions of what was dropped, to be run again
};

} // namespace store_schema
