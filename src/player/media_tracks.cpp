#include "player/media_tracks.h"

#include "core/download/media_extras.h"
#include "core/files/file_service.h"
#include "player/mpv_player.h"

#include <algorithm>

#include <QFileInfo>
#include <QLocale>

namespace reelvault::player {

namespace {
// A skip ends just past the segment, so the position lands in the next chapter.
constexpr double kPastSegment = 0.05;
} // namespace

MediaTracks::MediaTracks(MpvPlayer *player, std::shared_ptr<LibraryStore> store, QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_store(std::move(store)) {
    connect(m_player, &MpvPlayer::timePosChanged, this, &MediaTracks::onPosition);
}

QString MediaTracks::propertyText(const QString &name) const {
    return m_player->propertyText(name);
}

void MediaTracks::aboutToLoad(const std::optional<YdlFileListing> &record) {
    m_fileId = record ? record->id : 0;
    m_subtitles.clear();
    m_chapters.clear();
    m_currentSubtitle = 0;
    m_skippedChapter = -1;
    m_allowedChapter = -1;
    m_skipping = -1;
    m_returning = false;
    // The files go one by one: no separator of a path list can split a path.
    m_player->command({QStringLiteral("change-list"), QStringLiteral("sub-files"),
                       QStringLiteral("clr"), QString()});
    if (!record)
        return;
    for (const QString &path : FileService::subtitleFilesOf(record->subtitleFiles))
        if (QFileInfo(path).isFile())
            m_player->command({QStringLiteral("change-list"), QStringLiteral("sub-files"),
                               QStringLiteral("append"), path});
}

void MediaTracks::fileLoaded() {
    m_skippedChapter = -1;
    m_allowedChapter = -1;
    m_skipping = -1;
    m_returning = false;
    readTracks();
    readChapters();
    applyStoredChoice();
    Q_EMIT tracksChanged();
}

void MediaTracks::readTracks() {
    m_subtitles.clear();
    const int count = propertyText(QStringLiteral("track-list/count")).toInt();
    for (int i = 0; i < count; ++i) {
        const QString prefix = QStringLiteral("track-list/%1/").arg(i);
        if (propertyText(prefix + QStringLiteral("type")) != QLatin1StringView("sub"))
            continue;
        SubtitleTrack track;
        track.id = propertyText(prefix + QStringLiteral("id")).toInt();
        track.language = propertyText(prefix + QStringLiteral("lang"));
        track.title = propertyText(prefix + QStringLiteral("title"));
        track.external =
            propertyText(prefix + QStringLiteral("external")) == QLatin1StringView("yes");
        // A file beside the video is named "<video>.<language>.<format>" by its download.
        if (track.external && track.language.isEmpty()) {
            const QStringList parts =
                QFileInfo(propertyText(prefix + QStringLiteral("external-filename")))
                    .fileName()
                    .split(QLatin1Char('.'));
            if (parts.size() >= 3 && media_extras::isSubtitleLanguage(parts.at(parts.size() - 2)))
                track.language = parts.at(parts.size() - 2);
        }
        m_subtitles.append(track);
    }
}

void MediaTracks::readChapters() {
    m_chapters.clear();
    const int count = propertyText(QStringLiteral("chapter-list/count")).toInt();
    for (int i = 0; i < count; ++i) {
        const QString prefix = QStringLiteral("chapter-list/%1/").arg(i);
        Chapter chapter;
        chapter.start = propertyText(prefix + QStringLiteral("time")).toDouble();
        chapter.title = propertyText(prefix + QStringLiteral("title"));
        chapter.sponsorCategories = media_extras::sponsorCategoriesOfChapter(chapter.title);
        m_chapters.append(chapter);
    }
    const double length = m_player->duration() > 0
                              ? m_player->duration()
                              : propertyText(QStringLiteral("duration")).toDouble();
    for (qsizetype i = 0; i < m_chapters.size(); ++i)
        m_chapters[i].end = i + 1 < m_chapters.size() ? m_chapters[i + 1].start : length;
}

void MediaTracks::applyStoredChoice() {
    QString choice;
    try {
        if (m_fileId > 0)
            choice = m_store->subtitleChoice(m_fileId);
    } catch (const std::exception &error) {
        qCWarning(lcPlayer) << "the subtitle choice could not be read:" << error.what();
    }
    int id = 0;
    if (choice.isEmpty()) {
        // Never chosen: the subtitles that came with the download show.
        id = m_subtitles.isEmpty() ? 0 : m_subtitles.first().id;
    } else if (choice != kNoSubtitles) {
        for (const SubtitleTrack &track : m_subtitles)
            if (track.language == choice || (track.language.isEmpty() && track.title == choice)) {
                id = track.id;
                break;
            }
    }
    m_currentSubtitle = id;
    m_player->setProperty(QStringLiteral("sid"), id ? QString::number(id) : QStringLiteral("no"));
}

void MediaTracks::selectSubtitle(int id) {
    const auto track = std::find_if(m_subtitles.cbegin(), m_subtitles.cend(),
                                    [id](const SubtitleTrack &t) { return t.id == id; });
    if (track == m_subtitles.cend())
        id = 0;
    m_currentSubtitle = id;
    m_player->setProperty(QStringLiteral("sid"), id ? QString::number(id) : QStringLiteral("no"));
    const QString choice = id == 0                     ? QString(kNoSubtitles)
                           : track->language.isEmpty() ? track->title
                                                       : track->language;
    try {
        if (m_fileId > 0)
            m_store->setSubtitleChoice(m_fileId, choice);
    } catch (const std::exception &error) {
        qCWarning(lcPlayer) << "the subtitle choice could not be stored:" << error.what();
    }
    Q_EMIT tracksChanged();
}

int MediaTracks::chapterAt(double seconds) const {
    for (qsizetype i = m_chapters.size() - 1; i >= 0; --i)
        if (seconds >= m_chapters[i].start)
            return int(i);
    return -1;
}

void MediaTracks::nextChapter() {
    const double now = m_player->timePos();
    for (const Chapter &chapter : m_chapters)
        if (chapter.start > now + 0.5) {
            m_player->seek(chapter.start);
            return;
        }
}

void MediaTracks::previousChapter() {
    const double now = m_player->timePos();
    const int current = chapterAt(now);
    if (current < 0)
        return;
    // Well into a chapter: back to its start; near its start: to the one before.
    const int target =
        now - m_chapters[current].start > kPreviousChapterSlack ? current : qMax(0, current - 1);
    m_player->seek(m_chapters[target].start);
}

void MediaTracks::undoSkip() {
    if (m_skippedChapter < 0)
        return;
    m_allowedChapter = m_skippedChapter;
    m_skippedChapter = -1;
    m_returning = true;
    m_player->seek(m_skippedFrom);
}

void MediaTracks::onPosition(double seconds) {
    const int index = chapterAt(seconds);
    // Until the seek back lands, positions still come from past the segment: they must not end
    // its allowance before it has played.
    if (m_returning) {
        if (m_allowedChapter >= 0 && index > m_allowedChapter)
            return;
        m_returning = false;
    }
    // Positions reported while the skip's seek is under way are still inside the segment.
    if (index != m_skipping)
        m_skipping = -1;
    // Past the segment the user went back to: the next time it is skipped again.
    if (m_allowedChapter >= 0 && index > m_allowedChapter)
        m_allowedChapter = -1;
    if (index < 0 || index == m_skipping)
        return;
    const Chapter &chapter = m_chapters[index];
    if (chapter.sponsorCategories.isEmpty() || index == m_allowedChapter ||
        seconds >= chapter.end - kPastSegment)
        return;
    m_skipping = index;
    m_skippedChapter = index;
    m_skippedFrom = qMax(0.0, chapter.start - 1.0);
    m_player->seek(chapter.end + kPastSegment);
    Q_EMIT segmentSkipped(chapter.sponsorCategories);
}

QString MediaTracks::trackLabel(const SubtitleTrack &track) {
    QString label;
    if (!track.language.isEmpty()) {
        const QLocale language(track.language);
        label = language.language() != QLocale::C && !language.nativeLanguageName().isEmpty()
                    ? language.nativeLanguageName()
                    : track.language;
    }
    if (!track.title.isEmpty() && track.title != track.language)
        label = label.isEmpty() ? track.title : label + QStringLiteral(" - ") + track.title;
    if (label.isEmpty())
        label = QStringLiteral("#%1").arg(track.id);
    return label;
}

} // namespace reelvault::player
