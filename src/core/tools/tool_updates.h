#pragma once
// The managed tools' state for the whole program: which version of each tool runs and where it
// comes from, the check for newer releases (once a day in the background, on demand from the
// settings and the About page, and from a failed download's details), the one install that may
// run at a time with its progress, and "Use previous version". Start-up makes one and hands it to
// the home page, the settings page, the About page and the download page.
//
// All network access goes through network(), one QNetworkAccessManager that the owner may
// configure (a proxy) before the first check.

#include "core/tools/tool_installer.h"
#include "core/tools/tool_sources.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QTimer;
class StorageService;

// The settings of the managed tools, stored in the settings file beside the others.
namespace tool_settings {
inline constexpr QLatin1String kAutoUpdate{"toolsAutoUpdate"};           // bool, default true
inline constexpr QLatin1String kYtdlpChannel{"toolsYtdlpChannel"};       // "stable" / "nightly"
inline constexpr QLatin1String kUseSystemTools{"toolsUseSystem"};        // bool, default false
inline constexpr QLatin1String kLastCheck{"toolsLastCheck"};             // ISO date and time (UTC)
inline constexpr QLatin1String kLastCheckResult{"toolsLastCheckResult"}; // what it found
inline constexpr QLatin1String kLastCheckOk{"toolsLastCheckOk"};         // bool
// The release listing of a tool (per channel for yt-dlp); empty or absent: the publisher's.
QString sourceKey(ManagedTool tool, ToolChannel channel);

bool autoUpdate(const StorageService &settings);
ToolChannel ytdlpChannel(const StorageService &settings);
bool useSystemTools(const StorageService &settings);
QUrl source(const StorageService &settings, ManagedTool tool, ToolChannel channel);
} // namespace tool_settings

class ToolUpdates final : public QObject {
    Q_OBJECT
public:
    // How long after a check the background check waits before the next.
    static constexpr qint64 kCheckIntervalSecs = 24 * 60 * 60;

    // `trustedYtDlpKey` empty means the key shipped in the application; tests hand in their own.
    ToolUpdates(std::shared_ptr<StorageService> settings, QString executableDirectory,
                QByteArray trustedYtDlpKey = {}, QObject *parent = nullptr);
    ~ToolUpdates() override;

    QNetworkAccessManager *network() const { return m_network; }
    ToolInstaller &installer() const { return *m_installer; }
    StorageService &settings() const { return *m_settings; }

    enum class Origin {
        managed,       // installed here from the official releases
        updateService, // installed here by the update service
        system,        // the system's copy on PATH
        missing,
    };
    struct ToolState {
        Origin origin = Origin::missing;
        QString version; // managed: the release; others: "" (see probeVersions)
        QString path;    // the program that runs
        bool hasPrevious = false;
        QString previousVersion;
    };
    ToolState state(ManagedTool tool) const;
    // The system's own version texts, read once by running each system tool (--version).
    QCoro::Task<> probeVersions();
    QString probedVersion(ManagedTool tool) const { return m_probed.value(tool); }
    // Whether the system offers a copy of a tool on PATH.
    static bool systemHas(ManagedTool tool);

    // What is going on now.
    bool isBusy() const { return m_busy; }
    std::optional<ManagedTool> currentTool() const { return m_currentTool; }
    qint64 received() const { return m_received; }
    qint64 total() const { return m_total; }
    // Bytes per second over the last seconds of the running download (0 while unknown).
    double speed() const { return m_speed; }

    QDateTime lastCheck() const;
    QString lastCheckResult() const;
    bool lastCheckOk() const;

    // Checks every tool and installs what is missing or outdated, as the settings ask: yt-dlp is
    // always kept current; ffmpeg and deno are installed when the system has none and kept
    // current once managed; with "use the system's tools" nothing is installed. Records the
    // time and the result. Answers the result text (also stored). Never throws.
    QCoro::Task<bool> checkNow();
    // Runs checkIfDue now and then every hour, so that a program left running for days still
    // checks once a day. Nothing runs while REELVAULT_NO_TOOL_CHECKS is set (test runs and
    // machines without a network).
    void startBackgroundChecks();
    // The background check: runs checkNow when automatic updates are on and the last check is
    // more than a day old (or never ran).
    QCoro::Task<> checkIfDue();
    // Installs the newest release of one tool now (also when it is current). Never throws;
    // answers whether it worked, the reason is in lastError().
    QCoro::Task<bool> update(ManagedTool tool);
    // Stops the running download.
    void cancel();
    // Swaps the current and the kept version of a tool.
    bool usePrevious(ManagedTool tool);

    void setYtdlpChannel(ToolChannel channel);
    void setAutoUpdate(bool on);
    void setUseSystemTools(bool on);

    QString lastError() const { return m_lastError; }

    // Applies "use the system's tools" to where the program looks for them.
    void applyToolPreference() const;

Q_SIGNALS:
    void changed();
    void progressChanged();
    // One tool's install ended (ok or with `message`).
    void installFinished(ManagedTool tool, bool ok, const QString &message);

private:
    QCoro::Task<bool> installOne(ManagedTool tool, std::optional<ToolRelease> release);
    void record(bool ok, const QString &result);
    void onProgress(ManagedTool tool, qint64 received, qint64 total);

    std::shared_ptr<StorageService> m_settings;
    QString m_executableDirectory;
    QNetworkAccessManager *m_network;
    ToolInstaller *m_installer;
    bool m_busy = false;
    bool m_cancelRequested = false;
    std::optional<ManagedTool> m_currentTool;
    qint64 m_received = 0;
    qint64 m_total = -1;
    double m_speed = 0.0;
    qint64 m_speedMark = 0;
    qint64 m_speedMarkBytes = 0;
    QHash<ManagedTool, QString> m_probed;
    QString m_lastError;
    QTimer *m_backgroundTimer = nullptr;
};
