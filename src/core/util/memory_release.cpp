#include "core/util/memory_release.h"

#include <QThreadPool>
#include <QTimer>

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace memory_release {

namespace {
std::atomic_bool g_waiting{false};
} // namespace

void releaseFreeMemorySoon(int delayMs) {
#if defined(__GLIBC__)
    if (g_waiting.exchange(true))
        return;
    QTimer::singleShot(delayMs, [] {
        QThreadPool::globalInstance()->start([] {
            g_waiting = false;
            malloc_trim(0);
        });
    });
#else
    Q_UNUSED(delayMs);
#endif
}

} // namespace memory_release
