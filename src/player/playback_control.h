#pragma once
// The small interfaces through which other parts stop a player without knowing its class:
// the desktop services (close to tray, tool-update screen) stop video playback, and starting
// video stops and hides the music player. Start-up registers the real ones in the registry.

namespace reelvault::player {

// Implemented by VideoPlayerProvider; found in the registry as VideoPlaybackControl.
class VideoPlaybackControl {
public:
    virtual ~VideoPlaybackControl() = default;
    // Ends video playback: the full page and the mini player close, the player stops.
    virtual void stopPlayingVideo() = 0;
};

// Implemented by the music player's state holder; found in the registry as
// MusicPlaybackControl. Video playback calls it right after it starts.
class MusicPlaybackControl {
public:
    virtual ~MusicPlaybackControl() = default;
    // Stops the music and hides the now-playing bar (its current track becomes none).
    virtual void stopAndHideMusic() = 0;
};

// Stands in while no music player is registered.
class NoMusicPlayback final : public MusicPlaybackControl {
public:
    void stopAndHideMusic() override {}
};

} // namespace reelvault::player
