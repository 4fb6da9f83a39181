// yt-dlp is pointed at the managed JavaScript runtime only when it knows the option, and a stored
// command may name no runtime but the managed one.

#include "core/download/command_builder.h"
#include "core/download/command_line.h"
#include "core/files/platform.h"
#include "core/tools/tool_installer.h"
#include "core/tools/tool_runtime.h"
#include "support/environment.h"

#include <QJsonDocument>
#include <QTest>

namespace {
// Creates any missing parent directories, writes a one-line shell script to path and closes it.
// The owner's execute bits are then added to the permissions already there, since a file made by
// QFile is not executable by itself.
void writeProgram(const QString &path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
}
} // namespace

// The first test checks the version rule alone, from a table. The second is one long sequence in
// which each step builds on the files left by the step before: no programs, an old yt-dlp, a new
// one, then the runtime removed again. Its steps cannot be reordered.
class TestToolRuntime : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void versionsThatKnowTheOption_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("knows");
        QTest::newRow("Debian 12's") << "2023.03.04" << false;
        QTest::newRow("the day before") << "2025.11.11" << false;
        QTest::newRow("the first") << "2025.11.12" << true;
        // The fourth part, a time of day, must not push the version below the plain 2025.11.12.
        QTest::newRow("a nightly of that day") << "2025.11.12.233025" << true;
        QTest::newRow("later, one-digit month") << "2026.1.5" << true;
        // Text that is no version counts as not knowing the option. A plain text comparison would
        // get this one wrong, because '?' sorts after '2'.
        QTest::newRow("unknown") << "?" << false;
        QTest::newRow("empty") << "" << false;
    }
    void versionsThatKnowTheOption() {
        QFETCH(QString, version);
        QFETCH(bool, knows);
        QCOMPARE(tool_runtime::knowsJsRuntimes(version), knows);
    }

    // Written, and let through a stored command, only for the managed runtime and a managed
    // yt-dlp that knows the option; a stored command naming it after it went runs without it.
    void onlyTheManagedRuntimeForAYtDlpThatKnowsIt() {
        TestEnvironment env;
        platform::setResourceDirectory(env.resourceDirectory());
        const QString executable = platform::executableDirectory();
        const QString value = QStringLiteral("deno:") + executable + QStringLiteral("/deno");
        // Holds before the test has written any program, so this names the place of the runtime
        // and does not show that it exists.
        QCOMPARE(tool_runtime::managedJsRuntime(), value);
        const CommandInputs in =
            commandInputsFor(7, QStringLiteral("/b"), QStringLiteral("https://127.0.0.1/v"),
                             DownloadOptionsMapper{});
        // Builds both commands anew on each call from the same unchanged inputs, so a difference
        // between two calls comes from the files and the manifest on disk.
        const auto written = [&in] {
            return QStringList{command_builder::buildCommandInfo(in),
                               command_builder::buildCommandDownload(in)};
        };
        for (const QString &text : written())
            QVERIFY(!text.contains(QStringLiteral("--js-runtimes")));

        writeProgram(executable + QStringLiteral("/deno"));
        writeProgram(executable + QStringLiteral("/yt-dlp"));
        ToolManifest manifest;
        // The script has no version to report; the manifest supplies it. 2025.10.22 lies before
        // 2025.11.12, so the argument stays empty although both programs exist.
        manifest.setCurrent(
            ManagedTool::ytdlp,
            InstalledVersion{QStringLiteral("2025.10.22"), QStringLiteral("stable"), {}, {}});
        QVERIFY(manifest.save(executable));
        QVERIFY(tool_runtime::jsRuntimeArgument().isEmpty()); // too old to know the option

        manifest.setCurrent(
            ManagedTool::ytdlp,
            InstalledVersion{QStringLiteral("2025.12.08"), QStringLiteral("stable"), {}, {}});
        // Saved again because jsRuntimeArgument() takes no manifest and sees only what is on disk.
        QVERIFY(manifest.save(executable));
        QCOMPARE(tool_runtime::jsRuntimeArgument(), value);
        for (const QString &text : written())
            QVERIFY2(text.contains(QStringLiteral(" --js-runtimes \"") + value + QLatin1Char('"')),
                     qPrintable(text));

        command_line::JobPaths paths;
        paths.track = 7;
        paths.directory = QStringLiteral("/b/7");
        paths.transcoder = QStringLiteral("/usr/bin/ffmpeg");
        paths.transcoderLocations = {paths.transcoder};
        const auto run = [&paths](const QString &runtime) {
            return command_line::toolArguments(command_line::Tool::downloader,
                                               QStringLiteral(" --skip-download --js-runtimes \"") +
                                                   runtime +
                                                   QStringLiteral("\" \"http://127.0.0.1:9/v\""),
                                               paths);
        };
        const QString link = QStringLiteral("http://127.0.0.1:9/v");
        // The stored text is split into separate arguments and the quotes are gone from the
        // runtime and the link.
        QCOMPARE(run(value), (QStringList{QStringLiteral("--skip-download"),
                                          QStringLiteral("--js-runtimes"), value, link}));
        // The right kind at another path, another kind with a path, and a bare name: each is
        // refused with an error, not silently dropped.
        for (const QString &other : {QStringLiteral("deno:/tmp/deno"),
                                     QStringLiteral("node:/tmp/evil.js"), QStringLiteral("node")})
            QVERIFY_THROWS_EXCEPTION(CommandLineError, run(other));
        QVERIFY(QFile::remove(executable + QStringLiteral("/deno")));
        // The option goes together with its value; the arguments around it stay.
        QCOMPARE(run(value), (QStringList{QStringLiteral("--skip-download"), link}));
    }
};

QTEST_GUILESS_MAIN(TestToolRuntime)
#include "test_tool_runtime.moc"
