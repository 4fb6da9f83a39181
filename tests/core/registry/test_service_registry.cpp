#include "core/registry/service_registry.h"

#include <QTest>

namespace {
struct Runner {
    int id;
};
struct Other {};
} // namespace

class TestServiceRegistry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void duplicateRegistrationKeepsTheFirst() {
        ServiceRegistry registry;
        QVERIFY(
            registry.registerInstance(std::make_shared<Runner>(Runner{1}), QStringLiteral("7")));
        QVERIFY(
            !registry.registerInstance(std::make_shared<Runner>(Runner{2}), QStringLiteral("7")));
        QCOMPARE(registry.get<Runner>(QStringLiteral("7"))->id, 1);
    }

    void keysAreTypeAndTag() {
        ServiceRegistry registry;
        registry.registerInstance(std::make_shared<Runner>(Runner{1}));
        registry.registerInstance(std::make_shared<Runner>(Runner{2}), QStringLiteral("2"));
        QCOMPARE(registry.get<Runner>()->id, 1);
        QCOMPARE(registry.get<Runner>(QStringLiteral("2"))->id, 2);
        QVERIFY_THROWS_EXCEPTION(RegistryLookupError, registry.get<Other>());
        QVERIFY_THROWS_EXCEPTION(RegistryLookupError, registry.get<Runner>(QStringLiteral("3")));
        QVERIFY(registry.find<Other>() == nullptr);
    }

    void removeReportsWhetherSomethingWasThere() {
        ServiceRegistry registry;
        registry.registerInstance(std::make_shared<Runner>(Runner{1}), QStringLiteral("5"));
        QVERIFY(registry.remove<Runner>(QStringLiteral("5")));
        QVERIFY(!registry.remove<Runner>(QStringLiteral("5")));
        QVERIFY(!registry.isRegistered<Runner>(QStringLiteral("5")));
        // After removal the key is free again.
        QVERIFY(
            registry.registerInstance(std::make_shared<Runner>(Runner{9}), QStringLiteral("5")));
        QCOMPARE(registry.get<Runner>(QStringLiteral("5"))->id, 9);
    }
};

QTEST_GUILESS_MAIN(TestServiceRegistry)
#include "test_service_registry.moc"
