#include "core/files/trash.h"

#include "core/util/log_categories.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace trash {

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The user's trash as the freedesktop.org trash specification places it. (QFile::moveToTrash of
// the Qt this builds with may move a file into the working directory when it finds no trash.)
QString homeTrash() {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome + QStringLiteral("/Trash");
}

bool moveToHomeTrash(const QString &path, QString *error) {
    const auto fail = [&](const QString &why) {
        if (error)
            *error = path + QStringLiteral(": ") + why;
        return false;
    };
    const QString trash = homeTrash();
    const QString files = trash + QStringLiteral("/files");
    const QString info = trash + QStringLiteral("/info");
    if (!QDir().mkpath(files) || !QDir().mkpath(info))
        return fail(QStringLiteral("there is no trash at ") + trash);
    QFile::setPermissions(trash,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QFileInfo source(path);
    const QString stem = source.completeBaseName();
    const QString suffix =
        source.suffix().isEmpty() ? QString() : QLatin1Char('.') + source.suffix();
    // The entry's name is taken by writing its info file exclusively (another program may trash a
    // file of the same name meanwhile).
    for (int n = 1; n < 10000; ++n) {
        const QString name =
            n == 1 ? source.fileName() : stem + QLatin1Char(' ') + QString::number(n) + suffix;
        if (QFileInfo::exists(files + QLatin1Char('/') + name))
            continue;
        QFile record(info + QLatin1Char('/') + name + QStringLiteral(".trashinfo"));
        if (!record.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        const QByteArray text =
            "[Trash Info]\nPath=" +
            QUrl::toPercentEncoding(source.absoluteFilePath(), QByteArrayLiteral("/")) +
            "\nDeletionDate=" +
            QDateTime::currentDateTime().toString(Qt::ISODate).left(19).toLatin1() + "\n";
        const bool written = record.write(text) == text.size();
        record.close();
        // Only a rename: a file on another volume would be copied, which is not what a trash
        // does; it stays where it is instead.
        if (written && QFile::rename(path, files + QLatin1Char('/') + name))
            return true;
        const QString why =
            written ? QStringLiteral("it cannot be moved to ") + files : record.errorString();
        record.remove();
        return fail(why);
    }
    return fail(QStringLiteral("the trash holds too many files of this name"));
}
#endif

} // namespace

bool moveFileToTrash(const QString &path, QString *error) {
    qCDebug(lcFiles).noquote() << QStringLiteral("move to trash: ") + path;
    if (path.isEmpty())
        return true;
    const QFileInfo info(path);
    // A link goes itself, never what it points to; a directory is not a library file.
    if (!info.isSymLink() && !info.isFile())
        return true;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return moveToHomeTrash(path, error);
#else
    QFile file(path);
    if (file.moveToTrash())
        return true;
    if (error)
        *error = path + QStringLiteral(": ") + file.errorString();
    return false;
#endif
}

} // namespace trash
