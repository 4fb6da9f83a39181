#pragma once
// The tray service's place in the registry. Start-up creates and registers it so the pages that
// look it up find it; the tray icon, its menu and the hide-to-tray behaviour are built with the
// desktop integration and are not part of this class yet: initTray() and disableTrayIcon() do
// nothing so far.

#include <memory>

class StorageService;

class TrayManagerService final {
public:
    // Looks up the settings store, as the tray needs the minimize-to-tray setting.
    TrayManagerService();

    void initTray() {}
    void disableTrayIcon() {}

private:
    std::shared_ptr<StorageService> m_storage;
};
