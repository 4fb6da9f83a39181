#include "core/util/validate_link.h"

#include <QUrl>

#include <algorithm>

namespace {
bool isHttpUri(const QString &text) {
    if (text.isEmpty())
        return false;
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    return scheme.compare(QLatin1StringView("http"), Qt::CaseInsensitive) == 0 ||
           scheme.compare(QLatin1StringView("https"), Qt::CaseInsensitive) == 0;
}
} // namespace

bool validateUrl(const QString &text) {
    // A NUL or another control character has no place in a link someone types or pastes; it
    // is refused here, before anything is stored.
    const bool hasControl = std::any_of(
        text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    return !hasControl && isHttpUri(text);
}

bool isYouTubeVideoLink(const QString &text) {
    if (!text.contains(QLatin1StringView("youtube.com")) &&
        !text.contains(QLatin1StringView("youtu.be")))
        return false;
    return text.contains(QLatin1StringView("/watch?v=")) ||
           text.contains(QLatin1StringView("/shorts")) ||
           text.contains(QLatin1StringView("/playlist"));
}

bool isFacebookVideoLink(const QString &text) {
    if (!text.contains(QLatin1StringView("/www.facebook.com")))
        return false;
    return text.contains(QLatin1StringView("/stories")) ||
           text.contains(QLatin1StringView("/watch?v="));
}

bool isDownloadableLink(const QString &text) {
    return isHttpUri(text) && (text.startsWith(QLatin1StringView("http:"), Qt::CaseInsensitive) ||
                               text.startsWith(QLatin1StringView("https:"), Qt::CaseInsensitive));
}
