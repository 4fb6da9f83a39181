#pragma once
// The content of the format flyout: video formats (MP4 ... FLV) on one side, audio formats
// (MP3, M4A, WAV) on the other, one choice across both. DownloadForm closes the flyout and
// passes the choice to the page when an entry is chosen.

#include "core/download/download_options_mapper.h"

#include <QWidget>

class QAbstractButton;
class QButtonGroup;

class DropDownChooseFormat final : public QWidget {
    Q_OBJECT
public:
    explicit DropDownChooseFormat(const DownloadOptionsMapper &options, bool dark = false,
                                  QWidget *parent = nullptr);

    // Marks the options' video format, else its audio format, else nothing.
    void setOptions(const DownloadOptionsMapper &options);

    QAbstractButton *entry(VideoFormat format) const;
    QAbstractButton *entry(AudioFormat format) const;
    // The marked entry's text ("MP4"), or empty when none is marked.
    QString markedText() const;

Q_SIGNALS:
    void videoFormatChosen(VideoFormat format);
    void audioFormatChosen(AudioFormat format);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QButtonGroup *m_group;
    QList<QAbstractButton *> m_video;
    QList<QAbstractButton *> m_audio;
};
