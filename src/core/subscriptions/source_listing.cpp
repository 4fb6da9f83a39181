/*
 * Reads a channel or playlist through yt-dlp in slices and sorts the entries into known and new
 * ones. Each pass of list() runs the tool once, parses its JSON and walks the entries in source
 * order. It returns early after enough known entries in a row, or with the listing marked complete
 * when a slice comes back short. Tool failures, cancellation and answers without an entry list all
 * leave as SourceListingError. cancel() reaches the running process through m_runner, which is set
 * only while a run is awaited.
 */
#include "core/subscriptions/source_listing.h"

#include "core/download/command_runner.h"
#include "core/files/platform.h"
#include "core/util/validate_link.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

Q_LOGGING_CATEGORY(lcSubscriptions, "reelvault.subscriptions", QtInfoMsg)

namespace {
constexpr int kMinimumSlice = 50;
// Room left in the first slice beside the known run, for the new items above it.
constexpr int kRoomForNew = 30;
} // namespace

SourceLister::SourceLister(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options)) {}

SourceLister::~SourceLister() = default;

int SourceLister::firstSliceSize() const {
    if (m_options.firstSlice > 0)
        return m_options.firstSlice;
    // With a stop rule of 20 the sum is 50, equal to the minimum; with 40 the first slice grows to
    // 70. A stop rule of 0 still gives 50.
    return std::max(kMinimumSlice, m_options.stopAfterKnown + kRoomForNew);
}

QStringList SourceLister::sliceArguments(const QString &url, int first, int last) {
    return {QStringLiteral("--flat-playlist"),
            QStringLiteral("--skip-download"),
            QStringLiteral("--no-warnings"),
            QStringLiteral("--playlist-items"),
            QStringLiteral("%1:%2").arg(first).arg(last),
            QStringLiteral("-J"),
            QStringLiteral("--"),
            url};
}

QString SourceLister::entryKey(const QJsonObject &entry) {
    for (const char *name : {"url", "webpage_url", "id"}) {
        // A missing field or one that is not a string converts to an empty string, so the search
        // moves on to the next name.
        const QString value = entry.value(QLatin1String(name)).toString();
        if (!value.isEmpty())
            return value;
    }
    return {};
}

void SourceLister::cancel() {
    // The flag is set before the kill, so list() sees the stop whether the run ends with an error
    // or normally.
    m_cancelled = true;
    if (m_runner)
        m_runner->kill();
}

QCoro::Task<SourceListing> SourceLister::list(QString url, QSet<QString> known) {
    if (!isDownloadableLink(url))
        throw SourceListingError(FailureReason::unsupportedLink,
                                 QStringLiteral("Not an http(s) link: %1").arg(url));
    // Clears a stop left from an earlier listing, so one lister can be used again.
    m_cancelled = false;
    const QString ytDlp =
        m_options.ytDlpPath.isEmpty() ? platform::ytDlpPath() : m_options.ytDlpPath;
    const QString workDir =
        m_options.workingDirectory.isEmpty() ? QDir::tempPath() : m_options.workingDirectory;
    QDir().mkpath(workDir);

    SourceListing listing;
    int knownRun = 0;
    int first = 1;
    int size = firstSliceSize();
    QSet<QString> taken; // new keys met so far (a source may list an item twice)
    while (true) {
        OutputLineSource output;
        QStringList lines;
        output.subscribe([&lines](const QString &line) { lines.append(line); });
        CommandRunner runner(workDir, &output);
        // The runner lives only for this pass; the pointer is cleared on both ways out of the
        // wait.
        m_runner = &runner;
        // With a first slice of 50, successive passes ask for 1:50, 51:150 and 151:350.
        const QStringList arguments = sliceArguments(url, first, first + size - 1);
        ++listing.runs;
        try {
            auto run = runner.run(ytDlp, arguments);
            co_await run;
        } catch (const CommandError &error) {
            m_runner = nullptr;
            if (m_cancelled || error.killed())
                throw SourceListingError(FailureReason::unknown, error.message(), true);
            const QStringList tail =
                runner.standardErrorTail().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            throw SourceListingError(failure_reason::classify(tail, error.exitCode()),
                                     failure_reason::keepLastLines(tail));
        }
        m_runner = nullptr;
        // A stop can arrive although the tool still exits normally; its output is then dropped.
        if (m_cancelled)
            throw SourceListingError(FailureReason::unknown, QStringLiteral("stopped"), true);
        output.flush();

        const QJsonDocument document =
            QJsonDocument::fromJson(lines.join(QLatin1Char('\n')).toUtf8());
        const QJsonValue entries = document.object().value(QStringLiteral("entries"));
        // Output that is not valid JSON ends here too, because it parses to an empty object with
        // no entries.
        if (!entries.isArray())
            throw SourceListingError(FailureReason::unsupportedLink,
                                     QStringLiteral("%1 is not a channel or playlist").arg(url));
        if (listing.title.isEmpty())
            listing.title = document.object().value(QStringLiteral("title")).toString();
        const QJsonArray array = entries.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QJsonObject entry = array.at(i).toObject();
            const QString key = entryKey(entry);
            if (key.isEmpty())
                continue;
            listing.listedKeys.insert(key);
            if (known.contains(key)) {
                // The run of known items carries over from slice to slice. On this exit complete
                // stays false, since older items were not read.
                if (m_options.stopAfterKnown > 0 && ++knownRun >= m_options.stopAfterKnown) {
                    qCDebug(lcSubscriptions).noquote()
                        << "Listing of" << url << "stopped after" << knownRun
                        << "known items in a row, at item" << first + i;
                    co_return listing;
                }
                continue;
            }
            // Any keyed item that is not known breaks the run, even a repeated one; entries
            // without a key neither extend nor break it.
            knownRun = 0;
            if (taken.contains(key))
                continue;
            taken.insert(key);
            const QString link = entry.value(QStringLiteral("url")).toString();
            const QString page = entry.value(QStringLiteral("webpage_url")).toString();
            listing.newEntries.append({key, link.isEmpty() ? page : link,
                                       entry.value(QStringLiteral("title")).toString()});
        }
        // Fewer entries than asked for means the source has ended. The raw array size counts,
        // including entries skipped above; a source of exactly 50 items therefore takes a second
        // run after a first slice of 50.
        if (array.size() < size) {
            listing.complete = true;
            co_return listing;
        }
        first += size;
        size *= 2;
    }
}
