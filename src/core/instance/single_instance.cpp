#include "core/instance/single_instance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcInstance, "reelvault.instance")

namespace {
// What the running instance answers once it has taken a link.
const QByteArray kAcknowledgement = QByteArrayLiteral("ok\n");
// How long a second start keeps trying to connect while the first is still starting up.
constexpr int kConnectRetryMs = 100;
// A message's length field, and its value for a null byte array.
constexpr int kLengthBytes = 4;
constexpr quint32 kNoBytes = 0xFFFFFFFFu;

QString userName() {
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name;
}

// The login session: two sessions of one user (a second seat, a remote desktop) each get their
// own instance.
QString sessionName() {
    for (const char *variable : {"XDG_SESSION_ID", "SESSIONNAME", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}
} // namespace

SingleInstance::SingleInstance(QString directory, QString key, QObject *parent)
    : QObject(parent)
    , m_directory(std::move(directory))
    , m_key(std::move(key)) {
    if (m_directory.isEmpty()) {
        // Per user and private (0700) on Linux; the temporary folder elsewhere is per user too.
        m_directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (m_directory.isEmpty())
            m_directory = QDir::tempPath();
    }
    const QByteArray identity = (userName() + QLatin1Char('\n') + sessionName()).toUtf8();
    const QString suffix = QString::fromLatin1(
        QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(16));
    m_key = m_key + QLatin1Char('-') + suffix;
}

SingleInstance::~SingleInstance() {
    if (m_server)
        m_server->close();
}

QString SingleInstance::lockFilePath() const {
    return QDir(m_directory).filePath(m_key + QStringLiteral(".lock"));
}

QString SingleInstance::serverName() const {
#ifdef Q_OS_WIN
    // A pipe name; the user and session are part of the key.
    return m_key;
#else
    // A full path keeps the socket in the private runtime directory instead of /tmp.
    return QDir(m_directory).filePath(m_key + QStringLiteral(".socket"));
#endif
}

bool SingleInstance::tryBecomePrimary() {
    if (m_server)
        return true;
    QDir().mkpath(m_directory);
    m_lock = std::make_unique<QLockFile>(lockFilePath());
    // A lock whose process is gone (killed, crashed) is taken over at once; a live holder is
    // never judged stale by its age.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        qCDebug(lcInstance) << "another instance holds" << lockFilePath();
        m_lock.reset();
        return false;
    }
    // Holding the lock, any socket still there was left by a killed instance.
    QLocalServer::removeServer(serverName());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(serverName())) {
        // Still the only instance; later starts just cannot hand their links over.
        qCWarning(lcInstance) << "cannot listen for later starts:" << m_server->errorString();
        return true;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return true;
}

bool SingleInstance::handOver(const QString &link, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The first instance may hold the lock but not listen yet (it is still starting).
    while (true) {
        socket.connectToServer(serverName());
        if (socket.waitForConnected(int(qMax<qint64>(0, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired()) {
            qCWarning(lcInstance) << "the running instance does not answer:"
                                  << socket.errorString();
            return false;
        }
        QThread::msleep(kConnectRetryMs);
    }
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << link.toUtf8();
    socket.write(message);
    if (!socket.waitForBytesWritten(int(qMax<qint64>(0, deadline.remainingTime()))))
        return false;
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!socket.waitForReadyRead(int(qMax<qint64>(0, deadline.remainingTime()))))
            return false;
        answer += socket.readAll();
    }
    return answer == kAcknowledgement;
}

void SingleInstance::onNewConnection() {
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Nothing more than one message is ever read into memory.
        socket->setReadBufferSize(kLengthBytes + kMaxMessageBytes + 1);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        // A later start sends its message at once; one that stays silent, or stops halfway,
        // must not keep its connection (and this process's resources) for ever.
        auto *deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        deadline->setObjectName(QStringLiteral("messageDeadline"));
        connect(deadline, &QTimer::timeout, this,
                [this, socket] { dropConnection(socket, "no complete message in time"); });
        deadline->start(m_clientTimeoutMs);
        if (socket->bytesAvailable() > 0)
            readMessage(socket);
    }
}

void SingleInstance::dropConnection(QLocalSocket *socket, const char *reason) {
    qCWarning(lcInstance) << "a connection from a later start was closed:" << reason;
    socket->setProperty("handled", true);
    socket->abort();
    socket->deleteLater();
}

void SingleInstance::readMessage(QLocalSocket *socket) {
    // One message: the link's UTF-8 bytes with their length in front (QDataStream's QByteArray:
    // a 32-bit big-endian length, 0xFFFFFFFF for none).
    if (socket->property("handled").toBool())
        return;
    const QByteArray buffered = socket->peek(socket->bytesAvailable());
    if (buffered.size() < kLengthBytes)
        return;
    QDataStream lengthStream(buffered);
    quint32 length = 0;
    lengthStream >> length;
    if (length == kNoBytes)
        length = 0;
    if (length > quint32(kMaxMessageBytes)) {
        dropConnection(socket, "the message is too long");
        return;
    }
    if (buffered.size() < qsizetype(kLengthBytes + length))
        return;
    if (buffered.size() > qsizetype(kLengthBytes + length)) {
        // A start sends one message and waits for the answer: anything more is not ours.
        dropConnection(socket, "more than one message");
        return;
    }
    const QByteArray bytes = buffered.mid(kLengthBytes);
    socket->read(buffered.size());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString link = decoder.decode(bytes);
    if (decoder.hasError()) {
        dropConnection(socket, "the message is not UTF-8");
        return;
    }
    const bool control = std::any_of(link.cbegin(), link.cend(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control) {
        dropConnection(socket, "the message holds control characters");
        return;
    }
    socket->setProperty("handled", true);
    if (auto *deadline = socket->findChild<QTimer *>(QStringLiteral("messageDeadline")))
        deadline->stop();
    deliver(link);
    socket->write(kAcknowledgement);
    socket->flush();
    socket->disconnectFromServer();
}

void SingleInstance::setLinkHandler(LinkHandler handler) {
    m_handler = std::move(handler);
    if (!m_handler)
        return;
    const QStringList pending = std::exchange(m_pending, {});
    for (const QString &link : pending)
        m_handler(link);
}

void SingleInstance::deliver(const QString &link) {
    if (m_handler)
        m_handler(link);
    else
        m_pending.append(link);
}

QString SingleInstance::linkFromArguments(const QStringList &arguments) {
    for (const QString &argument : arguments) {
        // Options are never links: nothing handed over can pose as one of ours or Qt's.
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
            continue;
        return argument;
    }
    return {};
}
