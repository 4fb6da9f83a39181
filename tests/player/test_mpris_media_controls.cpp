// The music player as an MPRIS 2 player, seen from another connection of a private session bus
// (the test runs under dbus-run-session): methods called over the bus drive the player, the
// properties answer with the playing track, changes are announced, and a taken name or a
// missing bus leaves the player without media controls and without an error.
#include "core/library/library_store.h"
#include "player/mpris_media_controls.h"
#include "player/music_player_provider.h"
#include "support/media_clips.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using reelvault::player::MprisMediaControls;
using reelvault::player::MusicPlayerProvider;
using reelvault::player::PlayerState;

namespace {
// Runs the music player and a D-Bus client in one process and one thread: the tests act on the
// player over a second bus connection, then read properties back over that connection or check the
// player object directly. Requests go through send, which keeps the event loop turning until the
// reply comes; call, property, setProperty and metadata are built on it. The client connection and
// the audio files are made once for the run, while each test gets its own library, folder and
// player. Controls objects are locals of a test, so they are gone before cleanup frees the player
// they were given.
const QString kService = QString::fromLatin1(MprisMediaControls::kServiceName);
const QString kPath = QString::fromLatin1(MprisMediaControls::kObjectPath);
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
} // namespace

// Receives PropertiesChanged on the client connection.
class PropertiesListener : public QObject {
    Q_OBJECT
public:
    // One map per signal for the player interface, in order of arrival, holding just the values
    // that signal carried.
    QList<QVariantMap> changes;
public Q_SLOTS:
    // The string-based SLOT() connection finds this by its signature, so the parameter types must
    // stay QString, QVariantMap and QStringList to match the signal's sa{sv}as.
    void onChanged(const QString &interface, const QVariantMap &changed, const QStringList &) {
        if (interface == kPlayer)
            changes.append(changed);
    }
};

class TestMprisMediaControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(!testmedia::ffmpegProgram().isEmpty(), "ffmpeg is needed to make tracks");
        REELVAULT_REQUIRE(QDBusConnection::sessionBus().isConnected(),
                          "a session bus is needed (run under dbus-run-session)");
        QVERIFY(testmedia::makeTone(m_media.filePath(QStringLiteral("a.mp3")), 6.0));
        // Both tracks are the same six-second tone; what tells them apart is the title and artist
        // in the records written by addFile.
        QVERIFY(QFile::copy(m_media.filePath(QStringLiteral("a.mp3")),
                            m_media.filePath(QStringLiteral("b.mp3"))));
        // A named connectToBus opens a connection apart from sessionBus(), so calls pass through
        // the bus daemon as those of another program would.
        m_client = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client")));
        QVERIFY(m_client->isConnected());
    }

    void init() {
        m_dbDir = std::make_unique<QTemporaryDir>();
        m_store = LibraryStore::create(m_dbDir->path());
        YdlFolder folder({}, QStringLiteral("Songs"), YdlFolderType::collections);
        m_folderId = m_store->addFolder(folder);
        m_music = std::make_unique<MusicPlayerProvider>(m_store, QStringLiteral("vo=null,ao=null"));
    }

    void cleanup() {
        // Reverse of init: the player goes before the store it was built on, and the directory
        // last, because QTemporaryDir deletes its contents when destroyed.
        m_music.reset();
        m_store.reset();
        m_dbDir.reset();
    }

    void busDrivesThePlayerAndReadsTheTrack() {
        const qint64 a = addFile("a", "Morning Song", "Ana");
        const qint64 b = addFile("b", "Evening Song", "Ben");
        MprisMediaControls controls(*m_music, {});
        QVERIFY(controls.isActive());
        PropertiesListener listener;
        // Subscribed before anything plays, so that the searches at the end can find changes made
        // at any step.
        QVERIFY(m_client->connect(kService, kPath,
                                  QStringLiteral("org.freedesktop.DBus.Properties"),
                                  QStringLiteral("PropertiesChanged"), &listener,
                                  SLOT(onChanged(QString, QVariantMap, QStringList))));

        QCOMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Stopped"));
        // The list is B, A: start at B so Next has somewhere to go.
        m_music->play(b, m_folderId);
        // Playback starts asynchronously, so the state is waited for here; the property below is
        // read once, without a retry.
        QTRY_COMPARE_WITH_TIMEOUT(m_music->playerState(), PlayerState::playing, 5000);
        QCOMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
        QVariantMap meta = metadata();
        QCOMPARE(meta.value(QStringLiteral("xesam:title")).toString(),
                 QStringLiteral("Evening Song"));
        QCOMPARE(meta.value(QStringLiteral("xesam:artist")).toStringList(),
                 QStringList{QStringLiteral("Ben")});
        QCOMPARE(meta.value(QStringLiteral("mpris:artUrl")).toString(),
                 QStringLiteral("http://127.0.0.1/b.jpg"));
        // MPRIS gives lengths in microseconds: 5000000 is five seconds, against a tone of six. It
        // is polled because the duration may be known only some time after the track is current.
        QTRY_VERIFY(metadata().value(QStringLiteral("mpris:length")).toLongLong() > 5000000);

        QVERIFY(call(QStringLiteral("PlayPause")));
        QTRY_COMPARE(m_music->playerState(), PlayerState::paused);
        QCOMPARE(property(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));

        QVERIFY(call(QStringLiteral("Next")));
        // Next is sent while paused. It must move from b to a and also start playing, not stay
        // paused on the new track.
        QTRY_COMPARE(m_music->currentFile()->id, a);
        QTRY_COMPARE_WITH_TIMEOUT(m_music->playerState(), PlayerState::playing, 5000);
        QCOMPARE(metadata().value(QStringLiteral("xesam:title")).toString(),
                 QStringLiteral("Morning Song"));

        // The loop button and LoopStatus are the same setting.
        m_music->handleSetLoopType();
        QTRY_COMPARE(property(QStringLiteral("LoopStatus")).toString(), QStringLiteral("Track"));
        // The other direction: Playlist written over the bus must arrive in the player as
        // LoopType::all.
        QVERIFY(setProperty(QStringLiteral("LoopStatus"), QStringLiteral("Playlist")));
        QTRY_COMPARE(m_music->loopType(), MusicPlayerProvider::LoopType::all);

        // Each change went out as PropertiesChanged.
        QTRY_VERIFY(std::any_of(listener.changes.begin(), listener.changes.end(), [](auto &c) {
            // The whole history is searched, not the last entry: the pause was followed by a
            // return to playing, so later signals lie on top of it.
            return c.value(QStringLiteral("PlaybackStatus")) == QStringLiteral("Paused");
        }));
        QTRY_VERIFY(std::any_of(listener.changes.begin(), listener.changes.end(), [](auto &c) {
            return c.value(QStringLiteral("LoopStatus")) == QStringLiteral("Playlist");
        }));
        // Needs no retry: D-Bus delivers one sender's messages in order, so a Metadata change sent
        // when a track started arrives before the LoopStatus change just waited for.
        QVERIFY(std::any_of(listener.changes.begin(), listener.changes.end(),
                            [](auto &c) { return c.contains(QStringLiteral("Metadata")); }));
    }

    void takenNameMeansNoControls() {
        QDBusConnection other =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
        // The name must really be held by another connection before the controls are built, or the
        // check below would prove nothing.
        QVERIFY(other.registerService(kService));
        {
            // The inner scope destroys the controls while the name still belongs to the other
            // connection.
            MprisMediaControls controls(*m_music, {});
            QVERIFY(!controls.isActive());
        }
        other.unregisterService(kService);
        // Drops Qt's named reference; the connection itself closes once the local copy goes out of
        // scope too.
        QDBusConnection::disconnectFromBus(QStringLiteral("other"));

        // No bus at all: inactive, nothing thrown.
        MprisMediaControls none(
            *m_music, {},
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                          QStringLiteral("nobus")));
        QVERIFY(!none.isActive());
    }

private:
    // Adds a finished mp3 record whose title, artist and cover sit in the metaData JSON. For "b",
    // "Evening Song", "Ben" it starts {"title":"Evening Song","artists":["Ben"]. The texts go in
    // unescaped, so they must hold no quotes or backslashes. The folder from init must exist, as
    // the lookup is dereferenced.
    qint64 addFile(const char *name, const char *title, const char *artist) {
        YdlFile file;
        file.path = m_media.filePath(QStringLiteral("%1.mp3").arg(QLatin1String(name)));
        file.format = QStringLiteral("mp3");
        file.status = static_cast<qint64>(DownloadStatus::successful);
        file.metaData =
            QStringLiteral(R"({"title":"%1","artists":["%2"],"thumbnail":"%3"})")
                .arg(QLatin1String(title), QLatin1String(artist),
                     QStringLiteral("http://127.0.0.1/%1.jpg").arg(QLatin1String(name)));
        return m_store->addFile(file, {*m_store->getFolderById(m_folderId)});
    }

    // The service lives on this thread: every call waits on the event loop, never blocking it.
    QDBusMessage send(const QDBusMessage &message) {
        // The call gives up after 5000 ms and the wait below after 6000, so a silent service
        // normally ends in an error reply from Qt, not in the empty message.
        QDBusPendingCallWatcher watcher(m_client->asyncCall(message, 5000));
        QSignalSpy done(&watcher, &QDBusPendingCallWatcher::finished);
        // A default QDBusMessage is of type InvalidMessage, which the helpers below count as a
        // failure, just like an error reply.
        if (!watcher.isFinished() && !done.wait(6000))
            return {};
        return watcher.reply();
    }
    // True means only that the method returned; the player may act later, so the tests poll its
    // state afterwards.
    bool call(const QString &method) {
        return send(QDBusMessage::createMethodCall(kService, kPath, kPlayer, method)).type() ==
               QDBusMessage::ReplyMessage;
    }
    QVariant property(const QString &name) {
        QDBusMessage get = QDBusMessage::createMethodCall(
            kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get << kPlayer << name;
        const QDBusMessage reply = send(get);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        // Get answers with a variant, so two layers come off: the message argument holds a
        // QDBusVariant, and that holds the value. A failed read gives an invalid QVariant, which
        // turns into an empty string or map in the comparisons.
        return reply.arguments().first().value<QDBusVariant>().variant();
    }
    bool setProperty(const QString &name, const QVariant &value) {
        QDBusMessage set = QDBusMessage::createMethodCall(
            kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Set"));
        // The value must travel as a D-Bus variant (signature ssv); a bare QString would make it
        // sss, which does not match Set.
        set << kPlayer << name << QVariant::fromValue(QDBusVariant(value));
        return send(set).type() == QDBusMessage::ReplyMessage;
    }
    QVariantMap metadata() {
        const QVariant raw = property(QStringLiteral("Metadata"));
        QVariantMap map;
        // A map inside a variant can arrive still marshalled, and then has to be streamed out;
        // otherwise it converts directly. A failed read ends as an empty map.
        if (raw.canConvert<QDBusArgument>())
            raw.value<QDBusArgument>() >> map;
        else
            map = raw.toMap();
        // Nested values arrive as D-Bus arguments too.
        for (auto it = map.begin(); it != map.end(); ++it) {
            // Each array is read as a list of strings, which suits xesam:artist; a key with
            // another element type would need its own case.
            if (it->canConvert<QDBusArgument>() &&
                it->value<QDBusArgument>().currentType() == QDBusArgument::ArrayType) {
                QStringList list;
                it->value<QDBusArgument>() >> list;
                *it = list;
            }
        }
        return map;
    }

    QTemporaryDir m_media;
    std::unique_ptr<QDBusConnection> m_client;
    std::unique_ptr<QTemporaryDir> m_dbDir;
    std::shared_ptr<LibraryStore> m_store;
    qint64 m_folderId = 0;
    std::unique_ptr<MusicPlayerProvider> m_music;
};

QTEST_MAIN(TestMprisMediaControls)
#include "test_mpris_media_controls.moc"
