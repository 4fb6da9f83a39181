/*
 * Shows the versions and update settings of the managed tools and passes the user's actions on to
 * a shared ToolUpdates object. The constructor builds and connects the controls, fills them
 * through refresh() and then asks for a version probe. The section keeps no copy of the tools'
 * state: refresh() reads it again whenever changed arrives, while refreshProgress() handles the
 * more limited progressChanged. Filling a control must not count as a user's change, so refresh()
 * blocks the check boxes' signals and the channel box listens to activated only.
 */
#include "ui/screens/setting_page/tools_section.h"

#include "core/tools/tool_updates.h"
#include "ui/theme/app_colors.h"
#include "ui/theme/theme_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kCardRadius = 6;
constexpr int kCardPadding = 16;
constexpr QRgb kDarkPane = 0xFF1D1F24;

QString toolTitle(ManagedTool tool) {
    switch (tool) {
    case ManagedTool::ytdlp:
        return QStringLiteral("yt-dlp");
    case ManagedTool::ffmpeg:
        return QStringLiteral("FFmpeg");
    case ManagedTool::deno:
        return QStringLiteral("Deno");
    }
    // The switch has no default, so a compiler can warn when a new tool lacks a title; this return
    // serves values outside the cases.
    return {};
}
} // namespace

QString ToolsSection::progressText(qint64 received, qint64 total, double bytesPerSecond) {
    const QLocale locale;
    QString text =
        total > 0 ? tr("%1 of %2")
                        .arg(locale.formattedDataSize(received), locale.formattedDataSize(total))
                  : locale.formattedDataSize(received);
    if (bytesPerSecond > 0)
        text = tr("%1, %2/s").arg(text, locale.formattedDataSize(qint64(bytesPerSecond)));
    return text;
}

// The tools pointer must not be null, as it is used here and in the refresh methods without a
// test. Sharing ownership keeps the object alive for as long as the button handlers can run.
ToolsSection::ToolsSection(std::shared_ptr<ToolUpdates> tools, bool dark, QWidget *parent)
    : QFrame(parent)
    , m_tools(std::move(tools)) {
    setObjectName(QStringLiteral("toolsCard"));
    const AppColor colors = dark ? darkColorExtension() : lightColorExtension();
    const QColor background = dark ? QColor::fromRgba(kDarkPane) : colors.surface;
    setStyleSheet(QStringLiteral("#toolsCard { background: %1; border-radius: %2px; }"
                                 "#toolsCard QLabel, #toolsCard QCheckBox { color: %3; }")
                      .arg(cssColor(background))
                      .arg(kCardRadius)
                      .arg(cssColor(colors.textPrimary)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    layout->setSpacing(12);
    auto *heading = new QLabel(tr("Tools").toUpper(), this);
    heading->setObjectName(QStringLiteral("toolsCardHeading"));
    heading->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600;").arg(cssColor(colors.textSecondary)));
    layout->addWidget(heading);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(8);
    int row = 0;
    for (ManagedTool tool : tool_sources::all()) {
        auto *name = new QLabel(toolTitle(tool), this);
        name->setStyleSheet(QStringLiteral("font-weight: 600;"));
        auto *version = new QLabel(this);
        version->setObjectName(QStringLiteral("toolVersion_") + tool_sources::key(tool));
        version->setTextInteractionFlags(Qt::TextSelectableByMouse);
        version->setWordWrap(true);
        auto *previous = new QPushButton(tr("Use previous version"), this);
        previous->setObjectName(QStringLiteral("usePrevious_") + tool_sources::key(tool));
        // The buttons all carry the same text, so the accessible name adds the tool to tell them
        // apart.
        previous->setAccessibleName(tr("Use the previous version of %1").arg(toolTitle(tool)));
        connect(previous, &QPushButton::clicked, this,
                [this, tool] { m_tools->usePrevious(tool); });
        grid->addWidget(name, row, 0);
        grid->addWidget(version, row, 1);
        grid->addWidget(previous, row, 2);
        // refresh() finds the row's widgets again through these maps, keyed by tool, so each tool
        // it visits needs an entry in both.
        m_versions.insert(tool, version);
        m_previous.insert(tool, previous);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto *channelRow = new QHBoxLayout;
    auto *channelLabel = new QLabel(tr("yt-dlp channel:"), this);
    m_channel = new QComboBox(this);
    m_channel->setObjectName(QStringLiteral("ytdlpChannel"));
    // refresh() selects these entries by index, 0 for stable and 1 for nightly, so their order
    // must stay as it is; the handler below goes by the item data instead.
    m_channel->addItem(tr("Stable"), QStringLiteral("stable"));
    m_channel->addItem(tr("Nightly"), QStringLiteral("nightly"));
    m_channel->setAccessibleName(tr("yt-dlp channel"));
    m_channel->setAccessibleDescription(m_channel->accessibleName());
    channelLabel->setBuddy(m_channel);
    channelRow->addWidget(channelLabel);
    channelRow->addWidget(m_channel);
    channelRow->addStretch(1);
    layout->addLayout(channelRow);
    // activated reports the user's picks, not setCurrentIndex(), so refresh() can select the
    // stored channel without setting it again.
    connect(m_channel, &QComboBox::activated, this, [this](int index) {
        m_tools->setYtdlpChannel(
            tool_sources::channelFromKey(m_channel->itemData(index).toString()));
    });

    m_autoUpdate = new QCheckBox(tr("Check for tool updates automatically (once a day)"), this);
    m_autoUpdate->setObjectName(QStringLiteral("toolsAutoUpdate"));
    // toggled also fires when code changes the box, which is why refresh() blocks signals around
    // setChecked().
    connect(m_autoUpdate, &QCheckBox::toggled, this,
            [this](bool on) { m_tools->setAutoUpdate(on); });
    layout->addWidget(m_autoUpdate);
    m_useSystem = new QCheckBox(tr("Use the system's tools"), this);
    m_useSystem->setObjectName(QStringLiteral("toolsUseSystem"));
    m_useSystem->setToolTip(
        tr("Run the copies installed by the system's packages instead of the ones kept up to "
           "date here."));
    connect(m_useSystem, &QCheckBox::toggled, this,
            [this](bool on) { m_tools->setUseSystemTools(on); });
    layout->addWidget(m_useSystem);

    m_lastCheck = new QLabel(this);
    m_lastCheck->setObjectName(QStringLiteral("toolsLastCheck"));
    m_lastCheck->setWordWrap(true);
    m_lastCheck->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_lastCheck);

    auto *actions = new QHBoxLayout;
    m_check = new QPushButton(tr("Check for updates"), this);
    m_check->setObjectName(QStringLiteral("toolsCheckNow"));
    m_check->setAccessibleName(tr("Check for tool updates now"));
    connect(m_check, &QPushButton::clicked, this, [this] { m_tools->checkNow(); });
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("toolsCancel"));
    m_cancel->setAccessibleName(tr("Cancel the tool update"));
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_tools->cancel(); });
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("toolsProgress"));
    m_progress->setAccessibleName(tr("Tool download progress"));
    // The label next to the bar shows the figures instead.
    m_progress->setTextVisible(false);
    m_progressText = new QLabel(this);
    m_progressText->setObjectName(QStringLiteral("toolsProgressText"));
    actions->addWidget(m_check);
    actions->addWidget(m_cancel);
    actions->addWidget(m_progress, 1);
    actions->addWidget(m_progressText);
    actions->addStretch();
    layout->addLayout(actions);

    connect(m_tools.get(), &ToolUpdates::changed, this, &ToolsSection::refresh);
    connect(m_tools.get(), &ToolUpdates::progressChanged, this, &ToolsSection::refreshProgress);
    // This has to come after all widgets exist, since refresh() and the refreshProgress() it calls
    // touch nearly every one of them.
    refresh();
    // The system's own versions take a moment to read; they show when known.
    m_tools->probeVersions();
}

QList<QWidget *> ToolsSection::tabStops() const {
    QList<QWidget *> stops;
    // Follows the order in which the constructor lays out the rows. Buttons that are disabled or
    // hidden at the moment are included too, because refreshes change that state later.
    for (ManagedTool tool : tool_sources::all())
        stops.append(m_previous.value(tool));
    stops << m_channel << m_autoUpdate << m_useSystem << m_check << m_cancel;
    return stops;
}

void ToolsSection::refresh() {
    for (ManagedTool tool : tool_sources::all()) {
        const ToolUpdates::ToolState state = m_tools->state(tool);
        // An installed tool may have no known version yet; the text then still names where the
        // copy comes from.
        const QString version = state.version.isEmpty() ? tr("version unknown") : state.version;
        QString text;
        switch (state.origin) {
        case ToolUpdates::Origin::managed:
            text = tr("%1, from the official releases").arg(version);
            break;
        case ToolUpdates::Origin::updateService:
            text = tr("%1, from the update service").arg(version);
            break;
        case ToolUpdates::Origin::system:
            // The path reads left to right in every language (isolated from the sentence).
            text = tr("%1, the system's copy (%2)")
                       .arg(version, QChar(0x2066) + state.path + QChar(0x2069));
            break;
        case ToolUpdates::Origin::missing:
            text = tr("Not installed");
            break;
        }
        m_versions.value(tool)->setText(text);
        m_versions.value(tool)->setAccessibleName(
            QStringLiteral("%1: %2").arg(toolTitle(tool), text));
        QPushButton *previous = m_previous.value(tool);
        // Going back is blocked while an update runs, even if a previous version is kept; the
        // tooltip still names that version.
        previous->setEnabled(state.hasPrevious && !m_tools->isBusy());
        previous->setToolTip(state.hasPrevious
                                 ? tr("Go back to version %1").arg(state.previousVersion)
                                 : tr("No previous version is kept"));
    }
    const bool nightly = tool_settings::ytdlpChannel(m_tools->settings()) == ToolChannel::nightly;
    m_channel->setCurrentIndex(nightly ? 1 : 0);
    // Without the blocker, setChecked() would send the value just read straight back through
    // setAutoUpdate(). Both blockers last until the end of the method.
    const QSignalBlocker blockAuto(m_autoUpdate);
    m_autoUpdate->setChecked(tool_settings::autoUpdate(m_tools->settings()));
    const QSignalBlocker blockSystem(m_useSystem);
    // The value also decides visibility: a box that is switched on stays visible even when the
    // system has no yt-dlp, so the user can still switch it off.
    const bool systemTools = tool_settings::useSystemTools(m_tools->settings());
    m_useSystem->setChecked(systemTools);
    // Offered where the system provides the tools (a distribution's packages).
    m_useSystem->setVisible(systemTools || ToolUpdates::systemHas(ManagedTool::ytdlp));

    const QDateTime last = m_tools->lastCheck();
    m_lastCheck->setText(
        last.isValid() ? tr("Last check: %1. %2")
                             .arg(QLocale().toString(last.toLocalTime(), QLocale::ShortFormat),
                                  m_tools->lastCheckResult())
                       : tr("Last check: never."));
    // An empty style sheet takes the red away again, and the label returns to the card's text
    // colour.
    m_lastCheck->setStyleSheet(m_tools->lastCheckOk() ? QString()
                                                      : QStringLiteral("color: #C42B1C;"));
    m_check->setEnabled(!m_tools->isBusy());
    // The busy state may have changed as well, so the Cancel button and the progress widgets
    // follow here too.
    refreshProgress();
}

void ToolsSection::refreshProgress() {
    const bool busy = m_tools->isBusy();
    m_cancel->setVisible(busy);
    m_progress->setVisible(busy);
    m_progressText->setVisible(busy);
    // The old figures can stay in the hidden widgets; they are set again on the next call that
    // finds an update running.
    if (!busy)
        return;
    const qint64 total = m_tools->total();
    const qint64 received = m_tools->received();
    // QProgressBar counts in int, which byte counts above 2 GiB overflow, so the bar works in
    // thousandths: 3 GiB of 4 GiB gives 750. The clamp holds the bar at 1000 if more arrives than
    // the total announced.
    if (total > 0) {
        m_progress->setRange(0, 1000);
        m_progress->setValue(int(std::clamp<qint64>(received * 1000 / total, 0, 1000)));
    } else {
        // An empty range makes the bar show activity without a percentage, as the total is
        // unknown.
        m_progress->setRange(0, 0);
    }
    const std::optional<ManagedTool> tool = m_tools->currentTool();
    const QString what = progressText(received, total, m_tools->speed());
    // Without a current tool the figures stand alone, with no name in front.
    m_progressText->setText(tool ? QStringLiteral("%1: %2").arg(toolTitle(*tool), what) : what);
    m_progress->setAccessibleDescription(m_progressText->text());
}
