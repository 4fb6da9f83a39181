// The desktop installation: `cmake --install` of the build puts the program, the desktop entry
// with the "reelvault" link handler, the icon in every hicolor size and as SVG, and the AppStream
// metadata in place, and the desktop's own validators accept the entry and the metadata.
#include "support/environment.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
// Base name of both the installed desktop entry and the metainfo file; the checks below build
// their paths from it, so a rename in the install rules must be matched here.
const QString kAppId = QStringLiteral("app.reelvault.Reelvault");

// Starts at -1, so a run that never finished cannot pass a check for exit code 0.
struct Run {
    int exitCode = -1;
    QString output;
};

// Blocks until the program ends. Error output is merged into the normal output, so a failed check
// can print the whole text.
Run run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    // False after two minutes, but also when the program could not be started; either way the
    // caller gets -1 and an empty output.
    if (!process.waitForFinished(120000))
        return result;
    // After a crash the exit code means nothing, so it is replaced by -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAll());
    return result;
}
} // namespace

// The slots share one installation: initTestCase fills the temporary prefix before the others run,
// and they only read from it. The directory is removed with the test object.
class TestDesktopInstall : public QObject {
    Q_OBJECT

    QTemporaryDir m_prefix;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_prefix.isValid());
        // The explicit prefix overrides the configured one, so the files land in the temporary
        // directory and not in the system.
        const Run install = run(QStringLiteral(REELVAULT_CMAKE_COMMAND),
                                {QStringLiteral("--install"), QStringLiteral(REELVAULT_BINARY_DIR),
                                 QStringLiteral("--prefix"), m_prefix.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void everythingIsInPlace() {
        const QDir prefix(m_prefix.path());
        const QFileInfo program(prefix.filePath(QStringLiteral("bin/reelvault")));
        QVERIFY(program.isFile() && program.isExecutable());
        QVERIFY(QFileInfo(prefix.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/"
                                                         "reelvault.svg")))
                    .isFile());
        // Both %1 marks take the same number: 48 gives 48x48.
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
            const QString path = prefix.filePath(
                QStringLiteral("share/icons/hicolor/%1x%1/apps/reelvault.png").arg(size));
            const QImage icon(path);
            // A null image means the file is missing or cannot be decoded; the path tells which
            // size failed.
            QVERIFY2(!icon.isNull(), qPrintable(path));
            // A mismatch ends the slot here, which keeps the pixel reads below in range: for 16
            // they are at (8, 4) and (0, 0).
            QCOMPARE(icon.size(), QSize(size, size));
            // Drawn, not blank: the tile's colour in the middle, transparent corners.
            QVERIFY(qAlpha(icon.pixel(size / 2, size / 4)) > 0);
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        }

        // A desktop entry has INI-style groups and keys, so QSettings can read it. A missing file
        // gives empty values, which fail the comparisons.
        QSettings entry(
            prefix.filePath(QStringLiteral("share/applications/%1.desktop").arg(kAppId)),
            QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        // The launcher puts the opened link in place of %u.
        QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("reelvault %u"));
        QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), QStringLiteral("reelvault"));
        QVERIFY(entry.value(QStringLiteral("MimeType"))
                    .toString()
                    .contains(QStringLiteral("x-scheme-handler/reelvault")));
        QVERIFY(
            QFileInfo(prefix.filePath(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId)))
                .isFile());
    }

    void theDesktopEntryIsValid() {
        const QString validator =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        REELVAULT_REQUIRE(!validator.isEmpty(), "desktop-file-validate is not installed "
                                                "(Debian package desktop-file-utils)");
        // The validator's messages become the failure text.
        const Run check =
            run(validator,
                {QDir(m_prefix.path())
                     .filePath(QStringLiteral("share/applications/%1.desktop").arg(kAppId))});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    }

    void theMetadataIsValid() {
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        REELVAULT_REQUIRE(!validator.isEmpty(),
                          "appstreamcli is not installed (Debian package appstream)");
        // --no-net: the validator would otherwise try the addresses it finds.
        const Run check =
            run(validator,
                {QStringLiteral("validate"), QStringLiteral("--no-net"),
                 QDir(m_prefix.path())
                     .filePath(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId))});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    }
};

// No display is needed: QImage works without a GUI application.
QTEST_GUILESS_MAIN(TestDesktopInstall)
#include "test_desktop_install.moc"
