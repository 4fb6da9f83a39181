#include "ui/widgets/download_form/content_dialog_error_path.h"

#include "core/l10n/localization_service.h"
#include "ui/widgets/download_form/flyout_popup.h"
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

QPixmap scaledAsset(const QString &path, int side, qreal dpr) {
    QPixmap pixmap = QPixmap(path).scaled(QSize(side, side) * dpr, Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}
} // namespace

ContentDialogErrorPath::ContentDialogErrorPath(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_dark(formstyle::isDarkPalette())
    , m_title(new QLabel(this))
    , m_headline(new QLabel(this))
    , m_detail(new QLabel(this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
    , m_close(new QToolButton(this)) {
    setObjectName(QStringLiteral("contentDialogErrorPath"));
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
    m_detail->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;")
                                .arg(colors.placeholder.name(QColor::HexArgb)));
    auto *body = new QVBoxLayout;
    body->setContentsMargins(32, 16, 32, 24);
    body->setSpacing(8);
    body->addWidget(picture);
    body->addSpacing(8);
    body->addWidget(m_headline);
    body->addWidget(m_detail);

    // Footer: the filled OK button on a slightly different surface.
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setProperty("accent", true);
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    m_ok->setMinimumWidth(120);
    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("dialogFooter"));
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(24, 16, 24, 16);
    footerLayout->addStretch();
    footerLayout->addWidget(m_ok);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addLayout(titleBar);
    layout->addLayout(body, 1);
    layout->addWidget(footer);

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

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_close, &QToolButton::clicked, this, &QDialog::reject);
    m_ok->setFocus();
}

ContentDialogErrorPath *ContentDialogErrorPath::showError(QWidget *parent) {
    auto *dialog = new ContentDialogErrorPath(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->open();
    return dialog;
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
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    p.fillPath(path, colors.surface);
    p.setPen(QPen(colors.border, 1));
    p.drawPath(path);
}
