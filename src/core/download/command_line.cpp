#include "core/download/command_line.h"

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

QString commandLineForLog(const QString &program, const QString &commandText) {
    return quote(program) + commandText;
}

} // namespace command_line
