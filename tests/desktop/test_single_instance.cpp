// One Reelvault per user and session: a second start with a link hands it to the running one
// (which logs it and takes it into the download form) and exits with status 0; a start after
// the first was killed with SIGKILL (its lock file and socket left behind) becomes the running
// instance. Real processes of the built program on Xvfb; plus the link rules of a start.
#include "support/environment.h"

#include "core/instance/single_instance.h"
#include "ui/screens/home_page/desktop_integration.h"
#include "ui/tray_app/desktop_notification.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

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
};

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
