/*
 * Shows the kept range of a cut as a small label with a clear button. setOptions() stores a copy
 * of the options, sets the visibility through isCutting() and lets retranslate() build the texts,
 * which a language change builds again from the stored copy. The clear button changes nothing
 * here: it emits clearRequested, and the chip hides once options without a cut come back through
 * setOptions().
 */
#include "ui/widgets/download_form/cut_chip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {
const QString kWholeMedia = QStringLiteral("00:00:00");
} // namespace

CutChip::CutChip(QWidget *parent)
    : QFrame(parent)
    , m_label(new QLabel(this))
    , m_clear(new QToolButton(this)) {
    setObjectName(QStringLiteral("cutChip"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 4, 0);
    layout->setSpacing(2);
    m_label->setObjectName(QStringLiteral("cutRange"));
    m_label->setTextFormat(Qt::PlainText);
    // Times read left to right in every language.
    m_label->setLayoutDirection(Qt::LeftToRight);
    layout->addWidget(m_label);
    m_clear->setObjectName(QStringLiteral("clearCut"));
    m_clear->setText(QStringLiteral("✕"));
    m_clear->setAutoRaise(true);
    m_clear->setCursor(Qt::PointingHandCursor);
    m_clear->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_clear);
    setFixedHeight(40);
    // White on the banner, which is purple in both themes.
    setStyleSheet(QStringLiteral(
        "#cutChip { background: rgba(255, 255, 255, 46); border: 1px solid rgba(255, 255, 255, "
        "90); border-radius: 6px; }"
        " #cutRange { color: white; font-size: 13px; background: transparent; }"
        " #clearCut { color: white; border: none; border-radius: 4px; padding: 2px 6px; }"
        " #clearCut:hover, #clearCut:focus { background: rgba(255, 255, 255, 60); }"));
    connect(m_clear, &QToolButton::clicked, this, &CutChip::clearRequested);
    retranslate();
    hide();
}

// A true flag means the media's own start or end, so a side cuts only when its flag is false and
// its time is not 00:00:00. With useStartTime false and startTime 00:01:30 the result is true,
// whatever the end says.
bool CutChip::isCutting(const DownloadOptionsMapper &options) {
    return (!options.useStartTime && options.startTime != kWholeMedia) ||
           (!options.useEndTime && options.endTime != kWholeMedia);
}

// A side is open here exactly when it does not cut in isCutting(). A start cut at 00:01:30 with an
// open end gives "00:01:30 – end".
QString CutChip::rangeText(const DownloadOptionsMapper &options) {
    const bool fromStart = options.useStartTime || options.startTime == kWholeMedia;
    const bool toEnd = options.useEndTime || options.endTime == kWholeMedia;
    return (fromStart ? tr("start") : options.startTime) + QStringLiteral(" – ") +
           (toEnd ? tr("end") : options.endTime);
}

void CutChip::setOptions(const DownloadOptionsMapper &options) {
    // Stored before retranslate(), which reads the range from m_options.
    m_options = options;
    setVisible(isCutting(options));
    retranslate();
}

QString CutChip::text() const {
    return m_label->text();
}

void CutChip::retranslate() {
    const QString range = rangeText(m_options);
    m_label->setText(QStringLiteral("✂ ") + range);
    const QString name = tr("Cut: %1").arg(range);
    setAccessibleName(name);
    setToolTip(tr("Later downloads keep only this part of the media"));
    m_label->setAccessibleName(name);
    m_clear->setAccessibleName(tr("Clear the cut"));
    m_clear->setToolTip(tr("Clear the cut"));
}

void CutChip::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}
