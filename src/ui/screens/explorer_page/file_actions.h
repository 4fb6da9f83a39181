#pragma once
// Carries out what a library row asks for: play or open a finished item, pause, resume, retry,
// delete, the item menu's actions (add to folder, copy or share the link, show in the file
// manager) and the folder row's menu. The download page owns one and forwards its rows'
// actions to trigger(); the players' lists can do the same with their own hooks.

#include "core/download/download_job.h"
#include "core/library/ydl_file.h"
#include "core/library/ydl_folder.h"
#include "ui/widgets/file_item/file_item_delegate.h"
#include "ui/widgets/menus/folder_menu_dialog.h"
#include "ui/widgets/menus/menu_dialog.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class SubscriptionService;
class ContentDialog;
class FailureDetailsDialog;
class FileService;
class LibraryStore;
class StorageService;
class ToolUpdates;

// What the owner of the rows provides. Every hook may be left empty.
struct FileActionHooks {
    std::function<void(qint64 fileId)> onRemove; // page: removes record, job dir and file
    std::function<void(qint64 fileId, qint64 folderId)> playVideo; // built-in video player
    std::function<void(qint64 fileId, qint64 folderId)> playAudio; // music player
    std::function<void(const QString &text)> showSuccessInfoBar;
    // Tells the user what went wrong (a file no application opens); default: a message box.
    std::function<void(const QString &text)> showErrorMessage;
};

// The services the actions work with, from the page that owns the rows. Left empty: no job is
// found to pause or stop, a resumed job is kept by no one, the folder menu's files stay on disk
// and finished items play in the built-in players.
struct FileActionServices {
    // A record's job is found through jobEnvironment.jobs; resume makes its job with this.
    DownloadJob::Environment jobEnvironment;
    // The download folder a resumed job works in: the file service's at the time, else baseDir.
    FileService *files = nullptr;
    QString baseDir;
    StorageService *storage = nullptr; // the external player setting
    // The managed tools: a failure that points at a stale yt-dlp offers to update it and retry.
    std::shared_ptr<ToolUpdates> tools;
    // The folder menu's subscription entries; none without it.
    SubscriptionService *subscriptions = nullptr;
};

class FileActions final : public QObject {
    Q_OBJECT
public:
    // Opens a path with the system's default application; answers whether that worked.
    using OpenPath = std::function<bool(const QString &path)>;
    // The delay before the delete confirmation, so that the menu has closed.
    static constexpr int kDeleteDialogDelayMs = 300;
    static constexpr const char *kDeleteMessage = "This file will be delete ?";

    // Dialogs and menus open over `dialogParent`.
    FileActions(std::shared_ptr<LibraryStore> store, FileActionServices services,
                QWidget *dialogParent, FileActionHooks hooks);
    ~FileActions() override;

    // A row's action on the record `fileId`, shown in the folder `folderId` (its play list);
    // `globalPos` is where a menu opens. A record that no longer exists does nothing.
    void trigger(FileItemDelegate::Action action, qint64 fileId, qint64 folderId,
                 const QPoint &globalPos);
    // The menu of a folder row at `globalPos`.
    void showFolderMenu(qint64 folderId, const QPoint &globalPos);

    // Plays a finished item: with the external player setting, the system's application opens
    // the file; else audio goes to the music player and video to the video player, each with
    // `folderId` as its list.
    void handleDownloadSuccess(const YdlFile &record, qint64 folderId);
    // Whether the record's row offers retry: failed, paused, or done with its file gone.
    static bool offersRetry(const YdlFile &record);
    // Tells the user that a finished item's file is gone.
    void handleFileWasDeleted();
    void handleShowMore(const YdlFile &record, qint64 folderId, const QPoint &globalPos);
    // Why a failed download failed, what to do, and the tool's last lines, with a copy button.
    void handleShowFailureDetails(const YdlFile &record);
    // Files the record into `folder`: a collection or user folder receives it; the Playlist root
    // receives a new sub-folder named after the record, holding it. Any other folder (the
    // Collections root among them, which lists only its collections) is refused with a message.
    void handleAddFileToFolder(const YdlFile &record, const YdlFolder &folder);
    void handleCopyUrl(const YdlFile &record);
    void handleShare(const YdlFile &record);
    void handleShowFinderInDirectory(const YdlFile &record);
    // After a short delay, asks for confirmation, naming the item and saying that its file goes
    // to the trash; Yes stops the record's job (if one is kept) and removes the record through
    // onRemove. Shown in a user's folder (`folderId`: a collection or a playlist's folder), the
    // dialog also offers to take the item out of that folder only.
    void handleDeleteFile(const YdlFile &record, qint64 folderId = 0);
    // The text of the delete confirmation for the record.
    static QString deleteMessage(const YdlFile &record);
    // Pauses the record's kept job; without one nothing changes.
    void pause(const YdlFile &record);
    // Runs a paused or failed record again; the jobs' owner keeps the job and stores its
    // reports.
    void resume(const YdlFile &record);

    // For tests and other platforms: how files are opened and revealed.
    void setOpener(OpenPath opener) { m_open = std::move(opener); }
    void setRevealer(OpenPath revealer) { m_reveal = std::move(revealer); }

    MenuDialog *currentMenu() const { return m_menu; }
    FolderMenuDialog *currentFolderMenu() const { return m_folderMenu; }

    // Updates yt-dlp, showing the progress in `dialog`, and retries the record once it is in.
    QCoro::Task<> updateAndRetry(qint64 fileId, QPointer<FailureDetailsDialog> dialog);

Q_SIGNALS:
    // A menu or dialog has just been opened (it does not block).
    void menuOpened(MenuDialog *menu);
    void folderMenuOpened(FolderMenuDialog *menu);
    void dialogOpened(ContentDialog *dialog);
    void failureDetailsOpened(FailureDetailsDialog *dialog);

private:
    std::optional<YdlFile> freshRecord(qint64 fileId) const;
    std::shared_ptr<DownloadJob> jobOf(qint64 id) const;
    void runAction(FileItemDelegate::Action action, const YdlFile &record, qint64 folderId,
                   const QPoint &globalPos);
    void showInfoBar(const QString &text) const;
    void openWithSystem(const QString &path) const;
    void copyToClipboard(const QString &text) const;

    std::shared_ptr<LibraryStore> m_store;
    FileActionServices m_services;
    QPointer<QWidget> m_dialogParent;
    FileActionHooks m_hooks;
    OpenPath m_open;
    OpenPath m_reveal;
    QPointer<MenuDialog> m_menu;
    QPointer<FolderMenuDialog> m_folderMenu;
};
