// What the running instance does with connections from later starts: a well-formed message is
// delivered and acknowledged; a silent or half-sent one is closed after the client timeout, an
// oversized one at once, and a malformed one (more than one message, bytes that are not UTF-8,
// control characters) is closed without delivering anything.
#include "core/instance/single_instance.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Long enough that a refusal at once is told apart from one at the timeout on a busy machine.
constexpr int kTimeoutMs = 2000;

enum class Outcome { acknowledged, refusedAtOnce, closedAtTimeout };

QByteArray message(const QByteArray &link) {
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << link;
    return out;
}

QByteArray lengthOnly(quint32 length) {
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << length;
    return out;
}
} // namespace
Q_DECLARE_METATYPE(Outcome)

class TestInstanceMessages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void connectionsFromLaterStarts_data() {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QStringList>("delivered");
        QTest::addColumn<Outcome>("outcome");
        const QByteArray link = "https://www.youtube.com/watch?v=abc";
        QTest::newRow("a link") << message(link) << QStringList{QString::fromUtf8(link)}
                                << Outcome::acknowledged;
        QTest::newRow("no link") << message(QByteArray("")) << QStringList{QString()}
                                 << Outcome::acknowledged;
        QTest::newRow("a non-Latin link")
            << message(QStringLiteral("reelvault:https://例え.jp/ü").toUtf8())
            << QStringList{QStringLiteral("reelvault:https://例え.jp/ü")} << Outcome::acknowledged;
        QTest::newRow("nothing") << QByteArray() << QStringList{} << Outcome::closedAtTimeout;
        QTest::newRow("part of the length")
            << QByteArray("\0\0", 2) << QStringList{} << Outcome::closedAtTimeout;
        QTest::newRow("half a message")
            << message(link).left(10) << QStringList{} << Outcome::closedAtTimeout;
        QTest::newRow("too long") << lengthOnly(SingleInstance::kMaxMessageBytes + 1)
                                  << QStringList{} << Outcome::refusedAtOnce;
        QTest::newRow("two messages")
            << message(link) + message(link) << QStringList{} << Outcome::refusedAtOnce;
        QTest::newRow("not UTF-8") << message(QByteArray("https://a\xff\xfe.example"))
                                   << QStringList{} << Outcome::refusedAtOnce;
        QTest::newRow("control characters")
            << message(QByteArray("https://a.example/\nreelvault:--x")) << QStringList{}
            << Outcome::refusedAtOnce;
    }
    void connectionsFromLaterStarts() {
        QFETCH(QByteArray, sent);
        QFETCH(QStringList, delivered);
        QFETCH(Outcome, outcome);
        QTemporaryDir runtime;
        SingleInstance primary(runtime.path(), QStringLiteral("reelvault-test"));
        primary.setClientTimeout(kTimeoutMs);
        QVERIFY(primary.tryBecomePrimary());
        QStringList links;
        primary.setLinkHandler([&links](const QString &link) { links.append(link); });

        QLocalSocket client;
        client.connectToServer(primary.serverName());
        QVERIFY(client.waitForConnected(2000));
        QSignalSpy closed(&client, &QLocalSocket::disconnected);
        QElapsedTimer clock;
        clock.start();
        if (!sent.isEmpty()) {
            client.write(sent);
            QVERIFY(client.waitForBytesWritten(2000));
        }
        // Every connection ends: answered, refused, or timed out, within a few timeouts.
        QTRY_VERIFY_WITH_TIMEOUT(closed.count() == 1, 5 * kTimeoutMs);
        QCOMPARE(client.readAll() == "ok\n", outcome == Outcome::acknowledged);
        QCOMPARE(links, delivered);
        if (outcome == Outcome::closedAtTimeout)
            // A coarse timer may fire up to 5 % early.
            QVERIFY2(clock.elapsed() >= kTimeoutMs * 9 / 10, "closed before the client timeout");
        if (outcome == Outcome::refusedAtOnce)
            QVERIFY2(clock.elapsed() < kTimeoutMs, "not refused at once");
    }

    // Connections that never finish do not stop a well-behaved start from being served.
    void aSilentConnectionDoesNotBlockTheNext() {
        QTemporaryDir runtime;
        SingleInstance primary(runtime.path(), QStringLiteral("reelvault-test"));
        primary.setClientTimeout(kTimeoutMs);
        QVERIFY(primary.tryBecomePrimary());
        QStringList links;
        primary.setLinkHandler([&links](const QString &link) { links.append(link); });
        QLocalSocket silent;
        silent.connectToServer(primary.serverName());
        QVERIFY(silent.waitForConnected(2000));
        QLocalSocket half;
        half.connectToServer(primary.serverName());
        QVERIFY(half.waitForConnected(2000));
        half.write(message("https://www.youtube.com/watch?v=half").left(12));
        QVERIFY(half.waitForBytesWritten(2000));

        QLocalSocket good;
        good.connectToServer(primary.serverName());
        QVERIFY(good.waitForConnected(2000));
        good.write(message("https://www.youtube.com/watch?v=good"));
        QTRY_COMPARE(links, QStringList{QStringLiteral("https://www.youtube.com/watch?v=good")});
        QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 5 * kTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(half.state(), QLocalSocket::UnconnectedState, 5 * kTimeoutMs);
        QCOMPARE(links.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestInstanceMessages)
#include "test_instance_messages.moc"
