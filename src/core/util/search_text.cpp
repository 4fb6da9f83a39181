#include "core/util/search_text.h"

namespace {
char32_t foldCharacter(char32_t c) {
    if (c == 0x0130) // LATIN CAPITAL LETTER I WITH DOT ABOVE
        return U'i';
    return QChar::toCaseFolded(c);
}
} // namespace

QString foldForSearch(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    QChar *to = out.data();
    const QChar *from = text.data();
    const QChar *const end = from + text.size();
    // Most titles are ASCII: a plain lower-casing, without decoding.
    while (from != end && from->unicode() < 0x80) {
        const char16_t c = from->unicode();
        *to++ = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
        ++from;
    }
    while (from != end) {
        char32_t c = from->unicode();
        ++from;
        if (QChar::isHighSurrogate(c) && from != end && from->isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), from->unicode());
            ++from;
        }
        char32_t folded = foldCharacter(c);
        // Simple folding keeps a character in its plane; should a future table not, the
        // character stays as it is rather than the text growing.
        if (QChar::requiresSurrogates(folded) && !QChar::requiresSurrogates(c))
            folded = c;
        if (QChar::requiresSurrogates(folded)) {
            *to++ = QChar(QChar::highSurrogate(folded));
            *to++ = QChar(QChar::lowSurrogate(folded));
        } else {
            *to++ = QChar(char16_t(folded));
        }
    }
    out.truncate(to - out.constData());
    return out;
}
