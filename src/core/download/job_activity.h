#pragma once
// What each running download job is doing right now: its stage, the live figures of its
// download (size, speed, time left) and the percentage of a cut. Held in memory only, keyed by
// record id, never written to the library. Download jobs feed it; the listing model reads it
// for its rows and repaints a row when its entry changes. Start-up makes the one instance.

#include "core/download/progress_line.h"

#include <QHash>
#include <QMetaType>
#include <QObject>

#include <functional>
#include <optional>

class DownloadJobEvents;

enum class JobStage {
    information,      // yt-dlp reads the page
    downloading,      // one file that holds everything
    downloadingVideo, // the video stream of a format downloaded in two parts
    downloadingAudio, // the audio stream of such a format
    merging,          // yt-dlp joins the two streams
    converting,       // yt-dlp recodes or extracts the audio
    cutting,          // ffmpeg cuts and repackages (with its own percentage)
    moving,           // the result goes into the download folder
};

struct JobLiveStatus {
    JobStage stage = JobStage::information;
    DownloadProgress figures; // of the stream being downloaded; -1 values when unknown
    double stagePercent = -1; // the cut's percentage; -1 when unknown
    int streamsStarted = 0;   // "[download] Destination:" lines seen in this run

    bool operator==(const JobLiveStatus &) const = default;
};
Q_DECLARE_METATYPE(JobLiveStatus)

class JobActivity final : public QObject {
    Q_OBJECT
public:
    explicit JobActivity(QObject *parent = nullptr);

    // Follows the steps and tool lines of one job until it is gone; its entry is dropped when a
    // run ends. `cutLength` answers the length in seconds the cut produces (asked once per cut).
    void follow(qint64 recordId, DownloadJobEvents *events, std::function<double()> cutLength);

    std::optional<JobLiveStatus> status(qint64 recordId) const;

    // A new stage; the figures of the previous stage are dropped.
    void setStage(qint64 recordId, JobStage stage);
    // One line of yt-dlp's output during the download step: progress figures, a new stream, a
    // merge or a conversion. Other lines change nothing.
    void readDownloaderLine(qint64 recordId, const QString &line);
    // One line of ffmpeg's status output during the cut, against the output's length in seconds.
    void readTranscoderLine(qint64 recordId, const QString &line, double lengthSeconds);
    // The job ended (or was stopped): the row shows its stored state again.
    void clear(qint64 recordId);

    // The stage a downloader line announces; none for other lines. `streamsStarted` counts the
    // destinations seen before this line.
    static std::optional<JobStage> stageOfDownloaderLine(const QString &line, int streamsStarted);

Q_SIGNALS:
    void statusChanged(qint64 recordId);

private:
    void update(qint64 recordId, const JobLiveStatus &status);

    QHash<qint64, JobLiveStatus> m_status;
};
