/*
 * Runs the downloader as a child process in JSON-dump mode and turns its standard output into
 * subtitle offers, reported through the answered and failed signals. probe() looks in the cache
 * first and starts a process only when that has nothing. Process exit, start failure and timeout
 * all test m_process before acting, and whichever comes first clears it, so one process gives at
 * most one outcome.
 */
#include "core/download/subtitle_probe.h"

#include "core/files/platform.h"
#include "core/util/log_categories.h"
#include "core/util/validate_link.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

SubtitleProbe::SubtitleProbe(QString ytDlpPath, QObject *parent)
    : QObject(parent)
    , m_ytDlp(std::move(ytDlpPath)) {}

SubtitleProbe::~SubtitleProbe() {
    stop();
}

std::optional<QList<SubtitleOffer>> SubtitleProbe::known(const QString &link) const {
    const auto it = m_known.constFind(link);
    if (it == m_known.cend())
        return std::nullopt;
    return *it;
}

// Clears m_process and cuts the connections before kill(), because waitForFinished() can emit
// finished() from inside this call and finish() would then run for a dropped question. The dropped
// link gets no signal.
void SubtitleProbe::stop() {
    if (!m_process)
        return;
    QProcess *process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    process->kill();
    process->waitForFinished(1000);
    process->deleteLater();
}

void SubtitleProbe::probe(const QString &link) {
    if (const auto offers = known(link)) {
        Q_EMIT answered(link, *offers);
        return;
    }
    if (m_process && m_link == link)
        return;
    // Comes before the link check, so a link that is turned down also ends the question still
    // running.
    stop();
    if (!isDownloadableLink(link)) {
        Q_EMIT failed(link, QStringLiteral("not a web link"));
        return;
    }
    m_link = link;
    auto *process = new QProcess(this);
    m_process = process;
    process->setStandardInputFile(QProcess::nullDevice());
    // "--" ends the options: the link is never read as one.
    const QStringList arguments{QStringLiteral("--skip-download"),
                                QStringLiteral("--dump-single-json"),
                                QStringLiteral("--no-playlist"),
                                QStringLiteral("--no-warnings"),
                                QStringLiteral("--"),
                                link};
    connect(process, &QProcess::finished, this, [this](int exitCode) { finish(exitCode); });
    // Qt emits no finished() after FailedToStart, so finish() is called by hand; other errors are
    // left alone here.
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(-1);
    });
    QTimer::singleShot(kTimeoutMs, process, [this, process] {
        if (m_process == process) {
            stop();
            Q_EMIT failed(m_link, QStringLiteral("no answer in time"));
        }
    });
    qCDebug(lcDownload).noquote() << "Asking which subtitles" << link << "offers";
    process->start(m_ytDlp.isEmpty() ? platform::ytDlpPath() : m_ytDlp, arguments);
}

void SubtitleProbe::finish(int exitCode) {
    QProcess *process = m_process;
    if (!process)
        return;
    m_process = nullptr;
    // The deletion waits for the event loop, so the output can still be read below.
    process->deleteLater();
    // A copy, because a slot on the signals below may call probe() and overwrite m_link.
    const QString link = m_link;
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(process->readAllStandardOutput(), &error);
    if (exitCode != 0 || error.error != QJsonParseError::NoError || !json.isObject()) {
        const QString message = QString::fromUtf8(process->readAllStandardError()).trimmed();
        qCDebug(lcDownload).noquote() << "No subtitle list for" << link << ":" << message;
        Q_EMIT failed(link, message);
        return;
    }
    const QList<SubtitleOffer> offers = media_extras::subtitleOffers(json.object());
    m_known.insert(link, offers);
    Q_EMIT answered(link, offers);
}
