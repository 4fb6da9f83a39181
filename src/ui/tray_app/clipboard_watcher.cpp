/*
 * Turns clipboard change notices into one delayed read and emits the trimmed text if it passes the
 * checks. Notices only start the timer; its timeout does the reading. start() and stop() make and
 * undo the connections, and repeated calls have no effect.
 */
#include "ui/tray_app/clipboard_watcher.h"

#include "ui/tray_app/desktop_logging.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

namespace {
#ifdef Q_OS_WIN
constexpr int kSettleMs = 100;
#else
// Even 0 ms defers the read to the next turn of the event loop.
constexpr int kSettleMs = 0;
#endif

bool clipboardReadableOnlyWhenActive() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
} // namespace

ClipboardWatcher::ClipboardWatcher(QClipboard *clipboard, QObject *parent)
    : QObject(parent)
    , m_clipboard(clipboard)
    , m_settle(new QTimer(this)) {
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, &ClipboardWatcher::readClipboard);
}

void ClipboardWatcher::start() {
    if (m_running || !m_clipboard)
        return;
    m_running = true;
    connect(m_clipboard, &QClipboard::dataChanged, this, &ClipboardWatcher::onDataChanged);
    // Wayland shows the clipboard only to the focused program, so becoming active also triggers a
    // read.
    if (clipboardReadableOnlyWhenActive())
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive)
                        onDataChanged();
                });
}

void ClipboardWatcher::stop() {
    if (!m_running)
        return;
    m_running = false;
    // Drops a read still pending, which would otherwise emit after stopping.
    m_settle->stop();
    if (m_clipboard)
        disconnect(m_clipboard, nullptr, this, nullptr);
    disconnect(qGuiApp, &QGuiApplication::applicationStateChanged, this, nullptr);
}

void ClipboardWatcher::checkNow() {
    readClipboard();
}

void ClipboardWatcher::onDataChanged() {
    // Restarts a running timer: with 100 ms, notices at 0, 30 and 60 ms give one read at 160 ms.
    m_settle->start();
}

void ClipboardWatcher::readClipboard() {
    if (!m_clipboard)
        return;
    if (m_clipboard->ownsClipboard())
        return;
    const QMimeData *data = m_clipboard->mimeData();
    if (!data)
        return;
    if (data->hasFormat(QString::fromLatin1(kPasswordManagerHint))) {
        qCDebug(lcDesktop) << "clipboard holds a password manager's secret: not read";
        return;
    }
    const QString text = data->text().trimmed();
    if (text.isEmpty())
        return;
    Q_EMIT textCopied(text);
}
