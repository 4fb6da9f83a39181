// The About page's update check against a local update service (the three outcomes), its
// links, and the application-update dialog's buttons.
#include "ui/ui_test_app.h"

#include "core/files/platform.h"
#include "support/coro_wait.h"
#include "support/https_server.h"
#include "ui/screens/about/about_page.h"
#include "ui/widgets/info_bar.h"
#include "ui/widgets/update_dialog.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Builds the update service's JSON answer. Only the three `update` flags vary; versions and
// addresses stay the same, so tool versions are reported even when nothing is outdated.
QByteArray answer(bool app, bool ytdlp, bool ffmpeg) {
    const QJsonObject body{
        {"update", app},
        {"latest_version", "1.3.0"},
        {"download_url", "https://127.0.0.1/reelvault-setup.exe"},
        {"release_notes", "A safer installer."},
        {"ytdlp", QJsonObject{{"update", ytdlp},
                              {"ytdlp_version", "2023.03.04"},
                              {"download_url", "https://127.0.0.1/yt-dlp.zip"}}},
        {"ffmpeg", QJsonObject{{"update", ffmpeg},
                               {"ffmpeg_version", "6.0"},
                               {"download_url", "https://127.0.0.1/ffmpeg.zip"}}},
    };
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

} // namespace

// The tests share one server but each builds its own UiTestApp. A test that asks the service sets
// the answer at /version.php first, so it does not depend on what an earlier test left there.
class TestAboutPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        // The service is reached over TLS, so the server's CA has to be known to the process
        // before the first test sends a request.
        HttpsServer::trustCaInDefaultConfiguration();
    }

    // In each row exactly one of `dialog`, `infoBar` and `needUpdate` is true: an application
    // update opens the dialog, an outdated tool sets the flag, and the info bar appears when
    // neither is the case.
    void checkUpdateOutcomes_data() {
        QTest::addColumn<bool>("app");
        QTest::addColumn<bool>("ffmpeg");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("infoBar");
        QTest::addColumn<bool>("needUpdate");
        QTest::newRow("new application version required")
            << true << false << true << false << false;
        QTest::newRow("everything current") << false << false << false << true << false;
        QTest::newRow("ffmpeg outdated") << false << true << false << false << true;
    }

    void checkUpdateOutcomes() {
        QFETCH(bool, app);
        QFETCH(bool, ffmpeg);
        QFETCH(bool, dialog);
        QFETCH(bool, infoBar);
        QFETCH(bool, needUpdate);
        UiTestApp t;
        t.withLibrary();
        t.installFakeTool(platform::ytDlpFileName());
        t.installFakeTool(platform::ffmpegFileName());
        t.storage->setUpdateServiceBaseUrl(m_server.url(QStringLiteral("/")));
        m_server.setResponse(QStringLiteral("/version.php"), {200, answer(app, false, ffmpeg)});

        AboutPage page(t.home, t.download, QString(), false);
        page.show();
        QTest::mouseClick(page.checkUpdateButton(), Qt::LeftButton);
        // The click only starts the request. Polling runs the event loop until the answer is
        // stored, and the checks after it build on that.
        QTRY_VERIFY(t.home->updateInfo().has_value());
        // Presence is compared with the row in both directions, so an unexpected dialog fails the
        // test just as a missing one does.
        QTRY_COMPARE(page.updateDialog() != nullptr, dialog);
        QTRY_COMPARE(page.infoBar() != nullptr, infoBar);
        QCOMPARE(t.home->needUpdate(), needUpdate);
        if (infoBar)
            QCOMPARE(page.infoBar()->text(), QStringLiteral("Last version installed"));
        // The cast relies on this outcome opening an UpdateAppDialog. The expected text is the
        // `release_notes` value from answer().
        if (dialog)
            QCOMPARE(static_cast<UpdateAppDialog *>(page.updateDialog())->contentText(),
                     QStringLiteral("A safer installer."));
        if (needUpdate) {
            // Only the outdated tool is fetched; the other keeps its state.
            QVERIFY(t.home->updateInfo()->ffmpeg->needUpdate);
            QVERIFY(!t.home->updateInfo()->ytdlp->needUpdate);
        }
        // The reported tool versions are recorded as soon as the answer arrives.
        QCOMPARE(t.storage->ffmpegVersion(), QStringLiteral("6.0"));
    }

    // Deletes the page while its request is under way. The answer can then only be seen through
    // t.home, which outlives the page.
    void leavingThePageStillStoresTheAnswer() {
        UiTestApp t;
        t.withLibrary();
        t.storage->setUpdateServiceBaseUrl(m_server.url(QStringLiteral("/")));
        m_server.setResponse(QStringLiteral("/version.php"), {200, answer(true, false, false)});
        auto *page = new AboutPage(t.home, t.download, QString(), false);
        // A QCoro task starts running when it is called, so the request is on its way before the
        // page is deleted. Nothing waits for the decision itself.
        auto decision = page->checkAppVersion();
        Q_UNUSED(decision);
        delete page;
        QTRY_VERIFY(t.home->updateInfo().has_value());
        QVERIFY(t.home->updateInfo()->needUpdate);
    }

    void serviceErrorChangesNothing() {
        UiTestApp t;
        t.withLibrary();
        t.storage->setUpdateServiceBaseUrl(m_server.url(QStringLiteral("/")));
        m_server.setResponse(QStringLiteral("/version.php"), {500, "oops"});
        AboutPage page(t.home, t.download, QString(), false);
        // Waits for the check to finish, so the lines below can look at the page directly without
        // polling.
        QCOMPARE(testsupport::waitForTask(page.checkAppVersion()), UpdateDecision::NoAnswer);
        // The button says what happened rather than nothing.
        QVERIFY(page.infoBar());
        QVERIFY2(page.infoBar()->text().contains(QStringLiteral("did not answer")),
                 qPrintable(page.infoBar()->text()));
        QVERIFY(!page.updateDialog());
        QVERIFY(!t.home->needUpdate());
        // A failed answer must not be recorded as a tool version: the stored value is still 0.0.0,
        // where a good answer would have made it 6.0.
        QCOMPARE(t.storage->ffmpegVersion(), QStringLiteral("0.0.0"));
    }

    // The page shows the project's version, the one the package and `reelvault --version` carry.
    void showsTheProjectVersion() {
        UiTestApp t;
        t.withLibrary();
        AboutPage page(t.home, t.download, QString(), false);
        // Found by its object name, so renaming the label in the page breaks this test.
        const auto *version = page.findChild<QLabel *>(QStringLiteral("aboutVersion"));
        QVERIFY(version);
        QCOMPARE(version->text(), QStringLiteral(REELVAULT_VERSION));
    }

    // An empty `terms` means that the host is refused or missing and no address is built.
    void linksNeedAPlainHost_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("terms");
        QTest::newRow("host") << "reelvault.example"
                              << "https://reelvault.example/termService";
        QTest::newRow("host and port") << "127.0.0.1:8443"
                                       << "https://127.0.0.1:8443/termService";
        QTest::newRow("none configured") << ""
                                         << "";
        // Put in front of `/termService`, this host would turn the path into a query, and the one
        // in the next row would make `me` a user name. Both have to give an empty address.
        QTest::newRow("a path smuggled in") << "evil.example/x?"
                                            << "";
        QTest::newRow("a user smuggled in") << "me@evil.example"
                                            << "";
    }

    // Checks the address builder alone first, then a page made with the same host. The page has
    // its four links in every row and hides them when there is no address.
    void linksNeedAPlainHost() {
        QFETCH(QString, host);
        QFETCH(QString, terms);
        QCOMPARE(AboutPage::linkUrl(host, QStringLiteral("/termService")).toString(), terms);
        UiTestApp t;
        t.withLibrary();
        AboutPage page(t.home, t.download, host, false);
        QCOMPARE(page.links().size(), 4);
        QStringList paths;
        for (QLabel *link : page.links()) {
            // isHidden() is used because the page itself is not shown here: isVisible() would be
            // false for every link, whatever the host.
            QCOMPARE(!link->isHidden(), !terms.isEmpty());
            paths << link->property("linkUrl").toUrl().path();
        }
        // The order counts as well, since the paths are compared as a list.
        if (!terms.isEmpty())
            QCOMPARE(paths, (QStringList{"/termService", "/privatePolicy", "/refundPolicy",
                                         "/contactUs"}));
    }

    // `opened` counts calls to the opener, not successes: when the system cannot open the link the
    // count is still 1, but `destroyed` stays 0.
    void updateDialogButtons_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("pressUpdate");
        QTest::addColumn<bool>("systemOpens");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("destroyed");
        QTest::newRow("update opens the link, then ends")
            << "https://127.0.0.1/setup.exe" << true << true << 1 << 1;
        QTest::newRow("update, system cannot open: stays")
            << "https://127.0.0.1/setup.exe" << true << false << 1 << 0;
        // The opener would report success here, yet it must not be called at all: the dialog turns
        // the link down before that.
        QTest::newRow("update, not a web link: stays")
            << "file:///tmp/setup.exe" << true << true << 0 << 0;
        QTest::newRow("update, no link: stays") << "" << true << true << 0 << 0;
        QTest::newRow("cancel ends") << "https://127.0.0.1/setup.exe" << false << true << 0 << 1;
    }

    void updateDialogButtons() {
        QFETCH(QString, link);
        QFETCH(bool, pressUpdate);
        QFETCH(bool, systemOpens);
        QFETCH(int, opened);
        QFETCH(int, destroyed);
        UiTestApp t;
        UpdateInfo info;
        info.needUpdate = true;
        info.downloadUrl = link;
        info.releaseNotes = QStringLiteral("Notes");
        int openCalls = 0;
        int destroyCalls = 0;
        // Both effects are passed in as callbacks, so the test opens no browser and ends no
        // application; it only counts the calls.
        UpdateAppDialog dialog(
            info,
            [&](const QUrl &) {
                ++openCalls;
                return systemOpens;
            },
            [&] { ++destroyCalls; });
        QCOMPARE(dialog.titleText(), QStringLiteral("Update"));
        QCOMPARE(dialog.updateButton()->text(), QStringLiteral("Update"));
        QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Cancel"));
        QVERIFY(dialog.maximumWidth() <= 368);
        QTest::mouseClick(pressUpdate ? dialog.updateButton() : dialog.cancelButton(),
                          Qt::LeftButton);
        // Compared without waiting, so both callbacks have to run within the click itself.
        QCOMPARE(openCalls, opened);
        QCOMPARE(destroyCalls, destroyed);
    }

private:
    HttpsServer m_server;
};

QTEST_MAIN(TestAboutPage)
#include "test_about_page.moc"
