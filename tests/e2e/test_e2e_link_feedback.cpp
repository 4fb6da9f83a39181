// The download page with the real yt-dlp and ffmpeg against the local test site, for what a new
// user meets first: a link that fails at once explains itself and stays in the field; the same
// link downloaded again gets a second name; a cut on a link without a duration is made anyway.

#include "e2e_harness.h"

#include "core/download/queue_download_services.h"
#include "core/l10n/localization_service.h"
#include "core/registry/service_registry.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/tools/download_provider.h"
#include "ui/screens/explorer_page/duplicate_link_dialog.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/widgets/dialogs/failure_details_dialog.h"
#include "ui/widgets/download_form/content_dialog_error_path.h"
#include "ui/widgets/file_item/job_texts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>

namespace {
constexpr qint64 kDownload = 6;
constexpr int kJobTimeoutMs = 120000;

// A page on the Download folder of a fresh library, wired to a private queue and jobs owner.
struct Fixture {
    E2eLibrary library;
    QueueDownloadServices queue;
    std::shared_ptr<LocalizationService> localization;
    std::shared_ptr<StorageService> settings;
    std::shared_ptr<DownloadProvider> download;
    std::unique_ptr<ExplorerPage> page;

    Fixture() {
        ServiceRegistry::instance().clear();
        localization = std::make_shared<LocalizationService>();
        ServiceRegistry::instance().registerInstance(localization);
        installL10n(localization);
        for (YdlFolder folder : HomeProvider::rootFolders())
            library.store->addFolder(folder);
        settings = std::make_shared<StorageService>(library.env.resourceDirectory());
        settings->load();
        download = std::make_shared<DownloadProvider>(settings);
        ExplorerPageServices services;
        services.store = library.store;
        services.download = download;
        services.state.jobs = &library.jobs;
        services.state.queue = &queue;
        services.state.storage = settings.get();
        services.state.jobEnvironment = library.environment();
        services.state.baseDir = library.base();
        page = std::make_unique<ExplorerPage>(services, kDownload);
        page->resize(1000, 600);
        page->show();
    }
    ~Fixture() {
        page.reset();
        ServiceRegistry::instance().clear();
    }
    QLineEdit *edit() const { return page->findChild<QLineEdit *>(QStringLiteral("linkEdit")); }
    void submit(const QString &link) const {
        edit()->setFocus();
        QTest::keyClicks(edit(), link);
        QTest::keyClick(edit(), Qt::Key_Return);
    }
    QList<YdlFileListing> files() const { return library.store->listAllFiles(); }
    bool allFinished() const {
        const auto all = files();
        return !all.isEmpty() && std::all_of(all.cbegin(), all.cend(), [](const auto &f) {
            return f.status == qint64(DownloadStatus::successful) ||
                   f.status == qint64(DownloadStatus::failed);
        });
    }
};

// A port on 127.0.0.1 that nothing listens on.
quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
} // namespace

class TestE2eLinkFeedback : public QObject {
    Q_OBJECT

    TestSite m_site;
    QString m_clip;

private Q_SLOTS:
    void initTestCase() {
        E2E_REQUIRE_TOOLS();
        QVERIFY(m_site.start());
        m_clip = m_site.addClip(QStringLiteral("clip.mp4"), {.seconds = 4, .size = {160, 90}});
        QVERIFY(!m_clip.isEmpty());
    }

    // The error dialog says why in plain words, shows the link, offers the tool's own lines,
    // and the link is back in the field to be corrected; nothing is left in the library.
    void linkThatFailsAtOnceExplainsItself_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("toolSays"); // a word of the raw lines
        QTest::newRow("page answers 404") << m_site.addDeadLink(QStringLiteral("gone")).toString()
                                          << int(FailureReason::unavailable) << "404";
        QTest::newRow("closed port")
            << QStringLiteral("http://127.0.0.1:%1/watch/nothing").arg(closedPort())
            << int(FailureReason::network) << "refused";
    }
    void linkThatFailsAtOnceExplainsItself() {
        QFETCH(QString, link);
        QFETCH(int, reason);
        QFETCH(QString, toolSays);
        Fixture f;
        f.submit(link);
        QCOMPARE(f.edit()->text(), QString()); // handed over
        QTRY_VERIFY_WITH_TIMEOUT(f.page->findChild<ContentDialogErrorPath *>(), kJobTimeoutMs);
        auto *dialog = f.page->findChild<ContentDialogErrorPath *>();
        // The original texts stay; the reason and the link come beside them.
        QCOMPARE(dialog->detailText(), QStringLiteral("Can't resolve media source"));
        QCOMPARE(dialog->reasonText(), JobTexts::explanation(FailureReason(reason)));
        QCOMPARE(dialog->linkText(), link);
        QCOMPARE(f.edit()->text(), link);
        QTRY_VERIFY(f.files().isEmpty());

        QVERIFY(dialog->detailsButton()->isVisible());
        dialog->detailsButton()->click();
        auto *details = dialog->findChild<FailureDetailsDialog *>();
        QVERIFY(details);
        QVERIFY2(details->toolOutputText().contains(toolSays, Qt::CaseInsensitive),
                 qPrintable(details->toolOutputText()));
        details->close();
        dialog->okButton()->click();
    }

    // The same link twice: asked first, then downloaded again, the second file is
    // "<title> (2).<ext>" beside the first.
    void secondCopyIsNumbered() {
        Fixture f;
        const QUrl url = m_site.addVideoPage(
            QStringLiteral("twice"),
            {.title = QStringLiteral("Harbour at dawn"), .mediaPath = m_clip, .seconds = 4});
        f.submit(url.toString());
        QTRY_VERIFY_WITH_TIMEOUT(f.allFinished(), kJobTimeoutMs);
        f.submit(url.toString());
        QTRY_VERIFY(f.page->findChild<DuplicateLinkDialog *>());
        f.page->findChild<DuplicateLinkDialog *>()->downloadAgainButton()->click();
        QTRY_COMPARE(f.files().size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(f.allFinished(), kJobTimeoutMs);
        const auto all = f.files();
        QCOMPARE(QFileInfo(f.library.store->getFile(all.last().id)->path).fileName(),
                 QStringLiteral("Harbour at dawn.mp4"));
        QCOMPARE(QFileInfo(f.library.store->getFile(all.first().id)->path).fileName(),
                 QStringLiteral("Harbour at dawn (2).mp4"));
    }

    // A page without a duration: the cut is made where asked, and the file measured.
    void cutWithoutAKnownDuration_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<double>("seconds");
        QTest::newRow("from 1 to 3") << "00:00:01"
                                     << "00:00:03" << 2.0;
        QTest::newRow("from 2 to the end") << "00:00:02"
                                           << "00:00:00" << 2.0;
        QTest::newRow("end past the media") << "00:00:00"
                                            << "00:01:00" << 4.0;
    }
    void cutWithoutAKnownDuration() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(double, seconds);
        Fixture f;
        ExplorerState *state = f.page->state();
        state->setStartTime(start);
        state->setUseStartTime(start == QLatin1String("00:00:00"));
        state->setEndTime(end);
        state->setUseEndTime(end == QLatin1String("00:00:00"));
        const QUrl url = m_site.addVideoPage(
            QStringLiteral("nolength-%1").arg(QTest::currentDataTag()).replace(' ', '-'),
            {.title = QStringLiteral("No length"), .mediaPath = m_clip, .seconds = std::nullopt});
        f.submit(url.toString());
        QTRY_VERIFY_WITH_TIMEOUT(f.allFinished(), kJobTimeoutMs);
        const YdlFile done = *f.library.store->getFile(f.files().first().id);
        QCOMPARE(done.status, qint64(DownloadStatus::successful));
        const double measured = TestSite::probeDuration(done.path);
        QVERIFY2(std::abs(measured - seconds) < 1.0, qPrintable(QString::number(measured)));
        QVERIFY2(std::abs(double(done.duration) - measured) <= 1.0,
                 qPrintable(QString::number(done.duration)));
    }
};

QTEST_MAIN(TestE2eLinkFeedback)
#include "test_e2e_link_feedback.moc"
