/*
 * Exposes the object that adapts the music player to D-Bus under two interface names, with the
 * property and method names that clients expect. Nearly every getter, setter and slot passes
 * straight to the shared MprisMediaControls, so limits and unit conversions live there and no
 * playback state is kept here. Calls and property reads come in through QtDBus, while a jump in
 * playback travels the other way, from the controls' seeked signal to Seeked. Property changes are
 * not announced from here but by MprisMediaControls::publishChanges().
 */
#pragma once
// The two D-Bus interfaces of the MPRIS 2 player, as QtDBus adaptors over MprisMediaControls.
// Only MprisMediaControls makes them.

#include "player/mpris_media_controls.h"

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

namespace reelvault::player {

class MprisRootAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)
public:
    // The controls must be the parent: QtDBus looks for adaptors among the children of the
    // registered object. It also deletes this adaptor, so m_c needs no ownership of its own.
    MprisRootAdaptor(MprisMediaControls *controls)
        : QDBusAbstractAdaptor(controls)
        , m_c(controls) {}
    bool canQuit() const { return false; }
    // True just when a raise hook was supplied, the same condition under which Raise() has an
    // effect.
    bool canRaise() const { return m_c->canRaise(); }
    bool hasTrackList() const { return false; }
    QString identity() const { return QStringLiteral("Reelvault"); }
    QString desktopEntry() const { return QStringLiteral("app.reelvault.Reelvault"); }
    // Empty because OpenUri() accepts nothing.
    QStringList supportedUriSchemes() const { return {}; }
    QStringList supportedMimeTypes() const { return {}; }

public Q_SLOTS:
    void Raise() { m_c->raise(); }
    void Quit() {}

private:
    MprisMediaControls *m_c;
};

// MinimumRate and MaximumRate both read rate(), which tells clients that the speed is fixed, and
// CanPause shares canPlay(). The same pairing is repeated in MprisMediaControls::snapshot(), so
// both places have to change together.
class MprisPlayerAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QString LoopStatus READ loopStatus WRITE setLoopStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(bool Shuffle READ shuffle WRITE setShuffle)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPlay)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)
public:
    MprisPlayerAdaptor(MprisMediaControls *controls)
        : QDBusAbstractAdaptor(controls)
        , m_c(controls) {
        // Signal to signal: the value is already in microseconds and goes out unchanged.
        connect(controls, &MprisMediaControls::seeked, this, &MprisPlayerAdaptor::Seeked);
    }
    QString playbackStatus() const { return m_c->playbackStatus(); }
    QString loopStatus() const { return m_c->loopStatus(); }
    void setLoopStatus(const QString &status) { m_c->setLoopStatus(status); }
    // Playback runs at its own speed only.
    double rate() const { return 1.0; }
    // A written rate is dropped, so the next read still gives 1.0.
    void setRate(double) {}
    bool shuffle() const { return m_c->shuffle(); }
    void setShuffle(bool shuffle) { m_c->setShuffle(shuffle); }
    QVariantMap metadata() const { return m_c->metadata(); }
    double volume() const { return m_c->volume(); }
    void setVolume(double volume) { m_c->setVolume(volume); }
    qlonglong position() const { return m_c->positionMicroseconds(); }
    bool canGoNext() const { return m_c->canGoNext(); }
    bool canGoPrevious() const { return m_c->canGoPrevious(); }
    bool canPlay() const { return m_c->canPlay(); }
    bool canSeek() const { return m_c->canSeek(); }
    bool canControl() const { return true; }

public Q_SLOTS:
    void Next() { m_c->next(); }
    void Previous() { m_c->previous(); }
    void Pause() { m_c->pause(); }
    void PlayPause() { m_c->playPause(); }
    void Stop() { m_c->stop(); }
    void Play() { m_c->play(); }
    // The offset is signed, in microseconds; a negative one goes back.
    void Seek(qlonglong offset) { m_c->seekBy(offset); }
    void SetPosition(const QDBusObjectPath &track, qlonglong position) {
        m_c->setPosition(track, position);
    }
    // Only library items play here.
    void OpenUri(const QString &) {}

Q_SIGNALS:
    void Seeked(qlonglong position);

private:
    MprisMediaControls *m_c;
};

} // namespace reelvault::player
