#pragma once
// Many links at once: the links found in pasted or dropped text and in an imported text or CSV
// file, each marked as a new link, a repeat of an earlier entry of the list, a link the library
// already holds, or something that is not a link. The import dialog shows these entries; the
// download page makes one job for each new link the user confirms.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace link_batch {

enum class EntryKind {
    link,            // a new web link: downloaded when confirmed
    duplicateInList, // the same link stood earlier in the list
    inLibrary,       // the library already holds a record of this link
    notLink,         // a piece of text with no web link in it
};

struct Entry {
    QString text;
    EntryKind kind = EntryKind::link;
    bool operator==(const Entry &) const = default;
};

// At most this many pieces are read from one text or file; the rest is left out (and said so).
inline constexpr qsizetype kMaxEntries = 10000;
// A file larger than this is not read at all.
inline constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;

// The pieces of a text, in order. Each line is cut at white space, and at a comma or semicolon
// that a further web link follows; quotes and angle brackets around a piece are dropped. A line
// that holds no web link at all is one piece (shown as not a link); words beside a link on its
// line are left out, so a link copied with its title or a sentence still reads as one link.
QStringList piecesOfText(const QString &text);

// The pieces of a CSV text: cells separated by commas (or semicolons when the first line holds
// more of those), with quoted cells and "" inside them. A row's cells that are links are
// pieces; a row without any link is one piece, its text as it stands.
QStringList piecesOfCsv(const QString &text);

// The text of a file's bytes: UTF-8 unless a byte order mark says otherwise.
QString decodeFile(const QByteArray &bytes);

// The pieces of an imported file; `csv` when its name ends in .csv.
QStringList piecesOfFile(const QByteArray &bytes, bool csv);

// The form two links are compared in: scheme and host in lower case, a trailing slash and a
// fragment dropped. Empty for a text that is not a web link.
QString comparable(const QString &link);

// True for a web link with a host (http or https).
bool isWebLink(const QString &text);

// The entries for `pieces`, marking repeats and the links whose comparable() form is in
// `libraryLinks` (comparable forms too). At most kMaxEntries.
QList<Entry> classify(const QStringList &pieces, const QSet<QString> &libraryLinks);

// The comparable() forms of the given stored links.
QSet<QString> comparableSet(const QStringList &links);

// True when pasting `text` would put more than one web link into the link box.
bool holdsSeveralLinks(const QString &text);

// The texts of the entries of kind link, in order.
QStringList newLinks(const QList<Entry> &entries);

} // namespace link_batch
