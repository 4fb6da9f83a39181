#pragma once
// Lists a subscription's source (a channel or playlist) from the newest item on, only as far as
// needed: it reads the listing in growing slices (yt-dlp's --playlist-items, each slice one run
// of yt-dlp that reads only the pages of the source up to the slice's end) and stops once it has
// met a run of items the subscription already knows. A channel of ten thousand videos with a few
// new ones costs one short run, not the whole listing. The subscription service runs it.

#include "core/download/failure_reason.h"

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <stdexcept>

class CommandRunner;
class QJsonObject;

Q_DECLARE_LOGGING_CATEGORY(lcSubscriptions) // reelvault.subscriptions: checks and their jobs

struct SourceEntry {
    QString key; // how the archive knows the item (sourceEntryKey)
    QString url;
    QString title;
    bool operator==(const SourceEntry &) const = default;
};

struct SourceListing {
    QString title; // the source's own title ("" when it has none)
    // Entries the archive does not know, in the source's order (newest first on most sites).
    QList<SourceEntry> newEntries;
    // Every key the listing met.
    QSet<QString> listedKeys;
    // The listing reached the end of the source (so an archived key it lacks is gone there).
    bool complete = false;
    // How many runs of yt-dlp it took.
    int runs = 0;
};

// The source could not be listed: the tool failed (the reason says why), it was stopped, or what
// it answered is not a list.
class SourceListingError final : public std::runtime_error {
public:
    SourceListingError(FailureReason reason, const QString &output, bool cancelled = false)
        : std::runtime_error(output.toStdString())
        , m_reason(reason)
        , m_output(output)
        , m_cancelled(cancelled) {}
    FailureReason reason() const { return m_reason; }
    QString output() const { return m_output; }
    bool cancelled() const { return m_cancelled; }

private:
    FailureReason m_reason;
    QString m_output;
    bool m_cancelled;
};

class SourceLister final : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString ytDlpPath;        // empty: the platform's
        QString workingDirectory; // where yt-dlp runs (it writes nothing there)
        // Stop after this many known items in a row; 0 or less lists the whole source.
        int stopAfterKnown = 20;
        // The first slice's size; 0: what the stop rule needs plus room for new items.
        int firstSlice = 0;
    };

    explicit SourceLister(Options options, QObject *parent = nullptr);
    ~SourceLister() override;

    // Lists `url` until the stop rule holds or the source ends. Throws SourceListingError.
    QCoro::Task<SourceListing> list(QString url, QSet<QString> known);
    // Stops a listing under way; list() then throws a cancelled SourceListingError.
    void cancel();

    // The arguments of one slice's run (items first to last, counted from 1). The link comes
    // after "--", so it is never read as an option.
    static QStringList sliceArguments(const QString &url, int first, int last);
    // The entry's link (what its download is made from), else its page, else its id; "" when
    // it has none of them. The playlist picker's entries are known by the same rule.
    static QString entryKey(const QJsonObject &entry);
    // The slice sizes start with this and double, so a full listing of n items reads at most
    // about 2n items in all.
    int firstSliceSize() const;

private:
    Options m_options;
    QPointer<CommandRunner> m_runner;
    bool m_cancelled = false;
};
