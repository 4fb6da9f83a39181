#pragma once
// The few values of a downloader info JSON that library rows display (title, thumbnail URL, first
// artist). The library store keeps them beside the JSON so lists never have to parse it.

#include <QString>

struct MetaDisplayFields {
    QString title;
    QString thumbnail;
    QString artist;
};

// "title", "thumbnail" and the first entry of "artists" of the top-level object; "" for each one
// that is absent or not a text, and for all three when the JSON is malformed.
MetaDisplayFields extractMetaDisplayFields(const QString &metaDataJson);
