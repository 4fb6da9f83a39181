// The desktop flows on a real X display (Xvfb) with a private session bus holding a fake
// notification server and a fake tray watcher: a video link copied in another program gives
// one notification titled with the link, and only when it should (not twice, not for ordinary
// pages, not while the window has the focus, not with the popup switched off); clicking it
// brings the window back on the Download folder with the link in the form; closing hides the
// window to the tray; and "Exit" in the tray menu ends a started Reelvault process.
#include "support/environment.h"
#include "support/fake_desktop.h"
#include "ui/ui_test_app.h"

#include "core/files/file_service.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/router.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/screens/home_page/desktop_integration.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/tray_app/desktop_notification.h"
#include "ui/tray_app/tray_manager_service.h"
#include "ui/widgets/content_area.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLineEdit>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kWatchA = QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa");
const QString kWatchB = QStringLiteral("https://www.youtube.com/watch?v=bbbbbbbbbbb");
const QString kWatchC = QStringLiteral("https://www.youtube.com/watch?v=ccccccccccc");
const QString kWebPage = QStringLiteral("https://www.example.org/about");
// How long the test waits to be sure something does not happen.
constexpr int kQuietMs = 700;
} // namespace

class TestDesktopFlows : public QObject {
    Q_OBJECT

    FakeDesktop m_desktop;

    // Copies `text` in the helper and waits until the application has had time to react.
    void copy(const QString &text) {
        const int copied = m_desktop.count(QStringLiteral("copied"));
        m_desktop.send(QStringLiteral("copy ") + text);
        QTRY_COMPARE(m_desktop.count(QStringLiteral("copied")), copied + 1);
        QTest::qWait(kQuietMs);
    }

private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(QGuiApplication::platformName() == QLatin1String("xcb"),
                          "needs an X display (run under xvfb-run)");
        REELVAULT_REQUIRE(QDBusConnection::sessionBus().isConnected(),
                          "needs a private session bus (run under dbus-run-session)");
        QVERIFY2(m_desktop.start(), qPrintable(m_desktop.output()));
        // Decided once per process: the watcher is on the bus before the first question.
        QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
    }

    void clipboardNotificationAndTray() {
        UiTestApp t;
        t.withLibrary();
        FileService::resetInstance();
        auto tray = std::make_shared<TrayManagerService>(t.storage);
        ServiceRegistry::instance().registerInstance(tray);
        auto *window = new AppWindow;
        std::unique_ptr<AppWindow> owner(window);
        auto *app = new ReelvaultApp(window, {}, window);
        app->run();
        window->setPreventClose(true);
        window->resize(1000, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        DesktopIntegration *desktop = app->desktopIntegration();
        QTRY_VERIFY(desktop->downloadNotification());
        QVERIFY(tray->hasTrayIcon());
        QTRY_COMPARE(m_desktop.count(QStringLiteral("item")), 1);
        const QString item = m_desktop.last(QStringLiteral("item")).value("service").toString();

        // Closed to the tray: the window goes, the icon stays, the Download folder is shown.
        app->router()->go(kSettingsLocation);
        window->close();
        QVERIFY(!window->isVisible());
        QCOMPARE(app->router()->location(), sidebarLocation(6));
        QTRY_VERIFY(!QApplication::activeWindow());
        QTest::qWait(kQuietMs);
        QCOMPARE(m_desktop.count(QStringLiteral("item-gone")), 0);

        // A watch link copied elsewhere: exactly one notification, titled with the link.
        copy(kWatchA);
        QTRY_COMPARE(m_desktop.count(QStringLiteral("notify")), 1);
        const QJsonObject shown = m_desktop.last(QStringLiteral("notify"));
        QCOMPARE(shown.value("summary").toString(), kWatchA);
        QCOMPARE(shown.value("body").toString(), QStringLiteral("Download now!!"));
        QVERIFY(shown.value("actions").toArray().contains(QStringLiteral("default")));
        const int id = shown.value("id").toInt();

        // The same link again, an ordinary page, a secret: nothing, and the link is kept.
        copy(kWatchA);
        copy(kWebPage);
        m_desktop.send(QStringLiteral("copy-secret ") + kWatchC);
        QTest::qWait(kQuietMs);
        QCOMPARE(m_desktop.count(QStringLiteral("notify")), 1);
        QCOMPARE(desktop->lastClipboardLink(), kWatchA);

        // What Reelvault copies itself (Copy Url of a row) is not offered back.
        QGuiApplication::clipboard()->setText(kWatchC);
        QTest::qWait(kQuietMs);
        QCOMPARE(m_desktop.count(QStringLiteral("notify")), 1);
        QCOMPARE(desktop->lastClipboardLink(), kWatchA);

        // With the popup switched off, nothing is shown, but the link is remembered.
        t.storage->setIsShowPopup(false);
        copy(kWatchB);
        QCOMPARE(m_desktop.count(QStringLiteral("notify")), 1);
        QCOMPARE(desktop->lastClipboardLink(), kWatchB);
        t.storage->setIsShowPopup(true);

        // Another application's notification clicked: not ours, nothing happens.
        m_desktop.send(QStringLiteral("invoke %1").arg(id + 100));
        QTest::qWait(kQuietMs);
        QVERIFY(!window->isVisible());

        // With the window in front nothing is shown, yet a later click takes that link.
        window->show();
        window->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow());
        copy(kWatchC);
        QCOMPARE(m_desktop.count(QStringLiteral("notify")), 1);
        QCOMPARE(desktop->lastClipboardLink(), kWatchC);
        window->close();
        QTRY_VERIFY(!QApplication::activeWindow());

        // The click: the notification closes, the window comes back on the Download folder
        // with the link in the form's field.
        app->router()->go(kSettingsLocation);
        m_desktop.send(QStringLiteral("invoke %1").arg(id));
        QTRY_VERIFY(window->isVisible());
        QTRY_COMPARE(m_desktop.count(QStringLiteral("close")), 1);
        QCOMPARE(m_desktop.last(QStringLiteral("close")).value("id").toInt(), id);
        QCOMPARE(app->router()->location(), sidebarLocation(6));
        auto *page = qobject_cast<ExplorerPage *>(app->homePage()->contentArea()->page());
        QVERIFY(page);
        auto *field = page->findChild<QLineEdit *>(QStringLiteral("linkEdit"));
        QVERIFY(field);
        QTRY_COMPARE(field->text(), kWatchC);

        // A link handed over by a later start comes forward the same way.
        window->close();
        app->router()->go(kAboutLocation);
        desktop->onLinkReceived(QStringLiteral("reelvault:") + kWatchB);
        QVERIFY(window->isVisible());
        QCOMPARE(app->router()->location(), sidebarLocation(6));
        page = qobject_cast<ExplorerPage *>(app->homePage()->contentArea()->page());
        QVERIFY(page);
        QTRY_COMPARE(page->findChild<QLineEdit *>(QStringLiteral("linkEdit"))->text(), kWatchB);

        // A left click on the tray icon brings the window back after another close.
        window->close();
        QVERIFY(!window->isVisible());
        m_desktop.send(QStringLiteral("activate ") + item);
        QTRY_VERIFY(window->isVisible());

        // The next notification is a new one (the clicked one was closed), still only one.
        window->close();
        QTRY_VERIFY(!QApplication::activeWindow());
        copy(kWatchA);
        QTRY_COMPARE(m_desktop.count(QStringLiteral("notify")), 2);
        QCOMPARE(m_desktop.last(QStringLiteral("notify")).value("replaces").toInt(), 0);
        copy(kWatchB);
        QTRY_COMPARE(m_desktop.count(QStringLiteral("notify")), 3);
        // Replaced, not stacked.
        QCOMPARE(m_desktop.last(QStringLiteral("notify")).value("replaces").toInt(),
                 m_desktop.events(QStringLiteral("notify")).at(1).value("id").toInt());

        owner.reset();
        tray->disableTrayIcon();
        QTRY_COMPARE(m_desktop.count(QStringLiteral("item-gone")), 1);
    }

    void exitInTheTrayMenuEndsTheProcess() {
        const QString program = QStringLiteral(REELVAULT_BINARY_DIR "/src/reelvault");
        REELVAULT_REQUIRE(QFileInfo(program).isExecutable(), "the reelvault program is not built");
        QTemporaryDir home;
        QDir(home.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           home.filePath(QStringLiteral("runtime")));
        QProcess reelvault;
        reelvault.setProcessEnvironment(environment);
        reelvault.setProcessChannelMode(QProcess::MergedChannels);
        const int items = m_desktop.count(QStringLiteral("item"));
        reelvault.start(program, {});
        QVERIFY(reelvault.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_desktop.count(QStringLiteral("item")) > items, 20000);
        const QString item = m_desktop.last(QStringLiteral("item")).value("service").toString();
        m_desktop.send(QStringLiteral("menu %1 Exit").arg(item));
        QTRY_COMPARE(m_desktop.count(QStringLiteral("menu-clicked")), 1);
        // It may already have ended while the click was being reported.
        QTRY_VERIFY_WITH_TIMEOUT(reelvault.state() == QProcess::NotRunning, 30000);
        QCOMPARE(reelvault.exitStatus(), QProcess::NormalExit);
        QCOMPARE(reelvault.exitCode(), 0);
    }
};

int main(int argc, char **argv) {
    if (argc > 1 && qstrcmp(argv[1], kFakeDesktopArgument) == 0)
        return runFakeDesktop(argc, argv);
    QApplication app(argc, argv);
    TestDesktopFlows test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktop_flows.moc"
