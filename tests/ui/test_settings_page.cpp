// The settings page in the running application: the values of a first start, the 1099/1100
// layout rule, the tray switch taking effect at once (icon gone, closing asks; icon back), the
// note where the desktop has no tray, a new language re-rendering page and pane and surviving a
// restart, and the download folder chosen with Browse (or not, when the picker is cancelled).
#include "ui/ui_test_app.h"

#include "core/files/file_service.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/router.h"
#include "ui/screens/home_page/desktop_integration.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/screens/home_page/navigation_pane.h"
#include "ui/screens/setting_page/settings_page.h"
#include "ui/tray_app/tray_manager_service.h"
#include "ui/widgets/content_area.h"
#include "ui/widgets/dialogs/content_dialog.h"
#include "ui/widgets/download_form/custom_drop_down_button.h"
#include "ui/widgets/eliding_label.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts the whole application on the settings page for one test and takes it down again. The
// order matters: the library, file service and tray service are in place before the application is
// built and run, and the wait at the end lets the desktop services start, so tests can look at the
// tray icon straight away.
struct RunningApp {
    RunningApp(UiTestApp &t, bool trayAvailable) {
        // A second start on the same UiTestApp, as in the language test, keeps the library that is
        // already there.
        if (!t.store)
            t.withLibrary();
        // The file service is a process-wide instance, so one left by an earlier test is dropped
        // first.
        FileService::resetInstance();
        // The callback gives a fixed answer to whether a tray exists, so the result does not
        // depend on the desktop running the test.
        tray = std::make_shared<TrayManagerService>(t.storage,
                                                    [trayAvailable] { return trayAvailable; });
        // The registry outlives a single test and may still hold the previous tray service, which
        // has to go before this one is registered.
        ServiceRegistry::instance().remove<TrayManagerService>();
        ServiceRegistry::instance().registerInstance(tray);
        window = new AppWindow;
        app = new ReelvaultApp(window, {}, window);
        app->run();
        // With this set, close() does not simply end the window: the tests below see it either
        // hide or ask first.
        window->setPreventClose(true);
        window->resize(1000, 600);
        window->show();
        app->router()->go(kSettingsLocation);
        // The tray icon comes after the window's first frame.
        QTest::qWaitFor([this] { return app->desktopIntegration()->desktopServicesStarted(); });
    }
    // The window is the one object deleted by hand. The registry shares the tray service and keeps
    // it alive after this struct, so its icon has to be taken down explicitly.
    ~RunningApp() {
        delete window;
        tray->disableTrayIcon();
    }
    // Looks the view up afresh on each call, because a language change replaces the page and
    // leaves older pointers stale. Gives null while the content area shows some other page.
    SettingsView *view() const {
        auto *page = qobject_cast<SettingsPage *>(app->homePage()->contentArea()->page());
        return page ? page->view() : nullptr;
    }
    QStringList paneTitles() const {
        QStringList titles;
        for (const auto *button : app->homePage()->pane()->itemButtons())
            titles << button->text();
        return titles;
    }
    std::shared_ptr<TrayManagerService> tray;
    AppWindow *window;
    ReelvaultApp *app;
};

// Where the third switch stands relative to the first, in the view's coordinates.
QPoint offsetOfThird(SettingsView *view) {
    // Both corners are mapped to the same ancestor, so they can be subtracted whatever widgets lie
    // between. A y of 0 means the same row, an x of 0 the same column.
    const QPoint first = view->showPopupBox()->mapTo(view, QPoint(0, 0));
    const QPoint third = view->minimizeToTrayBox()->mapTo(view, QPoint(0, 0));
    return third - first;
}

} // namespace

// Each test creates its UiTestApp before its RunningApp. Locals are destroyed in reverse, so the
// application is gone before the storage it works on.
class TestSettingsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartShowsTheDefaults() {
        UiTestApp t;
        RunningApp r(t, true);
        SettingsView *view = r.view();
        QVERIFY(view);
        QVERIFY(view->showPopupBox()->isChecked());
        QVERIFY(!view->useExternalPlayerBox()->isChecked());
        QVERIFY(view->minimizeToTrayBox()->isChecked());
        QCOMPARE(view->languageButton()->label(), QStringLiteral("English"));
        QCOMPARE(view->pathLabel()->fullText(),
                 QDir::toNativeSeparators(FileService::defaultDownloadFolder()));
        QVERIFY(!view->noTrayNote()->isVisible());
        QCOMPARE(view->titleLabel()->text(), QStringLiteral("Setting"));
        // The tray icon is there because the setting is on.
        QVERIFY(r.tray->hasTrayIcon());
        // The four entries are Show window, Hide, a separator at index 2 and Exit.
        QCOMPARE(r.tray->menu()->actions().size(), 4);
        QCOMPARE(r.tray->showWindowAction()->text(), QStringLiteral("Show window"));
        QCOMPARE(r.tray->hideAction()->text(), QStringLiteral("Hide"));
        QVERIFY(r.tray->menu()->actions().at(2)->isSeparator());
        QCOMPARE(r.tray->exitAction()->text(), QStringLiteral("Exit"));
    }

    void theThirdSwitchMovesRightFrom1100() {
        UiTestApp t;
        RunningApp r(t, true);
        SettingsView *view = r.view();
        // Lifts the window's minimum size, which could otherwise stop the resize from reaching the
        // tested widths.
        r.window->setMinimumSize(0, 0);
        // Going back to 1099 at the end checks that the wide layout is also undone, not just
        // entered.
        for (const auto &[width, wide] :
             {std::pair{1099, false}, std::pair{1100, true}, std::pair{1099, false}}) {
            r.window->resize(width, 700);
            // The layout follows the resize through events, so the check retries instead of
            // reading once.
            QTRY_COMPARE(view->isWideLayout(), wide);
            const auto second = [view] {
                return view->useExternalPlayerBox()->mapTo(view, QPoint(0, 0)) -
                       view->showPopupBox()->mapTo(view, QPoint(0, 0));
            };
            if (wide) {
                QTRY_COMPARE(offsetOfThird(view).y(), 0);
                // The third switch stands beside the others, at least 120 clear of the second:
                // with a second box 200 wide, x must be 320 or more.
                QVERIFY(offsetOfThird(view).x() >= view->useExternalPlayerBox()->width() + 120);
            } else {
                QTRY_COMPARE(offsetOfThird(view).x(), 0);
                // In the narrow layout it comes below the second with a gap of 24. With boxes 20
                // high, the second starts at 40 and the third at 40 + 20 + 24 = 84.
                QTRY_COMPARE(offsetOfThird(view).y(),
                             second().y() + view->useExternalPlayerBox()->height() + 24);
            }
            // The first two stand in one column, 20 apart, in both layouts.
            QCOMPARE(second().x(), 0);
            QCOMPARE(second().y(), view->showPopupBox()->height() + 20);
        }
    }

    void traySwitchActsAtOnce() {
        UiTestApp t;
        RunningApp r(t, true);
        SettingsView *view = r.view();
        DesktopIntegration *desktop = r.app->desktopIntegration();
        QVERIFY(r.tray->hasTrayIcon());

        view->minimizeToTrayBox()->click();
        // Checked without retrying: the setting and the icon must both have changed by the time
        // the click returns.
        QVERIFY(!t.storage->isMinimizeToTray());
        QVERIFY(!r.tray->hasTrayIcon());
        // Closing now asks; Cancel keeps the application open.
        r.window->close();
        // The dialog may appear after close() has returned, hence the retry here and again when it
        // goes away.
        QTRY_VERIFY(desktop->confirmCloseDialog());
        QVERIFY(r.window->isVisible());
        desktop->confirmCloseDialog()->button(QStringLiteral("Cancel"))->click();
        QTRY_VERIFY(!desktop->confirmCloseDialog());
        QVERIFY(r.window->isVisible());

        // Switched on again: the icon is back without a restart, and closing hides the window
        // on the Download folder.
        view->minimizeToTrayBox()->click();
        QVERIFY(t.storage->isMinimizeToTray());
        QVERIFY(r.tray->hasTrayIcon());
        r.window->close();
        QVERIFY(!r.window->isVisible());
        QVERIFY(!desktop->confirmCloseDialog());
        QVERIFY(r.tray->hasTrayIcon());
        // The application was on the settings page until now, so the close itself moved the
        // router.
        QCOMPARE(r.app->router()->location(), QStringLiteral("/ydl/sidebar/6"));
        // "Show window" brings it back.
        r.tray->showWindowAction()->trigger();
        QVERIFY(r.window->isVisible());
    }

    void withoutATrayClosingAsksAndThePageSaysWhy() {
        UiTestApp t;
        RunningApp r(t, false);
        SettingsView *view = r.view();
        // The stored setting stays on even though there is no tray. Closing must therefore go by
        // whether an icon is really there, or the window would vanish with no way to bring it
        // back.
        QVERIFY(view->minimizeToTrayBox()->isChecked());
        QVERIFY(view->noTrayNote()->isVisible());
        QVERIFY(!r.tray->hasTrayIcon());
        r.window->close();
        QTRY_VERIFY(r.app->desktopIntegration()->confirmCloseDialog());
        QVERIFY(r.window->isVisible());
    }

    void aNewLanguageRendersAtOnceAndLasts() {
        UiTestApp t;
        {
            // The inner scope ends the first application before the restart below, while the
            // storage in t lives on.
            RunningApp r(t, true);
            SettingsView *before = r.view();
            CustomDropDownButton *button = before->languageButton();
            QAction *japanese = nullptr;
            for (QAction *action : button->menu()->actions())
                if (action->text() == QStringLiteral("日本語"))
                    japanese = action;
            QVERIFY(japanese);
            // The menu marks the language in force, and only that one.
            const auto marked = [](CustomDropDownButton *languages) {
                QStringList names;
                for (QAction *action : languages->menu()->actions())
                    if (action->isChecked())
                        names.append(action->text());
                return names;
            };
            QCOMPARE(marked(button), QStringList{QStringLiteral("English")});
            japanese->trigger();
            // The page may be missing for a moment while it is rebuilt, so null is ruled out
            // before comparing. From here on the old view and button are no longer used.
            QTRY_VERIFY(r.view() && r.view() != before);
            QCOMPARE(t.storage->locale().toString(), QStringLiteral("ja"));
            QCOMPARE(r.view()->languageButton()->label(), QStringLiteral("日本語"));
            QCOMPARE(marked(r.view()->languageButton()), QStringList{QStringLiteral("日本語")});
            QVERIFY(r.view()->titleLabel()->text() != QStringLiteral("Setting"));
            QVERIFY(!r.paneTitles().contains(QStringLiteral("All Files")));
            // The tray menu follows too.
            QTRY_VERIFY(r.tray->exitAction()->text() != QStringLiteral("Exit"));
        }
        // A restart reads the stored language.
        auto reread = std::make_shared<StorageService>(t.env.resourceDirectory());
        // A second service on the same directory has to load the language from disk, which proves
        // it was written and not just held in memory.
        reread->load();
        QCOMPARE(reread->locale().toString(), QStringLiteral("ja"));
        RunningApp again(t, true);
        QCOMPARE(again.view()->languageButton()->label(), QStringLiteral("日本語"));
        QVERIFY(!again.paneTitles().contains(QStringLiteral("All Files")));
        // Ends with English in force again, as other tests here compare English texts.
        t.storage->setLocale(StoredLocale::parse(QStringLiteral("en")));
    }

    void browseChangesTheDownloadFolderOrNothing() {
        UiTestApp t;
        RunningApp r(t, true);
        SettingsView *view = r.view();
        const QString before = FileService::instance().baseDir();
        int asked = 0;
        view->setFolderPicker([&asked](QWidget *, const QString &, FolderChosen chosen) {
            ++asked;
            // An empty path is how the picker reports that it was cancelled.
            chosen(QString());
        });
        view->browseButton()->click();
        QCOMPARE(asked, 1);
        QCOMPARE(FileService::instance().baseDir(), before);
        QCOMPARE(view->pathLabel()->fullText(), QDir::toNativeSeparators(before));
        // Cancelling must leave the key absent; writing the default folder under it would also be
        // a change.
        QVERIFY(!t.storage->values().contains(StorageService::kPathDonwload));

        QTemporaryDir other;
        // This subfolder does not exist yet, so the directory check further down shows that
        // choosing it creates it.
        const QString chosen = other.filePath(QStringLiteral("new downloads"));
        QString offered;
        view->setFolderPicker([&](QWidget *, const QString &current, FolderChosen done) {
            // The picker is handed the folder in force, which the test keeps to compare with the
            // earlier base directory.
            offered = current;
            done(chosen);
        });
        view->browseButton()->click();
        QCOMPARE(offered, before);
        QCOMPARE(view->pathLabel()->fullText(), QDir::toNativeSeparators(chosen));
        QCOMPARE(t.storage->downloadPath(), chosen);
        // The next job works in the new folder, which exists now.
        QCOMPARE(FileService::instance().baseDir(), chosen);
        QVERIFY(QFileInfo(chosen).isDir());
        // A job's directory is its id below the base folder, so job 7 must follow the change too.
        QCOMPARE(FileService::instance().jobDirectory(7), chosen + QStringLiteral("/7"));
    }
};

QTEST_MAIN(TestSettingsPage)
#include "test_settings_page.moc"
