#include "player/music_player_provider.h"

#include "core/files/file_service.h"
#include "core/state/library_listing_model.h"

#include <QRandomGenerator>

#include <algorithm>

namespace reelvault::player {

MusicPlayerProvider::MusicPlayerProvider(std::shared_ptr<LibraryStore> store, QString mpvOptions,
                                         QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_player(new AudioPlayer(mpvOptions, this)) {
    // The player is in release mode "stop": a finished track stays stopped and the bar asks
    // for the next one. The state shown follows every state the player reports.
    connect(m_player, &AudioPlayer::stateChanged, this, &MusicPlayerProvider::setPlayerState);
    connect(m_player, &AudioPlayer::errorOccurred, this, [](const QString &message) {
        qCWarning(lcPlayer) << "the track could not be played:" << message;
    });
}

MusicPlayerProvider::~MusicPlayerProvider() {
    disconnect(m_player, nullptr, this, nullptr);
    qCDebug(lcPlayer) << "dispose music player";
}

QList<YdlFileListing> MusicPlayerProvider::buildTrackList(qint64 folderId) const {
    const QStringList &audio = LibraryListingModel::audioFormats();
    QList<YdlFileListing> kept;
    for (YdlFileListing &file : m_store->listFilesInFolder(folderId)) {
        if (audio.contains(file.format) && file.downloadStatus() == DownloadStatus::successful &&
            FileService::isExistFile(file.path))
            kept.append(std::move(file));
    }
    if (m_isShuffle)
        std::shuffle(kept.begin(), kept.end(), *QRandomGenerator::global());
    std::reverse(kept.begin(), kept.end());
    return kept;
}

void MusicPlayerProvider::play(qint64 fileId, qint64 folderId) {
    std::optional<YdlFileListing> file;
    try {
        file = m_store->getFileListing(fileId);
        m_folder = m_store->getFolderById(folderId);
        if (m_folder)
            setPlayList(buildTrackList(m_folder->id));
    } catch (const std::exception &error) {
        qCWarning(lcPlayer) << "the track list could not be read:" << error.what();
        return;
    }
    if (!file)
        return;
    // Music and video never play together.
    if (m_videoLookup) {
        if (VideoPlaybackControl *video = m_videoLookup())
            video->stopPlayingVideo();
    }
    setCurrentFile(file);
    qCDebug(lcPlayer) << "check play";
    m_player->play(file->path);
}

int MusicPlayerProvider::currentIndex() const {
    if (!m_currentFile)
        return -1;
    for (int i = 0; i < m_playList.size(); ++i) {
        if (m_playList[i].id == m_currentFile->id)
            return i;
    }
    return -1;
}

void MusicPlayerProvider::next() {
    if (!m_currentFile || !m_folder)
        return;
    const int i = currentIndex();
    const int n = int(m_playList.size());
    std::optional<qint64> track;
    switch (m_loopType) {
    case LoopType::none:
        if (i + 1 < n)
            track = m_playList[i + 1].id;
        break;
    case LoopType::one:
        track = m_currentFile->id;
        break;
    case LoopType::all:
        if (i + 1 < n)
            track = m_playList[i + 1].id;
        else if (n > 0)
            track = m_playList[0].id;
        break;
    }
    if (track)
        play(*track, m_folder->id);
}

void MusicPlayerProvider::previous() {
    if (!m_currentFile || !m_folder)
        return;
    const int i = currentIndex();
    const int n = int(m_playList.size());
    std::optional<qint64> track;
    switch (m_loopType) {
    case LoopType::none:
        if (i - 1 >= 0)
            track = m_playList[i - 1].id;
        break;
    case LoopType::one:
        track = m_currentFile->id;
        break;
    case LoopType::all:
        if (i - 1 >= 0)
            track = m_playList[i - 1].id;
        else if (n > 0)
            track = m_playList[n - 1].id;
        break;
    }
    if (track)
        play(*track, m_folder->id);
}

void MusicPlayerProvider::toggleShuffle() {
    setShuffle(!m_isShuffle);
}

void MusicPlayerProvider::setShuffle(bool shuffle) {
    if (m_isShuffle == shuffle)
        return;
    // The list keeps its order until the next track change rebuilds it.
    m_isShuffle = shuffle;
    notify();
}

void MusicPlayerProvider::handleSetLoopType() {
    setLoopType(LoopType((int(m_loopType) + 1) % 3));
}

void MusicPlayerProvider::setLoopType(LoopType loopType) {
    if (m_loopType == loopType)
        return;
    m_loopType = loopType;
    notify();
}

void MusicPlayerProvider::toggleShowTrackList() {
    m_isShowTrackList = !m_isShowTrackList;
    notify();
}

void MusicPlayerProvider::stop() {
    m_player->stop();
}

void MusicPlayerProvider::closePlayer() {
    setCurrentFile(std::nullopt);
    if (m_isShowTrackList) {
        m_isShowTrackList = false;
        notify();
    }
    stop();
}

void MusicPlayerProvider::stopAndHideMusic() {
    if (!m_currentFile && m_playerState != PlayerState::playing)
        return;
    setCurrentFile(std::nullopt);
    stop();
}

void MusicPlayerProvider::setPlayList(QList<YdlFileListing> playList) {
    m_playList = std::move(playList);
    notify();
}

void MusicPlayerProvider::setPlayerState(PlayerState state) {
    if (m_playerState == state)
        return;
    m_playerState = state;
    notify();
}

void MusicPlayerProvider::setCurrentFile(std::optional<YdlFileListing> file) {
    m_currentFile = std::move(file);
    notify();
    Q_EMIT currentFileChanged();
}

} // namespace reelvault::player
