/*
 * Gives a test its own folders by pointing the program-wide platform directories at a temporary
 * folder for as long as the object lives.
 */
#include "support/environment.h"

#include "core/files/platform.h"

#include <QDir>

TestEnvironment::TestEnvironment() {
    QDir(m_dir.path()).mkpath(QStringLiteral("resource"));
    QDir(m_dir.path()).mkpath(QStringLiteral("documents"));
    platform::setResourceDirectory(resourceDirectory());
    platform::setDocumentsDirectory(documentsDirectory());
}

TestEnvironment::~TestEnvironment() {
    // Runs before m_dir is destroyed, so the platform paths are emptied while the folders they
    // named still exist.
    platform::setResourceDirectory({});
    platform::setDocumentsDirectory({});
}

QString TestEnvironment::resourceDirectory() const {
    return m_dir.path() + QStringLiteral("/resource");
}
QString TestEnvironment::documentsDirectory() const {
    return m_dir.path() + QStringLiteral("/documents");
}

QString sharedFixturesDirectory() {
    const QString dir = QStringLiteral(REELVAULT_SHARED_DIR "/fixtures");
    return QDir(dir).exists() ? QDir(dir).canonicalPath() : QString();
}
