// The managed tools as the user meets them: the settings page's tools card (versions and where
// they come from, the channel, "Use previous version", progress and Cancel of an update), and
// the About page's "Check update", which always says what it did or why it could not.
#include "ui/ui_test_app.h"

#include "core/files/platform.h"
#include "core/tools/tool_updates.h"
#include "support/coro_wait.h"
#include "support/https_server.h"
#include "support/tool_releases.h"
#include "ui/screens/about/about_page.h"
#include "ui/screens/setting_page/settings_page.h"
#include "ui/screens/setting_page/tools_section.h"
#include "ui/widgets/info_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

// Runs the tools card and the About page against a local HTTPS server that hands out signed yt-dlp
// releases, so a check downloads and installs real files without leaving the machine. The server
// and the signing key are made once and shared, while storage and the executable directory are new
// for each test. A test builds its Fixture first, then publishes a release, which also points the
// stored source at the server, and only then starts a check. Checks run on the event loop, so
// results are awaited before they are compared.
class TestToolsSettings : public QObject {
    Q_OBJECT

    HttpsServer m_server;
    SigningKey m_key;

    // Members are destroyed in reverse order, so `tools` lets go of the storage before `app` goes.
    // Cards and pages that share `tools` are declared after the fixture in each test and therefore
    // die first.
    struct Fixture {
        UiTestApp app;
        std::shared_ptr<ToolUpdates> tools;
        QString executable;
        Fixture(const QByteArray &key) {
            app.withLibrary();
            platform::setResourceDirectory(app.env.resourceDirectory());
            executable = app.env.resourceDirectory() + QStringLiteral("/executable");
            QDir().mkpath(executable);
            // The tests rely on sources being read when a check starts: they are written to
            // storage after this object exists, and rewritten between checks.
            tools = std::make_shared<ToolUpdates>(app.storage, executable, key);
            // Only yt-dlp is looked for; the others' listings are not there.
            for (ManagedTool other : {ManagedTool::ffmpeg, ManagedTool::deno})
                app.storage->_write(tool_settings::sourceKey(other, ToolChannel::stable),
                                    QStringLiteral("https://127.0.0.1:1/none.json"));
        }
        // This preference lives outside the fixture, so it is put back to false before the next
        // test starts.
        ~Fixture() { platform::setPreferSystemTools(false); }
    };

    // Dereferences the optional without a test; initTestCase has already required that this
    // machine has a yt-dlp build.
    QString asset() const {
        return tool_sources::assetForThisMachine(ManagedTool::ytdlp)->assetName;
    }
    // Publishes a shell script that prints `version` as the yt-dlp asset. Padding follows the
    // script's last newline, so a run of '#' is just a comment to the shell. With `pieceSize` 0
    // the response made by publishRelease stays as it is.
    void publishYtdlp(Fixture &f, const QString &prefix, const QString &version,
                      const QByteArray &padding = {}, int pieceSize = 0) {
        PublishedRelease release{version, asset(),
                                 "#!/bin/sh\necho " + version.toUtf8() + "\n" + padding};
        const QUrl listing = publishRelease(m_server, m_key, prefix, release);
        // Replaces only the way the asset is delivered. The bytes stay the same, so they still
        // match what was published, and the path must equal the asset's own, such as
        // /slow/2025.07.01/ followed by the asset name.
        if (pieceSize > 0) {
            HttpsServer::Response slow{200, release.asset};
            slow.pieceSize = pieceSize;
            m_server.setResponse(QLatin1Char('/') + prefix + QLatin1Char('/') + version +
                                     QLatin1Char('/') + asset(),
                                 slow);
        }
        f.app.storage->_write(tool_settings::sourceKey(ManagedTool::ytdlp, ToolChannel::stable),
                              listing.toString());
    }

private Q_SLOTS:
    // Qt Test runs this once before the tests, and runs none of them if it fails or skips.
    void initTestCase() {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        HttpsServer::trustCaInDefaultConfiguration();
        REELVAULT_REQUIRE(m_key.make(QStringLiteral("Reelvault UI Test")),
                          "gpg cannot make a throwaway key");
        REELVAULT_REQUIRE(tool_sources::assetForThisMachine(ManagedTool::ytdlp).has_value(),
                          "no yt-dlp build for this machine");
    }

    void cardShowsVersionsAndRestoresThePreviousOne() {
        Fixture f(m_key.publicKey());
        SettingsServices services;
        services.storage = f.app.storage;
        services.tools = f.tools;
        SettingsView view(services);
        ToolsSection *card = view.toolsSection();
        QVERIFY(card);
        QPushButton *previous = card->previousButton(ManagedTool::ytdlp);
        QVERIFY(!previous->isEnabled());
        QCOMPARE(card->lastCheckLabel()->text(), QStringLiteral("Last check: never."));

        publishYtdlp(f, QStringLiteral("one"), QStringLiteral("2025.05.01"));
        QTest::mouseClick(card->checkButton(), Qt::LeftButton);
        // The click only starts the check; QTRY_VERIFY keeps the event loop turning until the
        // condition holds or time runs out.
        QTRY_VERIFY(!f.tools->isBusy());
        QTRY_VERIFY(card->versionLabel(ManagedTool::ytdlp)
                        ->text()
                        .contains(QStringLiteral("2025.05.01, from the official releases")));
        publishYtdlp(f, QStringLiteral("two"), QStringLiteral("2025.06.01"));
        QTest::mouseClick(card->checkButton(), Qt::LeftButton);
        QTRY_VERIFY(card->versionLabel(ManagedTool::ytdlp)
                        ->text()
                        .startsWith(QStringLiteral("2025.06.01")));
        // A first install leaves nothing to go back to; the second one makes 2025.05.01 the
        // previous version.
        QTRY_VERIFY(previous->isEnabled());
        QVERIFY(previous->toolTip().contains(QStringLiteral("2025.05.01")));
        QVERIFY(card->lastCheckLabel()->text().startsWith(QStringLiteral("Last check: ")));

        QTest::mouseClick(previous, Qt::LeftButton);
        // A plain QVERIFY does not wait, so going back must be complete when the click returns.
        // The two versions swap places: 2025.06.01 becomes the one on offer.
        QVERIFY(card->versionLabel(ManagedTool::ytdlp)
                    ->text()
                    .startsWith(QStringLiteral("2025.05.01")));
        QVERIFY(previous->toolTip().contains(QStringLiteral("2025.06.01")));

        // The channel and the switches are stored at once.
        card->channelBox()->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        Q_EMIT card->channelBox()->activated(1);
        QCOMPARE(tool_settings::ytdlpChannel(*f.app.storage), ToolChannel::nightly);
        card->autoUpdateBox()->setChecked(false);
        QVERIFY(!tool_settings::autoUpdate(*f.app.storage));
    }

    void progressAndCancelWhileAnUpdateRuns() {
        Fixture f(m_key.publicKey());
        ToolsSection card(f.tools, false);
        QVERIFY(card.progressBar()->isHidden());
        // 6 MiB in pieces of 8 KiB makes 768 pieces, which leaves time to cancel while the
        // download is still running.
        publishYtdlp(f, QStringLiteral("slow"), QStringLiteral("2025.07.01"),
                     QByteArray(6 * 1024 * 1024, '#'), 8 * 1024);
        QTest::mouseClick(card.checkButton(), Qt::LeftButton);
        QTRY_VERIFY(f.tools->received() > 0);
        // The card is never shown, so isVisible would be false for its children in any case;
        // isHidden tells whether the card itself hid them.
        QVERIFY(!card.progressBar()->isHidden());
        QVERIFY(!card.cancelButton()->isHidden());
        QVERIFY(!card.checkButton()->isEnabled());
        QVERIFY2(card.progressLabel()->text().startsWith(QStringLiteral("yt-dlp: ")),
                 qPrintable(card.progressLabel()->text()));
        QTest::mouseClick(card.cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.tools->isBusy());
        QVERIFY(card.progressBar()->isHidden());
        QVERIFY(card.lastCheckLabel()->text().contains(QStringLiteral("cancelled")));
        // A cancelled download must leave no partial tool behind, and the check does not count as
        // successful.
        QVERIFY(!QFileInfo::exists(f.executable + QStringLiteral("/yt-dlp")));
        QVERIFY(!f.tools->lastCheckOk());
    }

    void progressText_data() {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("speed");
        QTest::addColumn<QString>("text");
        QTest::newRow("known size and speed")
            << qint64(1536 * 1024) << qint64(3 * 1024 * 1024) << 512.0 * 1024
            << "1.50 MiB of 3.00 MiB, 512.00 KiB/s";
        // A total of -1 stands for an unknown size and drops the "of" part; a speed of 0 drops the
        // rate. 2048 / 1024 gives 2.00 KiB.
        QTest::newRow("unknown size") << qint64(2048) << qint64(-1) << 0.0 << "2.00 KiB";
    }
    void progressText() {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(double, speed);
        QFETCH(QString, text);
        // Fixes the decimal point: a German default locale, for one, would write 1,50.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(ToolsSection::progressText(received, total, speed), text);
    }

    // "Check update" always ends in a message: here no update service is set (the default), so
    // the application's own check is off and the page says why, beside the tools' result.
    void checkUpdateSaysWhyTheCheckIsOff() {
        UiTestApp t;
        t.withLibrary();
        QVERIFY(t.storage->updateServiceBaseUrl().isEmpty());
        AboutPage page(t.home, t.download, QString(), false);
        QCOMPARE(testsupport::waitForTask(page.checkAppVersion()), UpdateDecision::NoAnswer);
        QVERIFY(page.infoBar());
        QVERIFY2(page.infoBar()->text().contains(QStringLiteral("no update service is set")),
                 qPrintable(page.infoBar()->text()));
        // The button is usable again once the check has ended, even without an answer.
        QVERIFY(page.checkUpdateButton()->isEnabled());
    }

    void checkUpdateReportsTheTools() {
        Fixture f(m_key.publicKey());
        publishYtdlp(f, QStringLiteral("about"), QStringLiteral("2025.08.01"));
        AboutPage page(f.app.home, f.app.download, QString(), false);
        page.setToolUpdates(f.tools);
        // The decision is ignored here, since only the message and the installed version matter.
        testsupport::waitForTask(page.checkAppVersion());
        QVERIFY(page.infoBar());
        const QString text = page.infoBar()->text();
        // yt-dlp was installed; the unreachable listing of another tool is said too.
        QVERIFY2(text.contains(QStringLiteral("Tools: ")) &&
                     text.contains(QStringLiteral("cannot be reached")) &&
                     text.contains(QStringLiteral("no update service is set")),
                 qPrintable(text));
        // One tool's failed listing must not keep another from being installed.
        QCOMPARE(f.tools->state(ManagedTool::ytdlp).version, QStringLiteral("2025.08.01"));
    }
};

QTEST_MAIN(TestToolsSettings)
#include "test_tools_settings.moc"
