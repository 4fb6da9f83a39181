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

} // namespace store_schema
