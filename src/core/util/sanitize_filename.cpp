#include "core/util/sanitize_filename.h"

QString sanitizeFilename(const QString &name) {
    static const QString kForbidden = QStringLiteral("<>:\"/\\|?*");
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (!kForbidden.contains(c))
            result.append(c);
    }
    result = result.trimmed();
    while (result.contains(QLatin1StringView("  ")))
        result.replace(QLatin1StringView("  "), QLatin1StringView(" "));
    return result;
}
