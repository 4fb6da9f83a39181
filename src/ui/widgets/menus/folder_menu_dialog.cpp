/*
 * The menu doubles as the controller of the dialogs it opens, so it has to outlive its own
 * closing. `m_chosen` marks that a dialog was opened: without it the menu deletes itself once
 * hidden, with it the dialog's end does so. A confirmed deletion goes through
 * deleteAllFilesInFolder() and then deleteOnlyFolder(), and ends in one signal, folderDeleted() or
 * deleteFailed(). Store errors are caught here and turned into log lines or messages.
 */
#include "ui/widgets/menus/folder_menu_dialog.h"

#include "core/download/download_job.h"
#include "core/download/download_jobs.h"
#include "core/files/file_service.h"
#include "core/library/library_store.h"
#include "core/subscriptions/subscription_service.h"
#include "core/util/log_categories.h"
#include "ui/widgets/dialogs/content_dialog.h"
#include "ui/widgets/menus/menu_icons.h"
#include "ui/widgets/subscriptions/subscribe_dialog.h"
#include "ui/widgets/subscriptions/subscription_texts.h"

#include <QPushButton>
#include <QSet>

FolderMenuDialog::FolderMenuDialog(std::shared_ptr<LibraryStore> store, qreal dx, qreal dy,
                                   YdlFolder folder, QWidget *parent)
    : QMenu(parent)
    , m_store(std::move(store))
    , m_anchor(qRound(dx), qRound(dy))
    , m_folder(std::move(folder)) {
    setObjectName(QStringLiteral("folderMenuDialog"));
    setAccessibleName(m_folder.name);
    m_delete = addAction(menuGlyphIcon(MenuGlyph::remove, palette().color(QPalette::WindowText)),
                         QStringLiteral("Delete"));
    connect(m_delete, &QAction::triggered, this, [this] {
        // Set before the dialog opens, so that the menu's hiding does not delete the object the
        // dialog's callbacks use.
        m_chosen = true;
        handleDeleteFolder();
    });
    // Dismissed without a choice: nothing more will happen. With a choice, the menu stays until
    // the confirmation it opened has closed.
    connect(this, &QMenu::aboutToHide, this, [this] {
        // QMenu hides before it triggers the chosen action, so `m_chosen` is not set yet at this
        // point. Queuing the test lets the action's handler run first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_chosen)
                    deleteLater();
            },
            Qt::QueuedConnection);
    });
}

// Does nothing without a service or once entries have been added. If the store cannot be read, the
// menu simply stays as it was.
void FolderMenuDialog::setSubscriptions(SubscriptionService *subscriptions) {
    if (!subscriptions || m_subscribe || m_check)
        return;
    std::optional<Subscription> subscription;
    try {
        subscription = m_store->subscriptionForFolder(m_folder.id);
    } catch (const LibraryStoreError &e) {
        qCWarning(lcUi).noquote() << "reading folder" << m_folder.id << "failed:" << e.what();
        return;
    }
    // Held weakly because the service may be destroyed while the menu is open; the entries then do
    // nothing.
    const QPointer<SubscriptionService> service(subscriptions);
    // The first entry so far, "Delete"; the new entries and the separator go in front of it.
    QAction *first = actions().value(0);
    if (subscription) {
        const qint64 id = subscription->id;
        m_check = new QAction(SubscriptionTexts::checkNow(), this);
        // Neither this entry nor "Unsubscribe" opens a dialog, so `m_chosen` stays false and the
        // menu deletes itself after closing.
        connect(m_check, &QAction::triggered, this, [service, id] {
            if (service)
                service->startCheck(id);
        });
        m_unsubscribe = new QAction(SubscriptionTexts::unsubscribe(), this);
        connect(m_unsubscribe, &QAction::triggered, this, [service, id] {
            if (service)
                service->unsubscribe(id);
        });
        insertActions(first, {m_check, m_unsubscribe});
    } else if (m_folder.folderType() == YdlFolderType::defaultFolder) {
        m_subscribe = new QAction(SubscriptionTexts::subscribe(), this);
        connect(m_subscribe, &QAction::triggered, this, [this, service] {
            if (!service)
                return;
            m_chosen = true;
            const SubscribeDialogParts parts =
                openSubscribeDialog(service, m_folder, parentWidget());
            // Finishing the dialog, by whatever answer, is what releases the menu kept alive by
            // `m_chosen`.
            connect(parts.dialog, &QDialog::finished, this, [this] {
                hide();
                deleteLater();
            });
            Q_EMIT subscribeDialogOpened(parts.dialog);
        });
        insertAction(first, m_subscribe);
    }
    insertSeparator(first);
}

// Centred horizontally on the anchor with its top edge there: an anchor at x 500 and a width of
// 120 give 440. The width depends on the entries, so they must all be added first.
QPoint FolderMenuDialog::menuPosition() const {
    return {m_anchor.x() - sizeHint().width() / 2, m_anchor.y()};
}

void FolderMenuDialog::showMenu() {
    popup(menuPosition());
}

// The menu is deleted when the dialog closes, even if this was called directly, so it must have
// been created with new. The dialog belongs to the menu's parent and so does not go with the menu.
ContentDialog *FolderMenuDialog::handleDeleteFolder() {
    auto *dialog = new ContentDialog(QString::fromLatin1(kDeleteTitle),
                                     QString::fromLatin1(kDeleteContent), parentWidget());
    dialog->setObjectName(QStringLiteral("deleteFolderDialog"));
    dialog->addButton(QStringLiteral("No"), false, QStringLiteral("No"));
    QPushButton *yes =
        dialog->addButton(QStringLiteral("Yes"), false, QStringLiteral("Yes"), [this] {
            QString error;
            // The files go first because they are found through the folder's id.
            const bool filesGone = deleteAllFilesInFolder(&error);
            // The folder goes even when a file on disk could not: its records are gone, and a
            // folder listing nothing it can show would only confuse.
            QString folderError;
            const bool folderGone = deleteOnlyFolder(&folderError);
            // Both failures reach the user in one message, a line each; with no file error the
            // folder's stands alone, without a leading line break.
            if (!folderError.isEmpty())
                error += (error.isEmpty() ? QString() : QStringLiteral("\n")) + folderError;
            // Both steps must succeed for folderDeleted(); a partial deletion counts as a failure.
            if (filesGone && folderGone)
                Q_EMIT folderDeleted(m_folder.id);
            else
                Q_EMIT deleteFailed(error);
        });
    Q_UNUSED(yes)
    connect(dialog, &ContentDialog::closedWithResult, this, [this](const QString &result) {
        qCDebug(lcUi).noquote() << "delete folder dialog:"
                                << (result.isEmpty() ? "dismissed" : result);
        // Whatever the answer, the menu closes with the dialog.
        hide();
        deleteLater();
    });
    dialog->openModeless();
    Q_EMIT confirmationOpened(dialog);
    return dialog;
}

// Works in three passes: stop the running jobs, remove the records, then clear the disk. A disk
// problem is noted and the loop goes on to the next file, while a store error abandons whatever is
// left. All problems are returned together, one per line.
bool FolderMenuDialog::deleteAllFilesInFolder(QString *error) {
    QStringList problems;
    try {
        // The folder's rows as the lists show them (never the records' info JSON), their
        // records removed in one go, so the library's lists follow once, not once per item.
        const QList<YdlFileListing> files = m_store->listFilesInFolder(m_folder.id);
        QList<qint64> ids;
        ids.reserve(files.size());
        for (const YdlFileListing &file : files) {
            // A download still running would go on writing into the job directory.
            if (const auto job = m_jobs ? m_jobs->job(file.id) : nullptr)
                job->close();
            ids.append(file.id);
        }
        // The records must go before the disk pass, whose path test asks the store which records
        // still use a file. The listing read above keeps the paths that pass needs.
        m_store->deleteFiles(ids);
        for (const YdlFileListing &file : files) {
            // A path a record outside the folder still points at stays on disk; records of
            // the folder sharing one remove it once.
            const auto pathInUse = [this, id = file.id](const QString &path) {
                // This reads the store and can throw in the middle of the disk pass; the catch
                // below then reports it along with the problems found so far.
                return m_store->isPathUsedByOtherFile(path, id);
            };
            QString diskError;
            if (m_fileService &&
                !m_fileService->deleteFileWithId(file.id, file.path, pathInUse, &diskError))
                problems.append(diskError);
            // Its subtitles go with the result (when the result itself went).
            if (!file.path.isEmpty() && !pathInUse(file.path) &&
                !FileService::deleteSubtitleFiles(file.path, file.subtitleFiles, &diskError))
                problems.append(diskError);
        }
    } catch (const LibraryStoreError &e) {
        problems.append(QString::fromUtf8(e.what()));
    }
    if (!problems.isEmpty()) {
        qCWarning(lcUi).noquote() << "deleting the files of folder" << m_folder.id
                                  << "failed:" << problems.join(QStringLiteral("; "));
        if (error)
            *error = problems.join(QLatin1Char('\n'));
        return false;
    }
    return true;
}

// Touches no files or file records, so deleteAllFilesInFolder() has to run before it when those
// should go too.
bool FolderMenuDialog::deleteOnlyFolder(QString *error) {
    try {
        m_store->deleteFolder(m_folder.id);
        return true;
    } catch (const LibraryStoreError &e) {
        qCWarning(lcUi).noquote() << "deleting folder" << m_folder.id << "failed:" << e.what();
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}
