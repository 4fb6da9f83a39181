#pragma once
// One download job for one library record: runs yt-dlp for the metadata, yt-dlp for the media
// (watching its progress lines), ffmpeg to cut and repackage, and moves the result into the
// download folder under the media's title. The download page and resume create it; the queue
// runs it; pause, delete and resume reach it through DownloadJobs by the record id.

#include "core/download/command_line.h"
#include "core/download/command_runner.h"
#include "core/download/download_options_mapper.h"
#include "core/files/file_service.h"
#include "core/library/ydl_file.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class DownloadJobs;
class DownloaderSession;
class JobActivity;
class LibraryStore;
struct CommandInputs;

// What a job takes from the rest of the program, handed in by whoever makes it (start-up's
// services through the download page and resume; tests their own). Left empty: the tools come
// from the platform layer and the error logs go to the resource directory.
struct DownloadJobEnvironment {
    // The record's store; without one the job has no record to read or report.
    std::shared_ptr<LibraryStore> store;
    // Where the job's command runner is kept for pause and shutdown to find; without one the
    // job keeps it to itself.
    DownloadJobs *jobs = nullptr;
    QString ytDlpPath;
    QString ffmpegPath;
    QString resourceDirectory;
    // The live stage and figures of running jobs (none is fine).
    JobActivity *activity = nullptr;
    // Free bytes on the download folder's volume; the real volume when not given.
    std::function<qint64(const QString &path)> freeSpaceReading;
    // The sign-in cookies, speed limit and proxy of each yt-dlp start, made when the tool
    // starts (so a changed setting holds for the next start); none: the stored command alone.
    std::function<std::unique_ptr<DownloaderSession>()> downloaderSession;
};

// The steps of a run, in the order they run.
enum class DownloadStep { information, download, cut, move };

// Where a tool's output line came from.
enum class OutputChannel { standardOutput, standardError };

// What a job tells listeners besides its record reports: where the run is and every line its
// tools write. Lines arrive before the job itself reads them.
class DownloadJobEvents final : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // The previous run of the same job has ended (a waiting second run may start).
    void runEnded();
    // A step of the current run begins.
    void stepStarted(DownloadStep step);
    // One line of a tool of the current run, already split and decoded.
    void outputLine(DownloadStep step, OutputChannel channel, const QString &line);
};

class DownloadJob final : public std::enable_shared_from_this<DownloadJob> {
public:
    // Sees each report of a run: a freshly read record with one change applied, already
    // stored by the job's owner (DownloadJobs::report). Optional; whoever passes one may be
    // gone before the run ends, so it must not be what keeps the record up to date.
    using UpdateCallback = std::function<void(YdlFile)>;
    using ErrorCallback = std::function<void()>;

    using Environment = DownloadJobEnvironment;

    // The file that marks a job directory as made by a job (the file service's name for it).
    static constexpr const char *kJobDirectoryMarker = FileService::kJobDirectoryMarker;

    // Creation does nothing but remember: the record id (`track`), the options, the link and
    // the download folder at the time the job was made.
    DownloadJob(qint64 track, DownloadOptionsMapper config, QString url, QString baseDir,
                Environment environment = {});
    ~DownloadJob();

    qint64 track() const { return m_track; }
    QString baseDir() const { return m_baseDir; }
    const DownloadOptionsMapper &config() const { return m_config; }
    QString url() const { return m_url; }
    DownloadJobEvents *events() const { return m_events.get(); }

    // The job directory the command texts name: the download folder and the record id. A run
    // may work in another one when that name is taken by something the job did not make.
    QString jobDirectory() const;

    // Makes the job's command runner and keeps it under the record id (an earlier one that is
    // still kept stays and is used).
    void initShell();

    // Takes the record from fetching to successful or failed (or removes it when the metadata
    // of a new download cannot be fetched), reporting every change through onUpdate. Completes
    // when the job has ended; failures end in the record, they are not thrown.
    QCoro::Task<> run(UpdateCallback onUpdate, ErrorCallback onError = {});
    bool isRunning() const { return m_runInProgress; }

    // A mark taken when the job is handed to the queue. runQueued() with it runs the job only
    // when no pause, delete or close came in between: a job stopped while it waits never runs.
    quint64 queueTicket() const { return m_stopCount; }
    QCoro::Task<> runQueued(quint64 ticket, UpdateCallback onUpdate, ErrorCallback onError = {});
    // A new record whose metadata step fails stays, failed and saying why, instead of being
    // removed: a subscription's item, which its archive names, and a link imported with many
    // others are kept that way.
    void setKeepsFailedRecord(bool keep) { m_keepsFailedRecord = keep; }

    // Kills the running command, then reports the record as paused. The killed step ends the
    // run quietly: the record stays paused, and the job directory with the partial download
    // stays for a resume to continue from.
    void pause(const UpdateCallback &onUpdate = {});
    // Runs the job again from the metadata step (stored commands are reused). The record is the
    // user's already: when its metadata step fails it stays, failed, instead of being removed.
    QCoro::Task<> resume(UpdateCallback onUpdate);
    // Kills the running command of the job, if any, and cancels a start still waiting. The
    // killed step ends the run quietly (delete and folder delete remove the record themselves).
    void close();
    // A pause or close has stopped the current run, which is still ending.
    bool isStopping() const;

    // The record, freshly read; none when it was removed.
    std::optional<YdlFile> item() const;
    // The kept command runner of this job, null when there is none.
    std::shared_ptr<CommandRunner> shell() const;

    // Appends "H:M:S: message \n" to <resource>/log_error_<d>-<m>-<yyyy>.txt.
    QCoro::Task<> logToErrorFile(QString message);
    static QString errorLogFileName(const QDate &day);
    static QString errorLogLine(const QTime &time, const QString &message);

    // The file name (without directory) a finished result gets for a cleaned title: kept
    // within the file system's name limit, and on Windows clear of reserved device names and
    // trailing dots or spaces. `reserve` is extra room kept free for a "_<id>" suffix.
    static QString fitFileNameStem(const QString &stem, const QString &extension, int reserveBytes,
                                   bool windows);

    // The stem a result may take in a folder that holds `files` and `otherEntries` (folders,
    // links to them): `stem` when no file there has it as its name without extension (whatever
    // its extension) and no other entry is named `stem.extension`; else `stem (2)`, then
    // `stem (3)`, ... Names are compared ignoring case unless `caseSensitive`. (`id` is the
    // record's; the name no longer carries it.)
    static QString freeStem(const QStringList &files, const QStringList &otherEntries,
                            const QString &stem, const QString &extension, qint64 id,
                            bool caseSensitive);

private:
    bool m_keepsFailedRecord = false;
    struct Run;
    enum class StepOutcome { goOn, ended };

    QCoro::Task<> runSteps(std::shared_ptr<Run> run);
    QCoro::Task<StepOutcome> informationStep(Run &run);
    // Moves the subtitle files the download kept beside its result (none when they were
    // embedded) next to `result`, named after it; returns their new paths.
    QStringList moveSubtitles(const Run &run, const QString &result) const;
    QCoro::Task<StepOutcome> cutRangeCheck(Run &run);
    QCoro::Task<StepOutcome> downloadStep(Run &run);
    QCoro::Task<StepOutcome> cutStep(Run &run);
    QCoro::Task<> moveStep(Run &run);
    void beginStep(Run &run, DownloadStep step);
    // A pause or a close (not an error line) stopped the run: its killed step is no failure.
    static bool stoppedByUser(const Run &run);

    // Reads the record, applies the change and passes it on; false when the record is gone.
    // Once the run holds the metadata, the record is read without it.
    bool report(const Run &run, const YdlFile::Changes &changes);
    bool reportStatus(const Run &run, DownloadStatus status,
                      std::optional<QString> error = std::nullopt);
    void handleOutputLine(Run &run, OutputChannel channel, const QString &line);
    void handleProgressLine(Run &run, const QString &line);
    // The reason of a failure with the tool's last lines, as stored beside the error text.
    QString failureDetail(const Run &run, const QString &error) const;
    // False when the download folder's volume lacks room for about twice the size of what the
    // download command will take.
    bool hasRoomForDownload(const YdlFile &record, const QString &command) const;
    void cleanUp(Run &run);
    QString prepareJobDirectory();
    QStringList argumentsFor(const Run &run, command_line::Tool tool,
                             const QString &commandText) const;
    QCoro::Task<> runTool(Run &run, command_line::Tool tool, const QString &program,
                          const QString &commandText);
    QCoro::Task<> measureDuration(const Run &run, const QString &file);
    QString moveResult(const QString &resultFile, const QString &title, QString *error);
    CommandInputs commandInputs() const;
    // `text` without any secret a session of this job handed to yt-dlp.
    QString scrubbed(const QString &text) const;

    qint64 m_track;
    DownloadOptionsMapper m_config;
    QString m_url;
    QString m_baseDir;
    Environment m_env;
    // The owner of the runner when the environment names none.
    std::unique_ptr<DownloadJobs> m_ownJobs;
    // The run under way; each start has its own, so a line or a report of an earlier start can
    // never reach a later one.
    std::shared_ptr<Run> m_run;
    // Counts pauses, deletes and closes: a queued start taken before the latest one is dropped.
    quint64 m_stopCount = 0;
    // A second run of the same job (resume right after pause) waits for the first to finish
    // its clean-up, which would otherwise remove the second run's directory and runner.
    bool m_runInProgress = false;
    // Cookie values and proxy credentials of this job's yt-dlp starts: never shown or kept.
    QStringList m_secrets;
    // Starts waiting for the current run to end; the owner keeps the job until none is left.
    int m_waitingRuns = 0;
    std::unique_ptr<DownloadJobEvents> m_events = std::make_unique<DownloadJobEvents>();
};
