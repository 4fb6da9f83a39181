/*
 * Converts download options between the set in memory, the stored row and a debug text. set()
 * layers the given changes over a copy, toSettingMapper() turns a row's texts into enumerations
 * with fallbacks, and toSettingDownload() writes them back through value(). A trip through the row
 * loses the link and the sponsor choice, and a text that named no value comes back as its
 * fallback.
 */
#include "core/download/download_options_mapper.h"

namespace {

QString flagText(bool flag) {
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

template <class E> QString optionalText(const std::optional<E> &v) {
    return v ? textForm(*v) : QStringLiteral("null");
}

// An unset format stays absent here, whereas optionalText() spells it out as the word null.
template <class E> std::optional<QString> optionalValue(const std::optional<E> &v) {
    if (!v)
        return std::nullopt;
    return value(*v);
}

} // namespace

DownloadOptionsMapper DownloadOptionsMapper::set(const Changes &c) const {
    DownloadOptionsMapper next = *this;
    if (c.ytUrl)
        next.ytUrl = *c.ytUrl;
    if (c.startTime)
        next.startTime = *c.startTime;
    if (c.endTime)
        next.endTime = *c.endTime;
    if (c.useStartTime)
        next.useStartTime = *c.useStartTime;
    if (c.useEndTime)
        next.useEndTime = *c.useEndTime;
    if (c.dlVideo)
        next.dlVideo = *c.dlVideo;
    if (c.dlAudio)
        next.dlAudio = *c.dlAudio;
    if (c.dlSubtitles)
        next.dlSubtitles = *c.dlSubtitles;
    if (c.vSize)
        next.vSize = *c.vSize;
    if (c.aBitrate)
        next.aBitrate = *c.aBitrate;
    // Only the format fields exclude each other: dlVideo and dlAudio stay as they are unless the
    // same change gives them too.
    if (c.vFormat) {
        next.vFormat = c.vFormat;
        next.aFormat.reset();
    }
    if (c.aFormat) {
        next.aFormat = c.aFormat;
        next.vFormat.reset();
    }
    // Runs after dlSubtitles has been copied, so the list has the last word: dlSubtitles true
    // given with an empty list ends as false, and false given with one language ends as true.
    // Without a list, a given dlSubtitles stands.
    if (c.subtitleLanguages) {
        next.subtitleLanguages = *c.subtitleLanguages;
        next.dlSubtitles = !next.subtitleLanguages.isEmpty();
    }
    if (c.autoCaptions)
        next.autoCaptions = *c.autoCaptions;
    if (c.subtitleMode)
        next.subtitleMode = *c.subtitleMode;
    return next;
}

// The text leaves out useStartTime, useEndTime and the sponsor fields, and of the subtitle options
// it shows dlSubtitles alone. Two sets with equal text can therefore still differ under
// operator==.
QString DownloadOptionsMapper::toString() const {
    return QStringLiteral("YtDlpConfig{ytUrl: ") + ytUrl + QStringLiteral(", startTime: ") +
           startTime + QStringLiteral(", endTime: ") + endTime + QStringLiteral(", dlVideo: ") +
           flagText(dlVideo) + QStringLiteral(", dlAudio: ") + flagText(dlAudio) +
           QStringLiteral(", dlThumbnail: ") + flagText(dlThumbnail) +
           QStringLiteral(", dlSubtitles: ") + flagText(dlSubtitles) + QStringLiteral(", vSize: ") +
           textForm(vSize) + QStringLiteral(", aBitrate: ") + textForm(aBitrate) +
           QStringLiteral(", vFormat: ") + optionalText(vFormat) + QStringLiteral(", aFormat: ") +
           optionalText(aFormat) + QLatin1Char('}');
}

DownloadOptionsMapper toSettingMapper(const SettingDownload &row) {
    DownloadOptionsMapper options;
    options.ytUrl = QString();
    options.startTime = row.startTime.value_or(QStringLiteral("00:00:00"));
    options.endTime = row.endTime.value_or(QStringLiteral("00:00:00"));
    options.useStartTime = row.useStartTime;
    options.useEndTime = row.useEndTime;
    options.dlVideo = row.dlVideo;
    options.dlAudio = row.dlAudio;
    options.dlThumbnail = row.dlThumbnail;
    options.dlSubtitles = row.dlSubtitles;
    options.sponsorBlock = row.sponsorBlock;
    options.vSize = videoSizeFromValue(row.vSize).value_or(VideoSize::v1080p);
    options.aBitrate = audioBitrateFromValue(row.aBitrate).value_or(AudioBitrate::a128k);
    // The absent case is assigned explicitly because a fresh set starts with mp4, which would
    // otherwise survive in the options of an audio row.
    options.vFormat = row.vFormat ? videoFormatFromValue(*row.vFormat) : std::nullopt;
    options.aFormat = row.aFormat ? audioFormatFromValue(*row.aFormat) : std::nullopt;
    // Only language keys the command may carry; a damaged row gives no subtitles.
    for (const QString &language :
         row.subtitleLanguages.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (media_extras::isSubtitleLanguage(language))
            options.subtitleLanguages.append(language);
    options.autoCaptions = row.autoCaptions;
    options.subtitleMode = subtitleModeFromValue(row.subtitleMode);
    return options;
}

DownloadOptionsMapper settingMapperFor(const std::optional<SettingDownload> &row) {
    return row ? toSettingMapper(*row) : DownloadOptionsMapper{};
}

SettingDownload toSettingDownload(const DownloadOptionsMapper &options) {
    SettingDownload row;
    row.id = SettingDownload::kRowId;
    row.startTime = options.startTime;
    row.endTime = options.endTime;
    row.useStartTime = options.useStartTime;
    row.useEndTime = options.useEndTime;
    row.dlVideo = options.dlVideo;
    row.dlAudio = options.dlAudio;
    row.dlThumbnail = options.dlThumbnail;
    row.dlSubtitles = options.dlSubtitles;
    row.vSize = value(options.vSize);
    row.aBitrate = value(options.aBitrate);
    row.vFormat = optionalValue(options.vFormat);
    row.aFormat = optionalValue(options.aFormat);
    row.sponsorBlock = options.sponsorBlock;
    // One comma-separated text that toSettingMapper() splits again: en and de are stored as
    // "en,de". An empty list gives an empty text, which reads back as no languages because empty
    // parts are skipped.
    row.subtitleLanguages = options.subtitleLanguages.join(QLatin1Char(','));
    row.autoCaptions = options.autoCaptions;
    row.subtitleMode = value(options.subtitleMode);
    row.isDownloadYdl = true;
    return row;
}
