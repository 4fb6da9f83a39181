/*
 * Checks the managed tools for new releases, installs them through ToolInstaller and stores the
 * outcome in the settings. An hourly timer calls checkIfDue, which runs checkNow once the interval
 * has passed; checkNow goes through the tools and hands outdated ones to installOne, while update
 * does the same for a single tool. m_busy keeps checkNow and update from overlapping, and
 * installOne leaves its message in m_lastError for them to record. The object may be deleted while
 * an install is awaited, so these three coroutines test a QPointer before they touch members
 * again.
 */
#include "core/tools/tool_updates.h"

#include "core/files/platform.h"
#include "core/settings/storage_services.h"
#include "core/tools/signature_check.h"
#include "core/util/log_categories.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <QCoro/QCoroProcess>

namespace tool_settings {

QString sourceKey(ManagedTool tool, ToolChannel channel) {
    QString key = QStringLiteral("toolsSource.") + tool_sources::key(tool);
    // Each yt-dlp channel keeps an address of its own, as in toolsSource.yt-dlp.nightly, so
    // switching channels does not reuse the other one's source. The rest have a plain key such as
    // toolsSource.ffmpeg.
    if (tool == ManagedTool::ytdlp)
        key += QLatin1Char('.') + tool_sources::channelKey(channel);
    return key;
}

bool autoUpdate(const StorageService &settings) {
    const QJsonValue value = settings.values().value(kAutoUpdate);
    // A missing value, or one that is not a boolean, counts as on.
    return value.isBool() ? value.toBool() : true;
}

ToolChannel ytdlpChannel(const StorageService &settings) {
    return tool_sources::channelFromKey(settings.values().value(kYtdlpChannel).toString());
}

bool useSystemTools(const StorageService &settings) {
    return settings.values().value(kUseSystemTools).toBool(false);
}

QUrl source(const StorageService &settings, ManagedTool tool, ToolChannel channel) {
    const QString stored = settings.values().value(sourceKey(tool, channel)).toString().trimmed();
    // A blank address counts as not set, so clearing the field brings back the publisher's
    // listing.
    return stored.isEmpty() ? tool_sources::defaultListingUrl(tool, channel) : QUrl(stored);
}

} // namespace tool_settings

namespace {
constexpr int kVersionProbeTimeoutMs = 15000;
} // namespace

// An empty trustedYtDlpKey selects the shipped key. The network manager and the installer are
// children of this object and are deleted with it. The stored tool preference is applied here so
// that lookups follow it from the start, not only after a change.
ToolUpdates::ToolUpdates(std::shared_ptr<StorageService> settings, QString executableDirectory,
                         QByteArray trustedYtDlpKey, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_executableDirectory(std::move(executableDirectory))
    , m_network(new QNetworkAccessManager(this))
    , m_installer(new ToolInstaller(
          m_network, m_executableDirectory,
          trustedYtDlpKey.isEmpty() ? signature_check::shippedYtDlpKey() : trustedYtDlpKey, this)) {
    connect(m_installer, &ToolInstaller::progress, this, &ToolUpdates::onProgress);
    applyToolPreference();
}

ToolUpdates::~ToolUpdates() = default;

bool ToolUpdates::systemHas(ManagedTool tool) {
    return !QStandardPaths::findExecutable(tool_sources::programFileName(tool)).isEmpty();
}

ToolUpdates::ToolState ToolUpdates::state(ManagedTool tool) const {
    ToolState s;
    const ToolManifest manifest = m_installer->manifest();
    const QString installed = m_installer->installedPath(tool);
    const QString running = platform::resolveTool(tool_sources::programFileName(tool));
    s.path = QFileInfo::exists(running) ? running : QString();
    // Where the running file lies decides the origin: a program at the installed path is managed
    // if the manifest records it, and otherwise was put there by other means, with its version
    // taken from the settings.
    if (!s.path.isEmpty() && QFileInfo(s.path) == QFileInfo(installed)) {
        if (const std::optional<InstalledVersion> current = manifest.current(tool)) {
            s.origin = Origin::managed;
            s.version = current->version;
        } else {
            s.origin = Origin::updateService;
            if (tool == ManagedTool::ytdlp)
                s.version = m_settings->ytdlpVersion();
            else if (tool == ManagedTool::ffmpeg)
                s.version = m_settings->ffmpegVersion();
        }
    } else if (!s.path.isEmpty()) {
        s.origin = Origin::system;
        // Empty until probeVersions has asked the program.
        s.version = m_probed.value(tool);
    }
    // Both the kept file and its manifest entry are required, which is also what makes the
    // dereference below valid.
    s.hasPrevious = m_installer->hasPrevious(tool) && manifest.previous(tool).has_value();
    if (s.hasPrevious)
        s.previousVersion = manifest.previous(tool)->version;
    return s;
}

QCoro::Task<> ToolUpdates::probeVersions() {
    QPointer<ToolUpdates> self(this);
    for (ManagedTool tool : tool_sources::all()) {
        // Looks on PATH alone, because managed copies have their version in the manifest.
        const QString program = QStandardPaths::findExecutable(tool_sources::programFileName(tool));
        if (program.isEmpty())
            continue;
        QProcess process;
        // With the null device as input, a program that reads from it meets the end at once
        // instead of waiting.
        process.setStandardInputFile(QProcess::nullDevice());
        auto running = qCoro(process);
        const QStringList arguments{tool == ManagedTool::ffmpeg ? QStringLiteral("-version")
                                                                : QStringLiteral("--version")};
        QCoro::Task<bool> starting = running.start(program, arguments);
        const bool started = co_await starting;
        if (!started)
            continue;
        QCoro::Task<bool> finishing =
            running.waitForFinished(std::chrono::milliseconds(kVersionProbeTimeoutMs));
        // The result is not looked at: after a timeout the output that has arrived so far is used,
        // and the QProcess destructor kills a program that is still running.
        co_await finishing;
        if (!self)
            co_return;
        // "2023.03.04", "ffmpeg version 5.1.6-0+deb12u1 Copyright ...", "deno 2.1.4 (...)".
        QString first = QString::fromLocal8Bit(process.readAllStandardOutput())
                            .section(QLatin1Char('\n'), 0, 0)
                            .trimmed();
        if (first.startsWith(QLatin1String("ffmpeg version ")))
            first = first.mid(15).section(QLatin1Char(' '), 0, 0);
        else if (first.startsWith(QLatin1String("deno ")))
            first = first.mid(5).section(QLatin1Char(' '), 0, 0);
        m_probed.insert(tool, first.left(40));
    }
    Q_EMIT changed();
}

QDateTime ToolUpdates::lastCheck() const {
    return QDateTime::fromString(m_settings->values().value(tool_settings::kLastCheck).toString(),
                                 Qt::ISODate);
}

QString ToolUpdates::lastCheckResult() const {
    return m_settings->values().value(tool_settings::kLastCheckResult).toString();
}

// True while no check has been recorded, so a fresh setup does not show a failure.
bool ToolUpdates::lastCheckOk() const {
    return m_settings->values().value(tool_settings::kLastCheckOk).toBool(true);
}

// Failures store the time as well, so checkIfDue waits a full interval after them too. The time is
// written as UTC in ISO form, which lastCheck reads back. A single update() also counts as the
// last check.
void ToolUpdates::record(bool ok, const QString &result) {
    m_settings->_write(tool_settings::kLastCheck,
                       QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    m_settings->_write(tool_settings::kLastCheckResult, result);
    m_settings->_write(tool_settings::kLastCheckOk, ok);
    Q_EMIT changed();
}

void ToolUpdates::onProgress(ManagedTool tool, qint64 received, qint64 total) {
    m_currentTool = tool;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A count lower than the last one means a new download has begun, and a mark of 0 means
    // installOne has just reset it. Both start a new measuring window and leave the speed as it
    // was.
    if (received < m_received || m_speedMark == 0) {
        m_speedMark = now;
        m_speedMarkBytes = received;
    } else if (now - m_speedMark >= 500) {
        // Measured over windows of at least half a second, so that single small chunks do not make
        // it jump: 3,000,000 bytes in 600 ms give 5,000,000 bytes per second.
        m_speed = double(received - m_speedMarkBytes) * 1000.0 / double(now - m_speedMark);
        m_speedMark = now;
        m_speedMarkBytes = received;
    }
    m_received = received;
    m_total = total;
    Q_EMIT progressChanged();
}

void ToolUpdates::cancel() {
    // The installer's cancel ends only the install that is running; this flag keeps checkNow from
    // going on to the next tool.
    m_cancelRequested = true;
    m_installer->cancel();
}

// Installs one tool and turns failures into false plus a message in m_lastError. It neither tests
// nor sets m_busy, so the caller has to hold it. A release passed in saves fetching the listing
// again.
QCoro::Task<bool> ToolUpdates::installOne(ManagedTool tool, std::optional<ToolRelease> release) {
    QPointer<ToolUpdates> self(this);
    const std::optional<tool_sources::AssetChoice> choice = tool_sources::assetForThisMachine(tool);
    if (!choice) {
        ToolFailure failure;
        failure.kind = ToolFailure::Kind::noAssetForPlatform;
        m_lastError = failure.message();
        Q_EMIT installFinished(tool, false, m_lastError);
        co_return false;
    }
    const ToolChannel channel =
        tool == ManagedTool::ytdlp ? tool_settings::ytdlpChannel(*m_settings) : ToolChannel::stable;
    const QUrl listing = tool_settings::source(*m_settings, tool, channel);
    m_currentTool = tool;
    m_received = 0;
    m_total = -1;
    m_speed = 0.0;
    // Makes the next onProgress call start a new window, so the speed is not measured across two
    // downloads.
    m_speedMark = 0;
    Q_EMIT progressChanged();
    QString error;
    try {
        QCoro::Task<InstalledVersion> installing = m_installer->install(
            tool, listing,
            tool == ManagedTool::ytdlp ? tool_sources::channelKey(channel) : QString(), *choice,
            release);
        co_await installing;
    } catch (const ToolInstallError &e) {
        error = e.failure().message();
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    // The members below may be gone after the wait; the error text is a local and remains valid.
    if (!self)
        co_return false;
    m_currentTool.reset();
    m_lastError = error;
    Q_EMIT installFinished(tool, error.isEmpty(), error);
    Q_EMIT changed();
    co_return error.isEmpty();
}

QCoro::Task<bool> ToolUpdates::update(ManagedTool tool) {
    if (m_busy) {
        m_lastError = tr("An update is already running.");
        co_return false;
    }
    QPointer<ToolUpdates> self(this);
    m_busy = true;
    Q_EMIT changed();
    // Without a release the installer reads the listing itself, so this reinstalls even when the
    // version is unchanged.
    QCoro::Task<bool> installing = installOne(tool, std::nullopt);
    const bool ok = co_await installing;
    if (!self)
        co_return false;
    m_busy = false;
    const ToolState now = state(tool);
    record(ok, ok ? tr("%1 %2 installed.").arg(tool_sources::key(tool), now.version) : m_lastError);
    co_return ok;
}

QCoro::Task<bool> ToolUpdates::checkNow() {
    if (m_busy)
        co_return false;
    QPointer<ToolUpdates> self(this);
    if (tool_settings::useSystemTools(*m_settings)) {
        // Recorded as a good check, so the hourly timer does not come back to it until the
        // interval has passed.
        record(true, tr("Not checked: the system's tools are in use."));
        co_return true;
    }
    m_busy = true;
    m_cancelRequested = false;
    Q_EMIT changed();
    QStringList installed;
    QStringList failures;
    int current = 0;
    for (ManagedTool tool : tool_sources::all()) {
        // Tested between tools; a cancel during an install first comes back as that tool's failure
        // and ends the loop here.
        if (m_cancelRequested)
            break;
        const ToolState before = state(tool);
        // The system's ffmpeg and JavaScript runtime serve well; yt-dlp goes stale within weeks,
        // so it is always taken from its releases.
        const bool wanted = tool == ManagedTool::ytdlp || before.origin == Origin::managed ||
                            before.origin == Origin::missing;
        if (!wanted || !tool_sources::assetForThisMachine(tool))
            continue;
        const ToolChannel channel = tool == ManagedTool::ytdlp
                                        ? tool_settings::ytdlpChannel(*m_settings)
                                        : ToolChannel::stable;
        std::optional<ToolRelease> release;
        try {
            QCoro::Task<ToolRelease> fetching =
                m_installer->fetchRelease(tool_settings::source(*m_settings, tool, channel));
            release = co_await fetching;
        } catch (const ToolInstallError &e) {
            if (!self)
                co_return false;
            failures.append(
                QStringLiteral("%1: %2").arg(tool_sources::key(tool), e.failure().message()));
            // The same server refuses the rest too.
            if (e.failure().kind == ToolFailure::Kind::rateLimited ||
                e.failure().kind == ToolFailure::Kind::offline)
                break;
            continue;
        }
        if (!self)
            co_return false;
        const std::optional<InstalledVersion> managed = m_installer->manifest().current(tool);
        // Versions are compared for equality, not order, so any other version in the listing is
        // installed. For yt-dlp the channel has to match too, which makes a channel switch lead to
        // an install. A copy that is not the managed one running is not up to date.
        const bool upToDate =
            before.origin == Origin::managed && managed && managed->version == release->version &&
            (tool != ManagedTool::ytdlp || managed->channel == tool_sources::channelKey(channel));
        if (upToDate) {
            ++current;
            continue;
        }
        QCoro::Task<bool> installing = installOne(tool, release);
        const bool ok = co_await installing;
        if (!self)
            co_return false;
        if (ok)
            installed.append(
                QStringLiteral("%1 %2").arg(tool_sources::key(tool), release->version));
        else
            failures.append(QStringLiteral("%1: %2").arg(tool_sources::key(tool), m_lastError));
    }
    m_busy = false;
    QString result;
    // Failures take precedence: when one tool failed and another was installed, the stored text
    // lists only the failures, one per line.
    if (!failures.isEmpty())
        result = failures.join(QLatin1Char('\n'));
    else if (!installed.isEmpty())
        result = tr("Installed: %1.").arg(installed.join(QStringLiteral(", ")));
    else
        result = tr("Everything is up to date.");
    record(failures.isEmpty(), result);
    co_return failures.isEmpty();
}

QCoro::Task<> ToolUpdates::checkIfDue() {
    if (!tool_settings::autoUpdate(*m_settings) || m_busy)
        co_return;
    const QDateTime last = lastCheck();
    // An invalid time means that no check was ever recorded, so one runs now.
    if (last.isValid() && last.secsTo(QDateTime::currentDateTimeUtc()) < kCheckIntervalSecs)
        co_return;
    QCoro::Task<bool> checking = checkNow();
    co_await checking;
}

void ToolUpdates::startBackgroundChecks() {
    // An existing timer makes a second call do nothing. With the environment variable set, to
    // whatever value, neither the timer nor the first check starts.
    if (m_backgroundTimer || qEnvironmentVariableIsSet("REELVAULT_NO_TOOL_CHECKS"))
        return;
    m_backgroundTimer = new QTimer(this);
    m_backgroundTimer->setInterval(60 * 60 * 1000);
    // The hourly tick only asks whether a check is due. A QCoro task starts at once and runs on
    // after its Task object is gone, so the result need not be kept.
    connect(m_backgroundTimer, &QTimer::timeout, this, [this] { checkIfDue(); });
    m_backgroundTimer->start();
    // The timer first fires after an hour, so the check at startup needs its own call.
    checkIfDue();
}

bool ToolUpdates::usePrevious(ManagedTool tool) {
    QString error;
    const bool ok = m_installer->usePrevious(tool, &error);
    m_lastError = ok ? QString() : error;
    Q_EMIT changed();
    return ok;
}

void ToolUpdates::setYtdlpChannel(ToolChannel channel) {
    // Only stores the choice; the next checkNow sees that the manifest names the other channel and
    // installs from the new one.
    m_settings->_write(tool_settings::kYtdlpChannel, tool_sources::channelKey(channel));
    Q_EMIT changed();
}

void ToolUpdates::setAutoUpdate(bool on) {
    m_settings->_write(tool_settings::kAutoUpdate, on);
    Q_EMIT changed();
}

void ToolUpdates::setUseSystemTools(bool on) {
    m_settings->_write(tool_settings::kUseSystemTools, on);
    // Has to follow the write, because it reads the stored value back.
    applyToolPreference();
    Q_EMIT changed();
}

void ToolUpdates::applyToolPreference() const {
    // The platform lookups, such as resolveTool in state(), take no settings, so the choice is
    // handed to them here.
    platform::setPreferSystemTools(tool_settings::useSystemTools(*m_settings));
}
