// Ending the application while a job downloads from the local test site (the site sends slowly):
// after Confirm in the close dialog no yt-dlp or ffmpeg of the job is left running, the record is
// not marked failed and its job directory stays; the next start shows the record paused, and
// resuming it gives a correct file. Real yt-dlp and ffmpeg, in-process application on Xvfb.
#include "support/environment.h"
#include "support/test_site.h"

#include "core/download/download_jobs.h"
#include "core/download/queue_download_services.h"
#include "core/files/file_service.h"
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
#include "core/settings/storage_services.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/router.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/screens/home_page/desktop_integration.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/startup.h"
#include "ui/widgets/content_area.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <unistd.h>

namespace {
constexpr int kJobTimeoutMs = 240000;

// The fields of /proc/<pid>/stat after the command name: state, parent, process group.
struct ProcessInfo {
    qint64 pid = 0;
    char state = '?';
    qint64 parent = 0;
    qint64 group = 0;
};

QList<ProcessInfo> allProcesses() {
    QList<ProcessInfo> processes;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command name is in parentheses and may hold spaces.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 3)
            continue;
        processes.append({pid, fields[0].isEmpty() ? '?' : fields[0][0], fields[1].toLongLong(),
                          fields[2].toLongLong()});
    }
    return processes;
}

// The process groups of this process's children: each tool command runs in a group of its own,
// which also holds the ffmpeg that yt-dlp starts.
QSet<qint64> childGroups() {
    QSet<qint64> groups;
    for (const ProcessInfo &process : allProcesses())
        if (process.parent == qint64(::getpid()) && process.state != 'Z')
            groups.insert(process.group);
    return groups;
}

QList<qint64> liveMembers(const QSet<qint64> &groups) {
    QList<qint64> live;
    for (const ProcessInfo &process : allProcesses())
        if (groups.contains(process.group) && process.state != 'Z')
            live.append(process.pid);
    return live;
}
} // namespace

class TestExitWhileDownloading : public QObject {
    Q_OBJECT

    TestSite m_site;

private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(realToolsAvailable(),
                          "yt-dlp, ffmpeg and ffprobe must be installed for this test");
        QVERIFY(m_site.start());
    }

    void exitEndsTheToolsAndTheNextStartResumes() {
        const QString slow = m_site.addClip(QStringLiteral("exit.mp4"), {.seconds = 6});
        QVERIFY(!slow.isEmpty());
        m_site.server().setRateLimit(slow, 12 * 1024);
        const QUrl page = m_site.addVideoPage(
            QStringLiteral("exit"),
            {.title = QStringLiteral("Ended and resumed"), .mediaPath = slow, .seconds = 6});

        TestEnvironment env;
        {
            // Closing asks (no tray here), so the Confirm button ends the application.
            StorageService settings(env.resourceDirectory());
            settings.load();
            settings.setIsMinimizeToTray(false);
        }
        qint64 id = 0;
        QString jobDirectory;
        {
            ServiceRegistry::instance().clear();
            FileService::resetInstance();
            ApplicationStartup startup(ApplicationStartup::Options{false, false});
            startup.run();
            QVERIFY2(startup.failures().isEmpty(), qPrintable(startup.failures().join(u'\n')));
            std::unique_ptr<AppWindow> window(startup.window());
            window->setPreventClose(true);
            window->show();
            auto *explorer =
                qobject_cast<ExplorerPage *>(startup.app()->homePage()->contentArea()->page());
            QVERIFY(explorer);
            auto *edit = explorer->findChild<QLineEdit *>(QStringLiteral("linkEdit"));
            QVERIFY(edit);
            edit->setFocus();
            QTest::keyClicks(edit, page.toString());
            QTest::keyClick(edit, Qt::Key_Return);

            auto store = ServiceRegistry::instance().get<LibraryStore>();
            QTRY_VERIFY_WITH_TIMEOUT(!store->listAllFiles().isEmpty() &&
                                         store->listAllFiles().first().status ==
                                             qint64(DownloadStatus::downloading),
                                     kJobTimeoutMs);
            id = store->listAllFiles().first().id;
            jobDirectory = FileService::instance().jobDirectory(id);
            QSet<qint64> groups;
            // Between two steps a job briefly has no tool running: wait for a live one.
            QTRY_VERIFY(!liveMembers(groups = childGroups()).isEmpty());

            window->close();
            ContentDialog *dialog = startup.app()->desktopIntegration()->confirmCloseDialog();
            QVERIFY(dialog);
            // It says what closing does to the download that runs.
            QVERIFY2(dialog->contentText().contains(
                         QStringLiteral("1 download in progress will be paused")),
                     qPrintable(dialog->contentText()));
            dialog->button(QStringLiteral("Confirm"))->click();
            // The tools are killed at once (the kernel may take a moment to end a loaded
            // process); nothing was left for the job to report.
            QTRY_VERIFY2_WITH_TIMEOUT(liveMembers(groups).isEmpty(),
                                      qPrintable(QString::number(liveMembers(groups).size())),
                                      2000);
            QTest::qWait(500);
            QCOMPARE(store->getFile(id)->status, qint64(DownloadStatus::downloading));
            QVERIFY(QFileInfo(jobDirectory).isDir());
            window.reset();
            ServiceRegistry::instance().clear();
        }

        // The next start: paused, and resumed to the whole clip.
        m_site.server().setRateLimit(slow, 0);
        ServiceRegistry::instance().clear();
        FileService::resetInstance();
        ApplicationStartup startup(ApplicationStartup::Options{false, false});
        startup.run();
        std::unique_ptr<AppWindow> window(startup.window());
        auto store = ServiceRegistry::instance().get<LibraryStore>();
        const YdlFile paused = *store->getFile(id);
        QCOMPARE(paused.status, qint64(DownloadStatus::paused));
        // As the page's resume does: start-up's store and jobs, the current download folder.
        DownloadJob::Environment environment;
        environment.store = store;
        environment.jobs = ServiceRegistry::instance().get<DownloadJobs>().get();
        QVERIFY(!waitForTask(handleResume(
            paused, [store](YdlFile file) { store->updateFile(file); }, environment,
            FileService::instance().baseDir())));
        const YdlFile done = *store->getFile(id);
        QCOMPARE(done.status, qint64(DownloadStatus::successful));
        QVERIFY(QFileInfo(done.path).isFile());
        QVERIFY(qAbs(TestSite::probeDuration(done.path) - 6.0) < 0.5);
        window.reset();
        ServiceRegistry::instance().clear();
        FileService::resetInstance();
    }
};

QTEST_MAIN(TestExitWhileDownloading)
#include "test_exit_while_downloading.moc"
