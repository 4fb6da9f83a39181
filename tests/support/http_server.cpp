/*
 * Answers HTTP requests from a table of routes, with one Transfer per connection. handleConnection
 * creates the Transfer, readRequest gathers the header and logs the request on the server, answer
 * picks the route and writes the head, and pump sends the body in pieces as the socket drains or a
 * timer ticks. The body or file is fixed when the answer starts, while the rate is looked up again
 * as the transfer goes on, which is how setRateLimit reaches running downloads. It all depends on
 * the event loop, so a test must not block while it waits for a response.
 */
#include "support/http_server.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QMimeDatabase>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {
constexpr qint64 kChunk = 64 * 1024;
constexpr int kTickMs = 50;

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 416:
        return "Range Not Satisfiable";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}
} // namespace

// One connection: reads a request, answers it, closes. Lives as a child of its socket.
class HttpServer::Transfer final : public QObject {
public:
    Transfer(HttpServer *server, QTcpSocket *socket)
        : QObject(socket)
        , m_server(server)
        , m_socket(socket) {
        connect(socket, &QTcpSocket::readyRead, this, &Transfer::readRequest);
        connect(socket, &QTcpSocket::bytesWritten, this, &Transfer::pump);
        // The socket deletes itself once disconnected and takes this Transfer, its child, along
        // with the open file.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        m_timer.setInterval(kTickMs);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Each tick grants the bytes for 50 ms: at 1000 bytes per second that is 1000 * 50 /
            // 1000 = 50.
            m_allowance += rateLimit() * kTickMs / 1000;
            pump();
        });
    }

private:
    qint64 rateLimit() const { return m_server ? m_server->rateLimit(m_path) : 0; }

    void readRequest() {
        // One request per connection: whatever arrives after the first header is ignored, in line
        // with the "Connection: close" in the replies.
        if (m_answered)
            return;
        m_request += m_socket->readAll();
        // The header may arrive in several pieces; until its closing blank line is there, the data
        // stays in m_request for the next readyRead.
        const qsizetype end = m_request.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        m_answered = true;
        // Splitting at the line feed leaves a carriage return on the lines, which trimmed()
        // removes. value() yields empty strings when parts of the request line are missing, where
        // an index would be out of range.
        const QList<QByteArray> lines = m_request.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        const QString method = QString::fromLatin1(first.value(0));
        QString target = QString::fromUtf8(first.value(1));
        QByteArray range;
        QByteArray cookie;
        for (const QByteArray &line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            // HTTP header names ignore case, hence the lower-casing. A line without a colon gets
            // an empty name and is skipped.
            const QByteArray name = colon > 0 ? line.left(colon).trimmed().toLower() : QByteArray();
            if (name == "range")
                range = line.mid(colon + 1).trimmed();
            else if (name == "cookie")
                cookie = line.mid(colon + 1).trimmed();
        }
        m_cookie = cookie;
        // A tunnel asked of this server as a proxy (for https): noted and refused, which is
        // enough to show who went through the proxy.
        if (method == QLatin1String("CONNECT")) {
            if (m_server)
                m_server->m_proxiedRequests.append(QStringLiteral("CONNECT ") + target);
            m_socket->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: "
                            "close\r\n\r\n");
            m_socket->disconnectFromHost();
            return;
        }
        // A request in proxy form ("GET http://host:port/path"): this server is the proxy, and
        // answers from its own routes whatever host was asked for.
        if (target.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
            if (m_server)
                m_server->m_proxiedRequests.append(target);
            const QUrl absolute(target);
            // Keeps only path and query, the form in which routes are registered: "/a?b=1"
            // remains, whatever the host and port were.
            target = absolute.path(QUrl::FullyEncoded) +
                     (absolute.hasQuery() ? QLatin1Char('?') + absolute.query(QUrl::FullyEncoded)
                                          : QString());
        }
        m_path = target;
        if (m_server) {
            m_server->m_requests.append(method + QLatin1Char(' ') + target);
            if (!range.isEmpty())
                m_server->m_rangeRequests.append(target + QLatin1Char(' ') +
                                                 QString::fromLatin1(range));
            // Emitted before the route is looked up, so a directly connected slot can still add or
            // change the route for this very request.
            Q_EMIT m_server->requestReceived(method, target);
        }
        answer(method, target, range);
    }

    void answer(const QString &method, const QString &target, const QByteArray &range) {
        // The full target wins over the path without its query. With only "/a" registered,
        // "/a?x=1" gets the response of "/a", and m_path becomes "/a" so that the rate limit comes
        // from the same route.
        const QString bare = target.section(QLatin1Char('?'), 0, 0);
        Route route;
        route.status = 404;
        if (m_server && m_server->m_routes.contains(target))
            route = m_server->m_routes.value(target);
        else if (m_server && m_server->m_routes.contains(bare))
            route = m_server->m_routes.value(bare);
        if (m_server && !m_server->m_routes.contains(target))
            m_path = bare;
        if (!route.requiredCookie.isEmpty() && !m_cookie.contains(route.requiredCookie))
            route.status = 403;

        qint64 total = route.body.size();
        if (!route.filePath.isEmpty()) {
            // Opened anew for each request, so the length is the file's current size.
            m_file = std::make_unique<QFile>(route.filePath);
            if (!m_file->open(QIODevice::ReadOnly)) {
                m_file.reset();
                route.status = 404;
            } else {
                total = m_file->size();
            }
        }
        // Any status but 200 ends here with its reason phrase as the body, and ranges are not
        // considered. HEAD gets the same head, including the length, without the body.
        if (route.status != 200) {
            const QByteArray body = reasonPhrase(route.status);
            writeHead(route.status, "text/plain", body.size(), {});
            if (method != QLatin1String("HEAD"))
                m_socket->write(body);
            m_socket->disconnectFromHost();
            return;
        }

        int status = 200;
        qint64 from = 0;
        qint64 to = total - 1;
        QByteArray contentRange;
        // Takes a single range; a list of ranges or another unit does not match and gets the whole
        // body with 200. For a body of 100 bytes, "bytes=10-19" sends ten bytes, "bytes=90-" and
        // "bytes=-10" both send 90 to 99, "bytes=90-200" is cut at 99, and "bytes=100-" answers
        // 416.
        static const QRegularExpression rangeSpec(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
        const auto match = rangeSpec.match(QString::fromLatin1(range));
        if (match.hasMatch() && !(match.captured(1).isEmpty() && match.captured(2).isEmpty())) {
            if (match.captured(1).isEmpty()) { // suffix: the last N bytes
                from = qMax<qint64>(0, total - match.captured(2).toLongLong());
            } else {
                from = match.captured(1).toLongLong();
                if (!match.captured(2).isEmpty())
                    to = qMin(to, match.captured(2).toLongLong());
            }
            if (from >= total || from > to) {
                writeHead(416, "text/plain", 0, "bytes */" + QByteArray::number(total));
                m_socket->disconnectFromHost();
                return;
            }
            status = 206;
            contentRange = "bytes " + QByteArray::number(from) + '-' + QByteArray::number(to) +
                           '/' + QByteArray::number(total);
        }
        writeHead(status, route.contentType, to - from + 1, contentRange);
        if (method == QLatin1String("HEAD")) {
            m_socket->disconnectFromHost();
            return;
        }
        m_body = route.body;
        m_offset = from;
        // m_end is exclusive while to is inclusive. An empty body has to = -1 and so m_end = 0,
        // and pump finishes at once.
        m_end = to + 1;
        if (m_file)
            m_file->seek(from);
        // Has to come before pump(), which takes a stopped timer to mean that there is no body to
        // send. The timer runs for unlimited transfers too, so a limit set halfway finds it
        // ticking.
        m_timer.start();
        pump();
    }

    void writeHead(int status, const QByteArray &type, qint64 length, const QByteArray &range) {
        QByteArray head =
            "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) +
            "\r\nContent-Type: " + (type.isEmpty() ? "application/octet-stream" : type) +
            "\r\nContent-Length: " + QByteArray::number(length) +
            "\r\nAccept-Ranges: bytes\r\nConnection: close\r\n";
        if (!range.isEmpty())
            head += "Content-Range: " + range + "\r\n";
        m_socket->write(head + "\r\n");
    }

    // Sends until the body ends, 256 KiB wait in the socket, or the allowance is spent;
    // bytesWritten or the next tick then resumes from m_offset. The first check also ignores the
    // bytesWritten signals of heads and error replies.
    void pump() {
        if (!m_timer.isActive() || m_finishing)
            return;
        const qint64 limit = rateLimit();
        while (m_offset < m_end && m_socket->bytesToWrite() < 4 * kChunk) {
            qint64 size = qMin(kChunk, m_end - m_offset);
            if (limit > 0) {
                size = qMin(size, m_allowance);
                if (size <= 0)
                    return;
                m_allowance -= size;
            } else {
                // Drops credit left from an earlier limit, so that a limit set later starts from
                // nothing.
                m_allowance = 0;
            }
            const QByteArray chunk = m_file ? m_file->read(size) : m_body.mid(m_offset, size);
            if (chunk.isEmpty())
                break;
            m_socket->write(chunk);
            m_offset += chunk.size();
        }
        if (m_offset >= m_end) {
            // disconnectFromHost still sends what is queued, and the bytesWritten signals from
            // that call pump again; the flag makes those calls return.
            m_finishing = true;
            m_timer.stop();
            m_socket->disconnectFromHost();
        }
    }

    QPointer<HttpServer> m_server;
    QTcpSocket *m_socket;
    QByteArray m_request;
    bool m_answered = false;
    bool m_finishing = false;
    QString m_path;
    QByteArray m_cookie;
    QByteArray m_body;
    std::unique_ptr<QFile> m_file;
    qint64 m_offset = 0;
    qint64 m_end = 0;
    qint64 m_allowance = 0;
    QTimer m_timer;
};

HttpServer::HttpServer(QObject *parent)
    : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &HttpServer::handleConnection);
}

HttpServer::~HttpServer() = default;

// Port 0 lets the system choose, so port() and url() are of use only after this has succeeded.
bool HttpServer::start() {
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 HttpServer::port() const {
    return m_server.serverPort();
}

QUrl HttpServer::url(const QString &path) const {
    // The path is inserted last, so an escape in it such as "%20" is not taken for a placeholder.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void HttpServer::addContent(const QString &path, const QByteArray &body,
                            const QByteArray &contentType) {
    Route route;
    route.body = body;
    route.contentType = contentType;
    // Registering a path again replaces its response but keeps its rate limit and cookie, so these
    // can be set before the content.
    route.bytesPerSecond = m_routes.value(path).bytesPerSecond;
    route.requiredCookie = m_routes.value(path).requiredCookie;
    m_routes.insert(path, route);
}

void HttpServer::addFile(const QString &path, const QString &filePath,
                         const QByteArray &contentType) {
    Route route;
    route.filePath = filePath;
    route.contentType = contentType.isEmpty()
                            ? QMimeDatabase().mimeTypeForFile(filePath).name().toLatin1()
                            : contentType;
    route.bytesPerSecond = m_routes.value(path).bytesPerSecond;
    route.requiredCookie = m_routes.value(path).requiredCookie;
    m_routes.insert(path, route);
}

void HttpServer::addStatus(const QString &path, int status) {
    // Starts from a fresh route: unlike addContent and addFile, this drops an earlier rate limit
    // and cookie.
    Route route;
    route.status = status;
    m_routes.insert(path, route);
}

void HttpServer::requireCookie(const QString &path, const QByteArray &cookie) {
    // Creates the route if the path is unknown; it then answers 200 with an empty body to requests
    // that hold the cookie, instead of 404.
    m_routes[path].requiredCookie = cookie;
}

void HttpServer::remove(const QString &path) {
    m_routes.remove(path);
}

void HttpServer::setRateLimit(const QString &path, qint64 bytesPerSecond) {
    // Also creates an unknown path as an empty 200 response. A later addContent or addFile fills
    // it in and keeps the limit.
    m_routes[path].bytesPerSecond = bytesPerSecond;
}

qint64 HttpServer::rateLimit(const QString &path) const {
    return m_routes.value(path).bytesPerSecond;
}

// Compares the whole target, query included, and counts any method: a HEAD and a GET of "/a" make
// 2, while "/a?x=1" is not counted for "/a".
int HttpServer::requestCount(const QString &path) const {
    int count = 0;
    for (const QString &request : m_requests)
        if (request.section(QLatin1Char(' '), 1) == path)
            ++count;
    return count;
}

void HttpServer::handleConnection() {
    // One signal may stand for several waiting connections, so the queue is emptied. The socket
    // owns the new Transfer.
    while (QTcpSocket *socket = m_server.nextPendingConnection())
        new Transfer(this, socket);
}
