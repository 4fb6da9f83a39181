// Reelvault's entry point: the toolkit first, then one instance per user and session (a second
// start hands its link to the running one and ends), then the start-up order (window, notifier,
// directories, library store and services, state holders, the root), then the event loop, which
// a termination signal ends as Exit does.
#include "core/instance/single_instance.h"
#include "core/instance/termination_signals.h"
#include "core/registry/service_registry.h"
#include "ui/startup.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[]) {
    // `reelvault --version` prints the version and ends: no toolkit, display or window.
    if (argc == 2 && qstrcmp(argv[1], "--version") == 0) {
        QTextStream(stdout) << "Reelvault " REELVAULT_VERSION "\n";
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reelvault"));
    QApplication::setOrganizationName(QStringLiteral("Reelvault"));
    QApplication::setApplicationVersion(QStringLiteral(REELVAULT_VERSION));
    // The application ends only by Exit, a confirmed close or a termination signal; a dialog
    // closed while the window waits in the tray must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    termination_signals::catchSignals();

    // A link from the command line: what the desktop entry's "reelvault:" scheme handler passes.
    const QString link = SingleInstance::linkFromArguments(QApplication::arguments().mid(1));
    SingleInstance instance;
    if (!instance.tryBecomePrimary()) {
        if (instance.handOver(link))
            return 0;
        QTextStream(stderr) << "Reelvault is already running but does not answer.\n";
        return 1;
    }
    if (!link.isEmpty())
        instance.deliver(link);

    ApplicationStartup startup;
    startup.setSingleInstance(&instance);
    startup.run();
    termination_signals::endEventLoopOnSignal(&app);
    const int result = QApplication::exec();
    // The services go while the application still exists: a player's session-bus name or media
    // handle released after it would crash on the way out.
    ServiceRegistry::instance().clear();
    return result;
}
