#include "ui/screens/explorer_page/explorer_page.h"

#include "ui/widgets/subscriptions/subscription_bar.h"

#include <QCheckBox>

#include "core/download/job_activity.h"
#include "core/files/file_service.h"
#include "core/library/library_store.h"
#include "core/library/link_lookup.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/state/library_listing_model.h"
#include "core/tools/download_provider.h"
#include "core/util/log_categories.h"
#include "ui/router.h"
#include "ui/screens/explorer_page/duplicate_link_dialog.h"
#include "ui/screens/explorer_page/file_actions.h"
#include "ui/screens/explorer_page/link_import_flow.h"
#include "ui/screens/explorer_page/list_video_in_playlist.h"
#include "ui/screens/explorer_page/new_folder_flyout.h"
#include "ui/theme/app_colors.h"
#include "ui/widgets/asset_images.h"
#include "ui/widgets/colored_icon.h"
#include "ui/widgets/download_form/content_dialog_error_path.h"
#include "ui/widgets/download_form/download_form.h"
#include "ui/widgets/eliding_label.h"
#include "ui/widgets/file_item/library_list_view.h"
#include "ui/widgets/info_bar.h"
#include "ui/widgets/progress_ring.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int kBannerHeight = 135;
// QLineEdit's own name for the action behind its clear button (the only way to reach it).
constexpr char kLineEditClearAction[] = "_q_qlineeditclearaction";

// The banner's background: the banner picture scaled to cover it, cut at the edges.
class Banner final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        static const QPixmap picture =
            QPixmap::fromImage(asset_images::image(asset_images::kBanner));
        if (picture.isNull()) {
            QLinearGradient g(rect().topLeft(), rect().bottomRight());
            g.setColorAt(0, QColor(0x3A, 0x0F, 0x7A));
            g.setColorAt(1, QColor::fromRgba(appcolors::kAccent));
            p.fillRect(rect(), g);
            return;
        }
        const QSize scaled = picture.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2),
                           scaled);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(target, picture);
    }
};

// The round accent button that opens the new-folder flyout.
class FloatingAddButton final : public QToolButton {
public:
    explicit FloatingAddButton(QWidget *parent)
        : QToolButton(parent) {
        setFixedSize(48, 48);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor face = QColor::fromRgba(appcolors::kAccent);
        if (isDown())
            face = face.darker(112);
        else if (underMouse())
            face = face.lighter(112);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(rect().adjusted(2, 4, -2, 0));
        p.setBrush(face);
        p.drawEllipse(rect().adjusted(2, 1, -2, -3));
        if (hasFocus()) {
            p.setPen(QPen(palette().color(QPalette::WindowText), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(rect().adjusted(1, 0, -1, -2));
        }
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = QRectF(rect().adjusted(2, 1, -2, -3)).center();
        p.drawLine(c + QPointF(-8, 0), c + QPointF(8, 0));
        p.drawLine(c + QPointF(0, -8), c + QPointF(0, 8));
    }
};

// Dims the page and turns a ring in its centre; swallows clicks meant for the page below.
class LoadingOverlay final : public QWidget {
public:
    explicit LoadingOverlay(QWidget *parent)
        : QWidget(parent) {
        setObjectName(QStringLiteral("loadingOverlay"));
        setAttribute(Qt::WA_NoSystemBackground);
        auto *ring = new ProgressRing(QColor::fromRgba(appcolors::kAccent), 48, this);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(ring, 0, Qt::AlignCenter);
        setAccessibleName(QStringLiteral("Loading"));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 128));
    }
};

constexpr int kInfoBarMillis = 3000;
constexpr int kRefreshMillis = 1000;
constexpr int kPullDistance = 240; // wheel units (two notches) pulled past the top

} // namespace

ExplorerPage::ExplorerPage(LibraryStore &store, qint64 folderId, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_model(new LibraryListingModel(store, this)) {
    setObjectName(QStringLiteral("explorerPage"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Banner: the folder's name, then the download form.
    auto *banner = new Banner(this);
    banner->setFixedHeight(kBannerHeight);
    auto *bannerLayout = new QVBoxLayout(banner);
    bannerLayout->setContentsMargins(24, 16, 24, 16);
    m_bannerTitle = new ElidingLabel(banner);
    QFont titleFont = m_bannerTitle->font();
    titleFont.setPixelSize(28);
    titleFont.setWeight(QFont::DemiBold);
    m_bannerTitle->setFont(titleFont);
    // A style sheet, not setFont(): the application's style sheet would override the font.
    m_bannerTitle->setStyleSheet(QStringLiteral(
        "color: white; font-size: 28px; font-weight: 600; background: transparent;"));
    m_bannerTitle->setTextFormat(Qt::PlainText);
    bannerLayout->addWidget(m_bannerTitle);
    m_formSlot = new QVBoxLayout;
    bannerLayout->addLayout(m_formSlot);
    bannerLayout->addStretch();
    outer->addWidget(banner);

    // Search bar: filters on every edit; not shown in the download folder, where the window
    // opens. Its field is made when the bar first shows (searchBox()).
    m_searchBar = new QWidget(this);
    auto *searchLayout = new QHBoxLayout(m_searchBar);
    searchLayout->setContentsMargins(24, 12, 24, 4);
    m_searchBar->hide();
    outer->addWidget(m_searchBar);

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
    m_path = new ElidingLabel(header);
    m_path->setObjectName(QStringLiteral("headerPath"));
    m_path->setTextFormat(Qt::PlainText);
    headerLayout->addWidget(m_path, 1);
    m_count = new QLabel(header);
    m_count->setObjectName(QStringLiteral("headerCount"));
    headerLayout->addWidget(m_count);
    outer->addWidget(header);

    // The pull-to-refresh indicator sits above the list while a refresh runs.
    m_refreshIndicator = new QWidget(this);
    m_refreshIndicator->setObjectName(QStringLiteral("refreshIndicator"));
    auto *refreshLayout = new QHBoxLayout(m_refreshIndicator);
    refreshLayout->setContentsMargins(0, 6, 0, 6);
    refreshLayout->addWidget(
        new ProgressRing(QColor::fromRgba(appcolors::kAccent), 24, m_refreshIndicator), 0,
        Qt::AlignCenter);
    m_refreshIndicator->hide();
    outer->addWidget(m_refreshIndicator);

    m_list = new LibraryListView(this);
    m_list->setModel(m_model);
    // File rows all have one height: a listing without folder rows is laid out from one row
    // instead of asking each of perhaps a hundred thousand for its size.
    const auto uniformRows = [this] {
        m_list->setUniformItemSizes(m_model->folderRowCount() == 0);
    };
    uniformRows();
    connect(m_model, &QAbstractItemModel::modelReset, this, uniformRows);
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);

    // The info bar (one at a time) sits above the list, in the layout: it moves the rows down
    // instead of covering the one it talks about.
    m_infoBarHost = new QWidget(this);
    m_infoBarHost->setObjectName(QStringLiteral("infoBarHost"));
    auto *infoLayout = new QVBoxLayout(m_infoBarHost);
    infoLayout->setContentsMargins(24, 4, 24, 4);
    infoLayout->setSpacing(0);
    m_infoBarHost->hide();
    outer->addWidget(m_infoBarHost);
    outer->addWidget(m_list, 1);

    // Floating parts: the add button, the overlay.

    m_addFolder = new FloatingAddButton(this);
    m_addFolder->setObjectName(QStringLiteral("addFolderButton"));
    connect(m_addFolder, &QToolButton::clicked, this, &ExplorerPage::createFolderFloating);

    m_overlay = new LoadingOverlay(this);
    m_overlay->hide();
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
    // Rows come and go one at a time (a batch of links adds a thousand): only what shows the
    // count follows each.
    connect(m_model, &LibraryListingModel::countChanged, this, &ExplorerPage::showCount);

    // What an empty folder shows instead of a blank list.
    // A child of the page, not of the list's viewport: screen readers see only the rows of a
    // list, so a hint inside it would never be read.
    m_emptyHint = new QWidget(this);
    m_emptyHint->setObjectName(QStringLiteral("emptyHint"));
    m_emptyHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *hintLayout = new QVBoxLayout(m_emptyHint);
    hintLayout->setSpacing(12);
    m_emptyIcon = new ColoredIcon(QStringLiteral(":/assets/svg/ic_download_file.svg"),
                                  QColor::fromRgba(appcolors::kInactiveGrey), 48, m_emptyHint);
    hintLayout->addWidget(m_emptyIcon, 0, Qt::AlignHCenter);
    m_emptyText = new QLabel(m_emptyHint);
    m_emptyText->setStyleSheet(QStringLiteral("color: #717171; font-size: 15px;"));
    m_emptyText->setAlignment(Qt::AlignCenter);
    hintLayout->addWidget(m_emptyText, 0, Qt::AlignHCenter);

    m_model->setFolderId(folderId);
    setDark(false);
    rebuildTexts();
}

ExplorerPage::ExplorerPage(const ExplorerPageServices &services, qint64 folderId, QWidget *parent)
    : ExplorerPage(*services.store, folderId, parent) {
    connectServices(services);
}

ExplorerPage::~ExplorerPage() {
    // Jobs still running keep reporting to the state; it must not reach this page any more.
    if (m_state)
        m_state->setHooks({});
}

void ExplorerPage::connectServices(const ExplorerPageServices &services) {
    m_home = services.home;
    m_router = services.router;

    ExplorerState::Dependencies dependencies = services.state;
    if (!dependencies.store)
        dependencies.store = services.store;
    m_state = std::make_shared<ExplorerState>(m_model->folderId(), dependencies);
    // The live stage and figures of running jobs, when start-up made the holder.
    if (JobActivity *activity = m_state->jobEnvironment().activity)
        m_model->setJobActivity(activity);
    QPointer<ExplorerPage> self(this);
    ExplorerState::Hooks hooks;
    hooks.showErrorDialog = [self] {
        if (self)
            ContentDialogErrorPath::showError(self);
    };
    m_linkHolder = services.download;
    std::weak_ptr<DownloadProvider> linkHolder = services.download;
    hooks.showLinkFailure = [self, linkHolder](const QString &link,
                                               const failure_reason::FailureDetail &why) {
        if (!self)
            return;
        ContentDialogErrorPath::showError(self, link, why);
        // The link goes back into the form to be corrected, unless another one was typed
        // meanwhile.
        if (const auto holder = linkHolder.lock(); holder && holder->linkText().isEmpty())
            holder->setLinkText(link);
    };
    // "Show popup" off: finished downloads are not announced on the page either.
    StorageService *storage = dependencies.storage;
    hooks.showSuccessInfoBar = [self, storage] {
        if (self && (!storage || storage->isShowPopup()))
            self->showInfoBar(FileItemDelegate::catalogue().downloadSuccessful(),
                              int(InfoBar::Severity::success));
    };
    hooks.fileKeptOnDisk = [self](const QString &path, const QString &) {
        if (self)
            self->showInfoBar(tr("The file could not be moved to the trash and was left where it "
                                 "is: %1")
                                  .arg(path),
                              int(InfoBar::Severity::warning));
    };
    hooks.moveDownloadPane = [self] {
        if (self)
            self->moveDownloadPane();
    };
    hooks.isShown = [self] { return self && self->isVisible(); };
    hooks.pickPlaylistEntries = [self](QList<VideoInfo> entries,
                                       std::function<void(QList<VideoInfo>)> onPicked) {
        if (self)
            self->openPlaylistDialog(std::move(entries), std::move(onPicked));
    };
    m_state->setHooks(hooks);
    connect(m_state.get(), &ExplorerState::loadingChanged, this, &ExplorerPage::setLoading);

    // A subscribed folder shows what it follows and how its last check went above its rows.
    if (m_state->subscriptions()) {
        m_subscriptionBar = new SubscriptionBar(m_state->subscriptions(), this);
        if (auto *outer = qobject_cast<QBoxLayout *>(layout()))
            outer->insertWidget(outer->indexOf(m_refreshIndicator), m_subscriptionBar);
        m_subscriptionBar->setFolderId(m_model->folderId());
    }

    // The download form on the banner, bound to the state's options.
    if (services.download) {
        m_form = new DownloadForm(*services.download, this);
        m_form->setDark(m_dark);
        m_form->setOptions(m_state->config());
        m_formSlot->addWidget(m_form);
        ExplorerState *state = m_state.get();
        connect(m_form, &DownloadForm::optionsEdited, state, &ExplorerState::editOptions);
        connect(m_form, &DownloadForm::noticeRequested, this,
                [this](const QString &text, bool isError) {
                    showInfoBar(
                        text, int(isError ? InfoBar::Severity::warning : InfoBar::Severity::info));
                });
        connect(state, &ExplorerState::configChanged, m_form,
                [this] { m_form->setOptions(m_state->config()); });
        connect(m_form, &DownloadForm::downloadRequested, this, &ExplorerPage::requestDownload);
        m_importFlow = new LinkImportFlow(this, m_state, *services.store);
        m_importFlow->setErrorHandler([self](const QString &message) {
            if (self)
                self->showInfoBar(message, int(InfoBar::Severity::error));
        });
        connect(m_importFlow, &LinkImportFlow::batchQueued, this, [self](int queued) {
            if (self && queued > 0)
                self->showInfoBar(
                    LinkImportFlow::tr("%n download(s) added to the queue", nullptr, queued),
                    int(InfoBar::Severity::success));
        });
        connect(m_form, &DownloadForm::linksPasted, m_importFlow, &LinkImportFlow::offerText);
        connect(m_form, &DownloadForm::importRequested, m_importFlow, &LinkImportFlow::chooseFile);
        // Links dropped on the window wait in the provider until a download page takes them;
        // this one may have been built because of the drop.
        const QPointer<DownloadProvider> provider = services.download.get();
        const auto takeOffered = [self, provider] {
            if (self && provider && provider->hasOfferedLinks())
                self->m_importFlow->offerPieces(provider->takeOfferedLinks());
        };
        connect(provider.data(), &DownloadProvider::linksOffered, this, takeOffered);
        QTimer::singleShot(0, this, takeOffered);
    }

    // Row actions: the state stores reports and removes records; the actions do the rest.
    FileActionHooks actionHooks;
    std::weak_ptr<ExplorerState> weakState = m_state;
    actionHooks.onRemove = [weakState](qint64 fileId) {
        if (auto state = weakState.lock())
            state->onRemoveFile(fileId);
    };
    actionHooks.playVideo = services.playVideo;
    actionHooks.playAudio = services.playAudio;
    actionHooks.showSuccessInfoBar = [self](const QString &text) {
        if (self)
            self->showInfoBar(text, int(InfoBar::Severity::success));
    };
    actionHooks.showErrorMessage = [self](const QString &text) {
        if (self)
            self->showInfoBar(text, int(InfoBar::Severity::error));
    };
    FileActionServices actionServices;
    actionServices.jobEnvironment = m_state->jobEnvironment();
    actionServices.files = m_state->files();
    actionServices.storage = m_state->storage();
    actionServices.baseDir = m_state->baseDir();
    actionServices.tools = services.tools;
    actionServices.subscriptions = m_state->subscriptions();
    m_actions = new FileActions(services.store, actionServices, this, actionHooks);
    connect(this, &ExplorerPage::fileActionRequested, m_actions,
            [this](FileItemDelegate::Action action, qint64 fileId, const QPoint &at) {
                m_actions->trigger(action, fileId, m_model->folderId(), at);
            });
    connect(this, &ExplorerPage::folderMenuRequested, m_actions, &FileActions::showFolderMenu);
}

void ExplorerPage::requestDownload(const QString &link) {
    // A playlist link lists its entries first; the picker shows what is there.
    const bool playlist =
        link.contains(QLatin1String("list")) && !link.contains(QLatin1String("index"));
    std::optional<YdlFile> existing;
    if (!playlist) {
        try {
            if (const std::optional<qint64> id = link_lookup::newestFileWithUrl(m_store, link))
                existing = m_store.getFile(*id);
        } catch (const LibraryStoreError &e) {
            qCWarning(lcUi).noquote() << "looking up" << link << "failed:" << e.what();
        }
    }
    if (!existing) {
        startDownload(link);
        return;
    }
    QString title = existing->title;
    try {
        if (const std::optional<QString> metaTitle = existing->metadata().title)
            title = *metaTitle;
    } catch (const std::exception &) {
        // Damaged metadata: the record's own title will do.
    }
    auto *dialog = new DuplicateLinkDialog(title, this);
    const qint64 id = existing->id;
    connect(dialog, &DuplicateLinkDialog::chosen, this,
            [this, id, link](DuplicateLinkDialog::Choice choice) {
                switch (choice) {
                case DuplicateLinkDialog::Choice::open:
                    openExistingItem(id);
                    break;
                case DuplicateLinkDialog::Choice::downloadAgain:
                    startDownload(link);
                    break;
                case DuplicateLinkDialog::Choice::dismissed:
                    restoreLink(link);
                    break;
                }
            });
    dialog->openModeless();
}

void ExplorerPage::startDownload(const QString &link) {
    // Not waited for: the state reports through its hooks.
    if (m_state)
        QCoro::connect(m_state->onDownload(link), m_state.get(), [state = m_state] {});
}

void ExplorerPage::restoreLink(const QString &link) {
    // Back into the form, unless another link was typed meanwhile.
    if (m_linkHolder && m_linkHolder->linkText().isEmpty())
        m_linkHolder->setLinkText(link);
}

void ExplorerPage::openExistingItem(qint64 fileId) {
    std::optional<YdlFile> record;
    try {
        record = m_store.getFile(fileId);
    } catch (const LibraryStoreError &e) {
        qCWarning(lcUi).noquote() << "reading record" << fileId << "failed:" << e.what();
    }
    if (!record)
        return;
    if (record->downloadStatus() == DownloadStatus::successful &&
        FileService::isExistFile(record->path) && m_actions) {
        m_actions->trigger(FileItemDelegate::Action::activate, fileId, m_model->folderId(), {});
        return;
    }
    // Not finished, or its file is gone: its row in the Download folder, which lists all.
    moveDownloadPane();
    if (!m_router && !isDownLoadFolder())
        setFolderId(m_home && m_home->hasDownloadFolder() ? m_home->downloadFolder().id
                                                          : ExplorerState::kDownloadFolderId);
    QTimer::singleShot(0, this, [this, fileId] {
        const int row = m_model->rowOfFile(fileId);
        if (row < 0)
            return;
        const QModelIndex index = m_model->index(row);
        m_list->setCurrentIndex(index);
        m_list->scrollTo(index);
        m_list->setFocus();
    });
}

void ExplorerPage::moveDownloadPane() {
    if (!m_home || !m_home->hasDownloadFolder() || !m_router)
        return;
    const QString target = sidebarLocation(m_home->downloadFolder().id);
    if (m_router->location() == target)
        return;
    m_home->onTopIndexChanged(std::nullopt);
    m_router->go(target);
}

void ExplorerPage::openPlaylistDialog(QList<VideoInfo> entries,
                                      std::function<void(QList<VideoInfo>)> onPicked) {
    auto *dialog = new PlaylistDialog(std::move(entries), this);
    if (m_state)
        dialog->setPlaylistTitle(m_state->playlistTitle());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<ListVideoInPlaylist> content = dialog->content();
    connect(dialog, &PlaylistDialog::picked, this,
            [this, onPicked, content](const QList<VideoInfo> &selection) {
                if (m_state)
                    m_state->setSubscribeToPicked(content && content->subscribeBox()->isChecked());
                onPicked(selection);
            });
    dialog->open();
}

void ExplorerPage::setDark(bool dark) {
    m_dark = dark;
    if (m_form)
        m_form->setDark(dark);
    tintSearchIcon();
    if (m_flyout)
        m_flyout->setDark(dark);
}

void ExplorerPage::tintSearchIcon() {
    if (m_searchIcon)
        m_searchIcon->setIcon(QIcon(tintedPixmap(
            QStringLiteral(":/assets/svg/ic_search.svg"), QSize(16, 16),
            m_dark ? QColor(0xC8, 0xC8, 0xC8) : QColor(0x5C, 0x5C, 0x5C), devicePixelRatioF())));
}

QLineEdit *ExplorerPage::searchBox() {
    if (m_search)
        return m_search;
    m_search = new QLineEdit(m_searchBar);
    m_search->setClearButtonEnabled(true);
    m_search->setObjectName(QStringLiteral("searchBox"));
    m_search->setStyleSheet(
        QStringLiteral("QLineEdit#searchBox { border-radius: 15px; padding: 5px 12px; }"));
    // The search glyph only marks the box: filtering follows every edit.
    m_searchIcon = m_search->addAction(QIcon(), QLineEdit::TrailingPosition);
    m_searchBar->layout()->addWidget(m_search);
    connect(m_search, &QLineEdit::textChanged, m_model, &LibraryListingModel::setSearchText);
    tintSearchIcon();
    nameSearchBox();
    return m_search;
}

void ExplorerPage::nameSearchBox() {
    if (!m_search)
        return;
    const AppLocalizations &l10n = FileItemDelegate::catalogue();
    m_search->setPlaceholderText(l10n.search());
    m_search->setAccessibleName(l10n.search());
    // The field's glyph and clear buttons are buttons of their own to a screen reader; they
    // take their names from their actions.
    m_searchIcon->setText(l10n.search());
    if (auto *clear = m_search->findChild<QAction *>(QLatin1String(kLineEditClearAction))) {
        clear->setText(tr("Clear search"));
        clear->setToolTip(tr("Clear search"));
    }
}

NewFolderFlyout *ExplorerPage::newFolderFlyout() {
    // Made when first asked for: it is not part of the page's first picture.
    if (!m_flyout) {
        m_flyout = new NewFolderFlyout(this);
        m_flyout->setDark(m_dark);
        connect(m_flyout, &NewFolderFlyout::createRequested, this,
                [this](const QString &name) { handleAddFolder(name); });
    }
    return m_flyout;
}

void ExplorerPage::createFolderFloating() {
    const auto &folder = m_model->folder();
    NewFolderFlyout *flyout = newFolderFlyout();
    flyout->setForPlaylists(folder && folder->folderType() == YdlFolderType::playlists);
    flyout->popup(m_addFolder);
}

void ExplorerPage::setLoading(bool loading) {
    m_overlay->setVisible(loading);
    if (loading) {
        m_overlay->raise();
        m_overlay->setFocus();
    }
}

bool ExplorerPage::isLoading() const {
    return m_overlay->isVisibleTo(this);
}

InfoBar *ExplorerPage::showInfoBar(const QString &text, int severity) {
    // One at a time: the newest replaces the one shown.
    for (InfoBar *shown : m_infoBarHost->findChildren<InfoBar *>(Qt::FindDirectChildrenOnly)) {
        shown->hide();
        shown->setParent(nullptr);
        shown->deleteLater();
    }
    auto *bar = new InfoBar(text, InfoBar::Severity(severity), m_dark, m_infoBarHost);
    m_infoBarHost->layout()->addWidget(bar);
    bar->show(); // the host may be shown already
    m_infoBarHost->show();
    placeFloatingParts();
    QAccessibleEvent alert(bar, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QPointer<InfoBar> guard(bar);
    auto dismiss = [this, guard] {
        if (!guard)
            return;
        guard->hide();
        guard->deleteLater();
        QTimer::singleShot(0, this, [this] {
            if (m_infoBarHost->findChildren<InfoBar *>().isEmpty())
                m_infoBarHost->hide();
            placeFloatingParts();
        });
    };
    connect(bar, &InfoBar::closed, this, dismiss);
    QTimer::singleShot(kInfoBarMillis, bar, dismiss);
    return bar;
}

void ExplorerPage::startRefresh() {
    if (m_refreshIndicator->isVisibleTo(this))
        return;
    m_refreshIndicator->show();
    // Nothing to reload: the store's watches keep the listing current.
    QTimer::singleShot(kRefreshMillis, m_refreshIndicator, [this] { m_refreshIndicator->hide(); });
}

bool ExplorerPage::isRefreshing() const {
    return m_refreshIndicator->isVisibleTo(this);
}

void ExplorerPage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeFloatingParts();
}

void ExplorerPage::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_F5) {
        startRefresh();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ExplorerPage::eventFilter(QObject *watched, QEvent *event) {
    // The floating parts are placed over the list: they follow it wherever the layout puts it
    // (a page built again for a new language is sized before its list is laid out).
    if ((watched == m_list->viewport() && event->type() == QEvent::Resize) ||
        (watched == m_list && event->type() == QEvent::Move))
        placeFloatingParts();
    if (watched == m_list->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const bool atTop =
            m_list->verticalScrollBar()->value() == m_list->verticalScrollBar()->minimum();
        if (atTop && wheel->angleDelta().y() > 0) {
            m_pull += wheel->angleDelta().y();
            if (m_pull >= kPullDistance) {
                m_pull = 0;
                startRefresh();
            }
        } else {
            m_pull = 0;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ExplorerPage::placeFloatingParts() {
    const QRect area(m_list->viewport()->mapTo(this, QPoint(0, 0)), m_list->viewport()->size());
    // Never wider than the list, so never beyond its edges.
    const QSize hint(std::min(m_emptyHint->sizeHint().width(), std::max(0, area.width())),
                     m_emptyHint->sizeHint().height());
    m_emptyHint->setGeometry(
        QRect(QPoint(area.center().x() - hint.width() / 2,
                     area.top() + std::max(24, area.height() / 3 - hint.height() / 2)),
              hint));
    m_emptyHint->raise();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QSize button = m_addFolder->size();
    m_addFolder->move(rtl ? 24 : width() - 24 - button.width(), height() - 32 - button.height());
    m_addFolder->raise();
    m_overlay->setGeometry(rect());
    if (m_overlay->isVisibleTo(this))
        m_overlay->raise();
}

void ExplorerPage::setFolderId(qint64 folderId) {
    m_model->setFolderId(folderId);
    if (m_state)
        m_state->setFolderId(folderId);
    if (m_subscriptionBar)
        m_subscriptionBar->setFolderId(folderId);
    if (m_search)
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

QString ExplorerPage::buildTitleName(const LibraryStore &store, qint64 folderId) {
    QStringList names;
    QSet<qint64> seen;
    // A damaged library may hold a parent loop; each folder is named once.
    for (std::optional<YdlFolder> folder =
             store.getFolderById(folderId, LibraryStore::FolderFiles::skip);
         folder && !seen.contains(folder->id);
         folder = store.getFolderById(folder->parentFolderId, LibraryStore::FolderFiles::skip)) {
        seen.insert(folder->id);
        // The root folders' stored names are keys: shown in the interface's language.
        names.prepend(folder->parentFolderId == 0
                          ? getNameL10n(folder->name, FileItemDelegate::catalogue())
                          : folder->name);
        if (folder->parentFolderId == 0)
            break;
    }
    return names.join(QStringLiteral(" / "));
}

qint64 ExplorerPage::handleAddFolder(const QString &name) {
    YdlFolder folder(QStringLiteral("assets/svg/ic_folder.svg"), name.trimmed(),
                     YdlFolderType::defaultFolder);
    folder.parentFolderId = m_model->folder() ? m_model->folder()->id : 0;
    // Called from the new-folder flyout: a store failure must end in a message, never reach the
    // event loop (which would end the program).
    try {
        return m_store.addFolder(folder);
    } catch (const LibraryStoreError &e) {
        qCWarning(lcUi).noquote() << "creating folder" << folder.name << "failed:" << e.what();
        showInfoBar(FileItemDelegate::catalogue().libraryChangeFailed(),
                    int(InfoBar::Severity::error));
        return 0;
    }
}

void ExplorerPage::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange)
        rebuildTexts();
}

void ExplorerPage::rebuildTexts() {
    const AppLocalizations &l10n = FileItemDelegate::catalogue();
    const auto &folder = m_model->folder();
    const QString name = folder ? getNameL10n(folder->name, l10n) : QString();
    // Names are often Latin text in a right-to-left interface: they align with the layout,
    // not with their own script.
    const Qt::Alignment leading =
        layoutDirection() == Qt::RightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft;
    m_bannerTitle->setAlignment(leading | Qt::AlignVCenter);
    m_path->setAlignment(leading | Qt::AlignVCenter);
    m_back->setArrowType(layoutDirection() == Qt::RightToLeft ? Qt::RightArrow : Qt::LeftArrow);
    m_bannerTitle->setFullText(name);

    if (!isDownLoadFolder())
        searchBox();
    m_searchBar->setVisible(!isDownLoadFolder());
    nameSearchBox();

    m_back->setVisible(needShowCreateFolder() && folder && folder->parentFolderId != 0);
    m_back->setAccessibleName(tr("Back"));
    m_back->setToolTip(tr("Back"));
    const QString path = buildTitleName(m_store, m_model->folderId());
    m_path->setFullText(path);
    m_list->setAccessibleName(name.isEmpty() ? l10n.total() : name);

    const bool playlists = folder && folder->folderType() == YdlFolderType::playlists;
    // Named after what it does; the name field of the flyout it opens keeps the field's label.
    const QString addName = playlists ? tr("New playlist folder") : tr("New collection");
    m_addFolder->setAccessibleName(addName);
    m_addFolder->setToolTip(addName);
    m_addFolder->setVisible(needShowCreateFolder());

    m_emptyText->setText(l10n.reelvaultVideoWillBeHere());
    showCount();
    placeFloatingParts();
}

void ExplorerPage::showCount() {
    const AppLocalizations &l10n = FileItemDelegate::catalogue();
    m_count->setText(isDownLoadFolder() ? l10n.recentDownloaded()
                                        : l10n.total() + QStringLiteral(": ") +
                                              QString::number(m_model->rowCount()));
    // Only an empty folder says so; a search without results shows an empty list.
    const bool empty = m_model->rowCount() == 0 && m_model->searchText().isEmpty() &&
                       m_model->folder().has_value();
    const bool wasEmpty = !m_emptyHint->isHidden();
    m_emptyHint->setVisible(empty);
    // The list says so too: a screen reader on the empty list hears why it is empty.
    m_list->setAccessibleDescription(empty ? m_emptyText->text() : QString());
    if (empty != wasEmpty)
        placeFloatingParts();
}
