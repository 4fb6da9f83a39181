/*
 * Shows the quality of a download and the range to cut, and reports each change by signal as it is
 * made. The constructor copies the options into members, fills the combo box with sizes or bit
 * rates, and loads the stored times before connecting anything to the time fields. At each end of
 * the range a check box and a time field drive each other: ticking the box zeroes the field, and a
 * changed time ticks or clears the box. A true m_useStart or m_useEnd means no cut at that end.
 */
#include "ui/widgets/download_form/more_setting_flyout.h"

#include "core/l10n/localization_service.h"
#include "ui/widgets/download_form/flyout_popup.h"
#include "ui/widgets/download_form/time_input_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int kComboWidth = 430;
// Compared as text, so only this exact spelling counts as zero; "0:00:00" would be taken for a
// cut.
const QString kZeroTime = QStringLiteral("00:00:00");
} // namespace

MoreSettingFlyout::MoreSettingFlyout(const DownloadOptionsMapper &options, bool dark,
                                     QWidget *parent)
    : QWidget(parent)
    , m_video(options.dlVideo)
    , m_useStart(options.useStartTime)
    , m_useEnd(options.useEndTime)
    , m_size(options.vSize)
    , m_bitrate(options.aBitrate)
    , m_quality(new QComboBox(this))
    , m_start(new TimeInputField(this))
    , m_end(new TimeInputField(this))
    , m_startOfVideo(new QCheckBox(QStringLiteral("Start of video"), this))
    , m_endOfVideo(new QCheckBox(QStringLiteral("End of video"), this)) {
    setObjectName(QStringLiteral("moreSettingFlyout"));
    const AppLocalizations &texts = l10n();

    // Video sizes for a video download, bit rates for an audio one; the current one marked.
    m_quality->setObjectName(QStringLiteral("quality"));
    m_quality->setFixedWidth(kComboWidth);
    if (m_video) {
        m_quality->setAccessibleName(texts.videoQuality());
        m_quality->setAccessibleDescription(texts.videoQuality());
        // Each entry carries its enum value as an int, which onQualityActivated casts back, so the
        // wording of the entry can change freely.
        for (VideoSize size : allVideoSizes())
            m_quality->addItem(texts.videoQuality() + QStringLiteral(": ") + value(size),
                               QVariant::fromValue(int(size)));
        // A size missing from the list gives index -1, which leaves the combo box without a
        // current entry.
        m_quality->setCurrentIndex(int(allVideoSizes().indexOf(m_size)));
    } else {
        m_quality->setAccessibleName(texts.audioQuality());
        m_quality->setAccessibleDescription(texts.audioQuality());
        for (AudioBitrate bitrate : allAudioBitrates())
            m_quality->addItem(texts.audioQuality() + QStringLiteral(": ") + value(bitrate),
                               QVariant::fromValue(int(bitrate)));
        m_quality->setCurrentIndex(int(allAudioBitrates().indexOf(m_bitrate)));
    }
    // activated fires for the user's choice only, not for the setCurrentIndex calls above. It also
    // fires when the current entry is picked again.
    connect(m_quality, &QComboBox::activated, this, &MoreSettingFlyout::onQualityActivated);

    // The cut range: "Convert from: [hh][mm][ss] [x] Start of video", the unit line, then the
    // same for the end.
    auto *from = new QLabel(texts.convertFrom() + QStringLiteral(": "), this);
    auto *to = new QLabel(texts.convertTo() + QStringLiteral(": "), this);
    auto *units = new QLabel(QStringLiteral("hour   /  minute  /  second"), this);
    units->setObjectName(QStringLiteral("units"));
    units->setLayoutDirection(Qt::LeftToRight);
    units->setAlignment(Qt::AlignCenter);
    QFont small = units->font();
    small.setPixelSize(12);
    units->setFont(small);
    const formstyle::Colors colors = formstyle::colorsFor(dark);
    units->setStyleSheet(
        QStringLiteral("color: %1;").arg(colors.placeholder.name(QColor::HexArgb)));
    from->setBuddy(m_start->hourBox());
    to->setBuddy(m_end->hourBox());
    m_start->setAccessibleLabel(texts.convertFrom());
    m_end->setAccessibleLabel(texts.convertTo());
    m_start->setDark(dark);
    m_end->setDark(dark);
    m_startOfVideo->setObjectName(QStringLiteral("startOfVideo"));
    m_endOfVideo->setObjectName(QStringLiteral("endOfVideo"));

    // The boxes show the stored times; nothing is reported while the flyout is being built.
    {
        // The blockers end with the braces, so the fields can report again as soon as the times
        // are loaded.
        const QSignalBlocker s(m_start), e(m_end);
        m_start->setTimeText(options.startTime);
        m_end->setTimeText(options.endTime);
    }
    // The ticks come from the stored flags; the times just loaded have no say in them, as their
    // signals were blocked.
    m_startOfVideo->setChecked(m_useStart);
    m_endOfVideo->setChecked(m_useEnd);
    // clicked, not toggled: only the user's own ticking is a choice; the ticks that follow a
    // typed time are not reported twice.
    connect(m_startOfVideo, &QCheckBox::clicked, this, &MoreSettingFlyout::onStartOfVideoClicked);
    connect(m_endOfVideo, &QCheckBox::clicked, this, &MoreSettingFlyout::onEndOfVideoClicked);
    connect(m_start, &TimeInputField::timeChanged, this, &MoreSettingFlyout::onStartTimeChanged);
    connect(m_end, &TimeInputField::timeChanged, this, &MoreSettingFlyout::onEndTimeChanged);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    grid->addWidget(from, 0, 0);
    // The unit line sits centred under the boxes, which are centred in their column.
    grid->addWidget(m_start, 0, 1, Qt::AlignHCenter);
    grid->addWidget(m_startOfVideo, 0, 2);
    grid->addWidget(units, 1, 1, Qt::AlignHCenter);
    grid->addWidget(to, 2, 0);
    grid->addWidget(m_end, 2, 1, Qt::AlignHCenter);
    grid->addWidget(m_endOfVideo, 2, 2);
    // Column 3 holds no widget. It takes up the spare width, so the label, field and check box
    // columns stay together.
    grid->setColumnStretch(3, 1);
    grid->setRowMinimumHeight(1, 24);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(m_quality);
    layout->addLayout(grid);

    // Left to creation order, Tab would visit both time fields before either check box. The calls
    // chain each widget behind the one before, so their sequence matters and each row is finished
    // before the next.
    setTabOrder(m_quality, m_start->hourBox());
    setTabOrder(m_start->hourBox(), m_start->minuteBox());
    setTabOrder(m_start->minuteBox(), m_start->secondBox());
    setTabOrder(m_start->secondBox(), m_startOfVideo);
    setTabOrder(m_startOfVideo, m_end->hourBox());
    setTabOrder(m_end->hourBox(), m_end->minuteBox());
    setTabOrder(m_end->minuteBox(), m_end->secondBox());
    setTabOrder(m_end->secondBox(), m_endOfVideo);
    setFocusProxy(m_quality);
}

// The section becomes a child of this widget and is deleted with it. The cast succeeds because the
// constructor installs a QVBoxLayout; the section lands below the grid.
void MoreSettingFlyout::addSection(QWidget *section) {
    section->setParent(this);
    if (auto *box = qobject_cast<QVBoxLayout *>(layout()))
        box->addWidget(section);
    setTabOrder(m_endOfVideo, section);
}

// m_video is not changed after construction, so the cast here matches the kind of list the
// constructor filled.
void MoreSettingFlyout::onQualityActivated(int index) {
    const int raw = m_quality->itemData(index).toInt();
    if (m_video) {
        m_size = static_cast<VideoSize>(raw);
        Q_EMIT videoSizeChosen(m_size);
    } else {
        m_bitrate = static_cast<AudioBitrate>(raw);
        Q_EMIT audioBitrateChosen(m_bitrate);
    }
}

// Reports the flag first, then resets the field. A timeChanged caused by the reset reaches
// onStartTimeChanged with the zero time, which confirms the tick rather than undoing it. Unticking
// reports false and leaves the time alone.
void MoreSettingFlyout::onStartOfVideoClicked(bool checked) {
    m_useStart = checked;
    Q_EMIT useStartTimeChanged(m_useStart);
    // From the start of the video means no cut at the start: the boxes go back to zero.
    if (checked)
        m_start->setTime(QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"));
}

// Zero in the end field stands for the end of the video, not for a cut at second zero, which is
// why ticking the box can reset the time just as at the start.
void MoreSettingFlyout::onEndOfVideoClicked(bool checked) {
    m_useEnd = checked;
    Q_EMIT useEndTimeChanged(m_useEnd);
    if (checked)
        m_end->setTime(QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"));
}

// Typing 00:01:30 clears the box and reports false, then the time; going back to 00:00:00 ticks it
// and reports true. Listeners get the flag before the time it belongs to.
void MoreSettingFlyout::onStartTimeChanged(const QString &time) {
    // A zero start time is the start of the video; any other time is a cut.
    m_useStart = time == kZeroTime;
    // setChecked does not emit clicked, so onStartOfVideoClicked stays out of it and cannot zero
    // the boxes while the user is typing.
    m_startOfVideo->setChecked(m_useStart);
    Q_EMIT useStartTimeChanged(m_useStart);
    Q_EMIT startTimeChanged(time);
}

// Mirrors the start: an end time of 00:05:00 makes m_useEnd false and clears the box, while
// 00:00:00 means the video runs to its end.
void MoreSettingFlyout::onEndTimeChanged(const QString &time) {
    m_useEnd = time == kZeroTime;
    m_endOfVideo->setChecked(m_useEnd);
    Q_EMIT useEndTimeChanged(m_useEnd);
    Q_EMIT endTimeChanged(time);
}
