#include "core/download/command_runner.h"
#include "support/test_site.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kSh = QStringLiteral("/bin/sh");

// Runs a small sh script as the "tool": -c SCRIPT sh ARGS...
QStringList script(const QString &body, const QStringList &args = {}) {
    return QStringList{QStringLiteral("-c"), body, QStringLiteral("sh")} + args;
}

// True while the process exists and is not a zombie waiting for its parent.
bool processAlive(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && text.mid(close + 2, 1) != "Z";
}

CommandError expectCommandError(QCoro::Task<> &&task) {
    const std::exception_ptr thrown = waitForTask(std::move(task));
    try {
        if (thrown)
            std::rethrow_exception(thrown);
    } catch (const CommandError &error) {
        return error;
    } catch (...) {
    }
    return CommandError(QStringLiteral("<no CommandError raised>"), false, 0);
}

struct Collected {
    QStringList lines;
    void attach(OutputLineSource &source) {
        source.subscribe([this](const QString &line) { lines.append(line); });
    }
};
} // namespace

class TestCommandRunner : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The splitter must give the same lines however the bytes are chunked by the pipe.
    void linesAreCutAtCrAndLfWhateverTheChunking_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("progress by CR")
            << QByteArray("[download]  1.0%\r[download]  2.5%\r[download] 100%\n")
            << QStringList{"[download]  1.0%", "[download]  2.5%", "[download] 100%"};
        QTest::newRow("CRLF and blank lines dropped")
            << QByteArray("a\r\n\r\n\nb\n\r") << QStringList{"a", "b"};
        QTest::newRow("last line without terminator")
            << QByteArray("x\ny") << QStringList{"x", "y"};
        QTest::newRow("utf-8 title")
            << QByteArray("Ti\xe1\xba\xbfng Vi\xe1\xbb\x87t \xe2\x9c\x93\n")
            << QStringList{QString::fromUtf8("Tiếng Việt ✓")};
    }
    void linesAreCutAtCrAndLfWhateverTheChunking() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        for (int chunk : {1, 2, 3, 1000}) {
            OutputLineSource source;
            Collected got;
            got.attach(source);
            for (qsizetype i = 0; i < bytes.size(); i += chunk)
                source.feed(bytes.mid(i, chunk));
            source.flush();
            QCOMPARE(got.lines, expected);
        }
    }

    // Lines written before anyone listens are kept for the first subscriber only.
    void linesWaitForTheFirstSubscriber() {
        QTemporaryDir dir;
        OutputLineSource source;
        CommandRunner runner(dir.path(), &source);
        QCoro::waitFor(runner.run(kSh, script(QStringLiteral("printf 'one\\ntwo\\r'"))));
        Collected first, second;
        first.attach(source);
        second.attach(source);
        QCOMPARE(first.lines, (QStringList{"one", "two"}));
        QVERIFY(second.lines.isEmpty());
        QCoro::waitFor(runner.run(kSh, script(QStringLiteral("echo three"))));
        QCOMPARE(first.lines.last(), QStringLiteral("three"));
        QCOMPARE(second.lines, QStringList{"three"});
    }

    // Arguments reach the program unchanged: no shell between us and it, the working directory
    // is the one given, and standard input is closed (cat would otherwise wait forever).
    void runsWithoutShellInTheWorkingDirectoryWithClosedInput() {
        QTemporaryDir dir;
        OutputLineSource source;
        Collected got;
        got.attach(source);
        CommandRunner runner(dir.path(), &source);
        const QStringList hostile{QStringLiteral("a b"),
                                  QStringLiteral("\"quoted\" $HOME; rm -rf x"),
                                  QStringLiteral("`id`|*")};
        QCoro::waitFor(runner.run(
            kSh, script(QStringLiteral("pwd; printf '%s\\n' \"$@\"; cat; echo end"), hostile)));
        QCOMPARE(got.lines, QStringList{QDir(dir.path()).canonicalPath()} + hostile +
                                QStringList{QStringLiteral("end")});
    }

    void failuresRaiseWithTheToolsLastWords_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("fragments");
        QTest::newRow("non-zero exit")
            << kSh
            << QStringLiteral(
                   "echo noise >&2; i=0; while [ $i -lt 400 ]; do echo "
                   "'frame=  1 fps=0.0 q=-1.0 size=0kB' >&2; i=$((i+1)); done; "
                   "echo 'ERROR: [generic] Unable to download webpage: HTTP Error 404' >&2; "
                   "echo out; exit 3")
            << QStringList{"sh exited with code 3", "HTTP Error 404"};
        QTest::newRow("crash") << kSh << QStringLiteral("kill -SEGV $$")
                               << QStringList{"sh crashed"};
        QTest::newRow("missing program") << QStringLiteral("/nonexistent/yt-dlp") << QString()
                                         << QStringList{"Could not start /nonexistent/yt-dlp"};
    }
    void failuresRaiseWithTheToolsLastWords() {
        QFETCH(QString, program);
        QFETCH(QString, body);
        QFETCH(QStringList, fragments);
        QTemporaryDir dir;
        CommandRunner runner(dir.path());
        const CommandError error = expectCommandError(runner.run(program, script(body)));
        for (const QString &fragment : fragments)
            QVERIFY2(error.message().contains(fragment), qPrintable(error.message()));
        QVERIFY(!error.killed());
        QVERIFY(!error.message().contains(QLatin1String(kKilledByFramework)));
        QVERIFY(!error.message().contains(QLatin1String("noise"))); // only the tail is kept
        QVERIFY(!runner.isRunning());
    }

    // A kill ends the command (and the children it started) and says so in the error; a runner
    // with nothing running ignores kill, and it runs the next command normally afterwards.
    void killEndsTheCommandAndItsChildren() {
        QTemporaryDir dir;
        OutputLineSource source;
        Collected got;
        got.attach(source);
        CommandRunner runner(dir.path(), &source);
        runner.kill();
        const QString pidFile = dir.filePath(QStringLiteral("child.pid"));
        auto task = runner.run(kSh, script(QStringLiteral("sleep 60 & echo $! > child.pid; "
                                                          "echo started; wait")));
        QTRY_VERIFY_WITH_TIMEOUT(got.lines.contains(QStringLiteral("started")), 20000);
        runner.kill();
        const CommandError error = expectCommandError(std::move(task));
        QVERIFY(error.killed());
        QVERIFY2(error.message().contains(QLatin1String(kKilledByFramework)),
                 qPrintable(error.message()));
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const qint64 child = file.readAll().trimmed().toLongLong();
        QVERIFY(child > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!processAlive(child), 10000);
        QCoro::waitFor(runner.run(kSh, script(QStringLiteral("echo again"))));
        QCOMPARE(got.lines.last(), QStringLiteral("again"));
    }

    // What a tool leaves running when it ends goes with it, taken by the small watcher program
    // started beside the tool (never a copy of this application, which would hold a snapshot of
    // all its memory for as long as the tool runs).
    void aToolsLeftoversEndWithIt() {
        QTemporaryDir dir;
        OutputLineSource source;
        CommandRunner runner(dir.path(), &source);
        QCoro::waitFor(runner.run(
            kSh, script(QStringLiteral("sleep 60 & echo $! > child.pid; "
                                       "for p in $(cat /proc/$$/task/$$/children); do "
                                       "readlink /proc/$p/exe; done > children.exe; true"))));
        QFile exes(dir.filePath(QStringLiteral("children.exe")));
        QVERIFY(exes.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = exes.readAll().split('\n');
        QVERIFY2(std::count_if(lines.cbegin(), lines.cend(),
                               [](const QByteArray &line) {
                                   return line.endsWith("/reelvault-tool-watch");
                               }) == 1,
                 lines.join(' ').constData());
        QFile file(dir.filePath(QStringLiteral("child.pid")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const qint64 child = file.readAll().trimmed().toLongLong();
        QVERIFY(child > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!processAlive(child), 10000);
    }
};

QTEST_GUILESS_MAIN(TestCommandRunner)
#include "test_command_runner.moc"
