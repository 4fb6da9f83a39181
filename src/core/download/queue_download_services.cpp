#include "core/download/queue_download_services.h"

#include "core/files/file_service.h"
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"

#include <QDebug>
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
    ServiceRegistry &registry =
        environment.registry ? *environment.registry : ServiceRegistry::instance();
    environment.registry = &registry;
    if (!environment.store)
        environment.store = registry.find<LibraryStore>();
    const QString tag = QString::number(file.id);
    try {
        const std::optional<SettingDownload> row =
            environment.store ? environment.store->getSettingDownload(SettingDownload::kRowId)
                              : std::nullopt;
        if (baseDir.isEmpty())
            baseDir = FileService::instance().baseDir();
        auto runner = std::make_shared<DownloadJob>(file.id, settingMapperFor(row), file.url,
                                                    baseDir, environment);
        registry.registerInstance(runner, tag);
        const std::shared_ptr<DownloadJob> registered = registry.get<DownloadJob>(tag);
        co_await registered->resume(std::move(onUpdate));
    } catch (const std::exception &error) {
        qDebug().noquote() << "Resume of" << file.id << "failed:" << error.what();
    }
    registry.remove<DownloadJob>(tag);
}

int endRunningJobProcesses(ServiceRegistry &registry) {
    int ended = 0;
    const QList<std::shared_ptr<CommandRunner>> runners = registry.all<CommandRunner>();
    for (const std::shared_ptr<CommandRunner> &runner : runners) {
        if (!runner->isRunning())
            continue;
        runner->endForShutdown();
        ++ended;
    }
    if (ended > 0)
        qDebug().noquote() << "Ended the processes of" << ended << "running download jobs";
    return ended;
}
