/*
 * Keeps one live status per record id and tells listeners when it changes. follow() ties a job's
 * signals to it: a started step goes through setStage(), and the tools' output lines go through
 * the two readers, which refine the stage and fill in figures or a percentage. Those paths end in
 * update(), which stores the status and signals only a real difference. The end of a run removes
 * the entry.
 */
#include "core/download/job_activity.h"

#include "core/download/download_job.h"

#include <QRegularExpression>

namespace {
// "[download] Destination: 7/input.f137.mp4": a format downloaded in parts names each part by its
// format id; yt-dlp fetches the video part before the audio part ("bv*+ba").
const QRegularExpression kDestination(QStringLiteral(R"(^\[download\] Destination: (.*)$)"));
// Matches the format id before the extension: "7/input.f137.mp4" is a part, "7/input.mp4" is not.
const QRegularExpression kPartFile(QStringLiteral(R"(\.f[0-9A-Za-z_-]+\.[0-9A-Za-z]+$)"));
} // namespace

JobActivity::JobActivity(QObject *parent)
    : QObject(parent) {}

void JobActivity::follow(qint64 recordId, DownloadJobEvents *events,
                         std::function<double()> cutLength) {
    // The length is read when the cut starts, not per status line: reading the record costs.
    auto length = std::make_shared<double>(0);
    // Both handlers hold the same length through the shared pointer: the cut step writes it and
    // the output handler reads it later. A plain captured copy would stay at 0 there.
    connect(events, &DownloadJobEvents::stepStarted, this,
            [this, recordId, length, cutLength](DownloadStep step) {
                switch (step) {
                case DownloadStep::information:
                    setStage(recordId, JobStage::information);
                    break;
                case DownloadStep::download:
                    setStage(recordId, JobStage::downloading);
                    break;
                case DownloadStep::cut:
                    *length = cutLength ? cutLength() : 0;
                    setStage(recordId, JobStage::cutting);
                    break;
                case DownloadStep::move:
                    setStage(recordId, JobStage::moving);
                    break;
                }
            });
    connect(
        events, &DownloadJobEvents::outputLine, this,
        [this, recordId, length](DownloadStep step, OutputChannel channel, const QString &line) {
            // Each tool is read on one channel only: yt-dlp's progress on standard output,
            // ffmpeg's status on standard error. Other lines are dropped here.
            if (step == DownloadStep::download && channel == OutputChannel::standardOutput)
                readDownloaderLine(recordId, line);
            else if (step == DownloadStep::cut && channel == OutputChannel::standardError)
                readTranscoderLine(recordId, line, *length);
        });
    connect(events, &DownloadJobEvents::runEnded, this, [this, recordId] { clear(recordId); });
}

std::optional<JobLiveStatus> JobActivity::status(qint64 recordId) const {
    const auto it = m_status.constFind(recordId);
    if (it == m_status.cend())
        return std::nullopt;
    return *it;
}

void JobActivity::update(qint64 recordId, const JobLiveStatus &status) {
    auto it = m_status.find(recordId);
    if (it != m_status.end() && *it == status)
        return;
    m_status.insert(recordId, status);
    Q_EMIT statusChanged(recordId);
}

void JobActivity::setStage(qint64 recordId, JobStage stage) {
    JobLiveStatus next = m_status.value(recordId);
    // value() gives a default entry, whose stage is information, for an unknown id. Without
    // contains() the first information step would look unchanged and neither create the entry nor
    // signal.
    if (m_status.contains(recordId) && next.stage == stage)
        return;
    next.stage = stage;
    next.figures = {};
    next.stagePercent = stage == JobStage::cutting ? 0 : -1;
    update(recordId, next);
}

std::optional<JobStage> JobActivity::stageOfDownloaderLine(const QString &line,
                                                           int streamsStarted) {
    if (const QRegularExpressionMatch m = kDestination.match(line); m.hasMatch()) {
        if (!kPartFile.match(m.captured(1).trimmed()).hasMatch())
            return JobStage::downloading;
        // A part counts as video only when no destination came before it: "input.f137.mp4" at
        // count 0 gives downloadingVideo, then "input.f140.m4a" at count 1 gives downloadingAudio.
        return streamsStarted == 0 ? JobStage::downloadingVideo : JobStage::downloadingAudio;
    }
    if (line.startsWith(QLatin1String("[Merger]")))
        return JobStage::merging;
    if (line.startsWith(QLatin1String("[VideoConvertor] Converting")) ||
        line.startsWith(QLatin1String("[ExtractAudio] Destination")) ||
        line.startsWith(QLatin1String("[VideoRemuxer] Remuxing")) ||
        line.startsWith(QLatin1String("[Fixup")))
        return JobStage::converting;
    return std::nullopt;
}

void JobActivity::readDownloaderLine(qint64 recordId, const QString &line) {
    JobLiveStatus next = m_status.value(recordId);
    if (const std::optional<JobStage> stage = stageOfDownloaderLine(line, next.streamsStarted)) {
        // Counted after the stage was chosen, since stageOfDownloaderLine() expects the number
        // seen before this line.
        if (line.startsWith(QLatin1String("[download] Destination:")))
            ++next.streamsStarted;
        next.stage = *stage;
        next.figures = {};
        next.stagePercent = -1;
        update(recordId, next);
        return;
    }
    const std::optional<DownloadProgress> figures = progress_line::parseDownloadLine(line);
    if (!figures)
        return;
    // Progress before any destination line (a file already present) still is a download.
    if (next.stage == JobStage::information)
        next.stage = JobStage::downloading;
    // The stream count and any stage other than information stay as they were, so a progress line
    // cannot undo what a destination line announced.
    next.figures = *figures;
    update(recordId, next);
}

void JobActivity::readTranscoderLine(qint64 recordId, const QString &line, double lengthSeconds) {
    const std::optional<double> position = progress_line::parseTranscoderTime(line);
    if (!position)
        return;
    JobLiveStatus next = m_status.value(recordId);
    next.stage = JobStage::cutting;
    next.figures = {};
    next.stagePercent = progress_line::transcodePercent(*position, lengthSeconds);
    update(recordId, next);
}

void JobActivity::clear(qint64 recordId) {
    // Signals only if an entry existed, so a second clear() for the same run is silent.
    if (m_status.remove(recordId))
        Q_EMIT statusChanged(recordId);
}
