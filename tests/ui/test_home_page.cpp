// The home page: pane items and navigation, the Download files button, re-rendering on a new
// language, the splash screen taking over only while no download job runs, and page changes
// waiting while the shown page has a dialog open.
#include "ui/ui_test_app.h"

#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/screens/home_page/navigation_pane.h"
#include "ui/screens/splash/ydl_splash_screen.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/content_area.h"
#include "ui/widgets/dialogs/page_dialog.h"
#include "ui/widgets/download_button.h"
#include "ui/widgets/theme_switch.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

namespace {

struct RunningApp {
    explicit RunningApp(UiTestApp &t, HomeServices services = {}) {
        t.withLibrary();
        window = new AppWindow;
        app = new ReelvaultApp(window, {}, window);
        app->setHomeServices(std::move(services));
        app->run();
        window->resize(1000, 600);
        window->show();
    }
    ~RunningApp() { delete window; }
    MyHomePage *home() const { return app->homePage(); }
    NavigationPane *pane() const { return home()->pane(); }
    QStringList paneTitles() const {
        QStringList titles;
        for (const auto *b : pane()->itemButtons())
            titles << b->text();
        return titles;
    }
    AppWindow *window;
    ReelvaultApp *app;
};

} // namespace

class TestHomePage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void paneNavigatesOnlyToAnotherLocation() {
        UiTestApp t;
        RunningApp r(t);
        Router *router = r.app->router();
        QSignalSpy moves(router, &Router::locationChanged);
        const auto &buttons = r.pane()->itemButtons();
        QCOMPARE(buttons.size(), 7);
        QCOMPARE(buttons[0]->key(), QStringLiteral("/ydl/sidebar/1"));
        QCOMPARE(buttons[5]->key(), QStringLiteral("/ydl/settings"));
        QCOMPARE(buttons[6]->key(), QStringLiteral("/ydl/about"));

        // On the download folder no pane key matches: every icon is the inactive grey.
        for (const auto *b : buttons)
            QCOMPARE(b->iconColor(), QColor::fromRgba(appcolors::kInactiveGrey));

        QTest::mouseClick(buttons[2], Qt::LeftButton); // Video
        QCOMPARE(router->location(), QStringLiteral("/ydl/sidebar/3"));
        QCOMPARE(t.home->topIndex(), std::optional<int>(2));
        QCOMPARE(r.pane()->itemButtons()[2]->iconColor(), QColor::fromRgba(appcolors::kAccent));
        QVERIFY(r.pane()->itemButtons()[2]->isSelected());
        // The current page is the one checked button of the pane, for screen readers.
        for (int i = 0; i < r.pane()->itemButtons().size(); ++i)
            QCOMPARE(r.pane()->itemButtons()[i]->isChecked(), i == 2);
        QCOMPARE(r.home()->contentArea()->page()->property("folderId").toLongLong(), 3);

        QTest::mouseClick(r.pane()->itemButtons()[2], Qt::LeftButton); // same page again
        QCOMPARE(moves.count(), 1);

        QTest::mouseClick(r.pane()->itemButtons()[6], Qt::LeftButton); // About
        QCOMPARE(r.home()->contentArea()->page()->objectName(), QStringLiteral("aboutPage"));
        QCOMPARE(moves.count(), 2);
    }

    // Tab goes down the pane, through the theme switch, then into the page from top to bottom,
    // on the start page and again after a page switch rebuilt the pane.
    void tabFollowsTheLayout() {
        UiTestApp t;
        RunningApp r(t);
        const auto tabOrder = [&r] {
            QTest::qWait(0);
            QApplication::processEvents();
            QList<QWidget *> order;
            QWidget *w = r.window;
            for (int guard = 0; guard < 500; ++guard) {
                w = w->nextInFocusChain();
                if (w == r.window)
                    break;
                // A widget that hands its focus to a child is no stop of its own.
                if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(r.window) &&
                    w->isEnabled() && !w->focusProxy() && !order.contains(w))
                    order.append(w);
            }
            return order;
        };
        const auto check = [&r](const QList<QWidget *> &order) {
            QList<QWidget *> expected{r.pane()->downloadButton()};
            for (QWidget *item : r.pane()->itemButtons())
                expected.append(item);
            expected << r.pane()->themeSwitch()->lightHalf() << r.pane()->themeSwitch()->darkHalf();
            QVERIFY2(order.size() > expected.size(), "the page offers nothing to Tab to");
            const auto names = [](const QList<QWidget *> &ws) {
                QStringList out;
                for (const QWidget *w : ws)
                    out << (w->accessibleName().isEmpty()
                                ? QString::fromLatin1(w->metaObject()->className())
                                : w->accessibleName());
                return out.join(QStringLiteral(", "));
            };
            QVERIFY2(order.mid(0, expected.size()) == expected,
                     qPrintable(names(order) + QStringLiteral(" / expected ") + names(expected)));
            // The page's parts follow in reading order: a part whose middle is within the
            // previous part's height is on its line and further along (a short field beside a
            // tall button comes first when it is on the left); any other lies below.
            QRect last;
            for (QWidget *part : order.mid(expected.size())) {
                QVERIFY(r.home()->contentArea()->isAncestorOf(part));
                const QRect box(part->mapTo(r.home()->contentArea(), QPoint(0, 0)), part->size());
                if (!last.isNull()) {
                    const bool sameLine =
                        box.center().y() >= last.top() && box.center().y() <= last.bottom();
                    QVERIFY2(sameLine ? box.left() > last.left() : box.top() >= last.top(),
                             qPrintable(names(order)));
                }
                last = box;
            }
        };
        check(tabOrder());
        QTest::mouseClick(r.pane()->itemButtons()[0], Qt::LeftButton); // All files
        check(tabOrder());

        // Real Tab presses go down every pane item: one taking the focus must not take its
        // siblings out of the chain, as an auto-exclusive group would.
        r.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r.window));
        r.pane()->downloadButton()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), r.pane()->downloadButton());
        QList<QWidget *> reached;
        QList<QWidget *> expected;
        for (QWidget *item : r.pane()->itemButtons())
            expected.append(item);
        expected << r.pane()->themeSwitch()->lightHalf() << r.pane()->themeSwitch()->darkHalf();
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.append(QApplication::focusWidget());
        }
        QCOMPARE(reached, expected);

        // Through the page and back round to the pane: the link field's frame, which hands its
        // focus on, must not send Tab back into the page.
        const QList<QWidget *> stops = tabOrder();
        for (qsizetype i = stops.indexOf(expected.last()) + 1; i < stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), stops[i]);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), r.pane()->downloadButton());
    }

    // A screen reader works the pane items and the theme halves through their actions, Toggle
    // being the one it offers first on a radio button: either goes where a click goes (another
    // page, the other theme), and the check follows.
    void choicesActLikeClicksForScreenReaders() {
        UiTestApp t;
        RunningApp r(t);
        const auto act = [](QWidget *w, const QString &action) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
            QVERIFY(iface && iface->actionInterface());
            QCOMPARE(iface->role(), QAccessible::RadioButton);
            QVERIFY(iface->state().checkable);
            QVERIFY(iface->actionInterface()->actionNames().contains(action));
            iface->actionInterface()->doAction(action);
        };
        const QString start = r.app->router()->location();
        act(r.pane()->itemButtons()[1], QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(r.app->router()->location() != start);
        QCOMPARE(t.home->topIndex(), std::optional<int>(1));
        QTRY_VERIFY(r.pane()->itemButtons()[1]->isChecked());
        QVERIFY(QAccessible::queryAccessibleInterface(r.pane()->itemButtons()[1])->state().checked);
        act(r.pane()->itemButtons()[0], QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(t.home->topIndex(), std::optional<int>(0));

        QVERIFY(!r.app->theme()->isDark());
        act(r.pane()->themeSwitch()->darkHalf(), QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(r.app->theme()->isDark());
        QVERIFY(QAccessible::queryAccessibleInterface(r.pane()->themeSwitch()->darkHalf())
                    ->state()
                    .checked);
    }

    void downloadButtonClearsTheSelection() {
        UiTestApp t;
        RunningApp r(t);
        QTest::mouseClick(r.pane()->itemButtons()[0], Qt::LeftButton);
        QCOMPARE(t.home->topIndex(), std::optional<int>(0));
        QTest::mouseClick(r.pane()->downloadButton(), Qt::LeftButton);
        QCOMPARE(r.app->router()->location(), QStringLiteral("/ydl/sidebar/6"));
        QCOMPARE(t.home->topIndex(), std::nullopt);
        for (const auto *b : r.pane()->itemButtons()) {
            QVERIFY(!b->isSelected());
            QVERIFY(!b->isChecked());
            QCOMPARE(b->iconColor(), QColor::fromRgba(appcolors::kInactiveGrey));
        }
    }

    void selectedIconIsWhiteInTheDarkTheme() {
        UiTestApp t;
        t.storage->setThemeMode(2);
        RunningApp r(t);
        QTest::mouseClick(r.pane()->itemButtons()[1], Qt::LeftButton);
        QCOMPARE(r.pane()->itemButtons()[1]->iconColor(), QColor(Qt::white));
        QCOMPARE(r.pane()->itemButtons()[0]->iconColor(),
                 QColor::fromRgba(appcolors::kInactiveGrey));
    }

    void newLanguageReRendersAtOnce_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Japanese") << "ja" << false;
        QTest::newRow("Arabic") << "ar" << true;
        QTest::newRow("Traditional Chinese") << "zh_TW" << false;
    }

    void newLanguageReRendersAtOnce() {
        QFETCH(QString, locale);
        QFETCH(bool, rightToLeft);
        UiTestApp t;
        RunningApp r(t);
        const QStringList english = r.paneTitles();
        QCOMPARE(english.first(), QStringLiteral("All Files"));

        r.app->theme()->setLocale(StoredLocale::parse(locale));
        // No event loop turn needed: the pane shows the new texts as soon as the theme notified.
        const AppLocalizations texts = lookupAppLocalizations(locale);
        QVERIFY2(texts.isLoaded(), qPrintable(locale));
        QCOMPARE(r.paneTitles(),
                 (QStringList{texts.allFiles(), texts.audio(), texts.video(), texts.playlist(),
                              texts.collections(), texts.setting(), texts.about()}));
        QCOMPARE(r.pane()->headerTexts(), (QStringList{texts.myFiles(), texts.system()}));
        QVERIFY(r.paneTitles() != english);
        QCOMPARE(r.pane()->themeSwitch()->lightHalf()->text(), texts.light());
        QCOMPARE(r.pane()->downloadButton()->text(), texts.downloadFiles());
        QCOMPARE(QApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        r.app->theme()->setLocale(StoredLocale::parse(QStringLiteral("en")));
        QCOMPARE(r.paneTitles(), english);
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    }

    // Whatever changes the location (go, push, pop, a new theme), the page under a window-modal
    // dialog of its own stays until the dialog closes; then the location in force at that
    // moment is shown. A dialog that does not belong to the page holds nothing.
    void pageChangesWaitForThePagesDialog() {
        UiTestApp t;
        RunningApp r(t);
        Router *router = r.app->router();
        router->go(kSettingsLocation);
        QPointer<QWidget> settings = r.home()->contentArea()->page();
        QCOMPARE(settings->objectName(), QStringLiteral("settingsPage"));

        int answered = 0;
        auto *box = new QMessageBox(QMessageBox::Question, QStringLiteral("Reelvault"),
                                    QStringLiteral("Sure?"), QMessageBox::Ok, settings);
        openPageDialog(box, settings, [&answered](QDialog *, int) { ++answered; });
        QTRY_VERIFY(box->isVisible());
        QSignalSpy changed(r.home(), &MyHomePage::pageChanged);
        router->go(kAboutLocation);
        router->push(sidebarLocation(1));
        r.home()->reloadPage();
        QCOMPARE(router->location(), sidebarLocation(1));
        QVERIFY(r.home()->isPageChangeHeld());
        QCOMPARE(r.home()->contentArea()->page(), settings.data());
        QCOMPARE(changed.count(), 0);

        box->button(QMessageBox::Ok)->click();
        QCOMPARE(answered, 1);
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toString(), sidebarLocation(1));
        QVERIFY(!r.home()->isPageChangeHeld());
        QTRY_VERIFY(!settings);

        // Back with pop: a dialog of the window, not of the page, does not hold it.
        auto *windowBox = new QMessageBox(QMessageBox::Information, QStringLiteral("Reelvault"),
                                          QStringLiteral("Note"), QMessageBox::Ok, r.window);
        openPageDialog(windowBox, r.window);
        QTRY_VERIFY(windowBox->isVisible());
        router->pop();
        QVERIFY(!r.home()->isPageChangeHeld());
        QTRY_COMPARE(changed.count(), 2);
        windowBox->close();
    }

    // The settings page is long and holds a compound (the language button hands its focus to
    // its child, so Qt never moves the compound itself): after its last control Tab still goes
    // round to the pane, having met every control once.
    void settingsTabComesBackToThePane() {
        UiTestApp t;
        RunningApp r(t);
        QTest::mouseClick(r.pane()->itemButtons()[5], Qt::LeftButton); // Setting
        r.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r.window));
        r.pane()->themeSwitch()->darkHalf()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), r.pane()->themeSwitch()->darkHalf());
        QList<QWidget *> page;
        for (int i = 0; i < 100; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            if (!r.home()->contentArea()->isAncestorOf(now))
                break;
            QVERIFY2(!page.contains(now), qPrintable(now->objectName() + " comes twice"));
            page.append(now);
        }
        QVERIFY(page.size() > 5);
        QCOMPARE(page.last()->objectName(), QStringLiteral("sponsor_music_offtopic"));
        QCOMPARE(QApplication::focusWidget(), r.pane()->downloadButton());
    }

    void splashWaitsForRunningJobsToDrain() {
        UiTestApp t;
        int running = 2;
        int videoStops = 0;
        int musicHides = 0;
        bool trackListOpen = true;
        HomeServices services;
        services.isShowTrackList = [&trackListOpen] { return trackListOpen; };
        services.toggleShowTrackList = [&trackListOpen] { trackListOpen = !trackListOpen; };
        services.hideMusic = [&musicHides] { ++musicHides; };
        services.runningJobCount = [&running] { return running; };
        services.isPlayingVideo = [] { return true; };
        services.stopPlayingVideo = [&videoStops] { ++videoStops; };
        RunningApp r(t, services);

        UpdateInfo request;
        request.ytdlp = UpdateInfo{};
        request.ffmpeg = UpdateInfo{};
        t.home->setUpdateInfo(request);
        t.home->setNeedUpdate(true);
        QVERIFY(!r.home()->isShowingSplash()); // two jobs still run
        QVERIFY(videoStops >= 1);
        // The track list closes (once, not toggled back) and the music stops with its bar.
        QVERIFY(!trackListOpen);
        QVERIFY(musicHides >= 1);

        running = 0;
        t.home->onTopIndexChanged(std::nullopt); // any rebuild looks again
        QVERIFY(r.home()->isShowingSplash());
        QVERIFY(r.home()->splashScreen());

        // Nothing to fetch: the flow unpacks nothing, writes both versions and hands back
        // through the done callback, which clears the flag and brings the page back.
        QTRY_VERIFY(!t.home->needUpdate());
        QTRY_VERIFY(!r.home()->isShowingSplash());
    }
};

QTEST_MAIN(TestHomePage)
#include "test_home_page.moc"
