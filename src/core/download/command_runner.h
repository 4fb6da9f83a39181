#pragma once
// Runs the external tools of a job (yt-dlp, ffmpeg) one command at a time, without a shell, and
// streams their standard output as text lines. Owned by a download job (DownloadJob), which
// registers it under the record id so that pause and delete can kill the running command.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <stdexcept>

class QProcess;

// The text that marks an error raised because the command was killed on purpose (pause,
// delete, an error line). Callers test for it to tell a kill from a failure of the tool.
inline constexpr char kKilledByFramework[] = "Killed by framework";

// A command that could not start, ended with a non-zero exit code, crashed or was killed.
class CommandError final : public std::runtime_error {
public:
    CommandError(const QString &message, bool killed, int exitCode)
        : std::runtime_error(message.toStdString())
        , m_message(message)
        , m_killed(killed)
        , m_exitCode(exitCode) {}
    QString message() const { return m_message; }
    bool killed() const { return m_killed; }
    int exitCode() const { return m_exitCode; }

private:
    QString m_message;
    bool m_killed;
    int m_exitCode;
};

// Turns the bytes of a program's standard output into text lines: cut at every carriage return
// and every line feed (yt-dlp separates its progress updates by CR alone), empty lines dropped,
// each line decoded with the system's code page. Lines wait in a buffer until the first
// subscriber arrives, so a handler subscribed late still sees everything written before.
class OutputLineSource final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QString &line)>;

    explicit OutputLineSource(QObject *parent = nullptr);

    void feed(const QByteArray &bytes);
    // Delivers a last line that had no terminator (the program ended).
    void flush();

    // Adds a handler. The first one receives the buffered lines at once, in order.
    void subscribe(Handler handler);
    bool hasSubscriber() const { return !m_handlers.empty(); }

private:
    void emitLine(const QByteArray &raw);

    QByteArray m_partial;
    QStringList m_buffered;
    std::vector<Handler> m_handlers;
};

class CommandRunner final : public QObject {
    Q_OBJECT
public:
    // Commands run in `workingDirectory`; their standard output goes to `output` (may be null).
    explicit CommandRunner(const QString &workingDirectory, OutputLineSource *output = nullptr,
                           QObject *parent = nullptr);
    ~CommandRunner() override;

    QString workingDirectory() const { return m_workingDirectory; }
    // Standard error of the commands also goes, as lines, to `errors` (may be null). The last
    // few KB are kept for the failure message either way.
    void setErrorOutput(OutputLineSource *errors) { m_errors = errors; }
    // The environment of the commands started from now on; an empty one (the default) means
    // the program's own.
    void setEnvironment(const QProcessEnvironment &environment) { m_environment = environment; }

    // Runs `program` with `arguments` and completes when it has ended. Standard input is closed.
    // Throws CommandError when the program cannot start, exits with a non-zero code, crashes or
    // is killed; a kill's message contains kKilledByFramework.
    QCoro::Task<> run(QString program, QStringList arguments);

    // Kills the running command with the kill signal (a polite request could be ignored while
    // ffmpeg waits on a prompt). With nothing running it does nothing.
    void kill();
    bool isRunning() const { return m_process != nullptr; }
    // Ends the running command for good because the program ends, and waits until it is gone.
    // Its end is not reported to the waiting job: the job would record a failure and remove the
    // job directory that the next start resumes from. The job never runs on after this.
    void endForShutdown();

    // The last lines the most recent command wrote to its standard error (at most a few KB).
    QString standardErrorTail() const;

    // The message of a failed command: what ended it and what it said last on standard error.
    static QString describeFailure(const QString &program, int exitCode, bool crashed,
                                   const QString &stderrTail);

Q_SIGNALS:
    void commandFinished(int exitCode);

private:
    QString m_workingDirectory;
    QPointer<OutputLineSource> m_output;
    QPointer<OutputLineSource> m_errors;
    QProcess *m_process = nullptr;
    QByteArray m_stderrTail;
    QProcessEnvironment m_environment;
};
