/*
 * Checks the plain record types of the library through values alone, without a store or a GUI. The
 * tests cover changing a YdlFile in place, turning stored integers into enum values and back, and
 * the defaults a YdlFolder starts with. Each test builds its own records, so their order doesn't
 * matter.
 */
#include "core/library/library_enums.h"
#include "core/library/ydl_file.h"
#include "core/library/ydl_folder.h"

#include <QTest>

class TestRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copyWithSetsOnlyTheGivenFieldsOnTheSameRecord() {
        YdlFile file;
        file.id = 9;
        file.url = QStringLiteral("https://example.invalid/v");
        file.status = 1;
        file.percentDownloaded = 40;
        file.error = QStringLiteral("old");
        const YdlFile before = file;

        // Comparing addresses shows that copyWith returns the very object it was called on, even
        // when no field is given.
        QCOMPARE(&file.copyWith({}), &file);
        QCOMPARE(file, before);

        // An empty error still counts as given and replaces "old", while fields left out, such as
        // url and percentDownloaded (40), must stay as they were.
        YdlFile &same = file.copyWith(
            {.title = QStringLiteral("Done"), .status = 3, .error = QStringLiteral("")});
        QCOMPARE(&same, &file);
        YdlFile expected = before;
        expected.title = QStringLiteral("Done");
        expected.status = 3;
        expected.error = QStringLiteral("");
        QCOMPARE(file, expected);
    }

    void storedIntegersMapToTheirValues_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("status"); // "" = no such value
        QTest::addColumn<QString>("folderType");
        QTest::newRow("0") << qint64(0) << "DownloadStatus.fetching"
                           << "YdlFolderType.download";
        QTest::newRow("2") << qint64(2) << "DownloadStatus.paused"
                           << "YdlFolderType.video";
        QTest::newRow("5") << qint64(5) << "DownloadStatus.processing"
                           << "YdlFolderType.collections";
        QTest::newRow("6") << qint64(6) << ""
                           << "YdlFolderType.defaultFolder";
        QTest::newRow("7") << qint64(7) << ""
                           << "";
        QTest::newRow("-1") << qint64(-1) << ""
                            << "";
    }
    void storedIntegersMapToTheirValues() {
        QFETCH(qint64, value);
        QFETCH(QString, status);
        QFETCH(QString, folderType);
        const auto s = downloadStatusFromValue(value);
        // A null QString equals "" in Qt, so an empty cell expects no value: 6 has no status but
        // still maps to defaultFolder.
        QCOMPARE(s ? toString(*s) : QString(), status);
        const auto t = folderTypeFromValue(value);
        QCOMPARE(t ? toString(*t) : QString(), folderType);
        if (s)
            QCOMPARE(static_cast<qint64>(*s), value);
    }

    void folderIsMadeWithoutParentOrFiles() {
        const YdlFolder folder(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Trips"),
                               YdlFolderType::collections);
        QCOMPARE(folder.id, 0);
        QCOMPARE(folder.parentFolderId, 0);
        QVERIFY(folder.files.isEmpty());
        // The type is held as its stored integer, 5 for collections, and folderType() turns it
        // back into the enum.
        QCOMPARE(folder.type, 5);
        QVERIFY(folder.folderType() == YdlFolderType::collections);
        QCOMPARE(YdlFolder(QString(), QString(), YdlFolderType::all, 4).id, 4);
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
