/*
 * Draws the state of a SplashFlow over the whole window. Both constructors end in build(), which
 * makes the widgets, connects the flow's changed signal to refresh() and calls refresh() once by
 * hand. refresh() copies the flow's texts and numbers into the widgets, and the getters read them
 * back from there, so they tell what was shown at the last refresh. The flow is a child of the
 * screen and is deleted with it. start() only queues the flow's start.
 */
#include "ui/screens/splash/ydl_splash_screen.h"

#include "core/files/platform.h"
#include "ui/theme/app_colors.h"
#include "ui/widgets/progress_ring.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// A slider holds whole numbers, so a progress of 0 to 1 is kept in thousandths: 0.256 is stored as
// 256.
constexpr int kBarSteps = 1000;
constexpr int kBlockWidth = 420;
} // namespace

YdlSplashScreen::YdlSplashScreen(const UpdateInfo &updateInfo, SplashFlow::DoneCallback done,
                                 std::shared_ptr<StorageService> settings, QWidget *parent)
    : QWidget(parent)
    , m_flow(new SplashFlow(updateInfo, std::move(done), std::move(settings),
                            platform::resourceDirectory(), this)) {
    build();
}

YdlSplashScreen::YdlSplashScreen(SplashFlow *flow, QWidget *parent)
    : QWidget(parent)
    , m_flow(flow) {
    // From here the screen deletes the flow, so it must be on the heap and have no other owner. It
    // must not be null either: it is used at once.
    m_flow->setParent(this);
    build();
}

void YdlSplashScreen::build() {
    setObjectName(QStringLiteral("ydlSplashScreen"));
    setAutoFillBackground(false);
    const QColor accent = QColor::fromRgba(appcolors::kAccent);

    m_ring = new ProgressRing(accent, 56, this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("splashStatus"));
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setStyleSheet(QStringLiteral("color: white; font-size: 20px; font-weight: 700;"));

    // The counter, bar and percentage share this parent, so refresh() shows or hides them with one
    // call.
    m_progressBlock = new QWidget(this);
    m_progressBlock->setFixedWidth(kBlockWidth);
    m_counter = new QLabel(m_progressBlock);
    m_counter->setObjectName(QStringLiteral("splashCounter"));
    m_counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_counter->setStyleSheet(QStringLiteral("color: white; font-size: 16px;"));
    m_bar = new QSlider(Qt::Horizontal, m_progressBlock);
    m_bar->setObjectName(QStringLiteral("splashProgress"));
    m_bar->setRange(0, kBarSteps);
    m_bar->setAccessibleName(QStringLiteral("Download progress"));
    // A progress bar drawn as a slider: dragging it must change nothing.
    m_bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { height: 4px; background: rgba(255,255,255,60);"
                       " border-radius: 2px; }"
                       "QSlider::sub-page:horizontal { background: %1; border-radius: 2px; }"
                       "QSlider::handle:horizontal { background: %1; width: 14px; height: 14px;"
                       " margin: -5px 0; border-radius: 7px; border: 3px solid #454545; }")
            .arg(accent.name()));
    m_percent = new QLabel(m_progressBlock);
    m_percent->setObjectName(QStringLiteral("splashPercent"));
    m_percent->setAlignment(Qt::AlignCenter);
    m_percent->setStyleSheet(QStringLiteral("color: white; font-size: 18px;"));
    auto *block = new QVBoxLayout(m_progressBlock);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(8);
    block->addWidget(m_counter);
    block->addWidget(m_bar);
    block->addWidget(m_percent);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    // Equal stretches above and below keep the ring, text and progress block in the vertical
    // middle.
    layout->addStretch(1);
    layout->addWidget(m_ring, 0, Qt::AlignHCenter);
    layout->addWidget(m_status);
    layout->addWidget(m_progressBlock, 0, Qt::AlignHCenter);
    layout->addStretch(1);

    // The direct call fills the labels from the state the flow already has, without waiting for
    // its first signal.
    connect(m_flow, &SplashFlow::changed, this, &YdlSplashScreen::refresh);
    refresh();
}

void YdlSplashScreen::start() {
    // The screen paints first; the install starts on the next turn of the event loop. A flow
    // with nothing to fetch may finish at once, and its end removes this screen.
    QPointer<SplashFlow> flow = m_flow;
    // The flow is the timer's context object, so the call is dropped if the flow is deleted before
    // it runs.
    QTimer::singleShot(0, m_flow, [flow] {
        if (flow)
            flow->start();
    });
}

void YdlSplashScreen::refresh() {
    m_status->setText(m_flow->statusText());
    m_status->setAccessibleName(m_flow->statusText());
    m_counter->setText(m_flow->counterText());
    // Rounded to the nearest step, 0.3337 gives 334. The slider itself holds values outside 0 to
    // 1000 at the ends of its range.
    m_bar->setValue(qRound(m_flow->progress() * kBarSteps));
    m_percent->setText(QString::number(m_flow->percent()) + QLatin1Char('%'));
    // Hidden, the block takes no room in the layout, and the ring and status move to the middle.
    m_progressBlock->setVisible(!m_flow->isProcessing());
}

QString YdlSplashScreen::statusText() const {
    return m_status->text();
}
QString YdlSplashScreen::counterText() const {
    return m_counter->text();
}
QString YdlSplashScreen::percentText() const {
    return m_percent->text();
}
bool YdlSplashScreen::isProgressVisible() const {
    // isHidden() looks at the block's own flag, so the answer also holds while the screen itself
    // is not shown yet; isVisible() would be false then.
    return !m_progressBlock->isHidden();
}
double YdlSplashScreen::progressBarValue() const {
    // The cast comes before the division, which would otherwise be done in integers and give 0 for
    // every value below 1000.
    return double(m_bar->value()) / kBarSteps;
}

void YdlSplashScreen::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}
