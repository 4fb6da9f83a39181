// The managed tools' installer and their update state against a local HTTPS server that
// publishes releases the way the tools' publishers do: a release listing, the assets, a digest
// list and (for yt-dlp) its detached signature, made with a throwaway key generated here. The
// key the application ships is never used to sign; it is only checked to be the one loaded.

#include "core/files/platform.h"
#include "core/settings/storage_services.h"
#include "core/tools/signature_check.h"
#include "core/tools/tool_installer.h"
#include "core/tools/tool_updates.h"
#include "support/coro_wait.h"
#include "support/environment.h"
#include "support/https_server.h"
#include "support/tool_releases.h"
#include "support/zip_builder.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A missing or unreadable file gives the same empty array as an empty one, so a comparison with
// non-empty expected content also fails when the file isn't there.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the program started, ended by itself within two minutes and returned 0. `out` is
// written only in that case; on failure the program's error output goes into a warning, so a
// failed test shows the reason.
bool run(const QString &program, const QStringList &arguments, QByteArray *out = nullptr,
         const QString &workDir = {}) {
    QProcess process;
    // With the null device as input, a program that asks a question reads end-of-file at once
    // instead of waiting for the time limit.
    process.setStandardInputFile(QProcess::nullDevice());
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(program, arguments);
    // waitForFinished() is false both for a program that could not start and for one that ran too
    // long. The exit status is looked at before the exit code because the code means nothing after
    // a crash.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(QLatin1Char(' '))
                             << "failed:" << process.readAllStandardError();
        return false;
    }
    if (out)
        *out = process.readAllStandardOutput();
    return true;
}

// The default choice of install() and failedInstall(). With `bare` the asset is the program
// itself, so the installed file must equal the asset byte for byte. The two list names have to
// match those the release is published under, which ytdlp() leaves at PublishedRelease's defaults.
const tool_sources::AssetChoice kYtdlpChoice{QStringLiteral("yt-dlp"), ArchiveKind::bare,
                                             QStringLiteral("SHA2-256SUMS"),
                                             QStringLiteral("SHA2-256SUMS.sig")};

} // namespace

// The server and the two signing keys live for the whole run, while the environment, network
// manager and installer are made anew for each test function and data row. Most tests publish a
// release on the server, pass the listing's URL to install() or failedInstall(), and then look at
// the files in execDir().
class TestToolInstaller : public QObject {
    Q_OBJECT

    HttpsServer m_server;
    // Signs what publish() puts on the server, and its public half is the key handed to the
    // installer.
    SigningKey m_key;
    // A real key that the installer is never given, for a signature that is well-formed but comes
    // from the wrong signer.
    SigningKey m_otherKey;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QNetworkAccessManager> m_network;
    // Holds a plain pointer to m_network, so it has to be gone before the network manager is.
    std::unique_ptr<ToolInstaller> m_installer;

    // The directory the installer works in. It depends on m_env, so it and the two paths below are
    // usable only between init() and cleanup().
    QString execDir() const { return m_env->resourceDirectory() + QStringLiteral("/executable"); }
    QString installed() const { return execDir() + QStringLiteral("/yt-dlp"); }
    // Where the replaced program goes when a newer one is installed; usePrevious() exchanges it
    // with installed().
    QString kept() const { return execDir() + QStringLiteral("/previous/yt-dlp"); }

    // The prefix keeps several releases apart on one server: "bad" with version 2.0 is served
    // under /bad/listing.json and /bad/2.0/yt-dlp. The answer is the listing's URL, ready for
    // install().
    QUrl publish(const QString &prefix, const PublishedRelease &release) {
        return publishRelease(m_server, m_key, prefix, release);
    }

    // The version is part of the script, so two versions always differ in content. The same
    // version always gives the same bytes: version "1" is the 17 bytes of "#!/bin/sh\necho 1\n".
    // Tests can therefore call this again to get the expected content instead of keeping the
    // release.
    PublishedRelease ytdlp(const QString &version) const {
        return {version, QStringLiteral("yt-dlp"),
                QByteArray("#!/bin/sh\necho ") + version.toUtf8() + "\n"};
    }

    // Waits until the installer's task has ended. A ToolInstallError passes through to the caller,
    // so a test that expects success fails on it, and failedInstall() turns it into a value.
    InstalledVersion install(const QUrl &listing,
                             const tool_sources::AssetChoice &choice = kYtdlpChoice,
                             ManagedTool tool = ManagedTool::ytdlp) {
        return testsupport::waitForTask(
            m_installer->install(tool, listing, QStringLiteral("stable"), choice));
    }

    // Runs an install that must fail; answers its failure.
    ToolFailure failedInstall(const QUrl &listing,
                              const tool_sources::AssetChoice &choice = kYtdlpChoice,
                              ManagedTool tool = ManagedTool::ytdlp) {
        try {
            install(listing, choice, tool);
        } catch (const ToolInstallError &e) {
            return e.failure();
        }
        // Reached only when install() did not throw; the detail text records that there was no
        // failure to answer.
        ToolFailure none;
        none.detail = QStringLiteral("no failure");
        return none;
    }

private Q_SLOTS:
    // Runs once, before the first init(), so that the test authority is already in the default TLS
    // configuration when the network managers are made, and so that the keys are generated only
    // once.
    void initTestCase() {
        REELVAULT_REQUIRE(m_server.start(), "the local HTTPS server cannot start (openssl?)");
        HttpsServer::trustCaInDefaultConfiguration();
        REELVAULT_REQUIRE(!signature_check::gpgvProgram().isEmpty(), "gpgv is not installed");
        REELVAULT_REQUIRE(m_key.make(QStringLiteral("Reelvault Test Signer")) &&
                              m_otherKey.make(QStringLiteral("Someone Else")),
                          "gpg cannot make a throwaway key");
    }

    // Each test starts from an empty directory: no program, no manifest, no previous version. The
    // installer gets the test key in place of the shipped one, which is what lets it accept
    // releases signed here.
    void init() {
        m_env = std::make_unique<TestEnvironment>();
        QDir().mkpath(execDir());
        m_network = std::make_unique<QNetworkAccessManager>();
        m_installer =
            std::make_unique<ToolInstaller>(m_network.get(), execDir(), m_key.publicKey());
    }

    // Goes from user to used: the installer refers to the network manager, and both work for a
    // directory that belongs to the environment.
    void cleanup() {
        m_installer.reset();
        m_network.reset();
        m_env.reset();
    }

    void shippedKeyIsYtDlpsSigner() {
        // The application trusts exactly the release signer's key, not a test key.
        const QByteArray shipped = signature_check::shippedYtDlpKey();
        QVERIFY(!shipped.isEmpty());
        const QString fixture =
            sharedFixturesDirectory() + QStringLiteral("/tool-keys/yt-dlp-public.key");
        // The byte comparison needs the fixture file; without it, only the checks on the key's
        // form below are made.
        if (QFileInfo::exists(fixture))
            QCOMPARE(shipped, readFile(fixture));
        QByteArray packets = signature_check::dearmor(shipped);
        // Also guards the at(0) on the next line, which needs a non-empty array.
        QVERIFY(packets.size() > 500);
        // The top bit is set in every packet header, for example 0x99 & 0x80 = 0x80. Text that was
        // still armored would begin with '-', 0x2D, and give 0.
        QCOMPARE(quint8(packets.at(0)) & 0x80, 0x80); // an OpenPGP packet header
    }

    void installsUpdatesAndRestoresThePreviousVersion() {
        const PublishedRelease first = ytdlp(QStringLiteral("2025.01.01"));
        // Must exist before the install starts, since a spy records only what is emitted after it
        // is made.
        QSignalSpy progress(m_installer.get(), &ToolInstaller::progress);
        const InstalledVersion v1 = install(publish(QStringLiteral("a"), first));
        QCOMPARE(v1.version, first.version);
        QCOMPARE(readFile(installed()), first.asset);
        QVERIFY(QFileInfo(installed()).isExecutable());
        QVERIFY(!progress.isEmpty());
        // Arguments 1 and 2 are the received and total bytes. In the last report both are the
        // asset's full size, 26 bytes for this version.
        QCOMPARE(progress.last().at(1).toLongLong(), qint64(first.asset.size()));
        QCOMPARE(progress.last().at(2).toLongLong(), qint64(first.asset.size()));
        // A first install has nothing to set aside, so there is no previous version yet.
        QVERIFY(!m_installer->hasPrevious(ManagedTool::ytdlp));

        const PublishedRelease second = ytdlp(QStringLiteral("2025.02.02"));
        install(publish(QStringLiteral("b"), second));
        QCOMPARE(readFile(installed()), second.asset);
        QCOMPARE(readFile(kept()), first.asset);
        // Read before the rollback below; the later checks ask the installer for the manifest
        // again to see the exchanged entries.
        ToolManifest manifest = m_installer->manifest();
        QCOMPARE(manifest.current(ManagedTool::ytdlp)->version, second.version);
        QCOMPARE(manifest.previous(ManagedTool::ytdlp)->version, first.version);
        // Nothing of the work is left behind.
        QCOMPARE(QDir(execDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("managed-tools.json"), QStringLiteral("previous"),
                              QStringLiteral("yt-dlp")}));

        // One click restores the previous version; a second one undoes it.
        QVERIFY(m_installer->usePrevious(ManagedTool::ytdlp));
        // The rollback is an exchange, not a copy: first and second change places both on disk and
        // in the manifest. Neither version is lost, which is why calling it again returns to the
        // second one.
        QCOMPARE(readFile(installed()), first.asset);
        QCOMPARE(readFile(kept()), second.asset);
        QCOMPARE(m_installer->manifest().current(ManagedTool::ytdlp)->version, first.version);
        QVERIFY(m_installer->usePrevious(ManagedTool::ytdlp));
        QCOMPARE(readFile(installed()), second.asset);
        QCOMPARE(m_installer->manifest().current(ManagedTool::ytdlp)->version, second.version);
    }

    // Replacing the program must put a new file in its place and not write into the old one. A
    // handle opened before the update then still reads the old content, while the path already
    // leads to the new.
    void aRunningCopyKeepsItsFile() {
        install(publish(QStringLiteral("a"), ytdlp(QStringLiteral("1"))));
        QFile open(installed());
        QVERIFY(open.open(QIODevice::ReadOnly)); // stands for a job that runs the old binary
        install(publish(QStringLiteral("b"), ytdlp(QStringLiteral("2"))));
        // Read only after the second install, on purpose: had the file been overwritten in place,
        // this handle would now deliver version 2.
        QCOMPARE(open.readAll(), ytdlp(QStringLiteral("1")).asset);
        QCOMPARE(readFile(installed()), ytdlp(QStringLiteral("2")).asset);
    }

    void unpacksTheProgramFromArchives_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("zip, program at the top") << QStringLiteral("zip");
        QTest::newRow("tar.xz, program and companion in bin/") << QStringLiteral("tarXz");
    }
    // Each row builds an archive, publishes it with a digest list alone, and expects the programs
    // directly in execDir(), whatever folder they had in the archive.
    void unpacksTheProgramFromArchives() {
        QFETCH(QString, kind);
        PublishedRelease release;
        release.version = QStringLiteral("7.1");
        release.sumsName = QStringLiteral("checksums.sha256");
        // No signature is published and `choice` names none, so these installs rest on the digest
        // list.
        release.withSignature = false;
        tool_sources::AssetChoice choice;
        choice.sumsName = release.sumsName;
        ManagedTool tool;
        QStringList expected;
        if (kind == QLatin1String("zip")) {
            tool = ManagedTool::deno;
            release.assetName = QStringLiteral("deno-x86_64-unknown-linux-gnu.zip");
            // The second entry has the program's name but points one level above the target. The
            // install must take the first entry's content and write nothing outside.
            release.asset = buildZip({{QStringLiteral("deno"), "deno program"},
                                      {QStringLiteral("../deno"), "escaping copy"}});
            choice.kind = ArchiveKind::zip;
            expected = {QStringLiteral("deno")};
        } else {
            tool = ManagedTool::ffmpeg;
            release.assetName = QStringLiteral("ffmpeg-master-latest-linux64-gpl.tar.xz");
            // The directory is deleted at the end of this branch, so the archive is read into
            // release.asset before that.
            QTemporaryDir tree;
            const QString bin = tree.filePath(QStringLiteral("ffmpeg-build/bin"));
            QDir().mkpath(bin);
            for (const char *name : {"ffmpeg", "ffprobe"}) {
                // The file is closed, and its content flushed, at the end of each turn of the
                // loop, so tar sees both programs complete.
                QFile f(bin + QLatin1Char('/') + QLatin1String(name));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(name) + " program");
            }
            const QString archive = tree.filePath(QStringLiteral("a.tar.xz"));
            // Run inside `tree` with a relative name, so the entries start with ffmpeg-build/. The
            // archive lies beside that folder and so does not pack itself.
            QVERIFY(run(QStringLiteral("tar"),
                        {QStringLiteral("-cJf"), archive, QStringLiteral("ffmpeg-build")}, nullptr,
                        tree.path()));
            release.asset = readFile(archive);
            choice.kind = ArchiveKind::tarXz;
            // ffprobe is expected too: installing ffmpeg brings its companion from the same
            // archive.
            expected = {QStringLiteral("ffmpeg"), QStringLiteral("ffprobe")};
        }
        choice.assetName = release.assetName;
        install(publish(QStringLiteral("t"), release), choice, tool);
        for (const QString &name : expected) {
            QCOMPARE(readFile(execDir() + QLatin1Char('/') + name), name.toUtf8() + " program");
            QVERIFY(QFileInfo(execDir() + QLatin1Char('/') + name).isExecutable());
        }
        // This is where "../deno" would land when resolved against execDir().
        QVERIFY(!QFileInfo::exists(m_env->resourceDirectory() + QStringLiteral("/deno")));
    }

    // Every failure names its reason and leaves the installed version as it was.
    void failuresReplaceNothing_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("kind");
        // The row's name doubles as the `fault` value the test branches on, so the names here and
        // the comparisons below must stay identical. A name that matches no branch would publish
        // an intact release.
        const auto row = [](const char *fault, ToolFailure::Kind kind) {
            QTest::newRow(fault) << QString::fromLatin1(fault) << int(kind);
        };
        row("offline", ToolFailure::Kind::offline);
        row("server error", ToolFailure::Kind::serverError);
        row("listing not found", ToolFailure::Kind::notFound);
        row("asset not found", ToolFailure::Kind::notFound);
        row("rate limited", ToolFailure::Kind::rateLimited);
        // A transfer that breaks off counts as the same kind of failure as a server that cannot be
        // reached.
        row("transfer cut off", ToolFailure::Kind::offline);
        row("tampered asset", ToolFailure::Kind::digestMismatch);
        row("tampered sums", ToolFailure::Kind::signatureInvalid);
        row("sums signed by another key", ToolFailure::Kind::signatureInvalid);
        row("no signature published", ToolFailure::Kind::signatureInvalid);
        row("asset missing from sums", ToolFailure::Kind::digestMissing);
        row("no build for this machine", ToolFailure::Kind::noAssetForPlatform);
        row("disk full", ToolFailure::Kind::diskFull);
        row("archive without the program", ToolFailure::Kind::programMissing);
        row("not a listing", ToolFailure::Kind::badListing);
    }
    // Installs a good version, then tries a faulty one. Faults in the release itself are set
    // before publish(); faults in the server's answers are set after it, because they replace
    // responses that publish() has put in place.
    void failuresReplaceNothing() {
        QFETCH(QString, fault);
        QFETCH(int, kind);
        const PublishedRelease good = ytdlp(QStringLiteral("1.0"));
        install(publish(QStringLiteral("good"), good));
        // Kept as raw bytes, so that even a rewrite with a changed detail would be noticed after
        // the failure.
        const QByteArray manifestBefore =
            readFile(execDir() + QStringLiteral("/managed-tools.json"));

        PublishedRelease bad = ytdlp(QStringLiteral("2.0"));
        tool_sources::AssetChoice choice = kYtdlpChoice;
        ManagedTool tool = ManagedTool::ytdlp;
        QUrl listing;
        const QString listingPath = QStringLiteral("/bad/listing.json");
        const QString assetPath = QStringLiteral("/bad/2.0/yt-dlp");
        QDateTime resetAt;
        if (fault == QLatin1String("tampered sums")) {
            // The signature is genuine but belongs to the honest list, while the published list
            // names another digest. The expected kind is signatureInvalid, not digestMismatch: the
            // list must be rejected before its digests are used.
            bad.signature = m_key.sign(sha256Hex(bad.asset) + "  yt-dlp\n");
            bad.sums = QByteArray(64, 'b') + "  yt-dlp\n";
        } else if (fault == QLatin1String("sums signed by another key")) {
            // The list is correct and the signature matches it; only the signer is unknown to the
            // installer.
            bad.sums = sha256Hex(bad.asset) + "  yt-dlp\n";
            bad.signature = m_otherKey.sign(bad.sums);
        } else if (fault == QLatin1String("no signature published")) {
            // The choice still names a signature file, so its absence must count as an invalid
            // signature and not as permission to go on without one.
            bad.withSignature = false;
        } else if (fault == QLatin1String("asset missing from sums")) {
            // The digest is right but stands under another asset's name, which must not be taken
            // for yt-dlp's.
            bad.sums = sha256Hex(bad.asset) + "  yt-dlp_linux\n";
        } else if (fault == QLatin1String("disk full")) {
            // The asset itself has only 19 bytes, so the refusal has to come from the size the
            // listing declares.
            bad.declaredSize = QStorageInfo(execDir()).bytesAvailable(); // no room beside it
        } else if (fault == QLatin1String("no build for this machine")) {
            // The release is intact; only the wanted asset name does not occur in it.
            choice.assetName = QStringLiteral("yt-dlp_someos");
        } else if (fault == QLatin1String("archive without the program")) {
            // Switches to a tool that comes as an archive. The choice takes its list and signature
            // names from the release, so those checks pass and the failure arises only when the
            // program is looked for in the archive.
            tool = ManagedTool::deno;
            bad.assetName = QStringLiteral("deno.zip");
            bad.asset = buildZip({{QStringLiteral("README.md"), "no program here"}});
            choice = {bad.assetName, ArchiveKind::zip, bad.sumsName, bad.signatureName};
        }
        listing = publish(QStringLiteral("bad"), bad);
        if (fault == QLatin1String("offline")) {
            // Nothing normally listens on port 1 of the local machine, so the connection is
            // refused at once, without a wait for a timeout.
            listing = QUrl(QStringLiteral("https://127.0.0.1:1/listing.json"));
        } else if (fault == QLatin1String("server error")) {
            m_server.setResponse(listingPath, {503, "try later"});
        } else if (fault == QLatin1String("listing not found")) {
            m_server.setResponse(listingPath, {404, "no such release"});
        } else if (fault == QLatin1String("asset not found")) {
            m_server.setResponse(assetPath, {404, "gone"});
        } else if (fault == QLatin1String("rate limited")) {
            // Half an hour ahead. The header carries whole seconds, which is why the check below
            // compares seconds since the epoch and not the full QDateTime with its milliseconds.
            resetAt = QDateTime::currentDateTime().addSecs(1800);
            HttpsServer::Response limited{403, R"({"message":"API rate limit exceeded"})"};
            // These headers tell an exhausted quota from an ordinary 403, and the reset time is
            // what has to come back as retryAt.
            limited.headers = {
                {"X-RateLimit-Remaining", "0"},
                {"X-RateLimit-Reset", QByteArray::number(resetAt.toSecsSinceEpoch())}};
            m_server.setResponse(listingPath, limited);
        } else if (fault == QLatin1String("transfer cut off")) {
            HttpsServer::Response cut{200, bad.asset};
            // Ends the connection after 5 of the asset's 19 bytes.
            cut.cutAfter = 5;
            m_server.setResponse(assetPath, cut);
        } else if (fault == QLatin1String("tampered asset")) {
            // The listing, digest list and signature still describe the original asset, so only
            // the downloaded content is wrong.
            m_server.setResponse(assetPath, {200, bad.asset + "# and something more\n"});
        } else if (fault == QLatin1String("not a listing")) {
            // The status is 200, so the fault shows only when the body is read as a listing.
            m_server.setResponse(listingPath, {200, "<html>maintenance</html>"});
        }

        const ToolFailure failure = failedInstall(listing, choice, tool);
        QCOMPARE(int(failure.kind), kind);
        QVERIFY(!failure.message().isEmpty());
        if (fault == QLatin1String("rate limited")) {
            QCOMPARE(failure.retryAt.toSecsSinceEpoch(), resetAt.toSecsSinceEpoch());
            // The message has to give the time of day in the user's locale, not merely say that a
            // limit was hit.
            QVERIFY(failure.message().contains(
                QLocale().toString(resetAt.time(), QLocale::ShortFormat)));
        }
        QCOMPARE(readFile(installed()), good.asset);
        QCOMPARE(readFile(execDir() + QStringLiteral("/managed-tools.json")), manifestBefore);
        QVERIFY(!QFileInfo::exists(execDir() + QStringLiteral("/deno")));
        // The good version was the first install, so a file here would mean that the failed update
        // had already moved it aside.
        QVERIFY(!QFileInfo::exists(kept()));
        // The working directories begin with a dot, so they are listed only with QDir::Hidden.
        QVERIFY(QDir(execDir())
                    .entryList({QStringLiteral(".staging*")}, QDir::AllEntries | QDir::Hidden)
                    .isEmpty());
        // A failure must also release the installer, or no later install could start.
        QVERIFY(!m_installer->isBusy());
    }

    void cancelStopsTheDownload() {
        install(publish(QStringLiteral("good"), ytdlp(QStringLiteral("1.0"))));
        PublishedRelease big = ytdlp(QStringLiteral("2.0"));
        // Four MiB sent in 16 KiB pieces makes 257 pieces, so progress is reported long before the
        // download could finish.
        big.asset += QByteArray(4 * 1024 * 1024, 'x');
        const QUrl listing = publish(QStringLiteral("big"), big);
        HttpsServer::Response slow{200, big.asset};
        slow.pieceSize = 16 * 1024;
        m_server.setResponse(QStringLiteral("/big/2.0/yt-dlp"), slow);
        // Connected only after the first install, which would otherwise be cancelled as well. The
        // cancel arrives from inside the installer's own signal, while install() is still waiting.
        // The connection ends with the installer in cleanup().
        connect(m_installer.get(), &ToolInstaller::progress, this,
                [this] { m_installer->cancel(); });
        QCOMPARE(failedInstall(listing).kind, ToolFailure::Kind::cancelled);
        QCOMPARE(readFile(installed()), ytdlp(QStringLiteral("1.0")).asset);
    }

    // `d` is the digest to be found and `e` a decoy; an empty result means that the list has no
    // digest for yt-dlp.
    void digestListsOfThePublishers_data() {
        QTest::addColumn<QByteArray>("sums");
        QTest::addColumn<QByteArray>("digest");
        const QByteArray d(64, 'c');
        const QByteArray e(64, 'd');
        // The decoy comes first and its name begins with "yt-dlp", so a search by prefix would
        // answer `e`.
        QTest::newRow("one of many") << QByteArray(e + "  yt-dlp.exe\n" + d + "  yt-dlp\n") << d;
        // sha256sum puts '*' before the name of a file read in binary mode; it is not part of the
        // name.
        QTest::newRow("binary mark") << QByteArray(d + " *yt-dlp\n") << d;
        QTest::newRow("single per-asset digest") << QByteArray(d + "  yt-dlp\n") << d;
        // This form has no "digest, name" line and its path doesn't mention yt-dlp, yet the digest
        // must be found. It also comes in capitals with CRLF line ends, and the answer must be in
        // lower case.
        QTest::newRow("PowerShell form")
            << QByteArray("Algorithm : SHA256\r\nHash      : " + d.toUpper() + "\r\nPath : x\r\n")
            << d;
        QTest::newRow("another asset only") << QByteArray(d + "  yt-dlp_x86.exe\n") << QByteArray();
        QTest::newRow("prefix of the name is not the name")
            << QByteArray(d + "  yt-dlp_linux\n" + e + "  yt-dlp_linux_aarch64\n") << QByteArray();
    }
    void digestListsOfThePublishers() {
        QFETCH(QByteArray, sums);
        QFETCH(QByteArray, digest);
        QCOMPARE(digestFromSums(sums, QStringLiteral("yt-dlp")), digest);
    }

    void assetForEachPlatform_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("python");
        QTest::addColumn<QString>("asset");
        QTest::newRow("yt-dlp win x64")
            << int(ManagedTool::ytdlp) << "windows_x64" << false << "yt-dlp.exe";
        QTest::newRow("yt-dlp win x86")
            << int(ManagedTool::ytdlp) << "windows_x86" << false << "yt-dlp_x86.exe";
        // With Python present the plain "yt-dlp" is chosen, since that file needs an interpreter;
        // the next row expects the self-contained build for the same platform.
        QTest::newRow("yt-dlp linux, python")
            << int(ManagedTool::ytdlp) << "linux_x86_64" << true << "yt-dlp";
        QTest::newRow("yt-dlp linux, no python")
            << int(ManagedTool::ytdlp) << "linux_x86_64" << false << "yt-dlp_linux";
        QTest::newRow("yt-dlp linux arm")
            << int(ManagedTool::ytdlp) << "linux_arm64" << false << "yt-dlp_linux_aarch64";
        QTest::newRow("ffmpeg win") << int(ManagedTool::ffmpeg) << "windows_x64" << false
                                    << "ffmpeg-master-latest-win64-gpl.zip";
        QTest::newRow("ffmpeg linux") << int(ManagedTool::ffmpeg) << "linux_x86_64" << true
                                      << "ffmpeg-master-latest-linux64-gpl.tar.xz";
        // The empty name stands for "no choice": assetFor() must answer nothing here.
        QTest::newRow("ffmpeg mac: none")
            << int(ManagedTool::ffmpeg) << "macos_arm64" << true << "";
        QTest::newRow("deno win") << int(ManagedTool::deno) << "windows_x64" << false
                                  << "deno-x86_64-pc-windows-msvc.zip";
        QTest::newRow("deno linux") << int(ManagedTool::deno) << "linux_x86_64" << true
                                    << "deno-x86_64-unknown-linux-gnu.zip";
    }
    void assetForEachPlatform() {
        QFETCH(int, tool);
        QFETCH(QString, platform);
        QFETCH(bool, python);
        QFETCH(QString, asset);
        const auto choice = tool_sources::assetFor(ManagedTool(tool), platform, python);
        // A missing choice becomes a null QString, which compares equal to the empty name in the
        // table.
        QCOMPARE(choice ? choice->assetName : QString(), asset);
        if (choice && ManagedTool(tool) == ManagedTool::ytdlp)
            QCOMPARE(choice->signatureName, QStringLiteral("SHA2-256SUMS.sig"));
    }

    // The owner of the tools' state: channel switch, what a check reports, and rollback.
    void checksFollowTheChannelAndSayWhatTheyDid() {
        // The releases below must carry the asset name that the check will look for on the machine
        // running the test, so such a name has to exist.
        REELVAULT_REQUIRE(tool_sources::assetForThisMachine(ManagedTool::ytdlp).has_value(),
                          "no yt-dlp build for this machine");
        auto settings = std::make_shared<StorageService>(m_env->resourceDirectory());
        settings->load();
        platform::setResourceDirectory(m_env->resourceDirectory());
        // Given the same directory and test key as m_installer, but not m_installer itself.
        ToolUpdates updates(settings, execDir(), m_key.publicKey());
        const QString asset = tool_sources::assetForThisMachine(ManagedTool::ytdlp)->assetName;
        PublishedRelease stable = ytdlp(QStringLiteral("2025.03.03"));
        stable.assetName = asset;
        PublishedRelease nightly = ytdlp(QStringLiteral("2025.03.04.123456"));
        nightly.assetName = asset;
        // The sources are redirected to the local server before the first check, so that no check
        // goes out to the real publishers.
        settings->_write(tool_settings::sourceKey(ManagedTool::ytdlp, ToolChannel::stable),
                         publish(QStringLiteral("stable"), stable).toString());
        settings->_write(tool_settings::sourceKey(ManagedTool::ytdlp, ToolChannel::nightly),
                         publish(QStringLiteral("nightly"), nightly).toString());
        // The other tools come from listings that are not there: their failure is reported
        // beside yt-dlp's success, and yt-dlp is installed all the same.
        for (ManagedTool other : {ManagedTool::ffmpeg, ManagedTool::deno})
            settings->_write(tool_settings::sourceKey(other, ToolChannel::stable),
                             m_server.url(QStringLiteral("/none/listing.json")));
        updates.setUseSystemTools(false);

        testsupport::waitForTask(updates.checkNow());
        // The other two tools fail in this same check; yt-dlp must be installed and reported as
        // managed nevertheless.
        QCOMPARE(updates.state(ManagedTool::ytdlp).origin, ToolUpdates::Origin::managed);
        QCOMPARE(updates.state(ManagedTool::ytdlp).version, stable.version);
        QVERIFY(updates.lastCheck().isValid());
        QVERIFY2(updates.lastCheckResult().contains(stable.version) || !updates.lastCheckOk(),
                 qPrintable(updates.lastCheckResult()));

        // A second check finds yt-dlp current and installs nothing.
        m_server.clearRequests();
        testsupport::waitForTask(updates.checkNow());
        for (const QUrl &request : m_server.requests())
            QVERIFY2(!request.path().endsWith(QLatin1String("/yt-dlp")),
                     qPrintable(request.toString()));

        updates.setYtdlpChannel(ToolChannel::nightly);
        testsupport::waitForTask(updates.checkNow());
        QCOMPARE(updates.state(ManagedTool::ytdlp).version, nightly.version);
        // The file is always called yt-dlp once installed, even where the asset has a platform's
        // name such as yt-dlp_linux.
        QCOMPARE(readFile(installed()), nightly.asset);
        QVERIFY(updates.state(ManagedTool::ytdlp).hasPrevious);
        // The switch of channel is an ordinary update, so the stable version becomes the previous
        // one and can be restored.
        QCOMPARE(updates.state(ManagedTool::ytdlp).previousVersion, stable.version);

        QVERIFY(updates.usePrevious(ManagedTool::ytdlp));
        // The rollback changes the installed version while the channel stays on nightly.
        QCOMPARE(updates.state(ManagedTool::ytdlp).version, stable.version);

        // The background check waits a day after a check.
        m_server.clearRequests();
        testsupport::waitForTask(updates.checkIfDue());
        QVERIFY(m_server.requests().isEmpty());

        // With the system's tools chosen, the check says so and fetches nothing.
        updates.setUseSystemTools(true);
        testsupport::waitForTask(updates.checkNow());
        // The request list was last cleared before checkIfDue(), so this covers both calls.
        QVERIFY(m_server.requests().isEmpty());
        // Having nothing to fetch counts as a successful check, and the result text must still
        // tell the user something.
        QVERIFY(updates.lastCheckOk());
        QVERIFY(!updates.lastCheckResult().isEmpty());
        updates.setUseSystemTools(false);
    }
};

// Gives the tests a QCoreApplication, whose event loop the network requests and signals need,
// without requiring a display.
QTEST_GUILESS_MAIN(TestToolInstaller)
#include "test_tool_installer.moc"
