// The tool installer against a local HTTPS server with a test authority: progress reporting,
// the stored archive, refused downloads (wrong scheme, digest), and unpacking with its safety
// rules (no entry outside the target, not even through a symbolic link).

#include "core/tools/download_yt_ydl.h"
#include "support/coro_wait.h"
#include "support/environment.h"
#include "support/https_server.h"
#include "support/zip_builder.h"

#include <QCoro/QCoroTask>
#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

namespace {

struct Report {
    qint64 received;
    qint64 total;
};

QByteArray sha256Hex(const QByteArray &data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Runs one download and tells whether it threw, collecting the progress reports.
bool runDownload(DownloadYtYdl &installer, const QString &tool, const QString &url,
                 const QString &digest, QList<Report> *reports = nullptr,
                 QString *error = nullptr) {
    try {
        testsupport::waitForTask(installer.download(
            [reports](qint64 r, qint64 t) {
                if (reports)
                    reports->append({r, t});
            },
            tool, url, digest));
        return true;
    } catch (const InstallError &e) {
        if (error)
            *error = e.message();
        return false;
    }
}

bool runUnpack(DownloadYtYdl &installer, QString *error = nullptr) {
    try {
        testsupport::waitForTask(installer.handleDownloadSuccess());
        return true;
    } catch (const InstallError &e) {
        if (error)
            *error = e.message();
        return false;
    }
}

} // namespace

class TestDownloadYtYdl : public QObject {
    Q_OBJECT

    HttpsServer m_server;
    std::unique_ptr<TestEnvironment> m_env;

    QString execDir() const { return m_env->resourceDirectory() + QStringLiteral("/executable"); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        HttpsServer::trustCaInDefaultConfiguration();
    }

    void init() {
        m_env = std::make_unique<TestEnvironment>();
        m_server.clearRequests();
    }
    void cleanup() { m_env.reset(); }

    // Each block is reported before it is counted; the total is the declared length when there
    // is one, else the default; the last report is (total, total); the archive holds exactly
    // the body and replaces an older, longer archive.
    void storesArchiveAndReportsProgress_data() {
        QTest::addColumn<int>("framing");
        QTest::addColumn<bool>("declaresLength");
        QTest::newRow("content length") << int(HttpsServer::Framing::ContentLength) << true;
        QTest::newRow("no length") << int(HttpsServer::Framing::NoLength) << false;
        QTest::newRow("chunked") << int(HttpsServer::Framing::Chunked) << false;
    }
    void storesArchiveAndReportsProgress() {
        QFETCH(int, framing);
        QFETCH(bool, declaresLength);
        QByteArray body;
        for (int i = 0; i < 6000; ++i)
            body.append(char('a' + i % 26));
        m_server.setResponse(QStringLiteral("/tool.zip"),
                             {200, body, HttpsServer::Framing(framing), 1500});
        const QString archive = execDir() + QStringLiteral("/yt-dlp.zip");
        QVERIFY(!QFileInfo::exists(execDir()));

        DownloadYtYdl installer(m_env->resourceDirectory());
        QList<Report> reports;
        QString error;
        QVERIFY2(runDownload(installer, QStringLiteral("yt-dlp"), m_server.url("/tool.zip"),
                             QString::fromLatin1(sha256Hex(body).toUpper()), &reports, &error),
                 qPrintable(error));
        QCOMPARE(installer.url(), m_server.url("/tool.zip"));

        const qint64 total = declaresLength ? body.size() : DownloadYtYdl::kDefaultTotal;
        QVERIFY(reports.size() >= 2);
        QCOMPARE(reports.first().received, 0);
        QCOMPARE(reports.last().received, total);
        for (const Report &r : reports)
            QCOMPARE(r.total, total);
        // Blocks are reported before they are counted: the reports before the last climb
        // strictly and never reach the full body.
        for (qsizetype i = 1; i + 1 < reports.size(); ++i)
            QVERIFY(reports[i].received > reports[i - 1].received);
        QVERIFY(reports[reports.size() - 2].received < body.size());
        QCOMPARE(readFile(archive), body);
        QCOMPARE(QDir(execDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("yt-dlp.zip")});

        // A second download of the same tool replaces the archive whole (no stale tail).
        const QByteArray shorter = body.left(100);
        m_server.setResponse(QStringLiteral("/tool.zip"), {200, shorter});
        QVERIFY(runDownload(installer, QStringLiteral("yt-dlp"), m_server.url("/tool.zip"),
                            QString::fromLatin1(sha256Hex(shorter))));
        QCOMPARE(readFile(archive), shorter);
    }

    // An empty body with its (correct) digest is stored as an empty archive, against the
    // default total; unpacking it then fails and leaves it in place.
    void emptyBodyStoresEmptyArchiveThatFailsToUnpack() {
        m_server.setResponse(QStringLiteral("/empty.zip"), {200, QByteArray()});
        DownloadYtYdl installer(m_env->resourceDirectory());
        QList<Report> reports;
        QVERIFY(runDownload(installer, QStringLiteral("ffmpeg"), m_server.url("/empty.zip"),
                            QString::fromLatin1(sha256Hex({})), &reports));
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().received, DownloadYtYdl::kDefaultTotal);
        QCOMPARE(reports.first().total, DownloadYtYdl::kDefaultTotal);
        const QString archive = execDir() + QStringLiteral("/ffmpeg.zip");
        QVERIFY(QFileInfo::exists(archive));
        QCOMPARE(QFileInfo(archive).size(), 0);

        DownloadYtYdl unpacker(m_env->resourceDirectory());
        QVERIFY(!runUnpack(unpacker));
        QVERIFY(QFileInfo::exists(archive));
    }

    // Refused downloads leave no file behind (not even a temporary one), keep an older archive
    // as it was, and say why; a non-https URL or a missing digest is refused before any
    // request. The body is larger than the cap rows' limit and arrives in several blocks.
    void refusedDownloadsLeaveNoFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("digest"); // "good" = the body's digest
        QTest::addColumn<bool>("httpScheme");
        QTest::addColumn<int>("framing");
        QTest::addColumn<qint64>("cap"); // 0 = the default
        QTest::addColumn<qsizetype>("cutAfter");
        QTest::addColumn<int>("expectedRequests");
        QTest::addColumn<QString>("reason");
        const int length = int(HttpsServer::Framing::ContentLength);
        const int chunked = int(HttpsServer::Framing::Chunked);
        const QString zeros(64, QLatin1Char('0'));
        const qsizetype whole = -1, half = 5000;
        QTest::newRow("http scheme")
            << "/a.zip" << 200 << "good" << true << length << 0ll << whole << 0 << "not https";
        QTest::newRow("digest missing")
            << "/a.zip" << 200 << "" << false << length << 0ll << whole << 0 << "no digest";
        QTest::newRow("digest mismatch")
            << "/a.zip" << 200 << zeros << false << length << 0ll << whole << 1 << "does not match";
        QTest::newRow("status 500")
            << "/a.zip" << 500 << "good" << false << length << 0ll << whole << 1 << "";
        QTest::newRow("unknown path (404)")
            << "/missing.zip" << 200 << "good" << false << length << 0ll << whole << 1 << "";
        QTest::newRow("declared length over the cap")
            << "/a.zip" << 200 << "good" << false << length << 3000ll << whole << 1 << "allowed";
        QTest::newRow("chunked body over the cap")
            << "/a.zip" << 200 << "good" << false << chunked << 3000ll << whole << 1 << "allowed";
        QTest::newRow("connection cut half-way")
            << "/a.zip" << 200 << "good" << false << length << 0ll << half << 1 << "";
        QTest::newRow("chunked connection cut half-way")
            << "/a.zip" << 200 << "good" << false << chunked << 0ll << half << 1 << "";
    }
    void refusedDownloadsLeaveNoFile() {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, digest);
        QFETCH(bool, httpScheme);
        QFETCH(int, framing);
        QFETCH(qint64, cap);
        QFETCH(qsizetype, cutAfter);
        QFETCH(int, expectedRequests);
        QFETCH(QString, reason);
        // Random bytes do not compress: the archive stays larger than the cap rows allow.
        QByteArray padding(12000, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(padding.data()),
                                      padding.size() / qsizetype(sizeof(quint32)));
        const QByteArray body = buildZip({{QStringLiteral("ffmpeg"), fakeToolScript("6.0")},
                                          {QStringLiteral("padding.txt"), padding}});
        QVERIFY(body.size() > 10000);
        m_server.setResponse(QStringLiteral("/a.zip"),
                             {status, body, HttpsServer::Framing(framing), 1000, cutAfter});
        if (digest == QLatin1String("good"))
            digest = QString::fromLatin1(sha256Hex(body));
        QString url = m_server.url(path);
        if (httpScheme)
            url.replace(QStringLiteral("https://"), QStringLiteral("http://"));
        const QByteArray older = "an older archive";
        writeFile(execDir() + QStringLiteral("/ffmpeg.zip"), older);

        DownloadYtYdl installer(m_env->resourceDirectory());
        if (cap > 0)
            installer.setMaxArchiveBytes(cap);
        QList<Report> reports;
        QString error;
        QVERIFY(!runDownload(installer, QStringLiteral("ffmpeg"), url, digest, &reports, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(m_server.requests().size(), expectedRequests);
        QCOMPARE(QDir(execDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("ffmpeg.zip")});
        QCOMPARE(readFile(execDir() + QStringLiteral("/ffmpeg.zip")), older);
        if (expectedRequests == 0)
            QVERIFY(reports.isEmpty());
        // Over the cap, nothing beyond the cap is ever counted.
        if (cap > 0)
            for (const Report &r : reports)
                QVERIFY(r.received <= cap);
    }

    // Unpacking writes the tool (replacing an old one) and its sub-directory, makes the tool
    // runnable, never writes a '..' or absolute entry, and deletes the archive afterwards.
    void unpacksSafelyAndMakesToolRunnable() {
        const QString outside = m_env->resourceDirectory() + QStringLiteral("/outside");
        const QString absolute = outside + QStringLiteral("/absolute.txt");
        writeFile(execDir() + QStringLiteral("/yt-dlp"), "old content that is longer than new");
        QVERIFY(writeZip(execDir() + QStringLiteral("/yt-dlp.zip"),
                         {{QStringLiteral("../escaped.txt"), "x"},
                          {QStringLiteral("yt-dlp"), fakeToolScript("2023.03.04")},
                          {QStringLiteral("docs/"), {}},
                          {QStringLiteral("docs/readme.txt"), "readme"},
                          {QStringLiteral("docs/../../escaped2.txt"), "x"},
                          {absolute, "x"}}));
        writeFile(execDir() + QStringLiteral("/notes.txt"), "not an archive");
        QDir().mkpath(execDir() + QStringLiteral("/folder.zip")); // a directory: ignored

        DownloadYtYdl unpacker(m_env->resourceDirectory());
        QString error;
        QVERIFY2(runUnpack(unpacker, &error), qPrintable(error));

        QCOMPARE(readFile(execDir() + QStringLiteral("/yt-dlp")), fakeToolScript("2023.03.04"));
        QCOMPARE(readFile(execDir() + QStringLiteral("/docs/readme.txt")), QByteArray("readme"));
        QVERIFY(!QFileInfo::exists(m_env->resourceDirectory() + QStringLiteral("/escaped.txt")));
        QVERIFY(!QFileInfo::exists(m_env->resourceDirectory() + QStringLiteral("/escaped2.txt")));
        QVERIFY(!QFileInfo::exists(absolute));
        QVERIFY(!QFileInfo::exists(execDir() + QStringLiteral("/yt-dlp.zip")));
        QVERIFY(QFileInfo::exists(execDir() + QStringLiteral("/notes.txt")));
        QVERIFY(QFileInfo(execDir() + QStringLiteral("/folder.zip")).isDir());

#ifndef Q_OS_WIN
        QProcess tool;
        tool.start(execDir() + QStringLiteral("/yt-dlp"), QStringList());
        QVERIFY2(tool.waitForFinished(10000), qPrintable(tool.errorString()));
        QCOMPARE(tool.readAllStandardOutput().trimmed(), QByteArray("2023.03.04"));
#endif
    }

    // Entries that would be written through a symbolic link to outside the target are refused;
    // a link inside the target stays usable.
    void refusesWritingThroughLinksToOutside() {
#ifdef Q_OS_WIN
        QSKIP("symbolic links need privileges on Windows");
#endif
        const QString outside = m_env->resourceDirectory() + QStringLiteral("/outside");
        QDir().mkpath(outside);
        QDir().mkpath(execDir() + QStringLiteral("/inner"));
        QVERIFY(QFile::link(outside, execDir() + QStringLiteral("/out")));
        QVERIFY(QFile::link(outside + QStringLiteral("/victim"),
                            execDir() + QStringLiteral("/dangling")));
        QVERIFY(
            QFile::link(execDir() + QStringLiteral("/inner"), execDir() + QStringLiteral("/in")));
        QVERIFY(writeZip(execDir() + QStringLiteral("/ffmpeg.zip"),
                         {{QStringLiteral("out/pwned"), "x"},
                          {QStringLiteral("out/sub/"), {}},
                          {QStringLiteral("dangling"), "x"},
                          {QStringLiteral("in/ok.txt"), "ok"},
                          {QStringLiteral("ffmpeg"), fakeToolScript("6.0")}}));

        DownloadYtYdl unpacker(m_env->resourceDirectory());
        QString error;
        QVERIFY2(runUnpack(unpacker, &error), qPrintable(error));
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(readFile(execDir() + QStringLiteral("/inner/ok.txt")), QByteArray("ok"));
        QVERIFY(QFileInfo(execDir() + QStringLiteral("/ffmpeg")).isExecutable());
    }

    // A body that is not a zip is stored; unpacking fails and keeps it for the next attempt.
    void notAZipFailsAndStays() {
        const QByteArray page = "<html>error</html>";
        m_server.setResponse(QStringLiteral("/page"), {200, page});
        DownloadYtYdl installer(m_env->resourceDirectory());
        QVERIFY(runDownload(installer, QStringLiteral("yt-dlp"), m_server.url("/page"),
                            QString::fromLatin1(sha256Hex(page))));
        DownloadYtYdl unpacker(m_env->resourceDirectory());
        QVERIFY(!runUnpack(unpacker));
        QCOMPARE(readFile(execDir() + QStringLiteral("/yt-dlp.zip")), page);
        QVERIFY(!QFileInfo::exists(execDir() + QStringLiteral("/yt-dlp")));
    }

    void unsafeEntryNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unsafe");
        QTest::newRow("plain") << "yt-dlp" << false;
        QTest::newRow("nested") << "a/b/c.txt" << false;
        QTest::newRow("dots in a name") << "a..b/..c" << false;
        QTest::newRow("parent step") << "../x" << true;
        QTest::newRow("inner parent step") << "a/../../x" << true;
        QTest::newRow("backslash parent step") << "a\\..\\x" << true;
        QTest::newRow("absolute") << "/etc/passwd" << true;
        QTest::newRow("absolute backslash") << "\\x" << true;
        QTest::newRow("drive letter") << "C:x" << true;
    }
    void unsafeEntryNames() {
        QFETCH(QString, name);
        QFETCH(bool, unsafe);
        QCOMPARE(isUnsafeEntryName(name), unsafe);
    }
};

QTEST_GUILESS_MAIN(TestDownloadYtYdl)
#include "test_download_yt_ydl.moc"
