/*
 * Prepares the library's root folders and turns them into the home page's navigation pane. init()
 * has the store ensure the roots, reads them back into the side-bar list and the separate download
 * folder, then has unfinished files marked paused. generatePaneItem() works from that side-bar
 * list, so it gives no folder items until getSideBar() has run. The selection and update setters
 * need no store; they save their value and then emit signals.
 */
#include "core/state/home_provider.h"

#include "core/l10n/localization_service.h"
#include "core/library/library_store.h"
#include "core/util/log_categories.h"

HomeProvider::HomeProvider(QObject *parent)
    : QObject(parent) {}

HomeProvider::HomeProvider(std::shared_ptr<LibraryStore> store, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store)) {
    // Tests the member because the parameter has already been moved from and is null by now.
    if (!m_store)
        throw HomeStateError("the library store is not open");
}

HomeProvider::~HomeProvider() {
    qCDebug(lcState) << "widget dispose";
}

QString HomeProvider::paneIcon(const YdlFolder &folder) {
    // Collections are stored with the playlists' icon; the pane gives them their own, so that
    // the two never look alike.
    if (folder.folderType() == YdlFolderType::collections &&
        folder.imageUrl == QLatin1String("assets/svg/ic_playlist.svg"))
        return QStringLiteral("assets/svg/ic_collections.svg");
    return folder.imageUrl;
}

// The order matters: createRootFolder() derives each id from the position, and the download page
// files records by those ids.
QList<YdlFolder> HomeProvider::rootFolders() {
    return {
        YdlFolder(QStringLiteral("assets/svg/ic_all.svg"), QStringLiteral("All"),
                  YdlFolderType::all),
        YdlFolder(QStringLiteral("assets/svg/ic_audio.svg"), QStringLiteral("Audio"),
                  YdlFolderType::audio),
        YdlFolder(QStringLiteral("assets/svg/ic_video.svg"), QStringLiteral("Video"),
                  YdlFolderType::video),
        YdlFolder(QStringLiteral("assets/svg/ic_playlist.svg"), QStringLiteral("Playlist"),
                  YdlFolderType::playlists),
        YdlFolder(QStringLiteral("assets/svg/ic_playlist.svg"), QStringLiteral("Collections"),
                  YdlFolderType::collections),
        YdlFolder(QStringLiteral("assets/svg/ic_download.svg"), QStringLiteral("Download"),
                  YdlFolderType::download),
    };
}

// The roots must be ensured first, since getSideBar() throws when there is no Download root.
// Without a store it throws there too, so the last line is never reached with a null pointer.
void HomeProvider::init() {
    createRootFolder();
    getSideBar();
    m_store->updateAllFileInDatabaseToPaused();
}

void HomeProvider::createRootFolder() {
    if (!m_store)
        return;
    // All at once, and any that is missing (a start cut short between two of them) under the
    // fixed id the download page files new items into.
    QList<YdlFolder> roots = rootFolders();
    // Ids start at 1: All at index 0 gets 1, and Download at index 5 gets 6, matching
    // ExplorerState::kDownloadFolderId.
    for (qsizetype i = 0; i < roots.size(); ++i)
        roots[i].id = i + 1;
    m_store->ensureRootFolders(roots);
}

void HomeProvider::getSideBar() {
    if (!m_store)
        throw HomeStateError("the library store is not open");
    QList<YdlFolder> roots;
    // The root folders' own fields; their files lists are the whole library.
    for (const YdlFolder &folder : m_store->getAllFolders(LibraryStore::FolderFiles::skip))
        if (folder.parentFolderId == 0)
            roots.append(folder);
    // Cleared only after the store has been read, so a read that throws leaves the previous lists
    // in place.
    m_sideBarFolders.clear();
    m_downloadFolder.reset();
    for (const YdlFolder &folder : std::as_const(roots)) {
        if (folder.folderType() == YdlFolderType::download) {
            // The first Download root wins; a further one appears in neither list.
            if (!m_downloadFolder)
                m_downloadFolder = folder;
        } else {
            m_sideBarFolders.append(folder);
        }
    }
    if (!m_downloadFolder)
        throw HomeStateError("the library has no Download root folder");
}

const YdlFolder &HomeProvider::downloadFolder() const {
    if (!m_downloadFolder)
        throw HomeStateError("the download folder is read before getSideBar found it");
    // The reference points into the optional, which the next getSideBar() resets, so callers
    // should not keep it across that call.
    return *m_downloadFolder;
}

void HomeProvider::onTopIndexChanged(std::optional<int> index) {
    m_topIndex = index;
    Q_EMIT changed();
}

const QList<PaneItem> &HomeProvider::generatePaneItem() {
    const AppLocalizations &texts = l10n();
    QList<PaneItem> items;
    items.append(PaneItem::header(texts.myFiles(), 1, 10));
    // The route ends in the folder's id: id 2 gives "/ydl/sidebar/2".
    for (const YdlFolder &folder : std::as_const(m_sideBarFolders))
        items.append(PaneItem::item(getNameL10n(folder.name, texts), paneIcon(folder),
                                    QStringLiteral("/ydl/sidebar/") + QString::number(folder.id)));
    items.append(PaneItem::header(texts.system(), 10, 10));
    items.append(PaneItem::item(texts.setting(), QStringLiteral("assets/svg/ic_settings.svg"),
                                QStringLiteral("/ydl/settings")));
    items.append(PaneItem::item(texts.about(), QStringLiteral("assets/svg/ic_about.svg"),
                                QStringLiteral("/ydl/about")));
    // Replaces the list behind the returned reference, so a reference from an earlier call sees
    // the new items.
    m_paneItems = items;
    return m_paneItems;
}

void HomeProvider::setNeedUpdate(bool flag) {
    // Stored before the signals, so that directly connected slots already read the new value.
    m_needUpdate = flag;
    Q_EMIT needUpdateChanged(flag);
    Q_EMIT changed();
}

void HomeProvider::setUpdateInfo(const std::optional<UpdateInfo> &info) {
    m_updateInfo = info;
    Q_EMIT updateInfoChanged();
    Q_EMIT changed();
}
