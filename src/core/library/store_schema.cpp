#include "core/library/store_schema.h"

#include "core/library/library_store.h"
#include "core/library/store_sql.h"

#include <QSqlQuery>
#include <QVariant>

namespace store_schema {

namespace {

// Model-wide identifiers of the object model. Uids fit into a signed 64-bit integer.
struct ModelEntity {
    int id;
    qint64 uid;
    const char *name;
    int lastPropertyId;
    qint64 lastPropertyUid;
};
struct ModelProperty {
    int entityId;
    int id;
    qint64 uid;
    const char *name;
    int type;  // 1 flag, 6 64-bit integer, 8 64-bit real, 9 text, 11 to-one relation
    int flags; // 1 id, 129 self-assigned id, 520 indexed without zero values
    int indexId;
    qint64 indexUid;
    int targetEntityId;
};
struct ModelRelation {
    int id;
    qint64 uid;
    int ownerEntityId;
    const char *name;
    int targetEntityId;
    qint64 targetEntityUid;
};

constexpr ModelEntity kEntities[] = {
    {1, 3298947993036581166LL, "SettingDownload", 15, 384071326716211807LL},
    {2, 7085144919320795560LL, "YdlFile", 16, 7486129289646753275LL},
    {3, 8821856510552296786LL, "YdlFolder", 5, 5033679469988192578LL},
};

constexpr ModelProperty kProperties[] = {
    {1, 1, 8831497800582436851LL, "id", 6, 129, 0, 0, 0},
    {1, 2, 8014023762965188154LL, "startTime", 9, 0, 0, 0, 0},
    {1, 3, 5885644500817911544LL, "endTime", 9, 0, 0, 0, 0},
    {1, 4, 7608186403676942856LL, "useStartTime", 1, 0, 0, 0, 0},
    {1, 5, 6253609346291343551LL, "useEndTime", 1, 0, 0, 0, 0},
    {1, 6, 5292510569990975268LL, "dlVideo", 1, 0, 0, 0, 0},
    {1, 7, 6438356497313908129LL, "dlAudio", 1, 0, 0, 0, 0},
    {1, 8, 3758988032339887771LL, "dlThumbnail", 1, 0, 0, 0, 0},
    {1, 9, 8795811237659874288LL, "dlSubtitles", 1, 0, 0, 0, 0},
    {1, 10, 947539833361299090LL, "vSize", 9, 0, 0, 0, 0},
    {1, 11, 182120649834692338LL, "aBitrate", 9, 0, 0, 0, 0},
    {1, 12, 2060402062670190210LL, "vFormat", 9, 0, 0, 0, 0},
    {1, 13, 7907190689114370541LL, "aFormat", 9, 0, 0, 0, 0},
    {1, 14, 586991459522693848LL, "sponsorBlock", 1, 0, 0, 0, 0},
    {1, 15, 384071326716211807LL, "isDownloadYdl", 1, 0, 0, 0, 0},
    {2, 1, 3446256578792825380LL, "id", 6, 1, 0, 0, 0},
    {2, 2, 1872865866681730533LL, "title", 9, 0, 0, 0, 0},
    {2, 3, 951612740380607627LL, "path", 9, 0, 0, 0, 0},
    {2, 4, 1521332663518766960LL, "url", 9, 0, 0, 0, 0},
    {2, 5, 4390771961817947647LL, "format", 9, 0, 0, 0, 0},
    {2, 6, 4923749932214078117LL, "videoQuality", 9, 0, 0, 0, 0},
    {2, 7, 6748100529142301593LL, "updatedAt", 9, 0, 0, 0, 0},
    {2, 8, 7439743739313285934LL, "percentDownloaded", 8, 0, 0, 0, 0},
    {2, 9, 6412679206311816226LL, "status", 6, 0, 0, 0, 0},
    {2, 10, 4376317318362342451LL, "error", 9, 0, 0, 0, 0},
    {2, 11, 7318910930548828913LL, "metaData", 9, 0, 0, 0, 0},
    // Property id 12 was retired before the first release and is never reused.
    {2, 13, 7970180094538519662LL, "duration", 6, 0, 0, 0, 0},
    {2, 14, 1655438055082647032LL, "commandInfo", 9, 0, 0, 0, 0},
    {2, 15, 812508653540544196LL, "commandDownload", 9, 0, 0, 0, 0},
    {2, 16, 7486129289646753275LL, "commnadFormatAndCut", 9, 0, 0, 0, 0},
    {3, 1, 3414163738394538087LL, "id", 6, 1, 0, 0, 0},
    {3, 2, 5748410781270606686LL, "name", 9, 0, 0, 0, 0},
    {3, 3, 4617537414031832445LL, "imageUrl", 9, 0, 0, 0, 0},
    {3, 4, 5868555777566403380LL, "type", 6, 0, 0, 0, 0},
    {3, 5, 5033679469988192578LL, "parentFolderId", 11, 520, 1, 8483333512809645864LL, 3},
};

constexpr ModelRelation kRelations[] = {
    {1, 8493506946989108548LL, 2, "parentFolders", 3, 8821856510552296786LL},
    {2, 7940883216312510073LL, 3, "files", 2, 7085144919320795560LL},
};

// Migration 1: every table of the library and the model description.
const char *const kMigration1[] = {
    // The options row: the id is chosen by the program (always 1). Values that may be absent
    // are nullable; NULL keeps them absent.
    R"(CREATE TABLE setting_download (
        id INTEGER PRIMARY KEY,
        start_time TEXT,
        end_time TEXT,
        use_start_time INTEGER NOT NULL DEFAULT 0,
        use_end_time INTEGER NOT NULL DEFAULT 0,
        dl_video INTEGER NOT NULL DEFAULT 0,
        dl_audio INTEGER NOT NULL DEFAULT 0,
        dl_thumbnail INTEGER NOT NULL DEFAULT 0,
        dl_subtitles INTEGER NOT NULL DEFAULT 0,
        v_size TEXT NOT NULL DEFAULT '',
        a_bitrate TEXT NOT NULL DEFAULT '',
        v_format TEXT,
        a_format TEXT,
        sponsor_block INTEGER NOT NULL DEFAULT 0,
        is_download_ydl INTEGER))",
    // Files. AUTOINCREMENT: an id is never handed out twice, as in the older store. meta_title,
    // meta_thumbnail and meta_artist mirror three values of the info JSON for the lists.
    R"(CREATE TABLE ydl_file (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        title TEXT NOT NULL DEFAULT '',
        path TEXT NOT NULL DEFAULT '',
        url TEXT NOT NULL DEFAULT '',
        format TEXT NOT NULL DEFAULT '',
        video_quality TEXT NOT NULL DEFAULT '',
        updated_at TEXT NOT NULL DEFAULT '',
        percent_downloaded REAL NOT NULL DEFAULT 0,
        status INTEGER NOT NULL DEFAULT 0,
        error TEXT NOT NULL DEFAULT '',
        duration INTEGER NOT NULL DEFAULT 0,
        command_info TEXT NOT NULL DEFAULT '',
        command_download TEXT NOT NULL DEFAULT '',
        commnad_format_and_cut TEXT NOT NULL DEFAULT '',
        meta_title TEXT NOT NULL DEFAULT '',
        meta_thumbnail TEXT NOT NULL DEFAULT '',
        meta_artist TEXT NOT NULL DEFAULT '',
        meta_length INTEGER NOT NULL DEFAULT -1,
        meta_hash INTEGER NOT NULL DEFAULT 0))",
    "CREATE INDEX ydl_file_status ON ydl_file(status)",
    // The info JSON lives apart so that listing and progress updates never touch its pages;
    // zstd-compressed UTF-8. meta_length and meta_hash above are the digest of the text.
    R"(CREATE TABLE ydl_file_meta (
        file_id INTEGER PRIMARY KEY REFERENCES ydl_file(id) ON DELETE CASCADE,
        meta_data BLOB NOT NULL))",
    R"(CREATE TABLE ydl_folder (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL DEFAULT '',
        image_url TEXT NOT NULL DEFAULT '',
        type INTEGER NOT NULL DEFAULT 0,
        parent_folder_id INTEGER NOT NULL DEFAULT 0))",
    // The parent is a plain id (0 = none): removing a folder leaves its sub-folders as they are.
    "CREATE INDEX ydl_folder_parent ON ydl_folder(parent_folder_id)",
    // The two to-many relations, stored independently. Entries go with either end's record.
    R"(CREATE TABLE file_parent_folders (
        file_id INTEGER NOT NULL REFERENCES ydl_file(id) ON DELETE CASCADE,
        folder_id INTEGER NOT NULL REFERENCES ydl_folder(id) ON DELETE CASCADE,
        PRIMARY KEY (file_id, folder_id)) WITHOUT ROWID)",
    "CREATE INDEX file_parent_folders_folder ON file_parent_folders(folder_id)",
    R"(CREATE TABLE folder_files (
        folder_id INTEGER NOT NULL REFERENCES ydl_folder(id) ON DELETE CASCADE,
        file_id INTEGER NOT NULL REFERENCES ydl_file(id) ON DELETE CASCADE,
        PRIMARY KEY (folder_id, file_id)) WITHOUT ROWID)",
    "CREATE INDEX folder_files_file ON folder_files(file_id)",
    // Key/value facts about the database itself (import markers, model-wide last ids).
    "CREATE TABLE store_meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    R"(CREATE TABLE model_entity (
        entity_id INTEGER PRIMARY KEY,
        uid INTEGER NOT NULL,
        name TEXT NOT NULL,
        position INTEGER NOT NULL,
        last_property_id INTEGER NOT NULL,
        last_property_uid INTEGER NOT NULL))",
    R"(CREATE TABLE model_property (
        entity_id INTEGER NOT NULL REFERENCES model_entity(entity_id),
        property_id INTEGER NOT NULL,
        uid INTEGER NOT NULL,
        name TEXT NOT NULL,
        type INTEGER NOT NULL,
        flags INTEGER NOT NULL,
        index_id INTEGER,
        index_uid INTEGER,
        target_entity_id INTEGER,
        PRIMARY KEY (entity_id, property_id)))",
    R"(CREATE TABLE model_relation (
        relation_id INTEGER PRIMARY KEY,
        uid INTEGER NOT NULL,
        owner_entity_id INTEGER NOT NULL REFERENCES model_entity(entity_id),
        name TEXT NOT NULL,
        target_entity_id INTEGER NOT NULL,
        target_entity_uid INTEGER NOT NULL))",
};

QVariant orNull(qint64 v) {
    return v ? QVariant(v) : QVariant();
}

void writeModel(const QSqlDatabase &db, const QString &path) {
    using namespace store_sql;
    QSqlQuery entity =
        prepare(db, path, QStringLiteral("INSERT INTO model_entity VALUES (?, ?, ?, ?, ?, ?)"));
    int position = 0;
    for (const ModelEntity &e : kEntities) {
        entity.addBindValue(e.id);
        entity.addBindValue(e.uid);
        entity.addBindValue(QString::fromLatin1(e.name));
        entity.addBindValue(position++);
        entity.addBindValue(e.lastPropertyId);
        entity.addBindValue(e.lastPropertyUid);
        exec(entity, path, QStringLiteral("record the model"));
    }
    QSqlQuery property = prepare(
        db, path, QStringLiteral("INSERT INTO model_property VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const ModelProperty &p : kProperties) {
        property.addBindValue(p.entityId);
        property.addBindValue(p.id);
        property.addBindValue(p.uid);
        property.addBindValue(QString::fromLatin1(p.name));
        property.addBindValue(p.type);
        property.addBindValue(p.flags);
        property.addBindValue(orNull(p.indexId));
        property.addBindValue(orNull(p.indexUid));
        property.addBindValue(orNull(p.targetEntityId));
        exec(property, path, QStringLiteral("record the model"));
    }
    QSqlQuery relation =
        prepare(db, path, QStringLiteral("INSERT INTO model_relation VALUES (?, ?, ?, ?, ?, ?)"));
    for (const ModelRelation &r : kRelations) {
        relation.addBindValue(r.id);
        relation.addBindValue(r.uid);
        relation.addBindValue(r.ownerEntityId);
        relation.addBindValue(QString::fromLatin1(r.name));
        relation.addBindValue(r.targetEntityId);
        relation.addBindValue(r.targetEntityUid);
        exec(relation, path, QStringLiteral("record the model"));
    }
    QSqlQuery facts =
        prepare(db, path, QStringLiteral("INSERT INTO store_meta(key, value) VALUES (?, ?)"));
    const std::pair<const char *, const char *> kFacts[] = {
        {"model.lastEntityId", "3:8821856510552296786"},
        {"model.lastIndexId", "1:8483333512809645864"},
        {"model.lastRelationId", "2:7940883216312510073"},
    };
    for (const auto &[key, value] : kFacts) {
        facts.addBindValue(QString::fromLatin1(key));
        facts.addBindValue(QString::fromLatin1(value));
        exec(facts, path, QStringLiteral("record the model"));
    }
}

void migrateTo1(const QSqlDatabase &db, const QString &path) {
    for (const char *sql : kMigration1)
        store_sql::execDirect(db, path, QString::fromLatin1(sql));
    writeModel(db, path);
}

// Migration 2: the cut command's column gets its correct name (version 1 stored it misspelled).
void migrateTo2(const QSqlDatabase &db, const QString &path) {
    store_sql::execDirect(db, path,
                          QStringLiteral("ALTER TABLE ydl_file RENAME COLUMN "
                                         "commnad_format_and_cut TO command_format_and_cut"));
}

// Migration 3: why a download failed, kept beside the error text (a short JSON text: the reason
// and the tool's last lines). Existing records have none.
void migrateTo3(const QSqlDatabase &db, const QString &path) {
    // A database whose version was set back by hand (or by a test) may have the column already.
    QSqlQuery present(db);
    if (present.exec(QStringLiteral("SELECT 1 FROM pragma_table_info('ydl_file') "
                                    "WHERE name = 'error_detail'")) &&
        present.next())
        return;
    store_sql::execDirect(
        db, path,
        QStringLiteral("ALTER TABLE ydl_file ADD COLUMN error_detail TEXT NOT NULL DEFAULT ''"));
}

// Migration 4: where each video was left and how long the player measured it (seconds), so
// playback resumes there and the rows show how much was watched. Not part of the object model.
void migrateTo4(const QSqlDatabase &db, const QString &path) {
    QSqlQuery existing(db);
    QStringList columns;
    if (existing.exec(QStringLiteral("SELECT name FROM pragma_table_info('ydl_file')")))
        while (existing.next())
            columns.append(existing.value(0).toString());
    for (const char *column : {"play_position", "play_length"}) {
        if (!columns.contains(QLatin1String(column)))
            store_sql::execDirect(db, path,
                                  QStringLiteral("ALTER TABLE ydl_file ADD COLUMN %1 REAL NOT NULL "
                                                 "DEFAULT 0")
                                      .arg(QLatin1String(column)));
    }
}

// Migration 5: what lets a library of a hundred thousand items list and search in windows.
//  - Compact indexes for each root listing's order and filter, so a count or a skip over rows
//    never walks the records themselves (a record's row holds its command texts). The partial
//    indexes' conditions are the ones the listing queries use (library_store.cpp), word for
//    word, or the planner cannot choose them.
//  - ydl_file_title, the light copy of the two searchable titles (with the status and format
//    the listings filter on), and ydl_file_search, the trigram index over it (any three
//    characters in any case, so substrings and CJK titles are found as the lists always found
//    them). Triggers keep both in step with ydl_file; a progress report that rewrites the same
//    titles and status touches neither.
//  - An index on the path, so removing an item asks cheaply whether another one names its file.
// Written so that running it over objects that exist already (a database whose version number
// was set back by hand) completes them instead of failing.
const char *const kMigration5[] = {
    "CREATE INDEX IF NOT EXISTS ydl_file_newest ON ydl_file(id)",
    "CREATE INDEX IF NOT EXISTS ydl_file_done ON ydl_file(id) WHERE status = 3",
    "CREATE INDEX IF NOT EXISTS ydl_file_done_video ON ydl_file(id) WHERE status = 3 AND format IN "
    "('mp4', 'webm', 'mkv', 'avi', 'flv')",
    "CREATE INDEX IF NOT EXISTS ydl_file_done_audio ON ydl_file(id) WHERE status = 3 AND format IN "
    "('mp3', 'm4a', 'wav')",
    "CREATE INDEX IF NOT EXISTS ydl_file_path ON ydl_file(path) WHERE path <> ''",
    R"(CREATE TABLE IF NOT EXISTS ydl_file_title (
        id INTEGER PRIMARY KEY,
        title TEXT NOT NULL DEFAULT '',
        meta_title TEXT NOT NULL DEFAULT '',
        status INTEGER NOT NULL DEFAULT 0,
        format TEXT NOT NULL DEFAULT ''))",
    "INSERT OR REPLACE INTO ydl_file_title(id, title, meta_title, status, format) "
    "SELECT id, title, meta_title, status, format FROM ydl_file",
    R"(CREATE VIRTUAL TABLE IF NOT EXISTS ydl_file_search USING fts5(title, meta_title,
        content = 'ydl_file_title', content_rowid = 'id', tokenize = 'trigram'))",
    "INSERT INTO ydl_file_search(ydl_file_search) VALUES ('rebuild')",
    R"(CREATE TRIGGER IF NOT EXISTS ydl_file_title_insert AFTER INSERT ON ydl_file BEGIN
        INSERT INTO ydl_file_title(id, title, meta_title, status, format)
            VALUES (new.id, new.title, new.meta_title, new.status, new.format);
        INSERT INTO ydl_file_search(rowid, title, meta_title)
            VALUES (new.id, new.title, new.meta_title);
    END)",
    // Also fired for the row an INSERT OR REPLACE removes (the store turns recursive triggers
    // on), so an import over stored ids leaves no stale entry behind.
    R"(CREATE TRIGGER IF NOT EXISTS ydl_file_title_delete AFTER DELETE ON ydl_file BEGIN
        INSERT INTO ydl_file_search(ydl_file_search, rowid, title, meta_title)
            VALUES ('delete', old.id, old.title, old.meta_title);
        DELETE FROM ydl_file_title WHERE id = old.id;
    END)",
    R"(CREATE TRIGGER IF NOT EXISTS ydl_file_title_update
        AFTER UPDATE OF title, meta_title ON ydl_file
        WHEN old.title IS NOT new.title OR old.meta_title IS NOT new.meta_title BEGIN
        INSERT INTO ydl_file_search(ydl_file_search, rowid, title, meta_title)
            VALUES ('delete', old.id, old.title, old.meta_title);
        UPDATE ydl_file_title SET title = new.title, meta_title = new.meta_title
            WHERE id = old.id;
        INSERT INTO ydl_file_search(rowid, title, meta_title)
            VALUES (new.id, new.title, new.meta_title);
    END)",
    // The listings' filter columns ride along, so a search reads the light table alone.
    R"(CREATE TRIGGER IF NOT EXISTS ydl_file_title_filter AFTER UPDATE OF status, format
        ON ydl_file WHEN old.status IS NOT new.status OR old.format IS NOT new.format BEGIN
        UPDATE ydl_file_title SET status = new.status, format = new.format WHERE id = old.id;
    END)",
};

void migrateTo5(const QSqlDatabase &db, const QString &path) {
    for (const char *sql : kMigration5)
        store_sql::execDirect(db, path, QString::fromLatin1(sql));
}

// Migration 6: the search copy holds each title as the search compares it (reelvault_fold, the
// store's SQL name for foldForSearch), and the trigram index is built over that, so the index
// and the scan answer exactly the lists' rule in every script. Before, the index folded case by
// its own older tables: a dotted capital I, a Georgian capital and whatever the lower-casing
// turned into other characters made it miss titles the rule matches. The triggers fold what
// they copy; the index entries of a row are removed with the values stored beside them, which
// are the ones that were indexed.
const char *const kMigration6[] = {
    "DROP TRIGGER IF EXISTS ydl_file_title_insert",
    "DROP TRIGGER IF EXISTS ydl_file_title_delete",
    "DROP TRIGGER IF EXISTS ydl_file_title_update",
    "UPDATE ydl_file_title SET title = reelvault_fold(title), "
    "meta_title = reelvault_fold(meta_title)",
    "INSERT INTO ydl_file_search(ydl_file_search) VALUES ('rebuild')",
    R"(CREATE TRIGGER ydl_file_title_insert AFTER INSERT ON ydl_file BEGIN
        INSERT INTO ydl_file_title(id, title, meta_title, status, format)
            VALUES (new.id, reelvault_fold(new.title), reelvault_fold(new.meta_title),
                    new.status, new.format);
        INSERT INTO ydl_file_search(rowid, title, meta_title)
            SELECT id, title, meta_title FROM ydl_file_title WHERE id = new.id;
    END)",
    R"(CREATE TRIGGER ydl_file_title_delete AFTER DELETE ON ydl_file BEGIN
        INSERT INTO ydl_file_search(ydl_file_search, rowid, title, meta_title)
            SELECT 'delete', id, title, meta_title FROM ydl_file_title WHERE id = old.id;
        DELETE FROM ydl_file_title WHERE id = old.id;
    END)",
    R"(CREATE TRIGGER ydl_file_title_update
        AFTER UPDATE OF title, meta_title ON ydl_file
        WHEN old.title IS NOT new.title OR old.meta_title IS NOT new.meta_title BEGIN
        INSERT INTO ydl_file_search(ydl_file_search, rowid, title, meta_title)
            SELECT 'delete', id, title, meta_title FROM ydl_file_title WHERE id = old.id;
        UPDATE ydl_file_title SET title = reelvault_fold(new.title),
            meta_title = reelvault_fold(new.meta_title) WHERE id = old.id;
        INSERT INTO ydl_file_search(rowid, title, meta_title)
            SELECT id, title, meta_title FROM ydl_file_title WHERE id = old.id;
    END)",
};

void migrateTo6(const QSqlDatabase &db, const QString &path) {
    for (const char *sql : kMigration6)
        store_sql::execDirect(db, path, QString::fromLatin1(sql));
}

// Migration 7: subscriptions. A playlist folder may follow its source: the link, the format
// options its new items are downloaded with, and how the last check went. Its archive holds every
// item of the source it has taken or offered, by the source's key, so nothing is taken twice; an
// item whose record the user deleted keeps its entry (file_id becomes NULL) until the user allows
// it again. Removing the folder removes its subscription and archive; removing one of its records
// only clears the link.
const char *const kMigration7[] = {
    R"(CREATE TABLE IF NOT EXISTS subscription (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        folder_id INTEGER NOT NULL UNIQUE REFERENCES ydl_folder(id) ON DELETE CASCADE,
        source_url TEXT NOT NULL,
        options TEXT NOT NULL DEFAULT '{}',
        notify_only INTEGER NOT NULL DEFAULT 0,
        last_check_at TEXT NOT NULL DEFAULT '',
        last_result INTEGER NOT NULL DEFAULT 0,
        last_error TEXT NOT NULL DEFAULT '',
        last_new_count INTEGER NOT NULL DEFAULT 0))",
    // The row id keeps the order in which the items were found.
    R"(CREATE TABLE IF NOT EXISTS subscription_item (
        id INTEGER PRIMARY KEY,
        subscription_id INTEGER NOT NULL REFERENCES subscription(id) ON DELETE CASCADE,
        item_key TEXT NOT NULL,
        url TEXT NOT NULL DEFAULT '',
        title TEXT NOT NULL DEFAULT '',
        file_id INTEGER REFERENCES ydl_file(id) ON DELETE SET NULL,
        state INTEGER NOT NULL DEFAULT 0,
        gone_at_source INTEGER NOT NULL DEFAULT 0,
        unseen INTEGER NOT NULL DEFAULT 0,
        UNIQUE (subscription_id, item_key)))",
    // Deleting a record looks up the archive entries that name it.
    "CREATE INDEX IF NOT EXISTS subscription_item_file ON subscription_item(file_id)",
};

void migrateTo7(const QSqlDatabase &db, const QString &path) {
    for (const char *sql : kMigration7)
        store_sql::execDirect(db, path, QString::fromLatin1(sql));
}

// Migration 8: subtitles. The options row keeps the chosen languages, whether automatic
// captions may stand in and where subtitles go; a file keeps the subtitle files its download
// put beside it (a JSON array of paths) and the subtitle its player was left showing. None of it
// is part of the object model. Columns present already (a version set back by hand) are kept.
void migrateTo8(const QSqlDatabase &db, const QString &path) {
    const auto columnsOf = [&db](const QString &table) {
        QSqlQuery existing(db);
        QStringList columns;
        if (existing.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)))
            while (existing.next())
                columns.append(existing.value(0).toString());
        return columns;
    };
    struct Added {
        const char *table;
        const char *column;
        const char *declaration;
    };
    constexpr Added kAdded[] = {
        {"setting_download", "subtitle_languages", "TEXT NOT NULL DEFAULT ''"},
        {"setting_download", "subtitle_auto", "INTEGER NOT NULL DEFAULT 0"},
        {"setting_download", "subtitle_mode", "TEXT NOT NULL DEFAULT ''"},
        {"ydl_file", "subtitle_files", "TEXT NOT NULL DEFAULT ''"},
        {"ydl_file", "subtitle_choice", "TEXT NOT NULL DEFAULT ''"},
    };
    for (const Added &added : kAdded) {
        const QString table = QLatin1String(added.table);
        if (columnsOf(table).contains(QLatin1String(added.column)))
            continue;
        store_sql::execDirect(
            db, path,
            QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                .arg(table, QLatin1String(added.column), QLatin1String(added.declaration)));
    }
}

// Migration 9: a record taken by a subscription is marked when its source no longer lists it, so
// the lists can show it without reading the archive. Records already marked in an archive are
// marked at once. A column present already (a version set back by hand) is kept.
void migrateTo9(const QSqlDatabase &db, const QString &path) {
    QSqlQuery existing(db);
    bool present = false;
    if (existing.exec(QStringLiteral("SELECT 1 FROM pragma_table_info('ydl_file') "
                                     "WHERE name = 'gone_at_source'")))
        present = existing.next();
    existing.finish();
    if (!present)
        store_sql::execDirect(db, path,
                              QStringLiteral("ALTER TABLE ydl_file ADD COLUMN gone_at_source "
                                             "INTEGER NOT NULL DEFAULT 0"));
    store_sql::execDirect(
        db, path,
        QStringLiteral("UPDATE ydl_file SET gone_at_source = 1 WHERE id IN (SELECT file_id FROM "
                       "subscription_item WHERE gone_at_source AND file_id IS NOT NULL)"));
}

using Migration = void (*)(const QSqlDatabase &, const QString &);
// Index i holds the migration from version i to version i + 1.
constexpr Migration kMigrations[] = {migrateTo1, migrateTo2, migrateTo3, migrateTo4, migrateTo5,
                                     migrateTo6, migrateTo7, migrateTo8, migrateTo9};
static_assert(std::size(kMigrations) == LibraryStore::kSchemaVersion);

constexpr const char *kTitleInsertTrigger = "ydl_file_title_insert";

} // namespace

FileBulkLoad::FileBulkLoad(const QSqlDatabase &db, const QString &databasePath)
    : m_db(db)
    , m_path(databasePath) {
    // The files' indexes as created (automatic ones have no definition) and the title
    // table's insert trigger. Nothing the import reads needs them: it finds records by id.
    QSqlQuery stored(m_db);
    stored.prepare(QStringLiteral(
        "SELECT type, name, sql FROM sqlite_master WHERE tbl_name = 'ydl_file' AND sql IS NOT "
        "NULL AND (type = 'index' OR (type = 'trigger' AND name = ?))"));
    stored.addBindValue(QString::fromLatin1(kTitleInsertTrigger));
    store_sql::exec(stored, m_path, QStringLiteral("read the library's indexes"));
    QStringList drops;
    while (stored.next()) {
        drops.append(QStringLiteral("DROP %1 \"%2\"")
                         .arg(stored.value(0).toString().toUpper(), stored.value(1).toString()));
        m_suspended.append(stored.value(2).toString());
    }
    stored.finish();
    for (const QString &drop : std::as_const(drops))
        store_sql::execDirect(m_db, m_path, drop);
}

void FileBulkLoad::finish() {
    // The files the trigger would have taken are exactly those the title table lacks (the
    // store's other writes keep it complete). The search index first, while they still lack.
    store_sql::execDirect(
        m_db, m_path,
        QStringLiteral("INSERT INTO ydl_file_search(rowid, title, meta_title) "
                       "SELECT f.id, reelvault_fold(f.title), reelvault_fold(f.meta_title) FROM "
                       "ydl_file f WHERE NOT EXISTS (SELECT 1 FROM ydl_file_title t WHERE t.id = "
                       "f.id) ORDER BY f.id"));
    store_sql::execDirect(
        m_db, m_path,
        QStringLiteral("INSERT INTO ydl_file_title(id, title, meta_title, status, format) "
                       "SELECT f.id, reelvault_fold(f.title), reelvault_fold(f.meta_title), "
                       "f.status, f.format FROM ydl_file f WHERE NOT EXISTS (SELECT 1 FROM "
                       "ydl_file_title t WHERE t.id = f.id) ORDER BY f.id"));
    for (const QString &definition : std::as_const(m_suspended))
        store_sql::execDirect(m_db, m_path, definition);
    m_suspended.clear();
}

int schemaVersion(const QSqlDatabase &db, const QString &databasePath) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        store_sql::fail(databasePath, QStringLiteral("read its version"), query.lastError());
    return query.value(0).toInt();
}

void migrate(const QSqlDatabase &db, const QString &databasePath) {
    int version = schemaVersion(db, databasePath);
    if (version > LibraryStore::kSchemaVersion)
        throw LibraryStoreError(
            QStringLiteral("The library database %1 was written by a newer version of Reelvault "
                           "(schema %2, this version reads up to %3). Update Reelvault to open "
                           "it.")
                .arg(databasePath)
                .arg(version)
                .arg(LibraryStore::kSchemaVersion)
                .toStdString());
    int depth = 0;
    while (version < LibraryStore::kSchemaVersion) {
        store_sql::Transaction transaction(db, databasePath, depth);
        kMigrations[version](db, databasePath);
        ++version;
        store_sql::execDirect(db, databasePath,
                              QStringLiteral("PRAGMA user_version = %1").arg(version));
        transaction.commit();
    }
}

} // namespace store_schema
