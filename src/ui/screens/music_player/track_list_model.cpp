#include "ui/screens/music_player/track_list_model.h"

#include "core/state/library_listing_model.h"
#include "ui/widgets/file_item/file_item_delegate.h"

#include <QFileInfo>

using Roles = LibraryListingModel;

TrackListModel::TrackListModel(QObject *parent)
    : QAbstractListModel(parent) {}

void TrackListModel::setTracks(const QList<YdlFileListing> &tracks) {
    if (tracks == m_tracks)
        return;
    beginResetModel();
    m_tracks = tracks;
    m_exists.clear();
    endResetModel();
}

int TrackListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_tracks.size());
}

QVariant TrackListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const YdlFileListing &file = m_tracks[index.row()];
    const auto exists = [&] {
        auto it = m_exists.constFind(file.id);
        if (it == m_exists.cend())
            it = m_exists.insert(file.id, !file.path.isEmpty() && QFileInfo::exists(file.path));
        return *it;
    };
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return file.metaTitle.isEmpty() ? file.title : file.metaTitle;
    case Roles::PositionRole:
        return index.row();
    case Qt::AccessibleTextRole:
        return FileItemDelegate::accessibleText(index);
    case Roles::KindRole:
        return int(Roles::RowKind::file);
    case Roles::IdRole:
        return file.id;
    case Roles::StatusRole:
        return int(file.downloadStatus());
    case Roles::PercentRole:
        return file.percentDownloaded;
    case Roles::FormatRole:
        return file.format;
    case Roles::IsVideoFormatRole:
        return Roles::videoFormats().contains(file.format);
    case Roles::ErrorRole:
        return file.error;
    case Roles::UpdatedAtRole:
        return file.updatedAt;
    case Roles::DurationRole:
        return file.duration;
    case Roles::ThumbnailRole:
        return file.metaThumbnail;
    case Roles::ArtistRole:
        return file.metaArtist;
    case Roles::RecordTitleRole:
        return file.title;
    case Roles::MetaTitleRole:
        return file.metaTitle;
    case Roles::PathRole:
        return file.path;
    case Roles::UrlRole:
        return file.url;
    case Roles::FileExistsRole:
        return exists();
    case Roles::MissingRole:
        return file.downloadStatus() == DownloadStatus::successful && !exists();
    default:
        return {};
    }
}
