#pragma once
// Checks the structure of an LMDB data file before the LMDB library maps it. The library trusts
// every page it reads, so a damaged file (cut short, overwritten, a wrong page size) would crash
// the process instead of failing. LegacyObjectStore::open calls it before opening a file.

#include <QString>

namespace legacy {

// Reads the two meta pages and walks the main database's tree from the meta page LMDB would
// use: every page it can reach lies inside the file and is what its parent says it is, every
// node and every large value lies inside its page or its overflow pages. Throws
// LegacyStoreError naming the first fault found. Only reads the file.
void checkLmdbFile(const QString &dataFilePath);

} // namespace legacy
