#include "ui/screens/setting_page/settings_page.h"

#include "ui/screens/setting_page/network_settings_section.h"
#include "ui/screens/setting_page/tools_section.h"
#include "ui/widgets/subscriptions/subscription_settings.h"
#include "ui/widgets/subscriptions/subscription_texts.h"

#include "core/files/file_service.h"
#include "core/l10n/localization_service.h"
#include "core/settings/storage_services.h"
#include "core/util/log_categories.h"
#include "ui/screens/setting_page/sponsor_segments_card.h"
#include "ui/theme/app_theme.h"
#include "ui/tray_app/tray_manager_service.h"
#include "ui/widgets/banner_image.h"
#include "ui/widgets/colored_icon.h"
#include "ui/widgets/dialogs/page_dialog.h"
#include "ui/widgets/download_form/custom_drop_down_button.h"
#include "ui/widgets/eliding_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kCardRadius = 6;
constexpr int kCardPadding = 16;
constexpr int kHeadingGap = 24;
constexpr int kPairGap = 20;
constexpr int kNarrowGap = 24;
constexpr int kWideGap = 120;
constexpr QRgb kDarkPane = 0xFF1D1F24;
constexpr QRgb kTitleRule = 0x19000000;

void defaultPickFolder(QWidget *parent, const QString &current, FolderChosen chosen) {
    auto *dialog = new QFileDialog(parent, SettingsView::tr("Choose the download folder"), current);
    dialog->setObjectName(QStringLiteral("downloadFolderPicker"));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    openPageDialog(dialog, parent, [chosen = std::move(chosen)](QDialog *picker, int result) {
        const QStringList folders = static_cast<QFileDialog *>(picker)->selectedFiles();
        chosen(result == QDialog::Accepted && !folders.isEmpty() ? folders.first() : QString());
    });
}
} // namespace

SettingsView::SettingsView(SettingsServices services, QWidget *parent)
    : QWidget(parent)
    , m_services(std::move(services)) {
    qCDebug(lcUi) << "init setting page";
    setObjectName(QStringLiteral("settingsView"));
    if (!m_services.pickFolder)
        m_services.pickFolder = defaultPickFolder;
    m_dark = m_services.theme && m_services.theme->isDark();

    // The four values are read once; the page does not follow changes made elsewhere.
    StorageService *storage = m_services.storage.get();
    if (storage) {
        m_isShowPopup = storage->isShowPopup();
        m_isUseExternalPlayer = storage->isUseExternalPlayer();
        m_isMinimizeToTray = storage->isMinimizeToTray();
    }
    m_language = appLocaleFor(storage ? storage->locale().toString() : QStringLiteral("en"));

    const AppColor colors = m_dark ? darkColorExtension() : lightColorExtension();
    const QColor pane = m_dark ? QColor::fromRgba(kDarkPane) : QColor(Qt::white);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("settingsScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page is taller than the window once the network card is there: its scroll bars are
    // named after the page for screen readers.
    scroll->verticalScrollBar()->setAccessibleName(l10nOrEnglish().setting());
    scroll->horizontalScrollBar()->setAccessibleName(l10nOrEnglish().setting());
    // Tab goes to the page's controls, which scroll into view; the unnamed area itself is no
    // stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("settingsBody"));
    scroll->setWidget(body);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new BannerImage(body));

    auto *titleBar = new QWidget(body);
    titleBar->setObjectName(QStringLiteral("settingsTitleBar"));
    titleBar->setAttribute(Qt::WA_StyledBackground);
    titleBar->setStyleSheet(QStringLiteral("#settingsTitleBar { background: %1; border-bottom: 1px "
                                           "solid %2; }")
                                .arg(cssColor(pane), cssColor(QColor::fromRgba(kTitleRule))));
    auto *titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(40, 20, 20, 20);
    m_title = new QLabel(l10nOrEnglish().setting(), titleBar);
    m_title->setObjectName(QStringLiteral("settingsTitle"));
    m_title->setStyleSheet(QStringLiteral("font-size: 25px; font-weight: 600; color: %1;")
                               .arg(cssColor(colors.textPrimary)));
    m_title->setAccessibleName(m_title->text());
    titleRow->addWidget(m_title);
    column->addWidget(titleBar);

    auto *content = new QVBoxLayout;
    content->setContentsMargins(40, 20, 20, 20);
    content->setSpacing(0);
    content->addWidget(buildPathContent(body));
    content->addSpacing(20);
    content->addWidget(buildSettingContent(body));
    content->addSpacing(20);
    if (m_services.network && m_services.storage) {
        QBoxLayout *networkLayout = nullptr;
        QWidget *networkCard = card(body, NetworkSettingsSection::headingText(), &networkLayout);
        const AppColor colors = m_dark ? darkColorExtension() : lightColorExtension();
        m_network =
            new NetworkSettingsSection(m_services.storage, m_services.network,
                                       browser_profiles::find(), colors.textPrimary, networkCard);
        networkLayout->addWidget(m_network);
        content->addWidget(networkCard);
        content->addSpacing(20);
    }
    if (m_services.tools) {
        m_toolsSection = new ToolsSection(m_services.tools, m_dark, body);
        content->addWidget(m_toolsSection);
        content->addSpacing(20);
    }
    {
        QBoxLayout *inside = nullptr;
        QWidget *subscriptionCard = card(body, SubscriptionTexts::subscriptionsHeader(), &inside);
        m_subscriptionSettings = new SubscriptionSettings(
            m_services.storage.get(), m_services.subscriptions, subscriptionCard);
        inside->addWidget(m_subscriptionSettings);
        content->addWidget(subscriptionCard);
        content->addSpacing(20);
    }
    auto *sponsor = new SponsorSegmentsCard(m_services.storage, m_dark, body);
    content->addWidget(sponsor);
    content->addSpacing(20);
    content->addStretch(1);
    column->addLayout(content, 1);

    // Keyboard order follows reading order: Browse, the three switches, the language.
    setTabOrder(m_browse, m_showPopup);
    setTabOrder(m_showPopup, m_useExternalPlayer);
    setTabOrder(m_useExternalPlayer, m_minimizeToTray);
    setTabOrder(m_minimizeToTray, m_languageButton->button());
    // Then the cards below, each in reading order; after the last of them Tab goes where it
    // went after the language button before (out of the page).
    QList<QWidget *> stops;
    QList<QWidget *> cards;
    if (m_network) {
        stops += m_network->focusOrder();
        cards.append(m_network);
    }
    if (m_toolsSection) {
        stops += m_toolsSection->tabStops();
        cards.append(m_toolsSection);
    }
    stops.append(m_subscriptionSettings->scheduleBox());
    stops.append(m_subscriptionSettings->stopAfterBox());
    stops.append(m_subscriptionSettings->checkAllButton());
    cards.append(m_subscriptionSettings);
    for (QWidget *box : sponsor->choiceBoxes())
        stops.append(box);
    cards.append(sponsor);
    QWidget *previous = m_languageButton->button();
    const auto inCards = [&cards](QWidget *widget) {
        for (QWidget *card : cards)
            if (card == widget || card->isAncestorOf(widget))
                return true;
        return false;
    };
    QWidget *next = previous->nextInFocusChain();
    while (next && next != previous && inCards(next))
        next = next->nextInFocusChain();
    for (QWidget *control : stops) {
        setTabOrder(previous, control);
        previous = control;
    }
    if (next && next != m_languageButton->button())
        setTabOrder(previous, next);

    updatePath();
    updateLayout();
}

SettingsView::~SettingsView() = default;

QWidget *SettingsView::card(QWidget *parent, const QString &heading, QBoxLayout **content) {
    const AppColor colors = m_dark ? darkColorExtension() : lightColorExtension();
    const QColor background = m_dark ? QColor::fromRgba(kDarkPane) : colors.surface;
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("settingsCard"));
    frame->setStyleSheet(QStringLiteral("#settingsCard { background: %1; border-radius: %2px; }")
                             .arg(cssColor(background))
                             .arg(kCardRadius));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    layout->setSpacing(0);
    auto *title = new QLabel(heading.toUpper(), frame);
    title->setObjectName(QStringLiteral("settingsCardHeading"));
    title->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600;").arg(cssColor(colors.textSecondary)));
    layout->addWidget(title);
    layout->addSpacing(kHeadingGap);
    *content = layout;
    return frame;
}

QWidget *SettingsView::buildPathContent(QWidget *parent) {
    QBoxLayout *layout = nullptr;
    QWidget *frame = card(parent, l10nOrEnglish().downloadPath(), &layout);
    const AppColor colors = m_dark ? darkColorExtension() : lightColorExtension();
    const QColor accent = QColor::fromRgba(appcolors::kAccent);
    const QColor foreground = m_dark ? QColor(Qt::white) : accent;

    // The icon, 6 of space and the text: a push button cannot space its icon, so it holds them.
    m_browse = new QPushButton(frame);
    m_browse->setObjectName(QStringLiteral("browseButton"));
    m_browse->setCursor(Qt::PointingHandCursor);
    m_browse->setAccessibleName(tr("Browse for the download folder"));
    m_browse->setToolTip(m_browse->accessibleName());
    auto *icon = new QLabel(m_browse);
    icon->setPixmap(tintedPixmap(QStringLiteral(":/assets/svg/ic_folder_path.svg"), QSize(14, 14),
                                 foreground, devicePixelRatioF()));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *text = new QLabel(tr("Browse"), m_browse);
    text->setObjectName(QStringLiteral("browseText"));
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->setStyleSheet(QStringLiteral("color: %1; font-size: 14px; font-weight: 500; background: "
                                       "transparent;")
                            .arg(cssColor(foreground)));
    auto *inside = new QHBoxLayout(m_browse);
    inside->setContentsMargins(14, 6, 14, 6);
    inside->setSpacing(6);
    inside->addWidget(icon);
    inside->addWidget(text);
    m_browse->setMinimumSize(inside->sizeHint());
    m_browse->setStyleSheet(
        QStringLiteral("QPushButton#browseButton { background: %1; border: 1px solid %2; "
                       "border-radius: 5px; }"
                       "QPushButton#browseButton:focus { border: 2px solid %3; }")
            .arg(cssColor(m_dark ? colors.surfaceSelected : QColor(Qt::white)),
                 cssColor(m_dark ? QColor::fromRgba(appcolors::kInactiveGrey) : accent),
                 cssColor(m_dark ? QColor(Qt::white) : accent.darker(130))));
    connect(m_browse, &QPushButton::clicked, this, &SettingsView::onBrowse);

    m_path = new ElidingLabel(frame);
    m_path->setObjectName(QStringLiteral("downloadPathLabel"));
    m_path->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(colors.textPrimary)));
    m_path->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(m_browse);
    row->addSpacing(10);
    row->addWidget(m_path, 1);
    layout->addLayout(row);
    return frame;
}

QWidget *SettingsView::buildSettingContent(QWidget *parent) {
    QBoxLayout *layout = nullptr;
    const AppLocalizations &texts = l10nOrEnglish();
    QWidget *frame = card(parent, texts.setting(), &layout);
    const AppColor colors = m_dark ? darkColorExtension() : lightColorExtension();
    const QString labelStyle =
        QStringLiteral("QCheckBox { color: %1; }").arg(cssColor(colors.textPrimary));

    auto makeBox = [&](const QString &text, const char *name, bool value) {
        auto *box = new QCheckBox(text, frame);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(value);
        box->setStyleSheet(labelStyle);
        box->setAccessibleName(text);
        return box;
    };
    m_showPopup = makeBox(texts.showPopup(), "showPopupBox", m_isShowPopup);
    m_useExternalPlayer =
        makeBox(texts.useExternalPlayer(), "useExternalPlayerBox", m_isUseExternalPlayer);
    m_minimizeToTray =
        makeBox(texts.minimizeToTrayOnClose(), "minimizeToTrayBox", m_isMinimizeToTray);
    connect(m_showPopup, &QCheckBox::toggled, this, &SettingsView::onChangedShowPopup);
    connect(m_useExternalPlayer, &QCheckBox::toggled, this,
            &SettingsView::onChangedUseExternalPlayer);
    connect(m_minimizeToTray, &QCheckBox::toggled, this, &SettingsView::onChangedMinimizeToTray);

    // Where the desktop has no tray, the switch is kept but cannot hide the window; say so.
    m_noTrayNote = new QLabel(
        tr("This desktop has no system tray, so closing the window asks before quitting."), frame);
    m_noTrayNote->setObjectName(QStringLiteral("noTrayNote"));
    m_noTrayNote->setWordWrap(true);
    m_noTrayNote->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(cssColor(colors.textSecondary)));
    m_noTrayNote->setVisible(!m_services.tray || !m_services.tray->isTrayAvailable());
    m_minimizeToTray->setAccessibleDescription(
        m_noTrayNote->isVisibleTo(frame) ? m_noTrayNote->text() : QString());

    auto *pair = new QVBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(m_showPopup);
    pair->addSpacing(kPairGap);
    pair->addWidget(m_useExternalPlayer);
    auto *third = new QVBoxLayout;
    third->setSpacing(4);
    third->addWidget(m_minimizeToTray);
    third->addWidget(m_noTrayNote);
    third->addStretch(1);

    m_switches = new QBoxLayout(QBoxLayout::TopToBottom);
    m_switches->setSpacing(0);
    m_switches->addLayout(pair);
    m_switchGap = new QSpacerItem(0, kNarrowGap, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_switches->addSpacerItem(m_switchGap);
    m_switches->addLayout(third);
    m_switches->addStretch(1);
    layout->addLayout(m_switches);
    layout->addSpacing(kHeadingGap);

    // The language row: "Language :", 14 of space, the drop-down of the offered languages.
    auto *languageLabel = new QLabel(texts.language() + QStringLiteral(" :"), frame);
    languageLabel->setObjectName(QStringLiteral("languageLabel"));
    languageLabel->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(colors.textPrimary)));
    QList<CustomMenuItem> items;
    for (const AppLocale &locale : supportedLocales()) {
        items.append({locale.displayName, [this, locale] { onChangedLanguage(locale); },
                      locale == m_language});
    }
    const QColor accent = QColor::fromRgba(appcolors::kAccent);
    m_languageButton = m_dark
                           ? new CustomDropDownButton(m_language.displayName, items, std::nullopt,
                                                      QColor::fromRgba(kDarkPane), Qt::white, frame)
                           : new CustomDropDownButton(m_language.displayName, items, accent,
                                                      Qt::white, accent, frame);
    m_languageButton->button()->setAccessibleName(texts.language());
    m_languageButton->button()->setAccessibleDescription(m_language.displayName);
    languageLabel->setBuddy(m_languageButton->button());
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(languageLabel);
    row->addSpacing(14);
    row->addWidget(m_languageButton);
    row->addStretch(1);
    layout->addLayout(row);
    return frame;
}

void SettingsView::updatePath() {
    const QString directory = m_services.files ? m_services.files->baseDir() : QString();
    m_path->setFullText(QDir::toNativeSeparators(directory));
    m_path->setAccessibleName(tr("Download folder: %1").arg(QDir::toNativeSeparators(directory)));
}

void SettingsView::updateLayout() {
    const QWidget *topLevel = window();
    const int width = topLevel ? topLevel->width() : this->width();
    const bool wide = width >= kWideLayoutWidth;
    if (wide == m_wide &&
        m_switches->direction() == (wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom))
        return;
    m_wide = wide;
    m_switches->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (wide)
        m_switchGap->changeSize(kWideGap, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    else
        m_switchGap->changeSize(0, kNarrowGap, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_switches->invalidate();
}

void SettingsView::watchWindow() {
    QWidget *topLevel = window();
    if (topLevel == m_watchedWindow)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = topLevel;
    if (topLevel && topLevel != this)
        topLevel->installEventFilter(this);
}

void SettingsView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    watchWindow();
    updateLayout();
}

bool SettingsView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        updateLayout();
    return QWidget::eventFilter(watched, event);
}

void SettingsView::onChangedShowPopup(bool value) {
    m_isShowPopup = value;
    if (m_services.storage)
        m_services.storage->setIsShowPopup(value);
    // The clipboard watcher reads the setting at each change: nothing else to do.
}

void SettingsView::onChangedUseExternalPlayer(bool value) {
    m_isUseExternalPlayer = value;
    if (m_services.storage)
        m_services.storage->setIsUseExternalPlayer(value);
}

void SettingsView::onChangedMinimizeToTray(bool value) {
    m_isMinimizeToTray = value;
    if (m_services.storage)
        m_services.storage->setIsMinimizeToTray(value);
    if (!m_services.tray)
        return;
    if (value)
        m_services.tray->initTray();
    else
        m_services.tray->disableTrayIcon();
}

void SettingsView::onChangedLanguage(const AppLocale &language) {
    m_language = language;
    m_languageButton->setLabel(language.displayName);
    if (!m_services.theme)
        return;
    // The new language rebuilds every page, this one included: not from inside its own menu.
    QPointer<AppTheme> theme = m_services.theme;
    const StoredLocale locale{language.languageCode, language.countryCode};
    QTimer::singleShot(0, theme, [theme, locale] {
        if (theme)
            theme->setLocale(locale);
    });
}

void SettingsView::onBrowse() {
    const QString current = m_services.files ? m_services.files->baseDir() : QString();
    // The answer comes later, to this page: the picker runs no event loop of its own.
    QPointer<SettingsView> self(this);
    m_services.pickFolder(this, current, [self](const QString &folder) {
        if (self)
            self->onFolderChosen(folder);
    });
}

void SettingsView::onFolderChosen(const QString &chosen) {
    if (!chosen.isEmpty()) {
        const QString path = QDir::cleanPath(chosen);
        if (m_services.storage)
            m_services.storage->setDownloadPath(path);
        // Later jobs and listings use it; files already downloaded stay where they are.
        if (m_services.files && !m_services.files->init(path))
            qCWarning(lcUi) << "the chosen download folder cannot be created:" << path;
    }
    updatePath();
}

SettingsPage::SettingsPage(SettingsServices services, QWidget *parent)
    : QWidget(parent)
    , m_view(new SettingsView(std::move(services), this)) {
    setObjectName(QStringLiteral("settingsPage"));
    setAccessibleName(l10nOrEnglish().setting());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

SettingsPage::~SettingsPage() {
    qCDebug(lcUi) << "Pop Invoked";
}
