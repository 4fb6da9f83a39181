#pragma once
// Many links at once on a download page: text pasted or dropped with several links, a text or
// CSV file chosen with the import button, or links dropped on the window (handed over through
// DownloadProvider). Each opens the import dialog over the page; confirming it hands the chosen
// links to the page's ExplorerState, which makes one job per link.

#include "core/download/link_batch.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class ExplorerState;
class LibraryStore;
class LinkImportDialog;
class QWidget;

class LinkImportFlow final : public QObject {
    Q_OBJECT
public:
    LinkImportFlow(QWidget *page, std::weak_ptr<ExplorerState> state, LibraryStore &store);

    // Shown when a file cannot be read (the page's info bar); none: logged only.
    void setErrorHandler(std::function<void(const QString &message)> showError) {
        m_showError = std::move(showError);
    }

    // Opens the dialog for the pieces found; null when there is nothing to offer.
    LinkImportDialog *offerPieces(const QStringList &pieces);
    LinkImportDialog *offerText(const QString &text);
    // Reads a .txt or .csv file; a file that cannot be read, is too large or holds nothing is
    // reported through the error handler and opens nothing.
    LinkImportDialog *offerFile(const QString &path);
    // The file picker (non-blocking), then offerFile().
    void chooseFile();

    // "MP4 · 1080p" or "MP3 · 128k": what every link of a batch is downloaded as.
    static QString formatText(const ExplorerState &state);

    // The pieces of a dropped or pasted payload: web links, and the contents of local .txt and
    // .csv files. `error` receives a message for a file that could not be read.
    static QStringList piecesOfFiles(const QStringList &localFiles, QString *error);

Q_SIGNALS:
    // The user confirmed the dialog; the state is now adding `count` links.
    void batchStarted(int count);
    // The state has queued the batch's jobs.
    void batchQueued(int queued);

private:
    void reportError(const QString &message);

    QPointer<QWidget> m_page;
    std::weak_ptr<ExplorerState> m_state;
    LibraryStore &m_store;
    std::function<void(const QString &)> m_showError;
};
