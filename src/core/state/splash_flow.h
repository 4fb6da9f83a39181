#pragma once
// What the splash screen does while it is shown: fetches the archives of the tools that need it,
// one after another, unpacks them, records the new versions and hands back through the done
// callback. The splash screen widget draws from its state and its changed() signal.

#include "core/tools/update_info.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

class StorageService;

class SplashFlow final : public QObject {
    Q_OBJECT
public:
    using DoneCallback = std::function<void(bool)>;

    struct ToolArchive {
        QString toolFileName;
        QString url;
        QString sha256;
    };

    // `updateInfo` is the install request prepared by the update check; `done` is called with
    // false when the flow ends, successful or not (the home page passes setNeedUpdate).
    SplashFlow(UpdateInfo updateInfo, DoneCallback done, std::shared_ptr<StorageService> settings,
               QString resourceDirectory, QObject *parent = nullptr);

    // Starts handleDownload without waiting for it. Call once, after connecting to the signals.
    void start();

    const UpdateInfo &updateInfo() const { return m_updateInfo; }
    const QList<ToolArchive> &toolList() const { return m_toolList; }
    int totalCountDownload() const { return m_totalCountDownload; }
    int downloadedCount() const { return m_downloadedCount; }
    // Fraction of the current archive received, 0.0 to 1.0.
    double progress() const { return m_progress; }
    bool isFinished() const { return m_finished; }

    // What the screen shows: "Processing" once every archive is in (progress exactly 1.0 and
    // all counted); otherwise the downloading text and the progress block.
    bool isProcessing() const;
    QString statusText() const;
    QString counterText() const; // "<downloaded>/<total>"
    int percent() const;         // progress x 100, rounded

    // The progress callback of each download: received / total, snapped to 1.0 from 0.99 on
    // (and when the fraction is not a number).
    void startDownloadSimulation(qint64 received, qint64 total);

    // The install itself; never throws (a failure is logged and ends the flow like success).
    QCoro::Task<> handleDownload();

Q_SIGNALS:
    // Any change of what the screen shows.
    void changed();
    // The flow ended; `error` is empty on success.
    void finished(bool succeeded, const QString &error);

private:
    void finish(const QString &error);

    UpdateInfo m_updateInfo;
    DoneCallback m_done;
    std::shared_ptr<StorageService> m_settings;
    QString m_resourceDirectory;
    QList<ToolArchive> m_toolList;
    int m_totalCountDownload = 0;
    int m_downloadedCount = 0;
    double m_progress = 0.0;
    bool m_started = false;
    bool m_finished = false;
};
