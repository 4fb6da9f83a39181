#pragma once
// The logging category of the desktop integration: tray, window closing, clipboard watcher,
// notifications and the links handed over by a second start.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDesktop)
