#pragma once
// The home page's connection to the desktop: closing the window (hide to the tray or ask), the
// tray icon's requests, the clipboard watcher with the one reused download notification, and
// the links a later start hands over. ReelvaultApp creates it with the home page and it lives
// exactly as long as that page: its services start with it and stop with it.

#include "ui/tray_app/desktop_notification.h"
#include "ui/widgets/dialogs/content_dialog.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class AppWindow;
class ClipboardWatcher;
class DownloadProvider;
class HomeProvider;
class MyHomePage;
class QClipboard;
class Router;
class SingleInstance;
class StorageService;
class TrayManagerService;

// The video player, as far as the desktop integration needs it. Every hook is optional: an unset
// one means no video is playing.
struct VideoPlayerHooks {
    std::function<bool()> isPlayingVideo;
    std::function<bool()> isMiniSizePlayingVideo;
    std::function<void()> stopPlayingVideo;
};

struct DesktopIntegrationServices {
    QPointer<AppWindow> window;
    QPointer<Router> router;
    std::shared_ptr<HomeProvider> home;
    std::shared_ptr<DownloadProvider> download;
    std::shared_ptr<StorageService> storage;
    // Null when start-up could not create it: closing then always asks.
    std::shared_ptr<TrayManagerService> tray;
    // Null: no link handover (tests, and a start that could not claim its instance).
    SingleInstance *links = nullptr;
    // Null: the application's clipboard.
    QClipboard *clipboard = nullptr;
    VideoPlayerHooks video;
    // Ends the application: the jobs' processes first, then the window.
    std::function<void()> quitApplication;
    // How many downloads are waiting or running (closing pauses them); none: not told.
    std::function<int()> activeDownloads;
};

class DesktopIntegration final : public QObject {
    Q_OBJECT
public:
    // Starts the link stream and the window listener. The tray, the clipboard watcher and the
    // notification wait for startDesktopServices(), after the page's first frame: none of them
    // is needed to draw it, and each costs the start a round trip to the desktop.
    DesktopIntegration(DesktopIntegrationServices services, MyHomePage *page);
    // Stops the window listener, the tray (when the setting is on) and the clipboard watcher.
    ~DesktopIntegration() override;

    // The user closed the window (prevent-close is on).
    void onWindowClose();
    // The clipboard holds `text`, copied in another program.
    void onClipboardChanged(const QString &text);
    // The notification was clicked.
    void onNotificationClicked();
    // A later start handed over `link` ("" when it had none).
    void onLinkReceived(const QString &link);

    // Starts, in order: the tray (when minimize-to-tray is on), the clipboard watcher, the
    // notification. Once; later calls do nothing.
    void startDesktopServices();
    // Shows the Download folder (leaving the full video player first).
    void goToDownloadFolder();
    bool desktopServicesStarted() const { return m_desktopServicesStarted; }
    // Creates the notification, with the body text of the language in force.
    void initNotify();

    // Whether closing the window hides it: the setting is on and the desktop has a tray.
    bool closesToTray() const;

    QString lastClipboardLink() const { return m_lastClipboardLink; }
    DesktopNotification *downloadNotification() const { return m_notification; }
    ClipboardWatcher *clipboardWatcher() const { return m_clipboardWatcher; }
    // The close confirmation while it is open.
    ContentDialog *confirmCloseDialog() const { return m_confirmDialog; }

    // The link inside a "reelvault:" link, or the link itself; "" unless it is a web link that
    // the download form may take.
    static QString webLinkOf(const QString &link);

private:
    void showWindow();
    void hideWindow();
    void askToClose();

    DesktopIntegrationServices m_services;
    QPointer<MyHomePage> m_page;
    ClipboardWatcher *m_clipboardWatcher;
    // The window listener. It is ended through the connection, not through the window: the
    // page (and this with it) usually goes while the window is itself being destroyed, when it
    // is no longer an AppWindow.
    QMetaObject::Connection m_windowClose;
    QPointer<DesktopNotification> m_notification;
    QPointer<ContentDialog> m_confirmDialog;
    QString m_lastClipboardLink;
    bool m_desktopServicesStarted = false;
};
