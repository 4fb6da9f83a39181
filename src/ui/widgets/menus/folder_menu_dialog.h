#pragma once
// The menu of a folder row of the download page: one "Delete" entry that, once confirmed,
// deletes the folder and every file in it (their records everywhere and their files on disk).
// FileActions opens it; the deletion steps are public so that they can run without the menu.

#include "core/library/ydl_folder.h"

#include <QMenu>
#include <QPointer>

#include <memory>

class ContentDialog;
class DownloadJobs;
class FileService;
class LibraryStore;
class SubscriptionService;

class FolderMenuDialog final : public QMenu {
    Q_OBJECT
public:
    static constexpr const char *kDeleteTitle = "Delete Folder";
    static constexpr const char *kDeleteContent =
        "Are you sure you want to delete this folder? All files in this folder will be deleted.";

    // (dx, dy) is the pointer position in global coordinates. Without a file service the
    // files' leftovers stay on disk; without the jobs' owner no running job is stopped.
    FolderMenuDialog(std::shared_ptr<LibraryStore> store, qreal dx, qreal dy, YdlFolder folder,
                     QWidget *parent = nullptr);

    void setFileService(FileService *fileService) { m_fileService = fileService; }
    void setJobs(DownloadJobs *jobs) { m_jobs = jobs; }
    // Adds the subscription entries: "Check now" and "Unsubscribe" for a folder that follows a
    // source, "Subscribe..." for any other user or playlist folder. Call before showMenu().
    void setSubscriptions(SubscriptionService *subscriptions);
    QAction *subscribeAction() const { return m_subscribe; }
    QAction *checkAction() const { return m_check; }
    QAction *unsubscribeAction() const { return m_unsubscribe; }

    // Shows the menu below (dx, dy), centred on it, without blocking. The menu deletes itself
    // when it closes without a choice, or when the confirmation it opened has closed.
    void showMenu();
    QPoint menuPosition() const;

    const YdlFolder &folder() const { return m_folder; }
    QAction *deleteAction() const { return m_delete; }

    // Opens the confirmation ("Delete Folder", No / Yes) over the menu's parent without
    // blocking and answers it. Yes deletes the files, then the folder, then closes it.
    ContentDialog *handleDeleteFolder();
    // Each file of the folder: its running job (if any) stopped, its record removed from the
    // store (and so from every folder), and what the download folder holds of it removed.
    // A file path another record still uses stays on disk. Answers false, with the reason in
    // `error`, when something could not be removed; what could be removed is gone then.
    bool deleteAllFilesInFolder(QString *error = nullptr);
    // Removes the folder record only; its sub-folders stay (they keep their parent id).
    bool deleteOnlyFolder(QString *error = nullptr);

Q_SIGNALS:
    // The subscribe dialog opened from the menu.
    void subscribeDialogOpened(ContentDialog *dialog);
    // The confirmation opened by handleDeleteFolder().
    void confirmationOpened(ContentDialog *dialog);
    // The folder and its files have been deleted.
    void folderDeleted(qint64 folderId);
    // Deleting failed part-way; `message` says what could not be removed.
    void deleteFailed(const QString &message);

private:
    std::shared_ptr<LibraryStore> m_store;
    QPoint m_anchor;
    YdlFolder m_folder;
    QAction *m_delete;
    FileService *m_fileService = nullptr;
    DownloadJobs *m_jobs = nullptr;
    QAction *m_subscribe = nullptr;
    QAction *m_check = nullptr;
    QAction *m_unsubscribe = nullptr;
    bool m_chosen = false;
};
