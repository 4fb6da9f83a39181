#pragma once
// The download queue: runs the jobs the download page hands it in the order they came, at most
// three at a time, and counts the running ones (the home page waits for zero before it installs
// tools). One instance, created and registered by start-up. Also holds handleResume, which runs
// a paused or failed record again outside the queue.

#include "core/download/download_job.h"
#include "core/library/ydl_file.h"

#include <QCoro/QCoroTask>

#include <coroutine>
#include <deque>
#include <functional>

class DownloadJobs;

class QueueDownloadServices final {
public:
    static constexpr int kMaxRunningJobs = 3;
    using Job = std::function<QCoro::Task<>()>;

    explicit QueueDownloadServices(int maxRunning = kMaxRunningJobs);
    QueueDownloadServices(const QueueDownloadServices &) = delete;
    QueueDownloadServices &operator=(const QueueDownloadServices &) = delete;

    // Queues `task` and completes when it has run. A failure of the task is passed on to the
    // caller after the slot has been given back.
    QCoro::Task<> enqueueRequest(Job task);

    // Queued tasks that are running now.
    int activeJobs() const { return m_activeJobs; }
    // Queued tasks still waiting for a slot.
    int waitingJobs() const { return static_cast<int>(m_waiting.size()); }

private:
    struct SlotAwaiter {
        QueueDownloadServices *queue;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { queue->m_waiting.push_back(handle); }
        void await_resume() const noexcept {}
    };
    void startWaiting();

    int m_maxRunning;
    int m_activeJobs = 0;
    std::deque<std::coroutine_handle<>> m_waiting;
};

// Runs a paused or failed record again, outside the queue: a fresh job made from the record
// (its link and stored commands), the stored options row (environment.store's) and the current
// download folder `baseDir`, kept by environment.jobs under the record id until its run ends.
// A job of the record that is still running does it instead (nothing happens); one that was
// stopped is first let finish. Its reports are stored through the owner; `onUpdate` (optional)
// only looks on. Failures are swallowed; the record tells the outcome.
QCoro::Task<> handleResume(YdlFile file, DownloadJob::UpdateCallback onUpdate,
                           DownloadJob::Environment environment, QString baseDir);

// Ends the tool processes of every running job (the command runners kept under record ids)
// before the program ends, and waits for them. An orphaned yt-dlp or ffmpeg would go on
// writing into the job directory that the next start resumes from. The records keep their
// state; the next start marks them paused. Answers how many processes were ended.
int endRunningJobProcesses(DownloadJobs &jobs);
