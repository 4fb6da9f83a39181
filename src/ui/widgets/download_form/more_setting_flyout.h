#pragma once
// The content of the more-settings flyout: the video quality (or, for audio, the bit rate) and
// the cut range with its "Start of video" / "End of video" boxes. It keeps its own copies of the
// options it was opened with and reports every change at once; DownloadForm forwards the
// reports to the page's option setters.

#include "core/download/download_options_mapper.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class TimeInputField;

class MoreSettingFlyout final : public QWidget {
    Q_OBJECT
public:
    explicit MoreSettingFlyout(const DownloadOptionsMapper &options, bool dark = false,
                               QWidget *parent = nullptr);

    QComboBox *qualityBox() const { return m_quality; }
    TimeInputField *startField() const { return m_start; }
    TimeInputField *endField() const { return m_end; }
    QCheckBox *startOfVideoBox() const { return m_startOfVideo; }
    QCheckBox *endOfVideoBox() const { return m_endOfVideo; }
    // True when the combo box lists video sizes, false when it lists audio bit rates.
    bool listsVideoSizes() const { return m_video; }
    // Adds a part under the cut range (the subtitles of a video), next in the Tab order.
    void addSection(QWidget *section);

Q_SIGNALS:
    void startTimeChanged(const QString &time);
    void endTimeChanged(const QString &time);
    void useStartTimeChanged(bool useStart);
    void useEndTimeChanged(bool useEnd);
    void videoSizeChosen(VideoSize size);
    void audioBitrateChosen(AudioBitrate bitrate);

private:
    void onQualityActivated(int index);
    void onStartOfVideoClicked(bool checked);
    void onEndOfVideoClicked(bool checked);
    void onStartTimeChanged(const QString &time);
    void onEndTimeChanged(const QString &time);

    bool m_video;
    bool m_useStart;
    bool m_useEnd;
    VideoSize m_size;
    AudioBitrate m_bitrate;
    QComboBox *m_quality;
    TimeInputField *m_start;
    TimeInputField *m_end;
    QCheckBox *m_startOfVideo;
    QCheckBox *m_endOfVideo;
};
