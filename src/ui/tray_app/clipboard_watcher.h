#pragma once
// Watches the system clipboard for text copied in other programs and hands it on, once per
// change. It ignores what Reelvault copied itself, the empty clipboard an exiting program leaves
// behind, and anything a password manager marks as secret (that is never even read). The
// home page's desktop integration starts and stops it.

#include <QObject>
#include <QPointer>

class QClipboard;
class QTimer;

class ClipboardWatcher final : public QObject {
    Q_OBJECT
public:
    // The mark password managers put on what they copy (KDE's convention, honoured by others).
    static constexpr const char *kPasswordManagerHint = "x-kde-passwordManagerHint";

    explicit ClipboardWatcher(QClipboard *clipboard, QObject *parent = nullptr);

    void start();
    void stop();
    bool isRunning() const { return m_running; }

    // Reads the clipboard now and reports it as a change (used where the clipboard can only be
    // read while the window is active).
    void checkNow();

Q_SIGNALS:
    // Text another program put on the clipboard.
    void textCopied(const QString &text);

private:
    void onDataChanged();
    void readClipboard();

    QPointer<QClipboard> m_clipboard;
    // Coalesces a burst of change notices (a new owner announces itself more than once, and on
    // Windows every format arrives separately) into one read, after the handler has returned.
    QTimer *m_settle;
    bool m_running = false;
};
