// Reading the update service's answer: the JSON rules, the version fallback chain, wrong types,
// copyWith and the text form written to the log.

#include "core/tools/update_info.h"

#include <QJsonDocument>
#include <QTest>

// JSON written with single quotes, to keep the cases readable.
static QByteArray J(const char *text) {
    // Every apostrophe becomes a double quote, so a value passed through J cannot hold an
    // apostrophe of its own.
    return QByteArray(text).replace('\'', '"');
}

// The JSON cases go through read, which takes the same path for an app answer and for the tool
// objects nested in it. textForm builds its values by hand, so it doesn't depend on the reader.
class TestUpdateInfo : public QObject {
    Q_OBJECT

    static UpdateInfo read(const QByteArray &json) {
        // QJsonDocument gives an empty object for text that doesn't parse. A typo in a case
        // therefore shows up as default values, or as a missing exception in wrongTypesFail, and
        // not as a parse error.
        return UpdateInfo::fromJson(QJsonDocument::fromJson(json).object());
    }

private Q_SLOTS:
    void readsFullAnswer() {
        // The 'unknown' array is there to show that keys the reader doesn't know are skipped
        // without an error.
        const UpdateInfo info = read(J(
            "{\n"
            "            'update': true, 'latest_version': '1.3.0', 'download_url': "
            "'https://x/app',\n"
            "            'release_notes': 'notes', 'unknown': [1, 2],\n"
            "            'ytdlp': {'update': true, 'ytdlp_version': '2023.03.04',\n"
            "                      'download_url': 'https://x/y.zip', 'sha256': 'ab12'},\n"
            "            'ffmpeg': {'ffmpeg_version': '6.0', 'download_url': 'https://x/f.zip'}}"));
        QCOMPARE(info.needUpdate, true);
        QCOMPARE(info.latestVersion, QStringLiteral("1.3.0"));
        QCOMPARE(info.downloadUrl, QStringLiteral("https://x/app"));
        QCOMPARE(info.releaseNotes, QStringLiteral("notes"));
        // Both optionals are checked first because a failed QVERIFY leaves the function, so the
        // dereferences below never touch an empty one.
        QVERIFY(info.ytdlp && info.ffmpeg);
        QCOMPARE(info.ytdlp->needUpdate, true);
        QCOMPARE(info.ytdlp->latestVersion, QStringLiteral("2023.03.04"));
        QCOMPARE(info.ytdlp->sha256, QStringLiteral("ab12"));
        // The ffmpeg object has no 'update' key, and a missing flag reads as false.
        QCOMPARE(info.ffmpeg->needUpdate, false);
        // A nested tool object follows the same fallback as the top level: with no
        // 'latest_version', its 'ffmpeg_version' fills latestVersion.
        QCOMPARE(info.ffmpeg->latestVersion, QStringLiteral("6.0"));
        QVERIFY(!info.ffmpeg->ytdlp && !info.ffmpeg->ffmpeg);
    }

    // QTest runs this slot first and then calls versionFallbackChain once per row.
    void versionFallbackChain_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("latest wins")
            << QByteArray(J("{'latest_version':'1','ytdlp_version':'2','ffmpeg_version':'3'}"))
            << "1";
        QTest::newRow("ytdlp next")
            << QByteArray(J("{'ytdlp_version':'2','ffmpeg_version':'3'}")) << "2";
        QTest::newRow("ffmpeg last") << QByteArray(J("{'ffmpeg_version':'3'}")) << "3";
        // With none of the three keys present the version is an empty string, not an error.
        QTest::newRow("none") << QByteArray("{}") << "";
        // A null counts as absent, so the search moves past 'latest_version' and ends at '3'. A
        // value of another wrong type stops the read instead, as wrongTypesFail shows.
        QTest::newRow("null skipped")
            << QByteArray(J("{'latest_version':null,'ffmpeg_version':'3'}")) << "3";
    }
    void versionFallbackChain() {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        const UpdateInfo info = read(json);
        QCOMPARE(info.latestVersion, expected);
    }

    void defaultsWhenAbsent() {
        const UpdateInfo info = read("{}");
        QCOMPARE(info, UpdateInfo{});
        // Comparing with UpdateInfo{} alone would still pass if a default changed on both sides,
        // so the default values are also pinned here.
        QVERIFY(!info.needUpdate && info.downloadUrl.isEmpty() && info.releaseNotes.isEmpty());
        QVERIFY(!info.ytdlp && !info.ffmpeg);
    }

    void wrongTypesFail_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("update string") << QByteArray(J("{'update':'true'}"));
        QTest::newRow("version number") << QByteArray(J("{'latest_version':2}"));
        // The fallback keys are type-checked too: a number in 'ytdlp_version' is refused, not
        // skipped.
        QTest::newRow("fallback version number") << QByteArray(J("{'ytdlp_version':2}"));
        QTest::newRow("url bool") << QByteArray(J("{'download_url':true}"));
        QTest::newRow("notes object") << QByteArray(J("{'release_notes':{}}"));
        // An error inside a tool object fails the whole read; the tool is not just dropped from
        // the result.
        QTest::newRow("digest number") << QByteArray(J("{'ytdlp':{'sha256':12}}"));
        QTest::newRow("tool not object") << QByteArray(J("{'ffmpeg':'6.0'}"));
        QTest::newRow("nested wrong type") << QByteArray(J("{'ytdlp':{'update':1}}"));
    }
    void wrongTypesFail() {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(UpdateInfoFormatError, read(json));
    }

    void copyWithReplacesOnlyTools() {
        UpdateInfo app = read(J("{'update':false,'latest_version':'1.2.0','release_notes':'r',\n"
                                "                                  "
                                "'ytdlp':{'latest_version':'a'},'ffmpeg':{'latest_version':'b'}}"));
        UpdateInfo newFfmpeg;
        newFfmpeg.latestVersion = QStringLiteral("f");
        // The ffmpeg value comes first and the ytdlp value second. Passing nullopt clears that
        // tool in the copy; it doesn't mean "keep the old one".
        const UpdateInfo copy = app.copyWith(newFfmpeg, std::nullopt);
        QCOMPARE(copy.latestVersion, app.latestVersion);
        QCOMPARE(copy.releaseNotes, app.releaseNotes);
        QCOMPARE(copy.ffmpeg->latestVersion, QStringLiteral("f"));
        QVERIFY(!copy.ytdlp);
        // The original keeps its members: nested values are never shared mutably.
        QCOMPARE(app.ytdlp->latestVersion, QStringLiteral("a"));
        QCOMPARE(app.ffmpeg->latestVersion, QStringLiteral("b"));
    }

    void textForm() {
        UpdateInfo tool;
        tool.needUpdate = true;
        tool.latestVersion = QStringLiteral("6.0");
        tool.downloadUrl = QStringLiteral("https://h/f.zip");
        UpdateInfo app;
        app.latestVersion = QStringLiteral("1.2.0");
        app.releaseNotes = QStringLiteral("n");
        app.ffmpeg = tool;
        // Nested text is inserted without extra indentation, so the tool's fields and closing
        // brace line up with the outer ones. Empty strings leave nothing after the colon, an
        // absent tool prints null, and a tool with an empty digest gets no sha256 line.
        QCOMPARE(
            app.toString(),
            QStringLiteral("UpdateInfo{\n  needUpdate: false,\n  latestVersion: 1.2.0,\n"
                           "  downloadUrl: ,\n  releaseNotes: n,\n  ytdlp: null,\n"
                           "  ffmpeg: UpdateInfo{\n  needUpdate: true,\n  latestVersion: 6.0,\n"
                           "  downloadUrl: https://h/f.zip,\n  releaseNotes: ,\n"
                           "  ytdlp: null,\n  ffmpeg: null\n}\n}"));
    }
};

// The GUI-less main runs without a display. The .moc include must follow because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestUpdateInfo)
#include "test_update_info.moc"
