#pragma once
// The download page of one folder: the banner with the folder's name (and, below it, the place
// of the download form), the search bar, the list header and the folder's rows. The router builds
// it for "/ydl/sidebar/:id" and "/ydl/list/:id" and reuses it when only the id changes. Row and
// folder actions are reported as signals for the page's owner to carry out.

#include "ui/widgets/file_item/file_item_delegate.h"

#include <QWidget>

class ObjectBox;
class LibraryListingModel;
class LibraryListView;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

class ExplorerPage final : public QWidget {
    Q_OBJECT
public:
    ExplorerPage(ObjectBox &store, qint64 folderId, QWidget *parent = nullptr);
    ~ExplorerPage() override;

    // Shows another folder and clears the search text (navigation between root folders).
    void setFolderId(qint64 folderId);
    qint64 folderId() const;

    // A sub-folder may be created here: the folder exists and is a user, playlist or
    // collections folder.
    bool needShowCreateFolder() const;
    bool isDownLoadFolder() const;
    // "Collections / Travel": the stored names from the top-most parent down.
    static QString buidTitleName(const ObjectBox &store, qint64 folderId);
    // Creates a sub-folder of the current folder named `name` without surrounding blanks.
    qint64 handleAddFolder(const QString &name);

    LibraryListingModel *listingModel() const { return m_model; }
    LibraryListView *listView() const { return m_list; }
    QLineEdit *searchBox() const { return m_search; }
    // Where the download form goes, under the folder's name on the banner.
    QVBoxLayout *formSlot() const { return m_formSlot; }

Q_SIGNALS:
    void folderOpenRequested(qint64 folderId); // push "/ydl/list/<id>"
    void backRequested();                      // pop the route
    void fileActionRequested(FileItemDelegate::Action action, qint64 fileId,
                             const QPoint &globalPos);
    void folderMenuRequested(qint64 folderId, const QPoint &globalPos);

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuildTexts();

    ObjectBox &m_store;
    LibraryListingModel *m_model;
    QLabel *m_bannerTitle;
    QVBoxLayout *m_formSlot;
    QWidget *m_searchBar;
    QLineEdit *m_search;
    QToolButton *m_back;
    QLabel *m_path;
    QLabel *m_count;
    LibraryListView *m_list;
};
