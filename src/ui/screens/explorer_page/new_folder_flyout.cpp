#include "ui/screens/explorer_page/new_folder_flyout.h"

#include "ui/theme/app_colors.h"
#include "ui/widgets/file_item/file_item_delegate.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

NewFolderFlyout::NewFolderFlyout(QWidget *parent)
    : QFrame(parent, Qt::Popup) {
    setObjectName(QStringLiteral("newFolderFlyout"));
    setFixedWidth(kWidth);
    setFrameShape(QFrame::StyledPanel);

    auto *logo = new QLabel(this);
    logo->setPixmap(QPixmap(QStringLiteral(":/assets/images/logo.png"))
                        .scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto *name = new QLabel(QStringLiteral("Reelvault"), this);
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    name->setFont(bold);
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(logo);
    header->addWidget(name);
    header->addStretch();

    auto *divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("flyoutDivider"));
    divider->setFixedHeight(1);

    m_label = new QLabel(this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("folderNameBox"));
    m_label->setBuddy(m_name);

    // Literal texts of this flyout, the same in every language.
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_create = new QPushButton(QStringLiteral("create"), this);
    m_create->setObjectName(QStringLiteral("createButton"));
    m_create->setProperty("accent", true);
    m_create->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_create);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(10);
    layout->addLayout(header);
    layout->addWidget(divider);
    layout->addWidget(m_label);
    layout->addWidget(m_name);
    layout->addLayout(buttons);

    connect(m_name, &QLineEdit::returnPressed, this, [this] {
        Q_EMIT createRequested(m_name->text());
        close();
    });
    connect(m_create, &QPushButton::clicked, this, [this] {
        const QString text = m_name->text();
        m_name->clear();
        Q_EMIT createRequested(text);
        close();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    setDark(false);
    retranslate();
}

void NewFolderFlyout::setForPlaylists(bool playlists) {
    m_forPlaylists = playlists;
    retranslate();
}

void NewFolderFlyout::retranslate() {
    m_label->setText(m_forPlaylists ? FileItemDelegate::catalogue().nameOfPlaylist()
                                    : FileItemDelegate::catalogue().nameOfCollection());
    m_name->setAccessibleName(m_label->text());
    m_cancel->setAccessibleName(m_cancel->text());
    m_create->setAccessibleName(m_create->text());
    setAccessibleName(m_label->text());
}

void NewFolderFlyout::setDark(bool dark) {
    const QString accent = QColor::fromRgba(appcolors::kAccent).name();
    setStyleSheet(
        QStringLiteral(
            "#newFolderFlyout { background: %1; border: 1px solid %2; border-radius: 8px; }"
            "#flyoutDivider { background: %2; }"
            "QLabel { color: %3; }"
            "QLineEdit { background: %4; color: %3; border: 1px solid %2; border-radius: 4px;"
            " padding: 5px 8px; }"
            "QLineEdit:focus { border-bottom: 2px solid %5; }"
            "QPushButton { min-width: 72px; padding: 6px 14px; border-radius: 4px;"
            " border: 1px solid %2; background: %4; color: %3; }"
            "QPushButton:focus { border: 2px solid %3; }"
            "QPushButton[accent=\"true\"] { background: %5; color: white; border: none; }"
            "QPushButton[accent=\"true\"]:focus { border: 2px solid %3; }")
            .arg(dark ? QStringLiteral("#2B2B2B") : QStringLiteral("#F9F9F9"),
                 dark ? QStringLiteral("#3D3D3D") : QStringLiteral("#E0E0E0"),
                 dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#1B1B1B"),
                 dark ? QStringLiteral("#1F1F1F") : QStringLiteral("#FFFFFF"), accent));
}

void NewFolderFlyout::popup(QWidget *anchor) {
    retranslate();
    adjustSize();
    const bool rtl = anchor->layoutDirection() == Qt::RightToLeft;
    const QPoint topLeft = anchor->mapToGlobal(QPoint(0, 0));
    const int x = rtl ? topLeft.x() : topLeft.x() + anchor->width() - width();
    QPoint at(x, topLeft.y() - height() - 8);
    if (QScreen *screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        at.setY(std::max(at.y(), area.top()));
    }
    move(at);
    show();
    m_name->setFocus(Qt::PopupFocusReason);
    m_name->selectAll();
}
