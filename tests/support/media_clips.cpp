/*
 * Makes short media files by running ffmpeg as a child process and blocking until it ends.
 * makeColorClip() and makeTone() synthesise picture and sound with lavfi sources and need no input
 * files, while addChapters() remuxes an existing clip. All three only build an argument list;
 * runFfmpeg() finds the program, limits the run to a minute and logs the output of a failed run.
 */
#include "support/media_clips.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace testmedia {

namespace {

// A missing ffmpeg gives false without a log entry; a failed or overlong run is logged.
bool runFfmpeg(const QStringList &args) {
    const QString program = ffmpegProgram();
    if (program.isEmpty())
        return false;
    QProcess process;
    // ffmpeg reads key commands from standard input, so it is given none.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning().noquote() << "ffmpeg failed:" << process.readAll();
        return false;
    }
    return true;
}

} // namespace

QString ffmpegProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

bool makeColorClip(const QString &path, const QColor &color, double seconds, int width, int height,
                   bool h264) {
    // Two fixed decimals, so 1.5 becomes "1.50"; picture and tone get the same text and thus the
    // same length.
    const QString duration = QString::number(seconds, 'f', 2);
    // color.name() is "#ff0000" for red; the leading sign is cut and 0x put in its place for the
    // lavfi source. Alpha is lost.
    QStringList args{QStringLiteral("-y"),
                     QStringLiteral("-hide_banner"),
                     QStringLiteral("-loglevel"),
                     QStringLiteral("error"),
                     QStringLiteral("-f"),
                     QStringLiteral("lavfi"),
                     QStringLiteral("-i"),
                     QStringLiteral("color=c=0x%1:s=%2x%3:r=25:d=%4")
                         .arg(color.name().mid(1))
                         .arg(width)
                         .arg(height)
                         .arg(duration),
                     QStringLiteral("-f"),
                     QStringLiteral("lavfi"),
                     QStringLiteral("-i"),
                     QStringLiteral("sine=frequency=440:duration=%1").arg(duration),
                     QStringLiteral("-shortest")};
    // WebM does not accept H.264 or AAC, so this suffix overrides h264. With h264 false and
    // another suffix, ffmpeg uses the container's default codecs.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("webm")) {
        args << QStringLiteral("-c:v") << QStringLiteral("libvpx") << QStringLiteral("-c:a")
             << QStringLiteral("libvorbis");
    } else if (h264) {
        // With yuv420p, libx264 needs an even width and height.
        args << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset")
             << QStringLiteral("ultrafast") << QStringLiteral("-pix_fmt")
             << QStringLiteral("yuv420p") << QStringLiteral("-c:a") << QStringLiteral("aac");
    }
    // ffmpeg applies output options to the file named after them, so the path comes last.
    args << path;
    return runFfmpeg(args);
}

bool makeTone(const QString &path, double seconds) {
    const QString duration = QString::number(seconds, 'f', 2);
    return runFfmpeg({QStringLiteral("-y"), QStringLiteral("-hide_banner"),
                      QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=440:duration=%1").arg(duration), path});
}

// Leaves chapters.txt and inside.vtt next to out, and a later call for the same directory
// overwrites them. out must differ from clip, since ffmpeg cannot write to its own input.
bool addChapters(const QString &clip, const QString &out,
                 const QList<QPair<double, QString>> &chapters, double length,
                 const QString &subtitleLanguage) {
    const QString dir = QFileInfo(out).absolutePath();
    QFile metadata(dir + QStringLiteral("/chapters.txt"));
    if (!metadata.open(QIODevice::WriteOnly))
        return false;
    metadata.write(";FFMETADATA1\n");
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        // Chapters must be in ascending order. Starts of 0 and 2.5 with a length of 5 give 0 to
        // 2500 and 2500 to 5000, in milliseconds as TIMEBASE says.
        const double end = i + 1 < chapters.size() ? chapters[i + 1].first : length;
        metadata.write(QStringLiteral("[CHAPTER]\nTIMEBASE=1/1000\nSTART=%1\nEND=%2\ntitle=%3\n")
                           .arg(qRound64(chapters[i].first * 1000))
                           .arg(qRound64(end * 1000))
                           .arg(chapters[i].second)
                           .toUtf8());
    }
    // Closing writes the buffered text out before ffmpeg reads the file.
    metadata.close();
    QFile vtt(dir + QStringLiteral("/inside.vtt"));
    if (!vtt.open(QIODevice::WriteOnly))
        return false;
    vtt.write("WEBVTT\n\n00:00:00.000 --> 00:01:00.000\nInside\n");
    vtt.close();
    QStringList args{"-v", "error", "-y", "-i", clip, "-i", metadata.fileName()};
    // Inputs are numbered in order: 0 the clip, 1 the metadata, 2 the subtitles. One -map turns
    // off automatic stream selection, so the clip's own streams must be mapped too. mov_text fits
    // MP4-type containers.
    if (!subtitleLanguage.isEmpty())
        args << "-i" << vtt.fileName() << "-map"
             << "0"
             << "-map"
             << "2"
             << "-c:s"
             << "mov_text"
             << "-metadata:s:s:0" << QStringLiteral("language=") + subtitleLanguage;
    args << "-map_chapters"
         << "1"
         << "-c:v"
         << "copy"
         << "-c:a"
         << "copy" << out;
    return runFfmpeg(args);
}

} // namespace testmedia
