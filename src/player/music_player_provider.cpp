/*
 * Runs music playback over a list of file ids taken from one library folder, keeping the current
 * track, the loop mode and the shown state beside it. next(), previous() and the reaction to a
 * deleted track look for a neighbour in that list and hand its id to play(), which reads the
 * folder again, rebuilds the list and starts the player. State flows back through the player's
 * signals, and the setters announce changes with notify(). The list holds ids only, so records and
 * files are checked when their turn comes.
 */
#include "player/music_player_provider.h"

#include "core/files/file_service.h"
#include "core/state/library_listing_model.h"

#include <QRandomGenerator>

#include <algorithm>

namespace reelvault::player {

// Members are initialised in declaration order, so the header must declare m_store and m_player
// before m_tracks, which is built from both.
MusicPlayerProvider::MusicPlayerProvider(std::shared_ptr<LibraryStore> store, QString mpvOptions,
                                         QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_player(new AudioPlayer(mpvOptions, this))
    , m_tracks(new MediaTracks(m_player->mpv(), m_store, this)) {
    connect(m_player->mpv(), &MpvPlayer::fileLoaded, m_tracks,
            [this](const QString &) { m_tracks->fileLoaded(); });
    // The player is in release mode "stop": a finished track stays stopped and the bar asks
    // for the next one. The state shown follows every state the player reports.
    connect(m_player, &AudioPlayer::stateChanged, this, &MusicPlayerProvider::setPlayerState);
    connect(m_player, &AudioPlayer::errorOccurred, this, [](const QString &message) {
        qCWarning(lcPlayer) << "the track could not be played:" << message;
    });
    // A track deleted from the library stops sounding: the music moves on or stops.
    connect(m_store.get(), &LibraryStore::filesChanged, this, [this](qint64 changedId) {
        // A change reported as kSeveralFiles names no single id, so the current track has to be
        // looked up then too.
        if (m_currentFile &&
            (changedId == LibraryStore::kSeveralFiles || changedId == m_currentFile->id))
            leaveIfCurrentRemoved();
    });
}

// Needs a current file; the caller checks that. A failed read is not taken as a deletion, so the
// music goes on.
void MusicPlayerProvider::leaveIfCurrentRemoved() {
    const qint64 id = m_currentFile->id;
    try {
        if (m_store->getFileListing(id))
            return;
    } catch (const std::exception &error) {
        qCWarning(lcPlayer) << "the current track could not be read:" << error.what();
        return;
    }
    qCDebug(lcPlayer) << "the current track was deleted" << id;
    const bool wasPlaying = m_playerState == PlayerState::playing;
    // The index and follower are worked out while the id is still listed; afterwards the index
    // would be -1. With ids 7, 8, 9 and 8 deleted, the index is 1 and the search starts at 2,
    // giving 9.
    const int i = currentIndex();
    // What follows it, as at the end of the track ("repeat this track" has nothing to repeat).
    const std::optional<qint64> follower = wasPlaying && m_folder && i >= 0
                                               ? playableFrom(i + 1, 1, m_loopType == LoopType::all)
                                               : std::nullopt;
    QList<qint64> kept = m_playList;
    kept.removeAll(id);
    setPlayList(std::move(kept));
    if (follower && *follower != id)
        play(*follower, m_folder->id);
    else
        closePlayer();
}

MusicPlayerProvider::~MusicPlayerProvider() {
    // The player is a child object, deleted by the QObject base destructor after this class's own
    // members are gone. Cutting its signals first keeps state changes during teardown away from
    // them.
    disconnect(m_player, nullptr, this, nullptr);
    qCDebug(lcPlayer) << "dispose music player";
}

QList<qint64> MusicPlayerProvider::buildTrackList(const YdlFolder &folder) const {
    // Newest first from the listing's index: no record is read and no file is asked for.
    QList<qint64> kept =
        m_store->listedFileIds(FileListingQuery::forPlayer(folder, FileListingQuery::Media::audio));
    // play() calls this for every track it starts, so with shuffle on the order is drawn anew each
    // time.
    if (m_isShuffle)
        std::shuffle(kept.begin(), kept.end(), *QRandomGenerator::global());
    return kept;
}

// Gives one row per id, so row numbers match the play list even where a record is missing. If the
// read fails, every row holds only its id.
QList<YdlFileListing> MusicPlayerProvider::trackListings(int from, int count) const {
    const QList<qint64> ids = m_playList.mid(from, count);
    QList<YdlFileListing> found;
    try {
        found = m_store->getFileListings(ids);
    } catch (const std::exception &error) {
        qCWarning(lcPlayer) << "the track list could not be read:" << error.what();
    }
    QList<YdlFileListing> out;
    out.reserve(ids.size());
    qsizetype at = 0;
    for (qint64 id : ids) {
        // A single pass that relies on the found listings being in the order of the ids. For ids
        // 5, 9, 2 with 9 missing, found is 5, 2 and the rows become 5, a bare 9, 2.
        if (at < found.size() && found[at].id == id) {
            out.append(found[at++]);
        } else {
            YdlFileListing gone;
            gone.id = id;
            out.append(gone);
        }
    }
    return out;
}

// Both ids are passed by value, so callers may give m_folder->id although m_folder is replaced
// here. If the file has no record, the folder and list have already changed but the current track
// plays on.
void MusicPlayerProvider::play(qint64 fileId, qint64 folderId) {
    std::optional<YdlFileListing> file;
    try {
        file = m_store->getFileListing(fileId);
        // The folder's own fields only: a root folder's list of files is the whole library.
        m_folder = m_store->getFolderById(folderId, LibraryStore::FolderFiles::skip);
        if (m_folder)
            setPlayList(buildTrackList(*m_folder));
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
    // The tracks object must know the file before the player starts it, because fileLoaded() is
    // called on it once libmpv has opened the file.
    m_tracks->aboutToLoad(file);
    m_player->play(file->path);
}

// Gives -1 when nothing is current or the track is not listed; nextTrack() then starts at entry 0.
int MusicPlayerProvider::currentIndex() const {
    return m_currentFile ? int(m_playList.indexOf(m_currentFile->id)) : -1;
}

// Looks at each entry at most once and gives up after 256 unplayable ones. A read error ends the
// search instead of skipping the entry.
std::optional<qint64> MusicPlayerProvider::playableFrom(int from, int step, bool wrap) const {
    // Each file is asked for only as its turn comes, and only so many in a row.
    constexpr int kMaxSkipped = 256;
    const int n = int(m_playList.size());
    for (int tried = 0, i = from; tried < qMin(n, kMaxSkipped); ++tried, i += step) {
        if (i < 0 || i >= n) {
            if (!wrap)
                return std::nullopt;
            // With n = 3, index 3 becomes 0 and -1 becomes 2. Starting after the current track, a
            // wrapped search reaches that track last, so a list of one repeats it.
            i = (i + n) % n;
        }
        try {
            const auto file = m_store->getFileListing(m_playList[i]);
            if (file && FileService::isExistFile(file->path))
                return file->id;
        } catch (const std::exception &error) {
            qCWarning(lcPlayer) << "a track could not be read:" << error.what();
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<qint64> MusicPlayerProvider::nextTrack() const {
    if (!m_currentFile || !m_folder)
        return std::nullopt;
    const int i = currentIndex();
    switch (m_loopType) {
    case LoopType::none:
        return playableFrom(i + 1, 1, false);
    case LoopType::one:
        // Repeating does not check that the file still exists.
        return m_currentFile->id;
    case LoopType::all:
        return playableFrom(i + 1, 1, true);
    }
    return std::nullopt;
}

std::optional<qint64> MusicPlayerProvider::previousTrack() const {
    if (!m_currentFile || !m_folder)
        return std::nullopt;
    const int i = currentIndex();
    switch (m_loopType) {
    case LoopType::none:
        if (i - 1 >= 0)
            return playableFrom(i - 1, -1, false);
        return std::nullopt;
    case LoopType::one:
        return m_currentFile->id;
    case LoopType::all:
        // From the first entry, or when the track is not listed, the search starts at the last
        // entry and runs backwards.
        return playableFrom(i - 1 >= 0 ? i - 1 : int(m_playList.size()) - 1, -1, true);
    }
    return std::nullopt;
}

// Runs the same search as next(), so each call may read the store and check files on disk.
bool MusicPlayerProvider::hasNext() const {
    return nextTrack().has_value();
}

bool MusicPlayerProvider::hasPrevious() const {
    return previousTrack().has_value();
}

void MusicPlayerProvider::next() {
    // A found track implies that m_folder is set, since nextTrack() returns nothing without it.
    if (const auto track = nextTrack())
        play(*track, m_folder->id);
}

void MusicPlayerProvider::previous() {
    if (const auto track = previousTrack())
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
    // Steps by number and wraps from 2 to 0, so the loop types must keep the values 0 to 2.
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

// Does nothing when no track is current and nothing plays. Unlike closePlayer(), it leaves the
// track list flag as it is.
void MusicPlayerProvider::stopAndHideMusic() {
    if (!m_currentFile && m_playerState != PlayerState::playing)
        return;
    setCurrentFile(std::nullopt);
    stop();
}

void MusicPlayerProvider::setPlayList(QList<qint64> playList) {
    m_playList = std::move(playList);
    notify();
}

void MusicPlayerProvider::setPlayerState(PlayerState state) {
    if (m_playerState == state)
        return;
    m_playerState = state;
    notify();
}

// The new value is stored before either signal, so listeners read the new track. Setting the same
// file again still signals.
void MusicPlayerProvider::setCurrentFile(std::optional<YdlFileListing> file) {
    m_currentFile = std::move(file);
    notify();
    Q_EMIT currentFileChanged();
}

} // namespace reelvault::player
