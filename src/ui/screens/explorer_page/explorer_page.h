#pragma once
// The download page of one folder: the banner with the folder's name (and, below it, the place
// of the download form), the search bar, the list header and the folder's rows. The router builds
// it for "/ydl/sidebar/:id" and "/ydl/list/:id" and reuses it when only the id changes. Row and
// folder actions are reported as signals for the page's owner to carry out.

#include "core/state/explorer_state.h"
#include "ui/widgets/file_item/file_item_delegate.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class SubscriptionBar;
class DownloadForm;
class ElidingLabel;
class DownloadProvider;
class FileActions;
class LinkImportFlow;
class HomeProvider;
class InfoBar;
class Router;
class QAction;
class NewFolderFlyout;
class LibraryStore;
class LibraryListingModel;
class LibraryListView;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

// What a working download page is connected to. The page router fills it from start-up's
// services; tests hand in their own store, queue and tool paths.
class ToolUpdates;

struct ExplorerPageServices {
    std::shared_ptr<LibraryStore> store;
    std::shared_ptr<DownloadProvider> download; // the link text shared by every page
    std::shared_ptr<HomeProvider> home;         // the pane's selection (moving to Download)
    QPointer<Router> router;
    ExplorerState::Dependencies state; // its store defaults to `store`
    // The built-in players, once they exist; until then finished items open in the system's
    // player.
    std::function<void(qint64 fileId, qint64 folderId)> playVideo;
    std::function<void(qint64 fileId, qint64 folderId)> playAudio;
    // The managed tools (failed rows offer "Update yt-dlp and retry" with them).
    std::shared_ptr<ToolUpdates> tools;
};

class ExplorerPage final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qint64 folderId READ folderId)
public:
    // The listing alone: banner, search, header and rows, with row actions only reported.
    ExplorerPage(LibraryStore &store, qint64 folderId, QWidget *parent = nullptr);
    // The working page: the download form, the page's download logic and the row actions.
    ExplorerPage(const ExplorerPageServices &services, qint64 folderId, QWidget *parent = nullptr);
    ~ExplorerPage() override;

    // Shows another folder and clears the search text (navigation between root folders).
    void setFolderId(qint64 folderId);
    qint64 folderId() const;

    // A sub-folder may be created here: the folder exists and is a user, playlist or
    // collections folder.
    bool needShowCreateFolder() const;
    bool isDownLoadFolder() const;
    // "Collections / Travel": the stored names from the top-most parent down.
    static QString buildTitleName(const LibraryStore &store, qint64 folderId);
    // Creates a sub-folder of the current folder named `name` without surrounding blanks.
    qint64 handleAddFolder(const QString &name);

    LibraryListingModel *listingModel() const { return m_model; }
    LibraryListView *listView() const { return m_list; }
    // The search field, made when first asked for (the bar shows outside the download folder).
    QLineEdit *searchBox();
    // Where the download form goes, under the folder's name on the banner.
    QVBoxLayout *formSlot() const { return m_formSlot; }

    void setDark(bool dark);
    bool isDark() const { return m_dark; }

    // The working page's parts; null on a listing-only page.
    ExplorerState *state() const { return m_state.get(); }
    DownloadForm *downloadForm() const { return m_form; }
    FileActions *fileActions() const { return m_actions; }
    // Many links at once (paste, drop, import from a file); null on a listing-only page.
    LinkImportFlow *linkImportFlow() const { return m_importFlow; }
    // Shows the Download folder in the pane and the router, unless it is shown already.
    void moveDownloadPane();
    // The download form's press: a link that is already in the library asks first (open the
    // item, download it again, or nothing); any other starts at once.
    void requestDownload(const QString &link);
    // Opens the item the library holds: plays a finished one, else shows its row.
    void openExistingItem(qint64 fileId);

    // The round add button (only where a sub-folder may be created) and its flyout.
    QToolButton *addFolderButton() const { return m_addFolder; }
    NewFolderFlyout *newFolderFlyout();
    void createFolderFloating();

    // The dimmed overlay with a turning ring over the whole page (listing a playlist).
    void setLoading(bool loading);
    bool isLoading() const;

    // A success, error or information strip at the top of the list; it closes by itself after
    // a few seconds or with its close button. Returns it (tests read its text).
    InfoBar *showInfoBar(const QString &text, int severity /* InfoBar::Severity */);

    // The pull-to-refresh frame: nothing is reloaded (the watches keep the listing current);
    // the indicator shows for a second. A wheel pull at the top of the list or F5 starts it.
    void startRefresh();
    bool isRefreshing() const;

Q_SIGNALS:
    void folderOpenRequested(qint64 folderId); // push "/ydl/list/<id>"
    void backRequested();                      // pop the route
    void fileActionRequested(FileItemDelegate::Action action, qint64 fileId,
                             const QPoint &globalPos);
    void folderMenuRequested(qint64 folderId, const QPoint &globalPos);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildTexts();
    void tintSearchIcon();
    void nameSearchBox();
    void showCount(); // the count line and the empty folder's hint
    void placeFloatingParts();
    void connectServices(const ExplorerPageServices &services);
    void startDownload(const QString &link);
    void restoreLink(const QString &link);
    void openPlaylistDialog(QList<VideoInfo> entries,
                            std::function<void(QList<VideoInfo>)> onPicked);

    LibraryStore &m_store;
    LinkImportFlow *m_importFlow = nullptr;
    LibraryListingModel *m_model;
    ElidingLabel *m_bannerTitle;
    QVBoxLayout *m_formSlot;
    QWidget *m_searchBar;
    QLineEdit *m_search = nullptr;
    QAction *m_searchIcon = nullptr;
    QToolButton *m_back;
    ElidingLabel *m_path;
    QLabel *m_count;
    LibraryListView *m_list;
    QToolButton *m_addFolder;
    NewFolderFlyout *m_flyout = nullptr;
    QWidget *m_overlay;
    QWidget *m_refreshIndicator;
    QPointer<SubscriptionBar> m_subscriptionBar;
    QWidget *m_infoBarHost;
    QWidget *m_emptyHint;
    QWidget *m_emptyIcon;
    QLabel *m_emptyText;
    int m_pull = 0; // wheel distance pulled past the top of the list
    bool m_dark = false;
    // Jobs report to the state for as long as they run, also after the page is gone, so the
    // state is shared with them rather than owned by the page alone.
    std::shared_ptr<ExplorerState> m_state;
    DownloadForm *m_form = nullptr;
    FileActions *m_actions = nullptr;
    std::shared_ptr<HomeProvider> m_home;
    std::shared_ptr<DownloadProvider> m_linkHolder;
    QPointer<Router> m_router;
};
