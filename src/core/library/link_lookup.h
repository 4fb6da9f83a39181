#pragma once
// Finds what the library already holds for a link, so that a second download of the same link
// can be asked about first. Reads the store's database through a short-lived read-only
// connection of its own (the store's connection stays with the store).

#include <QString>

#include <optional>

class LibraryStore;

namespace link_lookup {

// The newest record made from exactly this link; none when the link was never downloaded or the
// database cannot be read.
std::optional<qint64> newestFileWithUrl(const LibraryStore &store, const QString &url);

} // namespace link_lookup
