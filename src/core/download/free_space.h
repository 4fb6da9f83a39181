#pragma once
// The free-space check before a download: the info JSON's announced size against what the
// download folder's volume has free. The download job asks it after the information step; tests
// hand in their own reading of the free space.

#include <QJsonObject>
#include <QString>

#include <functional>

class FreeSpaceProbe final {
public:
    // Bytes free for the user on the volume that holds `path`; negative when unknown.
    using Reading = std::function<qint64(const QString &path)>;

    // Without a reading, the volume is asked (QStorageInfo).
    explicit FreeSpaceProbe(Reading reading = {});

    // The size the info JSON announces: `filesize`, else `filesize_approx`, else the sum over
    // `requested_formats` (each by the same rule); -1 when it gives none.
    static qint64 announcedSize(const QJsonObject &info);

    // How much must be free: about twice the media, since the download and its cut copy are on
    // the volume at the same time.
    static qint64 requiredFor(qint64 announcedBytes) { return announcedBytes * 2; }

    // False only when the size is known, the free space is known, and it is short.
    bool hasRoomFor(const QString &path, qint64 announcedBytes) const;
    qint64 freeBytes(const QString &path) const;

private:
    Reading m_reading;
};
