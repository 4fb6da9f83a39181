/*
 * Checks how the downloader's info JSON becomes a VideoInfo and how it is written out again. One
 * large sample, kInfo, is read field by field, cut in half to stand for damaged text, and sent
 * through a full write-and-read round trip; small literals test one conversion rule at a time. Bad
 * input surfaces in two ways: fromJsonText and YdlFile::metadata throw VideoInfoError, while
 * tryFromJsonText returns nullopt and fills in a message. The tests share only the constant
 * sample, so they can run in any order.
 */
#include "core/download/video_info.h"
#include "core/library/ydl_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// A trimmed-down info JSON as the downloader writes it, with keys this program ignores.
const QByteArray kInfo =
    "{\n"
    "  \"id\": \"dQw4w9WgXcQ\", \"title\": \"Ca \\\"khúc\\\" / 1\", \"description\": null,\n"
    "  \"duration\": 212.9, \"timestamp\": 1256453834, \"creators\": [\"A\", \"B\"],\n"
    "  \"channel\": \"Chan\", \"uploader\": \"Up\", \"uploader_id\": \"@up\", \"view_count\": "
    "9007199254740993,\n"
    "  \"like_count\": 17, \"comment_count\": 0, \"artists\": [\"Singer\"], \"channel_id\": "
    "\"UC1\",\n"
    "  \"formats\": [\n"
    "    {\"format_id\": \"18\", \"ext\": \"mp4\", \"width\": 640, \"height\": 360, "
    "\"aspect_ratio\": 1.78,\n"
    "     \"protocol\": \"https\", \"url\": \"https://cdn.test/18\", \"resolution\": \"640x360\",\n"
    "     \"dynamic_range\": \"SDR\", \"format\": \"18 - 640x360\", \"vcodec\": \"avc1\"},\n"
    "    {\"format_id\": \"140\", \"ext\": \"m4a\", \"width\": null, \"height\": null, "
    "\"resolution\": \"audio only\"}\n"
    "  ],\n"
    "  \"thumbnails\": [{\"url\": \"https://i.test/0.jpg\", \"id\": \"0\", \"width\": 120, "
    "\"height\": 90,\n"
    "                  \"resolution\": \"120x90\", \"preference\": -1}],\n"
    "  \"webpage_url\": \"https://www.youtube.com/watch?v=dQw4w9WgXcQ\", \"fulltitle\": \"Ca\",\n"
    "  \"duration_string\": \"3:32\", \"upload_date\": \"20091025\", \"ext\": \"mp4\", \"width\": "
    "1920,\n"
    "  \"height\": 1080, \"aspect_ratio\": 1.78, \"thumbnail\": \"https://i.test/max.jpg\",\n"
    "  \"_type\": \"video\", \"requested_formats\": [{\"format_id\": \"137\"}]\n"
    "}";
} // namespace

class TestVideoInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Covers the normal path: keys the program does not use, such as "vcodec" or "_type", must not
    // disturb the ones it reads.
    void readsTheDownloadersInfoJson() {
        const VideoInfo info = VideoInfo::fromJsonText(kInfo);
        QCOMPARE(info.id, std::optional<QString>("dQw4w9WgXcQ"));
        QCOMPARE(info.title, std::optional(QStringLiteral("Ca \"khúc\" / 1")));
        // An explicit null and a key that is absent, like "repost_count" below, both end up as
        // nullopt.
        QCOMPARE(info.description, std::nullopt);
        // Duration is a plain integer, not an optional, and drops its fraction: 212.9 becomes 212.
        QCOMPARE(info.duration, 212);
        // The value is 2^53 + 1. Read through a double it would come back as 9007199254740992, so
        // this fails if integers ever take that route.
        QCOMPARE(info.viewCount, std::optional<qint64>(9007199254740993LL)); // beyond 2^53
        // A count of zero is a real value and must stay distinct from an unknown one.
        QCOMPARE(info.commentCount, std::optional<qint64>(0));
        QCOMPARE(info.repostCount, std::nullopt);
        QCOMPARE(info.creators, QStringList({"A", "B"}));
        QCOMPARE(info.artists, QStringList({"Singer"}));
        QCOMPARE(info.aspectRatio, std::optional(1.78));
        QCOMPARE(info.formats.size(), 2);
        QCOMPARE(info.formats[0].height, std::optional<qint64>(360));
        QCOMPARE(info.formats[0].dynamicRange, std::optional<QString>("SDR"));
        QCOMPARE(info.formats[1].width, std::nullopt);
        QCOMPARE(info.formats[1].resolution, std::optional<QString>("audio only"));
        QCOMPARE(info.thumbnails.size(), 1);
        QCOMPARE(info.thumbnails[0].id, std::optional<QString>("0"));
        QCOMPARE(info.thumbnails[0].width, std::optional<qint64>(120));
    }

    // A record without stored metadata must be readable without an exception and give the same
    // value as a default-constructed VideoInfo.
    void emptyMetadataOfANewRecord() {
        const YdlFile file; // metaData is "{}" until the metadata step stores the real one
        const VideoInfo info = file.metadata();
        QCOMPARE(info, VideoInfo{});
        QCOMPARE(info.duration, 0);
        QVERIFY(info.formats.isEmpty() && info.creators.isEmpty() && !info.title);
    }

    // Duration is the lenient field: a value that yields no usable number gives 0, where the other
    // fields tested below throw on a wrong type. Qt Test runs this slot first and then calls the
    // slot of the same name once per row.
    void durationIsReadThroughItsTextForm_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("absent") << QByteArray("{}") << qint64(0);
        QTest::newRow("null") << QByteArray("{\"duration\": null}") << qint64(0);
        QTest::newRow("fraction truncates") << QByteArray("{\"duration\": 12.9}") << qint64(12);
        // Rounding down would give -4 here; cutting off the fraction gives -3.
        QTest::newRow("negative truncates towards zero")
            << QByteArray("{\"duration\": -3.7}") << qint64(-3);
        QTest::newRow("integer") << QByteArray("{\"duration\": 42}") << qint64(42);
        QTest::newRow("numeric text") << QByteArray("{\"duration\": \"12.5\"}") << qint64(12);
        QTest::newRow("text that is no number")
            << QByteArray("{\"duration\": \"abc\"}") << qint64(0);
        // Qt's text-to-double conversion accepts "inf", so a successful parse is not enough; the
        // result must also be finite.
        QTest::newRow("infinity as text") << QByteArray("{\"duration\": \"inf\"}") << qint64(0);
        // A qint64 ends near 9.2e18, and casting a larger double to it is undefined in C++, so the
        // range has to be checked before the cast. The result is 0, not the nearest limit.
        QTest::newRow("out of range") << QByteArray("{\"duration\": 1e300}") << qint64(0);
        QTest::newRow("flag") << QByteArray("{\"duration\": true}") << qint64(0);
        QTest::newRow("list") << QByteArray("{\"duration\": [5]}") << qint64(0);
    }

    void durationIsReadThroughItsTextForm() {
        QFETCH(QByteArray, json);
        QTEST(VideoInfo::fromJsonText(json).duration, "expected");
    }

    // The second column is the quoted path the error message must contain. List positions count
    // from zero, so the 2 in ["A", 2] is reported as "artists[1]".
    void wrongTypesEndTheConversion_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("named");
        QTest::newRow("number for text") << QByteArray("{\"title\": 5}") << "\"title\"";
        QTest::newRow("text for integer") << QByteArray("{\"width\": \"640\"}") << "\"width\"";
        QTest::newRow("fraction for integer")
            << QByteArray("{\"timestamp\": 1.5}") << "\"timestamp\"";
        QTest::newRow("flag for integer")
            << QByteArray("{\"view_count\": true}") << "\"view_count\"";
        QTest::newRow("text for real")
            << QByteArray("{\"aspect_ratio\": \"16:9\"}") << "\"aspect_ratio\"";
        QTest::newRow("text for list") << QByteArray("{\"creators\": \"A\"}") << "\"creators\"";
        QTest::newRow("number in text list")
            << QByteArray("{\"artists\": [\"A\", 2]}") << "\"artists[1]\"";
        QTest::newRow("object for list") << QByteArray("{\"thumbnails\": {}}") << "\"thumbnails\"";
        QTest::newRow("number in format list")
            << QByteArray("{\"formats\": [1]}") << "\"formats[0]\"";
        // The empty first format is accepted, since every key may be absent; the error therefore
        // has to name entry 1 and the field inside it.
        QTest::newRow("wrong type inside a format")
            << QByteArray("{\"formats\": [{}, {\"height\": \"720p\"}]}") << "\"formats[1].height\"";
        QTest::newRow("wrong type inside a thumbnail")
            << QByteArray("{\"thumbnails\": [{\"url\": 7}]}") << "\"thumbnails[0].url\"";
    }

    void wrongTypesEndTheConversion() {
        QFETCH(QByteArray, json);
        QFETCH(QString, named);
        try {
            VideoInfo::fromJsonText(json);
            // Reached only when nothing was thrown. An exception of another type passes the catch
            // below and fails the test as well.
            QFAIL("a wrong type was accepted");
        } catch (const VideoInfoError &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(named), e.what());
        }
    }

    // JSON has a single number type: 640.0 is an integer, 2 is a real number.
    void numbersAreReadByValue() {
        // Integer fields accept a real number without a fraction, while 1.5 is refused above.
        // Negative values pass too: no sign check is applied to height.
        const VideoInfo info =
            VideoInfo::fromJsonText("{\"width\": 640.0, \"aspect_ratio\": 2, \"height\": -1}");
        QCOMPARE(info.width, std::optional<qint64>(640));
        QCOMPARE(info.aspectRatio, std::optional(2.0));
        QCOMPARE(info.height, std::optional<qint64>(-1));
    }

    void damagedTextGivesAClearError_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        // Half of the sample leaves its outer object unclosed, like a write that was interrupted.
        QTest::newRow("cut off") << kInfo.left(kInfo.size() / 2);
        QTest::newRow("not an object") << QByteArray("[1, 2]");
        // The explicit length is needed because the data starts with a NUL byte; without it the
        // array would end there and repeat the "empty" row.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4);
    }

    void damagedTextGivesAClearError() {
        QFETCH(QByteArray, text);
        QVERIFY_THROWS_EXCEPTION(VideoInfoError, VideoInfo::fromJsonText(text));
        QString error;
        // The non-throwing variant must reject the same text and explain it with the fixed prefix
        // checked next.
        QCOMPARE(VideoInfo::tryFromJsonText(text, &error), std::nullopt);
        QVERIFY(error.startsWith(QStringLiteral("Damaged metadata")));

        YdlFile file;
        // Latin-1 maps each byte to one character, so the NUL and the high bytes reach the record
        // instead of becoming replacement characters.
        file.metaData = QString::fromLatin1(text);
        QVERIFY_THROWS_EXCEPTION(VideoInfoError, file.metadata());
    }

    void writesEveryKeyInOrderAndReadsItBack() {
        const VideoInfo info = VideoInfo::fromJsonText(kInfo);
        const QJsonObject json = info.toJson();
        // The object has its full set of keys whatever the input held; values that were not there
        // are written as null, as the next two checks show.
        QCOMPARE(json.size(), 38);
        QVERIFY(json.value("repost_count").isNull());
        QVERIFY(json.value("filename").isNull());
        // Duration must be stored as a JSON integer; a double would come back from toVariant as
        // QMetaType::Double.
        QCOMPARE(json.value("duration").toVariant().typeId(), QMetaType::LongLong);
        // The audio entry came in with five keys and leaves with ten, so entries are filled up
        // with nulls in the same way.
        QCOMPARE(json.value("formats").toArray().at(1).toObject().size(), 10);
        QVERIFY(json.value("formats").toArray().at(1).toObject().value("width").isNull());
        QCOMPARE(json.value("thumbnails").toArray().at(0).toObject().size(), 5);
        QCOMPARE(VideoInfo::fromJson(json), info);

        // The text form keeps the documented key order, also inside the entries.
        const QByteArray text = info.toJsonText();
        QCOMPARE(VideoInfo::fromJsonText(text), info);
        // The closing quote and colon are part of each pattern, so "thumbnail" cannot match inside
        // "thumbnails".
        const QStringList order = {
            "\"id\":",         "\"title\":", "\"duration\":",  "\"creators\":", "\"formats\":",
            "\"thumbnails\":", "\"url\":",   "\"thumbnail\":", "\"filename\":"};
        // Starting at -1 makes the first search begin at 0 and also makes a missing key fail,
        // because indexOf then returns -1, which is not greater than last.
        qsizetype last = -1;
        for (const QString &key : order) {
            // Searching from behind the previous hit makes "url" match the one inside the
            // thumbnails, not the earlier ones inside the formats.
            const qsizetype at = text.indexOf(key.toUtf8(), last + 1);
            QVERIFY2(at > last, qPrintable(key));
            last = at;
        }
        // QJsonObject sorts its keys, so text produced from toJson() would put "channel" before
        // "id". The text form has to keep its own order.
        QVERIFY(text.startsWith("{\"id\":\"dQw4w9WgXcQ\",\"title\":"));
        QVERIFY(text.contains("{\"url\":\"https://cdn.test/18\",\"ext\":\"mp4\",\"width\":640,"));
        QVERIFY(text.contains("\"aspect_ratio\":1.78,\"thumbnail\":"));
        QVERIFY(text.endsWith("\"filename\":null}"));
        // Empty lists are written as [], not null, unlike the optional fields.
        QVERIFY(VideoInfo{}.toJsonText().contains("\"formats\":[],\"thumbnails\":[]"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestVideoInfo)
#include "test_video_info.moc"
