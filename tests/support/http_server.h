#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: serves registered pages and files (with byte
// ranges, as downloaders ask for them) and can slow a path down to a given rate, so that a test
// can act while a download is still running. Runs on the test's event loop.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class HttpServer final : public QObject {
    Q_OBJECT
public:
    explicit HttpServer(QObject *parent = nullptr);
    ~HttpServer() override;

    // Listens on 127.0.0.1 on a free port.
    bool start();
    quint16 port() const;
    // http://127.0.0.1:<port><path>; `path` starts with '/' and may carry a query.
    QUrl url(const QString &path) const;

    // Registers a response for GET/HEAD of `path` (query included when given). Unknown paths
    // answer 404.
    void addContent(const QString &path, const QByteArray &body, const QByteArray &contentType);
    void addFile(const QString &path, const QString &filePath, const QByteArray &contentType = {});
    void addStatus(const QString &path, int status);
    void remove(const QString &path);
    // `path` answers 403 unless the request's Cookie header holds `cookie` ("name=value").
    void requireCookie(const QString &path, const QByteArray &cookie);

    // Limits how fast the body of `path` is sent, in bytes per second (0: as fast as possible).
    // Takes effect at once, also for transfers already running.
    void setRateLimit(const QString &path, qint64 bytesPerSecond);

    // "GET /page" entries in arrival order.
    QStringList requests() const { return m_requests; }
    // "/page bytes=<from>-<to>" for each request that asked for a byte range, in arrival order.
    QStringList rangeRequests() const { return m_rangeRequests; }
    int requestCount(const QString &path) const;
    // The targets of requests made in proxy form ("http://host:port/path"): what reached this
    // server as a proxy.
    QStringList proxiedRequests() const { return m_proxiedRequests; }

Q_SIGNALS:
    void requestReceived(const QString &method, const QString &path);

private:
    struct Route {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        QString filePath;
        qint64 bytesPerSecond = 0;
        QByteArray requiredCookie;
    };
    class Transfer;
    friend class Transfer;

    void handleConnection();
    qint64 rateLimit(const QString &path) const;

    QTcpServer m_server;
    QHash<QString, Route> m_routes;
    QStringList m_requests;
    QStringList m_rangeRequests;
    QStringList m_proxiedRequests;
};
