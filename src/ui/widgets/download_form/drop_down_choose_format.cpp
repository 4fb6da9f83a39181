/*
 * Offers the video and audio formats as two columns of radio buttons that act as one choice. All
 * buttons share one exclusive group, whose ids tell the two kinds apart; a click is turned back
 * into a format and emitted as videoFormatChosen or audioFormatChosen. setOptions() marks the
 * current format without emitting and points the focus at it. Key presses on the entries pass
 * through eventFilter(), which separates moving the focus from choosing.
 */
#include "ui/widgets/download_form/drop_down_choose_format.h"

#include "core/l10n/localization_service.h"
#include "ui/widgets/choice_button_accessible.h"
#include "ui/widgets/download_form/flyout_popup.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kColumnMaxHeight = 300;
constexpr int kColumnMinWidth = 100;
// An audio format with the enum value 2 gets id 102, and the click handler takes 100 off again.
// This holds while video format values stay below 100.
constexpr int kAudioIdBase = 100; // button ids: video formats 0.., audio formats 100..

// Adds a titled box to `row` and returns the box's layout, so the caller can append the entries
// below the title.
QVBoxLayout *column(QWidget *owner, const QString &title, QHBoxLayout *row) {
    auto *box = new QWidget(owner);
    box->setMinimumWidth(kColumnMinWidth);
    box->setMaximumHeight(kColumnMaxHeight);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *label = new QLabel(title, box);
    QFont f = label->font();
    f.setPixelSize(14);
    f.setWeight(QFont::DemiBold);
    label->setFont(f);
    layout->addWidget(label);
    layout->addSpacing(2);
    row->addWidget(box, 0, Qt::AlignTop);
    return layout;
}

// A format entry, whose Toggle in a screen reader chooses as a click does.
QRadioButton *choiceRadio(const QString &text, QWidget *parent) {
    auto *button = new QRadioButton(parent);
    ChoiceButtonAccessible::registerButton(button);
    button->setText(text);
    return button;
}

} // namespace

DropDownChooseFormat::DropDownChooseFormat(const DownloadOptionsMapper &options, bool dark,
                                           QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("dropDownChooseFormat"));
    // The columns are separate parent widgets, and radio buttons exclude each other by themselves
    // only within one parent. The group makes the choice single across both.
    m_group->setExclusive(true);
    const formstyle::Colors colors = formstyle::colorsFor(dark);
    setStyleSheet(
        QStringLiteral("QLabel { color: %1; } QRadioButton { color: %1; padding: 4px 0; }")
            .arg(colors.text.name(QColor::HexArgb)));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    QVBoxLayout *videoColumn = column(this, l10n().videoFormat(), row);
    for (VideoFormat format : allVideoFormats()) {
        auto *button = choiceRadio(value(format).toUpper(), this);
        button->setObjectName(QStringLiteral("format_") + value(format));
        m_group->addButton(button, int(format));
        // Key events go to the focused radio button, not to this widget, so each entry has to be
        // filtered.
        button->installEventFilter(this);
        videoColumn->addWidget(button);
        m_video.append(button);
    }
    videoColumn->addStretch();
    QVBoxLayout *audioColumn = column(this, l10n().audioFormat(), row);
    for (AudioFormat format : allAudioFormats()) {
        auto *button = choiceRadio(value(format).toUpper(), this);
        button->setObjectName(QStringLiteral("format_") + value(format));
        m_group->addButton(button, kAudioIdBase + int(format));
        button->installEventFilter(this);
        audioColumn->addWidget(button);
        m_audio.append(button);
    }
    audioColumn->addStretch();

    setOptions(options);
    // idClicked comes from clicks and not from setChecked(), so marking an entry in setOptions()
    // is not reported as a choice.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        if (id >= kAudioIdBase)
            Q_EMIT audioFormatChosen(static_cast<AudioFormat>(id - kAudioIdBase));
        else
            Q_EMIT videoFormatChosen(static_cast<VideoFormat>(id));
    });
}

// A video format takes precedence if both are set. The focus proxy decides where setFocus() on the
// whole chooser lands: on the marked entry, or on the first video entry when nothing is marked.
void DropDownChooseFormat::setOptions(const DownloadOptionsMapper &options) {
    QAbstractButton *marked = nullptr;
    if (options.vFormat)
        marked = entry(*options.vFormat);
    else if (options.aFormat)
        marked = entry(*options.aFormat);
    if (marked) {
        marked->setChecked(true);
        setFocusProxy(marked);
        return;
    }
    // An exclusive group cannot uncheck its last button; lift the rule for a moment.
    m_group->setExclusive(false);
    for (QAbstractButton *button : m_group->buttons())
        button->setChecked(false);
    m_group->setExclusive(true);
    setFocusProxy(m_video.value(0));
}

// Buttons were appended in the order of allVideoFormats(), so the position there is the position
// in m_video. A format that is not listed gives -1, for which value() returns null, and
// setOptions() then marks nothing.
QAbstractButton *DropDownChooseFormat::entry(VideoFormat format) const {
    return m_video.value(int(allVideoFormats().indexOf(format)));
}

QAbstractButton *DropDownChooseFormat::entry(AudioFormat format) const {
    return m_audio.value(int(allAudioFormats().indexOf(format)));
}

QString DropDownChooseFormat::markedText() const {
    const QAbstractButton *marked = m_group->checkedButton();
    return marked ? marked->text() : QString();
}

bool DropDownChooseFormat::eventFilter(QObject *watched, QEvent *event) {
    // Arrow keys only move between the entries (a radio group would choose the neighbour and
    // close the flyout); Enter or Space chooses.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *button = qobject_cast<QAbstractButton *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The entries form one list, video first and audio after it, so Down on the last video entry
    // goes to the first audio entry.
    const QList<QAbstractButton *> entries = m_video + m_audio;
    const int at = int(entries.indexOf(button));
    if (!button || at < 0)
        return QWidget::eventFilter(watched, event);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int next = -1;
    switch (key->key()) {
    case Qt::Key_Up:
        next = at - 1;
        break;
    case Qt::Key_Down:
        next = at + 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // Across to the other column, to the entry on the same line (or its last one).
        const bool towardsAudio = (key->key() == Qt::Key_Right) != rtl;
        const int line = at < m_video.size() ? at : at - int(m_video.size());
        if (towardsAudio && at < m_video.size())
            next = int(m_video.size()) + std::min(line, int(m_audio.size()) - 1);
        else if (!towardsAudio && at >= m_video.size())
            next = std::min(line, int(m_video.size()) - 1);
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Goes through the group like a mouse click and so emits the chosen format. Returning true
        // keeps the radio button from handling the key a second time.
        button->click();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
    // There is no wrapping: Up on the first entry gives -1 and Down on the last gives the list's
    // size, and both leave the focus where it is.
    if (next >= 0 && next < entries.size())
        entries[next]->setFocus(Qt::TabFocusReason);
    // Arrow keys are consumed even when the focus did not move; otherwise the radio button would
    // act on them and select a neighbour.
    return true;
}
