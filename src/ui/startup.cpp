#include "ui/startup.h"

#include "core/download/download_jobs.h"
#include "core/download/job_activity.h"
#include "core/download/queue_download_services.h"
#include "core/files/file_service.h"
#include "core/files/platform.h"
#include "core/l10n/localization_service.h"
#include "core/library/legacy/legacy_import.h"
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
#include "core/settings/network_access.h"
#include "core/settings/secret_store.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/subscriptions/subscription_service.h"
#include "core/tools/download_provider.h"
#include "core/tools/tool_updates.h"
#include "core/util/log_categories.h"
#include "player/music_player_provider.h"
#include "player/system_media_controls.h"
#include "player/video_player_provider.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/tray_app/tray_manager_service.h"
#include "ui/widgets/asset_images.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QTimer>

#include <clocale>

using reelvault::player::MusicPlaybackControl;
using reelvault::player::MusicPlayerProvider;
using reelvault::player::SystemMediaControls;
using reelvault::player::SystemMediaHooks;
using reelvault::player::VideoPlaybackControl;

ApplicationStartup::ApplicationStartup()
    : ApplicationStartup(Options{}) {}

ApplicationStartup::ApplicationStartup(Options options)
    : m_options(options) {}

// The window (and with it every page, player and the library store they share) goes with the
// start-up, unless its owner deleted it first: the store then closes its database cleanly, so
// the next start does not begin by recovering a write-ahead log.
ApplicationStartup::~ApplicationStartup() {
    delete m_window.data();
}

AppWindow *ApplicationStartup::window() const {
    return m_window;
}
ReelvaultApp *ApplicationStartup::app() const {
    return m_app;
}

void ApplicationStartup::run() {
    // The media engine parses numbers with the C locale; it refuses to start otherwise.
    std::setlocale(LC_NUMERIC, "C");

    // The pictures of the first frame decode on a pool thread while the window is built.
    asset_images::preload();

    // The window exists from here on but shows itself only once it is set up.
    m_window = new AppWindow;
    if (m_options.setUpWindow) {
        QPointer<AppWindow> window = m_window;
        QTimer::singleShot(0, m_window, [window] {
            if (window)
                window->setUpWhenReady();
        });
    }

    setUpNotifier();

    if (m_options.resolveDirectories)
        QCoro::waitFor(platform::initResourcePath());

    // The catalogue does not depend on the library; every text of the interface needs it.
    auto localization = std::make_shared<LocalizationService>();
    ServiceRegistry::instance().registerInstance(localization);
    installL10n(localization);

    firstBlock();
    secondBlock();

    m_app = new ReelvaultApp(m_window, m_problem, m_window);
    HomeServices services;
    if (auto queue = ServiceRegistry::instance().find<QueueDownloadServices>()) {
        std::weak_ptr<QueueDownloadServices> weak = queue;
        services.runningJobCount = [weak] {
            const auto q = weak.lock();
            return q ? q->activeJobs() : 0;
        };
    }
    if (auto music = ServiceRegistry::instance().find<MusicPlayerProvider>()) {
        std::weak_ptr<MusicPlayerProvider> weak = music;
        services.isShowTrackList = [weak] {
            const auto m = weak.lock();
            return m && m->isShowTrackList();
        };
        services.toggleShowTrackList = [weak] {
            if (const auto m = weak.lock())
                m->toggleShowTrackList();
        };
        services.hideMusic = [weak] {
            if (const auto m = weak.lock())
                m->stopAndHideMusic();
        };
    }
    if (auto video = ServiceRegistry::instance().find<reelvault::player::VideoPlayerProvider>()) {
        std::weak_ptr<reelvault::player::VideoPlayerProvider> weak = video;
        services.isPlayingVideo = [weak] {
            const auto v = weak.lock();
            return v && v->isPlayingVideo();
        };
        services.isMiniSizePlayingVideo = [weak] {
            const auto v = weak.lock();
            return v && v->isMiniSizePlayingVideo();
        };
        services.stopPlayingVideo = [weak] {
            if (const auto v = weak.lock())
                v->stopPlayingVideo();
        };
    }
    m_app->setHomeServices(services);
    m_app->setNotice(m_notice);
    m_app->setSingleInstance(m_links);
    m_app->run();
    // Nothing of the first frame needs the desktop's media controls; they join the session bus
    // once it is on the screen.
    if (MyHomePage *home = m_app->homePage())
        connect(home, &MyHomePage::firstFrameShown, this, &ApplicationStartup::startMediaControls);
}

void ApplicationStartup::startMediaControls() {
    auto &registry = ServiceRegistry::instance();
    auto music = registry.find<MusicPlayerProvider>();
    if (!music || registry.isRegistered<SystemMediaControls>())
        return;
    // Media keys and the desktop's player widgets; without a session bus the music simply
    // plays without them.
    SystemMediaHooks hooks;
    QPointer<AppWindow> window = m_window;
    hooks.raise = [window] {
        if (!window)
            return;
        window->show();
        window->raise();
        window->activateWindow();
    };
    std::shared_ptr<SystemMediaControls> controls =
        createSystemMediaControls(*music, std::move(hooks));
    registry.registerInstance(controls);
}

void ApplicationStartup::setUpNotifier() {
    // Desktop notifications carry the application's name; the desktop entry name lets the
    // desktop match them (and the window) to the installed application.
    QGuiApplication::setApplicationDisplayName(applicationName());
    QGuiApplication::setDesktopFileName(QStringLiteral("app.reelvault.Reelvault"));
}

namespace {
std::unique_ptr<QProgressDialog> makeImportProgress() {
    auto dialog = std::make_unique<QProgressDialog>(
        QCoreApplication::translate("LegacyImport",
                                    "Bringing over your library from the previous version..."),
        QString(), 0, 100);
    dialog->setWindowTitle(ApplicationStartup::applicationName());
    dialog->setAccessibleName(dialog->labelText());
    dialog->setCancelButton(nullptr);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setMinimumDuration(500);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    return dialog;
}
} // namespace

void ApplicationStartup::guarded(const char *block, const std::function<void()> &steps) {
    try {
        steps();
    } catch (const std::exception &error) {
        qCWarning(lcApp).noquote() << error.what();
        m_failures.append(QString::fromUtf8(error.what()));
        if (m_problem.isEmpty())
            m_problem = QString::fromUtf8(error.what());
        Q_UNUSED(block);
    }
}

void ApplicationStartup::firstBlock() {
    guarded("services", [this] {
        auto &registry = ServiceRegistry::instance();
        std::shared_ptr<LibraryStore> store = LibraryStore::create();
        // The previous version's library comes across once, before anything reads the library.
        // A large old library takes seconds to come across: show how far it is, so the first
        // start after the upgrade does not look hung. The dialog appears only when the import
        // lasts longer than half a second, and is made only when there is something to import:
        // a start without an old library does not pay for a dialog it never shows.
        std::unique_ptr<QProgressDialog> importProgress;
        const LegacyImportResult imported = QCoro::waitFor(importLegacyLibraryInBackground(
            *store, store->directory(), [&importProgress](int done, int total) {
                if (!importProgress)
                    importProgress = makeImportProgress();
                importProgress->setMaximum(qMax(total, 1));
                importProgress->setValue(qMin(done, qMax(total, 1)));
            }));
        if (importProgress)
            importProgress->close();
        if (!imported.debugReason.isEmpty())
            qCDebug(lcApp).noquote() << imported.debugReason;
        if (imported.outcome == LegacyImportResult::Outcome::Refused)
            m_notice = imported.userMessage;
        // The one library store of the process.
        registry.registerInstance(store);

        auto storage = std::make_shared<StorageService>();
        registry.registerInstance(storage);
        QCoro::waitFor(storage->init());

        // The download folder comes from the settings store just made; the process-wide
        // instance is made now rather than at its first use.
        FileService::setInstance(FileService::_internal(storage.get()));

        // The proxy holds for every network access from here on; its password comes from the
        // keyring a moment later (reading it may take a round trip to the keyring daemon).
        auto network = std::make_shared<NetworkAccess>(storage);
        network->apply();
        registry.registerInstance(network);
        if (network->settings().proxyMode == ProxyMode::manual &&
            !network->settings().proxyUser.isEmpty()) {
            auto *secrets =
                new SecretStore(QString::fromLatin1(SecretStore::kService), network.get());
            std::weak_ptr<NetworkAccess> weak = network;
            QCoro::connect(secrets->read(QString::fromLatin1(SecretStore::kProxyPasswordKey)),
                           secrets, [weak, secrets](const SecretStore::Result &result) {
                               if (const auto access = weak.lock(); access && result.ok)
                                   access->setProxyPassword(result.value);
                               secrets->deleteLater();
                           });
        }

        // What running jobs are doing, for the rows; in memory only.
        registry.registerInstance(std::make_shared<JobActivity>());
        registry.registerInstance(std::make_shared<QueueDownloadServices>());
        // The owner of every waiting or running job, for pause, delete and the shutdown.
        registry.registerInstance(std::make_shared<DownloadJobs>());
        // Keeps subscribed folders in step with their sources, on a schedule that runs while the
        // window is hidden too; its jobs go through the queue and the jobs' owner above.
        SubscriptionServiceDependencies subscriptions;
        subscriptions.store = store;
        subscriptions.queue = registry.find<QueueDownloadServices>().get();
        subscriptions.jobEnvironment.jobs = registry.find<DownloadJobs>().get();
        subscriptions.jobEnvironment.activity = registry.find<JobActivity>().get();
        subscriptions.storage = storage.get();
        subscriptions.downloadFolder = [] { return FileService::instance().baseDir(); };
        auto subscriptionService = std::make_shared<SubscriptionService>(subscriptions);
        registry.registerInstance(subscriptionService);
        // Subscriptions due while the program was not running are checked soon after the start,
        // once the first frame and the desktop services are up.
        std::weak_ptr<SubscriptionService> weakSubscriptions = subscriptionService;
        QTimer::singleShot(SubscriptionService::kStartDelayMs, subscriptionService.get(),
                           [weakSubscriptions] {
                               if (auto service = weakSubscriptions.lock())
                                   service->checkDue();
                           });
        registry.registerInstance(
            std::make_shared<TrayManagerService>(registry.get<StorageService>()));
    });
}

void ApplicationStartup::secondBlock() {
    guarded("state holders", [] {
        auto &registry = ServiceRegistry::instance();
        auto home = std::make_shared<HomeProvider>(registry.find<LibraryStore>());
        home->init();
        registry.registerInstance(home);

        auto download = std::make_shared<DownloadProvider>(registry.get<StorageService>());
        registry.registerInstance(download);

        // The managed tools; their first check runs after the first frame.
        registry.registerInstance(std::make_shared<ToolUpdates>(registry.get<StorageService>(),
                                                                platform::executableDirectory()));

        // The music player; starting a video stops it through MusicPlaybackControl, and it
        // stops the video player (made later, so looked up when music starts).
        auto musicPlayer = std::make_shared<MusicPlayerProvider>(registry.find<LibraryStore>());
        musicPlayer->setVideoControlLookup([]() -> VideoPlaybackControl * {
            return ServiceRegistry::instance().find<VideoPlaybackControl>().get();
        });
        registry.registerInstance(musicPlayer);
        registry.registerInstance(std::static_pointer_cast<MusicPlaybackControl>(musicPlayer));

        // The video player: its libmpv handle is made at the first playback, not here.
        auto video = std::make_shared<reelvault::player::VideoPlayerProvider>(
            registry.get<LibraryStore>(),
            std::static_pointer_cast<MusicPlaybackControl>(musicPlayer));
        registry.registerInstance(video);
        registry.registerInstance(
            std::static_pointer_cast<reelvault::player::VideoPlaybackControl>(video));
        std::weak_ptr<reelvault::player::VideoPlayerProvider> weakVideo = video;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, video.get(), [weakVideo] {
            if (auto provider = weakVideo.lock())
                provider->release();
        });
    });
}
