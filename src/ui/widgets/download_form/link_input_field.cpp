/*
 * Joins a bare line edit, a paste button and a format button in one frame that paints their common
 * box. Text entering the line edit passes the validator, which strips blanks. The paste key, a
 * drop and the paste button first ask handOnSeveralLinks; text with more than one link leaves
 * through severalLinksPasted and the field is not touched. The event filter on the line edit
 * serves both that interception and the repaint of the focus underline. setDark refreshes style
 * sheets, icon and painting together, because each holds or reads the theme's colours separately.
 */
#include "ui/widgets/download_form/link_input_field.h"

#include "core/download/link_batch.h"
#include "core/l10n/localization_service.h"
#include "core/util/input_filters.h"
#include "core/util/validate_link.h"
#include "ui/theme/app_colors.h"
#include "ui/widgets/colored_icon.h"
#include "ui/widgets/download_form/button_format_download.h"
#include "ui/widgets/download_form/flyout_popup.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {
constexpr int kHeight = 40;
constexpr int kRadius = 6;
constexpr int kIcon = 16;
} // namespace

// Rewrites the input in place instead of refusing it. Answering Acceptable matters beyond the text
// itself: QLineEdit holds back returnPressed, and with it submitted, while its validator gives any
// other answer.
QValidator::State NoSpacesFormatter::validate(QString &input, int &pos) const {
    const inputfilters::FilteredText filtered = inputfilters::filterLink(input);
    input = filtered.text;
    pos = filtered.caret;
    return Acceptable;
}

LinkInputField::LinkInputField(ButtonFormatDownload *formatButton, QWidget *parent)
    : QFrame(parent)
    , m_edit(new QLineEdit(this))
    , m_paste(new QToolButton(this))
    , m_format(formatButton) {
    setObjectName(QStringLiteral("linkInputField"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Focus given to the frame lands in the line edit, so callers can treat the whole box as one
    // field.
    setFocusProxy(m_edit);

    m_edit->setObjectName(QStringLiteral("linkEdit"));
    m_edit->setFrame(false);
    // setValidator does not take ownership; the parent argument is what ties the filter's lifetime
    // to the line edit.
    m_edit->setValidator(new NoSpacesFormatter(m_edit));
    m_edit->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase |
                                Qt::ImhNoPredictiveText);
    // Key, drop and focus events go to the line edit, so the frame learns of them only through
    // this filter.
    m_edit->installEventFilter(this);
    m_paste->setObjectName(QStringLiteral("pasteButton"));
    m_paste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_paste->setAutoRaise(true);
    m_paste->setCursor(Qt::PointingHandCursor);
    m_paste->setFocusPolicy(Qt::StrongFocus);
    m_paste->setIconSize(QSize(kIcon, kIcon));
    m_format->setParent(this);

    auto *layout = new QHBoxLayout(this);
    // updateMargins writes through m_layout, so the member has to be set before the call below.
    m_layout = layout;
    updateMargins();
    layout->setSpacing(4);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_paste);
    layout->addWidget(m_format);

    connect(m_edit, &QLineEdit::textChanged, this, &LinkInputField::textChanged);
    connect(m_edit, &QLineEdit::returnPressed, this, &LinkInputField::submitted);
    connect(m_paste, &QToolButton::clicked, this, &LinkInputField::pasteFromClipboard);
    // Both calls write to the line edit and the buttons, so they come after all three are in
    // place.
    retranslate();
    setDark(formstyle::isDarkPalette());
}

QString LinkInputField::text() const {
    return m_edit->text();
}

void LinkInputField::setText(const QString &text) {
    // Writing back an equal text would move the caret to the end and clear the undo history. The
    // test also ends the round trip when a listener of textChanged sets the same text again.
    if (m_edit->text() != text)
        m_edit->setText(text);
}

bool LinkInputField::handOnSeveralLinks(const QString &text) {
    if (!link_batch::holdsSeveralLinks(text))
        return false;
    Q_EMIT severalLinksPasted(text);
    return true;
}

void LinkInputField::pasteFromClipboard() {
    // The raw clipboard text is tested before filtering: once filterLink has removed the breaks,
    // two links would read as one.
    if (handOnSeveralLinks(QApplication::clipboard()->text()))
        return;
    // The link box drops blanks anyway; a link copied with a line break after it is still one.
    const QString copied = inputfilters::filterLink(QApplication::clipboard()->text()).text;
    setText(validateUrl(copied) ? copied : QString());
}

void LinkInputField::setDark(bool dark) {
    // applyColors and paintEvent both read m_dark, so it changes first.
    m_dark = dark;
    m_format->setDark(dark);
    applyColors();
    update();
}

void LinkInputField::retranslate() {
    const AppLocalizations &texts = l10n();
    m_edit->setPlaceholderText(texts.placeHolderDownload());
    // The placeholder disappears once text is entered; the accessible name keeps describing the
    // field to a screen reader.
    m_edit->setAccessibleName(texts.placeHolderDownload());
    m_paste->setText(texts.paste());
    m_paste->setAccessibleName(texts.paste());
    m_paste->setToolTip(texts.paste());
}

void LinkInputField::applyColors() {
    const formstyle::Colors c = formstyle::colorsFor(m_dark);
    // The frame draws the box; the line edit inside is bare text on it.
    m_edit->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; border: none;"
                       " padding: 0; color: %1; selection-background-color: %2; }")
            .arg(c.text.name(QColor::HexArgb), QColor::fromRgba(appcolors::kAccent).name()));
    // The placeholder has a palette role of its own, so it can be dimmer than the text. The
    // palette is copied and one role changed, which leaves the others as they were.
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::PlaceholderText, c.placeholder);
    m_edit->setPalette(palette);
    m_paste->setStyleSheet(
        QStringLiteral("QToolButton { color: %1; background: transparent; border: none;"
                       " border-radius: 4px; padding: 4px 8px; font-size: 13px; }"
                       " QToolButton:hover { background: %2; }"
                       " QToolButton:pressed { background: %3; }"
                       " QToolButton:focus { border: 2px solid %4; }")
            .arg(c.text.name(QColor::HexArgb), c.hover.name(QColor::HexArgb),
                 c.hover.darker(150).name(QColor::HexArgb),
                 QColor::fromRgba(appcolors::kAccent).name()));
    // The colour is baked into the pixmap, so the icon is made anew each time the theme is
    // applied.
    m_paste->setIcon(QIcon(tintedPixmap(QStringLiteral("assets/svg/ic_paste.svg"),
                                        QSize(kIcon, kIcon), c.text, devicePixelRatioF())));
}

void LinkInputField::paintEvent(QPaintEvent *) {
    const formstyle::Colors c = formstyle::colorsFor(m_dark);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(r, kRadius, kRadius);
    p.fillPath(path, c.surface);
    p.setPen(QPen(c.border, 1));
    p.drawPath(path);
    // The accent underline marks where typing goes, as a focused text box shows it.
    if (m_edit->hasFocus()) {
        // The clip makes the underline follow the rounded bottom corners, and restore lifts it
        // again. At height 40, r.bottom() is 39.5: the bar is filled from 37.5 to 40 and cut off
        // at 39.5.
        p.save();
        p.setClipPath(path);
        p.fillRect(QRectF(r.left(), r.bottom() - 2, r.width(), 2.5),
                   QColor::fromRgba(appcolors::kAccent));
        p.restore();
    }
}

void LinkInputField::updateMargins() {
    // Layout margins are not mirrored: the room before the text is on the leading side.
    if (layoutDirection() == Qt::RightToLeft)
        m_layout->setContentsMargins(0, 0, 12, 0);
    else
        m_layout->setContentsMargins(12, 0, 0, 0);
}

void LinkInputField::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LayoutDirectionChange)
        updateMargins();
    QFrame::changeEvent(event);
}

// Returning true swallows the event, so the line edit never inserts the text. A single link falls
// through to the normal handling and is filtered by the validator there.
bool LinkInputField::eventFilter(QObject *watched, QEvent *event) {
    // Several links pasted or dropped into the box would run together once blanks are dropped:
    // they go to the import dialog instead.
    if (watched == m_edit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste) &&
        handOnSeveralLinks(QApplication::clipboard()->text()))
        return true;
    if (watched == m_edit && event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QMimeData *data = drop->mimeData();
        QString text = data->text();
        // A URL list takes precedence over the plain text. One URL per line keeps them apart for
        // the test: two dropped URLs become two lines.
        if (data->hasUrls()) {
            QStringList links;
            for (const QUrl &url : data->urls())
                links.append(url.toString());
            text = links.join(QLatin1Char('\n'));
        }
        if (handOnSeveralLinks(text)) {
            drop->acceptProposedAction();
            return true;
        }
    }
    // The frame draws the underline but is not repainted merely because its child gains or loses
    // focus. update() only schedules the painting, so hasFocus() is current by the time paintEvent
    // asks. The event still goes on to the line edit.
    if (watched == m_edit &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QFrame::eventFilter(watched, event);
}
