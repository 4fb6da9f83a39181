#include "ui/widgets/thumbnail_cache.h"

#include "core/files/platform.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

Q_LOGGING_CATEGORY(lcThumbnails, "reelvault.thumbnails")

namespace {

QString defaultDirectory() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base = platform::resourceDirectory() + QStringLiteral("/cache");
    return base + QStringLiteral("/thumbnails");
}

// Scales `reader`'s image so that it covers `target` and crops the middle: thumbnails of any
// shape fill their box the way a cover image does. Decoding at the scaled size keeps big JPEGs
// cheap.
QImage readCovering(QImageReader &reader, QSize target) {
    const QSize original = reader.size();
    if (original.isValid() && !original.isEmpty() && !target.isEmpty()) {
        QSize scaled = original.scaled(target, Qt::KeepAspectRatioByExpanding);
        // Never upscale in the decoder: smoothing below does that with a better filter.
        if (scaled.width() <= original.width() && scaled.height() <= original.height())
            reader.setScaledSize(scaled);
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (target.isEmpty())
        return image;
    if (image.size() != target) {
        const QSize covering = image.size().scaled(target, Qt::KeepAspectRatioByExpanding);
        if (covering != image.size())
            image = image.scaled(covering, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QPoint offset((image.width() - target.width()) / 2,
                            (image.height() - target.height()) / 2);
        image = image.copy(QRect(offset, target));
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Calls `handle` with the future's result on `context`'s thread once it is there, through a
// watcher's signal (a rare lost hand-over was seen with QFuture::then(context, ...) here).
template <typename T, typename Handler>
void whenFinished(QObject *context, const QFuture<T> &future, Handler handle) {
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, handle = std::move(handle)]() mutable {
                         watcher->deleteLater();
                         handle(watcher->result());
                     });
    watcher->setFuture(future);
}

} // namespace

// What a worker hands back: the images at the sizes asked, and the bytes written to disk.
struct ThumbnailCache::Decoded {
    QHash<QSize, QImage> images;
    qint64 bytesWritten = 0;
    bool fromDisk = false;
    bool ok = false;
};

ThumbnailCache::ThumbnailCache(Options options, QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_network(network) {
    if (m_options.directory.isEmpty())
        m_options.directory = defaultDirectory();
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    // Decoding is short; two threads keep the other cores for the rest of the application.
    m_pool.setMaxThreadCount(2);
    m_memory.setMaxCost(qMax<qint64>(1, m_options.maxMemoryBytes / 1024)); // cost in KiB
}

ThumbnailCache::~ThumbnailCache() {
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if (QNetworkReply *reply = it->reply) {
            disconnect(reply, nullptr, this, nullptr);
            reply->abort();
            reply->deleteLater();
        }
    }
    // Workers only touch their own values, but their results are posted to this object.
    m_pool.waitForDone();
}

ThumbnailCache *ThumbnailCache::shared() {
    static QPointer<ThumbnailCache> instance;
    if (!instance)
        instance = new ThumbnailCache({}, nullptr, QCoreApplication::instance());
    return instance;
}

bool ThumbnailCache::isLoadable(const QString &url) {
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !parsed.host().isEmpty();
}

QString ThumbnailCache::diskPath(const QString &directory, const QString &url) {
    const QByteArray hash = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1);
    return directory + QLatin1Char('/') + QString::fromLatin1(hash.toHex());
}

QString ThumbnailCache::memoryKey(const QString &url, QSize pixelSize) {
    return QStringLiteral("%1x%2 ").arg(pixelSize.width()).arg(pixelSize.height()) + url;
}

ThumbnailCache::State ThumbnailCache::state(const QString &url) const {
    if (m_pending.contains(url))
        return State::loading;
    if (m_failedAt.contains(url))
        return State::failed;
    const auto sizes = m_readySizes.constFind(url);
    if (sizes != m_readySizes.cend())
        for (const QSize &s : *sizes)
            if (m_memory.contains(memoryKey(url, s)))
                return State::ready;
    return State::none;
}

std::optional<QPixmap> ThumbnailCache::get(const QString &url, QSize size, qreal dpr) {
    if (url.isEmpty() || size.isEmpty())
        return std::nullopt;
    const QSize pixels = (QSizeF(size) * dpr).toSize();
    if (QPixmap *cached = m_memory.object(memoryKey(url, pixels)))
        return *cached;

    const auto failed = m_failedAt.constFind(url);
    if (failed != m_failedAt.cend()) {
        if (QDateTime::currentMSecsSinceEpoch() - *failed < m_options.retryAfterMs)
            return std::nullopt;
        m_failedAt.erase(failed);
    }
    if (!isLoadable(url)) {
        // Refused for good: a file:, data: or other link never turns into a read.
        m_failedAt.insert(url, std::numeric_limits<qint64>::max() / 2);
        return std::nullopt;
    }

    auto pending = m_pending.find(url);
    if (pending != m_pending.end()) {
        // A load is running; it decodes this size too if it has not decoded yet. Otherwise the
        // next get() after ready() starts a decode from disk.
        pending->sizes.insert(pixels);
        return std::nullopt;
    }
    Pending p;
    p.sizes.insert(pixels);
    m_pending.insert(url, p);
    startDiskOrNetwork(url);
    return std::nullopt;
}

void ThumbnailCache::startDiskOrNetwork(const QString &url) {
    const QString path = diskPath(m_options.directory, url);
    const QList<QSize> sizes = m_pending.value(url).sizes.values();
    // The disk is asked off the GUI thread too: a slow or sleeping disk must not stall a scroll.
    auto future = QtConcurrent::run(&m_pool, [path, sizes]() {
        Decoded d;
        d.fromDisk = true;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return d;
        const QByteArray bytes = file.readAll();
        file.close();
        for (const QSize &s : sizes) {
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            QImage image = readCovering(reader, s);
            if (image.isNull())
                return Decoded{{}, 0, true, false};
            d.images.insert(s, std::move(image));
        }
        d.ok = true;
        // Recently used files are the last to go when the disk cache is trimmed.
        QFile touch(path);
        if (touch.open(QIODevice::ReadWrite))
            touch.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
        return d;
    });
    whenFinished(this, future, [this, url](const Decoded &d) {
        if (d.ok) {
            handleDecoded(url, d);
            return;
        }
        // Not on disk (or damaged there): ask the server.
        auto it = m_pending.find(url);
        if (it == m_pending.end())
            return;
        it->queued = true;
        m_queue.append(url);
        startNextRequests();
    });
}

void ThumbnailCache::startNextRequests() {
    while (m_running < m_options.maxParallelRequests && !m_queue.isEmpty()) {
        // Newest asks first: what is on screen now matters more than what scrolled past.
        const QString url = m_queue.takeLast();
        auto it = m_pending.find(url);
        if (it == m_pending.end() || !it->queued)
            continue;
        it->queued = false;
        startRequest(url);
    }
}

void ThumbnailCache::startRequest(const QString &url) {
    if (!m_network) {
        markFailed(url);
        return;
    }
    QNetworkRequest request{QUrl(url)};
    // Every redirect is checked below: only http(s) targets are followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(m_options.timeoutMs);
    QNetworkReply *reply = m_network->get(request);
    ++m_running;
    m_pending[url].reply = reply;

    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        if (isLoadable(target.toString()))
            Q_EMIT reply->redirectAllowed();
        else
            reply->abort();
    });
    const qint64 limit = m_options.maxImageBytes;
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [reply, limit](qint64 received, qint64) {
                if (received > limit)
                    reply->abort();
            });
    // The transfer timeout only catches a silent server; this one also ends a trickle.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(m_options.timeoutMs);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, url]() { handleReply(reply, url); });
}

void ThumbnailCache::handleReply(QNetworkReply *reply, const QString &url) {
    reply->deleteLater();
    --m_running;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        qCDebug(lcThumbnails) << "thumbnail failed" << url << status << reply->errorString();
        markFailed(url);
    } else {
        decode(url, reply->readAll());
    }
    startNextRequests();
}

void ThumbnailCache::decode(const QString &url, const QByteArray &downloaded) {
    const auto it = m_pending.constFind(url);
    if (it == m_pending.cend())
        return;
    const QList<QSize> sizes = it->sizes.values();
    const QString directory = m_options.directory;
    const QString path = diskPath(directory, url);
    auto future = QtConcurrent::run(&m_pool, [downloaded, sizes, directory, path]() {
        Decoded d;
        for (const QSize &s : sizes) {
            QBuffer buffer;
            buffer.setData(downloaded);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            QImage image = readCovering(reader, s);
            if (image.isNull())
                return d; // not an image: nothing is kept on disk either
            d.images.insert(s, std::move(image));
        }
        d.ok = true;
        // Only what decodes is kept. A failed write (full disk) only costs a later download.
        QDir().mkpath(directory);
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(downloaded) == downloaded.size() &&
            file.commit())
            d.bytesWritten = downloaded.size();
        return d;
    });
    whenFinished(this, future, [this, url](const Decoded &d) {
        if (!d.ok) {
            markFailed(url);
            return;
        }
        handleDecoded(url, d);
    });
}

void ThumbnailCache::handleDecoded(const QString &url, const Decoded &d) {
    const Pending pending = m_pending.take(url);
    for (auto it = d.images.cbegin(); it != d.images.cend(); ++it) {
        auto *pixmap = new QPixmap(QPixmap::fromImage(it.value()));
        const qint64 cost = qMax<qint64>(1, qint64(pixmap->width()) * pixmap->height() * 4 / 1024);
        m_memory.insert(memoryKey(url, it.key()), pixmap, cost);
        m_readySizes[url].insert(it.key());
    }
    if (d.bytesWritten > 0) {
        if (m_diskBytes >= 0)
            m_diskBytes += d.bytesWritten;
        trimDisk();
    }
    Q_EMIT ready(url);
    Q_UNUSED(pending);
}

void ThumbnailCache::markFailed(const QString &url) {
    m_pending.remove(url);
    m_queue.removeAll(url);
    m_failedAt.insert(url, QDateTime::currentMSecsSinceEpoch());
    Q_EMIT failed(url);
}

void ThumbnailCache::trimDisk() {
    if (m_trimming || (m_diskBytes >= 0 && m_diskBytes <= m_options.maxDiskBytes))
        return;
    m_trimming = true;
    const QString directory = m_options.directory;
    const qint64 cap = m_options.maxDiskBytes;
    // Scans (first time) and trims in the background: the oldest files go until 90 % of the cap
    // is left, so the next few downloads do not trim again.
    auto future = QtConcurrent::run(&m_pool, [directory, cap]() {
        QList<QFileInfo> files;
        qint64 total = 0;
        QDirIterator it(directory, QDir::Files | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            files.append(it.fileInfo());
            total += it.fileInfo().size();
        }
        if (total > cap) {
            std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
                return a.lastModified() < b.lastModified();
            });
            for (const QFileInfo &f : files) {
                if (total <= cap * 9 / 10)
                    break;
                if (QFile::remove(f.absoluteFilePath()))
                    total -= f.size();
            }
        }
        return total;
    });
    whenFinished(this, future, [this](qint64 total) {
        m_diskBytes = total;
        m_trimming = false;
    });
}
