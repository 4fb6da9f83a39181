/*
 * Builds a message dialog whose footer buttons each carry a result text and an optional action. A
 * press runs the action, stores the text and accepts the dialog; QDialog's finished signal is then
 * passed on as closedWithResult. Escape and the close button reach the same signal without storing
 * a text. Buttons are added after construction, and the colours are chosen from the palette at
 * each paint.
 */
#include "ui/widgets/dialogs/content_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kPadding = 24;
constexpr int kMinWidth = 320;
} // namespace

ContentDialog::ContentDialog(const QString &title, const QString &content, QWidget *parent)
    : QDialog(parent)
    , m_title(new QLabel(title, this))
    , m_content(new QLabel(content, this))
    , m_footer(new QWidget(this))
    , m_buttonRow(new QHBoxLayout(m_footer)) {
    setObjectName(QStringLiteral("contentDialog"));
    setWindowTitle(title.isEmpty() ? QStringLiteral("Reelvault") : title);
    // Without a title the message itself names the dialog to screen readers.
    setAccessibleName(title.isEmpty() ? content : title);
    setAccessibleDescription(content);
    setMinimumWidth(kMinWidth);
    // At the full 368 pixels the text gets 320, after 24 of padding on either side.
    setMaximumWidth(kMaxWidth);
    setSizeGripEnabled(false);

    m_title->setObjectName(QStringLiteral("contentDialogTitle"));
    m_title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 600;"));
    // Plain text, so that characters such as < in a title show as they are.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setVisible(!title.isEmpty());
    m_content->setObjectName(QStringLiteral("contentDialogContent"));
    m_content->setTextFormat(Qt::PlainText);
    m_content->setWordWrap(true);
    m_content->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    body->setSpacing(12);
    body->addWidget(m_title);
    body->addWidget(m_content);
    body->addStretch(1);

    m_footer->setObjectName(QStringLiteral("dialogFooter"));
    m_buttonRow->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    m_buttonRow->setSpacing(8);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    layout->addWidget(m_footer);

    // Tied to finished rather than accepted, so a dismissal is reported too; the text is read when
    // the signal fires.
    connect(this, &QDialog::finished, this, [this] { Q_EMIT closedWithResult(m_resultText); });
}

QPushButton *ContentDialog::addButton(const QString &text, bool filled, const QString &resultText,
                                      std::function<void()> onPressed) {
    auto *button = new QPushButton(text, m_footer);
    button->setAccessibleName(text);
    if (filled) {
        button->setProperty("accent", true);
        button->setDefault(true);
        button->setAutoDefault(true);
    } else {
        button->setAutoDefault(false);
    }
    m_buttons.append(button);
    // Equal stretch factors let uncentred buttons share the footer's width; with factor 0 they
    // keep their own size.
    m_buttonRow->addWidget(button, m_centered ? 0 : 1);
    connect(button, &QPushButton::clicked, this,
            [this, resultText, onPressed = std::move(onPressed)] {
                // The action runs first: a confirmation is carried out before the dialog goes.
                if (onPressed)
                    onPressed();
                // Must be stored before accept(), which emits finished and so closedWithResult at
                // once.
                m_resultText = resultText;
                accept();
            });
    if (filled)
        button->setFocus();
    return button;
}

void ContentDialog::setCentered(bool centered) {
    m_centered = centered;
    m_content->setAlignment(centered ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    // With an alignment set the row shrinks to its size hint and sits in the middle; without one
    // it fills the footer.
    m_buttonRow->setAlignment(centered ? Qt::AlignHCenter : Qt::Alignment());
    // Reaches the buttons present now, so call this after the last addButton() for the 120-pixel
    // minimum to apply to them.
    for (QPushButton *button : std::as_const(m_buttons)) {
        m_buttonRow->setStretchFactor(button, centered ? 0 : 1);
        button->setMinimumWidth(centered ? 120 : 0);
    }
}

QString ContentDialog::titleText() const {
    return m_title->text();
}
QString ContentDialog::contentText() const {
    return m_content->text();
}

QPushButton *ContentDialog::button(const QString &text) const {
    // When two buttons share a text, the one added first is returned.
    for (QPushButton *button : m_buttons)
        if (button->text() == text)
            return button;
    return nullptr;
}

void ContentDialog::openModeless() {
    // The object goes away after closing, so callers should take the outcome from closedWithResult
    // instead of asking the dialog later.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    open();
}

bool ContentDialog::isDark() const {
    // Lightness runs from 0 to 255: a window colour of #202020 gives 32 and counts as dark, white
    // gives 255 and does not.
    return palette().color(QPalette::Window).lightness() < 128;
}

void ContentDialog::paintEvent(QPaintEvent *) {
    // The Fluent content dialog: a layer-coloured body over a slightly darker footer band.
    const bool dark = isDark();
    QPainter p(this);
    p.fillRect(rect(), dark ? QColor(0x2B, 0x2B, 0x2B) : QColor(Qt::white));
    // The footer is a direct child, so its geometry is already in this widget's coordinates.
    const QRect footer = m_footer->geometry();
    p.fillRect(footer, dark ? QColor(0x20, 0x20, 0x20) : QColor(0xF3, 0xF3, 0xF3));
    p.setPen(dark ? QColor(0xFF, 0xFF, 0xFF, 0x15) : QColor(0, 0, 0, 0x0F));
    p.drawLine(footer.topLeft(), footer.topRight());
}
