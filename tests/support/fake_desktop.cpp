/*
 * Runs a helper process that plays the desktop, and the test-side object that launches it and
 * collects what it prints. A command goes from send() through the helper's standard input to
 * runCommand, which acts on the clipboard or the session bus. Results come back through report()
 * as JSON lines, which readOutput turns into entries of m_events; calls that other programs make
 * to the two D-Bus objects are reported the same way. Output arrives through Qt signals, so code
 * waiting for an event has to let the event loop run, as start() does.
 */
#include "support/fake_desktop.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// One object per line is the framing readOutput relies on; compact JSON escapes line breaks inside
// strings, so none can split a line. Without the flush, stdio would hold short lines back in its
// buffer, as stdout is a pipe here.
void report(const QJsonObject &event) {
    const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

} // namespace

// The notification server: answers Notify with ids of its own and reports every call.
class FakeNotifications final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    using QObject::QObject;

public Q_SLOTS:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }

    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout) {
        Q_UNUSED(appIcon);
        Q_UNUSED(hints);
        Q_UNUSED(expireTimeout);
        // A replacement keeps the id it names; new ids count up from 1, because 0 means that
        // nothing is replaced. Calls with 0, 0 and 1 return 1, 2 and 1.
        const uint id = replacesId != 0 ? replacesId : ++m_lastId;
        report({{"event", "notify"},
                {"id", int(id)},
                {"replaces", int(replacesId)},
                {"app", appName},
                {"summary", summary},
                {"body", body},
                {"actions", QJsonArray::fromStringList(actions)}});
        return id;
    }

    void CloseNotification(uint id) {
        report({{"event", "close"}, {"id", int(id)}});
        // Open notifications are not tracked, so the signal goes out for any id, even one that
        // Notify did not return.
        Q_EMIT NotificationClosed(id, 3);
    }

Q_SIGNALS:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString &actionKey);

private:
    uint m_lastId = 0;
};

// The status-notifier watcher: with it on the bus, Qt decides that the desktop has a tray.
class FakeWatcher final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
public:
    explicit FakeWatcher(QObject *parent = nullptr)
        : QObject(parent)
        , m_gone(new QDBusServiceWatcher(this)) {
        m_gone->setConnection(QDBusConnection::sessionBus());
        m_gone->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        // A tray program that exits just leaves the bus, so the loss of its name is what removes
        // its items. Dropping the watch as well keeps the watch list in step with m_items.
        connect(m_gone, &QDBusServiceWatcher::serviceUnregistered, this,
                [this](const QString &service) {
                    m_items.removeAll(service);
                    m_gone->removeWatchedService(service);
                    report({{"event", "item-gone"}, {"service", service}});
                    Q_EMIT StatusNotifierItemUnregistered(service);
                });
    }
    // True although no host exists: Qt reads this property before it treats the tray as usable.
    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return m_items; }

public Q_SLOTS:
    // The string is both the key for the unregistration watch and, as reported, the service that
    // the menu and activate commands take. The item is stored before the signal goes out, so a
    // listener that reads the property then finds it.
    void RegisterStatusNotifierItem(const QString &service) {
        m_items.append(service);
        m_gone->addWatchedService(service);
        report({{"event", "item"}, {"service", service}});
        Q_EMIT StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString &) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierItemUnregistered(const QString &service);
    void StatusNotifierHostRegistered();

private:
    QDBusServiceWatcher *m_gone;
    QStringList m_items;
};

namespace {

struct MenuNode {
    int id = 0;
    QVariantMap properties;
    QList<MenuNode> children;
};

// Reads the fields in the order the layout carries them: id, properties, then the array of
// children. Each child is wrapped in a variant, so it comes out as a nested QDBusArgument, which
// the recursion reads as a node of its own.
MenuNode readMenuNode(const QDBusArgument &argument) {
    MenuNode node;
    argument.beginStructure();
    argument >> node.id >> node.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        node.children.append(readMenuNode(child.variant().value<QDBusArgument>()));
    }
    argument.endArray();
    argument.endStructure();
    return node;
}

// Searches depth first and returns the first match. Underscores, which mark access keys, are
// stripped from the menu's labels, so "_Quit" is found as "Quit" and the wanted label must be
// given without them. Zero can mean "not found" because it is the id of the menu's root.
int findMenuEntry(const MenuNode &node, const QString &label) {
    if (node.properties.value(QStringLiteral("label")).toString().remove(QLatin1Char('_')) == label)
        return node.id;
    for (const MenuNode &child : node.children)
        if (const int id = findMenuEntry(child, label); id != 0)
            return id;
    return 0;
}

void clickMenuEntry(const QString &service, const QString &label) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage layout = QDBusMessage::createMethodCall(service, QStringLiteral("/MenuBar"),
                                                         QStringLiteral("com.canonical.dbusmenu"),
                                                         QStringLiteral("GetLayout"));
    // Starts at the root with no depth limit, so entries of nested submenus arrive in the same
    // reply.
    layout << 0 << -1 << QStringList();
    const QDBusMessage reply = bus.call(layout);
    // The tree is the second value of the reply, after the layout's revision number, hence the
    // check for two arguments.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2) {
        report({{"event", "error"}, {"what", reply.errorMessage()}});
        return;
    }
    const MenuNode root = readMenuNode(reply.arguments().at(1).value<QDBusArgument>());
    const int id = findMenuEntry(root, label);
    if (id == 0) {
        report({{"event", "error"}, {"what", QString(QStringLiteral("no menu entry ") + label)}});
        return;
    }
    QDBusMessage event = QDBusMessage::createMethodCall(service, QStringLiteral("/MenuBar"),
                                                        QStringLiteral("com.canonical.dbusmenu"),
                                                        QStringLiteral("Event"));
    event << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << uint(0);
    // Does not wait for an answer: the menu-clicked event says that the click was sent, not that
    // the program has acted on it.
    bus.call(event, QDBus::NoBlock);
    report({{"event", "menu-clicked"}, {"id", id}, {"label", label}});
}

// Splits at the first space, so the rest keeps its own spaces: "copy a b" copies "a b". A command
// is one line, so copied text cannot hold a line break. An unknown command is dropped without an
// event.
void runCommand(const QString &line, FakeNotifications *notifications) {
    const QString command = line.section(QLatin1Char(' '), 0, 0);
    const QString rest = line.section(QLatin1Char(' '), 1);
    if (command == QLatin1String("copy") || command == QLatin1String("copy-secret")) {
        auto *data = new QMimeData;
        data->setText(rest);
        if (command == QLatin1String("copy-secret"))
            data->setData(QStringLiteral("x-kde-passwordManagerHint"), "secret");
        // The clipboard takes ownership of data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
        report({{"event", "copied"}, {"text", rest}});
    } else if (command == QLatin1String("invoke")) {
        // Emitting the signal on the exported object is what sends it over the bus, as the object
        // is registered with ExportAllSignals.
        Q_EMIT notifications->ActionInvoked(rest.toUInt(), QStringLiteral("default"));
        report({{"event", "invoked"}, {"id", rest.toInt()}});
    } else if (command == QLatin1String("menu")) {
        // Only the label may contain spaces: "menu :1.5 Show window" gives the service ":1.5" and
        // the label "Show window".
        clickMenuEntry(rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1));
    } else if (command == QLatin1String("activate")) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            rest, QStringLiteral("/StatusNotifierItem"),
            QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
        call << 0 << 0;
        QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
        report({{"event", "activated"}, {"service", rest}});
    }
}

} // namespace

int runFakeDesktop(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        report({{"event", "error"}, {"what", QStringLiteral("no session bus")}});
        return 1;
    }
    FakeNotifications notifications;
    FakeWatcher watcher;
    // Each object is exported before its name is claimed, so a client that reacts to the name
    // appearing can call it at once. The chain stops at the first failure, for instance a name
    // that another process already owns.
    const bool ok =
        bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
        bus.registerService(QStringLiteral("org.freedesktop.Notifications")) &&
        bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                               QDBusConnection::ExportAllProperties) &&
        bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    if (!ok) {
        report({{"event", "error"}, {"what", bus.lastError().message()}});
        return 1;
    }
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    // One read may bring half a command or several, so pending keeps the unfinished tail until its
    // newline arrives. End of input or a read error quits the helper, which ties its life to the
    // pipe held by the test.
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, got);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            runCommand(line, &notifications);
        }
    });
    report({{"event", "ready"}});
    return QGuiApplication::exec();
}

FakeDesktop::FakeDesktop(QObject *parent)
    : QObject(parent) {
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &FakeDesktop::readOutput);
    // Keeps the helper's error output out of the stream that readOutput parses.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setReadChannel(QProcess::StandardOutput);
}

// Closing the pipe lets the helper quit by itself; it is killed only if it is still there after 3
// seconds. The last wait gives the killed process time to end before m_process is destroyed.
FakeDesktop::~FakeDesktop() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool FakeDesktop::start() {
    m_process.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kFakeDesktopArgument)});
    if (!m_process.waitForStarted(10000))
        return false;
    QDeadlineTimer deadline(15000);
    // qWait keeps the event loop turning, so readOutput can record events meanwhile. An error
    // event or an exit ends the wait early, so a missing session bus does not cost the full 15
    // seconds.
    while (count(QStringLiteral("ready")) == 0 && count(QStringLiteral("error")) == 0 &&
           !deadline.hasExpired() && m_process.state() == QProcess::Running)
        QTest::qWait(20);
    return count(QStringLiteral("ready")) == 1;
}

void FakeDesktop::send(const QString &command) {
    // The newline completes the command for the helper. Waiting for the bytes to be written does
    // not mean the command has run; a caller who needs that has to watch for its event.
    m_process.write(command.toUtf8() + '\n');
    m_process.waitForBytesWritten(3000);
}

// Output may arrive cut anywhere, so an incomplete line stays in m_partial for the next call. A
// line that is not a JSON object is kept in m_output only, so stray prints do not show up as
// events.
void FakeDesktop::readOutput() {
    m_partial += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        const QByteArray line = m_partial.left(end);
        m_partial.remove(0, end + 1);
        m_output += QString::fromUtf8(line) + QLatin1Char('\n');
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (document.isObject())
            m_events.append(document.object());
    }
}

QList<QJsonObject> FakeDesktop::events(const QString &event) const {
    if (event.isEmpty())
        return m_events;
    QList<QJsonObject> found;
    for (const QJsonObject &object : m_events)
        if (object.value(QStringLiteral("event")).toString() == event)
            found.append(object);
    return found;
}

// With no match the result is an empty object, whose values read as undefined; an empty name gives
// the latest event of any kind.
QJsonObject FakeDesktop::last(const QString &event) const {
    const QList<QJsonObject> found = events(event);
    return found.isEmpty() ? QJsonObject() : found.last();
}

#include "fake_desktop.moc"
