/*
 * Checks the optional extras of a download: subtitle languages and sponsor chapters. Subtitle
 * offers are read from the info JSON, and one of them is then picked to suit the interface
 * language. The sponsor choice is kept as text, so parsing and writing must agree with each other,
 * and chapter titles are turned back into the same category names that the choice uses.
 */
#include "core/download/media_extras.h"

#include <QJsonDocument>
#include <QTest>

using namespace media_extras;

class TestMediaExtras : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The languages of an info JSON: its subtitles and automatic captions, a language with both
    // not automatic, chat replays and keys that are no language codes left out.
    void subtitleOffersOfAnInfoJson() {
        // "en" stands in both objects to show that they are merged into one offer. "x y" holds a
        // space and "-exec" starts with a dash, so neither passes as a language code.
        const QJsonObject info = QJsonDocument::fromJson(R"({
            "subtitles": {"en": [{"ext": "vtt", "name": "English"}], "live_chat": [{}],
                          "de": [{"ext": "srt"}], "x y": [{}]},
            "automatic_captions": {"en": [{"ext": "vtt"}], "fr": [{"ext": "vtt", "name": "French"}],
                                   "-exec": [{}]}
        })")
                                     .object();
        // Each offer holds the language, its name and whether it is automatic. They are sorted by
        // code, and "de" has an empty name because its entry gives none.
        const QList<SubtitleOffer> expected{
            {"de", "", false}, {"en", "English", false}, {"fr", "French", true}};
        QCOMPARE(subtitleOffers(info), expected);
        QVERIFY(subtitleOffers(QJsonObject{}).isEmpty());
    }

    void preferredOfferFollowsTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        // The locale is written with an underscore and the offer with a hyphen, and they still
        // match exactly. "pt" comes earlier in the list but must not win.
        QTest::newRow("exact") << "pt_BR"
                               << "pt-BR";
        // No offer is en-GB. Both "en-US" and "en" share the base language, and the manual "en"
        // wins although the automatic one is listed first.
        QTest::newRow("base language, manual first") << "en_GB"
                                                     << "en";
        QTest::newRow("automatic when it is all there is") << "fr"
                                                           << "fr-FR";
        QTest::newRow("nothing fits") << "ja"
                                      << "";
    }

    void preferredOfferFollowsTheInterfaceLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        const QList<SubtitleOffer> offers{{"en-US", "", true},
                                          {"en", "", false},
                                          {"fr-FR", "", true},
                                          {"pt", "", false},
                                          {"pt-BR", "", false}};
        const std::optional<SubtitleOffer> offer = preferredOffer(offers, locale);
        // No offer becomes a null QString, which compares equal to the empty text of the "nothing
        // fits" row.
        QCOMPARE(offer ? offer->language : QString(), language);
    }

    // The settings' text keeps each category's action; unknown parts are dropped, and equal
    // choices have equal texts whatever order they were made in.
    void sponsorChoiceText() {
        // The blank before "sponsor" is ignored. "bogus" is no category and "skip" no action, so
        // both parts drop out, and of the two parts for "selfpromo" the later one counts.
        SponsorChoice choice = SponsorChoice::fromText(
            "outro=remove, sponsor=mark,bogus=mark,intro=skip,selfpromo=remove,selfpromo=mark");
        QCOMPARE(choice.mark, QStringList({"sponsor", "selfpromo"}));
        QCOMPARE(choice.remove, QStringList({"outro"}));
        // The text comes out in a fixed order of categories, not in that of the input, which began
        // with "outro".
        QCOMPARE(choice.toText(), QStringLiteral("sponsor=mark,outro=remove,selfpromo=mark"));
        QCOMPARE(SponsorChoice::fromText(choice.toText()), choice);
        choice.setAction("sponsor", SponsorAction::off);
        choice.setAction("outro", SponsorAction::off);
        choice.setAction("selfpromo", SponsorAction::off);
        // Setting a category to off takes it out of whichever list held it, so both lists end up
        // empty.
        QVERIFY(choice.isOff());
        QVERIFY(SponsorChoice::fromText({}).isOff());
    }

    // The downloader's titles of sponsor chapters, as the players read them back.
    void sponsorChapterTitles_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("categories");
        QTest::newRow("one") << "[SponsorBlock]: Sponsor" << QStringList{"sponsor"};
        // A slash belongs to the name; only the comma separates categories.
        QTest::newRow("names with slashes")
            << "[SponsorBlock]: Unpaid/Self Promotion, Endcards/Credits"
            << QStringList{"selfpromo", "outro"};
        // The titles stand in the order of sponsorCategories, and a new category there needs its
        // title added here.
        QTest::newRow("every category")
            << "[SponsorBlock]: Sponsor, Intermission/Intro Animation, Endcards/Credits, "
               "Unpaid/Self Promotion, Interaction Reminder, Preview/Recap, Filler Tangent, "
               "Non-Music Section"
            << sponsorCategories();
        // Without the prefix in brackets the title is an ordinary chapter, even if it equals a
        // category's name.
        QTest::newRow("an ordinary chapter") << "Sponsor" << QStringList{};
        // The prefix alone is not enough either: a name that is not in the list gives no category.
        QTest::newRow("a chapter named like one") << "[SponsorBlock]: Highlight" << QStringList{};
    }

    void sponsorChapterTitles() {
        QFETCH(QString, title);
        QFETCH(QStringList, categories);
        QCOMPARE(sponsorCategoriesOfChapter(title), categories);
    }
};

QTEST_GUILESS_MAIN(TestMediaExtras)
#include "test_media_extras.moc"
