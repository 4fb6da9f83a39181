#pragma once
// A test that needs a tool, a fixture or a desktop service it cannot find skips with the reason
// on a developer's machine, and fails where the environment variable CI is set: CI never skips.

#include <QTest>

#define REQUIRE_OR_SKIP(condition, reason)                                                         \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            if (qEnvironmentVariableIsSet("CI"))                                                   \
                QFAIL(reason);                                                                     \
            QSKIP(reason);                                                                         \
        }                                                                                          \
    } while (false)
