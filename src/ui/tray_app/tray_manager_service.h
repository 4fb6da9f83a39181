#pragma once
// The tray icon with its menu (Show window, Hide, Exit). Start-up creates and registers the one
// instance; the home page's desktop integration turns the icon on and off with the
// minimize-to-tray setting and answers the menu's requests; the settings page switches it.

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class StorageService;

class TrayManagerService final : public QObject {
    Q_OBJECT
public:
    // Whether the desktop shows tray icons. Qt decides it once per process (on Linux: a
    // StatusNotifierWatcher on the session bus); tests hand in their own answer.
    using TrayAvailable = std::function<bool()>;

    explicit TrayManagerService(std::shared_ptr<StorageService> storage,
                                TrayAvailable trayAvailable = {}, QObject *parent = nullptr);
    ~TrayManagerService() override;

    bool isTrayAvailable() const;

    // Shows the application icon in the tray with its menu. Without a tray on this desktop it
    // does nothing (the window then asks before closing instead of hiding).
    void initTray();
    // Removes the icon and its menu.
    void disableTrayIcon();
    // Whether the icon is there now.
    bool hasTrayIcon() const { return m_icon != nullptr; }

    QSystemTrayIcon *trayIcon() const { return m_icon; }
    QMenu *menu() const { return m_menu; }
    QAction *showWindowAction() const { return m_showWindow; }
    QAction *hideAction() const { return m_hide; }
    QAction *exitAction() const { return m_exit; }

    // The entries' texts in the language in force.
    void retranslate();

Q_SIGNALS:
    // A left click on the icon or "Show window".
    void showWindowRequested();
    // "Hide".
    void hideWindowRequested();
    // "Exit": end the application now, without asking.
    void exitRequested();
    // The icon appeared or went away.
    void trayIconChanged(bool present);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void deleteMenu();

    std::shared_ptr<StorageService> m_storage;
    TrayAvailable m_trayAvailable;
    QPointer<QSystemTrayIcon> m_icon;
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_showWindow;
    QPointer<QAction> m_hide;
    QPointer<QAction> m_exit;
};
