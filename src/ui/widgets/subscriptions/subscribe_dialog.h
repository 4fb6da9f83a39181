#pragma once
// The dialog a playlist folder's menu opens to make the folder follow a channel or playlist: the
// source's link and whether new videos are only announced. Subscribe stays disabled until the
// link is a web link; on Subscribe the folder follows the source with the current download
// options and its first check starts. Opens without blocking and deletes itself once closed.

#include "core/library/ydl_folder.h"

class ContentDialog;
class QCheckBox;
class QLineEdit;
class QWidget;
class SubscriptionService;

struct SubscribeDialogParts {
    ContentDialog *dialog = nullptr;
    QLineEdit *link = nullptr;
    QCheckBox *notifyOnly = nullptr;
};

SubscribeDialogParts openSubscribeDialog(SubscriptionService *service, const YdlFolder &folder,
                                         QWidget *parent);
