#pragma once
// The desktop's trash: where removed library files go, so that the user can take them back.

#include <QString>

namespace trash {

// Moves the file at `path` to the trash. A missing file, an empty path and a directory are left
// alone and are no error. Answers false, with the reason in `error`, when the file exists but
// there is no trash for it or it cannot be moved there; the file then stays where it is.
bool moveFileToTrash(const QString &path, QString *error = nullptr);

} // namespace trash
