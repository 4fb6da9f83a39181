// Wall time of one download job (video, a local 50 MB clip) against the same three commands
// run directly, one after the other, with nothing around them. The job's own work (reports
// into the library store, progress parsing, moving the result) should cost at most 5 %.
//
// Usage: bench_job [repetitions=3] [megabytes=50] [job|direct]. The clip is generated once with
// ffmpeg and kept in the temporary folder for later runs.

#include "core/download/command_builder.h"
#include "core/download/command_line.h"
#include "core/download/download_job.h"
#include "core/download/download_options_mapper.h"
#include "core/files/platform.h"
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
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
    // The default channels stay separate and are read by this process. QProcess empties the pipes
    // while the loop below runs, so a tool that prints a lot does not stall on a full pipe.
    QProcess process;
    process.setProgram(program);
    process.setArguments(command_line::programArguments(commandText));
    process.setWorkingDirectory(workingDir);
    // A tool that reads its standard input gets end of file at once instead of waiting for an
    // answer nobody gives.
    process.setStandardInputFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A program that cannot start never emits finished, so without this second connection the loop
    // would wait forever. After a crash both signals arrive, and the extra quit does no harm.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    process.start();
    loop.exec();
    process.readAllStandardOutput();
    // The exit code means something only after a normal exit, so a crash has to be ruled out
    // through the status as well.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Sorts its own copy, so the caller's list keeps its run order, which the per-run ratios in main
// rely on. An even count gives the upper of the two middle values: of four, index 2, the third
// smallest. An empty list gives 0, as for phases that were never recorded.
double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // Text that is not a number turns into 0, and with 0 repetitions no run takes place and no
    // summary is printed.
    const int repetitions = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 3;
    const int megabytes = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 50;
    // "job" or "direct" runs only that side: a profiler run (valgrind --tool=callgrind, which
    // counts this process's instructions, not the tools') then measures one side alone.
    const QString only = argc > 3 ? QString::fromLatin1(argv[3]) : QString();
    if (!realToolsAvailable()) {
        std::fprintf(stderr, "bench_job: yt-dlp, ffmpeg and ffprobe are needed\n");
        return 1;
    }

    TestEnvironment env;
    // The library folder and the store both live in here and go away at the end of main. The clip
    // is kept outside it, so it survives for later runs.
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
        // kbit per second for the wanted size over 10 s: 50 MB gives 50 * 8 * 1024 / 10 = 40960.
        // The seconds above and the divisor here have to change together.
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
    // The bit rate only approximates the requested size, so the real one is printed.
    std::printf("clip: %.1f MB, page %s\n", QFileInfo(clipFile).size() / 1048576.0,
                qPrintable(page.toString()));

    auto store =
        std::shared_ptr<LibraryStore>(LibraryStore::create(work.filePath(QStringLiteral("db"))));
    ServiceRegistry registry;
    const DownloadOptionsMapper options = DownloadOptionsMapper{}.set(
        {.dlVideo = true, .vSize = VideoSize::v1080p, .vFormat = VideoFormat::mp4});
    store->putSettingDownload(toSettingDownload(options));
    const QString ytDlp = platform::ytDlpPath();
    const QString ffmpeg = platform::ffmpegPath();

    QList<double> jobTimes;
    QList<double> directTimes;
    // Where the time goes, per phase: [0] before the first tool, [1] information, [2] download,
    // [3] cut, [4] after the last tool. The job's phases end where its next step starts.
    constexpr int kPhases = 5;
    QList<double> jobPhases[kPhases];
    QList<double> directPhases[kPhases];
    QList<double> jobLines, jobReports;
    for (int i = 0; i < repetitions; ++i) {
        // Alternate which goes first so that warm caches favour neither.
        for (int order = 0; order < 2; ++order) {
            // Run 0 starts with the job and run 1 with the direct commands: for i = 1 and order =
            // 0 the comparison is true == false, so job is false.
            const bool job = (order == 0) == (i % 2 == 0);
            // The skipped side's list stays empty, which later leaves out the comparison. A word
            // other than the two known ones matches neither side, so nothing runs.
            if (!only.isEmpty() && only != QLatin1String(job ? "job" : "direct"))
                continue;
            QElapsedTimer timer;
            if (job) {
                YdlFile file;
                file.url = page.toString();
                // Stored before the timer starts, so this write is not counted. The job and the
                // lookup after it both go by file.id.
                store->updateFile(file);
                DownloadJob::Environment environment;
                environment.store = store;
                environment.registry = &registry;
                auto runner =
                    std::make_shared<DownloadJob>(file.id, options, file.url, base, environment);
                QList<double> marks;
                int lines = 0;
                int reports = 0;
                // Connected before run() so that the first step start is not missed. Each mark is
                // the time in seconds since timer.start(), and the handlers refer to locals of
                // this block, which therefore have to outlive the job.
                QObject::connect(runner->events(), &DownloadJobEvents::stepStarted,
                                 [&](DownloadStep) { marks.append(timer.nsecsElapsed() / 1e9); });
                QObject::connect(runner->events(), &DownloadJobEvents::outputLine,
                                 [&lines] { ++lines; });
                timer.start();
                // Each report is written to the store inside the timed part, because that cost
                // belongs to the job. The status check below also reads its result from there.
                waitForTask(runner->run([&store, &reports](YdlFile f) {
                    ++reports;
                    store->updateFile(f);
                }));
                const double seconds = timer.nsecsElapsed() / 1e9;
                // information, download, cut, move: four step starts.
                if (marks.size() == 4) {
                    // Six boundaries enclose five phases, phase p lasting from at[p] to at[p + 1].
                    // Marks of 0.1, 2.0, 5.0 and 6.5 with a total of 6.6 give 0.1, 1.9, 3.0, 1.5
                    // and 0.1 s. A run with another number of marks adds no phase figures, but its
                    // total still counts.
                    const double at[] = {0, marks[0], marks[1], marks[2], marks[3], seconds};
                    for (int phase = 0; phase < kPhases; ++phase)
                        jobPhases[phase].append(at[phase + 1] - at[phase]);
                }
                jobLines.append(lines);
                jobReports.append(reports);
                const YdlFile done = *store->getFile(file.id);
                // A failed job ends the benchmark, so its time never mixes with those of complete
                // runs.
                if (done.status != qint64(DownloadStatus::successful)) {
                    std::fprintf(stderr, "job failed: %s\n", qPrintable(done.error));
                    return 1;
                }
                // Removed after the time was taken, so results do not pile up and the removal is
                // not counted.
                QFile::remove(done.path);
                jobTimes.append(seconds);
            } else {
                // Each repetition gets its own number, which goes into the commands and also names
                // the job directory. The two have to agree.
                const qint64 track = 900000 + i;
                const CommandInputs inputs =
                    commandInputsFor(track, base, page.toString(), options);
                const QString info = command_builder::buildCommandInfo(inputs);
                const QString download = command_builder::buildCommandDownload(inputs);
                const QString cut = command_builder::buildCommandFormatAndCut(inputs);
                const QString jobDir = base + QLatin1Char('/') + QString::number(track);
                timer.start();
                QDir().mkpath(jobDir);
                double at[] = {0, 0, 0, 0, 0, 0};
                at[1] = timer.nsecsElapsed() / 1e9;
                bool ok = runDirect(ytDlp, info, base);
                at[2] = timer.nsecsElapsed() / 1e9;
                // After a failure the remaining tools are skipped, but the boundaries are still
                // filled in. The run is rejected further down.
                ok = ok && runDirect(ytDlp, download, base);
                at[3] = timer.nsecsElapsed() / 1e9;
                ok = ok && runDirect(ffmpeg, cut, base);
                // Nothing follows the cut here, so the last phase is 0 on this side, and whatever
                // the job spends there counts as its overhead.
                at[4] = at[5] = timer.nsecsElapsed() / 1e9;
                const double seconds = at[5];
                for (int phase = 0; phase < kPhases; ++phase)
                    directPhases[phase].append(at[phase + 1] - at[phase]);
                // Cleared before the result is checked, so a failed run leaves no directory behind
                // either.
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
    // With one side alone, or no runs, there is nothing to compare, and the minimum and maximum
    // below could not be dereferenced on an empty list.
    if (jobTimes.isEmpty() || directTimes.isEmpty())
        return 0;
    const double jobMedian = median(jobTimes);
    const double directMedian = median(directTimes);
    const auto [jobMin, jobMax] = std::minmax_element(jobTimes.cbegin(), jobTimes.cend());
    const auto [directMin, directMax] =
        std::minmax_element(directTimes.cbegin(), directTimes.cend());
    // Run i of the job is divided by run i of the direct commands. The two ran back to back, so a
    // slow change in machine load touches both and largely cancels out.
    QList<double> ratios;
    for (qsizetype i = 0; i < std::min(jobTimes.size(), directTimes.size()); ++i)
        ratios.append(jobTimes[i] / directTimes[i]);
    const auto [ratioMin, ratioMax] = std::minmax_element(ratios.cbegin(), ratios.cend());
    static const char *const kPhaseNames[kPhases] = {"before the first tool", "information",
                                                     "download", "cut", "after the last tool"};
    std::printf("phase medians (s):            job    direct\n");
    // Each phase has its own median, possibly from different runs, so a column need not add up to
    // the total median.
    for (int phase = 0; phase < kPhases; ++phase)
        std::printf("  %-24s %8.3f  %8.3f\n", kPhaseNames[phase], median(jobPhases[phase]),
                    median(directPhases[phase]));
    std::printf("job: %.0f output lines, %.0f record reports per run (median)\n", median(jobLines),
                median(jobReports));
    std::printf("job     median %.3f s  min %.3f  max %.3f\n", jobMedian, *jobMin, *jobMax);
    std::printf("direct  median %.3f s  min %.3f  max %.3f\n", directMedian, *directMin,
                *directMax);
    std::printf("one job (video, %d MB local clip), %d runs: ratio of medians %.3f, per-run "
                "ratios median %.3f min %.3f max %.3f (goal <= 1.05)\n",
                megabytes, repetitions, directMedian > 0 ? jobMedian / directMedian : 0.0,
                median(ratios), *ratioMin, *ratioMax);
    // The goal is only printed: a ratio above it does not change the exit code.
    return 0;
}
