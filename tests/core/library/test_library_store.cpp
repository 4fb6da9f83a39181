/*
 * Runs LibraryStore against real SQLite files in a temporary directory, covering records,
 * relations, listings, metadata, signals, imports, upgrades and damage. Each test function and
 * data row starts with a new directory and an empty store, which init creates and cleanup
 * destroys. RawConnection opens the same database separately, to see what was committed, to make
 * writes fail or to turn the schema back. Upgrade tests first destroy the store, then change the
 * file, then call create again, since that is when the schema is brought up to date. Calling
 * reopen before a check proves that the value came from disk.
 */
#include "core/library/file_columns.h"
#include "core/library/library_store.h"
#include "core/library/store_meta_codec.h"

#include "support/environment.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// Title, metadata and folders keep the record's defaults, and the id stays 0 until the store
// assigns one. Tests that need more set it on the returned record.
YdlFile makeFile(const QString &url, qint64 status = 0,
                 const QString &format = QStringLiteral("mp4")) {
    YdlFile f;
    f.url = url;
    f.format = format;
    f.videoQuality = QStringLiteral("720");
    f.updatedAt = QStringLiteral("15/12/2026 11:00");
    f.status = status;
    return f;
}

// The six root folders in creation order: on an empty store they get ids 1 to 6.
QList<YdlFolder> rootFolders() {
    // The folders carry no ids of their own, so addFolder numbers them by their place in this
    // list. Changing the order breaks the constants below and each test that relies on them;
    // import tests fill in the ids 1 to 6 themselves.
    return {
        YdlFolder(QStringLiteral("assets/svg/ic_all.svg"), QStringLiteral("All"),
                  YdlFolderType::all),
        YdlFolder(QStringLiteral("assets/svg/ic_audio.svg"), QStringLiteral("Audio"),
                  YdlFolderType::audio),
        YdlFolder(QStringLiteral("assets/svg/ic_video.svg"), QStringLiteral("Video"),
                  YdlFolderType::video),
        YdlFolder(QStringLiteral("assets/svg/ic_playlist.svg"), QStringLiteral("Playlist"),
                  YdlFolderType::playlists),
        YdlFolder(QStringLiteral("assets/svg/ic_collection.svg"), QStringLiteral("Collections"),
                  YdlFolderType::collections),
        YdlFolder(QStringLiteral("assets/svg/ic_download.svg"), QStringLiteral("Download"),
                  YdlFolderType::download),
    };
}

// These match the places in rootFolders and hold only after addRoots has run on an empty store.
// Collections has id 5, which the tests write as a plain number.
constexpr qint64 kAll = 1, kAudio = 2, kVideo = 3, kPlaylist = 4, kDownload = 6;

// A second, raw connection to the same database: sees only what was committed, and lets a test
// put a failing trigger in the store's way.
class RawConnection {
public:
    // Qt registers connections by name, and adding one under a name in use replaces the earlier
    // connection. The counter gives each object its own name, so several can be open at once.
    explicit RawConnection(const QString &path)
        : m_name(QStringLiteral("raw-") + QString::number(++s_count)) {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(path);
        m_db.open();
    }
    // The order matters: removeDatabase expects that no QSqlDatabase object still refers to the
    // connection, so the member is replaced by an empty one before the name is removed.
    ~RawConnection() {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    // QVERIFY2 returns only from this function. A failing statement marks the test as failed, but
    // the calling test goes on with its next line.
    void exec(const QString &sql) {
        QSqlQuery q(m_db);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }
    // A failed query and a query without rows both give an invalid QVariant. The column loop in
    // theColumnTableMatchesTheMigratedSchema uses this as its end condition.
    QVariant scalar(const QString &sql) {
        QSqlQuery q(m_db);
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }

private:
    // Counts over the whole run and is never reset, so a name is not used again even after its
    // connection was removed.
    static inline int s_count = 0;
    QString m_name;
    QSqlDatabase m_db;
};

// Two artists are written so that a test can tell the first was picked, and the "formats" array
// adds nested objects that the display fields must not be taken from.
QString infoJson(const QString &title, const QString &thumbnail, const QString &artist) {
    QJsonObject o{{QStringLiteral("id"), QStringLiteral("x1")},
                  {QStringLiteral("title"), title},
                  {QStringLiteral("thumbnail"), thumbnail},
                  {QStringLiteral("artists"), QJsonArray{artist, QStringLiteral("Second")}},
                  {QStringLiteral("formats"),
                   QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("u")}}}}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

} // namespace

class TestLibraryStore : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so it is destroyed first should cleanup not run: the store has to
    // close its files before the directory is deleted.
    std::unique_ptr<LibraryStore> m_box;

    QString boxDir() const { return m_dir->filePath(QStringLiteral("objectbox1")); }
    // The reset is needed. A plain assignment would call create first and destroy the old store
    // afterwards, so two stores would have the same database open for a moment and the new one
    // would not start from a closed file.
    void reopen() {
        m_box.reset();
        m_box = LibraryStore::create(boxDir());
    }
    // The loop copies each folder because addFolder takes a changeable record and writes the new
    // id into it.
    void addRoots() {
        for (YdlFolder f : rootFolders())
            m_box->addFolder(f);
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and once more for each data row, so no test
    // sees records left by another.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_box = LibraryStore::create(boxDir());
    }
    // The store goes first: some platforms refuse to delete files that are still open, which would
    // leave the temporary directory behind.
    void cleanup() {
        m_box.reset();
        m_dir.reset();
    }

    void createOpensTheDirectoryInTheResourceDirectory() {
        TestEnvironment env;
        const QString dir = QDir(env.resourceDirectory()).filePath(QStringLiteral("objectbox1"));
        // An older version's files live in the same directory and must stay as they are.
        QDir().mkpath(dir);
        // Any content will do, since the store must neither read nor touch this file. The text is
        // compared byte for byte at the end.
        QFile legacy(QDir(dir).filePath(QStringLiteral("data.mdb")));
        QVERIFY(legacy.open(QIODevice::WriteOnly));
        legacy.write("legacy bytes");
        legacy.close();

        // Without an argument the store picks the directory itself, which has to be "objectbox1"
        // inside the resource directory of the test environment.
        auto box = LibraryStore::create();
        QCOMPARE(QFileInfo(box->databasePath()).absolutePath(), QFileInfo(dir).absoluteFilePath());
        QVERIFY(!box->databasePath().endsWith(QLatin1String(".mdb")));
        // A write makes the later check cover a store that was used and not merely opened.
        box->addFolder(rootFolders().first());
        box.reset();
        QVERIFY(legacy.open(QIODevice::ReadOnly));
        QCOMPARE(legacy.readAll(), QByteArray("legacy bytes"));
        // The old engine's library, LMDB, keeps a lock.mdb beside its data file. Finding none
        // shows that the old database was not opened for use here.
        QVERIFY(!QFile::exists(QDir(dir).filePath(QStringLiteral("lock.mdb"))));
    }

    void missingRecordsGiveNothing() {
        addRoots();
        // The spies are created after addRoots, so the signals of that setup are not counted.
        QSignalSpy files(m_box.get(), &LibraryStore::filesChanged);
        QSignalSpy folders(m_box.get(), &LibraryStore::foldersChanged);
        QVERIFY(!m_box->getFile(42));
        QVERIFY(!m_box->getFolderById(42));
        QVERIFY(m_box->getAllFileInParentFolder(42).isEmpty());
        QCOMPARE(m_box->numberOfItemsInFolder(42), 0);
        // Deleting an unknown id is allowed and does nothing. It must also stay silent, as
        // listeners would otherwise reload for no change.
        m_box->deleteFile(42);
        m_box->deleteFolder(42);
        QCOMPARE(files.size(), 0);
        QCOMPARE(folders.size(), 0);
        QCOMPARE(m_box->getAllFolders().size(), 6);
    }

    void rootFoldersTakeIdsInCreationOrder() {
        addRoots();
        const QList<YdlFolder> all = m_box->getAllFolders();
        QCOMPARE(all.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(all[i].id, i + 1);
            QCOMPARE(all[i].name, rootFolders()[i].name);
            // A parent id of 0 marks a folder at the top level, so getFoldersByParent(0) below
            // returns the six roots and not the sub-folder.
            QCOMPARE(all[i].parentFolderId, 0);
        }
        YdlFolder travel(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Travel"),
                         YdlFolderType::defaultFolder);
        travel.parentFolderId = 5;
        // The id is returned and also written into the record. The second addFolder call depends
        // on that: with id 7 set it replaces the folder instead of creating another.
        QCOMPARE(m_box->addFolder(travel), 7);
        QCOMPARE(travel.id, 7);
        QCOMPARE(m_box->getFoldersByParent(0).size(), 6);
        QCOMPARE(m_box->getFoldersByParent(5).first(), travel);
        // addFolder replaces by id, including the parent reference.
        travel.name = QStringLiteral("Trips");
        travel.parentFolderId = 0;
        m_box->addFolder(travel);
        QCOMPARE(m_box->getFolderById(7)->name, QStringLiteral("Trips"));
        // The replaced row now has parent 0, so the folder no longer turns up under its former
        // parent.
        QVERIFY(m_box->getFoldersByParent(5).isEmpty());
    }

    void addFileLinksBothDirectionsAndAssignsTheId() {
        addRoots();
        // The order is deliberately not ascending: ids 1, 6, 3 go in, and parentFolders has to
        // read 1, 3, 6.
        const QList<YdlFolder> targets{*m_box->getFolderById(kAll),
                                       *m_box->getFolderById(kDownload),
                                       *m_box->getFolderById(kVideo)};
        YdlFile first = makeFile(QStringLiteral("https://example.invalid/1"));
        QCOMPARE(m_box->addFile(first, targets), 1);
        QCOMPARE(first.id, 1);
        QCOMPARE(first.parentFolders, (QList<qint64>{kAll, kVideo, kDownload}));

        // The same (now outdated) folder copies are used again: the first file must stay listed.
        YdlFile second = makeFile(QStringLiteral("https://example.invalid/2"));
        // The file lists in these copies date from before the first addFile and are empty. If
        // addFile wrote the copies back as they are, file 1 would vanish from all three folders;
        // the links have to be added to what is stored.
        m_box->addFile(second, targets);
        QCOMPARE(second.id, 2);
        for (qint64 folder : {kAll, kDownload, kVideo}) {
            QCOMPARE(m_box->getFolderById(folder)->files, (QList<qint64>{1, 2}));
            QCOMPARE(m_box->numberOfItemsInFolder(folder), 2);
        }
        QCOMPARE(m_box->getFile(2)->parentFolders, (QList<qint64>{kAll, kVideo, kDownload}));
        // A folder that was not named stays empty, so links go only to the folders passed in.
        QCOMPARE(m_box->numberOfItemsInFolder(kAudio), 0);

        // Filing an existing record into one more folder keeps its other folders.
        YdlFolder collection(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Mine"),
                             YdlFolderType::defaultFolder);
        collection.parentFolderId = 5;
        m_box->addFolder(collection);
        YdlFile stale = *m_box->getFile(1);
        // With the list emptied, the other folders can survive only if addFile adds links and does
        // not replace the stored ones by those of the record.
        stale.parentFolders.clear();
        m_box->addFile(stale, {collection});
        QCOMPARE(m_box->getFile(1)->parentFolders,
                 (QList<qint64>{kAll, kVideo, kDownload, collection.id}));
        QCOMPARE(m_box->getAllFileInParentFolder(collection.id).first().url,
                 QStringLiteral("https://example.invalid/1"));
    }

    void relationsAreStoredIndependentlyAndReadInIdOrder() {
        addRoots();
        YdlFile a = makeFile(QStringLiteral("a")), b = makeFile(QStringLiteral("b")),
                c = makeFile(QStringLiteral("c"));
        // A record whose id is 0 is inserted by updateFile, which assigns ids here in call order:
        // a is 1, b is 2, c is 3.
        m_box->updateFile(a);
        m_box->updateFile(b);
        m_box->updateFile(c);
        // A folder listing files in any order reads back ascending; the files do not learn of it.
        YdlFolder folder(QStringLiteral("i"), QStringLiteral("F"), YdlFolderType::defaultFolder);
        // The ids 3, 1 and 999 go in. No file 999 exists, so that one is dropped, and the rest
        // reads back as 1, 3.
        folder.files = {c.id, a.id, 999};
        m_box->addFolder(folder);
        // The cleaned list is written into the caller's record too, so it agrees with the stored
        // folder without another read.
        QCOMPARE(folder.files, (QList<qint64>{a.id, c.id}));
        QCOMPARE(m_box->getFolderById(folder.id)->files, (QList<qint64>{a.id, c.id}));
        QVERIFY(m_box->getFile(a.id)->parentFolders.isEmpty());
        // And the other way round: a new file naming folders is not listed by them.
        YdlFile d = makeFile(QStringLiteral("d"));
        // The relation has two separately stored sides. Inserting a file through updateFile keeps
        // the folders it names but adds nothing to their lists; addFile is the call that writes
        // both directions.
        d.parentFolders = {kDownload, kAll};
        m_box->updateFile(d);
        QCOMPARE(m_box->getFile(d.id)->parentFolders, (QList<qint64>{kAll, kDownload}));
        QCOMPARE(m_box->numberOfItemsInFolder(kAll), 0);
        reopen();
        QCOMPARE(m_box->getFolderById(folder.id)->files, (QList<qint64>{a.id, c.id}));
        QCOMPARE(m_box->getFile(d.id)->parentFolders, (QList<qint64>{kAll, kDownload}));
    }

    void updateFileInsertsOrReplacesAndLeavesRelations() {
        addRoots();
        YdlFile file = makeFile(QStringLiteral("u"));
        m_box->addFile(file, {*m_box->getFolderById(kAll)});
        YdlFile copy = *m_box->getFile(file.id);
        // copyWith changes the record in place and leaves the fields not named as they are. It
        // also returns the record, which later tests use to pass the result straight to
        // updateFile.
        copy.copyWith({.title = QStringLiteral("Done"), .status = 3, .error = QStringLiteral("")});
        QCOMPARE(m_box->getFile(file.id)->title, QString()); // a read copy is detached
        copy.parentFolders.clear();                          // relations are not written
        // The record has an id that exists, so its fields are replaced while the stored folders
        // stay. This differs from inserting a new record, where the folders it names are stored.
        m_box->updateFile(copy);
        const YdlFile stored = *m_box->getFile(file.id);
        QCOMPARE(stored.title, QStringLiteral("Done"));
        QCOMPARE(stored.status, 3);
        QCOMPARE(stored.parentFolders, (QList<qint64>{kAll}));
        QCOMPARE(m_box->numberOfItemsInFolder(kAll), 1);

        YdlFile fresh = makeFile(QStringLiteral("v"));
        QCOMPARE(m_box->updateFile(fresh), file.id + 1);
        QCOMPARE(fresh.id, file.id + 1);
        // Ids are never handed out twice, even after the newest record was removed.
        m_box->deleteFile(fresh.id);
        // If the first file is 1 and the removed one 2, this one must be 3. A plain SQLite row id
        // would be the highest existing one plus one and hand out 2 again, so an old reference
        // could point to a different file.
        YdlFile next = makeFile(QStringLiteral("w"));
        QCOMPARE(m_box->updateFile(next), file.id + 2);
    }

    void deleteFileCleansEveryFolder() {
        addRoots();
        YdlFile keep = makeFile(QStringLiteral("keep")), gone = makeFile(QStringLiteral("gone"));
        const QList<YdlFolder> targets{*m_box->getFolderById(kAll),
                                       *m_box->getFolderById(kDownload)};
        m_box->addFile(keep, targets);
        m_box->addFile(gone, targets);
        // A folder that lists the file without the file naming it is cleaned as well.
        YdlFolder other(QStringLiteral("i"), QStringLiteral("Other"), YdlFolderType::defaultFolder);
        // Only the folder's side of this relation exists. A delete that followed the file's own
        // parentFolders would miss it and leave an id that belongs to nothing.
        other.files = {gone.id};
        m_box->addFolder(other);

        m_box->deleteFile(gone.id);
        QVERIFY(!m_box->getFile(gone.id));
        // The metadata has a table of its own, so its removal is checked separately from the
        // record's.
        QVERIFY(!m_box->getFileMetaData(gone.id));
        for (qint64 folder : {kAll, kDownload, other.id})
            QVERIFY(!m_box->getFolderById(folder)->files.contains(gone.id));
        QCOMPARE(m_box->getFolderById(kAll)->files, (QList<qint64>{keep.id}));
        // The other file shared both folders with the deleted one and must keep both links.
        QCOMPARE(m_box->getFile(keep.id)->parentFolders, (QList<qint64>{kAll, kDownload}));
    }

    void deleteFolderLeavesItsFilesAndSubFolders() {
        addRoots();
        YdlFolder playlist(QStringLiteral("i"), QStringLiteral("Mix"),
                           YdlFolderType::defaultFolder);
        playlist.parentFolderId = kPlaylist;
        m_box->addFolder(playlist);
        YdlFolder inner(QStringLiteral("i"), QStringLiteral("Inner"), YdlFolderType::defaultFolder);
        // The inner folder makes the case three levels deep: Playlist, Mix, Inner. Deleting the
        // middle one shows what happens to children.
        inner.parentFolderId = playlist.id;
        m_box->addFolder(inner);
        YdlFile file = makeFile(QStringLiteral("f"));
        m_box->addFile(file, {playlist, *m_box->getFolderById(kAll)});

        // Only the folder and its links go. The file stays and loses this one parent, so its list
        // shrinks from two folders to All alone.
        m_box->deleteFolder(playlist.id);
        QVERIFY(!m_box->getFolderById(playlist.id));
        QVERIFY(m_box->getFile(file.id));
        QCOMPARE(m_box->getFile(file.id)->parentFolders, (QList<qint64>{kAll}));
        QCOMPARE(m_box->getFolderById(kAll)->files, (QList<qint64>{file.id}));
        // The child still names the deleted parent. It is neither removed nor moved to the top
        // level, so code that walks up the tree has to expect a parent id without a folder.
        QCOMPARE(m_box->getFolderById(inner.id)->parentFolderId, playlist.id);
    }

    void pausingTouchesOnlyUnfinishedDownloads() {
        // status before -> status after
        const QList<std::pair<qint64, qint64>> cases{{0, 2}, {1, 2}, {2, 2},
                                                     {3, 3}, {4, 4}, {5, 2}};
        QList<YdlFile> stored;
        for (const auto &[before, after] : cases) {
            YdlFile f = makeFile(QStringLiteral("s%1").arg(before), before);
            // These fields hold distinct values so that the comparison of whole records below
            // notices any change besides the status.
            f.percentDownloaded = 42.5;
            f.error = before == 4 ? QStringLiteral("boom") : QString();
            f.commandDownload = QStringLiteral(" -f \"best\"");
            m_box->updateFile(f);
            stored.append(f);
        }
        // Created after the six inserts, so only the signal of the bulk update is counted.
        QSignalSpy spy(m_box.get(), &LibraryStore::filesChanged);
        m_box->updateAllFileInDatabaseToPaused();
        QCOMPARE(spy.size(), 1);
        // One signal stands for all the changed records. It carries the marker kSeveralFiles in
        // place of a file id, so listeners must not look that number up as a record.
        QCOMPARE(spy.first().first().toLongLong(), LibraryStore::kSeveralFiles);
        for (int i = 0; i < cases.size(); ++i) {
            YdlFile expected = stored[i];
            // The statuses 0, 1 and 5 become 2, while 3 and 4 stay. The rest of the expected
            // record is exactly what was inserted.
            expected.status = cases[i].second;
            QCOMPARE(*m_box->getFile(expected.id), expected);
        }
        m_box->updateAllFileInDatabaseToPaused();
        QCOMPARE(spy.size(), 1); // nothing left to change, nothing reported
    }

    void settingRowKeepsAbsentValuesAbsent_data() {
        QTest::addColumn<SettingDownload>("setting");
        // The first row leaves the optional values unset; the second starts from a copy and sets
        // most of them. Together they show that unset, empty and filled values are three different
        // things in the stored row.
        SettingDownload bare; // every "may be absent" value absent
        bare.vSize = QStringLiteral("720");
        bare.aBitrate = QStringLiteral("128k");
        QTest::newRow("absent") << bare;
        SettingDownload full = bare;
        full.startTime = QStringLiteral("00:00:10");
        full.endTime = QStringLiteral(""); // present but empty is not absent
        full.vFormat = QStringLiteral("mkv");
        full.aFormat = std::nullopt;
        full.useStartTime = full.dlVideo = full.sponsorBlock = true;
        full.isDownloadYdl = false;
        full.subtitleLanguages = QStringLiteral("en,pt-BR");
        full.autoCaptions = true;
        full.subtitleMode = QStringLiteral("beside");
        QTest::newRow("present") << full;
    }
    void settingRowKeepsAbsentValuesAbsent() {
        QFETCH(SettingDownload, setting);
        // A new store has no setting row, and the getter says so with an empty optional instead of
        // returning default options.
        QVERIFY(!m_box->getSettingDownload());
        QSignalSpy spy(m_box.get(), &LibraryStore::settingDownloadChanged);
        m_box->putSettingDownload(setting);
        QCOMPARE(spy.size(), 1);
        // Reopening makes sure that absent values were stored as absent and are not merely
        // remembered in memory.
        reopen();
        const std::optional<SettingDownload> read = m_box->getSettingDownload();
        QVERIFY(read);
        QCOMPARE(*read, setting);
        // The options live in a single row, with id 1.
        QCOMPARE(read->id, 1);
    }

    void listingsReadLightColumnsInPageOrder() {
        addRoots();
        struct Row {
            qint64 status;
            const char *format;
        };
        // Inserted in this order, the rows get ids 1 to 6. Successful ones have status 3, which
        // are ids 1, 2, 4 and 5; id 4 has an empty format, and id 6 has an audio format but a
        // different status.
        const Row rows[] = {{3, "mp3"}, {3, "mkv"}, {1, "mp4"}, {3, ""}, {3, "mp4"}, {4, "m4a"}};
        for (const Row &r : rows) {
            YdlFile f = makeFile(QStringLiteral("l"), r.status, QString::fromLatin1(r.format));
            // Each url here is "l", so every metadata title is "Tl", which is what the listing of
            // file 3 is checked for below.
            f.metaData = infoJson(QStringLiteral("T%1").arg(f.url),
                                  QStringLiteral("http://t/x.jpg"), QStringLiteral("Artist"));
            m_box->addFile(f, {*m_box->getFolderById(kDownload)});
        }
        auto ids = [](const QList<YdlFileListing> &list) {
            QList<qint64> out;
            for (const YdlFileListing &l : list)
                out.append(l.id);
            return out;
        };
        // Listings of the whole library come newest first, by descending id, whereas the listing
        // of one folder further down is ascending. Code that shows both has to expect the
        // difference.
        QCOMPARE(ids(m_box->listAllFiles()), (QList<qint64>{6, 5, 4, 3, 2, 1}));
        QCOMPARE(ids(m_box->listFilesWithStatus(DownloadStatus::successful)),
                 (QList<qint64>{5, 4, 2, 1}));
        // Of the successful files, the video formats match 5 (mp4) and 2 (mkv), and the audio
        // formats match 1 (mp3). File 4, with its empty format, is in neither list and appears
        // only without a filter.
        const QStringList video{"mp4", "webm", "mkv", "avi", "flv"};
        const QStringList audio{"mp3", "m4a", "wav"};
        QCOMPARE(ids(m_box->listFilesWithStatus(DownloadStatus::successful, video)),
                 (QList<qint64>{5, 2}));
        QCOMPARE(ids(m_box->listFilesWithStatus(DownloadStatus::successful, audio)),
                 (QList<qint64>{1}));
        QCOMPARE(ids(m_box->listFilesInFolder(kDownload)), (QList<qint64>{1, 2, 3, 4, 5, 6}));
        // An unknown folder gives an empty list and no error.
        QVERIFY(m_box->listFilesInFolder(99).isEmpty());

        const YdlFileListing row = *m_box->getFileListing(3);
        QCOMPARE(row.metaTitle, QStringLiteral("Tl"));
        QCOMPARE(row.metaThumbnail, QStringLiteral("http://t/x.jpg"));
        QCOMPARE(row.metaArtist, QStringLiteral("Artist"));
        QVERIFY(row.downloadStatus() == DownloadStatus::downloading);
        // The metadata can be read alone, and must be the same text as in the full record.
        QCOMPARE(*m_box->getFileMetaData(3), m_box->getFile(3)->metaData);

        // Rewriting the metadata rewrites the display columns; malformed JSON empties them
        // without failing the store.
        YdlFile changed = *m_box->getFile(3);
        changed.metaData = infoJson(QStringLiteral("New"), QString(), QStringLiteral("B"));
        m_box->updateFile(changed);
        QCOMPARE(m_box->getFileListing(3)->metaTitle, QStringLiteral("New"));
        // The JSON breaks off inside the title. No part of the title may be shown, yet the text
        // itself is stored and returned unchanged, as the last check of this test confirms.
        changed.metaData = QStringLiteral("{\"title\": \"half");
        m_box->updateFile(changed);
        const YdlFileListing broken = *m_box->getFileListing(3);
        QCOMPARE(broken.metaTitle, QString(""));
        QCOMPARE(broken.metaArtist, QString(""));
        QCOMPARE(*m_box->getFileMetaData(3), changed.metaData);
    }

    // The column table must name exactly the columns the migrations create, with their types;
    // otherwise a query built from it fails or a stored value is never read.
    void theColumnTableMatchesTheMigratedSchema() {
        RawConnection raw(m_box->databasePath());
        QStringList stored;
        // SQLite numbers a table's columns from 0 without gaps, so the first cid without a row
        // means that all have been read.
        for (int i = 0;; ++i) {
            const QVariant name =
                raw.scalar(QStringLiteral("SELECT name || ' ' || type FROM "
                                          "pragma_table_info('ydl_file') WHERE cid = %1")
                               .arg(i));
            if (!name.isValid())
                break;
            stored.append(name.toString());
        }
        QStringList declared;
        for (const file_columns::Column &c : file_columns::kColumns)
            declared.append(QLatin1String(c.name) + QLatin1Char(' ') + QLatin1String(c.sqlType));
        // Only names and types have to agree. The order may differ, because a column added by a
        // migration goes to the end of the table.
        stored.sort();
        declared.sort();
        QCOMPARE(declared, stored);
    }

    // Every field of the record goes to its own column and comes back into the same field, in
    // the whole record, its listing and the record made from the listing.
    void everyFieldRoundTripsThroughItsColumn() {
        addRoots();
        YdlFile file;
        file.title = QStringLiteral("title");
        file.path = QStringLiteral("path");
        file.url = QStringLiteral("url");
        file.format = QStringLiteral("format");
        file.videoQuality = QStringLiteral("video_quality");
        file.updatedAt = QStringLiteral("updated_at");
        // Every field gets a value that differs from its neighbours', so two exchanged fields
        // cannot go unnoticed.
        file.percentDownloaded = 42.5;
        file.status = 4;
        file.error = QStringLiteral("error");
        file.metaData = infoJson(QStringLiteral("Meta"), QStringLiteral("http://t/a.jpg"),
                                 QStringLiteral("Artist"));
        file.duration = 77;
        file.commandInfo = QStringLiteral("command_info");
        file.commandDownload = QStringLiteral("command_download");
        file.commandFormatAndCut = QStringLiteral("command_format_and_cut");
        file.errorDetail = QStringLiteral("error_detail");
        m_box->addFile(file, {*m_box->getFolderById(kDownload)});
        // These are the values the store is expected to assign: the first id in an empty table and
        // the one folder passed to addFile.
        file.id = 1;
        file.parentFolders = {kDownload};
        QCOMPARE(*m_box->getFile(1), file);
        // Each value sits in the column of its own name (a swapped pair would still round-trip):
        // every text above is its column's name.
        RawConnection raw(m_box->databasePath());
        // Reads one column of the row directly, bypassing the store's own mapping between fields
        // and columns.
        const auto column = [&raw](const char *name) {
            return raw.scalar(QStringLiteral("SELECT %1 FROM ydl_file WHERE id = 1").arg(name));
        };
        for (const char *name :
             {"title", "path", "url", "format", "video_quality", "updated_at", "error",
              "command_info", "command_download", "command_format_and_cut", "error_detail"})
            QCOMPARE(column(name).toString(), QString::fromLatin1(name));
        QCOMPARE(column("percent_downloaded").toDouble(), 42.5);
        QCOMPARE(column("status").toLongLong(), 4);
        QCOMPARE(column("duration").toLongLong(), 77);
        // Position and length are not part of YdlFile. They have their own setter and are read
        // back from the listing.
        m_box->setPlaybackPosition(1, 12.5, 60.0);

        const YdlFileListing listing = *m_box->getFileListing(1);
        YdlFile expected = file;
        // A listing carries neither the metadata text nor the folders, so the record made from it
        // holds the empty object "{}" and no parents.
        expected.metaData = QStringLiteral("{}");
        expected.parentFolders.clear();
        QCOMPARE(fileWithoutMetadata(listing), expected);
        QCOMPARE(listing.metaTitle, QStringLiteral("Meta"));
        QCOMPARE(listing.playPosition, 12.5);
        QCOMPARE(listing.playLength, 60.0);

        // An upsert by id writes every field too.
        file.title = QStringLiteral("second");
        file.percentDownloaded = 100;
        // Clearing a field has to reach the database as well; an upsert that skipped empty values
        // would leave the old command in place.
        file.commandFormatAndCut = QString();
        m_box->updateFile(file);
        QCOMPARE(*m_box->getFile(1), file);
    }

    void metaDisplayFields_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("expected"); // title, thumbnail, artist
        // An object without any of the keys is valid and gives three empty texts, the same result
        // as for malformed input. The extraction has no separate error value.
        QTest::newRow("empty object") << "{}" << QStringList{"", "", ""};
        // Only keys of the outermost object count. The nested "title" comes first in the text, so
        // a plain search for the key would find "no" instead of "Song".
        QTest::newRow("all three, nested keys ignored")
            << " {\"formats\":[{\"title\":\"no\",\"thumbnail\":\"no\"}],\"title\":\"Song\","
               "\"thumbnail\":\"http://a/b.jpg\",\"artists\":[\"Ann\",\"Bob\"]} "
            << QStringList{"Song", "http://a/b.jpg", "Ann"};
        // Escapes have to be decoded: quotes, a backslash, a line break, characters given by their
        // code and a slash written with a backslash before it.
        QTest::newRow("escapes")
            << "{\"title\":\"A \\\"q\\\" \\\\ \\u00e9\\u4e2d\\n\",\"thumbnail\":\"http:\\/\\/x\"}"
            << QStringList{QString::fromUtf8("A \"q\" \\ é中\n"), "http://x", ""};
        // Values of another type count as empty. The first artist decides alone: it is the number
        // 1, so the result stays empty although a text follows it.
        QTest::newRow("not texts")
            << "{\"title\":null,\"thumbnail\":5,\"artists\":[1,\"x\"]}" << QStringList{"", "", ""};
        QTest::newRow("empty artists")
            << "{\"artists\":[],\"title\":\"t\"}" << QStringList{"t", "", ""};
        // Texts longer than the scan's blocks of eight, with the characters it stops at in
        // the middle, at a block's last place and past the last whole block; the Hangul and
        // halfwidth characters lie above 0x8000, where a signed comparison would see controls.
        QTest::newRow("long texts")
            << QString::fromUtf8("{\"title\":\"한국어 제목입니다 ｱｲｳ \\\"quoted\\\" \\u00e9 end\","
                                 "\"thumbnail\":\"http://img.example/abcdefgh\","
                                 "\"artists\":[\"0123456\\\\abcdefghijklmnopq\"]}")
            << QStringList{QString::fromUtf8("한국어 제목입니다 ｱｲｳ \"quoted\" é end"),
                           "http://img.example/abcdefgh", "0123456\\abcdefghijklmnopq"};
        // Of two equal keys at the same level the later one counts, so the scan cannot stop at the
        // first title it finds.
        QTest::newRow("last duplicate wins")
            << "{\"title\":\"a\",\"title\":\"b\"}" << QStringList{"b", "", ""};
        const QStringList none{"", "", ""};
        // The title is complete here, but the document is not. Fields found on the way may be
        // returned only after the whole text has proved to be valid.
        QTest::newRow("truncated") << "{\"title\":\"Song\",\"formats\":[{\"a\":1}" << none;
        QTest::newRow("trailing comma") << "{\"title\":\"Song\",}" << none;
        QTest::newRow("garbage after") << "{\"title\":\"Song\"} x" << none;
        QTest::newRow("array") << "[\"title\",\"Song\"]" << none;
        QTest::newRow("not json") << "<html>" << none;
        QTest::newRow("empty text") << "" << none;
        // JSON demands that control characters inside a text are escaped, so the raw tab makes the
        // entire document invalid.
        QTest::newRow("raw control char") << "{\"title\":\"a\tb\"}" << none;
        QTest::newRow("raw control char in a long text")
            << QString::fromUtf8("{\"title\":\"제목입니다 abcdefghij\x01"
                                 "klm\"}")
            << none;
        // Valid JSON with 200000 arrays inside each other. A parser that calls itself for each
        // level would run out of stack, and one with a depth limit would refuse it; the title
        // still has to be found.
        QTest::newRow("deep nesting")
            << QStringLiteral("{\"title\":\"t\",\"x\":") + QString(200000, u'[') +
                   QString(200000, u']') + QStringLiteral("}")
            << QStringList{"t", "", ""};
        // The same depth without the closing brackets is malformed and has to give nothing, again
        // without exhausting the stack.
        QTest::newRow("deep nesting unclosed")
            << QStringLiteral("{\"title\":\"t\",\"x\":") + QString(200000, u'[') << none;
    }
    void metaDisplayFields() {
        QFETCH(QString, json);
        QFETCH(QStringList, expected);
        const MetaDisplayFields f = extractMetaDisplayFields(json);
        QCOMPARE((QStringList{f.title, f.thumbnail, f.artist}), expected);
    }

    void watchesFireAfterCommit() {
        addRoots();
        RawConnection other(m_box->databasePath());
        // Both signal handlers append to this list, so it records the order of the signals along
        // with what was committed when each arrived.
        QList<QString> seen;
        // What another connection sees when the signal arrives proves the commit came first.
        connect(m_box.get(), &LibraryStore::filesChanged, this, [&](qint64 id) {
            seen.append(
                QStringLiteral("file %1 status %2")
                    .arg(id)
                    .arg(
                        other
                            .scalar(
                                QStringLiteral("SELECT status FROM ydl_file WHERE id = %1").arg(id))
                            .toString()));
        });
        // Counts the stored links, not the folders: after addFile into one folder the other
        // connection must see one row.
        connect(m_box.get(), &LibraryStore::foldersChanged, this, [&] {
            seen.append(QStringLiteral("folders %1")
                            .arg(other.scalar(QStringLiteral("SELECT count(*) FROM folder_files"))
                                     .toString()));
        });
        YdlFile file = makeFile(QStringLiteral("w"), 1);
        m_box->addFile(file, {*m_box->getFolderById(kAll)});
        file.status = 3;
        m_box->updateFile(file);
        // Adding a file reports the file first and then the folders. A plain update reports only
        // the file, since it changes no links.
        QCOMPARE(seen, (QList<QString>{"file 1 status 1", "folders 1", "file 1 status 3"}));

        // A failing write is rolled back and reports nothing.
        seen.clear();
        // The trigger rejects any new metadata row. The record's own row belongs to the same
        // write, so this makes the write fail in its second part.
        other.exec(QStringLiteral("CREATE TRIGGER no_meta BEFORE INSERT ON ydl_file_meta "
                                  "BEGIN SELECT RAISE(ABORT, 'disk says no'); END"));
        YdlFile update = *m_box->getFile(file.id);
        update.status = 4;
        update.metaData = QStringLiteral("{\"title\":\"x\"}");
        QVERIFY_THROWS_EXCEPTION(LibraryStoreError, m_box->updateFile(update));
        QVERIFY(seen.isEmpty());
        // The status would be 4 if the record had been written apart from its metadata. Both kept
        // their old values, so the write is a single transaction.
        QCOMPARE(m_box->getFile(file.id)->status, 3);
        QCOMPARE(m_box->getFile(file.id)->metaData, QStringLiteral("{}"));
        // The store stays usable after the failure.
        other.exec(QStringLiteral("DROP TRIGGER no_meta"));
        // The same record is accepted now, which shows that the failed transaction was really
        // ended and blocks nothing.
        m_box->updateFile(update);
        QCOMPARE(m_box->getFileListing(file.id)->metaTitle, QStringLiteral("x"));
    }

    // The log is copied into the database on a pool thread once it holds a few hundred pages,
    // long before SQLite's own limit (1000 pages) would make a commit copy it on the thread that
    // committed: the window's. An import, which sets SQLite's checkpoint pragma for its own
    // commit, leaves it so.
    void theLogIsCopiedIntoTheDatabaseInTheBackground() {
        addRoots();
        // The folder is read without its list of files. The copy is passed to addFile many times
        // below, where only the folder itself is of interest.
        const YdlFolder all = *m_box->getFolderById(kAll, LibraryStore::FolderFiles::skip);
        // The log's shared index (SQLite's file format): the last frame of the log at offset
        // 16 and the frames already copied into the database at offset 96.
        QFile index(m_box->databasePath() + QStringLiteral("-shm"));
        // Opens the index on first use and keeps it open. While the file cannot be opened the
        // result is 0, which the loop below takes as an empty log. The number is read in the
        // machine's byte order, as SQLite writes it there.
        const auto word = [&index](qint64 offset) {
            quint32 value = 0;
            if (index.isOpen() || index.open(QIODevice::ReadOnly)) {
                index.seek(offset);
                index.read(reinterpret_cast<char *>(&value), sizeof(value));
            }
            return value;
        };
        int written = 0;
        // Adds files one commit at a time until the log has the wanted number of frames. The limit
        // of 5000 files ends the loop if the log keeps being emptied, and the check after it then
        // fails instead of the test hanging.
        const auto writeUntilTheLogHolds = [&](quint32 frames) {
            while (word(16) < frames && written < 5000) {
                YdlFile file =
                    makeFile(QStringLiteral("https://example.invalid/%1").arg(++written));
                m_box->addFile(file, {all});
            }
            QVERIFY(word(16) >= frames);
        };
        writeUntilTheLogHolds(300);
        // 300 frames are far below SQLite's own limit, and none of the commits so far has copied
        // anything. What the next line waits for must therefore come from the background.
        QCOMPARE(word(96), 0u);
        QTRY_VERIFY(word(96) > 0);

        YdlFile imported = makeFile(QStringLiteral("imported"));
        // An id far above the others, so the import meets no stored record and keeps it. Files
        // added afterwards get ids above it.
        imported.id = 100000;
        m_box->importLibrary(std::nullopt, {}, {imported}, QStringLiteral("import"));
        // Equal numbers mean that each frame of the log has been copied, also those of the import.
        QTRY_VERIFY(word(96) == word(16));
        // With every frame copied, the next commit starts the log over.
        const quint32 full = word(16);
        YdlFile next = makeFile(QStringLiteral("https://example.invalid/%1").arg(++written));
        m_box->addFile(next, {all});
        // A smaller frame count shows that the log was begun again from its start instead of
        // growing on.
        QVERIFY(word(16) < full);
        QCOMPARE(word(96), 0u);
        // The second round repeats the measurement after the import, which would have left the
        // automatic copying changed if it had not put its setting back.
        writeUntilTheLogHolds(300);
        QTRY_VERIFY(word(96) > 0);
        reopen();
        // All files added in the loops, plus the imported one. None was lost while the log was
        // being copied or when the store was closed.
        QCOMPARE(m_box->listAllFiles().size(), written + 1);
    }

    void failingAddFileLeavesNothingBehind() {
        addRoots();
        RawConnection other(m_box->databasePath());
        // Makes the insertion of a link fail, so the new file's record and its links can be kept
        // only together or not at all.
        other.exec(QStringLiteral("CREATE TRIGGER no_link BEFORE INSERT ON folder_files "
                                  "BEGIN SELECT RAISE(ABORT, 'no'); END"));
        YdlFile file = makeFile(QStringLiteral("x"));
        // Written as try and catch because the message is checked too: it has to name the database
        // file, so that a report tells which library failed.
        try {
            m_box->addFile(file, {*m_box->getFolderById(kAll)});
            QFAIL("addFile should have failed");
        } catch (const LibraryStoreError &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(m_box->databasePath()), e.what());
        }
        // The caller's record must not carry an id for a row that was rolled back; a later write
        // would take it for a stored file.
        QCOMPARE(file.id, 0);
        QVERIFY(m_box->listAllFiles().isEmpty());
        QVERIFY(m_box->getFolderById(kAll)->files.isEmpty());
    }

    // Metadata longer than the reader accepts is refused when written, with a clear error,
    // and nothing of the write is kept: a new record is not added, a stored one keeps its
    // fields and its metadata.
    void oversizedMetadataIsRefusedWhole() {
        addRoots();
        // A space is one byte in UTF-8, so this text is exactly one byte over the limit. It is
        // refused for its size, whatever its content.
        const QString tooBig(store_meta::kMaxJsonBytes + 1, QLatin1Char(' '));
        YdlFile fresh = makeFile(QStringLiteral("new"));
        fresh.metaData = tooBig;
        try {
            m_box->addFile(fresh, {*m_box->getFolderById(kAll)});
            QFAIL("addFile should have refused the metadata");
        } catch (const LibraryStoreError &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("metadata")), e.what());
        }
        // Neither the record nor its link to the folder may remain, although only the metadata was
        // at fault.
        QVERIFY(m_box->listAllFiles().isEmpty());
        QVERIFY(m_box->getFolderById(kAll)->files.isEmpty());

        YdlFile stored = makeFile(QStringLiteral("old"), 3);
        stored.metaData =
            infoJson(QStringLiteral("Kept"), QStringLiteral("t"), QStringLiteral("A"));
        m_box->updateFile(stored);
        YdlFile changed = stored;
        // The title alone would be acceptable. It has to be refused with the metadata, because an
        // update is stored whole or not at all.
        changed.title = QStringLiteral("changed");
        changed.metaData = tooBig;
        QVERIFY_THROWS_EXCEPTION(LibraryStoreError, m_box->updateFile(changed));
        const std::optional<YdlFile> back = m_box->getFile(stored.id);
        QVERIFY(back);
        QCOMPARE(back->title, stored.title);
        QCOMPARE(back->metaData, stored.metaData);
    }

    void unusableDatabaseGivesAClearError_data() {
        // The first column picks the kind of damage, the second is a part of the message that must
        // appear. Changing the wording of the store's errors means changing these texts as well.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a database") << "garbage"
                                        << "damaged";
        QTest::newRow("directory is a file") << "file-in-place"
                                             << "not a directory";
        QTest::newRow("newer schema") << "newer"
                                      << "newer version";
    }
    void unusableDatabaseGivesAClearError() {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        // A write, so that a real database exists on disk before it is damaged.
        m_box->addFolder(rootFolders().first());
        const QString dbPath = m_box->databasePath();
        // The store must be closed before its files are replaced; an open one could still write to
        // them.
        m_box.reset();
        if (damage == "garbage") {
            // The side files have to go as well. A leftover log could still supply valid pages,
            // and the database would then not count as garbage.
            QFile::remove(dbPath + "-wal");
            QFile::remove(dbPath + "-shm");
            QFile f(dbPath);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(8192, 'x'));
        } else if (damage == "file-in-place") {
            // Puts a plain file where the directory should be, so the store can neither use nor
            // create it.
            QVERIFY(QDir(boxDir()).removeRecursively());
            QFile f(boxDir());
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            RawConnection raw(dbPath);
            // A version higher than the store knows. Opening it has to be refused, since writing
            // with an older idea of the schema could harm newer data.
            raw.exec(QStringLiteral("PRAGMA user_version = 99"));
        }
        try {
            LibraryStore::create(boxDir());
            // Reached only when create returned normally. QFAIL ends the test by returning, so it
            // is not caught by the handler below.
            QFAIL("create should have failed");
        } catch (const LibraryStoreError &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(message), e.what());
        }
    }

    void damagedMetadataIsReportedWhileListingsStillWork() {
        YdlFile file = makeFile(QStringLiteral("m"), 3);
        file.metaData = infoJson(QStringLiteral("Kept"), QStringLiteral("th"), QStringLiteral("A"));
        m_box->updateFile(file);
        {
            RawConnection raw(m_box->databasePath());
            // Overwrites only the stored metadata. The record and its display columns are in
            // another table and stay intact, which is what the listing check relies on.
            raw.exec(QStringLiteral("UPDATE ydl_file_meta SET meta_data = x'28b52ffd0000ff'"));
        }
        // The record stays usable without its metadata (listed, paused, deleted); asking for the
        // metadata alone still says it is damaged.
        QCOMPARE(m_box->getFile(file.id)->metaData, QStringLiteral("{}"));
        QCOMPARE(m_box->getFile(file.id)->url, file.url);
        // Here the caller asked for nothing but the metadata, so the error is passed on. The full
        // record above uses "{}" in its place instead, because its other fields are still of use.
        try {
            m_box->getFileMetaData(file.id);
            QFAIL("reading damaged metadata should fail");
        } catch (const LibraryStoreError &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("damaged")), e.what());
        }
        // The listing takes the title from its own column and does not read the damaged metadata
        // at all.
        QCOMPARE(m_box->listAllFiles().first().metaTitle, QStringLiteral("Kept"));
        // Writing a new JSON repairs the record.
        file.metaData = QStringLiteral("{}");
        m_box->updateFile(file);
        QCOMPARE(m_box->getFile(file.id)->metaData, QStringLiteral("{}"));
        // The display columns follow the new metadata: "{}" has no title, so the old "Kept" is
        // cleared.
        QCOMPARE(m_box->getFileListing(file.id)->metaTitle, QString());
    }

    void aVersionOneDatabaseKeepsItsCutCommandsAfterTheRename() {
        YdlFile file = makeFile(QStringLiteral("https://example.invalid/cut"));
        file.commandFormatAndCut = QStringLiteral(" -ss \"00:00:01\" -to \"00:00:04\"");
        m_box->updateFile(file);
        const QString dbPath = m_box->databasePath();
        // The store has to be closed before the schema is changed from outside, because migrations
        // run only when it is created again.
        m_box.reset();
        {
            // What version 1 wrote: the column under its old, misspelled name.
            RawConnection raw(dbPath);
            raw.exec(QStringLiteral("ALTER TABLE ydl_file RENAME COLUMN command_format_and_cut "
                                    "TO commnad_format_and_cut"));
            // The version number decides which upgrade steps run. Without setting it back, create
            // would take the schema as current and not rename the column.
            raw.exec(QStringLiteral("PRAGMA user_version = 1"));
        }
        m_box = LibraryStore::create(boxDir());
        // The column was renamed and not created anew, so the command written before is still
        // there.
        QCOMPARE(m_box->getFile(file.id)->commandFormatAndCut, file.commandFormatAndCut);
        RawConnection raw(dbPath);
        QCOMPARE(raw.scalar("PRAGMA user_version").toInt(), LibraryStore::kSchemaVersion);
        // Counts columns under the old name. None may remain, as a second column beside the new
        // one could hold diverging values.
        QCOMPARE(raw.scalar("SELECT count(*) FROM pragma_table_info('ydl_file') WHERE name = "
                            "'commnad_format_and_cut'")
                     .toInt(),
                 0);
    }

    // Version 2 had no place for a failure's reason: its records open with none, and a reason
    // stored afterwards is read back beside the untouched error text.
    void aVersionTwoDatabaseGainsTheFailureDetail() {
        YdlFile file = makeFile(QStringLiteral("https://example.invalid/failed"));
        // A failed download is the case that has an error text, which the upgrade has to leave
        // alone.
        file.status = static_cast<qint64>(DownloadStatus::failed);
        file.error = QStringLiteral("Error! An error occurred. Please try again later");
        m_box->updateFile(file);
        const QString dbPath = m_box->databasePath();
        m_box.reset();
        {
            RawConnection raw(dbPath);
            // Only these three columns are removed. Others that came later, such as the subtitle
            // columns, stay although the version says 2, so the upgrade has to cope with columns
            // that already exist.
            raw.exec(QStringLiteral("ALTER TABLE ydl_file DROP COLUMN error_detail"));
            raw.exec(QStringLiteral("ALTER TABLE ydl_file DROP COLUMN play_position"));
            raw.exec(QStringLiteral("ALTER TABLE ydl_file DROP COLUMN play_length"));
            raw.exec(QStringLiteral("PRAGMA user_version = 2"));
        }
        m_box = LibraryStore::create(boxDir());
        YdlFile read = *m_box->getFile(file.id);
        // The new column starts out empty for existing records; no reason is made up from the old
        // error text.
        QCOMPARE(read.errorDetail, QString());
        QCOMPARE(read.error, file.error);
        read.errorDetail = QStringLiteral(R"({"reason":"network","output":"ERROR: timed out"})");
        m_box->updateFile(read);
        QCOMPARE(m_box->getFile(file.id)->errorDetail, read.errorDetail);
        // The listing has its own query, so the new column is checked there as well as in the full
        // record.
        QCOMPARE(m_box->getFileListing(file.id)->errorDetail, read.errorDetail);
        QCOMPARE(m_box->getFile(file.id)->error, file.error);
    }

    void aVersionTwoDatabaseGainsPlaybackPositions() {
        YdlFile file = makeFile(QStringLiteral("https://example.invalid/watched"), 3);
        m_box->updateFile(file);
        const QString dbPath = m_box->databasePath();
        m_box.reset();
        {
            RawConnection raw(dbPath);
            // The same three columns are dropped as in the test above, because a version 2 table
            // had none of them.
            raw.exec(QStringLiteral("ALTER TABLE ydl_file DROP COLUMN error_detail"));
            raw.exec(QStringLiteral("ALTER TABLE ydl_file DROP COLUMN play_position"));
            raw.exec(QStringLiteral("ALTER TABLE ydl_file DROP COLUMN play_length"));
            raw.exec(QStringLiteral("PRAGMA user_version = 2"));
        }
        m_box = LibraryStore::create(boxDir());
        // A file from before the upgrade counts as not started.
        QCOMPARE(m_box->playbackPosition(file.id).position, 0.0);

        QSignalSpy changed(m_box.get(), &LibraryStore::filesChanged);
        // Position and length, in that order. Storing them is reported like any other change of a
        // file, with one signal.
        m_box->setPlaybackPosition(file.id, 42.5, 120);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_box->playbackPosition(file.id).position, 42.5);
        QCOMPARE(m_box->getFileListing(file.id)->playLength, 120.0);
        // A whole-record write leaves the position alone; an unknown id changes nothing.
        YdlFile fresh = *m_box->getFile(file.id);
        // YdlFile has no playback position, so an update of the whole record must not reset it to
        // 0. A rename while a video is half watched would otherwise lose the place.
        m_box->updateFile(fresh.copyWith({.title = QStringLiteral("renamed")}));
        QCOMPARE(m_box->playbackPosition(file.id).position, 42.5);
        changed.clear();
        // No row has this id, so nothing is stored and nothing may be reported.
        m_box->setPlaybackPosition(99999, 1, 2);
        QVERIFY(changed.isEmpty());
    }

    // Subtitles came later: an older library opens with none, and from then on keeps a file's
    // subtitle files (a record field), the player's choice (the store's own, untouched by record
    // writes) and the options' subtitle choice.
    void aVersionSixDatabaseGainsSubtitles() {
        YdlFile file = makeFile(QStringLiteral("https://example.invalid/subtitled"), 3);
        m_box->updateFile(file);
        const QString dbPath = m_box->databasePath();
        m_box.reset();
        {
            RawConnection raw(dbPath);
            // Five columns go in total, two from the files and three from the download options, so
            // the upgrade has to touch both tables.
            for (const char *column : {"subtitle_files", "subtitle_choice"})
                raw.exec(QStringLiteral("ALTER TABLE ydl_file DROP COLUMN %1").arg(column));
            for (const char *column : {"subtitle_languages", "subtitle_auto", "subtitle_mode"})
                raw.exec(QStringLiteral("ALTER TABLE setting_download DROP COLUMN %1").arg(column));
            // With the version at 7, create has to add the subtitle columns again; the checks that
            // follow read and write each side of them.
            raw.exec(QStringLiteral("PRAGMA user_version = 7"));
        }
        m_box = LibraryStore::create(boxDir());
        QCOMPARE(m_box->getFile(file.id)->subtitleFiles, QString());
        QCOMPARE(m_box->subtitleChoice(file.id), QString());

        const QString files = QStringLiteral(R"(["/d/Clip.en.vtt"])");
        // The files belong to the record and go through updateFile, while the choice below has a
        // setter of its own.
        m_box->updateFile(m_box->getFile(file.id)->copyWith({.subtitleFiles = files}));
        QSignalSpy changed(m_box.get(), &LibraryStore::filesChanged);
        m_box->setSubtitleChoice(file.id, QStringLiteral("en"));
        QCOMPARE(changed.size(), 1);
        // This record was read after the choice was made, but YdlFile does not carry the choice.
        // The write must leave it in the database untouched.
        m_box->updateFile(m_box->getFile(file.id)->copyWith({.title = QStringLiteral("renamed")}));
        reopen();
        QCOMPARE(m_box->getFile(file.id)->subtitleFiles, files);
        QCOMPARE(m_box->getFileListing(file.id)->subtitleFiles, files);
        // The listing carries both values, so a player can take them from one row.
        QCOMPARE(m_box->getFileListing(file.id)->subtitleChoice, QStringLiteral("en"));
        QCOMPARE(m_box->subtitleChoice(file.id), QStringLiteral("en"));

        // The options are written after the upgrade to show that the added columns accept values,
        // not only that they exist.
        SettingDownload options;
        options.subtitleLanguages = QStringLiteral("de");
        options.subtitleMode = QStringLiteral("embed");
        m_box->putSettingDownload(options);
        QCOMPARE(m_box->getSettingDownload()->subtitleLanguages, QStringLiteral("de"));
    }

    // A library written before the title index existed gets one at its first opening, and from
    // then on the index follows every write, also an import over stored ids.
    void theTitleIndexIsBuiltForAnOlderLibraryAndKeptInStep() {
        // Both titles are stored before the index is removed. Only building it from the existing
        // rows can make them searchable afterwards; triggers alone would cover later writes.
        YdlFile trip = makeFile(QStringLiteral("https://example.invalid/trip"), 3);
        trip.title = QStringLiteral("Summer Trip");
        m_box->updateFile(trip);
        YdlFile song = makeFile(QStringLiteral("https://example.invalid/song"), 3);
        song.title = QStringLiteral("東京の歌");
        m_box->updateFile(song);
        const QString dbPath = m_box->databasePath();
        m_box.reset();
        {
            // What version 2 had: none of the listing and title indexes.
            RawConnection raw(dbPath);
            // The triggers are dropped along with the tables they fill. One left behind would try
            // to write into a table that is gone with the next change to ydl_file.
            for (const char *sql :
                 {"DROP TRIGGER ydl_file_title_insert", "DROP TRIGGER ydl_file_title_delete",
                  "DROP TRIGGER ydl_file_title_update", "DROP TRIGGER ydl_file_title_filter",
                  "DROP TABLE ydl_file_search", "DROP TABLE ydl_file_title",
                  "DROP INDEX ydl_file_newest", "DROP INDEX ydl_file_done",
                  "DROP INDEX ydl_file_done_video", "DROP INDEX ydl_file_done_audio",
                  "DROP INDEX ydl_file_path", "PRAGMA user_version = 2"})
                raw.exec(QString::fromLatin1(sql));
        }
        m_box = LibraryStore::create(boxDir());
        // The default query has no filter, so the searches below go over all files.
        const FileListingQuery every;
        const auto search = [&](const QString &text) {
            return m_box->searchListedFiles(every, text);
        };
        // The stored title is "Summer Trip", so the search ignores upper and lower case.
        QCOMPARE(search(QStringLiteral("summer")), QList<qint64>{trip.id});
        // Short searches have to work too: two characters here and a single one further down, in a
        // script that puts no spaces between words.
        QCOMPARE(search(QStringLiteral("東京")), QList<qint64>{song.id});
        // Both files have status 3, and the index behind this count was among those dropped.
        QCOMPARE(m_box->countListedFiles({FileListingQuery::Kind::successful}), 2);

        trip.title = QStringLiteral("Winter Trip");
        m_box->updateFile(trip);
        // The old title must be gone from the index, not merely joined by the new one.
        QCOMPARE(search(QStringLiteral("summer")), QList<qint64>{});
        QCOMPARE(search(QStringLiteral("winter")), QList<qint64>{trip.id});
        m_box->deleteFile(song.id);
        QCOMPARE(search(QStringLiteral("歌")), QList<qint64>{});
        // An import whose record clashes with a stored id adds it under a new id; the index
        // holds both.
        YdlFile again = trip;
        again.title = QStringLiteral("Autumn Trip");
        m_box->importLibrary(std::nullopt, {}, {again}, QStringLiteral("again"));
        QCOMPARE(search(QStringLiteral("winter")), QList<qint64>{trip.id});
        const QList<qint64> autumn = search(QStringLiteral("autumn trip"));
        QCOMPARE(autumn.size(), 1);
        // The stored file keeps its id and title, and the imported one gets a higher id.
        // Overwriting would have lost "Winter Trip".
        QVERIFY(autumn.first() > trip.id);
        RawConnection raw(dbPath);
        // One entry for each remaining file. The deleted song must not leave one behind, and the
        // import must not add its file twice.
        QCOMPARE(raw.scalar("SELECT count(*) FROM ydl_file_title").toInt(), 2);
    }

    void modelAndSchemaVersionAreRecorded() {
        RawConnection raw(m_box->databasePath());
        QCOMPARE(raw.scalar("PRAGMA user_version").toInt(), LibraryStore::kSchemaVersion);
        // Write-ahead logging lets a second connection read while the store is open, which the
        // tests with RawConnection depend on.
        QCOMPARE(raw.scalar("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
        // The expected list is spelled out and has a gap after 11. The ids are recorded as they
        // are, not numbered anew, so a filled gap would be a changed model.
        QCOMPARE(raw.scalar("SELECT group_concat(property_id) FROM (SELECT property_id FROM "
                            "model_property WHERE entity_id = 2 ORDER BY property_id)")
                     .toString(),
                 QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,13,14,15,16"));
        // The uids are written as literals on purpose: taking them from the store's own
        // definitions would let an accidental change pass.
        QCOMPARE(raw.scalar("SELECT uid FROM model_entity WHERE name = 'YdlFolder'").toLongLong(),
                 8821856510552296786LL);
        // Joins three columns into one text so that a single scalar query can check them together.
        QCOMPARE(
            raw.scalar("SELECT flags || ':' || index_id || ':' || index_uid FROM model_property "
                       "WHERE entity_id = 3 AND property_id = 5")
                .toString(),
            QStringLiteral("520:1:8483333512809645864"));
        QCOMPARE(raw.scalar("SELECT flags FROM model_property WHERE entity_id = 1 AND "
                            "property_id = 1")
                     .toInt(),
                 129);
        QCOMPARE(raw.scalar("SELECT group_concat(uid) FROM model_relation").toString(),
                 QStringLiteral("8493506946989108548,7940883216312510073"));
    }

    void importKeepsIdsAndRelationsAndIsAllOrNothing() {
        // The value 4294967303 needs more than 32 bits, so an id that is shortened anywhere on its
        // way would come back as 7.
        constexpr qint64 kBig = (qint64(1) << 32) + 7;
        QList<YdlFolder> folders = rootFolders();
        // Unlike addFolder, an import takes ids from the records, so they have to be set here.
        for (int i = 0; i < folders.size(); ++i)
            folders[i].id = i + 1;
        YdlFolder sub(QStringLiteral("i"), QStringLiteral("Big"), YdlFolderType::defaultFolder,
                      kBig);
        sub.parentFolderId = kPlaylist;
        sub.files = {kBig + 1, 3, 12345}; // 12345 exists nowhere and is dropped
        folders.append(sub);
        QList<YdlFile> files;
        for (qint64 id : {qint64(3), kBig + 1}) {
            YdlFile f = makeFile(QStringLiteral("imp%1").arg(id), 3);
            f.id = id;
            f.metaData =
                infoJson(QStringLiteral("M%1").arg(id), QStringLiteral("th"), QStringLiteral("A"));
            files.append(f);
        }
        // The two sides of the relation are imported as given. File 3 names All and Download, but
        // neither folder lists it, and the checks below expect exactly that.
        files[0].parentFolders = {kAll, kDownload}; // not mirrored by the folders
        files[1].parentFolders = {kBig};
        SettingDownload setting;
        setting.vFormat = QStringLiteral("webm");

        QList<std::pair<int, int>> reports;
        QSignalSpy spy(m_box.get(), &LibraryStore::filesChanged);
        m_box->importLibrary(setting, folders, files, QStringLiteral("lmdb-v1"),
                             [&](int done, int total) {
                                 reports.append({done, total});
                             });
        // The total is seven folders plus two files. The options do not count, and the last report
        // has to reach the total.
        QCOMPARE(reports.last(), std::make_pair(9, 9));
        // One signal covers the entire import, so listeners reload once and not for each record.
        QCOMPARE(spy.size(), 1);
        reopen();
        // The marker tells later starts that this source has been taken over. It is looked up by
        // name, so another name is still unknown.
        QVERIFY(m_box->hasImportMarker(QStringLiteral("lmdb-v1")));
        QVERIFY(!m_box->hasImportMarker(QStringLiteral("other")));
        QCOMPARE(m_box->getSettingDownload()->vFormat, QStringLiteral("webm"));
        const YdlFolder big = *m_box->getFolderById(kBig);
        // The list went in with the larger id first and read back ascending, without the id that
        // matches no file.
        QCOMPARE(big.files, (QList<qint64>{3, kBig + 1}));
        QCOMPARE(big.parentFolderId, kPlaylist);
        QCOMPARE(m_box->getFile(3)->parentFolders, (QList<qint64>{kAll, kDownload}));
        QCOMPARE(m_box->getFile(kBig + 1)->parentFolders, (QList<qint64>{kBig}));
        // No link is invented for the other direction: the folder stays empty although a file
        // names it.
        QVERIFY(m_box->getFolderById(kAll)->files.isEmpty());
        QCOMPARE(m_box->getFile(kBig + 1)->metaData, files[1].metaData);
        QCOMPARE(m_box->getFileListing(kBig + 1)->metaTitle, QStringLiteral("M%1").arg(kBig + 1));
        // New records continue after the highest imported id.
        YdlFile next = makeFile(QStringLiteral("n"));
        // The highest imported file id is kBig + 1, so the next one follows directly and cannot
        // meet an imported record.
        QCOMPARE(m_box->updateFile(next), kBig + 2);

        // A failing import (the last record is invalid) changes nothing, marker included.
        YdlFile other = makeFile(QStringLiteral("other"));
        other.id = 77;
        YdlFile invalid = makeFile(QStringLiteral("invalid"));
        // An import needs a real id in every record, and 0 is none. The invalid record comes last,
        // so a valid folder and a valid file precede it.
        invalid.id = 0;
        YdlFolder renamed = folders[0];
        renamed.name = QStringLiteral("Renamed");
        renamed.files = {};
        QVERIFY_THROWS_EXCEPTION(LibraryStoreError,
                                 m_box->importLibrary(std::nullopt, {renamed}, {other, invalid},
                                                      QStringLiteral("second")));
        // The marker is part of the same transaction. Had it stayed, the import would count as
        // done and its records would never arrive.
        QVERIFY(!m_box->hasImportMarker(QStringLiteral("second")));
        QVERIFY(!m_box->getFile(77));
        QCOMPARE(m_box->getFolderById(1)->name, QStringLiteral("All"));
        // The two files of the first import and the one added after it.
        QCOMPARE(m_box->listAllFiles().size(), 3);
    }

    // An import that fails half-way leaves the library as it was; tried again after the user
    // added records, it keeps every one of them with its links and brings the old records in
    // beside them: a clashing id moves (its links follow it), old root folders join the stored
    // ones, the options chosen since stay.
    void aRetriedImportKeepsWhatWasAddedSince() {
        // Builds the old library: six roots, a playlist with id 7 and 300 files. Odd files go into
        // the playlist and even ones into Download, so each gets 150.
        auto oldLibrary = [] {
            QList<YdlFolder> folders = rootFolders();
            for (int i = 0; i < folders.size(); ++i)
                folders[i].id = i + 1;
            YdlFolder mix(QStringLiteral("i"), QStringLiteral("Old mix"),
                          YdlFolderType::defaultFolder, 7);
            mix.parentFolderId = kPlaylist;
            folders.append(mix);
            QList<YdlFile> files;
            for (qint64 id = 1; id <= 300; ++id) {
                YdlFile f = makeFile(QStringLiteral("old%1").arg(id), 3);
                f.id = id;
                f.title = QStringLiteral("old %1").arg(id);
                // Each file names three folders, but only All and either the playlist or Download
                // list it in return. Video is named by the files alone, so the two sides differ on
                // purpose.
                f.parentFolders = {kAll, kVideo, id % 2 ? qint64(7) : kDownload};
                files.append(f);
                folders[0].files.append(id);
                // Index 6 is the playlist and index 5 is Download, since the list starts at 0
                // while the ids start at 1.
                folders[id % 2 ? 6 : 5].files.append(id);
            }
            return std::make_pair(folders, files);
        };
        const auto [folders, files] = oldLibrary();
        SettingDownload oldSetting;
        oldSetting.vFormat = QStringLiteral("mkv");

        // The first attempt breaks off after its first batch: nothing of it stays.
        addRoots();
        // What the import suspends while it writes and builds again at the end.
        const auto schema = [&] {
            RawConnection raw(m_box->databasePath());
            return raw
                .scalar("SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_master WHERE "
                        "tbl_name = 'ydl_file' AND sql IS NOT NULL ORDER BY name)")
                .toString();
        };
        // The definitions are sorted by name, so they compare equal even when indexes and triggers
        // are built again in another order.
        const QString schemaBefore = schema();
        // Guards the comparison itself: two empty results would be equal as well, and the test
        // would prove nothing.
        QVERIFY(schemaBefore.contains(QLatin1String("ydl_file_title_insert")));
        qsizetype served = 0;
        // This form of importLibrary takes the number of files and a function that hands them over
        // in batches. An exception from that function has to reach the caller as it is.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 m_box->importLibrary(
                                     oldSetting, folders, files.size(),
                                     [&] {
                                         // The first call delivers 64 files and the second one
                                         // throws, so the failure comes when part of the library
                                         // has been handed over.
                                         if (served > 0)
                                             throw std::runtime_error("the old file ends here");
                                         served = 64;
                                         return files.mid(0, 64);
                                     },
                                     QStringLiteral("old")));
        QCOMPARE(m_box->getAllFolders().size(), 6);
        QVERIFY(m_box->listAllFiles().isEmpty());
        // The suspended indexes and triggers have to be back after a failure too; otherwise
        // searches would miss every file written from then on.
        QCOMPARE(schema(), schemaBefore);

        // Meanwhile the user downloads, files into a collection and picks options.
        SettingDownload chosen;
        chosen.vFormat = QStringLiteral("webm");
        m_box->putSettingDownload(chosen);
        // The new folder gets id 7, the id of the old playlist, which sets up a clash between two
        // unrelated folders.
        YdlFolder trips(QStringLiteral("i"), QStringLiteral("Trips"), YdlFolderType::defaultFolder);
        trips.parentFolderId = 5;
        m_box->addFolder(trips); // id 7, as the old mix
        QList<qint64> added;
        for (int i = 0; i < 3; ++i) {
            YdlFile f = makeFile(QStringLiteral("new%1").arg(i), 3);
            f.title = QStringLiteral("new %1").arg(i);
            m_box->addFile(f, {*m_box->getFolderById(kAll), *m_box->getFolderById(kDownload),
                               *m_box->getFolderById(trips.id)});
            added.append(f.id); // 1, 2, 3: ids the old records have too
        }
        QCOMPARE(added, (QList<qint64>{1, 2, 3}));
        // Complete records, folders included, are kept for comparison after the second attempt.
        QList<YdlFile> before;
        for (qint64 id : added)
            before.append(*m_box->getFile(id));

        m_box->importLibrary(oldSetting, folders, files, QStringLiteral("old"));
        QCOMPARE(schema(), schemaBefore);
        reopen();
        QVERIFY(m_box->hasImportMarker(QStringLiteral("old")));
        // The old library has "mkv". The choice made in the meantime wins, because options are
        // imported only where none are stored.
        QCOMPARE(m_box->getSettingDownload()->vFormat, QStringLiteral("webm"));
        // What the user added is untouched, in every folder it was filed into.
        for (const YdlFile &f : before)
            QCOMPARE(*m_box->getFile(f.id), f);
        const YdlFolder storedTrips = *m_box->getFolderById(trips.id);
        QCOMPARE(storedTrips.name, QStringLiteral("Trips"));
        // The imported playlist had the same id and lists 150 files. None of them may end up in
        // the user's folder.
        QCOMPARE(storedTrips.files, added);
        // Six root folders still, now listing old and new files.
        QCOMPARE(m_box->getFoldersByParent(0).size(), 6);
        // Three new files and 300 old ones. The old folder All was merged into the stored one and
        // brought its links along.
        QCOMPARE(m_box->numberOfItemsInFolder(kAll), 303);
        QCOMPARE(m_box->listAllFiles().size(), 303);
        // Every old record is there once; the three that clashed moved with their links, and
        // the old mix came in under a new id with its parent and files.
        const QList<YdlFolder> subFolders = m_box->getFoldersByParent(kPlaylist);
        QCOMPARE(subFolders.size(), 1);
        const YdlFolder mix = subFolders.first();
        // The id 7 was taken, so the old playlist had to move to a higher one, and links to it
        // have to use that new id.
        QVERIFY(mix.id > trips.id);
        QCOMPARE(mix.name, QStringLiteral("Old mix"));
        QCOMPARE(mix.files.size(), 150);
        QSet<QString> urls;
        for (const YdlFileListing &listing : m_box->listAllFiles()) {
            urls.insert(listing.url);
            if (!listing.url.startsWith(QLatin1String("old")))
                continue;
            // The url still holds the original id: "old12" gives 12. This finds each old record
            // even when its id has changed.
            const qint64 oldId = listing.url.mid(3).toLongLong();
            // Compares two truths: the id is unchanged exactly when the old id is above 3. The ids
            // 1, 2 and 3 were taken by the new files, and the rest had no reason to move.
            QCOMPARE(listing.id == oldId, oldId > 3);
            const YdlFile file = *m_box->getFile(listing.id);
            // The third folder is the playlist under its new id for odd files and Download for
            // even ones, as oldLibrary laid them out.
            const qint64 third = oldId % 2 ? mix.id : kDownload;
            QList<qint64> expected{kAll, kVideo, third};
            std::sort(expected.begin(), expected.end());
            QCOMPARE(file.parentFolders, expected);
            QVERIFY(m_box->isFileInFolder(third, listing.id));
            // Checks the folder's side of the link as well, in both directions: odd files are
            // listed and even ones are not.
            QCOMPARE(oldId % 2 == 1, mix.files.contains(listing.id));
        }
        // A set drops repeated urls, so 303 distinct ones among 303 files means that nothing was
        // imported twice.
        QCOMPARE(urls.size(), 303);
        // The search finds old and new records alike, each once, and keeps following writes
        // (the failed attempt and the import itself leave its trigger in place).
        const auto search = [&](const QString &text) {
            // The results are sorted because only their content matters here, not the order the
            // search returns.
            QList<qint64> ids = m_box->searchListedFiles(FileListingQuery{}, text);
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        QCOMPARE(search(QStringLiteral("new ")), added);
        QCOMPARE(search(QStringLiteral("old ")).size(), 300);
        // The matches are "old 29" and "old 290" to "old 299", eleven in all.
        QCOMPARE(search(QStringLiteral("old 29")).size(), 11);
        YdlFile next = makeFile(QStringLiteral("next"));
        next.title = QStringLiteral("Latest one");
        // New downloads go on after every id in use.
        QVERIFY(m_box->updateFile(next) > 303);
        QCOMPARE(search(QStringLiteral("latest")), QList<qint64>{next.id});
    }

    void importRunsOnAWorkerThread() {
        QList<YdlFile> files;
        for (qint64 id = 1; id <= 50; ++id) {
            YdlFile f = makeFile(QStringLiteral("t"));
            f.id = id;
            files.append(f);
        }
        QSignalSpy spy(m_box.get(), &LibraryStore::filesChanged);
        // Set from within the progress callback, to learn on which thread the import calls it.
        QThread *caller = nullptr;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            m_box->importLibrary(std::nullopt, {}, files, QStringLiteral("worker"),
                                 [&](int, int) { caller = QThread::currentThread(); });
        }));
        worker->start();
        // This blocks the test's own thread, and with it the event loop the store belongs to. An
        // import that waited for that thread would never finish and would run into the time limit.
        QVERIFY(worker->wait(60000));
        // Progress is reported on the importing thread, so a callback that touches the user
        // interface has to pass the numbers on to its own thread.
        QCOMPARE(caller, worker.get());
        QVERIFY(m_box->hasImportMarker(QStringLiteral("worker")));
        QCOMPARE(m_box->listAllFiles().size(), 50);
        QTRY_COMPARE(spy.size(), 1); // delivered on the store's own thread
    }

    void restartKeepsEverything() {
        addRoots();
        YdlFile file = makeFile(QStringLiteral("r"), 3);
        // Contains letters outside Latin-1, so a wrong text encoding in either direction would
        // show.
        file.title = QString::fromUtf8("Ünïcode – 标题");
        file.percentDownloaded = 99.5;
        file.duration = 321;
        file.commandFormatAndCut = QStringLiteral(" -ss \"00:00:01\"");
        file.metaData = infoJson(QStringLiteral("Meta"), QStringLiteral("th"), QStringLiteral("A"));
        m_box->addFile(file, {*m_box->getFolderById(kAll), *m_box->getFolderById(kAudio)});
        SettingDownload setting;
        setting.aFormat = QStringLiteral("mp3");
        m_box->putSettingDownload(setting);
        const QList<YdlFolder> folders = m_box->getAllFolders();
        const YdlFile stored = *m_box->getFile(file.id);
        // addFile has filled in the id and the folders of the caller's record, so it equals the
        // stored one without any adjustment.
        QCOMPARE(stored, file);

        reopen();
        // Both sides of this comparison come from the store, one from before it was closed and one
        // from after, and each includes the folders' file lists.
        QCOMPARE(m_box->getAllFolders(), folders);
        QCOMPARE(*m_box->getFile(file.id), stored);
        QCOMPARE(*m_box->getSettingDownload(), setting);
        QCOMPARE(m_box->getFileListing(file.id)->metaTitle, QStringLiteral("Meta"));
    }
};

QTEST_GUILESS_MAIN(TestLibraryStore)
#include "test_library_store.moc"
