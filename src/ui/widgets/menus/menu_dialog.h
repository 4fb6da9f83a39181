#pragma once
// The item menu of a library row: "Retry" for a row that offers it, "Add to Folder" with a
// cascading tree of the user's folders, then "Copy Url", "Show in Folder", "Delete" and "Share". It
// only reports the choice; the row's owner (FileActions) carries it out. Opened at a point of the
// screen, it deletes itself once it has closed.

#include "core/library/ydl_folder.h"

#include <QHash>
#include <QList>
#include <QMenu>

#include <functional>
#include <memory>

class LibraryStore;

struct MenuDialogCallbacks {
    // Set only for a row that can be retried (failed, paused, or done with its file gone); the
    // menu then starts with "Retry".
    std::function<void()> onRetry;
    std::function<void(const YdlFolder &folder)> onAddToFolder;
    std::function<void()> onCopyUrl;
    std::function<void()> onDelete;
    std::function<void()> onShare;
    std::function<void()> onShowInFolder;
};

class MenuDialog final : public QMenu {
    Q_OBJECT
public:
    // A folder's label in the tree is cut with an ellipsis beyond this width.
    static constexpr int kMaxLabelWidth = 150;
    // The property of a tree entry holding its folder id.
    static constexpr const char *kFolderIdProperty = "folderId";

    // (dx, dy) is the pointer position in global coordinates. The root folders of the tree are
    // read here, once.
    MenuDialog(std::shared_ptr<LibraryStore> store, qreal dx, qreal dy,
               MenuDialogCallbacks callbacks, QWidget *parent = nullptr);

    // Shows the menu below (dx, dy), centred on it, without blocking.
    void showMenu();
    // Where showMenu() puts the menu's top-left corner.
    QPoint menuPosition() const;

    // The folders the tree starts from: those without a parent whose type is collections or
    // playlists, in store order.
    const QList<YdlFolder> &rootFolders() const { return m_rootFolders; }
    // Every folder whose parent is `folderId`, in store order.
    QList<YdlFolder> getFolderChildren(qint64 folderId) const;
    // Adds one entry per folder to `menu`: a plain entry for a folder without children, a
    // cascading one for a folder with children. A cascading entry still accepts the file: a
    // click on its label does, and its sub-menu starts with the folder itself; the children are
    // read each time the sub-menu opens.
    void buildTreeFolder(QMenu *menu, const QList<YdlFolder> &folders);

    QMenu *folderTree() const { return m_folderTree; }
    QAction *retryAction() const { return m_retry; } // null when the row offers no retry
    QAction *addToFolderAction() const { return m_addToFolder; }
    QAction *copyUrlAction() const { return m_copyUrl; }
    QAction *showFolderAction() const { return m_showFolder; }
    QAction *deleteAction() const { return m_delete; }
    QAction *shareAction() const { return m_share; }

    // Closes every open level of the menu, then reports `folderId` as the chosen folder.
    void chooseFolder(qint64 folderId);

private:
    QString folderLabel(const QString &name) const;
    void fillSubMenu(QMenu *menu, qint64 folderId);

    std::shared_ptr<LibraryStore> m_store;
    QPoint m_anchor;
    MenuDialogCallbacks m_callbacks;
    QList<YdlFolder> m_rootFolders;
    // Every folder the tree has shown, by id, as it was read.
    QHash<qint64, YdlFolder> m_folders;
    QMenu *m_folderTree;
    QAction *m_retry = nullptr;
    QAction *m_addToFolder;
    QAction *m_copyUrl;
    QAction *m_showFolder;
    QAction *m_delete;
    QAction *m_share;
};
