#pragma once
// The message catalogue: one text getter per key, answered from the compiled text set
// (:/i18n/reelvault_<set>.qm) of one locale. Views reach the catalogue of the language in force
// through l10n() (localization_service.h); lookupAppLocalizations() picks the text set.

#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>

class QTranslator;

// The keys of the catalogue with their English texts, in one list so that the getters, the key
// table and the tests cannot drift apart. Columns: getter, key, English text. The key `delete`
// is a C++ keyword, so its getter is delete_().
// Adding a key: add its line here and a <message> with the same source and key (as comment) to
// every i18n/reelvault_<set>.ts; the catalogue test fails for any text set that lacks it.
#define REELVAULT_L10N_KEYS(X)                                                                     \
    X(about, "about", "About")                                                                     \
    X(addToFolder, "addToFolder", "Add to Folder")                                                 \
    X(allFiles, "allFiles", "All Files")                                                           \
    X(anErrorHasOccurred, "anErrorHasOccurred", "An error has occurred")                           \
    X(audio, "audio", "Audio")                                                                     \
    X(audioFormat, "audioFormat", "Audio format")                                                  \
    X(audioQuality, "audioQuality", "Audio Quality")                                               \
    X(cancel, "cancel", "Cancel")                                                                  \
    X(cantResloveMediaSource, "cantResloveMediaSource", "Can't resolve media source")              \
    X(collections, "collections", "Collections")                                                   \
    X(confirm, "confirm", "Confirm")                                                               \
    X(convertFrom, "convertFrom", "Convert from")                                                  \
    X(convertTo, "convertTo", "Convert to")                                                        \
    X(copiedToClipboard, "copiedToClipboard", "Copied to clipboard")                               \
    X(copyUrl, "copyUrl", "Copy Url")                                                              \
    X(dark, "dark", "Dark")                                                                        \
    X(delete_, "delete", "Delete")                                                                 \
    X(done, "done", "Done")                                                                        \
    X(download, "download", "Download")                                                            \
    X(downloadFiles, "downloadFiles", "Download files")                                            \
    X(downloadNow, "downloadNow", "Download now!!")                                                \
    X(downloadPath, "downloadPath", "Download path")                                               \
    X(downloadSuccessful, "downloadSuccessful", "Download successful")                             \
    X(error, "error", "Error")                                                                     \
    X(failed, "failed", "Failed")                                                                  \
    X(fileDoesNotExist, "fileDoesNotExist", "File does not exist")                                 \
    X(format, "format", "Format")                                                                  \
    X(language, "language", "Language")                                                            \
    X(libraryChangeFailed, "libraryChangeFailed",                                                  \
      "The library could not be changed. Please try again.")                                       \
    X(light, "light", "Light")                                                                     \
    X(minimizeToTrayOnClose, "minimizeToTrayOnClose", "Minimize To Tray On Close")                 \
    X(moreSetting, "moreSetting", "More Setting")                                                  \
    X(myFiles, "myFiles", "MY FILES")                                                              \
    X(nameOfCollection, "nameOfCollection", "Collection name")                                     \
    X(nameOfPlaylist, "nameOfPlaylist", "Playlist name")                                           \
    X(nowPlaying, "nowPlaying", "Playing now")                                                     \
    X(paste, "paste", "Paste")                                                                     \
    X(paused, "paused", "Paused")                                                                  \
    X(placeHolderDownload, "placeHolderDownload",                                                  \
      "Paste the video URL and choose the format to convert")                                      \
    X(playingList, "playingList", "Playing list")                                                  \
    X(playlist, "playlist", "Playlist")                                                            \
    X(prepare, "prepare", "Prepare")                                                               \
    X(processing, "processing", "Processing")                                                      \
    X(recentDownloaded, "recentDownloaded", "Recent downloaded")                                   \
    X(search, "search", "Search")                                                                  \
    X(selectAll, "selectAll", "Select all")                                                        \
    X(setting, "setting", "Setting")                                                               \
    X(share, "share", "Share")                                                                     \
    X(showFolder, "showFolder", "Show in Folder")                                                  \
    X(showPopup, "showPopup", "Show popup")                                                        \
    X(system, "system", "SYSTEM")                                                                  \
    X(textConfirmCloseWindow, "textConfirmCloseWindow", "Would you like to close this window?")    \
    X(total, "total", "Total")                                                                     \
    X(update, "update", "Update")                                                                  \
    X(useExternalPlayer, "useExternalPlayer", "Use External Player")                               \
    X(reelvaultVideoWillBeHere, "reelvaultVideoWillBeHere", "Reelvault Video will be here")        \
    X(video, "video", "Video")                                                                     \
    X(videoFormat, "videoFormat", "Video format")                                                  \
    X(videoQuality, "videoQuality", "Video Quality")

// Raised for a locale whose language has no text set. The loader's supported check and the
// offered-languages list keep this from happening at run time; it marks a programming error.
class UnsupportedLocaleError final : public std::runtime_error {
public:
    explicit UnsupportedLocaleError(const QString &locale);
};

// A locale split into its language and country (region) code, with deprecated codes replaced
// ("in" -> "id", "BU" -> "MM"). Accepts "zh_TW", "zh-TW", "zh-Hant-TW" and "en".
struct LocaleCode {
    QString languageCode;
    QString countryCode;

    static LocaleCode parse(const QString &locale);
    QString name() const;
};

class AppLocalizations final {
public:
    enum class Key {
#define REELVAULT_L10N_ENUM(getter, key, english) getter,
        REELVAULT_L10N_KEYS(REELVAULT_L10N_ENUM)
#undef REELVAULT_L10N_ENUM
    };

    // Where a key lives in the compiled text sets: the source text is the English text and the
    // key is the disambiguation, so an untranslated key falls back to English.
    struct KeyInfo {
        Key key;
        const char *name;
        const char *englishText;
    };
    static constexpr const char *kContext = "AppLocalizations";
    static const QList<KeyInfo> &keys();

    // The text set names, one per compiled file :/i18n/reelvault_<name>.qm.
    static const QStringList &textSets();
    static QString resourcePath(const QString &textSet);

    // Loads `textSet` for the catalogue of `localeName`. A text set that cannot be loaded leaves
    // every getter answering English (isLoaded() tells).
    AppLocalizations(const QString &localeName, const QString &textSet);

    // The canonical locale this catalogue was made for: "zh_CN", "zh_TW" or a language code.
    QString localeName() const {
        return m_localeName;
    }
    QString textSet() const {
        return m_textSet;
    }
    bool isLoaded() const;
    // The translator holding the text set, for installing it into the application.
    std::shared_ptr<QTranslator> translator() const {
        return m_translator;
    }

    QString text(Key key) const;

#define REELVAULT_L10N_GETTER(getter, key, english)                                                \
    QString getter() const {                                                                       \
        return text(Key::getter);                                                                  \
    }
    REELVAULT_L10N_KEYS(REELVAULT_L10N_GETTER)
#undef REELVAULT_L10N_GETTER

private:
    QString m_localeName;
    QString m_textSet;
    std::shared_ptr<QTranslator> m_translator;
};

// The catalogue loader the application root installs.
namespace AppLocalizationsDelegate {
// True when the locale's language (deprecated codes replaced) has a text set.
bool supported(const QString &locale);
AppLocalizations load(const QString &locale);
// The catalogue never changes while the program runs.
inline bool shouldReload() {
    return false;
}
} // namespace AppLocalizationsDelegate

// Picks the text set for `locale`: zh_CN and zh_TW by country, zh with any other country (or
// none) reads Simplified Chinese, every other supported language by its code alone. Throws
// UnsupportedLocaleError for any other language.
AppLocalizations lookupAppLocalizations(const QString &locale);

// The display text of a folder name: the six root folders are stored under fixed English
// names and shown in the catalogue's language; every other name is shown as stored.
QString getNameL10n(const QString &name, const AppLocalizations &l10n);
