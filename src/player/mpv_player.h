#pragma once
// One libmpv player handle as a QObject: owns the handle (made on first use), turns libmpv's
// events into Qt signals on the one event loop and issues commands without waiting. Used by
// VideoPlayerProvider (video, rendered by VideoRenderWidget) and by the music player (audio only).
//
// How to use it:
//  - Construct with a Mode. Video mode renders through libmpv's render API (`vo=libmpv`): a
//    view creates the render context on handle(); without one, call setVideoEnabled(false) so
//    the video track is never opened. AudioOnly mode sets `vid=no` and `audio-display=no`, so
//    cover art never needs a video output.
//  - Extra libmpv options ("vo=null,ao=null" in tests, "hwdec=auto" for a user) come from the
//    constructor argument, or when that is empty from the environment variable
//    REELVAULT_MPV_OPTIONS; both are a comma-separated list of name=value pairs applied after the
//    defaults, so they win.
//  - Nothing happens until the first command or handle(): an idle application never starts
//    libmpv. setlocale(LC_NUMERIC, "C") is applied right before the handle is created (libmpv
//    refuses to start under a locale with a decimal comma).
//  - Commands (loadPlaylist, jumpIndex, stop, seek, setPaused, setVolume...) are asynchronous;
//    their failures arrive as errorOccurred(). setPropertyNow() is the one synchronous call.
//  - Observed properties arrive as the *Changed signals below; the getters give the last value
//    received. playingChanged() is derived: a file is loaded, not idle and not paused.
//  - The handle lives until the object is destroyed. aboutToDestroyHandle() is emitted first so
//    a render context can be freed while its GL context is still current.

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <atomic>

struct mpv_handle;
struct mpv_event;

Q_DECLARE_LOGGING_CATEGORY(lcPlayer)

namespace reelvault::player {

class MpvPlayer final : public QObject {
    Q_OBJECT
public:
    enum class Mode { Video, AudioOnly };
    // Why a file ended (libmpv's end-file reasons).
    enum class EndReason { Eof, Stop, Quit, Error, Redirect, Unknown };
    Q_ENUM(EndReason)

    // The environment variable read when no options are given to the constructor.
    static constexpr const char *kOptionsVariable = "REELVAULT_MPV_OPTIONS";

    explicit MpvPlayer(Mode mode, const QString &options = {}, QObject *parent = nullptr);
    ~MpvPlayer() override;

    Mode mode() const { return m_mode; }
    // The options applied over the defaults (constructor argument or environment variable).
    QString extraOptions() const { return m_extraOptions; }

    // The libmpv handle, created and initialised on first call; null when libmpv refused
    // (the reason is in lastError()). Everything below calls it.
    mpv_handle *handle();
    bool isCreated() const { return m_handle != nullptr; }
    QString lastError() const { return m_lastError; }

    // Replaces the play list by `paths` and starts playing entry `startIndex` at once (an empty
    // list stops playback). Entries keep their order; loop settings are separate properties.
    void loadPlaylist(const QStringList &paths, int startIndex = 0);
    void jumpIndex(int index);
    void stop();
    void setPaused(bool paused);
    void togglePause();
    // Seeks to `seconds` (absolute) or by `seconds` (relative); the result is kept in range.
    void seek(double seconds, bool relative = false);
    void setVolume(double volume);
    void setMuted(bool muted);
    // Turns the video track on or off for this and later files (off where nothing can render).
    void setVideoEnabled(bool enabled);
    // Any property, set without waiting (string values, libmpv converts them).
    void setProperty(const QString &name, const QString &value);
    // Sets a property and waits for libmpv's answer (a few microseconds); true on success.
    bool setPropertyNow(const QString &name, const QString &value);
    // Reads a property now as text; empty when it is not available.
    QString propertyText(const QString &name);
    // Any other libmpv command, without waiting.
    void command(const QStringList &args);

    // A video view holds the player while it has no render context yet: libmpv cannot give a
    // running video to a render context made later, so commands and property changes wait, in
    // order, until the view calls setVideoOutputReady(). A player nobody holds never waits.
    void holdUntilVideoOutputReady();
    void setVideoOutputReady();
    bool isWaitingForVideoOutput() const { return m_held; }

    bool isPaused() const { return m_paused; }
    bool isPlaying() const { return m_playing; }
    bool isIdle() const { return m_idle; }
    int playlistPos() const { return m_playlistPos; }
    int playlistCount() const { return m_playlistCount; }
    double timePos() const { return m_timePos; }
    double duration() const { return m_duration; }
    double volume() const { return m_volume; }
    bool isMuted() const { return m_muted; }
    // The path of the entry now loaded (empty while idle).
    QString currentPath() const { return m_currentPath; }

Q_SIGNALS:
    void pausedChanged(bool paused);
    void playingChanged(bool playing);
    void idleChanged(bool idle);
    void playlistPosChanged(int index);
    void playlistCountChanged(int count);
    void timePosChanged(double seconds);
    void durationChanged(double seconds);
    void volumeChanged(double volume);
    void mutedChanged(bool muted);
    // A file was opened and is about to play.
    void fileLoaded(const QString &path);
    // The first video frame of a file was decoded and its size is known.
    void videoReconfigured(int width, int height);
    // A file ended; `error` explains an Error reason in words.
    void endFile(reelvault::player::MpvPlayer::EndReason reason, const QString &error);
    // A command failed or a file could not be played.
    void errorOccurred(const QString &message);
    // Emitted before the handle is destroyed: free render contexts now.
    void aboutToDestroyHandle();

private:
    void processEvents();
    void handleEvent(const mpv_event &event);
    void handlePropertyChange(const mpv_event &event);
    void handleReadReply(const mpv_event &event);
    uint64_t replyId(uint64_t id) const;
    void updatePlaying();
    void commandAsync(const QStringList &args);
    static void onWakeup(void *context);

    Mode m_mode;
    QString m_extraOptions;
    mpv_handle *m_handle = nullptr;
    bool m_createFailed = false;
    QString m_lastError;
    std::atomic_bool m_wakeupPending{false};

    bool m_paused = false;
    bool m_playing = false;
    bool m_idle = true;
    bool m_loaded = false;
    int m_playlistPos = -1;
    int m_playlistCount = 0;
    double m_timePos = 0;
    double m_duration = 0;
    double m_volume = 100;
    bool m_muted = false;
    QString m_currentPath;
    // Counts file starts and ends: tells a late reply from one for the file now open.
    uint64_t m_fileNumber = 0;
    int m_videoWidth = 0;
    QString m_pendingError;
    bool m_held = false;
    bool m_videoDisabled = false;
    QList<QStringList> m_queued;
    // Where the first entry goes once it started (see loadPlaylist); 0 for nowhere.
    int m_pendingMoveTo = 0;
};

} // namespace reelvault::player
