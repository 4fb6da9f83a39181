/*
 * Turns location strings into typed routes and back, and keeps visited locations on a stack.
 * matchRoute() checks a path segment by segment, with parseId() vetting the numbers; the location
 * builders write strings it accepts as long as the ids are not negative. Router stores strings
 * unchecked, so a bad location shows up only when it is matched. The stack starts with one entry
 * and never gets empty, which location() relies on.
 */
#include "ui/router.h"

#include <QRegularExpression>

namespace {

std::optional<qint64> parseId(const QString &text) {
    // Decimal digits only: "+5", " 5" or "0x5" are routing errors, as for any route parser.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // Digits beyond the qint64 range, such as 9223372036854775808, clear `ok`, so they give no id
    // instead of a wrapped one.
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

std::optional<RouteMatch> matchRoute(const QString &location) {
    QString path = location.section(u'?', 0, 0);
    if (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    // "/ydl/video/3/7" splits into "", "ydl", "video", "3" and "7": the size checks below count
    // the empty first part.
    const QStringList parts = path.split(u'/');
    // parts[0] is the empty text before the leading slash.
    if (parts.size() < 3 || !parts[0].isEmpty() || parts[1] != QLatin1String("ydl"))
        return std::nullopt;
    RouteMatch m;
    // Kept with its query and trailing slash, so matches with equal ids can still compare unequal.
    m.location = location;
    const QString &name = parts[2];
    if (name == QLatin1String("sidebar") || name == QLatin1String("list")) {
        if (parts.size() != 4)
            return std::nullopt;
        const auto id = parseId(parts[3]);
        if (!id)
            return std::nullopt;
        m.route = name == QLatin1String("sidebar") ? RouteId::sidebar : RouteId::list;
        m.id = *id;
        return m;
    }
    if (name == QLatin1String("settings") || name == QLatin1String("about")) {
        if (parts.size() != 3)
            return std::nullopt;
        m.route = name == QLatin1String("settings") ? RouteId::settings : RouteId::about;
        return m;
    }
    if (name == QLatin1String("video")) {
        if (parts.size() > 5)
            return std::nullopt;
        m.route = RouteId::video;
        // Only an absent segment becomes 0; an empty one, as in "/ydl/video//7", fails in
        // parseId().
        const QString folder = parts.size() > 3 ? parts[3] : QStringLiteral("0");
        const QString file = parts.size() > 4 ? parts[4] : QStringLiteral("0");
        const auto folderId = parseId(folder);
        const auto fileId = parseId(file);
        if (!folderId || !fileId)
            return std::nullopt;
        m.folderId = *folderId;
        m.fileId = *fileId;
        return m;
    }
    return std::nullopt;
}

QString sidebarLocation(qint64 folderId) {
    return QStringLiteral("/ydl/sidebar/") + QString::number(folderId);
}

QString listLocation(qint64 folderId) {
    return QStringLiteral("/ydl/list/") + QString::number(folderId);
}

QString videoLocation(qint64 folderId, qint64 fileId) {
    return QStringLiteral("/ydl/video/%1/%2").arg(folderId).arg(fileId);
}

Router::Router(QString initialLocation, QObject *parent)
    : QObject(parent)
    , m_stack{std::move(initialLocation)} {}

void Router::go(const QString &location) {
    // Drops everything pushed before, so canPop() is false afterwards.
    m_stack = QStringList{location};
    Q_EMIT locationChanged(location);
}

void Router::push(const QString &location) {
    m_stack.append(location);
    Q_EMIT locationChanged(location);
}

void Router::pop() {
    if (!canPop())
        return;
    m_stack.removeLast();
    Q_EMIT locationChanged(m_stack.last());
}
