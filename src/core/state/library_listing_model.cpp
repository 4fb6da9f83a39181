#include "core/state/library_listing_model.h"

#include "core/download/failure_reason.h"
#include "core/download/job_activity.h"

#include <QFileInfo>

#include <algorithm>

const QStringList &LibraryListingModel::videoFormats() {
    static const QStringList formats = {QStringLiteral("mp4"), QStringLiteral("webm"),
                                        QStringLiteral("mkv"), QStringLiteral("avi"),
                                        QStringLiteral("flv")};
    return formats;
}

const QStringList &LibraryListingModel::audioFormats() {
    static const QStringList formats = {QStringLiteral("mp3"), QStringLiteral("m4a"),
                                        QStringLiteral("wav")};
    return formats;
}

LibraryListingModel::LibraryListingModel(LibraryStore &store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(&store) {
    connect(&store, &LibraryStore::filesChanged, this, &LibraryListingModel::handleFilesChanged);
    connect(&store, &LibraryStore::foldersChanged, this, &LibraryListingModel::handleFoldersChanged);
}

LibraryListingModel::~LibraryListingModel() = default;

void LibraryListingModel::setJobActivity(JobActivity *activity) {
    if (m_activity)
        disconnect(m_activity, nullptr, this, nullptr);
    m_activity = activity;
    if (!activity)
        return;
    connect(activity, &JobActivity::statusChanged, this, [this](qint64 fileId) {
        const int row = rowOfFile(fileId);
        if (row >= 0)
            Q_EMIT dataChanged(index(row), index(row), {LiveStatusRole});
    });
}

void LibraryListingModel::setFolderId(qint64 folderId) {
    m_folderId = folderId;
    reload();
}

void LibraryListingModel::setSearchText(const QString &text) {
    const QString lowered = text.toLower();
    if (lowered == m_searchText)
        return;
    m_searchText = lowered;
    // The watches keep m_files and m_folders current, so filtering needs no store read.
    const int before = rowCount();
    beginResetModel();
    applyFilter();
    endResetModel();
    emitCountChangedIfNeeded(before);
}

void LibraryListingModel::reload() {
    const int before = rowCount();
    beginResetModel();
    readFolder();
    readRows();
    applyFilter();
    endResetModel();
    Q_EMIT folderChanged();
    emitCountChangedIfNeeded(before);
}

void LibraryListingModel::setAccessibleTextProvider(
    std::function<QString(const QModelIndex &)> provider) {
    m_accessibleText = std::move(provider);
}

// --- Reading ---------------------------------------------------------------------------------

void LibraryListingModel::readFolder() {
    m_folder = m_store ? m_store->getFolderById(m_folderId) : std::nullopt;
    m_formats.reset();
    if (!m_folder) {
        // A folder that does not exist lists what a user folder would: nothing.
        m_mode = Mode::folderFiles;
        return;
    }
    // A stored type integer that names no type is treated like a user folder.
    switch (m_folder->folderType()) {
    case YdlFolderType::download:
        m_mode = Mode::everyFile;
        break;
    case YdlFolderType::all:
        m_mode = Mode::successful;
        break;
    case YdlFolderType::video:
        m_mode = Mode::successful;
        m_formats = videoFormats();
        break;
    case YdlFolderType::audio:
        m_mode = Mode::successful;
        m_formats = audioFormats();
        break;
    case YdlFolderType::playlists:
    case YdlFolderType::collections:
        m_mode = Mode::subFoldersOnly;
        break;
    case YdlFolderType::defaultFolder:
        m_mode = Mode::folderFiles;
        break;
    }
}

void LibraryListingModel::readRows() {
    m_files.clear();
    m_folders.clear();
    m_exists.clear();
    if (!m_store)
        return;
    switch (m_mode) {
    case Mode::everyFile:
        m_files = m_store->listAllFiles();
        break;
    case Mode::successful:
        m_files = m_store->listFilesWithStatus(DownloadStatus::successful, m_formats);
        break;
    case Mode::folderFiles:
    case Mode::subFoldersOnly: {
        if (m_mode == Mode::folderFiles && m_folder)
            m_files = m_store->listFilesInFolder(m_folderId);
        // Sub-folders of a missing folder are still listed: a folder whose parent was deleted
        // must stay reachable from somewhere.
        const QList<YdlFolder> folders = m_store->getFoldersByParent(
            m_folderId, m_mode == Mode::subFoldersOnly ? Qt::DescendingOrder : Qt::AscendingOrder);
        m_folders.reserve(folders.size());
        for (const YdlFolder &folder : folders)
            m_folders.append({folder, m_store->numberOfItemsInFolder(folder.id)});
        break;
    }
    }
}

void LibraryListingModel::applyFilter() {
    if (m_searchText.isEmpty()) {
        m_fileRows.reset();
        m_shownFolders = m_folders;
        return;
    }
    QList<int> rows;
    for (qsizetype i = 0; i < m_files.size(); ++i)
        if (matches(m_files[i]))
            rows.append(int(i));
    m_fileRows = std::move(rows);
    m_shownFolders.clear();
    for (const FolderRow &row : std::as_const(m_folders))
        if (matches(row.folder))
            m_shownFolders.append(row);
}

bool LibraryListingModel::belongs(const YdlFileListing &file) const {
    switch (m_mode) {
    case Mode::everyFile:
        return true;
    case Mode::successful:
        return file.status == static_cast<qint64>(DownloadStatus::successful) &&
               (!m_formats || m_formats->contains(file.format));
    case Mode::folderFiles:
    case Mode::subFoldersOnly:
        // Membership in a user folder is its files relation, which only a folder change alters.
        return m_mode == Mode::folderFiles;
    }
    return false;
}

bool LibraryListingModel::matches(const YdlFileListing &file) const {
    if (m_searchText.isEmpty())
        return true;
    // The record's title stays empty until the download succeeded; the title from the info JSON
    // is what the row shows meanwhile, so a search finds the row by what the user sees too.
    return file.title.toLower().contains(m_searchText) ||
           file.metaTitle.toLower().contains(m_searchText);
}

bool LibraryListingModel::matches(const YdlFolder &folder) const {
    return m_searchText.isEmpty() || folder.name.toLower().contains(m_searchText);
}

// --- Watches ---------------------------------------------------------------------------------

void LibraryListingModel::handleFilesChanged(qint64 fileId) {
    if (!m_store)
        return;
    if (fileId == LibraryStore::kSeveralFiles) {
        reload();
        return;
    }
    switch (m_mode) {
    case Mode::subFoldersOnly:
        return; // lists no files; folder file counts change with the folder watch
    case Mode::folderFiles: {
        const bool listed = std::any_of(m_files.cbegin(), m_files.cend(),
                                        [fileId](const auto &f) { return f.id == fileId; });
        if (!listed)
            return; // joining the folder is a folder change
        applyFileChange(fileId, m_store->getFileListing(fileId));
        return;
    }
    case Mode::everyFile:
    case Mode::successful: {
        std::optional<YdlFileListing> listed = m_store->getFileListing(fileId);
        if (listed && !belongs(*listed))
            listed.reset();
        applyFileChange(fileId, listed);
        return;
    }
    }
}

void LibraryListingModel::handleFoldersChanged() {
    if (!m_store)
        return;
    const std::optional<YdlFolder> current = m_store->getFolderById(m_folderId);
    const bool sameKind = current.has_value() == m_folder.has_value() &&
                          (!current || current->type == m_folder->type);
    if (sameKind && (m_mode == Mode::everyFile || m_mode == Mode::successful)) {
        // These listings do not depend on any folder; only the banner may need the new name.
        if (current != m_folder) {
            m_folder = current;
            Q_EMIT folderChanged();
        }
        return;
    }
    reload();
}

void LibraryListingModel::applyFileChange(qint64 fileId,
                                          const std::optional<YdlFileListing> &listed) {
    m_exists.remove(fileId);
    int full = -1;
    for (qsizetype i = 0; i < m_files.size(); ++i)
        if (m_files[i].id == fileId) {
            full = int(i);
            break;
        }
    // A user folder gains files only through its files relation (a folder change).
    const bool keep = listed && (full >= 0 || m_mode != Mode::folderFiles);
    const int before = rowCount();

    if (!m_fileRows) {
        // Not searching: the rows are m_files itself.
        if (keep && full >= 0) {
            m_files[full] = *listed;
            const QModelIndex at = index(full);
            Q_EMIT dataChanged(at, at);
        } else if (keep) {
            const int at = insertionRow(fileId);
            beginInsertRows({}, at, at);
            m_files.insert(at, *listed);
            endInsertRows();
        } else if (full >= 0) {
            beginRemoveRows({}, full, full);
            m_files.removeAt(full);
            endRemoveRows();
        }
        emitCountChangedIfNeeded(before);
        return;
    }

    QList<int> &rows = *m_fileRows;
    const int row = full >= 0 ? int(rows.indexOf(full)) : -1;
    const bool show = keep && matches(*listed);
    // The first shown row whose record lies after position `position` of m_files.
    const auto rowAfter = [&rows](int position) {
        return int(std::upper_bound(rows.cbegin(), rows.cend(), position) - rows.cbegin());
    };
    if (keep && full >= 0) {
        m_files[full] = *listed;
        if (show && row >= 0) {
            const QModelIndex at = index(row);
            Q_EMIT dataChanged(at, at);
        } else if (show) {
            const int at = rowAfter(full);
            beginInsertRows({}, at, at);
            rows.insert(at, full);
            endInsertRows();
        } else if (row >= 0) {
            beginRemoveRows({}, row, row);
            rows.removeAt(row);
            endRemoveRows();
        }
    } else if (keep) {
        const int position = insertionRow(fileId);
        m_files.insert(position, *listed);
        for (int &i : rows)
            if (i >= position)
                ++i;
        if (show) {
            const int at = rowAfter(position - 1);
            beginInsertRows({}, at, at);
            rows.insert(at, position);
            endInsertRows();
        }
    } else if (full >= 0) {
        if (row >= 0)
            beginRemoveRows({}, row, row);
        if (row >= 0)
            rows.removeAt(row);
        m_files.removeAt(full);
        for (int &i : rows)
            if (i > full)
                --i;
        if (row >= 0)
            endRemoveRows();
    }
    emitCountChangedIfNeeded(before);
}

int LibraryListingModel::insertionRow(qint64 fileId) const {
    // Newest first: before the first record with a smaller id. New records have the highest id,
    // so the usual answer is found at once.
    for (qsizetype i = 0; i < m_files.size(); ++i)
        if (m_files[i].id < fileId)
            return int(i);
    return int(m_files.size());
}

const YdlFileListing &LibraryListingModel::shownFile(int row) const {
    return m_files[m_fileRows ? (*m_fileRows)[row] : row];
}

void LibraryListingModel::emitCountChangedIfNeeded(int before) {
    if (rowCount() != before)
        Q_EMIT countChanged();
}

// --- Rows ------------------------------------------------------------------------------------

LibraryListingModel::RowKind LibraryListingModel::kindAt(int row) const {
    return row < fileRowCount() ? RowKind::file : RowKind::folder;
}

const YdlFileListing *LibraryListingModel::fileAt(int row) const {
    if (row < 0 || row >= fileRowCount())
        return nullptr;
    return &shownFile(row);
}

const YdlFolder *LibraryListingModel::folderAt(int row) const {
    const int at = row - fileRowCount();
    if (at < 0 || at >= folderRowCount())
        return nullptr;
    return &m_shownFolders[at].folder;
}

int LibraryListingModel::rowOfFile(qint64 fileId) const {
    for (int row = 0; row < fileRowCount(); ++row)
        if (shownFile(row).id == fileId)
            return row;
    return -1;
}

int LibraryListingModel::rowOfFolder(qint64 folderId) const {
    for (qsizetype i = 0; i < m_shownFolders.size(); ++i)
        if (m_shownFolders[i].folder.id == folderId)
            return fileRowCount() + int(i);
    return -1;
}

int LibraryListingModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : fileRowCount() + folderRowCount();
}

QVariant LibraryListingModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    if (role == PositionRole)
        return row;
    if (role == Qt::AccessibleTextRole)
        return m_accessibleText ? QVariant(m_accessibleText(index)) : QVariant();

    if (const YdlFolder *folder = folderAt(row)) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return folder->name;
        case KindRole:
            return int(RowKind::folder);
        case IdRole:
            return folder->id;
        case FolderImageRole:
            return folder->imageUrl;
        case FolderFileCountRole:
            return m_shownFolders[row - fileRowCount()].fileCount;
        default:
            return {};
        }
    }

    const YdlFileListing &file = shownFile(row);
    const auto exists = [&] {
        auto it = m_exists.constFind(file.id);
        if (it == m_exists.cend())
            it = m_exists.insert(file.id, !file.path.isEmpty() && QFileInfo::exists(file.path));
        return *it;
    };
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // The title from the info JSON; a record imported without one keeps its own title.
        return file.metaTitle.isEmpty() ? file.title : file.metaTitle;
    case KindRole:
        return int(RowKind::file);
    case IdRole:
        return file.id;
    case StatusRole:
        return int(file.downloadStatus());
    case PercentRole:
        return file.percentDownloaded;
    case FormatRole:
        return file.format;
    case IsVideoFormatRole:
        return videoFormats().contains(file.format);
    case ErrorRole:
        return file.error;
    case UpdatedAtRole:
        return file.updatedAt;
    case DurationRole:
        return file.duration;
    case ThumbnailRole:
        return file.metaThumbnail;
    case ArtistRole:
        return file.metaArtist;
    case RecordTitleRole:
        return file.title;
    case MetaTitleRole:
        return file.metaTitle;
    case PathRole:
        return file.path;
    case UrlRole:
        return file.url;
    case FileExistsRole:
        return exists();
    case MissingRole:
        return file.downloadStatus() == DownloadStatus::successful && !exists();
    case LiveStatusRole:
        if (m_activity)
            if (const std::optional<JobLiveStatus> live = m_activity->status(file.id))
                return QVariant::fromValue(*live);
        return {};
    case FailureReasonRole:
        // Records that failed before reasons were kept tell none.
        if (file.downloadStatus() != DownloadStatus::failed || file.errorDetail.isEmpty())
            return {};
        return int(failure_reason::decode(file.errorDetail).reason);
    case WatchedRole:
        return watchedFraction(file);
    default:
        return {};
    }
}

double LibraryListingModel::watchedFraction(const YdlFileListing &file) {
    if (file.playLength <= 0 || file.playPosition <= 0)
        return 0;
    return std::clamp(file.playPosition / file.playLength, 0.0, 1.0);
}

QHash<int, QByteArray> LibraryListingModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{KindRole, "kind"},
                  {IdRole, "id"},
                  {PositionRole, "position"},
                  {StatusRole, "status"},
                  {PercentRole, "percentDownloaded"},
                  {FormatRole, "format"},
                  {IsVideoFormatRole, "isVideoFormat"},
                  {ErrorRole, "error"},
                  {UpdatedAtRole, "updatedAt"},
                  {DurationRole, "duration"},
                  {ThumbnailRole, "thumbnail"},
                  {ArtistRole, "artist"},
                  {RecordTitleRole, "recordTitle"},
                  {MetaTitleRole, "metaTitle"},
                  {PathRole, "path"},
                  {UrlRole, "url"},
                  {FileExistsRole, "fileExists"},
                  {MissingRole, "missing"},
                  {LiveStatusRole, "liveStatus"},
                  {FailureReasonRole, "failureReason"},
                  {FolderImageRole, "folderImage"},
                  {FolderFileCountRole, "folderFileCount"}});
    return names;
}
