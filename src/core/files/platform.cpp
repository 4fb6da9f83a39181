/*
 * Keeps the two base directories and a tool preference in plain file-level variables, and builds
 * tool paths from them afresh on each call, so a changed setting affects the next lookup. The
 * variables have no lock, so setters and readers must not run at the same time on different
 * threads. The desktop calls at the end use none of this state: they start a detached or watched
 * opener process, or send a D-Bus call.
 */
#include "core/files/platform.h"
#include "core/util/log_categories.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace platform {
namespace {
QString g_resourceDirectory;
QString g_documentsDirectory;
} // namespace

QString resourceDirectory() {
    return g_resourceDirectory;
}
QString documentsDirectory() {
    return g_documentsDirectory;
}
void setResourceDirectory(const QString &path) {
    g_resourceDirectory = path;
}
void setDocumentsDirectory(const QString &path) {
    g_documentsDirectory = path;
}

// Nothing is awaited here, so the body runs through without a suspension point. Tool paths built
// earlier than this would start from an empty resource directory.
QCoro::Task<> initResourcePath() {
    g_resourceDirectory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    g_documentsDirectory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (g_documentsDirectory.isEmpty())
        g_documentsDirectory = QDir::homePath();
    QDir().mkpath(g_resourceDirectory);
    qCDebug(lcFiles).noquote() << "pathResource: " + g_resourceDirectory;
    qCDebug(lcFiles).noquote() << "pathDocument: " + g_documentsDirectory;
    co_return;
}

bool isWindows() {
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

QChar pathSeparator() {
    return isWindows() ? QLatin1Char('\\') : QLatin1Char('/');
}

QString ytDlpFileName() {
    return isWindows() ? QStringLiteral("yt-dlp.exe") : QStringLiteral("yt-dlp");
}
QString ffmpegFileName() {
    return isWindows() ? QStringLiteral("ffmpeg.exe") : QStringLiteral("ffmpeg");
}

QString executableDirectory() {
    return g_resourceDirectory + pathSeparator() + QStringLiteral("executable");
}

QString installedToolPath(const QString &toolFileName) {
    // With the resource directory "/data", "yt-dlp" gives "/data/executable/yt-dlp". The path is
    // only composed; nothing checks that it exists.
    return executableDirectory() + pathSeparator() + toolFileName;
}

namespace {
bool g_preferSystemTools = false;
}

void setPreferSystemTools(bool prefer) {
    g_preferSystemTools = prefer;
}

bool prefersSystemTools() {
    return g_preferSystemTools;
}

QString resolveTool(const QString &toolFileName) {
    const QString installed = installedToolPath(toolFileName);
    // A preferred tool missing from PATH is no error: the lookup falls through to the normal order
    // below.
    if (g_preferSystemTools) {
        const QString system = QStandardPaths::findExecutable(toolFileName);
        if (!system.isEmpty())
            return system;
    }
    // On Windows this returns without looking at the disk, so callers that need a real file must
    // ask toolIsPresent().
    if (isWindows() || QFileInfo::exists(installed))
        return installed;
    const QString onPath = QStandardPaths::findExecutable(toolFileName);
    return onPath.isEmpty() ? installed : onPath;
}

QString ytDlpPath() {
    return resolveTool(ytDlpFileName());
}
QString ffmpegPath() {
    return resolveTool(ffmpegFileName());
}

bool toolIsPresent(const QString &toolFileName) {
    return QFileInfo::exists(resolveTool(toolFileName));
}

bool openWithDefaultApplication(const QString &pathOrUrl) {
    const QUrl url = QUrl::fromUserInput(pathOrUrl);
#if defined(Q_OS_WIN)
    return QProcess::startDetached(QStringLiteral("explorer"),
                                   {QDir::toNativeSeparators(pathOrUrl)});
#elif defined(Q_OS_MACOS)
    return QProcess::startDetached(QStringLiteral("open"), {url.toString()});
#else
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString()});
#endif
}

void openWithDefaultApplicationChecked(const QString &path, QObject *context,
                                       std::function<void(bool opened)> done) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    const bool opened = openWithDefaultApplication(path);
    // The zero timer delays the answer until control is back in the event loop, so `done` never
    // runs inside this call. Here `opened` says only that the opener process started.
    QTimer::singleShot(0, context, [done, opened] { done(opened); });
#else
    auto *process = new QProcess(context);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // The exit, the start failure and the timer each hold a copy of `answer`, so they share this
    // flag and the first one wins. If the opener exits with 3 after seven seconds, the timer has
    // already answered true and the late false is dropped.
    auto answered = std::make_shared<bool>(false);
    auto answer = [done, answered](bool opened) {
        if (*answered)
            return;
        *answered = true;
        done(opened);
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, answer](QProcess::ProcessError error) {
                         // QProcess emits no finished signal when the start fails, so this case
                         // must answer and clean up itself. A crash emits both signals and is left
                         // to the finished handler.
                         if (error == QProcess::FailedToStart) {
                             answer(false);
                             process->deleteLater();
                         }
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, answer](int exitCode, QProcess::ExitStatus status) {
                         // The exit status is tested as well because a crashed opener has no
                         // meaningful exit code.
                         answer(status == QProcess::NormalExit && exitCode == 0);
                         process->deleteLater();
                     });
    // Some desktops keep the opener running with the application; that is success.
    QTimer::singleShot(5000, process, [answer] { answer(true); });
    process->start(QStringLiteral("xdg-open"), {QUrl::fromLocalFile(path).toString()});
#endif
}

bool revealInFileManager(const QString &path) {
#if defined(Q_OS_WIN)
    return QProcess::startDetached(QStringLiteral("explorer"),
                                   {QStringLiteral("/select,") + QDir::toNativeSeparators(path)});
#else
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // This blocks the calling thread for up to two seconds. An error reply or a timeout leads to
    // the fallback, which opens the parent folder without selecting the file: "/a/b.mp4" opens
    // "/a".
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    return openWithDefaultApplication(QFileInfo(path).absolutePath());
#endif
}

bool kIsWindowEffectsSupported() {
#if defined(Q_OS_WIN) || defined(Q_OS_LINUX) || defined(Q_OS_MACOS)
    return true;
#else
    return false;
#endif
}

} // namespace platform
