/*
 * Stacks a page over an optional bar and swaps pages under a fading snapshot. The host's stacked
 * layout runs in StackAll mode, so the new page is already visible while a picture of the old one
 * loses opacity above it. Page, bar and picture are held in guarded pointers that turn null when
 * their widget is destroyed, so the setters can test them before removing the old one.
 */
#include "ui/widgets/content_area.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStackedLayout>
#include <QVBoxLayout>

ContentArea::ContentArea(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_pageHost(new QWidget(this)) {
    setObjectName(QStringLiteral("contentArea"));
    // The leading border is painted by this widget; the page sits one pixel inside it.
    m_layout->setContentsMargins(1, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_pageHost, 1);
    auto *pageLayout = new QStackedLayout(m_pageHost);
    pageLayout->setStackingMode(QStackedLayout::StackAll);
    pageLayout->setContentsMargins(0, 0, 0, 0);
}

void ContentArea::setPage(QWidget *page, bool animate) {
    auto *pageLayout = static_cast<QStackedLayout *>(m_pageHost->layout());
    if (page && page == m_page)
        return; // the page was kept and updated in place
    // Ends a fade still running, together with its effect and animation, which are its children;
    // deleting null does nothing. Two quick page changes thus leave one picture at most.
    delete m_fade;
    if (m_page && animate && m_pageHost->isVisible()) {
        auto *fade = new QLabel(m_pageHost);
        // The picture must be taken before the old page leaves the layout below.
        fade->setPixmap(m_page->grab());
        fade->setGeometry(m_page->geometry());
        fade->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *effect = new QGraphicsOpacityEffect(fade);
        fade->setGraphicsEffect(effect);
        auto *animation = new QPropertyAnimation(effect, "opacity", fade);
        animation->setDuration(kCrossFadeMillis);
        animation->setStartValue(1.0);
        animation->setEndValue(0.0);
        connect(animation, &QPropertyAnimation::finished, fade, &QObject::deleteLater);
        m_fade = fade;
        animation->start();
    }
    if (m_page) {
        pageLayout->removeWidget(m_page);
        // Deferred deletion, because a signal from this very page may have led to the change.
        m_page->deleteLater();
    }
    m_page = page;
    if (page) {
        pageLayout->addWidget(page);
        pageLayout->setCurrentWidget(page);
        page->show();
    }
    // Comes last, because setCurrentWidget() has just raised the new page above the picture.
    if (m_fade) {
        m_fade->show();
        m_fade->raise();
    }
}

void ContentArea::setBottomBar(QWidget *bar) {
    if (m_bottomBar == bar)
        return;
    if (m_bottomBar) {
        m_layout->removeWidget(m_bottomBar);
        m_bottomBar->deleteLater();
    }
    m_bottomBar = bar;
    if (bar)
        m_layout->addWidget(bar);
}

void ContentArea::setBorderColor(const QColor &color) {
    m_border = color;
    update();
}

void ContentArea::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setPen(m_border);
    // In a right-to-left layout an 800-pixel wide area draws the line at x = 799.
    const int x = layoutDirection() == Qt::RightToLeft ? width() - 1 : 0;
    p.drawLine(x, 0, x, height());
}
