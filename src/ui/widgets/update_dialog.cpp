/*
 * Shows the release notes in a scrolling area above a footer with two buttons, and reports what
 * the user chose through two callbacks. Pressing update first checks the download link, then opens
 * it, and goes on to the destroy callback only if opening succeeded; cancel goes there directly.
 * An unset callback is replaced by the platform's opener or by QApplication::quit(). The helper at
 * the end creates the dialog on the heap and opens it without waiting for an answer.
 */
#include "ui/widgets/update_dialog.h"

#include "core/files/platform.h"
#include "core/l10n/localization_service.h"
#include "core/util/log_categories.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kMaxWidth = 368;
constexpr int kMaxHeight = 756;
} // namespace

QString capitalizeFirst(const QString &text) {
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

UpdateAppDialog::UpdateAppDialog(const UpdateInfo &info, OpenUrl openUrl,
                                 DestroyWindow destroyWindow, QWidget *parent)
    : QDialog(parent)
    , m_info(info)
    , m_openUrl(std::move(openUrl))
    , m_destroyWindow(std::move(destroyWindow))
    , m_title(new QLabel(capitalizeFirst(l10n().update()), this))
    , m_content(new QLabel(info.releaseNotes, this))
    , m_update(new QPushButton(capitalizeFirst(l10n().update()), this))
    , m_cancel(new QPushButton(l10n().cancel(), this)) {
    setObjectName(QStringLiteral("updateAppDialog"));
    setWindowTitle(m_title->text());
    setMaximumSize(kMaxWidth, kMaxHeight);
    setMinimumWidth(320);
    m_title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 600;"));
    m_content->setWordWrap(true);
    // Release notes are shown literally: tags in them appear as text and cannot become formatting
    // or links.
    m_content->setTextFormat(Qt::PlainText);
    m_content->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_update->setProperty("accent", true);
    m_update->setDefault(true);

    auto *scroll = new QScrollArea(this);
    scroll->setWidget(m_content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(24, 24, 24, 24);
    body->setSpacing(12);
    body->addWidget(m_title);
    // The stretch gives spare height to the notes, so long ones scroll within the maximum height
    // while the footer with its buttons stays in view.
    body->addWidget(scroll, 1);
    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("dialogFooter"));
    auto *buttons = new QHBoxLayout(footer);
    buttons->setContentsMargins(24, 24, 24, 24);
    buttons->setSpacing(8);
    buttons->addWidget(m_update, 1);
    buttons->addWidget(m_cancel, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    layout->addWidget(footer);

    connect(m_update, &QPushButton::clicked, this, &UpdateAppDialog::onUpdatePressed);
    connect(m_cancel, &QPushButton::clicked, this, &UpdateAppDialog::onCancelPressed);
}

QString UpdateAppDialog::titleText() const {
    return m_title->text();
}
QString UpdateAppDialog::contentText() const {
    return m_content->text();
}

bool UpdateAppDialog::isOpenableDownloadLink(const QUrl &url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

void UpdateAppDialog::onUpdatePressed() {
    // Strict parsing makes a malformed address invalid, where the default mode would try to repair
    // it.
    const QUrl url(m_info.downloadUrl, QUrl::StrictMode);
    if (!isOpenableDownloadLink(url)) {
        qCDebug(lcUi) << "update link cannot be opened:" << m_info.downloadUrl;
        return; // the dialog stays
    }
    const bool opened =
        m_openUrl ? m_openUrl(url) : platform::openWithDefaultApplication(url.toString());
    // If nothing could open the link, the dialog stays up and the button can be pressed again.
    if (!opened)
        return;
    if (m_destroyWindow)
        m_destroyWindow();
    else
        QApplication::quit();
}

void UpdateAppDialog::onCancelPressed() {
    if (m_destroyWindow)
        m_destroyWindow();
    else
        QApplication::quit();
}

UpdateAppDialog *showDialogNeedDownNewApp(QWidget *parent, const UpdateInfo &info,
                                          UpdateAppDialog::OpenUrl openUrl,
                                          UpdateAppDialog::DestroyWindow destroyWindow) {
    auto *dialog = new UpdateAppDialog(info, std::move(openUrl), std::move(destroyWindow), parent);
    // The returned pointer is valid only until the dialog closes; a caller that keeps it longer
    // needs a QPointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    return dialog;
}
