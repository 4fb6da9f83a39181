/*
 * Builds the question asked for a link the library already holds, and translates its outcome for
 * the caller. Each button hands ContentDialog a result text; when the dialog closes, the handler
 * in the constructor maps that text to a Choice and emits chosen(), so callers never see the
 * strings.
 */
#include "ui/screens/explorer_page/duplicate_link_dialog.h"

#include <QPushButton>

namespace {
// Internal keys, kept out of translation so the comparison works in any language.
const QString kOpen = QStringLiteral("open");
const QString kAgain = QStringLiteral("again");

QString message(const QString &itemTitle) {
    // The title is the site's text: isolated, so its own direction cannot reorder the sentence.
    return itemTitle.isEmpty()
               ? DuplicateLinkDialog::tr("This link is already in your library.")
               : DuplicateLinkDialog::tr("This link is already in your library as “%1”.")
                     .arg(QChar(0x2068) + itemTitle + QChar(0x2069));
}
} // namespace

DuplicateLinkDialog::DuplicateLinkDialog(const QString &itemTitle, QWidget *parent)
    : ContentDialog(tr("Already downloaded"), message(itemTitle), parent) {
    setObjectName(QStringLiteral("duplicateLinkDialog"));
    m_open = addButton(tr("Open it"), true, kOpen);
    m_open->setObjectName(QStringLiteral("openExisting"));
    m_again = addButton(tr("Download again"), false, kAgain);
    m_again->setObjectName(QStringLiteral("downloadAgain"));
    m_cancel = addButton(tr("Cancel"), false, QString());
    m_cancel->setObjectName(QStringLiteral("cancelDuplicate"));
    connect(this, &ContentDialog::closedWithResult, this, [this](const QString &result) {
        // Whatever is not one of the two keys counts as dismissed, so an unexpected result never
        // starts a download.
        Q_EMIT chosen(result == kOpen    ? Choice::open
                      : result == kAgain ? Choice::downloadAgain
                                         : Choice::dismissed);
    });
}
