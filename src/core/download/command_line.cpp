#include "core/download/command_line.h"

#include "core/util/validate_link.h"

#include <QRegularExpression>

namespace command_line {

namespace {

bool isSeparator(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

} // namespace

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
    if (value.isEmpty())
        return quote(value);
    for (const QChar c : value) {
        if (c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('\\') || c.isNull())
            return quote(value);
    }
    return value;
}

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
            inToken = true;
            if (i + run < n && text.at(i + run) == QLatin1Char('"')) {
                current.value.append(QString(run / 2, QLatin1Char('\\')));
                if (run % 2 == 1) {
                    current.value.append(QLatin1Char('"'));
                    i += run; // the escaped quote is consumed
                } else {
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

QStringList split(const QString &text) {
    QStringList values;
    for (const Token &token : tokenize(text))
        values.append(token.value);
    return values;
}

QStringList programArguments(const QString &commandText) {
    QStringList arguments;
    for (const Token &token : tokenize(commandText)) {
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

enum class ValueKind { none, path, time, fixed, pattern };

// One option the command builder writes: its name, whether and what value follows.
struct OptionRule {
    const char *name;
    ValueKind kind;
    // For fixed values, the accepted texts separated by '|'; for patterns, a regular expression.
    const char *accepted = "";
};

// "null" stands where the options held no format (the builder writes it so).
constexpr OptionRule kDownloaderOptions[] = {
    {"--skip-download", ValueKind::none},
    {"--write-info-json", ValueKind::none},
    {"--no-playlist", ValueKind::none},
    {"-x", ValueKind::none},
    {"-o", ValueKind::path},
    {"--load-info-json", ValueKind::path},
    {"--ffmpeg-location", ValueKind::path},
    {"-f", ValueKind::fixed, "bv*[ext=mp4]+ba[ext=m4a]/b"},
    {"-S", ValueKind::pattern, R"(\+res:[0-9]{1,5},ext,proto)"},
    {"--recode-video", ValueKind::fixed, "mp4|webm|mkv|avi|flv|null"},
    {"--audio-format", ValueKind::fixed, "mp3|m4a|wav|null"},
    {"--audio-quality", ValueKind::pattern, R"([0-9]{1,4}k)"},
};

constexpr OptionRule kTranscoderOptions[] = {
    {"-ss", ValueKind::time},
    {"-to", ValueKind::time},
    {"-i", ValueKind::path},
    {"-c", ValueKind::fixed, "copy"},
};

template <std::size_t N>
const OptionRule *findRule(const OptionRule (&rules)[N], const QString &name) {
    for (const OptionRule &rule : rules)
        if (name == QLatin1StringView(rule.name))
            return &rule;
    return nullptr;
}

bool valueFits(const OptionRule &rule, const QString &value) {
    switch (rule.kind) {
    case ValueKind::none:
        return true;
    case ValueKind::path:
        return !value.isEmpty() && !value.startsWith(QLatin1Char('-'));
    case ValueKind::time: {
        static const QRegularExpression time(
            QStringLiteral(R"(^[0-9]{1,3}(:[0-9]{1,2}){0,2}(\.[0-9]+)?$)"));
        return time.match(value).hasMatch();
    }
    case ValueKind::fixed:
        return QString::fromLatin1(rule.accepted).split(QLatin1Char('|')).contains(value);
    case ValueKind::pattern:
        return QRegularExpression(
                   QRegularExpression::anchoredPattern(QString::fromLatin1(rule.accepted)))
            .match(value)
            .hasMatch();
    }
    return false;
}

[[noreturn]] void refuse(const QString &why) {
    throw CommandLineError(
        QStringLiteral("Refusing to run a stored command: %1").arg(why).toStdString());
}

} // namespace

QStringList toolArguments(Tool tool, const QString &commandText) {
    const QStringList arguments = programArguments(commandText);
    const QList<Token> tokens = tokenize(commandText);
    int freeArguments = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens.at(i);
        const bool looksLikeOption = !token.quoted && token.value.startsWith(QLatin1Char('-'));
        if (!looksLikeOption) {
            // The builder writes every free argument in quotes.
            if (!token.quoted)
                refuse(QStringLiteral("unexpected argument %1").arg(token.value));
            if (tool == Tool::downloader && !isDownloadableLink(token.value))
                refuse(QStringLiteral("%1 is not a web link").arg(token.value));
            if (tool == Tool::transcoder && token.value.isEmpty())
                refuse(QStringLiteral("an empty output path"));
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
        if (++i >= tokens.size())
            refuse(QStringLiteral("the option %1 has no value").arg(token.value));
        if (!valueFits(*rule, tokens.at(i).value))
            refuse(QStringLiteral("the value %1 of %2 is not one this program writes")
                       .arg(tokens.at(i).value, token.value));
    }
    if (freeArguments != 1)
        refuse(tool == Tool::downloader ? QStringLiteral("the web link is missing")
                                        : QStringLiteral("the output path is missing"));
    return arguments;
}

QString commandLineForLog(const QString &program, const QString &commandText) {
    return quote(program) + commandText;
}

} // namespace command_line
