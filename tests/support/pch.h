#pragma once
// Precompiled header shared by every test executable.
#include "ui/pch.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
