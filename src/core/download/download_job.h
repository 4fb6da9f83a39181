#pragma once
// One download job for one library record: runs yt-dlp for the metadata, yt-dlp for the media
// (watching its progress lines), ffmpeg to cut and repackage, and moves the result into the
// download folder under the media's title. The download page and resume create it; the queue
// runs it; pause, delete and resume reach it through the service registry by the record id.

#include "core/library/ydl_file.h"
#include "core/download/download_options_mapper.h"
#include "core/download/command_runner.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class JobActivity;
class LibraryStore;
class ServiceRegistry;
struct CommandInputs;

// What a job takes from the rest of the program. Left empty, each comes from the process:
// the library store and the registry of the service registry, the tools from the platform
// layer, the error logs in the resource directory. Tests hand in their own.
struct DownloadJobEnvironment {
    std::shared_ptr<LibraryStore> store;
    ServiceRegistry *registry = nullptr;
    QString ytDlpPath;
    QString ffmpegPath;
    QString resourceDirectory;
    // The live stage and figures of running jobs (the registry's when not given; none is fine).
    JobActivity *activity = nullptr;
    // Free bytes on the download folder's volume; the real volume when not given.
    std::function<qint64(const QString &path)> freeSpaceReading;
};

// Tells a waiting run that the previous run of the same job has ended.
class DownloadJobEvents final : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void runEnded();
};

class DownloadJob final : public std::enable_shared_from_this<DownloadJob> {
public:
    // Receives a freshly read record with one change applied and must store it before it
    // returns: later steps read the stored record again.
    using UpdateCallback = std::function<void(YdlFile)>;
    using ErrorCallback = std::function<void()>;

    using Environment = DownloadJobEnvironment;

    // Creation does nothing but remember: the record id (`track`), the options, the link and
    // the download folder at the time the job was made.
    DownloadJob(qint64 track, DownloadOptionsMapper config, QString url, QString baseDir,
                Environment environment = {});
    ~DownloadJob();

    qint64 track() const { return m_track; }
    QString baseDir() const { return m_baseDir; }
    const DownloadOptionsMapper &config() const { return m_config; }
    QString url() const { return m_url; }

    // The job directory: the download folder and the record id.
    QString jobDirectory() const;

    // Makes the job's command runner and registers it under the record id (an earlier one that
    // is still registered stays and is used).
    void initShell();

    // Takes the record from fetching to successful or failed (or removes it when the metadata
    // cannot be fetched), reporting every change through onUpdate. Completes when the job has
    // ended; failures end in the record, they are not thrown.
    QCoro::Task<> run(UpdateCallback onUpdate, ErrorCallback onError = {});
    bool isRunning() const { return m_runInProgress; }

    // Kills the running command, then reports the record as paused.
    void pause(const UpdateCallback &onUpdate);
    // Runs the job again from the metadata step (stored commands are reused).
    QCoro::Task<> resume(UpdateCallback onUpdate);
    // Kills the running command of the registered command runner, if any.
    void close();

    // The record, freshly read; none when it was removed.
    std::optional<YdlFile> item() const;
    // The registered command runner of this job, null when there is none.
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

private:
    // Reads the record, applies the change and passes it on; false when the record is gone.
    bool report(const YdlFile::Changes &changes);
    QCoro::Task<> runSteps(UpdateCallback onUpdate, ErrorCallback onError);
    void handleOutputLine(const QString &line);
    void cleanUp();
    QCoro::Task<> runStep(const QString &program, const QString &commandText);
    QCoro::Task<> measureDuration(const QString &file);
    QString moveResult(const QString &resultFile, const QString &title, QString *error);
    void handleErrorLine(const QString &line);
    // The reason of a failure with the tool's last lines, as stored beside the error text.
    QString failureDetail(const QString &message, int exitCode = 1) const;
    QString failureDetail(const std::exception &error) const;
    // Fails the run before the download when the download folder's volume lacks room.
    bool hasRoomForDownload(const YdlFile &record) const;
    CommandInputs commandInputs() const;

    qint64 m_track;
    DownloadOptionsMapper m_config;
    QString m_url;
    QString m_baseDir;
    Environment m_env;
    std::unique_ptr<OutputLineSource> m_lines;
    // Standard error of every command: ffmpeg's progress, and the lines a failure is read from.
    std::unique_ptr<OutputLineSource> m_errorLines;
    QStringList m_recentErrorLines;
    bool m_cutting = false;
    double m_cutLength = 0;
    bool m_subscribed = false;
    // The current run's callback: the progress handler reports through it.
    UpdateCallback m_onUpdate;
    // Set by an error line: the running step is failing, whatever its exit code says.
    bool m_stoppedByErrorLine = false;
    // A second run of the same job (resume right after pause) waits for the first to finish
    // its clean-up, which would otherwise remove the second run's directory and runner.
    bool m_runInProgress = false;
    std::unique_ptr<DownloadJobEvents> m_events = std::make_unique<DownloadJobEvents>();
};
