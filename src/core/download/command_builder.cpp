#include "core/download/command_builder.h"

#include "core/download/command_line.h"
#include "core/files/platform.h"
#include "core/tools/tool_runtime.h"
#include "core/util/time_utils.h"
#include "core/util/validate_link.h"

#include <QDir>

using command_line::quote;
using command_line::quoteIfNeeded;

namespace {

const QString kNoTime = QStringLiteral("00:00:00");

QString checkedLink(const QString &link) {
    if (!isDownloadableLink(link))
        throw CommandLineError(
            QStringLiteral("Not a web link that can be downloaded (it must start with http:// or "
                           "https://): %1")
                .arg(link)
                .toStdString());
    return link;
}

// <B>\<N>\<name>
QString jobFile(const CommandInputs &in, const QString &name) {
    return in.baseDir + in.separator + QString::number(in.track) + in.separator + name;
}

// The downloader reads its output path as a template in which "%(field)s" is replaced, so a
// per cent sign of the folder itself is doubled to stay literal.
QString jobOutputTemplate(const CommandInputs &in, const QString &name) {
    QString folder = in.baseDir;
    folder.replace(QLatin1Char('%'), QLatin1StringView("%%"));
    return folder + in.separator + QString::number(in.track) + in.separator + name;
}

template <class E> QString valueOrNull(const std::optional<E> &format) {
    return format ? value(*format) : QStringLiteral("null");
}

// What the downloader puts into the file besides the media: subtitles (video), chapters and
// tags, the thumbnail as cover (cropped square for music), and the sponsor segments.
QString extrasOptions(const DownloadOptionsMapper &config) {
    QString text;
    if (config.dlVideo) {
        const QString format = valueOrNull(config.vFormat);
        if (!config.subtitleLanguages.isEmpty()) {
            QStringList languages;
            for (const QString &language : config.subtitleLanguages)
                if (media_extras::isSubtitleLanguage(language) && !languages.contains(language))
                    languages.append(language);
            if (!languages.isEmpty()) {
                text += QStringLiteral(" --write-subs");
                if (config.autoCaptions)
                    text += QStringLiteral(" --write-auto-subs");
                text += QStringLiteral(" --sub-langs ") + quote(languages.join(QLatin1Char(',')));
                if (config.subtitleMode == SubtitleMode::embed &&
                    media_extras::canEmbedSubtitles(format))
                    text += QStringLiteral(" --embed-subs");
            }
        }
        if (media_extras::canEmbedChapters(format))
            text += QStringLiteral(" --embed-metadata --embed-chapters");
        if (media_extras::canEmbedCover(format))
            text += QStringLiteral(" --embed-thumbnail");
    } else {
        const QString format = valueOrNull(config.aFormat);
        if (media_extras::canEmbedChapters(format))
            text += QStringLiteral(" --embed-metadata");
        if (media_extras::canEmbedCover(format))
            text += QStringLiteral(" --embed-thumbnail --convert-thumbnails ") +
                    quote(QStringLiteral("png")) + QStringLiteral(" --ppa ") +
                    quote(QString::fromLatin1(command_line::kSquareCoverArguments));
    }
    if (!config.sponsor.mark.isEmpty())
        text += QStringLiteral(" --sponsorblock-mark ") +
                quote(config.sponsor.mark.join(QLatin1Char(',')));
    if (!config.sponsor.remove.isEmpty())
        text += QStringLiteral(" --sponsorblock-remove ") +
                quote(config.sponsor.remove.join(QLatin1Char(',')));
    return text;
}

QString extension(const DownloadOptionsMapper &config) {
    return config.dlVideo ? valueOrNull(config.vFormat) : valueOrNull(config.aFormat);
}

// The managed JavaScript runtime, when the yt-dlp that runs knows the option; the page's
// signatures are solved while the information is read, so both downloader commands carry it.
QString jsRuntimeOption() {
    const QString runtime = tool_runtime::jsRuntimeArgument();
    return runtime.isEmpty() ? QString() : QStringLiteral(" --js-runtimes ") + quote(runtime);
}

} // namespace

CommandInputs commandInputsFor(qint64 track, const QString &baseDir, const QString &link,
                               const DownloadOptionsMapper &config) {
    CommandInputs in;
    in.track = track;
    in.baseDir = QDir::toNativeSeparators(baseDir);
    in.link = link;
    in.config = config;
    in.resourceDirectory = QDir::toNativeSeparators(platform::resourceDirectory());
    in.separator = platform::pathSeparator();
    // On Windows the transcoder always sits in the resource directory; elsewhere it may be the
    // system's, and the downloader must be pointed at the one that really exists.
    if (!platform::isWindows())
        in.ffmpegLocation = platform::ffmpegPath();
    return in;
}

namespace command_builder {

QString transcoderLocation(const CommandInputs &in) {
    if (!in.ffmpegLocation.isEmpty())
        return in.ffmpegLocation;
    return in.resourceDirectory + in.separator + QStringLiteral("executable") + in.separator +
           QStringLiteral("ffmpeg.exe");
}

QString buildCommandInfo(const CommandInputs &in) {
    return QStringLiteral(" --skip-download --write-info-json ") + quote(checkedLink(in.link)) +
           QStringLiteral(" -o ") +
           quote(QString::number(in.track) + in.separator + QStringLiteral("meta.%(ext)s")) +
           QStringLiteral(" --no-playlist") + jsRuntimeOption();
}

QString buildCommandDownload(const CommandInputs &in) {
    const QString link = checkedLink(in.link);
    const DownloadOptionsMapper &config = in.config;
    QString text =
        QStringLiteral(" --load-info-json ") + quote(jobFile(in, QStringLiteral("meta.info.json")));
    if (config.dlVideo) {
        // Best mp4 video with the best m4a audio, else the best single file; sorted by the
        // requested height first, then extension, then protocol.
        text += QStringLiteral(" -f ") + quote(QStringLiteral("bv*[ext=mp4]+ba[ext=m4a]/b")) +
                QStringLiteral(" -S ") +
                quote(QStringLiteral("+res:") + value(config.vSize) + QStringLiteral(",ext,proto"));
        text += QStringLiteral(" --recode-video ") + quote(valueOrNull(config.vFormat));
    } else {
        text += QStringLiteral(" -x --audio-format ") + quote(valueOrNull(config.aFormat));
        text += QStringLiteral(" --audio-quality ") + quote(value(config.aBitrate));
    }
    text += extrasOptions(config);
    text += QStringLiteral(" -o ") + quote(jobOutputTemplate(in, QStringLiteral("input.%(ext)s")));
    text += QStringLiteral(" --ffmpeg-location ") + quote(transcoderLocation(in));
    text += jsRuntimeOption();
    text += QLatin1Char(' ') + quote(link);
    text += QStringLiteral(" --no-playlist");
    return text;
}

QString buildCommandFormatAndCut(const CommandInputs &in) {
    const DownloadOptionsMapper &config = in.config;
    const QString &start = config.startTime;
    const QString &end = config.endTime;
    QString text;
    // The flags are looked at first, so time texts that do not matter are never parsed.
    const bool cut = config.useStartTime || config.useEndTime ||
                     (start != end && isStartTimeBeforeEndTime(start, end));
    if (cut) {
        // Before the input, so the transcoder seeks in the input instead of decoding up to S.
        text += QStringLiteral(" -ss ") + (config.useStartTime ? kNoTime : quoteIfNeeded(start));
        if (!config.useEndTime && end != kNoTime)
            text += QStringLiteral(" -to ") + quoteIfNeeded(end);
    }
    const QString x = extension(config);
    text += QStringLiteral(" -i ") + quote(jobFile(in, QStringLiteral("input.") + x));
    // All streams: the default choice of one per kind would drop subtitle tracks but one and a
    // cover; data tracks (a chapter text track) are left out, the chapters come along anyway.
    text += QStringLiteral(" -map 0 -dn");
    text += QStringLiteral(" -c copy");
    text += QLatin1Char(' ') + quote(jobFile(in, QStringLiteral("output.") + x));
    return text;
}

} // namespace command_builder
