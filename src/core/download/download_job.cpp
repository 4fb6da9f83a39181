#include "core/download/download_job.h"

#include "core/download/command_builder.h"
#include "core/download/command_line.h"
#include "core/download/download_jobs.h"
#include "core/download/failure_reason.h"
#include "core/download/free_space.h"
#include "core/download/job_activity.h"
#include "core/download/video_info.h"
#include "core/files/platform.h"
#include "core/library/library_store.h"
#include "core/settings/network_settings.h"
#include "core/util/sanitize_filename.h"
#include "core/util/time_utils.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTime>

#include <limits>

// The step-by-step lines (every tool line among them) are for a bug report: silent unless
// enabled with QT_LOGGING_RULES="reelvault.job.debug=true".
Q_LOGGING_CATEGORY(lcJob, "reelvault.job", QtInfoMsg)

namespace {
const QString kGenericDownloadError =
    QStringLiteral("Error! An error occurred. Please try again later");
const QString kStartTimeError = QStringLiteral("Download config start time >= duration!");
const QString kWholeMedia = QStringLiteral("00:00:00");
const QString kNoRoomError = QStringLiteral("Not enough free space in the download folder");

// Most file systems limit one name to 255 bytes (ext4) or 255 UTF-16 units (NTFS); counting
// UTF-8 bytes satisfies both.
constexpr int kMaxFileNameBytes = 255;

// The downloader's own error lines: it writes them to standard error and starts them so. A word
// "error" anywhere else (a title, a link, a folder name) says nothing about the download; its
// transient "[download] Got error ... Retrying" notices go to standard output.
const QLatin1StringView kErrorLinePrefix("ERROR:");

const QRegularExpression kProgress(QStringLiteral(R"(\[download\]\s+(\d+\.\d+)%)"));

// Alternative job directories are tried as "<id>_1", "<id>_2", ... up to this many names.
constexpr int kMaxJobDirectoryAttempts = FileService::kJobDirectoryAttempts;

struct MediaFacts {
    qint64 duration = 0;
    QString title; // the text form: "null" when absent
};

// The two metadata values a job needs. The full reader is strict about value types; a site that
// writes, say, a view count as text must not cost the user the download, so the two values are
// then read directly.
MediaFacts mediaFacts(const YdlFile &record) {
    MediaFacts facts;
    try {
        const VideoInfo info = record.metadata();
        facts.duration = info.duration;
        facts.title = info.title.value_or(QStringLiteral("null"));
        return facts;
    } catch (const std::exception &error) {
        qCDebug(lcJob).noquote() << "Metadata of" << record.id << "read leniently:" << error.what();
    }
    const QJsonObject json = QJsonDocument::fromJson(record.metaData.toUtf8()).object();
    facts.duration = static_cast<qint64>(json.value(QStringLiteral("duration")).toDouble());
    const QJsonValue title = json.value(QStringLiteral("title"));
    facts.title = title.isString() ? title.toString() : QStringLiteral("null");
    return facts;
}

void dropCookies(QJsonValueRef value);

void dropCookies(QJsonObject &object) {
    object.remove(QStringLiteral("cookies"));
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == QLatin1String("http_headers") && (*it).isObject()) {
            QJsonObject headers = (*it).toObject();
            headers.remove(QStringLiteral("Cookie"));
            *it = headers;
        } else {
            dropCookies(*it);
        }
    }
}

void dropCookies(QJsonValueRef value) {
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        dropCookies(object);
        value = object;
    } else if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (QJsonValueRef item : array)
            dropCookies(item);
        value = array;
    }
}

// The info JSON as the library keeps it. yt-dlp writes the cookies it sent into each format's
// request headers (and a "cookies" field); a sign-in cookie must not end up in the library.
QString withoutCookies(const QByteArray &json) {
    if (!json.contains("\"Cookie\"") && !json.contains("\"cookies\""))
        return QString::fromUtf8(json);
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QString::fromUtf8(json);
    QJsonObject object = document.object();
    dropCookies(object);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString errorText(const std::exception &error) {
    if (const auto *command = dynamic_cast<const CommandError *>(&error))
        return command->message();
    return QString::fromUtf8(error.what());
}

bool isReservedWindowsName(const QString &stem) {
    static const QRegularExpression reserved(
        QStringLiteral(R"(^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9]|CONIN\$|CONOUT\$)$)"),
        QRegularExpression::CaseInsensitiveOption);
    // "CON.part" is as reserved as "CON": the name before the first dot counts.
    return reserved.match(stem.section(QLatin1Char('.'), 0, 0).trimmed()).hasMatch();
}

QString nameWithoutExtension(const QString &fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

// Whether the volume holding `directory` tells names apart by case. A probe file written in
// lower case is looked up in upper case; anything that prevents the probe counts as "no", so
// in doubt names are treated as equal.
bool isCaseSensitiveVolume(const QString &directory) {
    const QString name =
        QStringLiteral(".reelvault-case-probe-%1").arg(QCoreApplication::applicationPid());
    const QString lower = QDir(directory).filePath(name);
    QFile probe(lower);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    probe.close();
    const bool sensitive = !QFileInfo::exists(QDir(directory).filePath(name.toUpper()));
    QFile::remove(lower);
    return sensitive;
}

// A directory a job made: a real directory (not a link) holding the job's marker file.
bool isOwnJobDirectory(const QString &path) {
    return FileService::isJobDirectory(path);
}

// A failure of one tool step. A command refused before it started says nothing about the link
// or the site, so it never costs the user the record.
struct StepFailure {
    QString text;
    bool refused = false;
};
} // namespace

// What one start of the job owns: its callbacks, its working directory, the line sources and
// the command runner of its tools. A later start gets a new one, so nothing of an earlier start
// (a late output line, a handler) can report through it.
struct DownloadJob::Run {
    UpdateCallback onUpdate;
    ErrorCallback onError;
    // Resume and retry: the record is the user's already and is never removed by this run.
    bool existingItem = false;
    QString ytDlp;
    QString ffmpeg;
    QString directory;
    OutputLineSource output;
    OutputLineSource errors;
    std::shared_ptr<CommandRunner> runner;
    DownloadStep step = DownloadStep::information;
    // A pause, a delete or an error line stopped this run: no further command starts.
    bool stopped = false;
    bool stoppedByErrorLine = false;
    // The user paused this run: the record says paused, the killed step is no failure, and the
    // job directory stays for the resume to continue from.
    bool paused = false;
    // What the tools of the current step wrote last on standard error, and the failure text of
    // a step whose stored error is the generic one: what a failure is classified from.
    QStringList recentErrors;
    QString failureText;
    MediaFacts facts;
    bool unknownLength = false;
    bool cleanedUp = false;
    // The record's metadata and folders once the metadata step has stored them: progress
    // reports pass them on instead of reading and unpacking the whole JSON for every line.
    std::optional<QString> metaData;
    QList<qint64> parentFolders;
    // The percentage stored last (read when the download step begins, then what this run
    // reported): only the job writes it while the step runs.
    double reportedPercent = 0;
};

DownloadJob::DownloadJob(qint64 track, DownloadOptionsMapper config, QString url, QString baseDir,
                         Environment environment)
    : m_track(track)
    , m_config(std::move(config))
    , m_url(std::move(url))
    , m_baseDir(std::move(baseDir))
    , m_env(std::move(environment)) {
    if (!m_env.jobs) {
        m_ownJobs = std::make_unique<DownloadJobs>();
        m_env.jobs = m_ownJobs.get();
    }
    if (m_env.activity)
        m_env.activity->follow(m_track, m_events.get(), [this] {
            const std::optional<YdlFile> record = item();
            return record ? double(record->duration) : 0.0;
        });
}

DownloadJob::~DownloadJob() = default;

QString DownloadJob::jobDirectory() const {
    return m_baseDir + QLatin1Char('/') + QString::number(m_track);
}

QString DownloadJob::scrubbed(const QString &text) const {
    return DownloaderSession::scrub(text, m_secrets);
}

CommandInputs DownloadJob::commandInputs() const {
    CommandInputs inputs = commandInputsFor(m_track, m_baseDir, m_url, m_config);
    if (!m_env.ffmpegPath.isEmpty())
        inputs.ffmpegLocation = QDir::toNativeSeparators(m_env.ffmpegPath);
    return inputs;
}

void DownloadJob::initShell() {
    if (m_run) {
        // The run's own runner feeds the run's own line sources; whatever an earlier start
        // left kept gives way to it.
        m_run->runner = std::make_shared<CommandRunner>(m_baseDir, &m_run->output);
        m_run->runner->setErrorOutput(&m_run->errors);
        m_env.jobs->keepRunner(m_track, m_run->runner, true);
        return;
    }
    if (!m_env.jobs->runner(m_track))
        m_env.jobs->keepRunner(m_track, std::make_shared<CommandRunner>(m_baseDir), false);
}

std::shared_ptr<CommandRunner> DownloadJob::shell() const {
    return m_env.jobs->runner(m_track);
}

std::optional<YdlFile> DownloadJob::item() const {
    if (!m_env.store)
        return std::nullopt;
    return m_env.store->getFile(m_track);
}

bool DownloadJob::report(const Run &run, const YdlFile::Changes &changes) {
    std::optional<YdlFile> record;
    if (run.metaData && m_env.store) {
        // The run holds the metadata: the record is read without it, so a report costs no read
        // and unpacking of a JSON that can be a megabyte.
        const std::optional<YdlFileListing> listing = m_env.store->getFileListing(m_track);
        if (listing) {
            record = fileWithoutMetadata(*listing);
            record->metaData = *run.metaData;
            record->parentFolders = run.parentFolders;
        }
    } else {
        record = item();
    }
    if (!record)
        return false;
    record->copyWith(changes);
    // The owner stores the record whoever started the run; the run's callback only looks on.
    m_env.jobs->report(*m_env.store, *record);
    if (run.onUpdate)
        run.onUpdate(*record);
    return true;
}

bool DownloadJob::reportStatus(const Run &run, DownloadStatus status,
                               std::optional<QString> error) {
    if (error)
        error = scrubbed(*error);
    YdlFile::Changes changes{.status = storedValue(status), .error = error};
    // A failure says why beside its error text; a new start forgets the last failure.
    if (status == DownloadStatus::failed)
        changes.errorDetail = failureDetail(run, error.value_or(QString()));
    else if (status == DownloadStatus::fetching)
        changes.errorDetail = QString();
    return report(run, changes);
}

QString DownloadJob::failureDetail(const Run &run, const QString &error) const {
    QStringList lines = run.recentErrors;
    for (const QString &text : {run.failureText, error})
        if (!text.isEmpty() && !lines.contains(text))
            lines.append(text);
    for (QString &line : lines)
        line = scrubbed(line);
    return failure_reason::encode(
        {failure_reason::classify(lines), failure_reason::keepLastLines(lines)});
}

bool DownloadJob::hasRoomForDownload(const YdlFile &record, const QString &command) const {
    // The information step ran without the job's format choice: the size it announces is that
    // of the best video and audio. What counts is what the download command will take.
    QStringList arguments;
    try {
        arguments = command_line::split(command);
    } catch (const CommandLineError &) {
        // A damaged text is refused when the step starts it.
    }
    const QJsonObject info = QJsonDocument::fromJson(record.metaData.toUtf8()).object();
    return FreeSpaceProbe(m_env.freeSpaceReading)
        .hasRoomFor(m_baseDir,
                    FreeSpaceProbe::estimatedSize(info, FreeSpaceProbe::choiceOf(arguments)));
}

void DownloadJob::close() {
    ++m_stopCount;
    if (m_run) {
        m_run->stopped = true;
        if (m_run->runner)
            m_run->runner->kill();
    }
    if (const auto runner = shell())
        runner->kill();
}

bool DownloadJob::isStopping() const {
    return m_run && m_run->stopped;
}

void DownloadJob::cleanUp(Run &run) {
    if (std::exchange(run.cleanedUp, true))
        return;
    // A paused run leaves its directory (the partial download) for the resume.
    if (!run.paused && !run.directory.isEmpty() && isOwnJobDirectory(run.directory))
        QDir(run.directory).removeRecursively();
    if (run.runner)
        run.runner->kill();
    if (run.runner)
        m_env.jobs->releaseRunner(m_track, run.runner.get());
}

void DownloadJob::pause(const UpdateCallback &onUpdate) {
    if (m_run)
        m_run->paused = true;
    close();
    std::optional<YdlFile> record = item();
    if (!record)
        return;
    record->copyWith({.status = storedValue(DownloadStatus::paused)});
    m_env.jobs->report(*m_env.store, *record);
    if (onUpdate)
        onUpdate(*record);
}

QCoro::Task<> DownloadJob::run(UpdateCallback onUpdate, ErrorCallback onError) {
    auto run = std::make_shared<Run>();
    run->onUpdate = std::move(onUpdate);
    run->onError = std::move(onError);
    run->existingItem = m_keepsFailedRecord;
    co_await runSteps(std::move(run));
}

QCoro::Task<> DownloadJob::runQueued(quint64 ticket, UpdateCallback onUpdate,
                                     ErrorCallback onError) {
    if (ticket != m_stopCount) {
        qCDebug(lcJob) << "Job" << m_track << "was stopped while it waited; it does not start";
        m_env.jobs->release(m_track, this);
        co_return;
    }
    co_await run(std::move(onUpdate), std::move(onError));
}

QCoro::Task<> DownloadJob::resume(UpdateCallback onUpdate) {
    auto run = std::make_shared<Run>();
    run->onUpdate = std::move(onUpdate);
    run->existingItem = true;
    co_await runSteps(std::move(run));
}

QCoro::Task<> DownloadJob::runSteps(std::shared_ptr<Run> run) {
    // The owner may drop this job (resume releases it) while a step is still running.
    const std::shared_ptr<DownloadJob> keepAlive = weak_from_this().lock();
    ++m_waitingRuns;
    while (m_runInProgress)
        co_await qCoro(m_events.get(), &DownloadJobEvents::runEnded);
    --m_waitingRuns;
    m_runInProgress = true;
    m_run = run;
    // Kept by the owner while it runs (pause and delete find it there), unless another job of
    // the record is kept already.
    if (keepAlive)
        m_env.jobs->adopt(keepAlive);
    const auto runEnded = qScopeGuard([this, run] {
        cleanUp(*run);
        if (m_run == run)
            m_run.reset();
        m_runInProgress = false;
        // Released when its run ends: a retry builds a fresh job from the stored record.
        if (m_waitingRuns == 0)
            m_env.jobs->release(m_track, this);
        Q_EMIT m_events->runEnded();
    });

    run->ytDlp = m_env.ytDlpPath.isEmpty() ? platform::ytDlpPath() : m_env.ytDlpPath;
    run->ffmpeg = m_env.ffmpegPath.isEmpty() ? platform::ffmpegPath() : m_env.ffmpegPath;
    Run *r = run.get();
    run->output.subscribe([this, r](const QString &line) {
        handleOutputLine(*r, OutputChannel::standardOutput, line);
    });
    run->errors.subscribe([this, r](const QString &line) {
        handleOutputLine(*r, OutputChannel::standardError, line);
    });

    std::optional<QString> unexpected;
    try {
        initShell();
        if (!reportStatus(*run, DownloadStatus::fetching))
            co_return;
        run->directory = prepareJobDirectory();
        if (run->directory.isEmpty())
            throw std::runtime_error(
                QStringLiteral("Cannot make a job directory in %1").arg(m_baseDir).toStdString());
        // A stopped run starts nothing more; the record says paused, or is gone.
        if (co_await informationStep(*run) == StepOutcome::ended || run->stopped)
            co_return;
        if (co_await cutRangeCheck(*run) == StepOutcome::ended || run->stopped)
            co_return;
        if (co_await downloadStep(*run) == StepOutcome::ended || run->stopped)
            co_return;
        if (co_await cutStep(*run) == StepOutcome::ended || run->stopped)
            co_return;
        co_await moveStep(*run);
    } catch (const std::exception &error) {
        // Something outside the described failures: a time text that cannot be read, the
        // store failing. The record says what.
        unexpected = errorText(error);
    }
    if (unexpected) {
        qCWarning(lcJob).noquote() << "Download job" << m_track << "failed:" << *unexpected;
        co_await logToErrorFile(*unexpected);
        try {
            reportStatus(*run, DownloadStatus::failed, *unexpected);
        } catch (const std::exception &error) {
            qCWarning(lcJob).noquote()
                << "Could not store the failure of" << m_track << error.what();
        }
    }
}

void DownloadJob::beginStep(Run &run, DownloadStep step) {
    run.step = step;
    run.recentErrors.clear();
    Q_EMIT m_events->stepStarted(step);
}

QString DownloadJob::prepareJobDirectory() {
    const QString nominal = jobDirectory();
    QDir().mkpath(m_baseDir);
    for (int attempt = 0; attempt < kMaxJobDirectoryAttempts; ++attempt) {
        const QString candidate =
            attempt == 0 ? nominal : nominal + QLatin1Char('_') + QString::number(attempt);
        const QFileInfo info(candidate);
        // An earlier run of this job (ended by a crash) left it: its partial files are reused.
        if (isOwnJobDirectory(candidate))
            return candidate;
        // Whatever else stands there (the user's folder or file, a link) is not the job's.
        if (info.exists() || info.isSymLink())
            continue;
        if (!QDir().mkdir(candidate))
            continue;
        QFile marker(QDir(candidate).filePath(QLatin1StringView(kJobDirectoryMarker)));
        if (!marker.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            QDir().rmdir(candidate);
            continue;
        }
        marker.close();
        qCDebug(lcJob).noquote()
            << QStringLiteral("Created job directory for %1: %2").arg(m_track).arg(candidate);
        return candidate;
    }
    return {};
}

QStringList DownloadJob::argumentsFor(const Run &run, command_line::Tool tool,
                                      const QString &commandText) const {
    // The texts name "<download folder>/<id>" (of the folder they were built for); the tools
    // get this run's own directory, which may be "<id>_<n>" when that name was taken, and the
    // transcoder this job runs.
    command_line::JobPaths paths;
    paths.track = m_track;
    paths.directory = QDir::toNativeSeparators(run.directory);
    paths.separator = platform::pathSeparator();
    paths.transcoder = QDir::toNativeSeparators(run.ffmpeg);
    // What the builder writes (now or with the tools where the installer puts them) and the
    // transcoder this job runs.
    CommandInputs inputs = commandInputs();
    paths.transcoderLocations = {
        command_builder::transcoderLocation(inputs), paths.transcoder,
        QDir::toNativeSeparators(platform::ffmpegPath()),
        QDir::toNativeSeparators(platform::installedToolPath(platform::ffmpegFileName()))};
    inputs.ffmpegLocation.clear();
    paths.transcoderLocations.append(command_builder::transcoderLocation(inputs));
    return command_line::toolArguments(tool, commandText, paths);
}

QCoro::Task<> DownloadJob::runTool(Run &run, command_line::Tool tool, const QString &program,
                                   const QString &commandText) {
    // Refused texts throw CommandLineError here, before anything starts.
    const QStringList arguments = argumentsFor(run, tool, commandText);
    if (run.stopped || !run.runner)
        throw CommandError(QStringLiteral("%1: the job was stopped").arg(kKilledByFramework), true,
                           -1);
    std::unique_ptr<DownloaderSession> session;
    if (tool == command_line::Tool::downloader && m_env.downloaderSession) {
        session = m_env.downloaderSession();
        if (session) {
            for (const QString &secret : session->secrets())
                if (!m_secrets.contains(secret))
                    m_secrets.append(secret);
            if (!session->problem().isEmpty())
                throw CommandLineError(QStringLiteral("The sign-in cookie file cannot be read: %1")
                                           .arg(session->problem())
                                           .toStdString());
        }
    }
    // The session's options go first and are never stored; the stored command stays as it is.
    const QStringList toolArgs = session ? session->arguments() + arguments : arguments;
    run.runner->setEnvironment(session ? session->environment() : QProcessEnvironment());
    co_await run.runner->run(program, toolArgs);
    if (run.stoppedByErrorLine)
        throw CommandError(
            QStringLiteral("%1: stopped after an error line").arg(kKilledByFramework), true, 0);
}

void DownloadJob::handleOutputLine(Run &run, OutputChannel channel, const QString &rawLine) {
    // Lines arrive from a process signal; nothing may be thrown back into Qt.
    try {
        // Whatever the tool says of a cookie or a proxy password goes no further than here.
        const QString line = scrubbed(rawLine);
        qCDebug(lcJob).noquote() << "Download event: " + line;
        Q_EMIT m_events->outputLine(run.step, channel, line);
        if (channel == OutputChannel::standardError) {
            run.recentErrors.append(line);
            if (run.recentErrors.size() > failure_reason::kMaxOutputLines)
                run.recentErrors.removeFirst();
        }
        if (run.step != DownloadStep::download)
            return;
        if (channel == OutputChannel::standardOutput) {
            // Lines still on their way after a pause must not report the record running again.
            if (!run.stopped)
                handleProgressLine(run, line);
            return;
        }
        if (!line.startsWith(kErrorLinePrefix) || run.stopped)
            return;
        qCDebug(lcJob).noquote() << "Error: " + line;
        // Not waited for: the handler runs while the step's command is still running.
        logToErrorFile(QStringLiteral("Error executing download command:: ") + line);
        run.stopped = true;
        run.stoppedByErrorLine = true;
        reportStatus(run, DownloadStatus::failed, line);
        if (run.runner)
            run.runner->kill();
    } catch (const std::exception &error) {
        qCWarning(lcJob).noquote()
            << "Download job" << m_track << "could not handle an output line:" << error.what();
    }
}

void DownloadJob::handleProgressLine(Run &run, const QString &line) {
    if (!line.startsWith(QLatin1String("[download]")))
        return;
    const QRegularExpressionMatch match = kProgress.match(line);
    if (!match.hasMatch())
        return;
    const double percent = match.captured(1).toDouble();
    if (percent == 100.0) {
        if (report(run,
                   {.percentDownloaded = 100.0, .status = storedValue(DownloadStatus::processing)}))
            run.reportedPercent = percent;
        return;
    }
    // Lines come many times a second: they are compared with what this run stored last, and
    // only a step of more than ten points reaches the store.
    if (percent > run.reportedPercent + 10 &&
        report(run,
               {.percentDownloaded = percent, .status = storedValue(DownloadStatus::downloading)}))
        run.reportedPercent = percent;
}

bool DownloadJob::stoppedByUser(const Run &run) {
    // An error line stops the run as well, but that is the tool's failure, reported as one.
    return run.stopped && !run.stoppedByErrorLine;
}

namespace {
// Runs one tool step and turns its failure into text; a refused command stays apart.
template <class Runner> QCoro::Task<std::optional<StepFailure>> failureOf(Runner task) {
    try {
        co_await task();
    } catch (const CommandLineError &error) {
        co_return StepFailure{QString::fromUtf8(error.what()), true};
    } catch (const std::exception &error) {
        co_return StepFailure{errorText(error), false};
    }
    co_return std::nullopt;
}
} // namespace

QCoro::Task<DownloadJob::StepOutcome> DownloadJob::informationStep(Run &run) {
    beginStep(run, DownloadStep::information);
    std::optional<YdlFile> record = item();
    if (!record)
        co_return StepOutcome::ended;
    QString command = record->commandInfo;
    if (command.isEmpty()) {
        command = command_builder::buildCommandInfo(commandInputs());
        if (!report(run, {.commandInfo = command}))
            co_return StepOutcome::ended;
    }

    bool recordGone = false;
    std::optional<StepFailure> failure;
    try {
        qCDebug(lcJob).noquote() << "Executing info command: " +
                                        command_line::commandLineForLog(run.ytDlp, command);
        co_await runTool(run, command_line::Tool::downloader, run.ytDlp, command);
        QFile meta(QDir(run.directory).filePath(QStringLiteral("meta.info.json")));
        if (meta.exists()) {
            if (!meta.open(QIODevice::ReadOnly))
                throw std::runtime_error(QStringLiteral("Cannot read %1: %2")
                                             .arg(meta.fileName(), meta.errorString())
                                             .toStdString());
            recordGone = !report(run, {.metaData = scrubbed(withoutCookies(meta.readAll()))});
        }
    } catch (const CommandLineError &error) {
        failure = StepFailure{QString::fromUtf8(error.what()), true};
    } catch (const std::exception &error) {
        failure = StepFailure{errorText(error), false};
    }
    if (!failure)
        co_return recordGone ? StepOutcome::ended : StepOutcome::goOn;
    failure->text = scrubbed(failure->text);

    qCDebug(lcJob).noquote() << "Error info shell command: " + failure->text;
    // Stopped on purpose (pause, delete): no failure. The record says paused, or is gone.
    if (run.stopped || failure->text.contains(QLatin1String(kKilledByFramework)))
        co_return StepOutcome::ended;
    co_await logToErrorFile(failure->text);
    if (failure->refused || run.existingItem) {
        // The user's item stays, failed, saying why.
        reportStatus(run, DownloadStatus::failed, failure->text);
        co_return StepOutcome::ended;
    }
    if (run.onError)
        run.onError();
    if (m_env.store)
        m_env.store->deleteFile(m_track);
    co_return StepOutcome::ended;
}

QCoro::Task<DownloadJob::StepOutcome> DownloadJob::cutRangeCheck(Run &run) {
    const std::optional<YdlFile> record = item();
    if (!record)
        co_return StepOutcome::ended;
    // Only this run writes the metadata from here on.
    run.metaData = record->metaData;
    run.parentFolders = record->parentFolders;
    const DownloadOptionsMapper options =
        settingMapperFor(m_env.store->getSettingDownload(SettingDownload::kRowId));
    run.facts = mediaFacts(*record);
    const qint64 duration = run.facts.duration;
    const QString start = options.useStartTime ? kWholeMedia : options.startTime;
    const qint64 endSetting = timeToSeconds(options.endTime);
    const QString end = (options.useEndTime || endSetting >= duration || endSetting == 0)
                            ? secondsToHMS(duration)
                            : options.endTime;
    qint64 startSeconds = timeToSeconds(start);
    qint64 endSeconds = timeToSeconds(end);
    // Plain media links and some live sites give no duration. That is no reason to fail: the
    // media is taken whole, or cut where the user asked (the transcoder stops at its end), and
    // its length is measured afterwards. Only a range that ends before it starts is refused.
    run.unknownLength = duration <= 0;
    if (run.unknownLength) {
        const bool toTheEnd = options.useEndTime || endSetting == 0;
        endSeconds = toTheEnd ? std::numeric_limits<qint64>::max() : endSetting;
    }
    if (startSeconds >= endSeconds) {
        co_await logToErrorFile(kStartTimeError);
        reportStatus(run, DownloadStatus::failed, kStartTimeError);
        co_return StepOutcome::ended;
    }
    if (!report(run, {.duration = run.unknownLength ? 0 : endSeconds - startSeconds}))
        co_return StepOutcome::ended;
    co_return StepOutcome::goOn;
}

QCoro::Task<DownloadJob::StepOutcome> DownloadJob::downloadStep(Run &run) {
    beginStep(run, DownloadStep::download);
    const std::optional<YdlFile> record = item();
    if (!record)
        co_return StepOutcome::ended;
    run.reportedPercent = record->percentDownloaded;
    QString command = record->commandDownload;
    if (command.isEmpty()) {
        command = command_builder::buildCommandDownload(commandInputs());
        if (!report(run, {.commandDownload = command}))
            co_return StepOutcome::ended;
    }
    if (!hasRoomForDownload(*record, command)) {
        co_await logToErrorFile(kNoRoomError);
        reportStatus(run, DownloadStatus::failed, kNoRoomError);
        co_return StepOutcome::ended;
    }

    qCDebug(lcJob).noquote() << "Executing download command: " +
                                    command_line::commandLineForLog(run.ytDlp, command);
    std::optional<StepFailure> failure = co_await failureOf([&]() -> QCoro::Task<> {
        return runTool(run, command_line::Tool::downloader, run.ytDlp, command);
    });
    if (!failure)
        co_return StepOutcome::goOn;
    failure->text = scrubbed(failure->text);
    if (stoppedByUser(run)) {
        qCDebug(lcJob) << "Download of" << m_track << "stopped";
        co_return StepOutcome::ended;
    }
    if (failure->refused) {
        co_await logToErrorFile(failure->text);
        reportStatus(run, DownloadStatus::failed, failure->text);
        co_return StepOutcome::ended;
    }
    const QString message = QStringLiteral("Error executing shell command: ") + failure->text;
    qCDebug(lcJob).noquote() << message;
    co_await logToErrorFile(message);
    run.failureText = failure->text;
    reportStatus(run, DownloadStatus::failed, kGenericDownloadError);
    co_return StepOutcome::ended;
}

QCoro::Task<DownloadJob::StepOutcome> DownloadJob::cutStep(Run &run) {
    beginStep(run, DownloadStep::cut);
    const std::optional<YdlFile> record = item();
    if (!record)
        co_return StepOutcome::ended;
    QString command = record->commandFormatAndCut;
    if (command.isEmpty()) {
        command = command_builder::buildCommandFormatAndCut(commandInputs());
        if (!report(run, {.commandFormatAndCut = command}))
            co_return StepOutcome::ended;
    }
    // A run cut short by the end of the program leaves its result behind, and ffmpeg refuses to
    // overwrite it (standard input is closed, so it cannot ask).
    for (const QFileInfo &stale :
         QDir(run.directory).entryInfoList({QStringLiteral("output.*")}, QDir::Files))
        QFile::remove(stale.absoluteFilePath());

    qCDebug(lcJob).noquote() << "Executing format and cut command: " +
                                    command_line::commandLineForLog(run.ffmpeg, command);
    std::optional<StepFailure> failure = co_await failureOf([&]() -> QCoro::Task<> {
        return runTool(run, command_line::Tool::transcoder, run.ffmpeg, command);
    });
    if (!failure)
        co_return StepOutcome::goOn;
    failure->text = scrubbed(failure->text);
    if (stoppedByUser(run)) {
        qCDebug(lcJob) << "Cut of" << m_track << "stopped";
        co_return StepOutcome::ended;
    }
    const QString message = failure->refused
                                ? failure->text
                                : QStringLiteral("Error cut shell command: ") + failure->text;
    qCDebug(lcJob).noquote() << message;
    co_await logToErrorFile(message);
    reportStatus(run, DownloadStatus::failed, failure->text);
    co_return StepOutcome::ended;
}

QCoro::Task<> DownloadJob::moveStep(Run &run) {
    beginStep(run, DownloadStep::move);
    const QFileInfoList produced =
        QDir(run.directory).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    const auto output = std::find_if(produced.cbegin(), produced.cend(), [](const QFileInfo &f) {
        return f.fileName().contains(QLatin1String("output"));
    });
    if (output != produced.cend()) {
        QString moveError;
        const QString moved = moveResult(output->absoluteFilePath(), run.facts.title, &moveError);
        if (moved.isEmpty()) {
            co_await logToErrorFile(moveError);
            reportStatus(run, DownloadStatus::failed, moveError);
            co_return;
        }
        // Subtitles kept beside the result go with it, named after it.
        const QStringList subtitles = moveSubtitles(run, moved);
        YdlFile::Changes changes{.path = moved,
                                 .title = nameWithoutExtension(QFileInfo(moved).fileName())};
        if (!subtitles.isEmpty())
            changes.subtitleFiles =
                QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(subtitles))
                                      .toJson(QJsonDocument::Compact));
        if (!report(run, changes))
            co_return;
        qCDebug(lcJob).noquote() << "Moved the result to " + moved;
        if (run.unknownLength)
            co_await measureDuration(run, moved);
    }
    reportStatus(run, DownloadStatus::successful);
}

QStringList DownloadJob::moveSubtitles(const Run &run, const QString &result) const {
    // The downloader names them after its output, "input.<language>.<format>"; embedded ones
    // were put into the file, and their copies go with the job directory.
    static const QRegularExpression subtitleName(QStringLiteral(
        R"(^input\.([A-Za-z0-9][A-Za-z0-9_-]*)\.(vtt|srt|ass|ssa|ttml|srv[123]|json3|lrc)$)"));
    const std::optional<YdlFile> record = item();
    if (!record || record->commandDownload.contains(QLatin1StringView(" --embed-subs")))
        return {};
    QStringList moved;
    const QFileInfo resultInfo(result);
    const QString stem = resultInfo.dir().filePath(resultInfo.completeBaseName());
    for (const QFileInfo &file : QDir(run.directory).entryInfoList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = subtitleName.match(file.fileName());
        if (!match.hasMatch())
            continue;
        const QString target =
            stem + QLatin1Char('.') + match.captured(1) + QLatin1Char('.') + match.captured(2);
        // Never over a file that is there already.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            qCDebug(lcJob).noquote() << "Not moving" << file.fileName() << "onto" << target;
            continue;
        }
        if (QFile::rename(file.absoluteFilePath(), target) ||
            QFile::copy(file.absoluteFilePath(), target))
            moved.append(target);
    }
    return moved;
}

QString DownloadJob::freeStem(const QStringList &files, const QStringList &otherEntries,
                              const QString &stem, const QString &extension, qint64 id,
                              bool caseSensitive) {
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const auto taken = [&](const QString &candidate) {
        const QString fileName = candidate + QLatin1Char('.') + extension;
        const bool fileClash = std::any_of(files.cbegin(), files.cend(), [&](const QString &name) {
            return nameWithoutExtension(name).compare(candidate, cs) == 0;
        });
        return fileClash ||
               std::any_of(otherEntries.cbegin(), otherEntries.cend(),
                           [&](const QString &name) { return name.compare(fileName, cs) == 0; });
    };
    Q_UNUSED(id)
    if (!taken(stem))
        return stem;
    // A second copy reads as people name copies: "Song (2)", then "Song (3)", ...
    for (int n = 2;; ++n) {
        const QString tail = QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
        const QString candidate =
            fitFileNameStem(stem, extension, tail.toUtf8().size(), platform::isWindows()) + tail;
        if (!taken(candidate))
            return candidate;
    }
}

QString DownloadJob::moveResult(const QString &resultFile, const QString &title, QString *error) {
    const QString extension = resultFile.section(QLatin1Char('.'), -1);
    const QString suffix = QLatin1Char('_') + QString::number(m_track);
    QString stem = sanitizeFilename(title);
    // Nothing usable left of the title ("???"): the record id names the file instead of a
    // hidden ".mp4".
    if (stem.isEmpty())
        stem = QString::number(m_track);
    stem = fitFileNameStem(stem, extension, suffix.toUtf8().size(), platform::isWindows());

    // Never onto a file that is there already: the name is chosen free, and the move itself
    // refuses to replace (another process may take the name in between; the next one is
    // tried then).
    const bool caseSensitive = isCaseSensitiveVolume(m_baseDir);
    QString target;
    const QStringList wantedStems{stem, QString(QString::number(m_track) + suffix)};
    for (const QString &wanted : wantedStems) {
        for (int attempt = 0; attempt < kMaxJobDirectoryAttempts; ++attempt) {
            const QDir base(m_baseDir);
            const QStringList files = base.entryList(QDir::Files | QDir::Hidden | QDir::System);
            const QStringList others =
                base.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
            target = m_baseDir + platform::pathSeparator() +
                     freeStem(files, others, wanted, extension, m_track, caseSensitive) +
                     QLatin1Char('.') + extension;
            if (QFile::rename(resultFile, target))
                return target;
            if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
                continue; // taken meanwhile
            // Another volume: a copy, which never overwrites either.
            if (QFile::copy(resultFile, target))
                return target;
            break; // a name the file system refuses: try the id instead
        }
    }
    *error = QStringLiteral("Could not move the result to %1").arg(target);
    return {};
}

QString DownloadJob::fitFileNameStem(const QString &stem, const QString &extension,
                                     int reserveBytes, bool windows) {
    QString result = stem;
    if (windows) {
        // Windows refuses control characters, drops trailing dots and spaces, and opens a
        // device for the reserved names.
        result.removeIf([](QChar c) { return c.unicode() < 0x20; });
        while (result.endsWith(QLatin1Char('.')) || result.endsWith(QLatin1Char(' ')))
            result.chop(1);
        if (isReservedWindowsName(result))
            result += QLatin1Char('_');
    }
    const int budget = kMaxFileNameBytes - reserveBytes - 1 - extension.toUtf8().size();
    if (result.toUtf8().size() > budget) {
        // Cut whole characters (never half a surrogate pair) until the name fits.
        int bytes = 0;
        qsizetype keep = 0;
        while (keep < result.size()) {
            const qsizetype step =
                (result.at(keep).isHighSurrogate() && keep + 1 < result.size()) ? 2 : 1;
            const int size = result.mid(keep, step).toUtf8().size();
            if (bytes + size > budget)
                break;
            bytes += size;
            keep += step;
        }
        result = result.left(keep).trimmed();
        if (windows)
            while (result.endsWith(QLatin1Char('.')) || result.endsWith(QLatin1Char(' ')))
                result.chop(1);
    }
    return result;
}

QCoro::Task<> DownloadJob::measureDuration(const Run &run, const QString &file) {
    const QString ffprobe = QFileInfo(run.ffmpeg)
                                .absoluteDir()
                                .filePath(platform::isWindows() ? QStringLiteral("ffprobe.exe")
                                                                : QStringLiteral("ffprobe"));
    if (!QFileInfo(ffprobe).isExecutable())
        co_return;
    OutputLineSource lines;
    QStringList values;
    lines.subscribe([&values](const QString &line) { values.append(line); });
    CommandRunner probe(m_baseDir, &lines);
    const QStringList arguments{QStringLiteral("-v"),
                                QStringLiteral("error"),
                                QStringLiteral("-show_entries"),
                                QStringLiteral("format=duration"),
                                QStringLiteral("-of"),
                                QStringLiteral("default=nw=1:nk=1"),
                                file};
    try {
        co_await probe.run(ffprobe, arguments);
    } catch (const std::exception &error) {
        qCDebug(lcJob).noquote() << "Could not measure" << file << error.what();
        co_return;
    }
    bool ok = false;
    const double seconds = values.value(0).trimmed().toDouble(&ok);
    if (ok && seconds > 0)
        report(run, {.duration = qRound64(seconds)});
}

QString DownloadJob::errorLogFileName(const QDate &day) {
    return QStringLiteral("log_error_%1-%2-%3.txt").arg(day.day()).arg(day.month()).arg(day.year());
}

QString DownloadJob::errorLogLine(const QTime &time, const QString &message) {
    return QStringLiteral("%1:%2:%3: %4 \n")
        .arg(time.hour())
        .arg(time.minute())
        .arg(time.second())
        .arg(message);
}

QCoro::Task<> DownloadJob::logToErrorFile(QString message) {
    const QString directory =
        m_env.resourceDirectory.isEmpty() ? platform::resourceDirectory() : m_env.resourceDirectory;
    const QDateTime now = QDateTime::currentDateTime();
    QFile file(directory + QLatin1Char('/') + errorLogFileName(now.date()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qCWarning(lcJob).noquote()
            << "Cannot write the error log" << file.fileName() << file.errorString();
        co_return;
    }
    file.write(errorLogLine(now.time(), scrubbed(message)).toUtf8());
    co_return;
}
