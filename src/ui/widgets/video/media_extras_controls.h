#pragma once
// The video controls for what a file carries besides picture and sound: the subtitle menu
// (off, each track; the choice is remembered per item), the chapter marks and sponsor segments
// on the seek bar with the chapter's title on hover and beside the time, the keys that jump
// between chapters, and the notice of a skipped sponsor segment with its way back. VideoSurface
// makes it over its own controls; it reads and drives the provider's MediaTracks.

#include <QObject>
#include <QPointer>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class QToolButton;
class QWidget;

namespace reelvault::player {
class MediaTracks;
class VideoPlayerProvider;
} // namespace reelvault::player

class MediaExtrasControls final : public QObject {
    Q_OBJECT
public:
    // How long the notice of a skipped segment stays.
    static constexpr int kNoticeMs = 6000;
    // The chapter keys.
    static constexpr int kNextChapterKey = Qt::Key_PageDown;
    static constexpr int kPreviousChapterKey = Qt::Key_PageUp;

    MediaExtrasControls(reelvault::player::VideoPlayerProvider *provider, QWidget *surface,
                        QSlider *seekBar, QWidget *controlsBar);

    QToolButton *subtitleButton() const { return m_subtitles; }
    QLabel *chapterLabel() const { return m_chapter; }
    QWidget *skipNotice() const { return m_notice; }
    QPushButton *goBackButton() const { return m_goBack; }
    // The chapter title shown for a point of the seek bar (x in the bar's coordinates).
    QString chapterTitleAt(int x) const;

    void retranslate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void refreshChapterLabel();
    void fillSubtitleMenu();
    void showSkipped(const QStringList &categories);
    void placeNotice();
    reelvault::player::MediaTracks *tracks() const;

    reelvault::player::VideoPlayerProvider *m_provider;
    QWidget *m_surface;
    QSlider *m_seek;
    QToolButton *m_subtitles;
    QLabel *m_chapter;
    QWidget *m_marks;
    QWidget *m_notice;
    QLabel *m_noticeText;
    QPushButton *m_goBack;
    QTimer *m_noticeTimer;
};
