#include "core/files/file_service.h"
#include "core/library/ydl_file.h"
#include "core/registry/service_registry.h"
#include "core/settings/storage_services.h"
#include "support/environment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {

void touch(const QString &path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Every file and directory below `root`, relative to it, sorted.
QStringList tree(const QString &root) {
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(root).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

// A download folder shared by record 7 and its neighbours, plus a folder outside it.
// Record 7 finished as "Song_7.mp4" because "Song.mp4" (record 3) was there first; its job
// directory "7" still holds the files of an interrupted run.
const QStringList kNeighbourhood = {
    "downloads/Song.mp4",         // record 3, same title
    "downloads/Song_7.mp4",       // record 7's result
    "downloads/Song_17.mp4",      // record 17, same title
    "downloads/7.mp4",            // a user's file named like the id
    "downloads/video7.mp4",       // digits inside a name
    "downloads/Episode_7.mp3",    // another record whose title ends in _7
    "downloads/17",               // a file named 17
    "downloads/7/.reelvault-job", // record 7's job directory, with the job's marker
    "downloads/7/meta.info.json",
    "downloads/7/input.f137.mp4.part",
    "downloads/7/output.mp4",
    "downloads/70/input.mp4", // job directories of other records
    "downloads/71/meta.info.json",
    "downloads/77/output.mp4",
    "downloads/sub/7/output.mp4", // a job-like directory deeper down
    "outside/Song_7.mp4",         // an earlier download folder
};

} // namespace

class TestFileService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() {
        FileService::resetInstance();
        ServiceRegistry::instance().remove<StorageService>();
    }

    // First use reads the download folder from the registered settings store; an unset value
    // selects the documents directory's "Reelvault". Either folder exists afterwards.
    void firstUseTakesTheFolderFromTheSettings_data() {
        QTest::addColumn<QString>("stored"); // relative to the test directory; "" = unset
        QTest::addColumn<QString>("expected");
        QTest::newRow("unset") << ""
                               << "documents/Reelvault";
        QTest::newRow("chosen, with missing parents") << "chosen/deep/Videos"
                                                      << "chosen/deep/Videos";
    }
    void firstUseTakesTheFolderFromTheSettings() {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        TestEnvironment env;
        const QString root = QFileInfo(env.resourceDirectory()).absolutePath();
        auto store = std::make_shared<StorageService>();
        store->load();
        if (!stored.isEmpty())
            store->setDownloadPath(root + "/" + stored);
        FileService::setInstance(FileService::_internal(store.get()));

        FileService &service = FileService::instance();
        QCOMPARE(service.baseDir(), root + "/" + expected);
        QVERIFY(QFileInfo(service.baseDir()).isDir());
        QCOMPARE(&FileService::instance(), &service);
        QCOMPARE(service.jobDirectory(42), root + "/" + expected + "/42");
    }

    void initMovesTheFolderEvenWhenItCannotBeCreated() {
        TestEnvironment env;
        FileService service;
        QVERIFY(service.init(env.documentsDirectory() + "/a"));
        const QString blocked = env.documentsDirectory() + "/file/sub";
        touch(env.documentsDirectory() + "/file");
        QVERIFY(!service.init(blocked));
        QCOMPARE(service.baseDir(), blocked);
        QVERIFY(service.listFiles().isEmpty());
    }

    void replacedInstanceIsTheOneEveryoneGets() {
        TestEnvironment env;
        auto replacement = std::make_unique<FileService>();
        replacement->init(env.documentsDirectory() + "/replaced");
        FileService *raw = replacement.get();
        FileService::setInstance(std::move(replacement));
        QCOMPARE(&FileService::instance(), raw);
    }

    void isExistFileAnswersForFilesOnly() {
        TestEnvironment env;
        const QString dir = env.documentsDirectory();
        touch(dir + "/a file.mp4");
        QVERIFY(QFile::link(dir + "/a file.mp4", dir + "/link.mp4"));
        QVERIFY(FileService::isExistFile(dir + "/a file.mp4"));
        QVERIFY(FileService::isExistFile(dir + "/link.mp4"));
        QVERIFY(!FileService::isExistFile(dir));
        QVERIFY(!FileService::isExistFile(dir + "/missing.mp4"));
        QVERIFY(!FileService::isExistFile(QString()));
    }

    void deleteFileRemovesFilesAndNothingElse() {
        TestEnvironment env;
        const QString dir = env.documentsDirectory();
        touch(dir + "/target/kept.mp4");
        touch(dir + "/gone.mp4");
        QVERIFY(QFile::link(dir + "/target", dir + "/dir-link"));
        QVERIFY(QFile::link(dir + "/target/kept.mp4", dir + "/file-link.mp4"));

        QVERIFY(FileService::deleteFile(dir + "/gone.mp4"));
        QVERIFY(FileService::deleteFile(dir + "/gone.mp4")); // missing: no error
        QVERIFY(FileService::deleteFile(QString()));
        QVERIFY(FileService::deleteFile(dir + "/target")); // a directory is left alone
        // Links go, what they point to stays.
        QVERIFY(FileService::deleteFile(dir + "/file-link.mp4"));
        QVERIFY(FileService::deleteFile(dir + "/dir-link"));
        QCOMPARE(tree(dir), (QStringList{"target", "target/kept.mp4"}));
    }

    void listFilesIsFlatAndSurvivesARemovedFolder() {
        TestEnvironment env;
        FileService service;
        service.init(env.documentsDirectory() + "/dl");
        touch(service.baseDir() + "/b.mp3");
        touch(service.baseDir() + "/.hidden");
        touch(service.baseDir() + "/7/output.mp4");
        const QString base = service.baseDir();
        QCOMPARE(service.listFiles(),
                 (QStringList{base + "/.hidden", base + "/7", base + "/b.mp3"}));
        QVERIFY(QDir(base).removeRecursively());
        QCOMPARE(service.listFiles(), QStringList());
    }

    // Deleting record 7 removes its result (when it is directly in the download folder) and the
    // job's files in "7/", and leaves every neighbour alone, whatever digits its name holds.
    void deleteFileWithIdTouchesOnlyTheRecord_data() {
        QTest::addColumn<QString>("recordPath"); // relative to the test root; "" = none
        QTest::addColumn<QStringList>("removed");
        const QStringList job = {"downloads/7", "downloads/7/.reelvault-job",
                                 "downloads/7/meta.info.json", "downloads/7/input.f137.mp4.part",
                                 "downloads/7/output.mp4"};
        QTest::newRow("renamed result")
            << "downloads/Song_7.mp4" << job + QStringList{"downloads/Song_7.mp4"};
        QTest::newRow("unfinished record") << "" << job;
        QTest::newRow("result already gone") << "downloads/Missing.mp4" << job;
        QTest::newRow("path in an earlier download folder") << "outside/Song_7.mp4" << job;
        QTest::newRow("path climbing out") << "downloads/../outside/Song_7.mp4" << job;
        QTest::newRow("path into another job directory") << "downloads/71/meta.info.json" << job;
        QTest::newRow("path deeper down") << "downloads/sub/7/output.mp4" << job;
        QTest::newRow("path is a directory") << "downloads/70" << job;
        QTest::newRow("path is the folder itself") << "downloads" << job;
        QTest::newRow("relative path") << "@Song_7.mp4" << job;
    }
    void deleteFileWithIdTouchesOnlyTheRecord() {
        QFETCH(QString, recordPath);
        QFETCH(QStringList, removed);
        TestEnvironment env;
        const QString root = env.documentsDirectory();
        for (const QString &entry : kNeighbourhood)
            touch(root + "/" + entry);
        FileService service;
        QVERIFY(service.init(root + "/downloads"));
        const QStringList before = tree(root);

        YdlFile record;
        record.id = 7;
        if (recordPath.startsWith('@'))
            record.path = recordPath.mid(1);
        else if (!recordPath.isEmpty())
            record.path = root + "/" + recordPath;
        // A relative path must not be taken against the working directory, even when that is
        // the download folder.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(service.baseDir());
        QString error;
        const bool ok = service.deleteFileWithId(record, {}, &error);
        QDir::setCurrent(previous);
        QVERIFY2(ok, qPrintable(error));

        QStringList expected = before;
        for (const QString &entry : removed)
            QVERIFY2(expected.removeOne(entry), qPrintable(entry));
        QCOMPARE(tree(root), expected);
    }

    // The job directory is the job's, but a file the user put there is not: it stays, and so
    // does the directory that holds it.
    void userFilesInTheJobDirectoryStay() {
        TestEnvironment env;
        FileService service;
        service.init(env.documentsDirectory());
        touch(service.jobDirectory(7) + "/" + FileService::kJobDirectoryMarker);
        touch(service.jobDirectory(7) + "/output.mp3");
        touch(service.jobDirectory(7) + "/notes.txt");
        touch(service.jobDirectory(7) + "/keep/input.mp4");
        QVERIFY(service.deleteFileWithId(7));
        QCOMPARE(tree(service.baseDir()),
                 (QStringList{"7", "7/keep", "7/keep/input.mp4", "7/notes.txt"}));
    }

    // "7" goes only when it carries the job's marker; when "7" was taken, the job worked in
    // "7_1", "7_2", ...: those go too, by the same rule. A user's "7" or "7_1" (even one holding
    // job-like names), a link named like one, a plain file of that name and another record's
    // "17_1" all stay.
    void suffixedJobDirectoriesGoOnlyWithTheMarker_data() {
        QTest::addColumn<QStringList>("entries"); // below the download folder; "x -> y" = link
        QTest::addColumn<QStringList>("removed");
        const QString marker = QString::fromLatin1(FileService::kJobDirectoryMarker);
        QTest::newRow("marked 7_1 next to the user's 7")
            << QStringList{"7/holiday.jpg", "7_1/" + marker, "7_1/input.mp4.part",
                           "7_1/meta.info.json"}
            << QStringList{"7_1", "7_1/" + marker, "7_1/input.mp4.part", "7_1/meta.info.json"};
        QTest::newRow("marked 7 and 7_2 past a user's 7_1")
            << QStringList{"7/" + marker, "7/output.mp4", "7_1/input.mp4", "7_2/" + marker,
                           "7_2/output.mp3"}
            << QStringList{"7",   "7/" + marker,   "7/output.mp4",
                           "7_2", "7_2/" + marker, "7_2/output.mp3"};
        QTest::newRow("unmarked 7 with job-like names is the user's")
            << QStringList{"7/meta.info.json", "7/input.mp4", "7/output.mp4"} << QStringList{};
        QTest::newRow("unmarked 7 next to a marked 7_1")
            << QStringList{"7/output.mp4", "7_1/" + marker, "7_1/output.mp4"}
            << QStringList{"7_1", "7_1/" + marker, "7_1/output.mp4"};
        QTest::newRow("marked far suffix")
            << QStringList{"7_42/" + marker, "7_42/output.mp4"}
            << QStringList{"7_42", "7_42/" + marker, "7_42/output.mp4"};
        QTest::newRow("user's file in a marked 7_1 stays with its directory")
            << QStringList{"7_1/" + marker, "7_1/output.mp4", "7_1/notes.txt"}
            << QStringList{"7_1/" + marker, "7_1/output.mp4"};
        QTest::newRow("unmarked 7_1 and a file named 7_2")
            << QStringList{"7_1/output.mp4", "7_1/meta.info.json", "7_2"} << QStringList{};
        QTest::newRow("link named 7_1 to a marked directory")
            << QStringList{"elsewhere/" + marker, "elsewhere/output.mp4", "7_1 -> elsewhere"}
            << QStringList{};
        QTest::newRow("other records' suffixed directories")
            << QStringList{"17_1/" + marker, "17_1/output.mp4", "7_1x/" + marker, "70_1/" + marker}
            << QStringList{};
    }
    void suffixedJobDirectoriesGoOnlyWithTheMarker() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, removed);
        TestEnvironment env;
        FileService service;
        QVERIFY(service.init(env.documentsDirectory() + "/downloads"));
        const QString base = service.baseDir();
        for (const QString &entry : entries) {
            const qsizetype arrow = entry.indexOf(" -> ");
            if (arrow < 0)
                touch(base + "/" + entry);
            else
                QVERIFY(
                    QFile::link(base + "/" + entry.mid(arrow + 4), base + "/" + entry.left(arrow)));
        }
        const QStringList before = tree(base);
        QString error;
        QVERIFY2(service.deleteFileWithId(7, {}, {}, &error), qPrintable(error));
        QStringList expected = before;
        for (const QString &entry : removed)
            QVERIFY2(expected.removeOne(entry), qPrintable(entry));
        QCOMPARE(tree(base), expected);
    }

    // A "7" that is a link to somewhere else is not a job directory; nothing behind it goes.
    void aLinkedJobDirectoryIsNotFollowed() {
        TestEnvironment env;
        const QString root = env.documentsDirectory();
        touch(root + "/elsewhere/output.mp4");
        FileService service;
        service.init(root + "/downloads");
        QVERIFY(QFile::link(root + "/elsewhere", service.jobDirectory(7)));
        QVERIFY(service.deleteFileWithId(7));
        QVERIFY(QFile::exists(root + "/elsewhere/output.mp4"));
    }

    // Two records can name the same file (a title downloaded again after its first file was
    // removed by hand); deleting one keeps the file the other still shows.
    void aResultStillUsedByAnotherRecordStays() {
        TestEnvironment env;
        FileService service;
        service.init(env.documentsDirectory());
        const QString shared = service.baseDir() + "/Song.mp4";
        touch(shared);
        QStringList asked;
        QVERIFY(service.deleteFileWithId(7, shared, [&](const QString &path) {
            asked.append(path);
            return true;
        }));
        QCOMPARE(asked, QStringList{shared});
        QVERIFY(QFile::exists(shared));
        QVERIFY(service.deleteFileWithId(7, shared, [](const QString &) { return false; }));
        QVERIFY(!QFile::exists(shared));
    }
};

QTEST_GUILESS_MAIN(TestFileService)
#include "test_file_service.moc"
