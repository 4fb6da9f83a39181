#include "ui/widgets/thumbnail_cache.h"

#include "core/files/platform.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkCacheMetaData>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(lcThumbnails, "reelvault.thumbnails")

namespace {

QString defaultDirectory() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base = platform::resourceDirectory() + QStringLiteral("/cache");
    return base + QStringLiteral("/thumbnails");
}

// How long an answer without an expiry of its own stays fresh at most.
constexpr qint64 kLongestAssumedFreshSecs = 7 * 24 * 3600;

// A disk cache that gives answers without an expiry of their own one, the way HTTP lets a cache
// guess (a tenth of the time since Last-Modified, else the longest): Qt's network layer takes
// such answers as stale at once and asks the server again at every load, which would make the
// cache useless against the many image servers that send no caching headers. Answers that say
// no-store or no-cache are not stored at all; must-revalidate ones are always asked again.
class ThumbnailDiskCache final : public QNetworkDiskCache {
public:
    ThumbnailDiskCache(const QString &directory, qint64 cap, QObject *parent)
        : QNetworkDiskCache(parent)
        , m_cap(cap) {
        setCacheDirectory(directory);
        setMaximumCacheSize(cap);
    }

    void insert(QIODevice *device) override {
        // Qt trims the oldest answers before it adds the new one, so the new one would end up
        // above the cap; trimming against the cap less its size keeps the cap a cap.
        setMaximumCacheSize(qMax<qint64>(1, m_cap - (device ? device->size() : 0)));
        QNetworkDiskCache::insert(device);
        setMaximumCacheSize(m_cap);
    }

    QIODevice *prepare(const QNetworkCacheMetaData &metaData) override {
        return QNetworkDiskCache::prepare(withExpiry(metaData));
    }
    void updateMetaData(const QNetworkCacheMetaData &metaData) override {
        QNetworkDiskCache::updateMetaData(withExpiry(metaData));
    }

private:
    static QNetworkCacheMetaData withExpiry(QNetworkCacheMetaData metaData) {
        if (metaData.expirationDate().isValid() || !metaData.saveToDisk())
            return metaData;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        qint64 lifetime = kLongestAssumedFreshSecs;
        if (metaData.lastModified().isValid())
            lifetime = qBound<qint64>(0, metaData.lastModified().secsTo(now) / 10, lifetime);
        metaData.setExpirationDate(now.addSecs(lifetime));
        return metaData;
    }

    qint64 m_cap;
};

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

// What a worker hands back: the images at the sizes asked.
struct ThumbnailCache::Decoded {
    QHash<QSize, QImage> images;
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
    m_disk = m_network->cache();
    if (!m_disk) {
        auto *disk = new ThumbnailDiskCache(m_options.directory, m_options.maxDiskBytes, m_network);
        m_network->setCache(disk); // owned by the manager from here on
        m_disk = disk;
        removeLeftoverFiles();
    }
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

QString ThumbnailCache::localCoverKey(const QString &path) {
    // No URL starts with a control character, so a cover never stands for a URL's image.
    return QChar(1) + QStringLiteral("cover:") + path;
}

std::optional<QPixmap> ThumbnailCache::getLocalCover(const QString &path, QSize size, qreal dpr) {
    if (path.isEmpty() || size.isEmpty())
        return std::nullopt;
    const QString key = localCoverKey(path);
    const QSize pixels = (QSizeF(size) * dpr).toSize();
    if (QPixmap *cached = m_memory.object(memoryKey(key, pixels)))
        return *cached;
    const auto failed = m_failedAt.constFind(key);
    if (failed != m_failedAt.cend()) {
        if (QDateTime::currentMSecsSinceEpoch() - *failed < m_options.retryAfterMs)
            return std::nullopt;
        m_failedAt.erase(failed);
    }
    auto pending = m_pending.find(key);
    if (pending != m_pending.end()) {
        pending->sizes.insert(pixels);
        return std::nullopt;
    }
    Pending p;
    p.sizes.insert(pixels);
    m_pending.insert(key, p);
    m_coverQueue.append(path);
    startNextCoverReads();
    return std::nullopt;
}

void ThumbnailCache::startNextCoverReads() {
    while (m_coverReads < kParallelCoverReads && !m_coverQueue.isEmpty()) {
        const QString path = m_coverQueue.takeLast();
        const QString key = localCoverKey(path);
        if (!QFileInfo(path).isFile()) {
            markFailed(key);
            continue;
        }
        auto *process = new QProcess(this);
        process->setStandardInputFile(QProcess::nullDevice());
        ++m_coverReads;
        connect(process, &QProcess::finished, this, [this, process, key](int exitCode) {
            process->deleteLater();
            --m_coverReads;
            const QByteArray picture = process->readAllStandardOutput();
            if (exitCode != 0 || picture.isEmpty() || picture.size() > m_options.maxImageBytes)
                markFailed(key);
            else
                decode(key, QUrl(), picture);
            startNextCoverReads();
        });
        connect(process, &QProcess::errorOccurred, this,
                [this, process, key](QProcess::ProcessError error) {
                    if (error != QProcess::FailedToStart)
                        return;
                    process->deleteLater();
                    --m_coverReads;
                    markFailed(key);
                    startNextCoverReads();
                });
        // The first picture stream: an audio file's cover, a video's first frame. The path is
        // one argument; "file:" keeps a name that looks like an option or a protocol a file.
        const QStringList arguments{QStringLiteral("-v"),        QStringLiteral("error"),
                                    QStringLiteral("-i"),        QStringLiteral("file:") + path,
                                    QStringLiteral("-map"),      QStringLiteral("0:v:0"),
                                    QStringLiteral("-frames:v"), QStringLiteral("1"),
                                    QStringLiteral("-f"),        QStringLiteral("image2pipe"),
                                    QStringLiteral("-c:v"),      QStringLiteral("png"),
                                    QStringLiteral("-")};
        process->start(m_transcoder.isEmpty() ? platform::ffmpegPath() : m_transcoder, arguments);
    }
}

void ThumbnailCache::removeLeftoverFiles() {
    // Earlier versions kept each image directly in the directory, named after the SHA-1 of its
    // URL. The disk cache keeps its files in subfolders and would never count or trim those.
    const QString directory = m_options.directory;
    auto removed = QtConcurrent::run(&m_pool, [directory]() {
        static const QRegularExpression kOldName(QStringLiteral("^[0-9a-f]{40}$"));
        QDirIterator it(directory, QDir::Files | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            if (kOldName.match(it.fileName()).hasMatch())
                QFile::remove(it.filePath());
        }
    });
    Q_UNUSED(removed);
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
    // A local cover's key is no URL: only getLocalCover() answers it.
    if (url.isEmpty() || size.isEmpty() || url.startsWith(QChar(1)))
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
        // next get() after ready() loads again, from the disk cache.
        pending->sizes.insert(pixels);
        return std::nullopt;
    }
    Pending p;
    p.sizes.insert(pixels);
    p.queued = true;
    m_pending.insert(url, p);
    m_queue.append(url);
    startNextRequests();
    return std::nullopt;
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
    // A thumbnail seen once shows without the network while its answer is fresh.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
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
        forget(url, reply->url());
        markFailed(url);
    } else {
        decode(url, reply->url(), reply->readAll());
    }
    startNextRequests();
}

void ThumbnailCache::decode(const QString &url, const QUrl &answered,
                            const QByteArray &downloaded) {
    const auto it = m_pending.constFind(url);
    if (it == m_pending.cend())
        return;
    const QList<QSize> sizes = it->sizes.values();
    auto future = QtConcurrent::run(&m_pool, [downloaded, sizes]() {
        Decoded d;
        for (const QSize &s : sizes) {
            QBuffer buffer;
            buffer.setData(downloaded);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            QImage image = readCovering(reader, s);
            if (image.isNull())
                return d;
            d.images.insert(s, std::move(image));
        }
        d.ok = true;
        return d;
    });
    whenFinished(this, future, [this, url, answered](const Decoded &d) {
        if (!d.ok) {
            // Only what decodes is kept: a page in place of an image is asked again after the
            // retry delay, not served from the disk cache for as long as it claims to be fresh.
            forget(url, answered);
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
    Q_EMIT ready(url);
    Q_UNUSED(pending);
}

void ThumbnailCache::markFailed(const QString &url) {
    m_pending.remove(url);
    m_queue.removeAll(url);
    m_failedAt.insert(url, QDateTime::currentMSecsSinceEpoch());
    Q_EMIT failed(url);
}

void ThumbnailCache::forget(const QString &url, const QUrl &answered) {
    if (!m_disk || !isLoadable(url))
        return;
    m_disk->remove(QUrl(url));
    if (answered != QUrl(url))
        m_disk->remove(answered);
}
