#include "core/download/download_job.h"

#include "core/library/library_store.h"
#include "core/download/video_info.h"
#include "core/files/platform.h"
#include "core/registry/service_registry.h"
#include "core/download/command_builder.h"
#include "core/download/command_line.h"
#include "core/download/failure_reason.h"
#include "core/download/free_space.h"
#include "core/download/job_activity.h"
#include "core/util/sanitize_filename.h"
#include "core/util/time_utils.h"

#include <QCoro/QCoroSignal>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTime>

namespace {
const QString kGenericDownloadError =
    QStringLiteral("Error! An error occurred. Please try again later");
const QString kStartTimeError = QStringLiteral("Download config start time >= duration!");
const QString kWholeMedia = QStringLiteral("00:00:00");
const QString kNoRoomError = QStringLiteral("Not enough free space in the download folder");

// Most file systems limit one name to 255 bytes (ext4) or 255 UTF-16 units (NTFS); counting
// UTF-8 bytes satisfies both.
constexpr int kMaxFileNameBytes = 255;

// yt-dlp reports a transient failure it is about to retry on its own ("[download] Got error:
// HTTP Error 503. Retrying (1/10)..."); the download goes on, and a final failure still comes
// as a non-zero exit code.
const QRegularExpression
    kRetryLine(QStringLiteral(R"(^\[download\] Got (?:server HTTP )?error: .*\bRetrying\b)"));
const QRegularExpression kProgress(QStringLiteral(R"(\[download\]\s+(\d+\.\d+)%)"));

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
        qDebug().noquote() << "Metadata of" << record.id << "read leniently:" << error.what();
    }
    const QJsonObject json = QJsonDocument::fromJson(record.metaData.toUtf8()).object();
    facts.duration = static_cast<qint64>(json.value(QStringLiteral("duration")).toDouble());
    const QJsonValue title = json.value(QStringLiteral("title"));
    facts.title = title.isString() ? title.toString() : QStringLiteral("null");
    return facts;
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
} // namespace

DownloadJob::DownloadJob(qint64 track, DownloadOptionsMapper config, QString url, QString baseDir,
                         Environment environment)
    : m_track(track)
    , m_config(std::move(config))
    , m_url(std::move(url))
    , m_baseDir(std::move(baseDir))
    , m_env(std::move(environment))
    , m_lines(std::make_unique<OutputLineSource>())
    , m_errorLines(std::make_unique<OutputLineSource>()) {
    if (!m_env.registry)
        m_env.registry = &ServiceRegistry::instance();
    if (!m_env.store)
        m_env.store = m_env.registry->find<LibraryStore>();
    if (!m_env.activity)
        if (const auto activity = m_env.registry->find<JobActivity>())
            m_env.activity = activity.get();
    m_errorLines->subscribe([this](const QString &line) { handleErrorLine(line); });
}

DownloadJob::~DownloadJob() = default;

QString DownloadJob::jobDirectory() const {
    return m_baseDir + QLatin1Char('/') + QString::number(m_track);
}

CommandInputs DownloadJob::commandInputs() const {
    CommandInputs inputs = commandInputsFor(m_track, m_baseDir, m_url, m_config);
    if (!m_env.ffmpegPath.isEmpty())
        inputs.ffmpegLocation = QDir::toNativeSeparators(m_env.ffmpegPath);
    return inputs;
}

void DownloadJob::initShell() {
    const QString tag = QString::number(m_track);
    if (m_env.registry->isRegistered<CommandRunner>(tag))
        return;
    auto runner = std::make_shared<CommandRunner>(m_baseDir, m_lines.get());
    runner->setErrorOutput(m_errorLines.get());
    m_env.registry->registerInstance(runner, tag);
}

std::shared_ptr<CommandRunner> DownloadJob::shell() const {
    return m_env.registry->find<CommandRunner>(QString::number(m_track));
}

std::optional<YdlFile> DownloadJob::item() const {
    if (!m_env.store)
        return std::nullopt;
    return m_env.store->getFile(m_track);
}

bool DownloadJob::report(const YdlFile::Changes &changes) {
    std::optional<YdlFile> record = item();
    if (!record)
        return false;
    record->copyWith(changes);
    if (m_onUpdate)
        m_onUpdate(*record);
    return true;
}

void DownloadJob::close() {
    if (const auto runner = shell())
        runner->kill();
}

void DownloadJob::cleanUp() {
    m_cutting = false;
    if (m_env.activity)
        m_env.activity->clear(m_track);
    QDir(jobDirectory()).removeRecursively();
    close();
    m_env.registry->remove<CommandRunner>(QString::number(m_track));
}

void DownloadJob::pause(const UpdateCallback &onUpdate) {
    close();
    std::optional<YdlFile> record = item();
    if (!record)
        return;
    record->copyWith({.status = static_cast<qint64>(DownloadStatus::paused)});
    if (onUpdate)
        onUpdate(*record);
}

QCoro::Task<> DownloadJob::resume(UpdateCallback onUpdate) {
    co_await run(std::move(onUpdate));
}

QCoro::Task<> DownloadJob::runStep(const QString &program, const QString &commandText) {
    // A stopped job (an error line, a delete) has no command runner any more; its step fails
    // the way a killed command does.
    const std::shared_ptr<CommandRunner> runner = shell();
    if (!runner || m_stoppedByErrorLine)
        throw CommandError(QStringLiteral("%1: the job was stopped").arg(kKilledByFramework), true,
                           -1);
    QStringList arguments = command_line::programArguments(commandText);
    m_recentErrorLines.clear();
    co_await runner->run(program, arguments);
    if (m_stoppedByErrorLine)
        throw CommandError(
            QStringLiteral("%1: stopped after an error line").arg(kKilledByFramework), true, 0);
}

void DownloadJob::handleErrorLine(const QString &line) {
    m_recentErrorLines.append(line);
    if (m_recentErrorLines.size() > failure_reason::kMaxOutputLines)
        m_recentErrorLines.removeFirst();
    if (m_cutting && m_env.activity)
        m_env.activity->readTranscoderLine(m_track, line, m_cutLength);
}

QString DownloadJob::failureDetail(const QString &message, int exitCode) const {
    QStringList lines = m_recentErrorLines;
    if (!message.isEmpty() && !lines.contains(message))
        lines.append(message);
    return failure_reason::encode(
        {failure_reason::classify(lines, exitCode), failure_reason::keepLastLines(lines)});
}

QString DownloadJob::failureDetail(const std::exception &error) const {
    const auto *command = dynamic_cast<const CommandError *>(&error);
    return failureDetail(errorText(error), command ? command->exitCode() : 1);
}

bool DownloadJob::hasRoomForDownload(const YdlFile &record) const {
    const QJsonObject info = QJsonDocument::fromJson(record.metaData.toUtf8()).object();
    const qint64 size = FreeSpaceProbe::announcedSize(info);
    return FreeSpaceProbe(m_env.freeSpaceReading).hasRoomFor(m_baseDir, size);
}

void DownloadJob::handleOutputLine(const QString &line) {
    qDebug().noquote() << "Download event: " + line;
    if (m_env.activity)
        m_env.activity->readDownloaderLine(m_track, line);
    if (line.startsWith(QLatin1String("[download]"))) {
        const QRegularExpressionMatch match = kProgress.match(line);
        if (match.hasMatch()) {
            const double percent = match.captured(1).toDouble();
            if (percent != 100.0) {
                const std::optional<YdlFile> record = item();
                const double stored = record ? record->percentDownloaded : 0;
                if (percent > stored + 10)
                    report({.percentDownloaded = percent,
                            .status = static_cast<qint64>(DownloadStatus::downloading)});
            } else {
                report({.percentDownloaded = 100.0,
                        .status = static_cast<qint64>(DownloadStatus::processing)});
            }
        }
    }
    if (!line.contains(QLatin1String("error")) && !line.contains(QLatin1String("ERROR")))
        return;
    if (kRetryLine.match(line).hasMatch())
        return;
    qDebug().noquote() << "Error: " + line;
    // Not waited for: the handler runs while the step's command is still running.
    logToErrorFile(QStringLiteral("Error executing download command:: ") + line);
    m_stoppedByErrorLine = true;
    report({.status = static_cast<qint64>(DownloadStatus::failed),
            .error = line,
            .errorDetail = failureDetail(line)});
    cleanUp();
}

QCoro::Task<> DownloadJob::run(UpdateCallback onUpdate, ErrorCallback onError) {
    // The registry may drop this job (resume unregisters it) while a step is still running.
    const std::shared_ptr<DownloadJob> keepAlive = weak_from_this().lock();
    while (m_runInProgress)
        co_await qCoro(m_events.get(), &DownloadJobEvents::runEnded);
    m_runInProgress = true;
    co_await runSteps(std::move(onUpdate), std::move(onError));
    m_runInProgress = false;
    Q_EMIT m_events->runEnded();
}

QCoro::Task<> DownloadJob::runSteps(UpdateCallback onUpdate, ErrorCallback onError) {
    m_onUpdate = std::move(onUpdate);
    m_stoppedByErrorLine = false;
    const QString tag = QString::number(m_track);
    const QString ytDlp = m_env.ytDlpPath.isEmpty() ? platform::ytDlpPath() : m_env.ytDlpPath;
    const QString ffmpeg = m_env.ffmpegPath.isEmpty() ? platform::ffmpegPath() : m_env.ffmpegPath;
    const QString jobDir = jobDirectory();

    initShell();
    if (!report(
            {.status = static_cast<qint64>(DownloadStatus::fetching), .errorDetail = QString()})) {
        m_env.registry->remove<CommandRunner>(tag);
        co_return;
    }

    std::optional<QString> unexpected;
    try {
        if (!QDir(jobDir).exists()) {
            QDir().mkpath(jobDir);
            qDebug().noquote()
                << QStringLiteral("Created job directory for %1: %2").arg(m_track).arg(jobDir);
        }

        // --- Metadata -------------------------------------------------------------------------
        std::optional<YdlFile> record = item();
        if (!record) {
            cleanUp();
            co_return;
        }
        QString infoCommand = record->commandInfo;
        if (infoCommand.isEmpty()) {
            infoCommand = command_builder::buildCommandInfo(commandInputs());
            if (!report({.commandInfo = infoCommand})) {
                cleanUp();
                co_return;
            }
        }

        if (m_env.activity)
            m_env.activity->setStage(m_track, JobStage::information);
        std::optional<QString> metadataFailure;
        bool recordGone = false;
        try {
            qDebug().noquote() << "Executing info command: " +
                                      command_line::commandLineForLog(ytDlp, infoCommand);
            co_await runStep(ytDlp, infoCommand);
            QFile meta(jobDir + QStringLiteral("/meta.info.json"));
            if (meta.exists()) {
                if (!meta.open(QIODevice::ReadOnly))
                    throw std::runtime_error(QStringLiteral("Cannot read %1: %2")
                                                 .arg(meta.fileName(), meta.errorString())
                                                 .toStdString());
                recordGone = !report({.metaData = QString::fromUtf8(meta.readAll())});
            }
        } catch (const std::exception &error) {
            metadataFailure = errorText(error);
        }
        if (metadataFailure) {
            qDebug().noquote() << "Error info shell command: " + *metadataFailure;
            if (!metadataFailure->contains(QLatin1String(kKilledByFramework))) {
                co_await logToErrorFile(*metadataFailure);
                if (onError)
                    onError();
            }
            if (m_env.store)
                m_env.store->deleteFile(m_track);
            cleanUp();
            co_return;
        }
        if (recordGone || !(record = item())) {
            cleanUp();
            co_return;
        }

        // --- Cut range ------------------------------------------------------------------------
        const DownloadOptionsMapper options =
            settingMapperFor(m_env.store->getSettingDownload(SettingDownload::kRowId));
        const MediaFacts facts = mediaFacts(*record);
        const qint64 duration = facts.duration;
        const QString start = options.useStartTime ? kWholeMedia : options.startTime;
        const qint64 endSetting = timeToSeconds(options.endTime);
        const QString end = (options.useEndTime || endSetting >= duration || endSetting == 0)
                                ? secondsToHMS(duration)
                                : options.endTime;
        const qint64 startSeconds = timeToSeconds(start);
        const qint64 endSeconds = timeToSeconds(end);
        // Plain media links and some live sites give no duration. Without a cut that is no
        // reason to fail: the whole media is taken and its length measured afterwards.
        const bool wholeMedia = startSeconds == 0 && (options.useEndTime || endSetting == 0);
        const bool unknownLength = duration <= 0 && wholeMedia;
        if (startSeconds >= endSeconds && !unknownLength) {
            co_await logToErrorFile(kStartTimeError);
            report({.status = static_cast<qint64>(DownloadStatus::failed),
                    .error = kStartTimeError,
                    .errorDetail =
                        failure_reason::encode({FailureReason::cutOutsideMedia, kStartTimeError})});
            cleanUp();
            co_return;
        }
        if (!report({.duration = unknownLength ? 0 : endSeconds - startSeconds})) {
            cleanUp();
            co_return;
        }

        // --- Download -------------------------------------------------------------------------
        record = item();
        if (!record) {
            cleanUp();
            co_return;
        }
        if (!hasRoomForDownload(*record)) {
            co_await logToErrorFile(kNoRoomError);
            report(
                {.status = static_cast<qint64>(DownloadStatus::failed),
                 .error = kNoRoomError,
                 .errorDetail = failure_reason::encode({FailureReason::diskFull, kNoRoomError})});
            cleanUp();
            co_return;
        }
        QString downloadCommand = record->commandDownload;
        if (downloadCommand.isEmpty()) {
            downloadCommand = command_builder::buildCommandDownload(commandInputs());
            if (!report({.commandDownload = downloadCommand})) {
                cleanUp();
                co_return;
            }
        }
        if (!m_subscribed) {
            m_subscribed = true;
            m_lines->subscribe([this](const QString &line) {
                // Lines arrive from a process signal; nothing may be thrown back into Qt.
                try {
                    handleOutputLine(line);
                } catch (const std::exception &error) {
                    qWarning().noquote() << "Download job" << m_track
                                         << "could not handle an output line:" << error.what();
                }
            });
        }

        std::optional<QString> downloadFailure;
        QString downloadFailureDetail;
        try {
            qDebug().noquote() << "Executing download command: " +
                                      command_line::commandLineForLog(ytDlp, downloadCommand);
            co_await runStep(ytDlp, downloadCommand);
        } catch (const std::exception &error) {
            downloadFailure = errorText(error);
            downloadFailureDetail = failureDetail(error);
        }
        if (downloadFailure) {
            const QString message =
                QStringLiteral("Error executing shell command: ") + *downloadFailure;
            qDebug().noquote() << message;
            co_await logToErrorFile(message);
            report({.status = static_cast<qint64>(DownloadStatus::failed),
                    .error = kGenericDownloadError,
                    .errorDetail = downloadFailureDetail});
            cleanUp();
            co_return;
        }

        // --- Cut and repackage ----------------------------------------------------------------
        record = item();
        if (!record) {
            cleanUp();
            co_return;
        }
        QString cutCommand = record->commandFormatAndCut;
        if (cutCommand.isEmpty()) {
            cutCommand = command_builder::buildCommandFormatAndCut(commandInputs());
            if (!report({.commandFormatAndCut = cutCommand})) {
                cleanUp();
                co_return;
            }
        }
        // A run cut short by the end of the program leaves its result behind, and ffmpeg
        // refuses to overwrite it (standard input is closed, so it cannot ask).
        for (const QFileInfo &stale :
             QDir(jobDir).entryInfoList({QStringLiteral("output.*")}, QDir::Files))
            QFile::remove(stale.absoluteFilePath());

        std::optional<QString> cutFailure;
        QString cutFailureDetail;
        // The cut's percentage runs against the length it produces, stored as the duration.
        m_cutLength = double(record->duration > 0 ? record->duration : facts.duration);
        m_cutting = true;
        if (m_env.activity)
            m_env.activity->setStage(m_track, JobStage::cutting);
        try {
            qDebug().noquote() << "Executing format and cut command: " +
                                      command_line::commandLineForLog(ffmpeg, cutCommand);
            co_await runStep(ffmpeg, cutCommand);
        } catch (const std::exception &error) {
            cutFailure = errorText(error);
            cutFailureDetail = failureDetail(error);
        }
        m_cutting = false;
        if (cutFailure) {
            qDebug().noquote() << "Error cut shell command: " + *cutFailure;
            co_await logToErrorFile(QStringLiteral("Error cut shell command: ") + *cutFailure);
            report({.status = static_cast<qint64>(DownloadStatus::failed),
                    .error = *cutFailure,
                    .errorDetail = cutFailureDetail});
            cleanUp();
            co_return;
        }

        // --- Move the result ------------------------------------------------------------------
        const QFileInfoList produced =
            QDir(jobDir).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        const auto output =
            std::find_if(produced.cbegin(), produced.cend(), [](const QFileInfo &f) {
                return f.fileName().contains(QLatin1String("output"));
            });
        if (output != produced.cend()) {
            if (m_env.activity)
                m_env.activity->setStage(m_track, JobStage::moving);
            QString moveError;
            const QString moved = moveResult(output->absoluteFilePath(), facts.title, &moveError);
            if (moved.isEmpty()) {
                co_await logToErrorFile(moveError);
                report(
                    {.status = static_cast<qint64>(DownloadStatus::failed),
                     .error = moveError,
                     .errorDetail = failure_reason::encode({FailureReason::diskFull, moveError})});
                cleanUp();
                co_return;
            }
            if (!report(
                    {.path = moved, .title = nameWithoutExtension(QFileInfo(moved).fileName())})) {
                cleanUp();
                co_return;
            }
            qDebug().noquote() << "Moved the result to " + moved;
            if (unknownLength)
                co_await measureDuration(moved);
        }
        report({.status = static_cast<qint64>(DownloadStatus::successful)});
    } catch (const std::exception &error) {
        // Something outside the described failures: a stored command text that cannot be
        // split, a time text that cannot be read, the store failing. The record says what.
        unexpected = errorText(error);
    }
    if (unexpected) {
        qWarning().noquote() << "Download job" << m_track << "failed:" << *unexpected;
        co_await logToErrorFile(*unexpected);
        try {
            report({.status = static_cast<qint64>(DownloadStatus::failed),
                    .error = *unexpected,
                    .errorDetail = failureDetail(*unexpected)});
        } catch (const std::exception &error) {
            qWarning().noquote() << "Could not store the failure of" << m_track << error.what();
        }
    }
    cleanUp();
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

    const Qt::CaseSensitivity cs = platform::isWindows() ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QFileInfoList present = QDir(m_baseDir).entryInfoList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    const bool taken = std::any_of(present.cbegin(), present.cend(), [&](const QFileInfo &f) {
        return f.isFile() && nameWithoutExtension(f.fileName()).compare(stem, cs) == 0;
    });
    if (taken)
        stem += suffix;

    const QString target =
        m_baseDir + platform::pathSeparator() + stem + QLatin1Char('.') + extension;
    QFile::remove(target); // a directory of that name, or nothing: only a stale file goes
    if (QFile::rename(resultFile, target))
        return target;
    // Another volume, or a name the file system still refuses: copy, then fall back to the id.
    if (QFile::copy(resultFile, target))
        return target;
    const QString fallback = m_baseDir + platform::pathSeparator() + QString::number(m_track) +
                             suffix + QLatin1Char('.') + extension;
    if (QFile::rename(resultFile, fallback) || QFile::copy(resultFile, fallback))
        return fallback;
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

QCoro::Task<> DownloadJob::measureDuration(const QString &file) {
    const QString ffmpeg = m_env.ffmpegPath.isEmpty() ? platform::ffmpegPath() : m_env.ffmpegPath;
    const QString ffprobe = QFileInfo(ffmpeg).absoluteDir().filePath(
        platform::isWindows() ? QStringLiteral("ffprobe.exe") : QStringLiteral("ffprobe"));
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
        qDebug().noquote() << "Could not measure" << file << error.what();
        co_return;
    }
    bool ok = false;
    const double seconds = values.value(0).trimmed().toDouble(&ok);
    if (ok && seconds > 0)
        report({.duration = qRound64(seconds)});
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
        qWarning().noquote() << "Cannot write the error log" << file.fileName()
                             << file.errorString();
        co_return;
    }
    file.write(errorLogLine(now.time(), message).toUtf8());
    co_return;
}
