#pragma once
// The user's settings and the values the program remembers between runs, kept as one JSON object
// in "settings1.gs" (plus "settings1.bak") in the resource directory. Start-up creates, registers
// and initialises it; everything else finds it with ServiceRegistry::get<StorageService>().

#include <QJsonObject>
#include <QLatin1String>
#include <QLocale>
#include <QObject>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

// The interface language as it is stored: a language code and an optional country code, written
// "en" or "zh_TW". Kept as plain codes rather than a QLocale because QLocale fills in a default
// country ("zh" would come back as "zh_CN"), and a bare language code must read back without one.
struct StoredLocale {
    QString languageCode;
    QString countryCode; // empty when the locale names no country

    // Splits a stored text at "_": two parts are language and country; otherwise the first part
    // is the language. "zh_Hant_TW" therefore reads as plain "zh".
    static StoredLocale parse(const QString &text);
    // "en" or "zh_TW".
    QString toString() const;
    QLocale toQLocale() const;
    bool operator==(const StoredLocale &) const = default;
};

class StorageService final : public QObject {
    Q_OBJECT
public:
    // Key names exactly as they are stored (the misspellings are part of the file format).
    static constexpr QLatin1String kPathDonwload{"pathDonwload"};
    static constexpr QLatin1String kIsMinimizeToTray{"isMinimizeToTray"};
    static constexpr QLatin1String kIsShowPopup{"isShowPopup"};
    static constexpr QLatin1String kIsUseExternalPlayer{"isUseExternalPlayer"};
    static constexpr QLatin1String kIsRunAppInstartup{"isRunAppInstartup"};
    static constexpr QLatin1String kIsCeateSubFolder{"isCeateSubFolder"};
    static constexpr QLatin1String kThemeMode{"themeMode"};
    static constexpr QLatin1String kLocale{"locale"};
    static constexpr QLatin1String kYtdlpVersion{"ytdlpVersion"};
    static constexpr QLatin1String kFfmpegVersion{"ffmpegVersion"};
    // Where the update check asks ("<url>version.php?..."). Empty, the default, means the program
    // never checks for updates. Set it by editing the settings file; no page writes it.
    static constexpr QLatin1String kUpdateServiceBaseUrl{"updateServiceBaseUrl"};
    // Host name of the vendor's web site whose pages the About page links to. Empty, the
    // default, hides those links. Set it by editing the settings file; no page writes it.
    static constexpr QLatin1String kVendorWebsiteHost{"vendorWebsiteHost"};
    // The main window's size, position and maximised state as Qt saves them, in Base64.
    static constexpr QLatin1String kWindowGeometry{"windowGeometry"};
    // What new downloads do with sponsor segments, per category ("sponsor=mark,intro=remove";
    // media_extras::SponsorChoice). Empty: nothing, the default.
    static constexpr QLatin1String kSponsorSegments{"sponsorSegments"};

    // Hours between the automatic checks of subscriptions (0: off; 1, 6, 12 or 24) and how many
    // known items in a row end a check's listing.
    static constexpr QLatin1String kSubscriptionCheckHours{"subscriptionCheckHours"};
    static constexpr QLatin1String kSubscriptionStopAfterKnown{"subscriptionStopAfterKnown"};
    static constexpr int kDefaultSubscriptionCheckHours = 6;
    static constexpr int kDefaultSubscriptionStopAfterKnown = 20;

    static constexpr int kThemeModeSystem = 0;
    static constexpr int kThemeModeLight = 1;
    static constexpr int kThemeModeDark = 2;

    static QString fileName() { return QStringLiteral("settings1.gs"); }
    static QString backupFileName() { return QStringLiteral("settings1.bak"); }

    // `directory` is where the two files live; empty means the resource directory as it is when
    // init() runs.
    explicit StorageService(QString directory = {}, QObject *parent = nullptr);

    // Loads the settings file, falling back to the backup when the file is missing, empty or
    // damaged, and writes the recovered values back. Completes when the values are available.
    QCoro::Task<> init();
    // The same, for callers outside a coroutine.
    void load();
    bool isInitialized() const { return m_initialized; }

    QString filePath() const;
    QString backupPath() const;

    // Every read answers the default when the key was never written (or holds a value of the
    // wrong type); reading never writes anything.
    QString downloadPath() const;
    void setDownloadPath(const QString &path);
    bool isMinimizeToTray() const;
    void setIsMinimizeToTray(bool on);
    bool isShowPopup() const;
    void setIsShowPopup(bool on);
    bool isUseExternalPlayer() const;
    void setIsUseExternalPlayer(bool on);
    // Read only: no part of the program changes these two.
    bool isRunAppInStartup() const;
    bool isCreateSubFolder() const;
    // 0 system, 1 light, 2 dark. A stored value outside that range reads as light, so callers
    // may index their list of modes with it.
    int themeMode() const;
    void setThemeMode(int mode);
    // Default "en". A stored text without a language code reads as the default too.
    StoredLocale locale() const;
    void setLocale(const StoredLocale &locale);
    QString ytdlpVersion() const;
    void setYtdlpVersion(const QString &version);
    QString ffmpegVersion() const;
    void setFfmpegVersion(const QString &version);
    QString updateServiceBaseUrl() const;
    void setUpdateServiceBaseUrl(const QString &url);
    QString vendorWebsiteHost() const;
    void setVendorWebsiteHost(const QString &host);
    // A stored value that is not one of the choices reads as the default.
    int subscriptionCheckHours() const;
    void setSubscriptionCheckHours(int hours);
    // At least 1 (a stored value below reads as the default).
    int subscriptionStopAfterKnown() const;
    void setSubscriptionStopAfterKnown(int count);
    // Empty until the window was first hidden or closed.
    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray &geometry);
    QString sponsorSegments() const;
    void setSponsorSegments(const QString &choice);

    // The single write path: the value is in force at once, then the whole object is saved to
    // the settings file (atomically: a temporary file renamed over it) and after that to the
    // backup, so at every moment at least one of the two files holds a complete object.
    void _write(const QString &key, const QJsonValue &value);

    // The values as they are held (for diagnostics and tests).
    QJsonObject values() const { return m_values; }

Q_SIGNALS:
    // A key now holds a different value (written by anyone). Theme and language listen to this.
    void settingChanged(const QString &key);
    // Saving to disk failed (full disk, no permission). The value stays in force for this run.
    void saveFailed(const QString &message);

private:
    QString directory() const;
    bool save();
    QString readString(QLatin1String key, const QString &fallback) const;
    bool readBool(QLatin1String key, bool fallback) const;

    QString m_directory;
    QJsonObject m_values;
    bool m_initialized = false;
    // Keys written before init(); they win over what init() loads from disk.
    QSet<QString> m_writtenBeforeInit;
};
