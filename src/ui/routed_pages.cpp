/*
 * Turns a matched route into the widget shown inside the home page's frame. buildRoutedPage picks
 * a builder by route kind, and each builder combines the shared PageContext with services it looks
 * up in the registry at that moment. Explorer routes may hand back the current widget with a new
 * folder id, while the other routes construct a new page on each call. When the library store is
 * absent, the explorer and video routes yield an empty named widget instead of failing. Page
 * callbacks hold the players and the router weakly, so an open page does not prolong their lives.
 */
#include "ui/routed_pages.h"

#include "core/download/download_jobs.h"
#include "core/download/job_activity.h"
#include "core/download/queue_download_services.h"
#include "core/files/file_service.h"
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
#include "core/settings/network_access.h"
#include "core/settings/storage_services.h"
#include "core/state/library_listing_model.h"
#include "core/subscriptions/subscription_service.h"
#include "core/util/log_categories.h"
#include "player/music_player_provider.h"
#include "player/video_player_provider.h"
#include "ui/screens/about/about_page.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/screens/setting_page/settings_page.h"
#include "ui/screens/video_play/mini_size_video.h"
#include "ui/screens/video_play/video_player_screen.h"
#include "ui/theme/app_theme.h"
#include "ui/tray_app/tray_manager_service.h"
#include "ui/widgets/file_item/library_list_view.h"

#include <QItemSelectionModel>

#include <utility>

QWidget *emptyContentArea(const QString &pageName, QWidget *parent) {
    auto *page = new QWidget(parent);
    page->setObjectName(pageName);
    page->setAccessibleName(pageName);
    return page;
}

namespace {

// The row a tap started playing stays marked while the music moves on by itself: the list's
// current row follows the track now playing (or is cleared when that is not in the list), as
// long as it still is the row of the track before.
void followPlayingTrack(ExplorerPage *page,
                        const std::shared_ptr<reelvault::player::MusicPlayerProvider> &music) {
    // Id of the track last reported, 0 for none. It sits behind a shared pointer because the
    // slot's captures are const, yet the value must change from one signal to the next.
    auto shown = std::make_shared<qint64>(music->currentFile() ? music->currentFile()->id : 0);
    // The slot captures a raw pointer: a shared one stored in the player's own connection would
    // keep the player alive. It runs only on this player's signal, and the connection ends with
    // the page.
    const auto *provider = music.get();
    QObject::connect(provider, &reelvault::player::MusicPlayerProvider::currentFileChanged, page,
                     [page, provider, shown] {
                         // The new id is stored before any early return, so the next change
                         // compares against the right track even when this one leaves the list
                         // alone.
                         const qint64 before = std::exchange(
                             *shown, provider->currentFile() ? provider->currentFile()->id : 0);
                         LibraryListView *list = page->listView();
                         const QModelIndex current = list->currentIndex();
                         // Example: track 7 gives way to 9. If row 7 is current, the mark moves to
                         // 9; if the user has since chosen row 12, it stays there. After silence
                         // the earlier id is 0, so newly started music moves nothing.
                         if (before == 0 || !current.isValid() ||
                             current.data(LibraryListingModel::IdRole).toLongLong() != before)
                             return;
                         const int row = *shown ? page->listingModel()->rowOfFile(*shown) : -1;
                         if (row >= 0) {
                             list->setCurrentIndex(page->listingModel()->index(row));
                         } else {
                             // Clearing the selection leaves the current index in place, so that
                             // is reset separately; NoUpdate keeps this second step from touching
                             // the selection.
                             list->clearSelection();
                             list->selectionModel()->setCurrentIndex(QModelIndex(),
                                                                     QItemSelectionModel::NoUpdate);
                         }
                     });
}

} // namespace

// Tries the cheapest result first: the current page, then an empty page without a store, then the
// full page, and last a page built from the store alone. The result can be `current` itself, so a
// caller must not delete the old widget before comparing the two.
QWidget *buildExplorerPage(const RouteMatch &route, const PageContext &context, QWidget *current,
                           QWidget *parent) {
    // The same kind of route with another id keeps the page; the search text is cleared.
    if (auto *shown = qobject_cast<ExplorerPage *>(current);
        shown && shown->property("routeKind").toInt() == int(route.route)) {
        shown->setFolderId(route.id);
        return shown;
    }
    // Checked before anything else is gathered, because the fallback constructor below
    // dereferences the store.
    auto store = ServiceRegistry::instance().find<LibraryStore>();
    if (!store) {
        qCWarning(lcUi) << "the download page needs the library store, which is not open";
        auto *page = emptyContentArea(QStringLiteral("explorerPage"), parent);
        page->setProperty("folderId", route.id);
        return page;
    }
    ExplorerPageServices services;
    services.store = store;
    services.download = context.download;
    services.home = context.home;
    services.router = context.router;
    services.tools = context.tools;
    // The page's state and its jobs work with the services start-up made; the registry keeps
    // them alive for the whole run.
    const ServiceRegistry &registry = ServiceRegistry::instance();
    // A service that is not registered arrives here as a null pointer.
    services.state.queue = registry.find<QueueDownloadServices>().get();
    services.state.jobs = registry.find<DownloadJobs>().get();
    services.state.storage = registry.find<StorageService>().get();
    services.state.files = &FileService::instance();
    services.state.jobEnvironment.activity = registry.find<JobActivity>().get();
    services.state.subscriptions = registry.find<SubscriptionService>().get();
    if (const auto network = registry.find<NetworkAccess>())
        services.state.jobEnvironment.downloaderSession = network->sessionFactory();
    if (auto music = ServiceRegistry::instance().find<reelvault::player::MusicPlayerProvider>()) {
        // A finished audio row plays in the music player with its folder as the track list
        // (starting music stops the video player).
        std::weak_ptr<reelvault::player::MusicPlayerProvider> weak = music;
        services.playAudio = [weak](qint64 fileId, qint64 folderId) {
            if (const auto m = weak.lock())
                m->play(fileId, folderId);
        };
    }
    if (context.video) {
        // A finished video plays in the mini player when it shows, else on the player page.
        std::weak_ptr<reelvault::player::VideoPlayerProvider> weak = context.video;
        QPointer<Router> router = context.router;
        // Without a music player this stays empty, lock() yields null and the track-list step is
        // skipped.
        std::weak_ptr<reelvault::player::MusicPlayerProvider> music =
            ServiceRegistry::instance().find<reelvault::player::MusicPlayerProvider>();
        services.playVideo = [weak, router, music](qint64 fileId, qint64 folderId) {
            const auto video = weak.lock();
            if (!video)
                return;
            // The music track list closes before a video opens.
            if (const auto m = music.lock(); m && m->isShowTrackList())
                m->toggleShowTrackList();
            // The mini player switches videos in place, without navigation. Mind the order of the
            // ids: this callback takes file then folder, videoLocation takes folder then file, and
            // both are qint64, so a swap would still compile.
            if (video->isMiniSizePlayingVideo())
                video->playingVideo(fileId, folderId);
            else if (router)
                router->push(videoLocation(folderId, fileId));
        };
    }
    ExplorerPage *page = nullptr;
    try {
        page = new ExplorerPage(services, route.id, parent);
    } catch (const std::exception &error) {
        // The options row could not be read or written: the listing still shows.
        qCWarning(lcUi) << "the download page opens without its form:" << error.what();
        page = new ExplorerPage(*store, route.id, parent);
    }
    // Read by the reuse test at the top. Sidebar and list routes share this builder but carry
    // different kinds, so going from one to the other builds a new page.
    page->setProperty("routeKind", int(route.route));
    if (auto music = ServiceRegistry::instance().find<reelvault::player::MusicPlayerProvider>())
        followPlayingTrack(page, music);
    page->setDark(context.theme && context.theme->isDark());
    // Reached only for a newly built page, as the reuse branch returns earlier; a page kept across
    // folders therefore never has these signals connected twice.
    if (context.router) {
        QPointer<Router> router = context.router;
        QObject::connect(page, &ExplorerPage::folderOpenRequested, page, [router](qint64 id) {
            if (router)
                router->push(listLocation(id));
        });
        QObject::connect(page, &ExplorerPage::backRequested, page, [router] {
            if (router && router->canPop())
                router->pop();
        });
    }
    return page;
}

// Services are looked up on each call, so a new settings page sees what the registry holds now.
QWidget *buildSettingsPage(const PageContext &context, QWidget *parent) {
    SettingsServices services;
    services.subscriptions = ServiceRegistry::instance().find<SubscriptionService>().get();
    services.theme = context.theme;
    services.storage = context.storage;
    services.network = ServiceRegistry::instance().find<NetworkAccess>();
    services.files = &FileService::instance();
    services.tray = ServiceRegistry::instance().find<TrayManagerService>();
    services.tools = context.tools;
    return new SettingsPage(services, parent);
}

QWidget *buildAboutPage(const PageContext &context, QWidget *parent) {
    // Without a settings store the page receives an empty host.
    const QString host = context.storage ? context.storage->vendorWebsiteHost() : QString();
    auto *page = new AboutPage(context.home, context.download, host,
                               context.theme && context.theme->isDark(), context.openUrl,
                               context.destroyWindow, parent);
    page->setToolUpdates(context.tools);
    return page;
}

// Takes folder then file, while the VideoPlayerScreen constructor takes file then folder.
QWidget *buildVideoPlayerScreen(qint64 folderId, qint64 fileId, const PageContext &context,
                                QWidget *parent) {
    auto store = ServiceRegistry::instance().find<LibraryStore>();
    // The callback is tested before the call because invoking an empty std::function throws. It
    // may create the mini player on first use and may still return null, hence the second test
    // below.
    MiniSizeVideo *mini = context.video && context.miniVideo ? context.miniVideo() : nullptr;
    if (mini && store) {
        return new VideoPlayerScreen(context.video, store, mini, context.router, fileId, folderId,
                                     context.theme && context.theme->isDark(), parent);
    }
    auto *page = emptyContentArea(QStringLiteral("videoPlayerScreen"), parent);
    // The empty page keeps both ids as properties, so the requested video can still be read from
    // it.
    page->setProperty("folderId", folderId);
    page->setProperty("fileId", fileId);
    return page;
}

// Only explorer routes make use of `current`. They read route.id, whereas the video route reads
// folderId and fileId.
QWidget *buildRoutedPage(const RouteMatch &route, const PageContext &context, QWidget *current,
                         QWidget *parent) {
    switch (route.route) {
    case RouteId::sidebar:
    case RouteId::list:
        return buildExplorerPage(route, context, current, parent);
    case RouteId::settings:
        return buildSettingsPage(context, parent);
    case RouteId::about:
        return buildAboutPage(context, parent);
    case RouteId::video:
        return buildVideoPlayerScreen(route.folderId, route.fileId, context, parent);
    }
    // Reached only for a value outside the cases above. With no default label, a compiler that
    // checks enum switches can point out a newly added RouteId.
    return nullptr;
}
