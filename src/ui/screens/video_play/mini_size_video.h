#pragma once
// The small floating video player in the home page's top layer: 420 px wide, 10 px from the
// right and bottom edges, shown while VideoPlayerProvider's playback is in mini mode; its list
// opens and closes with a 250 ms animation. It owns the application's one VideoSurface, which
// the player page borrows while it is shown. ReelvaultApp creates it over the home page.

#include "ui/router.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class ElidingLabel;
class LibraryListView;
class LibraryStore;
class LibraryListingModel;
class QLabel;
class QPropertyAnimation;
class QToolButton;
class VideoSurface;

namespace reelvault::player {
class VideoPlayerProvider;
}

class MiniSizeVideo final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int panelHeight READ panelHeight WRITE setPanelHeight)
public:
    static constexpr int kWidth = 420;
    static constexpr int kCollapsedHeight = 302;
    static constexpr int kExpandedMargin = 205; // expanded: window height minus this
    static constexpr int kEdgeMargin = 10;
    static constexpr int kVideoHeight = 250;
    static constexpr int kBarHeight = 50;
    static constexpr int kAnimationMs = 250;

    MiniSizeVideo(std::shared_ptr<reelvault::player::VideoPlayerProvider> provider,
                  std::shared_ptr<LibraryStore> store, Router *router, QWidget *parent = nullptr);
    ~MiniSizeVideo() override;

    // The one video view, made at its first use (so start-up never touches OpenGL).
    VideoSurface *surface();
    // Where the surface lives while no page borrows it.
    QWidget *videoHost() const { return m_videoHost; }
    // Takes the surface back (the player page calls it when it goes).
    void reclaimSurface();

    bool isHovered() const { return m_hovered; }
    bool isListExpanded() const { return m_listExpanded; }
    void setListExpanded(bool expanded);
    // The panel's place inside this (full-size, click-through) overlay: the bottom corner on
    // the trailing side, moved by where the user dragged it (by its title bar), always inside.
    QRect panelGeometry() const;
    QWidget *titleBar() const { return m_bar; }
    int panelHeight() const { return m_panelHeight; }
    void setPanelHeight(int height);
    // The height the panel is heading to (collapsed or window height minus 205).
    int targetPanelHeight() const;

    QToolButton *closeButton() const { return m_close; }
    QToolButton *enlargeButton() const { return m_enlarge; }
    QToolButton *listButton() const { return m_listButton; }
    LibraryListView *listView() const { return m_list; }
    QString titleText() const;

    void setDark(bool dark);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onProviderChanged();
    void layoutPanel();
    void keepShownShift();
    void setHovered(bool hovered);
    void retranslate();
    void onRowAction(int row);

    std::shared_ptr<reelvault::player::VideoPlayerProvider> m_provider;
    std::shared_ptr<LibraryStore> m_store;
    QPointer<Router> m_router;
    QWidget *m_panel;
    QWidget *m_videoHost;
    // The surface moves into other windows (the page, full screen), which may be deleted while
    // it is there: held by a guarded pointer, and made again should it ever be gone.
    QPointer<VideoSurface> m_surface;
    QToolButton *m_close;
    QToolButton *m_enlarge;
    ElidingLabel *m_title;
    QLabel *m_playingList;
    QToolButton *m_listButton;
    LibraryListView *m_list;
    LibraryListingModel *m_model;
    QPropertyAnimation *m_animation;
    QWidget *m_bar = nullptr;
    // How far the user dragged the panel from its corner, and the drag under way.
    QPoint m_shift;
    QPoint m_shiftAtPress;
    QPoint m_pressAt;
    bool m_dragging = false;
    int m_panelHeight = kCollapsedHeight;
    bool m_hovered = false;
    bool m_listExpanded = false;
    bool m_dark = false;
};
