#pragma once
// The rows of one folder's page: its files, then its sub-folders, chosen by the folder's type and
// narrowed by the search text. The download page owns one per page; the list view and its row
// delegate read it. It knows the number of files from an indexed count and reads them in windows
// around the rows the view asks for, keeping a few windows; the store's watches change only the
// rows a report touched, so a library of a hundred thousand items lists like a small one.

#include "core/library/library_store.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>

class JobActivity;

class LibraryListingModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum class RowKind { file = 0, folder = 1 };

    enum Role {
        KindRole = Qt::UserRole + 1, // RowKind as int
        IdRole,                      // record id of the file or folder
        PositionRole,                // 0-based row number (files first, folders numbered on)
        // Files.
        StatusRole,        // DownloadStatus as int
        PercentRole,       // double 0..100
        FormatRole,        // "mp4", "mp3", ...
        IsVideoFormatRole, // bool: the format is one of the video formats
        ErrorRole,         // error text of a failed record
        UpdatedAtRole,     // the record's date text
        DurationRole,      // seconds
        ThumbnailRole,     // thumbnail URL from the info JSON ("" when none)
        ArtistRole,        // first artist from the info JSON
        RecordTitleRole,   // the record's own title ("" until the download succeeded)
        MetaTitleRole,     // the title from the info JSON
        PathRole,          // path of the finished file
        UrlRole,           // the link the record was downloaded from
        FileExistsRole,    // bool: the file at PathRole exists (checked once per record change)
        MissingRole,       // bool: successful, but its file is gone from the disk
        LiveStatusRole,    // JobLiveStatus of a running job; invalid when no job reports
        FailureReasonRole, // FailureReason as int of a failed record (unknown when not told)
        // Folders.
        FolderImageRole,     // the folder's image asset
        FolderFileCountRole, // number of files the folder lists
        // Files again.
        WatchedRole,      // double 0..1: how much of the video was watched (0: never played)
        GoneAtSourceRole, // bool: its subscription's source no longer lists it
    };

    // How much of a played file was watched, 0..1 (0 when the length is unknown).
    static double watchedFraction(const YdlFileListing &file);

    // The format values that count as video and as audio.
    static const QStringList &videoFormats();
    static const QStringList &audioFormats();

    explicit LibraryListingModel(LibraryStore &store, QObject *parent = nullptr);
    ~LibraryListingModel() override;

    // Shows another folder (it may not exist: then nothing is listed). Keeps the search text.
    void setFolderId(qint64 folderId);
    // Lists exactly the files of `query` (no sub-folders), with folderId as the folder whose
    // record folder() reads: a player's list. setFolderId() goes back to a page's listing.
    void setFileQuery(const FileListingQuery &query, qint64 folderId);
    const FileListingQuery &fileQuery() const { return m_query; }
    qint64 folderId() const { return m_folderId; }
    // The current folder as read at the last reload or folder change; none when missing.
    const std::optional<YdlFolder> &folder() const { return m_folder; }

    // Filters files by title and folders by name, ignoring case; "" shows everything.
    void setSearchText(const QString &text);
    QString searchText() const { return m_searchText; }

    // Rows shown: files first, then folders.
    int fileRowCount() const { return m_fileCount; }
    int folderRowCount() const { return int(m_shownFolders.size()); }
    RowKind kindAt(int row) const;
    // A copy of the file shown at row (read from the store when its window is not held); none
    // for a folder row or out of range.
    std::optional<YdlFileListing> fileAt(int row) const;
    const YdlFolder *folderAt(int row) const; // null for a file row or out of range
    int rowOfFile(qint64 fileId) const;       // -1 when not shown
    int rowOfFolder(qint64 folderId) const;   // -1 when not shown

    // Rows a window holds, and how many windows are kept (the least recently read go first).
    static constexpr int kWindowRows = 64;
    static constexpr int kMaxWindows = 24;
    // Windows held right now (for tests and benchmarks).
    int heldWindowCount() const { return int(m_windows.size()); }

    // Rereads the whole listing from the store (a reset). The watches call it only when a change
    // cannot be applied row by row.
    void reload();

    // Where running jobs report their stage and live figures; rows of those jobs repaint when
    // their entry changes. Not owned; none shows the stored state only.
    void setJobActivity(JobActivity *activity);

    // Lets the interface describe a row to screen readers (Qt::AccessibleTextRole) in the
    // language in force; the model itself holds no interface texts.
    void setAccessibleTextProvider(std::function<QString(const QModelIndex &)> provider);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    // The current folder's record changed (name, parent, type) or appeared or disappeared.
    void folderChanged();
    // The number of rows shown changed (the page's "Total" header listens).
    void countChanged();

private:
    // What the current folder's type lists.
    enum class Mode {
        everyFile,      // download: every record, newest first
        successful,     // all / video / audio: finished records (of some formats), newest first
        folderFiles,    // user folders (and a missing folder): its files, then its sub-folders
        subFoldersOnly, // playlists / collections: sub-folders only, newest first
        fixedQuery      // a player's list: the files of the query given, nothing else
    };

    struct FolderRow {
        YdlFolder folder;
        int fileCount = 0;
    };

    // One run of consecutive file rows as read from the store, starting at row `start`.
    struct Window {
        QList<YdlFileListing> rows;
        quint64 lastUse = 0;
    };

    void handleFilesChanged(qint64 fileId);
    void handleFoldersChanged();
    // The files a listing shows: their number and, while searching, their ids in display order.
    struct FileRows {
        int count = 0;
        std::optional<QList<qint64>> ids;
    };
    void readFolder();
    FileRows listedFiles() const;
    bool showsSameRows(const FileRows &files) const;
    void readRows(std::optional<FileRows> files = std::nullopt);
    bool listsFiles() const;
    bool belongs(const YdlFileListing &file) const;
    bool matches(const YdlFileListing &file) const;
    bool matches(const YdlFolder &folder) const;
    void applyFolderFilter();
    void applyFileChange(qint64 fileId, const std::optional<YdlFileListing> &listed);
    // The file shown at row, reading its window when needed; null when it cannot be read.
    const YdlFileListing *cachedFile(int row) const;
    const YdlFileListing *loadAround(int row) const;
    // The row of a held file, or -1.
    int heldRowOf(qint64 fileId) const;
    // The row a file that is (or was) shown has among the files, from the index.
    int storedRowOf(qint64 fileId) const;
    void insertFileRow(int row, const YdlFileListing &file);
    void removeFileRow(int row);
    void forgetWindows();
    void evictWindows() const;
    void emitCountChangedIfNeeded(int before);

    QPointer<LibraryStore> m_store;
    qint64 m_folderId = 0;
    std::optional<YdlFolder> m_folder;
    Mode m_mode = Mode::folderFiles;
    FileListingQuery m_query;
    std::optional<FileListingQuery> m_fixedQuery;
    QString m_searchText; // folded (foldForSearch)

    int m_fileCount = 0;
    // While searching: the ids of the files shown, in display order (8 bytes a row).
    std::optional<QList<qint64>> m_searchIds;
    // Windows of file rows by their first row; they never overlap.
    mutable std::map<int, Window> m_windows;
    mutable quint64 m_useClock = 0;
    // A row inserted (shift 1) or removed (shift -1) whose announcement is under way, and the
    // one row read meanwhile.
    struct PendingChange {
        int row;
        int shift;
    };
    std::optional<PendingChange> m_pending;
    mutable std::optional<YdlFileListing> m_scratch;
    // Whether records that changed while not held are shown, as found at their last change
    // (running downloads report many times a second; each need not count the listing again).
    static constexpr qsizetype kMaxRemembered = 4096;
    QHash<qint64, bool> m_membership;

    QList<FolderRow> m_folders; // every sub-folder the folder lists, display order
    QList<FolderRow> m_shownFolders;

    // Whether a record's file exists, asked lazily by painting and dropped when the record
    // changes or its window goes, so a listing never touches the disk for rows not on screen.
    mutable QHash<qint64, bool> m_exists;
    QPointer<JobActivity> m_activity;
    std::function<QString(const QModelIndex &)> m_accessibleText;
};
