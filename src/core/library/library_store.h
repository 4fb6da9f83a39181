#pragma once
// The library store: the one SQLite database of the process ("objectbox1" in the resource
// directory) holding the files, folders and the options row. Start-up creates it; pages, jobs and
// the legacy importer share it. Every operation is one transaction; watches fire after commit.

#include "core/library/setting_download.h"
#include "core/library/store_meta_fields.h"
#include "core/library/subscription.h"
#include "core/library/ydl_file.h"
#include "core/library/ydl_folder.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

// Raised when the database cannot be opened, is damaged, or an operation fails. Its message is
// readable by a user (it names the database path and what went wrong). A failed operation has
// been rolled back: nothing stored before it is lost.
class LibraryStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file as the lists show it: every stored field except metaData (which can be a megabyte),
// plus the three metadata values the rows display, kept in columns of their own. Relations are
// not read; getFile() gives the whole record.
struct YdlFileListing {
    qint64 id = 0;
    QString title;
    QString path;
    QString url;
    QString format;
    QString videoQuality;
    QString updatedAt;
    double percentDownloaded = 0;
    qint64 status = 0;
    QString error;
    qint64 duration = 0;
    QString commandInfo;
    QString commandDownload;
    QString commandFormatAndCut;
    // Why a failed download failed and what the tool said (failure_reason::encode); "" otherwise.
    QString errorDetail;
    // From the info JSON: "title", "thumbnail" and the first entry of "artists"; "" when the JSON
    // lacks them or does not parse.
    QString metaTitle;
    QString metaThumbnail;
    QString metaArtist;
    // Where playback was left and the length the player measured (seconds; 0 = never played).
    double playPosition = 0;
    double playLength = 0;
    // The record's subtitle files (YdlFile::subtitleFiles) and the subtitle the player was left
    // showing (setSubtitleChoice; "" = never chosen).
    QString subtitleFiles;
    QString subtitleChoice;
    // 1 when the record came from a subscription whose source no longer lists it (removed or
    // made private there); kept by the store from its subscriptions' archives.
    qint64 goneAtSource = 0;

    DownloadStatus downloadStatus() const {
        return downloadStatusFromValue(status).value_or(DownloadStatus::fetching);
    }
    bool operator==(const YdlFileListing &) const = default;
};

// The record of a listing, without its metadata ("{}") and folders: for a writer that holds
// those itself (a running job's progress reports).
YdlFile fileWithoutMetadata(const YdlFileListing &listing);

// Which files a folder's page lists, and in which order: every file newest first, the
// successful ones (of the video or audio formats) newest first, or a folder's own files in
// relation order. Every filter is answered from an index, so counting and reading a window of
// rows costs the same in a library of ten items as in one of a hundred thousand. The players'
// lists add a folder's own successful videos or audio files, newest first (their cost grows with
// that folder, not with the library).
struct FileListingQuery {
    enum class Kind {
        everyFile,
        successful,
        successfulVideo,
        successfulAudio,
        folderFiles,
        folderVideos,
        folderAudios
    };
    Kind kind = Kind::everyFile;
    qint64 folderId = 0; // the folder* kinds only
    bool operator==(const FileListingQuery &) const = default;

    // What a player lists for a folder: its successful videos (or audio files), newest first. A
    // root folder that lists the whole library (All, Video or Audio, Download) gives the
    // library's, as its page shows them; any other folder its own.
    enum class Media { video, audio };
    static FileListingQuery forPlayer(const YdlFolder &folder, Media media);
    bool bindsFolder() const {
        return kind == Kind::folderFiles || kind == Kind::folderVideos ||
               kind == Kind::folderAudios;
    }
};

class LibraryStore final : public QObject {
    Q_OBJECT
public:
    // Carried by filesChanged when more than one file (or an unknown set) changed.
    static constexpr qint64 kSeveralFiles = 0;
    // The database directory's name inside the resource directory, and the SQLite file in it
    // (the directory also holds an older version's data.mdb/lock.mdb, which stay untouched).
    static constexpr const char *kDirectoryName = "objectbox1";
    static constexpr const char *kFileName = "library.sqlite3";
    // The schema version this build writes; older databases are migrated step by step.
    static constexpr int kSchemaVersion = 9;

    // Opens (creating when missing) <resource directory>/objectbox1. Throws LibraryStoreError.
    static std::unique_ptr<LibraryStore> create();
    static std::unique_ptr<LibraryStore> create(const QString &directory);
    ~LibraryStore() override;

    QString directory() const { return m_directory; }
    QString databasePath() const;

    // --- Folders ---------------------------------------------------------------------------
    // Whether a folder read carries its files list. A root folder lists every item of the
    // library, so callers that only need the folder's own fields skip it.
    enum class FolderFiles { read, skip };
    QList<YdlFolder> getAllFolders(FolderFiles files = FolderFiles::read) const; // ascending id
    // None when missing.
    std::optional<YdlFolder> getFolderById(qint64 id, FolderFiles files = FolderFiles::read) const;
    // Folders whose parentFolderId is parentId (0 = the root folders).
    QList<YdlFolder> getFoldersByParent(qint64 parentId, Qt::SortOrder order = Qt::AscendingOrder,
                                        FolderFiles files = FolderFiles::read) const;
    // Insert or replace by id (id 0: the next id, written back), with its parent reference and
    // its files list as given (ids of files that are not stored are left out).
    qint64 addFolder(YdlFolder &folder);
    qint64 addFolder(YdlFolder &&folder) { return addFolder(folder); }
    // Removes the folder record only; its files and sub-folders stay.
    void deleteFolder(qint64 id);
    // Stores, in one transaction, each of `roots` (root folders with their fixed ids) for which
    // no root folder of its type exists yet; one whose id another folder holds gets the next id.
    // Returns how many were stored.
    int ensureRootFolders(const QList<YdlFolder> &roots);

    // --- Files -----------------------------------------------------------------------------
    std::optional<YdlFile> getFile(qint64 id) const; // a fresh copy each call
    // Ascending id, whole records (each with its info JSON): lists use listFilesInFolder().
    QList<YdlFile> getAllFileInParentFolder(qint64 folderId) const;
    int numberOfItemsInFolder(qint64 folderId) const;
    // Links the file and the folders in both directions and stores the file (assigning its id
    // when it is 0, written back into file). Folders not yet stored are stored first.
    qint64 addFile(YdlFile &file, const QList<YdlFolder> &folders);
    // Inserts (id 0: assigns the id, written back into file) or replaces the record by id. The
    // stored relations are left as they are (a new record gets its parentFolders as given).
    qint64 updateFile(YdlFile &file);
    qint64 updateFile(YdlFile &&file) { return updateFile(file); }
    // Removes the file and every folder's entry for it. The file on disk is not touched.
    void deleteFile(qint64 id);
    // The same for many files in one transaction, announced once (a folder's items go
    // together, and every list follows once instead of once per item). Ids not stored are
    // skipped.
    void deleteFiles(const QList<qint64> &ids);
    // fetching, downloading and processing become paused; every other record is left alone.
    void updateAllFileInDatabaseToPaused();

    // --- Light listings for the pages (never read metaData) ---------------------------------
    QList<YdlFileListing> listAllFiles() const; // every file, newest (highest id) first
    // Files in a state, newest first; with formats given, only those whose format is one of them.
    QList<YdlFileListing> listFilesWithStatus(DownloadStatus status,
                                              const std::optional<QStringList> &formats = {}) const;
    QList<YdlFileListing> listFilesInFolder(qint64 folderId) const; // relation order (ascending)
    std::optional<YdlFileListing> getFileListing(qint64 id) const;
    std::optional<QString> getFileMetaData(qint64 id) const; // the full info JSON, on demand

    // Where the player left a file (seconds) and the length it measured; zeros when never
    // played or when the file is unknown. Writing one emits filesChanged(id).
    struct PlaybackPosition {
        double position = 0;
        double length = 0;
    };
    PlaybackPosition playbackPosition(qint64 id) const;
    void setPlaybackPosition(qint64 id, double position, double length);
    // The subtitle the video player shows for a record: "no" for none, else the track's
    // language or file; "" when the user never chose. Kept apart from the record like the
    // playback position, so a player never writes a whole record.
    QString subtitleChoice(qint64 id) const;
    void setSubtitleChoice(qint64 id, const QString &choice);

    // --- Windows of a listing (the folder page's model) ------------------------------------
    // The format values that make a file count as video or as audio. The listing indexes are
    // built for exactly these lists.
    static const QStringList &videoFormatValues();
    static const QStringList &audioFormatValues();
    // Number of files the listing shows.
    int countListedFiles(const FileListingQuery &query) const;
    // Number of files the listing shows before the file fileId (stored or not): its row.
    int countListedBefore(const FileListingQuery &query, qint64 fileId) const;
    // Up to limit rows from row offset on, in display order. With total (the listing's count)
    // a window nearer the end is read from the end, so a jump there costs as little as the top.
    QList<YdlFileListing> listFilesAt(const FileListingQuery &query, int offset, int limit,
                                      int total = -1) const;
    // Every id the listing shows, in display order, read from its index alone (8 bytes a row):
    // for a list that must be held whole, such as the music player's shuffled track list.
    QList<qint64> listedFileIds(const FileListingQuery &query) const;
    // Up to limit rows right after / right before the file fileId, in display order.
    QList<YdlFileListing> listFilesAfter(const FileListingQuery &query, qint64 fileId,
                                         int limit) const;
    QList<YdlFileListing> listFilesBefore(const FileListingQuery &query, qint64 fileId,
                                          int limit) const;
    // The ids of the files the listing shows whose title or info-JSON title contains text, both
    // folded by the search rule (foldForSearch; a text folded already stays as it is), in
    // display order. Answered from the title index.
    QList<qint64> searchListedFiles(const FileListingQuery &query, const QString &text) const;
    // The listings of the given files in the given order; ids not stored are left out.
    QList<YdlFileListing> getFileListings(const QList<qint64> &ids) const;
    bool isFileInFolder(qint64 folderId, qint64 fileId) const;
    // Whether a file other than exceptId names path (an indexed lookup).
    bool isPathUsedByOtherFile(const QString &path, qint64 exceptId) const;

    // --- The options row ---------------------------------------------------------------------
    std::optional<SettingDownload> getSettingDownload(qint64 id = SettingDownload::kRowId) const;
    void putSettingDownload(const SettingDownload &setting);

    // --- Legacy import ------------------------------------------------------------------------
    // Writes everything in one transaction with both relations as given (entries naming a record
    // the import does not hold are dropped) and records marker. Nothing stored is replaced or
    // unlinked: the given ids are kept where they are free, an imported record whose id is taken
    // gets a new one (its links follow it), an imported root folder joins the stored root folder
    // of its kind, and a stored options row stays as it is. All or nothing: throws
    // LibraryStoreError and leaves the library unchanged on failure. May be called from a worker
    // thread (it then uses a connection of its own; writes of the store's thread wait for it,
    // reads go on); progress runs in the calling thread, and a store write made from inside it
    // on the store's thread fails as busy. Every other operation belongs to the store's thread.
    void importLibrary(const std::optional<SettingDownload> &setting,
                       const QList<YdlFolder> &folders, const QList<YdlFile> &files,
                       const QString &marker,
                       std::function<void(int done, int total)> progress = {});
    // The same with the files handed over in batches: nextFiles returns the next few, an empty
    // list when there are no more, so a large library is never held in memory whole (the legacy
    // importer reads the old database this way). fileCount only scales the progress. An
    // exception thrown by nextFiles rolls the whole import back and is passed on.
    void importLibrary(const std::optional<SettingDownload> &setting,
                       const QList<YdlFolder> &folders, qsizetype fileCount,
                       const std::function<QList<YdlFile>()> &nextFiles, const QString &marker,
                       std::function<void(int done, int total)> progress = {});
    bool hasImportMarker(const QString &marker) const;
    // A fact about an import kept beside the markers (an attempt that found the old file
    // damaged, with what identifies that file); none when not recorded.
    std::optional<QString> importNote(const QString &key) const;
    void putImportNote(const QString &key, const QString &value);

    // --- Subscriptions ------------------------------------------------------------------------
    // Stores a new subscription for its folder (assigning its id, written back). Throws
    // LibraryStoreError when the folder does not exist or already has a subscription.
    qint64 addSubscription(Subscription &subscription);
    // Rewrites a stored subscription's fields (the folder stays). False when it is gone.
    bool updateSubscription(const Subscription &subscription);
    // Removes the subscription and its archive; the folder and its records stay as they are.
    void deleteSubscription(qint64 id);
    std::optional<Subscription> subscription(qint64 id) const;
    std::optional<Subscription> subscriptionForFolder(qint64 folderId) const;
    QList<Subscription> subscriptions() const; // ascending id

    // The keys of every item the subscription's archive holds.
    QSet<QString> subscriptionItemKeys(qint64 subscriptionId) const;
    // The archive's items in one state, in the order they were found.
    QList<SubscriptionItem> subscriptionItems(qint64 subscriptionId,
                                              SubscriptionItemState state) const;
    SubscriptionSummary subscriptionSummary(qint64 subscriptionId) const;
    // Items found since the user last opened a subscribed folder, over every subscription.
    int unseenSubscriptionItemCount() const;
    void markSubscriptionItemsSeen(qint64 subscriptionId);
    // Records items as offered (new, not downloaded; unseen as given); keys the archive holds
    // are left alone.
    void offerSubscriptionItems(const QList<SubscriptionItem> &items);
    // Records items as taken by the records they name (made already), whatever the archive held.
    void takeSubscriptionItems(const QList<SubscriptionItem> &items);
    // In one transaction: stores `file` in `folders` (as addFile does) and records `item` as
    // taken by it, whatever the archive held for its key. Nothing is stored when it fails.
    qint64 addSubscriptionFile(YdlFile &file, const QList<YdlFolder> &folders,
                               const SubscriptionItem &item);
    // After a listing that reached the end of the source: marks the archive's items that the
    // listing lacked as gone, and those it had as present again.
    void markSubscriptionItemsPresent(qint64 subscriptionId, const QSet<QString> &presentKeys);
    // Forgets the items whose record the user deleted, so the next check takes them again.
    // Answers how many were forgotten.
    int allowDeletedSubscriptionItems(qint64 subscriptionId);

Q_SIGNALS:
    // Emitted after a commit that changed files (records or their folder lists). changedId is
    // the file's id when exactly one file changed, else kSeveralFiles: reload everything.
    void filesChanged(qint64 changedId);
    // Emitted after a commit that changed folders (records or their file lists).
    void foldersChanged();
    // Emitted after a commit that wrote the options row.
    void settingDownloadChanged();
    // Emitted after a commit that changed a subscription or its archive (0: several or unknown).
    void subscriptionsChanged(qint64 subscriptionId);

private:
    explicit LibraryStore(const QString &directory);
    struct Private;
    std::unique_ptr<Private> d;
    QString m_directory;
};
