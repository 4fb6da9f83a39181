/*
 * Presents a folder's or a fixed query's files, followed by sub-folders, as a flat Qt list model
 * over the library store. A reload settles the folder, mode and query first, then the row counts;
 * file records are fetched later, in windows, when data() or fileAt() asks for a row. Store
 * signals lead either to a full reload or to a single inserted, removed or updated row. Positions
 * rest on files being ordered by id, so a row can be computed from an id without the record being
 * loaded. The cached windows, the search ids and the file count describe the same listing and have
 * to change together, between the begin and end calls of a model change.
 */
#include "core/state/library_listing_model.h"

#include "core/download/failure_reason.h"
#include "core/download/job_activity.h"
#include "core/util/search_text.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcListing, "reelvault.listing")

const QStringList &LibraryListingModel::videoFormats() {
    return LibraryStore::videoFormatValues();
}

const QStringList &LibraryListingModel::audioFormats() {
    return LibraryStore::audioFormatValues();
}

LibraryListingModel::LibraryListingModel(LibraryStore &store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(&store) {
    // Nothing is read here: the model stays empty until setFolderId(), setFileQuery() or a change
    // reported by the store triggers the first read. m_store is a QPointer, so it turns null if
    // the store is destroyed first, which is why the readers below test it.
    connect(&store, &LibraryStore::filesChanged, this, &LibraryListingModel::handleFilesChanged);
    connect(&store, &LibraryStore::foldersChanged, this,
            &LibraryListingModel::handleFoldersChanged);
}

LibraryListingModel::~LibraryListingModel() = default;

void LibraryListingModel::setJobActivity(JobActivity *activity) {
    // Without this, a replaced activity would go on repainting rows through the old connection.
    if (m_activity)
        disconnect(m_activity, nullptr, this, nullptr);
    m_activity = activity;
    if (!activity)
        return;
    // The report carries a file id, not a row, because rows move as records come and go. Naming
    // only LiveStatusRole tells views that the other roles of the row are unchanged.
    connect(activity, &JobActivity::statusChanged, this, [this](qint64 fileId) {
        const int row = rowOfFile(fileId);
        if (row >= 0)
            Q_EMIT dataChanged(index(row), index(row), {LiveStatusRole});
    });
}

void LibraryListingModel::setFolderId(qint64 folderId) {
    m_folderId = folderId;
    // Dropping the fixed query lets readFolder() choose the mode from the folder's type again.
    m_fixedQuery.reset();
    reload();
}

void LibraryListingModel::setFileQuery(const FileListingQuery &query, qint64 folderId) {
    // The listing follows the store by itself: the same list asked again stays as it is.
    if (m_fixedQuery == query && m_folderId == folderId)
        return;
    m_folderId = folderId;
    m_fixedQuery = query;
    reload();
}

// Compares folded texts, so an edit that folds to the same text costs no query. Otherwise the new
// listing is counted before any reset is announced, because showsSameRows() has to compare it with
// the rows still on show.
void LibraryListingModel::setSearchText(const QString &text) {
    const QString folded = foldForSearch(text);
    if (folded == m_searchText)
        return;
    m_searchText = folded;
    const int before = rowCount();
    // Typing a word most titles share often keeps every row as it is: then the view keeps its
    // rows, windows and layout, where a reset would make it lay out every row afresh.
    std::optional<FileRows> files;
    if (m_store) {
        files = listedFiles();
        if (showsSameRows(*files)) {
            // The rows stay but their source changes: later position lookups must use the new ids,
            // or the store when the search was cleared. Remembered membership was found under the
            // old text, so it goes too.
            m_searchIds = std::move(files->ids);
            m_membership.clear();
            return;
        }
    }
    beginResetModel();
    // Hands over the files already read, so that readRows() does not run the same search or count
    // twice.
    readRows(std::move(files));
    endResetModel();
    emitCountChangedIfNeeded(before);
}

LibraryListingModel::FileRows LibraryListingModel::listedFiles() const {
    // Only the count and, while searching, the ids are read; rows come in windows.
    if (!listsFiles())
        return {};
    // No ids are kept for an unsearched listing; their absence is what sends later lookups to the
    // store's counts instead of a binary search.
    if (m_searchText.isEmpty())
        return {m_store->countListedFiles(m_query), std::nullopt};
    QList<qint64> ids = m_store->searchListedFiles(m_query, m_searchText);
    const int count = int(ids.size());
    return {count, std::move(ids)};
}

// Equal counts are enough only when one side is the whole listing. Two different searches can each
// find 3 files and share none, so when both sides have ids, the ids themselves are compared.
bool LibraryListingModel::showsSameRows(const FileRows &files) const {
    // Both are the folder's listing in one order, narrowed or not: with the same number, a
    // search result and the whole listing are the same rows.
    if (files.count != m_fileCount || (files.ids && m_searchIds && *files.ids != *m_searchIds))
        return false;
    // Walks the unfiltered folders with the new search text and checks each match against the
    // shown list in step, without building a second list. The size test catches extra matches; the
    // final comparison catches missing ones.
    qsizetype shown = 0;
    for (const FolderRow &row : std::as_const(m_folders)) {
        if (!matches(row.folder))
            continue;
        if (shown >= m_shownFolders.size() || m_shownFolders[shown].folder.id != row.folder.id)
            return false;
        ++shown;
    }
    return shown == m_shownFolders.size();
}

void LibraryListingModel::reload() {
    // The old count has to be taken before the reset, since afterwards rowCount() already answers
    // for the new listing.
    const int before = rowCount();
    beginResetModel();
    // The folder comes first: readRows() depends on the mode and query that readFolder() sets.
    readFolder();
    readRows();
    endResetModel();
    // Sent after the reset has ended, so that a listener calling back into the model finds the new
    // rows and folder together.
    Q_EMIT folderChanged();
    emitCountChangedIfNeeded(before);
}

void LibraryListingModel::setAccessibleTextProvider(
    std::function<QString(const QModelIndex &)> provider) {
    m_accessibleText = std::move(provider);
}

// --- Reading ---------------------------------------------------------------------------------

void LibraryListingModel::readFolder() {
    using Kind = FileListingQuery::Kind;
    m_folder = m_store ? m_store->getFolderById(m_folderId, LibraryStore::FolderFiles::skip)
                       : std::nullopt;
    // A fixed query overrides the folder's type. Its mode also keeps readRows() from adding
    // sub-folders.
    if (m_fixedQuery) {
        m_mode = Mode::fixedQuery;
        m_query = *m_fixedQuery;
        return;
    }
    // The default for the cases below that set only a mode; the cases listing by status or format
    // replace it.
    m_query = {Kind::folderFiles, m_folderId};
    if (!m_folder) {
        // A folder that does not exist lists what a user folder would: nothing.
        m_mode = Mode::folderFiles;
        return;
    }
    // A stored type integer that names no type is treated like a user folder.
    switch (m_folder->folderType()) {
    // The switch has no default branch, so each case has to set m_mode. A case that did not would
    // keep the mode of the folder shown before.
    case YdlFolderType::download:
        m_mode = Mode::everyFile;
        m_query = {Kind::everyFile};
        break;
    case YdlFolderType::all:
        m_mode = Mode::successful;
        m_query = {Kind::successful};
        break;
    case YdlFolderType::video:
        m_mode = Mode::successful;
        m_query = {Kind::successfulVideo};
        break;
    case YdlFolderType::audio:
        m_mode = Mode::successful;
        m_query = {Kind::successfulAudio};
        break;
    case YdlFolderType::playlists:
    case YdlFolderType::collections:
        // m_query keeps its folderFiles value here but is not run, because listsFiles() answers
        // false for this mode.
        m_mode = Mode::subFoldersOnly;
        break;
    case YdlFolderType::defaultFolder:
        m_mode = Mode::folderFiles;
        break;
    }
}

// Guards the paths that would query files. It is false for a missing folder in folderFiles mode,
// yet readRows() still lists that folder's sub-folders, as it tests the mode itself.
bool LibraryListingModel::listsFiles() const {
    return m_store && m_mode != Mode::subFoldersOnly && (m_mode != Mode::folderFiles || m_folder);
}

// Rebuilds all row state, and must run inside a model reset because it clears the windows and
// counts that views rely on. Without `files` it asks listedFiles() itself.
void LibraryListingModel::readRows(std::optional<FileRows> files) {
    forgetWindows();
    m_membership.clear();
    m_searchIds.reset();
    m_fileCount = 0;
    m_folders.clear();
    if (!m_store) {
        m_shownFolders.clear();
        return;
    }
    if (!files)
        files = listedFiles();
    m_fileCount = files->count;
    m_searchIds = std::move(files->ids);
    if (m_mode == Mode::folderFiles || m_mode == Mode::subFoldersOnly) {
        // Sub-folders of a missing folder are still listed: a folder whose parent was deleted
        // must stay reachable from somewhere.
        const QList<YdlFolder> folders = m_store->getFoldersByParent(
            m_folderId, m_mode == Mode::subFoldersOnly ? Qt::DescendingOrder : Qt::AscendingOrder,
            LibraryStore::FolderFiles::skip);
        m_folders.reserve(folders.size());
        // The file count is fetched once per sub-folder and kept with the row, so painting a
        // folder needs no query. It stays as read until the next reload.
        for (const YdlFolder &folder : folders)
            m_folders.append({folder, m_store->numberOfItemsInFolder(folder.id)});
    }
    applyFolderFilter();
}

// m_folders keeps the unfiltered list, so setSearchText() can test a new text against every
// sub-folder without asking the store.
void LibraryListingModel::applyFolderFilter() {
    m_shownFolders.clear();
    for (const FolderRow &row : std::as_const(m_folders))
        if (matches(row.folder))
            m_shownFolders.append(row);
}

// Decides for one record what the store's query decides for the whole listing. The two must agree
// for each kind: applyFileChange() compares this answer with the store's count, and a mismatch
// would insert or remove the wrong row.
bool LibraryListingModel::belongs(const YdlFileListing &file) const {
    switch (m_query.kind) {
    case FileListingQuery::Kind::everyFile:
        return true;
    case FileListingQuery::Kind::successful:
        return file.status == static_cast<qint64>(DownloadStatus::successful);
    case FileListingQuery::Kind::successfulVideo:
        return file.status == static_cast<qint64>(DownloadStatus::successful) &&
               videoFormats().contains(file.format);
    case FileListingQuery::Kind::successfulAudio:
        return file.status == static_cast<qint64>(DownloadStatus::successful) &&
               audioFormats().contains(file.format);
    case FileListingQuery::Kind::folderFiles:
        return m_store->isFileInFolder(m_query.folderId, file.id);
    case FileListingQuery::Kind::folderVideos:
        // The status and format tests come first because they need only the record; the folder
        // test asks the store.
        return file.status == static_cast<qint64>(DownloadStatus::successful) &&
               videoFormats().contains(file.format) &&
               m_store->isFileInFolder(m_query.folderId, file.id);
    case FileListingQuery::Kind::folderAudios:
        return file.status == static_cast<qint64>(DownloadStatus::successful) &&
               audioFormats().contains(file.format) &&
               m_store->isFileInFolder(m_query.folderId, file.id);
    }
    return false;
}

bool LibraryListingModel::matches(const YdlFileListing &file) const {
    // m_searchText is already folded, so only the record's side is folded here; an empty text
    // skips that work.
    if (m_searchText.isEmpty())
        return true;
    // The record's title stays empty until the download succeeded; the title from the info JSON
    // is what the row shows meanwhile, so a search finds the row by what the user sees too.
    // The store's title index answers the same rule for the whole listing.
    return foldForSearch(file.title).contains(m_searchText) ||
           foldForSearch(file.metaTitle).contains(m_searchText);
}

bool LibraryListingModel::matches(const YdlFolder &folder) const {
    return m_searchText.isEmpty() || foldForSearch(folder.name).contains(m_searchText);
}

// --- Windows ---------------------------------------------------------------------------------

void LibraryListingModel::forgetWindows() {
    m_windows.clear();
    // Existence answers are cached for records in windows, so they are dropped along with them.
    m_exists.clear();
}

// Finds the last window starting at or before the row. With windows of 64 rows at 0 and 64, row 70
// steps back from the end to 64 and takes entry 6. The returned pointer holds only until the
// windows next change, so callers copy or use it at once.
const YdlFileListing *LibraryListingModel::cachedFile(int row) const {
    if (row < 0 || row >= m_fileCount)
        return nullptr;
    auto it = m_windows.upper_bound(row);
    if (it != m_windows.begin()) {
        --it;
        if (row < it->first + it->second.rows.size()) {
            // Marks the window as recently read, which keeps evictWindows() from dropping the rows
            // on screen.
            it->second.lastUse = ++m_useClock;
            return &it->second.rows[row - it->first];
        }
    }
    return loadAround(row);
}

const YdlFileListing *LibraryListingModel::loadAround(int row) const {
    if (m_pending && !m_searchIds) {
        // Asked between a change's announcement and its end (a model checker does that): the
        // store already holds the new state, whose rows from the changed one on are moved by
        // one. One row is read where it now stands; no window is kept from it.
        int now = row;
        // Views still count rows the old way here. If row 5 of 10 is being removed, old row 7 is
        // read at 6 out of 9 records; if a row is being inserted at 5, old row 7 is read at 8 out
        // of 11.
        if (row >= m_pending->row) {
            if (m_pending->shift < 0 && row == m_pending->row)
                return nullptr; // the removed record itself
            now = row + m_pending->shift;
        }
        try {
            const QList<YdlFileListing> one =
                m_store->listFilesAt(m_query, now, 1, m_fileCount + m_pending->shift);
            if (one.size() != 1)
                return nullptr;
            // The record needs a home that outlives this call, as no window holds it. The next
            // such read overwrites it.
            m_scratch = one.first();
        } catch (const LibraryStoreError &) {
            return nullptr;
        }
        return &*m_scratch;
    }
    // The aligned window around the row, cut where held windows begin or end, so windows never
    // overlap; next to a held window the rows are read from its edge by id (no skipping).
    const auto next = m_windows.upper_bound(row);
    const Window *before = nullptr;
    int beforeEnd = 0;
    if (next != m_windows.begin()) {
        const auto prev = std::prev(next);
        before = &prev->second;
        beforeEnd = prev->first + int(prev->second.rows.size());
    }
    // Row 70 gives start 64 and end 128, or less at the end of the list. If an earlier window has
    // grown to end at 66, start becomes 66. The row itself always stays inside, because
    // cachedFile() found no window covering it.
    int start = row - row % kWindowRows;
    int end = std::min(start + kWindowRows, m_fileCount);
    if (before)
        start = std::max(start, beforeEnd);
    const bool nextHeld = next != m_windows.end() && !next->second.rows.isEmpty();
    if (nextHeld)
        end = std::min(end, next->first);
    const int count = end - start;

    QList<YdlFileListing> rows;
    try {
        // Search results are not one run of the query, so their records are fetched by the ids at
        // these positions.
        if (m_searchIds) {
            rows = m_store->getFileListings(m_searchIds->mid(start, count));
        } else if (before && beforeEnd == start && !before->rows.isEmpty()) {
            // Continues from the last id of the window that ends exactly at start. That only works
            // with a non-empty window, which is why removeFileRow() drops emptied ones.
            rows = m_store->listFilesAfter(m_query, before->rows.last().id, count);
        } else if (nextHeld && next->first == end) {
            rows = m_store->listFilesBefore(m_query, next->second.rows.first().id, count);
        } else {
            rows = m_store->listFilesAt(m_query, start, count, m_fileCount);
        }
    } catch (const LibraryStoreError &error) {
        qCWarning(lcListing).noquote()
            << "Could not read rows" << start << "to" << end << ":" << error.what();
        return nullptr;
    }
    // A short or long result would shift rows against their numbers, so nothing of it is cached.
    if (rows.size() != count) {
        // The library changed without telling (another process wrote to it): list afresh.
        qCWarning(lcListing) << "Rows" << start << "to" << end << "read" << rows.size()
                             << "records; listing again";
        // The reset is queued because this code runs while a view is reading a row, and resetting
        // under it would pull the rows away mid-read. With the model as context object, Qt drops
        // the call if the model is destroyed first.
        auto *self = const_cast<LibraryListingModel *>(this);
        QMetaObject::invokeMethod(
            self, [self] { self->reload(); }, Qt::QueuedConnection);
        return nullptr;
    }
    Window &window = m_windows[start];
    window.rows = std::move(rows);
    window.lastUse = ++m_useClock;
    // The new window has the highest use stamp, so it survives this eviction and the row returned
    // below is still there.
    evictWindows();
    return &m_windows[start].rows[row - start];
}

// Drops the least recently used windows until 24 remain. The existence answers of their files go
// with them, which keeps that cache from growing as the user scrolls.
void LibraryListingModel::evictWindows() const {
    while (int(m_windows.size()) > kMaxWindows) {
        auto oldest = m_windows.begin();
        for (auto it = m_windows.begin(); it != m_windows.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse)
                oldest = it;
        for (const YdlFileListing &file : std::as_const(oldest->second.rows))
            m_exists.remove(file.id);
        m_windows.erase(oldest);
    }
}

// A linear scan, but only over held rows: 24 windows of 64 make about 1,500, whatever the size of
// the library.
int LibraryListingModel::heldRowOf(qint64 fileId) const {
    for (const auto &[start, window] : m_windows)
        for (qsizetype i = 0; i < window.rows.size(); ++i)
            if (window.rows[i].id == fileId)
                return start + int(i);
    return -1;
}

namespace {
// Where id stands (or would stand) in ids sorted in display order.
qsizetype searchPosition(const QList<qint64> &ids, qint64 id, bool descending) {
    // In descending ids 9, 7, 4, id 7 is found at 1, while the absent id 5 gets 2, the place where
    // it would be inserted. Callers must compare the entry there to tell the two cases apart, and
    // check that the position is not past the end.
    return descending
               ? std::lower_bound(ids.cbegin(), ids.cend(), id, std::greater<>()) - ids.cbegin()
               : std::lower_bound(ids.cbegin(), ids.cend(), id) - ids.cbegin();
}

bool descendingOrder(const FileListingQuery &query) {
    // Has to match the order in which the store lists each kind; the binary searches above give
    // wrong rows on ids sorted the other way.
    return query.kind != FileListingQuery::Kind::folderFiles;
}
} // namespace

int LibraryListingModel::storedRowOf(qint64 fileId) const {
    if (m_searchIds)
        return int(searchPosition(*m_searchIds, fileId, descendingOrder(m_query)));
    return m_store->countListedBefore(m_query, fileId);
}

// Inserts one file row and moves the cache along. With windows of 64 rows at 64 and 128, an insert
// at 70 grows the first to 65 rows and moves the second to 129. An insert at 128 joins neither
// window: it leaves a one-row gap that loadAround() fills when asked.
void LibraryListingModel::insertFileRow(int row, const YdlFileListing &file) {
    // Set before the announcement, because beginInsertRows() notifies listeners at once and they
    // may read rows while the store is already ahead of the model.
    m_pending = PendingChange{row, 1};
    beginInsertRows({}, row, row);
    if (m_searchIds)
        m_searchIds->insert(row, file.id);
    std::map<int, Window> moved;
    for (auto &[start, window] : m_windows) {
        if (start < row && row < start + window.rows.size())
            window.rows.insert(row - start, file);
        moved.emplace(start >= row ? start + 1 : start, std::move(window));
    }
    m_windows = std::move(moved);
    ++m_fileCount;
    // Cleared before endInsertRows(), whose listeners must read through the updated windows and
    // count.
    m_pending.reset();
    endInsertRows();
}

// The reverse of insertFileRow(). With windows of 64 rows at 64 and 128, removing row 70 leaves 63
// rows in the first and moves the second to 127; removing row 64 itself keeps the first window's
// start.
void LibraryListingModel::removeFileRow(int row) {
    m_pending = PendingChange{row, -1};
    beginRemoveRows({}, row, row);
    if (m_searchIds)
        m_searchIds->removeAt(row);
    std::map<int, Window> moved;
    for (auto &[start, window] : m_windows) {
        if (start <= row && row < start + window.rows.size()) {
            m_exists.remove(window.rows[row - start].id);
            window.rows.removeAt(row - start);
            // An emptied window would cover no row, and loadAround() could not take a neighbouring
            // id from it.
            if (window.rows.isEmpty())
                continue;
        }
        moved.emplace(start > row ? start - 1 : start, std::move(window));
    }
    m_windows = std::move(moved);
    --m_fileCount;
    m_pending.reset();
    endRemoveRows();
}

// --- Watches ---------------------------------------------------------------------------------

void LibraryListingModel::handleFilesChanged(qint64 fileId) {
    if (!m_store)
        return;
    // A report without a single id gives no row to work from, so the whole listing is read again.
    if (fileId == LibraryStore::kSeveralFiles) {
        reload();
        return;
    }
    if (!listsFiles())
        return; // lists no files; folder file counts change with the folder watch
    try {
        // A deleted record comes back as none, which applyFileChange() treats as no longer shown.
        std::optional<YdlFileListing> listed = m_store->getFileListing(fileId);
        if (m_mode == Mode::folderFiles && (!listed || !belongs(*listed)))
            return; // joining or leaving the folder is a folder change
        applyFileChange(fileId, listed);
    } catch (const LibraryStoreError &error) {
        // Exceptions must not leave a slot called by Qt, so a failed read is logged.
        qCWarning(lcListing).noquote()
            << "Could not follow a change of" << fileId << ":" << error.what();
    }
}

void LibraryListingModel::handleFoldersChanged() {
    if (!m_store)
        return;
    const std::optional<YdlFolder> current =
        m_store->getFolderById(m_folderId, LibraryStore::FolderFiles::skip);
    // True when the folder is missing both before and now, or present with the same type. A
    // changed type can mean another mode and query, which only a reload sets.
    const bool sameKind = current.has_value() == m_folder.has_value() &&
                          (!current || current->type == m_folder->type);
    const bool independent = m_mode == Mode::everyFile || m_mode == Mode::successful ||
                             (m_mode == Mode::fixedQuery && !m_query.bindsFolder());
    if (sameKind && independent) {
        // These listings do not depend on any folder; only the banner may need the new name.
        if (current != m_folder) {
            m_folder = current;
            Q_EMIT folderChanged();
        }
        return;
    }
    reload();
}

// Compares whether the record was shown before with whether it should be shown now, and turns the
// difference into an insert, a remove, an update or nothing. The old state is taken from the
// cheapest source that knows it: held windows, search ids, remembered membership, then a count by
// the store.
void LibraryListingModel::applyFileChange(qint64 fileId,
                                          const std::optional<YdlFileListing> &listed) {
    // The change may have altered the path or finished the file, so its existence is asked again
    // at the next paint.
    m_exists.remove(fileId);
    const bool shownNow = listed && belongs(*listed) && matches(*listed);
    const int before = rowCount();

    // Whether the record was shown until this change, and where.
    int row = heldRowOf(fileId);
    bool wasShown = row >= 0;
    if (!wasShown && m_searchIds) {
        // Whether the id is found or not, the position is useful: it is the row to update or
        // remove, or the one to insert at.
        const qsizetype at = searchPosition(*m_searchIds, fileId, descendingOrder(m_query));
        wasShown = at < m_searchIds->size() && (*m_searchIds)[at] == fileId;
        row = int(at);
    } else if (!wasShown && m_membership.contains(fileId)) {
        // Every change of a record passes here, so what it was after the last one still holds.
        wasShown = m_membership.value(fileId);
        if (wasShown == shownNow && shownNow)
            return; // a row that is not held: it is read fresh when it is shown
        row = wasShown || shownNow ? m_store->countListedBefore(m_query, fileId) : -1;
    } else if (!wasShown) {
        // Neither held nor searched: the indexed count tells whether the record joined or left.
        const int now = m_store->countListedFiles(m_query);
        // With 100 files known, a record that belongs now and a count of 101 means it has just
        // joined; a count of 100 means it was already listed. If it does not belong, 99 means it
        // left and 100 that it was not listed.
        const int delta = now - m_fileCount;
        if ((shownNow && delta == 1) || (!shownNow && delta == 0)) {
            wasShown = false;
        } else if ((shownNow && delta == 0) || (!shownNow && delta == -1)) {
            wasShown = true;
        } else {
            reload(); // several changes at once: list afresh
            return;
        }
        // Forgetting everything is harmless: the next change of each record costs one more count.
        if (m_membership.size() >= kMaxRemembered)
            m_membership.clear();
        m_membership.insert(fileId, shownNow);
        if (wasShown == shownNow && shownNow)
            return; // a row that is not held: it is read fresh when it is shown
        row = wasShown || shownNow ? m_store->countListedBefore(m_query, fileId) : -1;
    }
    // Also refreshes the entry when the old state came from a window or the search ids. Otherwise
    // an outdated answer would be used once the record's window has been evicted.
    if (m_membership.contains(fileId))
        m_membership.insert(fileId, shownNow);

    if (wasShown && shownNow) {
        // Ids never change, so an updated record keeps its row.
        auto it = m_windows.upper_bound(row);
        // While searching, a shown row may lie outside the held windows. Then there is nothing to
        // replace, and the row is read when it is next asked for.
        if (it != m_windows.begin()) {
            --it;
            if (row < it->first + it->second.rows.size()) {
                it->second.rows[row - it->first] = *listed;
                const QModelIndex at = index(row);
                Q_EMIT dataChanged(at, at);
            }
        }
    } else if (shownNow) {
        insertFileRow(row, *listed);
    } else if (wasShown) {
        removeFileRow(row);
    }
    emitCountChangedIfNeeded(before);
}

void LibraryListingModel::emitCountChangedIfNeeded(int before) {
    if (rowCount() != before)
        Q_EMIT countChanged();
}

// --- Rows ------------------------------------------------------------------------------------

LibraryListingModel::RowKind LibraryListingModel::kindAt(int row) const {
    // Does not check the range: a row past the end also answers folder, so callers pass a row that
    // exists.
    return row < fileRowCount() ? RowKind::file : RowKind::folder;
}

std::optional<YdlFileListing> LibraryListingModel::fileAt(int row) const {
    if (const YdlFileListing *file = cachedFile(row))
        return *file;
    return std::nullopt;
}

const YdlFolder *LibraryListingModel::folderAt(int row) const {
    // With 10 files, row 12 is folder 2. A file row gives a negative number and so null. The
    // pointer returned is into m_shownFolders and lasts until that list is rebuilt.
    const int at = row - fileRowCount();
    if (at < 0 || at >= folderRowCount())
        return nullptr;
    return &m_shownFolders[at].folder;
}

// Tries the held windows first, which needs no query; the job activity's reports come this way
// often. Otherwise the record must still belong and match before its position is counted, since an
// id that is not listed would get a position too.
int LibraryListingModel::rowOfFile(qint64 fileId) const {
    if (const int held = heldRowOf(fileId); held >= 0)
        return held;
    if (!listsFiles())
        return -1;
    if (m_searchIds) {
        const qsizetype at = searchPosition(*m_searchIds, fileId, descendingOrder(m_query));
        return at < m_searchIds->size() && (*m_searchIds)[at] == fileId ? int(at) : -1;
    }
    try {
        const std::optional<YdlFileListing> listed = m_store->getFileListing(fileId);
        if (!listed || !belongs(*listed) || !matches(*listed))
            return -1;
        return m_store->countListedBefore(m_query, fileId);
    } catch (const LibraryStoreError &) {
        return -1;
    }
}

int LibraryListingModel::rowOfFolder(qint64 folderId) const {
    for (qsizetype i = 0; i < m_shownFolders.size(); ++i)
        if (m_shownFolders[i].folder.id == folderId)
            return fileRowCount() + int(i);
    return -1;
}

int LibraryListingModel::rowCount(const QModelIndex &parent) const {
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : fileRowCount() + folderRowCount();
}

QVariant LibraryListingModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    if (role == PositionRole)
        return row;
    // Answered without reading the row: the view's layout asks every row's kind for its height.
    if (role == KindRole)
        return int(kindAt(row));
    // The provider gets the index rather than a record, so it can read whatever roles it needs
    // from the model.
    if (role == Qt::AccessibleTextRole)
        return m_accessibleText ? QVariant(m_accessibleText(index)) : QVariant();

    // From here on folder rows and file rows part: roles meant for files come back empty for a
    // folder.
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

    const YdlFileListing *shown = cachedFile(row);
    if (!shown)
        return {};
    const YdlFileListing &file = *shown;
    // Asks the disk at most once per cached answer, and not at all for an empty path, which counts
    // as not existing.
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
    case GoneAtSourceRole:
        return file.goneAtSource != 0;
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
        // The status is tested first, so a record that has not succeeded costs no disk access.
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

// 30 of 120 gives 0.25, and a position of 130 in a length of 120 is capped at 1. The early return
// also keeps a zero length from being divided by.
double LibraryListingModel::watchedFraction(const YdlFileListing &file) {
    if (file.playLength <= 0 || file.playPosition <= 0)
        return 0;
    return std::clamp(file.playPosition / file.playLength, 0.0, 1.0);
}

QHash<int, QByteArray> LibraryListingModel::roleNames() const {
    // Starts from Qt's own names so that the standard roles, such as display, stay available
    // beside the added ones.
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
