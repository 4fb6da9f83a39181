/*
 * An event filter on the target widget answers its drag and drop events, so the widget needs no
 * handlers of its own. accepts() judges a drag by the form of its data alone, without reading
 * files; drop() repeats that test, collects the links and hands them to the DownloadProvider. The
 * provider and the target are held weakly, and a drop after the provider has gone is refused.
 */
#include "ui/widgets/link_drop_target.h"

#include "core/download/link_batch.h"
#include "core/tools/download_provider.h"
#include "ui/screens/explorer_page/link_import_flow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {
// Only local files count, by their last suffix in any case: "links.TXT" passes, "links.csv.gz"
// does not. A remote .txt address is left to the web link test.
bool isLinkListFile(const QUrl &url) {
    if (!url.isLocalFile())
        return false;
    const QString suffix = QFileInfo(url.toLocalFile()).suffix().toLower();
    return suffix == QLatin1String("txt") || suffix == QLatin1String("csv");
}
} // namespace

// `target` must not be null. Without a `parent` the target owns this object, so the filter lives
// as long as the widget.
LinkDropTarget::LinkDropTarget(QWidget *target, DownloadProvider *links,
                               std::function<void()> showDownloadPage, QObject *parent)
    : QObject(parent ? parent : target)
    , m_target(target)
    , m_links(links)
    , m_showDownloadPage(std::move(showDownloadPage)) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool LinkDropTarget::accepts(const QMimeData *data) {
    if (!data)
        return false;
    // URLs take precedence over text: when there are some but none is usable, the drag is refused
    // even if it also carries text.
    if (data->hasUrls()) {
        for (const QUrl &url : data->urls())
            if (isLinkListFile(url) || link_batch::isWebLink(url.toString()))
                return true;
        return false;
    }
    return data->hasText() && !link_batch::piecesOfText(data->text()).isEmpty();
}

bool LinkDropTarget::drop(const QMimeData *data) {
    if (!m_links || !accepts(data))
        return false;
    QStringList pieces;
    QStringList files;
    if (data->hasUrls()) {
        for (const QUrl &url : data->urls()) {
            if (isLinkListFile(url))
                files.append(url.toLocalFile());
            else if (link_batch::isWebLink(url.toString()))
                pieces.append(url.toString());
        }
    } else {
        pieces = link_batch::piecesOfText(data->text());
    }
    QString error;
    // A read error is reported but does not end the drop; whatever pieces were obtained are still
    // used.
    pieces.append(LinkImportFlow::piecesOfFiles(files, &error));
    if (!error.isEmpty())
        Q_EMIT dropFailed(error);
    if (pieces.isEmpty())
        return false;
    // A list file goes to the dialog even if it yields a single link, since `files` is then not
    // empty.
    if (files.isEmpty() && pieces.size() == 1) {
        // One link: into the link box, where the user still starts the download.
        if (!link_batch::isWebLink(pieces.first()))
            return false;
        m_links->setLinkText(pieces.first());
    } else {
        m_links->offerLinks(pieces);
    }
    if (m_showDownloadPage)
        m_showDownloadPage();
    return true;
}

bool LinkDropTarget::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_target)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Drag enter and drag move events both derive from QDropEvent, so one cast serves them.
        auto *drag = static_cast<QDropEvent *>(event);
        if (accepts(drag->mimeData())) {
            // The action is forced to copy, so a source that proposed a move is not told to remove
            // its original.
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        // Returning true keeps the event from the target's own handlers, for refused drags as
        // well.
        return true;
    }
    case QEvent::Drop: {
        auto *dropEvent = static_cast<QDropEvent *>(event);
        if (drop(dropEvent->mimeData())) {
            dropEvent->setDropAction(Qt::CopyAction);
            dropEvent->accept();
        } else {
            dropEvent->ignore();
        }
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
