/*
 * Lets the user pick one subtitle language for a link and where the subtitles go. The constructor
 * uses an answer the probe already holds or else starts a probe; results come in through onOffers
 * and onFailed, which drop those for other links, record the outcome and call retranslate. That
 * rebuilds both combo boxes from the members through fill and sets the status line, so state is
 * changed in the members first and shown afterwards. The user's own picks are stored and emitted
 * by the two activated handlers.
 */
#include "ui/widgets/download_form/subtitle_choice.h"

#include "core/download/subtitle_probe.h"
#include "core/util/validate_link.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {
constexpr int kLanguageWidth = 260;
constexpr int kPlaceWidth = 160;
} // namespace

SubtitleChoice::SubtitleChoice(const DownloadOptionsMapper &options, SubtitleProbe *probe,
                               const QString &link, const QString &locale, QWidget *parent)
    : QWidget(parent)
    , m_chosen(options.subtitleLanguages)
    , m_automatic(options.autoCaptions)
    , m_mode(options.subtitleMode)
    , m_canEmbed(
          media_extras::canEmbedSubtitles(options.vFormat ? value(*options.vFormat) : QString()))
    , m_link(link)
    , m_locale(locale)
    , m_probe(probe)
    , m_title(new QLabel(this))
    , m_languages(new QComboBox(this))
    , m_place(new QComboBox(this))
    , m_status(new QLabel(this)) {
    setObjectName(QStringLiteral("subtitleChoice"));
    m_languages->setObjectName(QStringLiteral("subtitleLanguage"));
    m_place->setObjectName(QStringLiteral("subtitlePlace"));
    m_status->setObjectName(QStringLiteral("subtitleStatus"));
    m_languages->setFixedWidth(kLanguageWidth);
    m_place->setFixedWidth(kPlaceWidth);
    m_title->setBuddy(m_languages);
    QFont small = m_status->font();
    small.setPixelSize(12);
    m_status->setFont(small);
    m_status->setWordWrap(true);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(m_title);
    row->addWidget(m_languages);
    row->addWidget(m_place);
    row->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(row);
    layout->addWidget(m_status);
    setTabOrder(m_languages, m_place);
    setFocusProxy(m_languages);

    connect(m_languages, &QComboBox::activated, this, &SubtitleChoice::onLanguageActivated);
    connect(m_place, &QComboBox::activated, this, &SubtitleChoice::onPlaceActivated);

    // Without a probe or a downloadable link nothing is connected or asked, and the status keeps
    // its initial value.
    if (m_probe && isDownloadableLink(m_link)) {
        // Connected before the probe is asked, so an answer given during that call is not missed.
        connect(m_probe, &SubtitleProbe::answered, this, &SubtitleChoice::onOffers);
        connect(m_probe, &SubtitleProbe::failed, this,
                [this](const QString &failedLink) { onFailed(failedLink); });
        if (const auto known = m_probe->known(m_link)) {
            m_offers = *known;
            m_statusKind = Status::answered;
        } else {
            m_statusKind = Status::asking;
        }
    }
    // The waiting state is shown before the probe starts. Were the order reversed, an answer
    // arriving inside probe() would be displayed and then needlessly rebuilt.
    retranslate();
    if (m_statusKind == Status::asking)
        m_probe->probe(m_link);
}

QString SubtitleChoice::offerText(const SubtitleOffer &offer) const {
    // The language's own name where Qt knows it, else the site's name, else the code.
    const QLocale language(offer.language);
    // QLocale turns a code it cannot parse into the C locale, hence the first test. An offer "de"
    // marked automatic reads "Deutsch (de) - automatic captions".
    QString text = language.language() != QLocale::C && !language.nativeLanguageName().isEmpty()
                       ? language.nativeLanguageName()
                       : (offer.name.isEmpty() ? offer.language : offer.name);
    text += QStringLiteral(" (") + offer.language + QLatin1Char(')');
    if (offer.automatic)
        text += QStringLiteral(" - ") + tr("automatic captions");
    return text;
}

// Rebuilding moves the current index of both boxes, but only activated is connected, so none of
// this is reported as a choice.
void SubtitleChoice::fill() {
    m_languages->clear();
    m_languages->addItem(tr("No subtitles"), QString());
    QList<SubtitleOffer> offers = m_offers;
    // The interface language comes first.
    if (const auto preferred = media_extras::preferredOffer(offers, m_locale)) {
        // Only the local copy is reordered; m_offers keeps the order it came in. With en, de, fr
        // and de preferred, the list shows de, en, fr.
        offers.removeAll(*preferred);
        offers.prepend(*preferred);
    }
    for (const SubtitleOffer &offer : offers)
        m_languages->addItem(offerText(offer), offer.language);
    // A stored choice this link does not list (or the list is not known yet) stays shown.
    const QString chosen = m_chosen.value(0);
    // value(0) gives an empty string for an empty list, so no extra entry is added when nothing is
    // chosen. The extra entry shows the bare code, as no offer describes it.
    if (!chosen.isEmpty() && m_languages->findData(chosen) < 0)
        m_languages->addItem(chosen, chosen);
    // findData answers -1 when there is no match; qMax turns that into entry 0, "No subtitles".
    m_languages->setCurrentIndex(qMax(0, m_languages->findData(chosen)));

    m_place->clear();
    if (m_canEmbed)
        m_place->addItem(tr("In the video file"), value(SubtitleMode::embed));
    m_place->addItem(tr("Beside the video file"), value(SubtitleMode::beside));
    // If m_mode is embed but the format cannot hold subtitles, no entry matches and the only one,
    // beside, is shown. m_mode itself is left unchanged.
    m_place->setCurrentIndex(qMax(0, m_place->findData(value(m_mode))));
    m_place->setEnabled(!chosen.isEmpty());
}

void SubtitleChoice::onOffers(const QString &link, const QList<SubtitleOffer> &offers) {
    if (link != m_link)
        return;
    m_offers = offers;
    m_statusKind = Status::answered;
    // Subtitles were asked for, but in a language this link lacks: the interface language
    // stands in when the link offers it.
    const QString chosen = m_chosen.value(0);
    const bool offered = std::any_of(offers.cbegin(), offers.cend(),
                                     [&](const SubtitleOffer &o) { return o.language == chosen; });
    // With "fr" stored and only en and de on offer, a preferred de replaces the choice and is
    // emitted, so listeners hold what the box shows. If there is no preferred offer either, the
    // stored language is kept and fill lists it as an extra entry.
    if (!chosen.isEmpty() && !offered) {
        if (const auto preferred = media_extras::preferredOffer(offers, m_locale)) {
            m_chosen = {preferred->language};
            m_automatic = preferred->automatic;
            Q_EMIT subtitlesChosen(m_chosen, m_automatic);
        }
    }
    // Comes last because fill selects the entry from m_chosen, which may just have changed.
    retranslate();
}

void SubtitleChoice::onFailed(const QString &link) {
    if (link != m_link)
        return;
    // m_chosen is not touched, so a stored language stays selected even though the list could not
    // be fetched.
    m_statusKind = Status::failed;
    retranslate();
}

void SubtitleChoice::onLanguageActivated(int index) {
    const QString language = m_languages->itemData(index).toString();
    m_chosen = language.isEmpty() ? QStringList() : QStringList{language};
    const auto offer = std::find_if(m_offers.cbegin(), m_offers.cend(),
                                    [&](const SubtitleOffer &o) { return o.language == language; });
    // "No subtitles" and a stored language outside the offers are not found, and both count as not
    // automatic. The end test must come first, as the end iterator cannot be dereferenced.
    m_automatic = offer != m_offers.cend() && offer->automatic;
    // The place has no meaning without a language; fill applies the same rule.
    m_place->setEnabled(!m_chosen.isEmpty());
    Q_EMIT subtitlesChosen(m_chosen, m_automatic);
}

void SubtitleChoice::onPlaceActivated(int index) {
    // The mode is read from the entry's data because its index shifts: beside is entry 1 when
    // embedding is possible and entry 0 when it is not.
    m_mode = subtitleModeFromValue(m_place->itemData(index).toString());
    Q_EMIT modeChosen(m_mode);
}

void SubtitleChoice::changeEvent(QEvent *event) {
    // The translated words are stored in the labels and list entries, so a new language needs them
    // set again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SubtitleChoice::retranslate() {
    m_title->setText(tr("Subtitles:"));
    m_languages->setAccessibleName(tr("Subtitles"));
    m_place->setAccessibleName(tr("Where subtitles go"));
    // Read out with the current choice, which Qt gives as the name.
    m_languages->setAccessibleDescription(m_languages->accessibleName());
    m_place->setAccessibleDescription(m_place->accessibleName());
    // Selections are restored from m_chosen and m_mode rather than from the boxes, so a language
    // change or a new answer does not lose them.
    fill();
    switch (m_statusKind) {
    case Status::noLink:
        m_status->setText(tr("Paste a link to see its subtitles."));
        break;
    case Status::asking:
        m_status->setText(tr("Looking for subtitles…"));
        break;
    case Status::answered:
        m_status->setText(m_offers.isEmpty() ? tr("This video has no subtitles.") : QString());
        break;
    case Status::failed:
        m_status->setText(tr("Could not list the subtitles of this link."));
        break;
    }
    // Once offers are listed the text is empty, and hiding the label frees its line in the layout.
    m_status->setVisible(!m_status->text().isEmpty());
}
