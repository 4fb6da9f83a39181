#pragma once
// The track-list panel: a 400 px wide sheet that slides up above the now-playing bar while the
// music player's isShowTrackList is on, with "PLAYING NOW", a collapse button and one library
// row per track; a tap on a row plays it. The home page keeps it in its top layer, over the
// whole navigation view; only the panel itself takes the pointer.

#include "player/music_player_provider.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class LibraryListView;
class QLabel;
class QVariantAnimation;
class TrackIconButton;
class TrackListModel;
class ThumbnailCache;

class ListTrack final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 400;
    static constexpr int kRightMargin = 10;
    static constexpr int kBottomMargin = 90;
    // The open panel is this much shorter than the window.
    static constexpr int kHeightReserve = 235;
    static constexpr int kAnimationMs = 250;

    // Plays a tapped row (file id, folder id); by default the music player plays it.
    using PlayRow = std::function<void(qint64 fileId, qint64 folderId)>;

    ListTrack(reelvault::player::MusicPlayerProvider *music, bool dark,
              ThumbnailCache *thumbnails = nullptr, QWidget *parent = nullptr);

    void setDark(bool dark);
    void setPlayRow(PlayRow play) { m_playRow = std::move(play); }

    // The panel's height now and the one it moves to.
    int panelHeight() const;
    int targetHeight() const;
    QWidget *panel() const { return m_panel; }
    LibraryListView *list() const { return m_list; }
    TrackIconButton *collapseButton() const { return m_collapse; }
    QString headerText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void retranslate();
    void applyHeight(int height);
    void placePanel();

    QPointer<reelvault::player::MusicPlayerProvider> m_music;
    bool m_dark = false;
    PlayRow m_playRow;
    bool m_open = false;
    int m_height = 0;

    QWidget *m_panel;
    QLabel *m_header;
    TrackIconButton *m_collapse;
    LibraryListView *m_list;
    TrackListModel *m_model;
    QVariantAnimation *m_animation;
};
