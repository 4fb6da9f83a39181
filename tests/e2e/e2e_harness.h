/*
 * Drives one download job at a time and keeps what it reports. A test stores its options, adds a
 * record for a link, builds a runner from that record's id and awaits its run with the two
 * callbacks. These write each update back to the store and count errors, so the test can
 * afterwards compare the final record, the states passed on the way and the error log.
 */
#pragma once
// What the end-to-end tests of the download engine share: a library store, a download folder, a
// private owner of its jobs, and the local test site with one generated clip, all in temporary
// folders. The tools are the real yt-dlp and ffmpeg, found on PATH the way the platform layer finds
// them when none is installed in the resource directory.

#include "core/download/download_job.h"
#include "core/download/download_jobs.h"
#include "core/download/download_options_mapper.h"
#include "core/files/platform.h"
#include "core/library/library_store.h"
#include "support/environment.h"
#include "support/test_site.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Must outlive the jobs it makes: they hold the address of its `jobs`, and both callbacks capture
// `this`.
struct E2eLibrary {
    TestEnvironment env;
    QTemporaryDir dir;
    std::shared_ptr<LibraryStore> store;
    DownloadJobs jobs;
    QList<YdlFile> reports;
    int errorCalls = 0;

    // The database lies beside the download folder, not in it, so a listing of the folder shows
    // only what the jobs left there.
    E2eLibrary() {
        store =
            std::shared_ptr<LibraryStore>(LibraryStore::create(dir.filePath(QStringLiteral("db"))));
        QDir(dir.path()).mkpath(QStringLiteral("Reelvault"));
    }
    QString base() const { return dir.filePath(QStringLiteral("Reelvault")); }

    DownloadJob::Environment environment() {
        DownloadJob::Environment environment;
        environment.store = store;
        environment.jobs = &jobs;
        environment.resourceDirectory = env.resourceDirectory();
        return environment;
    }
    void setOptions(const DownloadOptionsMapper &options) {
        store->putSettingDownload(toSettingDownload(options));
    }
    // The id is read from `file` after the call, so this relies on updateFile writing the new
    // record's id into its argument.
    qint64 addRecord(const QUrl &url) {
        YdlFile file;
        file.url = url.toString();
        store->updateFile(file);
        return file.id;
    }
    // The record must exist already, because the lookup is dereferenced unchecked.
    std::shared_ptr<DownloadJob> runner(qint64 id, const DownloadOptionsMapper &options) {
        return std::make_shared<DownloadJob>(id, options, store->getFile(id)->url, base(),
                                             environment());
    }
    // Keeps every report in order, since the stored record shows only the latest state.
    DownloadJob::UpdateCallback onUpdate() {
        return [this](YdlFile file) {
            store->updateFile(file);
            reports.append(file);
        };
    }
    DownloadJob::ErrorCallback onError() {
        return [this] { ++errorCalls; };
    }
    // An unknown id gives a default record, so a test fails on its comparisons instead of reading
    // an empty optional.
    YdlFile record(qint64 id) const { return store->getFile(id).value_or(YdlFile{}); }
    // A log that cannot be opened, such as one never written, reads as empty, which tests take as
    // no errors logged.
    QString errorLog() const {
        QFile f(env.resourceDirectory() + QLatin1Char('/') +
                DownloadJob::errorLogFileName(QDate::currentDate()));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

inline DownloadOptionsMapper videoOptions(VideoFormat format = VideoFormat::mp4,
                                          VideoSize size = VideoSize::v1080p) {
    return DownloadOptionsMapper{}.set(
        {.dlVideo = true, .dlAudio = false, .vSize = size, .vFormat = format});
}

inline DownloadOptionsMapper audioOptions(AudioFormat format = AudioFormat::mp3,
                                          AudioBitrate bitrate = AudioBitrate::a192k) {
    return DownloadOptionsMapper{}.set(
        {.dlVideo = false, .dlAudio = true, .aBitrate = bitrate, .aFormat = format});
}

// Each flag is true just when its time is zero: 00:00:02 to 00:00:05 leaves both false, while a
// start of 00:00:00 sets the first.
inline DownloadOptionsMapper cutOptions(DownloadOptionsMapper options, const QString &start,
                                        const QString &end) {
    return options.set({.startTime = start,
                        .endTime = end,
                        .useStartTime = start == QLatin1String("00:00:00"),
                        .useEndTime = end == QLatin1String("00:00:00")});
}

#define E2E_REQUIRE_TOOLS()                                                                        \
    REELVAULT_REQUIRE(realToolsAvailable(),                                                        \
                      "yt-dlp, ffmpeg and ffprobe must be installed for end-to-end tests")
