/*
 * Works on plain values, with no state beyond constant tables and patterns built once. Subtitle
 * offers are gathered from the downloader's JSON, merged per language and sorted, and one of them
 * can then be picked for a locale. The sponsor half rests on one table, kCategoryNames: its first
 * column gives the known categories and their order, which setAction and toText follow, and its
 * second column translates chapter titles back into categories. SponsorChoice travels to and from
 * its text form through action and setAction, so text that is read in obeys the same rules as a
 * choice made by hand.
 */
#include "core/download/media_extras.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The downloader's names of the categories' chapters (its sponsor-block chapter titles).
struct CategoryName {
    // This text is also written by toText, where "," and "=" are separators, so a category must
    // contain neither.
    const char *category;
    const char *chapterName;
};
// The row order is the order of sponsorCategories(), and through it of the lists in SponsorChoice
// and of its text. Moving a row therefore changes the text of an otherwise equal choice.
constexpr CategoryName kCategoryNames[] = {
    {"sponsor", "Sponsor"},
    {"intro", "Intermission/Intro Animation"},
    {"outro", "Endcards/Credits"},
    {"selfpromo", "Unpaid/Self Promotion"},
    {"interaction", "Interaction Reminder"},
    {"preview", "Preview/Recap"},
    {"filler", "Filler Tangent"},
    {"music_offtopic", "Non-Music Section"},
};

// The trailing space belongs to the prefix, so what follows it starts directly with the first
// name.
const QLatin1StringView kSponsorChapterPrefix("[SponsorBlock]: ");

// Takes the first non-empty name among a language's tracks. A value that is not an array, or a
// track that is not an object, reads as empty and gives no name.
QString offerName(const QJsonValue &tracks) {
    for (const QJsonValue &track : tracks.toArray()) {
        const QString name = track.toObject().value(QStringLiteral("name")).toString();
        if (!name.isEmpty())
            return name;
    }
    return {};
}

// Cuts at the first "-" or "_", so "pt_BR" and "pt-PT" both become "pt". A code without either is
// only put in lower case.
QString baseLanguage(const QString &code) {
    static const QRegularExpression separator(QStringLiteral("[-_]"));
    return code.section(separator, 0, 0).toLower();
}

} // namespace

QString value(SubtitleMode mode) {
    return mode == SubtitleMode::beside ? QStringLiteral("beside") : QStringLiteral("embed");
}

SubtitleMode subtitleModeFromValue(const QString &text) {
    return text == QLatin1StringView("beside") ? SubtitleMode::beside : SubtitleMode::embed;
}

namespace media_extras {

// The first character must be a letter or digit, so a key starting with "-" cannot pass for an
// option on a command line. With up to 34 more characters, a code is at most 35 long.
bool isSubtitleLanguage(const QString &language) {
    static const QRegularExpression code(QStringLiteral(R"(^[A-Za-z0-9][A-Za-z0-9_-]{0,34}$)"));
    return code.match(language).hasMatch();
}

QList<SubtitleOffer> subtitleOffers(const QJsonObject &info) {
    QList<SubtitleOffer> offers;
    const auto add = [&offers](const QJsonObject &tracks, bool automatic) {
        for (auto it = tracks.begin(); it != tracks.end(); ++it) {
            const QString language = it.key();
            // "live_chat" consists of letters and an underscore and so passes the language check;
            // it has to be excluded by name.
            if (!isSubtitleLanguage(language) ||
                language.startsWith(QLatin1StringView("live_chat")))
                continue;
            const auto present =
                std::find_if(offers.begin(), offers.end(),
                             [&](const SubtitleOffer &o) { return o.language == language; });
            if (present != offers.end()) {
                // A language stays automatic only if both sources say so: manual "en" followed by
                // automatic "en" gives false && true, which is false. The name found first is
                // kept.
                present->automatic = present->automatic && automatic;
                continue;
            }
            offers.append({language, offerName(it.value()), automatic});
        }
    };
    // Manual subtitles go first, so for a language in both objects the entry and its name come
    // from the manual one.
    add(info.value(QStringLiteral("subtitles")).toObject(), false);
    add(info.value(QStringLiteral("automatic_captions")).toObject(), true);
    std::sort(offers.begin(), offers.end(), [](const SubtitleOffer &a, const SubtitleOffer &b) {
        return a.language < b.language;
    });
    return offers;
}

std::optional<SubtitleOffer> preferredOffer(const QList<SubtitleOffer> &offers,
                                            const QString &locale) {
    QString wanted = locale;
    // Locales are written "pt_BR" but offers usually "pt-BR"; without this the exact comparison
    // would miss them.
    wanted.replace(QLatin1Char('_'), QLatin1Char('-'));
    const auto exact = std::find_if(offers.cbegin(), offers.cend(), [&](const SubtitleOffer &o) {
        return o.language.compare(wanted, Qt::CaseInsensitive) == 0;
    });
    if (exact != offers.cend())
        return *exact;
    // For "de_AT" with an automatic "de" and a manual "de-CH", the first pass over the offers
    // returns "de-CH"; the automatic one is reached only in the second pass.
    const QString base = baseLanguage(wanted);
    // A manual subtitle of the base language first, then an automatic one.
    for (bool automatic : {false, true})
        for (const SubtitleOffer &offer : offers)
            if (offer.automatic == automatic && baseLanguage(offer.language) == base)
                return offer;
    return std::nullopt;
}

bool canEmbedSubtitles(const QString &format) {
    return format == QLatin1StringView("mp4") || format == QLatin1StringView("mkv") ||
           format == QLatin1StringView("webm");
}

bool canEmbedChapters(const QString &format) {
    // Builds on the subtitle formats, so a format added there is accepted for chapters as well.
    return canEmbedSubtitles(format) || format == QLatin1StringView("mp3") ||
           format == QLatin1StringView("m4a");
}

bool canEmbedCover(const QString &format) {
    // The downloader embeds pictures into these; webm has no place for one.
    return format == QLatin1StringView("mp4") || format == QLatin1StringView("mkv") ||
           format == QLatin1StringView("mp3") || format == QLatin1StringView("m4a");
}

const QStringList &sponsorCategories() {
    static const QStringList categories = [] {
        QStringList list;
        for (const CategoryName &c : kCategoryNames)
            list.append(QString::fromLatin1(c.category));
        return list;
    }();
    return categories;
}

SponsorAction SponsorChoice::action(const QString &category) const {
    // Both lists are public and could name the same category; removing then wins over marking.
    if (remove.contains(category))
        return SponsorAction::remove;
    if (mark.contains(category))
        return SponsorAction::mark;
    return SponsorAction::off;
}

void SponsorChoice::setAction(const QString &category, SponsorAction action) {
    if (!sponsorCategories().contains(category))
        return;
    // Leaving both lists first keeps a category in at most one of them and only once. For off,
    // this is the whole change.
    mark.removeAll(category);
    remove.removeAll(category);
    QStringList *into = action == SponsorAction::mark     ? &mark
                        : action == SponsorAction::remove ? &remove
                                                          : nullptr;
    if (!into)
        return;
    into->append(category);
    // Kept in the settings' order, so equal choices have equal texts and commands.
    std::sort(into->begin(), into->end(), [](const QString &a, const QString &b) {
        return sponsorCategories().indexOf(a) < sponsorCategories().indexOf(b);
    });
}

// Categories that are off are left out, so a choice with everything off gives an empty text, which
// fromText reads back as the same choice.
QString SponsorChoice::toText() const {
    QStringList parts;
    for (const QString &category : sponsorCategories()) {
        const SponsorAction a = action(category);
        if (a != SponsorAction::off)
            parts.append(
                category + QLatin1Char('=') +
                (a == SponsorAction::mark ? QStringLiteral("mark") : QStringLiteral("remove")));
    }
    return parts.join(QLatin1Char(','));
}

// Entries are applied from left to right and a later one replaces an earlier one:
// "sponsor=mark,sponsor=remove" ends as remove. setAction drops the unknown categories.
SponsorChoice SponsorChoice::fromText(const QString &text) {
    SponsorChoice choice;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString category = part.section(QLatin1Char('='), 0, 0).trimmed();
        // Takes everything after the first "=", so "sponsor=mark=x" yields "mark=x", which matches
        // no action and is dropped.
        const QString action = part.section(QLatin1Char('='), 1).trimmed();
        if (action == QLatin1StringView("mark"))
            choice.setAction(category, SponsorAction::mark);
        else if (action == QLatin1StringView("remove"))
            choice.setAction(category, SponsorAction::remove);
    }
    return choice;
}

// "[SponsorBlock]: Sponsor, Unpaid/Self Promotion" gives sponsor and selfpromo, in the order of
// the title. Names must match the table exactly, including case; an unknown one is skipped and the
// others still count.
QStringList sponsorCategoriesOfChapter(const QString &title) {
    if (!title.startsWith(kSponsorChapterPrefix))
        return {};
    QStringList categories;
    // Names hold "/" but never ", ", which joins them.
    for (const QString &name : title.mid(kSponsorChapterPrefix.size()).split(QStringLiteral(", ")))
        for (const CategoryName &c : kCategoryNames)
            if (name.trimmed() == QLatin1StringView(c.chapterName))
                categories.append(QString::fromLatin1(c.category));
    return categories;
}

} // namespace media_extras
