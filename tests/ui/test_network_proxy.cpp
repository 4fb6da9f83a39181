// The proxy of the settings holds for the program's own web access: the thumbnail loader and
// the update check (and with them the tool installer, which uses the same application proxy) go
// through a small proxy of the test's, asked for hosts that do not exist.

#include "core/settings/network_access.h"
#include "core/settings/storage_services.h"
#include "core/tools/download_provider.h"
#include "core/tools/update_check.h"
#include "support/coro_wait.h"
#include "support/environment.h"
#include "support/http_server.h"
#include "ui/widgets/thumbnail_cache.h"

#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestNetworkProxy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void programTrafficGoesThroughTheProxy() {
        TestEnvironment env;
        QTemporaryDir dir;
        HttpServer proxy;
        QVERIFY(proxy.start());
        proxy.addContent(QStringLiteral("/t.png"),
                         QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAA"
                                                "DUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="),
                         "image/png");
        auto storage = std::make_shared<StorageService>(dir.filePath(QStringLiteral("s")));
        storage->load();
        NetworkAccess access(storage);
        NetworkSettings settings;
        settings.proxyMode = ProxyMode::manual;
        settings.proxyHost = QStringLiteral("127.0.0.1");
        settings.proxyPort = proxy.port();
        settings.write(*storage);

        ThumbnailCache thumbnails({.directory = dir.filePath(QStringLiteral("thumbs"))});
        const QString thumb = QStringLiteral("http://thumbs.invalid:%1/t.png").arg(proxy.port());
        QSignalSpy ready(&thumbnails, &ThumbnailCache::ready);
        QVERIFY(!thumbnails.get(thumb, QSize(16, 16)));
        QVERIFY(ready.wait(10000));
        QCOMPARE(proxy.proxiedRequests(), QStringList{thumb});

        DownloadProvider provider(storage);
        storage->setUpdateServiceBaseUrl(QStringLiteral("https://updates.invalid/api/"));
        bool failed = false;
        try {
            testsupport::waitForTask(checkVersion(provider));
        } catch (const UpdateCheckError &) {
            failed = true; // the test proxy refuses tunnels, after noting them
        }
        QVERIFY(failed);
        QCOMPARE(proxy.proxiedRequests().last(), QStringLiteral("CONNECT updates.invalid:443"));

        // Without a proxy the made-up host cannot be reached, and the proxy sees nothing.
        storage->_write(NetworkSettings::kProxyMode, QStringLiteral("none"));
        const int seen = int(proxy.proxiedRequests().size());
        QSignalSpy failedLoad(&thumbnails, &ThumbnailCache::failed);
        thumbnails.get(QStringLiteral("http://other.invalid:%1/t.png").arg(proxy.port()),
                       QSize(16, 16));
        QVERIFY(failedLoad.wait(15000));
        QCOMPARE(int(proxy.proxiedRequests().size()), seen);
    }
};

QTEST_MAIN(TestNetworkProxy)
#include "test_network_proxy.moc"
