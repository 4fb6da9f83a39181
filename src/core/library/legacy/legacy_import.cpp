#include "core/library/legacy/legacy_import.h"

#include "core/library/legacy/legacy_library_model.h"
#include "core/library/legacy/legacy_object_store.h"
#include "core/library/library_store.h"
#include "core/util/log_categories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

namespace {

using legacy::EntitySchema;
using legacy::LegacyObject;
using legacy::LegacyObjectStore;
using legacy::LegacyStoreError;
namespace model = legacy::model;

// Files are read and handed on in batches of this size, so memory stays bounded.
constexpr qsizetype kFileBatch = 64;

[[noreturn]] void refuse(const QString &reason) {
    throw LegacyStoreError(reason.toStdString());
}

QString number(quint64 value) {
    return QString::number(value);
}

const EntitySchema &modelEntity(quint32 entityId) {
    for (const auto &e : legacy::libraryModel()) {
        if (e.id == entityId)
            return e;
    }
    Q_UNREACHABLE();
}

// The file's stored schema must be the library model: the same entity ids and uids, no
// property id given to another property, and the two relations under their ids and uids.
// Properties the file does not list are fine: they read as absent.
void checkSchema(const LegacyObjectStore &store) {
    for (const EntitySchema &expected : legacy::libraryModel()) {
        const EntitySchema *stored = store.entity(expected.id);
        if (!stored)
            refuse(QStringLiteral("the file has no entity %1 (%2)")
                       .arg(expected.id)
                       .arg(expected.name));
        if (stored->uid != expected.uid)
            refuse(
                QStringLiteral("entity %1 is %2 with uid %3, expected %4 with uid %5")
                    .arg(expected.id)
                    .arg(stored->name, number(stored->uid), expected.name, number(expected.uid)));
        for (const auto &property : expected.properties) {
            const auto *s = stored->property(property.id);
            if (s && (s->uid != property.uid || s->type != property.type))
                refuse(QStringLiteral("property %1 of %2 is %3 (uid %4, type %5), expected %6 "
                                      "(uid %7, type %8)")
                           .arg(property.id)
                           .arg(expected.name, s->name, number(s->uid), number(s->type),
                                property.name, number(property.uid), number(property.type)));
        }
        for (const auto &relation : expected.relations) {
            const auto *s = store.relation(relation.id);
            if (!s || s->uid != relation.uid || s->sourceEntityId != relation.sourceEntityId ||
                s->targetEntityId != relation.targetEntityId)
                refuse(QStringLiteral("relation %1 of %2 is missing or has another uid or entities")
                           .arg(relation.id)
                           .arg(expected.name));
        }
    }
}

// Absent values take the record's defaults.
QString textOr(const LegacyObject &o, quint32 id, const QString &fallback = QString("")) {
    return o.text(id).value_or(fallback);
}

YdlFile readFile(const LegacyObject &o) {
    namespace p = model::ydl_file;
    const YdlFile defaults;
    YdlFile f;
    f.id = o.id();
    f.title = textOr(o, p::title);
    f.path = textOr(o, p::path);
    f.url = textOr(o, p::url);
    f.format = textOr(o, p::format);
    f.videoQuality = textOr(o, p::videoQuality);
    f.updatedAt = textOr(o, p::updatedAt);
    f.percentDownloaded = o.real(p::percentDownloaded).value_or(0.0);
    f.status = o.integer(p::status).value_or(0);
    f.error = textOr(o, p::error, defaults.error);
    f.metaData = textOr(o, p::metaData, defaults.metaData);
    f.duration = o.integer(p::duration).value_or(defaults.duration);
    f.commandInfo = textOr(o, p::commandInfo, defaults.commandInfo);
    f.commandDownload = textOr(o, p::commandDownload, defaults.commandDownload);
    f.commandFormatAndCut = textOr(o, p::commandFormatAndCut, defaults.commandFormatAndCut);
    return f;
}

YdlFolder readFolder(const LegacyObject &o) {
    namespace p = model::ydl_folder;
    YdlFolder f;
    f.id = o.id();
    f.name = textOr(o, p::name);
    f.imageUrl = textOr(o, p::imageUrl);
    f.type = o.integer(p::type).value_or(0);
    f.parentFolderId = o.integer(p::parentFolderId).value_or(0);
    return f;
}

SettingDownload readSetting(const LegacyObject &o) {
    namespace p = model::setting_download;
    SettingDownload s;
    s.id = o.id();
    s.startTime = o.text(p::startTime);
    s.endTime = o.text(p::endTime);
    s.useStartTime = o.flag(p::useStartTime).value_or(false);
    s.useEndTime = o.flag(p::useEndTime).value_or(false);
    s.dlVideo = o.flag(p::dlVideo).value_or(false);
    s.dlAudio = o.flag(p::dlAudio).value_or(false);
    s.dlThumbnail = o.flag(p::dlThumbnail).value_or(false);
    s.dlSubtitles = o.flag(p::dlSubtitles).value_or(false);
    s.vSize = textOr(o, p::vSize);
    s.aBitrate = textOr(o, p::aBitrate);
    s.vFormat = o.text(p::vFormat);
    s.aFormat = o.text(p::aFormat);
    s.sponsorBlock = o.flag(p::sponsorBlock).value_or(false);
    s.isDownloadYdl = o.flag(p::isDownloadYdl);
    return s;
}

// Maps an id as a link key stores it to the object's full id. The usual 12-byte link key keeps
// only the low 32 bits, so an id of 2^32 or more is found through the objects read.
class IdResolver final {
public:
    explicit IdResolver(const QList<qint64> &ids) {
        for (const qint64 id : ids) {
            m_full.insert(quint64(id), true);
            const quint32 low = quint32(quint64(id));
            m_byLow.insert(low, m_byLow.contains(low) ? kAmbiguous : id);
        }
    }
    // The full id, none for an object that is not stored (a dangling link).
    std::optional<qint64> resolve(quint64 keyId) const {
        if (keyId > 0xffffffffull)
            return m_full.contains(keyId) ? std::optional<qint64>(qint64(keyId)) : std::nullopt;
        const auto it = m_byLow.constFind(quint32(keyId));
        if (it == m_byLow.cend())
            return std::nullopt;
        if (*it == kAmbiguous)
            refuse(QStringLiteral("link id %1 matches more than one object").arg(keyId));
        return *it;
    }

private:
    static constexpr qint64 kAmbiguous = -1;
    QHash<quint64, bool> m_full;
    QHash<quint32, qint64> m_byLow;
};

// The targets of each source in one relation, in stored (ascending target) order.
QHash<qint64, QList<qint64>> readRelation(const LegacyObjectStore &store, quint32 relationId,
                                          const QList<qint64> &sourceIds,
                                          const QList<qint64> &targetIds, QStringList &notes) {
    const IdResolver sources(sourceIds);
    const IdResolver targets(targetIds);
    QHash<qint64, QList<qint64>> lists;
    int dangling = 0;
    for (const auto &link : store.links(relationId)) {
        const auto source = sources.resolve(link.sourceId);
        const auto target = targets.resolve(link.targetId);
        if (!source || !target) {
            ++dangling;
            continue;
        }
        lists[*source].append(*target);
    }
    if (dangling)
        notes << QStringLiteral(
                     "relation %1: %2 links to records that are not stored were left out")
                     .arg(relationId)
                     .arg(dangling);
    return lists;
}

} // namespace

struct LegacyLibraryReader::Private {
    std::unique_ptr<LegacyObjectStore> store;
    std::optional<SettingDownload> setting;
    QList<YdlFolder> folders;
    qsizetype fileCount = 0;
    QHash<qint64, QList<qint64>> parentFolders;
    QStringList notes;
    QByteArray resumeKey; // key of the last file handed out
    bool filesDone = false;
};

LegacyLibraryReader::LegacyLibraryReader(const QString &dataFilePath)
    : d(std::make_unique<Private>()) {
    d->store = LegacyObjectStore::open(dataFilePath);
    const LegacyObjectStore &store = *d->store;
    checkSchema(store);

    // Each entity is read with the fixed model's property list, so every field is verified and
    // read with the width the model gives it.
    store.forEachObject(modelEntity(model::kSettingDownloadEntity), [&](const LegacyObject &o) {
        if (o.id() == SettingDownload::kRowId)
            d->setting = readSetting(o);
        else
            d->notes << QStringLiteral("an options row with id %1 was left out").arg(o.id());
    });
    QList<qint64> folderIds;
    store.forEachObject(modelEntity(model::kYdlFolderEntity), [&](const LegacyObject &o) {
        d->folders.append(readFolder(o));
        folderIds.append(o.id());
    });
    std::sort(d->folders.begin(), d->folders.end(),
              [](const auto &a, const auto &b) { return a.id < b.id; });
    // The files' ids first (a light pass: their tables are read whole later, batch by batch),
    // since links name them by the low 32 bits only.
    QList<qint64> fileIds;
    store.visitObjects(
        modelEntity(model::kYdlFileEntity), {},
        [&](const LegacyObject &o) {
            fileIds.append(o.id());
            return true;
        },
        LegacyObjectStore::Verification::IdOnly);
    d->fileCount = fileIds.size();

    // Each direction from its own links: the old store kept them independently, and they need
    // not mirror each other.
    d->parentFolders =
        readRelation(store, model::kParentFoldersRelation, fileIds, folderIds, d->notes);
    const auto folderFiles =
        readRelation(store, model::kFilesRelation, folderIds, fileIds, d->notes);
    for (YdlFolder &folder : d->folders)
        folder.files = folderFiles.value(folder.id);
    for (const quint32 relationId : store.relationIdsWithLinks()) {
        if (relationId != model::kParentFoldersRelation && relationId != model::kFilesRelation)
            d->notes
                << QStringLiteral("links of unknown relation %1 were left out").arg(relationId);
    }
}

LegacyLibraryReader::~LegacyLibraryReader() = default;

const std::optional<SettingDownload> &LegacyLibraryReader::setting() const {
    return d->setting;
}
const QList<YdlFolder> &LegacyLibraryReader::folders() const {
    return d->folders;
}
qsizetype LegacyLibraryReader::fileCount() const {
    return d->fileCount;
}
QStringList LegacyLibraryReader::notes() const {
    return d->notes;
}

QList<YdlFile> LegacyLibraryReader::nextFiles(qsizetype max) {
    QList<YdlFile> batch;
    if (d->filesDone || max <= 0)
        return batch;
    batch.reserve(max);
    d->resumeKey = d->store->visitObjects(modelEntity(model::kYdlFileEntity), d->resumeKey,
                                          [&](const LegacyObject &o) {
                                              YdlFile file = readFile(o);
                                              file.parentFolders = d->parentFolders.value(file.id);
                                              batch.append(std::move(file));
                                              return batch.size() < max;
                                          });
    d->filesDone = d->resumeKey.isEmpty();
    return batch;
}

LegacyLibrary readLegacyLibrary(const QString &dataFilePath, const LegacyImportProgress &progress) {
    LegacyLibraryReader reader(dataFilePath);
    LegacyLibrary library{reader.setting(), reader.folders(), {}, {}};
    const int total = int(reader.fileCount());
    library.files.reserve(total);
    if (progress)
        progress(0, total);
    for (QList<YdlFile> batch = reader.nextFiles(kFileBatch); !batch.isEmpty();
         batch = reader.nextFiles(kFileBatch)) {
        library.files.append(std::move(batch));
        if (progress)
            progress(int(library.files.size()), total);
    }
    std::sort(library.files.begin(), library.files.end(),
              [](const auto &a, const auto &b) { return a.id < b.id; });
    library.notes = reader.notes();
    return library;
}

namespace {

// What identifies one version of the old file: its size and its modification time.
QString fingerprint(const QString &dataFile) {
    const QFileInfo info(dataFile);
    return QStringLiteral("%1:%2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

void logResult(const LegacyImportResult &result) {
    if (!result.debugReason.isEmpty())
        qCDebug(lcStore).noquote() << result.debugReason;
}

// A file refused for what it holds is noted with its fingerprint (on the store's thread), so the
// next start goes straight on with the library as it is.
void noteRefusal(LibraryStore &store, const QString &dataFile, LegacyImportResult &result) {
    if (!result.fileRefused)
        return;
    try {
        store.putImportNote(QString::fromLatin1(kLegacyRefusedNote),
                            fingerprint(dataFile) + u' ' + result.debugReason);
    } catch (const LibraryStoreError &e) {
        result.debugReason += QStringLiteral(" (the refusal could not be recorded: %1)")
                                  .arg(QString::fromStdString(e.what()));
    }
}

// What can be decided on the store's own thread: is there an old file, was it imported before,
// was this same file refused before.
std::optional<LegacyImportResult> checkBeforeImport(LibraryStore &store, const QString &dataFile) {
    LegacyImportResult result;
    if (!QFileInfo(dataFile).isFile()) {
        result.outcome = LegacyImportResult::Outcome::NothingToImport;
        return result;
    }
    try {
        if (store.hasImportMarker(QString::fromLatin1(kLegacyImportMarker))) {
            result.outcome = LegacyImportResult::Outcome::AlreadyImported;
            result.debugReason =
                QStringLiteral("legacy import: %1 was imported before").arg(dataFile);
            return result;
        }
        const std::optional<QString> refused =
            store.importNote(QString::fromLatin1(kLegacyRefusedNote));
        if (!refused || refused->section(u' ', 0, 0) != fingerprint(dataFile))
            return std::nullopt;
        result.outcome = LegacyImportResult::Outcome::AlreadyRefused;
        result.debugReason =
            QStringLiteral("legacy import: %1 was refused at an earlier start and has not changed "
                           "since (%2); not tried again")
                .arg(dataFile, refused->section(u' ', 1));
    } catch (const LibraryStoreError &e) {
        result.outcome = LegacyImportResult::Outcome::Refused;
        result.userMessage = QCoreApplication::translate(
            "LegacyImport", "Your library from the previous version could not be imported "
                            "now. Its files were left untouched; Reelvault will try again at "
                            "the next start.");
        result.debugReason = QStringLiteral("legacy import: cannot read the import marker: %1")
                                 .arg(QString::fromStdString(e.what()));
    }
    return result;
}

// Reads the old file and writes the store; safe on a worker thread (the store opens a
// connection of its own there).
LegacyImportResult readAndImport(LibraryStore &store, const QString &objectboxDir,
                                 const QString &dataFile, const LegacyImportProgress &progress) {
    LegacyImportResult result;
    auto refused = [&](const std::exception &e) {
        result.outcome = LegacyImportResult::Outcome::Refused;
        result.userMessage =
            QCoreApplication::translate(
                "LegacyImport",
                "Your library from the previous version, in %1, could not be read: the file is "
                "damaged or was not written by Reelvault. Nothing was imported and the old files "
                "were left untouched. Reelvault starts with the library as it is.")
                .arg(QDir::toNativeSeparators(objectboxDir));
        result.debugReason = QStringLiteral("legacy import refused for %1: %2")
                                 .arg(dataFile, QString::fromStdString(e.what()));
        result.fileRefused = true;
        return result;
    };
    if (progress)
        progress(0, 1);
    std::unique_ptr<LegacyLibraryReader> reader;
    try {
        reader = std::make_unique<LegacyLibraryReader>(dataFile);
    } catch (const std::exception &e) {
        return refused(e);
    }

    // The files stream from the old file into the store batch by batch, in the store's one
    // transaction: a damaged record found on the way rolls everything back.
    int files = 0;
    try {
        store.importLibrary(
            reader->setting(), reader->folders(), reader->fileCount(),
            [&] {
                QList<YdlFile> batch = reader->nextFiles(kFileBatch);
                files += int(batch.size());
                return batch;
            },
            QString::fromLatin1(kLegacyImportMarker), progress);
    } catch (const LegacyStoreError &e) {
        return refused(e);
    } catch (const std::exception &e) { // the store's LibraryStoreError, or out of memory
        result.outcome = LegacyImportResult::Outcome::Refused;
        result.userMessage =
            QCoreApplication::translate(
                "LegacyImport", "Your library from the previous version could not be imported: "
                                "%1 Nothing was changed; the old files were left untouched and "
                                "Reelvault will try again at the next start.")
                .arg(QString::fromStdString(e.what()));
        result.debugReason = QStringLiteral("legacy import of %1 failed in the store: %2")
                                 .arg(dataFile, QString::fromStdString(e.what()));
        return result;
    }

    const QStringList notes = reader->notes();
    result.outcome = LegacyImportResult::Outcome::Imported;
    result.files = files;
    result.folders = int(reader->folders().size());
    result.settings = reader->setting().has_value();
    result.userMessage =
        QCoreApplication::translate(
            "LegacyImport",
            "Your library from the previous version was imported: %n item(s) and %1 folder(s).",
            nullptr, result.files)
            .arg(result.folders);
    result.debugReason =
        QStringLiteral("legacy import of %1: %2 files, %3 folders, options %4%5")
            .arg(dataFile)
            .arg(result.files)
            .arg(result.folders)
            .arg(result.settings ? QStringLiteral("yes") : QStringLiteral("no"))
            .arg(notes.isEmpty() ? QString()
                                 : QStringLiteral("; ") + notes.join(QStringLiteral("; ")));
    return result;
}

} // namespace

LegacyImportResult importLegacyLibraryIfPresent(LibraryStore &store, const QString &objectboxDir,
                                                const LegacyImportProgress &progress) {
    const QString dataFile = QDir(objectboxDir).filePath(QStringLiteral("data.mdb"));
    LegacyImportResult result;
    if (auto decided = checkBeforeImport(store, dataFile))
        result = *decided;
    else {
        result = readAndImport(store, objectboxDir, dataFile, progress);
        noteRefusal(store, dataFile, result);
    }
    logResult(result);
    return result;
}

QCoro::Task<LegacyImportResult> importLegacyLibraryInBackground(LibraryStore &store,
                                                                QString objectboxDir,
                                                                LegacyImportProgress progress) {
    const QString dataFile = QDir(objectboxDir).filePath(QStringLiteral("data.mdb"));
    if (auto decided = checkBeforeImport(store, dataFile)) {
        logResult(*decided);
        co_return *decided;
    }
    // Progress is posted to an object of this thread; it lives in this frame until the worker
    // has finished, and pending reports die with it.
    QObject relay;
    QObject *target = &relay;
    auto forward = [target, progress](int done, int total) {
        if (progress)
            QMetaObject::invokeMethod(
                target, [progress, done, total] { progress(done, total); }, Qt::QueuedConnection);
    };
    LibraryStore *storePtr = &store;
    // g++ 12 destroys temporaries of a co_await expression twice: build the future first.
    QFuture<LegacyImportResult> future =
        QtConcurrent::run([storePtr, objectboxDir, dataFile, forward] {
            return readAndImport(*storePtr, objectboxDir, dataFile, forward);
        });
    LegacyImportResult result = co_await future;
    // Let the reports posted before the end arrive before the result does.
    QCoreApplication::sendPostedEvents(&relay);
    noteRefusal(store, dataFile, result);
    logResult(result);
    co_return result;
}
