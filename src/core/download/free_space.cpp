#include "core/download/free_space.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QStorageInfo>

namespace {
qint64 sizeOf(const QJsonObject &object) {
    for (const char *key : {"filesize", "filesize_approx"}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isDouble() && value.toDouble() > 0)
            return qint64(value.toDouble());
    }
    return -1;
}
} // namespace

FreeSpaceProbe::FreeSpaceProbe(Reading reading)
    : m_reading(std::move(reading)) {}

qint64 FreeSpaceProbe::announcedSize(const QJsonObject &info) {
    if (const qint64 own = sizeOf(info); own > 0)
        return own;
    qint64 sum = 0;
    for (const QJsonValue &format : info.value(QStringLiteral("requested_formats")).toArray()) {
        const qint64 size = sizeOf(format.toObject());
        if (size > 0)
            sum += size;
    }
    return sum > 0 ? sum : -1;
}

qint64 FreeSpaceProbe::freeBytes(const QString &path) const {
    if (m_reading)
        return m_reading(path);
    // The folder may not exist yet; its nearest existing parent is on the same volume.
    QString existing = QFileInfo(path).absoluteFilePath();
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            break;
        existing = parent;
    }
    const QStorageInfo storage(existing);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

bool FreeSpaceProbe::hasRoomFor(const QString &path, qint64 announcedBytes) const {
    if (announcedBytes <= 0)
        return true;
    const qint64 free = freeBytes(path);
    return free < 0 || free >= requiredFor(announcedBytes);
}
