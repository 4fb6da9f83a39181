/*
 * Builds a frameless error dialog that starts with a general message and can be told the specifics
 * later. The constructor creates all the widgets but hides the reason, the link and the details
 * button; setFailure fills and shows them and stores the failure. The details dialog is created
 * from that stored failure when its button is clicked. The longer showError opens the dialog first
 * and then calls setFailure, so setFailure has to fit the size anew. As the window has no native
 * frame, paintEvent draws its surface and border.
 */
#include "ui/widgets/download_form/content_dialog_error_path.h"

#include "core/l10n/localization_service.h"
#include "ui/widgets/dialogs/failure_details_dialog.h"
#include "ui/widgets/download_form/flyout_popup.h"
#include "ui/widgets/file_item/job_texts.h"
#include "ui/widgets/update_dialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kLogo = 20;
constexpr int kPicture = 72;
constexpr int kRadius = 8;

// Scales to device pixels and then marks the pixmap with the ratio, so it stays sharp at its
// logical size: side 20 at ratio 2 gives 40 pixels, drawn as 20. The aspect ratio is kept, so a
// picture that is not square comes out smaller on one side.
QPixmap scaledAsset(const QString &path, int side, qreal dpr) {
    QPixmap pixmap = QPixmap(path).scaled(QSize(side, side) * dpr, Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}
} // namespace

// The theme is read once into m_dark. The style sheets built here and the later paintEvent both
// use it, so text and surface stay matched for as long as the dialog is open.
ContentDialogErrorPath::ContentDialogErrorPath(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_dark(formstyle::isDarkPalette())
    , m_title(new QLabel(this))
    , m_headline(new QLabel(this))
    , m_detail(new QLabel(this))
    , m_link(new QLabel(this))
    , m_reason(new QLabel(this))
    , m_details(new QPushButton(this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
    , m_close(new QToolButton(this)) {
    setObjectName(QStringLiteral("contentDialogErrorPath"));
    // Leaves the corners outside the rounded path of paintEvent see-through; otherwise they would
    // show as filled squares.
    setAttribute(Qt::WA_TranslucentBackground);
    setMaximumSize(kMaxWidth, kMaxHeight);
    setMinimumWidth(360);
    const AppLocalizations &texts = l10n();
    const formstyle::Colors colors = formstyle::colorsFor(m_dark);
    const qreal dpr = devicePixelRatioF();

    // Title bar: logo, "Reelvault Downloader - ERROR", close.
    auto *logo = new QLabel(this);
    logo->setPixmap(scaledAsset(QStringLiteral(":/assets/images/logo.png"), kLogo, dpr));
    logo->setAccessibleName(QCoreApplication::translate("Accessibility", "Reelvault logo"));
    m_title->setText(QStringLiteral("Reelvault Downloader - ") + texts.error().toUpper());
    m_title->setTextFormat(Qt::PlainText);
    m_title->setStyleSheet(QStringLiteral("font-size: 12px;"));
    setWindowTitle(m_title->text());
    // This name, like the dialog's own and dialogFooter, is a selector in the style sheet below,
    // so the two must change together.
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_close->setText(QStringLiteral("✕"));
    m_close->setAutoRaise(true);
    m_close->setAccessibleName(QCoreApplication::translate("Accessibility", "Close"));
    m_close->setToolTip(QCoreApplication::translate("Accessibility", "Close"));
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setFocusPolicy(Qt::StrongFocus);
    auto *titleBar = new QHBoxLayout;
    titleBar->setContentsMargins(14, 10, 8, 6);
    titleBar->setSpacing(8);
    titleBar->addWidget(logo);
    // The stretch gives the title all the spare width and so holds the close button at the
    // trailing edge.
    titleBar->addWidget(m_title, 1);
    titleBar->addWidget(m_close);

    // Body: the picture, the headline, the detail.
    auto *picture = new QLabel(this);
    picture->setPixmap(scaledAsset(QStringLiteral(":/assets/images/bx_error.png"), kPicture, dpr));
    picture->setAlignment(Qt::AlignCenter);
    picture->setAccessibleName(texts.error());
    m_headline->setText(capitalizeFirst(texts.anErrorHasOccurred()));
    m_headline->setTextFormat(Qt::PlainText);
    m_headline->setAlignment(Qt::AlignCenter);
    m_headline->setWordWrap(true);
    m_headline->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700;"));
    m_detail->setText(capitalizeFirst(texts.cantResloveMediaSource()));
    m_detail->setTextFormat(Qt::PlainText);
    m_detail->setAlignment(Qt::AlignCenter);
    m_detail->setWordWrap(true);
    // HexArgb writes the alpha as well, which the plain name() would drop. A widget's own style
    // sheet wins over an inherited one, so this colour holds against the QLabel rule set on the
    // dialog.
    m_detail->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;")
                                .arg(colors.placeholder.name(QColor::HexArgb)));
    // The link and the reason, once told.
    m_link->setObjectName(QStringLiteral("failedLink"));
    // A label guesses the format by default; plain text keeps characters such as < and & in a link
    // as they stand.
    m_link->setTextFormat(Qt::PlainText);
    m_link->setAlignment(Qt::AlignCenter);
    m_link->setWordWrap(true);
    // A link reads left to right in every language.
    m_link->setLayoutDirection(Qt::LeftToRight);
    m_link->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_link->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;")
                              .arg(colors.placeholder.name(QColor::HexArgb)));
    // A hidden label takes no room in the layout, so the dialog stays compact until setFailure
    // shows it.
    m_link->hide();
    m_reason->setObjectName(QStringLiteral("failureReason"));
    m_reason->setTextFormat(Qt::PlainText);
    m_reason->setAlignment(Qt::AlignCenter);
    m_reason->setWordWrap(true);
    m_reason->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 600;"));
    m_reason->hide();
    auto *body = new QVBoxLayout;
    body->setContentsMargins(32, 16, 32, 24);
    body->setSpacing(8);
    body->addWidget(picture);
    body->addSpacing(8);
    body->addWidget(m_headline);
    body->addWidget(m_detail);
    body->addWidget(m_reason);
    body->addWidget(m_link);

    // Footer: the filled OK button on a slightly different surface.
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setProperty("accent", true);
    // Enter presses OK while the focus is on a widget that does not use the key itself.
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    m_ok->setMinimumWidth(120);
    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("dialogFooter"));
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 16, 24, 16);
    m_details->setObjectName(QStringLiteral("showDetailsButton"));
    m_details->setText(JobTexts::showDetails());
    m_details->setAccessibleName(JobTexts::showDetails());
    // Push buttons in a dialog are auto-default unless told otherwise; with the focus here, Enter
    // would then open the details instead of pressing OK.
    m_details->setAutoDefault(false);
    m_details->hide();
    footerLayout->addWidget(m_details);
    footerLayout->addStretch();
    footerLayout->addWidget(m_ok);

    auto *layout = new QVBoxLayout(this);
    // One pixel stays free for the border that paintEvent draws, which the footer's background
    // would otherwise cover.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addLayout(titleBar);
    layout->addLayout(body, 1);
    layout->addWidget(footer);

    // The first arg call fills %1 to %3 in one pass, and the second puts the number into both
    // places of %4. The footer lies one pixel inside the border, so its radius is 7 against the
    // outer 8 and the curves run in parallel.
    setStyleSheet(
        QStringLiteral("#contentDialogErrorPath QLabel { color: %1; background: transparent; }"
                       " #closeButton { color: %1; border: none; border-radius: 4px;"
                       " padding: 2px 8px; background: transparent; }"
                       " #closeButton:hover { background: %2; }"
                       " #dialogFooter { background: %3; border-bottom-left-radius: %4px;"
                       " border-bottom-right-radius: %4px; }")
            .arg(colors.text.name(QColor::HexArgb), colors.hover.name(QColor::HexArgb),
                 (m_dark ? QColor::fromRgba(0xFF202329) : QColor::fromRgba(0xFFF3F3F3))
                     .name(QColor::HexArgb))
            .arg(kRadius - 1));

    // The members are read at the time of the click, so the details belong to the latest
    // setFailure. The new dialog is a child of this one and cannot outlive it.
    connect(m_details, &QPushButton::clicked, this, [this] {
        auto *details = new FailureDetailsDialog(m_failedLink, QString(), m_why, this);
        details->setAttribute(Qt::WA_DeleteOnClose);
        details->setWindowModality(Qt::WindowModal);
        details->open();
    });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    // With the focus on OK from the start, Space closes the dialog as well as Enter.
    m_ok->setFocus();
}

// The returned pointer is good only until the dialog closes; a caller that keeps it longer needs a
// guarded pointer such as QPointer.
ContentDialogErrorPath *ContentDialogErrorPath::showError(QWidget *parent) {
    auto *dialog = new ContentDialogErrorPath(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->open();
    return dialog;
}

ContentDialogErrorPath *
ContentDialogErrorPath::showError(QWidget *parent, const QString &link,
                                  const failure_reason::FailureDetail &why) {
    // open() returns at once, so the specifics are filled in within the same call.
    ContentDialogErrorPath *dialog = showError(parent);
    dialog->setFailure(link, why);
    return dialog;
}

void ContentDialogErrorPath::setFailure(const QString &link,
                                        const failure_reason::FailureDetail &why) {
    m_failedLink = link;
    m_why = why;
    m_reason->setText(JobTexts::explanation(why.reason));
    m_reason->show();
    m_link->setText(link);
    // Without a link the label stays hidden and leaves no blank row.
    m_link->setVisible(!link.isEmpty());
    m_details->show();
    // Gives screen readers the general message and the reason together, as the description of the
    // dialog itself.
    setAccessibleDescription(m_detail->text() + QLatin1Char(' ') + m_reason->text());
    // The labels just shown need more height; the dialog grows for them up to the maximum set in
    // the constructor.
    adjustSize();
}

QString ContentDialogErrorPath::reasonText() const {
    // isVisibleTo asks whether the label would show along with the dialog, so the answer is right
    // even before the dialog itself is on screen; isVisible would be false until then.
    return m_reason->isVisibleTo(this) ? m_reason->text() : QString();
}

// Empty until setFailure has run, and also when it was given an empty link.
QString ContentDialogErrorPath::linkText() const {
    return m_link->text();
}

QString ContentDialogErrorPath::titleText() const {
    return m_title->text();
}
QString ContentDialogErrorPath::headlineText() const {
    return m_headline->text();
}
QString ContentDialogErrorPath::detailText() const {
    return m_detail->text();
}

void ContentDialogErrorPath::paintEvent(QPaintEvent *) {
    const formstyle::Colors colors = formstyle::colorsFor(m_dark);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset keeps the one-pixel border sharp and wholly inside the window.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    p.fillPath(path, colors.surface);
    p.setPen(QPen(colors.border, 1));
    p.drawPath(path);
}
