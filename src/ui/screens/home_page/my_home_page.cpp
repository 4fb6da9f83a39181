#include "ui/screens/home_page/my_home_page.h"

#include "core/files/platform.h"
#include "core/state/home_provider.h"
#include "core/tools/download_provider.h"
#include "core/tools/update_check.h"
#include "core/util/log_categories.h"
#include "ui/screens/home_page/navigation_pane.h"
#include "ui/screens/splash/ydl_splash_screen.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/content_area.h"
#include "ui/widgets/dialogs/page_dialog.h"
#include "ui/widgets/download_button.h"
#include "ui/widgets/tab_group.h"
#include "ui/widgets/theme_switch.h"
#include "ui/widgets/update_dialog.h"

#include <QApplication>
#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QStackedLayout>
#include <QTimer>

#include <algorithm>

namespace {
// While tools wait for the download queue to drain, how often the home page looks again.
constexpr int kDrainPollMs = 1000;

// Tab follows the layout: the pane from top to bottom, the theme switch, then the content from
// top to bottom and in reading order. Qt's own chain follows creation order, and the pane's
// buttons are recreated at every rebuild, so the chain is laid again after each one.
void orderTabChain(NavigationPane *pane, QWidget *content) {
    QList<QWidget *> chain{pane->downloadButton()};
    for (QWidget *item : pane->itemButtons())
        chain.append(item);
    chain.append(pane->themeSwitch()->lightHalf());
    chain.append(pane->themeSwitch()->darkHalf());

    // A compound control with a Tab order of its own (TabGroup) is placed as one unit by its box,
    // so that its parts keep its order wherever they lie (a bar that hides below the picture, a
    // panel that opens above the bar).
    QList<QWidget *> parts;
    for (QWidget *w : content->findChildren<QWidget *>()) {
        // Hidden parts are no stops (and a never-shown widget's box would be made up); the
        // chain is laid again when they show and take or pass the focus.
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() ||
            w->window() != content->window() || !w->isVisibleTo(content))
            continue;
        QWidget *unit = TabGroup::containerOf(w, content);
        if (!unit)
            parts.append(w);
        else if (!parts.contains(unit))
            parts.append(unit);
    }
    // Controls whose boxes share a horizontal band are one line, read left to right (right to
    // left in Arabic), whatever their heights: a tall button beside a short field is not above it.
    const bool rtl = content->layoutDirection() == Qt::RightToLeft;
    const auto box = [content](const QWidget *w) {
        return QRect(w->mapTo(content, QPoint(0, 0)), w->size());
    };
    std::stable_sort(parts.begin(), parts.end(), [&](const QWidget *a, const QWidget *b) {
        return box(a).top() < box(b).top();
    });
    QList<QList<QWidget *>> lines;
    int lineBottom = 0;
    for (QWidget *w : parts) {
        const QRect r = box(w);
        if (lines.isEmpty() || r.center().y() > lineBottom) {
            lines.append(QList<QWidget *>());
            lineBottom = r.bottom();
        } else {
            lineBottom = std::max(lineBottom, r.bottom());
        }
        lines.last().append(w);
    }
    parts.clear();
    for (QList<QWidget *> &line : lines) {
        std::stable_sort(line.begin(), line.end(), [&](const QWidget *a, const QWidget *b) {
            return rtl ? box(a).right() > box(b).right() : box(a).left() < box(b).left();
        });
        parts.append(line);
    }
    // Qt's Tab also stops at a widget that hands its focus to a child (a field's frame around its
    // line edit): left where it was made, such a widget after the page's last control sends Tab
    // back into the page, and the pane is never reached again. It goes just before its child.
    QHash<QWidget *, QWidget *> compoundOf;
    for (QWidget *w : content->findChildren<QWidget *>())
        if (w->focusProxy() && w->isAncestorOf(w->focusProxy()))
            compoundOf.insert(w->focusProxy(), w);
    const auto add = [&chain, &compoundOf](QWidget *stop) {
        if (chain.contains(stop))
            return;
        if (QWidget *compound = compoundOf.value(stop); compound && !chain.contains(compound))
            chain.append(compound);
        chain.append(stop);
    };
    for (QWidget *part : std::as_const(parts)) {
        const TabGroup *group = TabGroup::of(part);
        if (!group) {
            add(part);
            continue;
        }
        for (QWidget *stop : group->expandedStops())
            if (stop->window() == content->window())
                add(stop);
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    // And round again: after the page's last control the pane's first. Each step above moved only
    // the later widget, so the pane's first stop still follows the window and Tab from nothing
    // starts in the pane. What Qt left between the page's last control and the pane is passed
    // over unless Tab would stop there: a control outside both parts, or a compound that hands
    // its focus to a child (setTabOrder moves its child, never the compound itself, so it may
    // still stand where the page made it). Only then is the pane's first moved behind the page.
    if (chain.size() < 2)
        return;
    // As Qt's Tab decides: a widget that hands its focus to one of its parents (a list's
    // viewport) is never a stop; one that hands it to a child is a stop for that child.
    const auto takesTab = [](const QWidget *w) {
        const QWidget *target = w;
        while (target->focusProxy())
            target = target->focusProxy();
        return (target->focusPolicy() & Qt::TabFocus) && target->isEnabled() &&
               !target->isAncestorOf(w);
    };
    QWidget *window = content->window();
    for (QWidget *w = chain.last()->nextInFocusChain();
         w && w != chain.first() && w != chain.last(); w = w->nextInFocusChain()) {
        if (!w->isWindow() && takesTab(w) && w->isVisibleTo(window) &&
            (w->focusProxy() || !chain.contains(w))) {
            QWidget::setTabOrder(chain.last(), chain.first());
            return;
        }
    }
}
} // namespace

MyHomePage::MyHomePage(AppTheme *theme, Router *router, std::shared_ptr<HomeProvider> home,
                       std::shared_ptr<DownloadProvider> download, PageBuilder pages,
                       HomeServices services, QWidget *parent)
    : QWidget(parent)
    , m_theme(theme)
    , m_router(router)
    , m_home(std::move(home))
    , m_download(std::move(download))
    , m_pages(std::move(pages))
    , m_services(std::move(services))
    , m_stack(new QStackedLayout(this))
    , m_navigationView(new QWidget(this))
    , m_pane(new NavigationPane(theme, m_navigationView))
    , m_content(new ContentArea(m_navigationView))
    , m_updateTimer(new QTimer(this))
    , m_drainTimer(new QTimer(this)) {
    qCDebug(lcUi) << "init state home page";
    setObjectName(QStringLiteral("myHomePage"));
    auto *row = new QHBoxLayout(m_navigationView);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pane);
    row->addWidget(m_content, 1);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_navigationView);

    connect(m_pane, &NavigationPane::itemTapped, this, &MyHomePage::onPaneItemTapped);
    connect(m_pane, &NavigationPane::downloadPressed, this, &MyHomePage::onDownloadPressed);
    if (m_router)
        connect(m_router, &Router::locationChanged, this, &MyHomePage::onLocationChanged);
    connect(m_home.get(), &HomeProvider::changed, this, &MyHomePage::rebuild);
    connect(m_theme, &AppTheme::changed, this, &MyHomePage::rebuild);
    // Pages add controls after they show (the video view moves into the player page once
    // playback starts): the chain is laid again whenever the keyboard moves within the window,
    // before the next Tab reads it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && (m_content->isAncestorOf(now) || m_pane->isAncestorOf(now)))
            orderTabChain(m_pane, m_content);
    });

    m_updateTimer->setInterval(kUpdateCheckIntervalMs);
    connect(m_updateTimer, &QTimer::timeout, this, [this] { _checkAppVersion(); });
    m_updateTimer->start();
    m_drainTimer->setInterval(kDrainPollMs);
    connect(m_drainTimer, &QTimer::timeout, this, &MyHomePage::rebuild);

    onLocationChanged(m_router ? m_router->location() : QString());
    rebuild();
}

MyHomePage::~MyHomePage() {
    qCDebug(lcUi) << "widget dispose";
}

YdlSplashScreen *MyHomePage::splashScreen() const {
    return m_splash;
}
QWidget *MyHomePage::updateDialog() const {
    return m_updateDialog;
}

bool MyHomePage::isShowingSplash() const {
    return m_splash && m_stack->currentWidget() == m_splash;
}

void MyHomePage::rebuild() {
    qCDebug(lcUi) << "re build home page";
    if (m_home->needUpdate()) {
        if (m_services.isPlayingVideo && m_services.stopPlayingVideo && m_services.isPlayingVideo())
            m_services.stopPlayingVideo();
        if (m_services.isShowTrackList && m_services.toggleShowTrackList &&
            m_services.isShowTrackList())
            m_services.toggleShowTrackList();
        if (m_services.hideMusic)
            m_services.hideMusic();
        const int running = m_services.runningJobCount ? m_services.runningJobCount() : 0;
        if (running < 1) {
            m_drainTimer->stop();
            showSplash();
            return;
        }
        qCDebug(lcUi) << "đang tải";
        if (!m_drainTimer->isActive())
            m_drainTimer->start();
    } else {
        m_drainTimer->stop();
        hideSplash();
    }

    const ThemeData theme = m_theme->currentTheme(this);
    const QString location = m_router ? m_router->location() : QString();
    m_pane->setItems(m_home->generatePaneItem(), m_home->topIndex(), location);
    m_content->setBorderColor(theme.borderColor());
    // Once the page is laid out, so that its parts have their places.
    QTimer::singleShot(0, this, [this] { orderTabChain(m_pane, m_content); });
}

void MyHomePage::showSplash() {
    if (m_splash) {
        m_stack->setCurrentWidget(m_splash);
        return;
    }
    const UpdateInfo info = m_home->updateInfo().value_or(UpdateInfo{});
    std::weak_ptr<HomeProvider> home = m_home;
    // The splash screen ends through setNeedUpdate(false), which brings this page back.
    auto done = [home](bool flag) {
        if (auto h = home.lock())
            h->setNeedUpdate(flag);
    };
    m_splash = new YdlSplashScreen(info, done, m_download->sharedSettings(), this);
    m_stack->addWidget(m_splash);
    m_stack->setCurrentWidget(m_splash);
    m_splash->start();
}

void MyHomePage::hideSplash() {
    if (!m_splash)
        return;
    m_stack->setCurrentWidget(m_navigationView);
    m_stack->removeWidget(m_splash);
    m_splash->deleteLater();
    m_splash = nullptr;
}

void MyHomePage::onLocationChanged(const QString &location) {
    showPage(location, m_firstFrameDone);
}

void MyHomePage::reloadPage() {
    if (m_router)
        showPage(m_router->location(), false);
}

bool MyHomePage::holdForDialogs(bool animate) {
    const QList<QDialog *> dialogs = openDialogsOf(m_content->page());
    if (dialogs.isEmpty())
        return false;
    // Replacing the page now would delete the dialog under the user (and under whatever waits
    // for its answer). Of several changes meanwhile, the router's location at the end counts.
    m_held = m_held.value_or(true) && animate;
    for (QDialog *dialog : dialogs) {
        if (dialog->property("holdsPageChange").toBool())
            continue;
        dialog->setProperty("holdsPageChange", true);
        dialog->installEventFilter(this);
        connect(dialog, &QObject::destroyed, this, &MyHomePage::showHeldPage, Qt::QueuedConnection);
    }
    qCDebug(lcUi) << "page change held until the page's dialog closes";
    return true;
}

void MyHomePage::showHeldPage() {
    if (!m_held || !openDialogsOf(m_content->page()).isEmpty())
        return;
    const bool animate = *m_held;
    m_held.reset();
    showPage(m_router ? m_router->location() : QString(), animate);
}

void MyHomePage::showPage(const QString &location, bool animate) {
    if (holdForDialogs(animate))
        return;
    const std::optional<RouteMatch> route = matchRoute(location);
    QWidget *page = nullptr;
    if (route && m_pages)
        page = m_pages(*route, m_content->page(), m_content->pageHost());
    if (!page) {
        // A location that names no route: the router's own error page.
        auto *error = new QWidget(m_content->pageHost());
        error->setObjectName(QStringLiteral("routeErrorPage"));
        error->setAccessibleName(QStringLiteral("Page not found: ") + location);
        page = error;
    }
    m_content->setPage(page, animate);
    m_pane->setItems(m_home->generatePaneItem(), m_home->topIndex(), location);
    // Once the page is laid out, so that its parts have their places.
    QTimer::singleShot(0, this, [this] { orderTabChain(m_pane, m_content); });
    Q_EMIT pageChanged(location);
}

void MyHomePage::onPaneItemTapped(int index, const QString &key) {
    m_home->onTopIndexChanged(index);
    if (m_router && m_router->location() != key)
        m_router->go(key);
}

void MyHomePage::onDownloadPressed() {
    qCDebug(lcUi) << "download pane";
    m_home->onTopIndexChanged(std::nullopt);
    if (m_router)
        m_router->go(sidebarLocation(m_home->downloadFolder().id));
}

void MyHomePage::setNowPlayingBar(QWidget *bar) {
    m_content->setBottomBar(bar);
}

void MyHomePage::addOverlay(QWidget *overlay) {
    // A widget that joins a parent on the screen stays hidden until it is shown: an overlay added
    // after the first frame shows as one added before it, unless it hid itself.
    const bool hidItself =
        overlay->isHidden() && overlay->testAttribute(Qt::WA_WState_ExplicitShowHide);
    overlay->setParent(m_navigationView);
    overlay->setGeometry(m_navigationView->rect());
    if (!hidItself && m_navigationView->isVisible())
        overlay->show();
    overlay->raise();
    m_overlays.append(overlay);
}

void MyHomePage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    for (const auto &overlay : std::as_const(m_overlays))
        if (overlay)
            overlay->setGeometry(m_navigationView->rect());
}

void MyHomePage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (m_firstFrameDone || m_awaitedWindow)
        return;
    // Shown is not yet on the screen: a window is painted when the display exposes it, which
    // on X11 comes a round trip after the show.
    QWindow *handle = window()->windowHandle();
    if (handle && !handle->isExposed()) {
        m_awaitedWindow = handle;
        handle->installEventFilter(this);
        return;
    }
    onFirstFrame();
}

bool MyHomePage::eventFilter(QObject *watched, QEvent *event) {
    // A dialog closes by hiding (deleting itself, when it does, later): the held change goes on
    // once the event has been handled.
    if (event->type() == QEvent::Hide && qobject_cast<QDialog *>(watched))
        QMetaObject::invokeMethod(this, &MyHomePage::showHeldPage, Qt::QueuedConnection);
    if (watched == m_awaitedWindow && event->type() == QEvent::Expose &&
        m_awaitedWindow->isExposed()) {
        m_awaitedWindow->removeEventFilter(this);
        m_awaitedWindow = nullptr;
        // The window paints while it handles this event, after the filter.
        onFirstFrame();
    }
    return QWidget::eventFilter(watched, event);
}

void MyHomePage::onFirstFrame() {
    if (m_firstFrameDone)
        return;
    m_firstFrameDone = true;
    // After the first frame: the desktop services, then the first update check.
    QTimer::singleShot(0, this, [this] {
        qCDebug(lcUi) << "first frame shown";
        Q_EMIT firstFrameShown();
        _checkAppVersion();
    });
}

void MyHomePage::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange)
        rebuild();
    QWidget::changeEvent(event);
}

QCoro::Task<> MyHomePage::_checkAppVersion() {
    QPointer<MyHomePage> self(this);
    auto home = m_home;
    auto download = m_download;
    QCoro::Task<UpdateDecision> check = runUpdateCheck(*home, *download);
    const UpdateDecision decision = co_await check;
    if (!self)
        co_return;
    if (decision == UpdateDecision::AppUpdateRequired)
        QTimer::singleShot(0, this, &MyHomePage::showDialogNeedDownNewApp);
}

void MyHomePage::showDialogNeedDownNewApp() {
    // A periodic check while the dialog is still open does not stack a second one.
    if (m_updateDialog)
        return;
    m_updateDialog = ::showDialogNeedDownNewApp(this, m_home->updateInfo().value_or(UpdateInfo{}),
                                                m_services.openUrl, m_services.destroyWindow);
}
