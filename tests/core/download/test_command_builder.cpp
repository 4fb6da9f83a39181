/*
 * Checks three things against each other: the command texts built from a set of download options,
 * the tokenizer that splits such a text into arguments, and the checker that turns a stored text
 * into the arguments a tool is run with. Inputs come from one fixed Windows-style machine, so the
 * expected texts hold on any platform; a single test takes its inputs from the machine it runs on.
 * Options go through a builder to a text, then through split, programArguments or toolArguments to
 * a list that is compared element by element. Refusal is expected as an exception, not as an empty
 * result.
 */
#include "core/download/command_builder.h"
#include "core/download/command_line.h"
#include "core/files/platform.h"
#include "core/util/time_utils.h"

#include "support/environment.h"

#include <QTest>

// QTest keeps table values in QVariant, so addColumn and QFETCH with this type need it declared as
// a metatype. The macro has to stand at global scope and before the first use.
Q_DECLARE_METATYPE(DownloadOptionsMapper)

using namespace command_builder;
using command_line::split;

namespace {
// The "&" and the "list" parameter make this a link that must travel as one quoted argument; the
// expected commands also carry --no-playlist.
const QString kLink = QStringLiteral("https://www.youtube.com/watch?v=abc&list=PL1");

// The Windows machine of the examples: resource directory C:\R, download folder C:\B, record 7.
CommandInputs windowsInputs(const DownloadOptionsMapper &config = {}, const QString &link = kLink) {
    // The separator is given outright instead of being taken from the platform, so paths come out
    // as C:\B\7\... wherever the tests run. With the default options the commands are for an mp4
    // at 720, uncut.
    CommandInputs in;
    in.track = 7;
    in.baseDir = QStringLiteral("C:\\B");
    in.link = link;
    in.config = config;
    in.resourceDirectory = QStringLiteral("C:\\R");
    in.separator = QLatin1Char('\\');
    return in;
}

// Values that must come back from a command text exactly as they went in.
QStringList hostileValues() {
    // The hard cases are backslashes before a quote or at the very end, where the closing quote
    // could be swallowed, the empty string, which must stay an argument, and "%", which doubles in
    // output templates. A NUL is not in the list because programArguments refuses it.
    return {
        QStringLiteral("plain"),
        QStringLiteral("with space"),
        QStringLiteral("a \"quoted\" word"),
        QStringLiteral("\""),
        QStringLiteral("\"\""),
        QStringLiteral("\\"),
        QStringLiteral("\\\""),
        QStringLiteral("C:\\dir\\"),
        QStringLiteral("C:\\dir\\\\"),
        QStringLiteral("\\\\server\\share\\"),
        QStringLiteral("tail\\\" -o x"),
        QStringLiteral("-rf"),
        QStringLiteral("--exec=rm -rf ~"),
        QStringLiteral("видео 動画 🎬"),
        QString(),
        QStringLiteral(" "),
        QStringLiteral("\t"),
        QStringLiteral("line\nbreak\r\n"),
        QStringLiteral(" leading and trailing "),
        QStringLiteral("%(title)s & | > < ; $HOME `x`"),
    };
}

// A failing QCOMPARE returns only from this helper: the test is recorded as failed, but the
// calling slot runs on with its next statement.
void checkCut(const DownloadOptionsMapper &config, const QStringList &expected) {
    QCOMPARE(split(buildCommandFormatAndCut(windowsInputs(config))), expected);
}
} // namespace

// A slot named with the suffix _data fills the table for the slot of the same name, which QTest
// then runs once per row; renaming one without the other breaks the pair.
class TestCommandBuilder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the builder writes, for every option it knows and with cuts, is what the stored-text
    // check lets through (the refusals are in the job's tests).
    void everyBuiltCommandPassesTheStoredTextCheck() {
        using command_line::Tool;
        // One list gathers all option sets so that a single loop at the end puts each through all
        // three builders.
        QList<DownloadOptionsMapper> configs;
        // Every size is paired with every format, since size goes into the sort option and format
        // into the selection and recode options. A value added to either enumeration's list is
        // covered without a change here.
        for (VideoSize size : allVideoSizes())
            for (VideoFormat format : allVideoFormats())
                configs.append(DownloadOptionsMapper{}.set(
                    {.dlVideo = true, .dlAudio = false, .vSize = size, .vFormat = format}));
        // The same product for sound alone, where bitrate and format are the varying parts.
        for (AudioBitrate bitrate : allAudioBitrates())
            for (AudioFormat format : allAudioFormats())
                configs.append(DownloadOptionsMapper{}.set(
                    {.dlVideo = false, .dlAudio = true, .aBitrate = bitrate, .aFormat = format}));
        // Subtitles, automatic captions and sponsor segments in every combination the form and
        // the settings give.
        for (VideoFormat format : allVideoFormats())
            for (SubtitleMode mode : {SubtitleMode::embed, SubtitleMode::beside}) {
                // Not const, because the sponsor choice is assigned to the field afterwards and
                // not passed through set(). The codes cover a plain language, one with a region
                // and one with a script.
                DownloadOptionsMapper withExtras = DownloadOptionsMapper{}.set(
                    {.vFormat = format,
                     .subtitleLanguages = QStringList{"en", "pt-BR", "zh-Hans"},
                     .autoCaptions = true,
                     .subtitleMode = mode});
                // Both actions occur with two categories each, so the mark and the remove option
                // are each written with a comma-separated list that the checker has to accept.
                withExtras.sponsor = media_extras::SponsorChoice::fromText(
                    "sponsor=mark,intro=remove,music_offtopic=mark,filler=remove");
                configs.append(withExtras);
            }
        // A false flag means that the written time counts; true would mean the media's own start
        // or end. With both false and the start before the end, this set yields both -ss and -to.
        configs.append(DownloadOptionsMapper{}.set({.startTime = "00:01:02",
                                                    .endTime = "01:00:00",
                                                    .useStartTime = false,
                                                    .useEndTime = false}));
        // The run's paths are the very ones windowsInputs leads to: C:\B plus record 7, and
        // ffmpeg.exe below C:\R. Replacing the stored paths by the run's own therefore changes
        // nothing, which is what allows the comparison with a plain split below.
        command_line::JobPaths paths;
        paths.track = 7;
        paths.directory = QStringLiteral("C:\\B\\7");
        paths.separator = QLatin1Char('\\');
        paths.transcoder = QStringLiteral("C:\\R\\executable\\ffmpeg.exe");
        // The path after --ffmpeg-location must be one of these, so the one the builder writes has
        // to be listed.
        paths.transcoderLocations = {paths.transcoder};
        for (const DownloadOptionsMapper &config : configs) {
            const CommandInputs in = windowsInputs(config);
            // Two failures are caught at once: a refusal throws and ends the test, and an argument
            // altered on the way shows up as a difference from split.
            QCOMPARE(command_line::toolArguments(Tool::downloader, buildCommandInfo(in), paths),
                     split(buildCommandInfo(in)));
            QCOMPARE(command_line::toolArguments(Tool::downloader, buildCommandDownload(in), paths),
                     split(buildCommandDownload(in)));
            QCOMPARE(
                command_line::toolArguments(Tool::transcoder, buildCommandFormatAndCut(in), paths),
                split(buildCommandFormatAndCut(in)));
        }
    }

    // The paths of a stored text are the builder's for this record, or the text is refused;
    // those that pass reach the tools as this run's own paths, whatever folder the text was
    // written for (an earlier download folder, "<id>" when the run works in "<id>_1").
    void storedPathsAreTheBuildersOrRefused_data() {
        QTest::addColumn<int>("tool"); // 0 downloader, 1 transcoder
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected"); // empty: refused
        // Quoted as in a stored text; the expected lists hold the link without quotes.
        const QString link = QStringLiteral("\"http://127.0.0.1:9/v\"");
        // One of the accepted transcoder locations, yet not the one this run uses, so the expected
        // list shows /usr/bin/ffmpeg in its place.
        const QString ff = QStringLiteral("\"/r/executable/ffmpeg\"");
        const QStringList tail{"--ffmpeg-location", "/usr/bin/ffmpeg", "http://127.0.0.1:9/v"};
        // A relative output stays relative, as the command runs in the download folder; only the
        // directory name changes, from 7 to 7_1.
        QTest::newRow("info, relative")
            << 0 << " --skip-download " + link + " -o \"7/meta.%(ext)s\""
            << QStringList{"--skip-download", "http://127.0.0.1:9/v", "-o", "7_1/meta.%(ext)s"};
        // The run's directory /b%/7_1 shows the difference between the two kinds of path:
        // --load-info-json takes a plain path and keeps the single "%", while -o is a template, so
        // its directory is written /b%%/7_1 and only %(ext)s remains a field.
        QTest::newRow("download, an earlier download folder")
            << 0
            << " --load-info-json \"/old/7/meta.info.json\" -o \"/old/7/input.%(ext)s\" "
               "--ffmpeg-location " +
                   ff + " " + link
            << QStringList{"--load-info-json", "/b%/7_1/meta.info.json", "-o",
                           "/b%%/7_1/input.%(ext)s"} +
                   tail;
        // Backslashes in the stored path are understood as separators too; the result is written
        // with the run's own.
        QTest::newRow("download, written on Windows")
            << 0 << " --load-info-json \"C:\\B\\7\\meta.info.json\" " + link
            << QStringList{"--load-info-json", "/b%/7_1/meta.info.json", "http://127.0.0.1:9/v"};
        // Here the input and the trailing output are the paths to replace. The webm extension is
        // kept from the text, times pass unchanged, and "%" is not doubled because these are no
        // templates.
        QTest::newRow("cut")
            << 1 << " -ss 00:00:01 -i \"/old/7/input.webm\" -c copy \"/old/7/output.webm\""
            << QStringList{"-ss",  "00:00:01",           "-i", "/b%/7_1/input.webm", "-c",
                           "copy", "/b%/7_1/output.webm"};
        // Each text departs from the builder's form in its path: the file name, an extra template
        // field, the record number, the directory, a climb through "..", a relative path with a
        // folder too many, or a program outside the accepted locations. The climbing path does end
        // in 7/input.%(ext)s, so comparing only the last two parts would let it through.
        const QList<std::pair<const char *, QString>> refused{
            {"-o to another name", " -o \"7/notes.txt\" " + link},
            {"-o with a template field", " -o \"/b/7/%(title)s.%(ext)s\" " + link},
            {"-o of another record", " -o \"/b/8/input.%(ext)s\" " + link},
            {"-o outside any job directory", " -o \"/home/u/.bashrc\" " + link},
            {"-o climbing out", " -o \"/b/7/../../7/input.%(ext)s\" " + link},
            {"-o relative and deeper", " -o \"x/7/input.%(ext)s\" " + link},
            {"--load-info-json elsewhere", " --load-info-json \"/etc/7/passwd\" " + link},
            {"--ffmpeg-location another program",
             " --ffmpeg-location \"/tmp/evil/executable/ffmpeg\" " + link},
        };
        for (const auto &[name, text] : refused)
            QTest::newRow(name) << 0 << text << QStringList{};
        // Accepted although the folder is foreign: record directory and file name fit, and the
        // folder before them is discarded. /etc/7/input.mp4 reaches the tool as /b%/7_1/input.mp4.
        QTest::newRow("-i elsewhere")
            << 1 << " -i \"/etc/7/input.mp4\" -c copy \"/b/7/output.mp4\""
            << QStringList{"-i", "/b%/7_1/input.mp4", "-c", "copy", "/b%/7_1/output.mp4"};
        // The record directory fits, but the only input name the builder writes is "input".
        QTest::newRow("-i of another name")
            << 1 << " -i \"/b/7/secret.mp4\" -c copy \"/b/7/output.mp4\"" << QStringList{};
        QTest::newRow("output elsewhere")
            << 1 << " -i \"/b/7/input.mp4\" -c copy \"/home/u/video.mp4\"" << QStringList{};
        // Directory and name both fit here; the extension alone decides, as sh is no format the
        // builder writes.
        QTest::newRow("output of an odd format")
            << 1 << " -i \"/b/7/input.mp4\" -c copy \"/b/7/output.sh\"" << QStringList{};
    }
    void storedPathsAreTheBuildersOrRefused() {
        QFETCH(int, tool);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        // Stored paths are matched against record 7, while the results are placed in 7_1: the
        // number and the directory name are separate inputs and need not agree.
        command_line::JobPaths paths;
        paths.track = 7;
        paths.directory = QStringLiteral("/b%/7_1");
        paths.transcoder = QStringLiteral("/usr/bin/ffmpeg");
        paths.transcoderLocations = {QStringLiteral("/r/executable/ffmpeg"), paths.transcoder};
        const auto which =
            tool == 0 ? command_line::Tool::downloader : command_line::Tool::transcoder;
        // An empty expected list stands for a refusal, so this table cannot describe a text that
        // is accepted and yields no arguments.
        if (expected.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(CommandLineError,
                                     command_line::toolArguments(which, text, paths));
            return;
        }
        QCOMPARE(command_line::toolArguments(which, text, paths), expected);
    }

    // The stored texts keep this exact form: records written earlier are rerun from them.
    void storedTextForm() {
        // Without set times the cut would be just "-ss 00:00:00"; these give the longest form,
        // with both ends.
        const DownloadOptionsMapper cut = DownloadOptionsMapper{}.set({.startTime = "00:01:00",
                                                                       .endTime = "00:02:00",
                                                                       .useStartTime = false,
                                                                       .useEndTime = false});
        // The raw text is compared, not its arguments, so quoting and spacing are pinned as well.
        // The leading space belongs to the form: the text is put straight after the program's
        // name.
        QCOMPARE(buildCommandInfo(windowsInputs()),
                 QStringLiteral(" --skip-download --write-info-json \"") + kLink +
                     QStringLiteral("\" -o \"7\\meta.%(ext)s\" --no-playlist"));
        QCOMPARE(buildCommandDownload(windowsInputs()),
                 QStringLiteral(" --load-info-json \"C:\\B\\7\\meta.info.json\" -f "
                                "\"bv*[ext=mp4]+ba[ext=m4a]/b\" -S \"+res:720,ext,proto\" "
                                "--recode-video \"mp4\" --embed-metadata --embed-chapters "
                                "--embed-thumbnail -o \"C:\\B\\7\\input.%(ext)s\" "
                                "--ffmpeg-location \"C:\\R\\executable\\ffmpeg.exe\" \"") +
                     kLink + QStringLiteral("\" --no-playlist"));
        // Both times stand before -i and so apply to the input; -map 0 takes all its streams, -dn
        // leaves out data streams, and -c copy avoids encoding again.
        QCOMPARE(buildCommandFormatAndCut(windowsInputs(cut)),
                 QStringLiteral(" -ss 00:01:00 -to 00:02:00 -i \"C:\\B\\7\\input.mp4\" -map 0 -dn "
                                "-c copy "
                                "\"C:\\B\\7\\output.mp4\""));
    }

    void metadataCommand() {
        // Unlike split, programArguments also refuses quoted values that start with "-", so this
        // shows that the builder's text passes that check too.
        const QStringList args = command_line::programArguments(buildCommandInfo(windowsInputs()));
        // The output path is relative: it lands in the job directory only because the command
        // runs in the download folder.
        QCOMPARE(args, QStringList({"--skip-download", "--write-info-json", kLink, "-o",
                                    "7\\meta.%(ext)s", "--no-playlist"}));
    }

    void downloadCommandForVideoAndAudio() {
        // Only the size is set; v1080p turns up as "+res:1080", and the rest are defaults.
        const DownloadOptionsMapper video =
            DownloadOptionsMapper{}.set({.vSize = VideoSize::v1080p});
        QCOMPARE(
            command_line::programArguments(buildCommandDownload(windowsInputs(video))),
            QStringList({"--load-info-json", "C:\\B\\7\\meta.info.json", "-f",
                         "bv*[ext=mp4]+ba[ext=m4a]/b", "-S", "+res:1080,ext,proto",
                         "--recode-video", "mp4", "--embed-metadata", "--embed-chapters",
                         "--embed-thumbnail", "-o", "C:\\B\\7\\input.%(ext)s", "--ffmpeg-location",
                         "C:\\R\\executable\\ffmpeg.exe", kLink, "--no-playlist"}));

        // set() returns a changed copy, so the video size is still in these options. It leaves no
        // trace in the command: with dlVideo false, -x and the audio options replace -f, -S and
        // --recode-video.
        const DownloadOptionsMapper audio = video.set(
            {.dlVideo = false, .aBitrate = AudioBitrate::a192k, .aFormat = AudioFormat::mp3});
        const QStringList args =
            command_line::programArguments(buildCommandDownload(windowsInputs(audio)));
        QCOMPARE(args, QStringList({"--load-info-json", "C:\\B\\7\\meta.info.json", "-x",
                                    "--audio-format", "mp3", "--audio-quality", "192k",
                                    "--embed-metadata", "--embed-thumbnail", "--convert-thumbnails",
                                    "png", "--ppa", command_line::kSquareCoverArguments, "-o",
                                    "C:\\B\\7\\input.%(ext)s", "--ffmpeg-location",
                                    "C:\\R\\executable\\ffmpeg.exe", kLink, "--no-playlist"}));

        // A format missing for the chosen mode is written as null.
        const DownloadOptionsMapper noFormat = video.set({.dlVideo = false});
        QVERIFY(split(buildCommandDownload(windowsInputs(noFormat))).contains("null"));
    }

    // What the download asks for besides the media, by format and choice.
    void extrasOptions_data() {
        QTest::addColumn<DownloadOptionsMapper>("config");
        QTest::addColumn<QStringList>("extras");
        // The rows below vary this base through copies, so each differs from plain mp4 only in
        // what it names.
        const DownloadOptionsMapper mp4 =
            DownloadOptionsMapper{}.set({.vFormat = VideoFormat::mp4});
        const QStringList chaptersAndCover{"--embed-metadata", "--embed-chapters",
                                           "--embed-thumbnail"};
        QTest::newRow("mp4, no subtitles") << mp4 << chaptersAndCover;
        // No mode is given, so this also fixes embedding as the default.
        QTest::newRow("mp4, subtitles embedded")
            << mp4.set({.subtitleLanguages = QStringList{"en"}})
            << QStringList{"--write-subs", "--sub-langs", "en", "--embed-subs"} + chaptersAndCover;
        // With the files kept beside the video, --embed-subs is absent; --write-auto-subs comes on
        // top of --write-subs, and the languages are joined by commas in their given order.
        QTest::newRow("mp4, automatic captions beside")
            << mp4.set({.subtitleLanguages = QStringList{"de", "en"},
                        .autoCaptions = true,
                        .subtitleMode = SubtitleMode::beside})
            << QStringList{"--write-subs", "--write-auto-subs", "--sub-langs", "de,en"} +
                   chaptersAndCover;
        QTest::newRow("webm takes no cover")
            << mp4.set({.vFormat = VideoFormat::webm, .subtitleLanguages = QStringList{"fr"}})
            << QStringList{"--write-subs", "--sub-langs",      "fr",
                           "--embed-subs", "--embed-metadata", "--embed-chapters"};
        // The mode is still the default, embed, but avi overrides it: the subtitles are downloaded
        // and not embedded, and tags and cover are dropped as well.
        QTest::newRow("avi: subtitles only beside, no chapters")
            << mp4.set({.vFormat = VideoFormat::avi, .subtitleLanguages = QStringList{"fr"}})
            << QStringList{"--write-subs", "--sub-langs", "fr"};
        // Neither entry passes as a language code, so the list ends up empty and even --write-subs
        // is left out. With flv nothing else is added either.
        QTest::newRow("a language that is no code is left out")
            << mp4.set({.vFormat = VideoFormat::flv,
                        .subtitleLanguages = QStringList{"en;--exec", "-x"}})
            << QStringList{};
        // The language set here must have no effect, since subtitles belong to video downloads
        // only.
        QTest::newRow("audio m4a: tags and square cover")
            << DownloadOptionsMapper{}.set({.dlVideo = false,
                                            .aFormat = AudioFormat::m4a,
                                            .subtitleLanguages = QStringList{"en"}})
            << QStringList{"--embed-metadata",
                           "--embed-thumbnail",
                           "--convert-thumbnails",
                           "png",
                           "--ppa",
                           command_line::kSquareCoverArguments};
        QTest::newRow("audio wav: nothing")
            << DownloadOptionsMapper{}.set({.dlVideo = false, .aFormat = AudioFormat::wav})
            << QStringList{};
        // avi adds no extras of its own, so the expected list holds the sponsor options alone.
        DownloadOptionsMapper sponsor = mp4.set({.vFormat = VideoFormat::avi});
        sponsor.sponsor = media_extras::SponsorChoice::fromText(
            "outro=remove,sponsor=mark,selfpromo=mark,bogus=mark,intro=nothing");
        // Categories are grouped by action into one option each; "bogus=mark" and "intro=nothing"
        // leave nothing in the command.
        QTest::newRow("sponsor segments marked and removed")
            << sponsor
            << QStringList{"--sponsorblock-mark", "sponsor,selfpromo", "--sponsorblock-remove",
                           "outro"};
    }

    void extrasOptions() {
        QFETCH(DownloadOptionsMapper, config);
        QFETCH(QStringList, extras);
        QStringList args = split(buildCommandDownload(windowsInputs(config)));
        // Between the format part and the output template.
        const qsizetype from = args.indexOf(config.dlVideo ? "--recode-video" : "--audio-quality");
        const qsizetype to = args.indexOf("-o");
        // indexOf gives -1 for a missing option, and the slice below would then cover the wrong
        // part.
        QVERIFY(from > 0 && to > from);
        // The 2 skips the format option and its value. For plain mp4, --recode-video is at 6 and
        // -o at 11, so mid(8, 3) gives the tags, chapters and cover options.
        QCOMPARE(args.mid(from + 2, to - from - 2), extras);
    }

    // The checker lets through what the builder writes for these options and nothing more.
    void storedTextsWithOtherValuesAreRefused_data() {
        QTest::addColumn<QString>("text");
        // Output and link are valid for record 7, so a refusal can only come from the option in
        // front.
        const QString tail = QStringLiteral(" -o \"/b/7/input.%(ext)s\" \"http://127.0.0.1:9/v\"");
        QTest::newRow("language list with a separator")
            << QStringLiteral(" --write-subs --sub-langs \"en;rm\"") + tail;
        // A quoted stretch touching an unquoted one makes a single argument, here all,-live_chat,
        // which is no list of language codes.
        QTest::newRow("all languages") << QStringLiteral(" --sub-langs \"all\",-live_chat") + tail;
        QTest::newRow("another post-processor")
            << QStringLiteral(" --ppa \"Exec:rm -rf ~\"") + tail;
        // The builder writes png only, so the value is refused although the option is known.
        QTest::newRow("thumbnail format") << QStringLiteral(" --convert-thumbnails \"jpg\"") + tail;
        QTest::newRow("unknown category") << QStringLiteral(" --sponsorblock-mark \"all\"") + tail;
        // Here the option itself is one the builder does not write, whatever its value.
        QTest::newRow("sponsor api") << QStringLiteral(" --sponsorblock-api \"http://x\"") + tail;
    }

    void storedTextsWithOtherValuesAreRefused() {
        QFETCH(QString, text);
        command_line::JobPaths paths;
        paths.track = 7;
        paths.directory = QStringLiteral("/b/7");
        QVERIFY_THROWS_EXCEPTION(
            CommandLineError,
            command_line::toolArguments(command_line::Tool::downloader, text, paths));
    }

    void cutCommand_data() {
        // True means "from the media's start", and for the next column "to the media's end", which
        // leaves the matching time text unused.
        QTest::addColumn<bool>("useStart");
        QTest::addColumn<bool>("useEnd");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("cut");
        QTest::newRow("whole media") << true << true << "00:00:00"
                                     << "00:00:00" << QStringList({"-ss", "00:00:00"});
        QTest::newRow("from a time to the end") << false << true << "00:01:00"
                                                << "00:00:00" << QStringList({"-ss", "00:01:00"});
        QTest::newRow("from the start to a time")
            << true << false << "00:00:00"
            << "00:02:00" << QStringList({"-ss", "00:00:00", "-to", "00:02:00"});
        QTest::newRow("between two times")
            << false << false << "00:01:00"
            << "00:02:00" << QStringList({"-ss", "00:01:00", "-to", "00:02:00"});
        // The written 00:05:00 is ignored because the flag is true; the end, whose flag is false,
        // still counts.
        QTest::newRow("start flag wins over the start time")
            << true << false << "00:05:00"
            << "00:06:00" << QStringList({"-ss", "00:00:00", "-to", "00:06:00"});
        // With both flags false the times decide, and a range from zero to zero is no cut at all:
        // not even -ss is written.
        QTest::newRow("no end flag but end 00:00:00") << false << false << "00:00:00"
                                                      << "00:00:00" << QStringList();
        // An end of 00:00:00 counts as no end, so -to is left out while the flag for the start
        // still gives -ss.
        QTest::newRow("to the end without end time")
            << true << false << "00:00:00"
            << "00:00:00" << QStringList({"-ss", "00:00:00"});
        // An empty range is treated like a missing one, as is the reversed range in the next row:
        // both give the whole media without -ss or -to.
        QTest::newRow("equal times, no flags") << false << false << "00:01:00"
                                               << "00:01:00" << QStringList();
        QTest::newRow("start after end, no flags") << false << false << "00:03:00"
                                                   << "00:02:00" << QStringList();
    }

    void cutCommand() {
        QFETCH(bool, useStart);
        QFETCH(bool, useEnd);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, cut);
        const DownloadOptionsMapper config = DownloadOptionsMapper{}.set(
            {.startTime = start, .endTime = end, .useStartTime = useStart, .useEndTime = useEnd});
        // Whatever the cut, the part from -i onwards stays the same; the cut only goes in front of
        // it.
        checkCut(config, cut + QStringList({"-i", "C:\\B\\7\\input.mp4", "-map", "0", "-dn", "-c",
                                            "copy", "C:\\B\\7\\output.mp4"}));
    }

    void cutCommandUsesTheAudioExtension() {
        // No times are set, and the default flags yield "-ss 00:00:00" without an end. The
        // extension follows the audio format on both the input and the output.
        const DownloadOptionsMapper audio =
            DownloadOptionsMapper{}.set({.dlVideo = false, .aFormat = AudioFormat::m4a});
        checkCut(audio, {"-ss", "00:00:00", "-i", "C:\\B\\7\\input.m4a", "-map", "0", "-dn", "-c",
                         "copy", "C:\\B\\7\\output.m4a"});
        // Unreadable times only matter when the flags leave the decision to them.
        const DownloadOptionsMapper bad = DownloadOptionsMapper{}.set(
            {.startTime = "soon", .endTime = "later", .useStartTime = false, .useEndTime = false});
        // The times are parsed only when both flags are false, because start and end must then be
        // compared. With one flag true the other text is written as it is, which
        // valuesSurviveBuildAndSplit relies on.
        QVERIFY_THROWS_EXCEPTION(TimeFormatError, buildCommandFormatAndCut(windowsInputs(bad)));
    }

    void quotedValuesSurviveTheTokenizer() {
        for (const QString &v : hostileValues()) {
            for (const QString &written :
                 {command_line::quote(v), command_line::quoteIfNeeded(v)}) {
                // The options on both sides act as guards: if the value's quoting ended too early
                // or too late, "-a" or "-b" would be split or swallowed.
                const QString text = QStringLiteral(" -a ") + written + QStringLiteral(" -b");
                QCOMPARE(split(text), QStringList({"-a", v, "-b"}));
                // Two values side by side stay two.
                QCOMPARE(split(written + QLatin1Char(' ') + written), QStringList({v, v}));
            }
        }
    }

    void valuesSurviveBuildAndSplit() {
        for (const QString &v : hostileValues()) {
            // The value goes at the end of the link, next to the closing quote, where a trailing
            // backslash matters most; the https start keeps the link acceptable.
            CommandInputs in = windowsInputs({}, kLink + QStringLiteral("&x=") + v);
            in.baseDir = QStringLiteral("C:\\B ") + v;
            in.resourceDirectory = QStringLiteral("D:\\") + v;
            const QStringList info = split(buildCommandInfo(in));
            // The count shows that no value broke into several arguments or merged with its
            // neighbour; the positions checked below depend on it.
            QCOMPARE(info.size(), 6);
            QCOMPARE(info.at(2), in.link);

            const QStringList download = split(buildCommandDownload(in));
            // The video defaults add tags, chapters and the cover (three options).
            QCOMPARE(download.size(), 17);
            // This is a plain path, so a "%" in the folder stays single. In the output template
            // further on, "C:\B %(title)s" has to become "C:\B %%(title)s", or the downloader
            // would fill in the field.
            QCOMPARE(download.at(1), in.baseDir + "\\7\\meta.info.json");
            // The output path is a template of the downloader: a literal % is written as %%.
            QCOMPARE(download.at(12),
                     QString(in.baseDir).replace("%", "%%") + "\\7\\input.%(ext)s");
            QCOMPARE(download.at(14), in.resourceDirectory + "\\executable\\ffmpeg.exe");
            QCOMPARE(download.at(15), in.link);

            // Time texts: hostile start with the end open, hostile end from the start.
            in.config = DownloadOptionsMapper{}.set(
                {.startTime = v, .useStartTime = false, .useEndTime = true});
            const QStringList fromV = split(buildCommandFormatAndCut(in));
            // The open end keeps the start from being parsed, so even text that is no time arrives
            // unchanged.
            QCOMPARE(fromV.mid(0, 3), QStringList({"-ss", v, "-i"}));
            QCOMPARE(fromV.last(), in.baseDir + "\\7\\output.mp4");
            // An end of 00:00:00 means no end and would drop -to, so the expected list would not
            // apply to it.
            if (v != QStringLiteral("00:00:00")) {
                in.config = DownloadOptionsMapper{}.set(
                    {.endTime = v, .useStartTime = true, .useEndTime = false});
                QCOMPARE(split(buildCommandFormatAndCut(in)).mid(0, 5),
                         QStringList({"-ss", "00:00:00", "-to", v, "-i"}));
            }
        }
    }

    void tokenizerReadsWindowsCommandLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("arguments");
        // Spaces, tabs and line ends all separate, and a run of them counts once; leading and
        // trailing ones produce no empty arguments.
        QTest::newRow("runs of separators") << "  a \t b\r\n c  " << QStringList({"a", "b", "c"});
        // Quotes make an argument even with nothing between them, which is how an empty value
        // survives.
        QTest::newRow("empty quoted") << " \"\" x" << QStringList({"", "x"});
        QTest::newRow("touching stretches") << "a\"b c\"d" << QStringList({"ab cd"});
        // Backslashes are literal unless a quote follows, so doubled ones in a path or at the
        // start of a share name are kept.
        QTest::newRow("backslashes not before a quote")
            << "C:\\B\\\\x \"\\\\srv\\s\"" << QStringList({"C:\\B\\\\x", "\\\\srv\\s"});
        QTest::newRow("escaped quote") << "\\\"a" << QStringList({"\"a"});
        // Before a quote, each pair of backslashes gives one: two leave a single backslash and the
        // quote closes the stretch. A single backslash would make the quote part of the value
        // instead.
        QTest::newRow("even backslashes before a closing quote")
            << "\"a\\\\\" b" << QStringList({"a\\", "b"});
        QTest::newRow("nothing") << "   " << QStringList();
    }

    void tokenizerReadsWindowsCommandLines() {
        QFETCH(QString, text);
        // QTEST fetches the expected value from the column named here, so the name must match the
        // one in the table.
        QTEST(split(text), "arguments");
    }

    void linksThatCouldBeOptionsAreRefused() {
        for (const char *link : {"-o", "--exec=calc.exe", "ftp://example.test/v", "example.test/v",
                                 "", " https://example.test/v", "\"https://example.test/v\""}) {
            // The link is judged exactly as given, so a leading space or a surrounding quote is
            // refused like a missing or different scheme. Both builders that write a link have to
            // do this on their own.
            QVERIFY_THROWS_EXCEPTION(CommandLineError,
                                     buildCommandInfo(windowsInputs({}, QString(link))));
            QVERIFY_THROWS_EXCEPTION(CommandLineError,
                                     buildCommandDownload(windowsInputs({}, QString(link))));
        }
        // Stored texts are checked again before they run: a quoted value never starts with "-".
        for (const char *stored : {" --skip-download \"--exec=calc.exe\" --no-playlist",
                                   " -i \"-y\" out", " \"a\" \"--x\"\"\"", " \"https://x/v"}) {
            // The last text is refused for its unclosed quote, the others for a quoted value that
            // begins with "-". In the third, the extra pair of quotes after --x does not hide
            // that.
            QVERIFY_THROWS_EXCEPTION(CommandLineError,
                                     command_line::programArguments(QString(stored)));
        }
        // The NUL is appended as a QChar between two literals. In a program's argument it would
        // end the string early, so the tool would see less than was checked.
        QVERIFY_THROWS_EXCEPTION(CommandLineError,
                                 command_line::programArguments(QStringLiteral(" \"a") + QChar(0) +
                                                                QStringLiteral("b\"")));
        // Options themselves are written unquoted and pass.
        QCOMPARE(command_line::programArguments(" -x --audio-format \"mp3\""),
                 QStringList({"-x", "--audio-format", "mp3"}));
    }

    void inputsOfThisMachine() {
        TestEnvironment environment;
        // The space in the folder name makes correct quoting necessary on every platform.
        const QString base = environment.documentsDirectory() + QStringLiteral("/Reel vault");
        const CommandInputs in = commandInputsFor(3, base, kLink, {});
        QCOMPARE(in.separator, platform::pathSeparator());
        const QStringList args = command_line::programArguments(buildCommandDownload(in));
        // The base folder is expected in native separators, although it was passed in with forward
        // slashes.
        QCOMPARE(args.at(1), QDir::toNativeSeparators(base) + platform::pathSeparator() + "3" +
                                 platform::pathSeparator() + "meta.info.json");
        const qsizetype location = args.indexOf("--ffmpeg-location");
        // Without this check a missing option would give -1, and at(location + 1) would silently
        // compare the first argument.
        QVERIFY(location > 0);
        QCOMPARE(args.at(location + 1), platform::isWindows()
                                            ? platform::installedToolPath("ffmpeg.exe")
                                            : platform::ffmpegPath());
        // The program is quoted because its path has a space; the text follows unchanged, its own
        // leading space serving as the separator.
        QCOMPARE(command_line::commandLineForLog("/opt/yt dlp", " -v"),
                 QStringLiteral("\"/opt/yt dlp\" -v"));
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestCommandBuilder)
#include "test_command_builder.moc"
