#include "player/mpv_player.h"

#include "player/mpv_library.h"

#include <mpv/client.h>

#include <QByteArray>
#include <QMetaObject>

#include <clocale>
#include <utility>

Q_LOGGING_CATEGORY(lcPlayer, "reelvault.player")

namespace reelvault::player {

namespace {

// The libmpv table; only called once a handle exists, so the library is open.
const MpvLibrary &mpv() {
    return *MpvLibrary::get();
}

// Reply ids of observed properties, so a change is dispatched without comparing names.
enum PropertyId : uint64_t {
    kPause = 1,
    kPlaylistPos,
    kPlaylistCount,
    kTimePos,
    kDuration,
    kVolume,
    kMute,
    kIdleActive,
    kPath,
};

// Replies of asynchronous reads. A read made for one file carries that file's number in its
// upper bits, so a reply that arrives after the file ended is recognised and dropped.
enum ReplyId : uint64_t {
    kLoadedPathReply = 0x100,
    kVideoWidthReply,
    kVideoHeightReply,
};
constexpr int kFileNumberShift = 16;
constexpr uint64_t kReplyIdMask = (uint64_t(1) << kFileNumberShift) - 1;

struct ObservedProperty {
    PropertyId id;
    const char *name;
    mpv_format format;
};

constexpr ObservedProperty kObserved[] = {
    {kPause, "pause", MPV_FORMAT_FLAG},
    {kPlaylistPos, "playlist-pos", MPV_FORMAT_INT64},
    {kPlaylistCount, "playlist-count", MPV_FORMAT_INT64},
    {kTimePos, "time-pos", MPV_FORMAT_DOUBLE},
    {kDuration, "duration", MPV_FORMAT_DOUBLE},
    {kVolume, "volume", MPV_FORMAT_DOUBLE},
    {kMute, "mute", MPV_FORMAT_FLAG},
    {kIdleActive, "idle-active", MPV_FORMAT_FLAG},
    {kPath, "path", MPV_FORMAT_STRING},
};

// Options every handle gets. The subtitle look: white text of size 32 on a translucent black
// box, 24 px above the bottom edge, centred.
constexpr std::pair<const char *, const char *> kCommonOptions[] = {
    {"idle", "yes"},
    {"keep-open", "no"},
    {"terminal", "no"},
    {"input-default-bindings", "no"},
    {"input-vo-keyboard", "no"},
    {"osc", "no"},
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    // A computer without a working sound device still plays (silently) instead of failing.
    {"audio-fallback-to-null", "yes"},
};

constexpr std::pair<const char *, const char *> kVideoOptions[] = {
    {"vo", "libmpv"},
    // Without it every render call waits for the frame's display time and the GUI thread
    // blocks (~29 ms a frame instead of ~2 ms).
    {"video-timing-offset", "0"},
    {"hwdec", "no"},
    {"keepaspect", "yes"},
    {"background", "#000000"},
    {"sub-font-size", "32"},
    {"sub-color", "#FFFFFFFF"},
    {"sub-back-color", "#99000000"},
    {"sub-border-size", "0"},
    {"sub-shadow-offset", "4"},
    {"sub-margin-y", "24"},
    {"sub-align-x", "center"},
    {"sub-align-y", "bottom"},
    {"sub-scale-with-window", "no"},
    {"sub-scale-by-window", "no"},
};

constexpr std::pair<const char *, const char *> kAudioOnlyOptions[] = {
    {"vid", "no"},
    {"audio-display", "no"},
    {"vo", "null"},
};

QList<std::pair<QByteArray, QByteArray>> parseOptions(const QString &text) {
    QList<std::pair<QByteArray, QByteArray>> result;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        const QString name = (eq < 0 ? part : part.left(eq)).trimmed();
        const QString value = eq < 0 ? QStringLiteral("yes") : part.mid(eq + 1).trimmed();
        if (!name.isEmpty())
            result.append({name.toUtf8(), value.toUtf8()});
    }
    return result;
}

MpvPlayer::EndReason endReasonOf(int reason) {
    switch (reason) {
    case MPV_END_FILE_REASON_EOF:
        return MpvPlayer::EndReason::Eof;
    case MPV_END_FILE_REASON_STOP:
        return MpvPlayer::EndReason::Stop;
    case MPV_END_FILE_REASON_QUIT:
        return MpvPlayer::EndReason::Quit;
    case MPV_END_FILE_REASON_ERROR:
        return MpvPlayer::EndReason::Error;
    case MPV_END_FILE_REASON_REDIRECT:
        return MpvPlayer::EndReason::Redirect;
    default:
        return MpvPlayer::EndReason::Unknown;
    }
}

} // namespace

MpvPlayer::MpvPlayer(Mode mode, const QString &options, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
    , m_extraOptions(options.isEmpty() ? qEnvironmentVariable(kOptionsVariable) : options) {}

MpvPlayer::~MpvPlayer() {
    if (!m_handle)
        return;
    Q_EMIT aboutToDestroyHandle();
    mpv().set_wakeup_callback(m_handle, nullptr, nullptr);
    mpv().terminate_destroy(m_handle);
    m_handle = nullptr;
}

mpv_handle *MpvPlayer::handle() {
    if (m_handle || m_createFailed)
        return m_handle;

    // libmpv is opened here, at the first player's first use, not at start.
    if (!MpvLibrary::get()) {
        m_createFailed = true;
        m_lastError = MpvLibrary::loadError();
        return nullptr;
    }
    // QApplication resets the locale; libmpv returns no handle under one with a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle *handle = mpv().create();
    if (!handle) {
        m_createFailed = true;
        m_lastError = QStringLiteral("mpv_create failed");
        qCWarning(lcPlayer) << "libmpv could not be created";
        return nullptr;
    }

    auto set = [handle](const QByteArray &name, const QByteArray &value) {
        const int rc = mpv().set_option_string(handle, name.constData(), value.constData());
        if (rc < 0)
            qCWarning(lcPlayer) << "option" << name << "=" << value
                                << "refused:" << mpv().error_string(rc);
    };
    for (const auto &[name, value] : kCommonOptions)
        set(name, value);
    if (m_mode == Mode::Video) {
        for (const auto &[name, value] : kVideoOptions)
            set(name, value);
    } else {
        for (const auto &[name, value] : kAudioOnlyOptions)
            set(name, value);
    }
    for (const auto &[name, value] : parseOptions(m_extraOptions))
        set(name, value);
    if (m_videoDisabled)
        set("vid", "no");

    const int rc = mpv().initialize(handle);
    if (rc < 0) {
        m_createFailed = true;
        m_lastError = QString::fromUtf8(mpv().error_string(rc));
        qCWarning(lcPlayer) << "libmpv could not be initialised:" << m_lastError;
        mpv().terminate_destroy(handle);
        return nullptr;
    }
    mpv().request_log_messages(handle, "error");
    for (const ObservedProperty &p : kObserved)
        mpv().observe_property(handle, p.id, p.name, p.format);
    m_handle = handle;
    mpv().set_wakeup_callback(m_handle, &MpvPlayer::onWakeup, this);
    qCDebug(lcPlayer) << "libmpv handle created" << (m_mode == Mode::Video ? "video" : "audio");
    return m_handle;
}

void MpvPlayer::onWakeup(void *context) {
    // Called on one of libmpv's threads: only hand over to the event loop, once per burst.
    auto *self = static_cast<MpvPlayer *>(context);
    if (self->m_wakeupPending.exchange(true))
        return;
    QMetaObject::invokeMethod(self, &MpvPlayer::processEvents, Qt::QueuedConnection);
}

void MpvPlayer::processEvents() {
    m_wakeupPending = false;
    while (m_handle) {
        mpv_event *event = mpv().wait_event(m_handle, 0);
        if (!event || event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void MpvPlayer::handleEvent(const mpv_event &event) {
    switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE:
        handlePropertyChange(event);
        break;
    case MPV_EVENT_START_FILE:
        ++m_fileNumber;
        m_pendingError.clear();
        if (m_pendingMoveTo > 0) {
            commandAsync({QStringLiteral("playlist-move"), QStringLiteral("0"),
                          QString::number(m_pendingMoveTo)});
            m_pendingMoveTo = 0;
        }
        break;
    case MPV_EVENT_FILE_LOADED:
        // The observed "path" may arrive after this event, so it is read, but never with a
        // blocking call: while a file opens, libmpv's core waits for the render thread (ours)
        // to draw, and a synchronous read from here stalls both until libmpv gives up (~200 ms).
        mpv().get_property_async(m_handle, replyId(kLoadedPathReply), "path", MPV_FORMAT_STRING);
        break;
    case MPV_EVENT_VIDEO_RECONFIG:
        mpv().get_property_async(m_handle, replyId(kVideoWidthReply), "dwidth", MPV_FORMAT_INT64);
        mpv().get_property_async(m_handle, replyId(kVideoHeightReply), "dheight", MPV_FORMAT_INT64);
        break;
    case MPV_EVENT_GET_PROPERTY_REPLY:
        handleReadReply(event);
        break;
    case MPV_EVENT_END_FILE: {
        const auto *info = static_cast<const mpv_event_end_file *>(event.data);
        ++m_fileNumber;
        m_loaded = false;
        updatePlaying();
        const EndReason reason = endReasonOf(info->reason);
        QString error;
        if (reason == EndReason::Error) {
            error = m_pendingError.isEmpty() ? QString::fromUtf8(mpv().error_string(info->error))
                                             : m_pendingError;
            qCWarning(lcPlayer) << "file ended with an error:" << error;
        }
        m_pendingError.clear();
        Q_EMIT endFile(reason, error);
        if (reason == EndReason::Error)
            Q_EMIT errorOccurred(error);
        break;
    }
    case MPV_EVENT_LOG_MESSAGE: {
        const auto *msg = static_cast<const mpv_event_log_message *>(event.data);
        const QString text = QString::fromUtf8(msg->text).trimmed();
        qCDebug(lcPlayer).noquote() << "[" << msg->prefix << "]" << text;
        // The last error line explains a failed file better than the error code does.
        if (!text.isEmpty())
            m_pendingError = text;
        break;
    }
    case MPV_EVENT_COMMAND_REPLY:
    case MPV_EVENT_SET_PROPERTY_REPLY:
        if (event.error < 0) {
            const QString message = QString::fromUtf8(mpv().error_string(event.error));
            qCWarning(lcPlayer) << "libmpv request failed:" << message;
            Q_EMIT errorOccurred(message);
        }
        break;
    default:
        break;
    }
}

uint64_t MpvPlayer::replyId(uint64_t id) const {
    return id | (uint64_t(m_fileNumber) << kFileNumberShift);
}

void MpvPlayer::handleReadReply(const mpv_event &event) {
    if ((event.reply_userdata >> kFileNumberShift) != m_fileNumber)
        return; // the file it was read for has ended
    const auto *prop = static_cast<const mpv_event_property *>(event.data);
    const bool present = event.error >= 0 && prop && prop->data;
    switch (event.reply_userdata & kReplyIdMask) {
    case kLoadedPathReply:
        if (present && prop->format == MPV_FORMAT_STRING)
            m_currentPath = QString::fromUtf8(*static_cast<char **>(prop->data));
        m_loaded = true;
        updatePlaying();
        Q_EMIT fileLoaded(m_currentPath);
        break;
    case kVideoWidthReply:
        m_videoWidth = present && prop->format == MPV_FORMAT_INT64
                           ? int(*static_cast<int64_t *>(prop->data))
                           : 0;
        break;
    case kVideoHeightReply: {
        const int height = present && prop->format == MPV_FORMAT_INT64
                               ? int(*static_cast<int64_t *>(prop->data))
                               : 0;
        if (m_videoWidth > 0 && height > 0)
            Q_EMIT videoReconfigured(m_videoWidth, height);
        break;
    }
    default:
        break;
    }
}

void MpvPlayer::handlePropertyChange(const mpv_event &event) {
    const auto *prop = static_cast<const mpv_event_property *>(event.data);
    const bool present = prop->format != MPV_FORMAT_NONE && prop->data;
    auto flag = [&] { return present && *static_cast<int *>(prop->data) != 0; };
    auto integer = [&](int64_t fallback) {
        return present ? *static_cast<int64_t *>(prop->data) : fallback;
    };
    auto real = [&] { return present ? *static_cast<double *>(prop->data) : 0.0; };

    switch (event.reply_userdata) {
    case kPause:
        m_paused = flag();
        Q_EMIT pausedChanged(m_paused);
        updatePlaying();
        break;
    case kPlaylistPos:
        m_playlistPos = int(integer(-1));
        Q_EMIT playlistPosChanged(m_playlistPos);
        break;
    case kPlaylistCount:
        m_playlistCount = int(integer(0));
        Q_EMIT playlistCountChanged(m_playlistCount);
        break;
    case kTimePos:
        m_timePos = real();
        Q_EMIT timePosChanged(m_timePos);
        break;
    case kDuration:
        m_duration = real();
        Q_EMIT durationChanged(m_duration);
        break;
    case kVolume:
        m_volume = real();
        Q_EMIT volumeChanged(m_volume);
        break;
    case kMute:
        m_muted = flag();
        Q_EMIT mutedChanged(m_muted);
        break;
    case kIdleActive:
        m_idle = flag();
        Q_EMIT idleChanged(m_idle);
        updatePlaying();
        break;
    case kPath:
        m_currentPath = present ? QString::fromUtf8(*static_cast<char **>(prop->data)) : QString();
        break;
    default:
        break;
    }
}

void MpvPlayer::updatePlaying() {
    const bool playing = m_loaded && !m_idle && !m_paused;
    if (playing == m_playing)
        return;
    m_playing = playing;
    Q_EMIT playingChanged(m_playing);
}

void MpvPlayer::holdUntilVideoOutputReady() {
    m_held = true;
}

void MpvPlayer::setVideoOutputReady() {
    if (!m_held)
        return;
    m_held = false;
    const QList<QStringList> queued = std::exchange(m_queued, {});
    for (const QStringList &args : queued)
        commandAsync(args);
}

void MpvPlayer::commandAsync(const QStringList &args) {
    if (m_held) {
        m_queued.append(args);
        return;
    }
    if (!handle())
        return;
    QList<QByteArray> utf8;
    utf8.reserve(args.size());
    for (const QString &arg : args)
        utf8.append(arg.toUtf8());
    QList<const char *> argv;
    for (const QByteArray &arg : utf8)
        argv.append(arg.constData());
    argv.append(nullptr);
    const int rc = mpv().command_async(m_handle, 0, argv.data());
    if (rc < 0) {
        const QString message = QString::fromUtf8(mpv().error_string(rc));
        qCWarning(lcPlayer) << "command" << args.value(0) << "refused:" << message;
        Q_EMIT errorOccurred(message);
    }
}

void MpvPlayer::command(const QStringList &args) {
    commandAsync(args);
}

void MpvPlayer::loadPlaylist(const QStringList &paths, int startIndex) {
    qCDebug(lcPlayer) << "open play list of" << paths.size() << "at" << startIndex;
    m_pendingMoveTo = 0;
    if (paths.isEmpty()) {
        commandAsync({QStringLiteral("stop")});
        return;
    }
    // libmpv runs asynchronous requests in order. The chosen entry replaces whatever played (so
    // no other entry is ever opened on the way), the others are appended after it, then the
    // ones that belong before it are moved there. Paths go as single arguments, never through a
    // parser.
    const int start = startIndex >= 0 && startIndex < paths.size() ? startIndex : 0;
    setProperty(QStringLiteral("pause"), QStringLiteral("no"));
    commandAsync({QStringLiteral("loadfile"), paths[start], QStringLiteral("replace")});
    for (int i = 0; i < paths.size(); ++i) {
        if (i != start)
            commandAsync({QStringLiteral("loadfile"), paths[i], QStringLiteral("append")});
    }
    // Now: start, 0, 1, ..., start-1, start+1, ...; moving the first entry to just before
    // entry start+1 restores the order. Done once the chosen entry has started: moved earlier,
    // libmpv opens entry 0 instead.
    m_pendingMoveTo = start > 0 ? start + 1 : 0;
}

void MpvPlayer::jumpIndex(int index) {
    commandAsync({QStringLiteral("playlist-play-index"), QString::number(index)});
    setProperty(QStringLiteral("pause"), QStringLiteral("no"));
}

void MpvPlayer::stop() {
    if (m_handle)
        commandAsync({QStringLiteral("stop")});
}

void MpvPlayer::setPaused(bool paused) {
    setProperty(QStringLiteral("pause"), paused ? QStringLiteral("yes") : QStringLiteral("no"));
}

void MpvPlayer::togglePause() {
    commandAsync({QStringLiteral("cycle"), QStringLiteral("pause")});
}

void MpvPlayer::seek(double seconds, bool relative) {
    commandAsync({QStringLiteral("seek"), QString::number(seconds, 'f', 3),
                  relative ? QStringLiteral("relative") : QStringLiteral("absolute")});
}

void MpvPlayer::setVolume(double volume) {
    setProperty(QStringLiteral("volume"), QString::number(qBound(0.0, volume, 100.0), 'f', 1));
}

void MpvPlayer::setMuted(bool muted) {
    setProperty(QStringLiteral("mute"), muted ? QStringLiteral("yes") : QStringLiteral("no"));
}

void MpvPlayer::setVideoEnabled(bool enabled) {
    m_videoDisabled = !enabled;
    // Before the handle exists this becomes an option, so no handle is made just for it.
    if (!m_handle)
        return;
    setProperty(QStringLiteral("vid"), enabled ? QStringLiteral("auto") : QStringLiteral("no"));
}

void MpvPlayer::setProperty(const QString &name, const QString &value) {
    if (m_held) {
        m_queued.append({QStringLiteral("set"), name, value});
        return;
    }
    if (!handle())
        return;
    const QByteArray n = name.toUtf8();
    QByteArray v = value.toUtf8();
    char *data = v.data();
    const int rc = mpv().set_property_async(m_handle, 0, n.constData(), MPV_FORMAT_STRING, &data);
    if (rc < 0)
        Q_EMIT errorOccurred(QString::fromUtf8(mpv().error_string(rc)));
}

bool MpvPlayer::setPropertyNow(const QString &name, const QString &value) {
    if (!handle())
        return false;
    const int rc =
        mpv().set_property_string(m_handle, name.toUtf8().constData(), value.toUtf8().constData());
    if (rc < 0)
        qCWarning(lcPlayer) << "property" << name << "refused:" << mpv().error_string(rc);
    return rc >= 0;
}

QString MpvPlayer::propertyText(const QString &name) {
    if (!handle())
        return {};
    char *text = mpv().get_property_string(m_handle, name.toUtf8().constData());
    if (!text)
        return {};
    const QString result = QString::fromUtf8(text);
    mpv().free(text);
    return result;
}

} // namespace reelvault::player
