/*
 * Builds the about page once, in the constructor, and runs the update check behind its button. The
 * check is a coroutine: it awaits the managed tools, then the update service, and turns both
 * outcomes into one info bar, an update dialog or a silent return. The page can be destroyed while
 * the check is suspended, so the coroutine holds its own shared pointers and tests a QPointer to
 * the page before touching members again. The bar and the dialog are also held by QPointer, as
 * they can vanish before the page does.
 */
#include "ui/screens/about/about_page.h"

#include "core/files/platform.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/tools/download_provider.h"
#include "core/tools/tool_updates.h"
#include "core/util/log_categories.h"
#include "ui/theme/app_colors.h"
#include "ui/widgets/info_bar.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kBannerHeight = 65;
// Paired by index with AboutPage::kLinkPaths, so both arrays must keep the same order and length.
// The macro only marks the texts for translation; tr() looks them up when the links are built.
const char *const kLinkTitles[] = {QT_TRANSLATE_NOOP("AboutPage", "Term of Service"),
                                   QT_TRANSLATE_NOOP("AboutPage", "Privacy Policy"),
                                   QT_TRANSLATE_NOOP("AboutPage", "Refund Policy"),
                                   QT_TRANSLATE_NOOP("AboutPage", "Contact Us")};

// The banner image scaled to cover its strip (cropped, never stretched).
class Banner final : public QWidget {
public:
    explicit Banner(QWidget *parent)
        : QWidget(parent)
        , m_image(QStringLiteral(":/assets/images/banner.png")) {
        setFixedHeight(kBannerHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (m_image.isNull())
            return;
        // Expanding takes the larger of the two scale factors, and the negative offset centres the
        // overflow, which the widget clips. A 1300x130 picture in a 1000x65 strip scales to
        // 1000x100 and is drawn at y = -17.5, losing 17.5 pixels at the top and at the bottom.
        const QSizeF scaled = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2,
                            scaled.width(), scaled.height());
        p.drawImage(target, m_image);
    }

private:
    QImage m_image;
};

// Makes one selectable text line. The direction is read from `parent` once, here, and
// AlignAbsolute stops Qt from mirroring the chosen side a second time in a right-to-left layout.
QLabel *line(const QString &text, const QString &style, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(style);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Every line starts at the page's leading edge, whatever the script of its text (a Latin
    // line would otherwise sit on the left of a right-to-left page).
    label->setAlignment(
        Qt::AlignAbsolute | Qt::AlignVCenter |
        (parent->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    return label;
}

} // namespace

QUrl AboutPage::linkUrl(const QString &host, const QString &path) {
    // A host name (optionally with a port), nothing that could smuggle in a path or a user.
    static const QRegularExpression hostPattern(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]{1,5})?$"));
    if (!hostPattern.match(host).hasMatch())
        return {};
    QUrl url(QStringLiteral("https://") + host);
    url.setPath(path);
    return url.isValid() ? url : QUrl();
}

// Colours, texts and alignments are fixed from `dark`, the language and the layout direction at
// this moment; nothing in this class updates them later, so a change of any of these needs a new
// page.
AboutPage::AboutPage(std::shared_ptr<HomeProvider> home, std::shared_ptr<DownloadProvider> download,
                     QString vendorHost, bool dark, UpdateAppDialog::OpenUrl openUrl,
                     UpdateAppDialog::DestroyWindow destroyWindow, QWidget *parent)
    : QWidget(parent)
    , m_home(std::move(home))
    , m_download(std::move(download))
    , m_vendorHost(std::move(vendorHost))
    , m_dark(dark)
    , m_openUrl(std::move(openUrl))
    , m_destroyWindow(std::move(destroyWindow)) {
    qCDebug(lcUi) << "init about page";
    setObjectName(QStringLiteral("aboutPage"));
    const QString accent = QColor::fromRgba(appcolors::kAccent).name();

    auto *scroll = new QScrollArea(this);
    // Lets the body follow the width of the viewport, so the banner spans the page and only the
    // height scrolls when space is short.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes to the page's controls, which scroll into view; the unnamed area itself is no
    // stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("aboutBody"));
    scroll->setWidget(body);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 20);
    column->setSpacing(0);
    column->addWidget(new Banner(body));

    auto *header = new QLabel(tr("About"), body);
    header->setObjectName(QStringLiteral("aboutHeader"));
    header->setStyleSheet(QStringLiteral("font-size: 25px; font-weight: 600;"));
    auto *headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(40, 20, 20, 20);
    headerRow->addWidget(header);
    column->addLayout(headerRow);
    auto *rule = new QFrame(body);
    rule->setFixedHeight(1);
    rule->setStyleSheet(dark ? QStringLiteral("background: rgba(255,255,255,30);")
                             : QStringLiteral("background: rgba(0,0,0,20);"));
    column->addWidget(rule);

    // Reserves the place between the header rule and the product text; showUpToDate() and
    // showResult() put their bar here later.
    m_infoBarSlot = new QVBoxLayout;
    m_infoBarSlot->setContentsMargins(40, 12, 40, 0);
    column->addLayout(m_infoBarSlot);

    auto *info = new QVBoxLayout;
    info->setContentsMargins(40, 20, 20, 20);
    info->setSpacing(10);
    info->addWidget(
        line(QStringLiteral("Reelvault Youtube Downloader").toUpper(),
             QStringLiteral("color: %1; font-size: 18px; font-weight: 800;").arg(accent), body));
    info->addWidget(line(tr("Current version"),
                         QStringLiteral("color: #717171; font-size: 13px; font-weight: 800;"),
                         body));
    auto *version = line(QString::fromLatin1(kCurrentAppVersion),
                         QStringLiteral("font-size: 13px; font-weight: 500;"), body);
    version->setObjectName(QStringLiteral("aboutVersion"));
    info->addWidget(version);
    info->addWidget(line(tr("Made with care by the Reelvault team, built on yt-dlp and FFmpeg."),
                         QStringLiteral("font-size: 13px; font-weight: 500;"), body));
    column->addLayout(info);

    m_checkUpdate = new QPushButton(tr("Check update"), body);
    m_checkUpdate->setObjectName(QStringLiteral("checkUpdateButton"));
    m_checkUpdate->setCursor(Qt::PointingHandCursor);
    // A styled button without a border loses the native focus frame, so the :focus rule draws one
    // that stands out from the background in either theme.
    m_checkUpdate->setStyleSheet(
        QStringLiteral(
            "QPushButton { background: %1; color: white; border: none; border-radius: 8px;"
            " padding: 8px 18px; font-weight: 600; }"
            "QPushButton:hover { background: %2; }"
            "QPushButton:pressed { background: %3; }"
            "QPushButton:focus { border: 2px solid %4; }")
            .arg(accent, QColor(accent).lighter(112).name(), QColor(accent).darker(112).name(),
                 dark ? QStringLiteral("white") : QStringLiteral("black")));
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(40, 0, 20, 0);
    buttonRow->addWidget(m_checkUpdate);
    buttonRow->addStretch();
    column->addLayout(buttonRow);
    // The returned task is dropped on purpose: a QCoro coroutine starts at once and keeps running
    // without its task object.
    connect(m_checkUpdate, &QPushButton::clicked, this, [this] { checkAppVersion(); });

    auto *links = new QVBoxLayout;
    links->setContentsMargins(40, 24, 20, 0);
    links->setSpacing(20);
    const QString linkColor = dark ? QStringLiteral("#99EBFF") : QStringLiteral("#0066CC");
    for (int i = 0; i < 4; ++i) {
        const QUrl url = linkUrl(m_vendorHost, QString::fromLatin1(kLinkPaths[i]));
        auto *link = new QLabel(body);
        link->setObjectName(QStringLiteral("aboutLink%1").arg(i));
        link->setTextFormat(Qt::RichText);
        // The three-argument arg() fills all places in one pass, so percent escapes in the encoded
        // URL are not mistaken for placeholders. The escaping keeps the address inside the quoted
        // attribute.
        link->setText(
            QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration: underline;\">%3</a>")
                .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), linkColor,
                     tr(kLinkTitles[i])));
        link->setStyleSheet(QStringLiteral("font-size: 13px;"));
        link->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                           (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        link->setCursor(Qt::PointingHandCursor);
        // Together with LinksAccessibleByKeyboard below, this makes the label a Tab stop whose
        // link can be opened from the keyboard.
        link->setFocusPolicy(Qt::StrongFocus);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        link->setAccessibleName(tr(kLinkTitles[i]));
        link->setProperty("linkUrl", url);
        // Uses the captured URL, not the link text the signal carries, so what opens is exactly
        // what linkUrl() returned.
        connect(link, &QLabel::linkActivated, this, [this, url](const QString &) {
            // Nothing is reported when the page cannot be opened.
            if (m_openUrl)
                m_openUrl(url);
            else
                platform::openWithDefaultApplication(url.toString());
        });
        // Without a configured host the links would lead nowhere: they are not shown.
        link->setVisible(!url.isEmpty());
        links->addWidget(link);
        // Hidden links are listed too, so links() has four entries and an index means the same
        // link with or without a host.
        m_links.append(link);
    }
    column->addLayout(links);
    column->addStretch();
}

// Null until a check has shown its first bar, and again once that bar has been deleted.
InfoBar *AboutPage::infoBar() const {
    return m_infoBar;
}
QWidget *AboutPage::updateDialog() const {
    return m_updateDialog;
}

// Runs the two checks one after the other and returns the application's decision. After each
// co_await `self` must be tested before any member is used. The tools' outcome affects only the
// bar, never the returned value.
QCoro::Task<UpdateDecision> AboutPage::checkAppVersion() {
    QPointer<AboutPage> self(this);
    // Copies in the coroutine's own frame: they keep these objects alive across the awaits even
    // when the page and its members are gone.
    auto home = m_home;
    auto download = m_download;
    auto tools = m_tools;
    // Also keeps a second click from starting another check while this one is suspended.
    m_checkUpdate->setEnabled(false);
    m_checkUpdate->setText(tr("Checking…"));
    // The tools first: they are what keeps downloads working.
    QString toolsResult;
    bool toolsOk = true;
    if (tools) {
        // A busy updater is not asked again. toolsOk stays true, so this alone does not turn the
        // bar into a warning.
        if (tools->isBusy()) {
            toolsResult = tr("A tool update is already running; see the settings.");
        } else {
            QCoro::Task<bool> checking = tools->checkNow();
            toolsOk = co_await checking;
            toolsResult = tools->lastCheckResult();
        }
        // When the page goes away during the tools check, the update service is not asked at all.
        if (!self)
            co_return UpdateDecision::NoAnswer;
    }
    // Tells a service that stayed silent from one that was never set, as both end in NoAnswer. An
    // address of spaces only counts as not set.
    const bool serviceSet = !download->settings().updateServiceBaseUrl().trimmed().isEmpty();
    // The answer is stored in HomeProvider even when this page is gone by then.
    // g++ 12 destroys temporaries of a co_await expression twice; a lambda holding a QPointer
    // there corrupts the heap. Name the callback and the task, then await the task.
    std::function<bool()> stillShown = [self] { return !self.isNull(); };
    QCoro::Task<UpdateDecision> check = runUpdateCheck(*home, *download, stillShown);
    const UpdateDecision decision = co_await check;
    // The decision still goes to whoever awaits this task; only the widgets are out of reach.
    if (!self)
        co_return decision;
    // Done before the switch because several of its cases return early and would otherwise leave
    // the button disabled.
    m_checkUpdate->setEnabled(true);
    m_checkUpdate->setText(QStringLiteral("Check update"));
    QString application;
    bool applicationOk = true;
    switch (decision) {
    case UpdateDecision::AppUpdateRequired:
        // Opens the dialog from the event loop, after this coroutine has finished. With `this` as
        // the context object, the call is dropped if the page is destroyed first.
        QTimer::singleShot(0, this, &AboutPage::showDialogNeedDownNewApp);
        co_return decision;
    case UpdateDecision::UpToDate:
        // Without tools there is a single result to tell; with them the text joins the tools' line
        // in one bar below.
        if (!tools) {
            showUpToDate();
            co_return decision;
        }
        application = QStringLiteral("Last version installed");
        break;
    case UpdateDecision::InstallTools: // the home page takes over with the splash screen
        co_return decision;
    case UpdateDecision::NoAnswer:
        // An unset service is a choice, not a failure, so it does not cause a warning; a service
        // that is set but gave no answer does.
        applicationOk = !serviceSet;
        application = serviceSet ? tr("The update service did not answer; try again later.")
                                 : tr("The application's own update check is off: no update "
                                      "service is set in the settings file.");
        break;
    case UpdateDecision::Failed:
        applicationOk = false;
        application = tr("The update service cannot be reached; try again later.");
        break;
    }
    QStringList lines;
    if (tools)
        lines.append(tr("Tools: %1").arg(toolsResult));
    lines.append(application);
    // One failure is enough for a warning: tools in order plus an unreachable service gives a
    // two-line bar with toolsOk true and applicationOk false.
    showResult(lines.join(QLatin1Char('\n')), toolsOk && applicationOk);
    co_return decision;
}

void AboutPage::showUpToDate() {
    // Only one bar is kept. deleteLater() removes the old one once control is back in the event
    // loop, while m_infoBar points to the new one straight away.
    if (m_infoBar)
        m_infoBar->deleteLater();
    m_infoBar = new InfoBar(tr("Last version installed"), InfoBar::Severity::success, m_dark, this);
    m_infoBarSlot->addWidget(m_infoBar);
}

void AboutPage::showResult(const QString &text, bool ok) {
    if (m_infoBar)
        m_infoBar->deleteLater();
    m_infoBar = new InfoBar(text, ok ? InfoBar::Severity::success : InfoBar::Severity::warning,
                            m_dark, this);
    m_infoBarSlot->addWidget(m_infoBar);
}

void AboutPage::showDialogNeedDownNewApp() {
    // One dialog at a time; the QPointer turns null when the dialog is destroyed, and the next
    // check can open another.
    if (m_updateDialog)
        return;
    // The leading :: picks the free function; without it the name would find this method. If no
    // update details are stored, the dialog gets a default UpdateInfo.
    m_updateDialog = ::showDialogNeedDownNewApp(this, m_home->updateInfo().value_or(UpdateInfo{}),
                                                m_openUrl, m_destroyWindow);
}
