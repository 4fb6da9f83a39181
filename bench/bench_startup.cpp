// Cold start to the first painted frame: each sample is a fresh process that runs the whole
// start-up (library store, settings, state holders, root, window) and reports when the window
// first paints. Measured on an empty library and on one with 10,000 records. Prints figures;
// never fails on a time.
//
//   bench_startup            runs the samples and prints the medians
//   bench_startup --child D  (internal) one start-up on resource directory D
//   bench_startup --fill D N (internal) puts N records into the library in D
#include "core/library/library_store.h"
#include "core/files/platform.h"
#include "core/state/home_provider.h"
#include "core/registry/service_registry.h"
#include "ui/app_window.h"
#include "ui/startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSamples = 7;

class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QElapsedTimer *clock) : m_clock(clock) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Let the paint finish (the frame is flushed on return), then report.
            QMetaObject::invokeMethod(
                qApp, [this] {
                    std::printf("first-frame-ms %.2f\n", m_clock->nsecsElapsed() / 1e6);
                    std::fflush(stdout);
                    QApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer *m_clock;
    bool m_done = false;
};

int child(int argc, char *argv[], const QString &dir, QElapsedTimer &clock)
{
    QApplication app(argc, argv);
    platform::setResourceDirectory(dir + QStringLiteral("/resource"));
    platform::setDocumentsDirectory(dir + QStringLiteral("/documents"));
    QDir().mkpath(platform::resourceDirectory());
    ApplicationStartup startup(ApplicationStartup::Options{false, true});
    FirstPaint probe(&clock);
    startup.run();
    startup.window()->installEventFilter(&probe);
    return QApplication::exec();
}

int fill(const QString &dir, int count)
{
    platform::setResourceDirectory(dir + QStringLiteral("/resource"));
    QDir().mkpath(platform::resourceDirectory());
    std::shared_ptr<LibraryStore> store = LibraryStore::create();
    HomeProvider home(store);
    home.init();
    const auto all = store->getFolderById(1);
    const auto video = store->getFolderById(3);
    const auto download = store->getFolderById(6);
    for (int i = 0; i < count; ++i) {
        YdlFile file;
        file.url = QStringLiteral("https://video.example/watch?v=%1").arg(i);
        file.status = static_cast<qint64>(i % 10 == 0 ? DownloadStatus::downloading
                                                      : DownloadStatus::successful);
        store->addFile(file, {*all, *video, *download});
    }
    return 0;
}

struct Sample {
    double inProcessMs;
    double wallMs;
};

std::vector<Sample> measure(const QString &self, const QString &dir)
{
    std::vector<Sample> samples;
    for (int i = 0; i < kSamples; ++i) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
        process.setProcessEnvironment(env);
        QElapsedTimer wall;
        wall.start();
        process.start(self, {QStringLiteral("--child"), dir});
        process.waitForFinished(60000);
        const double wallMs = wall.nsecsElapsed() / 1e6;
        const QByteArray out = process.readAllStandardOutput();
        const int at = out.indexOf("first-frame-ms ");
        if (at < 0) {
            std::printf("sample %d failed: %s\n", i, process.readAllStandardError().constData());
            continue;
        }
        const double ms = out.mid(at + 15).trimmed().split('\n').first().toDouble();
        samples.push_back({ms, wallMs});
    }
    return samples;
}

void report(const char *name, std::vector<Sample> samples)
{
    if (samples.empty()) {
        std::printf("%-22s no samples\n", name);
        return;
    }
    auto median = [&](auto field) {
        std::vector<double> v;
        for (const Sample &s : samples)
            v.push_back(s.*field);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("%-22s first frame (in process) median %7.1f ms | process start to exit median %7.1f ms | %zu samples\n",
                name, median(&Sample::inProcessMs), median(&Sample::wallMs), samples.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(argc, argv, QString::fromLocal8Bit(argv[2]), clock);
    if (argc >= 4 && QByteArray(argv[1]) == "--fill") {
        QCoreApplication app(argc, argv);
        return fill(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir empty;
    QTemporaryDir full;
    std::printf("goal: first frame under 400 ms\n");
    report("empty library", measure(self, empty.path()));

    QElapsedTimer fillClock;
    fillClock.start();
    QProcess filler;
    filler.start(self, {QStringLiteral("--fill"), full.path(), QStringLiteral("10000")});
    filler.waitForFinished(-1);
    std::printf("(filled 10,000 records in %.1f s)\n", fillClock.nsecsElapsed() / 1e9);
    report("10,000 records", measure(self, full.path()));
    return 0;
}
