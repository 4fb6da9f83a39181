#pragma once
// The rows of a video player's list: the records of VideoPlayerProvider's listFile, in its
// order, with the roles of LibraryListingModel so FileItemDelegate paints them as player rows.
// Rebuilt on each notification of the provider; the player page and the mini player own one.

#include "core/library/library_store.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>

#include <memory>

namespace reelvault::player {
class VideoPlayerProvider;
}

class PlayerListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    PlayerListModel(reelvault::player::VideoPlayerProvider *provider,
                    std::shared_ptr<LibraryStore> store, QObject *parent = nullptr);

    // Reads listFile again (a reset when the list changed, else a repaint of every row).
    void refresh();
    qint64 fileIdAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QPointer<reelvault::player::VideoPlayerProvider> m_provider;
    std::shared_ptr<LibraryStore> m_store;
    QList<YdlFileListing> m_rows;
};
