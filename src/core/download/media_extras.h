#pragma once
// What a download carries besides the media: subtitles, chapters, cover art and tags, and the
// segments of a video that sponsor-block marks (a sponsor, an intro ...). The download form
// lists the subtitles a link offers, the command builder asks the downloader for them, and the
// players read the sponsor chapters back by the titles the downloader gives them.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Where chosen subtitles go: into the video file as tracks, or beside it as their own files.
enum class SubtitleMode { embed, beside };

// Stored value texts ("embed", "beside"); an unknown text reads as embed.
QString value(SubtitleMode mode);
SubtitleMode subtitleModeFromValue(const QString &text);

// One subtitle language a link offers, as the downloader's information reports it.
struct SubtitleOffer {
    QString language;       // the downloader's key: "en", "pt-BR", "zh-Hans"
    QString name;           // the site's own name for it, "" when it gives none
    bool automatic = false; // only an automatic caption is offered for it
    bool operator==(const SubtitleOffer &) const = default;
};

namespace media_extras {

// The languages of `info`'s "subtitles" and "automatic_captions" (a language with both counts
// as not automatic), sorted by language; chat replays and keys that are not language codes are
// left out.
QList<SubtitleOffer> subtitleOffers(const QJsonObject &info);

// The offer for the interface language `locale` ("de", "pt_BR", "zh_CN" ...): the exact
// language, else one of the same base language; none when nothing fits.
std::optional<SubtitleOffer> preferredOffer(const QList<SubtitleOffer> &offers,
                                            const QString &locale);

// Whether `language` is a key the command may carry (letters, digits, "-" and "_").
bool isSubtitleLanguage(const QString &language);

// The file formats a subtitle track can go into as a track of its own.
bool canEmbedSubtitles(const QString &format);
// The file formats that take chapters and tags; and those that take a cover picture.
bool canEmbedChapters(const QString &format);
bool canEmbedCover(const QString &format);

// The sponsor-block categories, in the order the settings list them, as the downloader names
// them in its options: sponsor, intro, outro, selfpromo, interaction, preview, filler,
// music_offtopic.
const QStringList &sponsorCategories();

// What to do with each category's segments.
enum class SponsorAction { off, mark, remove };

// The per-category choice of the settings. Its text form ("sponsor=mark,intro=remove") is how
// the settings keep it; unknown categories and actions are dropped when read.
struct SponsorChoice {
    QStringList mark;
    QStringList remove;
    bool isOff() const { return mark.isEmpty() && remove.isEmpty(); }
    SponsorAction action(const QString &category) const;
    void setAction(const QString &category, SponsorAction action);
    QString toText() const;
    static SponsorChoice fromText(const QString &text);
    bool operator==(const SponsorChoice &) const = default;
};

// The categories of a chapter the downloader made for sponsor segments: its title is
// "[SponsorBlock]: " and the categories' names joined by ", " ("[SponsorBlock]: Sponsor,
// Unpaid/Self Promotion"). Empty for any other chapter.
QStringList sponsorCategoriesOfChapter(const QString &title);

} // namespace media_extras
