#include "ui/reelvault_app.h"

#include "core/download/download_jobs.h"
#include "core/download/queue_download_services.h"
#include "core/files/platform.h"
#include "core/instance/single_instance.h"
#include "core/l10n/localization_service.h"
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/subscriptions/subscription_service.h"
#include "core/tools/download_provider.h"
#include "core/tools/tool_updates.h"
#include "core/util/log_categories.h"
#include "core/util/memory_release.h"
#include "player/music_player_provider.h"
#include "player/video_player_provider.h"
#include "ui/app_window.h"
#include "ui/routed_pages.h"
#include "ui/router.h"
#include "ui/screens/home_page/desktop_integration.h"
#include "ui/screens/home_page/navigation_pane.h"
#include "ui/screens/music_player/current_track.h"
#include "ui/screens/music_player/list_track.h"
#include "ui/screens/video_play/mini_size_video.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/theme_data.h"
#include "ui/tray_app/subscription_notifier.h"
#include "ui/tray_app/tray_manager_service.h"
#include "ui/widgets/asset_images.h"
#include "ui/widgets/file_item/library_list_view.h"
#include "ui/widgets/link_drop_target.h"
#include "ui/widgets/subscriptions/subscription_texts.h"
#include "ui/widgets/update_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>

static void initReelvaultResources() {
    Q_INIT_RESOURCE(reelvault_assets);
}

namespace {

constexpr int kReleaseMemoryAfterStartMs = 1000;

bool isRightToLeft(const QString &languageCode) {
    return languageCode == QLatin1String("ar");
}

} // namespace

ReelvaultApp::ReelvaultApp(AppWindow *window, QString startupProblem, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_startupProblem(std::move(startupProblem)) {
    initReelvaultResources();
    auto &registry = ServiceRegistry::instance();
    m_storage = registry.find<StorageService>();
    if (!m_storage) {
        // Start-up could not register the settings store (the library failed before it). The
        // interface still honours the stored theme and language from a private instance.
        m_storage = std::make_shared<StorageService>();
        m_storage->load();
    }
    m_localization = registry.find<LocalizationService>();
    if (!m_localization) {
        m_localization = std::make_shared<LocalizationService>();
        registry.registerInstance(m_localization);
    }
    installL10n(m_localization);
    m_jobs = registry.find<DownloadJobs>();
    m_theme = new AppTheme(m_storage, this);
    connect(m_theme, &AppTheme::changed, this, &ReelvaultApp::onThemeChanged);
    // The window comes back where the user left it.
    if (m_window) {
        m_window->setRememberedGeometry(m_storage->windowGeometry());
        connect(m_window, &AppWindow::geometryToRemember, this,
                [storage = m_storage](const QByteArray &geometry) {
                    storage->setWindowGeometry(geometry);
                });
    }
    // However the application ends (also a session that logs out), no job's tool goes on.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                [this] { endJobProcesses(); });
}

void ReelvaultApp::endJobProcesses() {
    if (m_jobs)
        endRunningJobProcesses(*m_jobs);
}

void ReelvaultApp::quitApplication() {
    endJobProcesses();
    if (m_window)
        m_window->destroyWindow();
}

ReelvaultApp::~ReelvaultApp() = default;

void ReelvaultApp::applyTheme() {
    const ThemeData theme = m_theme->currentTheme(m_window);
    if (!qApp->style() || qApp->style()->name() != QLatin1String("fusion"))
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(paletteFor(theme));
    QApplication::setFont(uiFont());
    qApp->setStyleSheet(styleSheetFor(theme));
    m_lastDark = theme.dark;

    const StoredLocale locale = m_theme->locale();
    if (!m_localization->setLocale(locale.toString()))
        qCDebug(lcApp) << "no text set for locale" << locale.toString() << "- English is shown";
    QApplication::setLayoutDirection(isRightToLeft(locale.languageCode) ? Qt::RightToLeft
                                                                        : Qt::LeftToRight);
    m_lastLocale = locale.toString();
}

void ReelvaultApp::onThemeChanged() {
    const bool wasDark = m_lastDark;
    const QString wasLocale = m_lastLocale;
    applyTheme();
    // Pages read their colours and texts when they are built: a new theme or language rebuilds
    // the routed page (its lasting state lives in the state holders and the store).
    if (m_miniVideo)
        m_miniVideo->setDark(m_lastDark);
    if (m_homePage && (wasDark != m_lastDark || wasLocale != m_lastLocale))
        m_homePage->reloadPage();
    if (m_nowPlaying)
        m_nowPlaying->setDark(m_lastDark);
    if (m_trackList)
        m_trackList->setDark(m_lastDark);
}

void ReelvaultApp::run() {
    applyTheme();
    auto &registry = ServiceRegistry::instance();
    auto home = registry.find<HomeProvider>();
    auto download = registry.find<DownloadProvider>();
    if (!home || !download || !home->hasDownloadFolder()) {
        qCWarning(lcApp)
            << "the home page cannot be built: the library's state holders are missing";
        m_window->setContent(buildStartupErrorPage());
        // Nothing runs without a library: closing just ends the application.
        connect(m_window, &AppWindow::closeRequested, this, &ReelvaultApp::quitApplication,
                Qt::UniqueConnection);
        return;
    }

    // The router starts on the download folder, read from the registry at this moment.
    m_router = new Router(sidebarLocation(home->downloadFolder().id), this);
    PageContext context;
    context.theme = m_theme;
    context.router = m_router;
    context.home = home;
    context.download = download;
    context.storage = m_storage;
    context.openUrl = m_services.openUrl;
    context.tools = registry.find<ToolUpdates>();
    auto store = registry.find<LibraryStore>();
    context.video = registry.find<reelvault::player::VideoPlayerProvider>();
    QPointer<ReelvaultApp> self(this);
    if (context.video && store)
        context.miniVideo = [self] { return self ? self->miniVideo() : nullptr; };
    context.destroyWindow = m_services.destroyWindow ? m_services.destroyWindow : [self] {
        if (self)
            self->quitApplication();
    };
    HomeServices services = m_services;
    services.destroyWindow = context.destroyWindow;
    PageBuilder pages = [context](const RouteMatch &route, QWidget *current, QWidget *host) {
        return buildRoutedPage(route, context, current, host);
    };
    // Made inside the window, so that its widgets are styled once: a widget that changes parent
    // under an application style sheet is polished again, with all its children.
    m_homePage = new MyHomePage(m_theme, m_router, home, download, pages, services, m_window);
    m_window->setContent(m_homePage);
    // The mini player and the music player's bar and list are made with the window: made after
    // the first frame, they outlived the window in the test of an exit while a job downloads
    // (the library leaked at the end).
    miniVideo();
    attachMusicPlayer();

    DesktopIntegrationServices desktop;
    desktop.window = m_window;
    desktop.router = m_router;
    desktop.home = home;
    desktop.download = download;
    desktop.storage = m_storage;
    desktop.tray = registry.find<TrayManagerService>();
    desktop.links = m_links;
    desktop.video.isPlayingVideo = services.isPlayingVideo;
    desktop.video.isMiniSizePlayingVideo = services.isMiniSizePlayingVideo;
    desktop.video.stopPlayingVideo = services.stopPlayingVideo;
    desktop.quitApplication = context.destroyWindow;
    if (const std::shared_ptr<DownloadJobs> jobs = m_jobs)
        desktop.activeDownloads = [weak = std::weak_ptr<DownloadJobs>(jobs)] {
            const auto held = weak.lock();
            return held ? int(held->jobCount()) : 0;
        };
    m_desktop = new DesktopIntegration(desktop, m_homePage);
    if (auto subscriptions = registry.find<SubscriptionService>()) {
        // A check that found something is announced; a click opens its folder in front.
        QPointer<Router> router = m_router;
        QPointer<AppWindow> window = m_window;
        new SubscriptionNotifier(
            subscriptions.get(),
            [router, window](qint64 folderId) {
                if (window) {
                    if (window->isMinimized())
                        window->showNormal();
                    else
                        window->show();
                    window->raise();
                    window->activateWindow();
                    window->setSkipTaskbar(false);
                }
                if (router)
                    router->go(listLocation(folderId));
            },
            m_homePage);
        // The Playlist item of the navigation counts the new items of every subscription.
        qint64 playlistRoot = 0;
        for (const YdlFolder &folder : home->sideBarFolders())
            if (folder.folderType() == YdlFolderType::playlists)
                playlistRoot = folder.id;
        QPointer<MyHomePage> page = m_homePage;
        std::weak_ptr<LibraryStore> weakStore = store;
        auto updateBadge = [page, weakStore, playlistRoot] {
            const auto library = weakStore.lock();
            if (!page || !library || !playlistRoot)
                return;
            try {
                const int count = library->unseenSubscriptionItemCount();
                page->pane()->setBadge(sidebarLocation(playlistRoot), count,
                                       SubscriptionTexts::badgeDescription(count));
            } catch (const std::exception &error) {
                qCWarning(lcUi).noquote() << error.what();
            }
        };
        if (store)
            connect(store.get(), &LibraryStore::subscriptionsChanged, m_homePage, updateBadge);
        updateBadge();
    }
    // Links dragged onto the window go into the form, or into the import dialog.
    const QPointer<DesktopIntegration> desktopIntegration = m_desktop;
    auto *dropTarget = new LinkDropTarget(m_homePage, download.get(), [desktopIntegration] {
        if (desktopIntegration)
            desktopIntegration->goToDownloadFolder();
    });
    const QPointer<AppWindow> dropWindow = m_window;
    connect(dropTarget, &LinkDropTarget::dropFailed, m_homePage, [dropWindow](const QString &text) {
        if (!dropWindow)
            return;
        auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Reelvault"), text,
                                    QMessageBox::Ok, dropWindow);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    connect(m_homePage, &MyHomePage::firstFrameShown, m_desktop,
            &DesktopIntegration::startDesktopServices);
    // The window's icon (every size of the icon file) is no part of the first frame.
    connect(m_homePage, &MyHomePage::firstFrameShown, m_window,
            [window = QPointer<AppWindow>(m_window)] {
                if (window)
                    window->setWindowIcon(asset_images::applicationIcon());
                // What start-up freed (the listing read, the pictures decoded on pool threads)
                // goes back to the system once the services after the first frame are up.
                memory_release::releaseFreeMemorySoon(kReleaseMemoryAfterStartMs);
            });
    if (context.tools) {
        // The tools' own check (at most once a day) waits for the first frame like the others.
        std::weak_ptr<ToolUpdates> tools = context.tools;
        connect(m_homePage, &MyHomePage::firstFrameShown, this, [tools] {
            if (const auto t = tools.lock())
                t->startBackgroundChecks();
        });
    }
    if (!m_notice.isEmpty()) {
        QPointer<AppWindow> owner = m_window;
        const QString notice = m_notice;
        QTimer::singleShot(0, m_window, [owner, notice] {
            if (!owner)
                return;
            auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Reelvault"), notice,
                                        QMessageBox::Ok, owner);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        });
    }
}

MiniSizeVideo *ReelvaultApp::miniVideo() {
    if (m_miniVideo || !m_homePage)
        return m_miniVideo;
    auto &registry = ServiceRegistry::instance();
    auto video = registry.find<reelvault::player::VideoPlayerProvider>();
    auto store = registry.find<LibraryStore>();
    if (!video || !store)
        return nullptr;
    m_miniVideo = new MiniSizeVideo(video, store, m_router);
    m_miniVideo->setDark(m_lastDark);
    m_homePage->addOverlay(m_miniVideo);
    return m_miniVideo;
}

void ReelvaultApp::attachMusicPlayer() {
    auto music = ServiceRegistry::instance().find<reelvault::player::MusicPlayerProvider>();
    if (!music || m_nowPlaying)
        return;
    // The bar under the page exists while a track is loaded; the panel floats above it.
    m_nowPlaying = new CurrentTrack(music.get(), m_lastDark);
    m_homePage->setNowPlayingBar(m_nowPlaying);
    m_trackList = new ListTrack(music.get(), m_lastDark);
    m_homePage->addOverlay(m_trackList);
    m_nowPlaying->setTrackListStops({m_trackList->collapseButton(), m_trackList->list()});
    QPointer<CurrentTrack> bar = m_nowPlaying;
    const auto follow = [bar, weak = std::weak_ptr(music)] {
        const auto m = weak.lock();
        if (bar)
            bar->setVisible(m && m->currentFile().has_value());
    };
    connect(music.get(), &reelvault::player::MusicPlayerProvider::currentFileChanged, m_nowPlaying,
            follow);
    follow();
}

QWidget *ReelvaultApp::buildStartupErrorPage() const {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("startupErrorPage"));
    auto *title = new QLabel(QStringLiteral("Reelvault could not open its library"), page);
    title->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 600;"));
    QString detail = m_startupProblem.isEmpty()
                         ? QStringLiteral("The library database could not be opened.")
                         : m_startupProblem;
    detail +=
        QStringLiteral("\n\nNothing was changed or deleted. Close Reelvault and start it again. If "
                       "this keeps happening, make sure this folder exists and can be written:\n") +
        QDir::toNativeSeparators(platform::resourceDirectory());
    auto *text = new QLabel(detail, page);
    text->setObjectName(QStringLiteral("startupErrorText"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(60, 60, 60, 60);
    layout->setSpacing(16);
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addStretch();
    page->setAccessibleName(title->text());
    return page;
}
