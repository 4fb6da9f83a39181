// Sign-in cookies, the speed limit and the proxy with the real yt-dlp: a page of the local test
// site that answers 403 without its cookie is downloaded with a cookies.txt file and with a
// Firefox profile made here; the cookie's value then appears in no record, log or shown text.
// A speed limit holds within 20 %, and a manual proxy carries yt-dlp's requests.

#include "core/download/failure_reason.h"
#include "core/settings/network_settings.h"
#include "e2e_harness.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
// Shared by the site's requirement, the cookies.txt row and the profile row. It is distinctive so
// that a plain substring search in verifyNoCookieValue cannot match by chance.
const QByteArray kCookieValue = "s3ss10n-7f4a9c2e1b5d8e03";

QStringList g_messages;
// While installed, this takes the place of Qt's own message output: messages, the "run threw"
// warning of runJob included, land in g_messages and are not printed.
void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message) {
    g_messages.append(message);
}

// Writes in binary mode, since cookies() later compares the file byte for byte. A failed open
// records the test failure but returns from this helper only; the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A Firefox profile as yt-dlp reads it: the cookie database with the columns it selects.
bool writeFirefoxProfile(const QString &profile, const QByteArray &value) {
    QDir().mkpath(profile);
    // Declared outside the block below so the result outlives the database objects.
    bool ok = false;
    {
        // The inner block ends the life of db and its query before removeDatabase runs; Qt
        // requires that no object still uses a connection when it is removed.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("firefoxProfile"));
        db.setDatabaseName(QDir(profile).filePath(QStringLiteral("cookies.sqlite")));
        if (db.open()) {
            QSqlQuery q(db);
            // The && chain prepares the insert only once the table exists. A failure in either
            // leaves ok false, and the exec further down is then skipped.
            ok = q.exec(QStringLiteral(
                     "CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT "
                     "NOT NULL DEFAULT '', name TEXT, value TEXT, host TEXT, path TEXT, expiry "
                     "INTEGER, lastAccessed INTEGER, creationTime INTEGER, isSecure INTEGER, "
                     "isHttpOnly INTEGER, inBrowserElement INTEGER DEFAULT 0, sameSite INTEGER "
                     "DEFAULT 0, rawSameSite INTEGER DEFAULT 0, schemeMap INTEGER DEFAULT 0)")) &&
                 q.prepare(QStringLiteral(
                     "INSERT INTO moz_cookies (name, value, host, path, expiry, lastAccessed, "
                     "creationTime, isSecure, isHttpOnly) VALUES ('session', ?, '127.0.0.1', '/', "
                     "4102444800, 1700000000000000, 1700000000000000, 0, 0)"));
            // Bound as a QString so that SQLite stores it as text; a bound QByteArray would become
            // a blob.
            q.addBindValue(QString::fromLatin1(value));
            ok = ok && q.exec();
            db.close();
        }
    }
    // Runs after a failure too, so the connection name is free for another call.
    QSqlDatabase::removeDatabase(QStringLiteral("firefoxProfile"));
    return ok;
}
} // namespace

class TestE2eSignin : public QObject {
    Q_OBJECT

    TestSite m_site;
    QString m_clip;
    // Built once in initTestCase and requested by each row of cookies(). The speed and proxy tests
    // add pages of their own, for which no cookie is required.
    QUrl m_page;

    struct Outcome {
        YdlFile record;
        QStringList shownLines; // every tool line the job passed on
        // Stays 0 unless the download step and then the cut step have started; speedLimit checks
        // for that before dividing by it.
        double downloadSeconds = 0;
    };

    // Runs one job to its end and gathers what it left behind. An exception becomes a warning
    // only, so callers judge the run by the status in the returned record.
    Outcome runJob(E2eLibrary &library, const QUrl &url, const NetworkSettings &settings) {
        library.setOptions(videoOptions());
        const qint64 id = library.addRecord(url);
        DownloadJob::Environment environment = library.environment();
        // The session is made when the job asks for it, with a new one for each call. The settings
        // are captured by value, so the factory does not depend on the caller's object.
        environment.downloaderSession = [settings] {
            return std::make_unique<DownloaderSession>(settings, QString());
        };
        auto job = std::make_shared<DownloadJob>(id, videoOptions(), url.toString(), library.base(),
                                                 environment);
        Outcome outcome;
        QElapsedTimer clock;
        // Both connections are made before the job is resumed, otherwise its first lines and steps
        // could be missed. The lambdas hold references to locals, which stay valid because this
        // function waits for the job.
        connect(job->events(), &DownloadJobEvents::outputLine, this,
                [&outcome](DownloadStep, OutputChannel, const QString &line) {
                    outcome.shownLines.append(line);
                });
        // Measures from the start of the download step to the start of the cut step, so the
        // information step is not counted. The isValid test ignores a cut that no download
        // preceded.
        connect(job->events(), &DownloadJobEvents::stepStarted, this, [&](DownloadStep step) {
            if (step == DownloadStep::download)
                clock.start();
            else if (step == DownloadStep::cut && clock.isValid())
                outcome.downloadSeconds = clock.nsecsElapsed() / 1e9;
        });
        const std::exception_ptr thrown = waitForTask(job->resume(library.onUpdate()));
        if (thrown)
            qWarning() << "run threw" << exceptionMessage(thrown);
        // Read after the wait, so it holds the last state that onUpdate stored.
        outcome.record = library.record(id);
        return outcome;
    }

    void verifyNoCookieValue(const E2eLibrary &library, const Outcome &outcome) {
        const YdlFile &r = outcome.record;
        // Covers the record's texts, the library's error log, the tool lines and the collected Qt
        // messages. The list is kept by hand: a new text field of the record is searched only once
        // it is added here.
        for (const QString &text :
             {r.error, r.errorDetail, r.metaData, r.commandInfo, r.commandDownload,
              r.commandFormatAndCut, r.title, r.path, library.errorLog(),
              outcome.shownLines.join(u'\n'), g_messages.join(u'\n')})
            QVERIFY2(!text.contains(QLatin1String(kCookieValue)), qPrintable(text.left(300)));
        // The stored commands are the builder's alone: nothing of the session is kept.
        for (const QString &command : {r.commandInfo, r.commandDownload})
            QVERIFY(!command.contains(QLatin1String("--cookies")) &&
                    !command.contains(QLatin1String("--limit-rate")));
    }

private Q_SLOTS:
    void initTestCase() {
        E2E_REQUIRE_TOOLS();
        QVERIFY(m_site.start());
        m_clip = m_site.addClip(QStringLiteral("members.mp4"), {.seconds = 3});
        QVERIFY(!m_clip.isEmpty());
        m_page =
            m_site.addVideoPage(QStringLiteral("members"), {.title = QStringLiteral("Members only"),
                                                            .mediaPath = m_clip,
                                                            .seconds = 3,
                                                            .thumbnail = false});
        // Page and clip both demand the cookie, so it has to reach the information step and the
        // download step. With the page alone guarded, a download that lost the cookie would still
        // succeed.
        m_site.server().requireCookie(m_page.path(), "session=" + kCookieValue);
        m_site.server().requireCookie(m_clip, "session=" + kCookieValue);
        // Debug messages are switched on so that they are among the texts searched for the cookie
        // value.
        QLoggingCategory::setFilterRules(QStringLiteral("reelvault.*.debug=true"));
        qInstallMessageHandler(collectMessage);
    }
    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    // "none" matches no branch in cookies(), so that row runs with default settings and proves
    // that the site really refuses; without it the two successes would show little.
    void cookies_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("without cookies the site refuses") << "none" << false;
        QTest::newRow("cookies.txt file") << "file" << true;
        QTest::newRow("Firefox profile") << "browser" << true;
    }
    void cookies() {
        QFETCH(QString, source);
        QFETCH(bool, succeeds);
        E2eLibrary library;
        // Each row then searches only the messages of its own run.
        g_messages.clear();
        QTemporaryDir dir;
        NetworkSettings settings;
        const QString cookieFile = dir.filePath(QStringLiteral("cookies.txt"));
        // Tab-separated fields: host, subdomains included, path, secure only, expiry, name, value.
        // The second FALSE lets the cookie travel over plain HTTP. The bytes are kept for the
        // comparison at the end.
        const QByteArray cookies = "# Netscape HTTP Cookie File\n127.0.0.1\tFALSE\t/\tFALSE\t"
                                   "4102444800\tsession\t" +
                                   kCookieValue + "\n";
        if (source == QLatin1String("file")) {
            writeFile(cookieFile, cookies);
            settings.cookieSource = CookieSource::file;
            settings.cookieFile = cookieFile;
        } else if (source == QLatin1String("browser")) {
            const QString profile = dir.filePath(QStringLiteral("firefox/abc.default-release"));
            QVERIFY(writeFirefoxProfile(profile, kCookieValue));
            settings.cookieSource = CookieSource::browser;
            settings.browser = QStringLiteral("firefox");
            settings.browserProfile = profile;
        }

        const Outcome outcome = runJob(library, m_page, settings);
        if (succeeds) {
            QCOMPARE(outcome.record.status, qint64(DownloadStatus::successful));
            QVERIFY(QFileInfo::exists(outcome.record.path));
        } else {
            QCOMPARE(outcome.record.status, qint64(DownloadStatus::failed));
            QCOMPARE(failure_reason::decode(outcome.record.errorDetail).reason,
                     FailureReason::accessDenied);
        }
        // Checked for the refused row as well, since error texts are stored there.
        verifyNoCookieValue(library, outcome);
        // yt-dlp writes its cookie jar back to the file it gets: never the user's own.
        if (source == QLatin1String("file")) {
            QFile file(cookieFile);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), cookies);
        }
    }

    // A limit of 256 KB/s on a clip of about 1.5 MB: the download step, yt-dlp's start
    // included, averages no more than the limit plus 20 %.
    void speedLimit() {
        const QString big = m_site.addClip(QStringLiteral("big.mp4"), {.seconds = 4, .kbps = 3000});
        QVERIFY(!big.isEmpty());
        const QUrl page =
            m_site.addVideoPage(QStringLiteral("big"),
                                {.title = QStringLiteral("Big"), .mediaPath = big, .seconds = 4});
        const qint64 size = QFileInfo(m_site.clipFile(big)).size();
        // A tiny clip would prove nothing, as the tool's start would dominate the average. At 256
        // KB/s, 1000 KB takes about 3.9 s.
        QVERIFY2(size > 1000 * 1024, qPrintable(QString::number(size)));
        NetworkSettings settings;
        settings.speedLimit = 256;
        settings.speedUnit = SpeedUnit::kilobytes;
        E2eLibrary library;
        const Outcome outcome = runJob(library, page, settings);
        QCOMPARE(outcome.record.status, qint64(DownloadStatus::successful));
        QVERIFY(outcome.downloadSeconds > 0);
        // Uses the size of the served clip, not of the finished file. The bound is one-sided: 1.2
        // x 256 is 307.2 KB/s, so a 1500 KB clip must take at least about 4.9 s, and a slower run
        // passes.
        const double rate = size / outcome.downloadSeconds;
        std::fprintf(stderr, "downloaded %lld bytes in %.2f s: %.0f B/s (limit %lld B/s)\n", size,
                     outcome.downloadSeconds, rate, settings.speedLimitBytes());
        QVERIFY2(rate <= 1.2 * settings.speedLimitBytes(), qPrintable(QString::number(rate)));
    }

    // The page is asked for under a host name that does not exist: only the proxy (this test
    // site, answering requests in proxy form) can serve it.
    void manualProxy() {
        QUrl page = m_site.addVideoPage(QStringLiteral("proxied"),
                                        {.title = QStringLiteral("Through the proxy"),
                                         .mediaPath = m_site.addClip(QStringLiteral("p.mp4")),
                                         .seconds = 4,
                                         .thumbnail = false});
        // The name .invalid is reserved and never resolves, so a direct request cannot succeed.
        // The path still is the one the site registered.
        page.setHost(QStringLiteral("video.invalid"));
        NetworkSettings settings;
        settings.proxyMode = ProxyMode::manual;
        settings.proxyType = ProxyType::http;
        settings.proxyHost = QStringLiteral("127.0.0.1");
        settings.proxyPort = m_site.server().port();
        // Requests already counted are cut off below with mid(), so only those of this run can
        // satisfy the checks.
        const int before = int(m_site.server().proxiedRequests().size());
        E2eLibrary library;
        const Outcome outcome = runJob(library, page, settings);
        QCOMPARE(outcome.record.status, qint64(DownloadStatus::successful));
        const QStringList proxied = m_site.server().proxiedRequests().mid(before);
        QVERIFY2(!proxied.filter(QStringLiteral("video.invalid")).isEmpty(),
                 qPrintable(proxied.join(u' ')));
        // The page alone is not enough: the media request must pass through the proxy too, so the
        // setting has to hold in the download step as well.
        QVERIFY2(!proxied.filter(QStringLiteral("/media/p.mp4")).isEmpty(),
                 qPrintable(proxied.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestE2eSignin)
#include "test_e2e_signin.moc"
