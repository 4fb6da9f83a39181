// The main window comes back with the size, position and maximised state it was left in, kept
// in the settings file between runs; a damaged or missing value gives the default size.
#include "ui/ui_test_app.h"

#include "ui/app_window.h"
#include "ui/reelvault_app.h"

#include <QTest>

class TestAppWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void geometryIsRememberedBetweenRuns_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    void geometryIsRememberedBetweenRuns() {
        QFETCH(bool, maximised);
        UiTestApp app;
        const QRect normal(40, 30, 1100, 650);
        {
            AppWindow window;
            ReelvaultApp root(&window, QString());
            window.setUpWhenReady();
            window.setGeometry(normal);
            if (maximised)
                window.showMaximized();
            // What the close button does at the end, and what hiding to the tray does.
            window.destroyWindow();
        }
        QVERIFY(!app.storage->windowGeometry().isEmpty());

        // The next run reads the settings file anew.
        StorageService reread(app.env.resourceDirectory());
        reread.load();
        AppWindow again;
        again.setRememberedGeometry(reread.windowGeometry());
        again.setUpWhenReady();
        QCOMPARE(again.isMaximized(), maximised);
        QCOMPARE(again.normalGeometry().size(), normal.size());
        QCOMPARE(again.normalGeometry().topLeft(), normal.topLeft());
    }

    void damagedOrMissingGeometryGivesTheDefaultSize_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("none") << QByteArray();
        QTest::newRow("damaged") << QByteArray("not a geometry");
    }
    void damagedOrMissingGeometryGivesTheDefaultSize() {
        QFETCH(QByteArray, stored);
        AppWindow window;
        window.setRememberedGeometry(stored);
        window.setUpWhenReady();
        QCOMPARE(window.size(), QSize(AppWindow::kWidth, AppWindow::kHeight));
        QVERIFY(!window.isMaximized());
    }
};

QTEST_MAIN(TestAppWindow)
#include "test_app_window.moc"
