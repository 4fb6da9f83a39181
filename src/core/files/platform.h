#pragma once
// What differs between the platforms Reelvault runs on: the per-user directories, the path
// separator written into command texts, the tools' file names and where they are found, and
// handing a file to the desktop (reveal it, open it). Everything else asks here.

#include <QChar>
#include <QString>

#include <functional>

class QObject;

#include <QCoro/QCoroTask>

namespace platform {

// The per-user application-support directory (database, settings, tools, error logs) and the
// user's documents directory. Empty until initResourcePath() (or a test) sets them.
QString resourceDirectory();
QString documentsDirectory();
void setResourceDirectory(const QString &path);
void setDocumentsDirectory(const QString &path);

// Sets both directories from the platform's well-known locations, creating the resource
// directory, and writes the two debug lines "pathResource: ..." and "pathDocument: ...".
QCoro::Task<> initResourcePath();

// The separator used in paths that go into command texts: '\' on Windows, '/' elsewhere.
QChar pathSeparator();
bool isWindows();

// "yt-dlp.exe"/"ffmpeg.exe" on Windows, "yt-dlp"/"ffmpeg" elsewhere.
QString ytDlpFileName();
QString ffmpegFileName();

// <resource>/executable, and the installed location of a tool inside it.
QString executableDirectory();
QString installedToolPath(const QString &toolFileName);

// The tool that will actually run: the installed one when present; off Windows, when it is
// missing, the one found on PATH; otherwise the installed path (which then does not exist).
// With "use the system's tools" set, a tool on PATH wins over the installed copy.
QString resolveTool(const QString &toolFileName);
void setPreferSystemTools(bool prefer);
bool prefersSystemTools();
QString ytDlpPath();
QString ffmpegPath();
// True when resolveTool() finds a file that exists.
bool toolIsPresent(const QString &toolFileName);

// Shows the file selected in the platform's file manager. Windows: explorer /select,<path>;
// elsewhere the freedesktop FileManager1 interface, falling back to opening the folder.
bool revealInFileManager(const QString &path);
// Opens a file or a web address with the system's default application.
bool openWithDefaultApplication(const QString &pathOrUrl);
// Like openWithDefaultApplication, and tells `done` (on the event loop, with `context` alive)
// whether the system found an application: off Windows and macOS the opener's exit status says
// so (xdg-open answers 3 or 4 when no application handles the type). An opener still running
// after a few seconds counts as success.
void openWithDefaultApplicationChecked(const QString &path, QObject *context,
                                       std::function<void(bool opened)> done);

// True on Windows, Linux and macOS.
bool kIsWindowEffectsSupported();

} // namespace platform
