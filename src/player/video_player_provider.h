#pragma once
// The one state holder of the built-in video player: turns a library folder into a play list of
// its finished video files, drives the video MpvPlayer, follows its current entry and playing
// flag, knows whether playback is open and whether the mini player shows it, and remembers each
// video's position. Start-up creates and registers it; the player page, the mini player, the
// file rows' play action and the desktop services (through VideoPlaybackControl) use it.
//
// There is one play list: the store's listing of the folder's videos (listModel(), read in
// windows like a folder page, never whole records). The page and the mini player show that
// model; the player itself is given one file at a time, the one this holder chose from the list
// by record id, and at the end of a file the holder picks the next one from the list as it is
// then. So the list the user sees and what a tap or the end of a video plays can never differ,
// whatever the library does meanwhile.

#include "core/library/library_store.h"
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

class LibraryListingModel;
class QTimer;

namespace reelvault::player {

class MediaTracks;

class VideoPlayerProvider final : public QObject, public VideoPlaybackControl {
    Q_OBJECT
public:
    // A position within the first or the last kResumeMarginSeconds is not resumed.
    static constexpr double kResumeMarginSeconds = 5.0;
    // How often the position of a playing video is written while it plays.
    static constexpr int kSavePositionIntervalMs = 10000;
    // How long after a file opens the memory freed by opening it is given back to the system.
    static constexpr int kReleaseMemoryAfterOpenMs = 2000;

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
    // Points the play list at the folder's videos; does not touch the player. Returns the id
    // of the file to start with: fileId when it is a playable entry of the list, else the first
    // entry whose file exists (0 for none). A folder the store does not know keeps the list.
    qint64 getPlayListVideo(qint64 fileId, qint64 folderId);
    // Plays row `index` of the list (as the views show it).
    void jumpIndex(int index);
    // Plays the file with this id (a row of the list).
    void playFile(qint64 fileId);
    void stopPlayingVideo() override;
    void setIsPlayingVideo(bool value);
    void setIsMiniSizePlayingVideo(bool value);
    // Deletes the file with this id (row `index`) from the library and, unless another record
    // names it too, from the disk. Playback goes on; when it was the file playing, the list
    // starts again at its first entry. Throws std::runtime_error with the reason when the record
    // or the file cannot be removed.
    void removeFile(qint64 fileId);
    void removeFileAt(int index);

    // The play list, as the views show it: the folder's finished videos, newest first.
    LibraryListingModel *listModel() const { return m_list; }
    int rowCount() const;
    qint64 fileIdAt(int row) const;     // 0 out of range
    int rowOfFile(qint64 fileId) const; // -1 when not in the list
    // The file now given to the player (light record, as the lists show it).
    const std::optional<YdlFileListing> &currentFile() const { return m_currentFile; }
    const std::optional<YdlFolder> &folder() const { return m_folder; }
    bool isPlaying() const { return m_isPlaying; }
    bool isPlayingVideo() const { return m_isPlayingVideo; }
    bool isMiniSizePlayingVideo() const { return m_isMiniSizePlayingVideo; }
    // The subtitles, chapters and sponsor segments of the playing file (with the player).
    MediaTracks *tracks();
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
    // Gives the player this file (none: stops it).
    void startFile(const std::optional<YdlFileListing> &file);
    // The entry after `fileId` in the list (wrapping to the first) whose file exists; none
    // when no entry does.
    std::optional<YdlFileListing> nextPlayable(qint64 fileId) const;
    void onEndFile(MpvPlayer::EndReason reason);
    void onFileLoaded();
    void saveCurrentPosition();
    void notify() { Q_EMIT changed(); }

    std::shared_ptr<LibraryStore> m_store;
    std::shared_ptr<MusicPlaybackControl> m_music;
    QString m_mpvOptions;
    MpvPlayer *m_player = nullptr;
    MediaTracks *m_tracks = nullptr;
    LibraryListingModel *m_list = nullptr;

    std::optional<YdlFileListing> m_currentFile;
    std::optional<YdlFolder> m_folder;
    bool m_isPlaying = false;
    bool m_isPlayingVideo = false;
    bool m_isMiniSizePlayingVideo = false;
    QString m_playbackError;
    // Files in a row that could not be played; the list is not gone round again past them all.
    int m_failuresInRow = 0;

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
