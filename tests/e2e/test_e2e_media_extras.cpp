// What a download carries besides the media, end to end with the real yt-dlp and ffmpeg: the
// subtitles of a page (its <track>) embedded into the video or kept beside it, the video's own
// subtitle track and chapters kept through the cut step, and the cover and tags of an MP3 and an
// M4A, all read back with ffprobe.

#include "core/files/file_service.h"
#include "e2e_harness.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

// Two data-driven tests each run one real job per row and judge the finished file, not the job's
// own report. Before them initTestCase builds the media with ffmpeg, publishes it on the local
// site and leaves the two page addresses in members that the tests only read. Each row then makes
// its own E2eLibrary, runJob takes a page through to the end of its job, and the stored record
// gives the path that probe turns into JSON. The metatype declarations let the two enums travel
// through QTest data columns.
Q_DECLARE_METATYPE(SubtitleMode)
Q_DECLARE_METATYPE(AudioFormat)

namespace {

// Any failure gives an empty object, so a broken or missing file shows up in the callers as absent
// streams and tags, not as an ffprobe error.
QJsonObject probe(const QString &file) {
    QProcess ffprobe;
    ffprobe.setStandardInputFile(QProcess::nullDevice());
    ffprobe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                  {"-v", "error", "-print_format", "json", "-show_streams", "-show_chapters",
                   "-show_format", file});
    // The wait is also false when the process never started. The exit code is needed besides,
    // because ffprobe ends normally, with a non-zero code, on a file it can't read.
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

// Keeps the order of the file, which the language comparison relies on. Without a "streams" entry
// the result is an empty array.
QJsonArray streamsOf(const QJsonObject &info, const QString &type) {
    QJsonArray out;
    for (const QJsonValue &stream : info.value("streams").toArray())
        if (stream.toObject().value("codec_type").toString() == type)
            out.append(stream);
    return out;
}

bool runFfmpeg(const QStringList &args) {
    QProcess ffmpeg;
    // ffmpeg reads keyboard commands from its standard input while it works; the null device keeps
    // it from touching the input of the test run.
    ffmpeg.setStandardInputFile(QProcess::nullDevice());
    ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")), args);
    const bool ok = ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
    if (!ok)
        qWarning().noquote() << ffmpeg.readAllStandardError();
    return ok;
}

} // namespace

class TestE2eMediaExtras : public QObject {
    Q_OBJECT

    TestSite m_site;
    QUrl m_subtitledPage; // <video> with a <track>; its file has a track and chapters itself
    QUrl m_songPage;      // JSON-LD with a 320x180 JPEG thumbnail and a date

    // Returns the id however the job ended, so callers have to check the stored status themselves.
    // The same options go to the library and to the runner.
    qint64 runJob(E2eLibrary &library, const QUrl &url, const DownloadOptionsMapper &options) {
        library.setOptions(options);
        const qint64 id = library.addRecord(url);
        auto runner = library.runner(id, options);
        const std::exception_ptr thrown =
            waitForTask(runner->run(library.onUpdate(), library.onError()));
        // Only a warning: QVERIFY leaves with a bare return, which a function returning a value
        // can't use.
        if (thrown)
            qWarning() << "run threw" << exceptionMessage(thrown);
        return id;
    }

private Q_SLOTS:
    void initTestCase() {
        E2E_REQUIRE_TOOLS();
        QVERIFY(m_site.start());
        // Six seconds is the length that the last chapter's END and the song page's PT6S agree
        // with. The returned string is a path on the site; clipFile turns it into the file on
        // disk.
        const QString plain = m_site.addClip(QStringLiteral("plain.mp4"), {.seconds = 6});
        QVERIFY(!plain.isEmpty());
        const QDir dir(m_site.mediaDirectory());
        // The served video: a German subtitle track of its own and three chapters.
        QFile vtt(dir.filePath("inside.vtt"));
        QVERIFY(vtt.open(QIODevice::WriteOnly));
        vtt.write("WEBVTT\n\n00:00:00.000 --> 00:00:05.000\nIm Film\n");
        // Closing writes out the buffered text before ffmpeg opens the file by name.
        vtt.close();
        QFile chapters(dir.filePath("chapters.txt"));
        QVERIFY(chapters.open(QIODevice::WriteOnly));
        // With a time base of 1/1000 the numbers are milliseconds, so chapter Two runs from second
        // 2 to second 4.
        chapters.write(";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=2000\ntitle=One\n"
                       "[CHAPTER]\nTIMEBASE=1/1000\nSTART=2000\nEND=4000\ntitle=Two\n"
                       "[CHAPTER]\nTIMEBASE=1/1000\nSTART=4000\nEND=6000\ntitle=Three\n");
        chapters.close();
        // Inputs count from 0 in the order given: the clip, the subtitles, the chapters. The later
        // -c:s overrides -c copy for the subtitles alone, since MP4 takes them as mov_text and not
        // as WebVTT. The language tag is what the tests later find as "deu".
        QVERIFY(runFfmpeg({"-v",
                           "error",
                           "-y",
                           "-i",
                           m_site.clipFile(plain),
                           "-i",
                           vtt.fileName(),
                           "-i",
                           chapters.fileName(),
                           "-map",
                           "0",
                           "-map",
                           "1",
                           "-map_chapters",
                           "2",
                           "-c",
                           "copy",
                           "-c:s",
                           "mov_text",
                           "-metadata:s:s:0",
                           "language=deu",
                           dir.filePath("subtitled.mp4")}));
        m_site.server().addFile("/media/subtitled.mp4", dir.filePath("subtitled.mp4"), "video/mp4");
        m_site.server().addContent("/subs/en.vtt",
                                   "WEBVTT\n\n00:00:00.000 --> 00:00:05.000\nHello from the page\n",
                                   "text/vtt");
        // The src values must match the two paths registered above. The srclang is the code a job
        // asks for and the one in the name of a file kept beside the video.
        m_site.server().addContent(
            "/watch/subtitled",
            "<!DOCTYPE html><html><head><title>Subtitled clip</title></head><body>"
            "<video src=\"/media/subtitled.mp4\"><track kind=\"subtitles\" srclang=\"en\" "
            "label=\"English\" src=\"/subs/en.vtt\"></video></body></html>",
            "text/html; charset=utf-8");
        m_subtitledPage = m_site.server().url("/watch/subtitled");

        // A wide thumbnail: the music cover is its middle square.
        QVERIFY(runFfmpeg({"-v", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=320x180",
                           "-frames:v", "1", dir.filePath("thumb.jpg")}));
        m_site.server().addFile("/thumb/song.jpg", dir.filePath("thumb.jpg"), "image/jpeg");
        const QJsonObject object{
            {"@context", "https://schema.org"},
            {"@type", "VideoObject"},
            {"name", "Harbour Song"},
            {"duration", "PT6S"},
            {"uploadDate", "2024-03-05"},
            {"thumbnailUrl", m_site.server().url("/thumb/song.jpg").toString()},
            {"contentUrl", m_site.server().url(plain).toString()}};
        m_site.server().addContent("/watch/song",
                                   "<!DOCTYPE html><html><head><title>Harbour Song</title><script "
                                   "type=\"application/ld+json\">" +
                                       QJsonDocument(object).toJson(QJsonDocument::Compact) +
                                       "</script></head><body></body></html>",
                                   "text/html; charset=utf-8");
        m_songPage = m_site.server().url("/watch/song");
    }

    // Chosen subtitles go into the file or beside it; the file's own track and chapters stay
    // through the cut step either way (without a choice, too).
    void subtitlesIntoOrBesideTheVideo_data() {
        // The languages are the page's codes, while trackLanguages holds what ffprobe reports from
        // the MP4, where "en" has become the three-letter "eng".
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<SubtitleMode>("mode");
        QTest::addColumn<QStringList>("trackLanguages");
        QTest::addColumn<bool>("beside");
        // Embedding puts the chosen subtitles in place of the file's own ones.
        QTest::newRow("embedded") << QStringList{"en"} << SubtitleMode::embed << QStringList{"eng"}
                                  << false;
        QTest::newRow("beside") << QStringList{"en"} << SubtitleMode::beside << QStringList{"deu"}
                                << true;
        // The mode is embed here too, but with no language chosen the file's own track must
        // survive.
        QTest::newRow("none chosen")
            << QStringList{} << SubtitleMode::embed << QStringList{"deu"} << false;
    }

    void subtitlesIntoOrBesideTheVideo() {
        QFETCH(QStringList, languages);
        QFETCH(SubtitleMode, mode);
        QFETCH(QStringList, trackLanguages);
        QFETCH(bool, beside);
        E2eLibrary library;
        const qint64 id =
            runJob(library, m_subtitledPage,
                   videoOptions().set({.subtitleLanguages = languages, .subtitleMode = mode}));
        const YdlFile done = library.record(id);
        QCOMPARE(done.status, qint64(DownloadStatus::successful));

        const QJsonObject info = probe(done.path);
        QStringList found;
        for (const QJsonValue &stream : streamsOf(info, "subtitle"))
            found.append(stream["tags"]["language"].toString());
        // Compares the whole list, so "eng" alone also proves that the German track is gone. A
        // track without a language tag would add an empty string and fail.
        QCOMPARE(found, trackLanguages);
        QCOMPARE(info.value("chapters").toArray().size(), 3);
        QCOMPARE(info["chapters"][1]["tags"]["title"].toString(), QStringLiteral("Two"));

        const QStringList files = FileService::subtitleFilesOf(done.subtitleFiles);
        if (!beside) {
            QVERIFY(files.isEmpty());
            return;
        }
        // completeBaseName drops only the last suffix: "v1.2.mp4" gives "v1.2.en.vtt", where
        // baseName would give "v1.en.vtt".
        const QString expected = QFileInfo(done.path).dir().filePath(
            QFileInfo(done.path).completeBaseName() + QStringLiteral(".en.vtt"));
        QCOMPARE(files, QStringList{expected});
        QFile vtt(expected);
        QVERIFY(vtt.open(QIODevice::ReadOnly));
        QVERIFY(vtt.readAll().contains("Hello from the page"));
        // Windows refuses to delete a file that is still open.
        vtt.close();
        // Deleting the item removes them with it; a name another item could own stays.
        QFile other(library.base() + QStringLiteral("/Another.en.vtt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        // Both paths are named in the list, so only the comparison with the video's name can spare
        // the second one.
        const QString named = QString::fromUtf8(
            QJsonDocument(QJsonArray{expected, other.fileName()}).toJson(QJsonDocument::Compact));
        QVERIFY(FileService::deleteSubtitleFiles(done.path, named));
        QVERIFY(!QFileInfo::exists(expected));
        QVERIFY(QFileInfo::exists(other.fileName()));
    }

    // Music gets the thumbnail as a square cover and the title and date as tags.
    void audioCoverAndTags_data() {
        QTest::addColumn<AudioFormat>("format");
        QTest::newRow("mp3") << AudioFormat::mp3;
        QTest::newRow("m4a") << AudioFormat::m4a;
    }

    void audioCoverAndTags() {
        QFETCH(AudioFormat, format);
        E2eLibrary library;
        const qint64 id = runJob(library, m_songPage, audioOptions(format));
        const YdlFile done = library.record(id);
        QCOMPARE(done.status, qint64(DownloadStatus::successful));
        QVERIFY(done.path.endsWith(QLatin1Char('.') + value(format)));

        const QJsonObject info = probe(done.path);
        // ffprobe lists an attached cover as a video stream, so a music file with one cover has
        // exactly one.
        const QJsonArray pictures = streamsOf(info, "video");
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures[0]["disposition"]["attached_pic"].toInt(), 1);
        // The largest square in a 320x180 picture has sides of 180; an uncropped cover would still
        // be 320 wide.
        QCOMPARE(pictures[0]["width"].toInt(), 180);
        QCOMPARE(pictures[0]["height"].toInt(), 180);
        const QJsonObject tags = info["format"]["tags"].toObject();
        QCOMPARE(tags.value("title").toString(), QStringLiteral("Harbour Song"));
        // Only the year is compared, which accepts both 20240305 and 2024-03-05.
        QVERIFY2(tags.value("date").toString().startsWith(QLatin1String("2024")),
                 qPrintable(QJsonDocument(tags).toJson()));
    }
};

QTEST_GUILESS_MAIN(TestE2eMediaExtras)
#include "test_e2e_media_extras.moc"
