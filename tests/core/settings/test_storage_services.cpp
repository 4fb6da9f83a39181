#include "core/registry/service_registry.h"
#include "core/settings/storage_services.h"
#include "support/environment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <QCoro/QCoroTask>

namespace {

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QJsonObject decode(const QByteArray &bytes) {
    return QJsonDocument::fromJson(bytes).object();
}

// A store freshly opened on the test's resource directory, as start-up does it.
std::unique_ptr<StorageService> openStore() {
    auto store = std::make_unique<StorageService>();
    QCoro::waitFor(store->init());
    return store;
}

} // namespace

class TestStorageServices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void freshInstallAnswersDefaultsWithoutWritingThem() {
        TestEnvironment env;
        auto store = openStore();
        QCOMPARE(store->filePath(), env.resourceDirectory() + "/settings1.gs");
        QCOMPARE(store->downloadPath(), QString());
        QVERIFY(store->isMinimizeToTray());
        QVERIFY(store->isShowPopup());
        QVERIFY(!store->isUseExternalPlayer());
        QVERIFY(store->isRunAppInStartup());
        QVERIFY(store->isCreateSubFolder());
        QCOMPARE(store->themeMode(), 1);
        QCOMPARE(store->locale(), (StoredLocale{"en", {}}));
        QCOMPARE(store->ytdlpVersion(), QString("0.0.0"));
        QCOMPARE(store->ffmpegVersion(), QString("0.0.0"));
        QCOMPARE(store->updateServiceBaseUrl(), QString());
        QCOMPARE(store->vendorWebsiteHost(), QString());
        // Opening created both files with the empty object; reading added nothing.
        QCOMPARE(decode(readFile(store->filePath())), QJsonObject());
        QCOMPARE(decode(readFile(store->backupPath())), QJsonObject());
        QVERIFY(store->values().isEmpty());
    }

    void everyValueSurvivesARestartUnderItsStoredName() {
        TestEnvironment env;
        {
            auto store = openStore();
            store->setDownloadPath("/media/Videos dir");
            store->setIsMinimizeToTray(false);
            store->setIsShowPopup(false);
            store->setIsUseExternalPlayer(true);
            store->setThemeMode(2);
            store->setLocale({"zh", "TW"});
            store->setYtdlpVersion("2023.03.04");
            store->setFfmpegVersion("5.1.4");
            store->setUpdateServiceBaseUrl("https://127.0.0.1:8443/api/");
            store->setVendorWebsiteHost("127.0.0.1");
            // Nothing in the program writes these two; a file that holds them is still read.
            store->_write("isRunAppInstartup", false);
            store->_write("isCeateSubFolder", false);
            // A value is in force before (and regardless of) the file write.
            QCOMPARE(store->ffmpegVersion(), QString("5.1.4"));
        }
        const QJsonObject expected{{"pathDonwload", "/media/Videos dir"},
                                   {"isMinimizeToTray", false},
                                   {"isShowPopup", false},
                                   {"isUseExternalPlayer", true},
                                   {"themeMode", 2},
                                   {"locale", "zh_TW"},
                                   {"ytdlpVersion", "2023.03.04"},
                                   {"ffmpegVersion", "5.1.4"},
                                   {"updateServiceBaseUrl", "https://127.0.0.1:8443/api/"},
                                   {"vendorWebsiteHost", "127.0.0.1"},
                                   {"isRunAppInstartup", false},
                                   {"isCeateSubFolder", false}};
        const QString main = env.resourceDirectory() + "/settings1.gs";
        const QString backup = env.resourceDirectory() + "/settings1.bak";
        QCOMPARE(decode(readFile(main)), expected);
        QCOMPARE(readFile(backup), readFile(main));

        auto store = openStore();
        QCOMPARE(store->downloadPath(), QString("/media/Videos dir"));
        QVERIFY(!store->isMinimizeToTray());
        QVERIFY(!store->isShowPopup());
        QVERIFY(store->isUseExternalPlayer());
        QVERIFY(!store->isRunAppInStartup());
        QVERIFY(!store->isCreateSubFolder());
        QCOMPARE(store->themeMode(), 2);
        QCOMPARE(store->locale(), (StoredLocale{"zh", "TW"}));
        QCOMPARE(store->ytdlpVersion(), QString("2023.03.04"));
        QCOMPARE(store->ffmpegVersion(), QString("5.1.4"));
        QCOMPARE(store->updateServiceBaseUrl(), QString("https://127.0.0.1:8443/api/"));
        QCOMPARE(store->vendorWebsiteHost(), QString("127.0.0.1"));
    }

    void storedLocaleIsSplitAtTheUnderscore_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::newRow("language only") << "vi"
                                       << "vi"
                                       << "";
        QTest::newRow("language and country") << "zh_CN"
                                              << "zh"
                                              << "CN";
        QTest::newRow("three parts keep the language") << "zh_Hant_TW"
                                                       << "zh"
                                                       << "";
        QTest::newRow("trailing underscore") << "pt_"
                                             << "pt"
                                             << "";
        QTest::newRow("empty text is the default") << ""
                                                   << "en"
                                                   << "";
        QTest::newRow("no language is the default") << "_US"
                                                    << "en"
                                                    << "";
    }
    void storedLocaleIsSplitAtTheUnderscore() {
        QFETCH(QString, stored);
        QFETCH(QString, language);
        QFETCH(QString, country);
        TestEnvironment env;
        writeFile(env.resourceDirectory() + "/settings1.gs",
                  QJsonDocument(QJsonObject{{"locale", stored}}).toJson());
        auto store = openStore();
        QCOMPARE(store->locale(), (StoredLocale{language, country}));
        // Writing what was read stores its text form, which reads back the same.
        store->setLocale(store->locale());
        QCOMPARE(StoredLocale::parse(decode(readFile(store->filePath()))["locale"].toString()),
                 (StoredLocale{language, country}));
    }

    // A value of the wrong kind (hand-edited or damaged file) answers the default instead of a
    // converted value; a theme index outside the three modes is never handed out.
    void unusableStoredValuesAnswerTheDefault_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("texts for flags and numbers")
            << QByteArray(R"({"themeMode":"2","isShowPopup":"false","isUseExternalPlayer":1})");
        QTest::newRow("theme index too big") << QByteArray(R"({"themeMode":3})");
        QTest::newRow("theme index negative") << QByteArray(R"({"themeMode":-1})");
        QTest::newRow("theme index fractional") << QByteArray(R"({"themeMode":1.5})");
        QTest::newRow("nulls") << QByteArray(
            R"({"themeMode":null,"locale":null,"ytdlpVersion":null,"pathDonwload":null})");
        QTest::newRow("objects") << QByteArray(R"({"locale":{"a":1},"isShowPopup":[true]})");
    }
    void unusableStoredValuesAnswerTheDefault() {
        QFETCH(QByteArray, json);
        TestEnvironment env;
        writeFile(env.resourceDirectory() + "/settings1.gs", json);
        auto store = openStore();
        QCOMPARE(store->themeMode(), 1);
        QVERIFY(store->isShowPopup());
        QVERIFY(!store->isUseExternalPlayer());
        QCOMPARE(store->locale(), (StoredLocale{"en", {}}));
        QCOMPARE(store->ytdlpVersion(), QString("0.0.0"));
        QCOMPARE(store->downloadPath(), QString());
        // The file is not rewritten just because values were unusable.
        QCOMPARE(readFile(store->filePath()), json);
    }

    // Opening when the settings file is missing, empty or damaged: the backup supplies the
    // values when it holds an object, otherwise the settings are empty; either way the settings
    // file holds the result afterwards. A damaged file is kept aside, not destroyed.
    void recoveryThroughTheBackup_data() {
        QTest::addColumn<QByteArray>("main"); // "<missing>" = no file
        QTest::addColumn<QByteArray>("backup");
        QTest::addColumn<QString>("expectedPath");
        QTest::addColumn<bool>("keepsDamagedCopy");
        const QByteArray missing("<missing>");
        const QByteArray good(R"({"pathDonwload":"/from/backup","themeMode":2})");
        const QByteArray damaged("{\"pathDonwload\":\"/x"); // cut short
        QTest::newRow("good file wins over the backup")
            << QByteArray(R"({"pathDonwload":"/from/main"})") << good << "/from/main" << false;
        QTest::newRow("good file, damaged backup")
            << QByteArray(R"({"pathDonwload":"/from/main"})") << damaged << "/from/main" << false;
        QTest::newRow("damaged file, good backup") << damaged << good << "/from/backup" << true;
        QTest::newRow("array instead of object")
            << QByteArray("[1,2]") << good << "/from/backup" << true;
        // An empty file is what an interrupted in-place write leaves; the backup is intact.
        QTest::newRow("empty file, good backup") << QByteArray() << good << "/from/backup" << false;
        QTest::newRow("blank file, good backup")
            << QByteArray(" \n") << good << "/from/backup" << false;
        QTest::newRow("missing file, good backup") << missing << good << "/from/backup" << false;
        QTest::newRow("damaged file, damaged backup") << damaged << damaged << "" << true;
        QTest::newRow("damaged file, empty backup") << damaged << QByteArray() << "" << true;
        QTest::newRow("damaged file, no backup") << damaged << missing << "" << true;
        QTest::newRow("nothing at all") << missing << missing << "" << false;
    }
    void recoveryThroughTheBackup() {
        QFETCH(QByteArray, main);
        QFETCH(QByteArray, backup);
        QFETCH(QString, expectedPath);
        QFETCH(bool, keepsDamagedCopy);
        TestEnvironment env;
        const QString mainPath = env.resourceDirectory() + "/settings1.gs";
        const QString backupPath = env.resourceDirectory() + "/settings1.bak";
        if (main != "<missing>")
            writeFile(mainPath, main);
        if (backup != "<missing>")
            writeFile(backupPath, backup);

        auto store = openStore();
        QCOMPARE(store->downloadPath(), expectedPath);
        QCOMPARE(decode(readFile(mainPath)), store->values());
        QVERIFY(!QJsonDocument::fromJson(readFile(mainPath)).isNull());
        QCOMPARE(QFile::exists(mainPath + ".damaged"), keepsDamagedCopy);
        if (keepsDamagedCopy)
            QCOMPARE(readFile(mainPath + ".damaged"), main);

        // The next start reads the repaired file as it is.
        auto again = openStore();
        QCOMPARE(again->values(), store->values());
    }

    // The settings file is written first and completely, then the backup. When the settings file
    // cannot be written the backup is not touched, so one complete copy always survives; the
    // value stays in force for this run and the failure is reported.
    void aFailedSaveLeavesTheBackupIntact() {
        TestEnvironment env;
        auto store = openStore();
        store->setDownloadPath("/first");
        const QByteArray backupBefore = readFile(store->backupPath());
        QVERIFY(QFile::remove(store->filePath()));
        QVERIFY(QDir().mkdir(store->filePath())); // a directory cannot be replaced by a file

        QSignalSpy failed(store.get(), &StorageService::saveFailed);
        store->setDownloadPath("/second");
        QCOMPARE(failed.count(), 1);
        QCOMPARE(store->downloadPath(), QString("/second"));
        QCOMPARE(readFile(store->backupPath()), backupBefore);
        // No temporary file is left behind.
        const QStringList left = QDir(env.resourceDirectory()).entryList(QDir::Files);
        QCOMPARE(left, QStringList{"settings1.bak"});
    }

    void listenersHearRealChangesOnly() {
        TestEnvironment env;
        auto store = openStore();
        QSignalSpy changed(store.get(), &StorageService::settingChanged);
        store->setThemeMode(2);
        store->setThemeMode(2);
        store->setLocale({"vi", {}});
        // Writing the default explicitly is a change of what is stored.
        store->setIsShowPopup(true);
        store->setIsShowPopup(true);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.at(0).at(0).toString(), QString("themeMode"));
        QCOMPARE(changed.at(1).at(0).toString(), QString("locale"));
        QCOMPARE(changed.at(2).at(0).toString(), QString("isShowPopup"));
    }

    // A write that comes before init() must neither replace the file with that one key nor be
    // lost when init() loads the file.
    void writesBeforeInitAreMergedIntoTheLoadedValues() {
        TestEnvironment env;
        const QString mainPath = env.resourceDirectory() + "/settings1.gs";
        writeFile(mainPath, R"({"pathDonwload":"/kept","themeMode":0})");
        StorageService store;
        store.setThemeMode(2);
        QCOMPARE(decode(readFile(mainPath))["themeMode"].toInt(), 0);
        QCoro::waitFor(store.init());
        QCOMPARE(store.themeMode(), 2);
        QCOMPARE(store.downloadPath(), QString("/kept"));
        QCOMPARE(decode(readFile(mainPath)),
                 (QJsonObject{{"pathDonwload", "/kept"}, {"themeMode", 2}}));
    }

    void isFoundThroughTheRegistryAsASharedInstance() {
        TestEnvironment env;
        ServiceRegistry registry;
        auto store = std::make_shared<StorageService>();
        registry.registerInstance(store);
        QCoro::waitFor(registry.get<StorageService>()->init());
        registry.get<StorageService>()->setThemeMode(0);
        QCOMPARE(store->themeMode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestStorageServices)
#include "test_storage_services.moc"
