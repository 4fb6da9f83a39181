#pragma once
// The music player's track list as rows for FileItemDelegate: the same roles as a library
// listing. It holds the list's ids and reads the rows in windows as the view asks for them (a
// track list may be a whole library of audio files), keeping a few. ListTrack owns one and
// hands it the list whenever the list changes.

#include "core/library/library_store.h"

#include <QAbstractListModel>
#include <QHash>

#include <functional>
#include <map>

class TrackListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    // Reads the rows from..from+count-1 of the list last given (one per id, in order).
    using RowReader = std::function<QList<YdlFileListing>(int from, int count)>;
    static constexpr int kWindowRows = 64;
    static constexpr int kMaxWindows = 16;

    explicit TrackListModel(RowReader reader, QObject *parent = nullptr);

    // Replaces the rows (a reset only when the list really changed).
    void setTracks(const QList<qint64> &ids);
    const QList<qint64> &trackIds() const { return m_ids; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    const YdlFileListing *rowAt(int row) const;

    RowReader m_reader;
    QList<qint64> m_ids;
    struct Window {
        QList<YdlFileListing> rows;
        quint64 lastUse = 0;
    };
    mutable std::map<int, Window> m_windows; // by first row
    mutable quint64 m_useClock = 0;
    mutable QHash<qint64, bool> m_exists;
};
