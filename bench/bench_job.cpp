// Wall time of one download job (video, a local 50 MB clip) against the same three commands
// run directly, one after the other, with nothing around them. The job's own work (reports
// into the library store, progress parsing, moving the result) should cost at most 5 %.
//
// Usage: bench_job [repetitions=3] [megabytes=50]. The clip is generated once with ffmpeg and
// kept in the temporary folder for later runs.

#include "core/download/command_builder.h"
#include "core/download/command_line.h"
#include "core/download/download_job.h"
#include "core/download/download_jobs.h"
#include "core/download/download_options_mapper.h"
#include "core/files/platform.h"
#include "core/library/library_store.h"
#include "support/environment.h"
#include "support/test_site.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {
// Runs a program to its end while the event loop (and so the local site) keeps running.
bool runDirect(const QString &program, const QString &commandText, const QString &workingDir) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(command_line::programArguments(commandText));
    process.setWorkingDirectory(workingDir);
    process.setStandardInputFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    process.start();
    loop.exec();
    process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 3;
    const int megabytes = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 50;
    if (!realToolsAvailable()) {
        std::fprintf(stderr, "bench_job: yt-dlp, ffmpeg and ffprobe are needed\n");
        return 1;
    }

    TestEnvironment env;
    QTemporaryDir work;
    const QString base = work.filePath(QStringLiteral("Reelvault"));
    QDir().mkpath(base);

    // 10 s of noise at the bit rate that makes the requested size.
    const QString clipFile =
        QDir::temp().filePath(QStringLiteral("reelvault-bench-%1mb.mp4").arg(megabytes));
    if (!QFileInfo::exists(clipFile)) {
        std::printf("generating a %d MB clip (once)...\n", megabytes);
        std::fflush(stdout);
        TestSite::ClipOptions options;
        options.seconds = 10;
        options.size = QSize(1280, 720);
        options.kbps = megabytes * 8 * 1024 / 10;
        if (!TestSite::generateClip(clipFile, options))
            return 1;
    }
    TestSite site;
    if (!site.start())
        return 1;
    site.server().addFile(QStringLiteral("/media/bench.mp4"), clipFile);
    const QUrl page =
        site.addVideoPage(QStringLiteral("bench"), {.title = QStringLiteral("Bench clip"),
                                                    .mediaPath = QStringLiteral("/media/bench.mp4"),
                                                    .seconds = 10});
    std::printf("clip: %.1f MB, page %s\n", QFileInfo(clipFile).size() / 1048576.0,
                qPrintable(page.toString()));

    auto store =
        std::shared_ptr<LibraryStore>(LibraryStore::create(work.filePath(QStringLiteral("db"))));
    DownloadJobs jobs;
    const DownloadOptionsMapper options = DownloadOptionsMapper{}.set(
        {.dlVideo = true, .vSize = VideoSize::v1080p, .vFormat = VideoFormat::mp4});
    store->putSettingDownload(toSettingDownload(options));
    const QString ytDlp = platform::ytDlpPath();
    const QString ffmpeg = platform::ffmpegPath();

    QList<double> jobTimes;
    QList<double> directTimes;
    for (int i = 0; i < repetitions; ++i) {
        // Alternate which goes first so that warm caches favour neither.
        for (int order = 0; order < 2; ++order) {
            const bool job = (order == 0) == (i % 2 == 0);
            QElapsedTimer timer;
            if (job) {
                YdlFile file;
                file.url = page.toString();
                store->updateFile(file);
                DownloadJob::Environment environment;
                environment.store = store;
                environment.jobs = &jobs;
                auto runner =
                    std::make_shared<DownloadJob>(file.id, options, file.url, base, environment);
                timer.start();
                waitForTask(runner->run([&store](YdlFile f) { store->updateFile(f); }));
                const double seconds = timer.nsecsElapsed() / 1e9;
                const YdlFile done = *store->getFile(file.id);
                if (done.status != qint64(DownloadStatus::successful)) {
                    std::fprintf(stderr, "job failed: %s\n", qPrintable(done.error));
                    return 1;
                }
                QFile::remove(done.path);
                jobTimes.append(seconds);
            } else {
                const qint64 track = 900000 + i;
                const CommandInputs inputs =
                    commandInputsFor(track, base, page.toString(), options);
                const QString info = command_builder::buildCommandInfo(inputs);
                const QString download = command_builder::buildCommandDownload(inputs);
                const QString cut = command_builder::buildCommandFormatAndCut(inputs);
                const QString jobDir = base + QLatin1Char('/') + QString::number(track);
                timer.start();
                QDir().mkpath(jobDir);
                const bool ok = runDirect(ytDlp, info, base) && runDirect(ytDlp, download, base) &&
                                runDirect(ffmpeg, cut, base);
                const double seconds = timer.nsecsElapsed() / 1e9;
                QDir(jobDir).removeRecursively();
                if (!ok) {
                    std::fprintf(stderr, "direct commands failed\n");
                    return 1;
                }
                directTimes.append(seconds);
            }
            std::printf("  %-6s run %d: %.2f s\n", job ? "job" : "direct", i + 1,
                        job ? jobTimes.last() : directTimes.last());
            std::fflush(stdout);
        }
    }
    const double jobMedian = median(jobTimes);
    const double directMedian = median(directTimes);
    std::printf("one job (video, %d MB local clip), median of %d: job %.2f s, direct commands "
                "%.2f s, ratio %.3f (goal <= 1.05)\n",
                megabytes, repetitions, jobMedian, directMedian,
                directMedian > 0 ? jobMedian / directMedian : 0.0);
    return 0;
}
