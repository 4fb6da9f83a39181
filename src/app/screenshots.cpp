// Renders the main screens to PNG files for review: the home page on each root folder, the
// splash screen at 40 %, the About page and the settings page in both layouts, in the light and
// the dark theme, in English, Japanese and Arabic. Run through scripts/screenshots (offscreen, temporary library).
#include "core/library/library_store.h"
#include "core/settings/storage_services.h"
#include "core/files/platform.h"
#include "core/tools/download_provider.h"
#include "core/state/home_provider.h"
#include "core/registry/service_registry.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "core/state/library_listing_model.h"
#include "ui/router.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/screens/explorer_page/file_actions.h"
#include "ui/screens/explorer_page/list_video_in_playlist.h"
#include "ui/widgets/download_form/download_form.h"
#include "ui/widgets/file_item/library_list_view.h"
#include "ui/widgets/menus/menu_dialog.h"
#include "ui/screens/splash/ydl_splash_screen.h"
#include "ui/startup.h"

#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

void settle(int millis)
{
    QEventLoop loop;
    QTimer::singleShot(millis, &loop, &QEventLoop::quit);
    loop.exec();
}

// The window with every other visible top-level window (flyouts, menus, dialogs) painted over it
// where it stands on the screen, as a user would see them together.
bool save(QWidget *widget, const QString &path)
{
    QPixmap picture = widget->grab();
    {
        QPainter painter(&picture);
        const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window == widget || !window->isVisible() || window->isAncestorOf(widget))
                continue;
            if (window->windowType() == Qt::Desktop)
                continue;
            painter.drawPixmap(window->mapToGlobal(QPoint(0, 0)) - origin, window->grab());
        }
    }
    const bool ok = picture.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

void closePopups()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (qobject_cast<QDialog *>(window) && window->isVisible())
            window->close();
    settle(50);
}

// A library with rows in every state, a collection and a playlist folder, so the listings show
// what a user sees after a few downloads. `mediaDir` holds the files of the finished rows.
void fillLibrary(LibraryStore &store, const QString &mediaDir)
{
    auto folder = [&](qint64 id) { return *store.getFolderById(id); };
    YdlFolder travel(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Travel"),
                     YdlFolderType::defaultFolder);
    travel.parentFolderId = 5;
    const qint64 travelId = store.addFolder(travel);
    YdlFolder mix(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Road trip mix"),
                  YdlFolderType::defaultFolder);
    mix.parentFolderId = 4;
    const qint64 mixId = store.addFolder(mix);

    struct Row {
        const char *title;
        const char *format;
        DownloadStatus status;
        double percent;
        qint64 duration;
        const char *error;
        bool fileExists;
    };
    const Row rows[] = {
        {"Sunrise over the harbour, time-lapse in 4K", "mp4", DownloadStatus::successful, 100, 245, "", true},
        {"Evening jazz session (live)", "mp3", DownloadStatus::successful, 100, 3725, "", true},
        {"Deleted outside Reelvault", "mkv", DownloadStatus::successful, 100, 96, "", false},
        {"Mountain railway, full journey", "webm", DownloadStatus::failed, 12, 0,
         "ERROR: Unable to download webpage: HTTP Error 404: Not Found", false},
        {"Cooking pasta the slow way", "mp4", DownloadStatus::paused, 37.4, 0, "", false},
        {"City walk at night", "mp4", DownloadStatus::processing, 100, 0, "", false},
        {"Birdsong in the forest", "m4a", DownloadStatus::downloading, 41.6, 0, "", false},
        {"", "mp4", DownloadStatus::fetching, 0, 0, "", false},
    };
    int n = 0;
    for (const Row &row : rows) {
        YdlFile file;
        file.format = QString::fromLatin1(row.format);
        file.status = int(row.status);
        file.percentDownloaded = row.percent;
        file.duration = row.duration;
        file.error = QString::fromLatin1(row.error);
        file.updatedAt = QStringLiteral("%1-12-2026").arg(15 - n);
        file.url = QStringLiteral("https://videos.example/watch?v=%1").arg(n);
        const QString title = QString::fromUtf8(row.title);
        if (!title.isEmpty()) {
            file.metaData = QStringLiteral("{\"title\": \"%1\"}").arg(title);
            if (row.status == DownloadStatus::successful)
                file.title = title;
        }
        file.path = QStringLiteral("%1/%2.%3").arg(mediaDir, title, file.format);
        if (row.fileExists) {
            QFile media(file.path);
            media.open(QIODevice::WriteOnly);
        }
        const bool audio = file.format == QLatin1String("mp3") || file.format == QLatin1String("m4a");
        QList<YdlFolder> folders{folder(1), folder(6), folder(audio ? 2 : 3)};
        if (n == 0)
            folders.append(folder(travelId));
        if (n == 1)
            folders.append(folder(mixId));
        store.addFile(file, folders);
        ++n;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reelvault"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots");
    QDir().mkpath(out);
    bool ok = true;

    for (const QString theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        for (const QString locale : {QStringLiteral("en"), QStringLiteral("ja"), QStringLiteral("ar")}) {
            QTemporaryDir dir;
            platform::setResourceDirectory(dir.path() + QStringLiteral("/resource"));
            platform::setDocumentsDirectory(dir.path() + QStringLiteral("/documents"));
            QDir().mkpath(platform::resourceDirectory());
            {
                // The settings a user would have chosen, written before start-up reads them.
                StorageService settings(platform::resourceDirectory());
                settings.load();
                settings.setThemeMode(theme == QLatin1String("dark") ? 2 : 1);
                settings.setLocale(StoredLocale::parse(locale));
                settings.setVendorWebsiteHost(QStringLiteral("reelvault.example"));
            }
            ServiceRegistry::instance().clear();
            ApplicationStartup startup(ApplicationStartup::Options{false, false});
            startup.run();
            AppWindow *window = startup.window();
            window->resize(AppWindow::kWidth, AppWindow::kHeight);
            window->show();
            settle(100);
            const QString suffix = theme + QLatin1Char('_') + locale;
            Router *router = startup.app()->router();
            if (!router) {
                std::printf("start-up failed: %s\n", qPrintable(startup.failures().join(u'\n')));
                return 1;
            }
            fillLibrary(*ServiceRegistry::instance().get<LibraryStore>(), dir.path());
            for (qint64 folder = 1; folder <= 6; ++folder) {
                router->go(sidebarLocation(folder));
                settle(400); // past the cross-fade
                ok &= save(window, QStringLiteral("%1/home_folder%2_%3.png").arg(out).arg(folder).arg(suffix));
            }
            router->go(sidebarLocation(5));
            router->push(listLocation(7)); // Collections / Travel
            settle(400);
            ok &= save(window, QStringLiteral("%1/home_travel_%2.png").arg(out, suffix));
            router->go(sidebarLocation(6));
            settle(400);

            // The download page's flyouts, the item menu and the playlist picker.
            auto *page = window->findChild<ExplorerPage *>();
            if (page && page->downloadForm()) {
                page->downloadForm()->openFormatFlyout();
                settle(300);
                ok &= save(window, QStringLiteral("%1/flyout_format_%2.png").arg(out, suffix));
                closePopups();
                page->downloadForm()->openMoreSettingFlyout();
                settle(300);
                ok &= save(window, QStringLiteral("%1/flyout_more_%2.png").arg(out, suffix));
                closePopups();
            }
            if (page && page->fileActions()) {
                auto store = ServiceRegistry::instance().get<LibraryStore>();
                const QRect row = page->listView()->visualRect(page->listingModel()->index(1));
                const QPoint at = page->listView()->viewport()->mapToGlobal(row.center());
                page->fileActions()->handleShowMore(*store->getFile(page->listingModel()->index(1)
                                                                    .data(LibraryListingModel::IdRole)
                                                                    .toLongLong()),
                                                    6, at);
                settle(300);
                if (auto *menu = page->fileActions()->currentMenu()) {
                    menu->setActiveAction(menu->addToFolderAction());
                    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                    QApplication::sendEvent(menu, &right);
                    settle(300);
                }
                ok &= save(window, QStringLiteral("%1/item_menu_%2.png").arg(out, suffix));
                closePopups();
            }
            if (page) {
                QList<VideoInfo> entries;
                const char *titles[] = {"First light over the harbour", "High noon at the market",
                                        "Blue hour on the pier", "Night ferry"};
                for (const char *title : titles) {
                    VideoInfo entry;
                    entry.title = QString::fromLatin1(title);
                    entry.url = QStringLiteral("https://videos.example/watch?v=1");
                    entry.artists = {QStringLiteral("Harbour Films"), QStringLiteral("Reelvault")};
                    entries.append(entry);
                }
                auto *dialog = PlaylistDialog::openPicker(entries, page, [](QList<VideoInfo>) {});
                dialog->content()->toggleRow(0);
                dialog->content()->toggleRow(2);
                settle(300);
                ok &= save(window, QStringLiteral("%1/playlist_picker_%2.png").arg(out, suffix));
                closePopups();
            }
            router->go(kAboutLocation);
            settle(400);
            ok &= save(window, QStringLiteral("%1/about_%2.png").arg(out, suffix));

            // The settings page in both layouts: narrow (the three switches in one column) and
            // from 1100 wide (the third beside the other two).
            router->go(kSettingsLocation);
            settle(400);
            ok &= save(window, QStringLiteral("%1/settings_narrow_%2.png").arg(out, suffix));
            window->resize(1200, AppWindow::kHeight);
            settle(300);
            ok &= save(window, QStringLiteral("%1/settings_wide_%2.png").arg(out, suffix));
            window->resize(AppWindow::kWidth, AppWindow::kHeight);
            settle(100);

            UpdateInfo request;
            UpdateInfo tool;
            tool.needUpdate = true;
            request.ytdlp = tool;
            request.ffmpeg = tool;
            auto download = ServiceRegistry::instance().get<DownloadProvider>();
            auto *flow = new SplashFlow(request, [](bool) {}, download->sharedSettings(),
                                        platform::resourceDirectory());
            auto *splash = new YdlSplashScreen(flow);
            splash->resize(AppWindow::kWidth, AppWindow::kHeight);
            splash->show();
            flow->startDownloadSimulation(40, 100);
            settle(100);
            ok &= save(splash, QStringLiteral("%1/splash_%2.png").arg(out, suffix));
            delete splash;
            delete window;
            ServiceRegistry::instance().clear();
        }
    }
    return ok ? 0 : 1;
}
