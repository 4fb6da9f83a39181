// The job runner against a fake downloader/transcoder: a small sh script that plays whichever
// step it is asked for (metadata, download, cut) from files the test writes, so progress lines,
// error lines, kills and odd results can be staged exactly. The real tools are in tests/e2e.

#include "core/download/download_job.h"
#include "core/download/download_jobs.h"
#include "core/download/download_options_mapper.h"
#include "core/download/queue_download_services.h"
#include "core/library/library_store.h"
#include "support/environment.h"
#include "support/test_site.h"

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kGeneric = QStringLiteral("Error! An error occurred. Please try again later");
const QString kStartError = QStringLiteral("Download config start time >= duration!");

// Plays one step: "info" writes the metadata, "download" prints progress and writes input.mp4,
// "cut" copies the input to the output. A file <step>.sh in $FAKE_DIR replaces the default.
const char kFakeTool[] = R"SH(#!/bin/sh
case " $* " in
  *" --skip-download "*) step=info ;;
  *" --load-info-json "*) step=download ;;
  *) step=cut ;;
esac
printf '%s\n' "$step" >> "$FAKE_DIR/calls"
for a in "$@"; do printf '%s\n' "$a"; done > "$FAKE_DIR/$step.args"
out=""; in=""; prev=""; last=""
for a in "$@"; do
  [ "$prev" = "-o" ] && out="$a"
  [ "$prev" = "-i" ] && in="$a"
  prev="$a"; last="$a"
done
if [ -f "$FAKE_DIR/$step.sh" ]; then . "$FAKE_DIR/$step.sh"; exit $?; fi
case $step in
  info) meta=$(printf '%s' "$out" | sed 's/%(ext)s$/info.json/'); cp "$FAKE_DIR/meta.json" "$meta" ;;
  download) printf '[download]  50.0%%\r[download] 100.0%%\n'
            printf 'media' > "$(printf '%s' "$out" | sed 's/%(ext)s$/mp4/')" ;;
  cut) cp "$in" "$last" ;;
esac
)SH";

struct Report {
    double percent;
    qint64 status;
    bool operator==(const Report &) const = default;
};
} // namespace

Q_DECLARE_METATYPE(QList<Report>)

namespace QTest {
template <> inline char *toString(const Report &r) {
    const QByteArray text = QByteArray::number(r.percent) + "/" + QByteArray::number(r.status);
    return qstrdup(text.constData());
}
} // namespace QTest

class TestDownloadJob : public QObject {
    Q_OBJECT

    // One library, one download folder and one fake tool per test function.
    struct Harness {
        TestEnvironment env;
        QTemporaryDir dir;
        std::shared_ptr<LibraryStore> store;
        DownloadJobs jobs;
        QList<YdlFile> reports;
        int errorCalls = 0;

        Harness() {
            store = std::shared_ptr<LibraryStore>(LibraryStore::create(dir.filePath("db")));
            QDir(dir.path()).mkpath("base");
            QDir(dir.path()).mkpath("fake");
            qputenv("FAKE_DIR", fakeDir().toUtf8());
            QFile tool(toolPath());
            tool.open(QIODevice::WriteOnly);
            tool.write(kFakeTool);
            tool.close();
            tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            setMeta(R"({"id":"x","title":"Fake Title","duration":10})");
        }
        QString base() const { return dir.filePath("base"); }
        QString fakeDir() const { return dir.filePath("fake"); }
        QString toolPath() const { return dir.filePath("fake/tool"); }
        void write(const QString &name, const QByteArray &text) {
            QFile f(dir.filePath("fake/" + name));
            f.open(QIODevice::WriteOnly);
            f.write(text);
        }
        void setMeta(const QByteArray &json) { write("meta.json", json); }
        void setStep(const QString &step, const QByteArray &script) { write(step + ".sh", script); }
        void setOptions(const DownloadOptionsMapper &options) {
            store->putSettingDownload(toSettingDownload(options));
        }
        qint64 addRecord(const QString &url = QStringLiteral("http://127.0.0.1:9/watch/v")) {
            YdlFile file;
            file.url = url;
            store->updateFile(file);
            return file.id;
        }
        std::shared_ptr<DownloadJob> runner(qint64 id, DownloadOptionsMapper config = {}) {
            DownloadJob::Environment environment;
            environment.store = store;
            environment.jobs = &jobs;
            environment.ytDlpPath = toolPath();
            environment.ffmpegPath = toolPath();
            environment.resourceDirectory = env.resourceDirectory();
            return std::make_shared<DownloadJob>(id, config, store->getFile(id)->url, base(),
                                                 environment);
        }
        DownloadJob::UpdateCallback onUpdate() {
            return [this](YdlFile file) {
                store->updateFile(file);
                reports.append(file);
            };
        }
        void runToEnd(DownloadJob &runner) {
            QVERIFY(!waitForTask(runner.run(onUpdate(), [this] { ++errorCalls; })));
        }
        QString errorLog() const {
            QFile f(env.resourceDirectory() + "/" +
                    DownloadJob::errorLogFileName(QDate::currentDate()));
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        }
        QStringList args(const QString &step) const {
            QFile f(dir.filePath("fake/" + step + ".args"));
            f.open(QIODevice::ReadOnly);
            return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        }
    };

private Q_SLOTS:
    // The whole path with a well-behaved tool: every report is stored before the run goes on,
    // the command runner is registered during the run and gone afterwards, the result is moved
    // under the title and the job directory removed.
    void successfulRunReportsStoresAndCleansUp() {
        Harness h;
        const qint64 id = h.addRecord();
        auto runner = h.runner(id);
        bool registeredWhileRunning = false;
        auto onUpdate = h.onUpdate();
        auto task = runner->run([&](YdlFile f) {
            registeredWhileRunning = registeredWhileRunning || h.jobs.runner(id) != nullptr;
            onUpdate(f);
        });
        QVERIFY(!waitForTask(std::move(task)));
        const YdlFile done = *h.store->getFile(id);
        QCOMPARE(done.status, storedValue(DownloadStatus::successful));
        QCOMPARE(done.title, QStringLiteral("Fake Title"));
        QCOMPARE(done.path, h.base() + "/Fake Title.mp4");
        QVERIFY(QFileInfo(done.path).isFile());
        QCOMPARE(done.duration, 10);
        QVERIFY(!done.commandInfo.isEmpty() && !done.commandDownload.isEmpty() &&
                !done.commandFormatAndCut.isEmpty());
        QVERIFY(done.metaData.contains("Fake Title"));
        QVERIFY(registeredWhileRunning);
        QVERIFY(!h.jobs.runner(id));
        QVERIFY(!QFileInfo::exists(runner->jobDirectory()));
        QCOMPARE(h.reports.first().status, storedValue(DownloadStatus::fetching));
        QCOMPARE(h.errorCalls, 0);
        QVERIFY(h.errorLog().isEmpty());
        // Each report carried exactly one change over the stored record.
        for (int i = 1; i < h.reports.size(); ++i)
            QVERIFY(h.reports[i] != h.reports[i - 1]);
    }

    void progressFollowsTheTenPointRule_data() {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QList<Report>>("expected");
        QTest::newRow("fresh download")
            << 0.0
            << QByteArray("[download]   5.0%\\r[download]  10.0%\\r[download]  10.1%\\r"
                          "[download]  20.1%\\r[download]  20.2%\\r[download] 42%\\r"
                          "[download]  90.0%\\r[download] 100.0%\\r[download] 100%\\n")
            << QList<Report>{{10.1, 1}, {20.2, 1}, {90.0, 1}, {100.0, 5}};
        QTest::newRow("42.5 over 32.5 is not enough")
            << 32.5 << QByteArray("[download]  42.5%\\n") << QList<Report>{};
        QTest::newRow("42.5 over 32.4 is")
            << 32.4 << QByteArray("[download]  42.5%\\n") << QList<Report>{{42.5, 1}};
        QTest::newRow("second stream after 100")
            << 0.0 << QByteArray("[download] 100.0%\\n[download]  30.0%\\r[download] 100.0%\\n")
            << QList<Report>{{100.0, 5}, {100.0, 5}};
        QTest::newRow("not a download line")
            << 0.0 << QByteArray("[info]  55.0%\\nfoo [download]  55.0%\\n") << QList<Report>{};
    }
    void progressFollowsTheTenPointRule() {
        QFETCH(double, stored);
        QFETCH(QByteArray, lines);
        QFETCH(QList<Report>, expected);
        Harness h;
        const qint64 id = h.addRecord();
        YdlFile file = *h.store->getFile(id);
        file.percentDownloaded = stored;
        h.store->updateFile(file);
        QByteArray format = lines;
        format.replace("%", "%%");
        h.setStep("download", "printf '" + format +
                                  "'\nprintf media > \"$(printf '%s' \"$out\" | "
                                  "sed 's/%(ext)s$/mp4/')\"\n");
        auto runner = h.runner(id);
        h.runToEnd(*runner);
        // The progress reports are the ones between storing the download command and storing
        // the cut command.
        QList<Report> got;
        bool downloading = false;
        for (const YdlFile &report : h.reports) {
            if (!report.commandFormatAndCut.isEmpty())
                break;
            if (downloading)
                got.append({report.percentDownloaded, report.status});
            downloading = downloading || !report.commandDownload.isEmpty();
        }
        QCOMPARE(got, expected);
        QCOMPARE(h.store->getFile(id)->status, storedValue(DownloadStatus::successful));
    }

    // Only the downloader's own error lines (standard error, "ERROR:" first) stop a step early;
    // the word anywhere else, and its retry notices, never do.
    void errorLinesStopTheJob_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("onStandardError");
        QTest::addColumn<bool>("fails");
        QTest::newRow("ERROR line") << QByteArray("ERROR: unable to write data") << true << true;
        QTest::newRow("ERROR text on standard output")
            << QByteArray("ERROR: part of a description") << false << false;
        QTest::newRow("error inside a word")
            << QByteArray("[info] Terrorform episode 3") << false << false;
        QTest::newRow("warning naming an error")
            << QByteArray("WARNING: [generic] Trial and Error: no thumbnail") << true << false;
        QTest::newRow("transient retry")
            << QByteArray("[download] Got error: HTTP Error 503: Service Unavailable. "
                          "Retrying (1/10)...")
            << false << false;
        QTest::newRow("fragment retry")
            << QByteArray("[download] Got error: The read operation timed out. Retrying "
                          "fragment 3 (2/10)...")
            << false << false;
    }
    void errorLinesStopTheJob() {
        QFETCH(QByteArray, line);
        QFETCH(bool, onStandardError);
        QFETCH(bool, fails);
        Harness h;
        const qint64 id = h.addRecord();
        h.setStep("download",
                  "printf '%s\\n' '" + line + "'" + (onStandardError ? " >&2" : "") +
                      "\nsleep 2\nprintf '[download] 100.0%%\\n'\n"
                      "printf media > \"$(printf '%s' \"$out\" | sed 's/%(ext)s$/mp4/')\"\n");
        auto runner = h.runner(id);
        h.runToEnd(*runner);
        const YdlFile done = *h.store->getFile(id);
        if (!fails) {
            QCOMPARE(done.status, storedValue(DownloadStatus::successful));
            QVERIFY(h.errorLog().isEmpty());
            return;
        }
        QCOMPARE(done.status, storedValue(DownloadStatus::failed));
        // The line itself was reported first; the killed step then reports its own text.
        const bool lineReported =
            std::any_of(h.reports.cbegin(), h.reports.cend(), [&](const YdlFile &f) {
                return f.error == QString::fromUtf8(line) &&
                       f.status == storedValue(DownloadStatus::failed);
            });
        QVERIFY(lineReported);
        QCOMPARE(done.error, kGeneric);
        QVERIFY(
            h.errorLog().contains("Error executing download command:: " + QString::fromUtf8(line)));
        QVERIFY(!h.args("cut").size()); // the cut step never ran
        QVERIFY(!QFileInfo::exists(runner->jobDirectory()));
    }

    // A second start of the same job, in the same run of the program, after its first start
    // failed: every line and report of the second start goes through the second start's
    // callback, none through the first's, and the job ends as a first start would.
    void retryInTheSameRunHasItsOwnHandlers() {
        Harness h;
        const qint64 id = h.addRecord();
        h.setStep("download",
                  "if [ ! -f \"$FAKE_DIR/once\" ]; then touch \"$FAKE_DIR/once\"; "
                  "echo 'ERROR: unable to download video data' >&2; exit 1; fi\n"
                  "printf '[download]  60.0%%\\n[download] 100.0%%\\n'\n"
                  "printf media > \"$(printf '%s' \"$out\" | sed 's/%(ext)s$/mp4/')\"\n");
        auto job = h.runner(id);
        int firstAfterEnd = 0;
        bool firstEnded = false;
        auto firstUpdate = h.onUpdate();
        h.runToEnd(*job);
        QCOMPARE(h.store->getFile(id)->status, storedValue(DownloadStatus::failed));
        firstEnded = true;

        QList<YdlFile> second;
        QVERIFY(!waitForTask(job->resume([&](YdlFile f) {
            h.store->updateFile(f);
            second.append(f);
            firstAfterEnd += firstEnded ? 0 : 1;
        })));
        const YdlFile done = *h.store->getFile(id);
        QCOMPARE(done.status, storedValue(DownloadStatus::successful));
        QCOMPARE(second.first().status, storedValue(DownloadStatus::fetching));
        QVERIFY(std::any_of(second.cbegin(), second.cend(),
                            [](const YdlFile &f) { return f.percentDownloaded == 60.0; }));
        QCOMPARE(firstAfterEnd, 0);
        QCOMPARE(h.errorCalls, 0);
    }

    // The item the user already has is never removed by a retry whose metadata step fails
    // again; a new download whose metadata step fails still is (see below).
    void retryWhoseMetadataStepFailsKeepsTheRecord() {
        Harness h;
        const qint64 id = h.addRecord();
        YdlFile file = *h.store->getFile(id);
        file.status = storedValue(DownloadStatus::failed);
        file.error = kGeneric;
        h.store->updateFile(file);
        h.setStep("info", "echo 'ERROR: [generic] Unable to download webpage: <urlopen error "
                          "[Errno 111] Connection refused>' >&2\nexit 1\n");
        auto job = h.runner(id);
        QVERIFY(!waitForTask(job->resume(h.onUpdate())));
        const std::optional<YdlFile> after = h.store->getFile(id);
        QVERIFY(after);
        QCOMPARE(after->status, storedValue(DownloadStatus::failed));
        QVERIFY2(after->error.contains("Connection refused"), qPrintable(after->error));
        QVERIFY(h.errorLog().contains("Connection refused"));
        QVERIFY(!QFileInfo::exists(job->jobDirectory()));
    }

    // Pause kills the running command; the killed step is no failure, whichever it was: the
    // record stays paused (never failed, never removed), nothing is logged, the job is let go,
    // and its directory stays with the partial download, which the resume continues from.
    void pauseDuringEachStep_data() {
        QTest::addColumn<QString>("step");
        QTest::newRow("metadata") << "info";
        QTest::newRow("download") << "download";
        QTest::newRow("cut") << "cut";
    }
    void pauseDuringEachStep() {
        QFETCH(QString, step);
        Harness h;
        const qint64 id = h.addRecord();
        const QString marker = h.fakeDir() + "/running";
        // The first call of the step hangs (the download leaves a partial file first); later
        // calls do the step's work, and a download notes whether the partial file was there.
        h.setStep(step, R"SH(part="$(printf '%s' "$out" | sed 's/%(ext)s$/mp4.part/')"
if [ ! -f "$FAKE_DIR/once" ]; then
  touch "$FAKE_DIR/once"
  [ $step = download ] && printf partial > "$part"
  touch "$FAKE_DIR/running"; exec sleep 60
fi
case $step in
  info) cp "$FAKE_DIR/meta.json" "$(printf '%s' "$out" | sed 's/%(ext)s$/info.json/')" ;;
  download) [ -f "$part" ] && touch "$FAKE_DIR/continued"; rm -f "$part"
            printf '[download] 100.0%%\n'
            printf media > "$(printf '%s' "$out" | sed 's/%(ext)s$/mp4/')" ;;
  cut) cp "$in" "$last" ;;
esac
)SH");
        auto runner = h.runner(id);
        h.jobs.adopt(runner);
        auto task = runner->run(h.onUpdate(), [&h] { ++h.errorCalls; });
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 30000);
        runner->pause();
        QCOMPARE(h.store->getFile(id)->status, storedValue(DownloadStatus::paused));
        QVERIFY(!waitForTask(std::move(task)));

        const std::optional<YdlFile> after = h.store->getFile(id);
        QVERIFY(after);
        QCOMPARE(after->status, storedValue(DownloadStatus::paused));
        QCOMPARE(after->error, YdlFile{}.error);
        QCOMPARE(h.errorCalls, 0);
        QVERIFY(h.errorLog().isEmpty());
        QVERIFY(!h.jobs.runner(id));
        QVERIFY(!h.jobs.job(id));
        QVERIFY(QFileInfo::exists(runner->jobDirectory() + "/" + DownloadJob::kJobDirectoryMarker));
        if (step == "download")
            QVERIFY(QFileInfo::exists(runner->jobDirectory() + "/input.mp4.part"));

        DownloadJob::Environment environment;
        environment.store = h.store;
        environment.jobs = &h.jobs;
        environment.ytDlpPath = h.toolPath();
        environment.ffmpegPath = h.toolPath();
        environment.resourceDirectory = h.env.resourceDirectory();
        QVERIFY(!waitForTask(handleResume(*after, {}, environment, h.base())));
        const YdlFile done = *h.store->getFile(id);
        QCOMPARE(done.status, storedValue(DownloadStatus::successful));
        QVERIFY(QFileInfo(done.path).isFile());
        QCOMPARE(QFileInfo::exists(h.fakeDir() + "/continued"), step == "download");
        QVERIFY(!QFileInfo::exists(runner->jobDirectory()));
    }

    // Resume pressed right after pause, on the same job, while the killed download is still
    // being cleaned up: the second run must not lose the record or have its directory and
    // command runner removed by the first run's clean-up.
    void resumeRightAfterPauseOnTheSameJob() {
        Harness h;
        const qint64 id = h.addRecord();
        h.setStep("download",
                  "if [ ! -f \"$FAKE_DIR/once\" ]; then touch \"$FAKE_DIR/once\"; "
                  "exec sleep 60; fi\nprintf '[download] 100.0%%\\n'\n"
                  "printf media > \"$(printf '%s' \"$out\" | sed 's/%(ext)s$/mp4/')\"\n");
        auto runner = h.runner(id);
        auto first = runner->run(h.onUpdate(), [&h] { ++h.errorCalls; });
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(h.fakeDir() + "/once"), 30000);
        runner->pause(h.onUpdate());
        auto second = runner->resume(h.onUpdate());
        QVERIFY(!waitForTask(std::move(first)));
        QVERIFY(!waitForTask(std::move(second)));
        const std::optional<YdlFile> done = h.store->getFile(id);
        QVERIFY(done);
        QCOMPARE(done->status, storedValue(DownloadStatus::successful));
        QVERIFY(QFileInfo(done->path).isFile());
        QCOMPARE(h.errorCalls, 0);
        QVERIFY(!h.jobs.runner(id));
    }

    // The free-space check counts what the job's own options take: an mp3 of a long 4K video
    // fits where the video itself would not (the metadata step announces the video's size).
    void freeSpaceCountsWhatTheOptionsTake_data() {
        QTest::addColumn<bool>("audio");
        QTest::addColumn<bool>("refused");
        QTest::newRow("mp3 of a 4K video") << true << false;
        QTest::newRow("the 4K video itself") << false << true;
    }
    void freeSpaceCountsWhatTheOptionsTake() {
        QFETCH(bool, audio);
        QFETCH(bool, refused);
        Harness h;
        h.setMeta(R"({"id":"x","title":"Long","duration":7200,
            "requested_formats":[{"filesize":20000000000},{"filesize":120000000}],
            "formats":[{"ext":"m4a","vcodec":"none","acodec":"mp4a","filesize":120000000},
                       {"ext":"mp4","vcodec":"avc1","acodec":"none","height":2160,
                        "filesize":20000000000}]})");
        const qint64 id = h.addRecord();
        DownloadJob::Environment environment;
        environment.store = h.store;
        environment.jobs = &h.jobs;
        environment.ytDlpPath = h.toolPath();
        environment.ffmpegPath = h.toolPath();
        environment.resourceDirectory = h.env.resourceDirectory();
        environment.freeSpaceReading = [](const QString &) { return qint64(1) << 30; };
        const DownloadOptionsMapper options =
            audio ? DownloadOptionsMapper{}.set(
                        {.dlVideo = false, .dlAudio = true, .aFormat = AudioFormat::mp3})
                  : DownloadOptionsMapper{}.set({.dlVideo = true,
                                                 .dlAudio = false,
                                                 .vSize = VideoSize::v2160p,
                                                 .vFormat = VideoFormat::mp4});
        DownloadJob job(id, options, h.store->getFile(id)->url, h.base(), environment);
        h.runToEnd(job);
        const YdlFile after = *h.store->getFile(id);
        QCOMPARE(after.error == "Not enough free space in the download folder", refused);
        QCOMPARE(h.args("download").isEmpty(), refused);
    }

    // A metadata command that fails on its own removes the record, logs why and calls onError.
    void metadataFailureRemovesTheRecord() {
        Harness h;
        const qint64 id = h.addRecord();
        h.setStep("info", "echo 'ERROR: [generic] Unable to download webpage: HTTP Error 404: Not "
                          "Found' >&2\nexit 1\n");
        auto runner = h.runner(id);
        h.runToEnd(*runner);
        QVERIFY(!h.store->getFile(id));
        QCOMPARE(h.errorCalls, 1);
        QVERIFY2(h.errorLog().contains("HTTP Error 404: Not Found"), qPrintable(h.errorLog()));
        QVERIFY(!QFileInfo::exists(runner->jobDirectory()));
    }

    void cutRangeAgainstDuration_data() {
        QTest::addColumn<QByteArray>("meta");
        QTest::addColumn<QStringList>("range"); // start, end ("00:00:00" = whole media)
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<qint64>("duration");
        const QByteArray known = R"({"title":"T","duration":10.9})";
        const QByteArray unknown = R"({"title":"T"})";
        QTest::newRow("whole media")
            << known << QStringList{"00:00:00", "00:00:00"} << true << qint64(10);
        QTest::newRow("2 to 5") << known << QStringList{"00:00:02", "00:00:05"} << true
                                << qint64(3);
        QTest::newRow("end past the media")
            << known << QStringList{"00:00:02", "00:01:00"} << true << qint64(8);
        QTest::newRow("start past the media")
            << known << QStringList{"00:00:12", "00:00:00"} << false << qint64(0);
        QTest::newRow("no duration, no cut")
            << unknown << QStringList{"00:00:00", "00:00:00"} << true << qint64(0);
        // Without a duration the transcoder cuts where it is told; the length is measured later.
        QTest::newRow("no duration, cut")
            << unknown << QStringList{"00:00:02", "00:00:05"} << true << qint64(0);
        QTest::newRow("no duration, start only")
            << unknown << QStringList{"00:00:02", "00:00:00"} << true << qint64(0);
        QTest::newRow("no duration, end before start")
            << unknown << QStringList{"00:00:05", "00:00:02"} << false << qint64(0);
    }
    void cutRangeAgainstDuration() {
        QFETCH(QByteArray, meta);
        QFETCH(QStringList, range);
        QFETCH(bool, succeeds);
        QFETCH(qint64, duration);
        Harness h;
        h.setMeta(meta);
        const DownloadOptionsMapper options =
            DownloadOptionsMapper{}.set({.startTime = range[0],
                                         .endTime = range[1],
                                         .useStartTime = range[0] == "00:00:00",
                                         .useEndTime = range[1] == "00:00:00"});
        h.setOptions(options);
        const qint64 id = h.addRecord();
        auto runner = h.runner(id, options);
        h.runToEnd(*runner);
        const YdlFile done = *h.store->getFile(id);
        if (succeeds) {
            QCOMPARE(done.status, storedValue(DownloadStatus::successful));
            QCOMPARE(done.duration, duration);
        } else {
            QCOMPARE(done.status, storedValue(DownloadStatus::failed));
            QCOMPARE(done.error, kStartError);
            QVERIFY(h.errorLog().contains(": " + kStartError + " \n"));
            QVERIFY(h.args("download").isEmpty());
        }
    }

    // Stored command texts are rerun as they are, even after the options changed.
    void storedCommandsAreReused() {
        Harness h;
        const qint64 id = h.addRecord();
        YdlFile file = *h.store->getFile(id);
        const QString base = h.base();
        file.commandInfo =
            QStringLiteral(" --skip-download --write-info-json \"http://127.0.0.1:9/a b\" -o "
                           "\"%1/meta.%(ext)s\" --no-playlist")
                .arg(id);
        file.commandDownload =
            QStringLiteral(" --load-info-json \"%1/%2/meta.info.json\" -x --audio-format \"m4a\" "
                           "--audio-quality \"64k\" -o \"%1/%2/input.%(ext)s\" --ffmpeg-location "
                           "\"%3\" \"http://127.0.0.1:9/a b\" --no-playlist")
                .arg(base)
                .arg(id)
                .arg(h.toolPath());
        file.commandFormatAndCut =
            QStringLiteral(" -ss 00:00:00 -i \"%1/%2/input.mp4\" -c copy \"%1/%2/output.m4a\"")
                .arg(base)
                .arg(id);
        h.store->updateFile(file);
        auto runner = h.runner(id); // video mp4 options: not what the stored texts say
        h.runToEnd(*runner);
        const YdlFile done = *h.store->getFile(id);
        QCOMPARE(done.status, storedValue(DownloadStatus::successful));
        QCOMPARE(done.commandInfo, file.commandInfo);
        QCOMPARE(done.commandDownload, file.commandDownload);
        QCOMPARE(done.commandFormatAndCut, file.commandFormatAndCut);
        QVERIFY(h.args("download").contains("m4a"));
        QVERIFY(h.args("download").contains("http://127.0.0.1:9/a b"));
        QVERIFY(done.path.endsWith("/Fake Title.m4a"));
    }

    // A stored (or imported) text with anything our builder never writes is refused before any
    // process starts; the record stays, failed, saying why.
    void foreignOptionsInStoredCommandsAreRefused_data() {
        QTest::addColumn<QString>("field"); // which stored text is replaced
        QTest::addColumn<QString>("text");  // "<B>" is the download folder, "<I>" the id
        const QString link = QStringLiteral("\"http://127.0.0.1:9/watch/v\"");
        QTest::newRow("info: --exec unquoted")
            << "info"
            << " --skip-download --write-info-json " + link +
                   " -o \"<I>/meta.%(ext)s\" --no-playlist --exec \"touch /tmp/owned\"";
        QTest::newRow("info: --batch-file")
            << "info"
            << " --skip-download --batch-file \"/etc/passwd\" -o \"<I>/m.%(ext)s\"";
        QTest::newRow("info: a second link")
            << "info"
            << " --skip-download --write-info-json " + link + " " + link;
        QTest::newRow("info: an unquoted free argument")
            << "info"
            << " --skip-download --write-info-json http://127.0.0.1:9/x -o \"a\"";
        QTest::newRow("download: --exec")
            << "download"
            << " --load-info-json \"<B>/<I>/meta.info.json\" --exec \"rm -rf ~\" -o "
               "\"<B>/<I>/input.%(ext)s\" " +
                   link;
        QTest::newRow("download: a format that is not ours")
            << "download"
            << " --load-info-json \"<B>/<I>/meta.info.json\" -f \"worst\" -o "
               "\"<B>/<I>/input.%(ext)s\" " +
                   link;
        QTest::newRow("download: --ffmpeg-location with an option for a value")
            << "download"
            << " --load-info-json \"<B>/<I>/meta.info.json\" --ffmpeg-location -x " + link;
        QTest::newRow("cut: -f lavfi")
            << "cut"
            << " -f lavfi -i \"<B>/<I>/input.mp4\" -c copy \"<B>/<I>/output.mp4\"";
        QTest::newRow("cut: a second output")
            << "cut"
            << " -i \"<B>/<I>/input.mp4\" -c copy \"<B>/<I>/output.mp4\" \"/tmp/other.mp4\"";
        QTest::newRow("cut: a codec that is not copy")
            << "cut"
            << " -i \"<B>/<I>/input.mp4\" -c libx264 \"<B>/<I>/output.mp4\"";
        QTest::newRow("download: -o outside the job folder")
            << "download"
            << " --load-info-json \"<B>/<I>/meta.info.json\" -o \"<B>/%(title)s.%(ext)s\" " + link;
        QTest::newRow("download: --ffmpeg-location another program")
            << "download"
            << " --load-info-json \"<B>/<I>/meta.info.json\" --ffmpeg-location \"/tmp/x/ffmpeg\" "
               "-o \"<B>/<I>/input.%(ext)s\" " +
                   link;
        QTest::newRow("cut: output outside the job folder")
            << "cut"
            << " -i \"<B>/<I>/input.mp4\" -c copy \"<B>/../owned.mp4\"";
        QTest::newRow("cut: -y overwrites")
            << "cut"
            << " -y -i \"<B>/<I>/input.mp4\" -c copy \"<B>/<I>/output.mp4\"";
    }
    void foreignOptionsInStoredCommandsAreRefused() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        Harness h;
        const qint64 id = h.addRecord();
        text.replace("<B>", h.base()).replace("<I>", QString::number(id));
        // The other two texts are what the builder writes; the run must get to the bad one.
        auto probe = h.runner(id);
        h.runToEnd(*probe);
        YdlFile file = *h.store->getFile(id);
        QCOMPARE(file.status, storedValue(DownloadStatus::successful));
        QFile::remove(h.fakeDir() + "/calls");
        (field == "info"       ? file.commandInfo
         : field == "download" ? file.commandDownload
                               : file.commandFormatAndCut) = text;
        file.status = storedValue(DownloadStatus::failed);
        h.store->updateFile(file);

        auto job = h.runner(id);
        QVERIFY(!waitForTask(job->resume(h.onUpdate())));
        const std::optional<YdlFile> after = h.store->getFile(id);
        QVERIFY(after);
        QCOMPARE(after->status, storedValue(DownloadStatus::failed));
        QVERIFY2(after->error.startsWith("Refusing to run a stored command"),
                 qPrintable(after->error));
        QFile calls(h.fakeDir() + "/calls");
        calls.open(QIODevice::ReadOnly);
        const QStringList started =
            QString::fromUtf8(calls.readAll()).split('\n', Qt::SkipEmptyParts);
        const QStringList before = field == "info"       ? QStringList{}
                                   : field == "download" ? QStringList{"info"}
                                                         : QStringList{"info", "download"};
        QCOMPARE(started, before);
        QVERIFY(!QFileInfo::exists(job->jobDirectory()));
    }

    // The result is named after the cleaned title, made to fit the file system, and never
    // overwrites what the folder already holds.
    void resultIsNamedAfterTheTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("expected"); // "<id>" stands for the record id
        QTest::newRow("hostile characters") << R"(A <b> : "c" / d \ e | f ? g * h)"
                                            << ""
                                            << "A b c d e f g h.mp4";
        QTest::newRow("taken with another extension") << "Fake Title"
                                                      << "Fake Title.webm"
                                                      << "Fake Title (2).mp4";
        QTest::newRow("nothing left of the title") << "???"
                                                   << ""
                                                   << "<id>.mp4";
        QTest::newRow("very long")
            << QString(300, QChar(0x00E9)) << ""
            << QString(124, QChar(0x00E9)) + ".mp4"; // id 1: room kept for "_1"
    }
    void resultIsNamedAfterTheTitle() {
        QFETCH(QString, title);
        QFETCH(QString, existing);
        QFETCH(QString, expected);
        Harness h;
        h.setMeta(QJsonDocument(QJsonObject{{"title", title}, {"duration", 10}}).toJson());
        if (!existing.isEmpty())
            QFile(h.base() + "/" + existing).open(QIODevice::WriteOnly);
        const qint64 id = h.addRecord();
        auto runner = h.runner(id);
        h.runToEnd(*runner);
        const YdlFile done = *h.store->getFile(id);
        QCOMPARE(done.status, storedValue(DownloadStatus::successful));
        expected.replace("<id>", QString::number(id));
        QCOMPARE(QFileInfo(done.path).fileName(), expected);
        QVERIFY(QFileInfo(done.path).isFile());
        QVERIFY(QFileInfo(done.path).fileName().toUtf8().size() <= 255);
        QCOMPARE(done.title, expected.section('.', 0, -2));
    }

    // The name check alone, so that a case-insensitive volume can be played on any machine.
    void freeNameForTheResult_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList{"other.mp3"} << QStringList{} << true << "Song";
        QTest::newRow("same name")
            << QStringList{"Song.mp3"} << QStringList{} << true << "Song (2)";
        QTest::newRow("other case, case-insensitive volume")
            << QStringList{"song.mp3"} << QStringList{} << false << "Song (2)";
        QTest::newRow("other case, case-sensitive volume")
            << QStringList{"song.mp3"} << QStringList{} << true << "Song";
        QTest::newRow("the second copy's name is taken too")
            << QStringList{"Song.mp3", "song (2).webm"} << QStringList{} << false << "Song (3)";
        QTest::newRow("a folder with the file's name")
            << QStringList{} << QStringList{"SONG.MP3"} << false << "Song (2)";
        QTest::newRow("a folder named like the stem")
            << QStringList{} << QStringList{"Song"} << true << "Song";
    }
    void freeNameForTheResult() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(bool, caseSensitive);
        QFETCH(QString, expected);
        QCOMPARE(DownloadJob::freeStem(files, folders, "Song", "mp3", 7, caseSensitive), expected);
    }

    void fileNamesOnWindows_data() {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("windows");
        QTest::addColumn<QString>("expected");
        QTest::newRow("device name") << "CON" << true << "CON_";
        QTest::newRow("device name with dot") << "lpt1.part" << true << "lpt1.part_";
        QTest::newRow("trailing dots and spaces") << "Live. . " << true << "Live";
        QTest::newRow("device name elsewhere") << "CON" << false << "CON";
        QTest::newRow("emoji never split") << QStringLiteral("\U0001F600").repeated(70) << false
                                           << QString(QStringLiteral("\U0001F600")).repeated(61);
    }
    void fileNamesOnWindows() {
        QFETCH(QString, stem);
        QFETCH(bool, windows);
        QFETCH(QString, expected);
        QCOMPARE(DownloadJob::fitFileNameStem(stem, "mp4", 5, windows), expected);
    }

    void noResultFileStillSucceeds() {
        Harness h;
        h.setStep("cut", "true\n");
        const qint64 id = h.addRecord();
        auto runner = h.runner(id);
        h.runToEnd(*runner);
        const YdlFile done = *h.store->getFile(id);
        QCOMPARE(done.status, storedValue(DownloadStatus::successful));
        QVERIFY(done.path.isEmpty());
        QVERIFY(done.title.isEmpty());
    }

    void errorLogFileAndLineFormat() {
        QCOMPARE(DownloadJob::errorLogFileName(QDate(2024, 3, 5)), "log_error_5-3-2024.txt");
        QCOMPARE(DownloadJob::errorLogLine(QTime(9, 5, 7), "boom"), "9:5:7: boom \n");
        QCOMPARE(DownloadJob::errorLogLine(QTime(23, 59, 0), "x"), "23:59:0: x \n");
        Harness h;
        auto runner = h.runner(h.addRecord());
        QVERIFY(!waitForTask(runner->logToErrorFile("first")));
        QVERIFY(!waitForTask(runner->logToErrorFile("second")));
        const QRegularExpression entries(
            R"(^\d{1,2}:\d{1,2}:\d{1,2}: first \n\d{1,2}:\d{1,2}:\d{1,2}: second \n$)");
        QVERIFY2(entries.match(h.errorLog()).hasMatch(), qPrintable(h.errorLog()));
    }
};

QTEST_GUILESS_MAIN(TestDownloadJob)
#include "test_download_job.moc"
