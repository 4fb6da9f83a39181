// Reelvault's entry point. Until the main window exists this performs the start-up steps that
// are built so far and says so.
#include "core/platform/platform.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reelvault"));
    QApplication::setOrganizationName(QStringLiteral("Reelvault"));
    QCoro::waitFor(platform::initResourcePath());
    std::printf("Reelvault %s: start-up reached the resource directory %s; the window is not built yet.\n",
                REELVAULT_VERSION, qPrintable(platform::resourceDirectory()));
    return 0;
}
