// A download that fails because yt-dlp is stale, through the library page: the row's failure
// details offer "Update yt-dlp and retry"; the update comes from a local release (listing, digest
// list signed with a throwaway key), replaces the stale program, and the retried download ends
// done with the real tools against the local test site.

#include "e2e_harness.h"

#include "core/download/failure_reason.h"
#include "core/download/queue_download_services.h"
#include "core/l10n/localization_service.h"
#include "core/registry/service_registry.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/tools/download_provider.h"
#include "core/tools/tool_updates.h"
#include "support/https_server.h"
#include "support/tool_releases.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/widgets/dialogs/failure_details_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace {
constexpr qint64 kDownload = 6;
// Upper limit for each of the two long waits: until the first download has failed, and until the
// update and the retried download are done.
constexpr int kJobTimeoutMs = 120000;

void writeProgram(const QString &path, const QByteArray &content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // The execute bits are added to the permissions the new file already has; without them the
    // script could not be started as a program.
    file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
}
} // namespace

class TestE2eToolUpdate : public QObject {
    Q_OBJECT

    TestSite m_site;
    HttpsServer m_server;
    SigningKey m_key;
    QString m_clip;

private Q_SLOTS:
    void initTestCase() {
        E2E_REQUIRE_TOOLS();
        QVERIFY(m_site.start());
        m_clip = m_site.addClip(QStringLiteral("clip.mp4"), {.seconds = 2, .size = {160, 90}});
        QVERIFY(!m_clip.isEmpty());
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        HttpsServer::trustCaInDefaultConfiguration();
        REELVAULT_REQUIRE(m_key.make(QStringLiteral("Reelvault E2E Signer")),
                          "gpg cannot make a throwaway key");
        // The test dereferences this optional without a check when it names the release asset, so
        // a machine without a build must not get that far.
        REELVAULT_REQUIRE(tool_sources::assetForThisMachine(ManagedTool::ytdlp).has_value(),
                          "no yt-dlp build for this machine");
    }

    void staleDownloaderFailureOffersTheUpdateAndTheRetrySucceeds() {
        E2eLibrary library;
        // The registry is one instance for the whole process, so it is emptied before the test
        // registers its own localization and again at the end.
        ServiceRegistry::instance().clear();
        auto localization = std::make_shared<LocalizationService>();
        ServiceRegistry::instance().registerInstance(localization);
        installL10n(localization);
        for (YdlFolder folder : HomeProvider::rootFolders())
            library.store->addFolder(folder);
        auto settings = std::make_shared<StorageService>(library.env.resourceDirectory());
        settings->load();
        platform::setResourceDirectory(library.env.resourceDirectory());
        // The stale script is written to this folder, and ToolUpdates is given the same one, so
        // the update replaces exactly that file.
        const QString executable = library.env.resourceDirectory() + QStringLiteral("/executable");
        // Both scripts below hand over to this program by its full path, so they do not depend on
        // what the name yt-dlp leads to when they run.
        const QString realYtDlp = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));

        // The installed yt-dlp reads pages but is refused the media, as an old one is.
        const QByteArray stale = "#!/bin/sh\n"
                                 "case \" $* \" in *\" --skip-download \"*) exec '" +
                                 realYtDlp.toUtf8() +
                                 "' \"$@\";; esac\n"
                                 "echo 'ERROR: unable to download video data: HTTP Error 403: "
                                 "Forbidden' >&2\nexit 1\n";
        // In the script, exec replaces the shell, so the error and exit code 1 are reached only by
        // calls without --skip-download. The spaces around $* let the pattern match the option as
        // a whole word, even when it comes first or last.
        writeProgram(executable + QStringLiteral("/yt-dlp"), stale);
        // Its newer release works.
        const QByteArray fresh = "#!/bin/sh\nexec '" + realYtDlp.toUtf8() + "' \"$@\"\n";
        const QString asset = tool_sources::assetForThisMachine(ManagedTool::ytdlp)->assetName;
        const QUrl listing = publishRelease(m_server, m_key, QStringLiteral("yt"),
                                            {QStringLiteral("2099.01.01"), asset, fresh});
        // The stable channel's source is pointed at the local listing, so the update finds the
        // release published above.
        settings->_write(tool_settings::sourceKey(ManagedTool::ytdlp, ToolChannel::stable),
                         listing.toString());
        // The public key belongs to the pair that publishRelease was given, so the signature on
        // the digest list can be checked against it.
        auto tools = std::make_shared<ToolUpdates>(settings, executable, m_key.publicKey());

        QueueDownloadServices queue;
        auto download = std::make_shared<DownloadProvider>(settings);
        ExplorerPageServices services;
        services.store = library.store;
        services.download = download;
        // The jobs, queue and storage go in as plain pointers. Their owners are declared before
        // the page and so outlive it.
        services.state.jobs = &library.jobs;
        services.state.queue = &queue;
        services.state.storage = settings.get();
        services.state.jobEnvironment = library.environment();
        services.state.baseDir = library.base();
        services.tools = tools;
        auto page = std::make_unique<ExplorerPage>(services, kDownload);
        page->resize(1000, 600);
        page->show();

        const QUrl url = m_site.addVideoPage(
            QStringLiteral("stale"),
            {.title = QStringLiteral("Fresh tools"), .mediaPath = m_clip, .seconds = 2});
        auto *edit = page->findChild<QLineEdit *>(QStringLiteral("linkEdit"));
        edit->setFocus();
        QTest::keyClicks(edit, url.toString());
        QTest::keyClick(edit, Qt::Key_Return);
        // Gives -1 while the library has no file yet, so polling can begin before the typed link
        // has become a record. The test adds a single download, so the first file is the one
        // meant.
        const auto status = [&library] {
            const auto files = library.store->listAllFiles();
            return files.isEmpty() ? qint64(-1) : files.first().status;
        };
        QTRY_COMPARE_WITH_TIMEOUT(status(), qint64(DownloadStatus::failed), kJobTimeoutMs);
        const qint64 id = library.store->listAllFiles().first().id;
        // The stale script's "HTTP Error 403: Forbidden" has to be decoded as accessDenied; the
        // dialog's update button is looked for after that.
        QCOMPARE(failure_reason::decode(library.store->getFile(id)->errorDetail).reason,
                 FailureReason::accessDenied);

        // The signal is emitted directly, which spares the test from finding the row's action on
        // screen.
        Q_EMIT page->fileActionRequested(FileItemDelegate::Action::showDetails, id, QPoint());
        FailureDetailsDialog *details = nullptr;
        // The assignment is part of the polled expression, so each attempt searches again and the
        // pointer is set once the dialog exists.
        QTRY_VERIFY((details = page->window()->findChild<FailureDetailsDialog *>()));
        QVERIFY(details->updateButton());
        QCOMPARE(details->updateButton()->text(), QStringLiteral("Update yt-dlp and retry"));
        QTest::mouseClick(details->updateButton(), Qt::LeftButton);

        // The status was failed before the click, so this passes only when the one click has led
        // to both the update and a finished retry.
        QTRY_COMPARE_WITH_TIMEOUT(status(), qint64(DownloadStatus::successful), kJobTimeoutMs);
        QFile installed(executable + QStringLiteral("/yt-dlp"));
        QVERIFY(installed.open(QIODevice::ReadOnly));
        // The installed file must be the published script byte for byte.
        QCOMPARE(installed.readAll(), fresh);
        QCOMPARE(tools->state(ManagedTool::ytdlp).version, QStringLiteral("2099.01.01"));
        QVERIFY(tools->state(ManagedTool::ytdlp).hasPrevious);
        const YdlFile done = *library.store->getFile(id);
        QVERIFY(QFileInfo(done.path).isFile());

        // The page is destroyed before the registry is emptied, so the localization is still
        // registered while its widgets are torn down.
        page.reset();
        ServiceRegistry::instance().clear();
    }
};

// The page and the dialog are widgets, so this test needs a full QApplication, unlike the tests
// that use QTEST_GUILESS_MAIN.
QTEST_MAIN(TestE2eToolUpdate)
#include "test_e2e_tool_update.moc"
