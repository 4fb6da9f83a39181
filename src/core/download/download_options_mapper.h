#pragma once
// The options of one download (what to produce, which quality, which cut). The download page
// holds the current set, persists it as the options row and hands a copy to every job it makes;
// the job's command builder reads it. A set is never changed in place: set() makes a copy.

#include "core/download/download_enums.h"
#include "core/download/media_extras.h"
#include "core/library/setting_download.h"

#include <QString>

#include <optional>

class DownloadOptionsMapper final {
public:
    // Member defaults are the options used before any options row has been stored.
    QString ytUrl;
    QString startTime = QStringLiteral("00:00:00");
    QString endTime = QStringLiteral("00:00:00");
    // True when the result starts at the beginning of the media; the cut start is then 00:00:00.
    bool useStartTime = true;
    // True when the result runs to the end of the media; no cut end is applied then.
    bool useEndTime = true;
    bool dlVideo = true;
    bool dlAudio = false;
    bool dlThumbnail = false;
    bool dlSubtitles = false;
    VideoSize vSize = VideoSize::v720p;
    AudioBitrate aBitrate = AudioBitrate::a128k;
    std::optional<VideoFormat> vFormat = VideoFormat::mp4;
    std::optional<AudioFormat> aFormat;
    bool sponsorBlock = false;
    // Subtitles of a video download: the chosen languages (none: no subtitles; dlSubtitles says
    // whether there are any), whether automatic captions stand in where a language has no
    // subtitle of its own, and where they go.
    QStringList subtitleLanguages;
    bool autoCaptions = false;
    SubtitleMode subtitleMode = SubtitleMode::embed;
    // What to do with sponsor segments. A setting of its own (not part of the options row):
    // whoever makes a job puts the current choice in.
    media_extras::SponsorChoice sponsor;

    // The fields set() may change; dlThumbnail and sponsorBlock are copied as they are.
    struct Changes {
        std::optional<QString> ytUrl;
        std::optional<QString> startTime;
        std::optional<QString> endTime;
        std::optional<bool> useStartTime;
        std::optional<bool> useEndTime;
        std::optional<bool> dlVideo;
        std::optional<bool> dlAudio;
        std::optional<bool> dlSubtitles;
        std::optional<VideoSize> vSize;
        std::optional<AudioBitrate> aBitrate;
        std::optional<VideoFormat> vFormat;
        std::optional<AudioFormat> aFormat;
        // Setting the languages also sets dlSubtitles (true exactly when there are some).
        std::optional<QStringList> subtitleLanguages;
        std::optional<bool> autoCaptions;
        std::optional<SubtitleMode> subtitleMode;
        bool operator==(const Changes &) const = default;
    };

    // A copy with every given field replaced. The two formats exclude each other: giving
    // vFormat clears aFormat and the other way round; giving neither keeps both. Callers give
    // at most one of them (when both are given, the audio format wins, as it is applied last).
    [[nodiscard]] DownloadOptionsMapper set(const Changes &changes) const;

    // Debug text: "YtDlpConfig{ytUrl: ..., startTime: ..., ... aFormat: null}".
    QString toString() const;

    bool operator==(const DownloadOptionsMapper &) const = default;
};

// The options of a stored row. Missing times read "00:00:00"; a size or bit-rate text that
// names no value falls back to v1080p / a128k (note: not the v720p of a fresh set); a format text
// that names no value gives no format; the link is always empty.
DownloadOptionsMapper toSettingMapper(const SettingDownload &row);

// The options that apply given the stored row, or the fresh defaults when there is none yet.
DownloadOptionsMapper settingMapperFor(const std::optional<SettingDownload> &row);

// The row that persists a set (id 1): enumerations as value texts, an unset format absent,
// isDownloadYdl true. The link is not persisted.
SettingDownload toSettingDownload(const DownloadOptionsMapper &options);
