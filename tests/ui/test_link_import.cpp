// Many links at once on the download page: a paste of several links, a text or CSV file, and
// links dropped on the window open one dialog that marks repeats, links the library holds and
// pieces that are not links; confirming makes one job per chosen link, and the queue still runs
// three at a time.

#include "core/download/download_jobs.h"
#include "core/download/queue_download_services.h"
#include "core/l10n/localization_service.h"
#include "core/library/library_store.h"
#include "core/library/ydl_folder.h"
#include "core/registry/service_registry.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/tools/download_provider.h"
#include "support/environment.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/screens/explorer_page/link_import_flow.h"
#include "ui/widgets/dialogs/link_import_dialog.h"
#include "ui/widgets/download_form/download_form.h"
#include "ui/widgets/info_bar.h"
#include "ui/widgets/link_drop_target.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using link_batch::EntryKind;

namespace {
constexpr qint64 kDownloadFolder = 6;

QString link(int n) {
    return QStringLiteral("https://video.test/watch?v=%1").arg(n);
}
} // namespace

class TestLinkImport : public QObject {
    Q_OBJECT

    // A working Download page on a fresh library whose downloader never finishes (so the queue's
    // slots stay taken while the test looks).
    struct Fixture {
        TestEnvironment env;
        QTemporaryDir dir;
        std::shared_ptr<LibraryStore> store;
        std::shared_ptr<StorageService> settings;
        std::shared_ptr<DownloadProvider> download;
        std::shared_ptr<LocalizationService> localization;
        DownloadJobs jobs;
        QueueDownloadServices queue;
        std::unique_ptr<ExplorerPage> page;

        Fixture() {
            ServiceRegistry::instance().clear();
            localization = std::make_shared<LocalizationService>();
            ServiceRegistry::instance().registerInstance(localization);
            installL10n(localization);
            store = std::shared_ptr<LibraryStore>(LibraryStore::create(dir.filePath("db")));
            for (YdlFolder folder : HomeProvider::rootFolders())
                store->addFolder(folder);
            settings = std::make_shared<StorageService>(env.resourceDirectory());
            settings->load();
            ServiceRegistry::instance().registerInstance(settings);
            download = std::make_shared<DownloadProvider>(settings);
            const QString tool = dir.filePath(QStringLiteral("yt-dlp"));
            QFile script(tool);
            script.open(QIODevice::WriteOnly);
            script.write("#!/bin/sh\nexec sleep 60\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QDir(dir.path()).mkpath(QStringLiteral("base"));

            ExplorerPageServices services;
            services.store = store;
            services.download = download;
            services.state.jobs = &jobs;
            services.state.queue = &queue;
            services.state.storage = settings.get();
            services.state.jobEnvironment.store = store;
            services.state.jobEnvironment.jobs = &jobs;
            services.state.jobEnvironment.ytDlpPath = tool;
            services.state.jobEnvironment.resourceDirectory = env.resourceDirectory();
            services.state.baseDir = dir.filePath(QStringLiteral("base"));
            page = std::make_unique<ExplorerPage>(services, kDownloadFolder);
            page->resize(1000, 640);
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        }
        ~Fixture() {
            // Stopped jobs end quietly, and waiting ones never start.
            for (const YdlFileListing &file : store->listAllFiles())
                if (const auto job = jobs.job(file.id))
                    job->close();
            QTest::qWait(100);
            endRunningJobProcesses(jobs);
            page.reset();
            ServiceRegistry::instance().clear();
        }
        QLineEdit *linkEdit() const {
            return page->findChild<QLineEdit *>(QStringLiteral("linkEdit"));
        }
        LinkImportDialog *dialog() const { return page->findChild<LinkImportDialog *>(); }
        QStringList storedLinks() const {
            QStringList links;
            for (const YdlFileListing &f : store->listAllFiles())
                links.prepend(f.url); // oldest first
            return links;
        }
    };

    static QList<EntryKind> kinds(const LinkImportDialog *dialog) {
        QList<EntryKind> out;
        for (const link_batch::Entry &e : dialog->model()->entries())
            out.append(e.kind);
        return out;
    }

private Q_SLOTS:
    // Ctrl+V of text with several links opens the dialog (the box keeps its text); confirming
    // makes one record per ticked link, in list order, with the current format.
    void pasteOfSeveralLinksOpensTheDialog() {
        Fixture f;
        YdlFile held;
        held.url = link(9);
        f.store->updateFile(held);
        QApplication::clipboard()->setText(link(1) + "\n" + link(2) + ", " + link(1) + "#t=5\n" +
                                           "not a link\n" + link(9) + " " + link(3));
        f.linkEdit()->setFocus();
        QTest::keySequence(f.linkEdit(), QKeySequence::Paste);
        QTRY_VERIFY(f.dialog());
        LinkImportDialog *dialog = f.dialog();
        QCOMPARE(f.linkEdit()->text(), QString());
        QCOMPARE(kinds(dialog),
                 (QList<EntryKind>{EntryKind::link, EntryKind::link, EntryKind::duplicateInList,
                                   EntryKind::notLink, EntryKind::inLibrary, EntryKind::link}));
        QCOMPARE(dialog->confirmButton()->text(),
                 LinkImportDialog::tr("Download %n link(s)", nullptr, 3));
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("linkImportFormat"))
                    ->text()
                    .contains(QLatin1String("MP4")));
        // The link the library holds may be ticked again; a repeat may not.
        LinkImportModel *model = dialog->model();
        QVERIFY(model->setData(model->index(4, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(!model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(model->setData(model->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QTRY_COMPARE(f.storedLinks(), (QStringList{link(9), link(1), link(9), link(3)}));
        for (const YdlFileListing &file : f.store->listAllFiles())
            if (file.id != held.id)
                QCOMPARE(file.format, QStringLiteral("mp4"));
        // A single link still goes into the box.
        QApplication::clipboard()->setText(link(5) + "\n");
        QTest::keySequence(f.linkEdit(), QKeySequence::Paste);
        QCOMPARE(f.linkEdit()->text(), link(5));
    }

    void importFromFiles() {
        Fixture f;
        QVERIFY(f.page->downloadForm()->importButton());
        QVERIFY(!f.page->downloadForm()->importButton()->accessibleName().isEmpty());
        const QString csv = f.dir.filePath(QStringLiteral("links.csv"));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("title,url\r\n\"Cats, part 1\"," + link(1).toUtf8() + "\r\nDogs," +
                   link(2).toUtf8() + "\r\n");
        file.close();
        LinkImportDialog *dialog = f.page->linkImportFlow()->offerFile(csv);
        QVERIFY(dialog);
        QCOMPARE(kinds(dialog),
                 (QList<EntryKind>{EntryKind::notLink, EntryKind::link, EntryKind::link}));
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.dialog());
        QVERIFY(f.storedLinks().isEmpty());

        // A file that cannot be read, or holds nothing, says so and opens nothing.
        QVERIFY(!f.page->linkImportFlow()->offerFile(f.dir.filePath(QStringLiteral("gone.txt"))));
        QTRY_VERIFY(f.page->findChild<InfoBar *>());
        const QString empty = f.dir.filePath(QStringLiteral("empty.txt"));
        QFile(empty).open(QIODevice::WriteOnly);
        QVERIFY(!f.page->linkImportFlow()->offerFile(empty));
    }

    // One link dropped on the window goes into the link box; several links or a text file go
    // to the import dialog of the Download page, also when that page is made after the drop.
    void dropsOnTheWindow() {
        Fixture f;
        QWidget window;
        int shownDownloadPage = 0;
        LinkDropTarget target(&window, f.download.get(), [&] { ++shownDownloadPage; });

        QMimeData one;
        one.setUrls({QUrl(link(1))});
        QVERIFY(target.drop(&one));
        QCOMPARE(f.download->linkText(), link(1));
        QCOMPARE(f.linkEdit()->text(), link(1));

        QMimeData several;
        several.setText(link(2) + QLatin1Char('\n') + link(3));
        QVERIFY(target.drop(&several));
        QTRY_VERIFY(f.dialog());
        QCOMPARE(f.dialog()->model()->chosenLinks(), (QStringList{link(2), link(3)}));
        QTest::mouseClick(f.dialog()->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.dialog());

        const QString txt = f.dir.filePath(QStringLiteral("list.txt"));
        QFile file(txt);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((link(4) + "\n" + link(5) + "\n").toUtf8());
        file.close();
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(txt)});
        QVERIFY(LinkDropTarget::accepts(&files));
        f.page.reset(); // no page yet: the links wait for the next one
        QVERIFY(target.drop(&files));
        QCOMPARE(shownDownloadPage, 3);
        QVERIFY(f.download->hasOfferedLinks());

        QMimeData nothing;
        nothing.setUrls({QUrl::fromLocalFile(f.dir.filePath(QStringLiteral("movie.mp4")))});
        QVERIFY(!LinkDropTarget::accepts(&nothing));
        QVERIFY(!target.drop(&nothing));
    }

    // A thousand links: every row is listed, all become records in order, and the queue runs
    // at most three of them at a time.
    void thousandLinks() {
        Fixture f;
        QStringList links;
        for (int i = 0; i < 1000; ++i)
            links.append(link(i));
        LinkImportDialog *dialog = f.page->linkImportFlow()->offerText(links.join(u'\n'));
        QVERIFY(dialog);
        QCOMPARE(dialog->model()->rowCount(), 1000);
        QCOMPARE(dialog->model()->chosenCount(), 1000);
        int mostRunning = 0;
        QTimer sampler;
        connect(&sampler, &QTimer::timeout, this,
                [&] { mostRunning = std::max(mostRunning, f.queue.activeJobs()); });
        sampler.start(1);
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(int(f.store->listAllFiles().size()), 1000, 60000);
        QTRY_COMPARE(f.queue.activeJobs() + f.queue.waitingJobs(), 1000);
        QCOMPARE(f.storedLinks(), links);
        QCOMPARE(f.queue.activeJobs(), QueueDownloadServices::kMaxRunningJobs);
        QCOMPARE(mostRunning, QueueDownloadServices::kMaxRunningJobs);
    }
};

QTEST_MAIN(TestLinkImport)
#include "test_link_import.moc"
