/*
 * Fetches a release of a managed tool, checks it and puts it in the tools folder, keeping the
 * files it replaces in a "previous" subfolder that usePrevious() can swap back. install() runs the
 * whole path as one coroutine: listing, digest list, optional signature, download, digest
 * comparison, unpacking, then placeFiles() and the manifest. Current files stay untouched until
 * the digest has matched and the program has been found in a staging folder inside the tools
 * folder. m_busy admits one install at a time and also blocks usePrevious(), while m_cancelled and
 * m_reply let cancel() reach a running one. Failures inside an install travel as ToolInstallError,
 * whose ToolFailure holds a kind for the user's message and a detail for the log.
 */
#include "core/tools/tool_installer.h"

#include "core/tools/signature_check.h"
#include "core/tools/update_check.h"
#include "core/util/log_categories.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroProcess>
#include <QCoro/QCoroSignal>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <filesystem>

namespace {

// Qt applies this limit to silence, not to the whole transfer: a large file may take far longer
// than 60 s as long as bytes keep arriving.
constexpr int kStallTimeoutMs = 60000;
// Listings, digest lists and signatures are small; anything bigger is not one.
constexpr qint64 kMaxSmallBytes = 8ll * 1024 * 1024;
// Ten minutes for tar to finish; unlike the stall limit, this one bounds the whole run.
constexpr int kUnpackTimeoutMs = 10 * 60 * 1000;

// Inside a coroutine the exception is kept and rethrown where the caller awaits the task, so the
// locals of each step, install()'s cleanup among them, are destroyed on the way out.
[[noreturn]] void fail(ToolFailure::Kind kind, const QString &detail, int status = 0,
                       const QDateTime &retryAt = {}) {
    ToolFailure failure;
    failure.kind = kind;
    failure.detail = detail;
    failure.httpStatus = status;
    failure.retryAt = retryAt;
    qCWarning(lcTools).noquote() << "tool install:" << detail;
    throw ToolInstallError(failure);
}

// What an answer that ended says about the server, or nothing when it is a success.
std::optional<ToolFailure> failureOf(QNetworkReply *reply) {
    // The attribute is invalid when no HTTP answer arrived at all, for instance when the host name
    // did not resolve, so its presence separates connection trouble from an answer of the server.
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString url = reply->url().toString();
    ToolFailure failure;
    if (!statusValue.isValid()) {
        if (reply->error() == QNetworkReply::NoError)
            return std::nullopt;
        failure.kind = reply->error() == QNetworkReply::OperationCanceledError
                           ? ToolFailure::Kind::cancelled
                           : ToolFailure::Kind::offline;
        failure.detail = QStringLiteral("%1: %2").arg(url, reply->errorString());
        return failure;
    }
    const int status = statusValue.toInt();
    failure.httpStatus = status;
    failure.detail = QStringLiteral("%1 answered %2").arg(url).arg(status);
    // A 2xx status alone is no success: it comes with the headers, and the body can still break
    // off afterwards. A 200 with a reply error therefore counts as a connection failure.
    if (status >= 200 && status < 300) {
        if (reply->error() == QNetworkReply::NoError)
            return std::nullopt;
        failure.kind = ToolFailure::Kind::offline; // the transfer broke off
        failure.detail = QStringLiteral("%1: %2").arg(url, reply->errorString());
        return failure;
    }
    // A 403 can also be a plain refusal, so it counts as a rate limit only when the server says
    // that no requests remain. A missing header reads as empty, not "0", and such a 403 ends up as
    // serverError.
    const bool noneLeft = reply->rawHeader("x-ratelimit-remaining").trimmed() == "0";
    if (status == 429 || (status == 403 && noneLeft)) {
        failure.kind = ToolFailure::Kind::rateLimited;
        bool ok = false;
        // The reset header is a point in time in seconds since the epoch, while retry-after is a
        // delay from now: 120 means two minutes ahead. The reset time wins when both are given. A
        // retry-after written as a date does not parse as a number, so retryAt stays invalid and
        // message() names no time.
        const qint64 reset = reply->rawHeader("x-ratelimit-reset").trimmed().toLongLong(&ok);
        if (ok && reset > 0)
            failure.retryAt = QDateTime::fromSecsSinceEpoch(reset);
        const int after = reply->rawHeader("retry-after").trimmed().toInt(&ok);
        if (ok && after >= 0 && !failure.retryAt.isValid())
            failure.retryAt = QDateTime::currentDateTime().addSecs(after);
        return failure;
    }
    failure.kind = status == 404 || status == 410 ? ToolFailure::Kind::notFound
                                                  : ToolFailure::Kind::serverError;
    return failure;
}

// requireHttps() looks at the first address only; the redirect policy set here refuses a step from
// https down to http, so the two together keep the whole redirect chain on https.
QNetworkRequest requestFor(const QUrl &url) {
    QNetworkRequest request(url);
    request.setTransferTimeout(kStallTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Reelvault/%1").arg(QLatin1String(kCurrentAppVersion)));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

// Addresses taken from a release listing come from outside the program, so fetchSmall() and
// fetchToFile() call this before any request is made.
void requireHttps(const QUrl &url) {
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        fail(ToolFailure::Kind::badListing,
             QStringLiteral("refusing an address that is not https: %1").arg(url.toString()));
}

// Answers no only when the shortage is certain: an unknown size (zero or less) or a volume that
// cannot be queried counts as enough room. After a failed write it is also asked for a single
// byte, to tell a full disk from other write errors.
bool hasRoomFor(const QString &directory, qint64 bytes) {
    if (bytes <= 0)
        return true;
    const QStorageInfo storage(directory);
    return !storage.isValid() || storage.bytesAvailable() < 0 || storage.bytesAvailable() >= bytes;
}

// Adds permissions to those the file has and takes none away: a file created as 0600 becomes 0755.
// Files written by unzipPrograms() need this because the modes stored in the archive are not
// carried over.
void makeExecutable(const QString &path) {
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOwner | QFile::WriteOwner |
                                    QFile::ExeOwner | QFile::ExeUser | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

// Going through UTF-16 keeps names with non-ASCII letters intact on Windows, where a narrow string
// would be read in the local code page.
std::filesystem::path fsPath(const QString &path) {
    return std::filesystem::path(path.toStdU16String());
}

// A second name for `from` at `to` (a hard link, or a copy where links are not possible).
bool keepCopy(const QString &from, const QString &to) {
    std::error_code error;
    // Neither create_hard_link() nor QFile::copy() overwrites an existing target, so an older copy
    // has to go first. A target that does not exist is no error here, and the link call sets
    // `error` anew.
    std::filesystem::remove(fsPath(to), error);
    std::filesystem::create_hard_link(fsPath(from), fsPath(to), error);
    if (!error)
        return true;
    return QFile::copy(from, to);
}

// Renames `from` over `to`, replacing it in one step where the system allows it.
bool replaceFile(const QString &from, const QString &to, QString *why) {
    // std::filesystem::rename() is used because QFile::rename() refuses an existing target. It
    // does not move between volumes, so both names must lie on the same one. `why` may be null, as
    // in the calls that undo an earlier step.
    std::error_code error;
    std::filesystem::rename(fsPath(from), fsPath(to), error);
    if (error && why)
        *why = QString::fromStdString(error.message());
    return !error;
}

// The programs named `names` inside `directory` (at any depth): regular files only, never
// through a link, the shallowest of each name.
QHash<QString, QString> findPrograms(const QString &directory, const QStringList &names) {
    QHash<QString, QString> found;
    QHash<QString, int> depthOf;
    // The root is resolved as well, because the found paths are compared with it in resolved form;
    // a link anywhere above the folder would otherwise make every file look as if it lay outside.
    const QString root = QFileInfo(directory).canonicalFilePath();
    QDirIterator it(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        if (info.isSymLink() || !names.contains(info.fileName()))
            continue;
        const QString canonical = info.canonicalFilePath();
        // The added slash matters: without it, a neighbour such as "/t/unpacked2" would pass as
        // lying inside "/t/unpacked".
        if (!canonical.startsWith(root + QLatin1Char('/')))
            continue;
        // Counting slashes in the full path is enough, since all candidates share the same root:
        // "/t/unpacked/ffmpeg" gives 3 and "/t/unpacked/a/bin/ffmpeg" gives 5, so the first wins.
        // On a tie the one met first stays.
        const int depth = int(canonical.count(QLatin1Char('/')));
        if (!found.contains(info.fileName()) || depth < depthOf.value(info.fileName())) {
            found.insert(info.fileName(), canonical);
            depthOf.insert(info.fileName(), depth);
        }
    }
    return found;
}

// Writes the entries of a zip archive named like `names` (at any depth, shallowest first) into
// `targetDirectory` under their bare names. Runs off the event loop.
QString unzipPrograms(const QString &archivePath, const QString &targetDirectory,
                      const QStringList &names) {
    // Returns an empty string on success and otherwise the error text, which unpack() turns into
    // an exception after the wait. A wanted name that the archive lacks is no error here; unpack()
    // checks that afterwards.
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip))
        return QStringLiteral("%1 is not a readable zip archive").arg(archivePath);
    QHash<QString, int> bestDepth;
    QHash<QString, QString> bestEntry;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info) || info.isSymbolicLink())
            continue;
        const QString name = info.name;
        if (name.endsWith(QLatin1Char('/')))
            continue;
        // Both separators are cut because some archives hold backslashes in entry names. Only this
        // bare name goes into the output path, so an entry like "../../ffmpeg" still lands in the
        // target folder.
        const QString base = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
        if (!names.contains(base))
            continue;
        // "build/bin/ffmpeg" has depth 2 and beats "build/extra/bin/ffmpeg" with depth 3. Equal
        // depths keep the earlier entry, because the comparison below is strict.
        const int depth = int(name.count(QLatin1Char('/')) + name.count(QLatin1Char('\\')));
        if (!bestEntry.contains(base) || depth < bestDepth.value(base)) {
            bestEntry.insert(base, name);
            bestDepth.insert(base, depth);
        }
    }
    for (auto it = bestEntry.cbegin(); it != bestEntry.cend(); ++it) {
        if (!zip.setCurrentFile(it.value()))
            return QStringLiteral("cannot find %1 in the archive").arg(it.value());
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot open %1 in the archive").arg(it.value());
        QFile out(targetDirectory + QLatin1Char('/') + it.key());
        if (!out.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString());
        char buffer[64 * 1024];
        for (;;) {
            const qint64 n = entry.read(buffer, sizeof buffer);
            if (n < 0)
                return QStringLiteral("%1 in the archive is damaged").arg(it.value());
            if (n == 0)
                break;
            if (out.write(buffer, n) != n)
                return QStringLiteral("cannot write %1: %2").arg(out.fileName(), out.errorString());
        }
        // The entry's checksum is compared when it is closed after being read to its end, so
        // damage that left the read calls without an error shows up only in the error code after
        // close().
        entry.close();
        if (entry.getZipError() != UNZ_OK)
            return QStringLiteral("%1 in the archive is damaged").arg(it.value());
    }
    return {};
}

} // namespace

QString ToolFailure::message() const {
    // ToolFailure gets its translations through QCoreApplication with an explicit context, which
    // must stay the same or existing translations are no longer found.
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("ToolFailure", text);
    };
    switch (kind) {
    case Kind::offline:
        return tr("The release server cannot be reached. Check the connection and try again.");
    case Kind::serverError:
        return tr("The release server had a problem (status %1). Try again later.").arg(httpStatus);
    case Kind::notFound:
        return tr("The release or its file was not found on the server. Check the source in "
                  "the settings.");
    // Only the time of day is shown, converted to the user's time zone; without a valid retryAt
    // the message falls back to a plain "later".
    case Kind::rateLimited:
        if (retryAt.isValid())
            return tr("The release server allows no more requests for now. Try again after %1.")
                .arg(QLocale().toString(retryAt.toLocalTime().time(), QLocale::ShortFormat));
        return tr("The release server allows no more requests for now. Try again later.");
    case Kind::badListing:
        return tr("The release listing cannot be read. Check the source in the settings.");
    case Kind::noAssetForPlatform:
        return tr("This release offers no build for this computer.");
    case Kind::digestMissing:
        return tr("The release publishes no checksum for this file; it was not installed.");
    case Kind::digestMismatch:
        return tr("The downloaded file does not match its published checksum; it was not "
                  "installed.");
    case Kind::signatureInvalid:
        return tr("The release's checksums are not signed by the expected key; nothing was "
                  "installed.");
    case Kind::signatureUnavailable:
        return tr("The release's signature cannot be checked on this computer (gpgv is "
                  "missing); nothing was installed.");
    case Kind::diskFull:
        return tr("There is not enough free disk space to install the tool.");
    case Kind::writeFailed:
        return tr("The tools folder cannot be written; nothing was replaced.");
    case Kind::programMissing:
        return tr("The downloaded archive does not contain the expected program; nothing was "
                  "replaced.");
    case Kind::cancelled:
        return tr("The update was cancelled; nothing was replaced.");
    }
    return {};
}

// The time is stored in UTC, so the record means the same moment after a change of time zone.
QJsonObject InstalledVersion::toJson() const {
    return {{QStringLiteral("version"), version},
            {QStringLiteral("channel"), channel},
            {QStringLiteral("source"), source},
            {QStringLiteral("installedAt"), installedAt.toUTC().toString(Qt::ISODate)}};
}

std::optional<InstalledVersion> InstalledVersion::fromJson(const QJsonObject &json) {
    InstalledVersion v;
    // The version is the one required field. A missing entry reads as an empty object and so ends
    // here as "no record", which is why the manifest's readers need no checks of their own. The
    // other fields may be empty.
    v.version = json.value(QLatin1String("version")).toString();
    if (v.version.isEmpty())
        return std::nullopt;
    v.channel = json.value(QLatin1String("channel")).toString();
    v.source = json.value(QLatin1String("source")).toString();
    v.installedAt =
        QDateTime::fromString(json.value(QLatin1String("installedAt")).toString(), Qt::ISODate);
    return v;
}

// A missing, unreadable or malformed manifest gives an empty one instead of an error: the tools
// then count as having no recorded version, and the next save() writes a new file.
ToolManifest ToolManifest::load(const QString &executableDirectory) {
    ToolManifest manifest;
    QFile file(executableDirectory + QLatin1Char('/') + fileName());
    if (file.open(QIODevice::ReadOnly))
        manifest.m_tools = QJsonDocument::fromJson(file.readAll()).object();
    return manifest;
}

bool ToolManifest::save(const QString &executableDirectory) const {
    // QSaveFile writes to a temporary file and puts it in place at commit(). An open or write that
    // fails stops the chain before that, so the old manifest survives.
    QSaveFile file(executableDirectory + QLatin1Char('/') + fileName());
    const QByteArray content = QJsonDocument(m_tools).toJson();
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.commit();
}

std::optional<InstalledVersion> ToolManifest::current(ManagedTool tool) const {
    return InstalledVersion::fromJson(m_tools.value(tool_sources::key(tool))
                                          .toObject()
                                          .value(QLatin1String("current"))
                                          .toObject());
}

std::optional<InstalledVersion> ToolManifest::previous(ManagedTool tool) const {
    return InstalledVersion::fromJson(m_tools.value(tool_sources::key(tool))
                                          .toObject()
                                          .value(QLatin1String("previous"))
                                          .toObject());
}

void ToolManifest::setCurrent(ManagedTool tool, const std::optional<InstalledVersion> &version) {
    // The value is a copy, so it is changed and inserted again. Starting from the existing entry
    // keeps the "previous" record, which setPrevious() manages in the same way from its side.
    QJsonObject entry = m_tools.value(tool_sources::key(tool)).toObject();
    if (version)
        entry.insert(QStringLiteral("current"), version->toJson());
    else
        entry.remove(QStringLiteral("current"));
    m_tools.insert(tool_sources::key(tool), entry);
}

void ToolManifest::setPrevious(ManagedTool tool, const std::optional<InstalledVersion> &version) {
    QJsonObject entry = m_tools.value(tool_sources::key(tool)).toObject();
    if (version)
        entry.insert(QStringLiteral("previous"), version->toJson());
    else
        entry.remove(QStringLiteral("previous"));
    m_tools.insert(tool_sources::key(tool), entry);
}

ToolInstaller::ToolInstaller(QNetworkAccessManager *network, QString executableDirectory,
                             QByteArray trustedYtDlpKey, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_executableDirectory(std::move(executableDirectory))
    , m_trustedYtDlpKey(std::move(trustedYtDlpKey)) {}

QString ToolInstaller::previousDirectory() const {
    return m_executableDirectory + QStringLiteral("/previous");
}

QString ToolInstaller::installedPath(ManagedTool tool) const {
    return m_executableDirectory + QLatin1Char('/') + tool_sources::programFileName(tool);
}

// An asset of 30 MB asks for 60 MB when bare and 150 MB when it is an archive. An unknown size
// gives 0, which hasRoomFor() accepts; fetchToFile() then checks the length the server declares.
qint64 ToolInstaller::requiredSpace(qint64 assetBytes, ArchiveKind kind) {
    if (assetBytes <= 0)
        return 0;
    // The asset, what is unpacked from it (an archive's content is a few times its size), and
    // the previous version kept beside.
    return kind == ArchiveKind::bare ? assetBytes * 2 : assetBytes * 5;
}

void ToolInstaller::cancel() {
    // The flag is set before the abort because abort() emits finished, which can resume the
    // waiting coroutine inside this call; it must already find the flag. With no transfer running,
    // the flag alone does the work: unpacking is not interrupted, but install() checks before it
    // places any file.
    m_cancelled = true;
    if (m_reply)
        m_reply->abort();
}

void ToolInstaller::checkCancelled() const {
    if (m_cancelled)
        fail(ToolFailure::Kind::cancelled, QStringLiteral("cancelled by the user"));
}

// Collects the whole body in memory, bounded by kMaxSmallBytes, for listings, digest lists and
// signatures. The address is taken by value because a reference could dangle while the coroutine
// is suspended.
QCoro::Task<QByteArray> ToolInstaller::fetchSmall(QUrl url) {
    requireHttps(url);
    if (!m_network)
        fail(ToolFailure::Kind::offline, QStringLiteral("no network access"));
    QNetworkReply *reply = m_network->get(requestFor(url));
    m_reply = reply;
    // deleteLater() instead of delete, since the coroutine may have been resumed from within one
    // of the reply's own signals. The guard covers every way out, exceptions included.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> guard(
        reply, [](QNetworkReply *r) { r->deleteLater(); });
    QByteArray body;
    bool tooBig = false;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        body += reply->readAll();
        // Exactly 8 MiB (8388608 bytes) still passes, one byte more does not. The flag is set
        // before abort(), so the code after the wait can tell this abort from others.
        if (body.size() > kMaxSmallBytes && !tooBig) {
            tooBig = true;
            reply->abort();
        }
    });
    // A reply that is already finished will not emit the signal again, and waiting for it would
    // never end.
    if (!reply->isFinished()) {
        auto finished = qCoro(reply, &QNetworkReply::finished);
        co_await finished;
    }
    body += reply->readAll();
    // The order decides what is reported. Both a cancel and the size limit abort the reply, and
    // after a 200 failureOf() would describe either as a broken connection, so the two own causes
    // are ruled out first.
    checkCancelled();
    if (tooBig)
        fail(ToolFailure::Kind::badListing,
             QStringLiteral("%1 is larger than expected").arg(url.toString()));
    if (const std::optional<ToolFailure> failure = failureOf(reply))
        throw ToolInstallError(*failure);
    co_return body;
}

QCoro::Task<ToolRelease> ToolInstaller::fetchRelease(QUrl listingUrl) {
    QCoro::Task<QByteArray> fetching = fetchSmall(listingUrl);
    const QByteArray body = co_await fetching;
    std::optional<ToolRelease> release = parseReleaseListing(body);
    if (!release)
        fail(ToolFailure::Kind::badListing,
             QStringLiteral("%1 is not a release listing").arg(listingUrl.toString()));
    co_return *release;
}

// Streams the asset to `path` and hashes the blocks on the way, so the file is neither held in
// memory nor read a second time. `sha256` is written only on success, as lower-case hex, and must
// stay valid until the task ends. Comparing it with the expected digest is left to install().
QCoro::Task<> ToolInstaller::fetchToFile(ManagedTool tool, QUrl url, QString path,
                                         qint64 expectedSize, QByteArray *sha256) {
    requireHttps(url);
    if (!m_network)
        fail(ToolFailure::Kind::offline, QStringLiteral("no network access"));
    QFile file(path);
    // Opening the file before the request means that a folder which cannot be written is reported
    // without any download.
    if (!file.open(QIODevice::WriteOnly))
        fail(ToolFailure::Kind::writeFailed,
             QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    QNetworkReply *reply = m_network->get(requestFor(url));
    m_reply = reply;
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> guard(
        reply, [](QNetworkReply *r) { r->deleteLater(); });
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 received = 0;
    qint64 total = expectedSize;
    // take() runs as a signal handler, and Qt does not support exceptions thrown through its
    // signal delivery. A failure is therefore stored here, the reply is aborted, and the exception
    // is thrown after the wait.
    std::optional<ToolFailure> refusal;
    const QString directory = QFileInfo(path).absolutePath();
    const auto take = [&] {
        // Nothing more to read once it was refused or aborted (cancel closes the reply).
        if (refusal || !reply->isOpen())
            return;
        bool ok = false;
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300)
            return; // an error page is not the asset; failureOf() tells what it was
        // Comparing with `total` makes the disk check run once per new length, not per block. With
        // an unknown size of -1 and a declared 30000000, the first call checks and stores the
        // number, and later calls find it equal. A length that matches the listing needs no check,
        // as install() has already asked for more room than that.
        if (ok && declared > 0 && declared != total) {
            total = declared;
            if (!hasRoomFor(directory, declared)) {
                refusal = ToolFailure{
                    ToolFailure::Kind::diskFull,
                    0,
                    {},
                    QStringLiteral("%1 bytes do not fit in %2").arg(declared).arg(directory)};
                reply->abort();
                return;
            }
        }
        const QByteArray block = reply->readAll();
        if (block.isEmpty())
            return;
        received += block.size();
        hash.addData(block);
        if (file.write(block) != block.size()) {
            // One byte more than the block is asked for, so a disk with exactly the block's size
            // left counts as full: a 16384-byte block needs 16385 free bytes to be reported as
            // writeFailed instead.
            const bool full = !hasRoomFor(directory, block.size() + 1);
            refusal =
                ToolFailure{full ? ToolFailure::Kind::diskFull : ToolFailure::Kind::writeFailed,
                            0,
                            {},
                            QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
            reply->abort();
            return;
        }
        // `total` can be zero or less when neither the listing nor the server gave a size, so a
        // receiver must not divide by it unchecked.
        Q_EMIT progress(tool, received, total);
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    if (!reply->isFinished()) {
        auto finished = qCoro(reply, &QNetworkReply::finished);
        co_await finished;
    }
    // Picks up bytes that arrived after the last readyRead; a reply that was finished before the
    // connection was made is read here entirely.
    take();
    checkCancelled();
    if (refusal)
        throw ToolInstallError(*refusal);
    if (const std::optional<ToolFailure> failure = failureOf(reply))
        throw ToolInstallError(*failure);
    // QFile buffers its writes, so the error for the last bytes may show up only now. It has to be
    // caught before the hash is handed out as that of a complete file.
    if (!file.flush())
        fail(hasRoomFor(directory, 1) ? ToolFailure::Kind::writeFailed
                                      : ToolFailure::Kind::diskFull,
             QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    file.close();
    *sha256 = hash.result().toHex();
}

// Brings the three archive kinds to one result: the wanted programs under their bare names in
// "out", returned as full paths with the main program first. It expects an empty staging folder
// apart from the asset, because QFile::rename() does not overwrite.
QCoro::Task<QStringList> ToolInstaller::unpack(ManagedTool tool, ArchiveKind kind, QString asset,
                                               QString stagingDirectory) {
    const QString program = tool_sources::programFileName(tool);
    QStringList names{program};
    names += tool_sources::companionFileNames(tool);
    const QString out = stagingDirectory + QStringLiteral("/out");
    QDir().mkpath(out);
    if (kind == ArchiveKind::bare) {
        const QString target = out + QLatin1Char('/') + program;
        // A bare asset is the program itself; the move gives it the name the tool is run by,
        // whatever the release called it.
        if (!QFile::rename(asset, target))
            fail(ToolFailure::Kind::writeFailed, QStringLiteral("cannot move %1").arg(asset));
        co_return QStringList{target};
    }
    if (kind == ArchiveKind::zip) {
        // Unpacking runs on a thread of the global pool, so the event loop goes on while this
        // coroutine waits for the error text.
        QFuture<QString> unpacking = QtConcurrent::run(unzipPrograms, asset, out, names);
        const QString error = co_await unpacking;
        if (!error.isEmpty())
            fail(hasRoomFor(out, 1) ? ToolFailure::Kind::programMissing
                                    : ToolFailure::Kind::diskFull,
                 error);
    } else {
        // tar refuses absolute names and ".." steps by itself; the programs are then looked for
        // as regular files inside the folder only.
        const QString unpacked = stagingDirectory + QStringLiteral("/unpacked");
        QDir().mkpath(unpacked);
        QProcess tar;
        // With an empty standard input, tar cannot stop to wait for an answer from a terminal.
        tar.setStandardInputFile(QProcess::nullDevice());
        auto running = qCoro(tar);
        // "J" selects xz compression, so the remaining archive kind must be a .tar.xz. Without
        // --no-same-owner, tar run as root would give the files the owner recorded in the archive.
        const QStringList arguments{QStringLiteral("-xJf"), asset, QStringLiteral("-C"), unpacked,
                                    QStringLiteral("--no-same-owner")};
        QCoro::Task<bool> starting = running.start(QStringLiteral("tar"), arguments);
        const bool started = co_await starting;
        if (!started)
            fail(ToolFailure::Kind::programMissing,
                 QStringLiteral("tar could not start: %1").arg(tar.errorString()));
        QCoro::Task<bool> finishing =
            running.waitForFinished(std::chrono::milliseconds(kUnpackTimeoutMs));
        const bool ended = co_await finishing;
        // On a timeout `ended` is false and the exit values mean nothing yet, hence the order of
        // the tests. The exception then destroys `tar`, and QProcess kills a process that still
        // runs when it is destroyed.
        if (!ended || tar.exitStatus() != QProcess::NormalExit || tar.exitCode() != 0)
            fail(hasRoomFor(unpacked, 1) ? ToolFailure::Kind::programMissing
                                         : ToolFailure::Kind::diskFull,
                 QStringLiteral("the archive cannot be unpacked: %1")
                     .arg(QString::fromLocal8Bit(tar.readAllStandardError()).trimmed()));
        const QHash<QString, QString> found = findPrograms(unpacked, names);
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            QFile::rename(it.value(), out + QLatin1Char('/') + it.key());
    }
    QStringList files;
    // Going through `names` and not through the folder fixes the order and leaves out anything
    // else. A missing companion is just not listed; a missing main program ends the install.
    for (const QString &name : names) {
        const QString path = out + QLatin1Char('/') + name;
        if (QFileInfo(path).isFile())
            files.append(path);
        else if (name == program)
            fail(ToolFailure::Kind::programMissing,
                 QStringLiteral("the archive holds no %1").arg(program));
    }
    co_return files;
}

// Runs without a wait, so no other event-loop code sees a half-finished placement. The staged
// files must lie on the same volume as the tools folder, because replaceFile() only renames.
void ToolInstaller::placeFiles(ManagedTool tool, const QStringList &stagedFiles) {
    Q_UNUSED(tool)
    QDir().mkpath(previousDirectory());
    for (const QString &staged : stagedFiles) {
        const QString name = QFileInfo(staged).fileName();
        const QString current = m_executableDirectory + QLatin1Char('/') + name;
        const QString kept = previousDirectory() + QLatin1Char('/') + name;
        // Done before the move, so the program can already be run at the moment it appears under
        // its final name.
        makeExecutable(staged);
        QString why;
#ifdef Q_OS_WIN
        // A program that runs cannot be replaced on Windows, but it can be renamed: the running
        // job keeps it under its new name.
        if (QFileInfo::exists(current)) {
            QFile::remove(kept);
            if (!replaceFile(current, kept, &why))
                fail(ToolFailure::Kind::writeFailed,
                     QStringLiteral("cannot keep %1: %2").arg(current, why));
        }
        if (!replaceFile(staged, current, &why)) {
            // The current file was moved away above, so it is put back to keep the tool from going
            // missing. Null is passed because `why` must keep the first error for the message.
            replaceFile(kept, current, nullptr);
            fail(ToolFailure::Kind::writeFailed,
                 QStringLiteral("cannot install %1: %2").arg(current, why));
        }
#else
        // The kept copy is a second name of the current file; the new one then replaces the
        // current name in one rename, so the tool is never missing and a running job keeps the
        // file it started.
        if (QFileInfo::exists(current) && !keepCopy(current, kept))
            fail(ToolFailure::Kind::writeFailed, QStringLiteral("cannot keep %1").arg(current));
        // If this rename fails, the current file is still in place under its own name, so there is
        // nothing to put back.
        if (!replaceFile(staged, current, &why))
            fail(ToolFailure::Kind::writeFailed,
                 QStringLiteral("cannot install %1: %2").arg(current, why));
#endif
    }
}

// Arguments are taken by value so that they live in the coroutine across its waits. With
// `knownRelease` the listing is not fetched, but `listingUrl` is still recorded as the source.
QCoro::Task<InstalledVersion> ToolInstaller::install(ManagedTool tool, QUrl listingUrl,
                                                     QString channel,
                                                     tool_sources::AssetChoice choice,
                                                     std::optional<ToolRelease> knownRelease) {
    // This test stands before the cleanup object on purpose: a refused call that ran the cleanup
    // would delete the staging folder of the running install and mark the installer as free.
    if (m_busy)
        fail(ToolFailure::Kind::writeFailed, QStringLiteral("an install is already running"));
    m_busy = true;
    // Clears a cancel left over from an earlier run, which would otherwise stop this one at its
    // first check.
    m_cancelled = false;
    QPointer<ToolInstaller> self(this);
    const QString staging =
        m_executableDirectory + QStringLiteral("/.staging-") + tool_sources::key(tool);
    // Whatever happens, the staging folder goes and the installer is free again.
    struct Cleanup {
        // The installer may be deleted while the coroutine waits. The pointer then reads as null,
        // and only the folder is removed.
        QPointer<ToolInstaller> owner;
        QString staging;
        ~Cleanup() {
            QDir(staging).removeRecursively();
            if (owner)
                owner->m_busy = false;
        }
    } cleanup{self, staging};

    // An earlier run that was killed could not clean up, and its files in "out" could be mistaken
    // for unpacked ones.
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging))
        fail(ToolFailure::Kind::writeFailed, QStringLiteral("cannot create %1").arg(staging));

    ToolRelease release;
    if (knownRelease) {
        release = *knownRelease;
    } else {
        QCoro::Task<ToolRelease> fetching = fetchRelease(listingUrl);
        release = co_await fetching;
    }
    const QUrl assetUrl = release.assets.value(choice.assetName);
    const QUrl sumsUrl = release.assets.value(choice.sumsName);
    // An asset the release does not name gives an empty address. The asset and its digest list are
    // both required before anything more is fetched, so a release that cannot be checked costs no
    // download.
    if (assetUrl.isEmpty())
        fail(ToolFailure::Kind::noAssetForPlatform,
             QStringLiteral("release %1 has no %2").arg(release.version, choice.assetName));
    if (sumsUrl.isEmpty())
        fail(ToolFailure::Kind::digestMissing,
             QStringLiteral("release %1 has no %2").arg(release.version, choice.sumsName));

    // The digest list first: a file is only trusted through it, and it only through the key.
    QCoro::Task<QByteArray> sumsFetch = fetchSmall(sumsUrl);
    const QByteArray sums = co_await sumsFetch;
    // An empty signatureName means that the source is used without a signature check, and the list
    // is then taken as it was fetched.
    if (!choice.signatureName.isEmpty()) {
        const QUrl signatureUrl = release.assets.value(choice.signatureName);
        // A missing signature is treated like a bad one: a release must not get past the check by
        // leaving the file out.
        if (signatureUrl.isEmpty())
            fail(ToolFailure::Kind::signatureInvalid,
                 QStringLiteral("release %1 has no %2").arg(release.version, choice.signatureName));
        QCoro::Task<QByteArray> signatureFetch = fetchSmall(signatureUrl);
        const QByteArray signature = co_await signatureFetch;
        QCoro::Task<signature_check::Result> verifying =
            signature_check::verify(sums, signature, m_trustedYtDlpKey);
        const signature_check::Result verdict = co_await verifying;
        checkCancelled();
        // Both outcomes stop the install, but they are kept apart because the user can mend a
        // missing gpgv, not a bad signature.
        if (verdict.verdict == signature_check::Verdict::unavailable)
            fail(ToolFailure::Kind::signatureUnavailable, verdict.detail);
        if (verdict.verdict != signature_check::Verdict::good)
            fail(ToolFailure::Kind::signatureInvalid,
                 QStringLiteral("bad signature on %1: %2").arg(choice.sumsName, verdict.detail));
    }
    const QByteArray expected = digestFromSums(sums, choice.assetName);
    if (expected.isEmpty())
        fail(ToolFailure::Kind::digestMissing,
             QStringLiteral("%1 names no digest for %2").arg(choice.sumsName, choice.assetName));

    // A size missing from the listing becomes -1, for which requiredSpace() returns 0 and this
    // check passes.
    const qint64 size = release.sizes.value(choice.assetName, -1);
    if (!hasRoomFor(m_executableDirectory, requiredSpace(size, choice.kind)))
        fail(ToolFailure::Kind::diskFull, QStringLiteral("%1 needs %2 bytes free in %3")
                                              .arg(choice.assetName)
                                              .arg(requiredSpace(size, choice.kind))
                                              .arg(m_executableDirectory));

    const QString assetPath = staging + QStringLiteral("/asset");
    QByteArray actual;
    QCoro::Task<> downloading = fetchToFile(tool, assetUrl, assetPath, size, &actual);
    co_await downloading;
    // Nothing has opened the archive up to this point; unpack() gets it only after its digest has
    // matched. The comparison is exact, letter case included.
    if (actual != expected)
        fail(
            ToolFailure::Kind::digestMismatch,
            QStringLiteral("%1 hashes to %2, the release lists %3")
                .arg(choice.assetName, QString::fromLatin1(actual), QString::fromLatin1(expected)));

    QCoro::Task<QStringList> unpacking = unpack(tool, choice.kind, assetPath, staging);
    const QStringList files = co_await unpacking;
    checkCancelled();
    if (!self)
        fail(ToolFailure::Kind::cancelled, QStringLiteral("the installer went away"));

    // Loaded after the last wait and saved before the function returns, so entries written for
    // other tools during the download are not overwritten with old values.
    ToolManifest manifest = ToolManifest::load(m_executableDirectory);
    const std::optional<InstalledVersion> before = manifest.current(tool);
    placeFiles(tool, files);

    InstalledVersion now;
    now.version = release.version;
    now.channel = channel;
    now.source = listingUrl.toString();
    now.installedAt = QDateTime::currentDateTimeUtc();
    manifest.setCurrent(tool, now);
    // On a first install nothing was kept and no previous version is recorded. A program that was
    // there without a record gets the version "?", because InstalledVersion::fromJson() treats an
    // empty version as no record.
    if (QFileInfo::exists(previousDirectory() + QLatin1Char('/') +
                          tool_sources::programFileName(tool)))
        manifest.setPrevious(tool,
                             before ? before : InstalledVersion{QStringLiteral("?"), {}, {}, {}});
    // The new files are already in place, so a manifest that cannot be written is logged and does
    // not turn the install into a failure.
    if (!manifest.save(m_executableDirectory))
        qCWarning(lcTools) << "cannot write the tools' manifest in" << m_executableDirectory;
    qCInfo(lcTools).noquote() << "installed" << tool_sources::key(tool) << release.version;
    co_return now;
}

// Goes by the kept program on disk, not by the manifest, so it stays right when the manifest is
// lost. Companion files do not count.
bool ToolInstaller::hasPrevious(ManagedTool tool) const {
    return QFileInfo(previousDirectory() + QLatin1Char('/') + tool_sources::programFileName(tool))
        .isFile();
}

// Exchanges the current and the kept files, so a second call brings the newer version back. It
// runs without waiting and reports failure through its result and `error` instead of an exception.
bool ToolInstaller::usePrevious(ManagedTool tool, QString *error) {
    const auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        qCWarning(lcTools).noquote() << "use previous version:" << why;
        return false;
    };
    if (m_busy)
        return refuse(QStringLiteral("an install is running"));
    if (!hasPrevious(tool))
        return refuse(QStringLiteral("no previous version is kept"));
    QStringList names{tool_sources::programFileName(tool)};
    names += tool_sources::companionFileNames(tool);
    for (const QString &name : std::as_const(names)) {
        const QString current = m_executableDirectory + QLatin1Char('/') + name;
        const QString kept = previousDirectory() + QLatin1Char('/') + name;
        const QString swap = m_executableDirectory + QStringLiteral("/.swap-") + name;
        // A companion that was not kept is left as it is; for the main program hasPrevious() has
        // already made sure of the file.
        if (!QFileInfo(kept).isFile())
            continue;
        QString why;
        QFile::remove(swap);
        // The exchange needs a third name, since keeping the current file overwrites the kept one.
        // With version 2 current and 1 kept, 1 moves to the swap name, 2 becomes the kept file,
        // and 1 then takes the current name.
        if (!replaceFile(kept, swap, &why))
            return refuse(why);
        // The current file may be missing, for example deleted by hand. The kept one is then
        // simply moved into place, and no previous version remains.
        const bool hadCurrent = QFileInfo::exists(current);
#ifdef Q_OS_WIN
        if (hadCurrent && !replaceFile(current, kept, &why)) {
            // Undoes the first step, so the previous version is still there for another try.
            replaceFile(swap, kept, nullptr);
            return refuse(why);
        }
#else
        // keepCopy() leaves the current name in place, so the tool stays available until the
        // rename below replaces it.
        if (hadCurrent && !keepCopy(current, kept)) {
            replaceFile(swap, kept, nullptr);
            return refuse(QStringLiteral("cannot keep %1").arg(current));
        }
#endif
        if (!replaceFile(swap, current, &why))
            return refuse(why);
    }
    ToolManifest manifest = ToolManifest::load(m_executableDirectory);
    // Read before setCurrent() overwrites it. If there is no record, setPrevious() gets an empty
    // value and removes the old entry, so the two records change places just as the files did.
    const std::optional<InstalledVersion> current = manifest.current(tool);
    manifest.setCurrent(tool, manifest.previous(tool));
    manifest.setPrevious(tool, current);
    if (!manifest.save(m_executableDirectory))
        qCWarning(lcTools) << "cannot write the tools' manifest in" << m_executableDirectory;
    return true;
}
