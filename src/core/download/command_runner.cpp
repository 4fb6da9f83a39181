#include "core/download/command_runner.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {
// Enough for the last lines of ffmpeg's or yt-dlp's complaint, small enough to keep per job.
constexpr qsizetype kStderrTailBytes = 8192;
// A killed process is normally gone within milliseconds; the program does not end later than
// this for one that hangs in the kernel.
constexpr int kShutdownWaitMs = 2000;
constexpr int kStderrTailLines = 3;
constexpr char kKilledProperty[] = "reelvaultKilled";

#ifdef Q_OS_LINUX
// The watcher program (reelvault-tool-watch), found once: beside the application, where it is
// installed, or where this tree built it (tests and benchmarks run from the build folder).
// Empty when there is none: the tools then still die with the application, what they started
// may not.
const QByteArray &toolWatcherPath() {
    static const QByteArray path = [] {
        QStringList candidates;
        if (QCoreApplication::instance())
            candidates << QCoreApplication::applicationDirPath() +
                              QStringLiteral("/reelvault-tool-watch");
#ifdef REELVAULT_TOOL_WATCH_INSTALL_PATH
        candidates << QStringLiteral(REELVAULT_TOOL_WATCH_INSTALL_PATH);
#endif
#ifdef REELVAULT_TOOL_WATCH_BUILD_PATH
        candidates << QStringLiteral(REELVAULT_TOOL_WATCH_BUILD_PATH);
#endif
        for (const QString &candidate : std::as_const(candidates)) {
            const QFileInfo info(candidate);
            if (info.isFile() && info.isExecutable())
                return QFile::encodeName(info.absoluteFilePath());
        }
        qWarning().noquote() << "The tool watcher (reelvault-tool-watch) is missing; what a "
                                "tool starts may outlive a crash of the application";
        return QByteArray();
    }();
    return path;
}

// Runs in the child between fork and exec, so it uses raw system calls only (no allocation, no
// locks: the parent may be multithreaded, and Qt starts children with vfork semantics, so this
// child shares the application's memory until it executes the tool).
//
// The tool itself gets the parent-death signal, so it dies with the application even when it
// sits silent on a stalled server. What the tool starts in turn (yt-dlp runs ffmpeg) does not
// inherit that signal; the watcher program, started here in the tool's process group, waits for
// the tool to go and then kills the whole group, taking any such grandchild with it. It is
// started with vfork and exec: a fork here would copy the application's address space and leave
// every page of it copy-on-write for the application.
void tieToApplication(pid_t application, const char *watcher) {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != application)
        ::kill(::getpid(), SIGKILL); // the application is already gone
    if (!watcher)
        return;
    // The tool's process id in decimal, written without the C library's formatting.
    char digits[24];
    char *start = digits + sizeof(digits) - 1;
    *start = '\0';
    pid_t rest = ::getpid();
    do {
        *--start = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    char *const argv[] = {const_cast<char *>(watcher), start, nullptr};
    char *const envp[] = {nullptr};
    const pid_t child = ::vfork();
    if (child != 0)
        return; // the tool (or a failed vfork: the tool then runs unwatched)
    // The watcher holds none of the tool's pipes, or the application would wait for it to see
    // the tool's output end.
    if (::syscall(SYS_close_range, 0U, ~0U, 0U) != 0)
        for (int fd = 0; fd < 4096; ++fd)
            ::syscall(SYS_close, fd);
    ::execve(watcher, argv, envp);
    ::_exit(127);
}
#endif

#ifdef Q_OS_WIN
// One job object for the application's life: every tool is put in it, the tools' own children
// join it by themselves, and closing its last handle (the application ending in any way) kills
// them all.
HANDLE applicationJobObject() {
    static const HANDLE job = [] {
        HANDLE handle = ::CreateJobObjectW(nullptr, nullptr);
        if (!handle)
            return handle;
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        ::SetInformationJobObject(handle, JobObjectExtendedLimitInformation, &limits,
                                  sizeof(limits));
        return handle;
    }();
    return job;
}
#endif
} // namespace

OutputLineSource::OutputLineSource(QObject *parent)
    : QObject(parent) {}

void OutputLineSource::feed(const QByteArray &bytes) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        m_partial.append(bytes.constData() + start, i - start);
        emitLine(m_partial);
        m_partial.clear();
        start = i + 1;
    }
    m_partial.append(bytes.constData() + start, bytes.size() - start);
}

void OutputLineSource::flush() {
    emitLine(m_partial);
    m_partial.clear();
}

void OutputLineSource::emitLine(const QByteArray &raw) {
    if (raw.isEmpty())
        return;
    // A fresh decoder per line: lines are cut on whole bytes, so no state carries over.
    QStringDecoder decoder(QStringDecoder::System);
    const QString line = decoder.decode(raw);
    if (line.isEmpty())
        return;
    if (m_handlers.empty()) {
        m_buffered.append(line);
        return;
    }
    // A handler may subscribe another one or kill the job; iterate over a snapshot.
    const auto handlers = m_handlers;
    for (const auto &handler : handlers)
        handler(line);
}

void OutputLineSource::subscribe(Handler handler) {
    m_handlers.push_back(handler);
    if (m_handlers.size() != 1)
        return;
    const QStringList pending = std::exchange(m_buffered, {});
    for (const QString &line : pending)
        handler(line);
}

CommandRunner::CommandRunner(const QString &workingDirectory, OutputLineSource *output,
                             QObject *parent)
    : QObject(parent)
    , m_workingDirectory(workingDirectory)
    , m_output(output) {}

CommandRunner::~CommandRunner() {
    if (m_process) {
        m_process->disconnect(this);
        kill();
        m_process->waitForFinished(2000);
    }
}

QCoro::Task<> CommandRunner::run(QString program, QStringList arguments) {
    // A killed command may not have been reaped yet when the next one is asked for.
    while (m_process)
        co_await qCoro(this, &CommandRunner::commandFinished);

    auto *process = new QProcess(this);
    m_process = process;

    process->setProgram(program);
    process->setArguments(arguments);
    process->setWorkingDirectory(m_workingDirectory);
    // ffmpeg asks on standard input before overwriting; a closed input makes it answer no at
    // once instead of hanging the job.
    process->setStandardInputFile(QProcess::nullDevice());
    if (!m_environment.isEmpty())
        process->setProcessEnvironment(m_environment);
    process->setProcessChannelMode(QProcess::SeparateChannels);
#if defined(Q_OS_LINUX)
    // Its own process group, so that a kill also reaches the ffmpeg that yt-dlp starts, and
    // tied to this application so that nothing of it outlives a crash.
    const pid_t application = ::getpid();
    const QByteArray &watcher = toolWatcherPath();
    const char *watcherPath = watcher.isEmpty() ? nullptr : watcher.constData();
    process->setChildProcessModifier(
        [application, watcherPath] { tieToApplication(application, watcherPath); });
#elif defined(Q_OS_UNIX)
    // Its own process group, so that a kill also reaches the ffmpeg that yt-dlp starts.
    process->setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
#ifdef Q_OS_WIN
    connect(process, &QProcess::started, this, [process] {
        const HANDLE job = applicationJobObject();
        const HANDLE child = ::OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE,
                                           static_cast<DWORD>(process->processId()));
        if (job && child)
            ::AssignProcessToJobObject(job, child);
        if (child)
            ::CloseHandle(child);
    });
#endif

    // Per command, not per runner: the next command may start before this coroutine resumes.
    bool ended = false;
    bool failedToStart = false;
    int exitCode = 0;
    bool crashed = false;
    QByteArray stderrTail;

    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
        const QByteArray bytes = process->readAllStandardOutput();
        if (m_output)
            m_output->feed(bytes);
    });
    connect(process, &QProcess::readyReadStandardError, this, [this, &stderrTail, process] {
        const QByteArray bytes = process->readAllStandardError();
        stderrTail.append(bytes);
        if (stderrTail.size() > kStderrTailBytes)
            stderrTail.remove(0, stderrTail.size() - kStderrTailBytes);
        if (m_errors)
            m_errors->feed(bytes);
    });
    connect(process, &QProcess::finished, this,
            [&, this, process](int code, QProcess::ExitStatus status) {
                if (ended)
                    return;
                const QByteArray rest = process->readAllStandardOutput();
                if (m_output) {
                    m_output->feed(rest);
                    m_output->flush();
                }
                const QByteArray errorRest = process->readAllStandardError();
                stderrTail.append(errorRest);
                if (m_errors) {
                    m_errors->feed(errorRest);
                    m_errors->flush();
                }
                ended = true;
                exitCode = code;
                crashed = status == QProcess::CrashExit;
                m_process = nullptr;
                Q_EMIT commandFinished(code);
            });
    connect(process, &QProcess::errorOccurred, this, [&, this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || ended)
            return;
        ended = true;
        failedToStart = true;
        m_process = nullptr;
        Q_EMIT commandFinished(-1);
    });

    process->start();
    if (!ended)
        co_await qCoro(this, &CommandRunner::commandFinished);

    const QString errorString = process->errorString();
    const bool killed = process->property(kKilledProperty).toBool();
    if (m_process == process)
        m_process = nullptr;
    process->disconnect(this);
    process->deleteLater();
    m_stderrTail = stderrTail;

    const QString name = QFileInfo(program).fileName();
    if (killed)
        throw CommandError(QStringLiteral("%1: %2 was stopped").arg(kKilledByFramework, name), true,
                           exitCode);
    if (failedToStart)
        throw CommandError(QStringLiteral("Could not start %1: %2").arg(program, errorString),
                           false, -1);
    if (crashed || exitCode != 0)
        throw CommandError(describeFailure(name, exitCode, crashed, standardErrorTail()), false,
                           exitCode);
}

void CommandRunner::kill() {
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_process->setProperty(kKilledProperty, true);
#ifdef Q_OS_UNIX
    const qint64 pid = m_process->processId();
    if (pid > 0 && ::kill(-static_cast<pid_t>(pid), SIGKILL) == 0)
        return;
#endif
    m_process->kill();
}

void CommandRunner::endForShutdown() {
    if (!m_process)
        return;
    m_process->disconnect(this);
    kill();
    m_process->waitForFinished(kShutdownWaitMs);
    // Nothing runs any more; the process object goes with the runner.
    m_process = nullptr;
}

QString CommandRunner::standardErrorTail() const {
    QStringDecoder decoder(QStringDecoder::System);
    const QString text = decoder.decode(m_stderrTail);
    QStringList lines;
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\r\n]")))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines.mid(qMax(0, lines.size() - kStderrTailLines)).join(QStringLiteral(" | "));
}

QString CommandRunner::describeFailure(const QString &program, int exitCode, bool crashed,
                                       const QString &stderrTail) {
    QString message = crashed ? QStringLiteral("%1 crashed").arg(program)
                              : QStringLiteral("%1 exited with code %2").arg(program).arg(exitCode);
    if (!stderrTail.isEmpty())
        message += QStringLiteral(": ") + stderrTail;
    return message;
}
