/*
 * Manages the download folder: it picks and creates the base directory, derives job directories
 * from record ids, and deletes what a record leaves behind. init() sets the base directory that
 * the listing and the deletion by id depend on. Deletion by id is narrow by design: a recorded
 * file must lie directly in the base directory, and a job directory must carry its marker file.
 * Failures are gathered as text while the remaining files are still tried, so one locked file does
 * not stop the rest.
 */
#include "core/files/file_service.h"

#include "core/files/platform.h"
#include "core/files/trash.h"
#include "core/library/ydl_file.h"
#include "core/registry/service_registry.h"
#include "core/settings/storage_services.h"
#include "core/util/log_categories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace {

// Holds the one shared instance. Being local to the function, it is created on first use and does
// not depend on the order in which static objects are set up.
std::unique_ptr<FileService> &singletonSlot() {
    static std::unique_ptr<FileService> _singleton;
    return _singleton;
}

// Accepts either slash as an existing ending, so a folder that already ends in one does not get a
// second separator.
QString joinPath(const QString &directory, const QString &name) {
    if (directory.endsWith(QLatin1Char('/')) || directory.endsWith(QLatin1Char('\\')))
        return directory + name;
    return directory + platform::pathSeparator() + name;
}

// The names a job writes into its directory: the metadata "meta.info.json", the downloader's
// "input.<ext>" with its partial and intermediate files ("input.mp4.part", "input.f137.mp4"),
// and the transcoder's "output.<ext>".
bool isJobFileName(const QString &name) {
    // The dot is part of each prefix: "input.mp4.part" matches, while "input2.mp4" and
    // "inputs.txt" do not.
    return name.startsWith(QLatin1String("meta.")) || name.startsWith(QLatin1String("input.")) ||
           name.startsWith(QLatin1String("output."));
}

Qt::CaseSensitivity fileNameCase() {
    return platform::isWindows() ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

} // namespace

// Without an earlier setInstance() this builds a service with no settings, which uses the default
// folder. The configured folder therefore applies only if setInstance() runs before the first call
// here.
FileService &FileService::instance() {
    auto &slot = singletonSlot();
    if (!slot)
        slot = _internal(nullptr);
    return *slot;
}

std::unique_ptr<FileService> FileService::_internal(const StorageService *settings) {
    auto service = std::make_unique<FileService>();
    QString path;
    if (settings)
        path = settings->downloadPath();
    else
        qCWarning(lcFiles) << "FileService: no settings store given; using the default folder";
    // Start-up does not wait for the folder: a folder that cannot be created is reported by
    // init() and the program still starts.
    service->init(path);
    return service;
}

// Replacing the service destroys the old one, so references obtained from instance() before this
// call must not be used afterwards.
void FileService::setInstance(std::unique_ptr<FileService> service) {
    singletonSlot() = std::move(service);
}

void FileService::resetInstance() {
    singletonSlot().reset();
}

QString FileService::defaultDownloadFolder() {
    QString documents = platform::documentsDirectory();
    if (documents.isEmpty())
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return joinPath(documents, QStringLiteral("Reelvault"));
}

bool FileService::init(const QString &path) {
    qCDebug(lcFiles).noquote() << QStringLiteral("FileService init path: ") + path;
    // The path is stored before the folder is created and stays set when that fails, so later
    // calls keep working with the chosen path.
    m_baseDir = path.isEmpty() ? defaultDownloadFolder() : path;
    if (createDirectory(m_baseDir))
        return true;
    qCWarning(lcFiles).noquote() << "Cannot create the download folder" << m_baseDir;
    return false;
}

bool FileService::createDirectory(const QString &path) {
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir())
        return true;
    // mkpath() also creates missing parent directories.
    return QDir().mkpath(path);
}

// Only builds the path, id 42 giving "42" under the base directory; nothing is created or checked.
QString FileService::jobDirectory(qint64 id) const {
    return joinPath(m_baseDir, QString::number(id));
}

QString FileService::ytDlpWinexe() {
    return platform::ytDlpPath();
}
QString FileService::ffmpegPathWinexe() {
    return platform::ffmpegPath();
}
QString FileService::ytDlpInstallPath() {
    return platform::installedToolPath(platform::ytDlpFileName());
}
QString FileService::ffmpegInstallPath() {
    return platform::installedToolPath(platform::ffmpegFileName());
}

bool FileService::isExistFile(const QString &path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool FileService::deleteFile(const QString &path, QString *error) {
    qCDebug(lcFiles).noquote() << QStringLiteral("delete file: ") + path;
    if (path.isEmpty())
        return true;
    // A missing file counts as success, so deleting the same path twice is no error. isFile()
    // follows links, which is why isSymLink() is asked separately: a link whose target is gone is
    // still removed.
    const QFileInfo info(path);
    // A link is removed itself, never what it points to; a directory is not a file.
    if (!info.isSymLink() && !info.isFile())
        return true;
    QFile file(path);
    if (file.remove())
        return true;
    if (error)
        *error = path + QStringLiteral(": ") + file.errorString();
    return false;
}

QStringList FileService::subtitleFilesOf(const QString &subtitleFiles) {
    QStringList paths;
    // Text that does not parse yields an empty document and so an empty list. Entries that are not
    // text or are empty are passed over without an error.
    for (const QJsonValue &path : QJsonDocument::fromJson(subtitleFiles.toUtf8()).array())
        if (path.isString() && !path.toString().isEmpty())
            paths.append(path.toString());
    return paths;
}

bool FileService::deleteSubtitleFiles(const QString &resultPath, const QString &subtitleFiles,
                                      QString *error, bool toTrash) {
    if (resultPath.isEmpty())
        return true;
    const QFileInfo result(resultPath);
    // For "clip.mp4" the prefix is "clip.", which fits "clip.en.srt" but not "clip2.en.srt". Only
    // the last extension is dropped, so "my.clip.mp4" gives "my.clip.".
    const QString prefix = result.completeBaseName() + QLatin1Char('.');
    QStringList failures;
    for (const QString &path : subtitleFilesOf(subtitleFiles)) {
        const QFileInfo file(path);
        // The stored list alone is not enough to delete a file: it must sit beside the result and
        // share its prefix. The result itself passes both tests, so it is excluded by name.
        if (file.absolutePath() != result.absolutePath() || !file.fileName().startsWith(prefix) ||
            file.fileName() == result.fileName()) {
            qCDebug(lcFiles).noquote()
                << "Keeping" << path << "(not a subtitle of" << resultPath << ")";
            continue;
        }
        QString failure;
        if (!(toTrash ? trash::moveFileToTrash(path, &failure) : deleteFile(path, &failure)))
            failures.append(failure);
    }
    if (failures.isEmpty())
        return true;
    if (error)
        *error = failures.join(QLatin1Char('\n'));
    return false;
}

QStringList FileService::listFiles() const {
    QStringList paths;
    if (m_baseDir.isEmpty())
        return paths;
    const QDir dir(m_baseDir);
    if (!dir.exists())
        return paths;
    // Hidden and system entries and subdirectories are included, sorted by name.
    const QStringList names = dir.entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names)
        paths.append(joinPath(m_baseDir, name));
    return paths;
}

// A link to a directory is refused even when its target has the marker, so cleaning does not reach
// through it into another place.
bool FileService::isJobDirectory(const QString &path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() &&
           QFileInfo(QDir(path).filePath(QLatin1StringView(kJobDirectoryMarker))).isFile();
}

bool FileService::isDirectlyInDownloadFolder(const QString &path) const {
    if (path.isEmpty() || m_baseDir.isEmpty())
        return false;
    // Cleaning resolves ".." before the parent is taken: "sub/../a.mp4" under the base counts as
    // directly inside it, "../a.mp4" does not.
    const QFileInfo info(QDir::cleanPath(QDir::fromNativeSeparators(path)));
    if (!info.isAbsolute() || info.fileName().isEmpty())
        return false;
    // The parent is resolved, not the file itself, so the file may already be gone and a link is
    // judged by where it lies.
    const QString parent = QDir(info.absolutePath()).canonicalPath();
    const QString base = QDir(m_baseDir).canonicalPath();
    // canonicalPath() is empty for a folder that does not exist. Without the first test, two
    // missing folders would compare as equal.
    return !base.isEmpty() && parent.compare(base, fileNameCase()) == 0;
}

// Deletes the recorded file, then the job directories of the id. Files kept on purpose are logged
// but are not failures, so the result is still true.
bool FileService::deleteFileWithId(qint64 id, const QString &recordPath, const PathInUse &pathInUse,
                                   QString *error) {
    // Id 0 is a record that was never stored; nothing in the folder can belong to it.
    if (id <= 0 || m_baseDir.isEmpty())
        return true;
    QStringList failures;
    QString failure;

    if (!recordPath.isEmpty()) {
        if (!isDirectlyInDownloadFolder(recordPath)) {
            qCDebug(lcFiles).noquote() << "deleteFileWithId: keeping" << recordPath
                                       << "(not directly in the download folder)";
        } else if (pathInUse && pathInUse(recordPath)) {
            qCDebug(lcFiles).noquote()
                << "deleteFileWithId: keeping" << recordPath << "(another record uses it)";
        } else if (!deleteFile(recordPath, &failure)) {
            failures.append(failure);
        }
    }

    // "<id>" and the "<id>_<n>" a job used when that was taken: each only when a job made it.
    // A folder of that name without the marker is the user's, whatever names its files have.
    const QString job = jobDirectory(id);
    // With id 42 the candidates are "42", "42_1", "42_2" and so on, up to kJobDirectoryAttempts
    // names in all. Gaps do not end the search, because an earlier directory may already have been
    // removed.
    for (int suffix = 0; suffix < kJobDirectoryAttempts; ++suffix) {
        const QString candidate =
            suffix == 0 ? job : job + QLatin1Char('_') + QString::number(suffix);
        if (isJobDirectory(candidate))
            cleanJobDirectory(candidate, &failures);
    }

    if (failures.isEmpty())
        return true;
    if (error)
        *error = failures.join(QLatin1Char('\n'));
    qCWarning(lcFiles).noquote() << "deleteFileWithId" << id << "left files behind:" << failures;
    return false;
}

void FileService::cleanJobDirectory(const QString &path, QStringList *failures) const {
    QDir dir(path);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QString failure;
    for (const QFileInfo &entry : entries) {
        // The marker is deleted along with the job's own files, since it would otherwise keep the
        // directory from becoming empty. Other names are left in place.
        if (entry.isDir() || (!isJobFileName(entry.fileName()) &&
                              entry.fileName() != QLatin1StringView(kJobDirectoryMarker)))
            continue;
        if (!deleteFile(entry.filePath(), &failure))
            failures->append(failure);
    }
    // The directory goes only when nothing is left in it, hidden entries and subdirectories
    // included. One that still holds other files is kept and is not reported as a failure.
    if (dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System) &&
        !QDir().rmdir(path))
        failures->append(path + QStringLiteral(": cannot remove the directory"));
}

bool FileService::deleteFileWithId(const YdlFile &record, const PathInUse &pathInUse,
                                   QString *error) {
    return deleteFileWithId(record.id, record.path, pathInUse, error);
}

bool FileService::showFinderInDirectory(const QString &path) {
    qCDebug(lcFiles).noquote() << QStringLiteral("check show in folder in win: ") + path;
    if (platform::revealInFileManager(path))
        return true;
    qCDebug(lcFiles).noquote() << "Could not show" << path << "in the file manager";
    return false;
}
