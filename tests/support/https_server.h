#pragma once
// A small HTTPS server on 127.0.0.1 for tests, with a certificate authority made at test time
// (openssl). Tests trust that authority through the TLS configuration; nothing else changes.
// Answers are canned per path: status, body and how the body is framed.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>

class QSslServer;
class QSslSocket;

class HttpsServer final : public QObject {
    Q_OBJECT
public:
    enum class Framing {
        ContentLength, // Content-Length header
        NoLength,      // no length; the body ends when the connection closes
        Chunked,       // Transfer-Encoding: chunked
    };
    struct Response {
        int status = 200;
        QByteArray body;
        Framing framing = Framing::ContentLength;
        // The body is sent in pieces of this size (0 = at once), so clients see several blocks.
        int pieceSize = 0;
        // When not negative, the connection is closed after this many bytes of the body (the
        // head still announces the whole body): a transfer cut half-way.
        qsizetype cutAfter = -1;
        // Further header lines, e.g. {"Retry-After", "60"}.
        QList<QPair<QByteArray, QByteArray>> headers;
    };

    explicit HttpsServer(QObject *parent = nullptr);
    ~HttpsServer() override;

    // Makes the certificates (once per process) and listens on 127.0.0.1. False on failure;
    // errorString() tells why.
    bool start();
    QString errorString() const { return m_error; }
    quint16 port() const;

    // https://127.0.0.1:<port><path>
    QString url(const QString &path) const;

    // The answer for a path (the query is ignored when matching). Unknown paths get 404.
    void setResponse(const QString &path, const Response &response);

    // Request targets (path and query) in arrival order.
    QList<QUrl> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    // The test authority and a helper that makes the default TLS configuration trust it.
    static QSslCertificate caCertificate();
    static void trustCaInDefaultConfiguration();

private:
    void handleConnection();
    void handleReadable(QSslSocket *socket);
    void sendResponse(QSslSocket *socket, const Response &response);

    QSslServer *m_server = nullptr;
    QHash<QString, Response> m_responses;
    QList<QUrl> m_requests;
    QHash<QSslSocket *, QByteArray> m_pending;
    QString m_error;
};
