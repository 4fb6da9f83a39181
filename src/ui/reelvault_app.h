#pragma once
// The root of the user interface: owns AppTheme, applies the theme (palette, style sheet) and
// the language (catalogue, reading direction) whenever AppTheme notifies, creates the router
// and puts the home page, which frames every routed page, into the main window. Start-up runs
// it once, after the registry holds what could be created.

#include "core/instance/single_instance.h"
#include "ui/screens/home_page/desktop_integration.h"
#include "ui/screens/home_page/my_home_page.h"

#include <QObject>
#include <QPointer>

#include <memory>

class DownloadJobs;
class CurrentTrack;
class ListTrack;
class AppTheme;
class AppWindow;
class MiniSizeVideo;
class LocalizationService;
class Router;
class StorageService;

class ReelvaultApp final : public QObject {
    Q_OBJECT
public:
    // `startupProblem` is the plain-words reason when start-up could not open the library.
    explicit ReelvaultApp(AppWindow *window, QString startupProblem = {},
                          QObject *parent = nullptr);
    ~ReelvaultApp() override;

    // Hooks into services that come with other parts (download queue, players). Set before run().
    void setHomeServices(HomeServices services) { m_services = std::move(services); }
    // A message for the user, shown once the window is up (e.g. why an old library was not
    // brought across).
    void setNotice(const QString &notice) { m_notice = notice; }
    // The single-instance guard whose handed-over links the home page receives (main() sets
    // it; without one there is no link handover).
    void setSingleInstance(SingleInstance *links) { m_links = links; }

    // Builds the interface into the window. Works with whatever the registry holds: without the
    // state holders it shows why the library could not be opened instead of the home page.
    void run();

    AppTheme *theme() const { return m_theme; }
    Router *router() const { return m_router; }
    MyHomePage *homePage() const { return m_homePage; }
    DesktopIntegration *desktopIntegration() const { return m_desktop; }

    // Ends the application: the running jobs' tool processes first (an orphan would keep
    // writing the file that the next start resumes), then the window. Exit, the close
    // confirmation and the update dialog all end it this way.
    void quitApplication();

    // The window title the root sets (empty: the window keeps its own).
    static QString title() { return {}; }

private:
    void endJobProcesses();
    void applyTheme();
    void onThemeChanged();
    QWidget *buildStartupErrorPage() const;
    // The now-playing bar and the track-list panel of the music player, when one is registered.
    void attachMusicPlayer();
    // The mini player, which owns the one video view, made when first asked for; null without a
    // video player or library.
    MiniSizeVideo *miniVideo();

    QPointer<AppWindow> m_window;
    QString m_startupProblem;
    QString m_notice;
    HomeServices m_services;
    std::shared_ptr<StorageService> m_storage;
    std::shared_ptr<LocalizationService> m_localization;
    // The running jobs, whose tools end with the application.
    std::shared_ptr<DownloadJobs> m_jobs;
    AppTheme *m_theme = nullptr;
    Router *m_router = nullptr;
    QPointer<MyHomePage> m_homePage;
    QPointer<MiniSizeVideo> m_miniVideo;
    QPointer<DesktopIntegration> m_desktop;
    QPointer<CurrentTrack> m_nowPlaying;
    QPointer<ListTrack> m_trackList;
    QPointer<SingleInstance> m_links;
    bool m_lastDark = false;
    QString m_lastLocale;
};
