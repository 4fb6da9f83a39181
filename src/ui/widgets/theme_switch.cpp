/*
 * Paints a rounded frame with two buttons and keeps them in step with the theme's mode. refresh()
 * reads the mode, colours and texts from the theme and the localization and pushes them into the
 * halves, which only store and paint them. A click runs the other way, through the tap handlers
 * into the theme; these do not call refresh() themselves, so the highlight follows at the next
 * refresh().
 */
#include "ui/widgets/theme_switch.h"

#include "ui/widgets/choice_button_accessible.h"

#include "core/files/platform.h"
#include "core/l10n/localization_service.h"
#include "ui/widgets/colored_icon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kRadius = 9;
constexpr int kIconSize = 20;
} // namespace

ThemeSwitchHalf::ThemeSwitchHalf(QString icon, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(std::move(icon)) {
    ChoiceButtonAccessible::registerClass("ThemeSwitchHalf");
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(36);
    // Exposed as one of two exclusive choices so that a screen reader says which is selected.
    setCheckable(true);
    // Exclusivity works among buttons with the same parent, so both halves have to be children of
    // one switch.
    setAutoExclusive(true);
}

void ThemeSwitchHalf::setColors(const QColor &background, const QColor &content) {
    m_background = background;
    m_content = content;
    update();
}

void ThemeSwitchHalf::setSelected(bool selected) {
    m_selected = selected;
    // In the system mode neither half is checked.
    setChoiceChecked(this, selected);
    update();
}

void ThemeSwitchHalf::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kRadius - 2, kRadius - 2);
    p.fillPath(path, m_background);
    // The button paints itself entirely, so keyboard focus shows only through this outline.
    if (hasFocus()) {
        p.setPen(QPen(m_content, 1.5));
        p.drawPath(path);
    }
    QFont f = font();
    f.setPixelSize(14);
    f.setWeight(QFont::Normal);
    p.setFont(f);
    const QFontMetrics fm(f);
    const int textWidth = fm.horizontalAdvance(text());
    const int total = kIconSize + 6 + textWidth;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Centres icon, gap and text as one block. With a width of 100 and a text of 40, the total is
    // 66 and x0 is 17: left to right the icon starts at 17 and the text at 43; right to left the
    // text starts at 17 and the icon at 63. Content wider than the button starts at 0 instead of a
    // negative position.
    const int x0 = qMax(0, (width() - total) / 2);
    const int iconX = rtl ? width() - x0 - kIconSize : x0;
    p.drawPixmap(iconX, (height() - kIconSize) / 2,
                 tintedPixmap(m_icon, QSize(kIconSize, kIconSize), m_content, devicePixelRatioF()));
    p.setPen(m_content);
    const QRect textRect =
        rtl ? QRect(x0, 0, textWidth, height()) : QRect(x0 + kIconSize + 6, 0, textWidth, height());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text());
}

ThemeSwitch::ThemeSwitch(AppTheme *theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(theme)
    , m_light(new ThemeSwitchHalf(QStringLiteral("assets/svg/ic_sun.svg"), this))
    , m_dark(new ThemeSwitchHalf(QStringLiteral("assets/svg/ic_moon.svg"), this)) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(16);
    // Equal stretch shares what margins and spacing leave: a width of 224 gives (224 - 8 - 16) / 2
    // = 100 for each half.
    layout->addWidget(m_light, 1);
    layout->addWidget(m_dark, 1);
    connect(m_light, &QAbstractButton::clicked, this, &ThemeSwitch::onLightTapped);
    connect(m_dark, &QAbstractButton::clicked, this, &ThemeSwitch::onDarkTapped);
    refresh();
}

void ThemeSwitch::refresh() {
    if (!m_theme)
        return;
    const ThemeData theme = m_theme->currentTheme(this);
    const AppColor &c = theme.appColor;
    const ThemeMode mode = m_theme->mode();
    const auto paint = [&](ThemeSwitchHalf *half, bool selected) {
        half->setSelected(selected);
        half->setColors(selected ? c.surfaceSelected : c.surface,
                        selected ? c.textPrimary : c.textSecondary);
    };
    // In the system mode both comparisons are false, so both halves get the unselected colours.
    paint(m_light, mode == ThemeMode::light);
    paint(m_dark, mode == ThemeMode::dark);
    m_light->setText(l10n().light());
    m_dark->setText(l10n().dark());
    update();
}

void ThemeSwitch::onLightTapped() {
    // Testing for the opposite mode, not just for "already light", is what makes a tap do nothing
    // in the system mode.
    if (!m_theme || m_theme->mode() != ThemeMode::dark)
        return;
    m_theme->setMode(ThemeMode::light);
    if (platform::kIsWindowEffectsSupported())
        m_theme->setEffect(WindowEffect::disabled, this);
}

void ThemeSwitch::onDarkTapped() {
    if (!m_theme || m_theme->mode() != ThemeMode::light)
        return;
    m_theme->setMode(ThemeMode::dark);
    if (platform::kIsWindowEffectsSupported())
        m_theme->setEffect(WindowEffect::disabled, this);
}

void ThemeSwitch::paintEvent(QPaintEvent *) {
    if (!m_theme)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    // The frame has the same colour as an unselected half, so only the selected one stands out
    // from it.
    p.fillPath(path, m_theme->currentTheme(this).appColor.surface);
}

void ThemeSwitch::changeEvent(QEvent *event) {
    // The halves hold copies of their texts, so a new language shows only once they are set again.
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QWidget::changeEvent(event);
}
