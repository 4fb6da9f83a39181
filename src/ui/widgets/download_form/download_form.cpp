/*
 * Lays out the link field, the cut chip and the buttons in a row and turns their signals into
 * option reports, download requests and notices. Option changes go through edit(), which updates
 * the form's copy and the chip before it emits optionsEdited; link text goes through
 * onFieldChanged() to the provider and the page instead. Both flyouts are built from the current
 * m_options at each opening and shown by showFlyout(), which first closes the one before and
 * tracks the new one in m_flyout. retranslate() fills in the texts at construction and again at
 * each language change.
 */
#include "ui/widgets/download_form/download_form.h"

#include "core/download/subtitle_probe.h"
#include "core/l10n/localization_service.h"
#include "core/tools/download_provider.h"
#include "core/util/input_filters.h"
#include "core/util/validate_link.h"
#include "ui/widgets/dialogs/link_import_dialog.h"
#include "ui/widgets/download_form/button_convert_video.h"
#include "ui/widgets/download_form/button_format_download.h"
#include "ui/widgets/download_form/cut_chip.h"
#include "ui/widgets/download_form/drop_down_choose_format.h"
#include "ui/widgets/download_form/flyout_popup.h"
#include "ui/widgets/download_form/link_input_field.h"
#include "ui/widgets/download_form/more_setting_flyout.h"
#include "ui/widgets/download_form/subtitle_choice.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolButton>

namespace {

constexpr int kRowHeight = 40;
constexpr int kLinkMinimumWidth = 240;

// "More Setting" with a drop-down arrow, white on a translucent face: it sits on the banner,
// which is purple in both themes.
class MoreSettingButton final : public QAbstractButton {
public:
    explicit MoreSettingButton(QWidget *parent)
        : QAbstractButton(parent) {
        setObjectName(QStringLiteral("moreSettingButton"));
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Makes Qt repaint the button when the pointer enters or leaves, which the hover shade in
        // paintEvent() depends on.
        setAttribute(Qt::WA_Hover);
    }

    // Leading margin 16, text, gap 8, chevron 12, trailing margin 14: a text 90 px wide gives 140
    // by 40. paintEvent() places the text and the chevron with the same numbers, so change them
    // together.
    QSize sizeHint() const override {
        return {16 + textFont().horizontalAdvance(text()) + 8 + kChevron + 14, kRowHeight};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres the 1 px border on whole pixels, which keeps it sharp, and
        // keeps it inside the widget.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(r, 6, 6);
        // Pressed wins over hovered, since the pointer is normally over the button during a press.
        const int alpha = isDown() ? 70 : underMouse() ? 56 : 38;
        p.fillPath(path, QColor(255, 255, 255, alpha));
        // Keyboard focus is shown by an opaque border of double width in place of the faint one.
        p.setPen(QPen(QColor(255, 255, 255, formstyle::showsKeyboardFocus(this) ? 255 : 90),
                      formstyle::showsKeyboardFocus(this) ? 2 : 1));
        p.drawPath(path);

        const bool rtl = layoutDirection() == Qt::RightToLeft;
        QFont f = font();
        f.setPixelSize(14);
        f.setWeight(QFont::Medium);
        p.setFont(f);
        p.setPen(Qt::white);
        // The chevron sits 14 px from the trailing edge: the right one, or the left one in
        // right-to-left layouts, where the text then starts beyond it and is aligned right.
        const QRectF chevron(rtl ? r.left() + 14 : r.right() - 14 - kChevron,
                             r.center().y() - kChevron / 2.0, kChevron, kChevron);
        const QRectF textRect =
            rtl ? QRectF(chevron.right() + 8, r.top(), r.right() - 16 - chevron.right() - 8,
                         r.height())
                : QRectF(r.left() + 16, r.top(), chevron.left() - 8 - r.left() - 16, r.height());
        p.drawText(textRect, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), text());
        formstyle::drawChevron(p, chevron, Qt::white, devicePixelRatioF());
    }

    // Enter and Down open the flyout as a click does; Space is left to QAbstractButton.
    // animateClick() shows the button pressed for a moment and then emits clicked.
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
            event->key() == Qt::Key_Down) {
            animateClick();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

    // The size hint is measured from the font, so the layout has to ask for it again when the font
    // changes.
    void changeEvent(QEvent *event) override {
        if (event->type() == QEvent::FontChange)
            updateGeometry();
        QAbstractButton::changeEvent(event);
    }

private:
    static constexpr int kChevron = 12;

    // Has to stay the same font as in paintEvent(), or sizeHint() measures a different width from
    // the one drawn.
    QFontMetrics textFont() const {
        QFont f = font();
        f.setPixelSize(14);
        f.setWeight(QFont::Medium);
        return QFontMetrics(f);
    }
};

} // namespace

DownloadForm::DownloadForm(DownloadProvider &linkHolder, QWidget *parent)
    : QWidget(parent)
    , m_linkHolder(&linkHolder)
    , m_dark(formstyle::isDarkPalette())
    , m_format(new ButtonFormatDownload(this))
    , m_link(new LinkInputField(m_format, this))
    , m_cut(new CutChip(this))
    , m_more(new MoreSettingButton(this))
    , m_download(new ButtonConvertVideo(this))
    , m_import(new QToolButton(this)) {
    setObjectName(QStringLiteral("downloadForm"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_link->setMinimumWidth(kLinkMinimumWidth);
    // The stretch of 1 gives the link field all spare width; the other widgets have none.
    row->addWidget(m_link, 1);
    row->addWidget(m_cut);
    row->addWidget(m_more);
    row->addWidget(m_download);
    m_import->setObjectName(QStringLiteral("importLinksButton"));
    m_import->setFixedSize(kRowHeight, kRowHeight);
    m_import->setIconSize(QSize(20, 20));
    m_import->setIcon(QIcon(QStringLiteral(":/assets/svg/ic_import_links.svg")));
    m_import->setCursor(Qt::PointingHandCursor);
    m_import->setFocusPolicy(Qt::StrongFocus);
    m_import->setStyleSheet(QStringLiteral(
        "QToolButton { background: rgba(255,255,255,38); border: 1px solid rgba(255,255,255,90);"
        " border-radius: 6px; } QToolButton:hover { background: rgba(255,255,255,56); }"
        " QToolButton:focus { border: 2px solid white; }"));
    row->addWidget(m_import);
    // Each call puts its second widget right after its first, so the calls form one chain: link
    // box, paste, format, clear cut, more settings, download, import. The clear button is passed
    // over while the chip is hidden.
    setTabOrder(m_link->lineEdit(), m_link->pasteButton());
    setTabOrder(m_link->pasteButton(), m_format);
    setTabOrder(m_format, m_cut->clearButton());
    setTabOrder(m_cut->clearButton(), m_more);
    setTabOrder(m_more, m_download);
    setTabOrder(m_download, m_import);

    // Filled before textChanged is connected, so taking over the provider's text is not reported
    // as an edit by the user.
    m_link->setText(linkHolder.linkText());
    connect(m_link, &LinkInputField::textChanged, this, &DownloadForm::onFieldChanged);
    connect(&linkHolder, &DownloadProvider::linkTextChanged, this,
            &DownloadForm::onProviderChanged);
    // Enter in the link box is a press of the download button, lock included.
    connect(m_link, &LinkInputField::submitted, m_download, &QAbstractButton::click);
    connect(m_download, &ButtonConvertVideo::triggered, this, &DownloadForm::onDownloadTriggered);
    connect(m_format, &QAbstractButton::clicked, this, &DownloadForm::openFormatFlyout);
    connect(m_more, &QAbstractButton::clicked, this, &DownloadForm::openMoreSettingFlyout);
    connect(m_cut, &CutChip::clearRequested, this, [this] {
        edit({.startTime = QStringLiteral("00:00:00"),
              .endTime = QStringLiteral("00:00:00"),
              .useStartTime = true,
              .useEndTime = true});
        m_cut->setOptions(m_options);
        // The cleared chip hides together with its button, which had the focus; this hands the
        // focus to the next control in the tab order.
        m_more->setFocus();
    });
    connect(m_link, &LinkInputField::severalLinksPasted, this, &DownloadForm::linksPasted);
    connect(m_import, &QToolButton::clicked, this, &DownloadForm::importRequested);

    // The constructor sets no texts of its own, so this call gives the buttons their first labels
    // and accessible names.
    retranslate();
    setDark(m_dark);
}

DownloadForm::~DownloadForm() = default;

// Takes the page's set as it is and emits nothing, so the page can call this from its
// optionsEdited handler without starting a loop.
void DownloadForm::setOptions(const DownloadOptionsMapper &options) {
    m_options = options;
    refreshFormatLabel();
    m_cut->setOptions(options);
    // The cast gives null when the more-settings flyout is open, so only an open format chooser
    // has its mark moved.
    if (m_flyout) {
        if (auto *formats = qobject_cast<DropDownChooseFormat *>(m_flyout->content()))
            formats->setOptions(options);
    }
}

// Flyouts get m_dark when they are built, so the next one opened uses the new theme.
void DownloadForm::setDark(bool dark) {
    m_dark = dark;
    m_link->setDark(dark);
    update();
}

void DownloadForm::openFormatFlyout() {
    auto *chooser = new DropDownChooseFormat(m_options, m_dark);
    // A choice closes the flyout first, then goes to the page; the label follows at once.
    connect(chooser, &DropDownChooseFormat::videoFormatChosen, this, [this](VideoFormat format) {
        closeFlyout();
        // The format and both flags travel in one change, so the page is never told of a video
        // format while the flags still say audio. refreshFormatLabel() has to follow, as it reads
        // the m_options that edit() updates.
        edit({.dlVideo = true, .dlAudio = false, .vFormat = format});
        refreshFormatLabel();
    });
    connect(chooser, &DropDownChooseFormat::audioFormatChosen, this, [this](AudioFormat format) {
        closeFlyout();
        edit({.dlVideo = false, .dlAudio = true, .aFormat = format});
        refreshFormatLabel();
    });
    showFlyout(chooser, m_format, false);
}

// Choosing a size or a bitrate closes the flyout, while times, their flags and subtitle choices
// leave it open so that several can be set in one visit.
void DownloadForm::openMoreSettingFlyout() {
    auto *settings = new MoreSettingFlyout(m_options, m_dark);
    connect(settings, &MoreSettingFlyout::videoSizeChosen, this, [this](VideoSize size) {
        closeFlyout();
        edit({.vSize = size});
    });
    connect(settings, &MoreSettingFlyout::audioBitrateChosen, this, [this](AudioBitrate bitrate) {
        closeFlyout();
        edit({.aBitrate = bitrate});
    });
    connect(settings, &MoreSettingFlyout::startTimeChanged, this,
            [this](const QString &time) { edit({.startTime = time}); });
    connect(settings, &MoreSettingFlyout::endTimeChanged, this,
            [this](const QString &time) { edit({.endTime = time}); });
    connect(settings, &MoreSettingFlyout::useStartTimeChanged, this,
            [this](bool use) { edit({.useStartTime = use}); });
    connect(settings, &MoreSettingFlyout::useEndTimeChanged, this,
            [this](bool use) { edit({.useEndTime = use}); });
    // Subtitles are offered only when the options download video. The section gets the link as it
    // stands at the moment of opening.
    if (m_options.dlVideo) {
        // Made once and kept as a child of the form, so later openings use the same probe.
        if (!m_subtitleProbe)
            m_subtitleProbe = new SubtitleProbe({}, this);
        auto *subtitles = new SubtitleChoice(m_options, m_subtitleProbe, m_link->text(),
                                             QLocale().name(), settings);
        connect(subtitles, &SubtitleChoice::subtitlesChosen, this,
                [this](const QStringList &languages, bool automatic) {
                    edit({.subtitleLanguages = languages, .autoCaptions = automatic});
                });
        connect(subtitles, &SubtitleChoice::modeChosen, this,
                [this](SubtitleMode mode) { edit({.subtitleMode = mode}); });
        settings->addSection(subtitles);
    }
    showFlyout(settings, m_more, true);
}

// Replaces the probe, so openMoreSettingFlyout() finds one and does not make its default. Deleting
// is harmless before the first use, when the pointer is still null.
void DownloadForm::setSubtitleProbeProgram(const QString &program) {
    delete m_subtitleProbe;
    m_subtitleProbe = new SubtitleProbe(program, this);
}

// Closes the previous flyout, opens `content` below `control` and moves the focus into it.
// `trailing` lines the popup up with the button's trailing edge instead of its leading one.
void DownloadForm::showFlyout(QWidget *content, QWidget *control, bool trailing) {
    closeFlyout();
    auto *popup = new FlyoutPopup(content, m_dark, this);
    popup->setAccessibleName(control->accessibleName());
    m_flyout = popup;
    popup->openBelow(control, trailing ? FlyoutPopup::Anchor::TrailingEdge
                                       : FlyoutPopup::Anchor::LeadingEdge);
    // A menu button reads as expanded while its flyout shows: tell screen readers both ways.
    const auto announce = [control = QPointer<QWidget>(control)] {
        if (!control)
            return;
        // The bits name the states that changed, not their new values. Expanded and collapsed swap
        // together, so the same event serves for opening and closing.
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(control, changed);
        QAccessible::updateAccessibility(&event);
    };
    announce();
    connect(popup, &QObject::destroyed, this, announce);
    content->setFocus(Qt::PopupFocusReason);
}

// m_flyout is a QPointer and turns null once the popup is destroyed, so calling this with nothing
// open does nothing.
void DownloadForm::closeFlyout() {
    if (m_flyout)
        m_flyout->close();
}

// With text in the field, one press checks the link, requests the download and clears the field.
// With an empty field, the press at most fills it from the clipboard and starts nothing, so the
// user sees the link before a second press starts it.
void DownloadForm::onDownloadTriggered() {
    const QString link = m_link->text();
    if (!link.isEmpty()) {
        if (!validateUrl(link)) {
            // Nothing starts, and the text stays to be corrected.
            Q_EMIT noticeRequested(tr("This is not a link. Enter a web address that starts with "
                                      "http:// or https://."),
                                   true);
            m_link->lineEdit()->setFocus();
            return;
        }
        // The page's options get the link before the download is requested. Clearing the field
        // comes last because it goes through onFieldChanged(), which reports an empty ytUrl.
        Q_EMIT optionsEdited({.ytUrl = link});
        Q_EMIT downloadRequested(link);
        // The link is handed over; the field (and with it the page's link) is ready for the
        // next one.
        m_link->setText(QString());
        return;
    }
    // An empty field takes a web link from the clipboard; the next press downloads it.
    const QString copied = QApplication::clipboard()->text();
    // The filtered text is what gets checked and put into the field, not the raw clipboard
    // content.
    const QString cleaned = inputfilters::filterLink(copied).text;
    if (!validateUrl(cleaned)) {
        Q_EMIT noticeRequested(tr("Paste or type a link to a video or a playlist first."), true);
        m_link->lineEdit()->setFocus();
        return;
    }
    m_link->setText(cleaned);
    Q_EMIT optionsEdited({.ytUrl = cleaned});
    Q_EMIT noticeRequested(
        tr("The link was taken from the clipboard. Press Download again to start it."), false);
}

// The form's copy changes before the signal goes out, so a page that answers at once through
// setOptions() has the last word. Emitting first would let the older copy overwrite the page's
// set.
void DownloadForm::edit(const DownloadOptionsMapper::Changes &changes) {
    m_options = m_options.set(changes);
    m_cut->setOptions(m_options);
    Q_EMIT optionsEdited(changes);
}

// Does not go through edit(), so m_options keeps its old ytUrl until the page hands a new set
// back. The provider is a guarded pointer, as it is not owned here and may be destroyed first.
void DownloadForm::onFieldChanged(const QString &text) {
    if (m_linkHolder)
        m_linkHolder->setLinkText(text);
    Q_EMIT optionsEdited({.ytUrl = text});
}

// A change typed in the field comes back here through the provider with the same text. The round
// trip ends only because an unchanged text is not signalled again; keep that so when changing
// either setter.
void DownloadForm::onProviderChanged(const QString &text) {
    // The field filters what it is given; the provider then takes the filtered text back.
    m_link->setText(text);
}

// The video format is looked at first, so it gives the label if both are set; with neither, the
// button shows the translated general word.
void DownloadForm::refreshFormatLabel() {
    if (m_options.vFormat)
        m_format->setLabel(value(*m_options.vFormat));
    else if (m_options.aFormat)
        m_format->setLabel(value(*m_options.aFormat));
    else
        m_format->setLabel(l10n().format());
}

void DownloadForm::retranslate() {
    m_link->retranslate();
    m_more->setText(l10n().moreSetting());
    m_more->setAccessibleName(l10n().moreSetting());
    // The button's width follows its text, so the row has to be laid out again for the new
    // language.
    m_more->updateGeometry();
    m_download->retranslate();
    m_import->setToolTip(LinkImportDialog::importActionText());
    m_import->setAccessibleName(LinkImportDialog::importActionText());
    // Needed here because the label shown without a chosen format is itself translated.
    refreshFormatLabel();
}

void DownloadForm::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LayoutDirectionChange)
        update();
    QWidget::changeEvent(event);
}
