#pragma once
// The settings page's card for the managed tools: each tool's version and where it comes from,
// "Use previous version", the yt-dlp channel, automatic updates, "Use the system's tools", the
// last check with its result, and "Check for updates" with the running download's progress
// (bytes, speed) and Cancel. It draws from ToolUpdates and follows its changes.

#include "core/tools/tool_sources.h"

#include <QFrame>
#include <QHash>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class ToolUpdates;

class ToolsSection final : public QFrame {
    Q_OBJECT
public:
    ToolsSection(std::shared_ptr<ToolUpdates> tools, bool dark, QWidget *parent = nullptr);

    QPushButton *checkButton() const { return m_check; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *previousButton(ManagedTool tool) const { return m_previous.value(tool); }
    QLabel *versionLabel(ManagedTool tool) const { return m_versions.value(tool); }
    QComboBox *channelBox() const { return m_channel; }
    QCheckBox *autoUpdateBox() const { return m_autoUpdate; }
    QCheckBox *useSystemBox() const { return m_useSystem; }
    QLabel *lastCheckLabel() const { return m_lastCheck; }
    QProgressBar *progressBar() const { return m_progress; }
    QLabel *progressLabel() const { return m_progressText; }

    // The card's controls in reading order, for the page's Tab chain.
    QList<QWidget *> tabStops() const;

    // "12.5 MB of 30.1 MB, 2.3 MB/s": what the progress line says.
    static QString progressText(qint64 received, qint64 total, double bytesPerSecond);

private:
    void refresh();
    void refreshProgress();

    std::shared_ptr<ToolUpdates> m_tools;
    QHash<ManagedTool, QLabel *> m_versions;
    QHash<ManagedTool, QPushButton *> m_previous;
    QComboBox *m_channel = nullptr;
    QCheckBox *m_autoUpdate = nullptr;
    QCheckBox *m_useSystem = nullptr;
    QLabel *m_lastCheck = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_cancel = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_progressText = nullptr;
};
