// The download form: the link field and its filters, the provider kept in step, the download
// button's one-second lock and clipboard rule, the two flyouts and what they report, the error
// dialog. Offscreen; the clipboard is the platform's in-process one.
#include "ui/ui_test_app.h"

#include "ui/theme/theme_data.h"
#include "ui/widgets/download_form/button_convert_video.h"
#include "ui/widgets/download_form/button_format_download.h"
#include "ui/widgets/download_form/content_dialog_error_path.h"
#include "ui/widgets/download_form/custom_drop_down_button.h"
#include "ui/widgets/download_form/download_form.h"
#include "ui/widgets/download_form/drop_down_choose_format.h"
#include "ui/widgets/download_form/flyout_popup.h"
#include "ui/widgets/download_form/link_input_field.h"
#include "ui/widgets/download_form/more_setting_flyout.h"
#include "ui/widgets/download_form/time_input_field.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

// Stands outside the unnamed namespace because Q_INIT_RESOURCE declares a function in the
// enclosing scope and would not find the resource's global one from inside a namespace.
static void initAssets() {
    Q_INIT_RESOURCE(reelvault_assets);
}

namespace {
const QString kLink = QStringLiteral("https://example.org/watch?v=abc");

// A form on a window of its own, shown, with the test's provider.
struct FormFixture {
    // The order of the members matters. The provider is built from app.storage, so `app` comes
    // first. Destruction runs backwards: the window goes first and takes the form, its child, with
    // it, while the provider the form was given still exists.
    UiTestApp app;
    DownloadProvider provider{app.storage};
    QWidget window;
    DownloadForm *form = nullptr;

    FormFixture() {
        form = new DownloadForm(provider, &window);
        window.resize(900, 60);
        form->setGeometry(10, 10, 880, 40);
        window.show();
        // Focus, keys and popups depend on a window that is really up, so the tests start only
        // after it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QLineEdit *edit() const { return form->linkField()->lineEdit(); }
    // Gives null when no flyout is open and also when the open one holds another type of content,
    // so one check in the test covers both.
    template <typename T> T *flyoutContent() const {
        return form->openFlyout() ? qobject_cast<T *>(form->openFlyout()->content()) : nullptr;
    }
};

using Changes = DownloadOptionsMapper::Changes;

// What the form reported through optionsEdited, one field at a time.
struct Edits {
    // Records from construction on. Edits made before that are not seen, so it is created just
    // ahead of the action under test.
    QSignalSpy spy;
    explicit Edits(DownloadForm *form)
        : spy(form, &DownloadForm::optionsEdited) {}
    // Reports in which the field is not set are skipped. Three reports setting ytUrl, aFormat and
    // ytUrl again give two values for ytUrl, in order; an empty list means that the field was not
    // reported.
    template <typename T> QList<T> of(std::optional<T> Changes::*field) const {
        QList<T> out;
        for (const QList<QVariant> &args : spy) {
            const auto changes = args.at(0).value<Changes>();
            if (changes.*field)
                out.append(*(changes.*field));
        }
        return out;
    }
};

QStringList comboTexts(const QComboBox *box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// Selects the whole box and types `keys`, as a user retyping a box does.
void retype(QLineEdit *box, const QString &keys) {
    // The keys go in one at a time, so the box's own filter runs between them. The first one
    // replaces the selected text.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, keys);
}
} // namespace

class TestDownloadForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initAssets(); }
    // The clipboard belongs to the whole process and the download button reads it when the field
    // is empty, so a link left by one test could fill the field in the next.
    void cleanup() { QApplication::clipboard()->clear(); }

    void linkFieldDropsBlanksAndFollowsTheProvider() {
        FormFixture f;
        Edits changed(f.form);
        f.edit()->setFocus();
        // Of the 24 characters sent, the blank and the tab do not stay. The text has 22, and the
        // cursor must be at 22, not where it would be with the dropped ones counted.
        QTest::keyClicks(f.edit(), QStringLiteral("https://exa mple.org/v\t1"));
        QCOMPARE(f.edit()->text(), QStringLiteral("https://example.org/v1"));
        QCOMPARE(f.edit()->cursorPosition(), int(f.edit()->text().size()));
        QCOMPARE(f.provider.linkText(), QStringLiteral("https://example.org/v1"));
        // Only the last report is compared, since typing may report the link after each key.
        QCOMPARE(changed.of(&Changes::ytUrl).last(), QStringLiteral("https://example.org/v1"));
        // A pasted text with blanks arrives without them.
        f.edit()->clear();
        QApplication::clipboard()->setText(QStringLiteral("https://a.org/x y\n"));
        f.edit()->paste();
        QCOMPARE(f.edit()->text(), QStringLiteral("https://a.org/xy"));

        // The provider filled from elsewhere (the copied-link notification): the field shows it,
        // filtered, and the provider holds what the field shows.
        f.provider.setLinkText(QStringLiteral(" https://b.org/y "));
        QCOMPARE(f.edit()->text(), QStringLiteral("https://b.org/y"));
        QCOMPARE(f.provider.linkText(), QStringLiteral("https://b.org/y"));
        // A second form (another page) starts with the shared link.
        DownloadForm other(f.provider);
        // This form is created after the link was set, so it has to read the provider at
        // construction and cannot rely on a later change.
        QCOMPARE(other.linkField()->text(), QStringLiteral("https://b.org/y"));
    }

    // `field` is what both the box and the provider must hold after the paste button is pressed.
    // Where it is empty, the earlier link has to be gone.
    void pasteControl_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("field");
        QTest::newRow("web link") << kLink << kLink;
        QTest::newRow("web link with a line break")
            << QString(kLink + QStringLiteral("\n")) << kLink;
        QTest::newRow("not a web link") << "ftp://example.org/a"
                                        << "";
        QTest::newRow("plain words") << "hello"
                                     << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    void pasteControl() {
        QFETCH(QString, clipboard);
        FormFixture f;
        // An old link is there from the start, so the rows with a useless clipboard show that
        // pasting clears the field and does not just leave it alone.
        f.provider.setLinkText(QStringLiteral("https://old.org/v"));
        QApplication::clipboard()->setText(clipboard);
        f.form->linkField()->pasteButton()->click();
        QTEST(f.edit()->text(), "field");
        QTEST(f.provider.linkText(), "field");
    }

    void downloadButtonIgnoresPressesForOneSecond() {
        FormFixture f;
        QSignalSpy requested(f.form, &DownloadForm::downloadRequested);
        Edits changed(f.form);
        f.provider.setLinkText(kLink);
        ButtonConvertVideo *button = f.form->downloadButton();
        QTest::mouseClick(button, Qt::LeftButton);
        // Follows the first click at once, well within the lock, so it must not produce a second
        // request.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).toString(), kLink);
        // The link went to the page before the download, then the field was emptied.
        const QStringList links = changed.of(&Changes::ytUrl);
        // Guards the index below: with exactly two reports the link is at 0 and the emptying at 1.
        QVERIFY(links.count() >= 2);
        QCOMPARE(links.at(links.count() - 2), kLink);
        QCOMPARE(links.last(), QString());
        QCOMPARE(f.edit()->text(), QString());
        QCOMPARE(f.provider.linkText(), QString());

        // Enter in the field is a press too, and the lock holds for it as well.
        f.provider.setLinkText(kLink);
        // Still inside the second started by the first click. Setting a new link does not lift the
        // lock, so the count stays at 1.
        QTest::keyClick(f.edit(), Qt::Key_Return);
        QCOMPARE(requested.count(), 1);
        // Allows three seconds for a lock of one, which leaves room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!button->isLocked(), 3000);
        QTest::keyClick(f.edit(), Qt::Key_Return);
        QCOMPARE(requested.count(), 2);
    }

    void emptyFieldTakesTheClipboard_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("fills");
        QTest::newRow("web link: first press fills, second downloads") << kLink << true;
        QTest::newRow("not a web link: the field stays empty") << "not a link" << false;
    }
    void emptyFieldTakesTheClipboard() {
        QFETCH(QString, clipboard);
        QFETCH(bool, fills);
        FormFixture f;
        QSignalSpy requested(f.form, &DownloadForm::downloadRequested);
        Edits changed(f.form);
        QApplication::clipboard()->setText(clipboard);
        ButtonConvertVideo *button = f.form->downloadButton();
        QTest::mouseClick(button, Qt::LeftButton);
        // The first press at most fills the field, so no download is requested in either row.
        QCOMPARE(requested.count(), 0);
        QCOMPARE(f.edit()->text(), fills ? clipboard : QString());
        // Only a link from the clipboard reaches the page's link.
        if (!fills) {
            // The list has to be empty, not just end in an empty string: a refused clipboard text
            // must not reach the page as a change of link.
            QVERIFY(changed.of(&Changes::ytUrl).isEmpty());
            return;
        }
        QCOMPARE(changed.of(&Changes::ytUrl).last(), clipboard);
        // The press that filled the field may hold the lock too, so the second press waits until
        // the button is free.
        QTRY_VERIFY_WITH_TIMEOUT(!button->isLocked(), 3000);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).toString(), clipboard);
    }

    // Takes one form from video to audio and back through its flyouts. The blocks build on one
    // another: the choice of WAV decides what the later flyouts mark and list.
    void choosingWavSwitchesToAudio() {
        FormFixture f;
        DownloadOptionsMapper none;
        // With the video format taken out the button has no format to show and reads FORMAT.
        // Default options bring MP4 back.
        none.vFormat.reset();
        f.form->setOptions(none);
        QCOMPARE(f.form->formatButton()->shownText(), QStringLiteral("FORMAT"));
        f.form->setOptions(DownloadOptionsMapper{});
        QCOMPARE(f.form->formatButton()->shownText(), QStringLiteral("MP4"));

        // Video options: the combo box lists the eight sizes with the current one marked.
        f.form->openMoreSettingFlyout();
        auto *settings = f.flyoutContent<MoreSettingFlyout>();
        QVERIFY(settings);
        QCOMPARE(comboTexts(settings->qualityBox()).size(), 8);
        QCOMPARE(settings->qualityBox()->currentText(), QStringLiteral("Video Quality: 720"));
        // openFlyout() gives a single flyout, so this one is closed before the format flyout is
        // opened.
        f.form->openFlyout()->close();

        // Created only now, so the options set above are not among the recorded edits.
        Edits edits(f.form);
        QTest::mouseClick(f.form->formatButton(), Qt::LeftButton);
        auto *chooser = f.flyoutContent<DropDownChooseFormat>();
        QVERIFY(chooser);
        QCOMPARE(chooser->markedText(), QStringLiteral("MP4"));
        // A QPointer turns null when the popup is deleted, which is how the test notices that it
        // is gone; a plain pointer would dangle.
        QPointer<FlyoutPopup> popup = f.form->openFlyout();
        QTest::mouseClick(chooser->entry(AudioFormat::wav), Qt::LeftButton);
        QCOMPARE(edits.of(&Changes::aFormat), QList<AudioFormat>{AudioFormat::wav});
        // Choosing an audio format reports no video format. The form drops its own one, as the
        // options further down show.
        QCOMPARE(edits.of(&Changes::vFormat).count(), 0);
        QTRY_VERIFY(!popup); // closed and gone
        QCOMPARE(f.form->formatButton()->shownText(), QStringLiteral("WAV"));
        QVERIFY(f.form->options().dlAudio && !f.form->options().dlVideo);
        QVERIFY(!f.form->options().vFormat);

        // Reopened: WAV alone is marked.
        f.form->openFormatFlyout();
        chooser = f.flyoutContent<DropDownChooseFormat>();
        QCOMPARE(chooser->markedText(), QStringLiteral("WAV"));
        QVERIFY(!chooser->entry(VideoFormat::mp4)->isChecked());
        f.form->openFlyout()->close();

        // The more-settings combo box now lists the bit rates, and choosing one reports it.
        edits.spy.clear();
        f.form->openMoreSettingFlyout();
        settings = f.flyoutContent<MoreSettingFlyout>();
        QCOMPARE(
            comboTexts(settings->qualityBox()),
            QStringList({"Audio Quality: 64k", "Audio Quality: 96k", "Audio Quality: 128k",
                         "Audio Quality: 192k", "Audio Quality: 256k", "Audio Quality: 320k"}));
        QCOMPARE(settings->qualityBox()->currentText(), QStringLiteral("Audio Quality: 128k"));
        popup = f.form->openFlyout();
        // Emits the signal a user's choice would send; setting the index from code does not emit
        // it. Counted from 0, entry 5 is the sixth, 320k.
        Q_EMIT settings->qualityBox()->activated(5);
        QCOMPARE(edits.of(&Changes::aBitrate), QList<AudioBitrate>{AudioBitrate::a320k});
        QTRY_VERIFY(!popup);
    }

    void formatFlyoutKeyboard() {
        FormFixture f;
        Edits edits(f.form);
        f.form->formatButton()->setFocus();
        QTest::keyClick(f.form->formatButton(), Qt::Key_Space);
        auto *chooser = f.flyoutContent<DropDownChooseFormat>();
        QVERIFY(chooser);
        // Arrows move between entries without choosing; Enter chooses.
        QWidget *mp4 = chooser->entry(VideoFormat::mp4);
        // The focus may arrive only after the popup is up, so it is polled. The arrow key below
        // starts from this entry.
        QTRY_VERIFY(mp4->hasFocus());
        QTest::keyClick(mp4, Qt::Key_Down);
        QVERIFY(chooser->entry(VideoFormat::webm)->hasFocus());
        // Looks at the whole record and not at one field, so moving the focus must not report
        // anything.
        QCOMPARE(edits.spy.count(), 0);
        QTest::keyClick(chooser->entry(VideoFormat::webm), Qt::Key_Return);
        QCOMPARE(edits.of(&Changes::vFormat), QList<VideoFormat>{VideoFormat::webm});
        QCOMPARE(f.form->formatButton()->shownText(), QStringLiteral("WEBM"));

        // Esc closes a flyout without a choice, as popups do on the desktop.
        f.form->openMoreSettingFlyout();
        QPointer<FlyoutPopup> popup = f.form->openFlyout();
        // Sent to the popup itself, and the QPointer then shows that it was not just hidden but
        // deleted.
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY(!popup);
    }

    // A screen reader chooses a format through the entry's accessible action, either of them:
    // Qt's own Toggle would mark the entry and choose nothing.
    void formatEntriesChooseThroughTheirAccessibleActions_data() {
        // The names come from Qt's own functions, so they are the same strings that actionNames()
        // is searched for below.
        QTest::addColumn<QString>("action");
        QTest::newRow("press") << QAccessibleActionInterface::pressAction();
        QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
    }
    void formatEntriesChooseThroughTheirAccessibleActions() {
        QFETCH(QString, action);
        FormFixture f;
        Edits edits(f.form);
        f.form->openFormatFlyout();
        auto *chooser = f.flyoutContent<DropDownChooseFormat>();
        QVERIFY(chooser);
        // Qt keeps the interface and it is not deleted here. It depends on its entry, which goes
        // away with the flyout, so it is not used after the action has run.
        QAccessibleInterface *mp3 =
            QAccessible::queryAccessibleInterface(chooser->entry(AudioFormat::mp3));
        QVERIFY(mp3 && mp3->actionInterface());
        QCOMPARE(mp3->role(), QAccessible::RadioButton);
        QCOMPARE(mp3->text(QAccessible::Name), QStringLiteral("MP3"));
        QVERIFY(mp3->actionInterface()->actionNames().contains(action));
        mp3->actionInterface()->doAction(action);
        // Exactly one report: the action must not choose the format twice.
        QCOMPARE(edits.of(&Changes::aFormat), QList<AudioFormat>{AudioFormat::mp3});
        QCOMPARE(f.form->formatButton()->shownText(), QStringLiteral("MP3"));
    }

    void timeBoxesFilterAndCompose() {
        UiTestApp app;
        TimeInputField field;
        QSignalSpy reported(&field, &TimeInputField::timeChanged);
        field.show();
        // The 7 replaces the selected text and is padded to 07. The 5 typed next makes 75, more
        // than a minute box may hold, so it shows 59.
        retype(field.minuteBox(), QStringLiteral("7"));
        QCOMPARE(field.minuteBox()->text(), QStringLiteral("07"));
        QTest::keyClick(field.minuteBox(), Qt::Key_5);
        QCOMPARE(field.minuteBox()->text(), QStringLiteral("59"));
        // The `x` is not a digit and is dropped, the 1 gives 01, and the 2 that follows moves it
        // to the left: 12.
        retype(field.secondBox(), QStringLiteral("x1"));
        QTest::keyClick(field.secondBox(), Qt::Key_2);
        QCOMPARE(field.secondBox()->text(), QStringLiteral("12"));
        // The hour was not touched and counts as 00, so the report has all three parts.
        QCOMPARE(reported.last().at(0).toString(), QStringLiteral("00:59:12"));
        field.secondBox()->selectAll();
        QTest::keyClick(field.secondBox(), Qt::Key_Backspace);
        // An emptied box shows 00 instead of staying blank, which keeps the composed time
        // complete.
        QCOMPARE(field.secondBox()->text(), QStringLiteral("00"));
        QCOMPARE(field.time(), QStringLiteral("00:59:00"));
        // A stored time with missing or oversized parts still shows two digits each.
        field.setTimeText(QStringLiteral("1:75"));
        // Read from the left: 1 is the hour, 75 the minutes, held at 59, and the missing seconds
        // become 00.
        QCOMPARE(field.time(), QStringLiteral("01:59:00"));
    }

    // Typing a time unticks the box and reports a cut; ticking it resets the time to zero.
    void cutReactions_data() {
        QTest::addColumn<bool>("start");
        QTest::newRow("start of video") << true;
        QTest::newRow("end of video") << false;
    }
    // Runs the same steps for either end of the video; `start` picks the fields, the boxes and the
    // reported members.
    void cutReactions() {
        QFETCH(bool, start);
        FormFixture f;
        Edits edits(f.form);
        // These lambdas go through the record again at each call, so last() is the newest report
        // at that moment.
        const auto use = [&] {
            return edits.of(start ? &Changes::useStartTime : &Changes::useEndTime);
        };
        const auto time = [&] { return edits.of(start ? &Changes::startTime : &Changes::endTime); };
        // The time of the opposite end, which has to stay unreported throughout.
        const auto other = [&] {
            return edits.of(start ? &Changes::endTime : &Changes::startTime);
        };
        f.form->openMoreSettingFlyout();
        auto *settings = f.flyoutContent<MoreSettingFlyout>();
        QVERIFY(settings);
        TimeInputField *field = start ? settings->startField() : settings->endField();
        QCheckBox *box = start ? settings->startOfVideoBox() : settings->endOfVideoBox();
        QVERIFY(box->isChecked());

        retype(field->minuteBox(), QStringLiteral("1"));
        retype(field->secondBox(), QStringLiteral("30"));
        QCOMPARE(time().last(), QStringLiteral("00:01:30"));
        // The flag is true while the box is ticked, that is while there is no cut at this end, so
        // a typed time turns it to false.
        QCOMPARE(use().last(), false);
        QVERIFY(!box->isChecked());
        const DownloadOptionsMapper cut = f.form->options();
        QCOMPARE(start ? cut.startTime : cut.endTime, QStringLiteral("00:01:30"));
        QCOMPARE(start ? cut.useStartTime : cut.useEndTime, false);

        // Clicks near the left edge, where the tick mark is: the middle of a wide check box can
        // lie outside the part that reacts.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QVERIFY(box->isChecked());
        QCOMPARE(field->time(), QStringLiteral("00:00:00"));
        QCOMPARE(time().last(), QStringLiteral("00:00:00"));
        QCOMPARE(use().last(), true);
        QCOMPARE(other().count(), 0);

        // Unticking alone keeps the time and reports only the flag.
        const int times = int(time().count());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        QCOMPARE(use().last(), false);
        // The number of reports is compared because the value would not tell: a repeated 00:00:00
        // looks the same as none.
        QCOMPARE(time().count(), times);
    }

    // Both buttons have to close the dialog and delete it, so a second one is made for the second
    // button.
    void errorDialog() {
        UiTestApp app;
        QWidget parent;
        parent.show();
        QPointer<ContentDialogErrorPath> dialog = ContentDialogErrorPath::showError(&parent);
        QCOMPARE(dialog->titleText(), QStringLiteral("Reelvault Downloader - ERROR"));
        QCOMPARE(dialog->headlineText(), QStringLiteral("An error has occurred"));
        QCOMPARE(dialog->detailText(), QStringLiteral("Can't resolve media source"));
        QVERIFY(dialog->width() <= ContentDialogErrorPath::kMaxWidth);
        QVERIFY(dialog->height() <= ContentDialogErrorPath::kMaxHeight);
        dialog->okButton()->click();
        QTRY_VERIFY(!dialog);
        dialog = ContentDialogErrorPath::showError(&parent);
        dialog->closeButton()->click();
        QTRY_VERIFY(!dialog);
    }

    void dropDownButtonRunsTheChosenItem() {
        UiTestApp app;
        QString chosen;
        CustomDropDownButton button(QStringLiteral("English"),
                                    {{QStringLiteral("English"), [&] { chosen = "en"; }},
                                     {QStringLiteral("Deutsch"), [&] { chosen = "de"; }}},
                                    std::nullopt, Qt::black, Qt::white);
        QCOMPARE(button.menu()->actions().size(), 2);
        // Runs the entry as choosing it would, without opening the menu. Actions follow the order
        // of the list, so 1 is Deutsch.
        button.menu()->actions().at(1)->trigger();
        QCOMPARE(chosen, QStringLiteral("de"));
    }

    // Paints the form and its flyouts in both themes, left to right and right to left. With
    // REELVAULT_SHOTS_DIR set, the pictures are saved there for a look.
    void rendersInEveryThemeAndDirection_data() {
        // Japanese is drawn in the light theme only; English and Arabic get both.
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("locale");
        QTest::newRow("light-en") << false << "en";
        QTest::newRow("dark-en") << true << "en";
        QTest::newRow("light-ar") << false << "ar";
        QTest::newRow("dark-ar") << true << "ar";
        QTest::newRow("light-ja") << false << "ja";
    }
    // No picture is compared with a stored one. The test fails when the row cannot be grabbed or
    // when a flyout is not visible or has no size.
    void rendersInEveryThemeAndDirection() {
        QFETCH(bool, dark);
        QFETCH(QString, locale);
        UiTestApp app;
        app.localization->setLocale(locale);
        const ThemeData theme = dark ? buildDarkTheme(nullptr) : buildLightTheme(nullptr);
        // A fixed style, so the pictures do not follow the platform's own.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(paletteFor(theme));
        qApp->setStyleSheet(styleSheetFor(theme));
        const bool rtl = locale == QLatin1String("ar");
        QApplication::setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        // The style sheet and the direction belong to the application and would carry over to
        // later tests. The guard puts them back also when a failed check leaves the function
        // early.
        auto restore = qScopeGuard([] {
            qApp->setStyleSheet(QString());
            QApplication::setLayoutDirection(Qt::LeftToRight);
        });

        DownloadProvider provider(app.storage);
        QWidget banner;
        banner.setAutoFillBackground(true);
        QPalette bannerPalette = banner.palette();
        // The picture comes from the compiled-in resources that initTestCase registers.
        bannerPalette.setBrush(QPalette::Window,
                               QPixmap(QStringLiteral(":/assets/images/banner.png")));
        banner.setPalette(bannerPalette);
        banner.resize(900, 80);
        auto *form = new DownloadForm(provider, &banner);
        form->setDark(dark);
        form->setGeometry(24, 20, 852, 40);
        banner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&banner));
        const QString dir = qEnvironmentVariable("REELVAULT_SHOTS_DIR");
        // With the folder /tmp/shots, the dark theme and `ar` this gives /tmp/shots/form-dark-ar,
        // to which each picture adds its own ending.
        const QString stem =
            QStringLiteral("%1/form-%2-%3").arg(dir, dark ? "dark" : "light", locale);

        // Grabbed once, before a flyout is open, and used again as the background of both flyout
        // pictures.
        const QImage row = banner.grab().toImage();
        QVERIFY(!row.isNull());
        if (!dir.isEmpty())
            row.save(stem + QStringLiteral(".png"));
        // Each flyout drawn under the row where it opens.
        for (int which = 0; which < 2; ++which) {
            which == 0 ? form->openFormatFlyout() : form->openMoreSettingFlyout();
            FlyoutPopup *popup = form->openFlyout();
            QVERIFY(popup && popup->isVisible());
            QVERIFY(popup->width() > 0 && popup->height() > 0);
            // The popup is a window of its own and its position is on the screen; taking off the
            // banner's corner gives its place within the picture.
            const QPoint at = popup->pos() - banner.mapToGlobal(QPoint(0, 0));
            // Large enough for the row and the popup together. A row of 900 by 80 with a popup of
            // 300 by 200 at (700, 64) needs 1000 by 274, the last 10 being a margin below.
            QImage canvas(std::max(row.width(), at.x() + popup->width()),
                          std::max(row.height(), at.y() + popup->height()) + 10,
                          QImage::Format_ARGB32);
            canvas.fill(theme.scaffoldBackground);
            QPainter p(&canvas);
            p.drawImage(0, 0, row);
            p.drawPixmap(at, popup->grab());
            // The painter has to let go of the image before it is saved.
            p.end();
            if (!dir.isEmpty())
                canvas.save(stem + (which == 0 ? QStringLiteral("-format.png")
                                               : QStringLiteral("-more.png")));
            popup->close();
        }
        // From here on pictures are only made for a person to look at; nothing is checked.
        if (!dir.isEmpty()) {
            ContentDialogErrorPath dialog(&banner);
            // The dialog is grabbed without being shown, so it is given its size here.
            dialog.adjustSize();
            dialog.grab().save(stem + QStringLiteral("-error.png"));
            // A long link, and the keyboard focus on the format button.
            provider.setLinkText(
                QStringLiteral("https://www.example.org/watch?v=dQw4w9WgXcQ&list=PL") +
                QString(60, QLatin1Char('x')));
            form->linkField()->lineEdit()->setFocus();
            // The first Tab moves from the field to the paste button, the second from there to the
            // format button.
            QTest::keyClick(form->linkField()->lineEdit(), Qt::Key_Tab);
            QTest::keyClick(form->linkField()->pasteButton(), Qt::Key_Tab);
            banner.grab().save(stem + QStringLiteral("-filled.png"));
            // The drop-down button as the settings page shows it, on the page's background.
            QWidget page;
            page.setAutoFillBackground(true);
            page.resize(260, 60);
            const QColor text = dark ? QColor(Qt::white) : QColor::fromRgba(0xFF1D1F24);
            // The callbacks are empty because the button is only drawn and no entry is chosen.
            CustomDropDownButton dropDown(
                QStringLiteral("English"),
                {{QStringLiteral("English"), {}}, {QStringLiteral("Deutsch"), {}}},
                theme.appColor.textSecondary, theme.appColor.surface, text, &page);
            dropDown.move(20, 14);
            dropDown.adjustSize();
            page.show();
            page.grab().save(stem + QStringLiteral("-dropdown.png"));
        }
    }
};

QTEST_MAIN(TestDownloadForm)
#include "test_download_form.moc"
