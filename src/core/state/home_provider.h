#pragma once
// The state behind the home page's navigation pane: the six root folders (created on the first
// start), the folders the pane lists, the download folder, the pane's selection and items, the
// last answer of the update check and the need-update flag that makes the home page show the
// splash screen. Created at start-up and found through the service registry.

#include "core/library/ydl_folder.h"
#include "core/state/pane_item.h"
#include "core/tools/update_info.h"

#include <QList>
#include <QObject>

#include <memory>
#include <optional>
#include <stdexcept>

class LibraryStore;

// Reading the download folder before getSideBar() found one.
class HomeStateError final : public std::logic_error {
public:
    explicit HomeStateError(const std::string &what)
        : std::logic_error(what) {}
};

class HomeProvider : public QObject {
    Q_OBJECT
public:
    // A holder without a library store: only the update state works (tests of the update flow).
    explicit HomeProvider(QObject *parent = nullptr);
    // The holder of the application. A null store throws HomeStateError: without a library
    // there is no pane to hold.
    explicit HomeProvider(std::shared_ptr<LibraryStore> store, QObject *parent = nullptr);
    ~HomeProvider() override;

    // createRootFolder, getSideBar, then marks every file still fetching, downloading or
    // processing as paused. All of it runs before init() returns.
    void init();
    // On a library without any folder, adds the six root folders (ids 1..6 on an empty store).
    void createRootFolder();
    // The root folders in id order: all but the download folder go to sideBarFolders(); the
    // first download folder becomes downloadFolder(). Throws HomeStateError when none exists.
    void getSideBar();

    const QList<YdlFolder> &sideBarFolders() const { return m_sideBarFolders; }
    // Throws HomeStateError before getSideBar() found the download folder.
    const YdlFolder &downloadFolder() const;
    bool hasDownloadFolder() const { return m_downloadFolder.has_value(); }

    std::optional<int> topIndex() const { return m_topIndex; }
    void onTopIndexChanged(std::optional<int> index);

    // Rebuilds the pane items with texts in the language in force: "MY FILES", one item per
    // side-bar folder, "SYSTEM", Setting, About.
    const QList<PaneItem> &generatePaneItem();
    const QList<PaneItem> &paneItems() const { return m_paneItems; }

    bool needUpdate() const { return m_needUpdate; }
    // Stores the flag and notifies, also when it did not change (listeners rebuild from it).
    void setNeedUpdate(bool flag);

    // The last answer of the update check, or none.
    const std::optional<UpdateInfo> &updateInfo() const { return m_updateInfo; }
    void setUpdateInfo(const std::optional<UpdateInfo> &info);

    // The six root folders in creation order, as createRootFolder() stores them.
    static QList<YdlFolder> rootFolders();
    // The icon the pane shows for a root folder: its stored one, except that Collections
    // (stored with the playlists' icon) have their own.
    static QString paneIcon(const YdlFolder &folder);

Q_SIGNALS:
    // Any change of the holder's state; pages rebuild on it.
    void changed();
    void needUpdateChanged(bool needUpdate);
    void updateInfoChanged();

private:
    std::shared_ptr<LibraryStore> m_store;
    QList<YdlFolder> m_sideBarFolders;
    std::optional<YdlFolder> m_downloadFolder;
    std::optional<int> m_topIndex;
    QList<PaneItem> m_paneItems;
    bool m_needUpdate = false;
    std::optional<UpdateInfo> m_updateInfo;
};
