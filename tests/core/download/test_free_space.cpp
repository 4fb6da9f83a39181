#include "core/download/free_space.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
QJsonObject json(const char *text) {
    return QJsonDocument::fromJson(QByteArray(text)).object();
}
} // namespace

class TestFreeSpace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void announcedSize_data() {
        QTest::addColumn<QString>("info");
        QTest::addColumn<qint64>("size");
        QTest::newRow("filesize") << R"({"filesize": 1000, "filesize_approx": 5})" << qint64(1000);
        QTest::newRow("approx") << R"({"filesize": null, "filesize_approx": 2500.7})"
                                << qint64(2500);
        QTest::newRow("two parts")
            << R"({"requested_formats": [{"filesize": 700}, {"filesize_approx": 300}]})"
            << qint64(1000);
        QTest::newRow("one part unknown")
            << R"({"requested_formats": [{"filesize": 700}, {"vcodec": "none"}]})" << qint64(700);
        QTest::newRow("nothing") << R"({"title": "x"})" << qint64(-1);
        QTest::newRow("zero") << R"({"filesize": 0})" << qint64(-1);
    }
    void announcedSize() {
        QFETCH(QString, info);
        QTEST(FreeSpaceProbe::announcedSize(json(info.toUtf8().constData())), "size");
    }

    // About twice the media must be free; an unknown size or an unknown free space never stops
    // a download.
    void roomRule_data() {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("room");
        QTest::newRow("plenty") << qint64(10'000) << qint64(1'000) << true;
        QTest::newRow("exactly twice") << qint64(2'000) << qint64(1'000) << true;
        QTest::newRow("less than twice") << qint64(1'999) << qint64(1'000) << false;
        QTest::newRow("full") << qint64(0) << qint64(1'000) << false;
        QTest::newRow("size unknown") << qint64(0) << qint64(-1) << true;
        QTest::newRow("free unknown") << qint64(-1) << qint64(1'000) << true;
    }
    void roomRule() {
        QFETCH(qint64, free);
        QFETCH(qint64, size);
        QString asked;
        const FreeSpaceProbe probe([&](const QString &path) {
            asked = path;
            return free;
        });
        QTEST(probe.hasRoomFor(QStringLiteral("/downloads"), size), "room");
        if (size > 0)
            QCOMPARE(asked, QStringLiteral("/downloads"));
    }

    // The real reading answers for a folder that does not exist yet (its volume's space).
    void realReadingOfAMissingFolder() {
        QTemporaryDir dir;
        const FreeSpaceProbe probe;
        QVERIFY(probe.freeBytes(dir.path() + "/not/yet") > 0);
    }
};

QTEST_GUILESS_MAIN(TestFreeSpace)
#include "test_free_space.moc"
