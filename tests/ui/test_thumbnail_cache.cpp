#include "support/environment.h"
#include "support/http_server.h"
#include "ui/widgets/thumbnail_cache.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkCacheMetaData>
#include <QNetworkDiskCache>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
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

// A picture that barely compresses: its size on disk is about its pixel count times three.
QByteArray noisyPngBytes(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, QRandomGenerator::global()->generate() | 0xff000000u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Whether the disk cache in `directory` holds an answer for `url`.
bool onDisk(const QString &directory, const QString &url) {
    QNetworkDiskCache probe;
    probe.setCacheDirectory(directory);
    return probe.metaData(QUrl(url)).isValid();
}

// What the disk cache in `directory` takes up.
qint64 diskBytes(const QString &directory) {
    qint64 total = 0;
    QDirIterator it(directory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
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
                    ++m_requests;
                    socket->write(m_response);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString url(const QString &path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    int requests() const { return m_requests; }

private:
    QTcpServer m_server;
    QByteArray m_response;
    int m_requests = 0;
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

    // An image arrives scaled and cropped to the box; another size, and a second cache on the
    // same directory, are served from disk without asking the server again (which sends no
    // caching headers at all).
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
        QVERIFY(onDisk(m_dir.filePath(QStringLiteral("disk")), url));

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
        QVERIFY(!onDisk(o.directory, url));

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

    // What the server says about caching is honoured: an answer it forbids storing, or one
    // already expired, is asked for again at the next load.
    void honoursCachingHeaders_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("no-store") << QByteArray("Cache-Control: no-store");
        QTest::newRow("no-cache") << QByteArray("Cache-Control: no-cache");
        QTest::newRow("expired") << QByteArray("Expires: Thu, 01 Jan 2015 00:00:00 GMT");
    }
    void honoursCachingHeaders() {
        QFETCH(QByteArray, header);
        const QByteArray body = pngBytes({16, 16}, Qt::magenta);
        RawServer raw("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n" + header +
                      "\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body);
        ThumbnailCache cache(options(QStringLiteral("headers-") + QTest::currentDataTag()));
        const QString url = raw.url(QStringLiteral("/thumb.png"));
        QVERIFY(!cache.get(url, {16, 16}));
        QVERIFY(settle(cache, url));
        QVERIFY(!cache.get(url, {32, 32})); // another size: loaded again
        QVERIFY(settle(cache, url));
        QCOMPARE(raw.requests(), 2);
    }

    // Above its size cap the disk cache lets the oldest answers go and keeps what just arrived;
    // the files an earlier version left directly in the directory are cleared away.
    void diskCacheStaysUnderItsCap() {
        ThumbnailCache::Options o = options(QStringLiteral("capped"));
        o.maxDiskBytes = 40 * 1024;
        QDir().mkpath(o.directory);
        const QString leftover = o.directory + QStringLiteral("/") + QString(40, u'a');
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();

        ThumbnailCache cache(o);
        QStringList urls;
        for (int i = 0; i < 12; ++i) { // about 96 KB in all, each about 8 KB
            const QString path = QStringLiteral("/capped%1.png").arg(i);
            m_server.addContent(path, noisyPngBytes({48, 48}), "image/png");
            urls.append(m_server.url(path).toString());
            QVERIFY(!cache.get(urls.last(), {16, 16}));
            QVERIFY(settle(cache, urls.last()));
            QVERIFY(diskBytes(o.directory) <= o.maxDiskBytes);
        }
        QTRY_VERIFY(!QFile::exists(leftover));
        QVERIFY(!onDisk(o.directory, urls.first()));
        QVERIFY(onDisk(o.directory, urls.last()));
    }

    // A file's own picture: an audio file's cover comes back cropped to the box; a file without
    // one, and one that is no file, fail (and are not asked again at once); a get() with the
    // same text as a URL never reads the file.
    void localCoverOfAFile() {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        REELVAULT_REQUIRE(!ffmpeg.isEmpty(), "ffmpeg is needed to make a file with a cover");
        const QString cover = m_dir.filePath(QStringLiteral("cover.png"));
        QVERIFY(QImage(QSize(64, 64), QImage::Format_RGB32).save(cover));
        QImage red(64, 64, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(cover));
        const QString song = m_dir.filePath(QStringLiteral("-song.mp3"));
        const QString bare = m_dir.filePath(QStringLiteral("bare.mp3"));
        QProcess make;
        make.start(ffmpeg,
                   {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=d=1", "-i", cover, "-map", "0",
                    "-map", "1", "-disposition:v", "attached_pic", "-c:v", "png", "file:" + song});
        QVERIFY(make.waitForFinished(30000) && make.exitCode() == 0);
        make.start(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=d=1", bare});
        QVERIFY(make.waitForFinished(30000) && make.exitCode() == 0);

        ThumbnailCache cache(options(QStringLiteral("covers")));
        cache.setTranscoder(ffmpeg);
        QSignalSpy ready(&cache, &ThumbnailCache::ready);
        QSignalSpy failed(&cache, &ThumbnailCache::failed);
        QVERIFY(!cache.getLocalCover(song, {40, 40}));
        QTRY_COMPARE(ready.size(), 1);
        QCOMPARE(ready.first().first().toString(), ThumbnailCache::localCoverKey(song));
        const std::optional<QPixmap> picture = cache.getLocalCover(song, {40, 40});
        QVERIFY(picture);
        QCOMPARE(picture->size(), QSize(40, 40));
        QCOMPARE(QColor(picture->toImage().pixel(20, 20)), QColor(Qt::red));

        for (const QString &path : {bare, m_dir.filePath(QStringLiteral("nothing.mp3"))}) {
            failed.clear();
            QVERIFY(!cache.getLocalCover(path, {40, 40}));
            QTRY_COMPARE(failed.size(), 1);
            QVERIFY(!cache.getLocalCover(path, {40, 40}));
            QCOMPARE(cache.state(ThumbnailCache::localCoverKey(path)),
                     ThumbnailCache::State::failed);
        }
        QVERIFY(!cache.get(ThumbnailCache::localCoverKey(song), {40, 40}));
        QVERIFY(!cache.get(QStringLiteral("file://") + song, {40, 40}));
    }
};

QTEST_MAIN(TestThumbnailCache)
#include "test_thumbnail_cache.moc"
