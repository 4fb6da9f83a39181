/*
 * Links the main window to the desktop around it: tray requests, window closing, copied video
 * links and links from later starts all arrive here as signals or callbacks. The constructor only
 * connects them, and startDesktopServices() later starts the tray, the clipboard watcher and the
 * notification. Copied and handed-over links take the same path: the link is put in the download
 * form, the download folder is opened and the window is brought forward. The last accepted
 * clipboard link is shared state, used both to drop repeats and to fill the form when the
 * notification is clicked. Services may be null, so each is checked before use.
 */
#include "ui/screens/home_page/desktop_integration.h"

#include "core/instance/single_instance.h"
#include "core/l10n/localization_service.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/tools/download_provider.h"
#include "core/util/validate_link.h"
#include "ui/app_window.h"
#include "ui/router.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/tray_app/clipboard_watcher.h"
#include "ui/tray_app/desktop_logging.h"
#include "ui/tray_app/desktop_notification.h"
#include "ui/tray_app/tray_manager_service.h"
#include "ui/widgets/dialogs/content_dialog.h"
#include "ui/widgets/update_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

namespace {
const QString kNotificationTitle = QStringLiteral("Reelvault Youtube Downloader");
const QString kSchemePrefix = QStringLiteral("reelvault:");
// Result strings that tell the dialog's buttons apart. Only the confirm result quits; any other
// way of closing the dialog leaves the application running.
const QString kConfirmResult = QStringLiteral("confirm");
const QString kCancelResult = QStringLiteral("cancel");
} // namespace

DesktopIntegration::DesktopIntegration(DesktopIntegrationServices services, MyHomePage *page)
    : QObject(page)
    , m_services(std::move(services))
    , m_page(page)
    , m_clipboardWatcher(new ClipboardWatcher(
          m_services.clipboard ? m_services.clipboard : QGuiApplication::clipboard(), this)) {
    // 1. The links of later starts (and of this start's own command line).
    if (m_services.links) {
        // The handler is a plain callable, not a connection that Qt drops along with its receiver,
        // so it checks through a QPointer that this object still exists.
        QPointer<DesktopIntegration> self(this);
        m_services.links->setLinkHandler([self](const QString &link) {
            if (self)
                self->onLinkReceived(link);
        });
    }
    // 2. The window listener.
    if (m_services.window)
        m_windowClose = connect(m_services.window, &AppWindow::closeRequested, this,
                                &DesktopIntegration::onWindowClose);
    // 3. The tray's requests (its icon appears after the first frame).
    if (m_services.tray) {
        TrayManagerService *tray = m_services.tray.get();
        connect(tray, &TrayManagerService::showWindowRequested, this,
                &DesktopIntegration::showWindow);
        connect(tray, &TrayManagerService::hideWindowRequested, this,
                &DesktopIntegration::hideWindow);
        connect(tray, &TrayManagerService::exitRequested, this, [this] {
            if (m_services.quitApplication)
                m_services.quitApplication();
        });
    }
    connect(m_clipboardWatcher, &ClipboardWatcher::textCopied, this,
            &DesktopIntegration::onClipboardChanged);
}

void DesktopIntegration::startDesktopServices() {
    if (m_desktopServicesStarted)
        return;
    m_desktopServicesStarted = true;
    // 3. The tray icon.
    if (m_services.tray && m_services.storage && m_services.storage->isMinimizeToTray())
        m_services.tray->initTray();
    // 4. The clipboard watcher.
    m_clipboardWatcher->start();
    // Comes after the tray's start because the notification is given the tray's icon when it is
    // constructed, and a second call does not replace it.
    initNotify();
}

DesktopIntegration::~DesktopIntegration() {
    disconnect(m_windowClose);
    if (m_services.tray) {
        // The tray is shared and may outlive this object. Its connections go first, so nothing it
        // emits while its icon is removed reaches an object being destroyed.
        disconnect(m_services.tray.get(), nullptr, this, nullptr);
        if (m_services.storage && m_services.storage->isMinimizeToTray())
            m_services.tray->disableTrayIcon();
    }
    m_clipboardWatcher->stop();
    // The links pointer is not owned, so its object must still be alive at this point.
    if (m_services.links)
        m_services.links->setLinkHandler({});
}

void DesktopIntegration::initNotify() {
    if (m_notification)
        return;
    m_notification =
        new DesktopNotification(QGuiApplication::applicationDisplayName(), kNotificationTitle,
                                l10nOrEnglish().downloadNow(),
                                m_services.tray ? m_services.tray->trayIcon() : nullptr, this);
    connect(m_notification, &DesktopNotification::clicked, this,
            &DesktopIntegration::onNotificationClicked);
}

// Read afresh at every close, so a changed setting counts from the next close on.
bool DesktopIntegration::closesToTray() const {
    return m_services.storage && m_services.storage->isMinimizeToTray() && m_services.tray &&
           m_services.tray->isTrayAvailable();
}

void DesktopIntegration::onWindowClose() {
    AppWindow *window = m_services.window;
    if (!window || !window->isPreventClose() || !m_page || !m_page->isVisible())
        return;
    if (!closesToTray()) {
        // Also where the desktop has no tray: hiding would leave no way back to the window.
        askToClose();
        return;
    }
    // Stopped before hiding, so that playback does not go on behind a hidden window.
    if (m_services.video.stopPlayingVideo)
        m_services.video.stopPlayingVideo();
    if (m_services.home && m_services.home->hasDownloadFolder()) {
        // The page is changed before the window hides, so the tray brings it back on the download
        // folder.
        m_services.home->onTopIndexChanged(std::nullopt);
        if (m_services.router)
            m_services.router->go(sidebarLocation(m_services.home->downloadFolder().id));
    }
    hideWindow();
    // The tray icon may have been switched off with the setting still on (a failed start of the
    // tray); the window must stay reachable.
    if (m_services.tray && !m_services.tray->hasTrayIcon())
        m_services.tray->initTray();
}

void DesktopIntegration::askToClose() {
    // A second close request while the question is open brings that dialog forward instead of
    // stacking another. The QPointer turns null when the dialog is destroyed, and the next request
    // then builds a new one.
    if (m_confirmDialog) {
        m_confirmDialog->raise();
        m_confirmDialog->activateWindow();
        return;
    }
    const AppLocalizations &texts = l10nOrEnglish();
    // An unset hook counts as 0 and leaves the plain question; with 3 active downloads a blank
    // line and the sentence with 3 in place of %n follow it.
    QString question = capitalizeFirst(texts.textConfirmCloseWindow());
    // Closing stops the running downloads; they wait, paused, for the next start.
    const int active = m_services.activeDownloads ? m_services.activeDownloads() : 0;
    if (active > 0)
        question += QStringLiteral("\n\n") +
                    tr("%n download(s) in progress will be paused. You can resume them the next "
                       "time you open Reelvault.",
                       nullptr, active);
    auto *dialog = new ContentDialog(texts.confirm(), question, m_services.window);
    dialog->setObjectName(QStringLiteral("confirmCloseDialog"));
    QPushButton *confirm = dialog->addButton(texts.confirm(), true, kConfirmResult);
    confirm->setObjectName(QStringLiteral("confirmCloseButton"));
    QPushButton *cancel = dialog->addButton(texts.cancel(), false, kCancelResult);
    cancel->setObjectName(QStringLiteral("cancelCloseButton"));
    connect(dialog, &ContentDialog::closedWithResult, this, [this](const QString &result) {
        // The dialog is closed first; only then does the application end.
        if (result == kConfirmResult && m_services.quitApplication)
            m_services.quitApplication();
    });
    m_confirmDialog = dialog;
    // Returns without waiting for the answer, which arrives through closedWithResult; the
    // connection and m_confirmDialog are therefore set up beforehand.
    dialog->openModeless();
}

void DesktopIntegration::onClipboardChanged(const QString &text) {
    // Steps 1 to 3 run without a pause: of two notices with one link only the first passes.
    if (text == m_lastClipboardLink)
        return;
    // A rejected text leaves the remembered link as it was: copying link A, a plain word, then A
    // again passes A once, while A, B, A passes all three.
    if (!validateUrl(text) || !(isYouTubeVideoLink(text) || isFacebookVideoLink(text)))
        return;
    // Remembered before the checks below, so a link copied while the application is in front, or
    // with the popup setting off, counts as seen and is not announced when the same link is copied
    // again.
    m_lastClipboardLink = text;
    // Copied inside the application, or the application is in front: the user has it in view.
    if (QApplication::activeWindow())
        return;
    if (!m_services.storage || !m_services.storage->isShowPopup())
        return;
    qCDebug(lcDesktop).noquote() << "Clipboard changed: " + text;
    if (!m_notification)
        return;
    // The single notification is reused; only its title changes, to the copied link.
    m_notification->setTitle(text);
    m_notification->show();
}

void DesktopIntegration::onNotificationClicked() {
    if (m_notification) {
        m_notification->close();
        qCDebug(lcDesktop).noquote() << "onClick " + m_notification->identifier();
    }
    if (m_services.download)
        m_services.download->setLinkText(m_lastClipboardLink);
    // Navigation comes before showing, so the window appears with the download folder already
    // open.
    goToDownloadFolder();
    showWindow();
}

void DesktopIntegration::onLinkReceived(const QString &link) {
    if (!link.isEmpty())
        qCDebug(lcDesktop).noquote() << "got uri: " + link;
    const QString web = webLinkOf(link);
    if (!web.isEmpty()) {
        // Only shown in the form: the user still starts the download.
        if (m_services.download)
            m_services.download->setLinkText(web);
        goToDownloadFolder();
    }
    // Runs for an empty or refused link too: a later start without a usable link still brings the
    // window forward.
    showWindow();
}

QString DesktopIntegration::webLinkOf(const QString &link) {
    QString candidate = link.trimmed();
    if (candidate.startsWith(kSchemePrefix, Qt::CaseInsensitive)) {
        candidate = candidate.mid(kSchemePrefix.size());
        // "reelvault://https://..." as some browsers write it.
        if (candidate.startsWith(QLatin1String("//")))
            candidate = candidate.mid(2);
    }
    return isDownloadableLink(candidate) ? candidate : QString();
}

void DesktopIntegration::goToDownloadFolder() {
    Router *router = m_services.router;
    // True only for a video outside mini size. With isPlayingVideo unset it is false; with only
    // isMiniSizePlayingVideo unset, a playing video counts as full size.
    const bool fullPlayer =
        m_services.video.isPlayingVideo && m_services.video.isPlayingVideo() &&
        !(m_services.video.isMiniSizePlayingVideo && m_services.video.isMiniSizePlayingVideo());
    // The player is left even when there is no download folder to go to. The pop also precedes the
    // location comparison below, which must see the page underneath.
    if (fullPlayer && router && router->canPop())
        router->pop();
    if (!m_services.home || !m_services.home->hasDownloadFolder())
        return;
    m_services.home->onTopIndexChanged(std::nullopt);
    const QString downloadFolder = sidebarLocation(m_services.home->downloadFolder().id);
    if (router && router->location() != downloadFolder)
        router->go(downloadFolder);
}

void DesktopIntegration::showWindow() {
    AppWindow *window = m_services.window;
    if (!window)
        return;
    // show() alone would leave a minimized window minimized, while showNormal() on any other would
    // undo a maximized state.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    window->setSkipTaskbar(false);
}

void DesktopIntegration::hideWindow() {
    AppWindow *window = m_services.window;
    if (!window)
        return;
    window->hide();
    window->setSkipTaskbar(false);
}
