/*
 * Turns a library row's action into work on its record. trigger() reads the record by id, and
 * runAction() passes it to the method for playing, pausing, resuming, removing, the item menu or
 * the failure details. Menus and dialogs open without blocking, so their callbacks carry ids and
 * read the record or folder again when pressed, because either may have changed by then. Jobs are
 * looked up through the shared job environment, and removal is left to the owner's onRemove hook.
 * Store errors are logged, and failed changes also reach the user through the info bar.
 */
#include "ui/screens/explorer_page/file_actions.h"

#include "core/download/download_job.h"
#include "core/download/download_jobs.h"
#include "core/download/queue_download_services.h"
#include "core/download/video_info.h"
#include "core/files/file_service.h"
#include "core/files/platform.h"
#include "core/l10n/localization_service.h"
#include "core/library/library_store.h"
#include "core/settings/storage_services.h"
#include "core/state/library_listing_model.h"
#include "core/tools/tool_updates.h"
#include "core/util/log_categories.h"
#include "ui/screens/setting_page/tools_section.h"
#include "ui/widgets/dialogs/delete_dialog.h"
#include "ui/widgets/dialogs/failure_details_dialog.h"
#include "ui/widgets/menus/folder_menu_dialog.h"
#include "ui/widgets/menus/menu_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "ui/widgets/video/video_texts.h"

namespace {

// Asked anew at each use, so no reference to a catalogue is kept here between calls.
const AppLocalizations &catalogue() {
    return l10nOrEnglish();
}

} // namespace

// The dialog parent is also the QObject parent, so this object is destroyed with that widget at
// the latest. m_reveal starts with the file service's function, while m_open stays empty:
// openWithSystem() takes the platform's route until setOpener() supplies another.
FileActions::FileActions(std::shared_ptr<LibraryStore> store, FileActionServices services,
                         QWidget *dialogParent, FileActionHooks hooks)
    : QObject(dialogParent)
    , m_store(std::move(store))
    , m_services(std::move(services))
    , m_dialogParent(dialogParent)
    , m_hooks(std::move(hooks))
    , m_reveal(&FileService::showFinderInDirectory) {}

FileActions::~FileActions() = default;

// A failed read gives the same empty result as a missing record, so callers need one check and no
// catch. A warning in the log is what tells the two apart.
std::optional<YdlFile> FileActions::freshRecord(qint64 fileId) const {
    try {
        return m_store->getFile(fileId);
    } catch (const LibraryStoreError &e) {
        qCWarning(lcUi).noquote() << "reading record" << fileId << "failed:" << e.what();
        return std::nullopt;
    }
}

void FileActions::showInfoBar(const QString &text) const {
    if (m_hooks.showSuccessInfoBar)
        m_hooks.showSuccessInfoBar(text);
}

void FileActions::openWithSystem(const QString &path) const {
    // The plain path goes to the opener as one argument, never through a shell, so names with
    // parentheses, quotes or blanks arrive unchanged.
    QPointer<const FileActions> self = this;
    // Shared by both ways of opening below. The platform may answer after this object is gone, so
    // the lambda holds a guarded pointer and its own copy of the path, and reports nothing once
    // the object has been destroyed. A failure goes to the error hook if one is set, else to a
    // message box over the dialog parent; with neither, the log line is all that remains.
    auto report = [self, path](bool opened) {
        if (opened || !self)
            return;
        qCWarning(lcUi).noquote() << "the system could not open" << path;
        const QString text = video_texts::noApplication(path);
        if (self->m_hooks.showErrorMessage) {
            self->m_hooks.showErrorMessage(text);
        } else if (self->m_dialogParent) {
            // The box deletes itself when closed and open() returns at once, so the row's handler
            // is not held up while the user reads it.
            auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Reelvault"), text,
                                        QMessageBox::Ok, self->m_dialogParent);
            box->setObjectName(QStringLiteral("openFailedMessage"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        }
    };
    // A custom opener answers straight away, so its result is passed to report directly and the
    // platform is not asked as well.
    if (m_open) {
        report(m_open(path));
        return;
    }
    // The platform function takes a non-const context object, hence the cast in this const method;
    // report itself only reads members.
    platform::openWithDefaultApplicationChecked(path, const_cast<FileActions *>(this), report);
}

void FileActions::copyToClipboard(const QString &text) const {
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void FileActions::trigger(FileItemDelegate::Action action, qint64 fileId, qint64 folderId,
                          const QPoint &globalPos) {
    // The id is resolved here rather than trusting what the row last showed: the record may have
    // been changed or deleted since the row was painted.
    const std::optional<YdlFile> record = freshRecord(fileId);
    if (!record) {
        qCDebug(lcUi) << "row action on a record that is gone:" << fileId;
        return;
    }
    // A store that fails (a full disk, a damaged database) ends in a message; nothing thrown
    // may reach the event loop, which would end the program.
    try {
        // This catch covers what runs before runAction() returns. The delete timer, menu entries
        // and dialog buttons fire later from the event loop, outside it, so store work started
        // there needs its own handling or a new pass through trigger().
        runAction(action, *record, folderId, globalPos);
    } catch (const std::exception &e) {
        qCWarning(lcUi).noquote() << "row action on record" << fileId << "failed:" << e.what();
        showInfoBar(catalogue().libraryChangeFailed());
    }
}

void FileActions::runAction(FileItemDelegate::Action action, const YdlFile &record, qint64 folderId,
                            const QPoint &globalPos) {
    using Action = FileItemDelegate::Action;
    // There is no default branch: an action not listed here does nothing.
    switch (action) {
    case Action::activate:
        if (record.downloadStatus() != DownloadStatus::successful)
            return;
        // A successful status says that the download finished, not that its file is still there.
        // The disk is checked at the press, so a file moved or deleted outside the program leads
        // to a dialog instead of a player with nothing to play.
        if (FileService::isExistFile(record.path))
            handleDownloadSuccess(record, folderId);
        else
            handleFileWasDeleted();
        return;
    case Action::retry:
    case Action::resume:
        resume(record);
        return;
    case Action::pause:
        pause(record);
        return;
    case Action::remove:
        if (m_hooks.onRemove)
            m_hooks.onRemove(record.id);
        return;
    case Action::showMore:
        handleShowMore(record, folderId, globalPos);
        return;
    case Action::showDetails:
        handleShowFailureDetails(record);
        return;
    }
}

void FileActions::handleShowFailureDetails(const YdlFile &record) {
    // The status comes from the fresh record, so a row that still looks failed after its job has
    // restarted opens no dialog.
    if (record.downloadStatus() != DownloadStatus::failed)
        return;
    QString title = record.title;
    try {
        // Reading the metadata can throw. The assignment is then skipped and title keeps the
        // record's own value, so the dialog still opens.
        if (const std::optional<QString> metaTitle = record.metadata().title)
            title = *metaTitle;
    } catch (const std::exception &) {
        // Damaged metadata: the record's own title will do.
    }
    const failure_reason::FailureDetail detail = failure_reason::decode(record.errorDetail);
    auto *dialog = new FailureDetailsDialog(title, record.error, detail, m_dialogParent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // With the system's tools chosen, a newer managed copy would not be the one that runs.
    if (m_services.tools && FailureDetailsDialog::pointsAtStaleDownloader(detail.reason) &&
        !platform::prefersSystemTools()) {
        dialog->offerUpdate();
        const qint64 id = record.id;
        // The dialog deletes itself on closing, which can happen while the update is still
        // running. The guarded pointer turns null then, and updateAndRetry() tests it before each
        // use.
        QPointer<FailureDetailsDialog> guarded(dialog);
        connect(dialog, &FailureDetailsDialog::updateAndRetryRequested, this,
                [this, id, guarded] { updateAndRetry(id, guarded); });
    }
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    Q_EMIT failureDetailsOpened(dialog);
}

// Runs as a coroutine: it returns to the event loop while the tool is updated and goes on
// afterwards. In between, this object, the dialog or both may be gone, so after the wait neither
// may be touched without a check. If the user closes the dialog but this object lives on, a
// successful update still leads to the retry.
QCoro::Task<> FileActions::updateAndRetry(qint64 fileId, QPointer<FailureDetailsDialog> dialog) {
    QPointer<FileActions> self(this);
    // A local copy keeps the updater alive across the wait even if this object, and m_services
    // with it, is destroyed meanwhile.
    const std::shared_ptr<ToolUpdates> tools = m_services.tools;
    if (!tools || !dialog)
        co_return;
    const auto showProgress = [tools, dialog] {
        if (dialog && tools->currentTool())
            dialog->setUpdateStatus(tr("Updating yt-dlp: %1")
                                        .arg(ToolsSection::progressText(
                                            tools->received(), tools->total(), tools->speed())),
                                    true);
    };
    dialog->setUpdateStatus(tr("Updating yt-dlp…"), true);
    // The dialog is the context object, so the connection ends with it and no progress reaches a
    // closed dialog.
    const QMetaObject::Connection progress =
        connect(tools.get(), &ToolUpdates::progressChanged, dialog, showProgress);
    QCoro::Task<bool> updating = tools->update(ManagedTool::ytdlp);
    const bool ok = co_await updating;
    // This comes before the early returns below so that it happens on each outcome. The connected
    // lambda holds a reference to the updater, which is released here too, and late progress can
    // no longer overwrite the final status.
    disconnect(progress);
    if (!self)
        co_return;
    if (!ok) {
        if (dialog)
            dialog->setUpdateStatus(tools->lastError(), false, true);
        co_return;
    }
    if (dialog)
        dialog->accept();
    // Goes through trigger() to read the record again, since it may have been deleted during the
    // update, and to have store errors caught. Folder 0 and an empty point will do, because
    // runAction() uses neither for a retry.
    trigger(FileItemDelegate::Action::retry, fileId, 0, {});
}

void FileActions::handleDownloadSuccess(const YdlFile &record, qint64 folderId) {
    // The external player setting comes first and applies to audio and video alike; the hooks are
    // not consulted then.
    if (m_services.storage && m_services.storage->isUseExternalPlayer()) {
        openWithSystem(record.path);
        return;
    }
    // The kind is decided by the record's format alone. An audio item whose playAudio hook is
    // empty goes to the system's application, not to the video player.
    const bool audio = LibraryListingModel::audioFormats().contains(record.format);
    const auto &play = audio ? m_hooks.playAudio : m_hooks.playVideo;
    if (play) {
        play(record.id, folderId);
        return;
    }
    // The built-in players are not wired in (yet): the system's application plays the file
    // rather than the press doing nothing.
    openWithSystem(record.path);
}

void FileActions::handleFileWasDeleted() {
    ContentDialog *dialog = createFileDoesNotExistDialog(m_dialogParent);
    dialog->openModeless();
    Q_EMIT dialogOpened(dialog);
}

// The row's status decides first, and the disk is looked at only for a successful record. A paused
// or failed one offers retry whether or not a file exists.
bool FileActions::offersRetry(const YdlFile &record) {
    const DownloadStatus status = record.downloadStatus();
    return status == DownloadStatus::failed || status == DownloadStatus::paused ||
           (status == DownloadStatus::successful && !FileService::isExistFile(record.path));
}

void FileActions::handleShowMore(const YdlFile &record, qint64 folderId, const QPoint &globalPos) {
    // Hides the menu of an earlier press, so that two item menus do not stand open together. The
    // pointer is guarded and reads as null if that menu has been deleted.
    if (m_menu)
        m_menu->hide();
    const qint64 id = record.id;
    // Each action reads the record again: the job may have changed it while the menu was open.
    MenuDialogCallbacks callbacks;
    // The menu offers what the row's retry chip does, for the same rows.
    if (offersRetry(record)) {
        // Set only when retry applies; otherwise the callback stays empty. It goes through
        // trigger(), which brings the catch for store errors along.
        callbacks.onRetry = [this, id, folderId] {
            // Not twice: the job may have started again while the menu was open.
            if (const auto fresh = freshRecord(id); fresh && offersRetry(*fresh))
                trigger(FileItemDelegate::Action::retry, id, folderId, {});
        };
    }
    callbacks.onAddToFolder = [this, id](const YdlFolder &folder) {
        if (const auto fresh = freshRecord(id))
            handleAddFileToFolder(*fresh, folder);
    };
    callbacks.onCopyUrl = [this, id] {
        if (const auto fresh = freshRecord(id))
            handleCopyUrl(*fresh);
    };
    callbacks.onShowInFolder = [this, id] {
        if (const auto fresh = freshRecord(id))
            handleShowFinderInDirectory(*fresh);
    };
    // The folder id travels along with the record id, because the delete dialog needs it to decide
    // whether to offer removal from that folder only.
    callbacks.onDelete = [this, id, folderId] {
        if (const auto fresh = freshRecord(id))
            handleDeleteFile(*fresh, folderId);
    };
    callbacks.onShare = [this, id] {
        if (const auto fresh = freshRecord(id))
            handleShare(*fresh);
    };
    auto *menu =
        new MenuDialog(m_store, globalPos.x(), globalPos.y(), std::move(callbacks), m_dialogParent);
    m_menu = menu;
    menu->showMenu();
    Q_EMIT menuOpened(menu);
}

void FileActions::handleAddFileToFolder(const YdlFile &record, const YdlFolder &folder) {
    YdlFile file = record;
    const YdlFolderType type = folder.folderType();
    // Two folder types can take an item, and the rest are refused before the store is touched. The
    // refusal goes to the error hook, or to the info bar when that hook is empty.
    if (type != YdlFolderType::defaultFolder && type != YdlFolderType::playlists) {
        // Collections lists its collections, not items, and the other roots list by state or
        // kind: an item filed there would show nowhere, so it is not filed.
        const QString text =
            type == YdlFolderType::collections
                ? tr("Choose a collection inside Collections. To make one, open Collections and "
                     "press the + button.")
                : tr("Items cannot be added to this folder.");
        if (m_hooks.showErrorMessage)
            m_hooks.showErrorMessage(text);
        else
            showInfoBar(text);
        return;
    }
    try {
        switch (type) {
        case YdlFolderType::defaultFolder:
            m_store->addFile(file, {folder});
            break;
        case YdlFolderType::playlists: {
            // The Playlist root receives a sub-folder instead of the item itself. For a record
            // titled "Talk" and a root with id 7, a folder "Talk" with parentFolderId 7 is stored
            // and the item is filed in it. A title of blanks only would give a nameless folder, so
            // the catalogue's text stands in.
            QString name = file.title;
            if (name.trimmed().isEmpty())
                name = catalogue().reelvaultVideoWillBeHere();
            YdlFolder holder(QStringLiteral("assets/svg/ic_folder.svg"), name,
                             YdlFolderType::defaultFolder);
            holder.parentFolderId = folder.id;
            m_store->addFolder(holder);
            m_store->addFile(file, {holder});
            break;
        }
        default:
            break;
        }
    } catch (const LibraryStoreError &e) {
        qCWarning(lcUi).noquote() << "adding file" << record.id << "to folder" << folder.id
                                  << "failed:" << e.what();
        showInfoBar(catalogue().libraryChangeFailed());
        return;
    }
    // Reached only when the store calls have succeeded, since the catch returns before it.
    showInfoBar(catalogue().addToFolder());
}

void FileActions::handleCopyUrl(const YdlFile &record) {
    copyToClipboard(record.url);
    showInfoBar(catalogue().copiedToClipboard());
}

void FileActions::handleShare(const YdlFile &record) {
    // The desktop offers no share service here: the link goes on the clipboard, ready to paste
    // wherever the user shares it, and the info bar says so.
    copyToClipboard(record.url);
    showInfoBar(catalogue().copiedToClipboard());
}

void FileActions::handleShowFinderInDirectory(const YdlFile &record) {
    qCDebug(lcUi) << "check show in folder 1";
    if (m_reveal)
        m_reveal(record.path);
}

QString FileActions::deleteMessage(const YdlFile &record) {
    QString title = record.title;
    try {
        // The name is chosen in steps: the metadata title if there is one, else the record's
        // title, and the URL if the result is blank. A record titled " " without a metadata title
        // is therefore named by its URL, so the user can still tell what is about to be deleted.
        if (const std::optional<QString> metaTitle = record.metadata().title)
            title = *metaTitle;
    } catch (const std::exception &) {
        // Damaged metadata: the record's own title will do.
    }
    if (title.trimmed().isEmpty())
        title = record.url;
    // The title is the site's text: isolated, so its own direction cannot reorder the line.
    QString text = QString::fromLatin1(kDeleteMessage) + QStringLiteral("\n\n“") + QChar(0x2068) +
                   title + QChar(0x2069) + QStringLiteral("”");
    // The trash is mentioned only if the file exists when the text is built; for a failed download
    // without a file the sentence would promise something that cannot be restored.
    if (FileService::isExistFile(record.path))
        text += QStringLiteral("\n\n") +
                tr("Its file goes to the trash, from where you can restore it.");
    return text;
}

void FileActions::handleDeleteFile(const YdlFile &record, qint64 folderId) {
    const qint64 id = record.id;
    // Only ids are captured: the record is a reference that may be dead when the timer fires. With
    // this object as the timer's context, nothing runs if it is destroyed during the delay.
    QTimer::singleShot(kDeleteDialogDelayMs, this, [this, id, folderId] {
        const std::optional<YdlFile> fresh = freshRecord(id);
        if (!fresh)
            return;
        const auto onConfirm = [this, id] {
            qCDebug(lcUi) << "check 0";
            // The job is closed before the record is removed, so that no running download is still
            // at work on a record that is going away. Finding no job is normal for a finished or
            // failed item.
            if (const auto job = jobOf(id)) {
                job->close();
                qCDebug(lcUi) << "đã tắt tiến trình đang down";
            } else {
                qCDebug(lcUi) << "không có tiến trình đang down nào cả";
            }
            qCDebug(lcUi) << "check 1";
            // The button is pressed long after trigger() has returned, so a failing removal has to
            // be caught here.
            try {
                if (m_hooks.onRemove)
                    m_hooks.onRemove(id);
            } catch (const std::exception &e) {
                qCWarning(lcUi).noquote() << "deleting record" << id << "failed:" << e.what();
                showInfoBar(catalogue().libraryChangeFailed());
            }
        };
        auto *dialog = new DeleteDialog(deleteMessage(*fresh), onConfirm, m_dialogParent);
        // In a collection or a playlist's folder the item may only be meant to leave it.
        std::optional<YdlFolder> folder;
        // Folder id 0 means that no folder was given. If the folder is missing or cannot be read,
        // the dialog still opens, just without the extra button.
        if (folderId > 0) {
            try {
                folder = m_store->getFolderById(folderId, LibraryStore::FolderFiles::skip);
            } catch (const LibraryStoreError &e) {
                qCWarning(lcUi).noquote() << "reading folder" << folderId << "failed:" << e.what();
            }
        }
        if (folder && folder->folderType() == YdlFolderType::defaultFolder) {
            const QString folderName = folder->name;
            QPushButton *leave = dialog->addButton(
                tr("Remove from this folder"), false, QStringLiteral("Remove from folder"),
                [this, id, folderId, folderName] {
                    try {
                        // The folder's list without the item; the record and its other
                        // folders stay.
                        if (std::optional<YdlFolder> held = m_store->getFolderById(folderId)) {
                            held->files.removeAll(id);
                            m_store->addFolder(*held);
                        }
                        showInfoBar(tr("Removed from “%1”; the item stays in the library.")
                                        .arg(QChar(0x2068) + folderName + QChar(0x2069)));
                    } catch (const LibraryStoreError &e) {
                        qCWarning(lcUi).noquote()
                            << "taking" << id << "out of" << folderId << "failed:" << e.what();
                        showInfoBar(catalogue().libraryChangeFailed());
                    }
                });
            leave->setObjectName(QStringLiteral("removeFromFolder"));
        }
        dialog->openModeless();
        Q_EMIT dialogOpened(dialog);
    });
}

// Gives null both when no job registry is set and when the registry has no job for the id; callers
// treat the two alike.
std::shared_ptr<DownloadJob> FileActions::jobOf(qint64 id) const {
    return m_services.jobEnvironment.jobs ? m_services.jobEnvironment.jobs->job(id) : nullptr;
}

void FileActions::pause(const YdlFile &record) {
    const auto job = jobOf(record.id);
    if (!job) {
        qCDebug(lcUi) << "no job to pause for record" << record.id;
        return;
    }
    // The paused report is stored by the jobs' owner.
    job->pause();
}

void FileActions::resume(const YdlFile &record) {
    // The task runs on by itself, kept by the jobs' owner, which stores its reports: this
    // object and its page may be gone long before the job ends.
    // The download folder as it is now: the user may have chosen another one since.
    const QString baseDir = m_services.files ? m_services.files->baseDir() : m_services.baseDir;
    auto task = handleResume(record, {}, m_services.jobEnvironment, baseDir);
    Q_UNUSED(task)
}

void FileActions::showFolderMenu(qint64 folderId, const QPoint &globalPos) {
    std::optional<YdlFolder> folder;
    try {
        // The menu needs the folder's own fields; its items are read when it deletes them.
        folder = m_store->getFolderById(folderId, LibraryStore::FolderFiles::skip);
    } catch (const LibraryStoreError &e) {
        qCWarning(lcUi).noquote() << "reading folder" << folderId << "failed:" << e.what();
    }
    // Covers a folder deleted since the row was drawn as well as a failed read: no menu opens in
    // either case.
    if (!folder)
        return;
    if (m_folderMenu && m_folderMenu->isVisible())
        m_folderMenu->hide();
    auto *menu =
        new FolderMenuDialog(m_store, globalPos.x(), globalPos.y(), *folder, m_dialogParent);
    // The services and the signal connections are set up before showMenu(), so the menu has them
    // from its first entry on.
    menu->setFileService(m_services.files);
    menu->setJobs(m_services.jobEnvironment.jobs);
    menu->setSubscriptions(m_services.subscriptions);
    connect(menu, &FolderMenuDialog::confirmationOpened, this, &FileActions::dialogOpened);
    connect(menu, &FolderMenuDialog::subscribeDialogOpened, this, &FileActions::dialogOpened);
    // The menu reports a failed deletion by signal, and the message is shown in a dialog of its
    // own over the page. It is announced through dialogOpened like the menu's other dialogs.
    connect(menu, &FolderMenuDialog::deleteFailed, this, [this](const QString &message) {
        auto *dialog = new ContentDialog(QString::fromLatin1(FolderMenuDialog::kDeleteTitle),
                                         message, m_dialogParent);
        dialog->addButton(QStringLiteral("Ok"), true, QStringLiteral("Ok"));
        dialog->openModeless();
        Q_EMIT dialogOpened(dialog);
    });
    m_folderMenu = menu;
    menu->showMenu();
    Q_EMIT folderMenuOpened(menu);
}
