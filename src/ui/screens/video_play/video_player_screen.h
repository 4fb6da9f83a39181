#pragma once
// The full video player page of the route /ydl/video/:folderId/:fileId: a title bar (back to the
// mini player, logo and name, close), the video at 65 % of the window height, the caption
// "Video List in folder <name>" and the list of the playing folder's videos. Creating it opens
// playback; leaving it any way but close hands playback to the mini player. Built by the router's
// page table; borrows the mini player's VideoSurface.

#include <QPointer>
#include <QWidget>

#include <memory>

class ElidingLabel;
class FileActions;
class LibraryListView;
class LibraryStore;
class MiniSizeVideo;
class LibraryListingModel;
class QScrollArea;
class QTimer;
class QToolButton;
class QVariantAnimation;
class Router;
class VideoSurface;

namespace reelvault::player {
class VideoPlayerProvider;
}

class VideoPlayerScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kHeaderShare = 0.65;
    static constexpr int kMinHeaderHeight = 180;
    // Pulling past the top stretches the header by at most this share, held this long.
    static constexpr double kMaxStretchShare = 0.25;
    static constexpr int kStretchHoldMs = 120;
    static constexpr int kStretchBackMs = 200;

    VideoPlayerScreen(std::shared_ptr<reelvault::player::VideoPlayerProvider> provider,
                      std::shared_ptr<LibraryStore> store, MiniSizeVideo *mini, Router *router,
                      qint64 fileId, qint64 folderId, bool dark, QWidget *parent = nullptr);
    ~VideoPlayerScreen() override;

    qint64 fileId() const { return m_fileId; }
    qint64 folderId() const { return m_folderId; }

    // Row taps and deletes of the list (rows as the list shows them).
    void onTapItem(int index);
    void handleRemove(int index);
    void onRemoveFile(int index);

    QToolButton *backButton() const { return m_back; }
    QToolButton *closeButton() const { return m_close; }
    LibraryListView *listView() const { return m_list; }
    QString captionText() const;
    QWidget *videoHeader() const { return m_header; }
    QScrollArea *scrollArea() const { return m_scroll; }
    int expandedHeaderHeight() const { return m_expandedHeight; }
    // How much of the header shows (its expanded height at the top, 0 when scrolled away).
    int headerVisibleHeight() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onProviderChanged();
    void retranslate();
    void fitList();
    void onScrolled(int value);
    void layoutBody();

    std::shared_ptr<reelvault::player::VideoPlayerProvider> m_provider;
    std::shared_ptr<LibraryStore> m_store;
    QPointer<MiniSizeVideo> m_mini;
    QPointer<Router> m_router;
    qint64 m_fileId;
    qint64 m_folderId;
    QToolButton *m_back;
    QToolButton *m_close;
    QWidget *m_body = nullptr;
    QWidget *m_header = nullptr;
    QWidget *m_headerSpace = nullptr;
    QScrollArea *m_scroll = nullptr;
    QVariantAnimation *m_stretchBack = nullptr;
    QTimer *m_stretchRelease = nullptr;
    int m_expandedHeight = kMinHeaderHeight;
    int m_headerBottom = kMinHeaderHeight;
    int m_lastScrollValue = 0;
    int m_stretch = 0;
    ElidingLabel *m_caption;
    LibraryListView *m_list;
    LibraryListingModel *m_model;
    FileActions *m_actions = nullptr;
    static inline int s_livePages = 0;
};
