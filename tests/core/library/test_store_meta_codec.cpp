// The info JSON packing: one size limit for writing and reading, checked at its boundary in
// UTF-8 bytes (not characters), and a damaged or oversized blob read back as nothing.

#include "core/library/store_meta_codec.h"

#include <QTest>

#include <zstd.h>

class TestStoreMetaCodec : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrips() {
        const QString json = QStringLiteral("{\"title\":\"Trial and Error – 日本語 ☃\"}");
        const std::optional<QByteArray> packed = store_meta::pack(json);
        QVERIFY(packed);
        QCOMPARE(store_meta::unpack(*packed), json);
        QCOMPARE(store_meta::unpack(*store_meta::pack(QString())), QString(""));
    }

    // What packs at the limit reads back; one byte more is refused when packing, whether the
    // extra byte comes from one more character or from a character that takes two bytes.
    void limitIsTheSameForPackingAndUnpacking_data() {
        QTest::addColumn<QString>("tail");
        QTest::addColumn<bool>("fits");
        QTest::newRow("exactly the limit") << "" << true;
        QTest::newRow("one ASCII byte over") << "x" << false;
        QTest::newRow("same characters, one byte over in UTF-8") << "é" << false;
    }
    void limitIsTheSameForPackingAndUnpacking() {
        QFETCH(QString, tail);
        QFETCH(bool, fits);
        // "é" replaces one ASCII character: the same count of characters, one byte more.
        const qsizetype ascii = store_meta::kMaxJsonBytes - (tail == QStringLiteral("é") ? 1 : 0);
        QString json(ascii, QLatin1Char('a'));
        json.append(tail);
        const std::optional<QByteArray> packed = store_meta::pack(json);
        QCOMPARE(bool(packed), fits);
        if (fits) {
            const std::optional<QString> back = store_meta::unpack(*packed);
            QVERIFY(back);
            QCOMPARE(back->size(), json.size());
        }
    }

    // A blob claiming more than the limit (what a damaged size field would look like, and what
    // an older writer without the check could have stored) is refused without allocating it.
    void unpackRefusesOversizedOrDamagedBlobs() {
        const QByteArray over(store_meta::kMaxJsonBytes + 1, 'a');
        QByteArray blob(qsizetype(ZSTD_compressBound(size_t(over.size()))), Qt::Uninitialized);
        const size_t n = ZSTD_compress(blob.data(), size_t(blob.size()), over.constData(),
                                       size_t(over.size()), 1);
        QVERIFY(!ZSTD_isError(n));
        blob.truncate(qsizetype(n));
        QVERIFY(!store_meta::unpack(blob));
        QVERIFY(!store_meta::unpack(QByteArray("not zstd")));
        QVERIFY(!store_meta::unpack(QByteArray()));
    }
};

QTEST_GUILESS_MAIN(TestStoreMetaCodec)
#include "test_store_meta_codec.moc"
