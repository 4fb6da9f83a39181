#pragma once
// The owner of the download jobs that are waiting or running and of their command runners, by
// record id. Start-up makes one and hands it to the download pages' state, resume and every job;
// pause, delete, resume and the shutdown ask it for a record's job.
//
// A running job reports through its owner, never through a page: report() writes the changed
// record to the library store and then announces it, so a record goes on being written when the
// page that started or resumed its job is gone. Pages listen to reported() only to show things.
// A job is kept from the moment it is handed to the queue (or resumed) until its run ends.

#include "core/library/ydl_file.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <memory>

class CommandRunner;
class DownloadJob;
class LibraryStore;

class DownloadJobs final : public QObject {
    Q_OBJECT
public:
    explicit DownloadJobs(QObject *parent = nullptr);
    ~DownloadJobs() override;
    DownloadJobs(const DownloadJobs &) = delete;
    DownloadJobs &operator=(const DownloadJobs &) = delete;

    // Keeps `job` under its record id unless a job is kept there already, which then stays.
    // Answers the job kept for the id afterwards: the one to run.
    std::shared_ptr<DownloadJob> adopt(std::shared_ptr<DownloadJob> job);
    // Keeps `job` under its record id in place of any job kept there (a retry's fresh job).
    void keep(std::shared_ptr<DownloadJob> job);
    // The job kept for a record; null when there is none.
    std::shared_ptr<DownloadJob> job(qint64 id) const;
    // Forgets the record's job, but only `expected` when one is given (a later job of the same
    // record stays). Answers whether one was forgotten.
    bool release(qint64 id, const DownloadJob *expected = nullptr);
    // How many jobs are kept (waiting or running).
    qsizetype jobCount() const { return m_jobs.size(); }

    // A job's report: writes the record to `store`, then announces it. Throws what the store
    // throws (nothing is announced then).
    void report(LibraryStore &store, YdlFile record);

    // The command runner of a record's job; null when there is none.
    std::shared_ptr<CommandRunner> runner(qint64 id) const;
    // Keeps `runner` for the record unless one is kept already (replace: in any case).
    void keepRunner(qint64 id, std::shared_ptr<CommandRunner> runner, bool replace);
    // Forgets the record's runner when it is `expected`.
    void releaseRunner(qint64 id, const CommandRunner *expected);
    // Every kept runner, in no particular order (ended at exit).
    QList<std::shared_ptr<CommandRunner>> runners() const { return m_runners.values(); }

Q_SIGNALS:
    // A job's record has been stored with one change (progress, state, title, path ...).
    void reported(const YdlFile &record);

private:
    QHash<qint64, std::shared_ptr<DownloadJob>> m_jobs;
    QHash<qint64, std::shared_ptr<CommandRunner>> m_runners;
};
