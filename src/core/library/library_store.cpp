#include "core/library/library_store.h"

#include "core/files/platform.h"
#include "core/library/file_columns.h"
#include "core/library/store_meta_codec.h"
#include "core/library/store_schema.h"
#include "core/library/store_sql.h"
#include "core/util/log_categories.h"
#include "core/util/search_text.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QtConcurrent>

#include <sqlite3.h>

#include <cstring>
#include <set>
#include <string_view>

using store_sql::exec;
using store_sql::prepare;
using store_sql::Transaction;

namespace {

constexpr auto kDriver = "QSQLITE";

QVariant optionalText(const std::optional<QString> &v) {
    // A present empty text must stay present: bind "" rather than a null QString.
    return v ? QVariant(v->isNull() ? QStringLiteral("") : *v)
             : QVariant(QMetaType(QMetaType::QString));
}

void registerFunctions(const QSqlDatabase &db, const QString &path);

// Opens a connection with the pragmas and SQL functions every connection of the store uses (the
// title table's triggers call reelvault_fold). Throws LibraryStoreError.
QSqlDatabase openConnection(const QString &connectionName, const QString &path) {
    // Qt keeps the connection registered under its name even if a later step here throws. The
    // store's constructor and the background checkpoint remove it by that name when they catch the
    // error.
    QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(kDriver), connectionName);
    db.setDatabaseName(path);
    // Waits for the other connection (a worker importing) instead of failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open())
        store_sql::fail(path, QStringLiteral("open"), db.lastError());
    // Reading the schema is the first access to the file: a file that is not a database fails
    // here with "file is not a database".
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        store_sql::fail(path, QStringLiteral("open"), check.lastError());
    // A SELECT that is still active holds a read transaction, and SQLite refuses to change the
    // journal mode to or from WAL while another statement is reading.
    check.finish();
    QSqlQuery wal(db);
    if (!wal.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !wal.next())
        store_sql::fail(path, QStringLiteral("switch to write-ahead logging"), wal.lastError());
    // SQLite reports a refused switch not as an error but by returning the mode that stays in
    // force, so the returned text has to be compared.
    if (wal.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        throw LibraryStoreError(QStringLiteral("The library database %1 cannot use write-ahead "
                                               "logging (journal mode stays \"%2\").")
                                    .arg(path, wal.value(0).toString())
                                    .toStdString());
    wal.finish();
    // NORMAL in WAL mode: a commit is atomic and the database stays consistent after a crash or
    // power loss; only the last commits before a power loss can be lost. A progress update then
    // costs no disk flush.
    store_sql::execDirect(db, path, QStringLiteral("PRAGMA synchronous = NORMAL"));
    // SQLite leaves foreign keys off unless a connection asks for them. deleteFile and
    // deleteFolder rely on the cascades to take the relation rows along.
    store_sql::execDirect(db, path, QStringLiteral("PRAGMA foreign_keys = ON"));
    // The title index's delete trigger must also run for a row that INSERT OR REPLACE removes.
    store_sql::execDirect(db, path, QStringLiteral("PRAGMA recursive_triggers = ON"));
    // Keeps the log from staying as large as the biggest transaction (an import).
    store_sql::execDirect(db, path, QStringLiteral("PRAGMA journal_size_limit = 67108864"));
    // SQL functions belong to a connection, not to the database file. Without them, a write that
    // fires a title trigger fails on this connection.
    registerFunctions(db, path);
    return db;
}

// reelvault_contains(title, metaTitle, text): 1 when either title contains text. The search
// copy of the titles is folded already (foldForSearch, done by reelvault_fold when the row is
// written) and so is text, so this is a plain substring test on their UTF-8 bytes: answered
// inside the query that scans the light title table for texts too common or too short for the
// trigram index.
bool containsBytes(sqlite3_value *value, std::string_view needle) {
    // sqlite3_value_text comes before sqlite3_value_bytes, because the text call may convert the
    // value and the byte count must be that of the UTF-8 form.
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(value));
    if (!p)
        return false;
    const std::string_view text(p, size_t(sqlite3_value_bytes(value)));
    // An empty needle is found at position 0, so an empty search text matches each row whose title
    // is not NULL.
    return text.find(needle) != std::string_view::npos;
}

void titleContains(sqlite3_context *context, int argc, sqlite3_value **argv) {
    // A NULL search text gives 0 rather than NULL, so the function can be used directly as a
    // condition.
    const auto *needle = argc == 3 ? sqlite3_value_text(argv[2]) : nullptr;
    if (!needle) {
        sqlite3_result_int(context, 0);
        return;
    }
    const std::string_view text(reinterpret_cast<const char *>(needle),
                                size_t(sqlite3_value_bytes(argv[2])));
    sqlite3_result_int(context, containsBytes(argv[0], text) || containsBytes(argv[1], text));
}

// reelvault_fold(text): the text as the search compares it (foldForSearch); what the title
// table's triggers store in the search copy. NULL stays NULL.
void foldText(sqlite3_context *context, int argc, sqlite3_value **argv) {
    const auto *p = argc == 1 ? sqlite3_value_text(argv[0]) : nullptr;
    if (!p) {
        sqlite3_result_null(context);
        return;
    }
    const int n = sqlite3_value_bytes(argv[0]);
    const QByteArray folded =
        foldForSearch(QString::fromUtf8(reinterpret_cast<const char *>(p), n)).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns; folded is destroyed at
    // the end of this function.
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

void registerFunctions(const QSqlDatabase &db, const QString &path) {
    // Both functions are declared deterministic, which lets SQLite evaluate a call with constant
    // arguments once instead of for each row. That holds only as long as their results depend on
    // nothing but the arguments.
    sqlite3 *raw = store_sql::nativeHandle(db);
    if (!raw ||
        sqlite3_create_function_v2(raw, "reelvault_contains", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   nullptr, &titleContains, nullptr, nullptr,
                                   nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(raw, "reelvault_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   nullptr, &foldText, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw LibraryStoreError(QStringLiteral("The library database %1 cannot be searched "
                                               "(registering the search function failed).")
                                    .arg(path)
                                    .toStdString());
}

QString newConnectionName() {
    // Connection names are global to the process and adding an existing name replaces that
    // connection. The random part keeps several stores, and the worker connections beside them,
    // apart.
    return QStringLiteral("reelvault-library-") +
           QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

// ---------------------------------------------------------------------------------------------

struct LibraryStore::Private {
    QString path;
    QString connectionName;
    // Private holds one handle and the cached statements hold the connection too. All of them have
    // to be released before QSqlDatabase::removeDatabase is called for connectionName.
    QSqlDatabase db;
    // Passed by reference to the Transactions on the store's own connection, so that they share
    // one nesting count. An import on a worker thread counts in a variable of its own.
    int transactionDepth = 0;
    bool searchCacheSized = false; // the page cache was made room for searching
    // Holds at most one checkpoint at a time. A default-constructed QFuture counts as finished, so
    // the first commit that needs a checkpoint can start one and the destructor can wait without a
    // special case.
    QFuture<void> checkpoint;      // the log being copied into the database, on a pool thread

    // Copies the log into the database on a pool thread once it holds kBackgroundCheckpoint
    // frames, instead of SQLite's own checkpoint inside the commit that crossed its limit: that
    // one writes and flushes a few MB on the thread that committed (the window's, for a row
    // added or a progress report), for several milliseconds each time. Installed on the
    // store's own connection; setting the wal_autocheckpoint pragma replaces it, so whoever
    // sets that pragma installs it again.
    void installCheckpointHook();
    static int afterCommit(void *self, sqlite3 *db, const char *name, int frames);

    // Statements of the hot paths (progress reports), prepared once.
    std::optional<QSqlQuery> upsertFile;
    // Used for id 0, where SQLite assigns the id. The upsert binds the id as one more value after
    // the record's fields, so the two cases need separate statements.
    std::optional<QSqlQuery> insertFile;
    std::optional<QSqlQuery> replaceMeta;
    std::optional<QSqlQuery> selectDigest;
    std::optional<QSqlQuery> updateLightColumns;

    QSqlQuery &stmt(std::optional<QSqlQuery> &slot, const char *sql) {
        return stmt(slot, QString::fromLatin1(sql));
    }
    QSqlQuery &stmt(std::optional<QSqlQuery> &slot, const QString &sql) {
        // The SQL text is looked at only while the slot is empty. A slot must therefore be used
        // with the same text each time; a second text would be ignored and the first statement run
        // instead.
        if (!slot)
            slot = prepare(db, path, sql);
        return *slot;
    }
    // Called before the connection is closed: a prepared statement keeps the SQLite connection in
    // use. A statement added to the cache has to be reset here as well.
    void dropStatements() {
        upsertFile.reset();
        insertFile.reset();
        replaceMeta.reset();
        selectDigest.reset();
        updateLightColumns.reset();
    }

    QSqlQuery query(const QString &sql) const { return prepare(db, path, sql); }

    void run(QSqlQuery &q, const char *action) const { exec(q, path, QString::fromLatin1(action)); }

    bool fileExists(qint64 id) const {
        QSqlQuery q = query(QStringLiteral("SELECT 1 FROM ydl_file WHERE id = ?"));
        q.addBindValue(id);
        run(q, "read a file");
        return q.next();
    }
    bool folderExists(qint64 id) const {
        QSqlQuery q = query(QStringLiteral("SELECT 1 FROM ydl_folder WHERE id = ?"));
        q.addBindValue(id);
        run(q, "read a folder");
        return q.next();
    }

    // Runs a query with one placeholder and returns its first column as ids, in the order the SQL
    // gives.
    QList<qint64> ids(const QString &sql, qint64 key, const char *action) const {
        QSqlQuery q = query(sql);
        q.addBindValue(key);
        run(q, action);
        QList<qint64> out;
        while (q.next())
            out.append(q.value(0).toLongLong());
        return out;
    }
    // What a file names as its folders and what a folder lists as its files are two separate
    // tables, and one need not mirror the other. addFile writes both directions, updateFile only
    // this one, and addFolder only folder_files.
    QList<qint64> parentFoldersOf(qint64 fileId) const {
        return ids(QStringLiteral("SELECT folder_id FROM file_parent_folders WHERE file_id = ? "
                                  "ORDER BY folder_id"),
                   fileId, "read a file's folders");
    }
    QList<qint64> filesOf(qint64 folderId) const {
        return ids(QStringLiteral("SELECT file_id FROM folder_files WHERE folder_id = ? "
                                  "ORDER BY file_id"),
                   folderId, "read a folder's files");
    }

    // Relation entries whose other end is not stored are left out (the foreign keys would
    // refuse them, and a reference to nothing lists nothing).
    void linkFileToFolder(qint64 fileId, qint64 folderId) {
        // The SELECT yields no row when the folder is missing, so nothing is inserted and no
        // foreign key fails. The folder id is bound twice, once as a value and once for the test.
        // The file is not tested, so the caller stores it first. OR IGNORE covers a link that
        // already exists.
        QSqlQuery q = query(QStringLiteral(
            "INSERT OR IGNORE INTO file_parent_folders(file_id, folder_id) SELECT ?, ? "
            "WHERE EXISTS (SELECT 1 FROM ydl_folder WHERE id = ?)"));
        q.addBindValue(fileId);
        q.addBindValue(folderId);
        q.addBindValue(folderId);
        run(q, "link a file to a folder");
    }
    void linkFolderToFile(qint64 folderId, qint64 fileId) {
        // The mirror of linkFileToFolder: here the file is tested and the folder must already be
        // stored.
        QSqlQuery q = query(
            QStringLiteral("INSERT OR IGNORE INTO folder_files(folder_id, file_id) SELECT ?, ? "
                           "WHERE EXISTS (SELECT 1 FROM ydl_file WHERE id = ?)"));
        q.addBindValue(folderId);
        q.addBindValue(fileId);
        q.addBindValue(fileId);
        run(q, "add a file to a folder");
    }

    // Writes the folder's own fields (insert or replace by id; id 0 takes the next id).
    qint64 writeFolderRecord(const YdlFolder &folder) {
        // An upsert changes the row in place. INSERT OR REPLACE would delete the old row first,
        // and the relation rows would go with it by cascade.
        QSqlQuery q = query(
            folder.id == 0
                ? QStringLiteral("INSERT INTO ydl_folder(name, image_url, type, parent_folder_id) "
                                 "VALUES (?, ?, ?, ?)")
                : QStringLiteral(
                      "INSERT INTO ydl_folder(name, image_url, type, parent_folder_id, id) "
                      "VALUES (?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET name = excluded.name, "
                      "image_url = excluded.image_url, type = excluded.type, "
                      "parent_folder_id = excluded.parent_folder_id"));
        q.addBindValue(folder.name.isNull() ? QStringLiteral("") : folder.name);
        q.addBindValue(folder.imageUrl.isNull() ? QStringLiteral("") : folder.imageUrl);
        q.addBindValue(folder.type);
        q.addBindValue(folder.parentFolderId);
        // The id is the fifth placeholder and exists only in the second statement, so it is bound
        // last and only then.
        if (folder.id != 0)
            q.addBindValue(folder.id);
        run(q, "store a folder");
        // For a given id the argument is returned, because an upsert that updates a row does not
        // set SQLite's last inserted id.
        return folder.id != 0 ? folder.id : q.lastInsertId().toLongLong();
    }

    // Writes the file's fields and its info JSON (insert or replace by id; id 0 takes the next
    // id). Returns the id and whether the record is new.
    std::pair<qint64, bool> writeFileRecord(const YdlFile &file) {
        // The stored digest answers two questions with one read: whether the record exists, and
        // whether its JSON differs from the one in the file. An id of 0 cannot be stored, so no
        // query is needed.
        const std::optional<store_meta::Digest> stored =
            file.id == 0 ? std::nullopt : storedDigest(file.id);
        // A record with a given id that is not stored yet also counts as new. addFile and
        // updateFile then take over the folders the caller's copy names; for a stored record they
        // leave its links as they are.
        const bool isNew = !stored;
        // Packed before anything is written: a JSON too big to be read back is refused whole.
        const std::optional<QByteArray> packed = packIfChanged(file, stored);
        QSqlQuery &q = file.id == 0 ? stmt(insertFile, file_columns::insertSql(false))
                                    : stmt(upsertFile, file_columns::insertSql(true));
        file_columns::bindRecord(q, file);
        if (file.id != 0)
            q.addBindValue(file.id);
        run(q, "store a file");
        const qint64 id = file.id != 0 ? file.id : q.lastInsertId().toLongLong();
        // Comes after the record is written, because writeMetaData fills the display columns with
        // an UPDATE that needs the row to exist.
        if (packed)
            writeMetaData(id, file.metaData, *packed);
        return {id, isNew};
    }

    // The packed info JSON of `file`; none when it equals the stored one (same digest), which
    // is what every progress report sends. Throws LibraryStoreError for a JSON over the limit.
    std::optional<QByteArray> packIfChanged(const YdlFile &file,
                                            const std::optional<store_meta::Digest> &stored) {
        const QString &json = file.metaData;
        // A null text is digested as "", the same form writeMetaData digests, so a record without
        // metadata compares equal to its stored self.
        if (stored && *stored == store_meta::digest(json.isNull() ? QStringLiteral("") : json))
            return std::nullopt;
        std::optional<QByteArray> packed = store_meta::pack(json);
        if (!packed)
            throw LibraryStoreError(tooLargeMessage(file).toStdString());
        return packed;
    }

    QString tooLargeMessage(const YdlFile &file) const {
        return QStringLiteral("\"%1\" was not stored in the library database %2: its "
                              "metadata (%3 characters) is larger than the %4 MB the library "
                              "keeps per item.")
            .arg(file.title, path)
            .arg(file.metaData.size())
            .arg(store_meta::kMaxJsonBytes / (1024 * 1024));
    }

    // Progress reports rewrite the whole record many times a second with the same info JSON:
    // the JSON (up to a megabyte) is packed and written, and its display values extracted, only
    // when its digest differs from the stored one.
    void writeMetaData(qint64 id, const QString &metaData, const QByteArray &packed) {
        // Writes the packed JSON to its own table, then the display values and the digest to the
        // file's row. The digest is what storedDigest compares next time, so both writes belong in
        // one transaction: a digest stored without its JSON would make later reports skip the
        // missing text.
        const QString json = metaData.isNull() ? QStringLiteral("") : metaData;
        const store_meta::Digest digest = store_meta::digest(json);
        QSqlQuery &meta = stmt(replaceMeta, "INSERT OR REPLACE INTO ydl_file_meta(file_id, "
                                            "meta_data) VALUES (?, ?)");
        meta.addBindValue(id);
        meta.addBindValue(packed);
        run(meta, "store a file's metadata");
        // Extracted once at write time, so listings can show title, thumbnail and artist without
        // unpacking a JSON for each row.
        const MetaDisplayFields fields = extractMetaDisplayFields(json);
        QSqlQuery &q = stmt(updateLightColumns,
                            "UPDATE ydl_file SET meta_title = ?, meta_thumbnail = ?, "
                            "meta_artist = ?, meta_length = ?, meta_hash = ? WHERE id = ?");
        q.addBindValue(fields.title.isNull() ? QStringLiteral("") : fields.title);
        q.addBindValue(fields.thumbnail.isNull() ? QStringLiteral("") : fields.thumbnail);
        q.addBindValue(fields.artist.isNull() ? QStringLiteral("") : fields.artist);
        q.addBindValue(digest.length);
        q.addBindValue(digest.hash);
        q.addBindValue(id);
        run(q, "store a file's metadata");
    }

    // The digest of the stored JSON; none when the file is not stored.
    std::optional<store_meta::Digest> storedDigest(qint64 id) {
        QSqlQuery &q =
            stmt(selectDigest, "SELECT meta_length, meta_hash FROM ydl_file WHERE id = ?");
        q.addBindValue(id);
        run(q, "read a file");
        std::optional<store_meta::Digest> out;
        if (q.next())
            out = store_meta::Digest{q.value(0).toLongLong(), q.value(1).toLongLong()};
        // The cached statement outlives this call. Finishing it ends its read, which would
        // otherwise stay open until the statement's next use.
        q.finish();
        return out;
    }

    QString unpackMeta(qint64 id, const QVariant &blob) const {
        // The LEFT JOINs of the callers give NULL for a file that has no metadata row. That is
        // read as an empty JSON object and not as damage.
        if (blob.isNull())
            return QStringLiteral("{}");
        std::optional<QString> json = store_meta::unpack(blob.toByteArray());
        // An unreadable blob is an error here, and the callers decide: getFile logs it and goes on
        // with "{}", while getFileMetaData lets it through.
        if (!json)
            throw LibraryStoreError(
                QStringLiteral("The library database %1 is damaged: the metadata "
                               "of item %2 cannot be read.")
                    .arg(path)
                    .arg(id)
                    .toStdString());
        return *json;
    }

    // Runs a listing query (selecting file_columns::listingSelectList()) on SQLite directly.
    QList<YdlFileListing> listings(const QString &sql, const QList<QVariant> &binds = {}) const {
        store_sql::NativeStatement st(db, path, sql);
        // SQLite numbers placeholders from 1 and the list from 0. A value that is not a QString is
        // bound as an integer, so a fractional number would lose its fraction here.
        for (int i = 0; i < binds.size(); ++i) {
            if (binds[i].typeId() == QMetaType::QString)
                st.bind(i + 1, binds[i].toString());
            else
                st.bind(i + 1, binds[i].toLongLong());
        }
        QList<YdlFileListing> out;
        while (st.next()) {
            YdlFileListing r;
            file_columns::readListing(st, r);
            out.append(std::move(r));
        }
        return out;
    }

    // Folders of a query selecting id, name, image_url, type, parent_folder_id, with their files.
    QList<YdlFolder> folders(QSqlQuery &q, LibraryStore::FolderFiles withFiles) const {
        run(q, "read folders");
        QList<YdlFolder> out;
        while (q.next()) {
            YdlFolder f;
            f.id = q.value(0).toLongLong();
            f.name = q.value(1).toString();
            f.imageUrl = q.value(2).toString();
            f.type = q.value(3).toLongLong();
            f.parentFolderId = q.value(4).toLongLong();
            out.append(f);
        }
        // The files take one further query per folder: 50 folders cost 51 queries in all.
        // FolderFiles::skip avoids that where only the folders' own fields are needed.
        if (withFiles == LibraryStore::FolderFiles::read)
            for (YdlFolder &f : out)
                f.files = filesOf(f.id);
        return out;
    }
};

// ---------------------------------------------------------------------------------------------

std::unique_ptr<LibraryStore> LibraryStore::create() {
    // Refuses an empty resource directory, since a path built from it would be relative to the
    // process's working directory.
    const QString resource = platform::resourceDirectory();
    if (resource.isEmpty())
        throw LibraryStoreError("The library database cannot be opened: the resource directory is "
                                "not known yet.");
    return create(QDir(resource).filePath(QString::fromLatin1(kDirectoryName)));
}

std::unique_ptr<LibraryStore> LibraryStore::create(const QString &directory) {
    return std::unique_ptr<LibraryStore>(new LibraryStore(directory));
}

// Builds a usable store or throws. The directory is checked and created first because SQLite
// creates a missing database file but not its directory. Then the connection is opened, the schema
// is migrated, and the checkpoint hook is installed last, so the migration's own commits start no
// background checkpoint.
LibraryStore::LibraryStore(const QString &directory)
    : d(std::make_unique<Private>())
    , m_directory(directory) {
    d->path = QDir(directory).filePath(QString::fromLatin1(kFileName));
    const QFileInfo dirInfo(directory);
    if (dirInfo.exists() && !dirInfo.isDir())
        throw LibraryStoreError(
            QStringLiteral("The library database cannot be opened: %1 is a file, "
                           "not a directory.")
                .arg(directory)
                .toStdString());
    if (!QDir().mkpath(directory))
        throw LibraryStoreError(
            QStringLiteral("The library database cannot be opened: the directory "
                           "%1 cannot be created.")
                .arg(directory)
                .toStdString());
    d->connectionName = newConnectionName();
    try {
        d->db = openConnection(d->connectionName, d->path);
        store_schema::migrate(d->db, d->path);
        d->installCheckpointHook();
    } catch (...) {
        // The handle is cleared before the name is removed, because Qt warns about a connection
        // that is removed while a handle to it still exists. The destructor does not run for a
        // constructor that threw, so the cleanup has to happen here.
        d->db = QSqlDatabase();
        QSqlDatabase::removeDatabase(d->connectionName);
        throw;
    }
}

LibraryStore::~LibraryStore() {
    // Closing checkpoints the log once more; nothing may start another meanwhile.
    if (d->db.isOpen())
        if (sqlite3 *raw = store_sql::nativeHandle(d->db))
            sqlite3_wal_hook(raw, nullptr, nullptr);
    // The pool thread has a connection of its own and a copy of the path, so it does not touch
    // this object. Waiting keeps it from working on the file while the store closes it.
    d->checkpoint.waitForFinished();
    // The order matters from here on: statements first, then the connection, then the handle, then
    // the name. Each step releases something the next one needs free.
    d->dropStatements();
    d->db.close();
    d->db = QSqlDatabase();
    QSqlDatabase::removeDatabase(d->connectionName);
}

QString LibraryStore::databasePath() const {
    return d->path;
}

// --- Folders ---------------------------------------------------------------------------------

QList<YdlFolder> LibraryStore::getAllFolders(FolderFiles files) const {
    QSqlQuery q = d->query(QStringLiteral(
        "SELECT id, name, image_url, type, parent_folder_id FROM ydl_folder ORDER BY id"));
    return d->folders(q, files);
}

std::optional<YdlFolder> LibraryStore::getFolderById(qint64 id, FolderFiles files) const {
    QSqlQuery q = d->query(QStringLiteral(
        "SELECT id, name, image_url, type, parent_folder_id FROM ydl_folder WHERE id = ?"));
    q.addBindValue(id);
    const QList<YdlFolder> found = d->folders(q, files);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

QList<YdlFolder> LibraryStore::getFoldersByParent(qint64 parentId, Qt::SortOrder order,
                                                  FolderFiles files) const {
    // The sort direction is part of the SQL text because a placeholder can stand for a value only,
    // not for a keyword.
    QSqlQuery q = d->query(
        QStringLiteral("SELECT id, name, image_url, type, parent_folder_id FROM ydl_folder "
                       "WHERE parent_folder_id = ? ORDER BY id ") +
        (order == Qt::AscendingOrder ? QStringLiteral("ASC") : QStringLiteral("DESC")));
    q.addBindValue(parentId);
    return d->folders(q, files);
}

int LibraryStore::ensureRootFolders(const QList<YdlFolder> &roots) {
    // Adds the given roots whose type is missing among the stored folders with parent 0. The read
    // happens inside the transaction, so it and the writes see the same state. With types 1 and 2
    // stored and roots of types 0 to 3 given, two folders are written and 2 is returned.
    Transaction transaction(d->db, d->path, d->transactionDepth);
    const QList<YdlFolder> present = getFoldersByParent(0, Qt::AscendingOrder, FolderFiles::skip);
    int added = 0;
    for (YdlFolder root : roots) {
        const bool typePresent =
            std::any_of(present.cbegin(), present.cend(),
                        [&](const YdlFolder &folder) { return folder.type == root.type; });
        if (typePresent)
            continue;
        // The wanted id may belong to an unrelated folder. Setting it to 0 lets SQLite choose a
        // free one, where the upsert would overwrite that folder's record.
        if (root.id != 0 && d->folderExists(root.id))
            root.id = 0;
        d->writeFolderRecord(root);
        ++added;
    }
    transaction.commit();
    // Signals follow the commit, so a slot that reads the store at once sees the final state and
    // no signal is sent for a change that failed.
    if (added > 0)
        Q_EMIT foldersChanged();
    return added;
}

qint64 LibraryStore::addFolder(YdlFolder &folder) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    const qint64 id = d->writeFolderRecord(folder);
    // The folder's file list is replaced, not extended: old entries are deleted, then the given
    // ones are linked. A folder added again with an empty list therefore ends up with no files.
    QSqlQuery clear = d->query(QStringLiteral("DELETE FROM folder_files WHERE folder_id = ?"));
    clear.addBindValue(id);
    d->run(clear, "store a folder");
    for (qint64 fileId : folder.files)
        d->linkFolderToFile(id, fileId);
    // Read back because ids of files that are not stored were left out and duplicates collapsed.
    // The caller's folder then shows what was really kept.
    const QList<qint64> files = d->filesOf(id);
    transaction.commit();
    // Changed only after the commit, so a failed call leaves the caller's folder as it was.
    folder.id = id;
    folder.files = files;
    Q_EMIT foldersChanged();
    return id;
}

void LibraryStore::deleteFolder(qint64 id) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    // Nothing has been written at this point, so leaving without a commit changes nothing, and no
    // signal is sent for a folder that did not exist.
    if (!d->folderExists(id))
        return;
    // Must be read before the DELETE, because the cascade removes these rows together with the
    // folder.
    const QList<qint64> listedBy =
        d->ids(QStringLiteral("SELECT file_id FROM file_parent_folders WHERE folder_id = ?"), id,
               "read a folder's files");
    QSqlQuery q = d->query(QStringLiteral("DELETE FROM ydl_folder WHERE id = ?"));
    q.addBindValue(id);
    d->run(q, "remove a folder");
    transaction.commit();
    Q_EMIT foldersChanged();
    // The folder no longer appears in the parentFolders of the files that named it.
    if (!listedBy.isEmpty())
        Q_EMIT filesChanged(listedBy.size() == 1 ? listedBy.first() : kSeveralFiles);
}

// --- Files -----------------------------------------------------------------------------------

YdlFile fileWithoutMetadata(const YdlFileListing &listing) {
    YdlFile file;
    file_columns::copyShared(listing, file);
    return file;
}

std::optional<YdlFile> LibraryStore::getFile(qint64 id) const {
    // The LEFT JOIN keeps a file that has no metadata row. The blob is the column after the
    // record's own, so its index is recordColumnCount().
    QSqlQuery q = d->query(QStringLiteral("SELECT %1, m.meta_data FROM ydl_file f "
                                          "LEFT JOIN ydl_file_meta m ON m.file_id = f.id "
                                          "WHERE f.id = ?")
                               .arg(file_columns::recordSelectList()));
    q.addBindValue(id);
    d->run(q, "read a file");
    if (!q.next())
        return std::nullopt;
    YdlFile file;
    file_columns::readRecord(q, file);
    try {
        file.metaData = d->unpackMeta(id, q.value(file_columns::recordColumnCount()));
    } catch (const LibraryStoreError &error) {
        // The item stays usable (listed, paused, deleted) without its metadata rather than
        // every action on it failing; the unreadable blob is replaced on the next write.
        qCWarning(lcStore).noquote() << error.what();
        file.metaData = QStringLiteral("{}");
    }
    // The values have been copied out by now; finishing ends this read before the folder ids are
    // queried.
    q.finish();
    file.parentFolders = d->parentFoldersOf(id);
    return file;
}

QList<YdlFile> LibraryStore::getAllFileInParentFolder(qint64 folderId) const {
    QList<YdlFile> out;
    // Reads each file completely, with its metadata unpacked, in ascending id order.
    // listFilesInFolder gives the same files as light rows in a single query.
    for (qint64 id : d->filesOf(folderId))
        if (std::optional<YdlFile> file = getFile(id))
            out.append(*file);
    return out;
}

int LibraryStore::numberOfItemsInFolder(qint64 folderId) const {
    QSqlQuery q = d->query(QStringLiteral("SELECT count(*) FROM folder_files WHERE folder_id = ?"));
    q.addBindValue(folderId);
    d->run(q, "count a folder's files");
    return q.next() ? q.value(0).toInt() : 0;
}

// Stores the file and files it into the folders, linking both directions. For a file with id 0 and
// the folders 5 (stored) and 0 (new), the new folder is written and gets an id, the file is
// written, and each folder gets one row in either relation table. Folders and file have to exist
// before the links, which is why the loops are separate.
qint64 LibraryStore::addFile(YdlFile &file, const QList<YdlFolder> &folders) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    // Folders that are not stored yet are stored first, so both links can name them. A stored
    // folder's record is not rewritten from the caller's copy, which may be older than the store.
    QList<qint64> folderIds;
    bool foldersWritten = false;
    for (const YdlFolder &folder : folders) {
        qint64 folderId = folder.id;
        // An id that is not stored counts as new as well, and writeFolderRecord keeps that id.
        if (folderId == 0 || !d->folderExists(folderId)) {
            folderId = d->writeFolderRecord(folder);
            // Only a folder written here brings its file list along. For a stored folder the list
            // in the database counts and the caller's is not looked at.
            for (qint64 fileId : folder.files)
                d->linkFolderToFile(folderId, fileId);
            foldersWritten = true;
        }
        folderIds.append(folderId);
    }
    const auto [id, isNew] = d->writeFileRecord(file);
    // The folders named in the file itself count only when the record is new. For a stored file
    // the caller's list may be outdated, and it is replaced by the stored one below.
    if (isNew)
        for (qint64 folderId : file.parentFolders)
            d->linkFileToFolder(id, folderId);
    // Links are only added: a folder copy read before another file was filed into it must not
    // take that file out again.
    for (qint64 folderId : folderIds) {
        d->linkFileToFolder(id, folderId);
        d->linkFolderToFile(folderId, id);
    }
    // Read back after linking, so the caller's file names the folders of this call as well as
    // those it already had.
    const QList<qint64> parentFolders = d->parentFoldersOf(id);
    transaction.commit();
    file.id = id;
    file.parentFolders = parentFolders;
    Q_EMIT filesChanged(id);
    if (!folderIds.isEmpty() || foldersWritten)
        Q_EMIT foldersChanged();
    return id;
}

qint64 LibraryStore::updateFile(YdlFile &file) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    // Writes the record without touching the links of a stored file, which keeps frequent progress
    // reports cheap: an unchanged JSON is neither packed nor written again. Since folders keep
    // their file lists, only filesChanged is emitted.
    const auto [id, isNew] = d->writeFileRecord(file);
    if (isNew)
        for (qint64 folderId : file.parentFolders)
            d->linkFileToFolder(id, folderId);
    transaction.commit();
    file.id = id;
    Q_EMIT filesChanged(id);
    return id;
}

void LibraryStore::deleteFile(qint64 id) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    if (!d->fileExists(id))
        return;
    // Read before the DELETE, since the cascade takes these rows along; afterwards it could no
    // longer be told whether a folder's list had changed.
    const QList<qint64> listedIn =
        d->ids(QStringLiteral("SELECT folder_id FROM folder_files WHERE file_id = ?"), id,
               "read a file's folders");
    // The relation rows of both directions go with the record (foreign keys cascade): every
    // folder that listed the file stops listing it, also one the file itself did not name.
    QSqlQuery q = d->query(QStringLiteral("DELETE FROM ydl_file WHERE id = ?"));
    q.addBindValue(id);
    d->run(q, "remove a file");
    transaction.commit();
    Q_EMIT filesChanged(id);
    if (!listedIn.isEmpty())
        Q_EMIT foldersChanged();
}

void LibraryStore::deleteFiles(const QList<qint64> &ids) {
    // A single id goes through deleteFile so that the signal can name it. For several, listeners
    // get kSeveralFiles once instead of one signal per file.
    if (ids.size() == 1) {
        deleteFile(ids.first());
        return;
    }
    Transaction transaction(d->db, d->path, d->transactionDepth);
    // Both statements are prepared once and bound again by position for each id, which saves
    // parsing them for every deleted file.
    QSqlQuery listed =
        d->query(QStringLiteral("SELECT EXISTS (SELECT 1 FROM folder_files WHERE file_id = ?)"));
    QSqlQuery remove = d->query(QStringLiteral("DELETE FROM ydl_file WHERE id = ?"));
    int removed = 0;
    bool foldersTouched = false;
    for (qint64 id : ids) {
        listed.bindValue(0, id);
        d->run(listed, "read a file's folders");
        // Checked before the file is deleted, for the same reason as in deleteFile. Once one
        // folder is known to be affected, further results no longer matter.
        foldersTouched = foldersTouched || (listed.next() && listed.value(0).toBool());
        listed.finish();
        remove.bindValue(0, id);
        d->run(remove, "remove a file");
        // SQLite counts only the rows the DELETE itself removed, not those that went by cascade,
        // so the value is 1 for a stored file and 0 for an unknown id.
        removed += remove.numRowsAffected() > 0 ? 1 : 0;
    }
    transaction.commit();
    if (removed == 0)
        return;
    Q_EMIT filesChanged(kSeveralFiles);
    if (foldersTouched)
        Q_EMIT foldersChanged();
}

void LibraryStore::updateAllFileInDatabaseToPaused() {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    // The numbers are DownloadStatus values: fetching (0), downloading (1) and processing (5)
    // become paused (2). The SELECT runs first because the rows cannot be told from other paused
    // files after the UPDATE. Both statements must name the same states.
    QSqlQuery select =
        d->query(QStringLiteral("SELECT id FROM ydl_file WHERE status IN (0, 1, 5) ORDER BY id"));
    d->run(select, "read files");
    QList<qint64> changed;
    while (select.next())
        changed.append(select.value(0).toLongLong());
    // Ends the read on ydl_file before the same table is updated.
    select.finish();
    if (changed.isEmpty())
        return;
    QSqlQuery update =
        d->query(QStringLiteral("UPDATE ydl_file SET status = 2 WHERE status IN (0, 1, 5)"));
    d->run(update, "mark unfinished downloads as paused");
    transaction.commit();
    Q_EMIT filesChanged(changed.size() == 1 ? changed.first() : kSeveralFiles);
}

// --- Light listings --------------------------------------------------------------------------

namespace {
QString listingSql(const char *tail) {
    // The tail has to give ydl_file the alias f, as each query built from the listing columns in
    // this code does.
    return QStringLiteral("SELECT %1 ").arg(file_columns::listingSelectList()) +
           QLatin1String(tail);
}
} // namespace

QList<YdlFileListing> LibraryStore::listAllFiles() const {
    return d->listings(listingSql("FROM ydl_file f ORDER BY f.id DESC"));
}

QList<YdlFileListing>
LibraryStore::listFilesWithStatus(DownloadStatus status,
                                  const std::optional<QStringList> &formats) const {
    QString sql = listingSql("FROM ydl_file f WHERE f.status = ?");
    QList<QVariant> binds{static_cast<qint64>(status)};
    if (formats) {
        // No format list means any format, while an empty list means that none is accepted. The
        // second case has no rows and needs no query.
        if (formats->isEmpty())
            return {};
        QStringList marks;
        for (const QString &format : *formats) {
            marks.append(QStringLiteral("?"));
            binds.append(format);
        }
        // One placeholder per format: for mp4 and mkv the text becomes "IN (?,?)", and the binds
        // are the status followed by the two formats, in the order the placeholders appear.
        sql += QStringLiteral(" AND f.format IN (%1)").arg(marks.join(u','));
    }
    sql += QStringLiteral(" ORDER BY f.id DESC");
    return d->listings(sql, binds);
}

QList<YdlFileListing> LibraryStore::listFilesInFolder(qint64 folderId) const {
    return d->listings(listingSql("FROM folder_files r JOIN ydl_file f ON f.id = r.file_id "
                                  "WHERE r.folder_id = ? ORDER BY r.file_id"),
                       {folderId});
}

std::optional<YdlFileListing> LibraryStore::getFileListing(qint64 id) const {
    const QList<YdlFileListing> found =
        d->listings(listingSql("FROM ydl_file f WHERE f.id = ?"), {id});
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

std::optional<QString> LibraryStore::getFileMetaData(qint64 id) const {
    QSqlQuery q = d->query(QStringLiteral(
        "SELECT m.meta_data FROM ydl_file f LEFT JOIN ydl_file_meta m ON m.file_id = f.id "
        "WHERE f.id = ?"));
    q.addBindValue(id);
    d->run(q, "read a file's metadata");
    // None means that the file is not stored. A stored file without a metadata row gives "{}"
    // instead.
    if (!q.next())
        return std::nullopt;
    return d->unpackMeta(id, q.value(0));
}

LibraryStore::PlaybackPosition LibraryStore::playbackPosition(qint64 id) const {
    QSqlQuery q =
        d->query(QStringLiteral("SELECT play_position, play_length FROM ydl_file WHERE id = ?"));
    q.addBindValue(id);
    d->run(q, "read a file's playback position");
    // An unknown file gives a default PlaybackPosition rather than an error.
    if (!q.next())
        return {};
    return {q.value(0).toDouble(), q.value(1).toDouble()};
}

void LibraryStore::setPlaybackPosition(qint64 id, double position, double length) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    QSqlQuery q = d->query(
        QStringLiteral("UPDATE ydl_file SET play_position = ?, play_length = ? WHERE id = ?"));
    // Negative values are stored as 0.
    q.addBindValue(qMax(0.0, position));
    q.addBindValue(qMax(0.0, length));
    q.addBindValue(id);
    d->run(q, "store a file's playback position");
    // SQLite counts the rows an UPDATE matched, even if their values stay the same. So this tells
    // whether the file exists, and setting the same position again still sends the signal.
    const bool changed = q.numRowsAffected() > 0;
    transaction.commit();
    if (changed)
        Q_EMIT filesChanged(id);
}

QString LibraryStore::subtitleChoice(qint64 id) const {
    QSqlQuery q = d->query(QStringLiteral("SELECT subtitle_choice FROM ydl_file WHERE id = ?"));
    q.addBindValue(id);
    d->run(q, "read a file's subtitle choice");
    // A null QString means that the file is not stored, or that the column itself is NULL; a
    // choice written by setSubtitleChoice is stored as "" at the least.
    return q.next() ? q.value(0).toString() : QString();
}

void LibraryStore::setSubtitleChoice(qint64 id, const QString &choice) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    QSqlQuery q = d->query(QStringLiteral("UPDATE ydl_file SET subtitle_choice = ? WHERE id = ?"));
    q.addBindValue(choice.isNull() ? QStringLiteral("") : choice);
    q.addBindValue(id);
    d->run(q, "store a file's subtitle choice");
    const bool changed = q.numRowsAffected() > 0;
    transaction.commit();
    if (changed)
        Q_EMIT filesChanged(id);
}

// --- Windows of a listing --------------------------------------------------------------------

FileListingQuery FileListingQuery::forPlayer(const YdlFolder &folder, Media media) {
    const bool video = media == Media::video;
    // Folders of the types all and download stand for the whole library. A video folder does so
    // for videos and an audio folder for audio. Other combinations, such as audio in a video
    // folder, leave the switch and list only the files filed in that folder.
    switch (folder.folderType()) {
    case YdlFolderType::all:
    case YdlFolderType::download:
        return {video ? Kind::successfulVideo : Kind::successfulAudio};
    case YdlFolderType::video:
        if (video)
            return {Kind::successfulVideo};
        break;
    case YdlFolderType::audio:
        if (!video)
            return {Kind::successfulAudio};
        break;
    default:
        break;
    }
    return {video ? Kind::folderVideos : Kind::folderAudios, folder.id};
}

const QStringList &LibraryStore::videoFormatValues() {
    // The listing filters are built from this list, in this order. SQLite uses a partial index
    // only if the query's filter implies the index's condition, so a changed list has to agree
    // with the index that listingSql names for it.
    static const QStringList formats = {QStringLiteral("mp4"), QStringLiteral("webm"),
                                        QStringLiteral("mkv"), QStringLiteral("avi"),
                                        QStringLiteral("flv")};
    return formats;
}

const QStringList &LibraryStore::audioFormatValues() {
    static const QStringList formats = {QStringLiteral("mp3"), QStringLiteral("m4a"),
                                        QStringLiteral("wav")};
    return formats;
}

namespace {

// The ids a listing shows, as SQL: the table and index it reads, its filter and its order key.
// The filters repeat the partial indexes' conditions (store_schema.cpp) word for word.
struct ListingSql {
    QString from;     // "ydl_file" or "folder_files"
    QString index;    // " INDEXED BY ..." for scans and skips; left out when searching
    QString where;    // never empty
    QString key;      // the id column, which is also the order
    bool descending;  // newest first
    bool bindsFolder; // the filter has one ? for the folder id
};

QString formatList(const QStringList &formats) {
    QStringList quoted;
    // Doubles quotes inside a value, so o'x becomes 'o''x'. The formats are written as literals
    // instead of placeholders so that the filter text can equal the condition of the partial
    // index.
    for (const QString &f : formats)
        quoted.append(u'\'' + QString(f).replace(u'\'', QStringLiteral("''")) + u'\'');
    return quoted.join(QStringLiteral(", "));
}

ListingSql listingSql(const FileListingQuery &query) {
    using Kind = FileListingQuery::Kind;
    // Maps a kind of list to its SQL parts. Lists of the whole library and the two media lists of
    // a folder run newest first; the plain file list of a folder runs by ascending id. INDEXED BY
    // makes SQLite report an error if the named index cannot serve the query, where it would
    // otherwise silently scan the table.
    switch (query.kind) {
    case Kind::everyFile:
        return {QStringLiteral("ydl_file"),
                QStringLiteral(" INDEXED BY ydl_file_newest"),
                QStringLiteral("1"),
                QStringLiteral("id"),
                true,
                false};
    case Kind::successful:
        return {QStringLiteral("ydl_file"),
                QStringLiteral(" INDEXED BY ydl_file_done"),
                QStringLiteral("status = 3"),
                QStringLiteral("id"),
                true,
                false};
    case Kind::successfulVideo:
        return {QStringLiteral("ydl_file"),
                QStringLiteral(" INDEXED BY ydl_file_done_video"),
                QStringLiteral("status = 3 AND format IN (%1)")
                    .arg(formatList(LibraryStore::videoFormatValues())),
                QStringLiteral("id"),
                true,
                false};
    case Kind::successfulAudio:
        return {QStringLiteral("ydl_file"),
                QStringLiteral(" INDEXED BY ydl_file_done_audio"),
                QStringLiteral("status = 3 AND format IN (%1)")
                    .arg(formatList(LibraryStore::audioFormatValues())),
                QStringLiteral("id"),
                true,
                false};
    case Kind::folderFiles:
        return {QStringLiteral("folder_files"), QString(), QStringLiteral("folder_id = ?"),
                QStringLiteral("file_id"),      false,     true};
    case Kind::folderVideos:
    case Kind::folderAudios:
        // The folder's entries joined with the light title table, which carries the status and
        // format: the records themselves (with their command texts) are never read.
        return {QStringLiteral("folder_files JOIN ydl_file_title ON ydl_file_title.id = file_id"),
                QString(),
                QStringLiteral("folder_id = ? AND status = 3 AND format IN (%1)")
                    .arg(formatList(query.kind == Kind::folderVideos
                                        ? LibraryStore::videoFormatValues()
                                        : LibraryStore::audioFormatValues())),
                QStringLiteral("file_id"),
                true,
                true};
    }
    return {};
}

// The ids of the listing with an extra condition, in display order (or reversed).
QString idsSql(const ListingSql &l, const QString &extra, bool reversed, bool useIndex = true) {
    // Reversing flips whichever direction the list has: a newest-first list is read with ASC, an
    // ascending one with DESC.
    const bool descending = l.descending != reversed;
    return QStringLiteral("SELECT %1 FROM %2%3 WHERE %4%5 ORDER BY %1 %6")
        .arg(l.key, l.from, useIndex ? l.index : QString(), l.where,
             extra.isEmpty() ? QString() : QStringLiteral(" AND ") + extra,
             descending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}

// The rows whose ids the subquery selects, in display order.
QString rowsSql(const ListingSql &l, const QString &ids) {
    // The subquery picks a window of ids from the index alone, so only the rows in the window are
    // read from the table. The outer ORDER BY restores display order, also when the subquery ran
    // in reverse.
    return QStringLiteral("SELECT %1 FROM ydl_file f WHERE f.id IN (%2) ORDER BY f.id %3")
        .arg(file_columns::listingSelectList(), ids,
             l.descending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
}

// The page cache of the store's connection once it has searched, in KB: room for the light
// title table of a hundred thousand items (about 7 MB) beside the pages the listings read, so
// each keystroke scans it from memory instead of reading it from the file again. SQLite's
// default (2 MB) stays until the first search, so start-up memory does not grow; the cache only
// grows as pages are read.
constexpr int kSearchCacheKb = 16 * 1024;

// The shortest text the trigram index can answer, in characters.
constexpr int kTrigram = 3;
// A text the index finds in more records than this is matched by a scan instead.
constexpr int kSelectiveMatches = 2000;

} // namespace

int LibraryStore::countListedFiles(const FileListingQuery &query) const {
    const ListingSql l = listingSql(query);
    // Every record: SQLite counts the smallest index's entries without reading any row.
    const QString sql =
        query.kind == FileListingQuery::Kind::everyFile
            ? QStringLiteral("SELECT count(*) FROM ydl_file")
            : QStringLiteral("SELECT count(*) FROM %1%2 WHERE %3").arg(l.from, l.index, l.where);
    store_sql::NativeStatement st(d->db, d->path, sql);
    if (l.bindsFolder)
        st.bind(1, query.folderId);
    // The SQL aggregate returns one row even for an empty list, so the 0 after the colon is only a
    // fallback.
    return st.next() ? int(st.integer(0)) : 0;
}

int LibraryStore::countListedBefore(const FileListingQuery &query, qint64 fileId) const {
    const ListingSql l = listingSql(query);
    // Counts the entries shown in front of fileId, which is its row number from 0. In the
    // newest-first list 9, 7, 4, 2 the ids above 4 are 9 and 7, so file 4 is at row 2. An id that
    // is not listed gives the row it would have.
    store_sql::NativeStatement st(
        d->db, d->path,
        QStringLiteral("SELECT count(*) FROM %1%2 WHERE %3 AND %4 %5 ?")
            .arg(l.from, l.index, l.where, l.key,
                 l.descending ? QStringLiteral(">") : QStringLiteral("<")));
    // The folder's placeholder is part of the filter and so comes first in the text. The counter
    // moves the next index on when the kind has no folder.
    int at = 1;
    if (l.bindsFolder)
        st.bind(at++, query.folderId);
    st.bind(at, fileId);
    return st.next() ? int(st.integer(0)) : 0;
}

QList<YdlFileListing> LibraryStore::listFilesAt(const FileListingQuery &query, int offset,
                                                int limit, int total) const {
    if (limit <= 0 || offset < 0)
        return {};
    const ListingSql l = listingSql(query);
    // Skipping rows walks the index; from the nearer end there are fewer to skip.
    const bool fromEnd = total >= 0 && total - (offset + limit) < offset;
    // With total 1000, offset 900 and limit 50, only 1000 - 950 = 50 rows follow the window, fewer
    // than the 900 in front of it, so 50 are skipped from the end. The result is right only if
    // total is the list's current length.
    const int skip = fromEnd ? std::max(0, total - (offset + limit)) : offset;
    // The last window may be short: with total 1000, offset 980 and limit 50, skip becomes 0 and
    // take is min(50, 20) = 20. Without this, reading from the end would return 30 rows that
    // belong before the window. An offset past the end gives zero or less and returns nothing.
    const int take = fromEnd ? std::min(limit, total - offset) : limit;
    if (take <= 0)
        return {};
    QList<QVariant> binds;
    if (l.bindsFolder)
        binds.append(query.folderId);
    // The order follows the text: the folder's placeholder in the filter, then LIMIT, then OFFSET.
    binds.append(qint64(take));
    binds.append(qint64(skip));
    return d->listings(
        rowsSql(l, idsSql(l, QString(), fromEnd) + QStringLiteral(" LIMIT ? OFFSET ?")), binds);
}

QList<qint64> LibraryStore::listedFileIds(const FileListingQuery &query) const {
    // Reads the ids alone, in display order, without touching the record rows.
    const ListingSql l = listingSql(query);
    store_sql::NativeStatement st(d->db, d->path, idsSql(l, QString(), false));
    if (l.bindsFolder)
        st.bind(1, query.folderId);
    QList<qint64> out;
    while (st.next())
        out.append(st.integer(0));
    return out;
}

QList<YdlFileListing> LibraryStore::listFilesAfter(const FileListingQuery &query, qint64 fileId,
                                                   int limit) const {
    const ListingSql l = listingSql(query);
    QList<QVariant> binds;
    if (l.bindsFolder)
        binds.append(query.folderId);
    binds.append(fileId);
    binds.append(qint64(limit));
    // Continues from an id instead of an offset, so the index is entered right at that place
    // however deep in the list it lies, and rows added or removed elsewhere do not shift the
    // window. fileId itself is not returned and need not exist.
    const QString after = l.key + (l.descending ? QStringLiteral(" < ?") : QStringLiteral(" > ?"));
    return d->listings(rowsSql(l, idsSql(l, after, false) + QStringLiteral(" LIMIT ?")), binds);
}

QList<YdlFileListing> LibraryStore::listFilesBefore(const FileListingQuery &query, qint64 fileId,
                                                    int limit) const {
    const ListingSql l = listingSql(query);
    QList<QVariant> binds;
    if (l.bindsFolder)
        binds.append(query.folderId);
    binds.append(fileId);
    binds.append(qint64(limit));
    // The ids are read away from fileId, in reverse, so that LIMIT keeps the nearest ones. In the
    // list 9, 7, 4, 2 with fileId 2 and limit 2 the subquery gives 4 and 7, shown as 7, 4. In
    // display order it would have kept 9 and 7.
    const QString before = l.key + (l.descending ? QStringLiteral(" > ?") : QStringLiteral(" < ?"));
    return d->listings(rowsSql(l, idsSql(l, before, true) + QStringLiteral(" LIMIT ?")), binds);
}

QList<qint64> LibraryStore::searchListedFiles(const FileListingQuery &query,
                                              const QString &typed) const {
    // The search copy of the titles and its index hold them folded: so is the text.
    const QString text = foldForSearch(typed);
    // A negative cache_size is a number of KB to SQLite, a positive one a number of pages. The
    // setting lasts as long as the connection, so it is made once.
    if (!d->searchCacheSized) {
        store_sql::execDirect(d->db, d->path,
                              QStringLiteral("PRAGMA cache_size = -%1").arg(kSearchCacheKb));
        d->searchCacheSized = true;
    }
    const ListingSql l = listingSql(query);
    // The light title table carries the filter columns, so the search reads nothing else.
    QString filter =
        l.bindsFolder
            ? QStringLiteral("t.id IN (SELECT file_id FROM folder_files WHERE folder_id = ?)")
            : QString(l.where)
                  .replace(QStringLiteral("status"), QStringLiteral("t.status"))
                  .replace(QStringLiteral("format"), QStringLiteral("t.format"));
    // For a folder the filter above replaced the whole of l.where, status and format included. The
    // two media kinds therefore need those conditions added again, now on the title table.
    if (query.kind == FileListingQuery::Kind::folderVideos ||
        query.kind == FileListingQuery::Kind::folderAudios)
        filter += QStringLiteral(" AND t.status = 3 AND t.format IN (%1)")
                      .arg(formatList(query.kind == FileListingQuery::Kind::folderVideos
                                          ? videoFormatValues()
                                          : audioFormatValues()));
    // One quoted phrase: its trigrams in a row, which is the text as a substring. Quotes are
    // doubled; nothing else inside a phrase has a meaning to the query syntax.
    const QString phrase = u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
    bool selective = false;
    // Trigrams are made of whole characters, while QString counts UTF-16 units. An emoji takes two
    // units, so the length is measured after conversion to UCS-4.
    if (text.toUcs4().size() >= kTrigram) {
        // The index answers a rare text at once but walks long lists for a common one (a word
        // most titles share); a bounded probe tells them apart, and a common text is then
        // matched by scanning the light titles, which costs less than the index's lists.
        store_sql::NativeStatement probe(
            d->db, d->path,
            QStringLiteral("SELECT count(*) FROM (SELECT rowid FROM ydl_file_search WHERE "
                           "ydl_file_search MATCH ? LIMIT %1)")
                .arg(kSelectiveMatches));
        probe.bind(1, phrase);
        // The inner LIMIT stops the probe at 2000 matches. A count of 1999 or less is therefore
        // exact and uses the index, while a count of 2000 means that or more and leads to the
        // scan.
        selective = probe.next() && probe.integer(0) < kSelectiveMatches;
    }
    // Either way each candidate is checked with the lists' own rule.
    QString sql = QStringLiteral("SELECT t.id FROM ydl_file_title t WHERE %1 AND "
                                 "reelvault_contains(t.title, t.meta_title, ?)")
                      .arg(filter);
    // The index condition only narrows the candidates. reelvault_contains stays in the query in
    // both cases, so the choice affects speed and not the result.
    if (selective)
        sql += QStringLiteral(" AND t.id IN (SELECT rowid FROM ydl_file_search WHERE "
                              "ydl_file_search MATCH ?)");
    sql += l.descending ? QStringLiteral(" ORDER BY t.id DESC") : QStringLiteral(" ORDER BY t.id");
    store_sql::NativeStatement st(d->db, d->path, sql);
    // Placeholders are numbered in text order: the folder in the filter, then the text for
    // reelvault_contains, then the phrase for MATCH. The last one exists only when the index is
    // used.
    int at = 1;
    if (l.bindsFolder)
        st.bind(at++, query.folderId);
    st.bind(at++, text);
    if (selective)
        st.bind(at, phrase);
    QList<qint64> out;
    while (st.next())
        out.append(st.integer(0));
    return out;
}

QList<YdlFileListing> LibraryStore::getFileListings(const QList<qint64> &ids) const {
    // An empty list would otherwise still run a query just to find nothing.
    if (ids.isEmpty())
        return {};
    QStringList marks;
    QList<QVariant> binds;
    for (qint64 id : ids) {
        // Each id takes one placeholder, and SQLite limits their number per statement, so ids has
        // to stay below that limit.
        marks.append(QStringLiteral("?"));
        binds.append(id);
    }
    QList<YdlFileListing> found =
        d->listings(listingSql("FROM ydl_file f WHERE f.id IN (") + marks.join(u',') + u')', binds);
    // IN returns rows in no promised order. The hash maps an id to its position in found, so the
    // result can follow the order of ids: for 7, 3, 9 with 3 deleted it holds 7 and 9.
    QHash<qint64, qsizetype> at;
    for (qsizetype i = 0; i < found.size(); ++i)
        at.insert(found[i].id, i);
    QList<YdlFileListing> out;
    out.reserve(found.size());
    for (qint64 id : ids)
        if (const auto it = at.constFind(id); it != at.cend())
            out.append(found[*it]);
    return out;
}

bool LibraryStore::isFileInFolder(qint64 folderId, qint64 fileId) const {
    store_sql::NativeStatement st(
        d->db, d->path,
        QStringLiteral("SELECT 1 FROM folder_files WHERE folder_id = ? AND file_id = ?"));
    st.bind(1, folderId);
    st.bind(2, fileId);
    return st.next();
}

bool LibraryStore::isPathUsedByOtherFile(const QString &path, qint64 exceptId) const {
    // An empty path names no file on disk, so records that lack a path do not count as sharing
    // one.
    if (path.isEmpty())
        return false;
    store_sql::NativeStatement st(
        d->db, d->path,
        QStringLiteral("SELECT 1 FROM ydl_file WHERE path = ? AND path <> '' AND id <> ? LIMIT 1"));
    st.bind(1, path);
    st.bind(2, exceptId);
    return st.next();
}

// --- The options row -------------------------------------------------------------------------

std::optional<SettingDownload> LibraryStore::getSettingDownload(qint64 id) const {
    QSqlQuery q = d->query(QStringLiteral(
        "SELECT id, start_time, end_time, use_start_time, use_end_time, dl_video, dl_audio, "
        "dl_thumbnail, dl_subtitles, v_size, a_bitrate, v_format, a_format, sponsor_block, "
        "is_download_ydl, subtitle_languages, subtitle_auto, subtitle_mode FROM setting_download "
        "WHERE id = ?"));
    q.addBindValue(id);
    d->run(q, "read the download options");
    if (!q.next())
        return std::nullopt;
    // Keeps NULL apart from "": NULL becomes none and an empty text stays a present value.
    // optionalText makes the same distinction when writing.
    auto optText = [&](int i) -> std::optional<QString> {
        const QVariant v = q.value(i);
        if (v.isNull())
            return std::nullopt;
        return v.toString();
    };
    SettingDownload s;
    s.id = q.value(0).toLongLong();
    s.startTime = optText(1);
    s.endTime = optText(2);
    s.useStartTime = q.value(3).toBool();
    s.useEndTime = q.value(4).toBool();
    s.dlVideo = q.value(5).toBool();
    s.dlAudio = q.value(6).toBool();
    s.dlThumbnail = q.value(7).toBool();
    s.dlSubtitles = q.value(8).toBool();
    s.vSize = q.value(9).toString();
    s.aBitrate = q.value(10).toString();
    s.vFormat = optText(11);
    s.aFormat = optText(12);
    s.sponsorBlock = q.value(13).toBool();
    // The member is left unset for NULL, so a value that was never stored differs from a stored
    // false.
    if (!q.value(14).isNull())
        s.isDownloadYdl = q.value(14).toBool();
    s.subtitleLanguages = q.value(15).toString();
    s.autoCaptions = q.value(16).toBool();
    s.subtitleMode = q.value(17).toString();
    return s;
}

namespace {
// Binds by position, so the sequence must match the column list of kPutSetting. Texts that are not
// optional go in as "" when null, because a null QString would be bound as NULL.
void bindSetting(QSqlQuery &q, const SettingDownload &s) {
    q.addBindValue(s.id);
    q.addBindValue(optionalText(s.startTime));
    q.addBindValue(optionalText(s.endTime));
    q.addBindValue(s.useStartTime);
    q.addBindValue(s.useEndTime);
    q.addBindValue(s.dlVideo);
    q.addBindValue(s.dlAudio);
    q.addBindValue(s.dlThumbnail);
    q.addBindValue(s.dlSubtitles);
    q.addBindValue(s.vSize.isNull() ? QStringLiteral("") : s.vSize);
    q.addBindValue(s.aBitrate.isNull() ? QStringLiteral("") : s.aBitrate);
    q.addBindValue(optionalText(s.vFormat));
    q.addBindValue(optionalText(s.aFormat));
    q.addBindValue(s.sponsorBlock);
    q.addBindValue(s.isDownloadYdl ? QVariant(*s.isDownloadYdl)
                                   : QVariant(QMetaType(QMetaType::Bool)));
    q.addBindValue(s.subtitleLanguages.isNull() ? QStringLiteral("") : s.subtitleLanguages);
    q.addBindValue(s.autoCaptions);
    q.addBindValue(s.subtitleMode.isNull() ? QStringLiteral("") : s.subtitleMode);
}

// ImportWriter::writeSetting reuses this text and swaps its first words for INSERT OR IGNORE. If
// the wording at the start changes, that replacement finds nothing and an import would overwrite
// the stored options.
constexpr auto kPutSetting =
    "INSERT OR REPLACE INTO setting_download(id, start_time, end_time, use_start_time, "
    "use_end_time, dl_video, dl_audio, dl_thumbnail, dl_subtitles, v_size, a_bitrate, v_format, "
    "a_format, sponsor_block, is_download_ydl, subtitle_languages, subtitle_auto, subtitle_mode) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
} // namespace

void LibraryStore::putSettingDownload(const SettingDownload &setting) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    QSqlQuery q = d->query(QString::fromLatin1(kPutSetting));
    bindSetting(q, setting);
    d->run(q, "store the download options");
    transaction.commit();
    Q_EMIT settingDownloadChanged();
}

// --- Legacy import ---------------------------------------------------------------------------

namespace {
// The parts of an import that can be worked out without the database: packed JSON, display values
// and digest. That makes them fit for pool threads, which may not use the writer's connection.
struct PreparedMeta {
    std::optional<QByteArray> packed; // none: over the size limit
    MetaDisplayFields fields;
    store_meta::Digest digest;
};

// Runs on a pool thread and handles the files from begin up to but not including end. It only
// reads the shared list and returns its own vector, so several slices can run at once without a
// lock. The results keep the order of the files.
std::vector<PreparedMeta> prepareMetaBatch(const QList<YdlFile> *files, qsizetype begin,
                                           qsizetype end) {
    std::vector<PreparedMeta> out;
    out.reserve(size_t(end - begin));
    for (qsizetype i = begin; i < end; ++i) {
        const QString &json = (*files)[i].metaData;
        out.push_back(
            {store_meta::pack(json), extractMetaDisplayFields(json), store_meta::digest(json)});
    }
    return out;
}
// Packing and scanning the JSONs is most of an import's work: the next batch is prepared on the
// other cores (split among them) while the current one is written.
class MetaPipeline final {
public:
    struct Batch {
        // Points into a slot of the pipeline and not to a copy, so it becomes invalid when the
        // slot is filled again.
        const QList<YdlFile> *files;
        std::vector<PreparedMeta> meta;
    };

    explicit MetaPipeline(const std::function<QList<YdlFile>()> &source)
        : m_source(source) {
        // The first batch is fetched and its preparation started at once. The source is called
        // only from the constructor and next(), so it runs on the importing thread and needs no
        // locking of its own.
        m_slots[m_preparing] = m_source();
        start();
    }
    ~MetaPipeline() {
        for (auto &future : m_futures) // they read the batch slots
            future.waitForFinished();
    }
    MetaPipeline(const MetaPipeline &) = delete;
    MetaPipeline &operator=(const MetaPipeline &) = delete;

    // The next batch with its prepared metadata, valid until the next call; none at the end.
    std::optional<Batch> next() {
        // An empty batch marks the end. It is not replaced, so further calls return none as well
        // and the source is not asked again.
        if (m_slots[m_preparing].isEmpty())
            return std::nullopt;
        const int ready = m_preparing;
        Batch batch{&m_slots[ready], {}};
        batch.meta.reserve(size_t(m_slots[ready].size()));
        // result() waits for a slice that is still running. The futures are visited in the order
        // the slices were cut, so meta[i] belongs to (*files)[i].
        for (auto &future : m_futures) {
            std::vector<PreparedMeta> part = future.result();
            std::move(part.begin(), part.end(), std::back_inserter(batch.meta));
        }
        m_futures.clear();
        // Switches between slot 0 and slot 1. The slot filled next is the one handed out by the
        // previous call, while the batch returned now stays untouched.
        m_preparing = 1 - ready;
        m_slots[m_preparing] = m_source();
        start();
        return batch;
    }

private:
    void start() {
        const QList<YdlFile> &list = m_slots[m_preparing];
        const qsizetype parts = std::max(1, QThread::idealThreadCount());
        const qsizetype count = list.size();
        // Rounds up so that no file is left over: 64 files on 8 threads give steps of 8, and 10
        // files give (10 + 7) / 8 = 2, so five tasks. The minimum of 1 keeps the loop advancing.
        const qsizetype step = std::max<qsizetype>(1, (count + parts - 1) / parts);
        for (qsizetype from = 0; from < count; from += step)
            m_futures.append(
                QtConcurrent::run(&prepareMetaBatch, &list, from, std::min(from + step, count)));
    }

    // A reference and not a copy, so the function passed in has to outlive the pipeline.
    const std::function<QList<YdlFile>()> &m_source;
    // The running tasks hold a pointer to one of these lists. A fixed array keeps their addresses
    // stable, and copying is disabled for the same reason.
    QList<YdlFile> m_slots[2];
    int m_preparing = 0;
    QList<QFuture<std::vector<PreparedMeta>>> m_futures;
};

// Writes an import into the open transaction. Nothing stored is replaced or unlinked: an
// imported record whose id the library already uses gets a new id (its links follow it), an
// imported root folder joins the stored root folder of its kind, and the stored options row
// stays. So an import tried again after files were added since (an earlier attempt that
// failed half-way left nothing) loses none of them.
class ImportWriter final {
public:
    ImportWriter(const QSqlDatabase &db, const QString &path, int total,
                 std::function<void(int, int)> progress)
        : m_db(db)
        , m_path(path)
        , m_total(total)
        , m_progress(std::move(progress)) {
        report();
        store_sql::NativeStatement files(db, path, QStringLiteral("SELECT id FROM ydl_file"));
        while (files.next()) {
            m_storedFileIds.insert(files.integer(0));
            m_highestFileId = std::max(m_highestFileId, files.integer(0));
        }
        // The sequence also remembers ids of files deleted since. Starting above it keeps a
        // renumbered import from reusing the id of a file that once existed.
        m_highestFileId = std::max(m_highestFileId, sequence("ydl_file"));
    }

    void writeSetting(const std::optional<SettingDownload> &setting) {
        if (!setting)
            return;
        // With INSERT OR IGNORE an options row that has the same id wins over the imported one.
        QSqlQuery q = prepare(
            m_db, m_path,
            QString::fromLatin1(kPutSetting)
                .replace(QStringLiteral("INSERT OR REPLACE"), QStringLiteral("INSERT OR IGNORE")));
        bindSetting(q, *setting);
        exec(q, m_path, QStringLiteral("import the library (options)"));
    }

    // Works in three steps: collect the stored ids and roots, decide the library id of each
    // imported folder, then insert. The result in m_folderIds is needed by writeFiles and
    // linkFolders, so this has to run before them.
    void writeFolders(const QList<YdlFolder> &folders) {
        QSet<qint64> storedIds;
        QHash<qint64, qint64> storedRoots; // type -> id of the first root folder of that type
        qint64 nextId = sequence("ydl_folder");
        {
            // The block around this statement ends the read before the inserts into the same table
            // begin.
            store_sql::NativeStatement stored(
                m_db, m_path,
                QStringLiteral("SELECT id, type, parent_folder_id FROM ydl_folder ORDER BY id"));
            while (stored.next()) {
                const qint64 id = stored.integer(0);
                storedIds.insert(id);
                nextId = std::max(nextId, id);
                // A parent id of 0 marks a root. The rows come in id order, so the lowest id of
                // each type is kept.
                if (stored.integer(2) == 0 && !storedRoots.contains(stored.integer(1)))
                    storedRoots.insert(stored.integer(1), id);
            }
        }
        // Raises nextId above the imported ids before one is handed out. With stored ids up to 7
        // and imported folders 3 and 9, nextId is 9; if 3 is taken by another folder it becomes
        // 10, and 9 keeps its id. Counting on from 7 could have given a new id that a later import
        // needs.
        for (const YdlFolder &f : folders) {
            requireId(f.id, "folder");
            nextId = std::max(nextId, f.id);
        }
        QList<const YdlFolder *> written;
        for (const YdlFolder &f : folders) {
            if (m_folderIds.contains(f.id))
                continue; // listed twice: the first one counts
            const std::optional<YdlFolderType> type = folderTypeFromValue(f.type);
            // A type without a known meaning is not treated as a root, nor is defaultFolder, so
            // such top-level folders are imported as folders of their own instead of being merged.
            const bool root =
                f.parentFolderId == 0 && type && *type != YdlFolderType::defaultFolder;
            if (root && storedRoots.contains(f.type)) {
                // No row is written for a merged root. The stored folder keeps its name and image,
                // and the mapping sends the imported files and subfolders to it.
                m_folderIds.insert(f.id, storedRoots.value(f.type));
                continue;
            }
            m_folderIds.insert(f.id, storedIds.contains(f.id) ? ++nextId : f.id);
            written.append(&f);
        }
        store_sql::NativeStatement insert(
            m_db, m_path,
            QStringLiteral("INSERT INTO ydl_folder(id, name, image_url, type, parent_folder_id) "
                           "VALUES (?, ?, ?, ?, ?)"));
        // Inserting waits until the mapping is complete, because a folder may be listed before its
        // parent and needs the parent's final id.
        for (const YdlFolder *f : std::as_const(written)) {
            insert.bind(1, m_folderIds.value(f->id));
            insert.bind(2, f->name);
            insert.bind(3, f->imageUrl);
            insert.bind(4, f->type);
            // A parent that is not part of the import keeps its number. This also carries 0
            // through for roots, since requireId keeps 0 out of the mapping.
            insert.bind(5, m_folderIds.value(f->parentFolderId, f->parentFolderId));
            insert.run(QStringLiteral("import the library (folder)"));
        }
        // Merged and repeated folders count too, because the total was computed from the full
        // list.
        m_done += int(folders.size());
        report();
    }

    void writeFiles(const std::function<QList<YdlFile>()> &nextFiles) {
        store_sql::NativeStatement insert(
            m_db, m_path,
            QStringLiteral(
                "INSERT INTO ydl_file(id, title, path, url, format, video_quality, updated_at, "
                "percent_downloaded, status, error, duration, command_info, command_download, "
                "command_format_and_cut, meta_title, meta_thumbnail, meta_artist, meta_length, "
                "meta_hash) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        store_sql::NativeStatement meta(
            m_db, m_path,
            QStringLiteral("INSERT INTO ydl_file_meta(file_id, meta_data) VALUES (?, ?)"));
        store_sql::NativeStatement link(
            m_db, m_path,
            QStringLiteral("INSERT OR IGNORE INTO file_parent_folders(file_id, folder_id) "
                           "VALUES (?, ?)"));
        // Writes one file under the given library id: the record with its display values, the
        // packed JSON, then the links to its folders. The record comes first because the other
        // rows refer to it.
        auto write = [&](const YdlFile &f, qint64 id, const PreparedMeta &prepared) {
            insert.bind(1, id);
            insert.bind(2, f.title);
            insert.bind(3, f.path);
            insert.bind(4, f.url);
            insert.bind(5, f.format);
            insert.bind(6, f.videoQuality);
            insert.bind(7, f.updatedAt);
            insert.bind(8, f.percentDownloaded);
            insert.bind(9, f.status);
            insert.bind(10, f.error);
            insert.bind(11, f.duration);
            insert.bind(12, f.commandInfo);
            insert.bind(13, f.commandDownload);
            insert.bind(14, f.commandFormatAndCut);
            insert.bind(15, prepared.fields.title);
            insert.bind(16, prepared.fields.thumbnail);
            insert.bind(17, prepared.fields.artist);
            insert.bind(18, prepared.digest.length);
            insert.bind(19, prepared.digest.hash);
            insert.run(QStringLiteral("import the library (file)"));
            // Throwing here abandons the whole import. The rows written so far belong to the open
            // transaction, which is then not committed.
            if (!prepared.packed)
                throw LibraryStoreError(
                    QStringLiteral("The library could not be imported: the metadata of item %1 "
                                   "is larger than the %2 MB the library keeps per item.")
                        .arg(f.id)
                        .arg(store_meta::kMaxJsonBytes / (1024 * 1024))
                        .toStdString());
            meta.bind(1, id);
            meta.bindBlob(2, *prepared.packed);
            meta.run(QStringLiteral("import the library (file metadata)"));
            for (qint64 folderId : f.parentFolders) {
                const auto folder = m_folderIds.constFind(folderId);
                if (folder == m_folderIds.cend())
                    continue; // not part of the import: it names nothing here
                link.bind(1, id);
                link.bind(2, *folder);
                link.run(QStringLiteral("import the library (file folders)"));
            }
            ++m_done;
            // The last file is not reported here. finish() does that after the commit, so progress
            // reaches the total only when the data is really stored.
            if (m_done < m_total)
                report();
        };

        // Records whose id is taken wait until every other id of the import is known, so
        // their new ids clash with nothing imported after them.
        struct Deferred {
            YdlFile file;
            PreparedMeta meta;
        };
        std::vector<Deferred> deferred;
        MetaPipeline pipeline(nextFiles);
        while (const auto batch = pipeline.next()) {
            const QList<YdlFile> &files = *batch->files;
            for (qsizetype i = 0; i < files.size(); ++i) {
                const YdlFile &f = files[i];
                requireId(f.id, "file");
                // A repeated file stops the import, unlike a repeated folder, because its second
                // record could differ and neither can be preferred.
                if (m_fileIds.contains(f.id))
                    throw LibraryStoreError(
                        QStringLiteral("The library could not be imported: the file id %1 is "
                                       "given twice.")
                            .arg(f.id)
                            .toStdString());
                m_highestFileId = std::max(m_highestFileId, f.id);
                if (m_storedFileIds.contains(f.id)) {
                    // The 0 only reserves the entry, so a later duplicate of this id is noticed.
                    // The loop after the batches puts the final id in before linkFolders reads it.
                    m_fileIds.insert(f.id, 0);
                    // A copy is needed because the batch's slot is filled again by a later call of
                    // next(). Dropping the JSON keeps the waiting records small.
                    YdlFile kept = f;
                    kept.metaData.clear(); // packed already
                    deferred.push_back({std::move(kept), std::move(batch->meta[size_t(i)])});
                    continue;
                }
                m_fileIds.insert(f.id, f.id);
                write(f, f.id, batch->meta[size_t(i)]);
            }
        }
        for (const Deferred &d : deferred) {
            // With stored files 1 to 5 and imported ids 4, 6 and 12, file 4 waits, the highest id
            // becomes 12, and file 4 is stored as 13.
            const qint64 id = ++m_highestFileId;
            m_fileIds.insert(d.file.id, id);
            write(d.file, id, d.meta);
        }
    }

    // Both relations as given, mapped to the ids the records got; an entry naming a record the
    // import does not hold refers to nothing and is left out.
    void linkFolders(const QList<YdlFolder> &folders) {
        store_sql::NativeStatement link(
            m_db, m_path,
            QStringLiteral("INSERT OR IGNORE INTO folder_files(folder_id, file_id) VALUES (?, ?)"));
        for (const YdlFolder &f : folders) {
            // Needs both mappings complete, so it runs after writeFolders and writeFiles. For a
            // merged root the value is the stored folder's id, so the imported files join those
            // already listed there. OR IGNORE passes over entries given twice.
            const qint64 folderId = m_folderIds.value(f.id);
            for (qint64 fileId : f.files) {
                const auto file = m_fileIds.constFind(fileId);
                if (file == m_fileIds.cend())
                    continue;
                link.bind(1, folderId);
                link.bind(2, *file);
                link.run(QStringLiteral("import the library (folder files)"));
            }
        }
    }

    void writeMarker(const QString &marker) {
        store_sql::NativeStatement q(
            m_db, m_path,
            QStringLiteral("INSERT OR REPLACE INTO store_meta(key, value) VALUES (?, ?)"));
        // The prefix keeps import markers apart from the notes that share this table. Written in
        // the import's own transaction, the marker exists exactly when the imported data does.
        q.bind(1, QString(QStringLiteral("import:") + marker));
        q.bind(2, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
        q.run(QStringLiteral("import the library (marker)"));
    }

    void finish() {
        m_done = m_total;
        report();
    }

private:
    // Reports after each hundredth of the total: with 5000 records after 50 or more new ones, with
    // fewer than 200 after each one. The final state is reported in any case.
    void report() {
        // About a hundred reports, whatever the size of the library.
        if (m_progress &&
            (m_done == m_total || m_done - m_lastReported >= std::max(1, m_total / 100))) {
            m_lastReported = m_done;
            m_progress(m_done, m_total);
        }
    }

    static void requireId(qint64 id, const char *kind) {
        // Ids of 0 and below are refused, because 0 stands for a missing parent and for an id
        // still to be assigned.
        if (id <= 0)
            throw LibraryStoreError(QStringLiteral("The library could not be imported: a %1 "
                                                   "has the invalid id %2.")
                                        .arg(QLatin1String(kind))
                                        .arg(id)
                                        .toStdString());
    }

    // The highest id an AUTOINCREMENT table has handed out (0 when none).
    qint64 sequence(const char *table) const {
        // SQLite keeps this table for AUTOINCREMENT columns and adds a table's row with its first
        // insert, so a missing row means that no id has been handed out.
        store_sql::NativeStatement q(
            m_db, m_path, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"));
        q.bind(1, QString::fromLatin1(table));
        return q.next() ? q.integer(0) : 0;
    }

    // A copy of the handle, which keeps the connection in use. The writer has to be destroyed
    // before a worker's connection is removed.
    QSqlDatabase m_db;
    QString m_path;
    int m_total;
    int m_done = 0;
    int m_lastReported = -1;
    std::function<void(int, int)> m_progress;
    QSet<qint64> m_storedFileIds;
    qint64 m_highestFileId = 0;
    // Filled by writeFolders. A missing key means that the folder is not part of the import.
    QHash<qint64, qint64> m_folderIds; // imported id -> id in the library
    QHash<qint64, qint64> m_fileIds;   // imported id -> id in the library
};
} // namespace

bool LibraryStore::hasImportMarker(const QString &marker) const {
    // The marker is committed together with its import, so a found row means that the import was
    // completed.
    QSqlQuery q = d->query(QStringLiteral("SELECT 1 FROM store_meta WHERE key = ?"));
    q.addBindValue(QString(QStringLiteral("import:") + marker));
    d->run(q, "read the import markers");
    return q.next();
}

// None means that the note was never written; a note stored with an empty text comes back as a
// present empty value.
std::optional<QString> LibraryStore::importNote(const QString &key) const {
    QSqlQuery q = d->query(QStringLiteral("SELECT value FROM store_meta WHERE key = ?"));
    q.addBindValue(QString(QStringLiteral("note:") + key));
    d->run(q, "read the import notes");
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

void LibraryStore::putImportNote(const QString &key, const QString &value) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    QSqlQuery q =
        d->query(QStringLiteral("INSERT OR REPLACE INTO store_meta(key, value) VALUES (?, ?)"));
    q.addBindValue(QString(QStringLiteral("note:") + key));
    q.addBindValue(value.isNull() ? QStringLiteral("") : value);
    d->run(q, "record an import note");
    transaction.commit();
}

namespace {
// The page cache an import works with, in KB.
constexpr int kImportCacheKb = 16 * 1024;

// Sets a pragma of a connection for a scope. With `restore` the connection gets its previous
// value back at the end: the store's own connection; a worker's is closed afterwards anyway.
class ScopedPragma final {
public:
    ScopedPragma(const QSqlDatabase &db, const QString &path, const QString &name, qint64 value,
                 bool restore)
        : m_db(db)
        , m_name(name) {
        if (restore) {
            store_sql::NativeStatement current(db, path, QStringLiteral("PRAGMA ") + name);
            m_previous = current.next() ? std::optional<qint64>(current.integer(0)) : std::nullopt;
        }
        store_sql::execDirect(db, path, QStringLiteral("PRAGMA %1 = %2").arg(name).arg(value));
    }
    // A failure is only logged, because an exception leaving a destructor during unwinding would
    // end the program.
    ~ScopedPragma() {
        if (!m_previous)
            return;
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("PRAGMA %1 = %2").arg(m_name).arg(*m_previous)))
            qCWarning(lcStore) << "library store: the import's" << m_name
                               << "stays:" << q.lastError().text();
    }
    ScopedPragma(const ScopedPragma &) = delete;
    ScopedPragma &operator=(const ScopedPragma &) = delete;

private:
    QSqlDatabase m_db;
    QString m_name;
    std::optional<qint64> m_previous;
};

// Runs on a pool thread with a connection of its own. PASSIVE: readers and writers go on.
void checkpointInBackground(const QString &path) {
    const QString name = newConnectionName();
    try {
        // The store's connection may not be used from a pool thread, since Qt ties a connection to
        // the thread that opened it. SQLite coordinates the two connections through the file.
        QSqlDatabase db = openConnection(name, path);
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")))
            qCWarning(lcStore) << "library store: the checkpoint failed:" << q.lastError().text();
        // The query is released before the connection is closed, and db itself goes out of scope
        // with the try block, so no handle is left when the name is removed below.
        q = QSqlQuery();
        db.close();
    } catch (const std::exception &e) {
        // Failing is harmless to the data: the commits stay in the log, where readers find them,
        // and a later checkpoint can copy them.
        qCWarning(lcStore) << "library store: the checkpoint failed:" << e.what();
    }
    QSqlDatabase::removeDatabase(name);
}
} // namespace

// About 1 MB of log: SQLite's own limit is 1000 pages.
constexpr int kBackgroundCheckpoint = 256;
// Past this (the pool busy for long, or a reader keeping the log) the committing thread copies
// the log itself, so the log never grows without end.
constexpr int kForegroundCheckpoint = 16384;

// Called by SQLite on the committing thread after each commit, with the number of pages now in the
// log. At 300 a background copy is started unless one is still running; then a later commit looks
// again. At 20000 the copy is made right here.
int LibraryStore::Private::afterCommit(void *self, sqlite3 *db, const char *name, int frames) {
    auto *d = static_cast<Private *>(self);
    if (frames >= kForegroundCheckpoint) {
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (frames >= kBackgroundCheckpoint && d->checkpoint.isFinished()) {
        d->checkpoint = QtConcurrent::run(&checkpointInBackground, d->path);
    }
    // Any other value would be passed on by SQLite as an error of the statement that caused the
    // commit, although the commit has succeeded.
    return SQLITE_OK;
}

void LibraryStore::Private::installCheckpointHook() {
    // SQLite keeps the raw pointer to this object, so the hook must be removed before Private is
    // destroyed; the store's destructor does that first.
    if (sqlite3 *raw = store_sql::nativeHandle(db))
        sqlite3_wal_hook(raw, &Private::afterCommit, this);
}

void LibraryStore::importLibrary(const std::optional<SettingDownload> &setting,
                                 const QList<YdlFolder> &folders, const QList<YdlFile> &files,
                                 const QString &marker, std::function<void(int, int)> progress) {
    // Offers the list in slices of 64: 150 files give 64, 64, 22 and then an empty slice, which
    // ends the import. The lambda may refer to local variables because the call below returns only
    // after the last slice.
    qsizetype from = 0;
    importLibrary(
        setting, folders, files.size(),
        [&files, &from] {
            const QList<YdlFile> batch = files.mid(from, 64);
            from += batch.size();
            return batch;
        },
        marker, std::move(progress));
}

void LibraryStore::importLibrary(const std::optional<SettingDownload> &setting,
                                 const QList<YdlFolder> &folders, qsizetype fileCount,
                                 const std::function<QList<YdlFile>()> &nextFiles,
                                 const QString &marker, std::function<void(int, int)> progress) {
    // On the store's own thread the store's connection is used; a worker thread gets its own
    // connection (a Qt SQL connection belongs to the thread that opened it).
    const bool ownThread = QThread::currentThread() == thread();
    const QString workerConnection = ownThread ? QString() : newConnectionName();
    int workerDepth = 0;
    {
        QSqlDatabase db = ownThread ? d->db : openConnection(workerConnection, d->path);
        int &depth = ownThread ? d->transactionDepth : workerDepth;
        try {
            // Hundreds of MB in one transaction: with SQLite's default cache the pages being
            // filled spill to the log again and again before the commit writes them once more.
            // (Inside the try: nothing may hold the worker's connection when it is removed.)
            const ScopedPragma cache(db, d->path, QStringLiteral("cache_size"), -kImportCacheKb,
                                     ownThread);
            // Copying the import from the log into the database takes seconds; the commit's
            // automatic checkpoint would do it before the import could report that it is done.
            // A checkpoint in the background does it instead (readers and writers go on).
            const ScopedPragma deferred(db, d->path, QStringLiteral("wal_autocheckpoint"), 0,
                                        ownThread);
            Transaction transaction(db, d->path, depth);
            store_schema::FileBulkLoad bulkLoad(db, d->path);
            ImportWriter writer(db, d->path, int(folders.size() + fileCount), std::move(progress));
            // The order is fixed by the id mappings: files need the folders' new ids for their
            // links, and linkFolders needs the ids of both. The marker comes last, in the same
            // transaction, so an import that breaks off leaves none.
            writer.writeSetting(setting);
            writer.writeFolders(folders);
            writer.writeFiles(nextFiles);
            writer.linkFolders(folders);
            bulkLoad.finish();
            writer.writeMarker(marker);
            transaction.commit();
            // Comes after the commit, so that a report of the full total means the import is
            // stored.
            writer.finish();
        } catch (...) {
            if (!ownThread) {
                db.close();
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(workerConnection);
            }
            throw;
        }
        if (!ownThread) {
            db.close();
            db = QSqlDatabase();
        }
    }
    if (!ownThread)
        QSqlDatabase::removeDatabase(workerConnection);
    // Restoring wal_autocheckpoint above put SQLite's own checkpoint back in place of the hook.
    d->installCheckpointHook();
    // Waits for an earlier checkpoint before its future is replaced; otherwise nothing could wait
    // for that task any more when the store closes.
    d->checkpoint.waitForFinished();
    d->checkpoint = QtConcurrent::run(&checkpointInBackground, d->path);

    // An import may touch folders, files and options alike, so listeners are told about each of
    // them once, whatever the import held.
    auto notify = [this] {
        Q_EMIT foldersChanged();
        Q_EMIT filesChanged(kSeveralFiles);
        Q_EMIT settingDownloadChanged();
    };
    if (ownThread)
        notify();
    else
        QMetaObject::invokeMethod(this, notify, Qt::QueuedConnection);
}

// --- Subscriptions ---------------------------------------------------------------------------

namespace {

// readSubscription picks the values by position, so a change to this order has to be made there as
// well.
constexpr auto kSubscriptionColumns =
    "id, folder_id, source_url, options, notify_only, last_check_at, last_result, last_error, "
    "last_new_count";

QJsonObject optionsToJson(const SettingDownload &options) {
    QJsonObject o;
    // An absent text is left out of the object instead of being written as null or "". On reading,
    // a missing key gives none again, while a stored "" comes back as a present empty text.
    auto optional = [&o](const char *key, const std::optional<QString> &value) {
        if (value)
            o.insert(QLatin1String(key), *value);
    };
    optional("startTime", options.startTime);
    optional("endTime", options.endTime);
    // The keys are part of the stored data. Renaming one here or in optionsFromJson makes existing
    // subscriptions read that option as missing.
    o.insert(QStringLiteral("useStartTime"), options.useStartTime);
    o.insert(QStringLiteral("useEndTime"), options.useEndTime);
    o.insert(QStringLiteral("dlVideo"), options.dlVideo);
    o.insert(QStringLiteral("dlAudio"), options.dlAudio);
    o.insert(QStringLiteral("dlThumbnail"), options.dlThumbnail);
    o.insert(QStringLiteral("dlSubtitles"), options.dlSubtitles);
    o.insert(QStringLiteral("vSize"), options.vSize);
    o.insert(QStringLiteral("aBitrate"), options.aBitrate);
    optional("vFormat", options.vFormat);
    optional("aFormat", options.aFormat);
    o.insert(QStringLiteral("sponsorBlock"), options.sponsorBlock);
    return o;
}

SettingDownload optionsFromJson(const QString &text) {
    // Text that is not valid JSON gives an empty object. The options then have no times and no
    // formats, and the flags read from it are false.
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    SettingDownload options;
    auto optional = [&o](const char *key) -> std::optional<QString> {
        const QJsonValue value = o.value(QLatin1String(key));
        return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
    };
    auto flag = [&o](const char *key) { return o.value(QLatin1String(key)).toBool(); };
    options.startTime = optional("startTime");
    options.endTime = optional("endTime");
    options.useStartTime = flag("useStartTime");
    options.useEndTime = flag("useEndTime");
    options.dlVideo = flag("dlVideo");
    options.dlAudio = flag("dlAudio");
    options.dlThumbnail = flag("dlThumbnail");
    options.dlSubtitles = flag("dlSubtitles");
    options.vSize = o.value(QStringLiteral("vSize")).toString();
    options.aBitrate = o.value(QStringLiteral("aBitrate")).toString();
    options.vFormat = optional("vFormat");
    options.aFormat = optional("aFormat");
    options.sponsorBlock = flag("sponsorBlock");
    // This value is not part of the JSON but set the same for each subscription that is read.
    options.isDownloadYdl = true;
    return options;
}

Subscription readSubscription(const QSqlQuery &q) {
    Subscription s;
    s.id = q.value(0).toLongLong();
    s.folderId = q.value(1).toLongLong();
    s.sourceUrl = q.value(2).toString();
    s.options = optionsFromJson(q.value(3).toString());
    s.notifyOnly = q.value(4).toBool();
    const QString checkedAt = q.value(5).toString();
    // An empty text stands for a source that was never checked and leaves lastCheckAt invalid,
    // which bindSubscriptionFields writes as "" again.
    if (!checkedAt.isEmpty())
        s.lastCheckAt = QDateTime::fromString(checkedAt, Qt::ISODateWithMs);
    const int result = q.value(6).toInt();
    // A number other than 1 or 2 is read as never checked.
    s.lastResult = result == 1   ? SubscriptionCheckResult::succeeded
                   : result == 2 ? SubscriptionCheckResult::failed
                                 : SubscriptionCheckResult::never;
    s.lastError = q.value(7).toString();
    s.lastNewCount = q.value(8).toInt();
    return s;
}

// Binds seven values in the order both callers' SQL lists them. What remains, the folder id for an
// insert or the subscription id for an update, is the eighth placeholder and is bound by the
// caller afterwards.
void bindSubscriptionFields(QSqlQuery &q, const Subscription &s) {
    q.addBindValue(s.sourceUrl.isNull() ? QStringLiteral("") : s.sourceUrl);
    q.addBindValue(
        QString::fromUtf8(QJsonDocument(optionsToJson(s.options)).toJson(QJsonDocument::Compact)));
    q.addBindValue(s.notifyOnly ? 1 : 0);
    // Stored in UTC, so the text does not depend on the time zone in force when it was written.
    q.addBindValue(s.lastCheckAt.isValid() ? s.lastCheckAt.toUTC().toString(Qt::ISODateWithMs)
                                           : QStringLiteral(""));
    q.addBindValue(static_cast<int>(s.lastResult));
    q.addBindValue(s.lastError.isNull() ? QStringLiteral("") : s.lastError);
    q.addBindValue(s.lastNewCount);
}

QString orEmpty(const QString &text) {
    // Binding a null QString would store NULL. This turns it into an empty text and leaves other
    // values alone.
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

qint64 LibraryStore::addSubscription(Subscription &subscription) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    // Both checks run inside the transaction that inserts, and give a readable message before the
    // database is asked to store the row. A folder follows at most one source.
    if (!d->folderExists(subscription.folderId))
        throw LibraryStoreError(QStringLiteral("The folder %1 does not exist; it cannot follow %2.")
                                    .arg(subscription.folderId)
                                    .arg(subscription.sourceUrl)
                                    .toStdString());
    if (subscriptionForFolder(subscription.folderId))
        throw LibraryStoreError(QStringLiteral("The folder %1 already follows a source.")
                                    .arg(subscription.folderId)
                                    .toStdString());
    QSqlQuery q = d->query(QStringLiteral(
        "INSERT INTO subscription(source_url, options, notify_only, last_check_at, last_result, "
        "last_error, last_new_count, folder_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    bindSubscriptionFields(q, subscription);
    q.addBindValue(subscription.folderId);
    d->run(q, "store a subscription");
    const qint64 id = q.lastInsertId().toLongLong();
    transaction.commit();
    // The caller's object gets its id only after the commit, so a failed call leaves it without
    // one.
    subscription.id = id;
    Q_EMIT subscriptionsChanged(id);
    return id;
}

bool LibraryStore::updateSubscription(const Subscription &subscription) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    // folder_id is not among the updated columns, so a subscription stays with the folder it was
    // created for, whatever the passed object says.
    QSqlQuery q = d->query(QStringLiteral(
        "UPDATE subscription SET source_url = ?, options = ?, notify_only = ?, last_check_at = ?, "
        "last_result = ?, last_error = ?, last_new_count = ? WHERE id = ?"));
    bindSubscriptionFields(q, subscription);
    q.addBindValue(subscription.id);
    d->run(q, "store a subscription");
    // False means that no subscription has this id. The return value passes that on and no signal
    // is sent.
    const bool updated = q.numRowsAffected() > 0;
    transaction.commit();
    if (updated)
        Q_EMIT subscriptionsChanged(subscription.id);
    return updated;
}

void LibraryStore::deleteSubscription(qint64 id) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    QSqlQuery q = d->query(QStringLiteral("DELETE FROM subscription WHERE id = ?"));
    q.addBindValue(id);
    d->run(q, "remove a subscription");
    const bool removed = q.numRowsAffected() > 0;
    transaction.commit();
    if (removed)
        Q_EMIT subscriptionsChanged(id);
}

std::optional<Subscription> LibraryStore::subscription(qint64 id) const {
    QSqlQuery q = d->query(
        QStringLiteral("SELECT %1 FROM subscription WHERE id = ?").arg(kSubscriptionColumns));
    q.addBindValue(id);
    d->run(q, "read a subscription");
    if (!q.next())
        return std::nullopt;
    return readSubscription(q);
}

std::optional<Subscription> LibraryStore::subscriptionForFolder(qint64 folderId) const {
    QSqlQuery q = d->query(QStringLiteral("SELECT %1 FROM subscription WHERE folder_id = ?")
                               .arg(kSubscriptionColumns));
    q.addBindValue(folderId);
    d->run(q, "read a subscription");
    if (!q.next())
        return std::nullopt;
    return readSubscription(q);
}

QList<Subscription> LibraryStore::subscriptions() const {
    QSqlQuery q = d->query(
        QStringLiteral("SELECT %1 FROM subscription ORDER BY id").arg(kSubscriptionColumns));
    d->run(q, "read the subscriptions");
    QList<Subscription> out;
    while (q.next())
        out.append(readSubscription(q));
    return out;
}

QSet<QString> LibraryStore::subscriptionItemKeys(qint64 subscriptionId) const {
    QSqlQuery q = d->query(
        QStringLiteral("SELECT item_key FROM subscription_item WHERE subscription_id = ?"));
    // Forward-only reading spares Qt from caching each row, which matters for an archive with many
    // entries. It has to be set before the query runs.
    q.setForwardOnly(true);
    q.addBindValue(subscriptionId);
    d->run(q, "read a subscription's archive");
    QSet<QString> keys;
    // Contains keys in any state: offered, taken, and those whose file is gone. A key missing here
    // is one the archive does not know.
    while (q.next())
        keys.insert(q.value(0).toString());
    return keys;
}

QList<SubscriptionItem> LibraryStore::subscriptionItems(qint64 subscriptionId,
                                                        SubscriptionItemState state) const {
    // A missing file id is returned as 0, which is no valid file id. The state is not read from
    // the row, because the filter has already fixed it.
    QSqlQuery q = d->query(QStringLiteral(
        "SELECT item_key, url, title, ifnull(file_id, 0), gone_at_source, unseen FROM "
        "subscription_item WHERE subscription_id = ? AND state = ? ORDER BY id"));
    q.addBindValue(subscriptionId);
    q.addBindValue(static_cast<int>(state));
    d->run(q, "read a subscription's archive");
    QList<SubscriptionItem> out;
    while (q.next()) {
        SubscriptionItem item;
        item.subscriptionId = subscriptionId;
        item.key = q.value(0).toString();
        item.url = q.value(1).toString();
        item.title = q.value(2).toString();
        item.fileId = q.value(3).toLongLong();
        item.state = state;
        item.goneAtSource = q.value(4).toBool();
        item.unseen = q.value(5).toBool();
        out.append(item);
    }
    return out;
}

SubscriptionSummary LibraryStore::subscriptionSummary(qint64 subscriptionId) const {
    // A comparison is 0 or 1 in SQLite, so summing it counts the matching rows. State 1 is an
    // offered item; state 0 without a file counts as deleted. Over no rows sum() gives NULL, which
    // ifnull turns into 0. For the states 1, 0 with a file and 0 without one, the result is known
    // 3, offered 1, deleted 1.
    QSqlQuery q = d->query(QStringLiteral(
        "SELECT count(*), ifnull(sum(state = 1), 0), "
        "ifnull(sum(state = 0 AND file_id IS NULL), 0), ifnull(sum(gone_at_source), 0), "
        "ifnull(sum(unseen), 0) FROM subscription_item WHERE subscription_id = ?"));
    q.addBindValue(subscriptionId);
    d->run(q, "count a subscription's archive");
    SubscriptionSummary summary;
    if (q.next()) {
        summary.known = q.value(0).toInt();
        summary.offered = q.value(1).toInt();
        summary.deleted = q.value(2).toInt();
        summary.gone = q.value(3).toInt();
        summary.unseen = q.value(4).toInt();
    }
    return summary;
}

int LibraryStore::unseenSubscriptionItemCount() const {
    QSqlQuery q = d->query(QStringLiteral("SELECT count(*) FROM subscription_item WHERE unseen"));
    d->run(q, "count new subscription items");
    return q.next() ? q.value(0).toInt() : 0;
}

void LibraryStore::markSubscriptionItemsSeen(qint64 subscriptionId) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    // The condition on unseen limits the UPDATE to rows that change, so the affected count tells
    // whether a signal is due.
    QSqlQuery q = d->query(QStringLiteral(
        "UPDATE subscription_item SET unseen = 0 WHERE subscription_id = ? AND unseen"));
    q.addBindValue(subscriptionId);
    d->run(q, "mark a subscription's items as seen");
    const bool changed = q.numRowsAffected() > 0;
    transaction.commit();
    if (changed)
        Q_EMIT subscriptionsChanged(subscriptionId);
}

void LibraryStore::offerSubscriptionItems(const QList<SubscriptionItem> &items) {
    if (items.isEmpty())
        return;
    Transaction transaction(d->db, d->path, d->transactionDepth);
    // State 1 marks an offered item. OR IGNORE leaves an entry that already exists for the same
    // subscription and key as it is, so an item already taken or deleted is not offered again.
    QSqlQuery q = d->query(QStringLiteral(
        "INSERT OR IGNORE INTO subscription_item(subscription_id, item_key, url, title, state, "
        "unseen) VALUES (?, ?, ?, ?, 1, ?)"));
    QSet<qint64> touched;
    for (const SubscriptionItem &item : items) {
        q.bindValue(0, item.subscriptionId);
        q.bindValue(1, orEmpty(item.key));
        q.bindValue(2, orEmpty(item.url));
        q.bindValue(3, orEmpty(item.title));
        q.bindValue(4, item.unseen ? 1 : 0);
        d->run(q, "record a subscription's new items");
        touched.insert(item.subscriptionId);
    }
    transaction.commit();
    // Names the subscription if all items belong to one, and otherwise sends 0 for several.
    Q_EMIT subscriptionsChanged(touched.size() == 1 ? *touched.cbegin() : 0);
}

void LibraryStore::takeSubscriptionItems(const QList<SubscriptionItem> &items) {
    if (items.isEmpty())
        return;
    Transaction transaction(d->db, d->path, d->transactionDepth);
    // The values are selected from ydl_file, so an item whose file is not stored produces no row
    // and is passed over. For a known key only the file and the state change; its address, title
    // and unseen mark stay.
    QSqlQuery q = d->query(QStringLiteral(
        "INSERT INTO subscription_item(subscription_id, item_key, url, title, file_id, state, "
        "unseen) SELECT ?, ?, ?, ?, id, 0, ? FROM ydl_file WHERE id = ? "
        "ON CONFLICT(subscription_id, item_key) DO UPDATE SET file_id = excluded.file_id, "
        "state = 0"));
    QSet<qint64> touched;
    for (const SubscriptionItem &item : items) {
        q.bindValue(0, item.subscriptionId);
        q.bindValue(1, orEmpty(item.key));
        q.bindValue(2, orEmpty(item.url));
        q.bindValue(3, orEmpty(item.title));
        // Placeholder 4 is the unseen mark, since the file's id and the state before it are not
        // placeholders. The file id comes last, in the WHERE clause.
        q.bindValue(4, item.unseen ? 1 : 0);
        q.bindValue(5, item.fileId);
        d->run(q, "record a subscription's items");
        touched.insert(item.subscriptionId);
    }
    transaction.commit();
    Q_EMIT subscriptionsChanged(touched.size() == 1 ? *touched.cbegin() : 0);
}

qint64 LibraryStore::addSubscriptionFile(YdlFile &file, const QList<YdlFolder> &folders,
                                         const SubscriptionItem &item) {
    // The file, its links and the archive entry go into one transaction. Otherwise a break in
    // between could leave a file the archive does not know, or an entry without its file.
    Transaction transaction(d->db, d->path, d->transactionDepth);
    QList<qint64> folderIds;
    for (const YdlFolder &folder : folders) {
        // Unlike addFile, a folder that is not stored is an error and is not created.
        if (!d->folderExists(folder.id))
            throw LibraryStoreError(QStringLiteral("The folder %1 does not exist; %2 is not "
                                                   "stored.")
                                        .arg(folder.id)
                                        .arg(file.url)
                                        .toStdString());
        folderIds.append(folder.id);
    }
    const auto [id, isNew] = d->writeFileRecord(file);
    Q_UNUSED(isNew);
    for (qint64 folderId : folderIds) {
        d->linkFileToFolder(id, folderId);
        d->linkFolderToFile(folderId, id);
    }
    // If the key is known, as for an item offered earlier, the entry is tied to the new file and
    // becomes taken and unseen. Its stored address and title stay as they were.
    QSqlQuery q = d->query(QStringLiteral(
        "INSERT INTO subscription_item(subscription_id, item_key, url, title, file_id, state, "
        "unseen) VALUES (?, ?, ?, ?, ?, 0, 1) ON CONFLICT(subscription_id, item_key) DO UPDATE "
        "SET file_id = excluded.file_id, state = 0, unseen = 1"));
    q.addBindValue(item.subscriptionId);
    q.addBindValue(orEmpty(item.key));
    q.addBindValue(orEmpty(item.url));
    q.addBindValue(orEmpty(item.title));
    q.addBindValue(id);
    d->run(q, "record a subscription's item");
    // Read back so the caller's file also names folders it was already in.
    const QList<qint64> parentFolders = d->parentFoldersOf(id);
    transaction.commit();
    file.id = id;
    file.parentFolders = parentFolders;
    Q_EMIT filesChanged(id);
    Q_EMIT foldersChanged();
    Q_EMIT subscriptionsChanged(item.subscriptionId);
    return id;
}

void LibraryStore::markSubscriptionItemsPresent(qint64 subscriptionId,
                                                const QSet<QString> &presentKeys) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    QSqlQuery read = d->query(QStringLiteral(
        "SELECT item_key, gone_at_source FROM subscription_item WHERE subscription_id = ?"));
    read.addBindValue(subscriptionId);
    d->run(read, "read a subscription's archive");
    QList<std::pair<QString, bool>> changes;
    while (read.next()) {
        const QString key = read.value(0).toString();
        // Only differences are collected. With a present, b marked gone and c present in the
        // archive, and the source now listing a and b, a is skipped, b loses its mark and c gets
        // it. An empty set marks each item as gone.
        const bool gone = !presentKeys.contains(key);
        if (gone != read.value(1).toBool())
            changes.append({key, gone});
    }
    // Ends the read before the rows of the same table are updated.
    read.finish();
    QSqlQuery update = d->query(QStringLiteral(
        "UPDATE subscription_item SET gone_at_source = ? WHERE subscription_id = ? AND "
        "item_key = ?"));
    // The records they took carry the mark too, for the lists.
    QSqlQuery mark = d->query(QStringLiteral(
        "UPDATE ydl_file SET gone_at_source = ? WHERE id IN (SELECT file_id FROM "
        "subscription_item WHERE subscription_id = ? AND item_key = ? AND file_id IS NOT NULL)"));
    // Counts the items whose file record was updated. An item without a file changes only its
    // archive entry, so the file lists then need no refresh.
    int marked = 0;
    for (const auto &[key, gone] : std::as_const(changes)) {
        update.bindValue(0, gone ? 1 : 0);
        update.bindValue(1, subscriptionId);
        update.bindValue(2, key);
        d->run(update, "mark a subscription's items");
        mark.bindValue(0, gone ? 1 : 0);
        mark.bindValue(1, subscriptionId);
        mark.bindValue(2, key);
        d->run(mark, "mark a subscription's records");
        marked += mark.numRowsAffected() > 0 ? 1 : 0;
    }
    transaction.commit();
    if (marked > 0)
        Q_EMIT filesChanged(kSeveralFiles);
    if (!changes.isEmpty())
        Q_EMIT subscriptionsChanged(subscriptionId);
}

int LibraryStore::allowDeletedSubscriptionItems(qint64 subscriptionId) {
    Transaction transaction(d->db, d->path, d->transactionDepth);
    // Removes the entries summarised as deleted: state 0 without a file. Their keys no longer
    // appear in subscriptionItemKeys, and offerSubscriptionItems can insert them again. Offered
    // items, with state 1, are kept.
    QSqlQuery q = d->query(
        QStringLiteral("DELETE FROM subscription_item WHERE subscription_id = ? AND state = 0 AND "
                       "file_id IS NULL"));
    q.addBindValue(subscriptionId);
    d->run(q, "allow a subscription's deleted items again");
    // Read before the commit, while the value still belongs to this DELETE, and returned to the
    // caller as the number of entries released.
    const int removed = q.numRowsAffected();
    transaction.commit();
    if (removed > 0)
        Q_EMIT subscriptionsChanged(subscriptionId);
    return removed;
}
