/*
 * Defines the category under which desktop integration messages can be filtered.
 */
#include "ui/tray_app/desktop_logging.h"

Q_LOGGING_CATEGORY(lcDesktop, "reelvault.desktop")
