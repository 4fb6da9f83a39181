#pragma once
// The page of "/ydl/about": banner, header, product line, version, credit line, the "Check
// update" button and the four links to the vendor's web site. The check runs the shared update
// check; this page adds the "Last version installed" bar and opens the update dialog itself.

#include "core/tools/update_check.h"
#include "ui/widgets/update_dialog.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <memory>

class DownloadProvider;
class HomeProvider;
class InfoBar;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ToolUpdates;

class AboutPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *kLinkPaths[] = {"/termService", "/privatePolicy", "/refundPolicy",
                                                 "/contactUs"};

    // `vendorHost` is the web site's host name; empty (or not a plain host name) hides the links.
    AboutPage(std::shared_ptr<HomeProvider> home, std::shared_ptr<DownloadProvider> download,
              QString vendorHost, bool dark, UpdateAppDialog::OpenUrl openUrl = {},
              UpdateAppDialog::DestroyWindow destroyWindow = {}, QWidget *parent = nullptr);

    // The managed tools: "Check update" then checks them too and says what it found.
    void setToolUpdates(std::shared_ptr<ToolUpdates> tools) { m_tools = std::move(tools); }

    // Checks the tools (when given) and asks the update service (when one is set), then always
    // says what happened: an info bar with the tools' result and the application's, or the
    // update dialog when a new application version is required.
    QCoro::Task<UpdateDecision> checkAppVersion();
    void showDialogNeedDownNewApp();

    // The address a link opens, or an empty URL when no usable host is configured.
    static QUrl linkUrl(const QString &host, const QString &path);

    QPushButton *checkUpdateButton() const { return m_checkUpdate; }
    InfoBar *infoBar() const;
    QWidget *updateDialog() const;
    QList<QLabel *> links() const { return m_links; }

private:
    void showUpToDate();
    void showResult(const QString &text, bool ok);

    std::shared_ptr<HomeProvider> m_home;
    std::shared_ptr<DownloadProvider> m_download;
    std::shared_ptr<ToolUpdates> m_tools;
    QString m_vendorHost;
    bool m_dark;
    UpdateAppDialog::OpenUrl m_openUrl;
    UpdateAppDialog::DestroyWindow m_destroyWindow;
    QVBoxLayout *m_infoBarSlot = nullptr;
    QPushButton *m_checkUpdate = nullptr;
    QPointer<InfoBar> m_infoBar;
    QPointer<QWidget> m_updateDialog;
    QList<QLabel *> m_links;
};
