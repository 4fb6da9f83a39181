// The update check against a local HTTPS server: the request, the answers that give nothing or
// fail, the decision that follows, and the splash screen's install flow end to end (first start
// with no tools, only ffmpeg missing, a refused archive).

#include "core/files/platform.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/state/splash_flow.h"
#include "core/tools/download_provider.h"
#include "core/tools/update_check.h"
#include "support/coro_wait.h"
#include "support/environment.h"
#include "support/https_server.h"
#include "support/zip_builder.h"

#include <QCoro/QCoroTask>
#include <QCryptographicHash>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

// JSON written with single quotes, to keep the cases readable.
QByteArray J(const char *text) {
    // Every single quote is replaced, so a case cannot hold an apostrophe inside a string.
    return QByteArray(text).replace('\'', '"');
}

// SHA-256 gives 32 bytes, so the result is 64 lowercase hex digits.
QByteArray sha256Hex(const QByteArray &data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// The tools are looked for where the installer puts them (PATH is not consulted here).
ToolPresence installedTools() {
    // The order matters: yt-dlp first, then ffmpeg. Handed to runUpdateCheck() as its probe, this
    // keeps the decisions independent of what the machine running the tests has installed.
    return {QFileInfo::exists(platform::installedToolPath(platform::ytDlpFileName())),
            QFileInfo::exists(platform::installedToolPath(platform::ffmpegFileName()))};
}

// Gives an empty result when the program cannot be started or runs longer than ten seconds, so a
// comparison with the expected version then fails. The trimming removes the line end after the
// printed version.
QByteArray runTool(const QString &path) {
    QProcess process;
    process.start(path, QStringList());
    if (!process.waitForFinished(10000))
        return {};
    return process.readAllStandardOutput().trimmed();
}

} // namespace

// One HTTPS server serves the whole run, while settings, providers and directories are made anew
// for each test. A typical test sets the answer with serveAnswer(), runs the check, and compares
// the decision, the requests the server saw and the versions collected in m_writes. The install
// tests go on to hand the stored answer to runSplash(), after forgetVersions() has separated the
// check's writes from those of the splash flow.
class TestUpdateCheck : public QObject {
    Q_OBJECT

    HttpsServer m_server;
    std::unique_ptr<TestEnvironment> m_env;
    std::shared_ptr<StorageService> m_settings;
    QStringList m_writes; // "key=value" of the tool versions, in write order
    std::unique_ptr<DownloadProvider> m_downloads;
    std::unique_ptr<HomeProvider> m_home;
    QByteArray m_ytdlpZip;
    QByteArray m_ffmpegZip;

    // An answer with both tool members pointing at the served archives.
    QByteArray answer(bool appUpdate, bool ytdlpUpdate, bool ffmpegUpdate,
                      const QByteArray &ffmpegDigest = {}) const {
        // The two members differ in their version key: yt-dlp's is "ytdlp_version", ffmpeg's is
        // "latest_version". Both end up in latestVersion once parsed. The digests are computed
        // from the archives, so initTestCase() must have built them first.
        QJsonObject ytdlp{{"update", ytdlpUpdate},
                          {"ytdlp_version", "2023.03.04"},
                          {"download_url", m_server.url("/yt-dlp.zip")},
                          {"sha256", QString::fromLatin1(sha256Hex(m_ytdlpZip))}};
        // Without a digest argument the true one is sent and the archive is accepted; any other
        // value makes the install refuse it.
        QJsonObject ffmpeg{
            {"update", ffmpegUpdate},
            {"latest_version", "6.0"},
            {"download_url", m_server.url("/ffmpeg.zip")},
            {"sha256",
             QString::fromLatin1(ffmpegDigest.isEmpty() ? sha256Hex(m_ffmpegZip) : ffmpegDigest)}};
        // The .invalid domain is reserved and never resolves, so the app link cannot lead to a
        // real download.
        QJsonObject root{{"update", appUpdate},
                         {"latest_version", "1.3.0"},
                         {"download_url", "https://example.invalid/app"},
                         {"release_notes", "notes"},
                         {"ytdlp", ytdlp},
                         {"ffmpeg", ffmpeg}};
        return QJsonDocument(root).toJson(QJsonDocument::Compact);
    }

    // The path is the base URL path set in init(), "/api", followed by the script name. The body
    // goes out as given, which lets the tests send broken JSON.
    void serveAnswer(const QByteArray &body, int status = 200) {
        m_server.setResponse(QStringLiteral("/api/version.php"), {status, body});
    }

    // The check has already recorded the reported versions; put the defaults back so that what
    // the splash flow writes shows.
    void forgetVersions() {
        // The list is cleared last because these two setters report through settingChanged as well
        // and would otherwise leave "0.0.0" entries in it.
        m_settings->setYtdlpVersion(QStringLiteral("0.0.0"));
        m_settings->setFfmpegVersion(QStringLiteral("0.0.0"));
        m_writes.clear();
    }

    // The paths keep the order in which the server received them, so callers can check which tool
    // was fetched first. Requests to version.php are left out.
    QStringList archiveRequests() const {
        QStringList paths;
        for (const QUrl &url : m_server.requests())
            if (url.path().endsWith(QLatin1String(".zip")))
                paths << url.path();
        return paths;
    }

    // Runs the splash flow to its end; returns what the done callback received.
    QList<bool> runSplash(const UpdateInfo &request, QStringList *counters = nullptr) {
        // A list and not a single flag, so that a comparison with {false} also proves that the
        // callback ran exactly once.
        QList<bool> doneCalls;
        SplashFlow flow(
            request, [&](bool flag) { doneCalls << flag; }, m_settings, m_env->resourceDirectory());
        // The spy must exist before start(), or a finish during that call would go unseen.
        QSignalSpy finished(&flow, &SplashFlow::finished);
        // The counter is taken once before the start, which also gives last() below an element to
        // read. The changed signal can come without a new counter text, so a text is added only
        // when it differs from the previous one; two downloads thus give 0/2, 1/2, 2/2.
        if (counters) {
            *counters << flow.counterText();
            connect(&flow, &SplashFlow::changed, this, [&] {
                if (counters->last() != flow.counterText())
                    *counters << flow.counterText();
            });
        }
        flow.start();
        // If the flow has already finished inside start(), waiting would sit out the full 30
        // seconds for a second signal.
        if (finished.isEmpty())
            finished.wait(30000);
        return doneCalls;
    }

private Q_SLOTS:
    // Runs once before all tests. The test CA has to be trusted before the first request,
    // otherwise the TLS handshake with the local server would fail.
    void initTestCase() {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        HttpsServer::trustCaInDefaultConfiguration();
        // Each archive holds one script under the tool's platform file name. Run after unpacking,
        // it prints the version given here, which is how the tests recognise an installed tool.
        m_ytdlpZip = buildZip({{platform::ytDlpFileName(), fakeToolScript("2023.03.04")}});
        m_ffmpegZip = buildZip({{platform::ffmpegFileName(), fakeToolScript("6.0")}});
        QVERIFY(!m_ytdlpZip.isEmpty() && !m_ffmpegZip.isEmpty());
        m_server.setResponse(QStringLiteral("/yt-dlp.zip"), {200, m_ytdlpZip});
        m_server.setResponse(QStringLiteral("/ffmpeg.zip"), {200, m_ffmpegZip});
    }

    // Runs before each test. The service address is set before the recorder is connected, and the
    // server's request list is emptied because the server, unlike the rest, is shared with the
    // tests that ran before.
    void init() {
        m_env = std::make_unique<TestEnvironment>();
        m_settings = std::make_shared<StorageService>(m_env->resourceDirectory());
        m_settings->load();
        m_settings->setUpdateServiceBaseUrl(m_server.url("/api"));
        m_writes.clear();
        // The signal carries only the key, so the value is read back from the settings. Keys that
        // do not end in "Version" are ignored; a recorded entry looks like "ffmpegVersion=6.0".
        connect(m_settings.get(), &StorageService::settingChanged, this,
                [this](const QString &key) {
                    const QJsonValue value = m_settings->values().value(key);
                    if (key.endsWith(QLatin1String("Version")))
                        m_writes << key + QLatin1Char('=') + value.toString();
                });
        m_downloads = std::make_unique<DownloadProvider>(m_settings);
        m_home = std::make_unique<HomeProvider>();
        m_server.clearRequests();
    }
    // Runs after each test, failed ones included. The providers go before the environment whose
    // directory their settings were created with.
    void cleanup() {
        m_home.reset();
        m_downloads.reset();
        m_env.reset();
    }

    // The request carries exactly the four keys in order; the answer is read and its tool
    // versions recorded at once (ffmpeg first).
    void requestAndRecordedVersions() {
        // No update is flagged for any part, which shows that the versions are recorded regardless
        // of the flags.
        serveAnswer(answer(false, false, false));
        QSignalSpy changed(m_downloads.get(), &DownloadProvider::changed);
        const auto info = testsupport::waitForTask(checkVersion(*m_downloads));
        QVERIFY(info);
        QCOMPARE(info->releaseNotes, QStringLiteral("notes"));
        QCOMPARE(m_server.requests().size(), 1);
        const QUrl request = m_server.requests().first();
        QCOMPARE(request.path(), QStringLiteral("/api/version.php"));
        // queryItems() keeps the order of the URL, so comparing the lists checks the order as well
        // as the content. "0.0.0" is what fresh settings send for a tool.
        const QList<QPair<QString, QString>> items = QUrlQuery(request).queryItems();
        const QList<QPair<QString, QString>> expected{{"current_version", REELVAULT_VERSION},
                                                      {"ytdlp_version", "0.0.0"},
                                                      {"ffmpeg_version", "0.0.0"},
                                                      {"os", platformToken()}};
        QCOMPARE(items, expected);
        // The expected list uses platformToken() itself and would match an empty token too; this
        // line rules that out.
        QVERIFY(!platformToken().isEmpty());
        QCOMPARE(m_writes, QStringList({"ffmpegVersion=6.0", "ytdlpVersion=2023.03.04"}));
        // Two versions were written, yet the provider announces the change once.
        QCOMPARE(changed.size(), 1);

        // The recorded versions go with the next request.
        testsupport::waitForTask(checkVersion(*m_downloads));
        const QUrlQuery second(m_server.requests().last());
        QCOMPARE(second.queryItemValue("ytdlp_version"), QStringLiteral("2023.03.04"));
        QCOMPARE(second.queryItemValue("ffmpeg_version"), QStringLiteral("6.0"));
    }

    // Answers that give nothing, and answers that fail: in no case is a version recorded.
    void answersWithoutResult_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("fails");
        // Any status in this table other than 200 means no answer, without an error. With status
        // 200 the body must be a complete answer, and the rows below each break it in one way.
        QTest::newRow("status 500") << QByteArray("{}") << 500 << false;
        // The body is filled in by the test function, which can call answer().
        QTest::newRow("status 404 with a valid answer") << QByteArray() << 404 << false;
        QTest::newRow("malformed JSON") << QByteArray("{\"update\": fal") << 200 << true;
        QTest::newRow("not an object") << QByteArray("[1,2]") << 200 << true;
        QTest::newRow("empty body") << QByteArray() << 200 << true;
        QTest::newRow("missing ffmpeg member")
            << QByteArray(J("{'update':false,'ytdlp':{'latest_version':'1'}}")) << 200 << true;
        // The string 'no' stands where a boolean is required; it is not converted but rejected.
        QTest::newRow("wrong type")
            << QByteArray(J("{'update':'no','ytdlp':{},'ffmpeg':{}}")) << 200 << true;
    }
    void answersWithoutResult() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, fails);
        // Only the 404 row is filled; the row with an empty body and status 200 has to stay empty.
        // With a valid answer that even reports two updates, the status alone must be the reason
        // for getting no result.
        if (body.isEmpty() && status == 404)
            body = answer(false, true, true);
        serveAnswer(body, status);
        // Stored beforehand so that the end of the test can tell an answer left alone from one
        // that was cleared.
        m_home->setUpdateInfo(UpdateInfo{}); // an earlier answer
        QSignalSpy needUpdate(m_home.get(), &HomeProvider::needUpdateChanged);

        bool threw = false;
        std::optional<UpdateInfo> info;
        // checkVersion() reports a bad answer by throwing and a missing one by an empty optional,
        // so info stays empty on both paths and threw is what tells them apart.
        try {
            info = testsupport::waitForTask(checkVersion(*m_downloads));
        } catch (const UpdateCheckError &) {
            threw = true;
        }
        QCOMPARE(threw, fails);
        QVERIFY(!info);
        QVERIFY(m_writes.isEmpty());

        // The screens' check: a failure stores nothing, no answer stores none; never a splash.
        const UpdateDecision decision =
            testsupport::waitForTask(runUpdateCheck(*m_home, *m_downloads, {}, installedTools));
        // The same request again, one level up: runUpdateCheck() turns the exception into Failed
        // instead of letting it through.
        QCOMPARE(decision, fails ? UpdateDecision::Failed : UpdateDecision::NoAnswer);
        // After a failure the earlier answer is still there; after no answer it has been replaced
        // by nothing.
        QCOMPARE(m_home->updateInfo().has_value(), fails);
        QVERIFY(needUpdate.isEmpty());
        QVERIFY(m_writes.isEmpty());
    }

    // No service configured (the default) means no request at all; a plain-http service is
    // refused before any request.
    void serviceSetting() {
        // An empty address gives an empty result and no error, unlike the http address below,
        // which throws.
        m_settings->setUpdateServiceBaseUrl(QString());
        QVERIFY(!testsupport::waitForTask(checkVersion(*m_downloads)));
        m_settings->setUpdateServiceBaseUrl(m_server.url("/api").replace("https://", "http://"));
        QVERIFY_THROWS_EXCEPTION(UpdateCheckError,
                                 testsupport::waitForTask(checkVersion(*m_downloads)));
        // Checked after both attempts, so it covers the two of them; init() emptied the list.
        QVERIFY(m_server.requests().isEmpty());
    }

    void platformTokens_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("token");
        QTest::newRow("windows x64") << "windows_x64"
                                     << "Windows64";
        QTest::newRow("windows x86") << "windows_x86"
                                     << "Windows86";
        // Windows is known, but this architecture has no token. An empty token is the result for a
        // combination that is not supported.
        QTest::newRow("windows arm") << "windows_arm64"
                                     << "";
        QTest::newRow("linux x86_64") << "linux_x86_64"
                                      << "Linux64";
        QTest::newRow("linux arm64") << "linux_arm64"
                                     << "LinuxArm64";
        QTest::newRow("linux i386") << "linux_i386"
                                    << "Linux86";
        QTest::newRow("macos arm64") << "macos_arm64"
                                     << "MacOSArm64";
        // The architecture is one that Linux has a token for, so the system name must be
        // recognised too.
        QTest::newRow("unknown system") << "plan9_x86_64"
                                        << "";
    }
    void platformTokens() {
        QFETCH(QString, description);
        QFETCH(QString, token);
        QCOMPARE(platformTokenFor(description), token);
    }

    // The decision: app update first; else a tool needs installing when the service says so or
    // when it is missing; both present and current means up to date.
    void decisions_data() {
        QTest::addColumn<bool>("app");
        QTest::addColumn<bool>("ytdlpUpdate");
        QTest::addColumn<bool>("ffmpegUpdate");
        QTest::addColumn<bool>("ytdlpPresent");
        QTest::addColumn<bool>("ffmpegPresent");
        QTest::addColumn<int>("decision");
        QTest::addColumn<bool>("ytdlpNeeds");
        QTest::addColumn<bool>("ffmpegNeeds");
        // The decisions pass through the table as int, and the test casts its result the same way
        // before comparing.
        const int app = int(UpdateDecision::AppUpdateRequired);
        const int upToDate = int(UpdateDecision::UpToDate);
        const int install = int(UpdateDecision::InstallTools);
        // Everything is wanted at once: the app, both updates, and both tools are missing. The app
        // update still decides. The last two columns are not read in this case, since the test
        // returns before using them.
        QTest::newRow("app update wins")
            << true << true << true << false << false << app << false << false;
        QTest::newRow("all current")
            << false << false << false << true << true << upToDate << false << false;
        // The service reports nothing new, but both tools are absent, so both get marked for
        // installing.
        QTest::newRow("first start")
            << false << false << false << false << false << install << true << true;
        QTest::newRow("ffmpeg missing")
            << false << false << false << true << false << install << false << true;
        // The opposite case: both tools are present and the reported update alone marks yt-dlp,
        // leaving ffmpeg untouched.
        QTest::newRow("ytdlp reported")
            << false << true << false << true << true << install << true << false;
    }
    void decisions() {
        QFETCH(bool, app);
        QFETCH(bool, ytdlpUpdate);
        QFETCH(bool, ffmpegUpdate);
        QFETCH(bool, ytdlpPresent);
        QFETCH(bool, ffmpegPresent);
        QFETCH(int, decision);
        QFETCH(bool, ytdlpNeeds);
        QFETCH(bool, ffmpegNeeds);
        // The answer goes through the real JSON parsing and is stored first, as
        // applyUpdateAnswer() works on a home provider that already holds it.
        const UpdateInfo info = UpdateInfo::fromJson(
            QJsonDocument::fromJson(answer(app, ytdlpUpdate, ffmpegUpdate)).object());
        m_home->setUpdateInfo(info);
        QSignalSpy needUpdate(m_home.get(), &HomeProvider::needUpdateChanged);
        QCOMPARE(int(applyUpdateAnswer(*m_home, info, {ytdlpPresent, ffmpegPresent})), decision);
        // Without an install the stored answer must be unchanged and no signal sent. The per-tool
        // columns mean nothing here, hence the early return.
        if (decision != int(UpdateDecision::InstallTools)) {
            QVERIFY(needUpdate.isEmpty());
            QCOMPARE(m_home->updateInfo(), info); // left as the answer
            return;
        }
        // The stored answer now carries adjusted flags: a tool is marked if it was reported or is
        // missing. In the "ffmpeg missing" row nothing is reported, so yt-dlp, present, stays
        // false and ffmpeg, absent, becomes true. Version, link and digest must survive, because
        // the splash flow downloads from this stored copy.
        QCOMPARE(needUpdate.size(), 1);
        QVERIFY(m_home->needUpdate());
        const UpdateInfo &stored = *m_home->updateInfo();
        QCOMPARE(stored.releaseNotes, info.releaseNotes);
        QCOMPARE(stored.ytdlp->needUpdate, ytdlpNeeds);
        QCOMPARE(stored.ffmpeg->needUpdate, ffmpegNeeds);
        QCOMPARE(stored.ytdlp->latestVersion, QStringLiteral("2023.03.04"));
        QCOMPARE(stored.ffmpeg->downloadUrl, info.ffmpeg->downloadUrl);
        QCOMPARE(stored.ffmpeg->sha256, info.ffmpeg->sha256);
    }

    // Off Windows a tool on PATH counts as present for the check.
    void toolOnPathCountsAsPresent() {
#ifdef Q_OS_WIN
        QSKIP("Windows uses the installed tools only");
#endif
        QTemporaryDir bin;
        for (const QString &name : {platform::ytDlpFileName(), platform::ffmpegFileName()}) {
            // Created inside the loop so that each file is closed, and its content written out,
            // before the presence is queried. The execute bit makes it count as a program.
            QFile tool(bin.path() + QLatin1Char('/') + name);
            QVERIFY(tool.open(QIODevice::WriteOnly));
            tool.write(fakeToolScript("1"));
            tool.setPermissions(tool.permissions() | QFile::ExeOwner);
        }
        // Both queries are made and PATH is restored before anything is verified: a failing
        // QVERIFY returns at once and would leave the later tests with a changed PATH.
        const QByteArray oldPath = qgetenv("PATH");
        // PATH is replaced and not extended, so tools installed on the machine cannot influence
        // the result.
        qputenv("PATH", bin.path().toLocal8Bit());
        const ToolPresence onPath = currentToolPresence();
        qputenv("PATH", QByteArray());
        const ToolPresence none = currentToolPresence();
        qputenv("PATH", oldPath);
        QVERIFY(onPath.ytdlp && onPath.ffmpeg);
        QVERIFY(!none.ytdlp && !none.ffmpeg);
    }

    // First start: both tools missing whatever the answer says; the splash flow installs both,
    // they run, both versions are written, and the done callback clears the flag.
    void firstStartInstallsBoth() {
        serveAnswer(answer(false, false, false));
        QCOMPARE(
            testsupport::waitForTask(runUpdateCheck(*m_home, *m_downloads, {}, installedTools)),
            UpdateDecision::InstallTools);
        QVERIFY(m_home->needUpdate());
        // The check has just written both versions; without this the list compared below would
        // contain its entries too.
        forgetVersions();

        QStringList counters;
        const QList<bool> done = runSplash(*m_home->updateInfo(), &counters);
        QCOMPARE(done, QList<bool>{false});
        // The tools are fetched one after the other, yt-dlp first.
        QCOMPARE(archiveRequests(), QStringList({"/yt-dlp.zip", "/ffmpeg.zip"}));
        QCOMPARE(counters, QStringList({"0/2", "1/2", "2/2"}));
        // The splash flow writes yt-dlp first, the reverse of the order used by the check.
        QCOMPARE(m_writes, QStringList({"ytdlpVersion=2023.03.04", "ffmpegVersion=6.0"}));
        // Running the tools proves more than their existence: the scripts were unpacked whole and
        // are executable.
        QCOMPARE(runTool(platform::installedToolPath(platform::ytDlpFileName())),
                 QByteArray("2023.03.04"));
        QCOMPARE(runTool(platform::installedToolPath(platform::ffmpegFileName())),
                 QByteArray("6.0"));
        // The downloaded archives must be gone once they are unpacked.
        QVERIFY(QDir(platform::executableDirectory())
                    .entryList({QStringLiteral("*.zip")}, QDir::Files)
                    .isEmpty());
    }

    // yt-dlp present, ffmpeg deleted, the service reports nothing new: only ffmpeg is fetched,
    // and both versions are written afterwards.
    void onlyMissingFfmpegIsFetched() {
        // The file holds "old" and not a working script, so that any replacement would show in its
        // content at the end.
        const QString ytdlp = platform::installedToolPath(platform::ytDlpFileName());
        // QFile does not create directories, and in a fresh environment this one may not exist
        // yet.
        QDir().mkpath(platform::executableDirectory());
        QFile old(ytdlp);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();

        serveAnswer(answer(false, false, false));
        QCOMPARE(
            testsupport::waitForTask(runUpdateCheck(*m_home, *m_downloads, {}, installedTools)),
            UpdateDecision::InstallTools);
        forgetVersions();
        QStringList counters;
        runSplash(*m_home->updateInfo(), &counters);
        // The presence of the file is enough to keep yt-dlp off the list; its content is not
        // examined.
        QCOMPARE(archiveRequests(), QStringList({"/ffmpeg.zip"}));
        QCOMPARE(counters, QStringList({"0/1", "1/1"}));
        // yt-dlp was not fetched, yet its version is written as well, taken from the answer.
        QCOMPARE(m_writes, QStringList({"ytdlpVersion=2023.03.04", "ffmpegVersion=6.0"}));
        QCOMPARE(runTool(platform::installedToolPath(platform::ffmpegFileName())),
                 QByteArray("6.0"));
        QFile kept(ytdlp);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
    }

    // A refused archive ends the flow through the done callback; nothing is unpacked and the
    // page writes no version.
    void refusedArchiveEndsWithoutVersions() {
        // Sixty-four digits have the right length for a SHA-256 value but do not match the
        // archive. The digest for yt-dlp stays correct, so ffmpeg alone is refused, and still
        // neither version may be written.
        serveAnswer(answer(false, false, false, QByteArray(64, 'f')));
        testsupport::waitForTask(runUpdateCheck(*m_home, *m_downloads, {}, installedTools));
        forgetVersions();
        const QList<bool> done = runSplash(*m_home->updateInfo());
        // The callback gets the same value as after a successful install. Whether the install
        // worked shows only in the written versions and the files.
        QCOMPARE(done, QList<bool>{false});
        QVERIFY(m_writes.isEmpty());
        QVERIFY(!QFileInfo::exists(platform::installedToolPath(platform::ffmpegFileName())));
        // The refused archive itself must be removed; a later start would otherwise find it as a
        // leftover and unpack it.
        QVERIFY(!QFileInfo::exists(platform::executableDirectory() + "/" +
                                   platform::ffmpegFileName() + ".zip"));
    }

    // Nothing to fetch: an archive left by an earlier, interrupted install is unpacked, both
    // versions are written, and the flow ends.
    void emptyToolListUnpacksLeftovers() {
        QDir().mkpath(platform::executableDirectory());
        // The name follows the installer's pattern for archives, the tool's file name plus ".zip"
        // in the executable directory; that is how the flow finds it.
        QFile leftover(platform::executableDirectory() + "/" + platform::ffmpegFileName() + ".zip");
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write(m_ffmpegZip);
        // Closed before the flow starts, so that the whole archive is on disk when it is read.
        leftover.close();
        // The answer is parsed directly and not sent through runUpdateCheck(), which would mark
        // the missing tools for installing. With both flags false the flow has an empty list. No
        // check has run, so forgetVersions() is not needed either.
        const UpdateInfo answerInfo =
            UpdateInfo::fromJson(QJsonDocument::fromJson(answer(false, false, false)).object());
        QStringList counters;
        const QList<bool> done = runSplash(answerInfo, &counters);
        QCOMPARE(done, QList<bool>{false});
        // The counter never moves from its first text, as there is nothing to count.
        QCOMPARE(counters, QStringList({"0/0"}));
        QVERIFY(archiveRequests().isEmpty());
        QCOMPARE(m_writes, QStringList({"ytdlpVersion=2023.03.04", "ffmpegVersion=6.0"}));
        QCOMPARE(runTool(platform::installedToolPath(platform::ffmpegFileName())),
                 QByteArray("6.0"));
        QVERIFY(!leftover.exists());
    }

    // The About page's check stores the answer even when the page is gone, and then stops.
    void pageGoneStopsAfterStoring() {
        // Two updates are reported and no tool is installed, so a page still open would get
        // InstallTools. The callback returning false is the only thing that prevents it.
        serveAnswer(answer(false, true, true));
        QSignalSpy needUpdate(m_home.get(), &HomeProvider::needUpdateChanged);
        const UpdateDecision decision = testsupport::waitForTask(runUpdateCheck(
            *m_home, *m_downloads, [] { return false; }, installedTools));
        // NoAnswer does not mean an empty store here: the answer is kept and only the decision is
        // withheld.
        QCOMPARE(decision, UpdateDecision::NoAnswer);
        QVERIFY(m_home->updateInfo());
        QCOMPARE(m_home->updateInfo()->latestVersion, QStringLiteral("1.3.0"));
        QVERIFY(needUpdate.isEmpty());
    }

    // Progress is received divided by total. From 0.99 upwards it becomes exactly 1.0, and the
    // percentage is the rounded result.
    void progressRule_data() {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("progress");
        QTest::addColumn<int>("percent");
        QTest::newRow("start") << qint64(0) << qint64(58809665) << 0.0 << 0;
        QTest::newRow("half") << qint64(50) << qint64(100) << 0.5 << 50;
        // 9899 / 10000 is 0.9899, just under the limit, so the progress is kept as it is while
        // 98.99 percent rounds to 99.
        QTest::newRow("below snap") << qint64(9899) << qint64(10000) << 0.9899 << 99;
        QTest::newRow("snaps at 0.99") << qint64(99) << qint64(100) << 1.0 << 100;
        // 70000000 / 58809665 is about 1.19; the result is held at 1.0 so that the display cannot
        // pass 100%.
        QTest::newRow("beyond total") << qint64(70000000) << qint64(58809665) << 1.0 << 100;
        // A division of zero by zero has no usable value and counts as complete.
        QTest::newRow("0/0 is not a number") << qint64(0) << qint64(0) << 1.0 << 100;
    }
    void progressRule() {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(double, progress);
        QFETCH(int, percent);
        // Both tool members are present but with default content, so no download is pending. The
        // flow is never started; startDownloadSimulation() feeds it the numbers directly, without
        // any network.
        UpdateInfo request;
        request.ytdlp = UpdateInfo{};
        request.ffmpeg = UpdateInfo{};
        SplashFlow flow(request, {}, m_settings, m_env->resourceDirectory());
        flow.startDownloadSimulation(received, total);
        QCOMPARE(flow.progress(), progress);
        QCOMPARE(flow.percent(), percent);
        // With nothing to fetch, 100% already means processing.
        QCOMPARE(flow.statusText(), progress == 1.0
                                        ? QStringLiteral("Processing")
                                        : QStringLiteral("Reelvault is downloading resources..."));
    }
};

// Provides the event loop that the network, the processes and the signal waits depend on, without
// needing a display. The moc include below it is required because the Q_OBJECT class is declared
// in a source file.
QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "test_update_check.moc"
