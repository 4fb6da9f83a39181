#pragma once
// The free-space check before a download: the size of the formats the job's download command
// will take, estimated from the info JSON, against what the download folder's volume has free.
// The download job asks it after the information step; tests hand in their own reading of the
// free space.

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

class FreeSpaceProbe final {
public:
    // Bytes free for the user on the volume that holds `path`; negative when unknown.
    using Reading = std::function<qint64(const QString &path)>;

    // Without a reading, the volume is asked (QStorageInfo).
    explicit FreeSpaceProbe(Reading reading = {});

    // The size the info JSON announces: `filesize`, else `filesize_approx`, else the sum over
    // `requested_formats` (each by the same rule); -1 when it gives none. That is the size of
    // the downloader's own default choice (best video and best audio), not of the job's.
    static qint64 announcedSize(const QJsonObject &info);

    // What a download command asks the downloader for, as far as the size goes.
    struct FormatChoice {
        bool audioOnly = false; // -x: the best audio
        int height = 0;         // the height of "-S +res:<height>"; 0 when none is given
        bool operator==(const FormatChoice &) const = default;
    };
    // Read from the arguments of a download command as the command builder writes them.
    static FormatChoice choiceOf(const QStringList &downloadArguments);

    // The size of the formats `choice` makes the downloader take from the info JSON's
    // `formats` (listed worst first, as the downloader writes them): for audio the best audio
    // alone (else the best file with sound); for video the mp4 video of the smallest height
    // not below the wanted one (else the largest), with the best m4a audio unless it has sound
    // itself, else the best single file by the same height rule. A format's size is its
    // `filesize`, else `filesize_approx`, else its bit rate times the duration; the sum of the
    // known ones, -1 when none is known. Without a `formats` list, announcedSize().
    static qint64 estimatedSize(const QJsonObject &info, const FormatChoice &choice);

    // How much must be free: about twice the media, since the download and its cut copy are on
    // the volume at the same time.
    static qint64 requiredFor(qint64 announcedBytes) { return announcedBytes * 2; }

    // False only when the size is known, the free space is known, and it is short.
    bool hasRoomFor(const QString &path, qint64 announcedBytes) const;
    qint64 freeBytes(const QString &path) const;

private:
    Reading m_reading;
};
