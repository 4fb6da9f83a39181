// The proxy password in the system keyring through QtKeychain, against a private gnome-keyring
// (tests/support/with_test_keyring.sh): written, read back by a new store, replaced, removed.

#include "core/settings/secret_store.h"
#include "support/environment.h"

#include <QCoro/QCoroTask>
#include <QTest>

class TestSecretStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        REELVAULT_REQUIRE(qEnvironmentVariableIsSet("REELVAULT_TEST_KEYRING"),
                          "needs the private keyring of tests/support/with_test_keyring.sh");
        QVERIFY(SecretStore::isBuiltWithKeyring());
    }

    void storesReadsAndRemoves() {
        const QString key = QString::fromLatin1(SecretStore::kProxyPasswordKey);
        SecretStore store(QStringLiteral("ReelvaultTest"));
        SecretStore::Result none = QCoro::waitFor(store.read(key));
        QVERIFY2(none.ok, qPrintable(none.errorMessage));
        QCOMPARE(none.value, QString());

        const QString password = QStringLiteral("p@ss wörd:\"1\"");
        const SecretStore::Result written = QCoro::waitFor(store.write(key, password));
        QVERIFY2(written.ok, qPrintable(written.errorMessage));
        SecretStore other(QStringLiteral("ReelvaultTest"));
        QCOMPARE(QCoro::waitFor(other.read(key)).value, password);

        QVERIFY(QCoro::waitFor(store.write(key, QStringLiteral("second"))).ok);
        QCOMPARE(QCoro::waitFor(other.read(key)).value, QStringLiteral("second"));
        // Another program's entries (another service name) are apart.
        QCOMPARE(QCoro::waitFor(SecretStore(QStringLiteral("Elsewhere")).read(key)).value,
                 QString());

        QVERIFY(QCoro::waitFor(store.write(key, QString())).ok);
        const SecretStore::Result removed = QCoro::waitFor(other.read(key));
        QVERIFY(removed.ok);
        QCOMPARE(removed.value, QString());
    }
};

QTEST_GUILESS_MAIN(TestSecretStore)
#include "test_secret_store.moc"
