// Theme: the mode and language read from the settings store on every ask, the colour set's
// interpolation, and the theme switch's tap rules.
#include "ui/ui_test_app.h"

#include "core/files/platform.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/theme_switch.h"

#include <QSignalSpy>
#include <QTest>

class TestTheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modeAndLocaleFollowTheStoreOnEveryRead() {
        UiTestApp t;
        AppTheme theme(t.storage);
        // A first start with empty settings: light, English.
        QCOMPARE(theme.mode(), ThemeMode::light);
        QCOMPARE(theme.locale().toString(), QStringLiteral("en"));
        QVERIFY(!theme.isDark());
        // Whatever wrote the store last is in force; nothing is cached.
        t.storage->setThemeMode(2);
        t.storage->setLocale(StoredLocale::parse(QStringLiteral("zh_TW")));
        QCOMPARE(theme.mode(), ThemeMode::dark);
        QVERIFY(theme.isDark());
        QCOMPARE(theme.locale().toString(), QStringLiteral("zh_TW"));
        // The system mode follows the desktop.
        t.storage->setThemeMode(0);
        AppTheme::setSystemPrefersDark(true);
        QVERIFY(theme.isDark());
        AppTheme::setSystemPrefersDark(false);
        QVERIFY(!theme.isDark());
    }

    void writesStoreThenNotify() {
        UiTestApp t;
        AppTheme theme(t.storage);
        QSignalSpy spy(&theme, &AppTheme::changed);
        ThemeMode seen = ThemeMode::system;
        connect(&theme, &AppTheme::changed, this, [&] { seen = theme.mode(); });
        theme.setMode(ThemeMode::dark);
        QCOMPARE(seen, ThemeMode::dark); // stored before listeners run
        QCOMPARE(t.storage->themeMode(), 2);
        theme.setLocale(StoredLocale::parse(QStringLiteral("ja")));
        QCOMPARE(t.storage->values().value(QStringLiteral("locale")).toString(),
                 QStringLiteral("ja"));
        QCOMPARE(spy.count(), 2);
    }

    void appColorInterpolation() {
        const AppColor light = lightColorExtension();
        const AppColor dark = darkColorExtension();
        QCOMPARE(light.lerp(&dark, 0.0), light);
        QCOMPARE(light.lerp(&dark, 1.0), dark);
        const AppColor mid = light.lerp(&dark, 0.5);
        // 0xF5F6F8 -> 0x292E37, halfway, channel by channel.
        QCOMPARE(mid.surface, QColor(0x8F, 0x92, 0x98));
        QCOMPARE(mid.textSecondary, QColor::fromRgba(0xFF83899F)); // equal in both themes
        // Anything that is not an AppColor leaves the colours unchanged.
        struct Foreign : ThemeExtension {
        } foreign;
        QCOMPARE(light.lerp(&foreign, 0.5), light);
        QCOMPARE(light.lerp(nullptr, 0.5), light);
    }

    void themeSwitchTapRules_data() {
        QTest::addColumn<int>("startMode");
        QTest::addColumn<bool>("tapLight");
        QTest::addColumn<int>("endMode");
        QTest::addColumn<bool>("changed");
        QTest::newRow("dark, tap Light: switches") << 2 << true << 1 << true;
        QTest::newRow("dark, tap Dark: nothing") << 2 << false << 2 << false;
        QTest::newRow("light, tap Dark: switches") << 1 << false << 2 << true;
        QTest::newRow("light, tap Light: nothing") << 1 << true << 1 << false;
        QTest::newRow("system, tap Light: nothing") << 0 << true << 0 << false;
        QTest::newRow("system, tap Dark: nothing") << 0 << false << 0 << false;
    }

    void themeSwitchTapRules() {
        QFETCH(int, startMode);
        QFETCH(bool, tapLight);
        QFETCH(int, endMode);
        QFETCH(bool, changed);
        UiTestApp t;
        t.storage->setThemeMode(startMode);
        AppTheme theme(t.storage);
        ThemeSwitch themeSwitch(&theme);
        QSignalSpy spy(&theme, &AppTheme::changed);
        QTest::mouseClick(tapLight ? themeSwitch.lightHalf() : themeSwitch.darkHalf(),
                          Qt::LeftButton);
        QCOMPARE(t.storage->themeMode(), endMode);
        QCOMPARE(spy.count(), changed ? 1 : 0);
        // A switch always turns the window effect off; a refused tap touches nothing.
        QCOMPARE(theme.lastEffect().has_value(), changed && platform::kIsWindowEffectsSupported());
        if (theme.lastEffect()) {
            QCOMPARE(theme.lastEffect()->effect, WindowEffect::disabled);
            QCOMPARE(theme.lastEffect()->tint, QColor(Qt::transparent));
            QCOMPARE(theme.lastEffect()->dark, endMode == 2);
        }
    }

    void themeSwitchHighlightsTheModeInForce() {
        UiTestApp t;
        AppTheme theme(t.storage);
        ThemeSwitch themeSwitch(&theme);
        const AppColor light = lightColorExtension();
        QVERIFY(themeSwitch.lightHalf()->isSelected());
        QCOMPARE(themeSwitch.lightHalf()->backgroundColor(), light.surfaceSelected);
        QCOMPARE(themeSwitch.lightHalf()->contentColor(), light.textPrimary);
        QCOMPARE(themeSwitch.darkHalf()->contentColor(), light.textSecondary);
        QCOMPARE(themeSwitch.lightHalf()->text(), QStringLiteral("Light"));
        // Screen readers read the choice from the checked state of an exclusive pair.
        QVERIFY(themeSwitch.lightHalf()->isCheckable() && themeSwitch.lightHalf()->isChecked());
        QVERIFY(themeSwitch.darkHalf()->isCheckable() && !themeSwitch.darkHalf()->isChecked());
        QVERIFY(themeSwitch.lightHalf()->autoExclusive());

        t.storage->setThemeMode(0); // system: neither half highlighted nor checked
        themeSwitch.refresh();
        QVERIFY(!themeSwitch.lightHalf()->isSelected());
        QVERIFY(!themeSwitch.darkHalf()->isSelected());
        QVERIFY(!themeSwitch.lightHalf()->isChecked());
        QVERIFY(!themeSwitch.darkHalf()->isChecked());
        // A tap changes nothing in the system mode, the checked state included.
        themeSwitch.darkHalf()->click();
        QVERIFY(!themeSwitch.darkHalf()->isChecked());
    }
};

QTEST_MAIN(TestTheme)
#include "test_theme.moc"
