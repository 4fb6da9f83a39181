#include "ui/routed_pages.h"

#include "core/data/storage_services.h"
#include "ui/screens/about/about_page.h"
#include "ui/theme/app_theme.h"

QWidget *emptyContentArea(const QString &pageName)
{
    auto *page = new QWidget;
    page->setObjectName(pageName);
    page->setAccessibleName(pageName);
    return page;
}

QWidget *buildExplorerPage(qint64 folderId, const PageContext &)
{
    auto *page = emptyContentArea(QStringLiteral("explorerPage"));
    page->setProperty("folderId", folderId);
    return page;
}

QWidget *buildSettingsPage(const PageContext &)
{
    return emptyContentArea(QStringLiteral("settingsPage"));
}

QWidget *buildAboutPage(const PageContext &context)
{
    const QString host = context.storage ? context.storage->vendorWebsiteHost() : QString();
    return new AboutPage(context.home, context.download, host,
                         context.theme && context.theme->isDark(), context.openUrl,
                         context.destroyWindow);
}

QWidget *buildVideoPlayerScreen(qint64 folderId, qint64 fileId, const PageContext &)
{
    auto *page = emptyContentArea(QStringLiteral("videoPlayerScreen"));
    page->setProperty("folderId", folderId);
    page->setProperty("fileId", fileId);
    return page;
}

QWidget *buildRoutedPage(const RouteMatch &route, const PageContext &context)
{
    switch (route.route) {
    case RouteId::sidebar:
    case RouteId::list:
        return buildExplorerPage(route.id, context);
    case RouteId::settings:
        return buildSettingsPage(context);
    case RouteId::about:
        return buildAboutPage(context);
    case RouteId::video:
        return buildVideoPlayerScreen(route.folderId, route.fileId, context);
    }
    return nullptr;
}
