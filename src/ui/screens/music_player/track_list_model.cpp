#include "ui/screens/music_player/track_list_model.h"

#include "core/state/library_listing_model.h"
#include "ui/widgets/file_item/file_item_delegate.h"

#include <QFileInfo>

#include <algorithm>

using Roles = LibraryListingModel;

TrackListModel::TrackListModel(RowReader reader, QObject *parent)
    : QAbstractListModel(parent)
    , m_reader(std::move(reader)) {}

void TrackListModel::setTracks(const QList<qint64> &ids) {
    if (ids == m_ids)
        return;
    beginResetModel();
    m_ids = ids;
    m_windows.clear();
    m_exists.clear();
    endResetModel();
}

int TrackListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_ids.size());
}

const YdlFileListing *TrackListModel::rowAt(int row) const {
    if (row < 0 || row >= m_ids.size() || !m_reader)
        return nullptr;
    const int start = row - row % kWindowRows;
    auto it = m_windows.find(start);
    if (it == m_windows.end()) {
        const int count = std::min<int>(kWindowRows, int(m_ids.size()) - start);
        QList<YdlFileListing> rows = m_reader(start, count);
        if (rows.size() != count)
            return nullptr;
        while (int(m_windows.size()) >= kMaxWindows) {
            auto oldest = m_windows.begin();
            for (auto w = m_windows.begin(); w != m_windows.end(); ++w)
                if (w->second.lastUse < oldest->second.lastUse)
                    oldest = w;
            for (const YdlFileListing &file : std::as_const(oldest->second.rows))
                m_exists.remove(file.id);
            m_windows.erase(oldest);
        }
        it = m_windows.emplace(start, Window{std::move(rows), 0}).first;
    }
    it->second.lastUse = ++m_useClock;
    return &it->second.rows[row - start];
}

QVariant TrackListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const YdlFileListing *shown = rowAt(index.row());
    if (!shown)
        return {};
    const YdlFileListing &file = *shown;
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
