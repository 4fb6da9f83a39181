#pragma once
// The single persisted row of download options (always id 1, chosen by the program).
// Optional members are the ones the stored data may lack.

#include <QString>

#include <optional>

class SettingDownload final {
public:
    static constexpr qint64 kRowId = 1;

    qint64 id = kRowId;
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    bool useStartTime = false;
    bool useEndTime = false;
    bool dlVideo = false;
    bool dlAudio = false;
    bool dlThumbnail = false;
    bool dlSubtitles = false;
    QString vSize;
    QString aBitrate;
    std::optional<QString> vFormat;
    std::optional<QString> aFormat;
    bool sponsorBlock = false;
    std::optional<bool> isDownloadYdl;
    // Not part of the object model (kept beside it since a later schema): the chosen subtitle
    // languages joined by ",", whether automatic captions may stand in, and "embed" or "beside".
    QString subtitleLanguages;
    bool autoCaptions = false;
    QString subtitleMode;

    bool operator==(const SettingDownload &) const = default;
};
