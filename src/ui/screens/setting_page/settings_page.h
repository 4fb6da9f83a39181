#pragma once
// The page of "/ydl/settings": the download folder with Browse, the three behaviour switches and
// the interface language. Every change is stored at once and takes effect at once; there is no
// save step. SettingsPage is what the router shows; SettingsView is its content.

#include "core/l10n/app_locale.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class SubscriptionService;
class SubscriptionSettings;
class AppTheme;
class CustomDropDownButton;
class ElidingLabel;
class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpacerItem;
class FileService;
class NetworkAccess;
class NetworkSettingsSection;
class StorageService;
class ToolsSection;
class TrayManagerService;
class ToolUpdates;

// Asks the user for a folder, starting at `current`, without waiting for the answer: `chosen`
// runs later with the folder, or "" when the user cancelled. It must not run once `parent` is
// gone (ui/widgets/dialogs/page_dialog.h says how pages open dialogs).
using FolderChosen = std::function<void(const QString &folder)>;
using FolderPicker =
    std::function<void(QWidget *parent, const QString &current, FolderChosen chosen)>;

struct SettingsServices {
    AppTheme *theme = nullptr;
    std::shared_ptr<StorageService> storage;
    // The download folder the page shows and changes; null shows none.
    FileService *files = nullptr;
    // Null when start-up could not create it: the switch is then stored but shows nothing.
    std::shared_ptr<TrayManagerService> tray;
    // Empty: the system's folder picker, a window-modal dialog over the page.
    FolderPicker pickFolder;
    // The managed tools; null shows no tools card.
    std::shared_ptr<ToolUpdates> tools;
    // The subscriptions' "Check all now"; without it the button is disabled.
    SubscriptionService *subscriptions = nullptr;
    // Sign-in cookies, speed limit and proxy; null shows no such card.
    std::shared_ptr<NetworkAccess> network;
};

class SettingsView final : public QWidget {
    Q_OBJECT
public:
    // The window width from which the third switch stands to the right of the other two.
    static constexpr int kWideLayoutWidth = 1100;

    explicit SettingsView(SettingsServices services, QWidget *parent = nullptr);
    ~SettingsView() override;

    void onChangedShowPopup(bool value);
    void onChangedUseExternalPlayer(bool value);
    void onChangedMinimizeToTray(bool value);
    void onChangedLanguage(const AppLocale &language);
    // Opens the folder picker; once a folder is chosen, onFolderChosen makes it the download
    // folder.
    void onBrowse();
    void onFolderChosen(const QString &folder);
    void setFolderPicker(FolderPicker picker) { m_services.pickFolder = std::move(picker); }

    bool isShowPopup() const { return m_isShowPopup; }
    bool isUseExternalPlayer() const { return m_isUseExternalPlayer; }
    bool isMinimizeToTray() const { return m_isMinimizeToTray; }
    AppLocale language() const { return m_language; }
    bool isWideLayout() const { return m_wide; }

    QCheckBox *showPopupBox() const { return m_showPopup; }
    QCheckBox *useExternalPlayerBox() const { return m_useExternalPlayer; }
    QCheckBox *minimizeToTrayBox() const { return m_minimizeToTray; }
    QLabel *noTrayNote() const { return m_noTrayNote; }
    QPushButton *browseButton() const { return m_browse; }
    ElidingLabel *pathLabel() const { return m_path; }
    CustomDropDownButton *languageButton() const { return m_languageButton; }
    QLabel *titleLabel() const { return m_title; }
    ToolsSection *toolsSection() const { return m_toolsSection; }
    SubscriptionSettings *subscriptionSettings() const { return m_subscriptionSettings; }
    NetworkSettingsSection *networkSection() const { return m_network; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    SubscriptionSettings *m_subscriptionSettings = nullptr;
    QWidget *buildPathContent(QWidget *parent);
    QWidget *buildSettingContent(QWidget *parent);
    QWidget *card(QWidget *parent, const QString &heading, QBoxLayout **content);
    void updatePath();
    void updateLayout();
    void watchWindow();

    SettingsServices m_services;
    bool m_dark = false;
    bool m_isShowPopup = true;
    bool m_isUseExternalPlayer = false;
    bool m_isMinimizeToTray = true;
    AppLocale m_language;
    bool m_wide = false;

    QLabel *m_title = nullptr;
    ToolsSection *m_toolsSection = nullptr;
    QPushButton *m_browse = nullptr;
    ElidingLabel *m_path = nullptr;
    QCheckBox *m_showPopup = nullptr;
    QCheckBox *m_useExternalPlayer = nullptr;
    QCheckBox *m_minimizeToTray = nullptr;
    QLabel *m_noTrayNote = nullptr;
    QBoxLayout *m_switches = nullptr;
    QSpacerItem *m_switchGap = nullptr;
    CustomDropDownButton *m_languageButton = nullptr;
    NetworkSettingsSection *m_network = nullptr;
    QPointer<QWidget> m_watchedWindow;
};

// The routed page: the view inside a guard that lets the user leave and notes it in the log.
class SettingsPage final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(SettingsServices services, QWidget *parent = nullptr);
    ~SettingsPage() override;

    SettingsView *view() const { return m_view; }

private:
    SettingsView *m_view;
};
