#pragma once
// The music player as an MPRIS 2 player on a D-Bus connection (the session bus by default):
// the objects org.mpris.MediaPlayer2 and org.mpris.MediaPlayer2.Player at
// /org/mpris/MediaPlayer2, so media keys, panel widgets and playerctl drive the music player.
// Every change of what it publishes goes out as PropertiesChanged. createSystemMediaControls()
// makes it on Linux; tests make it on a private bus.

#include "player/audio_player.h"
#include "player/system_media_controls.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

namespace reelvault::player {

class MprisMediaControls final : public QObject, public SystemMediaControls {
    Q_OBJECT
public:
    static constexpr const char *kServiceName = "org.mpris.MediaPlayer2.reelvault";
    static constexpr const char *kObjectPath = "/org/mpris/MediaPlayer2";

    MprisMediaControls(MusicPlayerProvider &music, SystemMediaHooks hooks,
                       QDBusConnection bus = QDBusConnection::sessionBus(),
                       QObject *parent = nullptr);
    ~MprisMediaControls() override;

    bool isActive() const override { return m_active; }

    // The published values, as the desktop reads them.
    QString playbackStatus() const;
    QString loopStatus() const;
    QVariantMap metadata() const;
    double volume() const;
    qlonglong positionMicroseconds() const;
    bool canGoNext() const;
    bool canGoPrevious() const;
    bool canPlay() const;
    bool canSeek() const;

    // What the desktop asks for.
    void playPause();
    void play();
    void pause();
    void stop();
    void next();
    void previous();
    void seekBy(qlonglong offsetMicroseconds);
    void setPosition(const QDBusObjectPath &track, qlonglong positionMicroseconds);
    void setLoopStatus(const QString &status);
    void setShuffle(bool shuffle);
    void setVolume(double volume);
    void raise();
    bool canRaise() const { return bool(m_hooks.raise); }
    bool shuffle() const;

Q_SIGNALS:
    // Relayed by the player object as its Seeked signal.
    void seeked(qlonglong positionMicroseconds);

private:
    QVariantMap snapshot() const;
    void publishChanges();
    QDBusObjectPath trackPath() const;

    MusicPlayerProvider &m_music;
    SystemMediaHooks m_hooks;
    QDBusConnection m_bus;
    bool m_active = false;
    QVariantMap m_published;
};

} // namespace reelvault::player
