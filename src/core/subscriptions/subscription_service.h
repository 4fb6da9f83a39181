#pragma once
// Keeps subscribed playlist folders in step with their sources. Start-up makes the one instance
// and it lives as long as the program, so its schedule runs while the window is hidden in the
// tray. A check lists the source until it meets a run of known items (SourceLister), records what
// is new in the subscription's archive and, unless the subscription only notifies, files each new
// item into the folder and hands its job to the download queue and the jobs' owner, exactly as
// the download page does; the jobs' owner stores their reports. Pages and the tray only listen.

#include "core/download/download_job.h"
#include "core/library/subscription.h"
#include "core/subscriptions/source_listing.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class LibraryStore;
class QueueDownloadServices;
class StorageService;
class VideoInfo;

struct SubscriptionServiceDependencies {
    std::shared_ptr<LibraryStore> store;
    // Runs the new items' jobs; without one their records stay stored and waiting.
    QueueDownloadServices *queue = nullptr;
    // What every job is made with; its store defaults to the one above and its jobs' owner must
    // be start-up's (pause, delete and shutdown find the jobs there).
    DownloadJob::Environment jobEnvironment;
    // The schedule and the stop rule; without one: every 6 hours, 20 known items.
    StorageService *storage = nullptr;
    // The download folder of now (the settings can move it between checks).
    std::function<QString()> downloadFolder;
    // Where the listings run; empty: the system's temporary folder.
    QString workingDirectory;
};

// How one check went.
struct SubscriptionCheckOutcome {
    bool ran = false;    // false: the subscription is gone or a check of it was under way
    bool failed = false; // the source could not be listed (the subscription says why)
    int newItems = 0;    // items taken or offered
    int listingRuns = 0; // runs of the downloader the listing took
};

class SubscriptionService final : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultStopAfterKnown = 20;
    static constexpr int kDefaultCheckHours = 6;
    // How long after the start the subscriptions that fell due meanwhile are checked.
    static constexpr int kStartDelayMs = 60 * 1000;
    // The schedule's choices in hours; 0 is off.
    static const QList<int> &scheduleChoices();

    explicit SubscriptionService(SubscriptionServiceDependencies dependencies,
                                 QObject *parent = nullptr);
    ~SubscriptionService() override;

    std::shared_ptr<LibraryStore> store() const { return m_store; }

    // --- Subscribing --------------------------------------------------------------------------
    // Makes `folderId` follow `url` with the given format options. Throws LibraryStoreError (the
    // folder is gone or follows a source already) and std::invalid_argument (not an http(s)
    // link). The first check takes every item of the source.
    Subscription subscribe(qint64 folderId, const QString &url, const SettingDownload &options,
                           bool notifyOnly = false);
    // From the playlist picker: the folder that the picked entries were just filed into follows
    // the playlist; the records made for them are its first taken items, and the listed entries
    // that were not picked are offered (new, not downloaded), so no check takes them unasked.
    Subscription subscribeListed(qint64 folderId, const QString &url,
                                 const SettingDownload &options, const QList<VideoInfo> &listed,
                                 const QList<YdlFile> &made);
    // The folder becomes an ordinary playlist folder again: its files stay, the archive goes.
    void unsubscribe(qint64 subscriptionId);
    void setNotifyOnly(qint64 subscriptionId, bool notifyOnly);

    // --- Checking -----------------------------------------------------------------------------
    QCoro::Task<SubscriptionCheckOutcome> check(qint64 subscriptionId);
    // Checks every subscription, one after the other (a check already running is skipped).
    QCoro::Task<> checkAll();
    // Fire and forget forms for buttons and menus.
    void startCheck(qint64 subscriptionId);
    void startCheckAll();
    bool isChecking(qint64 subscriptionId) const { return m_checking.contains(subscriptionId); }
    bool isCheckingAny() const { return !m_checking.isEmpty(); }
    // Turns the offered items into downloads (the user's "Download new items"). Answers how
    // many jobs were queued.
    int downloadOffered(qint64 subscriptionId);
    // Stops running listings (the program ends); their subscriptions stay as they were.
    void cancelChecks();

    // --- Schedule -----------------------------------------------------------------------------
    // Hours between automatic checks (0: off), from the settings.
    int checkHours() const;
    int stopAfterKnown() const;
    // Checks the subscriptions that are due (never checked, or last checked at least the
    // schedule's hours ago) when the schedule is on. The timer calls it; so may start-up.
    void checkDue();
    // How often the schedule looks for due subscriptions (default five minutes).
    void setTickInterval(int milliseconds);
    int tickInterval() const { return m_tick.interval(); }

Q_SIGNALS:
    void checkStarted(qint64 subscriptionId);
    // A check ended; newItems > 0 found something (one notification per such check).
    void checkFinished(qint64 subscriptionId, const SubscriptionCheckOutcome &outcome);

private:
    QCoro::Task<SubscriptionCheckOutcome> runCheck(Subscription subscription);
    // Files one item (record, folders, archive) and queues its job; false when the folder or a
    // root folder is gone.
    bool takeItem(const Subscription &subscription, const SubscriptionItem &item);
    void queueJob(qint64 recordId, const SettingDownload &options, const QString &url);
    QString downloadFolder() const;

    std::shared_ptr<LibraryStore> m_store;
    QueueDownloadServices *m_queue;
    DownloadJob::Environment m_jobEnvironment;
    StorageService *m_storage;
    std::function<QString()> m_downloadFolder;
    QString m_workingDirectory;
    QSet<qint64> m_checking;
    QHash<qint64, QPointer<SourceLister>> m_listers;
    QTimer m_tick;
    bool m_checkingAll = false;
};
