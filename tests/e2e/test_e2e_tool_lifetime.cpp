// The tools die with the application: a stand-in application (job_host) runs a job with the
// real yt-dlp and ffmpeg and is killed with SIGKILL while the downloader waits on a server that
// never answers, and while the transcoder that the downloader started itself is busy. Within two
// seconds no process of the job is left, and the next start resumes to a correct file.

#include "e2e_harness.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

#include <csignal>
#include <sys/types.h>

namespace {
// Processes (other than this test) whose working directory lies under `folder`: every tool of a
// job runs in the download folder, and so does whatever a tool starts.
QStringList processesWorkingIn(const QString &folder) {
    QStringList found;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid.isEmpty() || !pid.at(0).isDigit() || pid == self)
            continue;
        const QString cwd = QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget();
        if (!cwd.startsWith(folder))
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        comm.open(QIODevice::ReadOnly);
        found.append(pid + QLatin1Char(' ') + QString::fromUtf8(comm.readAll()).trimmed());
    }
    return found;
}

bool hasProcessNamed(const QStringList &processes, const QString &name) {
    return std::any_of(processes.cbegin(), processes.cend(),
                       [&](const QString &p) { return p.section(' ', 1).startsWith(name); });
}
} // namespace

class TestE2eToolLifetime : public QObject {
    Q_OBJECT

    TestSite m_site;

    QString hostPath() const {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/job_host");
    }

    // Starts the stand-in application for record `id`; it runs until the job ends.
    std::unique_ptr<QProcess> startHost(E2eLibrary &library, qint64 id, const QString &mode) {
        auto host = std::make_unique<QProcess>();
        host->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        host->start(hostPath(), {library.dir.filePath(QStringLiteral("db")), library.base(),
                                 QString::number(id), library.env.resourceDirectory(), mode});
        return host;
    }

    void killAndExpectNothingLeft(QProcess &host, const QString &folder) {
        ::kill(static_cast<pid_t>(host.processId()), SIGKILL);
        QVERIFY(host.waitForFinished(5000));
        QTRY_VERIFY2_WITH_TIMEOUT(processesWorkingIn(folder).isEmpty(),
                                  qPrintable(processesWorkingIn(folder).join(", ")), 2000);
    }

private Q_SLOTS:
    void initTestCase() {
        E2E_REQUIRE_TOOLS();
        if (!QFileInfo(hostPath()).isExecutable())
            QFAIL("job_host is not built next to this test");
        QVERIFY(m_site.start());
    }

    // The page's server accepts the connection and never says a word.
    void killedWhileTheDownloaderWaitsOnASilentServer() {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QList<QTcpSocket *> held;
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *socket = silent.nextPendingConnection())
                held.append(socket);
        });
        E2eLibrary library;
        library.setOptions(videoOptions());
        const qint64 id = library.addRecord(
            QUrl(QStringLiteral("http://127.0.0.1:%1/watch/silent").arg(silent.serverPort())));
        auto host = startHost(library, id, QStringLiteral("run"));
        QTRY_VERIFY_WITH_TIMEOUT(!held.isEmpty(), 60000);
        QVERIFY(hasProcessNamed(processesWorkingIn(library.dir.path()), "yt-dlp"));
        killAndExpectNothingLeft(*host, library.dir.path());
        qDeleteAll(held);
    }

    // yt-dlp runs ffmpeg itself to turn the download into webm (a slow encoder): the
    // application dies while that grandchild works. The next start resumes to a whole file.
    void killedWhileTheDownloadersTranscoderWorks() {
        const QString clip =
            m_site.addClip(QStringLiteral("long.mp4"), {.seconds = 6, .size = QSize(640, 360)});
        QVERIFY(!clip.isEmpty());
        const QUrl page = m_site.addVideoPage(
            QStringLiteral("long"),
            {.title = QStringLiteral("Long encode"), .mediaPath = clip, .seconds = 6});
        E2eLibrary library;
        const DownloadOptionsMapper webm = videoOptions(VideoFormat::webm);
        library.setOptions(webm);
        const qint64 id = library.addRecord(page);
        auto host = startHost(library, id, QStringLiteral("run"));
        QTRY_VERIFY_WITH_TIMEOUT(hasProcessNamed(processesWorkingIn(library.dir.path()), "ffmpeg"),
                                 120000);
        killAndExpectNothingLeft(*host, library.dir.path());

        // The next start of the program: the record is resumed and finishes.
        auto next = startHost(library, id, QStringLiteral("resume"));
        // The site answers from this test's event loop, so the loop keeps running meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(next->state() == QProcess::NotRunning, 300000);
        QCOMPARE(next->exitCode(), 0);
        const YdlFile done = library.record(id);
        QVERIFY2(done.status == storedValue(DownloadStatus::successful),
                 qPrintable(done.error + QLatin1Char(' ') + library.errorLog()));
        QVERIFY(done.path.endsWith(QLatin1String(".webm")));
        QVERIFY2(qAbs(TestSite::probeDuration(done.path) - 6.0) < 0.5, qPrintable(done.path));
        QVERIFY(processesWorkingIn(library.dir.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestE2eToolLifetime)
#include "test_e2e_tool_lifetime.moc"
