#include "player/audio_player.h"

#include <cmath>

namespace reelvault::player {

namespace {
// libmpv's volume runs from 0 to 100 where the music player's runs from 0 to 1.
constexpr double kMpvFullVolume = 100.0;
} // namespace

AudioPlayer::AudioPlayer(const QString &mpvOptions, QObject *parent)
    : QObject(parent)
    , m_mpv(new MpvPlayer(MpvPlayer::Mode::AudioOnly, mpvOptions, this)) {
    connect(m_mpv, &MpvPlayer::fileLoaded, this, [this](const QString &) {
        if (m_pendingLoads > 0)
            --m_pendingLoads;
        setState(m_mpv->isPaused() ? PlayerState::paused : PlayerState::playing);
    });
    connect(m_mpv, &MpvPlayer::pausedChanged, this, [this](bool paused) {
        if (m_state == PlayerState::playing || m_state == PlayerState::paused)
            setState(paused ? PlayerState::paused : PlayerState::playing);
    });
    connect(m_mpv, &MpvPlayer::durationChanged, this, [this](double seconds) {
        if (seconds <= 0)
            return;
        m_duration = qint64(std::llround(seconds * 1000));
        Q_EMIT durationChanged(*m_duration);
    });
    connect(m_mpv, &MpvPlayer::timePosChanged, this, &AudioPlayer::onTimePos);
    connect(m_mpv, &MpvPlayer::volumeChanged, this,
            [this](double volume) { Q_EMIT volumeChanged(volume / kMpvFullVolume); });
    connect(m_mpv, &MpvPlayer::endFile, this, &AudioPlayer::onEndFile);
}

AudioPlayer::~AudioPlayer() {
    m_state = PlayerState::disposed;
}

void AudioPlayer::play(const QString &path) {
    m_path = path;
    m_duration.reset();
    m_position = 0;
    ++m_pendingLoads;
    m_mpv->setProperty(QStringLiteral("loop-file"), QStringLiteral("no"));
    m_mpv->setProperty(QStringLiteral("loop-playlist"), QStringLiteral("no"));
    m_mpv->loadPlaylist({path}, 0);
}

void AudioPlayer::stop() {
    m_pendingLoads = 0;
    m_mpv->stop();
    m_position = 0;
    setState(PlayerState::stopped);
}

// Both ask libmpv whatever the last reported state: a pause may still be on its way (a quick
// drag of the seek bar pauses and resumes within a few milliseconds).
void AudioPlayer::pause() {
    if (m_state == PlayerState::playing || m_state == PlayerState::paused)
        m_mpv->setPaused(true);
}

void AudioPlayer::resume() {
    if (m_state == PlayerState::playing || m_state == PlayerState::paused) {
        m_mpv->setPaused(false);
        return;
    }
    // Nothing is loaded any more (the track ended or was stopped): play it again rather than
    // leave the play button without effect.
    if (m_state != PlayerState::playing && !m_path.isEmpty() && m_pendingLoads == 0)
        play(m_path);
}

void AudioPlayer::seek(qint64 milliseconds) {
    if (m_state != PlayerState::playing && m_state != PlayerState::paused)
        return;
    const qint64 target = qMax<qint64>(0, milliseconds);
    m_mpv->seek(double(target) / 1000.0);
    m_position = target;
    m_sincePosition.restart();
    Q_EMIT positionChanged(target);
    Q_EMIT seeked(target);
}

void AudioPlayer::setVolume(double volume) {
    m_mpv->setVolume(qBound(0.0, volume, 1.0) * kMpvFullVolume);
}

double AudioPlayer::volume() const {
    return m_mpv->volume() / kMpvFullVolume;
}

void AudioPlayer::setState(PlayerState state) {
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void AudioPlayer::onTimePos(double seconds) {
    // Between tracks libmpv reports no position (0); the switch itself already reset it.
    if (m_state != PlayerState::playing && m_state != PlayerState::paused)
        return;
    m_position = qint64(std::llround(qMax(0.0, seconds) * 1000));
    if (m_sincePosition.isValid() && m_sincePosition.elapsed() < kPositionIntervalMs)
        return;
    m_sincePosition.restart();
    Q_EMIT positionChanged(*m_position);
}

void AudioPlayer::onEndFile(MpvPlayer::EndReason reason, const QString &error) {
    switch (reason) {
    case MpvPlayer::EndReason::Eof:
        m_position = 0;
        setState(PlayerState::completed);
        Q_EMIT completed();
        return;
    case MpvPlayer::EndReason::Error:
        if (m_pendingLoads > 0)
            --m_pendingLoads;
        m_position = 0;
        setState(PlayerState::stopped);
        Q_EMIT errorOccurred(error);
        return;
    default:
        // The track that a new one replaces ends with a stop too; that is no stop of playback.
        if (m_pendingLoads > 0)
            return;
        m_position = 0;
        setState(PlayerState::stopped);
        return;
    }
}

} // namespace reelvault::player
