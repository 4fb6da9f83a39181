#pragma once
// The settings' choice of what new downloads do with sponsor segments: for each category
// (sponsor, intro, ...) nothing, mark it as a chapter (the players skip it) or remove it from
// the file. Off for every category by default. Stored at once in the settings store.

#include <QFrame>

#include <memory>

class QComboBox;
class QLabel;
class StorageService;

class SponsorSegmentsCard final : public QFrame {
    Q_OBJECT
public:
    SponsorSegmentsCard(std::shared_ptr<StorageService> storage, bool dark,
                        QWidget *parent = nullptr);

    // The choice box of a category ("sponsor", "intro", ...); null for another text.
    QComboBox *choiceBox(const QString &category) const;
    QList<QComboBox *> choiceBoxes() const { return m_boxes; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void store();

    std::shared_ptr<StorageService> m_storage;
    QLabel *m_heading;
    QLabel *m_note;
    QList<QLabel *> m_labels;
    QList<QComboBox *> m_boxes;
};
