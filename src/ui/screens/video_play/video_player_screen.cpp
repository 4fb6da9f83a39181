#include "ui/screens/video_play/video_player_screen.h"

#include "core/l10n/localization_service.h"
#include "core/library/library_store.h"
#include "core/state/library_listing_model.h"
#include "player/mpv_player.h"
#include "player/video_player_provider.h"
#include "ui/router.h"
#include "ui/screens/explorer_page/file_actions.h"
#include "ui/screens/video_play/mini_size_video.h"
#include "ui/widgets/colored_icon.h"
#include "ui/widgets/eliding_label.h"
#include "ui/widgets/file_item/library_list_view.h"
#include "ui/widgets/tab_group.h"
#include "ui/widgets/video/video_surface.h"
#include "ui/widgets/video/video_texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <stdexcept>

using reelvault::player::VideoPlayerProvider;

namespace {

QToolButton *titleButton(const char *icon, bool dark, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(
        QIcon(tintedPixmap(QStringLiteral(":/assets/svg/%1.svg").arg(QLatin1String(icon)),
                           QSize(24, 24), dark ? Qt::white : Qt::black, 2.0)));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(40, 40);
    return button;
}

} // namespace

VideoPlayerScreen::VideoPlayerScreen(std::shared_ptr<VideoPlayerProvider> provider,
                                     std::shared_ptr<LibraryStore> store, MiniSizeVideo *mini,
                                     Router *router, qint64 fileId, qint64 folderId, bool dark,
                                     QWidget *parent)
    : QWidget(parent)
    , m_provider(std::move(provider))
    , m_store(std::move(store))
    , m_mini(mini)
    , m_router(router)
    , m_fileId(fileId)
    , m_folderId(folderId) {
    setObjectName(QStringLiteral("videoPlayerScreen"));
    // A page built again while its playback shows in full (a new theme or language) keeps it.
    if (s_livePages > 0 ||
        (m_provider->isPlayingVideo() && !m_provider->isMiniSizePlayingVideo())) {
        m_fileId = 0;
        m_folderId = 0;
    }
    ++s_livePages;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Title bar: back | logo and name | close.
    auto *titleBar = new QWidget(this);
    titleBar->setFixedHeight(55);
    auto *titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(5, 0, 5, 0);
    m_back = titleButton("ic_arrow_back", dark, titleBar);
    m_back->setObjectName(QStringLiteral("videoBackButton"));
    // Right to left, "back" points the other way.
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
        m_back->setIcon(QIcon(tintedPixmap(QStringLiteral(":/assets/svg/ic_arrow_back.svg"),
                                           QSize(24, 24), dark ? Qt::white : Qt::black, 2.0)
                                  .transformed(QTransform().scale(-1, 1))));
    auto *backBox = new QWidget(titleBar);
    backBox->setFixedWidth(50);
    auto *backLayout = new QHBoxLayout(backBox);
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addWidget(m_back);
    titleRow->addWidget(backBox);
    titleRow->addStretch(1);
    auto *logo = new QLabel(titleBar);
    QPixmap logoPixmap = QPixmap(QStringLiteral(":/assets/images/logo.png"))
                             .scaledToHeight(48, Qt::SmoothTransformation);
    logoPixmap.setDevicePixelRatio(2);
    logo->setPixmap(logoPixmap);
    titleRow->addWidget(logo);
    titleRow->addSpacing(8);
    auto *name = new QLabel(QStringLiteral("Reelvault"), titleBar);
    name->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
    titleRow->addWidget(name);
    titleRow->addStretch(1);
    m_close = titleButton("ic_close", dark, titleBar);
    m_close->setObjectName(QStringLiteral("videoCloseButton"));
    auto *closeBox = new QWidget(titleBar);
    closeBox->setFixedWidth(50);
    auto *closeLayout = new QHBoxLayout(closeBox);
    closeLayout->setContentsMargins(0, 0, 0, 0);
    closeLayout->addWidget(m_close);
    titleRow->addWidget(closeBox);
    column->addWidget(titleBar);

    // The scrolling part: the caption and the list under a space the video header covers. The
    // header lies over the scroll area so that it can collapse as the list scrolls up, float
    // back on any scroll down and stretch when pulled past the top, without relaying the list.
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("videoPageBody"));
    m_header = new QWidget(m_body);
    m_header->setObjectName(QStringLiteral("videoHeader"));
    m_header->setAutoFillBackground(true);
    auto *headerLayout = new QVBoxLayout(m_header);
    headerLayout->setContentsMargins(8, 8, 8, 8);
    m_scroll = new QScrollArea(m_body);
    m_scroll->setObjectName(QStringLiteral("videoPageScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the page's controls, which scroll into view; the area itself is no stop.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    auto *content = new QWidget(m_scroll);
    auto *contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(0);
    m_headerSpace = new QWidget(content);
    contentColumn->addWidget(m_headerSpace);
    m_caption = new ElidingLabel(content);
    m_caption->setObjectName(QStringLiteral("videoListCaption"));
    m_caption->setContentsMargins(12, 8, 12, 8);
    m_caption->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    contentColumn->addWidget(m_caption);
    m_list = new LibraryListView(content);
    m_list->setObjectName(QStringLiteral("videoPlayerList"));
    m_list->fileDelegate()->setInPlayerList(true);
    m_list->fileDelegate()->setScale(1);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The provider's one play list: what the rows show is what a tap plays.
    m_model = m_provider->listModel();
    m_list->setModel(m_model);
    contentColumn->addWidget(m_list);
    contentColumn->addStretch(1);
    m_scroll->setWidget(content);
    m_header->raise();
    m_body->installEventFilter(this);
    m_header->installEventFilter(this);
    m_scroll->viewport()->installEventFilter(this);
    column->addWidget(m_body, 1);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &VideoPlayerScreen::onScrolled);
    m_stretchBack = new QVariantAnimation(this);
    m_stretchBack->setDuration(kStretchBackMs);
    m_stretchBack->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_stretchBack, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_stretch = value.toInt();
        layoutBody();
    });
    m_stretchRelease = new QTimer(this);
    m_stretchRelease->setSingleShot(true);
    m_stretchRelease->setInterval(kStretchHoldMs);
    connect(m_stretchRelease, &QTimer::timeout, this, [this] {
        m_stretchBack->setStartValue(m_stretch);
        m_stretchBack->setEndValue(0);
        m_stretchBack->start();
    });

    // Rows: a tap plays the row; the menu and the trash chip delete through the actions.
    FileActionHooks hooks;
    QPointer<VideoPlayerScreen> self = this;
    hooks.onRemove = [self](qint64 id) {
        if (!self)
            return;
        if (const int row = self->m_model->rowOfFile(id); row >= 0)
            self->handleRemove(row);
    };
    // Its rows are finished videos: no job to pause or stop, and a tap plays here.
    m_actions = new FileActions(m_store, {}, this, hooks);
    connect(m_list->fileDelegate(), &FileItemDelegate::actionTriggered, this,
            [this](FileItemDelegate::Action action, const QModelIndex &index, const QPoint &at) {
                if (action == FileItemDelegate::Action::activate) {
                    onTapItem(index.row());
                    return;
                }
                const auto &folder = m_provider->folder();
                m_actions->trigger(action, index.data(LibraryListingModel::IdRole).toLongLong(),
                                   folder ? folder->id : 0, at);
            });
    connect(m_model, &QAbstractItemModel::modelReset, this, &VideoPlayerScreen::fitList);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &VideoPlayerScreen::fitList);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &VideoPlayerScreen::fitList);

    connect(m_back, &QToolButton::clicked, this, [this] {
        m_provider->setIsMiniSizePlayingVideo(true);
        if (m_router && m_router->canPop())
            m_router->pop();
    });
    // Escape goes back as the back button does (in full screen it only leaves full screen).
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_back, &QToolButton::click);
    connect(m_close, &QToolButton::clicked, this, [this] {
        m_provider->stopPlayingVideo();
        if (m_router && m_router->canPop())
            m_router->pop();
    });
    connect(m_provider.get(), &VideoPlayerProvider::changed, this,
            &VideoPlayerScreen::onProviderChanged);

    if (m_mini)
        m_mini->surface()->attachTo(m_header);
    // The title bar, the video with its controls, then the list, wherever the header has
    // scrolled to; the keyboard entering the video floats the header back into view.
    TabGroup::set(this, {m_back, m_close, m_mini ? m_mini->surface() : nullptr, m_list});
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_header->isAncestorOf(now) && m_headerBottom != m_expandedHeight) {
            m_headerBottom = m_expandedHeight;
            layoutBody();
        }
    });
    retranslate();

    // Creating the page opens playback (ids 0 and 0: what runs goes on here).
    m_provider->playingVideo(m_fileId, m_folderId);
    onProviderChanged();
    fitList();
}

VideoPlayerScreen::~VideoPlayerScreen() {
    qCDebug(lcPlayer) << "Dispose VideoPlayerView";
    // The surface belongs to the mini player: give it back before our children go.
    if (m_mini)
        m_mini->reclaimSurface();
    --s_livePages;
    // After the frame: playback goes on in the mini player, unless it was stopped or the page
    // was only rebuilt (a new theme or language) and shows again.
    std::weak_ptr<VideoPlayerProvider> weak = m_provider;
    QTimer::singleShot(0, m_provider.get(), [weak] {
        if (auto provider = weak.lock(); provider && provider->isPlayingVideo() && s_livePages == 0)
            provider->setIsMiniSizePlayingVideo(true);
    });
}

void VideoPlayerScreen::onTapItem(int index) {
    qCDebug(lcPlayer) << "onTapItem " << index;
    // The row's own record plays, whatever the library did since the list was opened.
    if (const auto file = m_model->fileAt(index))
        m_provider->playFile(file->id);
}

void VideoPlayerScreen::handleRemove(int index) {
    try {
        onRemoveFile(index);
    } catch (const std::exception &error) {
        qCWarning(lcPlayer) << "deleting a row failed:" << error.what();
    }
}

void VideoPlayerScreen::onRemoveFile(int index) {
    const auto file = m_model->fileAt(index);
    if (!file)
        throw std::runtime_error("no such row in the play list");
    m_provider->removeFile(file->id);
    onProviderChanged();
}

QString VideoPlayerScreen::captionText() const {
    return m_caption->fullText();
}

void VideoPlayerScreen::onProviderChanged() {
    const auto &folder = m_provider->folder();
    // A root folder's stored name is a key: it reads in the interface's language.
    m_caption->setFullText(
        folder ? video_texts::videoListInFolder(folder->parentFolderId == 0
                                                    ? getNameL10n(folder->name, l10nOrEnglish())
                                                    : folder->name)
               : QString());
    m_caption->setAccessibleName(m_caption->fullText());
    const auto &current = m_provider->currentFile();
    m_list->fileDelegate()->setPlayingFileId(current ? current->id : 0);
    m_list->fileDelegate()->setPlayerPlaying(m_provider->isPlaying());
    m_list->viewport()->update();
    // While the page shows, the video is here (a tap in the mini list may have moved it).
    if (m_mini && !m_provider->isMiniSizePlayingVideo() && m_mini->surface()->host() != m_header)
        m_mini->surface()->attachTo(m_header);
}

void VideoPlayerScreen::fitList() {
    // The page scrolls as a whole; the list is as tall as its rows (all of one height, so no
    // row is read for it).
    const int rows = m_model->rowCount();
    const int rowHeight = rows > 0 ? m_list->sizeHintForRow(0) : 0;
    const qint64 height = qint64(rows) * rowHeight + 2 * m_list->frameWidth();
    m_list->setFixedHeight(int(qMin<qint64>(height, QWIDGETSIZE_MAX)));
}

void VideoPlayerScreen::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const int windowHeight = window() ? window()->height() : height();
    const int expanded = qMax(kMinHeaderHeight, int(windowHeight * kHeaderShare));
    if (expanded != m_expandedHeight) {
        // A new window height shows the header whole again, as at the top.
        m_expandedHeight = expanded;
        m_headerBottom = expanded;
    }
    layoutBody();
}

int VideoPlayerScreen::headerVisibleHeight() const {
    return qMax(0, m_header->geometry().bottom() + 1);
}

void VideoPlayerScreen::onScrolled(int value) {
    const int delta = value - m_lastScrollValue;
    m_lastScrollValue = value;
    // Scrolling down collapses the header, scrolling up brings it back at once, wherever the
    // list is; it never leaves uncovered the space above the caption.
    m_headerBottom =
        std::clamp(m_headerBottom - delta, qMax(0, m_expandedHeight - value), m_expandedHeight);
    layoutBody();
}

void VideoPlayerScreen::layoutBody() {
    m_headerSpace->setFixedHeight(m_expandedHeight + m_stretch);
    m_scroll->setGeometry(0, 0, m_body->width(), m_body->height());
    // Over the list only: the scroll bar (on either side) stays visible and usable.
    const QRect viewport = m_scroll->viewport()->geometry();
    m_header->setGeometry(viewport.x(), m_headerBottom - m_expandedHeight, viewport.width(),
                          m_expandedHeight + m_stretch);
}

bool VideoPlayerScreen::eventFilter(QObject *watched, QEvent *event) {
    if ((watched == m_body || watched == m_scroll->viewport()) && event->type() == QEvent::Resize) {
        layoutBody();
    } else if (watched == m_header && event->type() == QEvent::Wheel) {
        // The wheel over the video scrolls the page, as over the list.
        QCoreApplication::sendEvent(m_scroll->viewport(), event);
        return true;
    } else if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const int up = wheel->angleDelta().y();
        if (up > 0 && m_scroll->verticalScrollBar()->value() == 0) {
            // Pulled past the top: the header stretches a little and springs back.
            m_stretchBack->stop();
            m_stretch = qMin(m_stretch + up / 4, int(m_expandedHeight * kMaxStretchShare));
            layoutBody();
            m_stretchRelease->start();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void VideoPlayerScreen::retranslate() {
    setAccessibleName(video_texts::videoPlayer());
    m_back->setAccessibleName(video_texts::back());
    m_back->setToolTip(video_texts::back());
    m_close->setAccessibleName(video_texts::close());
    m_close->setToolTip(video_texts::close());
    m_list->setAccessibleName(video_texts::videoPlayer());
    // The page scrolls as a whole: its scroll bar is named after it.
    m_scroll->verticalScrollBar()->setAccessibleName(video_texts::videoPlayer());
    onProviderChanged();
}

void VideoPlayerScreen::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
