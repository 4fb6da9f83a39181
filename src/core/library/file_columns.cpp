/*
 * Derives the SQL for ydl_file and the transfer of its values from one table, kColumns. Each
 * column names a member of YdlFile, of YdlFileListing or of both; variant index 0 (std::monostate)
 * means the type has no such member. The select lists, the insert statements, the binding and the
 * reading all walk the table in the same order, and values are matched by position alone. A filter
 * changed in one of these walks must therefore change in its counterpart too.
 */
#include "core/library/file_columns.h"

#include "core/library/store_sql.h"

#include <QStringList>

namespace file_columns {

namespace {

template <typename Record> const Field<Record> &member(const Column &c) {
    if constexpr (std::is_same_v<Record, YdlFile>)
        return c.record;
    else
        return c.listing;
}

// The names carry the prefix "f.", so a query using the list has to give the table the alias f.
template <typename Record> QString selectList() {
    QStringList names;
    for (const Column &c : kColumns)
        if (member<Record>(c).index() != 0)
            names.append(QStringLiteral("f.") + QLatin1String(c.name));
    return names.join(QStringLiteral(", "));
}

bool written(const Column &c) {
    // Compares addresses to leave out the first column, so callers must pass a reference to the
    // element of kColumns itself; a copy of the first column would count as written.
    return c.record.index() != 0 && &c != &kColumns[0];
}

QString buildInsert(bool withId) {
    QStringList names;
    QStringList updates;
    for (const Column &c : kColumns) {
        if (!written(c))
            continue;
        const QLatin1String name(c.name);
        names.append(name);
        updates.append(QStringLiteral("%1 = excluded.%1").arg(name));
    }
    // The first column goes last, after the ones bindRecord() fills. For the upsert the caller
    // therefore adds that value itself after bindRecord(); bound earlier, it would shift the
    // others by one place.
    if (withId)
        names.append(QLatin1String(kColumns[0].name));
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks.append(QStringLiteral("?"));
    QString sql = QStringLiteral("INSERT INTO ydl_file(%1) VALUES (%2)")
                      .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (withId)
        sql +=
            QStringLiteral(" ON CONFLICT(id) DO UPDATE SET ") + updates.join(QStringLiteral(", "));
    return sql;
}

} // namespace

const QString &recordSelectList() {
    static const QString list = selectList<YdlFile>();
    return list;
}

int recordColumnCount() {
    // The index serves as a truth value: nonzero counts. This is the condition selectList() uses,
    // so the result is the number of columns in recordSelectList(), and a query can place its own
    // columns from that position on.
    static const int count = int(std::count_if(kColumns.begin(), kColumns.end(),
                                               [](const Column &c) { return c.record.index(); }));
    return count;
}

const QString &listingSelectList() {
    static const QString list = selectList<YdlFileListing>();
    return list;
}

const QString &insertSql(bool withId) {
    static const QString insert = buildInsert(false);
    static const QString upsert = buildInsert(true);
    return withId ? upsert : insert;
}

void bindRecord(QSqlQuery &query, const YdlFile &file) {
    for (const Column &c : kColumns) {
        if (!written(c))
            continue;
        std::visit(
            [&](auto field) {
                // std::visit needs code for each alternative, so the empty case must compile,
                // though written() has already ruled it out.
                if constexpr (std::is_same_v<decltype(field), std::monostate>) {
                } else if constexpr (std::is_same_v<decltype(field), QString YdlFile::*>) {
                    // The columns are NOT NULL: a null text is stored as "".
                    const QString &text = file.*field;
                    query.addBindValue(text.isNull() ? QStringLiteral("") : text);
                } else {
                    query.addBindValue(file.*field);
                }
            },
            c.record);
    }
}

// Expects the query to stand on a row and its result to begin with recordSelectList(). The
// position advances only for columns YdlFile has: if the second column were listing-only, the
// third would be read from position 1.
void readRecord(const QSqlQuery &query, YdlFile &file) {
    int at = 0;
    for (const Column &c : kColumns) {
        if (c.record.index() == 0)
            continue;
        const QVariant value = query.value(at++);
        std::visit(
            [&](auto field) {
                using F = decltype(field);
                if constexpr (std::is_same_v<F, QString YdlFile::*>)
                    file.*field = value.toString();
                else if constexpr (std::is_same_v<F, qint64 YdlFile::*>)
                    file.*field = value.toLongLong();
                else if constexpr (std::is_same_v<F, double YdlFile::*>)
                    file.*field = value.toDouble();
            },
            c.record);
    }
}

// The counterpart of readRecord() for listingSelectList(), reading from a native statement without
// a QVariant for each value.
void readListing(const store_sql::NativeStatement &statement, YdlFileListing &listing) {
    int at = 0;
    for (const Column &c : kColumns) {
        if (c.listing.index() == 0)
            continue;
        const int column = at++;
        std::visit(
            [&](auto field) {
                using F = decltype(field);
                if constexpr (std::is_same_v<F, QString YdlFileListing::*>)
                    listing.*field = statement.text(column);
                else if constexpr (std::is_same_v<F, qint64 YdlFileListing::*>)
                    listing.*field = statement.integer(column);
                else if constexpr (std::is_same_v<F, double YdlFileListing::*>)
                    listing.*field = statement.real(column);
            },
            c.listing);
    }
}

// Copies the columns both types have; members of `to` without a listing counterpart keep their
// values.
void copyShared(const YdlFileListing &from, YdlFile &to) {
    for (const Column &c : kColumns) {
        if (c.record.index() == 0 || c.listing.index() == 0)
            continue;
        std::visit(
            [&](auto field) {
                using F = decltype(field);
                if constexpr (!std::is_same_v<F, std::monostate>) {
                    using Value = std::remove_reference_t<decltype(to.*field)>;
                    // The listing member must have the same type as the record member. If a column
                    // paired, say, qint64 with double, std::get would throw
                    // std::bad_variant_access at run time.
                    to.*field = from.*std::get<Value YdlFileListing::*>(c.listing);
                }
            },
            c.record);
    }
}

} // namespace file_columns
