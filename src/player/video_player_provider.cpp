#include "player/video_player_provider.h"

#include "core/files/file_service.h"
#include "core/files/trash.h"
#include "core/library/library_store.h"
#include "core/state/library_listing_model.h"
#include "core/util/memory_release.h"
#include "player/media_tracks.h"

#include <QTimer>

#include <stdexcept>

namespace reelvault::player {

namespace {
// Rows read at a time while looking for the next file that exists, and how many missing files
// are passed over before giving up (so a folder whose files are all gone costs no more than
// this, however large it is).
constexpr int kNextBatch = 16;
constexpr int kMaxSkipped = 256;
} // namespace

VideoPlayerProvider::VideoPlayerProvider(std::shared_ptr<LibraryStore> store,
                                         std::shared_ptr<MusicPlaybackControl> music,
                                         QString mpvOptions, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_music(std::move(music))
    , m_mpvOptions(std::move(mpvOptions))
    , m_list(new LibraryListingModel(*m_store, this)) {}

VideoPlayerProvider::~VideoPlayerProvider() {
    release();
}

void VideoPlayerProvider::release() {
    if (!m_player)
        return;
    // The position is kept, the subscriptions end, then the player goes.
    saveCurrentPosition();
    cancelSubscriptions();
    delete m_tracks;
    m_tracks = nullptr;
    delete m_player;
    m_player = nullptr;
    m_saveTimer = nullptr;
    qCDebug(lcPlayer) << "dispose video player";
}

MpvPlayer *VideoPlayerProvider::player() {
    if (!m_player) {
        m_player = new MpvPlayer(MpvPlayer::Mode::Video, m_mpvOptions, this);
        // Positions and failures are followed for the whole life of the player, independent of
        // the described subscriptions (which a stop cancels).
        connect(m_player, &MpvPlayer::timePosChanged, this, [this](double seconds) {
            // An unavailable position (between files) reads as 0; keep the last real one.
            if (seconds > 0)
                m_lastPosition = seconds;
        });
        connect(m_player, &MpvPlayer::durationChanged, this, [this](double seconds) {
            if (seconds > 0)
                m_lastDuration = seconds;
        });
        connect(m_player, &MpvPlayer::pausedChanged, this, [this](bool paused) {
            if (paused)
                saveCurrentPosition();
        });
        connect(m_player, &MpvPlayer::fileLoaded, this, &VideoPlayerProvider::onFileLoaded);
        m_tracks = new MediaTracks(m_player, m_store, this);
        connect(m_player, &MpvPlayer::endFile, this,
                [this](MpvPlayer::EndReason reason, const QString &error) {
                    if (reason == MpvPlayer::EndReason::Eof)
                        m_lastPosition = m_lastDuration;
                    saveCurrentPosition();
                    m_positionFileId = 0;
                    if (reason == MpvPlayer::EndReason::Error) {
                        m_playbackError = error;
                        notify();
                    }
                });
        m_saveTimer = new QTimer(this);
        m_saveTimer->setInterval(kSavePositionIntervalMs);
        connect(m_saveTimer, &QTimer::timeout, this, &VideoPlayerProvider::saveCurrentPosition);
        connect(m_player, &MpvPlayer::playingChanged, m_saveTimer, [this](bool playing) {
            if (playing)
                m_saveTimer->start();
            else
                m_saveTimer->stop();
        });
    }
    return m_player;
}

double VideoPlayerProvider::resumePosition(double saved, double duration) {
    if (saved < kResumeMarginSeconds)
        return 0;
    if (duration > 0 && saved > duration - kResumeMarginSeconds)
        return 0;
    return saved;
}

void VideoPlayerProvider::playingVideo(qint64 fileId, qint64 folderId) {
    qCDebug(lcPlayer) << "playing video";
    player()->setPropertyNow(QStringLiteral("force-seekable"), QStringLiteral("yes"));
    if (fileId == 0 || folderId == 0)
        return;
    saveCurrentPosition();
    const qint64 startId = getPlayListVideo(fileId, folderId);
    qCDebug(lcPlayer) << "set playlist";
    // The holder goes from one entry to the next itself (see onEndFile): the player holds only
    // the file now playing and neither loops it nor a list of its own.
    MpvPlayer *mpv = player();
    mpv->setProperty(QStringLiteral("loop-file"), QStringLiteral("no"));
    mpv->setProperty(QStringLiteral("loop-playlist"), QStringLiteral("no"));
    m_failuresInRow = 0;
    std::optional<YdlFileListing> start;
    try {
        if (startId != 0)
            start = m_store->getFileListing(startId);
    } catch (const std::exception &error) {
        qCWarning(lcPlayer) << "the file to play could not be read:" << error.what();
    }
    startFile(start);
    subscribe(fileId, folderId);
}

qint64 VideoPlayerProvider::getPlayListVideo(qint64 fileId, qint64 folderId) {
    qCDebug(lcPlayer) << "get playlist video";
    // After the current frame: the music player gives way and playback counts as open. A stop in
    // the same frame wins over this (the generation moved on).
    const quint64 generation = ++m_openGeneration;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation != m_openGeneration)
            return;
        if (m_music)
            m_music->stopAndHideMusic();
        setIsPlayingVideo(true);
    });

    try {
        // The folder's own fields only: a root folder's list of files is the whole library.
        std::optional<YdlFolder> folder =
            m_store->getFolderById(folderId, LibraryStore::FolderFiles::skip);
        if (folder) {
            m_folder = folder;
            m_list->setFileQuery(
                FileListingQuery::forPlayer(*folder, FileListingQuery::Media::video), folder->id);
        }
        // The file asked for, when it is an entry of the list and its file is there.
        if (const int row = m_list->rowOfFile(fileId); row >= 0) {
            if (const auto file = m_list->fileAt(row); file && FileService::isExistFile(file->path))
                return fileId;
        }
        if (m_list->fileRowCount() == 0)
            return 0;
        if (const auto first = m_list->fileAt(0); first && FileService::isExistFile(first->path))
            return first->id;
        const auto next = nextPlayable(fileIdAt(0));
        return next ? next->id : 0;
    } catch (const std::exception &error) {
        qCWarning(lcPlayer) << "the play list could not be read:" << error.what();
        return 0;
    }
}

int VideoPlayerProvider::rowCount() const {
    return m_list->fileRowCount();
}

qint64 VideoPlayerProvider::fileIdAt(int row) const {
    const auto file = m_list->fileAt(row);
    return file ? file->id : 0;
}

int VideoPlayerProvider::rowOfFile(qint64 fileId) const {
    return m_list->rowOfFile(fileId);
}

std::optional<YdlFileListing> VideoPlayerProvider::nextPlayable(qint64 fileId) const {
    // From the entry after fileId (which need not be listed any more: the order is by id) to
    // the end, then from the top; each file's existence is asked only as it comes up.
    const FileListingQuery &query = m_list->fileQuery();
    const int total = m_list->fileRowCount();
    int seen = 0;
    qint64 after = fileId;
    bool wrapped = false;
    while (seen <= total && seen < kMaxSkipped) {
        const QList<YdlFileListing> batch = after == 0
                                                ? m_store->listFilesAt(query, 0, kNextBatch, total)
                                                : m_store->listFilesAfter(query, after, kNextBatch);
        for (const YdlFileListing &file : batch) {
            if (FileService::isExistFile(file.path))
                return file;
            ++seen;
        }
        if (batch.size() < kNextBatch) {
            if (wrapped)
                break;
            wrapped = true;
            after = 0;
        } else {
            after = batch.last().id;
        }
    }
    return std::nullopt;
}

void VideoPlayerProvider::startFile(const std::optional<YdlFileListing> &file) {
    m_playbackError.clear();
    if (!file) {
        // Nothing to play: the player stops (an empty list).
        player()->loadPlaylist({});
        notify();
        return;
    }
    m_currentFile = file;
    tracks()->aboutToLoad(file);
    player()->loadPlaylist({file->path}, 0);
    notify();
}

void VideoPlayerProvider::jumpIndex(int index) {
    if (const qint64 id = fileIdAt(index))
        playFile(id);
}

void VideoPlayerProvider::playFile(qint64 fileId) {
    std::optional<YdlFileListing> file;
    try {
        file = m_store->getFileListing(fileId);
    } catch (const std::exception &error) {
        qCWarning(lcPlayer) << "the file to play could not be read:" << error.what();
        return;
    }
    if (!file)
        return;
    saveCurrentPosition();
    m_failuresInRow = 0;
    startFile(file);
}

void VideoPlayerProvider::stopPlayingVideo() {
    qCDebug(lcPlayer) << "stop video player";
    ++m_openGeneration;
    saveCurrentPosition();
    setIsPlayingVideo(false);
    setIsMiniSizePlayingVideo(false);
    if (m_player)
        m_player->stop();
    cancelSubscriptions();
    if (m_isPlaying) {
        m_isPlaying = false;
        notify();
    }
    qCDebug(lcPlayer) << "stop video player";
}

void VideoPlayerProvider::setIsPlayingVideo(bool value) {
    m_isPlayingVideo = value;
    notify();
}

void VideoPlayerProvider::setIsMiniSizePlayingVideo(bool value) {
    m_isMiniSizePlayingVideo = value;
    notify();
}

void VideoPlayerProvider::removeFileAt(int index) {
    const qint64 id = fileIdAt(index);
    if (id == 0)
        throw std::runtime_error("no such row in the play list");
    removeFile(id);
}

void VideoPlayerProvider::removeFile(qint64 fileId) {
    const std::optional<YdlFileListing> record = m_store->getFileListing(fileId);
    if (!record)
        throw std::runtime_error("the file is no longer in the library");
    m_store->deleteFile(fileId);
    // Two records may name one file (an import of an older library can do that): the file then
    // stays for the other, as when deleting from the library's pages.
    // The file and its subtitles go to the trash, as the delete question says; one that cannot
    // go there stays where it is.
    if (!record->path.isEmpty() && !m_store->isPathUsedByOtherFile(record->path, fileId)) {
        QString error;
        if (!trash::moveFileToTrash(record->path, &error) ||
            !FileService::deleteSubtitleFiles(record->path, record->subtitleFiles, &error, true))
            qCWarning(lcPlayer).noquote()
                << "Could not move" << record->path << "to the trash:" << error;
    }
    // The list follows the store by itself; the player only needs another file when this one
    // was playing.
    if (m_isPlayingVideo && m_currentFile && m_currentFile->id == fileId) {
        m_failuresInRow = 0;
        std::optional<YdlFileListing> first;
        if (const auto top = m_list->fileAt(0))
            first = FileService::isExistFile(top->path) ? top : nextPlayable(top->id);
        startFile(first);
    }
}

void VideoPlayerProvider::subscribe(qint64 fileId, qint64 folderId) {
    Q_UNUSED(fileId);
    cancelSubscriptions();
    // The list itself follows the store; a folder change may rename or remove the folder.
    m_folderWatch = connect(m_store.get(), &LibraryStore::foldersChanged, this, [this, folderId] {
        try {
            if (auto folder = m_store->getFolderById(folderId, LibraryStore::FolderFiles::skip))
                m_folder = std::move(folder);
        } catch (const std::exception &error) {
            qCWarning(lcPlayer) << "the folder could not be read:" << error.what();
        }
        notify();
    });
    m_playingSubscription.append(
        connect(m_player, &MpvPlayer::playingChanged, this, [this](bool playing) {
            m_isPlaying = playing;
            notify();
        }));
    m_playlistSubscription.append(
        connect(m_player, &MpvPlayer::endFile, this,
                [this](MpvPlayer::EndReason reason, const QString &) { onEndFile(reason); }));
}

void VideoPlayerProvider::cancelSubscriptions() {
    disconnect(m_folderWatch);
    for (const auto &c : std::as_const(m_playingSubscription))
        disconnect(c);
    for (const auto &c : std::as_const(m_playlistSubscription))
        disconnect(c);
    m_playingSubscription.clear();
    m_playlistSubscription.clear();
}

void VideoPlayerProvider::onEndFile(MpvPlayer::EndReason reason) {
    // A file that ended by itself (or could not be played) is followed by the next entry of
    // the list as it stands now, the first after the last; a file replaced or stopped is not.
    if (reason != MpvPlayer::EndReason::Eof && reason != MpvPlayer::EndReason::Error)
        return;
    if (!m_currentFile)
        return;
    if (reason == MpvPlayer::EndReason::Error) {
        // Every entry failed in turn: stay on the last failure (its reason shows) and stop.
        if (++m_failuresInRow >= qMax(1, rowCount()))
            return;
    }
    std::optional<YdlFileListing> next;
    try {
        next = nextPlayable(m_currentFile->id);
    } catch (const std::exception &error) {
        qCWarning(lcPlayer) << "the next file could not be read:" << error.what();
        return;
    }
    if (!next)
        return;
    const QString error = m_playbackError;
    startFile(next);
    if (reason == MpvPlayer::EndReason::Error)
        m_playbackError = error; // shown until the next file starts
}

MediaTracks *VideoPlayerProvider::tracks() {
    player();
    return m_tracks;
}

void VideoPlayerProvider::onFileLoaded() {
    // Opening the media engine and its decoders frees much of what it allocates on the way.
    memory_release::releaseFreeMemorySoon(kReleaseMemoryAfterOpenMs);
    m_tracks->fileLoaded();
    m_positionFileId = m_currentFile ? m_currentFile->id : 0;
    m_failuresInRow = 0;
    m_lastPosition = 0;
    m_lastDuration = m_player->duration();
    if (!m_playbackError.isEmpty()) {
        m_playbackError.clear();
        notify();
    }
    if (m_positionFileId == 0)
        return;
    try {
        const LibraryStore::PlaybackPosition saved = m_store->playbackPosition(m_positionFileId);
        const double duration = m_lastDuration > 0 ? m_lastDuration : saved.length;
        const double resume = resumePosition(saved.position, duration);
        if (resume > 0) {
            qCDebug(lcPlayer) << "resume" << m_positionFileId << "at" << resume;
            m_player->seek(resume);
            m_lastPosition = resume;
        }
    } catch (const std::exception &error) {
        qCWarning(lcPlayer) << "the position could not be read:" << error.what();
    }
}

void VideoPlayerProvider::saveCurrentPosition() {
    if (m_positionFileId == 0 || m_lastPosition <= 0)
        return;
    try {
        m_store->setPlaybackPosition(m_positionFileId, m_lastPosition, m_lastDuration);
    } catch (const std::exception &error) {
        // The record may have been deleted while it played; nothing else is affected.
        qCDebug(lcPlayer) << "the position could not be stored:" << error.what();
    }
}

} // namespace reelvault::player
