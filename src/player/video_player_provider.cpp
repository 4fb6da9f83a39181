#include "player/video_player_provider.h"

#include "core/download/download_enums.h"
#include "core/download/video_info.h"
#include "core/files/file_service.h"
#include "core/library/library_store.h"

#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace reelvault::player {

namespace {

bool isVideoFormat(const QString &format) {
    static const QStringList formats = [] {
        QStringList out;
        for (VideoFormat f : {VideoFormat::mp4, VideoFormat::webm, VideoFormat::mkv,
                              VideoFormat::avi, VideoFormat::flv})
            out.append(value(f));
        return out;
    }();
    return formats.contains(format);
}

QString titleOf(const YdlFile &file) {
    try {
        return file.metadata().title.value_or(QString());
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace

VideoPlayerProvider::VideoPlayerProvider(std::shared_ptr<LibraryStore> store,
                                         std::shared_ptr<MusicPlaybackControl> music,
                                         QString mpvOptions, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_music(std::move(music))
    , m_mpvOptions(std::move(mpvOptions)) {}

VideoPlayerProvider::~VideoPlayerProvider() {
    release();
}

void VideoPlayerProvider::release() {
    if (!m_player)
        return;
    // The position is kept, the subscriptions end, then the player goes.
    saveCurrentPosition();
    cancelSubscriptions();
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
    getPlayListVideo(fileId, folderId);
    setPlayList();
    subscribe(fileId, folderId);
}

void VideoPlayerProvider::getPlayListVideo(qint64 fileId, qint64 folderId) {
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

    std::optional<YdlFolder> folder;
    QList<YdlFile> files;
    try {
        folder = m_store->getFolderById(folderId);
        if (!folder)
            return;
        files = m_store->getAllFileInParentFolder(folder->id);
    } catch (const std::exception &error) {
        qCWarning(lcPlayer) << "the play list could not be read:" << error.what();
        return;
    }
    m_folder = folder;

    QList<YdlFile> kept;
    for (YdlFile &file : files) {
        if (isVideoFormat(file.format) && file.downloadStatus() == DownloadStatus::successful &&
            FileService::isExistFile(file.path))
            kept.append(std::move(file));
    }
    std::reverse(kept.begin(), kept.end());
    m_listFile = std::move(kept);

    m_startIndex = 0;
    for (int i = 0; i < m_listFile.size(); ++i) {
        if (m_listFile[i].id == fileId) {
            m_startIndex = i;
            break;
        }
    }
    m_playList.clear();
    for (const YdlFile &file : std::as_const(m_listFile))
        m_playList.append(Entry{file.path, file.id, titleOf(file)});
}

void VideoPlayerProvider::setPlayList() {
    qCDebug(lcPlayer) << "set playlist";
    MpvPlayer *mpv = player();
    mpv->setProperty(QStringLiteral("loop-file"), QStringLiteral("no"));
    mpv->setProperty(QStringLiteral("loop-playlist"), QStringLiteral("yes"));
    QStringList paths;
    m_playerIds.clear();
    for (const Entry &entry : std::as_const(m_playList)) {
        paths.append(entry.path);
        m_playerIds.append(entry.track);
    }
    m_playbackError.clear();
    mpv->loadPlaylist(paths, m_startIndex);
}

void VideoPlayerProvider::jumpIndex(int index) {
    if (index < 0 || index >= m_playerIds.size())
        return;
    player()->jumpIndex(index);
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
    if (index < 0 || index >= m_listFile.size())
        throw std::runtime_error("no such row in the play list");
    const YdlFile record = m_listFile[index];
    m_store->deleteFile(record.id);
    QString error;
    if (!FileService::deleteFile(record.path, &error))
        throw std::runtime_error(error.toStdString());
    if (m_isPlayingVideo && m_currentFile && m_folder)
        playingVideo(m_currentFile->id, m_folder->id);
}

void VideoPlayerProvider::subscribe(qint64 fileId, qint64 folderId) {
    cancelSubscriptions();
    m_folderWatch =
        connect(m_store.get(), &LibraryStore::foldersChanged, this, [this, fileId, folderId] {
            getPlayListVideo(fileId, folderId);
            notify();
        });
    m_playingSubscription.append(
        connect(m_player, &MpvPlayer::playingChanged, this, [this](bool playing) {
            m_isPlaying = playing;
            notify();
        }));
    m_playlistSubscription.append(connect(m_player, &MpvPlayer::playlistPosChanged, this,
                                          &VideoPlayerProvider::onPlaylistPos));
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

void VideoPlayerProvider::onPlaylistPos(int index) {
    if (index >= 0 && index < m_listFile.size())
        m_currentFile = m_listFile[index];
    notify();
}

void VideoPlayerProvider::onFileLoaded() {
    const int index = m_player->playlistPos();
    m_positionFileId = index >= 0 && index < m_playerIds.size() ? m_playerIds[index] : 0;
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
