#pragma once
// Thumbnails of library items and playlist entries, loaded from their http(s) URLs without ever
// blocking a paint: the rows ask get() while painting and repaint when ready() names their URL.
// Scaled pixmaps stay in memory (least recently used first out), downloaded answers in a
// QNetworkDiskCache on the network manager (the servers' caching headers decide how long; oldest
// first out above a size cap). Owned by whoever paints thumbnails; shared() is the one the
// application uses.

#include <QCache>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <optional>

class QAbstractNetworkCache;
class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// How big, how parallel and how patient a ThumbnailCache is.
struct ThumbnailCacheOptions {
    // Where downloaded answers are kept; empty: the platform's cache location.
    QString directory;
    // The disk cache's cap (answers with their headers).
    qint64 maxDiskBytes = 200LL * 1024 * 1024;
    // Decoded pixmaps kept in memory, in bytes.
    qint64 maxMemoryBytes = 64LL * 1024 * 1024;
    int maxParallelRequests = 6;
    // A request that has not finished by then fails (slow or stalled servers).
    int timeoutMs = 15000;
    // A failed URL is shown as failed and asked again only after this long.
    int retryAfterMs = 5 * 60 * 1000;
    // Larger answers are not images we want to decode.
    qint64 maxImageBytes = 16LL * 1024 * 1024;
};

class ThumbnailCache final : public QObject {
    Q_OBJECT
public:
    using Options = ThumbnailCacheOptions;

    enum class State {
        none,    // never asked (or forgotten)
        loading, // queued, downloading or decoding
        ready,   // a pixmap of some size is in memory
        failed,  // unreachable, not an image, refused scheme, timed out
    };
    Q_ENUM(State)

    // `network` may be null: the cache then makes its own. It is not owned. A manager without a
    // cache gets a disk cache in `options.directory`; one that has a cache keeps it.
    explicit ThumbnailCache(Options options = {}, QNetworkAccessManager *network = nullptr,
                            QObject *parent = nullptr);
    ~ThumbnailCache() override;

    // The application's cache (created on first use, owned by the application object).
    static ThumbnailCache *shared();

    // The image of `url` scaled and cropped to fill `size` (logical pixels at `devicePixelRatio`)
    // if it is ready; otherwise none, and a load starts unless one is running or the URL failed
    // a short while ago. Only http and https URLs are loaded; anything else fails at once.
    std::optional<QPixmap> get(const QString &url, QSize size, qreal devicePixelRatio = 1.0);
    State state(const QString &url) const;

    // Whether `url` may be loaded at all (http or https with a host).
    static bool isLoadable(const QString &url);

    // The picture inside a media file of the library (its cover, else its first frame), read
    // with the transcoder: what rows and the now-playing bar show when the remote thumbnail
    // cannot be fetched. Only the paths of the library's own files are given here; get() never
    // reads a file, whatever its URL says. ready() and failed() name localCoverKey(path).
    std::optional<QPixmap> getLocalCover(const QString &path, QSize size,
                                         qreal devicePixelRatio = 1.0);
    static QString localCoverKey(const QString &path);
    // The transcoder that reads covers; empty: the platform's.
    void setTranscoder(const QString &program) { m_transcoder = program; }
    static constexpr int kParallelCoverReads = 2;
    QString directory() const { return m_options.directory; }

Q_SIGNALS:
    // An image for `url` arrived (at the sizes asked so far).
    void ready(const QString &url);
    // `url` cannot be shown; it is asked again only after the retry delay.
    void failed(const QString &url);

private:
    struct Pending {
        QSet<QSize> sizes; // in device pixels
        QPointer<QNetworkReply> reply;
        bool queued = false;
    };
    struct Decoded;

    static QString memoryKey(const QString &url, QSize pixelSize);
    void removeLeftoverFiles();
    void startNextRequests();
    void startRequest(const QString &url);
    void handleReply(QNetworkReply *reply, const QString &url);
    // `answered` is where the answer came from (after redirects).
    void decode(const QString &url, const QUrl &answered, const QByteArray &downloaded);
    void handleDecoded(const QString &url, const Decoded &decoded);
    void markFailed(const QString &url);
    void startNextCoverReads();
    // Drops what the disk cache holds for `url` (and where it was answered from): an error
    // answer or one that does not decode never stands in for the image at the next load.
    void forget(const QString &url, const QUrl &answered);

    Options m_options;
    QPointer<QNetworkAccessManager> m_network;
    QPointer<QAbstractNetworkCache> m_disk; // the manager's cache, whoever made it
    QThreadPool m_pool;
    QCache<QString, QPixmap> m_memory;
    QHash<QString, QSet<QSize>> m_readySizes; // what m_memory may hold per URL
    QHash<QString, Pending> m_pending;
    QList<QString> m_queue; // URLs waiting for a free request slot, in asking order
    int m_running = 0;
    QHash<QString, qint64> m_failedAt; // msecs since epoch
    QString m_transcoder;
    QList<QString> m_coverQueue; // paths waiting for a cover read
    int m_coverReads = 0;
};
