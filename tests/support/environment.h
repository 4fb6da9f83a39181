#pragma once
// A private resource and documents directory for one test, removed when it ends.

#include <QTemporaryDir>

class TestEnvironment final {
public:
    TestEnvironment();
    ~TestEnvironment();
    QString resourceDirectory() const;
    QString documentsDirectory() const;

private:
    QTemporaryDir m_dir;
};

// The shared fixtures folder beside the repository, or an empty string when it is absent.
QString sharedFixturesDirectory();

// For a test that cannot run here (a fixture or tool is missing): on a developer's machine it is
// skipped with the reason; in CI (the CI variable is set) a missing prerequisite is a failure,
// because CI installs everything the tests need and must never pass by skipping them.
#define REELVAULT_REQUIRE(condition, reason)                                                       \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            if (qEnvironmentVariableIsSet("CI"))                                                   \
                QFAIL(reason);                                                                     \
            QSKIP(reason);                                                                         \
        }                                                                                          \
    } while (false)
