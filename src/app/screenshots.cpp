// Renders the main screens to PNG files for review: the home page on each root folder, the
// splash screen at 40 % and the About page, in the light and the dark theme, in English,
// Japanese and Arabic. Run through scripts/screenshots (offscreen, temporary library).
#include "core/data/storage_services.h"
#include "core/platform/platform.h"
#include "core/provider/download_provider.h"
#include "core/provider/home_provider.h"
#include "core/registry/service_registry.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/router.h"
#include "ui/screens/splash/ydl_splash_screen.h"
#include "ui/startup.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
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

bool save(QWidget *widget, const QString &path)
{
    const bool ok = widget->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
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
            for (qint64 folder = 1; folder <= 6; ++folder) {
                router->go(sidebarLocation(folder));
                settle(400); // past the cross-fade
                ok &= save(window, QStringLiteral("%1/home_folder%2_%3.png").arg(out).arg(folder).arg(suffix));
            }
            router->go(kAboutLocation);
            settle(400);
            ok &= save(window, QStringLiteral("%1/about_%2.png").arg(out, suffix));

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
