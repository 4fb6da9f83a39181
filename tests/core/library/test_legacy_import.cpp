// Importing the previous version's library into the library store: a database of the library
// model built here in the old layout comes across whole and exactly once; a damaged or foreign
// one imports nothing, loses nothing and leaves the old files as they were.

#include "core/library/legacy/legacy_import.h"
#include "core/library/legacy/legacy_library_model.h"
#include "core/library/library_store.h"
#include "support/environment.h"
#include "support/legacy_db_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <QCoro/QCoroTask>

namespace m = legacy::model;
using Field = LegacyDbBuilder::Field;
using Outcome = LegacyImportResult::Outcome;

namespace {

// The value is 4294967301 and its low 32 bits are 5. No other file or link target uses 5, so the
// short form stays unambiguous, and the full id has to be recovered from the id field in the
// record.
const qint64 kBigId = (qint64(1) << 32) + 5; // its key and links keep only the low 32 bits

// The last two symbols lie outside the basic plane: each takes two QChars in memory and four bytes
// in UTF-8, so code that counts characters instead of bytes would damage the title.
const QString kTitle = QStringLiteral("Ünïcødé — 日本語 🎬 𝄞");
// Repeats kTitle so the title column of a listing can be compared with it, and names two artists
// although the listing shows just the first.
const QString kMeta =
    QStringLiteral("{\"title\": \"Ünïcødé — 日本語 🎬 𝄞\", \"thumbnail\": "
                   "\"https://img.example/t.jpg\", \"artists\": [\"Sigur Rós\", \"B\"]}");

// The library written by the previous version, as records: what the import must yield.
struct Library {
    SettingDownload setting;
    QList<YdlFolder> folders;
    QList<YdlFile> files;
};

// The same records serve twice: writeOldLibrary encodes them, and the tests compare the imported
// store with them. A field left alone here therefore stands for the default the import must
// produce.
Library expectedLibrary() {
    Library lib;
    lib.setting.endTime = QStringLiteral("00:01:30");
    lib.setting.useEndTime = true;
    lib.setting.dlVideo = true;
    lib.setting.vSize = QStringLiteral("720");
    lib.setting.aBitrate = QStringLiteral("128k");
    lib.setting.vFormat = QStringLiteral("mp4");
    lib.setting.sponsorBlock = true;
    // startTime, aFormat and isDownloadYdl are absent; dlAudio is a stored false.

    const char *roots[] = {"All", "Audio", "Video", "Playlist", "Collections", "Download"};
    const YdlFolderType types[] = {YdlFolderType::all,         YdlFolderType::audio,
                                   YdlFolderType::video,       YdlFolderType::playlists,
                                   YdlFolderType::collections, YdlFolderType::download};
    // The ids run from 1 to 6, one above the index. The indices used at the end rely on this:
    // folders[2] is Video with id 3, and folders[6] is the playlist with id 7.
    for (int i = 0; i < 6; ++i)
        lib.folders.append(YdlFolder(QStringLiteral("assets/svg/ic_all.svg"),
                                     QString::fromLatin1(roots[i]), types[i], i + 1));
    YdlFolder playlist(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Mix ✓ 🎵"),
                       YdlFolderType::defaultFolder, 7);
    // Folder 4 is the root named Playlist, so this one is nested below a root.
    playlist.parentFolderId = 4;
    lib.folders.append(playlist);
    YdlFolder bare; // every field but the id absent
    // Id 8 is skipped, so ids cannot be taken for positions. folderFields recognises this folder
    // by the 9.
    bare.id = 9;
    lib.folders.append(bare);

    YdlFile full;
    full.id = 1;
    full.title = kTitle;
    full.path = QStringLiteral("/home/user/Reelvault/") + kTitle + QStringLiteral(".mp4");
    full.url = QStringLiteral("https://example.com/watch?v=1");
    full.format = QStringLiteral("mp4");
    full.videoQuality = QStringLiteral("720");
    full.updatedAt = QStringLiteral("15/12/2026 10:00");
    full.percentDownloaded = 37.4;
    full.status = 4;
    full.error = QStringLiteral("HTTP Error 403: Forbidden");
    full.metaData = kMeta;
    full.duration = 125;
    full.commandInfo = QStringLiteral(" --dump-json \"https://example.com/watch?v=1\"");
    full.commandDownload = QStringLiteral(" -f \"bv*[height<=720]+ba\"");
    full.commandFormatAndCut = QStringLiteral(" -ss 00:00:00 -to 00:01:30");
    // The folders All, Video and Download, by id.
    full.parentFolders = {1, 3, 6};
    lib.files.append(full);

    YdlFile zeros; // every value stored, each one zero or empty
    zeros.id = 2;
    zeros.metaData = QStringLiteral("");
    zeros.parentFolders = {1};
    lib.files.append(zeros);

    YdlFile absent; // only the id stored: the record's defaults
    absent.id = 3;
    lib.files.append(absent);

    YdlFile big;
    big.id = kBigId;
    big.title = QStringLiteral("big id");
    big.status = 3;
    big.parentFolders = {7};
    lib.files.append(big);

    // The folders' own lists, deliberately not the mirror image of the files' lists.
    lib.folders[0].files = {1, 2, kBigId}; // All
    lib.folders[2].files = {3};            // Video: file 3 does not list it
    // Folder and file lists must be carried over separately. File 1 names folders 1, 3 and 6, yet
    // only folder 1 lists it, so rebuilding one side from the other would give a different
    // library.
    lib.folders[6].files = {kBigId};       // the playlist
    return lib;
}

// Links are not fields: parentFolders is left out here and written by writeOldLibrary.
QList<Field> fileFields(const YdlFile &f) {
    namespace p = m::ydl_file;
    // File 3 is written with nothing but its id, which makes absent fields different from the
    // stored zeros of file 2.
    if (f.id == 3)
        return {{p::id, f.id}};
    return {{p::id, f.id},
            {p::title, f.title},
            {p::path, f.path},
            {p::url, f.url},
            {p::format, f.format},
            {p::videoQuality, f.videoQuality},
            {p::updatedAt, f.updatedAt},
            {p::percentDownloaded, f.percentDownloaded},
            {p::status, f.status},
            {p::error, f.error},
            {p::metaData, f.metaData},
            {12, qint64(999)}, // a value in the unused slot must not shift the ones after it
            {p::duration, f.duration},
            {p::commandInfo, f.commandInfo},
            {p::commandDownload, f.commandDownload},
            {p::commandFormatAndCut, f.commandFormatAndCut}};
}

// As with files, the folder's file list is written as links, and folder 9 gets its id alone.
QList<Field> folderFields(const YdlFolder &f) {
    namespace p = m::ydl_folder;
    if (f.id == 9)
        return {{p::id, f.id}};
    return {{p::id, f.id},
            {p::name, f.name},
            {p::imageUrl, f.imageUrl},
            {p::type, f.type},
            {p::parentFolderId, f.parentFolderId}};
}

// endTime and vFormat are optional and dereferenced without a test, so a record passed in must
// have both set.
QList<Field> settingFields(const SettingDownload &s) {
    namespace p = m::setting_download;
    return {{p::id, s.id},
            {p::endTime, *s.endTime},
            {p::useStartTime, s.useStartTime},
            {p::useEndTime, s.useEndTime},
            {p::dlVideo, s.dlVideo},
            {p::dlAudio, s.dlAudio},
            {p::dlThumbnail, s.dlThumbnail},
            {p::dlSubtitles, s.dlSubtitles},
            {p::vSize, s.vSize},
            {p::aBitrate, s.aBitrate},
            {p::vFormat, *s.vFormat},
            {p::sponsorBlock, s.sponsorBlock}};
}

// Writes the library in the old layout into <dir>/data.mdb (+ lock.mdb).
void writeOldLibrary(const QString &dir, const Library &lib) {
    // The schema goes in before the objects and links that refer to it. Tests can open a second
    // builder on the same directory afterwards to alter what was written.
    LegacyDbBuilder db(dir);
    db.putLibrarySchema();
    db.putObject(m::kSettingDownloadEntity, 1, settingFields(lib.setting));
    for (const auto &f : lib.folders) {
        db.putObject(m::kYdlFolderEntity, quint64(f.id), folderFields(f));
        // In this relation the folder is the source and the file the target, so the file id is cut
        // to 32 bits: kBigId is linked as 5.
        for (qint64 file : f.files)
            db.putLink(m::kFilesRelation, quint64(f.id), quint32(file));
    }
    for (const auto &f : lib.files) {
        db.putObject(m::kYdlFileEntity, quint64(f.id), fileFields(f));
        // The opposite direction, as a relation of its own: here the file is the source, and its
        // id is the one that is shortened.
        for (qint64 folder : f.parentFolders)
            db.putLink(m::kParentFoldersRelation, quint32(f.id), quint64(folder));
    }
    // A link to a file that was deleted, and links of a relation the model does not have.
    db.putLink(m::kFilesRelation, 6, 77);
    // Neither of these links may show up in the result. The expected folder 6 has no files, and
    // relation 5 is merely named in debugReason while the import still succeeds.
    db.putLink(5, 1, 1);
}

// The old files only (the store keeps its own database in the same directory).
QMap<QString, QByteArray> oldFiles(const QString &dir) {
    auto files = snapshotDirectory(dir);
    for (auto it = files.begin(); it != files.end();) {
        // Compares the start of the name, so side files that the store's database keeps under the
        // same name with a suffix are dropped as well. erase returns the next entry, which is why
        // the loop header does not advance.
        if (it.key().startsWith(QLatin1String(LibraryStore::kFileName)))
            it = files.erase(it);
        else
            ++it;
    }
    return files;
}

// A snapshot of the store that can be compared as a whole, so a refused import can be shown to
// have changed no folder, file or setting.
struct LibraryState {
    QList<YdlFolder> folders;
    QList<YdlFile> files;
    std::optional<SettingDownload> setting;
    bool operator==(const LibraryState &) const = default;
};

// Listings carry just the light columns, so each full record is fetched by its id. The result is
// dereferenced directly because the id was listed a moment before.
LibraryState stateOf(LibraryStore &store) {
    LibraryState state{store.getAllFolders(), {}, store.getSettingDownload()};
    for (const auto &listing : store.listAllFiles())
        state.files.append(*store.getFile(listing.id));
    return state;
}

// The same seed gives the same bytes on each run. The array can start uninitialised because the
// loop fills each byte.
QByteArray randomBytes(qsizetype size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// Copies with a few bytes overwritten past the meta pages (seeded, so a failure repeats).
QList<QByteArray> overwrittenCopies(const QByteArray &original, int count) {
    // One generator serves all the copies, so they differ from each other while the whole list
    // stays the same from run to run.
    QRandomGenerator random(7);
    QList<QByteArray> copies;
    for (int i = 0; i < count; ++i) {
        QByteArray bytes = original;
        // Between 1 and 20 writes per copy, at offsets from 8192 up to the last byte, so both meta
        // pages stay whole. The original must be longer than 8192 bytes, which the calling test
        // makes sure of.
        for (int n = 1 + random.bounded(20); n > 0; --n)
            bytes[2 * 4096 + random.bounded(int(bytes.size()) - 2 * 4096)] =
                char(random.bounded(256));
        copies.append(bytes);
    }
    return copies;
}

} // namespace

class TestLegacyImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oldLibraryComesAcrossWholeAndOnce() {
        TestEnvironment env;
        const QString dir = env.resourceDirectory() + QStringLiteral("/objectbox1");
        const Library lib = expectedLibrary();
        writeOldLibrary(dir, lib);
        // Taken after the old files are written and before the store exists, then compared once
        // after the import and once after the second start.
        const auto before = oldFiles(dir);
        auto store = LibraryStore::create(dir);

        QList<std::pair<int, int>> reports;
        const auto result = importLegacyLibraryIfPresent(*store, dir, [&](int done, int total) {
            reports.append({done, total});
        });
        QCOMPARE(result.outcome, Outcome::Imported);
        // Files 1, 2, 3 and kBigId; the eight folders are the six roots, the playlist and the bare
        // one.
        QCOMPARE(result.files, 4);
        QCOMPARE(result.folders, 8);
        QVERIFY(result.settings);
        QVERIFY(!result.userMessage.isEmpty());
        // An unknown relation does not stop the import, but it has to leave a trace for the log.
        QVERIFY2(result.debugReason.contains(QLatin1String("unknown relation 5")),
                 qPrintable(result.debugReason));

        QCOMPARE(store->getSettingDownload(), std::optional<SettingDownload>(lib.setting));
        QCOMPARE(store->getAllFolders(), lib.folders);
        for (const YdlFile &expected : lib.files)
            QCOMPARE(store->getFile(expected.id), std::optional<YdlFile>(expected));
        // Folder 1 lists files 1, 2 and kBigId, while only files 1 and 2 name folder 1 as a
        // parent. Three therefore shows that the folder's own list is the one in use.
        QCOMPARE(store->getAllFileInParentFolder(1).size(), 3);

        // The listing's light columns come from the imported metadata.
        const auto listing = store->getFileListing(1);
        QVERIFY(listing);
        QCOMPARE(listing->metaTitle, kTitle);
        QCOMPARE(listing->metaThumbnail, QStringLiteral("https://img.example/t.jpg"));
        // The first of the two artists in kMeta.
        QCOMPARE(listing->metaArtist, QStringLiteral("Sigur Rós"));

        // Progress rises to its end.
        QVERIFY(!reports.isEmpty());
        // Equal neighbours are allowed; the count just may not go back.
        for (qsizetype i = 1; i < reports.size(); ++i)
            QVERIFY(reports[i].first >= reports[i - 1].first);
        QCOMPARE(reports.last().first, reports.last().second);

        QCOMPARE(oldFiles(dir), before); // nothing written beside the old files, none changed

        // A second start imports nothing again, even after the library has changed.
        store->deleteFile(1);
        // The old store is closed first. Assigning directly would create the new store while the
        // old one still had the same database open.
        store.reset();
        store = LibraryStore::create(dir);
        const auto again = importLegacyLibraryIfPresent(*store, dir);
        QCOMPARE(again.outcome, Outcome::AlreadyImported);
        // A second import would have brought the deleted file back. The record of the first import
        // must therefore survive closing and reopening the store.
        QVERIFY(!store->getFile(1));
        QCOMPARE(oldFiles(dir), before);
    }

    // Start-up runs the import off the event loop; progress still arrives on the loop's thread.
    void backgroundImportReportsOnTheCallingThread() {
        TestEnvironment env;
        const QString dir = env.resourceDirectory() + QStringLiteral("/objectbox1");
        const Library lib = expectedLibrary();
        writeOldLibrary(dir, lib);
        auto store = LibraryStore::create(dir);
        // The callback writes these two variables without a lock, which works because it is
        // expected on this same thread.
        QList<int> reports;
        bool onOtherThread = false;
        // waitFor runs an event loop until the task ends, so progress sent from the worker can be
        // delivered here in the meantime.
        const auto result =
            QCoro::waitFor(importLegacyLibraryInBackground(*store, dir, [&](int done, int) {
                // The flag is collected and checked after the task, so one report on a wrong
                // thread is enough to fail.
                onOtherThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
                reports.append(done);
            }));
        QCOMPARE(result.outcome, Outcome::Imported);
        QVERIFY(!reports.isEmpty());
        QVERIFY(!onOtherThread);
        QCOMPARE(store->getAllFolders(), lib.folders);
        QCOMPARE(store->getFile(kBigId), std::optional<YdlFile>(lib.files.last()));
        const auto again = QCoro::waitFor(importLegacyLibraryInBackground(*store, dir));
        QCOMPARE(again.outcome, Outcome::AlreadyImported);
    }

    // A missing old database is the normal case for a new user: it has an outcome of its own and
    // shows no message.
    void noOldDatabaseNothingToImport() {
        TestEnvironment env;
        const QString dir = env.resourceDirectory() + QStringLiteral("/objectbox1");
        auto store = LibraryStore::create(dir);
        const auto result = importLegacyLibraryIfPresent(*store, dir);
        QCOMPARE(result.outcome, Outcome::NothingToImport);
        QVERIFY(result.userMessage.isEmpty());
        QVERIFY(store->getAllFolders().isEmpty());
    }

    // damage selects the branch that spoils the database, and reason must occur in debugReason. A
    // row whose damage matches no branch would leave a sound library, which is imported, and the
    // row would fail.
    void refusedFilesImportNothingAndLoseNothing_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason"); // what the debug log must name
        QTest::newRow("truncated file")
            << QStringLiteral("truncate") << QStringLiteral("truncated");
        QTest::newRow("corrupt table of the last file")
            << QStringLiteral("table") << QStringLiteral("YdlFile");
        QTest::newRow("text that is not UTF-8")
            << QStringLiteral("utf8") << QStringLiteral("UTF-8");
        QTest::newRow("entity uid of another model")
            << QStringLiteral("entity-uid") << QStringLiteral("uid");
        QTest::newRow("property id given to another property")
            << QStringLiteral("property") << QStringLiteral("property 11");
        QTest::newRow("relation uid of another model")
            << QStringLiteral("relation") << QStringLiteral("relation 2");
        QTest::newRow("another application's database")
            << QStringLiteral("foreign") << QStringLiteral("uid");
    }

    void refusedFilesImportNothingAndLoseNothing() {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        TestEnvironment env;
        // Not const, because the foreign case points it at a fixture directory instead of a
        // library written here.
        QString dir = env.resourceDirectory() + QStringLiteral("/objectbox1");
        Library lib = expectedLibrary();
        // Enough files to spread over many pages, so a truncation cuts through records.
        for (int i = 10; i < 40; ++i) {
            YdlFile f;
            f.id = i;
            // Thirty files with ids 10 to 39 and 4000 characters each add about 120,000 bytes.
            // File 39 is the last one, and the table and utf8 cases damage exactly that file.
            f.metaData = QString(4000, QLatin1Char('m'));
            lib.files.append(f);
        }
        if (damage == QStringLiteral("foreign")) {
            const QString shared = sharedFixturesDirectory();
            REELVAULT_REQUIRE(
                !shared.isEmpty(),
                "the shared fixtures (../shared/fixtures/legacy-objectbox) are not present");
            dir = shared + QStringLiteral("/legacy-objectbox/course-app");
        } else {
            writeOldLibrary(dir, lib);
            LegacyDbBuilder db(dir);
            // These are copies, so changing a uid below alters what is written to the database and
            // not the model the import checks against. The indices follow the model's order: 1 is
            // the file entity, 2 the folder entity.
            legacy::EntitySchema file = legacy::libraryModel()[1];
            legacy::EntitySchema folder = legacy::libraryModel()[2];
            if (damage == QStringLiteral("table")) {
                QByteArray table = LegacyDbBuilder::encodeTable(fileFields(lib.files.last()));
                // The key stays valid and the record is still found, but its last 200 bytes are
                // gone. As it is the last file, the records before it can still be read when the
                // error turns up.
                table.chop(200);
                db.putRaw(LegacyDbBuilder::objectKey(m::kYdlFileEntity, 39), table);
            } else if (damage == QStringLiteral("utf8")) {
                // The byte C3 opens a two-byte UTF-8 sequence, and the text ends before the second
                // byte.
                db.putObject(
                    m::kYdlFileEntity, 39,
                    {{m::ydl_file::id, qint64(39)}, {m::ydl_file::title, QByteArray("caf\xc3")}});
            } else if (damage == QStringLiteral("entity-uid")) {
                // Id and name stay the same, so the uid alone gives the foreign model away.
                file.uid += 1;
                db.putEntitySchema(file);
            } else if (damage == QStringLiteral("property")) {
                // Index 10 is the property with id 11, which is why the data row expects "property
                // 11".
                file.properties[10].uid = 42; // metaData's id under another uid
                db.putEntitySchema(file);
            } else if (damage == QStringLiteral("relation")) {
                folder.relations[0].uid = 42;
                db.putEntitySchema(folder);
            }
        }
        // Done outside the block above, so the builder has been destroyed before the file is cut
        // to two thirds of its length.
        if (damage == QStringLiteral("truncate")) {
            QFile data(dir + QStringLiteral("/data.mdb"));
            QVERIFY(data.resize(data.size() * 2 / 3));
        }
        // Taken after the damage, since the damaged state is what the import must leave alone.
        const auto before = oldFiles(dir);

        // The new library already holds something, which must survive untouched.
        const QString storeDir = env.resourceDirectory() + QStringLiteral("/objectbox1");
        // The store stays in the test's own environment even when dir points at the shared
        // fixtures, so no database is created among them.
        auto store = LibraryStore::create(storeDir);
        YdlFolder kept(QStringLiteral("assets/svg/ic_all.svg"), QStringLiteral("All"),
                       YdlFolderType::all);
        store->addFolder(kept);
        YdlFile keptFile;
        keptFile.title = QStringLiteral("kept");
        store->addFile(keptFile, {kept});
        // Holds the folder and the file just added. An import that stopped halfway and left
        // records behind would show up as a difference from this.
        const LibraryState stored = stateOf(*store);

        const auto result = importLegacyLibraryIfPresent(*store, dir);
        QCOMPARE(result.outcome, Outcome::Refused);
        QVERIFY(!result.userMessage.isEmpty());
        QVERIFY2(result.debugReason.contains(reason), qPrintable(result.debugReason));
        QVERIFY(stateOf(*store) == stored);
        // Without the marker the import is not taken as done, so a sound database put in place
        // later can still come across.
        QVERIFY(!store->hasImportMarker(QString::fromLatin1(kLegacyImportMarker)));
        QCOMPARE(oldFiles(dir), before);
    }

    // Damaged copies of old files that the previous engine really wrote (made here from the
    // shared fixtures): whatever the damage, the start goes on with the library as it is, the
    // old file stays as it was, and the refusal is recorded so the next start does not try the
    // same file again. The engine trusts its pages, so any of these used to be able to crash.
    void damagedOldFilesNeverBlockTheStart_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("damage");
        // Three fixtures with eight kinds of damage each make 24 rows.
        for (const char *fixture : {"course-app", "salad-of-achievement", "objectbox-dart-demo"})
            for (const char *damage : {"cut in the meta pages", "cut after the meta pages",
                                       "cut near the end", "random bytes", "page size 0",
                                       "page size 8192", "page size 1000", "bytes overwritten"})
                QTest::addRow("%s, %s", fixture, damage)
                    << QString::fromLatin1(fixture) << QString::fromLatin1(damage);
    }

    void damagedOldFilesNeverBlockTheStart() {
        QFETCH(QString, fixture);
        QFETCH(QString, damage);
        const QString shared = sharedFixturesDirectory();
        REELVAULT_REQUIRE(!shared.isEmpty(),
                          "the shared fixtures (../shared/fixtures/legacy-objectbox) are not "
                          "present");
        QFile source(shared + QStringLiteral("/legacy-objectbox/") + fixture +
                     QStringLiteral("/data.mdb"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray original = source.readAll();
        // Four pages of 4096 bytes, so the cuts at 8192 and 12287 bytes really shorten the file
        // and overwrittenCopies has room behind the meta pages.
        QVERIFY(original.size() >= 4 * 4096);

        QList<QByteArray> variants;
        // Changes a copy at offsets 40 and 4136. Both meta pages get the same value, so the wrong
        // size is found whichever of them is read.
        auto withPageSize = [&](quint32 pageSize) {
            QByteArray bytes = original;
            for (int meta : {0, 4096}) // the page size lives in each meta page
                qToLittleEndian(pageSize, bytes.data() + meta + 40);
            return bytes;
        };
        // The first cuts, at 100 and 4156 bytes, end inside the first and the second meta page.
        // The next keep both meta pages but no complete page after them: 12287 is one byte short
        // of three pages. Near the end, one variant loses a page and the other a single byte. The
        // final branch takes the overwritten copies.
        if (damage == QLatin1String("cut in the meta pages"))
            variants = {original.left(100), original.left(4096 + 60)};
        else if (damage == QLatin1String("cut after the meta pages"))
            variants = {original.left(2 * 4096), original.left(3 * 4096 - 1)};
        else if (damage == QLatin1String("cut near the end"))
            variants = {original.left(original.size() - 4096), original.chopped(1)};
        else if (damage == QLatin1String("random bytes"))
            variants = {randomBytes(original.size(), 1), randomBytes(original.size(), 2)};
        else if (damage == QLatin1String("page size 0"))
            variants = {withPageSize(0)};
        else if (damage == QLatin1String("page size 8192"))
            variants = {withPageSize(8192)};
        else if (damage == QLatin1String("page size 1000"))
            variants = {withPageSize(1000)};
        else
            variants = overwrittenCopies(original, 60);

        TestEnvironment env;
        const QString dir = env.resourceDirectory() + QStringLiteral("/objectbox1");
        // One store serves all the variants of a row, so a change caused by any of them would
        // still be there for the comparisons that follow.
        auto store = LibraryStore::create(dir);
        YdlFolder kept(QStringLiteral("assets/svg/ic_all.svg"), QStringLiteral("All"),
                       YdlFolderType::all);
        store->addFolder(kept);
        YdlFile keptFile;
        keptFile.title = QStringLiteral("kept");
        store->addFile(keptFile, {kept});
        const LibraryState stored = stateOf(*store);

        for (const QByteArray &variant : std::as_const(variants)) {
            {
                // The inner scope closes the file, so the bytes are on disk before the import
                // opens it.
                QFile data(dir + QStringLiteral("/data.mdb"));
                QVERIFY(data.open(QIODevice::WriteOnly | QIODevice::Truncate));
                data.write(variant);
            }
            // Clears the refusal recorded for the variant before, so each one is examined afresh
            // and cannot be answered with AlreadyRefused.
            store->putImportNote(QString::fromLatin1(kLegacyRefusedNote), QString());
            const auto before = oldFiles(dir);
            const auto result = importLegacyLibraryIfPresent(*store, dir);
            QCOMPARE(result.outcome, Outcome::Refused);
            QVERIFY(result.fileRefused);
            QVERIFY(!result.userMessage.isEmpty());
            QVERIFY(!result.debugReason.isEmpty());
            QCOMPARE(oldFiles(dir), before);
            // Checked after each variant and not just at the end, so a failure points to the
            // damage that caused it.
            QVERIFY(stateOf(*store) == stored);
            QVERIFY(!store->hasImportMarker(QString::fromLatin1(kLegacyImportMarker)));
        }
        // The next start does not try the same file again, and says nothing about it.
        const auto again = QCoro::waitFor(importLegacyLibraryInBackground(*store, dir));
        QCOMPARE(again.outcome, Outcome::AlreadyRefused);
        QVERIFY(again.userMessage.isEmpty());
        QVERIFY(stateOf(*store) == stored);
    }

    // A refused file that is replaced (say, by a backup) is tried again, and comes across.
    void aReplacedOldFileIsTriedAgain() {
        TestEnvironment env;
        const QString dir = env.resourceDirectory() + QStringLiteral("/objectbox1");
        // The damaged file is written before the store is created, so the directory has to be made
        // here.
        QDir().mkpath(dir);
        {
            QFile data(dir + QStringLiteral("/data.mdb"));
            QVERIFY(data.open(QIODevice::WriteOnly));
            data.write(randomBytes(64 * 1024, 3));
        }
        auto store = LibraryStore::create(dir);
        QCOMPARE(importLegacyLibraryIfPresent(*store, dir).outcome, Outcome::Refused);
        // Nothing changed between the two calls, so the second is answered from the recorded
        // refusal.
        QCOMPARE(importLegacyLibraryIfPresent(*store, dir).outcome, Outcome::AlreadyRefused);
        // The random bytes must go first, or the builder would find them where it is about to
        // write its own database.
        QVERIFY(QFile::remove(dir + QStringLiteral("/data.mdb")));
        const Library lib = expectedLibrary();
        writeOldLibrary(dir, lib);
        // The earlier refusal belongs to the file that was there and not to the directory, so the
        // same store now accepts the new one.
        const auto result = importLegacyLibraryIfPresent(*store, dir);
        QCOMPARE(result.outcome, Outcome::Imported);
        QCOMPARE(result.files, int(lib.files.size()));
    }
};

// No window is needed: a QCoreApplication already provides the event loop that the background
// tests wait on.
QTEST_GUILESS_MAIN(TestLegacyImport)
#include "test_legacy_import.moc"
