// What the post-processing a download asks for besides the media costs: the download and cut
// commands of a job as the builder writes them (tags, chapters, the cover, for music cropped
// square; every stream kept by the cut) against the same commands without any of it, on a local
// clip with a real thumbnail. The information step is the same for both and runs once.
//
// Usage: bench_job_extras [repetitions=5] [megabytes=20]. Prints median, min and max per side.

#include "core/download/command_builder.h"
#include "core/download/command_line.h"
#include "core/download/download_options_mapper.h"
#include "core/files/platform.h"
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
// Waits in an event loop and not with waitForFinished, because the local site answers the tool's
// requests from this process and needs the loop to run.
bool runDirect(const QString &program, const QString &commandText, const QString &workingDir) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(command_line::programArguments(commandText));
    process.setWorkingDirectory(workingDir);
    process.setStandardInputFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // Ends the wait when the program cannot start, a case in which finished never comes.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    process.start();
    loop.exec();
    process.readAllStandardOutput();
    // Standard error is kept apart from the discarded output, so a failing tool's own message can
    // be shown.
    if (process.exitCode() != 0)
        std::fprintf(stderr, "%s\n", process.readAllStandardError().constData());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Removes every occurrence of each part and ignores parts that do not occur, so one list serves
// both the download and the cut command. The match is literal, spaces and option order included:
// if the builder's wording changes, the lists in main have to follow, or the plain side keeps its
// extras.
QString without(QString text, const QStringList &parts) {
    for (const QString &part : parts)
        text.remove(part);
    return text;
}

struct Figures {
    double median, min, max;
};
// Needs at least one value, since it reads the first and last without a check. With five values
// the median is the third smallest, with four also the third.
Figures figures(QList<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.first(), values.last()};
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 5;
    const int megabytes = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 20;
    if (!realToolsAvailable()) {
        std::fprintf(stderr, "bench_job_extras: yt-dlp, ffmpeg and ffprobe are needed\n");
        return 1;
    }
    TestEnvironment env;
    QTemporaryDir work;
    const QString base = work.filePath(QStringLiteral("Reelvault"));
    QDir().mkpath(base);
    // bench_job uses the same name pattern and the same clip options, so both share one clip per
    // size. Keep the two in step.
    const QString clipFile =
        QDir::temp().filePath(QStringLiteral("reelvault-bench-%1mb.mp4").arg(megabytes));
    if (!QFileInfo::exists(clipFile)) {
        TestSite::ClipOptions options;
        options.seconds = 10;
        options.size = QSize(1280, 720);
        // For 20 MB: 20 * 8 * 1024 / 10 = 16384 kbit per second over 10 s.
        options.kbps = megabytes * 8 * 1024 / 10;
        if (!TestSite::generateClip(clipFile, options))
            return 1;
    }
    TestSite site;
    if (!site.start())
        return 1;
    site.server().addFile(QStringLiteral("/media/bench.mp4"), clipFile);
    // A real 1280x720 JPEG thumbnail, as sites give.
    const QString thumb = work.filePath(QStringLiteral("thumb.jpg"));
    QProcess make;
    make.start(platform::ffmpegPath(), {"-v", "error", "-y", "-f", "lavfi", "-i",
                                        "testsrc=size=1280x720", "-frames:v", "1", thumb});
    // Blocking is fine here, because this command reads nothing from the local site. A timeout and
    // a failed start both return false.
    if (!make.waitForFinished(60000) || make.exitCode() != 0)
        return 1;
    site.server().addFile(QStringLiteral("/thumb/bench.jpg"), thumb, "image/jpeg");
    const QString page = QStringLiteral("/watch/bench");
    // The page names both the clip and its thumbnail in its JSON-LD block, so the download has a
    // real cover to embed. The two addresses are filled in by one arg call, which never searches
    // an inserted address for further place markers.
    site.server().addContent(
        page,
        QStringLiteral(
            "<html><head><title>Bench clip</title><script type=\"application/ld+json\">"
            "{\"@context\":\"https://schema.org\",\"@type\":\"VideoObject\",\"name\":\"Bench "
            "clip\",\"duration\":\"PT10S\","
            "\"uploadDate\":\"2024-01-01\",\"thumbnailUrl\":\"%1\",\"contentUrl\":\"%2\"}"
            "</script></head><body></body></html>")
            .arg(site.server().url(QStringLiteral("/thumb/bench.jpg")).toString(),
                 site.server().url(QStringLiteral("/media/bench.mp4")).toString())
            .toUtf8(),
        "text/html");
    const QString link = site.server().url(page).toString();
    const QString ytDlp = platform::ytDlpPath();
    const QString ffmpeg = platform::ffmpegPath();

    // The information once; every run copies it into its own job directory.
    const QString infoDir = base + QStringLiteral("/1");
    QDir().mkpath(infoDir);
    const CommandInputs infoInputs = commandInputsFor(1, base, link, DownloadOptionsMapper{});
    if (!runDirect(ytDlp, command_builder::buildCommandInfo(infoInputs), base))
        return 1;

    // One kind of download to compare, with the exact texts that without() takes out of its two
    // commands to make the plain side.
    struct Kind {
        const char *name;
        DownloadOptionsMapper options;
        QStringList extras;
    };
    // The crop arguments pass through the same constant and quote function that command_line
    // offers, so the text carries its quoting and can be found in the finished command.
    const QString cover =
        QStringLiteral(" --embed-metadata --embed-thumbnail --convert-thumbnails \"png\" --ppa ") +
        command_line::quote(QString::fromLatin1(command_line::kSquareCoverArguments));
    const QList<Kind> kinds{
        {"video mp4",
         DownloadOptionsMapper{}.set({.vSize = VideoSize::v720p, .vFormat = VideoFormat::mp4}),
         {QStringLiteral(" --embed-metadata --embed-chapters --embed-thumbnail"),
          QStringLiteral(" -map 0 -dn")}},
        {"audio mp3",
         DownloadOptionsMapper{}.set({.dlVideo = false, .aFormat = AudioFormat::mp3}),
         {cover, QStringLiteral(" -map 0 -dn")}},
    };
    qint64 track = 100;
    for (const Kind &kind : kinds) {
        QList<double> times[2]; // [0] plain, [1] with what the builder adds
        for (int i = 0; i < repetitions; ++i) {
            for (int order = 0; order < 2; ++order) {
                // Even runs start with the plain side and odd runs with the extras: i = 1 gives
                // side 1, then 0. Neither side always gets the warm caches.
                const int side = (order + i) % 2;
                ++track;
                const CommandInputs in = commandInputsFor(track, base, link, kind.options);
                QString download = command_builder::buildCommandDownload(in);
                QString cut = command_builder::buildCommandFormatAndCut(in);
                if (side == 0) {
                    download = without(download, kind.extras);
                    cut = without(cut, kind.extras);
                }
                const QString jobDir = base + QLatin1Char('/') + QString::number(track);
                // The directory has to exist first, as QFile::copy does not create it. Both steps
                // come before the timer starts and are not counted.
                QDir().mkpath(jobDir);
                QFile::copy(infoDir + QStringLiteral("/meta.info.json"),
                            jobDir + QStringLiteral("/meta.info.json"));
                QElapsedTimer timer;
                timer.start();
                // One time covers both commands, and a failed download skips the cut.
                const bool ok = runDirect(ytDlp, download, base) && runDirect(ffmpeg, cut, base);
                const double seconds = timer.nsecsElapsed() / 1e9;
                QDir(jobDir).removeRecursively();
                if (!ok) {
                    std::fprintf(stderr, "%s: the commands failed\n", kind.name);
                    return 1;
                }
                times[side].append(seconds);
            }
        }
        // Both lists hold one time per repetition here, since any failure has already ended the
        // program.
        const Figures plain = figures(times[0]);
        const Figures extras = figures(times[1]);
        // The cost is the difference of the medians: 2.000 s plain and 2.300 s with extras print
        // as +0.300 s and +15.0 %. The sign is always shown, so a negative cost, which is noise,
        // stands out.
        std::printf("%s, %d MB clip, %d runs each: plain median %.3f s (min %.3f, max %.3f); "
                    "with tags/chapters/cover median %.3f s (min %.3f, max %.3f); cost %+.3f s "
                    "(%+.1f %%)\n",
                    kind.name, megabytes, repetitions, plain.median, plain.min, plain.max,
                    extras.median, extras.min, extras.max, extras.median - plain.median,
                    plain.median > 0 ? 100 * (extras.median / plain.median - 1) : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
