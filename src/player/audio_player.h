#pragma once
// The music player's audio player: one audio-only MpvPlayer seen as a simple local-file player
// (play, stop, pause, resume, seek, volume 0..1) with its state, duration and position, and
// the events the now-playing bar and the desktop media controls follow. MusicPlayerProvider
// owns one for the life of the process.
//
// A track that ends stays stopped (libmpv goes idle; nothing loops or advances by itself): the
// owner decides what plays next. Positions arrive about 30 times a second from libmpv and are
// passed on at most kPositionIntervalMs apart, which is all a seek bar can show.

#include "player/mpv_player.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <optional>

namespace reelvault::player {

// What the audio player is doing, as the views and the desktop media controls see it.
enum class PlayerState { stopped, playing, paused, completed, disposed };

class AudioPlayer final : public QObject {
    Q_OBJECT
public:
    // Position reports are at least this far apart (about 12 a second).
    static constexpr int kPositionIntervalMs = 80;

    // `mpvOptions` goes to libmpv ("ao=null" in tests); empty: REELVAULT_MPV_OPTIONS.
    explicit AudioPlayer(const QString &mpvOptions = {}, QObject *parent = nullptr);
    ~AudioPlayer() override;

    // Stops whatever plays and plays the local file at `path` from its start.
    void play(const QString &path);
    void stop();
    void pause();
    // Resumes a paused track; a track that ended or was stopped starts again from its start.
    void resume();
    void seek(qint64 milliseconds);
    // 0.0 (silent) to 1.0 (full).
    void setVolume(double volume);
    double volume() const;

    PlayerState state() const { return m_state; }
    // Known once the track has been opened.
    std::optional<qint64> duration() const { return m_duration; }
    std::optional<qint64> position() const { return m_position; }
    QString currentPath() const { return m_path; }

    // The libmpv handle behind it (the benchmark and the tests read its raw events).
    MpvPlayer *mpv() const { return m_mpv; }

Q_SIGNALS:
    void durationChanged(qint64 milliseconds);
    void positionChanged(qint64 milliseconds);
    // The track played to its end.
    void completed();
    void stateChanged(reelvault::player::PlayerState state);
    void volumeChanged(double volume);
    // A seek was asked for (the desktop media controls announce it).
    void seeked(qint64 milliseconds);
    // The track could not be played; the reason in words.
    void errorOccurred(const QString &message);

private:
    void setState(PlayerState state);
    void onTimePos(double seconds);
    void onEndFile(MpvPlayer::EndReason reason, const QString &error);

    MpvPlayer *m_mpv;
    PlayerState m_state = PlayerState::stopped;
    QString m_path;
    std::optional<qint64> m_duration;
    std::optional<qint64> m_position;
    // Files asked for whose opening has not been reported yet: the stop of the track they
    // replace is part of switching, not a stop of the player.
    int m_pendingLoads = 0;
    QElapsedTimer m_sincePosition;
};

} // namespace reelvault::player
