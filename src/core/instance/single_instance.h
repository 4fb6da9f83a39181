#pragma once
// One running Reelvault per user and session. The first start holds a lock file and listens on
// a local socket; a later start hands its command-line link (or nothing) to it over that socket,
// waits for the acknowledgement and exits. A lock or socket left behind by a killed instance
// never blocks the next start. main() creates it before start-up; the home page's desktop
// integration receives the links. The running instance trusts nothing it receives: a
// connection must bring one well-formed message (a length, then at most kMaxMessageBytes of
// UTF-8 without control characters) within kClientTimeoutMs, or it is closed unanswered.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

class SingleInstance final : public QObject {
    Q_OBJECT
public:
    // A link longer than this is not a link; the connection is dropped.
    static constexpr int kMaxMessageBytes = 64 * 1024;
    static constexpr int kDefaultTimeoutMs = 5000;
    // How long a later start may take to send its whole message once connected; a connection
    // still incomplete by then is closed.
    static constexpr int kClientTimeoutMs = 3000;

    // `directory` holds the lock file and the socket; empty means the per-user runtime
    // directory. `key` names the application.
    explicit SingleInstance(QString directory = {}, QString key = QStringLiteral("reelvault"),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock and starts listening. False when another instance holds the lock: this
    // process is the second one and should handOver() and exit.
    bool tryBecomePrimary();
    bool isPrimary() const { return m_server != nullptr; }

    // Second start: gives `link` ("" for none) to the running instance and waits up to
    // `timeoutMs` for its acknowledgement. True once acknowledged.
    bool handOver(const QString &link, int timeoutMs = kDefaultTimeoutMs);

    // Receives the links of later starts (and those given to deliver()). Links that arrived
    // before a handler was set are replayed to it at once, in order. An empty link means a
    // second start without one: the window should just come forward.
    using LinkHandler = std::function<void(const QString &link)>;
    void setLinkHandler(LinkHandler handler);
    // A link of this very start (its own command line), handled like a handed-over one.
    void deliver(const QString &link);

    // For tests: a shorter wait for a silent or slow later start.
    void setClientTimeout(int milliseconds) { m_clientTimeoutMs = milliseconds; }

    QString lockFilePath() const;
    QString serverName() const;

    // The link among a start's arguments (without the program name): the first that is not an
    // option; "" when there is none.
    static QString linkFromArguments(const QStringList &arguments);

private:
    void onNewConnection();
    void readMessage(QLocalSocket *socket);
    void dropConnection(QLocalSocket *socket, const char *reason);

    QString m_directory;
    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    LinkHandler m_handler;
    QStringList m_pending;
    int m_clientTimeoutMs = kClientTimeoutMs;
};
