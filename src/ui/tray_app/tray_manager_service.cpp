/*
 * Creates and removes the system tray icon together with its menu, and turns clicks on them into
 * signals for the rest of the program. The icon and menu exist only between initTray and
 * disableTrayIcon, and the icon's pointer is the one test of whether they are there. The menu also
 * serves as the listener for language changes, through an event filter that rewrites the texts.
 */
#include "ui/tray_app/tray_manager_service.h"

#include "core/settings/storage_services.h"
#include "ui/tray_app/desktop_logging.h"
#include "ui/widgets/asset_images.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

TrayManagerService::TrayManagerService(std::shared_ptr<StorageService> storage,
                                       TrayAvailable trayAvailable, QObject *parent)
    : QObject(parent)
    , m_storage(std::move(storage))
    , m_trayAvailable(std::move(trayAvailable)) {
    // The registry outlives the application object; the icon must not.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &TrayManagerService::disableTrayIcon);
}

// Neither the icon nor the menu has a parent, so both are deleted by hand. Unlike disableTrayIcon,
// this emits no trayIconChanged. After an earlier removal the pointers are null and nothing more
// happens.
TrayManagerService::~TrayManagerService() {
    delete m_icon;
    deleteMenu();
}

void TrayManagerService::deleteMenu() {
    if (!m_menu)
        return;
    // Its destruction sends events too, which must not reach the filter while the menu is only
    // a QWidget any more.
    m_menu->removeEventFilter(this);
    // The actions are the menu's children and go with it; being QPointers, they and m_menu turn
    // null by themselves.
    delete m_menu;
}

bool TrayManagerService::isTrayAvailable() const {
    return m_trayAvailable ? m_trayAvailable() : QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayManagerService::initTray() {
    // A second call keeps the existing icon and emits nothing.
    if (m_icon)
        return;
    if (!isTrayAvailable()) {
        qCInfo(lcDesktop) << "no system tray on this desktop: the window asks before closing";
        return;
    }
    m_menu = new QMenu;
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    m_menu->installEventFilter(this);
    // The entries start without text; retranslate fills them in below, once the icon exists.
    m_showWindow = m_menu->addAction(QString());
    m_showWindow->setObjectName(QStringLiteral("trayShowWindow"));
    m_hide = m_menu->addAction(QString());
    m_hide->setObjectName(QStringLiteral("trayHide"));
    m_menu->addSeparator()->setEnabled(false);
    m_exit = m_menu->addAction(QString());
    m_exit->setObjectName(QStringLiteral("trayExit"));
    connect(m_showWindow, &QAction::triggered, this, &TrayManagerService::showWindowRequested);
    connect(m_hide, &QAction::triggered, this, &TrayManagerService::hideWindowRequested);
    connect(m_exit, &QAction::triggered, this, &TrayManagerService::exitRequested);

    m_icon = new QSystemTrayIcon(asset_images::applicationIcon());
    m_icon->setObjectName(QStringLiteral("trayIcon"));
    // The icon does not take ownership of its context menu, which is why deleteMenu is needed.
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // The right button opens the menu by itself; the others bring the window.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    Q_EMIT showWindowRequested();
            });
    // Must come after m_icon is set, since retranslate returns early without an icon, and before
    // show, so that the icon appears with its tooltip.
    retranslate();
    m_icon->show();
    qCDebug(lcDesktop) << "tray icon shown";
    Q_EMIT trayIconChanged(true);
}

void TrayManagerService::disableTrayIcon() {
    if (!m_icon)
        return;
    m_icon->hide();
    // The icon goes before the menu it refers to. Deleting it clears m_icon, so hasTrayIcon is
    // already false when the signal below goes out.
    delete m_icon;
    deleteMenu();
    qCDebug(lcDesktop) << "tray icon removed";
    Q_EMIT trayIconChanged(false);
}

void TrayManagerService::retranslate() {
    // An existing icon implies that the three actions exist too, so they are used below without
    // checks.
    if (!m_icon)
        return;
    m_icon->setToolTip(QGuiApplication::applicationDisplayName());
    m_showWindow->setText(tr("Show window"));
    m_hide->setText(tr("Hide"));
    m_exit->setText(tr("Exit"));
}

bool TrayManagerService::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_menu && event->type() == QEvent::LanguageChange)
        retranslate();
    // The event is passed on, so the menu still handles the language change itself.
    return QObject::eventFilter(watched, event);
}
