#pragma once
// A folder of the library: one of the six roots, a playlist's folder or a user's collection.

#include "core/library/library_enums.h"

#include <QList>
#include <QString>

#include <algorithm>

class YdlFolder final {
public:
    YdlFolder() = default;
    YdlFolder(QString imageUrl, QString name, YdlFolderType type, qint64 id = 0)
        : id(id)
        , name(std::move(name))
        , imageUrl(std::move(imageUrl))
        , type(static_cast<qint64>(type)) {}

    qint64 id = 0;
    QString name;
    QString imageUrl;
    qint64 type = 0;
    qint64 parentFolderId = 0; // to-one relation: the parent's id, 0 for none
    QList<qint64> files;       // to-many relation: ids of the listed files

    YdlFolderType folderType() const {
        return folderTypeFromValue(type).value_or(YdlFolderType::defaultFolder);
    }

    // The file ids element by element: Qt's QList == hands memcmp a null pointer when one of two
    // empty lists never held anything (undefined, even for no bytes).
    bool operator==(const YdlFolder &other) const {
        return id == other.id && name == other.name && imageUrl == other.imageUrl &&
               type == other.type && parentFolderId == other.parentFolderId &&
               std::equal(files.cbegin(), files.cend(), other.files.cbegin(), other.files.cend());
    }
};
