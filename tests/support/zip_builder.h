#pragma once
// Builds small zip archives at test time with QuaZip (no binary fixtures in the repository),
// and fake tools: shell scripts that print a version, as a real tool's --version would.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

struct ZipEntry {
    QString name; // stored exactly as given: may be absolute or hold ".." on purpose
    QByteArray content;
    QFile::Permissions permissions =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
};

// Writes the archive to `path`; false when QuaZip fails.
bool writeZip(const QString &path, const QList<ZipEntry> &entries);
// The archive's bytes (written through a temporary file).
QByteArray buildZip(const QList<ZipEntry> &entries);

// A script that prints `version` and exits 0.
QByteArray fakeToolScript(const QString &version);
