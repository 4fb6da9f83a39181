// Many links at once: 1,000 links pasted into the Download page. Measures, per run:
//  - dialog: from the paste to the import dialog painted with its rows;
//  - longest stall: the longest stretch the window's thread spent without returning to its
//    event loop while the confirmed links became records and jobs (a frame is 16 ms);
//  - all rows: from confirming to the Download folder's list holding every new row.
// The jobs' downloader is a stand-in that never finishes, so the queue holds three running
// jobs and the rest waiting, as with real links. Prints median, min and max; never fails on a
// time. Usage: bench_link_import [links] [runs]

#include "core/download/download_jobs.h"
#include "core/download/queue_download_services.h"
#include "core/l10n/localization_service.h"
#include "core/library/library_store.h"
#include "core/library/ydl_folder.h"
#include "core/registry/service_registry.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/state/library_listing_model.h"
#include "core/tools/download_provider.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/screens/explorer_page/link_import_flow.h"
#include "ui/widgets/dialogs/link_import_dialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
QString summary(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return QStringLiteral("median %1 ms (min %2, max %3, %4 runs)")
        .arg(v[v.size() / 2], 0, 'f', 1)
        .arg(v.front(), 0, 'f', 1)
        .arg(v.back(), 0, 'f', 1)
        .arg(v.size());
}

// Paints the widget's window as the display would (the offscreen platform skips nothing).
void paintNow(QWidget *w) {
    w->repaint();
    QCoreApplication::processEvents();
}
} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    std::vector<double> dialogMs, stallMs, rowsMs;

    for (int run = 0; run < runs; ++run) {
        QTemporaryDir dir;
        ServiceRegistry::instance().clear();
        auto localization = std::make_shared<LocalizationService>();
        ServiceRegistry::instance().registerInstance(localization);
        installL10n(localization);
        auto store = std::shared_ptr<LibraryStore>(LibraryStore::create(dir.filePath("db")));
        for (YdlFolder folder : HomeProvider::rootFolders())
            store->addFolder(folder);
        auto settings = std::make_shared<StorageService>(dir.filePath("settings"));
        settings->load();
        ServiceRegistry::instance().registerInstance(settings);
        auto download = std::make_shared<DownloadProvider>(settings);
        const QString tool = dir.filePath(QStringLiteral("yt-dlp"));
        QFile script(tool);
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\nexec sleep 120\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        DownloadJobs jobs;
        QueueDownloadServices queue;
        ExplorerPageServices services;
        services.store = store;
        services.download = download;
        services.state.jobs = &jobs;
        services.state.queue = &queue;
        services.state.storage = settings.get();
        services.state.jobEnvironment.store = store;
        services.state.jobEnvironment.jobs = &jobs;
        services.state.jobEnvironment.ytDlpPath = tool;
        services.state.jobEnvironment.resourceDirectory = dir.path();
        services.state.baseDir = dir.filePath(QStringLiteral("base"));
        auto page = std::make_unique<ExplorerPage>(services, 6);
        page->resize(1100, 720);
        page->show();
        QTest::qWaitForWindowExposed(page.get());
        paintNow(page.get());

        QStringList links;
        for (int i = 0; i < count; ++i)
            links.append(QStringLiteral("https://video.test/watch?v=%1").arg(i));
        const QString text = links.join(u'\n');

        QElapsedTimer clock;
        clock.start();
        LinkImportDialog *dialog = page->linkImportFlow()->offerText(text);
        QTest::qWaitForWindowExposed(dialog);
        paintNow(dialog);
        dialogMs.push_back(clock.nsecsElapsed() / 1e6);

        // The longest gap between two turns of the event loop while the batch is added.
        double longest = 0;
        QElapsedTimer sinceTurn;
        QTimer turn;
        turn.setInterval(0);
        QObject::connect(&turn, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTurn.nsecsElapsed() / 1e6);
            sinceTurn.restart();
        });
        clock.restart();
        sinceTurn.start();
        turn.start();
        dialog->confirmButton()->click();
        while (page->listingModel()->rowCount() < count && clock.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        paintNow(page.get());
        rowsMs.push_back(clock.nsecsElapsed() / 1e6);
        turn.stop();
        stallMs.push_back(longest);
        std::printf("run %d: dialog %.1f ms, longest stall %.1f ms, all %d rows %.1f ms, "
                    "queue %d running + %d waiting\n",
                    run + 1, dialogMs.back(), stallMs.back(), page->listingModel()->rowCount(),
                    rowsMs.back(), queue.activeJobs(), queue.waitingJobs());
        std::fflush(stdout);

        for (const YdlFileListing &file : store->listAllFiles())
            if (const auto job = jobs.job(file.id))
                job->close();
        QTest::qWait(200);
        endRunningJobProcesses(jobs);
        page.reset();
        ServiceRegistry::instance().clear();
    }
    std::printf("%d links, dialog shown: %s\n", count, qPrintable(summary(dialogMs)));
    std::printf("%d links, longest stall while adding: %s\n", count, qPrintable(summary(stallMs)));
    std::printf("%d links, all rows listed: %s\n", count, qPrintable(summary(rowsMs)));
    return 0;
}
