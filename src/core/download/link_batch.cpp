/*
 * Collects web links from pasted text or a file and sorts them into new, repeated, already stored
 * and unusable. The piecesOf functions split the input into links, keeping a line or row without
 * any link as one piece, and classify() compares each piece by its comparable() form. The set of
 * library links passed to it must hold the same form, as comparableSet() builds. newLinks() then
 * picks out the entries left to add.
 */
#include "core/download/link_batch.h"

#include "core/util/validate_link.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace link_batch {

namespace {
const QRegularExpression &linkStart() {
    // Splits only where a comma or semicolon is followed by a new http or https link, so such
    // characters inside a link stay. The lookbehind leaves the separator on the piece before it,
    // and unwrap() removes it there.
    static const QRegularExpression start(QStringLiteral(R"((?<=[,;])\s*(?=https?://))"),
                                          QRegularExpression::CaseInsensitiveOption);
    return start;
}

// Drops what commonly wraps a link in text: quotes, angle brackets, parentheses and a
// separator left at its end.
QString unwrap(QString piece) {
    static const QString kOpen = QStringLiteral("\"'<([{");
    static const QString kClose = QStringLiteral("\"'>)]},;");
    while (!piece.isEmpty() && kOpen.contains(piece.front()))
        piece.remove(0, 1);
    while (!piece.isEmpty() && kClose.contains(piece.back()))
        piece.chop(1);
    return piece;
}

void appendLine(QStringList &pieces, const QString &line) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return;
    QStringList links;
    const QStringList words =
        trimmed.split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
    for (const QString &word : words)
        for (const QString &part : word.split(linkStart(), Qt::SkipEmptyParts)) {
            const QString piece = unwrap(part);
            if (isWebLink(piece))
                links.append(piece);
        }
    // A line without links is kept whole, so it appears as an entry and is not silently lost.
    if (links.isEmpty())
        pieces.append(trimmed);
    else
        pieces.append(links);
}

// Reads the text one character at a time. Inside quotes a separator or line break is content and a
// doubled quote is one quote: with a semicolon as separator, the row a;"b;""c""";d gives the cells
// a, b;"c" and d.
QList<QStringList> csvRows(const QString &text, QChar separator) {
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            row.append(cell);
            cell.clear();
        } else if (c == u'\n' || c == u'\r') {
            // CRLF ends one row, not two.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            row.append(cell);
            cell.clear();
            rows.append(row);
            row.clear();
        } else {
            cell += c;
        }
    }
    // Flushes a last row that has no line break; after a final line break both are empty and no
    // extra row appears.
    if (!cell.isEmpty() || !row.isEmpty()) {
        row.append(cell);
        rows.append(row);
    }
    return rows;
}
} // namespace

bool isWebLink(const QString &text) {
    if (!validateUrl(text))
        return false;
    const QUrl url(text, QUrl::TolerantMode);
    return !url.host().isEmpty();
}

QString comparable(const QString &link) {
    if (!isWebLink(link))
        return {};
    QUrl url(link.trimmed(), QUrl::TolerantMode);
    url.setScheme(url.scheme().toLower());
    // The fragment and a trailing slash do not make a link different, but the query does.
    url.setFragment(QString());
    return url.adjusted(QUrl::StripTrailingSlash | QUrl::NormalizePathSegments)
        .toString(QUrl::FullyEncoded);
}

QStringList piecesOfText(const QString &text) {
    QStringList pieces;
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
        appendLine(pieces, line);
        // Checked after a whole line, so the result can pass kMaxEntries by the links of that
        // line; classify() applies the exact limit.
        if (pieces.size() >= kMaxEntries)
            break;
    }
    return pieces;
}

QStringList piecesOfCsv(const QString &text) {
    // The first line picks the separator by count: two semicolons and one comma give a semicolon,
    // a tie gives a comma.
    const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
    const QChar separator =
        firstLine.count(u';') > firstLine.count(u',') ? QChar(u';') : QChar(u',');
    QStringList pieces;
    for (const QStringList &row : csvRows(text, separator)) {
        QStringList links;
        for (const QString &cell : row) {
            const QString piece = unwrap(cell.trimmed());
            if (isWebLink(piece))
                links.append(piece);
        }
        if (!links.isEmpty()) {
            pieces.append(links);
        } else {
            const QString whole = row.join(separator).trimmed();
            if (!whole.isEmpty())
                pieces.append(whole);
        }
        if (pieces.size() >= kMaxEntries)
            break;
    }
    return pieces;
}

QString decodeFile(const QByteArray &bytes) {
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes);
    // Without a byte order mark the bytes are read as UTF-8.
    QStringDecoder decoder(bom.value_or(QStringConverter::Utf8));
    return decoder.decode(bytes);
}

QStringList piecesOfFile(const QByteArray &bytes, bool csv) {
    const QString text = decodeFile(bytes);
    return csv ? piecesOfCsv(text) : piecesOfText(text);
}

QSet<QString> comparableSet(const QStringList &links) {
    QSet<QString> set;
    set.reserve(links.size());
    for (const QString &link : links) {
        const QString form = comparable(link);
        if (!form.isEmpty())
            set.insert(form);
    }
    return set;
}

QList<Entry> classify(const QStringList &pieces, const QSet<QString> &libraryLinks) {
    QList<Entry> entries;
    entries.reserve(std::min(pieces.size(), kMaxEntries));
    QSet<QString> seen;
    for (const QString &piece : pieces) {
        if (entries.size() >= kMaxEntries)
            break;
        const QString form = comparable(piece);
        // The order of the tests matters: a library link listed twice is inLibrary the first time
        // and duplicateInList after that.
        EntryKind kind = EntryKind::link;
        if (form.isEmpty())
            kind = EntryKind::notLink;
        else if (seen.contains(form))
            kind = EntryKind::duplicateInList;
        else if (libraryLinks.contains(form))
            kind = EntryKind::inLibrary;
        if (!form.isEmpty())
            seen.insert(form);
        entries.append({piece, kind});
    }
    return entries;
}

// The same link written twice counts as two here.
bool holdsSeveralLinks(const QString &text) {
    int links = 0;
    for (const QString &piece : piecesOfText(text))
        if (isWebLink(piece) && ++links > 1)
            return true;
    return false;
}

QStringList newLinks(const QList<Entry> &entries) {
    QStringList links;
    for (const Entry &entry : entries)
        if (entry.kind == EntryKind::link)
            links.append(entry.text);
    return links;
}

} // namespace link_batch
