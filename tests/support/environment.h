#pragma once
// A private resource and documents directory for one test, removed when it ends.

#include "support/require.h"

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

