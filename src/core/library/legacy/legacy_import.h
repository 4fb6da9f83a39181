#pragma once
// Brings the library of the previous version (its object store's data.mdb in the database
// directory "objectbox1") into the library store, once. Start-up calls it after opening the
// store and before anything reads the library. The old files are only ever read.

#include "core/library/setting_download.h"
#include "core/library/ydl_file.h"
#include "core/library/ydl_folder.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class LibraryStore;

struct LegacyImportResult {
    enum class Outcome {
        Imported,        // the old library is now in the store
        NothingToImport, // no old data.mdb in the directory
        AlreadyImported, // an earlier start imported it
        Refused,         // damaged, not our model, or the store could not take it: nothing changed
        AlreadyRefused,  // an earlier start found this same file damaged or foreign: not tried
    };
    Outcome outcome = Outcome::NothingToImport;
    int files = 0;
    int folders = 0;
    bool settings = false;
    // For the user, in plain words (translated): set for Imported and Refused, else empty.
    QString userMessage;
    // For the debug log: what was found and, when refused, exactly why.
    QString debugReason;
    // Refused because of the old file itself (damaged or foreign), not because of the store:
    // recorded, so later starts do not try the same file again.
    bool fileRefused = false;
};

// done/total over reading the old file and writing the store. Called on the calling thread.
using LegacyImportProgress = std::function<void(int done, int total)>;

// The marker the store records once the old library has come across.
inline constexpr const char *kLegacyImportMarker = "legacy-objectbox:objectbox1/data.mdb";
// The note the store keeps when the old file was refused: its size and modification time, so
// the same file is not tried at every start while a replaced one is tried again.
inline constexpr const char *kLegacyRefusedNote = "legacy-objectbox-refused:objectbox1/data.mdb";

// Imports <objectboxDir>/data.mdb when it is present and not imported yet: every SettingDownload
// (the row with id 1), YdlFolder and YdlFile with their ids, the to-one parentFolderId and both
// to-many relations from their own stored links, in one store transaction (records the library
// holds already are kept; see LibraryStore::importLibrary). A damaged file or a schema that is
// not the library model imports nothing and is recorded as tried, so the next start does not
// try the same file again. The old files are never changed. Never throws.
LegacyImportResult importLegacyLibraryIfPresent(LibraryStore &store, const QString &objectboxDir,
                                                const LegacyImportProgress &progress = {});

// The same on a worker thread, so the event loop keeps painting a progress view: progress
// arrives on the calling thread through its event loop. Nothing else may use the store until the
// task is done. Start-up awaits it before anything reads the library.
QCoro::Task<LegacyImportResult> importLegacyLibraryInBackground(LibraryStore &store,
                                                                QString objectboxDir,
                                                                LegacyImportProgress progress = {});

// The old library as records, read and checked but not stored.
struct LegacyLibrary {
    std::optional<SettingDownload> setting;
    QList<YdlFolder> folders; // ascending id
    QList<YdlFile> files;     // ascending id
    QStringList notes;        // what was left out and why (unknown relations, dangling links)
};

// Reads the old library for an import: on construction it opens the file, checks its schema
// against the fixed model and reads the small parts (options row, folders, both relations);
// the files, which carry the large metadata, then come batch by batch. Throws
// legacy::LegacyStoreError (from the constructor or nextFiles) when the file is damaged or not
// ours.
class LegacyLibraryReader final {
public:
    explicit LegacyLibraryReader(const QString &dataFilePath);
    ~LegacyLibraryReader();
    LegacyLibraryReader(const LegacyLibraryReader &) = delete;
    LegacyLibraryReader &operator=(const LegacyLibraryReader &) = delete;

    const std::optional<SettingDownload> &setting() const;
    const QList<YdlFolder> &folders() const; // ascending id, with their files lists
    qsizetype fileCount() const;
    QStringList notes() const;
    // The next files in stored order with their parentFolders; empty when all were handed out.
    QList<YdlFile> nextFiles(qsizetype max);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Reads and checks <dataFilePath> (schema against the fixed model, every table verified).
// Throws legacy::LegacyStoreError with the reason when the file is damaged or not ours.
LegacyLibrary readLegacyLibrary(const QString &dataFilePath,
                                const LegacyImportProgress &progress = {});
