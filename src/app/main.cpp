// Reelvault's entry point: the toolkit first, then the start-up order (window, notifier,
// directories, library store and services, state holders, the root), then the event loop.
#include "ui/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The video view moves between the player page, the mini player and a full-screen window;
    // without shared contexts a moved OpenGL view shows black.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reelvault"));
    QApplication::setOrganizationName(QStringLiteral("Reelvault"));
    QApplication::setApplicationVersion(QStringLiteral(REELVAULT_VERSION));

    ApplicationStartup startup;
    startup.run();
    return QApplication::exec();
}
