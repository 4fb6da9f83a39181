#include "core/download/queue_download_services.h"

#include "core/download/download_jobs.h"
#include "core/library/library_store.h"
#include "core/util/log_categories.h"

#include <QCoro/QCoroSignal>
#include <QTimer>

#include <exception>

QueueDownloadServices::QueueDownloadServices(int maxRunning)
    : m_maxRunning(maxRunning) {}

QCoro::Task<> QueueDownloadServices::enqueueRequest(Job task) {
    // First in, first out: a new task also waits while older ones are waiting.
    if (m_activeJobs >= m_maxRunning || !m_waiting.empty())
        co_await SlotAwaiter{this}; // resumed by startWaiting(), which has counted it already
    else
        ++m_activeJobs;

    std::exception_ptr failure;
    try {
        co_await task();
    } catch (...) {
        failure = std::current_exception();
    }
    --m_activeJobs;
    startWaiting();
    if (failure)
        std::rethrow_exception(failure);
}

void QueueDownloadServices::startWaiting() {
    while (m_activeJobs < m_maxRunning && !m_waiting.empty()) {
        const std::coroutine_handle<> next = m_waiting.front();
        m_waiting.pop_front();
        ++m_activeJobs;
        // Started from the event loop, not from inside the task that just ended.
        QTimer::singleShot(0, [next] { next.resume(); });
    }
}

QCoro::Task<> handleResume(YdlFile file, DownloadJob::UpdateCallback onUpdate,
                           DownloadJob::Environment environment, QString baseDir) {
    // Without an owner the resumed job could not be paused; it then gets one of its own.
    std::shared_ptr<DownloadJobs> ownJobs;
    if (!environment.jobs) {
        ownJobs = std::make_shared<DownloadJobs>();
        environment.jobs = ownJobs.get();
    }
    DownloadJobs &jobs = *environment.jobs;
    try {
        if (const std::shared_ptr<DownloadJob> previous = jobs.job(file.id)) {
            // Already under way (a second press, or a start still waiting in the queue).
            if (previous->isRunning() && !previous->isStopping()) {
                qCDebug(lcDownload) << "Record" << file.id << "is running already";
                co_return;
            }
            // A paused or deleted run is still ending: its clean-up must be over before the
            // new run takes the job directory and the record.
            while (previous->isRunning())
                co_await qCoro(previous->events(), &DownloadJobEvents::runEnded);
        }
        const std::optional<SettingDownload> row =
            environment.store ? environment.store->getSettingDownload(SettingDownload::kRowId)
                              : std::nullopt;
        // Always a fresh job: nothing of an earlier job of the record (its folder, its options,
        // its handlers) is reused. It is kept by the owner until its run ends.
        const auto job = std::make_shared<DownloadJob>(file.id, settingMapperFor(row), file.url,
                                                       baseDir, environment);
        jobs.keep(job);
        co_await job->resume(std::move(onUpdate));
    } catch (const std::exception &error) {
        qCWarning(lcDownload).noquote() << "Resume of" << file.id << "failed:" << error.what();
    }
}

int endRunningJobProcesses(DownloadJobs &jobs) {
    int ended = 0;
    const QList<std::shared_ptr<CommandRunner>> runners = jobs.runners();
    for (const std::shared_ptr<CommandRunner> &runner : runners) {
        if (!runner->isRunning())
            continue;
        runner->endForShutdown();
        ++ended;
    }
    if (ended > 0)
        qCInfo(lcDownload).noquote()
            << "Ended the processes of" << ended << "running download jobs";
    return ended;
}
