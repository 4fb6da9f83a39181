// What the download page tells a user about a press of its form: text that is no link, an empty
// field, a link that is already in the library, an active cut, and how its info bars behave.
// Offscreen; the clipboard is the platform's in-process one; no job runs (no queue is given).

#include "core/library/library_store.h"
#include "core/state/library_listing_model.h"
#include "ui/screens/explorer_page/duplicate_link_dialog.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/widgets/download_form/cut_chip.h"
#include "ui/widgets/download_form/download_form.h"
#include "ui/widgets/download_form/link_input_field.h"
#include "ui/widgets/file_item/library_list_view.h"
#include "ui/widgets/info_bar.h"
#include "ui_test_app.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
constexpr qint64 kDownload = 6;
const QString kLink = QStringLiteral("https://127.0.0.1:9/watch?v=harbour");

// A working download page on the Download folder of a fresh library, shown offscreen.
struct Page {
    UiTestApp app;
    std::unique_ptr<ExplorerPage> page;
    QList<std::pair<qint64, qint64>> played;

    Page() {
        app.withLibrary();
        ExplorerPageServices services;
        services.store = app.store;
        services.download = app.download;
        services.home = app.home;
        services.state.storage = app.storage.get();
        services.state.baseDir = app.env.documentsDirectory();
        services.playVideo = [this](qint64 file, qint64 folder) { played.append({file, folder}); };
        services.playAudio = services.playVideo;
        page = std::make_unique<ExplorerPage>(services, kDownload);
        page->resize(1000, 600);
        page->show();
    }
    QLineEdit *edit() const { return page->downloadForm()->linkField()->lineEdit(); }
    // Types `text` and presses Enter, as a user does.
    void submit(const QString &text) const {
        edit()->setFocus();
        QTest::keyClicks(edit(), text);
        QTest::keyClick(edit(), Qt::Key_Return);
    }
    QStringList infoBars() const {
        QStringList texts;
        for (InfoBar *bar : page->findChildren<InfoBar *>())
            if (bar->isVisibleTo(page.get()))
                texts << bar->text();
        return texts;
    }
    int records() const { return int(app.store->listAllFiles().size()); }
    YdlFile addFinished(const QString &url, const QString &title, bool onDisk) {
        YdlFile file;
        file.url = url;
        file.title = title;
        file.format = QStringLiteral("mp4");
        file.status = qint64(DownloadStatus::successful);
        file.path =
            app.env.documentsDirectory() + QStringLiteral("/") + title + QStringLiteral(".mp4");
        if (onDisk) {
            QFile disk(file.path);
            disk.open(QIODevice::WriteOnly);
            disk.write("media");
        }
        app.store->addFile(file, {*app.store->getFolderById(1), *app.store->getFolderById(6)});
        return file;
    }
};
} // namespace

class TestDownloadPageFeedback : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { QApplication::clipboard()->clear(); }

    // Every press that starts nothing says why; text that is not a link stays to be corrected;
    // the clipboard is taken only when it holds a link, and the page says so.
    void pressesThatStartNothingSayWhy_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("field");   // after the press
        QTest::addColumn<QString>("message"); // a word of the info bar
        QTest::addColumn<int>("records");
        QTest::newRow("words, Enter") << "hello world"
                                      << ""
                                      << "helloworld"
                                      << "not a link" << 0;
        QTest::newRow("no scheme") << "example.org/v"
                                   << ""
                                   << "example.org/v"
                                   << "not a link" << 0;
        QTest::newRow("ftp link") << "ftp://example.org/v"
                                  << ""
                                  << "ftp://example.org/v"
                                  << "not a link" << 0;
        QTest::newRow("empty, clipboard holds a link") << "" << kLink << kLink << "clipboard" << 0;
        QTest::newRow("empty, clipboard holds words") << ""
                                                      << "shopping list"
                                                      << ""
                                                      << "Paste or type a link" << 0;
        QTest::newRow("empty, empty clipboard") << ""
                                                << ""
                                                << ""
                                                << "Paste or type a link" << 0;
        QTest::newRow("a link starts at once") << kLink << ""
                                               << ""
                                               << "" << 1;
    }
    void pressesThatStartNothingSayWhy() {
        QFETCH(QString, typed);
        QFETCH(QString, clipboard);
        QFETCH(QString, field);
        QFETCH(QString, message);
        QFETCH(int, records);
        Page p;
        QApplication::clipboard()->setText(clipboard);
        p.submit(typed);
        QCOMPARE(p.edit()->text(), field);
        QCOMPARE(p.app.download->linkText(), field);
        QTRY_COMPARE(p.records(), records);
        const QStringList bars = p.infoBars();
        if (message.isEmpty()) {
            QVERIFY2(bars.isEmpty(), qPrintable(bars.join(u'|')));
            return;
        }
        QCOMPARE(bars.size(), 1);
        QVERIFY2(bars.first().contains(message, Qt::CaseInsensitive), qPrintable(bars.first()));
    }

    // A link already in the library asks first: open the item, download it again, or nothing
    // (the link then goes back into the field).
    void sameLinkTwiceAsksFirst_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("onDisk");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<QString>("field");
        QTest::newRow("open plays the finished item") << "open" << true << 1 << true << "";
        QTest::newRow("open shows the row of one whose file is gone")
            << "open" << false << 1 << false << "";
        QTest::newRow("download again") << "again" << true << 2 << false << "";
        QTest::newRow("cancel keeps the link") << "cancel" << true << 1 << false << kLink;
    }
    void sameLinkTwiceAsksFirst() {
        QFETCH(QString, choice);
        QFETCH(bool, onDisk);
        QFETCH(int, records);
        QFETCH(bool, plays);
        QFETCH(QString, field);
        Page p;
        const YdlFile first = p.addFinished(kLink, QStringLiteral("Harbour at dawn"), onDisk);
        p.submit(kLink);
        QTRY_VERIFY(p.page->findChild<DuplicateLinkDialog *>());
        auto *dialog = p.page->findChild<DuplicateLinkDialog *>();
        QVERIFY(dialog->isVisible());
        // It names the item.
        QVERIFY(dialog->contentText().contains(QStringLiteral("Harbour at dawn")));
        QCOMPARE(p.records(), 1);
        QPushButton *button = choice == "open"    ? dialog->openButton()
                              : choice == "again" ? dialog->downloadAgainButton()
                                                  : dialog->cancelButton();
        button->click();
        QTRY_VERIFY(!p.page->findChild<DuplicateLinkDialog *>());
        QTRY_COMPARE(p.records(), records);
        QCOMPARE(p.played.size(), plays ? 1 : 0);
        if (plays)
            QCOMPARE(p.played.first().first, first.id);
        QCOMPARE(p.edit()->text(), field);
        if (choice == "open" && !onDisk) {
            const QModelIndex current = p.page->listView()->currentIndex();
            QTRY_COMPARE(current.data(LibraryListingModel::IdRole).toLongLong(), first.id);
        }
    }

    // A playlist link is not asked about (its picker shows what is there); another link of the
    // same site is no duplicate.
    void onlyTheSameSingleLinkAsks() {
        Page p;
        p.addFinished(kLink, QStringLiteral("Harbour"), true);
        p.submit(kLink + QStringLiteral("&t=5"));
        QTRY_COMPARE(p.records(), 2);
        QVERIFY(!p.page->findChild<DuplicateLinkDialog *>());
    }

    // An active cut shows in the form with its range, and its clear button gives the whole
    // media back (stored at once).
    void activeCutShowsAsAChip_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("chip"); // "" when hidden
        QTest::newRow("whole media") << "00:00:00"
                                     << "00:00:00"
                                     << "";
        QTest::newRow("from and to") << "00:01:30"
                                     << "00:02:00"
                                     << "00:01:30 – 00:02:00";
        QTest::newRow("from only") << "00:01:30"
                                   << "00:00:00"
                                   << "00:01:30 – end";
        QTest::newRow("to only") << "00:00:00"
                                 << "00:00:45"
                                 << "start – 00:00:45";
    }
    void activeCutShowsAsAChip() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, chip);
        Page p;
        ExplorerState *state = p.page->state();
        state->setStartTime(start);
        state->setUseStartTime(start == QLatin1String("00:00:00"));
        state->setEndTime(end);
        state->setUseEndTime(end == QLatin1String("00:00:00"));
        CutChip *shown = p.page->downloadForm()->cutChip();
        QCOMPARE(shown->isVisibleTo(p.page.get()), !chip.isEmpty());
        if (chip.isEmpty())
            return;
        QVERIFY2(shown->text().endsWith(chip), qPrintable(shown->text()));
        QVERIFY(shown->accessibleName().contains(chip));
        QCOMPARE(shown->clearButton()->accessibleName(), QStringLiteral("Clear the cut"));
        shown->clearButton()->click();
        QVERIFY(!shown->isVisibleTo(p.page.get()));
        const DownloadOptionsMapper stored =
            settingMapperFor(p.app.store->getSettingDownload(SettingDownload::kRowId));
        QVERIFY(stored.useStartTime && stored.useEndTime);
        QVERIFY(state->config().useStartTime && state->config().useEndTime);
    }

    // One info bar at a time, in the layout above the list (it covers no row); "Show popup" off
    // keeps finished downloads quiet, but not what the user's own press asked for.
    void infoBarsOneAtATime() {
        Page p;
        p.addFinished(kLink, QStringLiteral("Harbour"), true);
        p.page->showInfoBar(QStringLiteral("first"), int(InfoBar::Severity::success));
        p.page->showInfoBar(QStringLiteral("second"), int(InfoBar::Severity::success));
        QCOMPARE(p.infoBars(), QStringList{QStringLiteral("second")});
        InfoBar *bar = p.page->findChildren<InfoBar *>().constLast();
        const QRect barRect(bar->mapTo(p.page.get(), QPoint(0, 0)), bar->size());
        const QRect listRect = p.page->listView()->geometry();
        QVERIFY2(!barRect.intersects(listRect), "the bar covers the list");

        p.app.storage->setIsShowPopup(false);
        p.page->state()->hooks().showSuccessInfoBar();
        QCOMPARE(p.infoBars(), QStringList{QStringLiteral("second")});
        p.app.storage->setIsShowPopup(true);
        p.page->state()->hooks().showSuccessInfoBar();
        QCOMPARE(p.infoBars(), QStringList{QStringLiteral("Download successful")});
    }
};

QTEST_MAIN(TestDownloadPageFeedback)
#include "test_download_page_feedback.moc"
