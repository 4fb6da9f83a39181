/*
 * Brings a batch of links from pasted text or a file into the download queue. Both sources are cut
 * into pieces, which offerPieces() classifies against the links already in the library and shows
 * in a dialog over the page. Accepting it passes the chosen links to the explorer state, with
 * batchStarted sent before and batchQueued after. The state is held weakly and locked when needed,
 * so an import simply stops if the state has gone.
 */
#include "ui/screens/explorer_page/link_import_flow.h"

#include "core/library/library_store.h"
#include "core/state/explorer_state.h"
#include "core/util/log_categories.h"
#include "ui/widgets/dialogs/link_import_dialog.h"
#include "ui/widgets/dialogs/page_dialog.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

LinkImportFlow::LinkImportFlow(QWidget *page, std::weak_ptr<ExplorerState> state,
                               LibraryStore &store)
    : QObject(page)
    , m_page(page)
    , m_state(std::move(state))
    , m_store(store) {}

QString LinkImportFlow::formatText(const ExplorerState &state) {
    const DownloadOptionsMapper &options = state.config();
    // If the values are mp4 and 1080, this gives "MP4 · 1080p"; with video off and mp3 and 320 it
    // gives "MP3 · 320". With neither format set, only the size remains, as in "1080p".
    if (options.dlVideo && options.vFormat)
        return value(*options.vFormat).toUpper() + QStringLiteral(" · ") + value(options.vSize) +
               QLatin1Char('p');
    if (options.aFormat)
        return value(*options.aFormat).toUpper() + QStringLiteral(" · ") + value(options.aBitrate);
    return value(options.vSize) + QLatin1Char('p');
}

LinkImportDialog *LinkImportFlow::offerPieces(const QStringList &pieces) {
    const auto state = m_state.lock();
    // Null tells the caller that no dialog was opened.
    if (!m_page || !state || pieces.isEmpty())
        return nullptr;
    QSet<QString> library;
    try {
        QStringList links;
        for (const YdlFileListing &listing : m_store.listAllFiles())
            links.append(listing.url);
        library = link_batch::comparableSet(links);
    } catch (const std::exception &error) {
        // Without the library's links nothing is marked as held already; the list still works.
        qCWarning(lcUi).noquote() << "Could not read the library's links:" << error.what();
    }
    auto *dialog =
        new LinkImportDialog(link_batch::classify(pieces, library), formatText(*state), m_page);
    const QPointer<LinkImportFlow> self(this);
    openPageDialog(dialog, this, [self](QDialog *dialog, int result) {
        if (!self || result != QDialog::Accepted)
            return;
        const QStringList links = static_cast<LinkImportDialog *>(dialog)->chosenLinks();
        // The state is locked again because it may have gone while the dialog was open. Capturing
        // the outer pointer would have kept it alive for as long as the dialog.
        const auto state = self->m_state.lock();
        if (!state || links.isEmpty())
            return;
        Q_EMIT self->batchStarted(int(links.size()));
        QCoro::connect(state->downloadLinks(links), self.data(), [self](int queued) {
            if (self)
                Q_EMIT self->batchQueued(queued);
        });
    });
    return dialog;
}

LinkImportDialog *LinkImportFlow::offerText(const QString &text) {
    return offerPieces(link_batch::piecesOfText(text));
}

// Gathers the pieces of all readable files; a file that fails is skipped and the others still
// count. error must not be null, and after several failures it holds the last one.
QStringList LinkImportFlow::piecesOfFiles(const QStringList &localFiles, QString *error) {
    QStringList pieces;
    for (const QString &path : localFiles) {
        const QFileInfo info(path);
        // A file of exactly the limit is accepted. A missing file has size 0, passes this test and
        // is reported by the failed open below.
        if (info.size() > link_batch::kMaxFileBytes) {
            *error = LinkImportDialog::tooLargeFileText(info.fileName());
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = LinkImportDialog::unreadableFileText(info.fileName(), file.errorString());
            continue;
        }
        const bool csv = info.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
        // The read is capped as well, so a file that grows after the size check cannot bring in
        // more than the limit.
        pieces.append(link_batch::piecesOfFile(file.read(link_batch::kMaxFileBytes), csv));
    }
    return pieces;
}

LinkImportDialog *LinkImportFlow::offerFile(const QString &path) {
    QString error;
    const QStringList pieces = piecesOfFiles({path}, &error);
    // An unreadable file and a readable one without links are told apart, so the user learns which
    // it was.
    if (!error.isEmpty()) {
        reportError(error);
        return nullptr;
    }
    if (pieces.isEmpty()) {
        reportError(LinkImportDialog::unreadableFileText(QFileInfo(path).fileName(),
                                                         tr("the file holds no links")));
        return nullptr;
    }
    return offerPieces(pieces);
}

void LinkImportFlow::chooseFile() {
    if (!m_page)
        return;
    auto *picker =
        new QFileDialog(m_page, LinkImportDialog::importActionText(),
                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                        LinkImportDialog::fileFilterText());
    picker->setObjectName(QStringLiteral("linkImportFilePicker"));
    picker->setFileMode(QFileDialog::ExistingFile);
    picker->setAcceptMode(QFileDialog::AcceptOpen);
    // The picker does not block, so this object may be gone when the result arrives; the guarded
    // pointer is tested then and again in the queued call.
    const QPointer<LinkImportFlow> self(this);
    openPageDialog(picker, this, [self](QDialog *dialog, int result) {
        if (!self || result != QDialog::Accepted)
            return;
        const QStringList files = static_cast<QFileDialog *>(dialog)->selectedFiles();
        if (files.isEmpty())
            return;
        const QString path = files.first();
        // The picker is still closing: the import dialog opens after it, over the page.
        QMetaObject::invokeMethod(
            self.data(),
            [self, path] {
                if (self)
                    self->offerFile(path);
            },
            Qt::QueuedConnection);
    });
}

// The message is logged in any case, and shown only if a handler has been set.
void LinkImportFlow::reportError(const QString &message) {
    qCWarning(lcUi).noquote() << message;
    if (m_showError)
        m_showError(message);
}
