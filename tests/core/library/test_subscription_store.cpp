// The subscriptions kept in the library: a subscription beside its folder, and its archive of the
// source's items, which outlives the records made for them.

#include "core/library/library_store.h"
#include "core/state/home_provider.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// Each test makes its own Library with a database in a temporary directory, so nothing carries
// over between tests and reopening one touches no other.
class TestSubscriptionStore : public QObject {
    Q_OBJECT

    struct Library {
        // Declared before store so that it is destroyed after it: the database is closed before
        // its directory is removed.
        QTemporaryDir dir;
        std::unique_ptr<LibraryStore> store;
        qint64 folderId = 0;

        // The root folders go in first because later steps reach them by fixed id: the playlist is
        // placed under 4, and take() fetches 1, 6 and 3.
        Library() {
            store = LibraryStore::create(dir.filePath(QStringLiteral("db")));
            for (YdlFolder folder : HomeProvider::rootFolders())
                store->addFolder(folder);
            YdlFolder playlist(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Trip"),
                               YdlFolderType::defaultFolder);
            playlist.parentFolderId = 4;
            folderId = store->addFolder(playlist);
        }
        void reopen() {
            // The old store is released first. Assigning the new one directly would open the
            // database a second time while the first store was still alive.
            store.reset();
            store = LibraryStore::create(dir.filePath(QStringLiteral("db")));
        }
        Subscription subscribe() {
            Subscription s;
            s.folderId = folderId;
            s.sourceUrl = QStringLiteral("http://127.0.0.1/feed?list=a");
            // The tests go on to use s.id from the returned value, so addSubscription has to write
            // the new id into its argument.
            store->addSubscription(s);
            return s;
        }
        // A record filed into the folder and the roots, taken for `key`.
        qint64 take(const Subscription &s, const QString &key) {
            YdlFile file;
            file.url = key;
            QList<YdlFolder> folders;
            // The lookup result is dereferenced unchecked, so all four folders must exist by now.
            // Their own file lists aren't needed here and are skipped.
            for (qint64 id : {folderId, qint64(1), qint64(6), qint64(3)})
                folders.append(*store->getFolderById(id, LibraryStore::FolderFiles::skip));
            SubscriptionItem item;
            item.subscriptionId = s.id;
            item.key = key;
            item.url = key;
            return store->addSubscriptionFile(file, folders, item);
        }
    };

private Q_SLOTS:
    void subscriptionRoundTripsAndOneFolderFollowsOneSource() {
        Library lib;
        Subscription s;
        s.folderId = lib.folderId;
        s.sourceUrl = QStringLiteral("https://example.invalid/@channel/videos");
        s.options.dlAudio = true;
        s.options.aFormat = QStringLiteral("mp3");
        s.options.aBitrate = QStringLiteral("192k");
        s.options.vSize = QStringLiteral("720");
        s.options.startTime = QStringLiteral("00:00:05");
        s.notifyOnly = true;
        s.lastCheckAt = QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9), Qt::UTC);
        s.lastResult = SubscriptionCheckResult::failed;
        s.lastError = QStringLiteral("network\nERROR: unreachable");
        s.lastNewCount = 3;
        QVERIFY(lib.store->addSubscription(s) > 0);
        // Reopening makes the comparison below depend on what reached the database, not on
        // anything the first store kept in memory.
        lib.reopen();
        std::optional<Subscription> read = lib.store->subscriptionForFolder(lib.folderId);
        QVERIFY(read);
        s.options.isDownloadYdl = true; // every stored options set says so
        QVERIFY(*read == s);
        QCOMPARE(read->lastCheckAt, s.lastCheckAt);

        // A second subscription for the folder, or one for a folder that is not there, is
        // refused and changes nothing.
        Subscription again = s;
        // The id is cleared so that the refusal comes from the folder already having a
        // subscription, not from a repeated subscription id.
        again.id = 0;
        QVERIFY_THROWS_EXCEPTION(LibraryStoreError, lib.store->addSubscription(again));
        again.folderId = 999;
        QVERIFY_THROWS_EXCEPTION(LibraryStoreError, lib.store->addSubscription(again));
        QCOMPARE(lib.store->subscriptions().size(), 1);
    }

    void archiveOutlivesDeletedRecordsUntilAllowedAgain() {
        Library lib;
        const Subscription s = lib.subscribe();
        const qint64 a = lib.take(s, QStringLiteral("http://x/a"));
        lib.take(s, QStringLiteral("http://x/b"));
        // The ids come back in ascending order, although take() passed the folder first and then
        // 1, 6, 3.
        QCOMPARE(lib.store->getFile(a)->parentFolders, (QList<qint64>{1, 3, 6, lib.folderId}));

        lib.store->deleteFile(a);
        lib.reopen();
        // Still known: a check does not take it again.
        QCOMPARE(lib.store->subscriptionItemKeys(s.id),
                 (QSet<QString>{QStringLiteral("http://x/a"), QStringLiteral("http://x/b")}));
        // Only the item for a counts as deleted; b still has its record.
        QCOMPARE(lib.store->subscriptionSummary(s.id).deleted, 1);

        // Returns how many items were released, here 1. The key of a leaves the archive, so a
        // later check can take it again, while b is untouched because its record still exists.
        QCOMPARE(lib.store->allowDeletedSubscriptionItems(s.id), 1);
        QCOMPARE(lib.store->subscriptionItemKeys(s.id),
                 (QSet<QString>{QStringLiteral("http://x/b")}));
        QCOMPARE(lib.store->subscriptionSummary(s.id).deleted, 0);
    }

    void offeredItemsBecomeTakenAndUnseenCountsClear() {
        Library lib;
        const Subscription s = lib.subscribe();
        QList<SubscriptionItem> offered;
        for (const char *key : {"k1", "k2", "k3"}) {
            SubscriptionItem item;
            item.subscriptionId = s.id;
            item.key = QString::fromLatin1(key);
            item.state = SubscriptionItemState::offered;
            item.unseen = true;
            offered.append(item);
        }
        lib.store->offerSubscriptionItems(offered);
        // Offering a known key again changes nothing.
        lib.store->offerSubscriptionItems(offered.mid(0, 1));
        // Compares the whole summary, so the counts not named here must be at their defaults too.
        // The repeated k1 leaves known at 3, not 4.
        QVERIFY(lib.store->subscriptionSummary(s.id) ==
                (SubscriptionSummary{.known = 3, .offered = 3, .unseen = 3}));
        QCOMPARE(lib.store->unseenSubscriptionItemCount(), 3);

        // The key matches an item already offered, so that item turns from offered to taken and is
        // linked to the new record.
        const qint64 file = lib.take(s, QStringLiteral("k2"));
        const QList<SubscriptionItem> left =
            lib.store->subscriptionItems(s.id, SubscriptionItemState::offered);
        QCOMPARE(left.size(), 2);
        QCOMPARE(left.at(0).key, QStringLiteral("k1")); // in the order they were found
        QCOMPARE(left.at(1).key, QStringLiteral("k3"));
        QCOMPARE(lib.store->subscriptionItems(s.id, SubscriptionItemState::taken).at(0).fileId,
                 file);

        // Clears the unseen marks for the whole subscription; k1 and k3 stop counting although
        // they were never taken.
        lib.store->markSubscriptionItemsSeen(s.id);
        QCOMPARE(lib.store->unseenSubscriptionItemCount(), 0);
    }

    void completeListingMarksGoneAndBackAgain() {
        Library lib;
        const Subscription s = lib.subscribe();
        const qint64 a = lib.take(s, QStringLiteral("a"));
        const qint64 b = lib.take(s, QStringLiteral("b"));
        // Created after both takes so that only signals from the marking below are counted.
        QSignalSpy filesChanged(lib.store.get(), &LibraryStore::filesChanged);
        // The set stands for the source's complete listing: a is missing from it and becomes gone,
        // b is in it and stays present.
        lib.store->markSubscriptionItemsPresent(s.id, {QStringLiteral("b")});
        QList<SubscriptionItem> taken =
            lib.store->subscriptionItems(s.id, SubscriptionItemState::taken);
        QCOMPARE(taken.at(0).goneAtSource, true);
        QCOMPARE(taken.at(1).goneAtSource, false);
        // The record stays in the library, marked for the lists, which hear of it.
        QVERIFY(lib.store->getFile(a));
        QCOMPARE(lib.store->getFileListing(a)->goneAtSource, 1);
        QCOMPARE(lib.store->getFileListing(b)->goneAtSource, 0);
        QCOMPARE(filesChanged.size(), 1);
        // The mark survives a restart; an older library gets it from its archive.
        {
            lib.reopen();
            QCOMPARE(lib.store->getFileListing(a)->goneAtSource, 1);
            // The path has to be read while the store still exists; it is then closed so that the
            // raw connection can change the table alone.
            const QString db = lib.store->databasePath();
            lib.store.reset();
            {
                // A separately named connection leaves the default one alone. The inner scope
                // destroys raw and q before removeDatabase, which expects no connection or query
                // object to be still using that name.
                QSqlDatabase raw =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
                raw.setDatabaseName(db);
                QVERIFY(raw.open());
                QSqlQuery q(raw);
                // Removing the column and lowering the version puts the database back in an
                // earlier form. The next open has to add the column and fill it from the
                // subscription items, giving 1 for a and 0 for b.
                QVERIFY(q.exec(QStringLiteral("ALTER TABLE ydl_file DROP COLUMN gone_at_source")));
                QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 8")));
                q.finish();
                raw.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("older"));
            lib.reopen();
            QCOMPARE(lib.store->getFileListing(a)->goneAtSource, 1);
            QCOMPARE(lib.store->getFileListing(b)->goneAtSource, 0);
        }
        // The earlier spy watched a store that reopen() has since destroyed, so the current store
        // needs its own.
        QSignalSpy again(lib.store.get(), &LibraryStore::filesChanged);
        // Now both keys are listed: the mark on a is cleared in the archive and on the record,
        // with one signal for the call.
        lib.store->markSubscriptionItemsPresent(s.id, {QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(lib.store->subscriptionSummary(s.id).gone, 0);
        QCOMPARE(lib.store->getFileListing(a)->goneAtSource, 0);
        QCOMPARE(again.size(), 1);
    }

    void unsubscribeKeepsFolderAndFilesDeletingFolderDropsSubscription() {
        Library lib;
        Subscription s = lib.subscribe();
        const qint64 file = lib.take(s, QStringLiteral("a"));
        QSignalSpy changed(lib.store.get(), &LibraryStore::subscriptionsChanged);
        lib.store->deleteSubscription(s.id);
        QCOMPARE(changed.size(), 1);
        QVERIFY(!lib.store->subscriptionForFolder(lib.folderId));
        QVERIFY(lib.store->getFolderById(lib.folderId));
        QCOMPARE(lib.store->listFilesInFolder(lib.folderId).size(), 1);
        QVERIFY(lib.store->getFile(file));
        // The archive goes with the subscription, unlike the folder and its record, so subscribing
        // again starts with no known items.
        QVERIFY(lib.store->subscriptionItemKeys(s.id).isEmpty());

        // The folder is free for a new subscription because the previous one was removed;
        // otherwise this would be refused.
        s = lib.subscribe();
        lib.take(s, QStringLiteral("b"));
        // Deleting the folder must take its subscription and that subscription's archive along,
        // leaving no items behind without an owner.
        lib.store->deleteFolder(lib.folderId);
        QVERIFY(lib.store->subscriptions().isEmpty());
        QVERIFY(lib.store->subscriptionItemKeys(s.id).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSubscriptionStore)
#include "test_subscription_store.moc"
