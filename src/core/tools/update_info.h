#pragma once
// The update service's answer: one record for the application and, nested once, one per tool.
// Read by the update check, carried by HomeProvider to the splash screen and the update dialog.

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

class UpdateInfo;

// Reading an answer whose members have the wrong JSON type fails with this error.
class UpdateInfoFormatError final : public std::runtime_error {
public:
    explicit UpdateInfoFormatError(const std::string &what)
        : std::runtime_error(what) {}
};

// An optional UpdateInfo that can sit inside UpdateInfo itself. The value is immutable once
// set, so sharing it between copies behaves like a plain value.
class OptionalUpdateInfo final {
public:
    OptionalUpdateInfo() = default;
    OptionalUpdateInfo(std::nullopt_t) {}
    OptionalUpdateInfo(const UpdateInfo &value);
    OptionalUpdateInfo(const std::optional<UpdateInfo> &value);

    bool has_value() const { return m_value != nullptr; }
    explicit operator bool() const { return has_value(); }
    const UpdateInfo &operator*() const { return *m_value; }
    const UpdateInfo *operator->() const { return m_value.get(); }
    // Throws std::bad_optional_access when empty, like std::optional.
    const UpdateInfo &value() const;

    friend bool operator==(const OptionalUpdateInfo &a, const OptionalUpdateInfo &b);

private:
    std::shared_ptr<const UpdateInfo> m_value;
};

class UpdateInfo final {
public:
    bool needUpdate = false;
    QString latestVersion;
    QString downloadUrl;
    QString releaseNotes;
    // Hex SHA-256 of the tool's archive. The installer refuses an archive without a matching
    // digest, so a tool member without one can never be installed.
    QString sha256;
    OptionalUpdateInfo ytdlp;
    OptionalUpdateInfo ffmpeg;

    // Reads the JSON rules: `update`, `latest_version` (falling back to `ytdlp_version`, then
    // `ffmpeg_version`), `download_url`, `release_notes`, `sha256`, and the nested `ytdlp` and
    // `ffmpeg` objects. A member of the wrong type throws UpdateInfoFormatError.
    static UpdateInfo fromJson(const QJsonObject &json);

    // Same scalar fields, with both tool members replaced.
    UpdateInfo copyWith(const OptionalUpdateInfo &ffmpeg, const OptionalUpdateInfo &ytdlp) const;

    // The multi-line text written to the debug log.
    QString toString() const;

    friend bool operator==(const UpdateInfo &a, const UpdateInfo &b);
};
