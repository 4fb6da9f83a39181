#include "core/instance/termination_signals.h"

#include "core/util/log_categories.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace termination_signals {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The pipe from the handlers to the event loop. The handler only writes one byte to it: nothing
// else is safe inside a signal handler.
int g_readEnd = -1;
volatile sig_atomic_t g_writeEnd = -1;

extern "C" void onTerminationSignal(int signal) {
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    if (g_writeEnd >= 0) {
        // A full pipe already holds a notice: nothing is lost when this one is not written.
        [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &number, 1);
    }
    errno = savedErrno;
}

} // namespace

bool catchSignals() {
    if (g_readEnd >= 0)
        return true;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcApp) << "termination signals end the process at once: no pipe:"
                         << std::strerror(errno);
        return false;
    }
    g_readEnd = ends[0];
    g_writeEnd = ends[1];

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Once handled, a second signal of the kind takes its default course: the process ends.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    bool installed = true;
    for (int signal : kSignals) {
        if (::sigaction(signal, &action, nullptr) != 0) {
            qCWarning(lcApp) << "signal" << signal
                             << "ends the process at once:" << std::strerror(errno);
            installed = false;
        }
    }
    return installed;
}

void endEventLoopOnSignal(QObject *owner) {
    if (g_readEnd < 0)
        return;
    auto *notifier = new QSocketNotifier(g_readEnd, QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char number = 0;
        while (::read(g_readEnd, &number, 1) == 1)
            qCInfo(lcApp) << "signal" << int(number) << "received: the application ends";
        // exit(), not quit(): quit() first asks each window to close, and the main window may
        // keep itself open to ask the user; the session does not wait for an answer.
        QCoreApplication::exit(0);
    });
}

} // namespace termination_signals
