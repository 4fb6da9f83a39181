#pragma once
// A small stand-in for the parts of a Linux desktop that Reelvault talks to, for the desktop
// tests: a notification server (org.freedesktop.Notifications) and a status-notifier watcher
// (org.kde.StatusNotifierWatcher, which makes Qt's tray available), in a helper process on the
// test's private session bus, which also owns the clipboard when the test "copies" something.
// The helper is the test program itself started with --fake-desktop; it reports what it sees
// as JSON lines and takes commands on its standard input.

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>

// The helper's main(): call it first in a test's main() when argv[1] is kFakeDesktopArgument.
inline constexpr char kFakeDesktopArgument[] = "--fake-desktop";
int runFakeDesktop(int argc, char **argv);

class FakeDesktop final : public QObject {
    Q_OBJECT
public:
    explicit FakeDesktop(QObject *parent = nullptr);
    ~FakeDesktop() override;

    // Starts the helper and waits until both services are on the bus.
    bool start();

    // Commands:
    //  copy <text>          the helper puts <text> on the clipboard (it owns the clipboard then)
    //  copy-secret <text>   the same, marked as a password manager's secret
    //  invoke <id>          the server reports a click on notification <id>
    //  menu <service> <label>  clicks the entry <label> of the tray menu of <service>
    //  activate <service>   a left click on the tray icon of <service>
    void send(const QString &command);

    // Everything reported so far, oldest first; `event` names the kind ("notify", "close",
    // "item", "item-gone", "copied", "menu-clicked", "error").
    QList<QJsonObject> events(const QString &event = {}) const;
    int count(const QString &event) const { return int(events(event).size()); }
    QJsonObject last(const QString &event) const;
    QString output() const { return m_output; }

private:
    void readOutput();

    QProcess m_process;
    QByteArray m_partial;
    QString m_output;
    QList<QJsonObject> m_events;
};
