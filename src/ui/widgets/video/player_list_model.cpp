/*
 * Keeps a copy of the store's listing for each file in the provider's list and answers the view
 * from those copies. The provider's signal leads to a comparison of ids, which decides between a
 * full reset and a plain repaint. The store's signal replaces single rows in place, so record
 * changes arrive that way even when the list itself is the same.
 */
#include "ui/widgets/video/player_list_model.h"

#include "core/state/library_listing_model.h"
#include "player/video_player_provider.h"

#include <QFileInfo>

using reelvault::player::VideoPlayerProvider;
using Role = LibraryListingModel::Role;

PlayerListModel::PlayerListModel(VideoPlayerProvider *provider, std::shared_ptr<LibraryStore> store,
                                 QObject *parent)
    : QAbstractListModel(parent)
    , m_provider(provider)
    , m_store(std::move(store)) {
    connect(provider, &VideoPlayerProvider::changed, this, &PlayerListModel::refresh);
    // A played position or a renamed record repaints its row.
    if (m_store)
        connect(m_store.get(), &LibraryStore::filesChanged, this, [this](qint64 id) {
            for (int i = 0; i < m_rows.size(); ++i) {
                // The id kSeveralFiles matches every row; any other id touches only the rows of
                // that file. A record no longer found keeps its last known row.
                if (id == LibraryStore::kSeveralFiles || m_rows[i].id == id) {
                    if (auto fresh = m_store->getFileListing(m_rows[i].id))
                        m_rows[i] = *fresh;
                    Q_EMIT dataChanged(index(i), index(i));
                }
            }
        });
    refresh();
}

void PlayerListModel::refresh() {
    // The provider may be destroyed before the model, in which case the rows stay as they were.
    if (!m_provider)
        return;
    QList<qint64> ids;
    for (const YdlFile &file : m_provider->listFile())
        ids.append(file.id);
    QList<qint64> shown;
    for (const YdlFileListing &row : std::as_const(m_rows))
        shown.append(row.id);
    // Order counts: 3, 5 against 5, 3 is a changed list. Equal lists avoid the reset, which would
    // cost views their selection and current row; the rows are not read again here.
    if (ids == shown) {
        // An empty list has no last row to name, so nothing is sent.
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    beginResetModel();
    m_rows.clear();
    for (const YdlFile &file : m_provider->listFile()) {
        std::optional<YdlFileListing> listed;
        // A read that throws is treated like a missing record, so the loop goes on and the reset
        // begun above is always ended.
        try {
            listed = m_store ? m_store->getFileListing(file.id) : std::nullopt;
        } catch (const std::exception &) {
        }
        // Without a store every row is built this way. Fields not copied keep their defaults, so
        // such a row has no thumbnail or artist.
        if (!listed) {
            // Gone from the store since the list was built: shown from the list's copy.
            YdlFileListing row;
            row.id = file.id;
            row.title = file.title;
            row.path = file.path;
            row.format = file.format;
            row.status = file.status;
            row.duration = file.duration;
            listed = row;
        }
        m_rows.append(*listed);
    }
    endResetModel();
}

qint64 PlayerListModel::fileIdAt(int row) const {
    // Returns 0 for a row outside the list, such as the -1 of an invalid index.
    return row >= 0 && row < m_rows.size() ? m_rows[row].id : 0;
}

int PlayerListModel::rowCount(const QModelIndex &parent) const {
    // A flat list: rows themselves have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PlayerListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const YdlFileListing &file = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // The metadata title is preferred, with the record's own title as the fallback; the two
        // separate title roles below return each one unmixed.
        return file.metaTitle.isEmpty() ? file.title : file.metaTitle;
    case Role::KindRole:
        return int(LibraryListingModel::RowKind::file);
    case Role::IdRole:
        return file.id;
    case Role::PositionRole:
        return index.row();
    case Role::StatusRole:
        return int(file.downloadStatus());
    case Role::PercentRole:
        return file.percentDownloaded;
    case Role::FormatRole:
        return file.format;
    case Role::IsVideoFormatRole:
        return LibraryListingModel::videoFormats().contains(file.format);
    case Role::ErrorRole:
        return file.error;
    case Role::UpdatedAtRole:
        return file.updatedAt;
    case Role::DurationRole:
        return file.duration;
    case Role::ThumbnailRole:
        return file.metaThumbnail;
    case Role::ArtistRole:
        return file.metaArtist;
    case Role::RecordTitleRole:
        return file.title;
    case Role::MetaTitleRole:
        return file.metaTitle;
    case Role::PathRole:
        return file.path;
    case Role::UrlRole:
        return file.url;
    case Role::FileExistsRole:
        // The disk is asked at each call, so a file removed outside the application shows up at
        // the next repaint.
        return QFileInfo::exists(file.path);
    case Role::MissingRole:
        // Only a finished download can be missing; one that is still running or has failed may
        // have no file yet.
        return file.downloadStatus() == DownloadStatus::successful && !QFileInfo::exists(file.path);
    case Role::WatchedRole:
        return LibraryListingModel::watchedFraction(file);
    default:
        return {};
    }
}
