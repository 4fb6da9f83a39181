#pragma once
// The columns of the file record (table ydl_file), declared once. LibraryStore builds its SELECT
// lists, row mappers and INSERT/UPDATE statements from this table; adding a field to the record
// is a member of YdlFile (and of YdlFileListing when the lists show it), one row here and the
// migration that adds the column.

#include "core/library/library_store.h"
#include "core/library/ydl_file.h"

#include <QSqlQuery>
#include <QString>

#include <array>
#include <variant>

namespace store_sql {
class NativeStatement;
}

namespace file_columns {

enum class Weight {
    light, // read by every listing row as well as by the whole record
    heavy, // read only with the whole record (LibraryStore::getFile), never by the lists
};

template <typename Record>
using Field = std::variant<std::monostate, qint64 Record::*, double Record::*, QString Record::*>;

struct Column {
    const char *name;    // the column of ydl_file
    const char *sqlType; // as the migrations declare it
    Weight weight;
    // The whole record's member; none for a value the store keeps itself (derived from the info
    // JSON or written by its own call). Every column with one is written by storing the record.
    Field<YdlFile> record;
    // The listing's member: present exactly for the light columns.
    Field<YdlFileListing> listing;
};

inline constexpr std::array kColumns{
    // The key: read into both, never written as a field (0 asks for the next id).
    Column{"id", "INTEGER", Weight::light, &YdlFile::id, &YdlFileListing::id},
    Column{"title", "TEXT", Weight::light, &YdlFile::title, &YdlFileListing::title},
    Column{"path", "TEXT", Weight::light, &YdlFile::path, &YdlFileListing::path},
    Column{"url", "TEXT", Weight::light, &YdlFile::url, &YdlFileListing::url},
    Column{"format", "TEXT", Weight::light, &YdlFile::format, &YdlFileListing::format},
    Column{"video_quality", "TEXT", Weight::light, &YdlFile::videoQuality,
           &YdlFileListing::videoQuality},
    Column{"updated_at", "TEXT", Weight::light, &YdlFile::updatedAt, &YdlFileListing::updatedAt},
    Column{"percent_downloaded", "REAL", Weight::light, &YdlFile::percentDownloaded,
           &YdlFileListing::percentDownloaded},
    Column{"status", "INTEGER", Weight::light, &YdlFile::status, &YdlFileListing::status},
    Column{"error", "TEXT", Weight::light, &YdlFile::error, &YdlFileListing::error},
    Column{"duration", "INTEGER", Weight::light, &YdlFile::duration, &YdlFileListing::duration},
    Column{"command_info", "TEXT", Weight::light, &YdlFile::commandInfo,
           &YdlFileListing::commandInfo},
    Column{"command_download", "TEXT", Weight::light, &YdlFile::commandDownload,
           &YdlFileListing::commandDownload},
    Column{"command_format_and_cut", "TEXT", Weight::light, &YdlFile::commandFormatAndCut,
           &YdlFileListing::commandFormatAndCut},
    Column{"error_detail", "TEXT", Weight::light, &YdlFile::errorDetail,
           &YdlFileListing::errorDetail},
    // Mirrors of the info JSON for the lists, written with the JSON.
    Column{"meta_title", "TEXT", Weight::light, {}, &YdlFileListing::metaTitle},
    Column{"meta_thumbnail", "TEXT", Weight::light, {}, &YdlFileListing::metaThumbnail},
    Column{"meta_artist", "TEXT", Weight::light, {}, &YdlFileListing::metaArtist},
    // The digest of the stored info JSON (store_meta::Digest), the store's own.
    Column{"meta_length", "INTEGER", Weight::heavy, {}, {}},
    Column{"meta_hash", "INTEGER", Weight::heavy, {}, {}},
    // Where playback was left, written by LibraryStore::setPlayPosition.
    Column{"play_position", "REAL", Weight::light, {}, &YdlFileListing::playPosition},
    Column{"play_length", "REAL", Weight::light, {}, &YdlFileListing::playLength},
    Column{"subtitle_files", "TEXT", Weight::light, &YdlFile::subtitleFiles,
           &YdlFileListing::subtitleFiles},
    // The subtitle the player shows, written by LibraryStore::setSubtitleChoice.
    Column{"subtitle_choice", "TEXT", Weight::light, {}, &YdlFileListing::subtitleChoice},
    // Whether its subscription's source still lists it, written with the subscription's archive.
    Column{"gone_at_source", "INTEGER", Weight::light, {}, &YdlFileListing::goneAtSource},
};

namespace detail {
consteval bool consistent() {
    if (std::string_view(kColumns[0].name) != "id")
        return false;
    for (const Column &c : kColumns) {
        const bool listed = c.listing.index() != 0;
        if (listed != (c.weight == Weight::light))
            return false;
        if (listed && c.record.index() != 0 && c.record.index() != c.listing.index())
            return false;
    }
    return true;
}
} // namespace detail
static_assert(detail::consistent(), "the key comes first, exactly the light columns are listed, "
                                    "and a value has one type in the record and the listing");

// "f.id, f.title, ..." of the whole record, in table order (the row mappers read them so).
const QString &recordSelectList();
int recordColumnCount();
// The same for a listing row.
const QString &listingSelectList();

// INSERT of the record's written columns; withId adds the id and turns it into an upsert.
const QString &insertSql(bool withId);
// Binds the written columns in insertSql's order (the id, if wanted, is the caller's).
void bindRecord(QSqlQuery &query, const YdlFile &file);

// Reads recordSelectList() starting at column 0.
void readRecord(const QSqlQuery &query, YdlFile &file);
// Reads listingSelectList() starting at column 0.
void readListing(const store_sql::NativeStatement &statement, YdlFileListing &listing);

// Copies the values the record and the listing share.
void copyShared(const YdlFileListing &from, YdlFile &to);

} // namespace file_columns
