#include "ui/screens/explorer_page/explorer_page.h"

#include "core/data/object_box.h"
#include "core/provider/library_listing_model.h"
#include "ui/widgets/file_item/library_list_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kBannerHeight = 135;

// The banner's background. Drawn as a gradient in the accent's hues until the banner image is
// among the application's assets.
class Banner final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        QLinearGradient g(rect().topLeft(), rect().bottomRight());
        g.setColorAt(0, QColor(0x3A, 0x0F, 0x7A));
        g.setColorAt(1, QColor(0x85, 0x22, 0xFB));
        p.fillRect(rect(), g);
    }
};

} // namespace

ExplorerPage::ExplorerPage(ObjectBox &store, qint64 folderId, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_model(new LibraryListingModel(store, this)) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Banner: the folder's name, then the download form.
    auto *banner = new Banner(this);
    banner->setFixedHeight(kBannerHeight);
    auto *bannerLayout = new QVBoxLayout(banner);
    bannerLayout->setContentsMargins(24, 16, 24, 16);
    m_bannerTitle = new QLabel(banner);
    QFont titleFont = m_bannerTitle->font();
    titleFont.setPixelSize(28);
    titleFont.setWeight(QFont::DemiBold);
    m_bannerTitle->setFont(titleFont);
    m_bannerTitle->setStyleSheet(QStringLiteral("color: white;"));
    m_bannerTitle->setTextFormat(Qt::PlainText);
    bannerLayout->addWidget(m_bannerTitle);
    m_formSlot = new QVBoxLayout;
    bannerLayout->addLayout(m_formSlot);
    bannerLayout->addStretch();
    outer->addWidget(banner);

    // Search bar: filters on every edit; not shown in the download folder.
    m_searchBar = new QWidget(this);
    auto *searchLayout = new QHBoxLayout(m_searchBar);
    searchLayout->setContentsMargins(24, 12, 24, 4);
    m_search = new QLineEdit(m_searchBar);
    m_search->setClearButtonEnabled(true);
    searchLayout->addWidget(m_search);
    outer->addWidget(m_searchBar);
    connect(m_search, &QLineEdit::textChanged, m_model, &LibraryListingModel::setSearchText);

    // Header: back button and the folder's path on the left, the count on the right.
    auto *header = new QWidget(this);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(24, 8, 24, 8);
    m_back = new QToolButton(header);
    m_back->setObjectName(QStringLiteral("back"));
    m_back->setArrowType(Qt::LeftArrow);
    m_back->setAutoRaise(true);
    connect(m_back, &QToolButton::clicked, this, &ExplorerPage::backRequested);
    headerLayout->addWidget(m_back);
    m_path = new QLabel(header);
    m_path->setTextFormat(Qt::PlainText);
    headerLayout->addWidget(m_path, 1);
    m_count = new QLabel(header);
    headerLayout->addWidget(m_count);
    outer->addWidget(header);

    m_list = new LibraryListView(this);
    m_list->setModel(m_model);
    outer->addWidget(m_list, 1);
    m_model->setAccessibleTextProvider(&FileItemDelegate::accessibleText);

    FileItemDelegate *rows = m_list->fileDelegate();
    connect(rows, &FileItemDelegate::actionTriggered, this,
            [this](FileItemDelegate::Action action, const QModelIndex &index, const QPoint &at) {
                Q_EMIT fileActionRequested(
                    action, index.data(LibraryListingModel::IdRole).toLongLong(), at);
            });
    connect(rows, &FileItemDelegate::folderActivated, this, &ExplorerPage::folderOpenRequested);
    connect(rows, &FileItemDelegate::folderMenuRequested, this, &ExplorerPage::folderMenuRequested);
    connect(m_model, &LibraryListingModel::folderChanged, this, &ExplorerPage::rebuildTexts);
    connect(m_model, &LibraryListingModel::countChanged, this, &ExplorerPage::rebuildTexts);

    m_model->setFolderId(folderId);
    rebuildTexts();
}

ExplorerPage::~ExplorerPage() = default;

void ExplorerPage::setFolderId(qint64 folderId) {
    m_model->setFolderId(folderId);
    m_search->clear();
    rebuildTexts();
}

qint64 ExplorerPage::folderId() const {
    return m_model->folderId();
}

bool ExplorerPage::needShowCreateFolder() const {
    const auto &folder = m_model->folder();
    if (!folder)
        return false;
    const YdlFolderType type = folder->folderType();
    return type == YdlFolderType::defaultFolder || type == YdlFolderType::playlists ||
           type == YdlFolderType::collections;
}

bool ExplorerPage::isDownLoadFolder() const {
    const auto &folder = m_model->folder();
    return folder && folder->folderType() == YdlFolderType::download;
}

QString ExplorerPage::buidTitleName(const ObjectBox &store, qint64 folderId) {
    QStringList names;
    QSet<qint64> seen;
    // A damaged library may hold a parent loop; each folder is named once.
    for (std::optional<YdlFolder> folder = store.getFolderById(folderId);
         folder && !seen.contains(folder->id);
         folder = store.getFolderById(folder->parentFolderId)) {
        seen.insert(folder->id);
        names.prepend(folder->name);
        if (folder->parentFolderId == 0)
            break;
    }
    return names.join(QStringLiteral(" / "));
}

qint64 ExplorerPage::handleAddFolder(const QString &name) {
    YdlFolder folder(QStringLiteral("assets/svg/ic_folder.svg"), name.trimmed(),
                     YdlFolderType::defaultFolder);
    folder.parentFolderId = m_model->folder() ? m_model->folder()->id : 0;
    return m_store.addFolder(folder);
}

void ExplorerPage::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        rebuildTexts();
}

void ExplorerPage::rebuildTexts() {
    const AppLocalizations &l10n = FileItemDelegate::catalogue();
    const auto &folder = m_model->folder();
    const QString name = folder ? getNameL10n(folder->name, l10n) : QString();
    m_bannerTitle->setText(m_bannerTitle->fontMetrics().elidedText(
        name, Qt::ElideRight, std::max(100, m_bannerTitle->width())));
    m_bannerTitle->setToolTip(name);
    m_bannerTitle->setAccessibleName(name);

    m_searchBar->setVisible(!isDownLoadFolder());
    m_search->setPlaceholderText(l10n.search());
    m_search->setAccessibleName(l10n.search());

    m_back->setVisible(needShowCreateFolder() && folder && folder->parentFolderId != 0);
    m_back->setAccessibleName(tr("Back"));
    m_back->setToolTip(tr("Back"));
    const QString path = buidTitleName(m_store, m_model->folderId());
    m_path->setText(path);
    m_path->setToolTip(path);
    m_count->setText(isDownLoadFolder() ? l10n.recentDownloaded()
                                        : l10n.total() + QStringLiteral(": ") +
                                              QString::number(m_model->rowCount()));
    m_list->setAccessibleName(name.isEmpty() ? l10n.total() : name);
}
