#pragma once
// The library database's tables and their numbered migrations, and the fixed object model
// (entity, property, index and relation ids and uids) recorded in it. Databases written by
// earlier versions must stay readable, so the model's identifiers never change.

#include <QSqlDatabase>
#include <QString>

namespace store_schema {

// Brings the database from its stored version (PRAGMA user_version; 0 = empty) up to
// LibraryStore::kSchemaVersion, each migration in a transaction of its own. Throws
// LibraryStoreError, also for a database written by a newer version of the program.
void migrate(const QSqlDatabase &db, const QString &databasePath);

// The stored version of a database.
int schemaVersion(const QSqlDatabase &db, const QString &databasePath);

// Lets one transaction that adds many files fill the title table and its search index once, at
// the end, instead of row by row through the insert trigger (which costs more than writing the
// files themselves). Construct it inside the open transaction before the files are inserted: it
// suspends the trigger; finish() adds every file missing from the title table and its index and
// puts the trigger back. Both steps belong to the transaction, so a rollback restores the
// trigger as well. Throws LibraryStoreError.
class BulkTitleIndex final {
public:
    BulkTitleIndex(const QSqlDatabase &db, const QString &databasePath);
    BulkTitleIndex(const BulkTitleIndex &) = delete;
    BulkTitleIndex &operator=(const BulkTitleIndex &) = delete;
    void finish();

private:
    QSqlDatabase m_db;
    QString m_path;
    QString m_triggerSql; // empty: the database had no insert trigger to suspend
};

} // namespace store_schema
