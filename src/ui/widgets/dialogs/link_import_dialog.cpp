/*
 * Shows parsed link entries in a checkable table and keeps the confirm button in step with the
 * ticks. The model owns the entries, a parallel list of ticks and a running count. A tick goes
 * through setData(), which updates the count and emits chosenCountChanged, and the dialog answers
 * by rewriting the button. The dialog starts no download itself: after it is accepted, the caller
 * reads chosenLinks() while the dialog still exists.
 */
#include "ui/widgets/dialogs/link_import_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using link_batch::EntryKind;

LinkImportModel::LinkImportModel(QList<link_batch::Entry> entries, QObject *parent)
    : QAbstractTableModel(parent)
    , m_entries(std::move(entries)) {
    m_chosen.reserve(m_entries.size());
    // Gives m_chosen one value per entry, at the same index, and counts the ticks. For the kinds
    // link, duplicateInList, inLibrary, link the list is true, false, false, true and the count 2.
    for (const link_batch::Entry &entry : m_entries) {
        const bool chosen = entry.kind == EntryKind::link;
        m_chosen.append(chosen);
        m_chosenCount += chosen ? 1 : 0;
    }
}

int LinkImportModel::rowCount(const QModelIndex &parent) const {
    // A table's cells have no children, so a valid parent must report no rows.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int LinkImportModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

// The one rule for which rows have a tick box: data(), setData() and flags() all ask here, so the
// box shown, the flag and the accepted edits agree.
bool LinkImportModel::isCheckable(EntryKind kind) {
    return kind == EntryKind::link || kind == EntryKind::inLibrary;
}

QString LinkImportModel::statusText(EntryKind kind) {
    switch (kind) {
    case EntryKind::link:
        return tr("New");
    case EntryKind::duplicateInList:
        return tr("Repeated in this list");
    case EntryKind::inLibrary:
        return tr("Already in the library");
    case EntryKind::notLink:
        return tr("Not a link");
    }
    // Reached only by a value outside the cases above. With no default label, compilers that check
    // switches can point out a newly added kind.
    return {};
}

QVariant LinkImportModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const link_batch::Entry &entry = m_entries.at(index.row());
    if (index.column() == linkColumn) {
        // The tooltip repeats the text because the table elides long links in the middle.
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return entry.text;
        // For repeats and non-links no value is returned under this role, so the view draws no box
        // at all rather than an empty one.
        if (role == Qt::CheckStateRole && isCheckable(entry.kind))
            return m_chosen.at(index.row()) ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::AccessibleTextRole)
            return QString(entry.text + QStringLiteral(", ") + statusText(entry.kind));
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return statusText(entry.kind);
    // Non-links are red, while repeats and links already in the library are amber; new links keep
    // the view's own colour.
    if (role == Qt::ForegroundRole && entry.kind != EntryKind::link)
        return QColor(entry.kind == EntryKind::notLink ? 0xe5484d : 0xb7791f);
    return {};
}

bool LinkImportModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() != linkColumn ||
        role != Qt::CheckStateRole || !isCheckable(m_entries.at(index.row()).kind))
        return false;
    const bool chosen = value.toInt() == Qt::Checked;
    // Setting the present state succeeds without any signal. It also keeps the count exact, since
    // the step of +1 or -1 below is right only when the tick really changes.
    if (m_chosen.at(index.row()) == chosen)
        return true;
    m_chosen[index.row()] = chosen;
    m_chosenCount += chosen ? 1 : -1;
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    // Sent after the tick and the count are both stored, so a slot that calls chosenLinks() sees
    // the new state.
    Q_EMIT chosenCountChanged(m_chosenCount);
    return true;
}

Qt::ItemFlags LinkImportModel::flags(const QModelIndex &index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == linkColumn && isCheckable(m_entries.at(index.row()).kind))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant LinkImportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 for the reader, so row 0 shows 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    return section == linkColumn ? tr("Link") : tr("Status");
}

QStringList LinkImportModel::chosenLinks() const {
    QStringList links;
    links.reserve(m_chosenCount);
    // Walks the entries in order, so the links keep their place in the list whatever order they
    // were ticked in.
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_chosen.at(i))
            links.append(m_entries.at(i).text);
    return links;
}

int LinkImportModel::countOf(EntryKind kind) const {
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [kind](const link_batch::Entry &e) { return e.kind == kind; }));
}

LinkImportDialog::LinkImportDialog(QList<link_batch::Entry> entries, const QString &formatText,
                                   QWidget *parent)
    : QDialog(parent)
    , m_model(new LinkImportModel(std::move(entries), this)) {
    setObjectName(QStringLiteral("linkImportDialog"));
    setWindowTitle(titleText());
    setAccessibleName(titleText());
    setMinimumSize(620, 420);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(10);

    auto *title = new QLabel(titleText(), this);
    title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 600;"));
    layout->addWidget(title);

    // Filled once: the summary counts entries by kind, not by tick, so ticking a row does not make
    // it out of date. The confirm button shows the changing number.
    m_summary = new QLabel(summaryText(), this);
    m_summary->setObjectName(QStringLiteral("linkImportSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    auto *format = new QLabel(tr("Every link is downloaded as: %1").arg(formatText), this);
    format->setObjectName(QStringLiteral("linkImportFormat"));
    format->setTextFormat(Qt::PlainText);
    layout->addWidget(format);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("linkImportTable"));
    m_table->setAccessibleName(tr("Links found"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideMiddle);
    // Fixed row heights and stretched columns: no pass over every row to measure it, so a
    // thousand links show at once.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // With a font 16 pixels high each row is 26.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 10);
    m_table->horizontalHeader()->setSectionResizeMode(LinkImportModel::linkColumn,
                                                      QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(LinkImportModel::statusColumn,
                                                      QHeaderView::Interactive);
    // The link column stretches over what is left. At the minimum width of 620 the margins leave
    // 572, so links get at most 382, less the row numbers and the frame.
    m_table->horizontalHeader()->resizeSection(LinkImportModel::statusColumn, 190);
    // The links are left to right whatever the interface language.
    layout->addWidget(m_table, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("linkImportCancel"));
    m_confirm = new QPushButton(this);
    m_confirm->setObjectName(QStringLiteral("linkImportConfirm"));
    m_confirm->setDefault(true);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_confirm);
    layout->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_model, &LinkImportModel::chosenCountChanged, this, &LinkImportDialog::updateConfirm);
    // The model counted its ticks in its constructor, before the connection above existed, so the
    // first text and enabled state must be set by hand.
    updateConfirm(m_model->chosenCount());
    setTabOrder(m_table, m_cancel);
    setTabOrder(m_cancel, m_confirm);
    m_table->setFocus();
}

QString LinkImportDialog::summaryText() const {
    // Each %n is replaced by its count, and a translation can choose the plural form by it. Kinds
    // with no entries still appear, with 0.
    return tr("%n new link(s)", nullptr, m_model->countOf(EntryKind::link)) +
           QStringLiteral(" · ") +
           tr("%n already in the library", nullptr, m_model->countOf(EntryKind::inLibrary)) +
           QStringLiteral(" · ") +
           tr("%n repeated", nullptr, m_model->countOf(EntryKind::duplicateInList)) +
           QStringLiteral(" · ") +
           tr("%n not a link", nullptr, m_model->countOf(EntryKind::notLink));
}

void LinkImportDialog::updateConfirm(int chosen) {
    m_confirm->setText(tr("Download %n link(s)", nullptr, chosen));
    m_confirm->setAccessibleName(m_confirm->text());
    // With nothing ticked the dialog cannot be confirmed, so an accepted dialog has at least one
    // link when the button closed it.
    m_confirm->setEnabled(chosen > 0);
}

QString LinkImportDialog::titleText() {
    return tr("Add links");
}

QString LinkImportDialog::importActionText() {
    return tr("Import links from file…");
}

QString LinkImportDialog::fileFilterText() {
    return tr("Link lists (*.txt *.csv)");
}

QString LinkImportDialog::unreadableFileText(const QString &fileName, const QString &reason) {
    // Both values go in through one arg() call, so a file name that itself contains %2 stays as it
    // is; two chained calls would put the reason into the name.
    return tr("Could not read links from %1: %2").arg(fileName, reason);
}

QString LinkImportDialog::tooLargeFileText(const QString &fileName) {
    return tr("%1 is too large to be a list of links.").arg(fileName);
}
