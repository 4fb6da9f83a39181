/*
 * Checks download options in three forms: enumerations with their value texts, the options object
 * itself, and the row they are saved in. Value texts are parsed back to the enumerations, set()
 * derives changed copies of an options object, and toSettingDownload and toSettingMapper carry the
 * options into a row and back. The table of fallbacks feeds hand-made rows to toSettingMapper,
 * while the last test sends whole option sets through both directions. The test methods share no
 * state, so each can run alone.
 */
#include "core/download/download_enums.h"
#include "core/download/download_options_mapper.h"

#include <QTest>

namespace {
// Takes the text of each enumerator in list order, so one comparison with a literal list covers
// spelling, order and count; an enumerator added to a list makes that comparison fail.
template <class E> QStringList valuesOf(const QList<E> &all) {
    QStringList texts;
    for (E e : all)
        texts.append(value(e));
    return texts;
}

// The parser is passed in as F because each enumeration has its own fromValue function. QCOMPARE
// returns from this helper only: a mismatch stops the loop here and marks the test as failed, yet
// the calling test method goes on with its next line.
template <class E, class F> void checkRoundTrip(const QList<E> &all, F fromValue) {
    for (E e : all)
        QCOMPARE(fromValue(value(e)), std::optional<E>(e));
}
} // namespace

class TestDownloadOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The value texts are persisted and go into command lines; their order is the form's order.
    void enumerationValuesAndTextForms() {
        QCOMPARE(valuesOf(allVideoSizes()),
                 QStringList({"144", "240", "360", "480", "720", "1080", "1440", "2160"}));
        QCOMPARE(valuesOf(allVideoFormats()), QStringList({"mp4", "webm", "mkv", "avi", "flv"}));
        QCOMPARE(valuesOf(allAudioFormats()), QStringList({"mp3", "m4a", "wav"}));
        QCOMPARE(valuesOf(allAudioBitrates()),
                 QStringList({"64k", "96k", "128k", "192k", "256k", "320k"}));

        // The text form joins the type name and the enumerator name, not the value: a64k gives
        // "AudioBitrate.a64k" although its value is "64k".
        QCOMPARE(textForm(VideoSize::v1080p), QStringLiteral("VideoSize.v1080p"));
        QCOMPARE(textForm(VideoFormat::webm), QStringLiteral("VideoFormat.webm"));
        QCOMPARE(textForm(AudioFormat::m4a), QStringLiteral("AudioFormat.m4a"));
        QCOMPARE(textForm(AudioBitrate::a64k), QStringLiteral("AudioBitrate.a64k"));
        QCOMPARE(name(VideoSize::v2160p), QStringLiteral("v2160p"));

        checkRoundTrip(allVideoSizes(), videoSizeFromValue);
        checkRoundTrip(allVideoFormats(), videoFormatFromValue);
        checkRoundTrip(allAudioFormats(), audioFormatFromValue);
        checkRoundTrip(allAudioBitrates(), audioBitrateFromValue);
        // Names and other spellings are not values.
        QCOMPARE(videoSizeFromValue("v1080p"), std::nullopt);
        // The match is on the whole text and its case: "1080" is the value, so "1080p" gives
        // nullopt, and "MP4" is refused where "mp4" is accepted.
        QCOMPARE(videoSizeFromValue("1080p"), std::nullopt);
        QCOMPARE(videoFormatFromValue("MP4"), std::nullopt);
        QCOMPARE(audioBitrateFromValue(""), std::nullopt);
    }

    void freshOptionsAndTheirDebugText() {
        const DownloadOptionsMapper fresh;
        QCOMPARE(fresh.toString(),
                 QStringLiteral("YtDlpConfig{ytUrl: , startTime: 00:00:00, endTime: 00:00:00, "
                                "dlVideo: true, dlAudio: false, dlThumbnail: false, dlSubtitles: "
                                "false, vSize: VideoSize.v720p, aBitrate: AudioBitrate.a128k, "
                                "vFormat: VideoFormat.mp4, aFormat: null}"));
        // toString() does not print these three flags, so the text comparison above would pass
        // whatever they hold; they need checks of their own.
        QVERIFY(fresh.useStartTime);
        QVERIFY(fresh.useEndTime);
        QVERIFY(!fresh.sponsorBlock);
        // Without a row the defaults apply, with 720p and mp4. That differs from a row whose texts
        // are not understood, which ends at 1080p and no format, as the fallback table shows.
        QCOMPARE(settingMapperFor(std::nullopt), fresh);
    }

    void setReplacesGivenFieldsAndKeepsFormatsExclusive() {
        const DownloadOptionsMapper start;
        // Fresh options hold mp4 and no audio format. Naming aFormat alone must clear vFormat, so
        // the two are not both filled afterwards.
        const DownloadOptionsMapper audio = start.set({.aFormat = AudioFormat::mp3});
        QCOMPARE(audio.vFormat, std::nullopt);
        QCOMPARE(audio.aFormat, AudioFormat::mp3);
        QCOMPARE(start.vFormat, VideoFormat::mp4); // the original is never changed

        // dlVideo is a separate switch from vFormat. A call that names neither format must leave
        // both as they were: mp3 stays, and the cleared video format does not come back as mp4.
        const DownloadOptionsMapper noVideo = audio.set({.dlVideo = false});
        QCOMPARE(noVideo.vFormat, std::nullopt);
        QCOMPARE(noVideo.aFormat, AudioFormat::mp3);
        QVERIFY(!noVideo.dlVideo);

        const DownloadOptionsMapper video = noVideo.set({.vFormat = VideoFormat::mkv});
        QCOMPARE(video.vFormat, VideoFormat::mkv);
        QCOMPARE(video.aFormat, std::nullopt);

        // These two flags are assigned on a copy and are not named in the set() call below, so
        // finding them true in the result shows that set() starts from the current object and not
        // from defaults.
        DownloadOptionsMapper carried = start;
        carried.dlThumbnail = true;
        carried.sponsorBlock = true;
        const DownloadOptionsMapper changed = carried.set({.ytUrl = "https://x",
                                                           .startTime = "00:01:00",
                                                           .endTime = "00:02:00",
                                                           .useStartTime = false,
                                                           .useEndTime = false,
                                                           .dlAudio = true,
                                                           .dlSubtitles = true,
                                                           .vSize = VideoSize::v144p,
                                                           .aBitrate = AudioBitrate::a320k});
        QCOMPARE(changed.toString(),
                 QStringLiteral("YtDlpConfig{ytUrl: https://x, startTime: 00:01:00, endTime: "
                                "00:02:00, dlVideo: true, dlAudio: true, dlThumbnail: true, "
                                "dlSubtitles: true, vSize: VideoSize.v144p, aBitrate: "
                                "AudioBitrate.a320k, vFormat: VideoFormat.mp4, aFormat: null}"));
        QVERIFY(!changed.useStartTime);
        QVERIFY(!changed.useEndTime);
        QVERIFY(changed.sponsorBlock);
    }

    // Qt Test calls this before rowConversionFallbacks, matched by the _data suffix, and runs that
    // method once per row. The values in a row must follow the column order and have exactly the
    // column types, which is why the optionals are spelled out.
    void rowConversionFallbacks_data() {
        QTest::addColumn<QString>("vSize");
        QTest::addColumn<QString>("aBitrate");
        QTest::addColumn<std::optional<QString>>("vFormat");
        QTest::addColumn<std::optional<QString>>("aFormat");
        QTest::addColumn<VideoSize>("expectedSize");
        QTest::addColumn<AudioBitrate>("expectedBitrate");
        QTest::addColumn<std::optional<VideoFormat>>("expectedVideo");
        QTest::addColumn<std::optional<AudioFormat>>("expectedAudio");

        using OS = std::optional<QString>;
        QTest::newRow("known values")
            << "1440"
            << "192k" << OS("webm") << OS() << VideoSize::v1440p << AudioBitrate::a192k
            << std::optional(VideoFormat::webm) << std::optional<AudioFormat>();
        // Each field falls back by itself: "999" becomes 1080p and "bogus" becomes 128k, while the
        // valid "m4a" in the same row is kept.
        QTest::newRow("unknown size and bit rate")
            << "999"
            << "bogus" << OS() << OS("m4a") << VideoSize::v1080p << AudioBitrate::a128k
            << std::optional<VideoFormat>() << std::optional(AudioFormat::m4a);
        QTest::newRow("empty texts as a fresh store reads them")
            << ""
            << "" << OS() << OS() << VideoSize::v1080p << AudioBitrate::a128k
            << std::optional<VideoFormat>() << std::optional<AudioFormat>();
        // A format has no default to fall back on. "MKV" fails on its case and "ogg" is not in the
        // audio list, so both end empty, while "720" and "64k" are still read.
        QTest::newRow("unknown formats give none")
            << "720"
            << "64k" << OS("MKV") << OS("ogg") << VideoSize::v720p << AudioBitrate::a64k
            << std::optional<VideoFormat>() << std::optional<AudioFormat>();
    }

    void rowConversionFallbacks() {
        QFETCH(QString, vSize);
        QFETCH(QString, aBitrate);
        QFETCH(std::optional<QString>, vFormat);
        QFETCH(std::optional<QString>, aFormat);
        // Only the four columns under test are filled. The times keep the row's own defaults,
        // which the last checks of this method rely on.
        SettingDownload row;
        row.vSize = vSize;
        row.aBitrate = aBitrate;
        row.vFormat = vFormat;
        row.aFormat = aFormat;
        const DownloadOptionsMapper options = toSettingMapper(row);
        QTEST(options.vSize, "expectedSize");
        QTEST(options.aBitrate, "expectedBitrate");
        QTEST(options.vFormat, "expectedVideo");
        QTEST(options.aFormat, "expectedAudio");
        // Missing times read as the start; the link is never taken from a row.
        QCOMPARE(options.startTime, QStringLiteral("00:00:00"));
        QCOMPARE(options.endTime, QStringLiteral("00:00:00"));
        QCOMPARE(options.ytUrl, QString());
    }

    void savedRowReadsBackAsTheSameOptions() {
        // Together with the two flags set below, every option except the link differs from its
        // default here. A field that is dropped on the way and read back as its default would
        // therefore break the comparison, which fresh options alone could not show.
        DownloadOptionsMapper audio = DownloadOptionsMapper{}.set({.startTime = "00:00:10",
                                                                   .endTime = "00:01:00",
                                                                   .useStartTime = false,
                                                                   .useEndTime = false,
                                                                   .dlVideo = false,
                                                                   .dlAudio = true,
                                                                   .dlSubtitles = true,
                                                                   .vSize = VideoSize::v2160p,
                                                                   .aBitrate = AudioBitrate::a96k,
                                                                   .aFormat = AudioFormat::wav});
        audio.dlThumbnail = true;
        audio.sponsorBlock = true;

        for (const DownloadOptionsMapper &options : {DownloadOptionsMapper{}, audio}) {
            const SettingDownload row = toSettingDownload(options);
            QCOMPARE(row.id, SettingDownload::kRowId);
            QCOMPARE(row.isDownloadYdl, std::optional(true));
            QCOMPARE(toSettingMapper(row), options);
        }
        // The row holds value texts, not enumerator names: v2160p is saved as "2160". Choosing wav
        // cleared vFormat, so that column is saved without a value instead of as mp4.
        const SettingDownload row = toSettingDownload(audio);
        QCOMPARE(row.vSize, QStringLiteral("2160"));
        QCOMPARE(row.aBitrate, QStringLiteral("96k"));
        QCOMPARE(row.vFormat, std::nullopt);
        QCOMPARE(row.aFormat, std::optional<QString>("wav"));

        // The link is not persisted.
        const DownloadOptionsMapper withLink = audio.set({.ytUrl = "https://example.test/v"});
        QCOMPARE(toSettingMapper(toSettingDownload(withLink)).ytUrl, QString());
    }
};

QTEST_GUILESS_MAIN(TestDownloadOptions)
#include "test_download_options.moc"
