#pragma once
// Owns the download folder (where finished items land and jobs keep their directories), the tool
// paths and the program's small file operations. One instance per process, which start-up makes
// from the settings and hands to the pages, their state and menus.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class StorageService;
class YdlFile;

class FileService final {
public:
    // The process-wide instance (`_singleton`), for start-up and the page router to hand out;
    // made with the default folder when start-up has not set it.
    static FileService &instance();
    // Makes the instance the way start-up does: reads the download path (stored as `pathDonwload`)
    // from `settings` and calls init() with it ("" selects the default folder). Without a
    // settings store it logs a warning and uses the default folder.
    static std::unique_ptr<FileService> _internal(const StorageService *settings);
    // For tests: replace the instance, or drop it (the next instance() call makes a new one).
    static void setInstance(std::unique_ptr<FileService> service);
    static void resetInstance();

    // A service whose download folder is not set yet; call init().
    FileService() = default;
    FileService(const FileService &) = delete;
    FileService &operator=(const FileService &) = delete;

    // The documents directory, the platform separator and "Reelvault".
    static QString defaultDownloadFolder();

    // Sets the download folder ("" = the default) at once, then creates it with its parents.
    // Answers false when the folder cannot be created; the folder is still the new one then.
    bool init(const QString &path);
    static bool createDirectory(const QString &path);

    // The file that marks a job directory as made by a job; a directory without it is never
    // used or removed by a job.
    static constexpr char kJobDirectoryMarker[] = ".reelvault-job";
    // When "<id>" is taken, a job works in "<id>_1", "<id>_2", ...: this many names in all.
    static constexpr int kJobDirectoryAttempts = 100;

    // `_baseDir`: the current download folder.
    QString baseDir() const { return m_baseDir; }
    // A job's temporary directory: the download folder, the separator and the record id.
    QString jobDirectory(qint64 id) const;

    // The tool programs as they will run: the installed copy in <resource>/executable or, off
    // Windows when none is installed, the one on PATH (which counts as present).
    static QString ytDlpWinexe();
    static QString ffmpegPathWinexe();
    // Where the installer puts them (always inside <resource>/executable).
    static QString ytDlpInstallPath();
    static QString ffmpegInstallPath();

    // True for an existing file; false for a directory or nothing.
    static bool isExistFile(const QString &path);
    // Removes the file at `path` (any path: records made before the user changed the download
    // folder keep their old location). A missing file, an empty path and a directory are left
    // alone and are no error. Answers false, with the reason in `error`, when the file exists
    // but cannot be removed.
    static bool deleteFile(const QString &path, QString *error = nullptr);
    // The subtitle files a record names (YdlFile::subtitleFiles, a JSON array of paths).
    static QStringList subtitleFilesOf(const QString &subtitleFiles);
    // Removes the subtitle files of a record whose result is `resultPath`: only those that sit
    // beside the result and carry its name ("<result name>.<language>.<format>"), so a damaged
    // record cannot name another file. Answers false, with the reasons in `error`, when one
    // exists but cannot be removed. `toTrash` moves them to the trash with their video instead of
    // erasing them.
    static bool deleteSubtitleFiles(const QString &resultPath, const QString &subtitleFiles,
                                    QString *error = nullptr, bool toTrash = false);
    // Every entry (files and directories) directly inside the download folder; empty when the
    // folder does not exist.
    QStringList listFiles() const;

    // Answers whether some other record still uses a given file path.
    using PathInUse = std::function<bool(const QString &path)>;

    // Removes what the (already deleted) record `id` left in the download folder, and nothing
    // else. The rule goes by what the job and the record say, never by digits in a name:
    //  1. the record's result file `recordPath`, but only when it is a file directly inside the
    //     download folder and `pathInUse` (when given) does not report it used by another
    //     record. A path anywhere else (an earlier download folder, a sub-directory, "..") is
    //     not touched here; callers that mean to remove it call deleteFile() themselves.
    //  2. the job directory "<download folder>/<id>" (exactly the decimal id), but only a real
    //     directory (not a link) holding the job's marker: the files the job writes there
    //     ("meta.*", "input.*", "output.*", which covers the downloader's partial files, and
    //     the marker); then the directory itself when that left it empty. Anything else in it
    //     is the user's and stays, and so does the directory. A directory of that name without
    //     the marker is the user's and is not touched at all.
    //  3. the same for each "<id>_<n>" a job used because "<id>" was taken, by the same rule.
    // Answers false, with the reasons in `error`, when something of the record could not be
    // removed; everything removable has been removed then.
    bool deleteFileWithId(qint64 id, const QString &recordPath = {},
                          const PathInUse &pathInUse = {}, QString *error = nullptr);
    bool deleteFileWithId(const YdlFile &record, const PathInUse &pathInUse = {},
                          QString *error = nullptr);

    // A directory a job made: a real directory (not a link) holding the job's marker.
    static bool isJobDirectory(const QString &path);

    // Shows the file selected in the system's file manager (Windows: explorer /select,<path>).
    // A failure is logged and otherwise ignored; answers whether the file manager was reached.
    static bool showFinderInDirectory(const QString &path);

private:
    bool isDirectlyInDownloadFolder(const QString &path) const;
    // Removes the job's files from one job directory, then the directory when that emptied it.
    void cleanJobDirectory(const QString &path, QStringList *failures) const;

    QString m_baseDir;
};
