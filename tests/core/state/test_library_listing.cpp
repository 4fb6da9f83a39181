/*
 * Checks LibraryListingModel against a real LibraryStore kept in a temporary directory. Before a
 * case runs, init builds the same small library, and the case puts a model on one folder through
 * open, which also attaches a QAbstractItemModelTester. The cases then write to the store, not to
 * the model, and compare the rows and the signals that result. Nothing waits for an event loop, so
 * a change has to reach the model before the store call returns. Expected rows are written as
 * literal ids, which makes the order in which the fixture is stored part of the test.
 */
#include "core/state/home_provider.h"
#include "core/state/library_listing_model.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Kind = LibraryListingModel::RowKind;

// These ids are not set anywhere in this fixture: init stores the root folders in order into an
// empty store and counts on numbering from 1. One more root folder would shift the user folders
// below, and the comparisons in init would then fail.
constexpr qint64 kAll = 1, kAudio = 2, kVideo = 3, kPlaylist = 4, kCollections = 5, kDownload = 6;
// User folders of the fixture, stored after the roots.
constexpr qint64 kTravel = 7, kDayOne = 8, kDayTwo = 9, kMyList = 10;

// The thumbnail is the same in each result, so rowValues can compare ThumbnailRole with one fixed
// address.
QString infoJson(const QString &title) {
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("title"), title},
                                                       {QStringLiteral("thumbnail"),
                                                        QStringLiteral("http://127.0.0.1/t.jpg")}})
                                 .toJson(QJsonDocument::Compact));
}

// Leaves the id unset, so the store assigns it when the record is added. An empty metaTitle means
// no metaData at all; an empty title with a metaTitle stands for a download whose title is known
// from its info JSON alone.
YdlFile makeFile(DownloadStatus status, const QString &format, const QString &metaTitle,
                 const QString &title = {}) {
    YdlFile f;
    // Not unique: records made with an empty metaTitle share one address.
    // newDownloadAppearsOnTopOfTheDownloadFolder adds such a record beside record 4 and still
    // expects a seventh row.
    f.url = QStringLiteral("https://example.invalid/watch?v=") + metaTitle;
    f.format = format;
    f.status = static_cast<qint64>(status);
    f.title = title;
    // The same time in each record, so the expected newest-first order can come from the ids
    // alone, not from a date.
    f.updatedAt = QStringLiteral("15/12/2026 11:00");
    if (!metaTitle.isEmpty())
        f.metaData = infoJson(metaTitle);
    return f;
}

// Rows as (kind, id) pairs, in display order.
QList<std::pair<Kind, qint64>> rows(const LibraryListingModel &model) {
    // Goes through index and data as a view would, so the comparison covers the roles as well as
    // the order.
    QList<std::pair<Kind, qint64>> out;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex i = model.index(r);
        out.append({Kind(i.data(LibraryListingModel::KindRole).toInt()),
                    i.data(LibraryListingModel::IdRole).toLongLong()});
    }
    return out;
}

// The kind is part of each pair because file and folder ids overlap: file 1 and folder 1 both
// exist. Files come before folders, so files {1, 6} with folders {8, 9} give (file, 1), (file, 6),
// (folder, 8), (folder, 9).
QList<std::pair<Kind, qint64>> expected(const QList<qint64> &files, const QList<qint64> &folders) {
    QList<std::pair<Kind, qint64>> out;
    for (qint64 id : files)
        out.append({Kind::file, id});
    for (qint64 id : folders)
        out.append({Kind::folder, id});
    return out;
}

// Counts every kind of change a model announces, to tell a one-row update from a reload.
struct ChangeSpies {
    // Counting starts at construction. Create it after the folder and the search text are set, or
    // the signals of that first listing are counted too.
    explicit ChangeSpies(QAbstractItemModel *m)
        : dataChanged(m, &QAbstractItemModel::dataChanged)
        , reset(m, &QAbstractItemModel::modelReset)
        , inserted(m, &QAbstractItemModel::rowsInserted)
        , removed(m, &QAbstractItemModel::rowsRemoved) {}
    QSignalSpy dataChanged, reset, inserted, removed;
};

} // namespace

// Qt Test runs init and cleanup around each data row as well as each plain case, so a row may
// delete or change records without affecting the next one.
class TestLibraryListing : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so that it is destroyed first even when cleanup has not run: the store
    // must close before its directory goes.
    std::unique_ptr<LibraryStore> m_box;

    // The tester is handed back through the reference because it has to live as long as the caller
    // goes on changing the model; destroyed here, it would check the first listing and nothing
    // after it.
    std::unique_ptr<LibraryListingModel> open(qint64 folderId,
                                              std::unique_ptr<QAbstractItemModelTester> &tester) {
        auto model = std::make_unique<LibraryListingModel>(*m_box);
        // Attached before the folder is set, so the signals of the first listing are checked too.
        // In QtTest mode a broken model rule is reported as a failure of the running case.
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        model->setFolderId(folderId);
        return model;
    }

    // Gives a copy as the store has it now, so a case can change one field and write the rest back
    // unchanged. The id must exist, since the optional is dereferenced unchecked.
    YdlFile stored(qint64 id) { return *m_box->getFile(id); }

private Q_SLOTS:
    // The library every case starts from:
    //   files 1 mp4 done "Alpha Trip", 2 mp3 done "Beta Song", 3 mkv downloading "Delta Live",
    //         4 done without a format, 5 mp3 failed "Echo", 6 webm done "Gamma"
    //   Collections > Travel (files 1, 6) > Day One, Day Two;  Playlist > My List
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_box = LibraryStore::create(m_dir->filePath(QStringLiteral("objectbox1")));
        // A copy per folder, since addFolder writes the assigned id into its argument;
        // folderChangesRelist reads sub.id that way.
        for (YdlFolder root : HomeProvider::rootFolders())
            m_box->addFolder(root);
        const auto folder = [this](const QString &name, qint64 parent) {
            YdlFolder f(QStringLiteral("assets/svg/ic_folder.svg"), name,
                        YdlFolderType::defaultFolder);
            f.parentFolderId = parent;
            return m_box->addFolder(f);
        };
        // Travel has to come before its two days, which name it as parent by its constant. If an
        // id differs, init fails here and Qt Test skips the case, which is clearer than a wrong
        // listing later.
        QCOMPARE(folder(QStringLiteral("Travel"), kCollections), kTravel);
        QCOMPARE(folder(QStringLiteral("Day One"), kTravel), kDayOne);
        QCOMPARE(folder(QStringLiteral("Day Two"), kTravel), kDayTwo);
        QCOMPARE(folder(QStringLiteral("My List"), kPlaylist), kMyList);

        // The position in this list is the record's id, from 1 to 6. Records 3 and 5 carry a title
        // in the info JSON alone, and record 4 has a title but no info JSON, so both sources of
        // the shown title are present.
        const QList<YdlFile> files = {
            makeFile(DownloadStatus::successful, QStringLiteral("mp4"),
                     QStringLiteral("Alpha Trip"), QStringLiteral("Alpha Trip")),
            makeFile(DownloadStatus::successful, QStringLiteral("mp3"), QStringLiteral("Beta Song"),
                     QStringLiteral("Beta Song")),
            makeFile(DownloadStatus::downloading, QStringLiteral("mkv"),
                     QStringLiteral("Delta Live")),
            makeFile(DownloadStatus::successful, QString(), QString(), QStringLiteral("No format")),
            makeFile(DownloadStatus::failed, QStringLiteral("mp3"), QStringLiteral("Echo")),
            makeFile(DownloadStatus::successful, QStringLiteral("webm"), QStringLiteral("Gamma"),
                     QStringLiteral("Gamma"))};
        for (YdlFile f : files)
            m_box->addFile(f, {*m_box->getFolderById(kDownload)});
        // Adding a record that already has an id files it into one more folder and does not make a
        // second record: the Download listing still expects six rows.
        for (qint64 id : {1, 6}) {
            YdlFile f = stored(id);
            m_box->addFile(f, {*m_box->getFolderById(kTravel)});
        }
    }
    void cleanup() {
        // The store goes first, so that its database is closed when the directory is deleted.
        m_box.reset();
        m_dir.reset();
    }

    void listsByFolderType_data() {
        QTest::addColumn<qint64>("folderId");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<qint64>>("files");
        QTest::addColumn<QList<qint64>>("folders");
        using L = QList<qint64>;
        QTest::newRow("download: every record, newest first")
            << kDownload << "" << L{6, 5, 4, 3, 2, 1} << L{};
        // Record 3 is still downloading and record 5 failed, so both are left out. Record 4 stays
        // although it has no format.
        QTest::newRow("all: successful only") << kAll << "" << L{6, 4, 2, 1} << L{};
        // Record 3 has a video format too but is not finished, and record 4 has no format and so
        // appears under neither Video nor Audio.
        QTest::newRow("video: successful video formats") << kVideo << "" << L{6, 1} << L{};
        QTest::newRow("audio: successful audio formats") << kAudio << "" << L{2} << L{};
        QTest::newRow("collections: sub-folders only") << kCollections << "" << L{} << L{kTravel};
        QTest::newRow("playlists: sub-folders only") << kPlaylist << "" << L{} << L{kMyList};
        // Files run upwards here, 1 before 6, where Download and All run downwards.
        QTest::newRow("user folder: files, then sub-folders")
            << kTravel << "" << L{1, 6} << L{kDayOne, kDayTwo};
        QTest::newRow("missing folder: nothing") << qint64(99) << "" << L{} << L{};
        // Search: any case, anywhere in the title; folders by name.
        QTest::newRow("search in capitals") << kAll << "ALPHA" << L{1} << L{};
        QTest::newRow("search inside a word") << kDownload << "amm" << L{6} << L{};
        // Record 3 has an empty title, so this finds it only if the search also reads the title in
        // the info JSON.
        QTest::newRow("search finds a running download by its shown title")
            << kDownload << "delta" << L{3} << L{};
        // Tells the two sub-folders apart by one letter: Day Two matches, Day One does not, and
        // neither do the files Alpha Trip and Gamma.
        QTest::newRow("search folder names") << kTravel << "Day T" << L{} << L{kDayTwo};
        QTest::newRow("search matching nothing") << kTravel << "zzz" << L{} << L{};
    }
    void listsByFolderType() {
        QFETCH(qint64, folderId);
        QFETCH(QString, search);
        QFETCH(QList<qint64>, files);
        QFETCH(QList<qint64>, folders);
        std::unique_ptr<QAbstractItemModelTester> tester;
        auto model = open(folderId, tester);
        model->setSearchText(search);
        QCOMPARE(rows(*model), expected(files, folders));
        QCOMPARE(model->fileRowCount(), files.size());
        QCOMPARE(model->folderRowCount(), folders.size());
        // Folders are numbered on after the files.
        if (!folders.isEmpty())
            QCOMPARE(
                model->index(model->rowCount() - 1).data(LibraryListingModel::PositionRole).toInt(),
                files.size() + folders.size() - 1);
        // Clearing the search restores the whole listing.
        model->setSearchText(QString());
        QCOMPARE(model->searchText(), QString());
        // At least as many, because rows of this table without a search have nothing to restore.
        // With "Day T" in Travel the listing grows from one row to four.
        QVERIFY(model->rowCount() >= files.size() + folders.size());
    }

    void rowValues() {
        std::unique_ptr<QAbstractItemModelTester> tester;
        auto model = open(kTravel, tester);
        const QModelIndex file = model->index(0); // Alpha Trip
        QCOMPARE(file.data(Qt::DisplayRole).toString(), QStringLiteral("Alpha Trip"));
        QCOMPARE(file.data(LibraryListingModel::ThumbnailRole).toString(),
                 QStringLiteral("http://127.0.0.1/t.jpg"));
        QCOMPARE(file.data(LibraryListingModel::IsVideoFormatRole).toBool(), true);
        // Successful, but there is no file at its (empty) path: the row shows it as missing.
        QCOMPARE(file.data(LibraryListingModel::MissingRole).toBool(), true);
        // Travel lists two files, so its sub-folders start at row 2.
        const QModelIndex folder = model->index(2); // Day One
        QCOMPARE(folder.data(Qt::DisplayRole).toString(), QStringLiteral("Day One"));
        QCOMPARE(folder.data(LibraryListingModel::FolderFileCountRole).toInt(), 0);
        model->setFolderId(kCollections);
        // Collections has no file rows, so row 0 is Travel, which holds files 1 and 6. The index
        // is fetched anew because those taken before the folder change no longer apply.
        QCOMPARE(model->index(0).data(LibraryListingModel::FolderFileCountRole).toInt(), 2);
    }

    void missingFlagFollowsTheDisk() {
        std::unique_ptr<QAbstractItemModelTester> tester;
        auto model = open(kAudio, tester);
        const QString path = m_dir->filePath(QStringLiteral("Beta Song.mp3"));
        QFile media(path);
        // An empty file is enough, as the flag depends on whether the path exists. It lies in the
        // temporary directory, so a case that stops early leaves nothing behind.
        QVERIFY(media.open(QIODevice::WriteOnly));
        media.close();
        YdlFile f = stored(2);
        f.path = path;
        m_box->updateFile(f);
        QCOMPARE(model->index(0).data(LibraryListingModel::MissingRole).toBool(), false);
        QVERIFY(QFile::remove(path));
        // Existence is cached per record version; the next report of the record rechecks it.
        f.percentDownloaded = 100;
        m_box->updateFile(f);
        QCOMPARE(model->index(0).data(LibraryListingModel::MissingRole).toBool(), true);
    }

    // A progress report touches one row: no reset, no moved rows, only that row's dataChanged.
    void progressReportChangesOneRow_data() {
        QTest::addColumn<qint64>("folderId");
        QTest::addColumn<qint64>("fileId");
        QTest::addColumn<QString>("search");
        QTest::newRow("download folder") << kDownload << qint64(3) << "";
        QTest::newRow("download folder, searching") << kDownload << qint64(3) << "DELTA";
        QTest::newRow("user folder") << kTravel << qint64(6) << "";
    }
    void progressReportChangesOneRow() {
        QFETCH(qint64, folderId);
        QFETCH(qint64, fileId);
        QFETCH(QString, search);
        std::unique_ptr<QAbstractItemModelTester> tester;
        auto model = open(folderId, tester);
        model->setSearchText(search);
        // Row 3 in Download, where 6, 5 and 4 come first; row 0 once the search leaves Delta Live
        // alone; row 1 in Travel, after file 1.
        const int row = model->rowOfFile(fileId);
        QVERIFY(row >= 0);
        ChangeSpies spies(model.get());
        m_box->updateFile(stored(fileId).copyWith({.percentDownloaded = 41.6}));
        QCOMPARE(spies.reset.size(), 0);
        QCOMPARE(spies.inserted.size(), 0);
        QCOMPARE(spies.removed.size(), 0);
        QCOMPARE(spies.dataChanged.size(), 1);
        // The two arguments are the first and last changed index. Both have to be this row, as a
        // single signal could otherwise cover a whole range.
        QCOMPARE(spies.dataChanged[0][0].toModelIndex().row(), row);
        QCOMPARE(spies.dataChanged[0][1].toModelIndex().row(), row);
        QCOMPARE(model->index(row).data(LibraryListingModel::PercentRole).toDouble(), 41.6);
    }

    void reportsOfRecordsNotShownChangeNothing() {
        std::unique_ptr<QAbstractItemModelTester> tester;
        auto model = open(kDownload, tester);
        model->setSearchText(QStringLiteral("delta"));
        ChangeSpies onDownload(model.get());
        // Echo does not match the search, so record 5 is in the folder but not among the rows.
        m_box->updateFile(stored(5).copyWith({.error = QStringLiteral("again")}));
        QCOMPARE(onDownload.dataChanged.size() + onDownload.inserted.size() +
                     onDownload.removed.size() + onDownload.reset.size(),
                 0);
        model->setFolderId(kCollections);
        // New spies, because switching the folder sends signals of its own. Record 1 is in Travel,
        // which is a row here, but its progress does not alter the file count that the row shows.
        ChangeSpies onCollections(model.get());
        m_box->updateFile(stored(1).copyWith({.percentDownloaded = 100}));
        QCOMPARE(onCollections.dataChanged.size() + onCollections.inserted.size() +
                     onCollections.removed.size() + onCollections.reset.size(),
                 0);
    }

    // A record that finishes joins All and Video at its place by id, as one inserted row; a record
    // that fails or is deleted leaves as one removed row.
    void statusChangesMoveRecordsInAndOut_data() {
        QTest::addColumn<qint64>("folderId");
        QTest::addColumn<qint64>("fileId");
        QTest::addColumn<int>("newStatus"); // -1: delete the record
        QTest::addColumn<QList<qint64>>("files");
        QTest::addColumn<int>("inserted");
        // A negative count means that removals and resets are not compared.
        QTest::addColumn<int>("removed");
        using L = QList<qint64>;
        const int done = int(DownloadStatus::successful), failed = int(DownloadStatus::failed);
        QTest::newRow("finished joins All")
            << kAll << qint64(3) << done << L{6, 4, 3, 2, 1} << 1 << 0;
        QTest::newRow("finished mkv joins Video")
            << kVideo << qint64(3) << done << L{6, 3, 1} << 1 << 0;
        QTest::newRow("finished mkv stays out of Audio")
            << kAudio << qint64(3) << done << L{2} << 0 << 0;
        QTest::newRow("failed leaves All") << kAll << qint64(2) << failed << L{6, 4, 1} << 0 << 1;
        // Download lists records whatever their status, so the failure changes the row's content
        // and not its place.
        QTest::newRow("failed stays in Download")
            << kDownload << qint64(2) << failed << L{6, 5, 4, 3, 2, 1} << 0 << 0;
        QTest::newRow("deleted leaves Download")
            << kDownload << qint64(4) << -1 << L{6, 5, 3, 2, 1} << 0 << 1;
        QTest::newRow("deleted leaves a user folder")
            << kTravel << qint64(6) << -1 << L{1} << 0 << -1;
    }
    void statusChangesMoveRecordsInAndOut() {
        QFETCH(qint64, folderId);
        QFETCH(qint64, fileId);
        QFETCH(int, newStatus);
        QFETCH(QList<qint64>, files);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        std::unique_ptr<QAbstractItemModelTester> tester;
        auto model = open(folderId, tester);
        ChangeSpies spies(model.get());
        if (newStatus < 0)
            m_box->deleteFile(fileId);
        else
            m_box->updateFile(stored(fileId).copyWith({.status = newStatus}));
        // Reads the file rows alone, since Travel has sub-folder rows below them that the expected
        // ids leave out.
        QList<qint64> shown;
        for (int r = 0; r < model->fileRowCount(); ++r)
            shown.append(model->index(r).data(LibraryListingModel::IdRole).toLongLong());
        QCOMPARE(shown, files);
        QCOMPARE(spies.inserted.size(), inserted);
        if (removed >= 0) { // a user folder reloads when its files relation changes
            QCOMPARE(spies.removed.size(), removed);
            QCOMPARE(spies.reset.size(), 0);
        }
    }

    void newDownloadAppearsOnTopOfTheDownloadFolder() {
        std::unique_ptr<QAbstractItemModelTester> tester;
        auto model = open(kDownload, tester);
        QSignalSpy count(model.get(), &LibraryListingModel::countChanged);
        ChangeSpies spies(model.get());
        YdlFile f = makeFile(DownloadStatus::fetching, QStringLiteral("mp4"), QString());
        m_box->addFile(f, {*m_box->getFolderById(kAll), *m_box->getFolderById(kDownload),
                           *m_box->getFolderById(kVideo)});
        // addFile has written the new id into f, so the top row can be compared without assuming a
        // number.
        QCOMPARE(model->index(0).data(LibraryListingModel::IdRole).toLongLong(), f.id);
        QCOMPARE(model->rowCount(), 7);
        QCOMPARE(spies.inserted.size(), 1);
        QCOMPARE(spies.reset.size(), 0); // the folder watch firing too does not reload
        // The record is filed into three folders at once, yet the view must hear of a single
        // change in the count.
        QCOMPARE(count.size(), 1);
    }

    void folderChangesRelist() {
        std::unique_ptr<QAbstractItemModelTester> tester;
        auto model = open(kTravel, tester);
        // Filing a record into the folder: it appears among the files in relation order.
        YdlFile beta = stored(2);
        m_box->addFile(beta, {*m_box->getFolderById(kTravel)});
        // Record 2 was filed last but stands between 1 and 6, so the order follows the ids and not
        // the time of filing.
        QCOMPARE(rows(*model), expected({1, 2, 6}, {kDayOne, kDayTwo}));
        // A new sub-folder appears after the others.
        YdlFolder sub(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Day Three"),
                      YdlFolderType::defaultFolder);
        sub.parentFolderId = kTravel;
        m_box->addFolder(sub);
        QCOMPARE(rows(*model), expected({1, 2, 6}, {kDayOne, kDayTwo, sub.id}));
        // The folder itself disappearing: its files go, its sub-folders stay reachable.
        QSignalSpy folderChanged(model.get(), &LibraryListingModel::folderChanged);
        m_box->deleteFolder(kTravel);
        QVERIFY(!model->folder());
        QVERIFY(folderChanged.size() >= 1);
        // The sub-folders still name the deleted folder as their parent, and the model keeps
        // listing by that id.
        QCOMPARE(rows(*model), expected({}, {kDayOne, kDayTwo, sub.id}));

        // In Collections the newest sub-folder comes first.
        model->setFolderId(kCollections);
        YdlFolder trip(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Trip"),
                       YdlFolderType::defaultFolder);
        trip.parentFolderId = kCollections;
        m_box->addFolder(trip);
        QCOMPARE(rows(*model), expected({}, {trip.id}));
    }

    void renamingAFileFolderOnlyRenames() {
        std::unique_ptr<QAbstractItemModelTester> tester;
        auto model = open(kDownload, tester);
        ChangeSpies spies(model.get());
        QSignalSpy folderChanged(model.get(), &LibraryListingModel::folderChanged);
        YdlFolder download = *m_box->getFolderById(kDownload);
        download.name = QStringLiteral("Downloads");
        // The folder keeps its id, so this overwrites the stored one. The model should announce
        // the new name once and leave its file rows alone.
        m_box->addFolder(download);
        QCOMPARE(folderChanged.size(), 1);
        QCOMPARE(model->folder()->name, QStringLiteral("Downloads"));
        QCOMPARE(spies.reset.size(), 0);
    }

    // Whatever lower-casing does to a script, every prefix of a title, typed as shown, keeps
    // its row (from the store's index or its scan, and in the model's check of a changed row),
    // as do the other ways of writing it in the last column; folder names follow the same rule.
    void searchKeepsEveryPrefix_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("otherSpellings");
        QTest::newRow("dotted capital I")
            << QStringLiteral("İstanbul'da bir gün")
            << QStringList{QStringLiteral("istanbul"), QStringLiteral("ISTANBUL'DA")};
        QTest::newRow("capital sharp s")
            << QStringLiteral("GROẞE STRAẞE")
            << QStringList{QStringLiteral("große straße"), QStringLiteral("Straße")};
        // Capital sigma has two lower-case forms, σ inside a word and ς at its end. Both have to
        // match it, whichever one is typed.
        QTest::newRow("sigma at a word end")
            << QStringLiteral("ΟΔΟΣ ΚΑΙ ΚΑΛΟΣ")
            << QStringList{QStringLiteral("οδος και"), QStringLiteral("καλος")};
        QTest::newRow("final sigma in the title")
            << QStringLiteral("Ο δρόμος της ζωής")
            << QStringList{QStringLiteral("ΔΡΌΜΟΣ ΤΗΣ"), QStringLiteral("ζωήσ")};
        // These capitals and their lower-case letters lie in different Unicode blocks, so the
        // stored and the typed text share no letter until case is folded.
        QTest::newRow("Georgian capitals")
            << QStringLiteral("ᲡᲐᲥᲐᲠᲗᲕᲔᲚᲝ ᲓᲐ ᲛᲣᲡᲘᲙᲐ")
            << QStringList{QStringLiteral("საქართველო"), QStringLiteral("მუსიკა")};
        // Each of these letters takes two UTF-16 units, so code that walks or cuts text by QChar
        // would split them.
        QTest::newRow("outside the basic plane")
            << QStringLiteral("𐐔𐐯𐑅𐐨𐑉𐐯𐐻 song") << QStringList{QStringLiteral("𐐼𐐯𐑅𐐨𐑉𐐯𐐻 SONG")};
    }
    void searchKeepsEveryPrefix() {
        QFETCH(QString, title);
        QFETCH(QStringList, otherSpellings);
        YdlFile titled = makeFile(DownloadStatus::successful, QStringLiteral("mp4"), title, title);
        m_box->addFile(titled, {*m_box->getFolderById(kDownload)});
        YdlFolder named(QStringLiteral("assets/svg/ic_folder.svg"), title,
                        YdlFolderType::defaultFolder);
        // Puts the folder among the rows of Travel, where the second model looks for it by the
        // same texts as the file.
        named.parentFolderId = kTravel;
        const qint64 folderId = m_box->addFolder(named);

        std::unique_ptr<QAbstractItemModelTester> fileTester, folderTester;
        auto files = open(kDownload, fileTester);
        auto folders = open(kTravel, folderTester);
        QStringList typed = otherSpellings;
        // Prefixes are cut by code point so that none ends in half a surrogate pair. The title
        // outside the basic plane has 12 code points in 19 UTF-16 units and so gives 12 prefixes.
        const QList<uint> points = title.toUcs4();
        for (qsizetype n = 1; n <= points.size(); ++n)
            typed.append(QString::fromUcs4(reinterpret_cast<const char32_t *>(points.data()), n));
        for (const QString &text : std::as_const(typed)) {
            files->setSearchText(text);
            // Looks for the row instead of comparing the whole listing, as short prefixes match
            // other records too: "G" also finds Gamma and Beta Song.
            QVERIFY2(rows(*files).contains(std::pair(Kind::file, titled.id)), qPrintable(text));
            // Asks the store directly as well, so a failure shows whether the store's search or
            // the model's listing lost the record.
            QVERIFY2(m_box->searchListedFiles(FileListingQuery{}, text).contains(titled.id),
                     qPrintable(text));
            folders->setSearchText(text);
            QVERIFY2(rows(*folders).contains(std::pair(Kind::folder, folderId)), qPrintable(text));
        }
        // A record that comes while searching for the whole title is checked by the model.
        files->setSearchText(title);
        // Its title field is empty, so the model has to match the title from the info JSON. It
        // must then stand above the earlier record.
        YdlFile later = makeFile(DownloadStatus::fetching, QStringLiteral("mp4"), title);
        m_box->addFile(later, {*m_box->getFolderById(kDownload)});
        QCOMPARE(rows(*files), expected({later.id, titled.id}, {}));
    }

    void searchNarrowsLiveUpdates() {
        std::unique_ptr<QAbstractItemModelTester> tester;
        auto model = open(kDownload, tester);
        model->setSearchText(QStringLiteral("live"));
        QCOMPARE(model->rowCount(), 1);
        // A record whose title comes to match appears; one that stops matching disappears.
        YdlFile echo = stored(5);
        echo.metaData = infoJson(QStringLiteral("Echo Live"));
        m_box->updateFile(echo);
        // Record 5 joins above record 3: a row that comes to match takes its place by id, not the
        // end of the list.
        QCOMPARE(rows(*model), expected({5, 3}, {}));
        YdlFile delta = stored(3);
        delta.metaData = infoJson(QStringLiteral("Delta"));
        m_box->updateFile(delta);
        QCOMPARE(rows(*model), expected({5}, {}));
        // While searching, a new matching record joins on top, a deleted one leaves, and records
        // not shown come and go unseen; clearing the search shows the library as it is now.
        YdlFile live =
            makeFile(DownloadStatus::fetching, QStringLiteral("mp4"), QStringLiteral("Live again"));
        m_box->addFile(live, {*m_box->getFolderById(kDownload)});
        YdlFile other =
            makeFile(DownloadStatus::fetching, QStringLiteral("mp4"), QStringLiteral("Other"));
        m_box->addFile(other, {*m_box->getFolderById(kDownload)});
        QCOMPARE(rows(*model), expected({live.id, 5}, {}));
        // Record 2 does not match the search, so deleting it changes no row now; its absence shows
        // once the search is cleared.
        m_box->deleteFile(2);
        m_box->deleteFile(5);
        QCOMPARE(rows(*model), expected({live.id}, {}));
        m_box->updateFile(stored(live.id).copyWith({.percentDownloaded = 3}));
        QCOMPARE(model->index(0).data(LibraryListingModel::PercentRole).toDouble(), 3.0);
        model->setSearchText(QString());
        // The whole library after the changes: the two new records on top, 2 and 5 gone, and
        // record 3 back although its new title had dropped it from the search.
        QCOMPARE(rows(*model), expected({other.id, live.id, 6, 4, 3, 1}, {}));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestLibraryListing)
#include "test_library_listing.moc"
