/*
 * Runs one exact-match query per call on a freshly opened connection; a failure is logged and
 * looks the same to the caller as no match.
 */
#include "core/library/link_lookup.h"

#include "core/library/library_store.h"
#include "core/util/log_categories.h"

#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace link_lookup {

std::optional<qint64> newestFileWithUrl(const LibraryStore &store, const QString &url) {
    if (url.isEmpty())
        return std::nullopt;
    // Numbers each connection name, since addDatabase() replaces an existing connection of the
    // same name.
    static QAtomicInteger<quint64> serial;
    const QString name =
        QStringLiteral("reelvault-link-lookup-%1").arg(serial.fetchAndAddRelaxed(1));
    std::optional<qint64> found;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(store.databasePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (db.open()) {
            // Asked once per press of the download button: a scan of the light columns will do.
            QSqlQuery q(db);
            // The highest id counts as newest: with matches 4 and 9, the answer is 9.
            q.prepare(QStringLiteral("SELECT id FROM ydl_file WHERE url = ? ORDER BY id DESC "
                                     "LIMIT 1"));
            q.addBindValue(url);
            // No matching row leaves lastError() invalid, so nothing is logged.
            if (q.exec() && q.next())
                found = q.value(0).toLongLong();
            else if (q.lastError().isValid())
                qCWarning(lcStore).noquote() << "looking up a link failed:" << q.lastError().text();
        } else {
            qCWarning(lcStore).noquote() << "looking up a link failed:" << db.lastError().text();
        }
        db.close();
    }
    // Must follow the block above: db and q have to be destroyed before their connection is
    // removed.
    QSqlDatabase::removeDatabase(name);
    return found;
}

} // namespace link_lookup
