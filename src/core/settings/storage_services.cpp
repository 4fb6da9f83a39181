/*
 * Holds the settings as one JSON object in memory and mirrors it to a main file and a backup.
 * load() fills the object from the main file or else the backup, merging in what was set before it
 * ran. Setters go through _write(), which changes the object, saves both files through save() once
 * loading is done, and then signals. Getters look only at the object and check the type of what
 * they find, so a wrongly typed value in the file gives the default.
 */
#include "core/settings/storage_services.h"

#include "core/files/platform.h"
#include "core/util/log_categories.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

#include <cmath>

namespace {

const QString kDefaultLanguage = QStringLiteral("en");
// Answered while no version text is stored, so callers get a dotted version in that case too.
const QString kDefaultToolVersion = QStringLiteral("0.0.0");

// Decodes `bytes` as one JSON object; anything else (no JSON, an array, a bare value) fails.
std::optional<QJsonObject> decodeObject(const QByteArray &bytes) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Both tests are needed: "[1]" parses without an error but is not an object.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

// The file's bytes, or nothing when it is missing or unreadable.
std::optional<QByteArray> readAll(const QString &path) {
    QFile file(path);
    // An existing empty file gives an empty array, not nullopt. load() uses the difference to tell
    // a missing file from an empty one.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Replaces the file as a whole or leaves the old one as it was: QSaveFile writes to a temporary
// file and renames it on commit(). `error` must point to a string; it is set only on failure.
bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error) {
    QSaveFile file(path);
    // The order counts: a failed open or a short write stops the chain before commit(), so a
    // cut-off text never takes the file's place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = path + QStringLiteral(": ") + file.errorString();
        // Comes after the error text is taken, because cancelling records an error of its own.
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace

StoredLocale StoredLocale::parse(const QString &text) {
    // split() gives at least one part, even for an empty text, so at(0) below is valid. An empty
    // text yields an empty language code, which locale() turns into the default.
    const QStringList parts = text.split(QLatin1Char('_'));
    if (parts.size() == 2)
        return {parts.at(0), parts.at(1)};
    return {parts.at(0), {}};
}

QString StoredLocale::toString() const {
    return countryCode.isEmpty() ? languageCode : languageCode + QLatin1Char('_') + countryCode;
}

QLocale StoredLocale::toQLocale() const {
    return QLocale(toString());
}

StorageService::StorageService(QString directory, QObject *parent)
    : QObject(parent)
    , m_directory(std::move(directory)) {}

QString StorageService::directory() const {
    // With no directory given, the platform is asked on each call, so the paths are not fixed at
    // construction.
    return m_directory.isEmpty() ? platform::resourceDirectory() : m_directory;
}

QString StorageService::filePath() const {
    return QDir(directory()).filePath(fileName());
}
QString StorageService::backupPath() const {
    return QDir(directory()).filePath(backupFileName());
}

QCoro::Task<> StorageService::init() {
    // Runs to its end without suspending, so the values are in place before the task completes.
    load();
    co_return;
}

void StorageService::load() {
    // The settings file is replaced atomically, so it is never half-written by us; an empty or
    // undecodable one was damaged from outside (or by an older build that truncated in place).
    // Either way the backup holds the last complete object and is preferred to starting empty.
    QJsonObject loaded;
    // Set when the object in memory will differ from what the main file holds, through recovery or
    // through early writes.
    bool writeBack = false;
    const std::optional<QByteArray> main = readAll(filePath());
    const std::optional<QJsonObject> decoded =
        main && !main->trimmed().isEmpty() ? decodeObject(*main) : std::nullopt;
    if (decoded) {
        loaded = *decoded;
    } else {
        writeBack = true;
        // Only a file with some text in it is worth keeping; a blank one goes on to the backup
        // without a copy or a warning.
        if (main && !main->trimmed().isEmpty()) {
            // Keep the damaged text beside the file instead of destroying it.
            const QString keep = filePath() + QStringLiteral(".damaged");
            // QFile::copy() does not overwrite, so the earlier copy must go first. Only the latest
            // damaged text is kept.
            QFile::remove(keep);
            QFile::copy(filePath(), keep);
            qCWarning(lcSettings).noquote()
                << "Settings file" << filePath()
                << "is damaged; restoring from the backup. The damaged copy is" << keep;
        }
        // On a first start neither file exists: the object stays empty, no warning is logged, and
        // the save at the end creates both files.
        const std::optional<QByteArray> backup = readAll(backupPath());
        if (backup) {
            if (const auto fromBackup = decodeObject(*backup))
                loaded = *fromBackup;
            else if (main)
                qCWarning(lcSettings).noquote()
                    << "Settings backup" << backupPath()
                    << "is unusable too; starting with default settings.";
        }
    }

    // Must run before m_values is replaced, since the early values are still in it. With themeMode
    // 2 in the file and 0 set before loading, 0 is kept and saved.
    for (const QString &key : std::as_const(m_writtenBeforeInit))
        loaded.insert(key, m_values.value(key));
    writeBack = writeBack || !m_writtenBeforeInit.isEmpty();
    m_writtenBeforeInit.clear();

    m_values = loaded;
    // Set before saving. Loading emits no settingChanged, so a listener has to read its first
    // values itself.
    m_initialized = true;
    if (writeBack)
        save();
}

// Returns true only when both files were written. On failure the values in memory stay and
// saveFailed carries the reason.
bool StorageService::save() {
    const QByteArray text = QJsonDocument(m_values).toJson(QJsonDocument::Compact);
    QString error;
    if (!QDir().mkpath(directory())) {
        error = QStringLiteral("cannot create ") + directory();
    } else if (writeAtomically(filePath(), text, &error)) {
        // Only after the settings file is complete: a failure here leaves a good main file.
        if (writeAtomically(backupPath(), text, &error))
            return true;
    }
    qCWarning(lcSettings).noquote() << "Saving settings failed:" << error;
    Q_EMIT saveFailed(error);
    return false;
}

void StorageService::_write(const QString &key, const QJsonValue &value) {
    // A key stored for the first time counts as changed, even when the value equals the default
    // that was answered before.
    const bool changed = m_values.value(key) != value || !m_values.contains(key);
    m_values.insert(key, value);
    if (!m_initialized) {
        // Saving now would replace the file with this one key; init() merges it instead.
        m_writtenBeforeInit.insert(key);
    } else {
        // Runs for an unchanged value too, so setting it again retries a save that failed.
        save();
    }
    // Comes last, so a listener that reads the key gets the new value. It is sent even when saving
    // failed.
    if (changed)
        Q_EMIT settingChanged(key);
}

QString StorageService::readString(QLatin1String key, const QString &fallback) const {
    const QJsonValue value = m_values.value(key);
    // A stored empty string is still a string and wins over the fallback.
    return value.isString() ? value.toString() : fallback;
}

bool StorageService::readBool(QLatin1String key, bool fallback) const {
    const QJsonValue value = m_values.value(key);
    // Numbers and texts are not converted: 1 or "true" in the file gives the fallback.
    return value.isBool() ? value.toBool() : fallback;
}

QString StorageService::downloadPath() const {
    return readString(kPathDonwload, QString());
}
void StorageService::setDownloadPath(const QString &path) {
    _write(kPathDonwload, path);
}

bool StorageService::isMinimizeToTray() const {
    return readBool(kIsMinimizeToTray, true);
}
void StorageService::setIsMinimizeToTray(bool on) {
    _write(kIsMinimizeToTray, on);
}

bool StorageService::isShowPopup() const {
    return readBool(kIsShowPopup, true);
}
void StorageService::setIsShowPopup(bool on) {
    _write(kIsShowPopup, on);
}

bool StorageService::isUseExternalPlayer() const {
    return readBool(kIsUseExternalPlayer, false);
}
void StorageService::setIsUseExternalPlayer(bool on) {
    _write(kIsUseExternalPlayer, on);
}

bool StorageService::isRunAppInStartup() const {
    return readBool(kIsRunAppInstartup, true);
}
bool StorageService::isCreateSubFolder() const {
    return readBool(kIsCeateSubFolder, true);
}

int StorageService::themeMode() const {
    const QJsonValue value = m_values.value(kThemeMode);
    if (!value.isDouble())
        return kThemeModeLight;
    const double mode = value.toDouble();
    // The range is checked on the double, before the cast, so a huge number never reaches an int.
    // 1.5 and 3 both read as light.
    if (mode != std::floor(mode) || mode < kThemeModeSystem || mode > kThemeModeDark)
        return kThemeModeLight;
    return static_cast<int>(mode);
}
void StorageService::setThemeMode(int mode) {
    _write(kThemeMode, mode);
}

int StorageService::subscriptionCheckHours() const {
    const QJsonValue value = m_values.value(kSubscriptionCheckHours);
    // toInt() gives its argument for a number with a fraction, so 6.5 becomes -1, matches no
    // choice and reads as 6. So does 5.
    const int hours = value.isDouble() ? value.toInt(-1) : -1;
    for (const int choice : {0, 1, 6, 12, 24})
        if (hours == choice)
            return hours;
    return kDefaultSubscriptionCheckHours;
}
void StorageService::setSubscriptionCheckHours(int hours) {
    // Stored unchecked; subscriptionCheckHours() does the checking when it reads.
    _write(kSubscriptionCheckHours, hours);
}

int StorageService::subscriptionStopAfterKnown() const {
    const QJsonValue value = m_values.value(kSubscriptionStopAfterKnown);
    // 2.5 and 0 both end as 0 here and so read as the default of 20.
    const int count = value.isDouble() ? value.toInt(0) : 0;
    return count >= 1 ? count : kDefaultSubscriptionStopAfterKnown;
}
void StorageService::setSubscriptionStopAfterKnown(int count) {
    _write(kSubscriptionStopAfterKnown, count);
}

StoredLocale StorageService::locale() const {
    const StoredLocale stored = StoredLocale::parse(readString(kLocale, QString()));
    // A text such as "_TW" has a country but no language; the country is dropped with it.
    if (stored.languageCode.isEmpty())
        return {kDefaultLanguage, {}};
    return stored;
}
void StorageService::setLocale(const StoredLocale &locale) {
    _write(kLocale, locale.toString());
}

QString StorageService::ytdlpVersion() const {
    return readString(kYtdlpVersion, kDefaultToolVersion);
}
void StorageService::setYtdlpVersion(const QString &version) {
    _write(kYtdlpVersion, version);
}

QString StorageService::ffmpegVersion() const {
    return readString(kFfmpegVersion, kDefaultToolVersion);
}
void StorageService::setFfmpegVersion(const QString &version) {
    _write(kFfmpegVersion, version);
}

QString StorageService::updateServiceBaseUrl() const {
    return readString(kUpdateServiceBaseUrl, QString());
}
void StorageService::setUpdateServiceBaseUrl(const QString &url) {
    _write(kUpdateServiceBaseUrl, url);
}

QString StorageService::vendorWebsiteHost() const {
    return readString(kVendorWebsiteHost, QString());
}
void StorageService::setVendorWebsiteHost(const QString &host) {
    _write(kVendorWebsiteHost, host);
}

QByteArray StorageService::windowGeometry() const {
    // The geometry is raw bytes, which JSON text cannot hold, hence Base64. With nothing stored
    // the result is an empty array.
    return QByteArray::fromBase64(readString(kWindowGeometry, QString()).toLatin1());
}
void StorageService::setWindowGeometry(const QByteArray &geometry) {
    _write(kWindowGeometry, QString::fromLatin1(geometry.toBase64()));
}
QString StorageService::sponsorSegments() const {
    return readString(kSponsorSegments, QString());
}
void StorageService::setSponsorSegments(const QString &choice) {
    _write(kSponsorSegments, choice);
}
