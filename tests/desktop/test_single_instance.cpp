// One Reelvault per user and session: a second start with a link hands it to the running one
// (which logs it and takes it into the download form) and exits with status 0; a start after
// the first was killed with SIGKILL (its lock file and socket left behind) becomes the running
// instance; SIGTERM ends it cleanly. Real processes of the built program on Xvfb; plus the link
// rules of a start, and a link handed over while the settings page's folder picker is open.
#include "support/environment.h"
#include "ui/ui_test_app.h"

#include "core/files/file_service.h"
#include "core/instance/single_instance.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/router.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/screens/home_page/desktop_integration.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/screens/setting_page/settings_page.h"
#include "ui/tray_app/desktop_notification.h"
#include "ui/widgets/content_area.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtConcurrent>

#include <memory>

namespace {
const QString kProgram = QStringLiteral(REELVAULT_BINARY_DIR "/src/reelvault");

// A Reelvault process with a home, data and runtime directory of the test's own.
class Reelvault final {
public:
    Reelvault(const QTemporaryDir &home, const QStringList &arguments = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           home.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                           QStringLiteral("*.debug=false;reelvault.desktop.debug=true"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_process, &QProcess::readyRead,
                         [this] { m_output += QString::fromUtf8(m_process.readAll()); });
        m_process.start(kProgram, arguments);
    }
    ~Reelvault() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    QProcess &process() { return m_process; }
    QString output() const { return m_output; }

private:
    QProcess m_process;
    QString m_output;
};

// The socket the running instance listens on, once it is there.
QString socketIn(const QTemporaryDir &home) {
    const QStringList found = QDir(home.filePath(QStringLiteral("runtime")))
                                  .entryList({QStringLiteral("reelvault-*.socket")}, QDir::System);
    return found.isEmpty() ? QString() : found.first();
}
} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(QFileInfo(kProgram).isExecutable(), "the reelvault program is not built");
        REELVAULT_REQUIRE(!qEnvironmentVariableIsEmpty("DISPLAY"),
                          "needs an X display (run under xvfb-run)");
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("runtime")));
        QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
    }

    void linksOfAStart_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("webLink");
        const QString watch = QStringLiteral("https://www.youtube.com/watch?v=abc");
        QTest::newRow("none") << QStringList{} << QString() << QString();
        QTest::newRow("web link") << QStringList{watch} << watch << watch;
        QTest::newRow("scheme link") << QStringList{QStringLiteral("reelvault:") + watch}
                                     << QStringLiteral("reelvault:") + watch << watch;
        QTest::newRow("scheme link with slashes")
            << QStringList{QStringLiteral("reelvault://") + watch}
            << QStringLiteral("reelvault://") + watch << watch;
        QTest::newRow("options are never links")
            << QStringList{QStringLiteral("--exec=evil"), QStringLiteral("-x"), watch} << watch
            << watch;
        QTest::newRow("scheme link to no web page")
            << QStringList{QStringLiteral("reelvault:file:///etc/passwd")}
            << QStringLiteral("reelvault:file:///etc/passwd") << QString();
        QTest::newRow("scheme link to an option")
            << QStringList{QStringLiteral("reelvault:--exec")} << QStringLiteral("reelvault:--exec")
            << QString();
    }
    void linksOfAStart() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, link);
        QFETCH(QString, webLink);
        QCOMPARE(SingleInstance::linkFromArguments(arguments), link);
        QCOMPARE(DesktopIntegration::webLinkOf(link), webLink);
    }

    // This test's private bus has no notification service: showing fails quietly.
    void aNotificationWithoutAServiceShowsNothing() {
        DesktopNotification notification(QStringLiteral("Reelvault"), QStringLiteral("title"),
                                         QStringLiteral("body"));
        QSignalSpy shown(&notification, &DesktopNotification::shown);
        notification.setTitle(QStringLiteral("https://www.youtube.com/watch?v=abc"));
        notification.show();
        notification.show();
        QTest::qWait(500);
        QCOMPARE(shown.count(), 0);
        QCOMPARE(notification.serverId(), 0u);
        notification.close();
    }

    // The folder picker is open on the settings page when a second start hands over a link.
    // The link is taken at once, but the page (and the picker with it) stays until the picker
    // closes; then the chosen folder is the download folder and the Download folder's page
    // shows the link in its form. The picker is driven from a timer, so the test reads the
    // same whether or not opening it returns at once.
    void aLinkWhileTheFolderPickerIsOpen() {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        UiTestApp t;
        t.withLibrary();
        FileService::resetInstance();
        QTemporaryDir runtime;
        SingleInstance primary(runtime.path(), QStringLiteral("reelvault-picker"));
        QVERIFY(primary.tryBecomePrimary());
        auto *window = new AppWindow;
        std::unique_ptr<AppWindow> owner(window);
        auto *app = new ReelvaultApp(window, {}, window);
        app->setSingleInstance(&primary);
        app->run();
        window->resize(1000, 600);
        window->show();
        app->router()->go(kSettingsLocation);
        auto *settings = qobject_cast<SettingsPage *>(app->homePage()->contentArea()->page());
        QVERIFY(settings);

        QTemporaryDir chosenParent;
        const QString chosen = chosenParent.filePath(QStringLiteral("picked"));
        QVERIFY(QDir().mkpath(chosen));
        const QString link = QStringLiteral("https://www.youtube.com/watch?v=duringpicker");
        bool pickerSurvived = false;
        bool done = false;
        QTimer::singleShot(0, [&] {
            QPointer<QFileDialog> picker =
                qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (picker) {
                QFuture<bool> handed = QtConcurrent::run([&runtime, link] {
                    SingleInstance second(runtime.path(), QStringLiteral("reelvault-picker"));
                    return second.handOver(link, 10000);
                });
                const bool answered =
                    QTest::qWaitFor([&handed] { return handed.isFinished(); }, 15000);
                QTest::qWait(200);
                pickerSurvived = picker && answered && handed.result();
                if (picker) {
                    picker->setDirectory(chosen);
                    QMetaObject::invokeMethod(picker, "accept");
                }
            }
            done = true;
        });
        settings->view()->browseButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QVERIFY2(pickerSurvived, "the picker was closed by the link");

        QTRY_COMPARE(t.storage->downloadPath(), chosen);
        QCOMPARE(FileService::instance().baseDir(), chosen);
        const QString downloads = sidebarLocation(t.home->downloadFolder().id);
        QCOMPARE(app->router()->location(), downloads);
        ExplorerPage *page = nullptr;
        QTRY_VERIFY((page = qobject_cast<ExplorerPage *>(app->homePage()->contentArea()->page())));
        auto *field = page->findChild<QLineEdit *>(QStringLiteral("linkEdit"));
        QVERIFY(field);
        QCOMPARE(field->text(), link);
        FileService::resetInstance();
    }

    void aSecondStartHandsOverItsLinkAndEnds() {
        Reelvault first(m_home);
        QVERIFY(first.process().waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!socketIn(m_home).isEmpty(), 20000);
        // A link that arrives before the home page is built waits for it.

        const QString link = QStringLiteral("reelvault:https://www.youtube.com/watch?v=handover");
        Reelvault second(m_home, {link});
        QVERIFY(second.process().waitForFinished(20000));
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process().exitCode(), 0);
        QTRY_VERIFY2(first.output().contains(QStringLiteral("got uri: ") + link),
                     qPrintable(first.output()));
        QCOMPARE(first.process().state(), QProcess::Running);

        // Killed: its lock file and socket stay behind.
        first.process().kill();
        QVERIFY(first.process().waitForFinished(5000));
        QVERIFY(!socketIn(m_home).isEmpty());

        // The next start is not blocked by them: it runs and takes the links of later starts.
        Reelvault third(m_home);
        QVERIFY(third.process().waitForStarted());
        QTest::qWait(1500);
        QCOMPARE(third.process().state(), QProcess::Running);
        const QString later = QStringLiteral("https://www.youtube.com/watch?v=afterkill");
        Reelvault fourth(m_home, {later});
        QVERIFY(fourth.process().waitForFinished(20000));
        QCOMPARE(fourth.process().exitCode(), 0);
        QTRY_VERIFY2(third.output().contains(QStringLiteral("got uri: ") + later),
                     qPrintable(third.output()));
    }

    // A logout or `kill` ends the running instance as Exit does, though its window would ask
    // before closing: it leaves no socket, and the library's journal is folded into the library
    // (a library left with its journal is replayed at the next start). A signal that comes
    // during start-up (here: as soon as the library is open) waits for it, then ends the run.
    void aTerminationSignalEndsItAsExitDoes() {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("runtime")));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        const QString journal = home.filePath(
            QStringLiteral("data/Reelvault/Reelvault/objectbox1/library.sqlite3-wal"));
        Reelvault running(home);
        QVERIFY(running.process().waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!socketIn(home).isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(journal), 20000);
        running.process().terminate();
        QVERIFY2(running.process().waitForFinished(20000), qPrintable(running.output()));
        QCOMPARE(running.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(running.process().exitCode(), 0);
        QVERIFY2(running.output().contains(QStringLiteral("signal 15 received")),
                 qPrintable(running.output()));
        QVERIFY(socketIn(home).isEmpty());
        QVERIFY(!QFileInfo::exists(journal));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
