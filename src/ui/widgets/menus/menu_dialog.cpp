#include "ui/widgets/menus/menu_dialog.h"

#include "core/l10n/localization_service.h"
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
#include "core/util/log_categories.h"
#include "ui/widgets/file_item/file_item_delegate.h"
#include "ui/widgets/menus/menu_icons.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPointer>

namespace {

const AppLocalizations &catalogue() {
    return l10nOrEnglish();
}

// A level of the folder tree. A press on a cascading entry normally only opens its sub-menu;
// here releasing the button on it chooses the folder itself, as a plain entry would.
class FolderTreeMenu final : public QMenu {
public:
    FolderTreeMenu(MenuDialog *owner, QWidget *parent)
        : QMenu(parent)
        , m_owner(owner) {
        setToolTipsVisible(true);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override {
        QAction *action = actionAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && action && action->menu() && m_owner &&
            action->property(MenuDialog::kFolderIdProperty).isValid()) {
            m_owner->chooseFolder(action->property(MenuDialog::kFolderIdProperty).toLongLong());
            return;
        }
        QMenu::mouseReleaseEvent(event);
    }

private:
    QPointer<MenuDialog> m_owner;
};

} // namespace

MenuDialog::MenuDialog(std::shared_ptr<LibraryStore> store, qreal dx, qreal dy,
                       MenuDialogCallbacks callbacks, QWidget *parent)
    : QMenu(parent)
    , m_store(std::move(store))
    , m_anchor(qRound(dx), qRound(dy))
    , m_callbacks(std::move(callbacks)) {
    setObjectName(QStringLiteral("menuDialog"));
    setToolTipsVisible(true);
    // Deleted once closed, whichever way: the owner keeps no pointer that must be reset.
    connect(this, &QMenu::aboutToHide, this, &QObject::deleteLater);

    const AppLocalizations &l10n = catalogue();
    const QColor glyph = palette().color(QPalette::WindowText);
    setAccessibleName(l10n.addToFolder());

    for (const YdlFolder &folder :
         m_store->getFoldersByParent(0, Qt::AscendingOrder, LibraryStore::FolderFiles::skip)) {
        const YdlFolderType type = folder.folderType();
        if (type == YdlFolderType::collections || type == YdlFolderType::playlists)
            m_rootFolders.append(folder);
    }

    const auto entry = [this](MenuGlyph icon, const QString &text, const QColor &color,
                              const std::function<void()> &callback) {
        QAction *action = addAction(menuGlyphIcon(icon, color), text);
        connect(action, &QAction::triggered, this, [callback] {
            if (callback)
                callback();
        });
        return action;
    };
    // Named as the row's retry chip is.
    if (m_callbacks.onRetry)
        m_retry =
            entry(MenuGlyph::retry, FileItemDelegate::actionName(FileItemDelegate::Action::retry),
                  glyph, m_callbacks.onRetry);

    m_folderTree = new FolderTreeMenu(this, this);
    m_folderTree->setObjectName(QStringLiteral("folderTree"));
    m_folderTree->setTitle(l10n.addToFolder());
    m_folderTree->setIcon(menuGlyphIcon(MenuGlyph::folder, glyph));
    buildTreeFolder(m_folderTree, m_rootFolders);
    m_addToFolder = addMenu(m_folderTree);
    m_addToFolder->setEnabled(!m_rootFolders.isEmpty());

    m_copyUrl = entry(MenuGlyph::copy, l10n.copyUrl(), glyph, m_callbacks.onCopyUrl);
    m_showFolder =
        entry(MenuGlyph::openFolder, l10n.showFolder(), glyph, m_callbacks.onShowInFolder);
    m_delete = entry(MenuGlyph::remove, l10n.delete_(), glyph, m_callbacks.onDelete);
    m_share = entry(MenuGlyph::share, l10n.share(), glyph, m_callbacks.onShare);
}

QPoint MenuDialog::menuPosition() const {
    return {m_anchor.x() - sizeHint().width() / 2, m_anchor.y()};
}

void MenuDialog::showMenu() {
    popup(menuPosition());
}

QList<YdlFolder> MenuDialog::getFolderChildren(qint64 folderId) const {
    // Labels and ids only: a folder's list of files (a playlist may hold thousands) is not read.
    return m_store->getFoldersByParent(folderId, Qt::AscendingOrder,
                                       LibraryStore::FolderFiles::skip);
}

QString MenuDialog::folderLabel(const QString &name) const {
    // The root folders' stored English names read in the interface language, as on the pane
    // and the page. One line, at most 150 wide; '&' would otherwise be read as a mnemonic marker.
    QString line = getNameL10n(name, catalogue());
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString elided = QFontMetrics(font()).elidedText(line, Qt::ElideRight, kMaxLabelWidth);
    return QString(elided).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void MenuDialog::buildTreeFolder(QMenu *menu, const QList<YdlFolder> &folders) {
    for (const YdlFolder &folder : folders) {
        m_folders.insert(folder.id, folder);
        const QString label = folderLabel(folder.name);
        QAction *action = nullptr;
        if (!getFolderChildren(folder.id).isEmpty()) {
            auto *subMenu = new FolderTreeMenu(this, menu);
            subMenu->setTitle(label);
            action = menu->addMenu(subMenu);
            const qint64 id = folder.id;
            connect(subMenu, &QMenu::aboutToShow, this,
                    [this, subMenu, id] { fillSubMenu(subMenu, id); });
        } else {
            action = menu->addAction(label);
            const qint64 id = folder.id;
            connect(action, &QAction::triggered, this, [this, id] { chooseFolder(id); });
        }
        action->setProperty(kFolderIdProperty, folder.id);
        const QString fullName = getNameL10n(folder.name, catalogue());
        if (label != QString(fullName).replace(QLatin1Char('&'), QStringLiteral("&&")))
            action->setToolTip(fullName);
    }
}

void MenuDialog::fillSubMenu(QMenu *menu, qint64 folderId) {
    // Read afresh at each opening: folders may have come or gone since the menu was made.
    for (QAction *action : menu->actions()) {
        if (QMenu *child = action->menu())
            child->deleteLater();
    }
    menu->clear();
    const auto it = m_folders.constFind(folderId);
    if (it == m_folders.constEnd())
        return;
    // The folder itself comes first, so that the keyboard can choose it as well.
    QAction *self = menu->addAction(folderLabel(it->name));
    self->setProperty(kFolderIdProperty, folderId);
    connect(self, &QAction::triggered, this, [this, folderId] { chooseFolder(folderId); });
    menu->addSeparator();
    // Runs as the sub-menu opens: a store that cannot be read leaves the entries read so far
    // (the folder itself can still be chosen) instead of ending the program.
    try {
        buildTreeFolder(menu, getFolderChildren(folderId));
    } catch (const LibraryStoreError &e) {
        qCWarning(lcUi).noquote() << "reading the sub-folders of" << folderId
                                  << "failed:" << e.what();
    }
}

void MenuDialog::chooseFolder(qint64 folderId) {
    const auto it = m_folders.constFind(folderId);
    if (it == m_folders.constEnd())
        return;
    const YdlFolder folder = *it;
    // The flyout closes first, then the action runs.
    const auto subMenus = findChildren<QMenu *>();
    for (QMenu *menu : subMenus)
        menu->hide();
    const auto onAddToFolder = m_callbacks.onAddToFolder;
    hide();
    if (onAddToFolder)
        onAddToFolder(folder);
}
