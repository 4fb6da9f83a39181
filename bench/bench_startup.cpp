// Cold start to the first painted frame: each sample is a fresh process that runs the whole
// start-up (library store, settings, state holders, root, window) and reports when the window
// first paints and its resident memory then. Measured on an empty library and, side by side, on
// libraries of the given sizes (by default 10,000 and 100,000 records with a 20 KB info JSON
// each; a tenth of them left unfinished, so the first start has records to pause), the samples
// of all libraries taking turns. Prints figures; never fails on a time.
//
//   bench_startup [items[,items...]] [kilobytes]   runs the samples and prints the figures
//   bench_startup --child D       (internal) one start-up on resource directory D
//   bench_startup --fill D N K    (internal) puts N records of K KB into the library in D
#include "core/files/platform.h"
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
#include "core/state/home_provider.h"
#include "ui/app_window.h"
#include "ui/startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr int kSamples = 11;

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QElapsedTimer *clock)
        : m_clock(clock) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // Let the paint finish (the frame is flushed on return), then report.
            QMetaObject::invokeMethod(
                qApp,
                [this] {
                    std::printf("first-frame-ms %.2f\nrss-kb %ld\n", m_clock->nsecsElapsed() / 1e6,
                                residentKb());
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

int child(int argc, char *argv[], const QString &dir, QElapsedTimer &clock) {
    QApplication app(argc, argv);
    platform::setResourceDirectory(dir + QStringLiteral("/resource"));
    platform::setDocumentsDirectory(dir + QStringLiteral("/documents"));
    QDir().mkpath(platform::resourceDirectory());
    ApplicationStartup startup(ApplicationStartup::Options{false, true});
    FirstPaint probe(&clock);
    startup.run();
    startup.window()->installEventFilter(&probe);
    const int result = QApplication::exec();
    // The services go while the application still exists, as in the application itself.
    ServiceRegistry::instance().clear();
    return result;
}

int fill(const QString &dir, int count, int kilobytes) {
    platform::setResourceDirectory(dir + QStringLiteral("/resource"));
    QDir().mkpath(platform::resourceDirectory());
    std::shared_ptr<LibraryStore> store = LibraryStore::create();
    HomeProvider home(store);
    home.init();
    QList<YdlFolder> folders = store->getAllFolders();
    QJsonArray formats;
    for (int size = 0; size < kilobytes * 1000; size += 120)
        formats.append(QJsonObject{
            {QStringLiteral("format_id"), size},
            {QStringLiteral("url"), QStringLiteral("http://127.0.0.1/media/%1?sig=%2")
                                        .arg(size)
                                        .arg(QString::number(size * 2654435761u, 36))}});
    const QString tail = QString::fromUtf8(QJsonDocument(formats).toJson(QJsonDocument::Compact));
    for (YdlFolder &folder : folders)
        if (folder.id == 1 || folder.id == 3 || folder.id == 6)
            for (int i = 1; i <= count; ++i)
                folder.files.append(i);
    int next = 1;
    store->importLibrary(
        std::nullopt, folders, count,
        [&] {
            QList<YdlFile> batch;
            for (; next <= count && batch.size() < 256; ++next) {
                YdlFile file;
                file.id = next;
                file.url = QStringLiteral("https://video.example/watch?v=%1").arg(next);
                file.format = QStringLiteral("mp4");
                file.title = QStringLiteral("Clip %1").arg(next);
                file.status = static_cast<qint64>(next % 10 == 0 ? DownloadStatus::downloading
                                                                 : DownloadStatus::successful);
                file.metaData =
                    QStringLiteral("{\"title\":\"Clip %1\",\"formats\":").arg(next) + tail + u'}';
                file.parentFolders = {1, 3, 6};
                batch.append(file);
            }
            return batch;
        },
        QStringLiteral("bench-startup"));
    return 0;
}

struct Sample {
    double inProcessMs;
    double wallMs;
    double rssKb;
};

// One start-up on library `dir`; none when the child failed.
std::optional<Sample> sampleOnce(const QString &self, const QString &dir) {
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
        std::printf("a start-up on %s failed: %s\n", qPrintable(dir),
                    process.readAllStandardError().constData());
        return std::nullopt;
    }
    const double ms = out.mid(at + 15).trimmed().split('\n').first().toDouble();
    const int rssAt = out.indexOf("rss-kb ");
    const double rss = rssAt < 0 ? -1 : out.mid(rssAt + 7).trimmed().split('\n').first().toDouble();
    return Sample{ms, wallMs, rss};
}

struct Spread {
    double median, min, max;
};

Spread spread(const std::vector<Sample> &samples, double Sample::*field) {
    std::vector<double> v;
    for (const Sample &s : samples)
        v.push_back(s.*field);
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

void report(const QString &name, const std::vector<Sample> &samples, const Spread &emptyFrame,
            const Spread &emptyRss) {
    if (samples.empty()) {
        std::printf("%-16s no samples\n", qPrintable(name));
        return;
    }
    const Spread frame = spread(samples, &Sample::inProcessMs);
    const Spread wall = spread(samples, &Sample::wallMs);
    const Spread rss = spread(samples, &Sample::rssKb);
    std::printf("%-16s first frame %7.1f ms (%6.1f-%6.1f) %5.2fx empty | resident %7.0f KB "
                "(%.0f-%.0f) %5.2fx empty | process %7.1f ms | %zu samples\n",
                qPrintable(name), frame.median, frame.min, frame.max,
                emptyFrame.median > 0 ? frame.median / emptyFrame.median : 0, rss.median, rss.min,
                rss.max, emptyRss.median > 0 ? rss.median / emptyRss.median : 0, wall.median,
                samples.size());
}

} // namespace

int main(int argc, char *argv[]) {
    QElapsedTimer clock;
    clock.start();
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(argc, argv, QString::fromLocal8Bit(argv[2]), clock);
    if (argc >= 5 && QByteArray(argv[1]) == "--fill") {
        QCoreApplication app(argc, argv);
        return fill(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(),
                    QByteArray(argv[4]).toInt());
    }

    QCoreApplication app(argc, argv);
    QList<int> sizes = {10000, 100000};
    if (argc > 1) {
        sizes.clear();
        for (const QByteArray &n : QByteArray(argv[1]).split(','))
            sizes.append(n.toInt());
    }
    const int kilobytes = argc > 2 ? std::atoi(argv[2]) : 20;
    const QString self = QCoreApplication::applicationFilePath();
    std::printf("goals: first frame within 1.2x and resident memory within 1.3x of the empty "
                "library's\n");
    // Every library is filled first, then the samples take turns (empty, then each size), so a
    // change in the machine's load falls on all of them alike.
    struct Library {
        QString name;
        std::unique_ptr<QTemporaryDir> dir;
        std::vector<Sample> samples;
    };
    std::vector<Library> libraries;
    libraries.push_back({QStringLiteral("empty library"), std::make_unique<QTemporaryDir>(), {}});
    for (int count : sizes) {
        Library library{
            QStringLiteral("%1 records").arg(count), std::make_unique<QTemporaryDir>(), {}};
        QElapsedTimer fillClock;
        fillClock.start();
        QProcess filler;
        filler.start(self, {QStringLiteral("--fill"), library.dir->path(), QString::number(count),
                            QString::number(kilobytes)});
        filler.waitForFinished(-1);
        std::printf("(filled %d records of %d KB in %.1f s)\n", count, kilobytes,
                    fillClock.nsecsElapsed() / 1e9);
        libraries.push_back(std::move(library));
    }
    // The first start of a filled library pauses its unfinished records (a tenth of them), as
    // after an interrupted session; it is reported on its own and not counted in the samples.
    for (const Library &library : libraries)
        if (const std::optional<Sample> first = sampleOnce(self, library.dir->path()))
            std::printf("%-16s first start    %7.1f ms\n", qPrintable(library.name),
                        first->inProcessMs);
    for (int round = 0; round < kSamples; ++round)
        for (Library &library : libraries)
            if (const std::optional<Sample> sample = sampleOnce(self, library.dir->path()))
                library.samples.push_back(*sample);
    if (libraries.front().samples.empty())
        return 1;
    const Spread emptyFrame = spread(libraries.front().samples, &Sample::inProcessMs);
    const Spread emptyRss = spread(libraries.front().samples, &Sample::rssKb);
    for (const Library &library : libraries)
        report(library.name, library.samples, emptyFrame, emptyRss);
    return 0;
}
