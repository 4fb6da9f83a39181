#pragma once
// The one state holder of the built-in video player: turns a library folder into a play list of
// its finished video files, drives the video MpvPlayer, follows its current entry and playing
// flag, knows whether playback is open and whether the mini player shows it, and remembers each
// video's position. Start-up creates and registers it; the player page, the mini player, the
// file rows' play action and the desktop services (through VideoPlaybackControl) use it.

#include "core/library/ydl_file.h"
#include "core/library/ydl_folder.h"
#include "player/mpv_player.h"
#include "player/playback_control.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class LibraryStore;
class QTimer;

namespace reelvault::player {

class VideoPlayerProvider final : public QObject, public VideoPlaybackControl {
    Q_OBJECT
public:
    // A position within the first or the last kResumeMarginSeconds is not resumed.
    static constexpr double kResumeMarginSeconds = 5.0;
    // How often the position of a playing video is written while it plays.
    static constexpr int kSavePositionIntervalMs = 10000;

    // One entry of the play list: the file and the two fields that travel with it.
    struct Entry {
        QString path;
        qint64 track = 0;
        QString title;
    };

    // `music` is stopped and hidden when video starts (may be null). `mpvOptions` goes to the
    // player (empty: the REELVAULT_MPV_OPTIONS environment variable).
    VideoPlayerProvider(std::shared_ptr<LibraryStore> store,
                        std::shared_ptr<MusicPlaybackControl> music, QString mpvOptions = {},
                        QObject *parent = nullptr);
    ~VideoPlayerProvider() override;

    // The video player, created on first use (its libmpv handle on its first command).
    MpvPlayer *player();
    bool hasPlayer() const { return m_player != nullptr; }
    void setMusicControl(std::shared_ptr<MusicPlaybackControl> music) {
        m_music = std::move(music);
    }

    // Opens playback of folder `folderId` at file `fileId`. Ids 0 and 0 keep what runs.
    void playingVideo(qint64 fileId, qint64 folderId);
    // Rebuilds folder, listFile and the play list from the store; does not touch the player.
    void getPlayListVideo(qint64 fileId, qint64 folderId);
    // Loops the whole list and opens it in the player at the start index.
    void setPlayList();
    void jumpIndex(int index);
    void stopPlayingVideo() override;
    void setIsPlayingVideo(bool value);
    void setIsMiniSizePlayingVideo(bool value);
    // Deletes entry `index` of listFile from the library and from the disk, then reopens
    // playback without it at the current file (the first entry when it was the current one).
    // Throws std::runtime_error with the reason when the record or the file cannot be removed.
    void removeFileAt(int index);

    const QList<YdlFile> &listFile() const { return m_listFile; }
    const QList<Entry> &playList() const { return m_playList; }
    int startIndex() const { return m_startIndex; }
    const std::optional<YdlFile> &currentFile() const { return m_currentFile; }
    const std::optional<YdlFolder> &folder() const { return m_folder; }
    bool isPlaying() const { return m_isPlaying; }
    bool isPlayingVideo() const { return m_isPlayingVideo; }
    bool isMiniSizePlayingVideo() const { return m_isMiniSizePlayingVideo; }
    // Why the current file could not be played (empty while it plays or nothing failed).
    QString playbackError() const { return m_playbackError; }

    // Release: keeps the position, ends the subscriptions and destroys the player (its views
    // free their render contexts first). Start-up calls it when the application quits.
    void release();

    // Where a video resumes: the remembered position, or 0 within the margins.
    static double resumePosition(double saved, double duration);

Q_SIGNALS:
    // Something of the holder changed; views rebuild from its getters.
    void changed();

private:
    void subscribe(qint64 fileId, qint64 folderId);
    void cancelSubscriptions();
    void onPlaylistPos(int index);
    void onFileLoaded();
    void saveCurrentPosition();
    void notify() { Q_EMIT changed(); }

    std::shared_ptr<LibraryStore> m_store;
    std::shared_ptr<MusicPlaybackControl> m_music;
    QString m_mpvOptions;
    MpvPlayer *m_player = nullptr;

    QList<Entry> m_playList;
    int m_startIndex = 0;
    QList<YdlFile> m_listFile;
    std::optional<YdlFile> m_currentFile;
    std::optional<YdlFolder> m_folder;
    bool m_isPlaying = false;
    bool m_isPlayingVideo = false;
    bool m_isMiniSizePlayingVideo = false;
    QString m_playbackError;

    // The list the player holds (it may differ from listFile after a folder change).
    QList<qint64> m_playerIds;
    qint64 m_positionFileId = 0;
    double m_lastPosition = 0;
    double m_lastDuration = 0;

    QMetaObject::Connection m_folderWatch;
    QList<QMetaObject::Connection> m_playingSubscription;
    QList<QMetaObject::Connection> m_playlistSubscription;
    QTimer *m_saveTimer = nullptr;
    // Counts openings and stops, so a deferred opening step never outlives a later stop.
    quint64 m_openGeneration = 0;
};

} // namespace reelvault::player
