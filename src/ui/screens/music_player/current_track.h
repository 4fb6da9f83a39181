#pragma once
// The now-playing bar under the routed page: the track's picture, title and artist, the five
// transport buttons, the seek bar with the two time texts, the volume with its speaker, and the
// track-list and close buttons. It feeds the audio player's events back into the music player
// and is the one place where the end of a track leads to the next. The home page holds one and
// shows it while the music player has a current track.

#include "player/music_player_provider.h"

#include <QAbstractButton>
#include <QPointer>
#include <QSlider>
#include <QWidget>

#include <optional>

class ElidingLabel;
class QLabel;
class QTimer;
class QToolButton;
class ThumbnailCache;

// A button drawn as one tinted icon (with an optional small badge over it), with a focus ring.
class TrackIconButton final : public QAbstractButton {
    Q_OBJECT
public:
    TrackIconButton(int iconSize, QWidget *parent = nullptr);
    void setIcon(const QString &path, const QColor &color);
    // A short text drawn bold over the icon, raised a little ("1" on the loop button).
    void setBadge(const QString &badge);
    // Drawn behind the badge so it stands out from the icon's strokes.
    void setBadgeBackground(const QColor &color) { m_badgeBackground = color; }
    QString iconPath() const { return m_path; }
    QColor iconColor() const { return m_color; }
    QString badge() const { return m_badge; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_iconSize;
    QString m_path;
    QColor m_color;
    QString m_badge;
    QColor m_badgeBackground;
};

// The seek bar: a thin track whose played part is in the accent colour, no visible thumb; a
// press jumps to the pointer and drags from there.
class TrackSeekBar final : public QSlider {
    Q_OBJECT
public:
    static constexpr int kMaximum = 1000;
    explicit TrackSeekBar(QWidget *parent = nullptr);
    void setAccent(const QColor &accent, const QColor &groove);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void moveTo(int x);
    QColor m_accent;
    QColor m_groove;
};

class CurrentTrack final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSideWidth = 230;
    static constexpr int kPictureSize = 65;

    // `thumbnails` is where the picture comes from (ThumbnailCache::shared() when null).
    CurrentTrack(reelvault::player::MusicPlayerProvider *music, bool dark,
                 ThumbnailCache *thumbnails = nullptr, QWidget *parent = nullptr);

    void setDark(bool dark);
    // The track list's controls, which Tab reaches right after the track-list button.
    void setTrackListStops(const QList<QWidget *> &panelStops);

    // "0:03:07": hours, then minutes and seconds of two digits; empty while unknown.
    static QString timeText(std::optional<qint64> milliseconds);

    // The parts, for the home page's tests and for screen readers.
    TrackIconButton *shuffleButton() const { return m_shuffle; }
    TrackIconButton *previousButton() const { return m_previous; }
    TrackIconButton *playPauseButton() const { return m_playPause; }
    TrackIconButton *nextButton() const { return m_next; }
    TrackIconButton *loopButton() const { return m_loop; }
    TrackIconButton *speakerButton() const { return m_speaker; }
    TrackIconButton *trackListButton() const { return m_trackList; }
    TrackIconButton *closeButton() const { return m_close; }
    TrackSeekBar *seekBar() const { return m_seek; }
    QSlider *volumeSlider() const { return m_volume; }
    QString positionText() const;
    QString durationText() const;
    QString titleText() const;
    QString artistText() const;
    reelvault::player::PlayerState shownState() const { return m_playerState; }

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initStreams();
    void rebuild();
    void rebuildTrack();
    void rebuildTimes();
    void retranslate();
    void loadPicture();
    void play();
    void pause();
    void onCloseTrackBottomBar();
    void toggleMute();
    void onTrackCompleted();
    // A sponsor segment was skipped: the artist line says so for a while, beside a way back.
    void showSkipped(const QStringList &categories);
    void hideSkipped();

    QPointer<reelvault::player::MusicPlayerProvider> m_music;
    QPointer<ThumbnailCache> m_thumbnails;
    bool m_dark = false;

    reelvault::player::PlayerState m_playerState = reelvault::player::PlayerState::stopped;
    std::optional<qint64> m_duration;
    std::optional<qint64> m_position;
    qint64 m_shownFileId = 0;
    QString m_pictureUrl;
    // The track's file, whose cover shows when there is no remote picture to show.
    QString m_picturePath;
    // Whether the player was playing when the drag of the seek bar began.
    bool m_dragging = false;

    QLabel *m_picture;
    ElidingLabel *m_title;
    ElidingLabel *m_artist;
    QToolButton *m_goBack;
    QTimer *m_skipNoticeTimer;
    // What the artist line says while a skip is announced; empty otherwise.
    QString m_skipNotice;
    TrackIconButton *m_shuffle;
    TrackIconButton *m_previous;
    TrackIconButton *m_playPause;
    TrackIconButton *m_next;
    TrackIconButton *m_loop;
    QLabel *m_positionLabel;
    QLabel *m_durationLabel;
    TrackSeekBar *m_seek;
    QWidget *m_progressRow;
    TrackIconButton *m_speaker;
    QSlider *m_volume;
    TrackIconButton *m_trackList;
    TrackIconButton *m_close;
};
