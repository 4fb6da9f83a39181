// The interface language changed while the application runs, English, Japanese and Arabic in
// turn: the pages built again read the new catalogue (the About page, the root folders' names in
// the list header), read right to left in Arabic, and the empty page's text stays on the page.
// Titles in the other script keep their own order.
#include "ui/ui_test_app.h"

#include "core/files/file_service.h"
#include "core/l10n/app_localizations.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/router.h"
#include "ui/screens/about/about_page.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/bidi_text.h"
#include "ui/widgets/content_area.h"
#include "ui/widgets/eliding_label.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pagesFollowALanguageChosenWhileRunning() {
        UiTestApp t;
        t.withLibrary();
        FileService::resetInstance();
        auto *window = new AppWindow;
        std::unique_ptr<AppWindow> owner(window);
        auto *app = new ReelvaultApp(window, {}, window);
        app->run();
        window->resize(AppWindow::kWidth, AppWindow::kHeight);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const auto page = [app] { return app->homePage()->contentArea()->page(); };

        for (const char *code : {"ja", "ar", "en"}) {
            const QString language = QString::fromLatin1(code);
            app->theme()->setLocale(StoredLocale::parse(language));
            QTRY_COMPARE(QApplication::layoutDirection(),
                         language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
            const AppLocalizations texts(language, language);
            const bool english = language == QLatin1String("en");

            // The empty Download folder: the header names the root folder in the language, and
            // the hint lies wholly on the page.
            app->router()->go(sidebarLocation(6));
            QTRY_VERIFY(qobject_cast<ExplorerPage *>(page()));
            auto *explorer = qobject_cast<ExplorerPage *>(page());
            QTRY_COMPARE(explorer->layoutDirection(), QApplication::layoutDirection());
            QCOMPARE(explorer->findChild<ElidingLabel *>(QStringLiteral("headerPath"))->fullText(),
                     texts.download());
            QWidget *hint = explorer->findChild<QWidget *>(QStringLiteral("emptyHint"));
            QTRY_VERIFY(hint->isVisible());
            QTest::qWait(50);
            const QRect onPage(hint->mapTo(explorer, QPoint(0, 0)), hint->size());
            QVERIFY2(explorer->rect().contains(onPage),
                     qPrintable(QStringLiteral("%1: the hint at %2,%3 %4x%5 on a page %6 wide")
                                    .arg(language)
                                    .arg(onPage.x())
                                    .arg(onPage.y())
                                    .arg(onPage.width())
                                    .arg(onPage.height())
                                    .arg(explorer->width())));

            // The About page in the language and its direction.
            app->router()->go(kAboutLocation);
            QTRY_VERIFY(qobject_cast<AboutPage *>(page()));
            auto *about = qobject_cast<AboutPage *>(page());
            auto *header = about->findChild<QLabel *>(QStringLiteral("aboutHeader"));
            auto *check = about->findChild<QPushButton *>(QStringLiteral("checkUpdateButton"));
            QCOMPARE(header->text() == QStringLiteral("About"), english);
            QCOMPARE(check->text() == QStringLiteral("Check update"), english);
            QCOMPARE(check->layoutDirection(), QApplication::layoutDirection());
            // "1.2.0" starts at the page's leading edge, as the lines in the language do.
            auto *version = about->findChild<QLabel *>(QStringLiteral("aboutVersion"));
            QCOMPARE(bool(version->alignment() & Qt::AlignRight), language == QLatin1String("ar"));
        }
    }

    // A title in the other script is one isolated run; one in the interface's own is left alone.
    void titlesKeepTheirOwnOrder_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("isolated");
        const QString english = QStringLiteral("Sunrise over the harbour, time-lapse in 4K!");
        const QString arabic = QStringLiteral("شروق الشمس، 4K!");
        QTest::newRow("English in Arabic") << english << true << true;
        QTest::newRow("English in English") << english << false << false;
        QTest::newRow("Arabic in English") << arabic << false << true;
        QTest::newRow("Arabic in Arabic") << arabic << true << false;
        QTest::newRow("digits only") << QStringLiteral("2024 - 01") << true << false;
        QTest::newRow("empty") << QString() << true << false;
    }
    void titlesKeepTheirOwnOrder() {
        QFETCH(QString, text);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, isolated);
        const QString shown = bidi::isolated(text, rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        if (isolated)
            QCOMPARE(shown, QChar(0x2068) + text + QChar(0x2069));
        else
            QCOMPARE(shown, text);
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "test_language_switch.moc"
