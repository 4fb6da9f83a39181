// A stand-in for the application in tests that kill it: runs one download job for a stored
// record and exits when the job has ended. Killed with SIGKILL in the middle of a step, it shows
// whether the tools it started outlive it.
//
// Usage: job_host <library db> <download folder> <record id> <resource folder> <run|resume>

#include "core/download/download_job.h"
#include "core/download/download_jobs.h"
#include "core/download/download_options_mapper.h"
#include "core/files/platform.h"
#include "core/library/library_store.h"

#include <QCoreApplication>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <cstdio>

namespace {
QCoro::Task<> runJob(std::shared_ptr<DownloadJob> job, bool resume,
                     std::shared_ptr<LibraryStore> store) {
    const auto onUpdate = [store](YdlFile file) { store->updateFile(file); };
    if (resume)
        co_await job->resume(onUpdate);
    else
        co_await job->run(onUpdate);
    QCoreApplication::quit();
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(stderr,
                     "usage: job_host <db> <download folder> <id> <resource> <run|resume>\n");
        return 2;
    }
    platform::setResourceDirectory(args[4]);
    auto store = std::shared_ptr<LibraryStore>(LibraryStore::create(args[1]));
    DownloadJobs jobs;
    const qint64 id = args[3].toLongLong();
    const std::optional<YdlFile> record = store->getFile(id);
    if (!record)
        return 3;
    DownloadJob::Environment environment;
    environment.store = store;
    environment.jobs = &jobs;
    environment.resourceDirectory = args[4];
    auto job = std::make_shared<DownloadJob>(
        id, settingMapperFor(store->getSettingDownload(SettingDownload::kRowId)), record->url,
        args[2], environment);
    QTimer::singleShot(0, [job, store, resume = args[5] == QLatin1String("resume")] {
        runJob(job, resume, store);
    });
    return app.exec();
}
