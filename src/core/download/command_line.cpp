/*
 * Writes and reads the command texts of a download job and checks a stored text before it is run.
 * What quote() escapes, tokenize() restores, and each token remembers whether it had quotes.
 * programArguments() turns the tokens into a plain argument list; toolArguments() starts from that
 * list and holds each token against a table of the options allowed for the tool. On the way it
 * replaces job file paths and the transcoder path with those of the current run. A text that does
 * not fit ends in a CommandLineError, not in a shortened list.
 */
#include "core/download/command_line.h"

#include "core/tools/tool_runtime.h"

#include "core/util/validate_link.h"

#include <QRegularExpression>

#include <optional>

namespace command_line {

namespace {

bool isSeparator(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

} // namespace

// Backslashes are counted and held back until the next character shows whether they need doubling.
// The value a\"b has one backslash before the quote, so three are written and the result is
// "a\\\"b". In C:\x the backslash stands before a letter and stays single.
QString quote(const QString &value) {
    QString out;
    out.reserve(value.size() + 2);
    out.append(QLatin1Char('"'));
    qsizetype backslashes = 0;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"')) {
            // Backslashes before a quote are doubled, then the quote itself is escaped.
            out.append(QString(backslashes * 2 + 1, QLatin1Char('\\')));
        } else {
            out.append(QString(backslashes, QLatin1Char('\\')));
        }
        backslashes = 0;
        out.append(c);
    }
    // Trailing backslashes stand before the closing quote and are doubled as well.
    out.append(QString(backslashes * 2, QLatin1Char('\\')));
    out.append(QLatin1Char('"'));
    return out;
}

QString quoteIfNeeded(const QString &value) {
    // An empty value without quotes would vanish between two spaces, so it is written as a pair of
    // quotes.
    if (value.isEmpty())
        return quote(value);
    for (const QChar c : value) {
        if (c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('\\') || c.isNull())
            return quote(value);
    }
    return value;
}

// Splits at white space outside quotes. Quotes may open in the middle of a token: a"b c"d is one
// token with the value ab cd, marked as quoted. An escaped quote is plain text and does not set
// that mark.
QList<Token> tokenize(const QString &text) {
    QList<Token> tokens;
    Token current;
    bool inToken = false;
    bool inQuotes = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            qsizetype run = 0;
            while (i + run < n && text.at(i + run) == QLatin1Char('\\'))
                ++run;
            // Tracked apart from the value, so that "" still yields a token although its value is
            // empty.
            inToken = true;
            // Backslashes are special only before a quote. Three of them and a quote give one
            // backslash and a literal quote; two and a quote give one backslash, and the quote
            // then opens or closes.
            if (i + run < n && text.at(i + run) == QLatin1Char('"')) {
                current.value.append(QString(run / 2, QLatin1Char('\\')));
                if (run % 2 == 1) {
                    current.value.append(QLatin1Char('"'));
                    i += run; // the escaped quote is consumed
                } else {
                    // The loop adds one more: with a run of 2 at position 5, i becomes 6 here and
                    // 7 in the next round, where the quote stands.
                    i += run - 1; // the quote is handled by the next round
                }
            } else {
                current.value.append(QString(run, QLatin1Char('\\')));
                i += run - 1;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            inToken = true;
            current.quoted = true;
            continue;
        }
        if (!inQuotes && isSeparator(c)) {
            if (inToken)
                tokens.append(std::exchange(current, Token{}));
            inToken = false;
            continue;
        }
        inToken = true;
        current.value.append(c);
    }
    if (inQuotes)
        throw CommandLineError(
            QStringLiteral("Damaged command text (a double quote is not closed): %1")
                .arg(text)
                .toStdString());
    if (inToken)
        tokens.append(current);
    return tokens;
}

// Gives the bare values without the refusals of programArguments(), and the quoted mark is lost.
QStringList split(const QString &text) {
    QStringList values;
    for (const Token &token : tokenize(text))
        values.append(token.value);
    return values;
}

QStringList programArguments(const QString &commandText) {
    QStringList arguments;
    for (const Token &token : tokenize(commandText)) {
        // The quotes are gone once the list is passed on, so the program could not tell a quoted
        // value such as "-x" from the option -x.
        if (token.quoted && token.value.startsWith(QLatin1Char('-')))
            throw CommandLineError(
                QStringLiteral("Refusing to run a command whose value could be read as an "
                               "option: %1")
                    .arg(token.value)
                    .toStdString());
        if (token.value.contains(QChar(0)))
            throw CommandLineError(
                QStringLiteral("Refusing to run a command with a NUL character in an argument")
                    .toStdString());
        arguments.append(token.value);
    }
    return arguments;
}

namespace {

// jobFile: a file of the job directory (the accepted names in `accepted`, '|'-separated; "<X>"
// stands for any of the formats); transcoder: --ffmpeg-location.
// jsRuntime: --js-runtimes, the managed runtime only.
enum class ValueKind { none, jobFile, transcoder, jsRuntime, time, fixed, pattern };

// One option the command builder writes: its name, whether and what value follows.
struct OptionRule {
    const char *name;
    ValueKind kind;
    // For fixed values, the accepted texts separated by '|'; for patterns, a regular expression.
    const char *accepted = "";
};

#define REELVAULT_SPONSOR_CATEGORY                                                                 \
    "(sponsor|intro|outro|selfpromo|interaction|preview|filler|music_offtopic)"
// One category and up to seven more after commas, so a list has one to eight names and is never
// empty.
constexpr const char *kSponsorCategoryList =
    REELVAULT_SPONSOR_CATEGORY "(," REELVAULT_SPONSOR_CATEGORY "){0,7}";
#undef REELVAULT_SPONSOR_CATEGORY

// "null" stands where the options held no format (the builder writes it so).
constexpr OptionRule kDownloaderOptions[] = {
    {"--skip-download", ValueKind::none},
    {"--write-info-json", ValueKind::none},
    {"--no-playlist", ValueKind::none},
    {"-x", ValueKind::none},
    {"-o", ValueKind::jobFile, "meta.%(ext)s|input.%(ext)s"},
    {"--load-info-json", ValueKind::jobFile, "meta.info.json"},
    {"--ffmpeg-location", ValueKind::transcoder},
    {"--js-runtimes", ValueKind::jsRuntime},
    {"-f", ValueKind::fixed, "bv*[ext=mp4]+ba[ext=m4a]/b"},
    {"-S", ValueKind::pattern, R"(\+res:[0-9]{1,5},ext,proto)"},
    {"--recode-video", ValueKind::fixed, "mp4|webm|mkv|avi|flv|null"},
    {"--audio-format", ValueKind::fixed, "mp3|m4a|wav|null"},
    {"--audio-quality", ValueKind::pattern, R"([0-9]{1,4}k)"},
    // Subtitles, chapters, cover art and tags, sponsor segments.
    {"--write-subs", ValueKind::none},
    {"--write-auto-subs", ValueKind::none},
    {"--sub-langs", ValueKind::pattern,
     R"([A-Za-z0-9][A-Za-z0-9_-]{0,34}(,[A-Za-z0-9][A-Za-z0-9_-]{0,34}){0,15})"},
    {"--embed-subs", ValueKind::none},
    {"--embed-metadata", ValueKind::none},
    {"--embed-chapters", ValueKind::none},
    {"--embed-thumbnail", ValueKind::none},
    {"--convert-thumbnails", ValueKind::fixed, "png"},
    {"--ppa", ValueKind::fixed, kSquareCoverArguments},
    {"--sponsorblock-mark", ValueKind::pattern, kSponsorCategoryList},
    {"--sponsorblock-remove", ValueKind::pattern, kSponsorCategoryList},
};

// Must cover each option buildCommandFormatAndCut() writes; toolArguments() refuses a text with an
// option that has no entry here.
constexpr OptionRule kTranscoderOptions[] = {
    {"-ss", ValueKind::time},
    {"-to", ValueKind::time},
    {"-i", ValueKind::jobFile, "input.<X>"},
    {"-c", ValueKind::fixed, "copy"},
    // Every stream of the input (subtitle tracks, a cover), without data tracks.
    {"-map", ValueKind::fixed, "0"},
    {"-dn", ValueKind::none},
};

// The name must match exactly, case included, so a joined form such as --name=value finds no rule.
// A null result makes toolArguments() refuse the text.
template <std::size_t N>
const OptionRule *findRule(const OptionRule (&rules)[N], const QString &name) {
    for (const OptionRule &rule : rules)
        if (name == QLatin1StringView(rule.name))
            return &rule;
    return nullptr;
}

// The formats a job file may carry as its extension ("null": the options held none).
const QStringList &fileFormats() {
    static const QStringList formats =
        QStringLiteral("mp4|webm|mkv|avi|flv|mp3|m4a|wav|null").split(QLatin1Char('|'));
    return formats;
}

bool nameFits(const QString &accepted, const QString &name) {
    for (const QString &pattern : accepted.split(QLatin1Char('|'))) {
        if (pattern == name)
            return true;
        if (pattern.endsWith(QLatin1StringView("<X>"))) {
            // For "input.<X>" the stem is "input.", so input.mp4 leaves mp4, which is a known
            // format, while input.mp4.txt leaves mp4.txt and is refused. Names without <X> have to
            // match as a whole.
            const QString stem = pattern.chopped(3);
            if (name.startsWith(stem) && fileFormats().contains(name.mid(stem.size())))
                return true;
        }
    }
    return false;
}

bool isAbsolutePath(const QString &path) {
    // "/x", "\\server\share" or "C:\x" / "C:/x", whichever system wrote the text.
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')))
        return true;
    // The size is tested first because at(2) needs a third character. "C:x" does not count as
    // absolute, since it depends on the current directory of the drive.
    return path.size() > 2 && path.at(0).isLetter() && path.at(1) == QLatin1Char(':') &&
           (path.at(2) == QLatin1Char('\\') || path.at(2) == QLatin1Char('/'));
}

// A path the builder writes for a file of the job: "<id><sep><name>" relative to the working
// directory, or "<folder><sep><id><sep><name>" absolute; `name` is returned. None otherwise.
std::optional<QString> jobFileName(const QString &value, const QString &accepted,
                                   const JobPaths &paths) {
    static const QRegularExpression separators(QStringLiteral(R"([\\/])"));
    // With track 7, C:\dl\7\input.mp4 splits into C:, dl, 7 and input.mp4; the last part is the
    // name and the one before it must be 7. Both separators count, whichever system wrote the
    // text. The folder in front is not compared, because jobFilePath() replaces it.
    const QStringList parts = value.split(separators);
    if (parts.size() < 2 || parts.contains(QStringLiteral("..")))
        return std::nullopt;
    const QString name = parts.last();
    const QString id = parts.at(parts.size() - 2);
    if (id != QString::number(paths.track) || !nameFits(accepted, name))
        return std::nullopt;
    if (parts.size() > 2 && !isAbsolutePath(value))
        return std::nullopt;
    return name;
}

// The file `name` of this run's job directory, in the form (relative or absolute) of `value`.
QString jobFilePath(const QString &value, const QString &name, const JobPaths &paths) {
    static const QRegularExpression separators(QStringLiteral(R"([\\/])"));
    QString directory = paths.directory;
    // The relative form keeps only the last part, so C:\dl\7 becomes 7. The directory must not end
    // in a separator, or that part would be empty.
    if (!isAbsolutePath(value))
        directory = directory.section(separators, -1);
    // The downloader reads its output path as a template: a per cent sign of the folder itself
    // is doubled to stay literal.
    if (name.contains(QLatin1StringView("%(ext)s")))
        directory.replace(QLatin1Char('%'), QLatin1StringView("%%"));
    return directory + paths.separator + name;
}

// Tells whether a value is one the rule allows. It only judges; toolArguments() does the replacing
// afterwards.
bool valueFits(const OptionRule &rule, const QString &value, const JobPaths &paths) {
    switch (rule.kind) {
    case ValueKind::none:
        return true;
    case ValueKind::jobFile:
        return jobFileName(value, QString::fromLatin1(rule.accepted), paths).has_value();
    case ValueKind::transcoder:
        return paths.transcoderLocations.contains(value);
    case ValueKind::jsRuntime:
        return value == tool_runtime::managedJsRuntime();
    case ValueKind::time: {
        // One to three groups of digits with an optional fraction: 90, 1:30 and 00:01:30.5 fit,
        // 1:2:3:4 does not.
        static const QRegularExpression time(
            QStringLiteral(R"(^[0-9]{1,3}(:[0-9]{1,2}){0,2}(\.[0-9]+)?$)"));
        return time.match(value).hasMatch();
    }
    case ValueKind::fixed:
        // Compared with each alternative as a whole, so an accepted text cannot itself contain
        // '|'.
        return QString::fromLatin1(rule.accepted).split(QLatin1Char('|')).contains(value);
    case ValueKind::pattern:
        // Anchored, so the whole value has to match: 128k fits [0-9]{1,4}k, but 128k with more
        // text after it does not.
        return QRegularExpression(
                   QRegularExpression::anchoredPattern(QString::fromLatin1(rule.accepted)))
            .match(value)
            .hasMatch();
    }
    return false;
}

// Being noreturn, it lets callers use a rule or an optional right after the check that refuses a
// missing one.
[[noreturn]] void refuse(const QString &why) {
    throw CommandLineError(
        QStringLiteral("Refusing to run a stored command: %1").arg(why).toStdString());
}

} // namespace

// Walks the tokens and the arguments side by side. Both come from the same text with one argument
// per token, so index i means the same item in each. The tokens are needed for their quoted mark,
// the arguments are what is changed and returned.
QStringList toolArguments(Tool tool, const QString &commandText, const JobPaths &paths) {
    QStringList arguments = programArguments(commandText);
    const QList<Token> tokens = tokenize(commandText);
    static const QLatin1StringView kOutputName("output.<X>");
    int freeArguments = 0;
    const QString jsRuntime = tool_runtime::jsRuntimeArgument();
    // Removal waits until the walk is over, since taking items out earlier would shift the
    // arguments against the tokens.
    QList<qsizetype> dropped;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens.at(i);
        const bool looksLikeOption = !token.quoted && token.value.startsWith(QLatin1Char('-'));
        if (!looksLikeOption) {
            // The builder writes every free argument in quotes.
            if (!token.quoted)
                refuse(QStringLiteral("unexpected argument %1").arg(token.value));
            if (tool == Tool::downloader && !isDownloadableLink(token.value))
                refuse(QStringLiteral("%1 is not a web link").arg(token.value));
            if (tool == Tool::transcoder) {
                const std::optional<QString> name = jobFileName(token.value, kOutputName, paths);
                if (!name)
                    refuse(QStringLiteral("%1 is not an output path this program writes")
                               .arg(token.value));
                arguments[i] = jobFilePath(token.value, *name, paths);
            }
            // One free argument is allowed: the link for the downloader, the output path for the
            // transcoder.
            if (++freeArguments > 1)
                refuse(QStringLiteral("unexpected argument %1").arg(token.value));
            continue;
        }
        const OptionRule *rule = tool == Tool::downloader
                                     ? findRule(kDownloaderOptions, token.value)
                                     : findRule(kTranscoderOptions, token.value);
        if (!rule)
            refuse(QStringLiteral("the option %1 is not one this program writes").arg(token.value));
        if (rule->kind == ValueKind::none)
            continue;
        // Steps onto the value, so the loop does not judge it again as an option or a free
        // argument.
        if (++i >= tokens.size())
            refuse(QStringLiteral("the option %1 has no value").arg(token.value));
        const QString &value = tokens.at(i).value;
        if (!valueFits(*rule, value, paths))
            refuse(QStringLiteral("the value %1 of %2 is not one this program writes")
                       .arg(value, token.value));
        // The tools get this run's own paths, whatever folder the text was written for.
        if (rule->kind == ValueKind::jobFile)
            arguments[i] = jobFilePath(
                value, *jobFileName(value, QString::fromLatin1(rule->accepted), paths), paths);
        else if (rule->kind == ValueKind::transcoder)
            arguments[i] = paths.transcoder;
        else if (rule->kind == ValueKind::jsRuntime && jsRuntime.isEmpty())
            dropped << i - 1 << i; // the runtime is gone since: yt-dlp runs without it
    }
    // The indexes were added in rising order and are removed from the back: with 3 and 4, removing
    // 3 first would move the value from 4 to 3 and leave it in the list.
    for (auto it = dropped.crbegin(); it != dropped.crend(); ++it)
        arguments.removeAt(*it);
    // A second free argument was refused in the loop, so a count other than 1 means there was
    // none.
    if (freeArguments != 1)
        refuse(tool == Tool::downloader ? QStringLiteral("the web link is missing")
                                        : QStringLiteral("the output path is missing"));
    return arguments;
}

// Adds no space between the two, because the builder's texts begin with one. The text appears as
// given, without the paths toolArguments() puts in.
QString commandLineForLog(const QString &program, const QString &commandText) {
    return quote(program) + commandText;
}

} // namespace command_line
