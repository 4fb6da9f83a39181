/*
 * Brings a tool's zip archive onto the disk and unpacks it in two separate steps. download()
 * streams the body through a size limit and a SHA-256 hash into a save file;
 * handleDownloadSuccess() later scans the same directory and passes each archive to unzipFile().
 * The directory is the link between the two, so different objects can do them. Unpacking runs on a
 * worker thread, whose error text unzipFile() turns into an InstallError.
 */
#include "core/tools/download_yt_ydl.h"

#include "core/files/platform.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

namespace {

constexpr int kStallTimeoutMs = 60000;

QString joinPath(const QString &directory, const QString &name) {
    return directory + platform::pathSeparator() + name;
}

bool isToolFileName(const QString &name) {
    static const QStringList tools{QStringLiteral("yt-dlp"), QStringLiteral("ffmpeg"),
                                   QStringLiteral("yt-dlp.exe"), QStringLiteral("ffmpeg.exe")};
    return tools.contains(name);
}

// The nearest existing ancestor of `path` (or the path itself), resolved through every symbolic
// link, must lie inside the (canonical) target. A dangling link resolves to nothing and is
// refused as well.
bool landsInside(const QString &canonicalTarget, const QString &path) {
    // canonicalFilePath() yields nothing for a path that does not exist yet, so the loop climbs to
    // something that does. With target /t/executable and a new a/b.txt, the probe goes from
    // a/b.txt to a to /t/executable, which equals the target and passes.
    QString probe = QDir::cleanPath(path);
    for (;;) {
        const QFileInfo info(probe);
        // exists() follows links and is false for a dangling one; without isSymLink() the climb
        // would step past the link and judge its parent instead.
        if (info.exists() || info.isSymLink())
            break;
        const QString parent = info.absolutePath();
        if (parent == probe)
            return false;
        probe = parent;
    }
    const QString canonical = QFileInfo(probe).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    // The added separator keeps a sibling such as /t/executable2 from matching /t/executable by
    // its prefix.
    return canonical == canonicalTarget || canonical.startsWith(canonicalTarget + QLatin1Char('/'));
}

// Runs on a worker thread and returns an error text, empty on success. The first error ends the
// run, and entries written before it stay on disk.
QString unzipBlocking(const QString &archivePath, const QString &targetDirectory) {
    if (!QDir().mkpath(targetDirectory))
        return QStringLiteral("cannot create directory %1").arg(targetDirectory);
    const QString canonicalTarget = QFileInfo(targetDirectory).canonicalFilePath();

    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip))
        return QStringLiteral("%1 is not a readable zip archive (error %2)")
            .arg(archivePath)
            .arg(zip.getZipError());

    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return QStringLiteral("cannot read an entry of %1").arg(archivePath);
        const QString name = info.name;
        if (name.isEmpty() || isUnsafeEntryName(name)) {
            qWarning().noquote() << "skipping unsafe archive entry:" << name;
            continue;
        }
        if (info.isSymbolicLink()) {
            qWarning().noquote() << "skipping symbolic link entry:" << name;
            continue;
        }
        const QString path = joinPath(targetDirectory, name);
        // The name check above looks at text alone; this one looks at the disk, where a directory
        // in the path may already be a link to elsewhere.
        if (!landsInside(canonicalTarget, path)) {
            qWarning().noquote() << "skipping entry that leaves the target through a link:" << name;
            continue;
        }
        if (name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'))) {
            if (!QDir().mkpath(path))
                return QStringLiteral("cannot create directory %1").arg(path);
            continue;
        }

        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot open entry %1 of %2").arg(name, archivePath);
        // The whole entry is held in memory so that its CRC is known before an existing file is
        // replaced.
        const QByteArray content = entry.readAll();
        entry.close();
        // Closing the entry checks its CRC: a damaged entry is an error, not a short file.
        if (entry.getZipError() != UNZ_OK)
            return QStringLiteral("entry %1 of %2 is damaged (error %3)")
                .arg(name, archivePath)
                .arg(entry.getZipError());

        if (QFileInfo::exists(path)) {
            qDebug() << "Ghi đè nếu tệp đã tồn tại";
        } else {
            qDebug() << "Ghi đè nếu tệp chưa tồn tại";
            if (!QDir().mkpath(QFileInfo(path).absolutePath()))
                return QStringLiteral("cannot create directory for %1").arg(path);
        }
        // Replacing through a save file also works for an executable that is still mapped.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() ||
            !out.commit())
            return QStringLiteral("cannot write %1: %2").arg(path, out.errorString());

        if (!platform::isWindows()) {
            const QFile::Permissions stored = info.getPermissions();
            const bool storedExecutable =
                stored & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
            // An archive may store no Unix permissions, so a tool is also recognised by its name,
            // but only at the top level: ffmpeg gets the bits, while bin/ffmpeg gets them only if
            // stored as executable.
            const bool topLevelTool = !name.contains(QLatin1Char('/')) && isToolFileName(name);
            if (storedExecutable || topLevelTool) {
                QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOwner |
                                                QFile::ExeOwner | QFile::ExeUser |
                                                QFile::ReadGroup | QFile::ExeGroup |
                                                QFile::ReadOther | QFile::ExeOther);
            }
        }
    }
    // goToNextFile() returns false both after the last entry and on an error; the error code tells
    // a complete run from a broken listing.
    if (zip.getZipError() != UNZ_OK)
        return QStringLiteral("cannot list %1 (error %2)").arg(archivePath).arg(zip.getZipError());
    return {};
}

} // namespace

bool isUnsafeEntryName(const QString &name) {
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return true;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter())
        return true;
    // Both separators count on every platform. a/../b splits into a, .. and b and is refused,
    // while a..b is one step and passes.
    const QStringList steps = name.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return steps.contains(QStringLiteral(".."));
}

DownloadYtYdl::DownloadYtYdl(QString baseDirectory)
    : m_baseDirectory(std::move(baseDirectory)) {}

DownloadYtYdl::~DownloadYtYdl() {
    delete m_network;
}

QString DownloadYtYdl::executableDirectory() const {
    return joinPath(m_baseDirectory, QStringLiteral("executable"));
}

// Parameters are taken by value because the coroutine goes on using them after it suspends, when a
// caller's references might be gone. The order matters: URL and digest are checked before the disk
// or network is touched, and the commit comes after every other check.
QCoro::Task<> DownloadYtYdl::download(ProgressCallback progress, QString toolFileName, QString url,
                                      QString expectedSha256) {
    m_url = url;
    const auto fail = [](const QString &error) {
        qWarning().noquote().nospace() << "Dowload executable Error: " << error;
        throw InstallError(error);
    };
    const QUrl source(url);
    if (!source.isValid() || source.scheme() != QLatin1String("https") || source.host().isEmpty())
        fail(QStringLiteral("refusing a download URL that is not https: %1").arg(url));
    const QByteArray expected = expectedSha256.trimmed().toLower().toLatin1();
    if (expected.isEmpty())
        fail(QStringLiteral("no digest published for %1; refusing it").arg(toolFileName));

    const QString directory = executableDirectory();
    qDebug().noquote().nospace() << "dir: " << directory;
    if (!QDir().mkpath(directory))
        fail(QStringLiteral("cannot create directory %1").arg(directory));
    const QString archive = joinPath(directory, toolFileName + QStringLiteral(".zip"));
    qDebug().noquote().nospace() << "file: " << archive;
    // The body goes straight into a temporary file next to the archive, which only replaces the
    // archive once the whole body is in and its digest matches; until then (and on any failure)
    // the temporary file is removed and an older archive stays as it was.
    QSaveFile file(archive);
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("cannot write %1: %2").arg(archive, file.errorString()));

    if (!m_network)
        m_network = new QNetworkAccessManager();
    QNetworkRequest request(source);
    // Aborts a transfer that stops moving (not a slow one): the splash screen would otherwise
    // wait forever on a dead connection.
    request.setTransferTimeout(kStallTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    // The coroutine may resume from inside the reply's finished signal, where the reply must not
    // be deleted directly; deleteLater() waits for the event loop.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> replyGuard(
        reply, [](QNetworkReply *r) { r->deleteLater(); });

    qint64 received = 0;
    qint64 total = kDefaultTotal;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Why the transfer was aborted by us; empty while it runs or when the network failed.
    QString refusal;

    // Called for each readyRead and once more after the end. The first test makes it do nothing
    // after a refusal, since abort() can emit further signals and the last call still comes.
    const auto takeBlock = [&] {
        if (!refusal.isEmpty() || reply->bytesAvailable() <= 0)
            return;
        bool ok = false;
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && declared != -1 && declared != 0)
            total = declared;
        if (ok && declared > m_maxArchiveBytes) {
            refusal = QStringLiteral("%1 is %2 bytes, more than the %3 bytes allowed; refusing it")
                          .arg(toolFileName)
                          .arg(declared)
                          .arg(m_maxArchiveBytes);
            reply->abort();
            return;
        }
        if (progress)
            progress(received, total);
        // Asks for one byte beyond the limit, so an overlong body is noticed without reading it
        // all. With a limit of 10 and 8 received, up to 3 bytes are read, and 11 > 10 refuses it.
        const QByteArray block = reply->read(m_maxArchiveBytes - received + 1);
        received += block.size();
        if (received > m_maxArchiveBytes) {
            refusal = QStringLiteral("%1 is more than the %2 bytes allowed; refusing it")
                          .arg(toolFileName)
                          .arg(m_maxArchiveBytes);
            reply->abort();
            return;
        }
        hash.addData(block);
        if (file.write(block) != block.size()) {
            refusal = QStringLiteral("cannot write %1: %2").arg(archive, file.errorString());
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, takeBlock);
    // The finished signal comes once; awaiting it on a reply that is already done would never
    // resume.
    if (!reply->isFinished()) {
        auto finished = qCoro(reply, &QNetworkReply::finished);
        co_await finished;
    }
    takeBlock(); // anything that arrived together with the end of the transfer

    // Tested before reply->error(), because abort() sets a cancelled error there that would hide
    // the real reason.
    if (!refusal.isEmpty())
        fail(refusal);
    if (reply->error() != QNetworkReply::NoError)
        fail(reply->errorString());
    // Full progress is reported before the digest is compared, so it does not mean the archive was
    // accepted.
    if (progress)
        progress(total, total);

    // The archive is code that will run: it must be exactly what the update service published.
    const QByteArray actual = hash.result().toHex();
    if (actual != expected)
        fail(QStringLiteral("digest of %1 does not match (got %2, expected %3); refusing it")
                 .arg(toolFileName, QString::fromLatin1(actual), QString::fromLatin1(expected)));
    if (!file.commit())
        fail(QStringLiteral("cannot write %1: %2").arg(archive, file.errorString()));
}

QCoro::Task<> DownloadYtYdl::handleDownloadSuccess() {
    const QString directory = executableDirectory();
    // The list is taken before anything is unpacked, so a .zip with a new name that comes out of
    // an archive is not unpacked in this run.
    const QFileInfoList entries = QDir(directory).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile() ||
            !entry.fileName().endsWith(QLatin1String(".zip")))
            continue;
        const QString archive = joinPath(directory, entry.fileName());
        QCoro::Task<> unpacking = unzipFile(archive, directory);
        co_await unpacking;
        qDebug().noquote().nospace() << "delete file: " << archive;
        // Reached only when unpacking did not throw: a failed archive stays, and those after it in
        // the list are not tried. One that cannot be deleted is an error, because the next run
        // would unpack it again.
        if (QFile::exists(archive) && !QFile::remove(archive))
            throw InstallError(QStringLiteral("cannot delete %1").arg(archive));
    }
}

QCoro::Task<> unzipFile(QString archivePath, QString targetDirectory) {
    qDebug() << "Unzip file";
    QFuture<QString> unpacking = QtConcurrent::run(unzipBlocking, archivePath, targetDirectory);
    const QString error = co_await unpacking;
    if (!error.isEmpty())
        throw InstallError(error);
}
