/*
 * Keeps folders subscribed to channels and playlists, and turns what appears there into library
 * records and downloads. A timer or a caller starts a check; check() refuses an id already in
 * m_checking, and runCheck() lists the source and compares it with the keys in the store. New
 * items are either recorded as offered or passed to takeItem(), which files a record and then
 * queues its job. downloadOffered() later sends offered items down that same path. The checks are
 * coroutines that may outlive the service, so a QPointer is tested after each wait on a listing or
 * check before members are used again.
 */
#include "core/subscriptions/subscription_service.h"

#include "core/download/download_jobs.h"
#include "core/download/download_options_mapper.h"
#include "core/download/queue_download_services.h"
#include "core/download/video_info.h"
#include "core/library/library_store.h"
#include "core/library/ydl_folder.h"
#include "core/settings/storage_services.h"
#include "core/state/explorer_state.h"
#include "core/util/validate_link.h"

#include <QDir>
#include <QPointer>

#include <stdexcept>

namespace {

// Five minutes, or 300000 ms: this is how often due checks are looked for, not how often a source
// is listed.
constexpr int kDefaultTickMs = 5 * 60 * 1000;

// Runs one queued job; a free coroutine with its inputs by value (the queue keeps the calling
// lambda only while the task runs).
QCoro::Task<> runQueuedJob(std::shared_ptr<DownloadJob> job, quint64 ticket) {
    // queueJob() starts this work without awaiting a result, so exceptions are logged here instead
    // of reaching a caller.
    try {
        auto run = job->runQueued(ticket, {}, {});
        co_await run;
    } catch (const std::exception &error) {
        qCWarning(lcSubscriptions).noquote()
            << "Download job" << job->track() << "ended with" << error.what();
    }
}

QCoro::Task<> enqueueJob(QueueDownloadServices *queue, QueueDownloadServices::Job job) {
    try {
        auto queued = queue->enqueueRequest(std::move(job));
        co_await queued;
    } catch (const std::exception &error) {
        qCWarning(lcSubscriptions).noquote() << "A queued download failed:" << error.what();
    }
}

// Lets a check run on without a waiting caller. A QCoro task starts at once and continues when its
// handle is dropped, so this wrapper is the last place where an exception can be seen.
QCoro::Task<> detach(QCoro::Task<SubscriptionCheckOutcome> task) {
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        qCWarning(lcSubscriptions).noquote() << "A subscription check failed:" << error.what();
    }
}

QCoro::Task<> detach(QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        qCWarning(lcSubscriptions).noquote()
            << "Checking the subscriptions failed:" << error.what();
    }
}

} // namespace

const QList<int> &SubscriptionService::scheduleChoices() {
    // Hours between checks; 0 switches the timed checks off, because checkDue() returns on it.
    static const QList<int> choices{0, 1, 6, 12, 24};
    return choices;
}

SubscriptionService::SubscriptionService(SubscriptionServiceDependencies dependencies,
                                         QObject *parent)
    : QObject(parent)
    , m_store(std::move(dependencies.store))
    , m_queue(dependencies.queue)
    , m_jobEnvironment(std::move(dependencies.jobEnvironment))
    , m_storage(dependencies.storage)
    , m_downloadFolder(std::move(dependencies.downloadFolder))
    , m_workingDirectory(std::move(dependencies.workingDirectory)) {
    // The other methods use m_store without testing it, so a service without a store must not come
    // into being.
    if (!m_store)
        throw std::logic_error("SubscriptionService: no library store is given");
    // Jobs fall back to the same store, so that downloads work on the records this service files.
    if (!m_jobEnvironment.store)
        m_jobEnvironment.store = m_store;
    m_tick.setInterval(kDefaultTickMs);
    connect(&m_tick, &QTimer::timeout, this, &SubscriptionService::checkDue);
    m_tick.start();
}

SubscriptionService::~SubscriptionService() {
    // Done in the destructor body, while m_listers still exists and the listers, which are
    // children of this object, have not yet been deleted.
    cancelChecks();
}

// --- Subscribing -----------------------------------------------------------------------------

Subscription SubscriptionService::subscribe(qint64 folderId, const QString &url,
                                            const SettingDownload &options, bool notifyOnly) {
    // Trimmed before the test, so the stored link is the one that was validated. A link that fails
    // throws before anything is written.
    const QString link = url.trimmed();
    if (!isDownloadableLink(link))
        throw std::invalid_argument("not an http(s) link");
    Subscription subscription;
    subscription.folderId = folderId;
    subscription.sourceUrl = link;
    subscription.options = options;
    subscription.notifyOnly = notifyOnly;
    m_store->addSubscription(subscription);
    qCInfo(lcSubscriptions).noquote() << "Folder" << folderId << "follows" << link;
    return subscription;
}

Subscription SubscriptionService::subscribeListed(qint64 folderId, const QString &url,
                                                  const SettingDownload &options,
                                                  const QList<VideoInfo> &listed,
                                                  const QList<YdlFile> &made) {
    // The subscription comes first because every item below carries its id.
    Subscription subscription = subscribe(folderId, url, options);
    QList<SubscriptionItem> taken;
    QSet<QString> takenKeys;
    for (const YdlFile &record : made) {
        SubscriptionItem item;
        item.subscriptionId = subscription.id;
        item.key = record.url;
        item.url = record.url;
        // Ties the item to the record that already exists for it, so no new download is queued
        // here.
        item.fileId = record.id;
        taken.append(item);
        takenKeys.insert(record.url);
    }
    QList<SubscriptionItem> offered;
    for (const VideoInfo &entry : listed) {
        // The order url, page, id matches SourceLister::entryKey, so a later check recognises
        // these entries by the same key.
        const QString key =
            entry.url.value_or(entry.webpageUrl.value_or(entry.id.value_or(QString())));
        // With A, B and C listed and a record made for A, A is stored as taken while B and C are
        // offered.
        if (key.isEmpty() || takenKeys.contains(key))
            continue;
        SubscriptionItem item;
        item.subscriptionId = subscription.id;
        item.key = key;
        item.url = key;
        item.title = entry.title.value_or(QString());
        item.state = SubscriptionItemState::offered;
        offered.append(item);
    }
    m_store->takeSubscriptionItems(taken);
    m_store->offerSubscriptionItems(offered);
    return subscription;
}

void SubscriptionService::unsubscribe(qint64 subscriptionId) {
    // A listing under way is stopped first. When its check resumes, it finds the subscription gone
    // and files nothing.
    if (const QPointer<SourceLister> lister = m_listers.value(subscriptionId))
        lister->cancel();
    m_store->deleteSubscription(subscriptionId);
}

void SubscriptionService::setNotifyOnly(qint64 subscriptionId, bool notifyOnly) {
    std::optional<Subscription> subscription = m_store->subscription(subscriptionId);
    // An unknown id or an unchanged setting causes no write to the store.
    if (!subscription || subscription->notifyOnly == notifyOnly)
        return;
    subscription->notifyOnly = notifyOnly;
    m_store->updateSubscription(*subscription);
}

// --- Checking --------------------------------------------------------------------------------

void SubscriptionService::startCheck(qint64 subscriptionId) {
    detach(check(subscriptionId));
}

void SubscriptionService::startCheckAll() {
    detach(checkAll());
}

QCoro::Task<SubscriptionCheckOutcome> SubscriptionService::check(qint64 subscriptionId) {
    std::optional<Subscription> subscription = m_store->subscription(subscriptionId);
    // An unknown subscription or one already being checked yields a default outcome at once, with
    // no signals. runCheck() adds the id to m_checking before its first wait, so two calls cannot
    // both get past this test.
    if (!subscription || m_checking.contains(subscriptionId))
        co_return SubscriptionCheckOutcome{};
    auto task = runCheck(*subscription);
    co_return co_await task;
}

QCoro::Task<> SubscriptionService::checkAll() {
    if (m_checkingAll)
        co_return;
    m_checkingAll = true;
    const QPointer<SubscriptionService> guard(this);
    const QList<Subscription> all = m_store->subscriptions();
    for (const Subscription &subscription : all) {
        // Awaited one by one, so this loop has one listing running at a time.
        auto one = check(subscription.id);
        co_await one;
        // The service may have been destroyed during the wait; even resetting m_checkingAll would
        // then touch freed memory.
        if (!guard)
            co_return;
    }
    m_checkingAll = false;
}

void SubscriptionService::checkDue() {
    const int hours = checkHours();
    // A round still in progress also makes the tick do nothing, so a slow round is not started
    // twice.
    if (hours <= 0 || m_checkingAll)
        return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    bool due = false;
    // A subscription that was never checked has no valid time and is due at once. With 6 hours
    // set, one checked 21600 seconds ago is due and one checked 21599 seconds ago is not.
    for (const Subscription &subscription : m_store->subscriptions())
        due = due || !subscription.lastCheckAt.isValid() ||
              subscription.lastCheckAt.secsTo(now) >= qint64(hours) * 3600;
    if (!due)
        return;
    // Every due subscription, one after the other; the others are checked too when one is
    // due: they were checked at the same time before, so they are nearly due as well.
    detach([](QPointer<SubscriptionService> self, int hours) -> QCoro::Task<> {
        if (!self)
            co_return;
        self->m_checkingAll = true;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QList<Subscription> all = self->m_store->subscriptions();
        for (const Subscription &subscription : all) {
            // The time is tested again for each subscription, against the start of the round, and
            // those not yet due are passed over.
            if (subscription.lastCheckAt.isValid() &&
                subscription.lastCheckAt.secsTo(now) < qint64(hours) * 3600)
                continue;
            auto one = self->check(subscription.id);
            co_await one;
            if (!self)
                co_return;
        }
        self->m_checkingAll = false;
    }(this, hours));
}

void SubscriptionService::setTickInterval(int milliseconds) {
    // Starting a running timer restarts it, so the next tick comes a full new interval from now.
    m_tick.start(milliseconds);
}

int SubscriptionService::checkHours() const {
    // Without a storage service the built-in default applies, so timed checks do not depend on
    // settings being present.
    return m_storage ? m_storage->subscriptionCheckHours() : kDefaultCheckHours;
}

int SubscriptionService::stopAfterKnown() const {
    return m_storage ? m_storage->subscriptionStopAfterKnown() : kDefaultStopAfterKnown;
}

void SubscriptionService::cancelChecks() {
    for (const QPointer<SourceLister> &lister : std::as_const(m_listers))
        if (lister)
            lister->cancel();
}

QString SubscriptionService::downloadFolder() const {
    return m_downloadFolder ? m_downloadFolder() : QString();
}

QCoro::Task<SubscriptionCheckOutcome> SubscriptionService::runCheck(Subscription subscription) {
    const qint64 id = subscription.id;
    const QPointer<SubscriptionService> guard(this);
    // Marked before the first wait; every path that still has a live service removes the mark
    // before emitting checkFinished.
    m_checking.insert(id);
    Q_EMIT checkStarted(id);
    SubscriptionCheckOutcome outcome;
    outcome.ran = true;

    SourceLister::Options options;
    options.ytDlpPath = m_jobEnvironment.ytDlpPath;
    options.workingDirectory = m_workingDirectory.isEmpty() ? QDir::tempPath() : m_workingDirectory;
    options.stopAfterKnown = stopAfterKnown();
    auto *lister = new SourceLister(options, this);
    m_listers.insert(id, lister);

    std::optional<SourceListing> listing;
    std::optional<SourceListingError> failure;
    try {
        // The keys are read once here, so items filed while the listing runs are not in the known
        // set.
        auto listed = lister->list(subscription.sourceUrl, m_store->subscriptionItemKeys(id));
        listing = co_await listed;
    } catch (const SourceListingError &error) {
        failure = error;
    } catch (const std::exception &error) {
        failure = SourceListingError(FailureReason::unknown, QString::fromUtf8(error.what()));
    }
    // If the service is gone, so are its child lister and its maps; the outcome is returned
    // without cleanup or a signal.
    if (!guard)
        co_return outcome;
    m_listers.remove(id);
    // Deletion is deferred because this code may have been resumed from within the lister's own
    // call.
    lister->deleteLater();

    try {
        // The subscription may have gone while its source was listed (unsubscribed, folder
        // deleted): nothing is filed then.
        std::optional<Subscription> current = m_store->subscription(id);
        // A cancelled check leaves lastCheckAt as it was, so a subscription that was due stays
        // due. The outcome counts as run only if the subscription still exists.
        if (!current || (failure && failure->cancelled())) {
            m_checking.remove(id);
            outcome.ran = current.has_value();
            Q_EMIT checkFinished(id, outcome);
            co_return outcome;
        }
        if (listing) {
            outcome.listingRuns = listing->runs;
            // Oldest first, so the newest is on top of the folder's newest-first listing and the
            // downloads run in the order the source published them.
            QList<SubscriptionItem> items;
            // The listing C, B, A, newest first, becomes A, B, C here.
            for (auto it = listing->newEntries.crbegin(); it != listing->newEntries.crend(); ++it) {
                SubscriptionItem item;
                item.subscriptionId = id;
                item.key = it->key;
                item.url = it->url;
                item.title = it->title;
                item.unseen = true;
                items.append(item);
            }
            // Reads the freshly loaded subscription, so a change made by setNotifyOnly() during
            // the listing takes effect in this check.
            if (current->notifyOnly) {
                for (SubscriptionItem &item : items)
                    item.state = SubscriptionItemState::offered;
                m_store->offerSubscriptionItems(items);
                outcome.newItems = int(items.size());
            } else {
                for (const SubscriptionItem &item : std::as_const(items))
                    if (takeItem(*current, item))
                        ++outcome.newItems;
            }
            // A listing stopped early holds only the top of the source, so a key absent from it
            // says nothing about whether the item still exists.
            if (listing->complete)
                m_store->markSubscriptionItemsPresent(id, listing->listedKeys);
            current->lastResult = SubscriptionCheckResult::succeeded;
            current->lastError.clear();
            current->lastNewCount = outcome.newItems;
        } else {
            // Nothing is removed or forgotten: the next check tries again.
            outcome.failed = true;
            current->lastResult = SubscriptionCheckResult::failed;
            // The first line is the reason's key and the tool's output follows after the line
            // break; code that reads this field has to split it there.
            current->lastError =
                failure_reason::key(failure->reason()) + QLatin1Char('\n') + failure->output();
            current->lastNewCount = 0;
            qCWarning(lcSubscriptions).noquote()
                << "Checking" << current->sourceUrl << "failed:" << failure->output();
        }
        // Set after a failure as well, so a source that cannot be reached is tried again after the
        // full interval and not at the next tick.
        current->lastCheckAt = QDateTime::currentDateTimeUtc();
        m_store->updateSubscription(*current);
    } catch (const std::exception &error) {
        // The store refused (a full disk): the check counts as failed; nothing was lost.
        qCWarning(lcSubscriptions).noquote() << "Recording a check failed:" << error.what();
        outcome.failed = true;
    }
    m_checking.remove(id);
    Q_EMIT checkFinished(id, outcome);
    co_return outcome;
}

bool SubscriptionService::takeItem(const Subscription &subscription, const SubscriptionItem &item) {
    const DownloadOptionsMapper options = settingMapperFor(subscription.options);
    YdlFile record = ExplorerState::initialVideoDetail(item.url, options);
    QList<YdlFolder> folders;
    // All folders are loaded before anything is written: if one is missing, the item is refused
    // whole and no record is left in only some of them.
    for (const qint64 folderId : ExplorerState::folderIdsFor(record, subscription.folderId)) {
        std::optional<YdlFolder> folder =
            m_store->getFolderById(folderId, LibraryStore::FolderFiles::skip);
        if (!folder) {
            qCWarning(lcSubscriptions)
                << "Folder" << folderId << "does not exist;" << item.url << "is not taken";
            return false;
        }
        folders.append(*folder);
    }
    // The record must be stored before the job is queued, because the job finds it by its id.
    m_store->addSubscriptionFile(record, folders, item);
    queueJob(record.id, subscription.options, record.url);
    return true;
}

void SubscriptionService::queueJob(qint64 recordId, const SettingDownload &options,
                                   const QString &url) {
    // The record has already been filed at this point, so without a queue it stays in the library
    // and only its download does not start.
    if (!m_queue || !m_jobEnvironment.jobs) {
        qCWarning(lcSubscriptions) << "No download queue: record" << recordId << "waits";
        return;
    }
    auto job = std::make_shared<DownloadJob>(recordId, settingMapperFor(options), url,
                                             downloadFolder(), m_jobEnvironment);
    job->setKeepsFailedRecord(true);
    // From here on only the job that adopt() returns is used, and the ticket is taken from that
    // same job.
    const std::shared_ptr<DownloadJob> kept = m_jobEnvironment.jobs->adopt(job);
    const quint64 ticket = kept->queueTicket();
    // The captured shared pointer keeps the job alive for as long as the queue holds the task.
    QueueDownloadServices::Job task = [kept, ticket] { return runQueuedJob(kept, ticket); };
    enqueueJob(m_queue, std::move(task));
}

int SubscriptionService::downloadOffered(qint64 subscriptionId) {
    const std::optional<Subscription> subscription = m_store->subscription(subscriptionId);
    if (!subscription)
        return 0;
    int queued = 0;
    // Each item is a copy, so clearing unseen changes only what is handed to takeItem(). Unlike
    // items found by a check, these are filed as already seen.
    for (SubscriptionItem item :
         m_store->subscriptionItems(subscriptionId, SubscriptionItemState::offered)) {
        item.unseen = false;
        if (takeItem(*subscription, item))
            ++queued;
    }
    // Counts the items that were filed, so it can be lower than the number offered when a folder
    // is missing.
    return queued;
}
