#pragma once
// Titles and names come in any script. Shown in an interface of the other direction, a title
// keeps its own order as one isolated run (Unicode's first-strong isolate), so an English
// title's punctuation stays where it was written in Arabic and the other way round.

#include <QChar>
#include <QString>
#include <Qt>

namespace bidi {

inline constexpr char16_t kFirstStrongIsolate = 0x2068;
inline constexpr char16_t kPopDirectionalIsolate = 0x2069;

// `text` as one isolated run when its own direction differs from `context`; unchanged otherwise
// (and when it has no strong character at all).
inline QString isolated(const QString &text, Qt::LayoutDirection context) {
    if (text.isEmpty())
        return text;
    bool strong = false;
    for (const QChar c : text) {
        const QChar::Direction d = c.direction();
        if (d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL) {
            strong = true;
            break;
        }
    }
    if (!strong || text.isRightToLeft() == (context == Qt::RightToLeft))
        return text;
    return QChar(kFirstStrongIsolate) + text + QChar(kPopDirectionalIsolate);
}

} // namespace bidi
