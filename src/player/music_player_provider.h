#pragma once
// The one state holder of the music player: the audio player, the track now loaded, the folder
// whose finished audio files form the track list, that list, and the user's loop, shuffle and
// track-list-panel choices. Start-up creates and registers it (also as MusicPlaybackControl, so
// starting a video stops it); the now-playing bar, the track-list panel, the file rows' play
// action and the desktop media controls drive it.

#include "core/library/library_store.h"
#include "player/audio_player.h"
#include "player/media_tracks.h"
#include "player/playback_control.h"

#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace reelvault::player {

class MusicPlayerProvider final : public QObject, public MusicPlaybackControl {
    Q_OBJECT
public:
    // What the loop button steps through.
    enum class LoopType { none = 0, one = 1, all = 2 };
    Q_ENUM(LoopType)

    // Finds the video player when music starts (it may be absent); it is looked up each time
    // because the video player is made after this holder.
    using VideoControlLookup = std::function<VideoPlaybackControl *()>;

    // `mpvOptions` goes to the audio player (empty: the REELVAULT_MPV_OPTIONS variable).
    explicit MusicPlayerProvider(std::shared_ptr<LibraryStore> store, QString mpvOptions = {},
                                 QObject *parent = nullptr);
    ~MusicPlayerProvider() override;

    void setVideoControlLookup(VideoControlLookup lookup) { m_videoLookup = std::move(lookup); }

    // The audio player, made with the holder; it starts libmpv on its first command.
    AudioPlayer *player() const { return m_player; }
    // The playing track's chapters and the sponsor segments that playback skips, as in the video
    // player (with the same way back).
    MediaTracks *tracks() const { return m_tracks; }

    // Rebuilds the track list from folder `folderId` (its finished audio files, newest first, in
    // random order while shuffle is on) and plays file `fileId`. A missing folder keeps the list;
    // a missing file keeps what plays. The list holds ids only and is read from the store's
    // index; a track whose file has gone stays listed (its row says so) and is passed over.
    void play(qint64 fileId, qint64 folderId);
    // The track after or before the current one by the loop type; nothing at an end of the list
    // with no loop.
    void next();
    void previous();
    // Whether next() or previous() would play something: false at an end of the list with no
    // loop, or with no playable track left to go to.
    bool hasNext() const;
    bool hasPrevious() const;
    void toggleShuffle();
    // Steps the loop type none -> one -> all -> none.
    void handleSetLoopType();
    void toggleShowTrackList();
    // Stops the audio player; the current track stays (the bar still shows it).
    void stop();
    // The bar's close: no current track, the panel closed, the music stopped.
    void closePlayer();
    // Starting a video: no current track and the music stopped (the panel stays as it is).
    void stopAndHideMusic() override;

    void setPlayList(QList<qint64> playList);
    void setPlayerState(PlayerState state);

    const std::optional<YdlFileListing> &currentFile() const { return m_currentFile; }
    const std::optional<YdlFolder> &folder() const { return m_folder; }
    // The track list: record ids in playing order.
    const QList<qint64> &playList() const { return m_playList; }
    // The rows of the track list from `from` on (at most `count`), as the lists show them; a
    // record deleted meanwhile comes as a row with its id only.
    QList<YdlFileListing> trackListings(int from, int count) const;
    LoopType loopType() const { return m_loopType; }
    bool isShuffle() const { return m_isShuffle; }
    bool isShowTrackList() const { return m_isShowTrackList; }
    PlayerState playerState() const { return m_playerState; }
    // Position of the current track in the list; -1 when it is not in it.
    int currentIndex() const;

    // Sets the loop type directly (the desktop media controls' loop status).
    void setLoopType(LoopType loopType);
    void setShuffle(bool shuffle);

Q_SIGNALS:
    // Something of the holder changed; views rebuild from its getters.
    void changed();
    // The track now loaded is another one (or none).
    void currentFileChanged();

private:
    void setCurrentFile(std::optional<YdlFileListing> file);
    // The current track's record is gone from the library: plays the one after it when the
    // music was playing, else closes the player.
    void leaveIfCurrentRemoved();
    QList<qint64> buildTrackList(const YdlFolder &folder) const;
    // The first track from position `from` on, going by `step` and wrapping when `wrap`, whose
    // file exists; none when there is none (or too many are gone in a row).
    std::optional<qint64> playableFrom(int from, int step, bool wrap) const;
    // What next() and previous() would play, by the loop type.
    std::optional<qint64> nextTrack() const;
    std::optional<qint64> previousTrack() const;
    void notify() { Q_EMIT changed(); }

    std::shared_ptr<LibraryStore> m_store;
    AudioPlayer *m_player;
    MediaTracks *m_tracks;
    VideoControlLookup m_videoLookup;

    std::optional<YdlFileListing> m_currentFile;
    std::optional<YdlFolder> m_folder;
    QList<qint64> m_playList;
    LoopType m_loopType = LoopType::none;
    bool m_isShuffle = false;
    bool m_isShowTrackList = false;
    PlayerState m_playerState = PlayerState::stopped;
};

} // namespace reelvault::player
