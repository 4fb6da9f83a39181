#include "core/util/log_categories.h"

Q_LOGGING_CATEGORY(lcApp, "reelvault.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDownload, "reelvault.download", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFiles, "reelvault.files", QtInfoMsg)
Q_LOGGING_CATEGORY(lcL10n, "reelvault.l10n", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "reelvault.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcState, "reelvault.state", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStore, "reelvault.store", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTools, "reelvault.tools", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "reelvault.ui", QtInfoMsg)
