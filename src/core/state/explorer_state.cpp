/*
 * Turns links into stored library records and queued download jobs for one page, and holds the
 * download options that page edits. onDownload() sends a link to onDownloadVideo() or
 * onDownloadList(); the second lists the playlist with the external tool, lets a hook pick entries
 * and goes on in onSelectedPlaylist(), while downloadLinks() takes a batch. A record is stored
 * before queueJob() runs, because a job is built from the record's id. Jobs and listings can still
 * be running when the page is closed, so their callbacks hold a QPointer and check it first. The
 * user interface is reached through m_hooks, whose members may be unset.
 */
#include "core/state/explorer_state.h"

#include "core/download/command_runner.h"
#include "core/download/download_jobs.h"
#include "core/download/queue_download_services.h"
#include "core/files/file_service.h"
#include "core/files/platform.h"
#include "core/files/trash.h"
#include "core/library/library_store.h"
#include "core/library/ydl_folder.h"
#include "core/settings/network_settings.h"
#include "core/settings/storage_services.h"
#include "core/subscriptions/subscription_service.h"
#include "core/util/format_date.h"
#include "core/util/log_categories.h"
#include "core/util/validate_link.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <QCoro/QCoroTimer>

namespace {

const QString kFolderImage = QStringLiteral("assets/svg/ic_folder.svg");

// A text that names no known audio format, the empty one included, counts as video.
bool isAudioFormatValue(const QString &format) {
    return audioFormatFromValue(format).has_value();
}

// Runs one queued job. A free coroutine with its inputs by value: the queue keeps the calling
// lambda only while the task runs, and a capturing lambda coroutine would read its captures
// from an object that may already be gone.
QCoro::Task<> runQueuedJob(std::shared_ptr<DownloadJob> job, quint64 ticket,
                           DownloadJob::UpdateCallback onUpdate,
                           DownloadJob::ErrorCallback onError) {
    // An exception from the job is logged and goes no further, so the queue sees the task end
    // normally.
    try {
        // A pause or delete while the job waited for its slot cancels this start.
        auto run = job->runQueued(ticket, std::move(onUpdate), std::move(onError));
        co_await run;
    } catch (const std::exception &error) {
        qCWarning(lcState).noquote()
            << "Download job" << job->track() << "ended with" << error.what();
    }
}

// Fire and forget: the queue runs the job when a slot is free; the page does not wait.
QCoro::Task<> enqueueJob(QueueDownloadServices *queue, QueueDownloadServices::Job job) {
    // queueJob() drops the returned task, so an exception left in it would go unseen; it is logged
    // here instead.
    try {
        auto queued = queue->enqueueRequest(std::move(job));
        co_await queued;
    } catch (const std::exception &error) {
        qCWarning(lcState).noquote() << "A queued download failed:" << error.what();
    }
}

} // namespace

ExplorerState::ExplorerState(qint64 folderId, Dependencies dependencies, Hooks hooks,
                             QObject *parent)
    : QObject(parent)
    , m_folderId(folderId)
    , m_hooks(std::move(hooks))
    , m_store(std::move(dependencies.store))
    , m_queue(dependencies.queue)
    , m_storage(dependencies.storage)
    , m_files(dependencies.files)
    , m_jobEnvironment(std::move(dependencies.jobEnvironment))
    , m_subscriptions(dependencies.subscriptions) {
    qCDebug(lcState) << "init explore page";
    // Checked once here, because the other methods use m_store without a test. A missing queue is
    // allowed and makes queueJob() return false.
    if (!m_store)
        throw std::logic_error("ExplorerState: no library store is given");
    if (!dependencies.baseDir && !m_files)
        throw std::logic_error("ExplorerState: no download folder is given");
    // What the environment already carries wins; the page's own dependencies only fill its gaps.
    if (!m_jobEnvironment.store)
        m_jobEnvironment.store = m_store;
    if (!m_jobEnvironment.jobs)
        m_jobEnvironment.jobs = dependencies.jobs;
    // Last choice after the environment's and the dependencies' owner. The environment holds a
    // plain pointer, so m_ownJobs must keep the object alive for as long as the page exists.
    if (!m_jobEnvironment.jobs) {
        m_ownJobs = std::make_unique<DownloadJobs>();
        m_jobEnvironment.jobs = m_ownJobs.get();
    }
    // An explicit directory wins over the file service's. It is read once here, and the page's
    // jobs and listings use this copy.
    m_baseDir = dependencies.baseDir ? *dependencies.baseDir : m_files->baseDir();
    // Every job's report is stored by the jobs' owner; the page only shows a finished one.
    connect(m_jobEnvironment.jobs, &DownloadJobs::reported, this, [this](const YdlFile &record) {
        // The folder is not compared: a finished job of any folder shows the bar while the page is
        // shown.
        if (record.status == storedValue(DownloadStatus::successful) && isShown() &&
            m_hooks.showSuccessInfoBar)
            m_hooks.showSuccessInfoBar();
    });

    m_config = settingMapperFor(m_store->getSettingDownload(SettingDownload::kRowId));
    // Writes the options straight back, so the store holds what the page starts with.
    saveSetting();
}

// Defined here, where DownloadJobs is a complete type, as the unique_ptr needs for destroying it.
ExplorerState::~ExplorerState() = default;

void ExplorerState::setHooks(Hooks hooks) {
    // The connection made in the constructor reads m_hooks when it fires, so new hooks apply to
    // jobs already running.
    m_hooks = std::move(hooks);
}

void ExplorerState::setFolderId(qint64 folderId) {
    if (m_folderId == folderId)
        return;
    m_folderId = folderId;
    Q_EMIT folderIdChanged(folderId);
}

// --- Options ---------------------------------------------------------------------------------

void ExplorerState::saveSetting() {
    m_store->putSettingDownload(toSettingDownload(m_config));
}

// The option setters meet here. The new options are in force, and stored if asked, before
// configChanged is sent, so a listener reads the new state.
void ExplorerState::replaceConfig(const DownloadOptionsMapper &config, bool save) {
    m_config = config;
    if (save)
        saveSetting();
    Q_EMIT configChanged();
}

void ExplorerState::editOptions(const DownloadOptionsMapper::Changes &changes) {
    DownloadOptionsMapper::Changes stored = changes;
    // The link is not worth a save. A change of the link alone leaves this copy equal to an empty
    // Changes and nothing is stored; a link together with a video size is saved.
    stored.ytUrl.reset();
    replaceConfig(m_config.set(changes), stored != DownloadOptionsMapper::Changes{});
}

void ExplorerState::setYtUrl(const QString &text) {
    // Passes false because the link would otherwise be written to the store at each edit of the
    // text.
    replaceConfig(m_config.set({.ytUrl = text}), false);
}

void ExplorerState::setVideoFormat(VideoFormat format) {
    // The two flags go with the format, so choosing a video format also turns the audio download
    // off; setAudioFormat() does the reverse.
    replaceConfig(m_config.set({.dlVideo = true, .dlAudio = false, .vFormat = format}), true);
}

void ExplorerState::setAudioFormat(AudioFormat format) {
    replaceConfig(m_config.set({.dlVideo = false, .dlAudio = true, .aFormat = format}), true);
}

void ExplorerState::setVideoSize(VideoSize size) {
    replaceConfig(m_config.set({.vSize = size}), true);
}

void ExplorerState::setAudioBitrate(AudioBitrate bitrate) {
    replaceConfig(m_config.set({.aBitrate = bitrate}), true);
}

void ExplorerState::setStartTime(const QString &text) {
    // Changes the text only. Whether the time is used is a separate flag, set by
    // setUseStartTime().
    replaceConfig(m_config.set({.startTime = text}), true);
}

void ExplorerState::setEndTime(const QString &text) {
    replaceConfig(m_config.set({.endTime = text}), true);
}

void ExplorerState::setUseStartTime(bool flag) {
    replaceConfig(m_config.set({.useStartTime = flag}), true);
}

void ExplorerState::setUseEndTime(bool flag) {
    replaceConfig(m_config.set({.useEndTime = flag}), true);
}

// --- Starting downloads ----------------------------------------------------------------------

QCoro::Task<> ExplorerState::onDownload(QString link) {
    qCDebug(lcState).noquote() << "handle download video: " + link;
    // A link that does not pass ends here without a dialog.
    if (!validateUrl(link))
        co_return;
    // A link naming a playlist and a position in it is one video of that playlist.
    if (link.contains(QLatin1String("list")) && !link.contains(QLatin1String("index"))) {
        // Plain text search over the whole link: "watch?v=a&list=b" comes here,
        // "watch?v=a&list=b&index=3" goes to the single video below.
        auto list = onDownloadList(link);
        co_await list;
    } else {
        auto single = onDownloadVideo(link);
        co_await single;
    }
}

QCoro::Task<> ExplorerState::onDownloadVideo(QString link) {
    qCDebug(lcState) << "khởi tạo intial video";
    // Stays empty both when storing throws and when a folder is missing; in either case no job is
    // queued.
    std::optional<YdlFile> stored;
    try {
        stored = onAddListDownloadItem(initialVideoDetail(link));
    } catch (const std::exception &error) {
        // The store refused the record (a full disk, a damaged database): nothing was stored.
        qCWarning(lcState).noquote()
            << "Could not store the new download of" << link << ":" << error.what();
    }
    if (stored)
        downloadVideo(*stored);
    // Nothing above suspends; this statement is what makes the function a coroutine.
    co_return;
}

// Builds the record in memory only; onAddListDownloadItem() stores it. Title and path start empty
// and the status is fetching.
YdlFile ExplorerState::initialVideoDetail(const QString &link,
                                          const DownloadOptionsMapper &options) {
    YdlFile record;
    // The video format wins when both are set.
    if (options.vFormat)
        record.format = value(*options.vFormat);
    else if (options.aFormat)
        record.format = value(*options.aFormat);
    record.path.clear();
    record.percentDownloaded = 0.0;
    record.status = static_cast<qint64>(DownloadStatus::fetching);
    record.title.clear();
    record.updatedAt = todayDateString();
    record.url = link;
    record.videoQuality = value(options.vSize);
    return record;
}

YdlFile ExplorerState::initialVideoDetail(const QString &link) const {
    return initialVideoDetail(link, m_config);
}

// Lists the folders a record belongs to, the playlist's own first. An audio record for playlist
// folder 42 gets 42, all, download and audio; without a playlist it gets the last three.
QList<qint64> ExplorerState::folderIdsFor(const YdlFile &record,
                                          std::optional<qint64> playlistFolderId) {
    QList<qint64> ids;
    if (playlistFolderId)
        ids.append(*playlistFolderId);
    ids.append(kAllFolderId);
    ids.append(kDownloadFolderId);
    ids.append(isAudioFormatValue(record.format) ? kAudioFolderId : kVideoFolderId);
    return ids;
}

// Resolves all folders before storing, so one missing folder means that nothing is stored and
// nullopt comes back. `known` is an optional cache for callers with many records; with null each
// folder is read from the store.
std::optional<YdlFile> ExplorerState::onAddListDownloadItem(YdlFile record,
                                                            std::optional<qint64> playlistFolderId,
                                                            QHash<qint64, YdlFolder> *known) {
    QList<YdlFolder> folders;
    for (const qint64 id : folderIdsFor(record, playlistFolderId)) {
        if (known && known->contains(id)) {
            folders.append(known->value(id));
            continue;
        }
        // Only the folder's own fields: a root folder's files list is the whole library.
        std::optional<YdlFolder> folder =
            m_store->getFolderById(id, LibraryStore::FolderFiles::skip);
        // Only folders that were found are remembered, so a missing one is looked up again for the
        // next record.
        if (folder && known)
            known->insert(id, *folder);
        if (!folder) {
            qCWarning(lcState).noquote() << "Folder" << id << "does not exist; the download of"
                                         << record.url << "is not stored";
            return std::nullopt;
        }
        folders.append(*folder);
    }
    // The copy returned is the one handed to addFile(); queueJob() takes its id for the job.
    m_store->addFile(record, folders);
    return record;
}

void ExplorerState::downloadVideo(const YdlFile &record) {
    const QPointer<ExplorerState> guard(this);
    // Being non-empty is what matters here: queueJob() replaces it with a callback that also knows
    // the link and the reason.
    DownloadJob::ErrorCallback onError = [guard] {
        if (guard)
            guard->showDialogErrorPath();
    };
    // The pane is shown only once a job has gone to the queue, not when queueing failed.
    if (queueJob(record, std::move(onError), false) && m_hooks.moveDownloadPane)
        m_hooks.moveDownloadPane();
}

// Returns true once the job is handed to the queue, which says nothing about how the download
// ends. A non-empty `onError` asks for a dialog on failure; an empty one keeps failures silent.
// `keepRecord` decides whether a failed download's record stays.
bool ExplorerState::queueJob(const YdlFile &record, DownloadJob::ErrorCallback onError,
                             bool keepRecord) {
    try {
        qCDebug(lcState) << "bắt đầu down video";
        // Thrown rather than returned, so a missing queue takes the same path as other failures:
        // logged, then false.
        if (!m_queue)
            throw std::logic_error("no download queue is given");
        // Sponsor segments are a setting of their own, in force for every new download.
        DownloadOptionsMapper config = m_config;
        // Only the job's copy gets the choice; m_config and the stored options are untouched.
        // Without a storage service the copy keeps the value it came with.
        if (m_storage)
            config.sponsor = media_extras::SponsorChoice::fromText(m_storage->sponsorSegments());
        auto job = std::make_shared<DownloadJob>(record.id, config, record.url, m_baseDir,
                                                 m_jobEnvironment);
        job->setKeepsFailedRecord(keepRecord);
        // Ids are never handed out twice, so the kept job is this one; adopting keeps the rule
        // that the first job kept for a record wins.
        const std::shared_ptr<DownloadJob> registered = m_jobEnvironment.jobs->adopt(job);
        QueueDownloadServices *queue = m_queue;

        // The page may be closed while its jobs run: the jobs' owner stores their reports
        // (the success info bar listens to it), and only the error dialog is the page's.
        if (onError) {
            // A link the user gave alone is explained at once when it fails: what the
            // information step's tool says goes into the dialog.
            const QPointer<ExplorerState> guard(this);
            // Shared, because the line handler fills it and the error callback reads it, both
            // after this method has returned.
            auto said = std::make_shared<QStringList>();
            // `this` as the context ends the connection with the page, so no lines are collected
            // once nobody can show them.
            QObject::connect(registered->events(), &DownloadJobEvents::outputLine, this,
                             [said](DownloadStep step, OutputChannel, const QString &line) {
                                 if (step != DownloadStep::information || line.trimmed().isEmpty())
                                     return;
                                 said->append(line);
                                 // Keeps a sliding window: each line over the limit pushes out the
                                 // oldest, so the newest lines are there when the job fails.
                                 if (said->size() > failure_reason::kMaxOutputLines)
                                     said->removeFirst();
                             });
            // The link is captured as a copy, since `record` is a reference that need not outlive
            // this call. The lines are classified only when the failure happens.
            onError = [guard, said, link = record.url] {
                if (guard)
                    guard->showDialogErrorPath(link, {failure_reason::classify(*said),
                                                      failure_reason::keepLastLines(*said)});
            };
        }
        // Taken now, before the wait in the queue. A pause or delete in the meantime makes this
        // start void when runQueued() gets the ticket.
        const quint64 ticket = registered->queueTicket();
        // Holds the job by shared_ptr while it waits. The lambda is no coroutine itself; it passes
        // its captures on by value. The update callback is empty because the jobs' owner stores
        // the reports.
        QueueDownloadServices::Job task = [registered, ticket, onError] {
            return runQueuedJob(registered, ticket, {}, onError);
        };
        enqueueJob(queue, std::move(task));
    } catch (const std::exception &error) {
        qCDebug(lcState).noquote() << "ngoại lệ khi click down" << error.what();
        return false;
    }
    return true;
}

QCoro::Task<int> ExplorerState::downloadLinks(QStringList links) {
    // Hundreds of links must not hold the window: records are made in short slices with the
    // event loop running in between, so the list shows them as they come.
    using namespace std::chrono_literals;
    // The page may be destroyed at each suspension below; after one, members may be used only once
    // this has been checked.
    const QPointer<ExplorerState> guard(this);
    const int total = int(links.size());
    int queued = 0;
    // Done once for the batch, as queueJob() is called directly and does not move the pane itself.
    if (m_hooks.moveDownloadPane)
        m_hooks.moveDownloadPane();
    // The batch's folders are root folders, which stay: each is read once.
    QHash<qint64, YdlFolder> folders;
    QElapsedTimer slice;
    slice.start();
    bool sliceFull = false;
    for (int i = 0; i < total; ++i) {
        // A slice ends when its time is up or when the previous link's job started at once.
        if (sliceFull || slice.elapsed() >= kBatchSliceMs) {
            // Sent before link i is handled: with 300 links and a slice ending before index 40 it
            // reports 40 of 300.
            Q_EMIT batchProgress(i, total);
            // A wait of zero still returns to the event loop, which can repaint the window or
            // close the page.
            co_await QCoro::sleepFor(0ms);
            if (!guard)
                co_return queued;
            // Restarted after the wait, so time spent in the event loop does not count against the
            // new slice.
            slice.restart();
            sliceFull = false;
        }
        // Refers into the coroutine's own parameter, so it stays valid across suspensions.
        const QString &link = links.at(i);
        // A skipped link counts in the progress but not in the returned number.
        if (!isDownloadableLink(link))
            continue;
        std::optional<YdlFile> stored;
        try {
            stored = onAddListDownloadItem(initialVideoDetail(link), {}, &folders);
        } catch (const std::exception &error) {
            qCWarning(lcState).noquote()
                << "Could not store the new download of" << link << ":" << error.what();
        }
        // One failed link of many shows no dialog: its record stays, failed, saying why.
        const int running = m_queue ? m_queue->activeJobs() : 0;
        if (stored && queueJob(*stored, {}, true))
            ++queued;
        // A job that started at once (its tool's process, its first reports) fills a slice.
        if (m_queue && m_queue->activeJobs() > running)
            sliceFull = true;
    }
    // Sent also when links were skipped or the list is empty, so the progress ends at the total.
    Q_EMIT batchProgress(total, total);
    co_return queued;
}

// --- Callbacks of jobs and rows --------------------------------------------------------------

void ExplorerState::onUpdateFile(YdlFile record) {
    // Stored first, so the library already shows the finished file when the bar appears.
    m_store->updateFile(record);
    if (record.status == static_cast<qint64>(DownloadStatus::successful) && isShown() &&
        m_hooks.showSuccessInfoBar)
        m_hooks.showSuccessInfoBar();
}

// Returns false only when there is no such record. Trouble with files on disk is logged, and the
// answer is still true because the record is gone.
bool ExplorerState::onRemoveFile(qint64 fileId) {
    qCDebug(lcState).noquote() << "remove file: " + QString::number(fileId);
    // Read before the row is deleted, since the path, status and subtitle list are needed
    // afterwards.
    const std::optional<YdlFile> record = m_store->getFile(fileId);
    if (!record)
        return false;
    // A finished download is left out of this step; its file is dealt with below through the
    // trash.
    if (m_files && record->status != static_cast<qint64>(DownloadStatus::successful)) {
        // Only what the job wrote goes; anything else the user put there stays.
        QString error;
        if (!m_files->deleteFileWithId(fileId, {}, {}, &error))
            qCWarning(lcState).noquote()
                << "Could not remove the job directory of" << fileId << ":" << error;
    }
    m_store->deleteFile(fileId);

    // Without a path there is no file to move, so deleting the record was all there was to do.
    if (record->path.isEmpty())
        return true;
    // Two records may name one file (an import of an older library can do that); the file
    // then stays for the other.
    if (m_store->isPathUsedByOtherFile(record->path, fileId))
        return true;
    // To the trash, never erased for good: the user can take it back from there.
    QString error;
    // A failed move does not bring the record back; the hook tells the user that the file is still
    // on disk.
    if (!trash::moveFileToTrash(record->path, &error)) {
        qCWarning(lcState).noquote()
            << "Could not move" << record->path << "to the trash:" << error;
        if (m_hooks.fileKeptOnDisk)
            m_hooks.fileKeptOnDisk(record->path, error);
    }
    // Its subtitle files go with it.
    if (!FileService::deleteSubtitleFiles(record->path, record->subtitleFiles, &error, true))
        qCWarning(lcState).noquote()
            << "Could not move the subtitles of" << fileId << "to the trash:" << error;
    return true;
}

void ExplorerState::showDialogErrorPath() {
    if (isShown() && m_hooks.showErrorDialog)
        m_hooks.showErrorDialog();
}

void ExplorerState::showDialogErrorPath(const QString &link,
                                        const failure_reason::FailureDetail &why) {
    if (!isShown())
        return;
    // The detailed dialog is preferred; a page that set only the plain hook still shows that
    // something failed.
    if (m_hooks.showLinkFailure)
        m_hooks.showLinkFailure(link, why);
    else if (m_hooks.showErrorDialog)
        m_hooks.showErrorDialog();
}

bool ExplorerState::isShown() const {
    // Without a hook the page counts as shown, so messages are not held back.
    return !m_hooks.isShown || m_hooks.isShown();
}

void ExplorerState::setLoading(bool loading) {
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged(loading);
}

// --- Playlists -------------------------------------------------------------------------------

QCoro::Task<> ExplorerState::onDownloadList(QString link) {
    qCDebug(lcState) << "bắt đầu down list";
    // The listing is awaited below and the page can be closed before it ends.
    const QPointer<ExplorerState> guard(this);
    setLoading(true);
    // Empty means that the listing failed. A playlist with no entries is a present, empty list and
    // still goes to the picker.
    std::optional<QList<VideoInfo>> entries;
    failure_reason::FailureDetail why;
    try {
        auto listing = fetchPlaylist(link);
        entries = co_await listing;
    } catch (const PlaylistListingError &error) {
        // Only this kind of error carries a reason for the dialog; after another one `why` stays
        // as it was created.
        why = error.detail();
        qCDebug(lcState).noquote() << "Playlist listing failed:" << error.what();
    } catch (const std::exception &error) {
        qCDebug(lcState).noquote() << "Playlist listing failed:" << error.what();
    }
    // Must come before setLoading() and the hooks, which use members of the page.
    if (!guard)
        co_return;
    setLoading(false);
    if (!entries) {
        showDialogErrorPath(link, why);
        co_return;
    }
    if (!m_hooks.pickPlaylistEntries)
        co_return;
    // The picker may answer long after this coroutine has ended, hence the guard in the callback.
    m_hooks.pickPlaylistEntries(*entries, [guard](QList<VideoInfo> picked) {
        if (guard)
            guard->onSelectedPlaylist(std::move(picked));
    });
}

// "--flat-playlist" lists entries without opening each video, and "-J" prints one JSON document.
// "--" ends the options, so a link starting with a dash is still taken as a link.
QStringList ExplorerState::playlistListingArguments(const QString &link) {
    return {QStringLiteral("--flat-playlist"),
            QStringLiteral("--no-clean-info"),
            QStringLiteral("--skip-download"),
            QStringLiteral("--playlist-end"),
            QString::number(kMaxPlaylistEntries),
            QStringLiteral("-J"),
            QStringLiteral("--"),
            link};
}

// Runs the tool, reads its JSON and returns at most kMaxPlaylistEntries entries. Failures inside
// leave as PlaylistListingError with lines for the dialog. Title, link and entries are kept in the
// page only after success, so a failed listing leaves the earlier ones in place.
QCoro::Task<QList<VideoInfo>> ExplorerState::fetchPlaylist(QString link) {
    // The whole listing comes on standard output as one JSON document. (Written to a file with
    // --write-info-json instead, the playlist's "entries" stay empty.)
    const QString baseDir = m_baseDir;
    // Worked out before the first suspension, like baseDir, because the page may be gone after it.
    const QString ytDlp =
        m_jobEnvironment.ytDlpPath.isEmpty() ? platform::ytDlpPath() : m_jobEnvironment.ytDlpPath;
    const QPointer<ExplorerState> guard(this);
    QList<VideoInfo> entries;
    QString title;
    // Declared outside the try block so that the outer handler can read it.
    QString toolErrors;
    try {
        if (!isDownloadableLink(link))
            throw std::runtime_error("not an http(s) link");
        QDir().mkpath(baseDir);
        OutputLineSource output;
        QStringList lines;
        QStringList secrets;
        // `secrets` is still empty here but is captured by reference, so the values filled in
        // below apply once the tool writes. Only the logged text is scrubbed; the raw line is kept
        // for parsing.
        output.subscribe([&lines, &secrets](const QString &line) {
            qCDebug(lcState).noquote() << "Event: " + DownloaderSession::scrub(line, secrets);
            lines.append(line);
        });
        CommandRunner runner(baseDir, &output);
        QStringList arguments = playlistListingArguments(link);
        // A members-only or age-limited playlist needs the sign-in cookies too, and the
        // listing goes through the proxy like every download.
        std::unique_ptr<DownloaderSession> session;
        // Declared outside the branch, so the session lives on while the tool runs.
        if (m_jobEnvironment.downloaderSession)
            session = m_jobEnvironment.downloaderSession();
        if (session) {
            // A cookie problem ends the listing here instead of running the tool without the
            // sign-in.
            if (!session->problem().isEmpty())
                throw std::runtime_error("the sign-in cookie file cannot be read");
            // The session's options go in front: the arguments end with "--" and the link, and an
            // option after "--" would be read as another link.
            arguments = session->arguments() + arguments;
            secrets = session->secrets();
            runner.setEnvironment(session->environment());
        }
        try {
            auto run = runner.run(ytDlp, arguments);
            co_await run;
        } catch (const std::exception &) {
            // Shown to the user: no cookie value or proxy password in it.
            toolErrors = DownloaderSession::scrub(runner.standardErrorTail(), secrets);
            // The outer handler makes the final error. The runner no longer exists there, which is
            // why its text was copied first.
            throw;
        }
        // Comes before the lines are joined, so that text the source still holds reaches the list.
        output.flush();

        QJsonParseError parseError{};
        const QJsonDocument document =
            QJsonDocument::fromJson(lines.join(QLatin1Char('\n')).toUtf8(), &parseError);
        // A failed parse gives a null document, which is no object either, so one test covers both
        // cases.
        if (!document.isObject())
            throw std::runtime_error(QString(QStringLiteral("the listing is not a JSON object: ") +
                                             parseError.errorString())
                                         .toStdString());
        const QJsonObject playlist = document.object();
        const QJsonValue entriesValue = playlist.value(QStringLiteral("entries"));
        const QJsonValue titleValue = playlist.value(QStringLiteral("title"));
        if (!entriesValue.isArray())
            throw std::runtime_error("the listing has no entries list (not a playlist)");
        if (!titleValue.isString())
            throw std::runtime_error("the listing has no title");
        title = titleValue.toString();
        const QJsonArray array = entriesValue.toArray();
        for (const QJsonValue &entry : array) {
            // Holds the limit here as well, whatever number of entries the tool printed.
            if (entries.size() >= kMaxPlaylistEntries)
                break;
            // One malformed entry fails the listing as a whole; no partial list is returned.
            if (!entry.isObject())
                throw std::runtime_error("an entry is not an object");
            entries.append(VideoInfo::fromJson(entry.toObject()));
        }
    } catch (const std::exception &error) {
        const QString message = QString::fromUtf8(error.what());
        qCDebug(lcState).noquote() << "fetchPlaylist" << link << "failed:" << message;
        // A failed command's message already ends with what the tool wrote last.
        QStringList lines;
        // Adds the tool's lines only when the message lacks them, so the dialog does not say the
        // same thing twice. They go before the message, which therefore survives when only the
        // last lines are kept.
        if (!toolErrors.trimmed().isEmpty() && !message.contains(toolErrors.trimmed()))
            lines = toolErrors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines += message.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        throw PlaylistListingError(
            {failure_reason::classify(lines), failure_reason::keepLastLines(lines)});
    }
    // onSelectedPlaylist() reads these three later, for the folder's name and the subscription.
    // Each successful listing replaces them.
    if (guard) {
        guard->m_playlistTitle = title;
        guard->m_playlistUrl = link;
        guard->m_listedEntries = entries;
    }
    co_return entries;
}

bool ExplorerState::createSubFolder() const {
    if (m_storage)
        return m_storage->isCreateSubFolder();
    return true; // the setting's default
}

// Works in three steps: store the records, subscribe if asked, then queue the downloads. When
// storing stops early, the records made so far are returned and no download is started.
QList<YdlFile> ExplorerState::onSelectedPlaylist(QList<VideoInfo> entries) {
    QList<YdlFile> made;
    // The exchange runs whether or not there is a subscription service, so the wish holds for one
    // pick and is cleared by it.
    const bool subscribe = std::exchange(m_subscribeToPicked, false) && m_subscriptions;
    std::optional<qint64> playlistFolderId;
    try {
        // A subscription needs a folder of its own, so one is made even when the setting for
        // subfolders is off.
        if (createSubFolder() || subscribe) {
            if (!m_store->getFolderById(kPlaylistFolderId, LibraryStore::FolderFiles::skip)) {
                qCWarning(lcState)
                    << "The Playlist folder does not exist; the playlist is not stored";
                return made;
            }
            YdlFolder folder(kFolderImage, QStringLiteral("new playlist"),
                             YdlFolderType::defaultFolder);
            folder.parentFolderId = kPlaylistFolderId;
            // Takes the place of the name given to the constructor just above.
            folder.name = m_playlistTitle;
            playlistFolderId = m_store->addFolder(folder);
        }
        // Goes from the last entry to the first: A, B, C are stored as C, B, A, which makes the
        // playlist's first entry the newest record.
        for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
            if (!it->url || it->url->isEmpty()) {
                qCWarning(lcState) << "A playlist entry has no link; no download is started";
                return made;
            }
            std::optional<YdlFile> stored =
                onAddListDownloadItem(initialVideoDetail(*it->url), playlistFolderId);
            if (!stored)
                return made;
            made.append(*stored);
        }
    } catch (const std::exception &error) {
        qCWarning(lcState).noquote() << "Could not store the playlist's downloads:" << error.what();
        return made;
    }
    if (subscribe && playlistFolderId) {
        try {
            // Gets the full listing as well as the records made from the picked entries. A failure
            // is only logged; the downloads below go on.
            m_subscriptions->subscribeListed(*playlistFolderId, m_playlistUrl,
                                             toSettingDownload(m_config), m_listedEntries, made);
        } catch (const std::exception &error) {
            qCWarning(lcState).noquote()
                << "Could not subscribe to" << m_playlistUrl << ":" << error.what();
        }
    }
    // Reversed a second time, so records stored as C, B, A are queued as A, B, C, the playlist's
    // own order.
    for (auto it = made.crbegin(); it != made.crend(); ++it)
        downloadVideo(*it);
    return made;
}
