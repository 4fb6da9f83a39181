#pragma once
// The full-window screen that installs or updates the two tools: a loading ring, a status line
// and, while archives are fetched, the counter, a progress bar and the percentage. The home
// page shows it in place of everything while tools must be installed; the work itself is
// SplashFlow's, this screen draws its state.

#include "core/state/splash_flow.h"
#include "core/tools/update_info.h"

#include <QWidget>

#include <memory>

class QLabel;
class QSlider;
class ProgressRing;
class StorageService;

class YdlSplashScreen final : public QWidget {
    Q_OBJECT
public:
    // The screen of an install request; `done` is called with false when it has finished.
    YdlSplashScreen(const UpdateInfo &updateInfo, SplashFlow::DoneCallback done,
                    std::shared_ptr<StorageService> settings, QWidget *parent = nullptr);
    // The screen of an existing flow (taking ownership), for callers that prepare the flow.
    explicit YdlSplashScreen(SplashFlow *flow, QWidget *parent = nullptr);

    // Starts the install; the screen follows the flow's progress.
    void start();

    SplashFlow *flow() const { return m_flow; }
    QString statusText() const;
    QString counterText() const;
    QString percentText() const;
    bool isProgressVisible() const;
    double progressBarValue() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    void refresh();

    SplashFlow *m_flow;
    ProgressRing *m_ring = nullptr;
    QLabel *m_status = nullptr;
    QWidget *m_progressBlock = nullptr;
    QLabel *m_counter = nullptr;
    QSlider *m_bar = nullptr;
    QLabel *m_percent = nullptr;
};
