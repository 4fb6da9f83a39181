/*
 * Lays out a failure from top to bottom: item title, explanation, advice, raw tool output, buttons
 * and a status line. The constructor turns the failure reason into text once, and detailsText()
 * later reads the same labels back, so the copied text matches what is shown. The update button
 * exists only after offerUpdate(). Pressing it just emits a signal: whoever receives it does the
 * work and reports back through setUpdateStatus(), while the dialog stays open.
 */
#include "ui/widgets/dialogs/failure_details_dialog.h"

#include "ui/widgets/file_item/job_texts.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QLabel *heading(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    QFont f = label->font();
    f.setWeight(QFont::DemiBold);
    label->setFont(f);
    return label;
}
} // namespace

FailureDetailsDialog::FailureDetailsDialog(const QString &title, const QString &errorText,
                                           const failure_reason::FailureDetail &detail,
                                           QWidget *parent)
    : QDialog(parent)
    , m_itemTitle(title) {
    setObjectName(QStringLiteral("failureDetailsDialog"));
    setWindowTitle(JobTexts::detailsTitle());
    setAccessibleName(JobTexts::detailsTitle());
    setMinimumWidth(460);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(8);

    auto *top = heading(JobTexts::detailsTitle(), this);
    top->setObjectName(QStringLiteral("detailsTitle"));
    // A style sheet, not setFont(): the application's style sheet would override the size.
    top->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 600;"));
    layout->addWidget(top);
    if (!title.isEmpty()) {
        auto *item = new QLabel(title, this);
        // Plain text, so a title that contains markup characters is shown literally.
        item->setTextFormat(Qt::PlainText);
        item->setWordWrap(true);
        item->setObjectName(QStringLiteral("itemTitle"));
        layout->addWidget(item);
    }

    m_explanation = new QLabel(JobTexts::explanation(detail.reason), this);
    m_explanation->setObjectName(QStringLiteral("explanation"));
    m_explanation->setWordWrap(true);
    m_explanation->setTextFormat(Qt::PlainText);
    QFont strong = m_explanation->font();
    strong.setWeight(QFont::DemiBold);
    m_explanation->setFont(strong);
    m_explanation->setStyleSheet(QStringLiteral("color: #e5484d;"));
    layout->addSpacing(6);
    layout->addWidget(m_explanation);

    layout->addSpacing(6);
    layout->addWidget(heading(JobTexts::whatToDo(), this));
    m_advice = new QLabel(JobTexts::advice(detail.reason), this);
    m_advice->setObjectName(QStringLiteral("advice"));
    m_advice->setWordWrap(true);
    m_advice->setTextFormat(Qt::PlainText);
    layout->addWidget(m_advice);

    layout->addSpacing(6);
    auto *outputHeading = heading(JobTexts::toolOutput(), this);
    layout->addWidget(outputHeading);
    m_output = new QPlainTextEdit(this);
    m_output->setObjectName(QStringLiteral("toolOutput"));
    m_output->setReadOnly(true);
    m_output->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The tool's words are left to right whatever the interface language.
    m_output->setLayoutDirection(Qt::LeftToRight);
    m_output->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The stored error comes first and the tool's output follows after a blank line. When both are
    // the same text it appears once, and when both are empty a placeholder sentence is shown.
    QStringList raw;
    if (!errorText.isEmpty())
        raw << errorText;
    if (!detail.output.isEmpty() && detail.output != errorText)
        raw << detail.output;
    m_output->setPlainText(raw.isEmpty() ? JobTexts::noToolOutput()
                                         : raw.join(QStringLiteral("\n\n")));
    m_output->setAccessibleName(JobTexts::toolOutput());
    m_output->setTabChangesFocus(true);
    m_output->setMinimumHeight(120);
    outputHeading->setBuddy(m_output);
    layout->addWidget(m_output, 1);

    auto *buttons = new QHBoxLayout;
    // Kept so that offerUpdate() can insert its button into this row later.
    m_buttons = buttons;
    buttons->addStretch();
    m_copy = new QPushButton(JobTexts::copy(), this);
    m_copy->setObjectName(QStringLiteral("copyDetails"));
    m_copy->setAccessibleName(JobTexts::copy());
    m_close = new QPushButton(JobTexts::close(), this);
    m_close->setObjectName(QStringLiteral("closeDetails"));
    m_close->setAccessibleName(JobTexts::close());
    m_close->setDefault(true);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_close);
    layout->addLayout(buttons);
    m_updateStatus = new QLabel(this);
    m_updateStatus->setObjectName(QStringLiteral("updateStatus"));
    m_updateStatus->setWordWrap(true);
    m_updateStatus->setTextFormat(Qt::PlainText);
    // Hidden until setUpdateStatus() brings a text, so it takes no room in the layout.
    m_updateStatus->hide();
    layout->addWidget(m_updateStatus);

    connect(m_copy, &QPushButton::clicked, this, [this] {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(detailsText());
        // Says on the button that it worked, then goes back to its name.
        m_copy->setText(JobTexts::copied());
        // The button is the timer's context object, so closing the dialog within the 1.5 seconds
        // cancels the call instead of touching a deleted button.
        QTimer::singleShot(1500, m_copy, [button = m_copy] { button->setText(JobTexts::copy()); });
    });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(m_output, m_copy);
    setTabOrder(m_copy, m_close);
    // Focus starts on the default button, so Enter closes the dialog straight away.
    m_close->setFocus();
}

// The dialog does not consult this itself: the code that opens it can use the answer to decide
// whether to call offerUpdate().
bool FailureDetailsDialog::pointsAtStaleDownloader(FailureReason reason) {
    switch (reason) {
    case FailureReason::accessDenied:
    case FailureReason::signInRequired:
    case FailureReason::outdatedDownloader:
    case FailureReason::unsupportedLink:
        return true;
    // A reason not listed above, including one added to the enum later, gets no update offer
    // unless it is put in the list.
    default:
        return false;
    }
}

void FailureDetailsDialog::offerUpdate() {
    // A second call changes nothing, so there is one button and one connection at most.
    if (m_update)
        return;
    m_update = new QPushButton(tr("Update yt-dlp and retry"), this);
    m_update->setObjectName(QStringLiteral("updateAndRetry"));
    m_update->setAccessibleName(m_update->text());
    m_update->setToolTip(tr("Sites change often; a newer yt-dlp usually downloads again."));
    // Index 0 is the stretch, 1 the copy button and 2 the close button, so inserting at 1 puts
    // this button first, just after the stretch. Changing what the constructor adds to the row
    // changes this index.
    m_buttons->insertWidget(1, m_update);
    // Puts the new button between the output and the copy button in the Tab order too, matching
    // the order on screen.
    setTabOrder(m_output, m_update);
    setTabOrder(m_update, m_copy);
    connect(m_update, &QPushButton::clicked, this, &FailureDetailsDialog::updateAndRetryRequested);
}

void FailureDetailsDialog::setUpdateStatus(const QString &text, bool busy, bool failed) {
    m_updateStatus->setText(text);
    m_updateStatus->setAccessibleName(text);
    // An empty style sheet clears the red left by an earlier failure. An empty text hides the
    // whole line.
    m_updateStatus->setStyleSheet(failed ? QStringLiteral("color: #e5484d;") : QString());
    m_updateStatus->setVisible(!text.isEmpty());
    // The button may never have been offered. While busy it is disabled, so a second update cannot
    // be requested from here; a later call with busy false enables it for another try.
    if (m_update)
        m_update->setEnabled(!busy);
}

QString FailureDetailsDialog::explanationText() const {
    return m_explanation->text();
}

QString FailureDetailsDialog::toolOutputText() const {
    return m_output->toPlainText();
}

QString FailureDetailsDialog::detailsText() const {
    QStringList parts;
    if (!m_itemTitle.isEmpty())
        parts << m_itemTitle;
    // The empty string becomes a blank line once joined: title, explanation, advice, blank line,
    // output. Without a title the text starts at the explanation.
    parts << m_explanation->text() << m_advice->text() << QString() << m_output->toPlainText();
    return parts.join(QLatin1Char('\n'));
}
