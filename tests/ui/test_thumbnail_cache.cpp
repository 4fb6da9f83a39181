#include "support/http_server.h"
#include "ui/widgets/thumbnail_cache.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QByteArray pngBytes(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Waits until `cache` reports `url` ready or failed; true when it is ready.
bool settle(ThumbnailCache &cache, const QString &url, int timeoutMs = 10000) {
    bool done = false;
    bool ok = false;
    QObject guard;
    QObject::connect(&cache, &ThumbnailCache::ready, &guard, [&](const QString &u) {
        if (u == url)
            done = ok = true;
    });
    QObject::connect(&cache, &ThumbnailCache::failed, &guard, [&](const QString &u) {
        if (u == url)
            done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, timeoutMs))
        return false;
    return ok;
}

// Answers every connection with one fixed raw HTTP response (a redirect the test server
// cannot send).
class RawServer final : public QObject {
public:
    explicit RawServer(QByteArray response)
        : m_response(std::move(response)) {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    socket->write(m_response);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString url(const QString &path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

private:
    QTcpServer m_server;
    QByteArray m_response;
};

} // namespace

class TestThumbnailCache : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    HttpServer m_server;

    ThumbnailCache::Options options(const QString &sub) const {
        ThumbnailCache::Options o;
        o.directory = m_dir.filePath(sub);
        return o;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start());
        // A wide picture: it must come back filling the asked box, cropped, not stretched.
        QImage wide(320, 90, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 90; ++y)
                wide.setPixel(x, y, qRgb(255, 0, 0)); // a red band at the far left, cropped away
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        wide.save(&buffer, "PNG");
        m_server.addContent(QStringLiteral("/wide.png"), bytes, "image/png");
        m_server.addContent(QStringLiteral("/square.png"), pngBytes({64, 64}, Qt::green),
                            "image/png");
        m_server.addContent(QStringLiteral("/page.html"), "<html>not an image</html>", "text/html");
        m_server.addContent(QStringLiteral("/slow.png"), pngBytes({400, 400}, Qt::yellow),
                            "image/png");
    }

    // An image arrives scaled and cropped to the box; a second cache on the same directory
    // serves it from disk without asking the server again.
    void loadsThenServesFromDisk() {
        const QString url = m_server.url(QStringLiteral("/wide.png")).toString();
        {
            ThumbnailCache cache(options(QStringLiteral("disk")));
            QVERIFY(!cache.get(url, {128, 72}));
            QCOMPARE(cache.state(url), ThumbnailCache::State::loading);
            QVERIFY(settle(cache, url));
            const std::optional<QPixmap> pixmap = cache.get(url, {128, 72});
            QVERIFY(pixmap);
            QCOMPARE(pixmap->size(), QSize(128, 72));
            const QImage image = pixmap->toImage();
            QCOMPARE(image.pixelColor(2, 36), QColor(Qt::blue)); // the red band is cropped
            QCOMPARE(image.pixelColor(125, 36), QColor(Qt::blue));
            // Another size of the same URL is decoded again, from disk.
            QVERIFY(!cache.get(url, {50, 50}, 2.0));
            QVERIFY(settle(cache, url));
            QCOMPARE(cache.get(url, {50, 50}, 2.0)->size(), QSize(100, 100));
            QCOMPARE(m_server.requestCount(QStringLiteral("/wide.png")), 1);
        }
        QVERIFY(
            QFile::exists(ThumbnailCache::diskPath(m_dir.filePath(QStringLiteral("disk")), url)));

        ThumbnailCache second(options(QStringLiteral("disk")));
        QVERIFY(!second.get(url, {128, 72}));
        QVERIFY(settle(second, url));
        QVERIFY(second.get(url, {128, 72}));
        QCOMPARE(m_server.requestCount(QStringLiteral("/wide.png")), 1);
    }

    // Answers that are no image end as failed, are remembered, and are not asked again at each
    // paint; only after the retry delay is the server asked once more.
    void failuresAreRememberedWithoutRetryStorms_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("404") << QStringLiteral("/missing.png");
        QTest::newRow("not an image") << QStringLiteral("/page.html");
    }
    void failuresAreRememberedWithoutRetryStorms() {
        QFETCH(QString, path);
        ThumbnailCache::Options o = options(QStringLiteral("fail-") + QTest::currentDataTag());
        o.retryAfterMs = 400;
        ThumbnailCache cache(o);
        const QString url = m_server.url(path).toString();
        const int before = m_server.requestCount(path);
        QVERIFY(!cache.get(url, {128, 72}));
        QVERIFY(!settle(cache, url));
        QCOMPARE(cache.state(url), ThumbnailCache::State::failed);
        for (int i = 0; i < 50; ++i) // fifty repaints
            QVERIFY(!cache.get(url, {128, 72}));
        QTest::qWait(100);
        QCOMPARE(m_server.requestCount(path), before + 1);
        // Nothing undecodable is kept on disk.
        QVERIFY(!QFile::exists(ThumbnailCache::diskPath(o.directory, url)));

        QTest::qWait(400);
        QVERIFY(!cache.get(url, {128, 72}));
        QVERIFY(!settle(cache, url));
        QCOMPARE(m_server.requestCount(path), before + 2);
    }

    // A trickling server neither blocks the caller nor holds the slot forever.
    void slowServerDoesNotBlock() {
        const QString path = QStringLiteral("/slow.png");
        m_server.setRateLimit(path, 64);
        ThumbnailCache::Options o = options(QStringLiteral("slow"));
        o.timeoutMs = 700;
        ThumbnailCache cache(o);
        const QString url = m_server.url(path).toString();
        QVERIFY(!cache.get(url, {128, 72}));
        // The event loop keeps running while the image trickles in.
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start(20);
        QVERIFY(!settle(cache, url));
        QVERIFY(ticks > 5);
        QCOMPARE(cache.state(url), ThumbnailCache::State::failed);
        m_server.setRateLimit(path, 0);
    }

    // Only http(s) is ever loaded: other schemes fail at once and send nothing anywhere, and a
    // redirect to a local file is not followed.
    void refusesOtherSchemes_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << QStringLiteral("file:///etc/hostname");
        QTest::newRow("data") << QStringLiteral("data:image/png;base64,iVBORw0KGgo=");
        QTest::newRow("no host") << QStringLiteral("http:///x.png");
        QTest::newRow("relative") << QStringLiteral("/thumb.jpg");
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/x.png");
    }
    void refusesOtherSchemes() {
        QFETCH(QString, url);
        auto *network = new QNetworkAccessManager(this);
        QSignalSpy requests(network, &QNetworkAccessManager::finished);
        ThumbnailCache cache(options(QStringLiteral("refused")), network);
        QVERIFY(!cache.get(url, {128, 72}));
        QCOMPARE(cache.state(url), ThumbnailCache::State::failed);
        QTest::qWait(50);
        QCOMPARE(requests.size(), 0);
        delete network;
    }
    void refusesRedirectToFile() {
        QTemporaryDir secret;
        const QString target = secret.filePath(QStringLiteral("secret.png"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngBytes({8, 8}, Qt::red));
        file.close();
        RawServer raw("HTTP/1.1 302 Found\r\nLocation: file://" + target.toUtf8() +
                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        ThumbnailCache cache(options(QStringLiteral("redirect")));
        const QString url = raw.url(QStringLiteral("/thumb.png"));
        QVERIFY(!cache.get(url, {16, 16}));
        QVERIFY(!settle(cache, url));
        QVERIFY(!cache.get(url, {16, 16}));
    }

    // More URLs than request slots: all arrive, and never more than the limit run at once.
    void limitsParallelRequests() {
        ThumbnailCache::Options o = options(QStringLiteral("parallel"));
        o.maxParallelRequests = 2;
        auto *network = new QNetworkAccessManager(this);
        ThumbnailCache cache(o, network);
        QStringList urls;
        for (int i = 0; i < 6; ++i) {
            const QString path = QStringLiteral("/p%1.png").arg(i);
            m_server.addContent(path, pngBytes({16, 16}, Qt::cyan), "image/png");
            urls.append(m_server.url(path).toString());
        }
        // Open requests: counted up when the server sees one, down when the client has its answer.
        int open = 0, peak = 0;
        QObject guard;
        connect(&m_server, &HttpServer::requestReceived, &guard,
                [&] { peak = qMax(peak, ++open); });
        connect(network, &QNetworkAccessManager::finished, &guard, [&] { --open; });
        QSet<QString> arrived;
        connect(&cache, &ThumbnailCache::ready, &guard,
                [&](const QString &u) { arrived.insert(u); });
        for (const QString &u : urls)
            QVERIFY(!cache.get(u, {16, 16}));
        QTRY_COMPARE(arrived.size(), urls.size());
        QVERIFY(peak <= 2);
        for (const QString &u : urls)
            QVERIFY(cache.get(u, {16, 16}));
        delete network;
    }

    // Above its size cap the disk cache lets the least recently used files go first and keeps
    // what just arrived.
    void diskCacheStaysUnderItsCap() {
        ThumbnailCache::Options o = options(QStringLiteral("capped"));
        o.maxDiskBytes = 20 * 1024;
        QDir().mkpath(o.directory);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QStringList seeded;
        for (int i = 0; i < 6; ++i) { // 24 KB of older pictures, the first the oldest
            const QString path = o.directory + QStringLiteral("/old%1").arg(i);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
            file.flush(); // so that closing does not touch the time again
            file.setFileTime(now.addSecs(-3600 + i * 60), QFileDevice::FileModificationTime);
            file.close();
            seeded.append(path);
        }
        ThumbnailCache cache(o);
        const QString url = m_server.url(QStringLiteral("/square.png")).toString();
        QVERIFY(!cache.get(url, {16, 16}));
        QVERIFY(settle(cache, url));
        QTRY_VERIFY(!QFile::exists(seeded[0]));
        QTRY_VERIFY(!QFile::exists(seeded[1]));
        QVERIFY(QFile::exists(seeded[5]));
        QVERIFY(QFile::exists(ThumbnailCache::diskPath(o.directory, url)));
        qint64 total = 0;
        for (const QFileInfo &f : QDir(o.directory).entryInfoList(QDir::Files))
            total += f.size();
        QVERIFY(total <= o.maxDiskBytes);
    }
};

QTEST_MAIN(TestThumbnailCache)
#include "test_thumbnail_cache.moc"
