/*
 * Translates between the music player's state and the strings, object paths and microseconds of
 * the MPRIS interfaces. The constructor publishes the object, takes the bus name and only then
 * becomes active and listens to the player. Requests from the adaptors are checked here and passed
 * to MusicPlayerProvider or its AudioPlayer, which work in milliseconds. In the other direction,
 * each change signal leads to publishChanges(), which compares a fresh snapshot with the last one
 * published and sends just the differences. The factory at the end picks this implementation or an
 * inactive one by platform.
 */
#include "player/mpris_media_controls.h"

#include "player/mpris_adaptors.h"
#include "player/music_player_provider.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace reelvault::player {

namespace {

constexpr const char *kPlayerInterface = "org.mpris.MediaPlayer2.Player";
constexpr const char *kPropertiesInterface = "org.freedesktop.DBus.Properties";
// The path MPRIS reserves for "no current track"; trackPath() returns it when nothing is loaded.
constexpr const char *kNoTrack = "/org/mpris/MediaPlayer2/TrackList/NoTrack";
// Track ids are object paths of our own; the record id makes them unique.
constexpr const char *kTrackPrefix = "/app/reelvault/Reelvault/track/";

// The properties whose changes are announced (Position is not: the Seeked signal tells).
const QStringList &announcedProperties() {
    // These names must match the keys of snapshot(). A name missing there would give an invalid
    // value on both sides of the comparison and so never be announced.
    static const QStringList names{
        QStringLiteral("PlaybackStatus"), QStringLiteral("LoopStatus"), QStringLiteral("Shuffle"),
        QStringLiteral("Metadata"),       QStringLiteral("Volume"),     QStringLiteral("CanGoNext"),
        QStringLiteral("CanGoPrevious"),  QStringLiteral("CanPlay"),    QStringLiteral("CanPause"),
        QStringLiteral("CanSeek"),
    };
    return names;
}

} // namespace

// The order matters: the adaptors exist before the object is registered, and the object before the
// name is taken, so a client that sees the name appear finds a working player behind it. Each
// early return leaves m_active false and nothing connected, and the music player runs on without
// desktop controls.
MprisMediaControls::MprisMediaControls(MusicPlayerProvider &music, SystemMediaHooks hooks,
                                       QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_music(music)
    , m_hooks(std::move(hooks))
    , m_bus(std::move(bus)) {
    if (!m_bus.isConnected()) {
        qCInfo(lcPlayer) << "no session bus: the desktop's media controls are not offered";
        return;
    }
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
    if (!m_bus.registerObject(QString::fromLatin1(kObjectPath), this,
                              QDBusConnection::ExportAdaptors)) {
        qCInfo(lcPlayer) << "the media controls' object could not be published";
        return;
    }
    // Another player of ours already owns the name (a second session on the same bus): it
    // keeps it, and this one plays without media keys.
    if (!m_bus.registerService(QString::fromLatin1(kServiceName))) {
        qCInfo(lcPlayer) << "the media controls' bus name is taken:" << m_bus.lastError().message();
        // Undoes the registration above, since the destructor cleans up only when m_active is set.
        m_bus.unregisterObject(QString::fromLatin1(kObjectPath));
        return;
    }
    m_active = true;
    // The starting point for later comparisons; without it the first change would announce every
    // property.
    m_published = snapshot();
    connect(&m_music, &MusicPlayerProvider::changed, this, &MprisMediaControls::publishChanges);
    AudioPlayer *player = m_music.player();
    connect(player, &AudioPlayer::durationChanged, this, &MprisMediaControls::publishChanges);
    connect(player, &AudioPlayer::volumeChanged, this, &MprisMediaControls::publishChanges);
    // The player reports milliseconds and MPRIS wants microseconds: 1500 becomes 1500000.
    connect(player, &AudioPlayer::seeked, this,
            [this](qint64 milliseconds) { Q_EMIT seeked(milliseconds * 1000); });
}

MprisMediaControls::~MprisMediaControls() {
    if (!m_active)
        return;
    m_bus.unregisterService(QString::fromLatin1(kServiceName));
    m_bus.unregisterObject(QString::fromLatin1(kObjectPath));
}

// A missing file wins over the player's state, and any state besides playing and paused also
// counts as stopped.
QString MprisMediaControls::playbackStatus() const {
    if (!m_music.currentFile())
        return QStringLiteral("Stopped");
    switch (m_music.playerState()) {
    case PlayerState::playing:
        return QStringLiteral("Playing");
    case PlayerState::paused:
        return QStringLiteral("Paused");
    default:
        return QStringLiteral("Stopped");
    }
}

QString MprisMediaControls::loopStatus() const {
    switch (m_music.loopType()) {
    case MusicPlayerProvider::LoopType::one:
        return QStringLiteral("Track");
    case MusicPlayerProvider::LoopType::all:
        return QStringLiteral("Playlist");
    default:
        return QStringLiteral("None");
    }
}

// A record with id 42 gives "/app/reelvault/Reelvault/track/42". setPosition() compares against
// this path to recognise requests meant for another track.
QDBusObjectPath MprisMediaControls::trackPath() const {
    if (!m_music.currentFile())
        return QDBusObjectPath(QString::fromLatin1(kNoTrack));
    return QDBusObjectPath(QString::fromLatin1(kTrackPrefix) +
                           QString::number(m_music.currentFile()->id));
}

QVariantMap MprisMediaControls::metadata() const {
    QVariantMap map;
    // Wrapped as a QDBusObjectPath so that it travels as an object path and not as a plain string.
    // It is present even without a file, when it is the sole entry.
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(trackPath()));
    const auto &file = m_music.currentFile();
    if (!file)
        return map;
    const QString title = !file->metaTitle.isEmpty() ? file->metaTitle : file->title;
    map.insert(QStringLiteral("xesam:title"), title);
    // The artist is a list in this format, even for a single name.
    if (!file->metaArtist.isEmpty())
        map.insert(QStringLiteral("xesam:artist"), QStringList{file->metaArtist});
    if (!file->metaThumbnail.isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"), file->metaThumbnail);
    const auto duration = m_music.player()->duration();
    // The player's own duration is in milliseconds and the record's in seconds: 215000 * 1000 and
    // 215 * 1000000 both give 215000000. The record serves only while the player knows no
    // duration, and a length of zero is left out.
    const qlonglong length = duration ? *duration * 1000 : file->duration * 1000000;
    if (length > 0)
        map.insert(QStringLiteral("mpris:length"), length);
    return map;
}

double MprisMediaControls::volume() const {
    return m_music.player()->volume();
}

qlonglong MprisMediaControls::positionMicroseconds() const {
    const auto position = m_music.player()->position();
    return position ? *position * 1000 : 0;
}

// Without looping, the last entry has no next: in a list of 3, index 2 gives 2 + 1 < 3, which is
// false. With either loop type the answer is true at any index, but a file and a folder are needed
// in all cases.
bool MprisMediaControls::canGoNext() const {
    if (!m_music.currentFile() || !m_music.folder())
        return false;
    return m_music.loopType() != MusicPlayerProvider::LoopType::none ||
           m_music.currentIndex() + 1 < m_music.playList().size();
}

bool MprisMediaControls::canGoPrevious() const {
    if (!m_music.currentFile() || !m_music.folder())
        return false;
    return m_music.loopType() != MusicPlayerProvider::LoopType::none || m_music.currentIndex() > 0;
}

// Also published as CanPause, so it depends on there being a file and not on whether it is playing
// now.
bool MprisMediaControls::canPlay() const {
    return m_music.currentFile().has_value();
}

bool MprisMediaControls::canSeek() const {
    const PlayerState state = m_music.playerState();
    return m_music.currentFile() && (state == PlayerState::playing || state == PlayerState::paused);
}

bool MprisMediaControls::shuffle() const {
    return m_music.isShuffle();
}

// Every state other than playing goes to play(), which does nothing without a current file.
void MprisMediaControls::playPause() {
    if (m_music.playerState() == PlayerState::playing)
        pause();
    else
        play();
}

void MprisMediaControls::play() {
    if (m_music.currentFile())
        m_music.player()->resume();
}

void MprisMediaControls::pause() {
    m_music.player()->pause();
}

void MprisMediaControls::stop() {
    if (m_music.currentFile())
        m_music.stop();
}

void MprisMediaControls::next() {
    m_music.next();
}

void MprisMediaControls::previous() {
    m_music.previous();
}

// Both values are cut to whole milliseconds before they are added. At 10 s, an offset of -15000000
// gives 10000 - 15000 = -5000, which is raised to 0. With a duration of 200000 ms, an offset of
// +195000000 from there gives 205000 and moves to the next track. While the duration is unknown
// there is no upper check.
void MprisMediaControls::seekBy(qlonglong offsetMicroseconds) {
    if (!canSeek())
        return;
    const qint64 target = positionMicroseconds() / 1000 + offsetMicroseconds / 1000;
    const auto duration = m_music.player()->duration();
    // Past the end means the next track, as the interface asks.
    if (duration && target >= *duration) {
        m_music.next();
        return;
    }
    m_music.player()->seek(qMax<qint64>(0, target));
}

void MprisMediaControls::setPosition(const QDBusObjectPath &track, qlonglong positionMicroseconds) {
    // A stale request for another track is ignored, as are positions outside the track.
    if (!canSeek() || track != trackPath() || positionMicroseconds < 0)
        return;
    // A position equal to the duration is still accepted here, whereas seekBy() treats reaching
    // the end as a move to the next track.
    const auto duration = m_music.player()->duration();
    if (duration && positionMicroseconds / 1000 > *duration)
        return;
    m_music.player()->seek(positionMicroseconds / 1000);
}

// An unknown status matches no branch and leaves the loop type as it was.
void MprisMediaControls::setLoopStatus(const QString &status) {
    if (status == QLatin1String("None"))
        m_music.setLoopType(MusicPlayerProvider::LoopType::none);
    else if (status == QLatin1String("Track"))
        m_music.setLoopType(MusicPlayerProvider::LoopType::one);
    else if (status == QLatin1String("Playlist"))
        m_music.setLoopType(MusicPlayerProvider::LoopType::all);
}

void MprisMediaControls::setShuffle(bool shuffle) {
    m_music.setShuffle(shuffle);
}

void MprisMediaControls::setVolume(double volume) {
    // Values outside the range are clamped and not refused: 1.4 becomes 1.0 and -0.2 becomes 0.
    m_music.player()->setVolume(qBound(0.0, volume, 1.0));
}

void MprisMediaControls::raise() {
    // The hook is optional; canRaise() reports the same condition to the desktop.
    if (m_hooks.raise)
        m_hooks.raise();
}

// Uses the same methods as the adaptor's property getters, so an announced value agrees with what
// a client would read. Position is absent because it moves constantly and would make every
// comparison differ.
QVariantMap MprisMediaControls::snapshot() const {
    return {
        {QStringLiteral("PlaybackStatus"), playbackStatus()},
        {QStringLiteral("LoopStatus"), loopStatus()},
        {QStringLiteral("Shuffle"), shuffle()},
        {QStringLiteral("Metadata"), metadata()},
        {QStringLiteral("Volume"), volume()},
        {QStringLiteral("CanGoNext"), canGoNext()},
        {QStringLiteral("CanGoPrevious"), canGoPrevious()},
        {QStringLiteral("CanPlay"), canPlay()},
        {QStringLiteral("CanPause"), canPlay()},
        {QStringLiteral("CanSeek"), canSeek()},
    };
}

// QtDBus sends no PropertiesChanged for adaptor properties by itself, so the signal is built by
// hand. Several differences found in one pass share one signal, and Metadata goes out whole when
// any part of it differs.
void MprisMediaControls::publishChanges() {
    if (!m_active)
        return;
    const QVariantMap now = snapshot();
    QVariantMap changed;
    for (const QString &name : announcedProperties()) {
        if (now.value(name) != m_published.value(name))
            changed.insert(name, now.value(name));
    }
    // Stored before sending, so the next call compares with this state and does not announce it
    // twice.
    m_published = now;
    if (changed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kObjectPath),
                                                     QString::fromLatin1(kPropertiesInterface),
                                                     QStringLiteral("PropertiesChanged"));
    // The arguments are the interface concerned, the new values, and the names of properties
    // changed without a value, of which there are none.
    signal << QString::fromLatin1(kPlayerInterface) << changed << QStringList();
    m_bus.send(signal);
}

namespace {
// Where the desktop offers no media controls we know of yet.
class NoSystemMediaControls final : public SystemMediaControls {
public:
    bool isActive() const override { return false; }
};
} // namespace

// The result is never null, but it may be inactive, so callers ask isActive(). No QObject parent
// is passed, which leaves the unique_ptr as the sole owner.
std::unique_ptr<SystemMediaControls> createSystemMediaControls(MusicPlayerProvider &music,
                                                               SystemMediaHooks hooks) {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return std::make_unique<MprisMediaControls>(music, std::move(hooks));
#else
    Q_UNUSED(music);
    Q_UNUSED(hooks);
    return std::make_unique<NoSystemMediaControls>();
#endif
}

} // namespace reelvault::player
