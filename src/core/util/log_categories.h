#pragma once
// The program's logging categories, one per part (the job, the player, the listing, the
// instance lock and the desktop keep their own beside their code). Debug lines are for a bug
// report and stay silent unless enabled, e.g. QT_LOGGING_RULES="reelvault.store.debug=true";
// information and warnings always print.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)      // reelvault.app: start-up and shutdown
Q_DECLARE_LOGGING_CATEGORY(lcDownload) // reelvault.download: the queue and resume
Q_DECLARE_LOGGING_CATEGORY(lcFiles)    // reelvault.files: the download folder, platform calls
Q_DECLARE_LOGGING_CATEGORY(lcL10n)     // reelvault.l10n: languages and catalogues
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // reelvault.settings: the settings file
Q_DECLARE_LOGGING_CATEGORY(lcState)    // reelvault.state: the pages' state holders
Q_DECLARE_LOGGING_CATEGORY(lcStore)    // reelvault.store: the library database
Q_DECLARE_LOGGING_CATEGORY(lcTools)    // reelvault.tools: tool installer and update check
Q_DECLARE_LOGGING_CATEGORY(lcUi)       // reelvault.ui: pages, menus and dialogs
