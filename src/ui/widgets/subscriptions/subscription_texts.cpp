/*
 * Builds the subscription wording afresh on each call and keeps no state, so a caller that stores
 * a returned string has to ask again after a language change. Most functions only pass a fixed
 * phrase to tr(). The ones with data fill it in two steps: tr() first picks the plural form and
 * replaces %n, then arg() puts dates, links and folder names into the numbered places.
 */
#include "ui/widgets/subscriptions/subscription_texts.h"

#include "core/download/failure_reason.h"
#include "ui/widgets/file_item/job_texts.h"

#include <QLocale>

QString SubscriptionTexts::subscribeToPlaylist() {
    return tr("Subscribe to this playlist");
}
QString SubscriptionTexts::subscribe() {
    return tr("Subscribe...");
}
QString SubscriptionTexts::subscribeTitle() {
    return tr("Subscribe");
}
QString SubscriptionTexts::subscribeExplanation() {
    return tr("New videos of this channel or playlist will be downloaded into this folder.");
}
QString SubscriptionTexts::sourceLink() {
    return tr("Channel or playlist link");
}
QString SubscriptionTexts::notifyOnly() {
    return tr("Only notify me of new videos");
}
QString SubscriptionTexts::checkNow() {
    return tr("Check now");
}
QString SubscriptionTexts::checking() {
    return tr("Checking...");
}
QString SubscriptionTexts::unsubscribe() {
    return tr("Unsubscribe");
}
QString SubscriptionTexts::downloadNew() {
    return tr("Download new videos");
}
QString SubscriptionTexts::allowAgain() {
    return tr("Allow deleted videos again");
}
QString SubscriptionTexts::cancel() {
    return tr("Cancel");
}
QString SubscriptionTexts::notALink() {
    return tr("Enter a link that starts with http:// or https://.");
}
QString SubscriptionTexts::follows(const QString &link) {
    return tr("Follows %1").arg(link);
}

QString SubscriptionTexts::lastCheck(const Subscription &subscription) {
    // A result without a valid time also counts as never checked, because an invalid date formats
    // to an empty string and would leave a gap after "Last checked".
    if (subscription.lastResult == SubscriptionCheckResult::never ||
        !subscription.lastCheckAt.isValid())
        return tr("Never checked");
    const QString when =
        QLocale().toString(subscription.lastCheckAt.toLocalTime(), QLocale::ShortFormat);
    if (subscription.lastResult == SubscriptionCheckResult::failed) {
        // Only the first line of lastError is used as the key, so "key\ndetails" yields "key";
        // text without a line break is taken whole.
        const FailureReason reason =
            failure_reason::fromKey(subscription.lastError.section(QLatin1Char('\n'), 0, 0));
        // Both values go into one arg() call, so a "%1" or "%2" inside the inserted text is not
        // taken for a placeholder.
        return tr("Last checked %1: failed. %2").arg(when, JobTexts::explanation(reason));
    }
    return tr("Last checked %1: %n new", nullptr, subscription.lastNewCount).arg(when);
}

QString SubscriptionTexts::archiveSummary(const SubscriptionSummary &summary) {
    QStringList parts;
    // Counts of zero add no part, so the join never leaves a stray separator: 2, 0 and 1 give two
    // parts with one dot between them.
    if (summary.offered > 0)
        parts.append(tr("%n new, not downloaded", nullptr, summary.offered));
    if (summary.deleted > 0)
        parts.append(tr("%n deleted, not taken again", nullptr, summary.deleted));
    if (summary.gone > 0)
        parts.append(tr("%n no longer at the source", nullptr, summary.gone));
    return parts.join(QStringLiteral(" · "));
}

QString SubscriptionTexts::newVideosIn(int count, const QString &folder) {
    // The folder goes in after tr() has replaced %n, so a folder whose name contains "%n" is shown
    // unchanged.
    return tr("%n new videos in %1", nullptr, count).arg(folder);
}

QString SubscriptionTexts::subscriptionsHeader() {
    return tr("Subscriptions");
}
QString SubscriptionTexts::checkEvery() {
    return tr("Check subscriptions");
}
QString SubscriptionTexts::scheduleChoice(int hours) {
    if (hours <= 0)
        return tr("Off");
    // The singular wording comes from the loaded translation's plural forms; with the source text
    // alone, 1 gives "Every 1 hours".
    return tr("Every %n hours", nullptr, hours);
}
QString SubscriptionTexts::stopAfterKnown() {
    return tr("Stop listing after this many known videos in a row");
}
QString SubscriptionTexts::checkAllNow() {
    return tr("Check all now");
}
QString SubscriptionTexts::badgeDescription(int count) {
    return tr("%n new items from subscriptions", nullptr, count);
}
