#pragma once
// What the video player shows besides the picture and the sound: the subtitle tracks of the
// playing file (its own tracks and the subtitle files its download kept beside it), the choice
// among them that each library item remembers, its chapters, and the sponsor segments that the
// downloader marked as chapters, which playback skips with a way back. VideoPlayerProvider owns
// it and tells it when a file is about to load and when it has loaded; the video controls read
// it and call it.

#include "core/library/library_store.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace reelvault::player {

class MpvPlayer;

struct SubtitleTrack {
    int id = 0;       // the player's track id
    QString language; // "" when the track names none
    QString title;
    bool external = false; // a file beside the video
    bool operator==(const SubtitleTrack &) const = default;
};

struct Chapter {
    double start = 0;
    double end = 0; // the next chapter's start, or the length of the file
    QString title;
    QStringList sponsorCategories; // set for a sponsor segment's chapter
    bool operator==(const Chapter &) const = default;
};

class MediaTracks final : public QObject {
    Q_OBJECT
public:
    // The stored choice meaning "no subtitles".
    static constexpr QLatin1StringView kNoSubtitles{"no"};
    // A jump back lands in the previous chapter when the position is this close to the start of
    // the current one.
    static constexpr double kPreviousChapterSlack = 3.0;

    MediaTracks(MpvPlayer *player, std::shared_ptr<LibraryStore> store, QObject *parent = nullptr);

    // Before the file of `record` is loaded: its subtitle files are loaded with it.
    void aboutToLoad(const std::optional<YdlFileListing> &record);
    // The file has loaded: its tracks and chapters are read, the remembered subtitle shown.
    void fileLoaded();

    QList<SubtitleTrack> subtitleTracks() const { return m_subtitles; }
    // The shown subtitle track's id; 0 for none.
    int currentSubtitle() const { return m_currentSubtitle; }
    // Shows track `id` (0: none) and remembers the choice for the playing item.
    void selectSubtitle(int id);

    QList<Chapter> chapters() const { return m_chapters; }
    // The chapter at `seconds`; -1 for none.
    int chapterAt(double seconds) const;
    void nextChapter();
    void previousChapter();

    // Where playback was before the last skip of a sponsor segment, and back there (that
    // segment then plays).
    bool canUndoSkip() const { return m_skippedChapter >= 0; }
    void undoSkip();

    // The label of a subtitle track for menus: its language's name, its title, or its number.
    static QString trackLabel(const SubtitleTrack &track);

Q_SIGNALS:
    void tracksChanged();
    // A sponsor segment of these categories was skipped.
    void segmentSkipped(const QStringList &categories);

private:
    void readTracks();
    void readChapters();
    void applyStoredChoice();
    void onPosition(double seconds);
    QString propertyText(const QString &name) const;

    MpvPlayer *m_player;
    std::shared_ptr<LibraryStore> m_store;
    qint64 m_fileId = 0;
    QList<SubtitleTrack> m_subtitles;
    int m_currentSubtitle = 0;
    QList<Chapter> m_chapters;
    int m_skippedChapter = -1;
    double m_skippedFrom = 0;
    // The segment the user went back to plays without being skipped again.
    int m_allowedChapter = -1;
    // The segment whose skip is under way.
    int m_skipping = -1;
    // A seek back to the skipped segment is under way.
    bool m_returning = false;
};

} // namespace reelvault::player
