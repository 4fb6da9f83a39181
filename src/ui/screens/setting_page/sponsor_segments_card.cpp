/*
 * Builds a card with one combo box per sponsor category and keeps the stored choice in step with
 * it. The constructor reads the stored text once, sets the boxes from it and leaves the visible
 * texts to retranslate(), which runs again on a language change. When the user picks an entry,
 * store() gathers all boxes into a new choice and writes it back as one text. The label and box
 * lists share the order of media_extras::sponsorCategories(), which choiceBox() and retranslate()
 * rely on.
 */
#include "ui/screens/setting_page/sponsor_segments_card.h"

#include "core/download/media_extras.h"
#include "core/settings/storage_services.h"
#include "ui/theme/app_colors.h"
#include "ui/widgets/sponsor_texts.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using media_extras::SponsorAction;
using media_extras::SponsorChoice;

SponsorSegmentsCard::SponsorSegmentsCard(std::shared_ptr<StorageService> storage, bool dark,
                                         QWidget *parent)
    : QFrame(parent)
    , m_storage(std::move(storage))
    , m_heading(new QLabel(this))
    , m_note(new QLabel(this)) {
    setObjectName(QStringLiteral("sponsorSegmentsCard"));
    const AppColor colors = dark ? darkColorExtension() : lightColorExtension();
    const QColor background = dark ? QColor(0x1D, 0x1F, 0x24) : colors.surface;
    setStyleSheet(QStringLiteral("#sponsorSegmentsCard { background: %1; border-radius: 6px; }"
                                 "QLabel { color: %2; }")
                      .arg(background.name(), colors.textPrimary.name()));
    m_heading->setObjectName(QStringLiteral("settingsCardHeading"));
    m_heading->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600;").arg(colors.textSecondary.name()));
    m_note->setWordWrap(true);
    m_note->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(colors.textSecondary.name()));

    const SponsorChoice choice =
        SponsorChoice::fromText(m_storage ? m_storage->sponsorSegments() : QString());
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    int row = 0;
    QWidget *previous = nullptr;
    for (const QString &category : media_extras::sponsorCategories()) {
        auto *label = new QLabel(this);
        auto *box = new QComboBox(this);
        box->setObjectName(QStringLiteral("sponsor_") + category);
        // store() and retranslate() read the category back from this property, so they need no
        // second list.
        box->setProperty("category", category);
        box->setMinimumWidth(200);
        label->setBuddy(box);
        // The entries start without text because retranslate() fills them in. The data is the
        // number that store() casts back to a SponsorAction, and the same number serves as the
        // index just below, so entry order and enum values must agree.
        for (int i = 0; i < 3; ++i)
            box->addItem(QString(), i);
        box->setCurrentIndex(int(choice.action(category)));
        connect(box, &QComboBox::activated, this, &SponsorSegmentsCard::store);
        // Two categories share a grid row, each taking a label and a box column: row 3 lands in
        // grid row 1, with its label in column 2 and its box in column 3.
        grid->addWidget(label, row / 2, (row % 2) * 2);
        grid->addWidget(box, row / 2, (row % 2) * 2 + 1);
        if (previous)
            setTabOrder(previous, box);
        previous = box;
        m_labels.append(label);
        m_boxes.append(box);
        ++row;
    }
    // Column 4 stays empty and takes the spare width, which keeps the pairs together.
    grid->setColumnStretch(4, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    layout->addWidget(m_heading);
    layout->addWidget(m_note);
    layout->addLayout(grid);
    retranslate();
}

QComboBox *SponsorSegmentsCard::choiceBox(const QString &category) const {
    // A category's position in this list is also its position in m_boxes, since the constructor
    // appends one box per category in the same order.
    const qsizetype index = media_extras::sponsorCategories().indexOf(category);
    return index >= 0 ? m_boxes.value(index) : nullptr;
}

void SponsorSegmentsCard::store() {
    // Sets every category from its box, not just the one picked, because the store holds a single
    // text for all of them.
    SponsorChoice choice;
    for (QComboBox *box : m_boxes)
        choice.setAction(box->property("category").toString(),
                         static_cast<SponsorAction>(box->currentData().toInt()));
    if (m_storage)
        m_storage->setSponsorSegments(choice.toText());
}

void SponsorSegmentsCard::changeEvent(QEvent *event) {
    // The texts are set from code, so a new translation shows only once they are set again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void SponsorSegmentsCard::retranslate() {
    m_heading->setText(tr("Sponsor segments").toUpper());
    m_note->setText(tr("For new downloads of sites that have them. Marked segments become "
                       "chapters that the players skip; removed ones are cut out of the file."));
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        QComboBox *box = m_boxes[i];
        const QString name = sponsor_texts::categoryName(box->property("category").toString());
        QString capitalised = name;
        if (!capitalised.isEmpty())
            capitalised[0] = capitalised[0].toUpper();
        m_labels[i]->setText(capitalised + QStringLiteral(":"));
        box->setAccessibleName(capitalised);
        // Qt reads a combo box out by its current choice; the category goes with it.
        box->setAccessibleDescription(capitalised);
        // Changing the item text leaves the item data and the current choice alone, so a language
        // change stores nothing.
        box->setItemText(0, tr("Off"));
        box->setItemText(1, tr("Mark as chapter"));
        box->setItemText(2, tr("Remove from the file"));
    }
}
