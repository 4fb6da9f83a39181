#include "core/download/failure_reason.h"
#include "core/download/job_activity.h"
#include "core/l10n/app_localizations.h"
#include "core/state/library_listing_model.h"
#include "ui/screens/explorer_page/file_actions.h"
#include "ui/widgets/dialogs/failure_details_dialog.h"
#include "ui/widgets/file_item/file_item_delegate.h"
#include "ui/widgets/file_item/job_texts.h"
#include "ui/widgets/file_item/library_list_view.h"
#include "ui_test_app.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {
using Role = LibraryListingModel::Role;
using Action = FileItemDelegate::Action;
constexpr qint64 kDownload = 6;

const QString kRawLine =
    QStringLiteral("ERROR: unable to download video data: HTTP Error 403: Forbidden");

// Every text a row or the dialog may show, in the language installed.
QStringList allJobTexts() {
    QStringList texts;
    for (int s = int(JobStage::information); s <= int(JobStage::moving); ++s)
        texts << JobTexts::stage(JobStage(s));
    DownloadProgress known;
    known.downloadedBytes = 1;
    known.totalBytes = 2;
    known.bytesPerSecond = 3;
    known.secondsLeft = 4;
    DownloadProgress estimate = known;
    estimate.totalIsEstimate = true;
    texts << JobTexts::figures(known) << JobTexts::figures(estimate);
    for (const FailureReason reason : failure_reason::all())
        texts << JobTexts::explanation(reason) << JobTexts::advice(reason);
    texts << JobTexts::detailsTitle() << JobTexts::whatToDo() << JobTexts::toolOutput()
          << JobTexts::noToolOutput() << JobTexts::copy() << JobTexts::copied() << JobTexts::close()
          << JobTexts::showDetails();
    return texts;
}

// The library of a page with one failed and one running record, listed through the model.
struct Library {
    UiTestApp app;
    JobActivity activity;
    std::unique_ptr<LibraryListingModel> model;
    qint64 failedId = 0;
    qint64 runningId = 0;

    Library() {
        app.withLibrary();
        const YdlFolder download = *app.store->getFolderById(kDownload);
        YdlFile failed;
        failed.url = QStringLiteral("http://127.0.0.1:9/watch/a");
        failed.format = QStringLiteral("mp4");
        failed.status = static_cast<qint64>(DownloadStatus::failed);
        failed.error = QStringLiteral("Error! An error occurred. Please try again later");
        failed.errorDetail = failure_reason::encode(
            {FailureReason::accessDenied, QStringLiteral("[info] a\n") + kRawLine});
        failed.metaData = QStringLiteral(R"({"title": "Blocked clip"})");
        app.store->addFile(failed, {download});
        failedId = app.store->listAllFiles().first().id;
        YdlFile running = failed;
        running.id = 0;
        running.status = static_cast<qint64>(DownloadStatus::downloading);
        running.percentDownloaded = 20;
        running.error.clear();
        running.errorDetail.clear();
        app.store->addFile(running, {download});
        runningId = app.store->listAllFiles().first().id;
        model = std::make_unique<LibraryListingModel>(*app.store);
        model->setJobActivity(&activity);
        model->setFolderId(kDownload);
    }
    QModelIndex rowOf(qint64 id) const { return model->index(model->rowOfFile(id)); }
};
} // namespace

class TestFailureDetails : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every text of the rows and the dialog is translated in every text set, with its
    // placeholders filled in.
    void textsInEveryTextSet_data() {
        QTest::addColumn<QString>("textSet");
        for (const QString &set : AppLocalizations::textSets())
            if (set != QLatin1String("en"))
                QTest::newRow(qPrintable(set)) << set;
    }
    void textsInEveryTextSet() {
        QFETCH(QString, textSet);
        const QStringList english = allJobTexts();
        QTranslator translator;
        QVERIFY(translator.load(AppLocalizations::resourcePath(textSet)));
        QCoreApplication::installTranslator(&translator);
        const QStringList translated = allJobTexts();
        QCoreApplication::removeTranslator(&translator);
        int same = 0;
        for (int i = 0; i < english.size(); ++i) {
            QVERIFY2(!translated[i].isEmpty(), qPrintable(english[i]));
            QVERIFY2(!translated[i].contains(QLatin1Char('%')), qPrintable(translated[i]));
            same += translated[i] == english[i];
        }
        QVERIFY2(same <= 2, qPrintable(QString::number(same)));
    }

    // The reason and the raw lines live beside the error text; the model tells the reason and
    // the live stage of a running job, and repaints only that row when the stage changes.
    void modelTellsReasonAndLiveStatus() {
        Library library;
        QAbstractItemModelTester tester(library.model.get());
        const QModelIndex failed = library.rowOf(library.failedId);
        QCOMPARE(failed.data(Role::FailureReasonRole).toInt(), int(FailureReason::accessDenied));
        QCOMPARE(failed.data(Role::ErrorRole).toString(),
                 QStringLiteral("Error! An error occurred. Please try again later"));
        const QModelIndex running = library.rowOf(library.runningId);
        QVERIFY(!running.data(Role::FailureReasonRole).isValid());
        QVERIFY(!running.data(Role::LiveStatusRole).isValid());

        QSignalSpy changed(library.model.get(), &QAbstractItemModel::dataChanged);
        library.activity.setStage(library.runningId, JobStage::information);
        library.activity.readDownloaderLine(
            library.runningId, QStringLiteral("[download] Destination: 8/input.f137.mp4"));
        library.activity.readDownloaderLine(
            library.runningId,
            QStringLiteral("[download]  42.5% of   48.00MiB at    2.30MiB/s ETA 00:12"));
        QCOMPARE(changed.size(), 3);
        for (const auto &signal : changed)
            QCOMPARE(signal.at(0).toModelIndex().row(), running.row());
        const auto live = running.data(Role::LiveStatusRole).value<JobLiveStatus>();
        QCOMPARE(live.stage, JobStage::downloadingVideo);
        QCOMPARE(live.figures.secondsLeft, 12);

        // The screen reader hears the live line and the fluid percentage, not the stored 20.
        const QString spoken = FileItemDelegate::accessibleText(running);
        QVERIFY2(spoken.contains(QStringLiteral("43%")), qPrintable(spoken));
        QVERIFY2(spoken.contains(JobTexts::stage(JobStage::downloadingVideo)), qPrintable(spoken));
        QVERIFY2(spoken.contains(QStringLiteral("0:12")), qPrintable(spoken));
        QVERIFY2(spoken.contains(QStringLiteral("48.0 MB")), qPrintable(spoken));
        // A failed row says why in plain words.
        QVERIFY(FileItemDelegate::accessibleText(failed).contains(
            JobTexts::explanation(FailureReason::accessDenied)));

        // A long cut shows its own percentage instead of an indeterminate bar at 100.
        library.activity.setStage(library.runningId, JobStage::cutting);
        library.activity.readTranscoderLine(library.runningId,
                                            QStringLiteral("size= 1kB time=00:00:03.00 x"), 12);
        QVERIFY(FileItemDelegate::accessibleText(running).contains(QStringLiteral("25%")));
        library.activity.clear(library.runningId);
        QVERIFY(!running.data(Role::LiveStatusRole).isValid());
    }

    // The failed row answers a click and the Enter key with the details action.
    void failedRowOpensDetailsByMouseAndKeyboard() {
        Library library;
        LibraryListView view;
        view.setModel(library.model.get());
        view.resize(1100, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy actions(view.fileDelegate(), &FileItemDelegate::actionTriggered);
        const QModelIndex failed = library.rowOf(library.failedId);
        const FileRowLayout l = view.fileDelegate()->fileRowLayout(view.visualRect(failed), failed);
        QVERIFY(!l.detailsLink.isEmpty());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, l.detailsLink.center());
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions[0][0].value<Action>(), Action::showDetails);

        view.setFocus();
        view.setCurrentIndex(failed);
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[1][0].value<Action>(), Action::showDetails);
        // The reason line itself opens them too.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, l.detail.center());
        QCOMPARE(actions.takeLast()[0].value<Action>(), Action::showDetails);
        // The retry chip still retries.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, l.retryButton.center());
        QCOMPARE(actions[2][0].value<Action>(), Action::retry);
    }

    // The page's action opens the dialog with the reason, the advice, the stored error and
    // the raw lines; the copy button puts all of it on the clipboard.
    void detailsDialogShowsAndCopies() {
        Library library;
        QWidget window;
        FileActions actions(library.app.store, {}, &window, {});
        QSignalSpy opened(&actions, &FileActions::failureDetailsOpened);
        actions.trigger(Action::showDetails, library.failedId, kDownload, {});
        QCOMPARE(opened.size(), 1);
        auto *dialog = window.findChild<FailureDetailsDialog *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->explanationText(), JobTexts::explanation(FailureReason::accessDenied));
        QVERIFY(dialog->toolOutputText().contains(kRawLine));
        QVERIFY(dialog->toolOutputText().contains(
            QStringLiteral("Error! An error occurred. Please try again later")));
        QVERIFY(!dialog->copyButton()->accessibleName().isEmpty());
        QVERIFY(!dialog->closeButton()->accessibleName().isEmpty());
        dialog->copyButton()->click();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.contains(QStringLiteral("Blocked clip")));
        QVERIFY(copied.contains(JobTexts::advice(FailureReason::accessDenied)));
        QVERIFY(copied.contains(kRawLine));
        dialog->closeButton()->click();
        // A record that did not fail opens nothing.
        actions.trigger(Action::showDetails, library.runningId, kDownload, {});
        QCOMPARE(opened.size(), 1);
    }

    // A failure stored before reasons were kept shows its own text and an unknown reason.
    void recordWithoutReason() {
        FailureDetailsDialog dialog(QString(), QStringLiteral("ffmpeg exited with code 1"), {});
        QCOMPARE(dialog.explanationText(), JobTexts::explanation(FailureReason::unknown));
        QCOMPARE(dialog.toolOutputText(), QStringLiteral("ffmpeg exited with code 1"));
    }
};

QTEST_MAIN(TestFailureDetails)
#include "test_failure_details.moc"
