#pragma once
// The application's table of pages: which widget each route shows. The download page, the
// settings page and the video player screen are built by their own parts of the application;
// each plugs in here by filling in its builder below, and until then its route shows an empty
// content area.

#include "ui/router.h"

#include <QWidget>

#include <functional>
#include <memory>

class AppTheme;
class LibraryStore;
class MiniSizeVideo;
namespace reelvault::player {
class VideoPlayerProvider;
}
class DownloadProvider;
class HomeProvider;
class StorageService;
class ToolUpdates;

// What a page may use: the shared state holders, as the shell provides them to every page.
struct PageContext {
    AppTheme *theme = nullptr;
    Router *router = nullptr;
    std::shared_ptr<HomeProvider> home;
    std::shared_ptr<DownloadProvider> download;
    std::shared_ptr<StorageService> storage;
    std::function<bool(const QUrl &)> openUrl;
    std::function<void()> destroyWindow;
    // The video player and the mini player that owns the one video view (absent: no player).
    // The mini player is made when first asked for.
    std::shared_ptr<reelvault::player::VideoPlayerProvider> video;
    std::function<MiniSizeVideo *()> miniVideo;
    // The managed tools (absent: the pages show nothing of them).
    std::shared_ptr<ToolUpdates> tools;
};

// The page of `route`. `current` is the page shown now: the download page of a root folder is
// kept (with its options and state) when another root folder is chosen, as only its id changes.
// A new page is made as a child of `parent`.
QWidget *buildRoutedPage(const RouteMatch &route, const PageContext &context,
                         QWidget *current = nullptr, QWidget *parent = nullptr);

// One builder per page. A builder that has no page yet returns an empty content area.
QWidget *buildExplorerPage(const RouteMatch &route, const PageContext &context, QWidget *current,
                           QWidget *parent = nullptr);
QWidget *buildSettingsPage(const PageContext &context, QWidget *parent = nullptr);
QWidget *buildAboutPage(const PageContext &context, QWidget *parent = nullptr);
QWidget *buildVideoPlayerScreen(qint64 folderId, qint64 fileId, const PageContext &context,
                                QWidget *parent = nullptr);

// An empty content area named after the page it stands for (for accessibility and tests).
QWidget *emptyContentArea(const QString &pageName, QWidget *parent = nullptr);
