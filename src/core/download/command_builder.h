#pragma once
// The argument texts of a download job's three commands: the downloader writing the metadata,
// the downloader fetching the media, the transcoder cutting and repackaging it. The job runner
// builds them once, stores them in the record and reruns the stored texts later, so their form
// is persisted data. Each text begins with a space and never holds the program path; run one
// with command_line::programArguments().
//
// The builders are pure: everything they read is in CommandInputs, including the path
// separator, so the texts for Windows can be produced and checked anywhere. A link that
// isDownloadableLink() refuses throws CommandLineError and never reaches a command.

#include "core/download/download_options_mapper.h"

#include <QChar>
#include <QString>

struct CommandInputs {
    qint64 track = 0; // the record id; names the job directory
    QString baseDir;  // the download folder, absolute, without trailing separator
    QString link;     // the record's url
    DownloadOptionsMapper config;
    QString resourceDirectory; // holds executable/ with the tools
    QChar separator = QLatin1Char('\\');
    // The transcoder the downloader should use. Empty: <resource>\executable\ffmpeg.exe.
    QString ffmpegLocation;
};

// The inputs of a job on this machine: the platform's separator, resource directory and the
// transcoder that will really run (off Windows it may be the one found on PATH).
CommandInputs commandInputsFor(qint64 track, const QString &baseDir, const QString &link,
                               const DownloadOptionsMapper &config);

namespace command_builder {

// The transcoder the download command points the downloader at: `in.ffmpegLocation`, else
// <resource>\executable\ffmpeg.exe.
QString transcoderLocation(const CommandInputs &in);

// " --skip-download --write-info-json "<link>" -o "<N>\meta.%(ext)s" --no-playlist"
// The output path is relative to the working directory, which must be the download folder.
QString buildCommandInfo(const CommandInputs &in);

// " --load-info-json "<B>\<N>\meta.info.json"", then the video format selection and
// recoding or the audio extraction, what goes into the file besides the media (subtitles,
// chapters, tags, the cover, sponsor segments), the output template, the transcoder location,
// the link and " --no-playlist".
QString buildCommandDownload(const CommandInputs &in);

// The optional cut (" -ss <S>" and " -to <E>", unquoted time texts) before the input, then
// " -i "<B>\<N>\input.<X>" -map 0 -dn -c copy "<B>\<N>\output.<X>"". Throws TimeFormatError when
// the cut decision needs a time text that cannot be read.
QString buildCommandFormatAndCut(const CommandInputs &in);

} // namespace command_builder
