// One subscription check of a source of 5,000 entries of which 5 are new, against the local test
// site: wall time of the check (listing, archive, records) and how often the site served the
// source. The same check with the stop rule switched off (the whole source listed) is measured
// beside it. The subscription only notifies, so no download runs while the check is timed.
//
// Usage: bench_subscription_check [repetitions=5] [entries=5000] [new=5]

#include "core/library/library_store.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/subscriptions/subscription_service.h"
#include "support/coro_wait.h"
#include "support/test_site.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Result of one timed check: `ms` is wall time, `served` the growth of the site's request count
// for the feed during the check, while `runs` and `found` are copied from the check's own outcome.
struct Figures {
    double ms = 0;
    int served = 0;
    int runs = 0;
    int found = 0;
};

// Each call builds its own settings, database and subscription in a new temporary directory, so
// nothing learned by one check makes the next one shorter; only the site is shared. Set-up,
// including the seeding of known entries, happens before the timer starts.
Figures checkOnce(TestSite &site, const QUrl &feed, const QString &feedPath, int entries, int fresh,
                  int stopAfterKnown) {
    // Declared first so that it is destroyed last: the database and settings below live inside it.
    // `settings` likewise has to outlive `service`, which gets it as a raw pointer.
    QTemporaryDir dir;
    StorageService settings(dir.filePath(QStringLiteral("settings")));
    settings.load();
    settings.setSubscriptionStopAfterKnown(stopAfterKnown);
    settings.setSubscriptionCheckHours(0);
    std::shared_ptr<LibraryStore> store(LibraryStore::create(dir.filePath(QStringLiteral("db"))));
    for (YdlFolder folder : HomeProvider::rootFolders())
        store->addFolder(folder);
    YdlFolder playlist(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Bench"),
                       YdlFolderType::defaultFolder);
    playlist.parentFolderId = 4;
    const qint64 folderId = store->addFolder(playlist);
    SubscriptionServiceDependencies deps;
    deps.store = store;
    deps.storage = &settings;
    deps.workingDirectory = dir.filePath(QStringLiteral("work"));
    SubscriptionService service(deps);
    const Subscription s =
        service.subscribe(folderId, feed.toString(), SettingDownload{}, /*notifyOnly=*/true);
    // Every entry but the newest `fresh` is known already.
    QList<SubscriptionItem> known;
    // With 5000 entries and 5 fresh, this marks e1 to e4995 as known and leaves e4996 to e5000 for
    // the check to find.
    for (int i = 1; i <= entries - fresh; ++i) {
        SubscriptionItem item;
        item.subscriptionId = s.id;
        // Built from the same path as the entry's URL in main; the two have to stay identical for
        // a seeded item to stand for a feed entry.
        item.key = site.server().url(QStringLiteral("/watch/e%1").arg(i)).toString();
        item.state = SubscriptionItemState::offered;
        known.append(item);
    }
    store->offerSubscriptionItems(known);

    // The counter keeps running across checks because they share the site, so only the difference
    // belongs to this one.
    const int servedBefore = site.server().requestCount(feedPath);
    QElapsedTimer timer;
    timer.start();
    const SubscriptionCheckOutcome outcome = testsupport::waitForTask(service.check(s.id));
    Figures figures;
    figures.ms = double(timer.nsecsElapsed()) / 1e6;
    figures.served = site.server().requestCount(feedPath) - servedBefore;
    figures.runs = outcome.listingRuns;
    figures.found = outcome.newItems;
    return figures;
}

// Takes the list by value, so sorting leaves the caller's order alone. It needs at least one run;
// for an even number the median is the upper middle one, such as index 2 of 4.
void report(const char *what, QList<Figures> runs) {
    std::sort(runs.begin(), runs.end(),
              [](const Figures &a, const Figures &b) { return a.ms < b.ms; });
    // The counts after the times are those of the fastest run, which the sort put first, not
    // medians.
    std::printf("%s: median %.0f ms, min %.0f ms, max %.0f ms over %lld runs; source served %d "
                "time(s), %d listing run(s), %d new found\n",
                what, runs[runs.size() / 2].ms, runs.first().ms, runs.last().ms,
                static_cast<long long>(runs.size()), runs.first().served, runs.first().runs,
                runs.first().found);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 5;
    const int entries = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 5000;
    const int fresh = argc > 3 ? QString::fromLatin1(argv[3]).toInt() : 5;
    if (!realToolsAvailable()) {
        std::fprintf(stderr, "bench_subscription_check: yt-dlp is needed\n");
        return 1;
    }
    TestSite site;
    if (!site.start())
        return 1;
    QList<QPair<QString, QUrl>> items;
    // Counts down so the highest numbers, which checkOnce leaves unknown, lead the feed.
    for (int i = entries; i >= 1; --i)
        items.append(
            {QStringLiteral("e%1").arg(i), site.server().url(QStringLiteral("/watch/e%1").arg(i))});
    const QUrl feed = site.addPlaylistFeed(QStringLiteral("big"), QStringLiteral("Big"), items);
    const QString feedPath = QStringLiteral("/feed/big?list=big");

    QList<Figures> stopping;
    QList<Figures> full;
    for (int i = 0; i < repetitions; ++i) {
        stopping.append(checkOnce(site, feed, feedPath, entries, fresh,
                                  StorageService::kDefaultSubscriptionStopAfterKnown));
        // A threshold of ten times the entries (50000 for 5000) exceeds the number of known items,
        // so the stop rule cannot trigger.
        full.append(checkOnce(site, feed, feedPath, entries, fresh, entries * 10));
    }
    std::printf("source of %d entries, %d new\n", entries, fresh);
    report("check, stop after 20 known", stopping);
    report("check, whole source listed", full);
    return 0;
}
