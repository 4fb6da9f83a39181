// Start-up finds only some of the root folders (a first start cut short between two of them):
// the missing ones come back under their fixed ids, and what the library held stays.

#include "core/library/library_store.h"
#include "core/state/explorer_state.h"
#include "core/state/home_provider.h"
#include "support/environment.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TestHomeRootFolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each root folder shows its own icon in the pane, Collections as stored by any version.
    void rootFoldersHaveTheirOwnIcons() {
        QSet<QString> icons;
        for (const YdlFolder &folder : HomeProvider::rootFolders())
            icons.insert(HomeProvider::paneIcon(folder));
        QCOMPARE(icons.size(), HomeProvider::rootFolders().size());
        YdlFolder playlistFolder(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Mix"),
                                 YdlFolderType::defaultFolder);
        QCOMPARE(HomeProvider::paneIcon(playlistFolder), playlistFolder.imageUrl);
    }

    void missingRootFoldersComeBack_data() {
        QTest::addColumn<QList<qint64>>("present"); // fixed ids of the root folders kept
        QTest::newRow("one") << QList<qint64>{1};
        QTest::newRow("two") << QList<qint64>{1, 2};
        QTest::newRow("three") << QList<qint64>{1, 2, 3};
        QTest::newRow("all but Download") << QList<qint64>{1, 2, 3, 4, 5};
        QTest::newRow("none") << QList<qint64>{};
    }
    void missingRootFoldersComeBack() {
        QFETCH(QList<qint64>, present);
        TestEnvironment env;
        QTemporaryDir dir;
        auto store = std::shared_ptr<LibraryStore>(LibraryStore::create(dir.filePath("db")));
        const QList<YdlFolder> roots = HomeProvider::rootFolders();
        for (qint64 id : present) {
            YdlFolder folder = roots.at(id - 1);
            folder.id = id;
            store->addFolder(folder);
        }
        YdlFile kept;
        kept.url = QStringLiteral("http://127.0.0.1:9/watch/kept");
        kept.title = QStringLiteral("Kept");
        if (present.isEmpty())
            store->updateFile(kept);
        else
            store->addFile(kept, {*store->getFolderById(present.first())});

        HomeProvider home(store);
        home.init();
        QCOMPARE(home.downloadFolder().id, ExplorerState::kDownloadFolderId);
        for (qsizetype i = 0; i < roots.size(); ++i) {
            const std::optional<YdlFolder> folder = store->getFolderById(i + 1);
            QVERIFY2(folder, qPrintable(roots.at(i).name));
            QCOMPARE(folder->type, roots.at(i).type);
        }
        QCOMPARE(store->getFoldersByParent(0).size(), roots.size());
        const std::optional<YdlFile> after = store->getFile(kept.id);
        QVERIFY(after);
        QCOMPARE(after->title, QStringLiteral("Kept"));
        QCOMPARE(after->parentFolders,
                 present.isEmpty() ? QList<qint64>{} : QList<qint64>{present.first()});

        // A second start changes nothing.
        HomeProvider again(store);
        again.init();
        QCOMPARE(store->getFoldersByParent(0).size(), roots.size());
    }
};

QTEST_GUILESS_MAIN(TestHomeRootFolders)
#include "test_home_root_folders.moc"
