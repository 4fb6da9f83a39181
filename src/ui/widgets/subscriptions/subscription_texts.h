#pragma once
// The words the subscription controls use (the folder's bar, its menu, the picker's box, the
// settings, the notification), in the language in force, under the SubscriptionTexts context.

#include "core/library/subscription.h"

#include <QCoreApplication>
#include <QString>

class SubscriptionTexts final {
    Q_DECLARE_TR_FUNCTIONS(SubscriptionTexts)
public:
    static QString subscribeToPlaylist(); // the picker's box
    static QString subscribe();           // the folder menu's entry ("Subscribe...")
    static QString subscribeTitle();      // the dialog's title and button
    static QString subscribeExplanation();
    static QString sourceLink();
    static QString notifyOnly();
    static QString checkNow();
    static QString checking();
    static QString unsubscribe();
    static QString downloadNew();
    static QString allowAgain();
    static QString cancel();
    static QString notALink();
    // "Follows <link>"
    static QString follows(const QString &link);
    // "Never checked", "Last checked 5 March 2026 07:08: 3 new", "... : failed. <why>"
    static QString lastCheck(const Subscription &subscription);
    // "2 new, not downloaded · 1 deleted, not taken again · 1 no longer at the source"; "" for
    // none of them.
    static QString archiveSummary(const SubscriptionSummary &summary);
    // The notification's body: "3 new videos in <folder>".
    static QString newVideosIn(int count, const QString &folder);
    // Settings.
    static QString subscriptionsHeader();
    static QString checkEvery();
    static QString scheduleChoice(int hours); // "Off", "Every hour", "Every 6 hours"
    static QString stopAfterKnown();
    static QString checkAllNow();
    // The navigation's badge for screen readers: "3 new items from subscriptions".
    static QString badgeDescription(int count);
};
