// Routes: which locations open which page with which parameters, and the router's history.
#include "ui/router.h"

#include <QSignalSpy>
#include <QTest>

// Checks that location strings and routes agree in both directions, and that the router keeps its
// history. A table of locations runs through matchRoute, first for whether there is a match and
// then for the route and its three ids. The location builders are then fed back into the same
// matcher, and a Router is driven through push, pop and go while a spy counts its change signals.
class TestRouter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchesLocations_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("route");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("folderId");
        QTest::addColumn<qint64>("fileId");
        const int sidebar = int(RouteId::sidebar), list = int(RouteId::list),
                  settings = int(RouteId::settings), about = int(RouteId::about),
                  video = int(RouteId::video);
        QTest::newRow("sidebar") << "/ydl/sidebar/6" << true << sidebar << 6ll << 0ll << 0ll;
        QTest::newRow("list, same folder") << "/ydl/list/6" << true << list << 6ll << 0ll << 0ll;
        QTest::newRow("settings") << "/ydl/settings" << true << settings << 0ll << 0ll << 0ll;
        QTest::newRow("about") << "/ydl/about" << true << about << 0ll << 0ll << 0ll;
        // The two numbers land in order: 5 is the folder and 12 the file. An id that a location
        // does not carry is expected as 0, here the plain id.
        QTest::newRow("player") << "/ydl/video/5/12" << true << video << 0ll << 5ll << 12ll;
        QTest::newRow("player 0/0") << "/ydl/video/0/0" << true << video << 0ll << 0ll << 0ll;
        // The player's ids may be left out and then read as 0, whereas the sidebar without its id,
        // further down, is no match at all.
        QTest::newRow("player, file missing")
            << "/ydl/video/5" << true << video << 0ll << 5ll << 0ll;
        QTest::newRow("player, both missing") << "/ydl/video" << true << video << 0ll << 0ll << 0ll;
        QTest::newRow("id not decimal") << "/ydl/sidebar/abc" << false << 0 << 0ll << 0ll << 0ll;
        // A sign or a hex prefix rules the location out, although a lenient number parser would
        // accept both.
        QTest::newRow("signed id") << "/ydl/sidebar/-1" << false << 0 << 0ll << 0ll << 0ll;
        QTest::newRow("hex id") << "/ydl/list/0x5" << false << 0 << 0ll << 0ll << 0ll;
        QTest::newRow("id missing") << "/ydl/sidebar" << false << 0 << 0ll << 0ll << 0ll;
        QTest::newRow("extra segment") << "/ydl/about/x" << false << 0 << 0ll << 0ll << 0ll;
        QTest::newRow("unknown page") << "/ydl/nothing" << false << 0 << 0ll << 0ll << 0ll;
        QTest::newRow("outside the app") << "/other/sidebar/1" << false << 0 << 0ll << 0ll << 0ll;
        QTest::newRow("empty") << "" << false << 0 << 0ll << 0ll << 0ll;
    }

    void matchesLocations() {
        QFETCH(QString, location);
        QFETCH(bool, valid);
        const auto match = matchRoute(location);
        QCOMPARE(match.has_value(), valid);
        // An empty optional must not be dereferenced below. The zeros in the invalid rows are
        // fillers and are not compared.
        if (!valid)
            return;
        QFETCH(int, route);
        QFETCH(qint64, id);
        QFETCH(qint64, folderId);
        QFETCH(qint64, fileId);
        QCOMPARE(int(match->route), route);
        QCOMPARE(match->id, id);
        QCOMPARE(match->folderId, folderId);
        QCOMPARE(match->fileId, fileId);
    }

    void builtLocationsMatchTheirRoutes() {
        QCOMPARE(matchRoute(sidebarLocation(6))->id, 6);
        QCOMPARE(matchRoute(listLocation(42))->route, RouteId::list);
        const auto player = matchRoute(videoLocation(5, 12));
        QCOMPARE(player->folderId, 5);
        QCOMPARE(player->fileId, 12);
    }

    void goReplacesAndPushStacks() {
        Router router(QStringLiteral("/ydl/sidebar/6"));
        QSignalSpy spy(&router, &Router::locationChanged);
        router.push(videoLocation(1, 2));
        QVERIFY(router.canPop());
        router.pop();
        QCOMPARE(router.location(), QStringLiteral("/ydl/sidebar/6"));
        // The pushed player page is gone by now, so go swaps the one remaining entry and leaves
        // nothing to pop.
        router.go(kAboutLocation);
        QVERIFY(!router.canPop());
        router.pop(); // nothing to return to: stays
        QCOMPARE(router.location(), kAboutLocation);
        // Push, the first pop and go make three signals. The last pop changes nothing and must
        // stay silent.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.last().first().toString(), kAboutLocation);
    }
};

QTEST_GUILESS_MAIN(TestRouter)
#include "test_router.moc"
