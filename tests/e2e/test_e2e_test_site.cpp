// The local test site behaves like a real site for yt-dlp: a page gives an info JSON with title,
// duration and thumbnail, and a feed is listed as a playlist. Other end-to-end tests build on it.

#include "e2e_harness.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {
// Runs yt-dlp in `dir` with `args` while the event loop keeps serving the site.
bool runYtDlp(const QString &dir, const QStringList &args, QByteArray *output = nullptr) {
    QProcess process;
    process.setWorkingDirectory(dir);
    // With the null device as standard input, a yt-dlp that asks for input reads end of file at
    // once and does not wait for an answer.
    process.setStandardInputFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A program that cannot be started reports errorOccurred and not finished, so either signal
    // has to end the loop.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    process.start(platform::ytDlpPath(), args);
    loop.exec();
    if (process.exitCode() != 0)
        qWarning().noquote() << process.readAllStandardError();
    if (output)
        *output = process.readAllStandardOutput();
    // An exit code means something only after a normal exit, so a crash is ruled out separately.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A file that cannot be opened, or that holds no JSON object, gives an empty object; the caller's
// comparisons then fail on the absent values.
QJsonObject readJson(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}
} // namespace

class TestE2eTestSite : public QObject {
    Q_OBJECT
    TestSite m_site;
    QString m_clip;

private Q_SLOTS:
    void initTestCase() {
        E2E_REQUIRE_TOOLS();
        QVERIFY(m_site.start());
        // One clip serves both tests. If it cannot be made, the failed check here keeps the tests
        // from running.
        m_clip = m_site.addClip(QStringLiteral("clip.mp4"), {.seconds = 2});
        QVERIFY(!m_clip.isEmpty());
    }

    void pageGivesTitleDurationAndThumbnail() {
        QTemporaryDir dir;
        // Quotes, angle brackets and the ampersand are special in HTML or JSON, so the exact
        // comparison below shows whether the title came through both unchanged.
        const QString title = QStringLiteral(R"(Quotes "and" <tags> & more)");
        const QUrl page = m_site.addVideoPage(QStringLiteral("meta"),
                                              {.title = title, .mediaPath = m_clip, .seconds = 2});
        // The media is left alone and only the metadata is written. The output template fixes the
        // base name, so the JSON lands in meta.info.json.
        QVERIFY(runYtDlp(dir.path(),
                         {QStringLiteral("--skip-download"), QStringLiteral("--write-info-json"),
                          page.toString(), QStringLiteral("-o"), QStringLiteral("meta.%(ext)s")}));
        const QJsonObject info = readJson(dir.filePath(QStringLiteral("meta.info.json")));
        QCOMPARE(info.value(QStringLiteral("title")).toString(), title);
        QCOMPARE(info.value(QStringLiteral("duration")).toDouble(), 2.0);
        // The prefix ends at the colon before the port, so the check holds for whatever port and
        // path the site uses.
        QVERIFY(info.value(QStringLiteral("thumbnail"))
                    .toString()
                    .startsWith(QStringLiteral("http://127.0.0.1:")));
    }

    void feedIsListedAsPlaylist() {
        QTemporaryDir dir;
        const QUrl first = m_site.addVideoPage(
            QStringLiteral("p1"), {.title = QStringLiteral("First"), .mediaPath = m_clip});
        const QUrl second = m_site.addVideoPage(
            QStringLiteral("p2"), {.title = QStringLiteral("Second"), .mediaPath = m_clip});
        const QUrl feed = m_site.addPlaylistFeed(
            QStringLiteral("mix"), QStringLiteral("My mix"),
            {{QStringLiteral("First"), first}, {QStringLiteral("Second"), second}});
        QVERIFY(feed.query().contains(QStringLiteral("list")));
        // Listed the way a playlist is: flat, as one JSON document.
        QByteArray json;
        // -J prints the whole playlist to standard output, which is why the output is captured
        // here. With --flat-playlist the entries are listed without visiting each video page.
        QVERIFY(runYtDlp(dir.path(),
                         {QStringLiteral("--flat-playlist"), QStringLiteral("-J"), feed.toString()},
                         &json));
        const QJsonObject list = QJsonDocument::fromJson(json).object();
        QCOMPARE(list.value(QStringLiteral("title")).toString(), QStringLiteral("My mix"));
        const QJsonArray entries = list.value(QStringLiteral("entries")).toArray();
        QCOMPARE(entries.size(), 2);
        // Checking the first entry by its address and the second by its title also pins the order
        // of the feed.
        QCOMPARE(entries.at(0).toObject().value(QStringLiteral("url")).toString(),
                 first.toString());
        QCOMPARE(entries.at(1).toObject().value(QStringLiteral("title")).toString(),
                 QStringLiteral("Second"));
    }
};

QTEST_GUILESS_MAIN(TestE2eTestSite)
#include "test_e2e_test_site.moc"
