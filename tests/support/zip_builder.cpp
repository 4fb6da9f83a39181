/*
 * Writes each entry, with its name and permissions as given, into a zip file through QuaZip, and
 * reads that file back when a caller wants the bytes.
 */
#include "support/zip_builder.h"

#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

bool writeZip(const QString &path, const QList<ZipEntry> &entries) {
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const ZipEntry &entry : entries) {
        QuaZipNewInfo info(entry.name);
        info.setPermissions(entry.permissions);
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, info))
            return false;
        if (file.write(entry.content) != entry.content.size())
            return false;
        file.close();
        if (file.getZipError() != UNZ_OK)
            return false;
    }
    // Closing writes the zip's central directory, so the error state is read once more afterwards:
    // an archive whose entries all went in can still fail here.
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

QByteArray buildZip(const QList<ZipEntry> &entries) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/a.zip");
    if (!writeZip(path, entries))
        return {};
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray fakeToolScript(const QString &version) {
    return "#!/bin/sh\necho " + version.toUtf8() + "\n";
}
