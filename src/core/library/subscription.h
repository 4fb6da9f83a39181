#pragma once
// A subscription: a playlist folder kept in step with the channel or playlist it came from. The
// library store keeps it beside the folder, with its archive: every item of the source it has
// ever taken (or, when it only notifies, offered), so a check never takes an item twice.

#include "core/library/setting_download.h"

#include <QDateTime>
#include <QString>

// How the last check of a subscription ended. Stored as its value.
enum class SubscriptionCheckResult { never = 0, succeeded = 1, failed = 2 };

class Subscription final {
public:
    qint64 id = 0;
    // The playlist folder new items are filed into; one subscription per folder.
    qint64 folderId = 0;
    // The channel or playlist link the checks list.
    QString sourceUrl;
    // The format options new items are downloaded with (the options row's fields).
    SettingDownload options;
    // New items are only recorded and shown as new, not downloaded.
    bool notifyOnly = false;
    // When the last check ended (UTC); invalid when never checked.
    QDateTime lastCheckAt;
    SubscriptionCheckResult lastResult = SubscriptionCheckResult::never;
    // Why the last check failed: a failure_reason key, a line feed, the tool's last words.
    QString lastError;
    // How many new items the last check found.
    int lastNewCount = 0;

    bool operator==(const Subscription &) const = default;
};

// What the archive knows of an item of the source.
enum class SubscriptionItemState {
    taken = 0,   // a download was made for it (its record may have been deleted since)
    offered = 1, // found while the subscription only notifies: new, not downloaded
};

class SubscriptionItem final {
public:
    qint64 subscriptionId = 0;
    // The source's id for the item ("<extractor> <id>", else its link): how checks know it.
    QString key;
    QString url;
    QString title;
    // The library record made for it; 0 when none was made or it was deleted.
    qint64 fileId = 0;
    SubscriptionItemState state = SubscriptionItemState::taken;
    // A complete listing of the source no longer had it (removed or made private).
    bool goneAtSource = false;
    // Found by a check since the user last opened the folder (the navigation's badge).
    bool unseen = false;

    bool operator==(const SubscriptionItem &) const = default;
};

// Counts about one subscription's archive for its folder's header.
struct SubscriptionSummary {
    int known = 0;   // every item of the archive
    int offered = 0; // new, not downloaded
    int deleted = 0; // taken, and the user deleted the record since
    int gone = 0;    // no longer at the source
    int unseen = 0;
    bool operator==(const SubscriptionSummary &) const = default;
};
