#pragma once
// The one dialog for many links at once (pasted, dropped, or imported from a text or CSV file):
// it lists every piece found, marks repeats, links the library holds already and pieces that
// are not links, names the format every link will be downloaded in, and on confirmation hands
// the ticked links to the page, which makes one job per link.

#include "core/download/link_batch.h"

#include <QAbstractTableModel>
#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

// The rows of the dialog: one per entry. New links are ticked; a link the library holds is
// offered unticked (the user may want it again); repeats and non-links cannot be ticked.
class LinkImportModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { linkColumn, statusColumn, columnCount_ };

    explicit LinkImportModel(QList<link_batch::Entry> entries, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const QList<link_batch::Entry> &entries() const { return m_entries; }
    // The ticked links, in list order.
    QStringList chosenLinks() const;
    int chosenCount() const { return m_chosenCount; }
    int countOf(link_batch::EntryKind kind) const;

    static QString statusText(link_batch::EntryKind kind);

Q_SIGNALS:
    void chosenCountChanged(int count);

private:
    static bool isCheckable(link_batch::EntryKind kind);

    QList<link_batch::Entry> m_entries;
    QList<bool> m_chosen;
    int m_chosenCount = 0;
};

class LinkImportDialog final : public QDialog {
    Q_OBJECT
public:
    // `formatText` names the current format choice ("MP4 · 1080p"), applied to every link.
    LinkImportDialog(QList<link_batch::Entry> entries, const QString &formatText,
                     QWidget *parent = nullptr);

    LinkImportModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }
    QString summaryText() const;
    QStringList chosenLinks() const { return m_model->chosenLinks(); }

    // The title and texts of the dialog and of the import action.
    static QString titleText();
    static QString importActionText();
    static QString fileFilterText();
    // The message shown when a file cannot be read or holds nothing.
    static QString unreadableFileText(const QString &fileName, const QString &reason);
    static QString tooLargeFileText(const QString &fileName);

private:
    void updateConfirm(int chosen);

    LinkImportModel *m_model;
    QLabel *m_summary;
    QTableView *m_table;
    QPushButton *m_confirm;
    QPushButton *m_cancel;
};
