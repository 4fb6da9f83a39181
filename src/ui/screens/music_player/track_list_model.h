#pragma once
// The music player's track list as rows for FileItemDelegate: the same roles as a library
// listing, read from the holder's list. ListTrack owns one and refreshes it when the list
// changes.

#include "core/library/library_store.h"

#include <QAbstractListModel>
#include <QHash>

class TrackListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TrackListModel(QObject *parent = nullptr);

    // Replaces the rows (a reset only when the list really changed).
    void setTracks(const QList<YdlFileListing> &tracks);
    const QList<YdlFileListing> &tracks() const { return m_tracks; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<YdlFileListing> m_tracks;
    mutable QHash<qint64, bool> m_exists;
};
