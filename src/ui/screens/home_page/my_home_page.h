#pragma once
// The frame around every routed page: the navigation pane on the left, the routed page on the
// right with the now-playing bar under it, overlays above everything, and the splash screen in
// place of all of it while tools must be installed. Runs the update check after its first
// frame and every 300 seconds. ReelvaultApp builds one per window.

#include "ui/router.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

class AppTheme;
class ContentArea;
class DownloadProvider;
class HomeProvider;
class NavigationPane;
class QStackedLayout;
class QTimer;
class YdlSplashScreen;

// Builds the page of a route; ReelvaultApp passes the application's table of pages. `current` is
// the page shown now (or null): a builder may return it, updated, instead of a new page (the
// download page is kept while only the folder id changes). A new page is made as a child of
// `host`, where it will show: a page that moves to another parent after it was styled is styled
// once more, all of it.
using PageBuilder =
    std::function<QWidget *(const RouteMatch &route, QWidget *current, QWidget *host)>;

// What the home page needs from services that arrive with other parts of the application. Each
// is optional: an unset hook means the service is not present.
struct HomeServices {
    // Running download jobs; the splash screen waits until none runs.
    std::function<int()> runningJobCount;
    // The video player and the music track list, stopped and closed while tools are replaced.
    std::function<bool()> isPlayingVideo;
    // Whether the playing video is in the mini player rather than the full player page.
    std::function<bool()> isMiniSizePlayingVideo;
    std::function<void()> stopPlayingVideo;
    std::function<bool()> isShowTrackList;
    std::function<void()> toggleShowTrackList;
    // Stops the music and hides the now-playing bar (the tool-update screen replaces it).
    std::function<void()> hideMusic;
    // Opens a web address with the system's handler (the update dialog); default: the desktop.
    std::function<bool(const QUrl &)> openUrl;
    // Ends the application by destroying its window (the update dialog).
    std::function<void()> destroyWindow;
};

class MyHomePage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kUpdateCheckIntervalMs = 300 * 1000;

    MyHomePage(AppTheme *theme, Router *router, std::shared_ptr<HomeProvider> home,
               std::shared_ptr<DownloadProvider> download, PageBuilder pages,
               HomeServices services = {}, QWidget *parent = nullptr);
    ~MyHomePage() override;

    // Rebuilds from HomeProvider and AppTheme: the splash screen decision, the pane items with
    // texts of the language in force, the colours of the theme in force.
    void rebuild();

    // Builds the routed page again (a new theme or language), without the cross-fade.
    void reloadPage();

    // Whether a page change waits for a window-modal dialog of the shown page to close. The
    // page is never replaced under its own dialog: the router's location changes at once, and
    // the page of the location then in force follows once the page's last dialog has closed.
    bool isPageChangeHeld() const { return m_held.has_value(); }

    // The update check of the home page (the periodic timer and the first frame run it).
    QCoro::Task<> _checkAppVersion();
    void showDialogNeedDownNewApp();
    QWidget *updateDialog() const;

    // The now-playing bar under the page, and widgets floating over the whole navigation view
    // (the mini player, the track list). The home page takes ownership.
    void setNowPlayingBar(QWidget *bar);
    void addOverlay(QWidget *overlay);

    NavigationPane *pane() const { return m_pane; }
    ContentArea *contentArea() const { return m_content; }
    YdlSplashScreen *splashScreen() const;
    bool isShowingSplash() const;
    QTimer *updateTimer() const { return m_updateTimer; }

Q_SIGNALS:
    // The routed page changed (after the new page is in place).
    void pageChanged(const QString &location);
    // The window's first frame is on the screen (the page is shown and its window was exposed,
    // so it has been painted). The desktop services and the first update check start then.
    void firstFrameShown();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Holds the change while the shown page has a window-modal dialog open; true when held.
    bool holdForDialogs(bool animate);
    void showHeldPage();
    void onLocationChanged(const QString &location);
    void showPage(const QString &location, bool animate);
    void onPaneItemTapped(int index, const QString &key);
    void onDownloadPressed();
    void showSplash();
    void hideSplash();
    void onFirstFrame();

    AppTheme *m_theme;
    QPointer<Router> m_router;
    std::shared_ptr<HomeProvider> m_home;
    std::shared_ptr<DownloadProvider> m_download;
    PageBuilder m_pages;
    HomeServices m_services;

    QStackedLayout *m_stack;
    QWidget *m_navigationView;
    NavigationPane *m_pane;
    ContentArea *m_content;
    QList<QPointer<QWidget>> m_overlays;
    QPointer<YdlSplashScreen> m_splash;
    QTimer *m_updateTimer;
    QTimer *m_drainTimer;
    bool m_firstFrameDone = false;
    // The window that has not been exposed yet when the page was first shown.
    QPointer<QWindow> m_awaitedWindow;
    QPointer<QWidget> m_updateDialog;
    // A page change waiting for the shown page's dialogs (whether to animate it).
    std::optional<bool> m_held;
};
