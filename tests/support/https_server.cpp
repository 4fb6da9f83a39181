/*
 * Serves canned HTTPS answers on the loopback address, with a certificate chain that the openssl
 * tool makes on first use and that is kept for the life of the process. start() gives the server
 * certificate and its key to a QSslServer. Accepted sockets then pass through handleConnection(),
 * handleReadable() and sendResponse(), driven by signals, so an event loop must run. Request bytes
 * collect per socket in m_pending until the blank line after the headers, and only then is the
 * answer looked up in m_responses.
 */
#include "support/https_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>

namespace {

// When error is not empty, the other members may be null.
struct Certificates {
    QSslCertificate ca;
    QSslCertificate server;
    QSslKey key;
    QString error;
};

// Returns an empty string on success, otherwise a message with the arguments and what openssl
// wrote to stderr.
QString runOpenssl(const QString &workDir, const QStringList &arguments) {
    QProcess process;
    process.setWorkingDirectory(workDir);
    // With the null device as input, a prompt reads end of file instead of waiting for someone to
    // type.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("openssl"), arguments);
    // waitForFinished() is also false when the program could not be started, so a missing openssl
    // takes this path too.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QStringLiteral("openssl %1 failed: %2")
            .arg(arguments.join(QLatin1Char(' ')),
                 QString::fromLocal8Bit(process.readAllStandardError()));
    return {};
}

// The files exist only as long as the local QTemporaryDir, so the certificates and the key have to
// be loaded into memory before this returns.
Certificates makeCertificates() {
    Certificates result;
    QTemporaryDir dir;
    const QString d = dir.path();
    QFile ext(d + QStringLiteral("/server.ext"));
    ext.open(QIODevice::WriteOnly);
    ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
              "keyUsage=critical,digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n");
    ext.close();
    // The order matters: the first step makes the self-signed authority, the second the server key
    // and signing request, and the third signs that request with the files of the first two.
    const QList<QStringList> steps{
        {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-keyout", "ca.key", "-out", "ca.crt", "-days", "2", "-subj", "/CN=Reelvault Test CA",
         "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
         "keyUsage=critical,keyCertSign,cRLSign"},
        {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
         "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"},
        {"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key",
         "-CAcreateserial", "-out", "server.crt", "-days", "2", "-extfile", "server.ext"},
    };
    for (const QStringList &step : steps) {
        result.error = runOpenssl(d, step);
        if (!result.error.isEmpty())
            return result;
    }
    const auto read = [&](const char *name) {
        QFile f(d + QLatin1Char('/') + QLatin1String(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    result.ca = QSslCertificate(read("ca.crt"));
    result.server = QSslCertificate(read("server.crt"));
    // QSslKey has to be told the algorithm; Ec matches the prime256v1 key made above.
    result.key = QSslKey(read("server.key"), QSsl::Ec);
    // A file that cannot be read gives empty bytes and so a null object, which is caught here.
    if (result.ca.isNull() || result.server.isNull() || result.key.isNull())
        result.error = QStringLiteral("generated certificates could not be read");
    return result;
}

const Certificates &certificates() {
    // Initialised once, on the first call. A failure is kept as well: later calls return the same
    // error without running openssl again.
    static const Certificates made = makeCertificates();
    return made;
}

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

HttpsServer::HttpsServer(QObject *parent)
    : QObject(parent) {}

HttpsServer::~HttpsServer() = default;

bool HttpsServer::start() {
    const Certificates &certs = certificates();
    if (!certs.error.isEmpty()) {
        m_error = certs.error;
        return false;
    }
    // Owned by this object through the parent, so it goes away with it.
    m_server = new QSslServer(this);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(certs.server);
    config.setPrivateKey(certs.key);
    config.setPeerVerifyMode(QSslSocket::VerifyNone); // clients do not present certificates
    m_server->setSslConfiguration(config);
    connect(m_server, &QSslServer::pendingConnectionAvailable, this,
            &HttpsServer::handleConnection);
    // Port 0 lets the system pick a free port, so test programs running in parallel do not
    // collide; port() reports the choice.
    if (!m_server->listen(QHostAddress::LocalHost, 0)) {
        m_error = m_server->errorString();
        return false;
    }
    return true;
}

quint16 HttpsServer::port() const {
    return m_server ? m_server->serverPort() : 0;
}

QString HttpsServer::url(const QString &path) const {
    // The path must bring its own leading slash. It is inserted last, so an escape such as %20 in
    // it is not taken for a placeholder.
    return QStringLiteral("https://127.0.0.1:%1%2").arg(port()).arg(path);
}

void HttpsServer::setResponse(const QString &path, const Response &response) {
    m_responses.insert(path, response);
}

QSslCertificate HttpsServer::caCertificate() {
    // Works without start(): the certificates are made here if nobody has asked for them yet.
    return certificates().ca;
}

// Changes the default for the whole process; configurations copied from the default before this
// call do not gain the authority.
void HttpsServer::trustCaInDefaultConfiguration() {
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificate(caCertificate());
    QSslConfiguration::setDefaultConfiguration(config);
}

void HttpsServer::handleConnection() {
    // Several connections may be queued by the time the slot runs, so the queue is emptied.
    while (m_server->hasPendingConnections()) {
        auto *socket = qobject_cast<QSslSocket *>(m_server->nextPendingConnection());
        if (!socket)
            continue;
        socket->setParent(this);
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { handleReadable(socket); });
        // Dropping the buffer keeps a later socket at the same address from inheriting old bytes.
        // deleteLater() is needed because the socket is still emitting its signal.
        connect(socket, &QSslSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
        // Bytes that arrived before the connect above would not be announced again.
        if (socket->bytesAvailable() > 0)
            handleReadable(socket);
    }
}

void HttpsServer::handleReadable(QSslSocket *socket) {
    QByteArray &buffer = m_pending[socket];
    buffer += socket->readAll();
    // A request may arrive in several parts; an incomplete one stays in m_pending until the next
    // readyRead.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QByteArray requestLine = buffer.left(buffer.indexOf("\r\n"));
    // Lets the next request on a kept-open connection start empty. The reference must not be used
    // after sendResponse(), which may disconnect the socket and so remove the entry.
    buffer.clear();
    const QList<QByteArray> parts = requestLine.split(' ');
    // "GET /a?x=1 HTTP/1.1" gives the target "/a?x=1", recorded whole, while the lookup uses only
    // "/a". value(1) yields an empty target for a line without spaces instead of reading out of
    // range.
    const QUrl target(QString::fromLatin1(parts.value(1)));
    m_requests.append(target);
    const auto it = m_responses.constFind(target.path());
    Response response;
    if (it == m_responses.constEnd()) {
        response.status = 404;
        response.body = "not found";
    } else {
        response = it.value();
    }
    sendResponse(socket, response);
}

void HttpsServer::sendResponse(QSslSocket *socket, const Response &response) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                      reasonPhrase(response.status) +
                      "\r\nContent-Type: application/octet-stream\r\n";
    switch (response.framing) {
    case Framing::ContentLength:
        // Counts the whole body even when cutAfter is set: with 10 bytes and cutAfter 4, the
        // client is promised 10 and gets 4.
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        break;
    case Framing::NoLength:
        head += "Connection: close\r\n";
        break;
    case Framing::Chunked:
        head += "Transfer-Encoding: chunked\r\n";
        break;
    }
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    head += "\r\n";
    socket->write(head);

    const QByteArray body =
        response.cutAfter >= 0 ? response.body.left(response.cutAfter) : response.body;
    // At least 1, so the loop always advances. A body of 10 bytes with pieceSize 4 goes out as 4,
    // 4 and 2.
    const int piece = response.pieceSize > 0 ? response.pieceSize : qMax<int>(1, body.size());
    for (qsizetype at = 0; at < body.size(); at += piece) {
        const QByteArray part = body.mid(at, piece);
        // Chunk sizes are hexadecimal: a piece of 20 bytes is preceded by "14".
        if (response.framing == Framing::Chunked)
            socket->write(QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n");
        else
            socket->write(part);
        socket->flush();
    }
    // Leaves before the closing zero chunk, so a chunked body is visibly incomplete too.
    // disconnectFromHost() still sends what is already written.
    if (response.cutAfter >= 0) {
        socket->disconnectFromHost();
        return;
    }
    if (response.framing == Framing::Chunked)
        socket->write("0\r\n\r\n");
    if (response.framing == Framing::NoLength)
        socket->disconnectFromHost();
}
