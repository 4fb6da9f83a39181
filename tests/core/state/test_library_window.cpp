// The folder page's model on libraries larger than the windows it keeps: rows read in windows
// around what is asked, changes applied while scrolled to the middle and to the end, the search
// rule answered from the title index, and a listing of a hundred thousand records.

#include "core/state/home_provider.h"
#include "core/state/library_listing_model.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qint64 kAll = 1, kAudio = 2, kVideo = 3, kDownload = 6;
constexpr int kW = LibraryListingModel::kWindowRows;

// Record n of a generated library: mostly finished, every seventh failed, every fifth audio.
YdlFile generated(qint64 n) {
    YdlFile f;
    f.id = n;
    f.url = QStringLiteral("http://127.0.0.1/watch?v=%1").arg(n);
    f.format = n % 5 == 0 ? QStringLiteral("mp3") : QStringLiteral("mp4");
    f.status =
        static_cast<qint64>(n % 7 == 0 ? DownloadStatus::failed : DownloadStatus::successful);
    f.title = QStringLiteral("Clip %1").arg(n);
    f.updatedAt = QStringLiteral("15/12/2026 11:00");
    f.parentFolders = {kAll, kDownload, n % 5 == 0 ? kAudio : kVideo};
    return f;
}

// Imports records 1..count in one transaction, in batches (a large library never sits in memory).
void importGenerated(LibraryStore &store, int count) {
    // The root folders under their fixed ids, by creation order.
    QList<YdlFolder> roots = HomeProvider::rootFolders();
    for (qsizetype i = 0; i < roots.size(); ++i)
        roots[i].id = i + 1;
    qint64 next = 1;
    store.importLibrary(
        std::nullopt, roots, count,
        [&next, count] {
            QList<YdlFile> batch;
            for (; next <= count && batch.size() < 512; ++next)
                batch.append(generated(next));
            return batch;
        },
        QStringLiteral("generated"));
}

QList<qint64> shownIds(const LibraryListingModel &model) {
    QList<qint64> out;
    for (int r = 0; r < model.fileRowCount(); ++r)
        out.append(model.index(r).data(LibraryListingModel::IdRole).toLongLong());
    return out;
}

QString infoJson(const QString &title) {
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("title"), title}})
                                 .toJson(QJsonDocument::Compact));
}

} // namespace

class TestLibraryWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LibraryStore> m_box;

    void openLibrary(int count) {
        m_dir = std::make_unique<QTemporaryDir>();
        m_box = LibraryStore::create(m_dir->filePath(QStringLiteral("objectbox1")));
        importGenerated(*m_box, count);
    }

    // What the folder lists, read whole the way the page used to.
    QList<YdlFileListing> expectedRows(qint64 folderId) {
        switch (folderId) {
        case kDownload:
            return m_box->listAllFiles();
        case kAll:
            return m_box->listFilesWithStatus(DownloadStatus::successful);
        case kVideo:
            return m_box->listFilesWithStatus(DownloadStatus::successful,
                                              LibraryListingModel::videoFormats());
        default:
            return m_box->listFilesInFolder(folderId);
        }
    }

private Q_SLOTS:
    void cleanup() {
        m_box.reset();
        m_dir.reset();
    }

    // Inserts, deletes and status changes while the view sits in the middle or at the end of a
    // listing of more windows than the model keeps: the rows always equal a whole fresh listing.
    void changesWhileScrolled_data() {
        QTest::addColumn<qint64>("folderId");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("atEnd");
        QTest::newRow("download, middle") << kDownload << "" << false;
        QTest::newRow("download, end") << kDownload << "" << true;
        QTest::newRow("all, middle") << kAll << "" << false;
        QTest::newRow("video, end") << kVideo << "" << true;
        QTest::newRow("download searching, middle") << kDownload << "clip 1" << false;
        QTest::newRow("all searching, end") << kAll << "CLIP" << true;
    }
    void changesWhileScrolled() {
        QFETCH(qint64, folderId);
        QFETCH(QString, search);
        QFETCH(bool, atEnd);
        const int count = (LibraryListingModel::kMaxWindows + 8) * kW;
        openLibrary(count);
        LibraryListingModel model(*m_box);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setFolderId(folderId);
        model.setSearchText(search);
        const auto check = [&] {
            QList<qint64> expected;
            for (const YdlFileListing &f : expectedRows(folderId))
                if (search.isEmpty() || f.title.toLower().contains(search.toLower()) ||
                    f.metaTitle.toLower().contains(search.toLower()))
                    expected.append(f.id);
            QCOMPARE(model.fileRowCount(), expected.size());
            QCOMPARE(shownIds(model), expected);
            QVERIFY(model.heldWindowCount() <= LibraryListingModel::kMaxWindows);
        };
        const auto scroll = [&] {
            // Read a screenful where the view stands, as painting would.
            const int n = model.fileRowCount();
            const int from = atEnd ? std::max(0, n - 20) : n / 2 - 10;
            for (int r = from; r < std::min(n, from + 20); ++r)
                QVERIFY(model.index(r).data(LibraryListingModel::IdRole).toLongLong() > 0);
        };
        scroll();
        const int middle = model.fileRowCount() / 2;
        const qint64 middleId = model.index(middle).data(LibraryListingModel::IdRole).toLongLong();
        const qint64 lastId =
            model.index(model.fileRowCount() - 1).data(LibraryListingModel::IdRole).toLongLong();

        // A progress report of a held row: one row changes.
        {
            QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
            QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
            const qint64 id = atEnd ? lastId : middleId;
            m_box->updateFile(m_box->getFile(id)->copyWith({.percentDownloaded = 99}));
            QCOMPARE(reset.size(), 0);
            QCOMPARE(changed.size(), 1);
            QCOMPARE(model.index(model.rowOfFile(id)).data(LibraryListingModel::PercentRole),
                     QVariant(99.0));
        }
        scroll();
        // A new download (top of newest-first listings) and a finished one.
        YdlFile fresh = generated(0);
        fresh.id = 0;
        fresh.title = QStringLiteral("Clip new");
        fresh.status = static_cast<qint64>(DownloadStatus::downloading);
        m_box->addFile(fresh, {*m_box->getFolderById(kAll), *m_box->getFolderById(kDownload),
                               *m_box->getFolderById(kVideo)});
        check();
        scroll();
        m_box->updateFile(m_box->getFile(fresh.id)->copyWith({.status = 3}));
        check();
        // A failed record in the middle comes back (joins All), a finished one fails (leaves).
        m_box->updateFile(m_box->getFile(count / 2 / 7 * 7)->copyWith({.status = 3}));
        check();
        scroll();
        m_box->updateFile(m_box->getFile(count / 2 + 1)->copyWith({.status = 4}));
        check();
        // Deletions in the middle and at the end (the oldest record), and of a held row.
        m_box->deleteFile(middleId);
        check();
        scroll();
        m_box->deleteFile(1);
        check();
        m_box->deleteFile(lastId);
        check();
        // A title that comes to match (or stops matching) the search.
        YdlFile renamed = *m_box->getFile(count / 3);
        renamed.metaData = infoJson(QStringLiteral("Something else"));
        renamed.title = QStringLiteral("Other");
        m_box->updateFile(renamed);
        check();
    }

    // The search rule is the lists' own: the lower-cased text anywhere in the lower-cased title
    // or info-JSON title. Accents count (é is not e), scripts without case match as they are,
    // and the text is never read as query syntax.
    void searchCases_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("expected"); // newest first
        using L = QList<qint64>;
        QTest::newRow("ASCII, any case") << "CAFE" << L{3};
        QTest::newRow("ASCII, inside a word") << "lai" << L{3};
        QTest::newRow("accented, any case") << "café" << L{2, 1};
        QTest::newRow("accented capitals") << "OLÉ" << L{2};
        QTest::newRow("one letter") << "é" << L{2, 1};
        QTest::newRow("CJK, two characters") << "東京" << L{5, 4};
        QTest::newRow("CJK, one character") << "夜" << L{5};
        QTest::newRow("CJK, three characters") << "京タワ" << L{5};
        QTest::newRow("Greek capitals") << "σοφ" << L{8};
        QTest::newRow("German sharp s") << "STRASSE" << L{};
        QTest::newRow("sharp s as written") << "straße" << L{9};
        QTest::newRow("no match") << "zzz" << L{};
        QTest::newRow("a quote") << "\"hi\"" << L{6};
        QTest::newRow("a lone quote") << "\"" << L{6};
        QTest::newRow("a percent sign") << "100%" << L{7};
        QTest::newRow("a lone percent sign") << "%" << L{7};
        QTest::newRow("an underscore") << "_" << L{10};
        QTest::newRow("query syntax is text") << "a OR b" << L{};
        QTest::newRow("by the info-JSON title") << "metadata only" << L{11};
        // The Kelvin sign lower-cases to an ASCII k, far into a long title.
        QTest::newRow("a sign that lower-cases to ASCII") << "zero 0k" << L{12};
    }
    void searchCases() {
        QFETCH(QString, text);
        QFETCH(QList<qint64>, expected);
        m_dir = std::make_unique<QTemporaryDir>();
        m_box = LibraryStore::create(m_dir->filePath(QStringLiteral("objectbox1")));
        for (YdlFolder root : HomeProvider::rootFolders())
            m_box->addFolder(root);
        const QStringList titles = {QStringLiteral("Café del Mar"),
                                    QStringLiteral("CAFÉ OLÉ"),
                                    QStringLiteral("cafe plain"),
                                    QStringLiteral("東京"),
                                    QStringLiteral("東京タワー 夜景"),
                                    QStringLiteral("He said \"hi\""),
                                    QStringLiteral("100% Pure"),
                                    QStringLiteral("ΣΟΦΙΑ live"),
                                    QStringLiteral("Straße"),
                                    QStringLiteral("under_score"),
                                    QString(),
                                    QString::fromUtf8("Absolute zero 0\u212A and beyond")};
        for (const QString &title : titles) {
            YdlFile f;
            f.status = 3;
            f.title = title;
            if (title.isEmpty())
                f.metaData = infoJson(QStringLiteral("Metadata Only"));
            m_box->addFile(f, {*m_box->getFolderById(kDownload)});
        }
        LibraryListingModel model(*m_box);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setFolderId(kDownload);
        model.setSearchText(text);
        QCOMPARE(shownIds(model), expected);
        // The same answer as the rule applied to every record.
        QList<qint64> byRule;
        for (const YdlFileListing &f : m_box->listAllFiles())
            if (f.title.toLower().contains(text.toLower()) ||
                f.metaTitle.toLower().contains(text.toLower()))
                byRule.append(f.id);
        QCOMPARE(shownIds(model), byRule);
        // A user folder searches the same way.
        YdlFolder mine(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Mine"),
                       YdlFolderType::defaultFolder);
        mine.files = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        m_box->addFolder(mine);
        model.setFolderId(mine.id);
        QList<qint64> ascending = expected;
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(shownIds(model), ascending);
    }

    // Typing a text every title shares keeps the rows: no reset (the view keeps its layout),
    // and rows, total and live updates stay those of a fresh listing.
    void aSearchThatKeepsEveryRowResetsNothing() {
        constexpr int kCount = 200;
        openLibrary(kCount);
        LibraryListingModel model(*m_box);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setFolderId(kDownload);
        QCOMPARE(model.index(kCount - 1).data(LibraryListingModel::IdRole).toLongLong(), 1);
        QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
        const QList<qint64> all = shownIds(model);
        for (const char *text : {"c", "CL", "clip", "clip "}) {
            model.setSearchText(QString::fromLatin1(text));
            QCOMPARE(resets.size(), 0);
            QCOMPARE(shownIds(model), all);
        }
        // Changes follow the search in force: a matching download appears on top, another
        // one does not.
        YdlFile matching;
        matching.title = QStringLiteral("Clip extra");
        matching.status = 3;
        m_box->addFile(matching, {*m_box->getFolderById(kDownload)});
        YdlFile other;
        other.title = QStringLiteral("Other");
        m_box->addFile(other, {*m_box->getFolderById(kDownload)});
        QCOMPARE(model.rowCount(), kCount + 1);
        QCOMPARE(shownIds(model).first(), matching.id);
        // Texts that change the rows still list afresh, also back to the whole folder.
        model.setSearchText(QStringLiteral("clip 1"));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.rowCount(), 111); // 1, 10-19, 100-199
        model.setSearchText(QString());
        QCOMPARE(resets.size(), 2);
        QCOMPARE(model.rowCount(), kCount + 2);
        QCOMPARE(shownIds(model).first(), other.id);

        // Sub-folder rows count too: the same files but fewer folders is another listing.
        YdlFolder mine(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Mine"),
                       YdlFolderType::defaultFolder);
        mine.files = {1, 2, 3};
        m_box->addFolder(mine);
        for (const char *name : {"Clip box", "Misc"}) {
            YdlFolder sub(QStringLiteral("assets/svg/ic_folder.svg"), QString::fromLatin1(name),
                          YdlFolderType::defaultFolder);
            sub.parentFolderId = mine.id;
            m_box->addFolder(sub);
        }
        model.setFolderId(mine.id);
        QCOMPARE(model.rowCount(), 5);
        resets.clear();
        model.setSearchText(QStringLiteral("clip"));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.fileRowCount(), 3);
        QCOMPARE(model.folderRowCount(), 1);
    }

    // A hundred thousand records: the right first and last rows and total, read in windows.
    void hundredThousandRows() {
        constexpr int kCount = 100000;
        openLibrary(kCount);
        LibraryListingModel model(*m_box);
        model.setFolderId(kDownload);
        QCOMPARE(model.rowCount(), kCount);
        QCOMPARE(model.index(0).data(LibraryListingModel::IdRole).toLongLong(), kCount);
        QCOMPARE(model.index(kCount - 1).data(LibraryListingModel::IdRole).toLongLong(), 1);
        QCOMPARE(model.index(kCount / 2).data(LibraryListingModel::IdRole).toLongLong(),
                 kCount / 2);
        QCOMPARE(model.index(kCount - 1).data(Qt::DisplayRole).toString(),
                 QStringLiteral("Clip 1"));
        QCOMPARE(model.heldWindowCount(), 3);

        model.setFolderId(kAll); // every seventh record failed
        const int done = kCount - kCount / 7;
        QCOMPARE(model.rowCount(), done);
        QCOMPARE(model.index(0).data(LibraryListingModel::IdRole).toLongLong(), kCount);
        QCOMPARE(model.index(done - 1).data(LibraryListingModel::IdRole).toLongLong(), 1);
        QCOMPARE(model.rowOfFile(8), done - 7);

        model.setFolderId(kAudio); // every fifth record, when it did not fail
        QCOMPARE(model.rowCount(), kCount / 5 - kCount / 35);
        QCOMPARE(model.index(0).data(LibraryListingModel::IdRole).toLongLong(), kCount);
        QCOMPARE(model.index(model.rowCount() - 1).data(LibraryListingModel::IdRole).toLongLong(),
                 5);

        model.setFolderId(kDownload);
        model.setSearchText(QStringLiteral("clip 9999"));
        QCOMPARE(shownIds(model), (QList<qint64>{99999, 99998, 99997, 99996, 99995, 99994, 99993,
                                                 99992, 99991, 99990, 9999}));
    }
};

QTEST_GUILESS_MAIN(TestLibraryWindow)
#include "test_library_window.moc"
