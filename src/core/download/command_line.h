#pragma once
// The text form of a tool's arguments, as stored in a library record, and the one way back from
// that text to the argument list a process is started with. The command builder writes texts
// with quote()/quoteIfNeeded(); the job runner starts programs with programArguments().
//
// Quoting rule (the one Windows programs read their command line with):
//  - Arguments are separated by spaces, tabs, carriage returns or line feeds outside quotes.
//  - A stretch in double quotes belongs to the current argument without its quotes; "" is an
//    empty argument, and quoted and unquoted stretches that touch form one argument.
//  - Backslashes are literal unless they precede a double quote: 2n backslashes before " give
//    n backslashes and the quote opens or closes a stretch; 2n+1 give n backslashes and a
//    literal ". So quote() writes " inside a value as \" and doubles only the backslashes that
//    stand before a quote (also the last ones, before the closing quote).
// Ordinary values thus keep their plain form ("C:\B\7\meta.info.json"), and every value comes
// back unchanged, whatever it holds.
//
// An unterminated quote is an error here (Windows would let it run to the end).
//
// A value never becomes an option. The builder accepts only links that begin with http: or
// https: (isDownloadableLink), and programArguments() refuses (CommandLineError) a text in which
// an argument written in quotes begins with "-": every link and path is written in quotes and no
// option is, so a damaged or hand-edited stored text cannot slip an option in through a value.

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace command_line {

// The value in double quotes, escaped as described above.
QString quote(const QString &value);

// The value as it is when it needs no quotes (not empty; no white space, double quote or
// backslash); otherwise quote(value). Used for time texts, which are written unquoted.
QString quoteIfNeeded(const QString &value);

struct Token {
    QString value;
    bool quoted = false; // some part of it stood in double quotes
    bool operator==(const Token &) const = default;
};

// Splits a command text into its arguments. Throws CommandLineError on an unterminated quote.
QList<Token> tokenize(const QString &text);

// The argument values of tokenize().
QStringList split(const QString &text);

// The arguments to start a program with for a stored command text (the program path is never
// part of the text). Throws CommandLineError with a clear message when the text cannot be
// split, when a quoted argument begins with "-", or when an argument holds a NUL character.
QStringList programArguments(const QString &commandText);

// The downloader's post-processor arguments that crop a music cover to a square (the middle of
// a wide thumbnail), as the download command of an audio file carries them.
inline constexpr const char kSquareCoverArguments[] =
    "ThumbnailsConvertor+FFmpeg_o:-vf \"crop='min(iw,ih)':'min(iw,ih)'\"";

// The tools stored command texts are run with.
enum class Tool { downloader, transcoder };

// The paths a job's commands may name, and where they really go.
struct JobPaths {
    qint64 track = 0;  // the record id the texts name their job directory by
    QString directory; // the job directory this run works in (absolute)
    QChar separator = QLatin1Char('/');
    // The transcoder locations the downloader may be pointed at (the configured ones), and the
    // one it is given.
    QStringList transcoderLocations;
    QString transcoder;
};

// programArguments(), and then refused (CommandLineError, naming what is wrong) unless the
// arguments are exactly of the shape the command builder writes for `tool`: only its options,
// each with a value of the form it writes, and only its free arguments (the downloader's one web
// link, the transcoder's one output path). A stored or imported text cannot smuggle in another
// option (--exec, --batch-file, -f lavfi ...), quoted or not.
//
// Paths are the builder's too: each file of the job ("<id>/meta.%(ext)s", "<id>/meta.info.json",
// "<id>/input.%(ext)s", "input.<ext>", "output.<ext>") under the record's own id, relative or
// absolute, and --ffmpeg-location only one of `paths.transcoderLocations`. Anything else
// (another name, another id, a template field, "..") is refused. What the tools get is always
// the file in `paths.directory` (relative values stay relative to the download folder, the
// working directory) and `paths.transcoder`, whatever folder the text was written for: a
// stored text can name no other place to write or program to run.
QStringList toolArguments(Tool tool, const QString &commandText, const JobPaths &paths);

// The complete command line for debug output: the quoted program followed by the text.
QString commandLineForLog(const QString &program, const QString &commandText);

} // namespace command_line
