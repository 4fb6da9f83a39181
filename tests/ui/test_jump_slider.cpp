// The media bars' slider: a click jumps to the pointer in either direction, and right to left
// the bar fills from the right, with the application's style sheet and with its own.
#include "ui/widgets/jump_slider.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace {
const QString kAppSheet = QStringLiteral(
    "QSlider::groove:horizontal { height: 8px; background: #0000ff; }"
    "QSlider::sub-page:horizontal { background: #ff0000; }"
    "QSlider::handle:horizontal { background: #00ff00; width: 10px; margin: -2px 0; }");
} // namespace

class TestJumpSlider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clickJumpsAndBarFillsFromTheStart_data() {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("ownSheet");
        QTest::newRow("left to right, application's sheet") << false << false;
        QTest::newRow("right to left, application's sheet") << true << false;
        QTest::newRow("right to left, own sheet") << true << true;
    }
    void clickJumpsAndBarFillsFromTheStart() {
        QFETCH(bool, rightToLeft);
        QFETCH(bool, ownSheet);
        qApp->setStyleSheet(ownSheet ? QString() : kAppSheet);
        QWidget window;
        window.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        JumpSlider slider(Qt::Horizontal, &window);
        if (ownSheet)
            slider.setStyleSheet(kAppSheet);
        slider.setRange(0, 100);
        slider.setPageStep(10);
        slider.setGeometry(0, 0, 300, 20);
        slider.setValue(100);
        window.resize(300, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // A click a quarter along from the left: a quarter of the way, or three quarters right
        // to left; never one page step from where it was.
        QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(75, 10));
        const int expected = rightToLeft ? 75 : 25;
        QVERIFY2(qAbs(slider.value() - expected) <= 4, qPrintable(QString::number(slider.value())));

        // The filled part runs from the start (the right, right to left) to the handle.
        const QImage image = slider.grab().toImage();
        const auto colourAt = [&image](int x) { return image.pixelColor(x, 10).name(); };
        const int startX = rightToLeft ? 295 : 4;
        const int farX = rightToLeft ? 4 : 295;
        QCOMPARE(colourAt(startX), QStringLiteral("#ff0000"));
        QCOMPARE(colourAt(farX), QStringLiteral("#0000ff"));
        qApp->setStyleSheet(QString());
    }
};

QTEST_MAIN(TestJumpSlider)
#include "test_jump_slider.moc"
