#pragma once
// The desktop's own media controls (media keys, panel widgets, lock screens) attached to the
// music player. Start-up makes one with createSystemMediaControls(); each platform puts its
// service behind this interface: on Linux an MPRIS 2 player on the session bus; elsewhere (for
// now) nothing.

#include <QObject>

#include <functional>
#include <memory>

namespace reelvault::player {

class MusicPlayerProvider;

class SystemMediaControls {
public:
    virtual ~SystemMediaControls() = default;
    // Whether the desktop can reach the player (false: no bus, or the name was taken).
    virtual bool isActive() const = 0;
};

// What the desktop may ask of the application beyond playback.
struct SystemMediaHooks {
    // Brings the main window forward; unset: the desktop is told it cannot.
    std::function<void()> raise;
};

// The platform's media controls for `music`; never null, possibly inactive. Failing to reach
// the desktop is not an error: the music plays without media keys.
std::unique_ptr<SystemMediaControls> createSystemMediaControls(MusicPlayerProvider &music,
                                                               SystemMediaHooks hooks = {});

} // namespace reelvault::player
