#pragma once
// The words a library row and the failure details dialog use for what a job is doing and why it
// failed, in the language in force (translated in every text set under the JobTexts context).
// The row delegate, the details dialog and the screen-reader text call these.

#include "core/download/failure_reason.h"
#include "core/download/job_activity.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QString>

class JobTexts final {
    Q_DECLARE_TR_FUNCTIONS(JobTexts)
public:
    // "Downloading video stream", "Cutting and converting", ...
    static QString stage(JobStage stage);
    // The live line of a downloading row: "12.3 MB of 48.0 MB · 2.3 MB/s · 0:12 left"; parts
    // that are unknown are left out ("" when nothing is known).
    static QString figures(const DownloadProgress &progress);
    // The stage with its figures, as the row's detail line shows it.
    static QString liveLine(const JobLiveStatus &status);
    // The same, fitted into `width`: the figures keep their room first (the stage is shortened,
    // then dropped, then the size part of the figures), so speed and time left stay readable.
    static QString fittedLiveLine(const JobLiveStatus &status, const QFontMetrics &metrics,
                                  int width);
    // A size in the units people read ("48.0 MB"), with the locale's digits.
    static QString size(qint64 bytes);
    // "0:12", "1:02:03".
    static QString clock(qint64 seconds);

    // One plain line saying what went wrong, and one saying what to do.
    static QString explanation(FailureReason reason);
    static QString advice(FailureReason reason);

    // The details dialog.
    static QString detailsTitle();
    static QString whatToDo();
    static QString toolOutput();
    static QString noToolOutput();
    static QString copy();
    static QString copied();
    static QString close();
    static QString showDetails();
};
