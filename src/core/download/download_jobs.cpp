/*
 * Two hashes keyed by record id hold shared pointers to jobs and to their command runners, and
 * each is filled and emptied independently of the other. Lookups hand out a further shared
 * pointer, so an entry can be dropped while a caller still uses the object. Releasing can compare
 * pointers, so the late clean-up of an earlier run leaves its successor's entry in place.
 */
#include "core/download/download_jobs.h"

#include "core/download/command_runner.h"
#include "core/download/download_job.h"
#include "core/library/library_store.h"

DownloadJobs::DownloadJobs(QObject *parent)
    : QObject(parent) {}

DownloadJobs::~DownloadJobs() = default;

std::shared_ptr<DownloadJob> DownloadJobs::adopt(std::shared_ptr<DownloadJob> job) {
    // The id is read first because the move below leaves `job` null.
    const qint64 id = job->track();
    auto it = m_jobs.find(id);
    if (it == m_jobs.end())
        it = m_jobs.insert(id, std::move(job));
    return it.value();
}

void DownloadJobs::keep(std::shared_ptr<DownloadJob> job) {
    const qint64 id = job->track();
    m_jobs.insert(id, std::move(job));
}

std::shared_ptr<DownloadJob> DownloadJobs::job(qint64 id) const {
    return m_jobs.value(id);
}

bool DownloadJobs::release(qint64 id, const DownloadJob *expected) {
    const auto it = m_jobs.find(id);
    if (it == m_jobs.end() || (expected && it.value().get() != expected))
        return false;
    m_jobs.erase(it);
    return true;
}

void DownloadJobs::report(LibraryStore &store, YdlFile record) {
    store.updateFile(record);
    Q_EMIT reported(record);
}

std::shared_ptr<CommandRunner> DownloadJobs::runner(qint64 id) const {
    return m_runners.value(id);
}

void DownloadJobs::keepRunner(qint64 id, std::shared_ptr<CommandRunner> runner, bool replace) {
    if (replace || !m_runners.contains(id))
        m_runners.insert(id, std::move(runner));
}

void DownloadJobs::releaseRunner(qint64 id, const CommandRunner *expected) {
    const auto it = m_runners.find(id);
    // A null `expected` is no wildcard here, unlike in release().
    if (it != m_runners.end() && it.value().get() == expected)
        m_runners.erase(it);
}
