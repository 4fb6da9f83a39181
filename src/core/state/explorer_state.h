#pragma once
// The logic of one download page: its download options (persisted as the options row), starting
// single and playlist downloads (record, folders, job, queue), and the update and removal
// callbacks of the page's rows. The page owns one instance and binds its widgets to it; the
// widgets themselves reach the state only through the calls below and the UI hooks.

#include "core/download/download_job.h"
#include "core/download/download_options_mapper.h"
#include "core/download/failure_reason.h"
#include "core/download/video_info.h"
#include "core/library/ydl_file.h"
#include "core/library/ydl_folder.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class DownloadJobs;
class FileService;
class LibraryStore;
class QueueDownloadServices;
class StorageService;
class SubscriptionService;

// Listing a playlist failed (the tool failed, its answer was not a playlist, or an entry could
// not be read). The message is always "Error"; the reason goes to the debug log.
class PlaylistListingError final : public std::runtime_error {
public:
    PlaylistListingError()
        : std::runtime_error("Error") {}
    explicit PlaylistListingError(failure_reason::FailureDetail detail)
        : std::runtime_error("Error")
        , m_detail(std::move(detail)) {}
    // Why it failed, classified from what the tool said, with its last lines.
    const failure_reason::FailureDetail &detail() const { return m_detail; }

private:
    failure_reason::FailureDetail m_detail;
};

// What the page shows on the state's behalf. Every hook is optional: an empty one is skipped.
struct ExplorerStateHooks {
    // Opens the "media cannot be resolved" error dialog; must not block.
    std::function<void()> showErrorDialog;
    // The same dialog told which link failed and why; when given it is used instead of
    // showErrorDialog (the page also puts the link back into the form to be corrected).
    std::function<void(const QString &link, const failure_reason::FailureDetail &why)>
        showLinkFailure;
    // Shows the "download successful" info bar.
    std::function<void()> showSuccessInfoBar;
    // A removed item's file could not go to the trash and stays where it is.
    std::function<void(const QString &path, const QString &reason)> fileKeptOnDisk;
    // Switches the view to the Download folder (a new download was queued).
    std::function<void()> moveDownloadPane;
    // False while the page is not on screen: the info bar and the error dialog are then
    // skipped (records are still written). Empty counts as shown.
    std::function<bool()> isShown;
    // Opens the playlist dialog with the listed entries and calls onPicked with the picked
    // ones, in the order they were picked, when the user confirms (never on cancel).
    std::function<void(QList<VideoInfo> entries,
                       std::function<void(QList<VideoInfo> picked)> onPicked)>
        pickPlaylistEntries;
};

// What the state works with, handed in by the page router from start-up's services (tests
// hand in their own). The store is required; the download folder is `baseDir` when given, else
// the file service's at the time the state is made.
struct ExplorerStateDependencies {
    std::shared_ptr<LibraryStore> store;
    // Runs the page's jobs; without one a new download stays stored and does not start.
    QueueDownloadServices *queue = nullptr;
    // Keeps the page's jobs for pause and delete; without one the state keeps its own.
    DownloadJobs *jobs = nullptr;
    // The "sub-folder per playlist" setting; without one it is on (the setting's default).
    StorageService *storage = nullptr;
    // The download folder and the removal of what a job left there.
    FileService *files = nullptr;
    // Handed to every job (tool paths, error log directory, activity). Its store and jobs
    // default to the ones above.
    DownloadJob::Environment jobEnvironment;
    std::optional<QString> baseDir;
    // Subscribing from the playlist picker and the folder menus; none without it.
    SubscriptionService *subscriptions = nullptr;
};

class ExplorerState final : public QObject {
    Q_OBJECT
public:
    // The root folders a new record is filed into, by their fixed ids.
    static constexpr qint64 kAllFolderId = 1;
    static constexpr qint64 kAudioFolderId = 2;
    static constexpr qint64 kVideoFolderId = 3;
    static constexpr qint64 kPlaylistFolderId = 4;
    static constexpr qint64 kDownloadFolderId = 6;
    // A playlist listing offers at most this many entries.
    static constexpr int kMaxPlaylistEntries = 50;

    using Hooks = ExplorerStateHooks;
    using Dependencies = ExplorerStateDependencies;

    // Reads the options row (the defaults when there is none) and writes it back at once, so
    // the row exists from then on. Throws LibraryStoreError when the store cannot be read or
    // written, and std::logic_error when no library store or download folder is given.
    explicit ExplorerState(qint64 folderId, Dependencies dependencies = {}, Hooks hooks = {},
                           QObject *parent = nullptr);
    ~ExplorerState() override;

    void setHooks(Hooks hooks);
    const Hooks &hooks() const { return m_hooks; }

    qint64 folderId() const { return m_folderId; }
    // The router reuses the page (and its state) when only the folder changes.
    void setFolderId(qint64 folderId);
    QString baseDir() const { return m_baseDir; }
    std::shared_ptr<LibraryStore> store() const { return m_store; }
    // What every job of the page is made with (store, jobs' owner, tools): the row actions
    // resume and pause with the same.
    const DownloadJob::Environment &jobEnvironment() const { return m_jobEnvironment; }
    FileService *files() const { return m_files; }
    StorageService *storage() const { return m_storage; }
    SubscriptionService *subscriptions() const { return m_subscriptions; }
    QString playlistTitle() const { return m_playlistTitle; }
    bool isLoading() const { return m_loading; }

    // --- Options ------------------------------------------------------------------------------
    // `_config`: replaced by a copy on every change, never changed in place.
    const DownloadOptionsMapper &config() const { return m_config; }
    // Writes `_config` as the options row (id 1).
    void saveSetting();
    // Applies what the download form reports changed; the set is stored unless only the link
    // changed (the link is kept in the options but never stored).
    void editOptions(const DownloadOptionsMapper::Changes &changes);
    void setYtUrl(const QString &text);
    // The two formats exclude each other; choosing one also sets the matching video/audio flag.
    void setVideoFormat(VideoFormat format);
    void setAudioFormat(AudioFormat format);
    void setVideoSize(VideoSize size);
    void setAudioBitrate(AudioBitrate bitrate);
    void setStartTime(const QString &text); // "HH:MM:SS"
    void setEndTime(const QString &text);
    // True: from the start of the media (the start time is then not applied).
    void setUseStartTime(bool flag);
    // True: to the end of the media (the end time is then not applied).
    void setUseEndTime(bool flag);

    // --- Starting downloads -------------------------------------------------------------------
    // The download button's entry point. An invalid link does nothing. A link that names a
    // playlist ("list" without "index") runs the playlist flow, anything else one download.
    QCoro::Task<> onDownload(QString link);
    // One download: record, folders, job.
    QCoro::Task<> onDownloadVideo(QString link);
    // The new, not yet stored record for a link under the given or the current options.
    static YdlFile initialVideoDetail(const QString &link, const DownloadOptionsMapper &options);
    YdlFile initialVideoDetail(const QString &link) const;
    // The folders a record joins, in order: the playlist folder (when given), All, Download,
    // and Audio for an audio format or Video otherwise.
    static QList<qint64> folderIdsFor(const YdlFile &record,
                                      std::optional<qint64> playlistFolderId = {});
    // Stores the record linked to its folders and answers it with its id. When one of the
    // folders does not exist, nothing is stored and none is answered. `known` keeps the folders
    // read for a batch of records, so that each is read once.
    std::optional<YdlFile> onAddListDownloadItem(YdlFile record,
                                                 std::optional<qint64> playlistFolderId = {},
                                                 QHash<qint64, YdlFolder> *known = nullptr);
    // Makes the record's job with the current options, registers it under the record id and
    // queues it; then switches the view to the Download folder. Never throws: a failure is
    // logged and the record stays as it is.
    void downloadVideo(const YdlFile &record);
    // Many links at once (the import dialog): one record and one queued job per link, in
    // order, each made with the current options. The work is cut into slices of about
    // kBatchSliceMs with the event loop running between them. A link whose information cannot
    // be fetched stays in the library, failed, instead of opening the error dialog. Answers
    // how many jobs were queued.
    QCoro::Task<int> downloadLinks(QStringList links);
    static constexpr int kBatchSliceMs = 4;

    // --- Callbacks of jobs and rows -----------------------------------------------------------
    // Stores a record a row changed; a successful one shows the info bar (when the page is
    // shown). Jobs do not report through here: their owner stores their reports, and the state
    // shows the info bar for a successful one that the owner announces.
    void onUpdateFile(YdlFile record);
    // Removes the record `fileId` (its job, when any, has been stopped by the caller): an
    // unfinished one's job directory, then the record, then its result file, which goes to the
    // trash (a file that cannot go there stays, and fileKeptOnDisk says so). The result file is
    // kept when another record still names it. False when there is no such record.
    bool onRemoveFile(qint64 fileId);
    // Opens the error dialog when the page is shown.
    void showDialogErrorPath();
    // The same, for the link that failed and why.
    void showDialogErrorPath(const QString &link, const failure_reason::FailureDetail &why);

    // --- Playlists ----------------------------------------------------------------------------
    // Lists the playlist (loading shown meanwhile), then hands the entries to the page's picker;
    // a failed listing opens the error dialog instead.
    QCoro::Task<> onDownloadList(QString link);
    // The first entries of the playlist at `link` (at most kMaxPlaylistEntries) without
    // downloading anything; remembers the playlist's title. Throws PlaylistListingError.
    QCoro::Task<QList<VideoInfo>> fetchPlaylist(QString link);
    // Files the picked entries (a folder named after the playlist under Playlist, when the
    // setting asks for one) and queues their jobs in the order they were picked. The records
    // are made last to first, so the first picked is listed on top of newest-first listings.
    // An entry without a link stops the walk; nothing is queued then. Answers the stored
    // records in the order they were made.
    QList<YdlFile> onSelectedPlaylist(QList<VideoInfo> entries);

    // The next picked playlist's folder follows the playlist (the picker's "Subscribe to this
    // playlist"): the folder is made even when the setting makes none, the picked entries are
    // its first downloads and the listed ones not picked are offered as new.
    void setSubscribeToPicked(bool subscribe) { m_subscribeToPicked = subscribe; }
    bool subscribesToPicked() const { return m_subscribeToPicked; }
    // The link of the playlist listed last.
    QString playlistUrl() const { return m_playlistUrl; }

    // The arguments of the playlist listing command for a link (the link after "--", so it can
    // never be read as an option).
    static QStringList playlistListingArguments(const QString &link);

Q_SIGNALS:
    void configChanged();
    void loadingChanged(bool loading);
    void folderIdChanged(qint64 folderId);
    // How far downloadLinks() is: `done` of `total` links handled.
    void batchProgress(int done, int total);

private:
    bool queueJob(const YdlFile &record, DownloadJob::ErrorCallback onError, bool keepRecord);
    void replaceConfig(const DownloadOptionsMapper &config, bool save);
    void setLoading(bool loading);
    bool isShown() const;
    bool createSubFolder() const;

    qint64 m_folderId;
    Hooks m_hooks;
    std::shared_ptr<LibraryStore> m_store;
    QueueDownloadServices *m_queue;
    StorageService *m_storage;
    FileService *m_files;
    std::unique_ptr<DownloadJobs> m_ownJobs;
    DownloadJob::Environment m_jobEnvironment;
    QString m_baseDir;
    DownloadOptionsMapper m_config;
    QString m_playlistTitle;
    QString m_playlistUrl;
    QList<VideoInfo> m_listedEntries;
    SubscriptionService *m_subscriptions;
    bool m_subscribeToPicked = false;
    bool m_loading = false;
};
