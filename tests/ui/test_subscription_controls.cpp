// The subscription controls: the folder menu's entries, the subscribe dialog, a subscribed
// folder's bar and the notification of a check that found something.

#include "core/library/library_store.h"
#include "core/subscriptions/subscription_service.h"
#include "ui/tray_app/subscription_notifier.h"
#include "ui/widgets/dialogs/content_dialog.h"
#include "ui/widgets/menus/folder_menu_dialog.h"
#include "ui/widgets/subscriptions/subscribe_dialog.h"
#include "ui/widgets/subscriptions/subscription_bar.h"
#include "ui_test_app.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Start-up numbers the root folders from 1 in the order All, Audio, Video, Playlist, which makes
// Playlist 4.
constexpr qint64 kPlaylistRoot = 4;

// Members are destroyed in reverse order: the window and any widgets still in it go first, then
// the service they point to, and app with its store last. Keep this order when adding members.
struct Fixture {
    UiTestApp app;
    std::unique_ptr<SubscriptionService> service;
    QWidget window;
    YdlFolder trip;

    Fixture() {
        app.withLibrary();
        SubscriptionServiceDependencies deps;
        deps.store = app.store;
        service = std::make_unique<SubscriptionService>(deps);
        trip = YdlFolder(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Trip"),
                         YdlFolderType::defaultFolder);
        trip.parentFolderId = kPlaylistRoot;
        app.store->addFolder(trip);
        window.resize(800, 600);
        window.show();
    }
    Subscription subscribe() {
        return service->subscribe(trip.id, QStringLiteral("https://example.invalid/list?list=a"),
                                  SettingDownload{});
    }
    // Builds a fresh menu on each call without popping it up, so the texts reflect the
    // subscription state at that moment. The service is handed over before the actions are read
    // because the entries depend on it. Order is kept and separators are skipped.
    QStringList menuTexts(const YdlFolder &folder) {
        auto *menu = new FolderMenuDialog(app.store, 10, 10, folder, &window);
        menu->setSubscriptions(service.get());
        QStringList texts;
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                texts.append(action->text());
        delete menu;
        return texts;
    }
};

} // namespace

// Each test builds its own Fixture, so no service or window is shared between them.
class TestSubscriptionControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void folderMenuOffersWhatFitsTheFolder() {
        Fixture f;
        QCOMPARE(f.menuTexts(f.trip),
                 (QStringList{QStringLiteral("Subscribe..."), QStringLiteral("Delete")}));
        // A root folder follows nothing and offers nothing new.
        QCOMPARE(f.menuTexts(*f.app.store->getFolderById(kPlaylistRoot)),
                 QStringList{QStringLiteral("Delete")});
        // The same folder now follows a link: "Subscribe..." gives way to two entries and "Delete"
        // stays last. Whole lists are compared, so an extra or reordered entry fails as well.
        f.subscribe();
        QCOMPARE(f.menuTexts(f.trip),
                 (QStringList{QStringLiteral("Check now"), QStringLiteral("Unsubscribe"),
                              QStringLiteral("Delete")}));
    }

    void subscribeDialogTakesOnlyWebLinks() {
        Fixture f;
        const SubscribeDialogParts parts = openSubscribeDialog(f.service.get(), f.trip, &f.window);
        QPushButton *subscribe = parts.dialog->button(QStringLiteral("Subscribe"));
        QVERIFY(subscribe);
        QVERIFY(!subscribe->isEnabled());
        parts.link->setText(QStringLiteral("file:///etc/passwd"));
        QVERIFY(!subscribe->isEnabled());
        // A web link somewhere in the text is not enough; here an option precedes it.
        parts.link->setText(QStringLiteral("-o /tmp/x https://example.invalid/list"));
        QVERIFY(!subscribe->isEnabled());
        // Surrounding spaces are accepted but not stored: the source URL read back below has none.
        parts.link->setText(QStringLiteral(" https://example.invalid/list?list=b "));
        QVERIFY(subscribe->isEnabled());
        // Ticked before the click, since the click creates the subscription with the choices made
        // so far.
        parts.notifyOnly->setChecked(true);
        subscribe->click();
        const std::optional<Subscription> made = f.app.store->subscriptionForFolder(f.trip.id);
        QVERIFY(made);
        QCOMPARE(made->sourceUrl, QStringLiteral("https://example.invalid/list?list=b"));
        QVERIFY(made->notifyOnly);
        // Subscribing started a check: it is stopped and left to wind down, so that its
        // coroutines end before the service goes.
        f.service->cancelChecks();
        QTRY_VERIFY(!f.service->isCheckingAny());
    }

    void barShowsTheSubscriptionAndActsOnIt() {
        Fixture f;
        SubscriptionBar bar(f.service.get(), &f.window);
        bar.setFolderId(f.trip.id);
        // isVisibleTo() asks whether the bar would show if the window did, so the result does not
        // depend on the window being on screen.
        QVERIFY(!bar.isVisibleTo(&f.window)); // follows nothing

        Subscription s = f.subscribe();
        // Nothing here tells the bar about the new subscription; it has to notice by itself, and
        // the wait lets the event loop run meanwhile.
        QTRY_VERIFY(bar.isVisibleTo(&f.window));
        QCOMPARE(bar.statusLabel()->text(), QStringLiteral("Never checked"));
        QVERIFY(bar.sourceLabel()->text().contains(s.sourceUrl));
        QVERIFY(!bar.downloadNewButton()->isVisibleTo(&bar));

        // s is a local copy, so these changes reach the bar only through updateSubscription(). The
        // label is read right after that call, without waiting.
        s.lastResult = SubscriptionCheckResult::failed;
        s.lastCheckAt = QDateTime::currentDateTimeUtc();
        s.lastError = QStringLiteral("unavailable\nERROR: 404");
        f.app.store->updateSubscription(s);
        QVERIFY2(bar.statusLabel()->text().contains(QStringLiteral("failed")),
                 qPrintable(bar.statusLabel()->text()));

        // The offered state brings up the download button and the "1 new" summary; the unseen flag
        // is what the count further down looks at.
        SubscriptionItem offered;
        offered.subscriptionId = s.id;
        offered.key = QStringLiteral("https://example.invalid/v1");
        offered.url = offered.key;
        offered.state = SubscriptionItemState::offered;
        offered.unseen = true;
        f.app.store->offerSubscriptionItems({offered});
        QVERIFY(bar.downloadNewButton()->isVisibleTo(&bar));
        QCOMPARE(bar.summaryLabel()->text(), QStringLiteral("1 new, not downloaded"));

        bar.notifyOnlyBox()->click();
        QVERIFY(f.app.store->subscription(s.id)->notifyOnly);

        // Opening the folder counts as seeing its new items.
        bar.setFolderId(f.trip.id);
        // The bar already had this folder, so setting the same id again must still mark the item
        // as seen.
        QCOMPARE(f.app.store->unseenSubscriptionItemCount(), 0);

        // Unsubscribing removes the subscription and hides the bar but leaves the folder in the
        // library.
        bar.unsubscribeButton()->click();
        QVERIFY(!f.app.store->subscriptionForFolder(f.trip.id));
        QVERIFY(f.app.store->getFolderById(f.trip.id));
        QVERIFY(!bar.isVisibleTo(&f.window));
    }

    // Results are passed straight to the notifier, so no real check has to run. With no new items,
    // failed or not, its folder id stays 0.
    void notificationOnlyForChecksThatFoundSomething() {
        Fixture f;
        const Subscription s = f.subscribe();
        QList<qint64> opened;
        SubscriptionNotifier notifier(f.service.get(), [&opened](qint64 id) { opened.append(id); });
        notifier.onCheckFinished(s.id, {.ran = true, .failed = false, .newItems = 0});
        notifier.onCheckFinished(s.id, {.ran = true, .failed = true, .newItems = 0});
        QCOMPARE(notifier.folderId(), 0);
        notifier.onCheckFinished(s.id, {.ran = true, .failed = false, .newItems = 3});
        QCOMPARE(notifier.notification()->body(), QStringLiteral("3 new videos in Trip"));
        // The subscription's id went in, but the callback must receive the id of the folder to
        // open.
        notifier.onClicked();
        QCOMPARE(opened, QList<qint64>{f.trip.id});
    }
};

// Supplies main() with the QApplication that widgets need.
QTEST_MAIN(TestSubscriptionControls)
#include "test_subscription_controls.moc"
