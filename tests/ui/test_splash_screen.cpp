// The splash screen's status line, counter, progress bar and percentage as the install advances.
#include "ui/ui_test_app.h"

#include "ui/screens/splash/ydl_splash_screen.h"

#include <QTest>

namespace {

// Builds an update request with one nested entry per tool. The flags decide what is to be fetched,
// but versions and addresses are filled in either way, and the test with nothing to fetch relies
// on that to find both versions stored.
UpdateInfo request(bool ytdlp, bool ffmpeg) {
    UpdateInfo info;
    UpdateInfo y;
    y.needUpdate = ytdlp;
    y.latestVersion = QStringLiteral("2023.03.04");
    y.downloadUrl = QStringLiteral("https://127.0.0.1:1/yt-dlp.zip");
    UpdateInfo f;
    f.needUpdate = ffmpeg;
    f.latestVersion = QStringLiteral("6.0");
    f.downloadUrl = QStringLiteral("https://127.0.0.1:1/ffmpeg.zip");
    info.ytdlp = y;
    info.ffmpeg = f;
    return info;
}

const QString kDownloading = QStringLiteral("Reelvault is downloading resources...");

} // namespace

// Tests the screen in two ways. The first tests hand it a flow they made themselves and feed that
// flow byte counts, so no download is needed. The last two let the screen build its own flow from
// a request, start it and wait for the done callback.
class TestSplashScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Progress reports of the first archive; the flow is not started, so the downloaded count
    // stays 0 and only the reports move the screen.
    void followsProgressReports_data() {
        QTest::addColumn<bool>("ytdlp");
        QTest::addColumn<bool>("ffmpeg");
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("blockShown");
        QTest::newRow("both, first report") << true << true << 0ll << 100ll << "0/2"
                                            << "0%" << kDownloading << true;
        QTest::newRow("both, 46 %") << true << true << 46ll << 100ll << "0/2"
                                    << "46%" << kDownloading << true;
        // 2345 of 10000 is 23.45 %, shown as 23%.
        QTest::newRow("rounds to whole percent") << true << true << 2345ll << 10000ll << "0/2"
                                                 << "23%" << kDownloading << true;
        // From 99 % on the bar is full, but archives are still to come: still downloading.
        QTest::newRow("99 % snaps to 100") << true << true << 990ll << 1000ll << "0/2"
                                           << "100%" << kDownloading << true;
        // 58222000 of 58809665 is about 99.001 %, just past the limit, so it shows 100% like the
        // row above.
        QTest::newRow("no declared length") << false << true << 58222000ll << 58809665ll << "0/1"
                                            << "100%" << kDownloading << true;
        QTest::newRow("ffmpeg alone") << false << true << 10ll << 100ll << "0/1"
                                      << "10%" << kDownloading << true;
        // Nothing to fetch and a full bar: the unpacking step.
        QTest::newRow("empty list, full") << false << false << 1ll << 1ll << "0/0"
                                          << "100%"
                                          << "Processing" << false;
        // As a floating-point division 0/0 gives NaN, which must show as a full bar and not reach
        // the label.
        QTest::newRow("empty list, 0/0 is not a number") << false << false << 0ll << 0ll << "0/0"
                                                         << "100%"
                                                         << "Processing" << false;
    }

    void followsProgressReports() {
        QFETCH(bool, ytdlp);
        QFETCH(bool, ffmpeg);
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(QString, counter);
        QFETCH(QString, percent);
        QFETCH(QString, status);
        QFETCH(bool, blockShown);
        UiTestApp t;
        auto *flow = new SplashFlow(
            request(ytdlp, ffmpeg), [](bool) {}, t.storage, t.env.resourceDirectory());
        YdlSplashScreen screen(flow);
        // Passes the counts straight to the flow, as a running download would report them.
        flow->startDownloadSimulation(received, total);
        QCOMPARE(screen.counterText(), counter);
        QCOMPARE(screen.percentText(), percent);
        QCOMPARE(screen.statusText(), status);
        QCOMPARE(screen.isProgressVisible(), blockShown);
        // A full flow expects exactly 1, which covers the snap from 0.99 and avoids dividing 0 by
        // 0. Otherwise the bar keeps the unrounded share: for 23.45 % it must be near 0.2345, and
        // 0.23 would miss the tolerance.
        const double expected = flow->progress() >= 1.0 ? 1.0 : double(received) / double(total);
        QVERIFY(qAbs(screen.progressBarValue() - expected) <= 0.001);
    }

    // Before any report the empty list still shows the downloading state at 0%. The switch to
    // Processing takes a full bar, as in the table's last rows.
    void emptyListStartsAtZero() {
        UiTestApp t;
        auto *flow = new SplashFlow(
            request(false, false), [](bool) {}, t.storage, t.env.resourceDirectory());
        YdlSplashScreen screen(flow);
        QCOMPARE(screen.statusText(), kDownloading);
        QCOMPARE(screen.counterText(), QStringLiteral("0/0"));
        QCOMPARE(screen.percentText(), QStringLiteral("0%"));
        QVERIFY(screen.isProgressVisible());
    }

    void endsThroughTheDoneCallbackAndWritesVersions() {
        UiTestApp t;
        QList<bool> calls;
        YdlSplashScreen screen(
            request(false, false), [&calls](bool flag) { calls << flag; }, t.storage);
        screen.start();
        // Comparing the whole list also fails if the callback has come more than once by then.
        QTRY_COMPARE(calls, QList<bool>{false});
        QCOMPARE(t.storage->ytdlpVersion(), QStringLiteral("2023.03.04"));
        QCOMPARE(t.storage->ffmpegVersion(), QStringLiteral("6.0"));
    }

    void failedDownloadHandsBackWithoutVersions() {
        UiTestApp t;
        QList<bool> calls;
        // Port 1 on the loopback refuses the connection at once.
        YdlSplashScreen screen(
            request(false, true), [&calls](bool flag) { calls << flag; }, t.storage);
        screen.start();
        // The callback gets false here just as it does after a run without errors, so the flag
        // does not tell the two apart. The stored version does: it stays at 0.0.0 instead of
        // becoming 6.0.
        QTRY_COMPARE(calls, QList<bool>{false});
        QCOMPARE(t.storage->ffmpegVersion(), QStringLiteral("0.0.0"));
    }
};

QTEST_MAIN(TestSplashScreen)
#include "test_splash_screen.moc"
