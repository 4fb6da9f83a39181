#pragma once
// The chip the download form shows while a cut is set: the range that later downloads will keep
// ("✂ 00:01:30 – 00:02:00") and a button that clears it. Hidden while downloads take the whole
// media.

#include "core/download/download_options_mapper.h"

#include <QFrame>

class QLabel;
class QToolButton;

class CutChip final : public QFrame {
    Q_OBJECT
public:
    explicit CutChip(QWidget *parent = nullptr);

    // Shows the range of `options`, or hides the chip when they cut nothing.
    void setOptions(const DownloadOptionsMapper &options);
    // Whether the options keep only a part of the media.
    static bool isCutting(const DownloadOptionsMapper &options);
    // "00:01:30 – 00:02:00"; an open side reads "start" or "end".
    static QString rangeText(const DownloadOptionsMapper &options);

    QString text() const;
    QToolButton *clearButton() const { return m_clear; }

Q_SIGNALS:
    // The clear button: downloads go back to the whole media.
    void clearRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    DownloadOptionsMapper m_options;
    QLabel *m_label;
    QToolButton *m_clear;
};
