// A job never harms what it did not make, and a stop is a stop, with the real yt-dlp and ffmpeg:
// whatever stands at the job directory's name stays; the finished file never replaces another;
// the word "error" in a title, a link or a folder is no failure; jobs paused, resumed or
// deleted while they wait in a full queue start as often as they should, counted at the tool.

#include "e2e_harness.h"

#include "core/download/queue_download_services.h"

#include <QStandardPaths>

namespace {
// Writes `text` into `path`, making its folder; false when it cannot.
bool writeFile(const QString &path, const QByteArray &text) {
    // mkpath also succeeds when the folder is already there, and its result is not looked at: if
    // the folder could not be made, the open below fails and reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // WriteOnly empties a file that already exists, and a short write counts as failure, so true
    // means exactly `text` was accepted.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A file that cannot be opened reads as "<missing>" and not as empty bytes, so a deleted file
// never compares equal to one that was meant to be empty.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

// One test site serves all the tests and data rows, while each of them makes its own library. Page
// names must therefore differ between rows, but record ids and folders start afresh each time.
class TestE2eJobSafety : public QObject {
    Q_OBJECT

    TestSite m_site;
    // The clip as the site names it, passed on as a page's mediaPath. It is not a path on disk;
    // clipFile() turns such a name into one.
    QString m_clip;

    // Runs one download to its end outside any queue and returns the record id whether it worked
    // or not, so callers must read the outcome from the stored record. An empty `baseDir` means
    // the library's own folder.
    qint64 runJob(E2eLibrary &library, const QUrl &url, QString baseDir = {}) {
        library.setOptions(videoOptions());
        const qint64 id = library.addRecord(url);
        if (baseDir.isEmpty())
            baseDir = library.base();
        auto job = std::make_shared<DownloadJob>(id, videoOptions(), url.toString(), baseDir,
                                                 library.environment());
        // waitForTask hands back what the task threw instead of throwing it again. It is only
        // logged here; the callers' status checks decide the test. The local `job` pointer keeps
        // the job alive throughout the wait.
        const std::exception_ptr thrown =
            waitForTask(job->run(library.onUpdate(), library.onError()));
        if (thrown)
            qWarning() << "run threw" << exceptionMessage(thrown);
        return id;
    }

private Q_SLOTS:
    void initTestCase() {
        E2E_REQUIRE_TOOLS();
        // A failed check in initTestCase makes Qt Test skip the test functions, so none of them
        // runs without a site or a clip.
        QVERIFY(m_site.start());
        m_clip = m_site.addClip(QStringLiteral("clip.mp4"), {.seconds = 3});
        QVERIFY(!m_clip.isEmpty());
    }

    // Something the user has already stands where the job directory would go.
    void workingFolderThatIsNotTheJobs_data() {
        QTest::addColumn<QString>("situation");
        QTest::newRow("free") << "free";
        QTest::newRow("a folder of the user's with files") << "folder";
        QTest::newRow("a link to a folder with files") << "link";
        QTest::newRow("a plain file") << "file";
    }
    void workingFolderThatIsNotTheJobs() {
        QFETCH(QString, situation);
        E2eLibrary library;
        // The record id is known before the run: the store hands out 1 first.
        const QString jobName = QStringLiteral("1");
        const QString taken = library.base() + QLatin1Char('/') + jobName;
        // The link's target is kept apart from the download folder, so it does not show up in the
        // listing taken at the end. Only the link itself may appear there.
        const QString elsewhere = library.dir.filePath(QStringLiteral("elsewhere"));
        QMap<QString, QByteArray> mustStay;
        if (situation == "folder") {
            mustStay[taken + "/holiday.mp4"] = "the user's holiday";
            mustStay[taken + "/meta.info.json"] = "the user's notes";
            mustStay[taken + "/sub/deep.txt"] = "deep";
        } else if (situation == "link") {
            mustStay[elsewhere + "/thesis.pdf"] = "years of work";
            mustStay[elsewhere + "/input.mp4"] = "not a download";
        } else if (situation == "file") {
            mustStay[taken] = "a file named like the id";
        }
        // The files come before the link, so that the link points at a folder that exists and has
        // content. In the "free" row the map is empty, and both this loop and the later check do
        // nothing.
        for (auto it = mustStay.cbegin(); it != mustStay.cend(); ++it)
            QVERIFY(writeFile(it.key(), it.value()));
        if (situation == "link")
            QVERIFY(QFile::link(elsewhere, taken));

        const QUrl page = m_site.addVideoPage(
            "wf-" + situation, {.title = "Folder " + situation, .mediaPath = m_clip, .seconds = 3});
        const qint64 id = runJob(library, page);
        // The whole setup rests on this id. With any other id the obstacle would stand at a name
        // the job never wanted, and the checks below would pass without proving anything.
        QCOMPARE(id, 1);
        const YdlFile done = library.record(id);
        QCOMPARE(done.status, storedValue(DownloadStatus::successful));
        QVERIFY(QFileInfo(done.path).isFile());
        for (auto it = mustStay.cbegin(); it != mustStay.cend(); ++it)
            QCOMPARE(readFile(it.key()), it.value());
        // The files were read through their real folder, which says nothing about the link. This
        // shows that the link was not swapped for a real directory.
        if (situation == "link")
            QVERIFY(QFileInfo(taken).isSymLink());
        // The job's own directory, wherever it went, is gone.
        const QStringList left =
            QDir(library.base())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // With "free" only the video may remain; otherwise the obstacle named "1" and the video.
        // The listing includes hidden and system entries, so a leftover working directory fails
        // the comparison whatever it is called. Sets are compared because the order does not
        // matter.
        const QStringList expected = situation == "free"
                                         ? QStringList{QFileInfo(done.path).fileName()}
                                         : QStringList{jobName, QFileInfo(done.path).fileName()};
        QCOMPARE(QSet<QString>(left.cbegin(), left.cend()),
                 QSet<QString>(expected.cbegin(), expected.cend()));
    }

    // Files already in the download folder keep their content; the result takes a free name.
    void finishedFileTakesAFreeName_data() {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("expected"); // "<id>" is the record id
        QTest::newRow("free") << QStringList{} << "Tune.mp4";
        QTest::newRow("the same name") << QStringList{"Tune.mp4"} << "Tune (2).mp4";
        // A name counts as taken whatever its extension: Tune.webm alone already pushes the result
        // to "Tune (2).mp4", although Tune.mp4 is free.
        QTest::newRow("the same name with another extension")
            << QStringList{"Tune.webm"} << "Tune (2).mp4";
        // The number goes up until a name is free: Tune and "Tune (2)" are taken, so the result is
        // "Tune (3)".
        QTest::newRow("the second copy's name is taken too")
            << QStringList{"Tune.mp4", "Tune (2).mp4"} << "Tune (3).mp4";
    }
    void finishedFileTakesAFreeName() {
        QFETCH(QStringList, existing);
        QFETCH(QString, expected);
        E2eLibrary library;
        const QString id = QStringLiteral("1");
        // Each file holds its own name as content, so the loop at the end can tell a file that was
        // overwritten or swapped with another from one left alone.
        for (QString name : existing) {
            name.replace("<id>", id);
            QVERIFY(writeFile(library.base() + "/" + name, name.toUtf8()));
        }
        // The page name is built from the row to stay unique on the shared site: the four rows
        // give tn-0, tn-1mp4, tn-1webm and tn-2mp4. value(0) yields an empty string for the empty
        // list, where first() would not be allowed.
        const QUrl page = m_site.addVideoPage(
            QStringLiteral("tn-%1").arg(existing.size()) + existing.value(0).section('.', -1),
            {.title = QStringLiteral("Tune"), .mediaPath = m_clip, .seconds = 3});
        const qint64 got = runJob(library, page);
        const YdlFile done = library.record(got);
        QCOMPARE(done.status, storedValue(DownloadStatus::successful));
        QCOMPARE(QFileInfo(done.path).fileName(), expected.replace("<id>", id));
        // The existing files are a few bytes of text, so a duration near the clip's three seconds
        // shows that the recorded path leads to the real video. The margin leaves room for
        // rounding by the encoder.
        QVERIFY(TestSite::probeDuration(done.path) > 2);
        for (QString name : existing) {
            name.replace("<id>", id);
            QCOMPARE(readFile(library.base() + "/" + name), name.toUtf8());
        }
    }

    // The word is in the title, in the page address and in the download folder's name.
    void theWordErrorIsNoFailure() {
        E2eLibrary library;
        // "Terror" hides the word in lower case inside another word, and "ERROR" has it in
        // capitals, so both a case-sensitive and a case-blind search for it would be caught.
        const QString terror = library.dir.filePath(QStringLiteral("Terror and ERROR"));
        QVERIFY(QDir().mkpath(terror));
        const QUrl page =
            m_site.addVideoPage(QStringLiteral("error-pages/error"),
                                {.title = QStringLiteral("Trial and Error: ERROR 404"),
                                 .mediaPath = m_clip,
                                 .seconds = 3});
        // Makes sure the site really kept the word in the address; otherwise the test would no
        // longer cover links.
        QVERIFY(page.path().contains("/error-pages/"));
        const qint64 id = runJob(library, page, terror);
        const YdlFile done = library.record(id);
        QCOMPARE(done.status, storedValue(DownloadStatus::successful));
        QCOMPARE(done.error, QString());
        QCOMPARE(QFileInfo(done.path).absolutePath(), terror);
        QVERIFY(done.title.startsWith(QLatin1String("Trial and Error")));
        QCOMPARE(library.errorCalls, 0);
        QVERIFY(library.errorLog().isEmpty());
    }

    // Six downloads, three slots, a site slow enough to keep the first three busy: the fourth
    // is paused and resumed while it waits, the fifth deleted while it waits. Each tool start
    // is counted by a wrapper around the real yt-dlp.
    void stopsWhileWaitingInTheQueue() {
        E2eLibrary library;
        // The absolute path is needed because the wrapper has the same file name, and it must hand
        // over to the real tool and not to itself.
        const QString realYtDlp = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
        QVERIFY(!realYtDlp.isEmpty());
        const QString calls = library.dir.filePath(QStringLiteral("calls"));
        const QString wrapper = library.dir.filePath(QStringLiteral("yt-dlp"));
        // "$*" joins the arguments into one line per start, and >> appends, so parallel starts add
        // to the same file. exec with "$@" then replaces the shell with the real tool and passes
        // the arguments on unchanged, so the job deals with yt-dlp's own process and exit code.
        QVERIFY(writeFile(wrapper, "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + calls.toUtf8() +
                                       "'\nexec '" + realYtDlp.toUtf8() + "' \"$@\"\n"));
        QFile(wrapper).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        DownloadJob::Environment environment = library.environment();
        environment.ytDlpPath = wrapper;

        const QString slow = m_site.addClip(QStringLiteral("slow.mp4"), {.seconds = 3});
        const qint64 clipSize = QFileInfo(m_site.clipFile(slow)).size();
        // The limit is a twentieth of the clip's size: 40000 bytes give 2000. qMax keeps it at 1
        // or more, because a tiny clip would divide down to 0, the value used further down to lift
        // the limit.
        m_site.server().setRateLimit(slow, qMax<qint64>(clipSize / 20, 1));
        library.setOptions(videoOptions());

        QueueDownloadServices queue;
        QList<qint64> ids;
        QList<std::shared_ptr<DownloadJob>> jobs;
        // A std::vector, because QCoro tasks can be moved but not copied.
        std::vector<QCoro::Task<>> queued;
        const DownloadJob::UpdateCallback onUpdate = library.onUpdate();
        for (int i = 0; i < 6; ++i) {
            const QUrl page = m_site.addVideoPage(
                QStringLiteral("queued-%1").arg(i),
                {.title = QStringLiteral("Queued %1").arg(i), .mediaPath = slow, .seconds = 3});
            const qint64 id = library.addRecord(page);
            auto job = std::make_shared<DownloadJob>(id, videoOptions(), page.toString(),
                                                     library.base(), environment);
            library.jobs.adopt(job);
            // The ticket is read when the request is queued and travels with it. runQueued gets
            // this same ticket when a slot comes free, even if the job was paused or resumed in
            // between. The lambda's shared pointer keeps the job alive until then.
            const quint64 ticket = job->queueTicket();
            queued.push_back(queue.enqueueRequest(
                [job, ticket, onUpdate] { return job->runQueued(ticket, onUpdate); }));
            ids.append(id);
            jobs.append(job);
        }
        // Checked without running the event loop first: enqueueRequest fills the three slots at
        // once, and the other three requests wait.
        QCOMPARE(queue.activeJobs(), 3);
        QCOMPARE(queue.waitingJobs(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(m_site.server().requestCount(slow) >= 3, 60000);

        const auto record = [&](int index) { return library.store->getFile(ids[index]); };
        // Pausing a job that has not started is recorded at once, with no tool to stop. Resuming
        // it then leaves two calls for the same job, the old queue request and `resumed`, which
        // together may start the tool only once per step.
        jobs[3]->pause(onUpdate);
        QCOMPARE(record(3)->status, storedValue(DownloadStatus::paused));
        auto resumed = handleResume(*record(3), onUpdate, environment, library.base());
        jobs[4]->close();
        library.store->deleteFile(ids[4]);

        // The limit is lifted only after the pause, resume and delete, so all three happen while
        // the slots are still taken.
        m_site.server().setRateLimit(slow, 0);
        for (auto &task : queued)
            QVERIFY(!waitForTask(std::move(task)));
        QVERIFY(!waitForTask(std::move(resumed)));
        QCOMPARE(queue.activeJobs(), 0);

        // The last line break leaves an empty string at the end of the list, which matches no link
        // and so does not disturb the counts.
        const QStringList lines = QString::fromUtf8(readFile(calls)).split('\n');
        const auto starts = [&](int index, const QString &step) {
            const QString link = QStringLiteral("/watch/queued-%1").arg(index);
            return std::count_if(lines.cbegin(), lines.cend(), [&](const QString &line) {
                return line.contains(link) && line.contains(step);
            });
        };
        // Index 4 is left out because it was deleted. For the others, one --skip-download start
        // and one --load-info-json start each: a second would mean the job ran twice, none that it
        // was lost.
        for (int i : {0, 1, 2, 3, 5}) {
            QCOMPARE(record(i)->status, storedValue(DownloadStatus::successful));
            QCOMPARE(starts(i, "--skip-download"), 1);
            QCOMPARE(starts(i, "--load-info-json"), 1);
        }
        QVERIFY(!record(4));
        QCOMPARE(starts(4, "--skip-download") + starts(4, "--load-info-json"), 0);
        QVERIFY(!QFileInfo::exists(library.base() + "/" + QString::number(ids[4])));
    }
};

QTEST_GUILESS_MAIN(TestE2eJobSafety)
#include "test_e2e_job_safety.moc"
