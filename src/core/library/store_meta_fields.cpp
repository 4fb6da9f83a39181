// Pulls the three values a library row displays out of a downloader info JSON without building a
// document: the JSON can be a megabyte and is written on every job step, so this walks the text
// once, decodes only the wanted top-level strings and skips everything else. It still checks the
// whole text is well-formed JSON, so malformed input yields no values rather than half of them.

#include "core/library/store_meta_fields.h"

#include <bit>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

class Scanner {
public:
    explicit Scanner(const QString &text)
        : m_s(text.constData())
        , m_n(text.size()) {}

    bool parse(MetaDisplayFields &out) {
        skipSpace();
        if (!consume(u'{'))
            return false;
        skipSpace();
        if (consume(u'}'))
            return atEnd();
        for (;;) {
            QString key;
            skipSpace();
            if (!readString(&key))
                return false;
            skipSpace();
            if (!consume(u':'))
                return false;
            skipSpace();
            bool ok = true;
            if (key == u"title")
                ok = readTextOrSkip(&out.title);
            else if (key == u"thumbnail")
                ok = readTextOrSkip(&out.thumbnail);
            else if (key == u"artists")
                ok = readFirstTextOfArray(&out.artist);
            else
                ok = skipValue();
            if (!ok)
                return false;
            skipSpace();
            if (consume(u','))
                continue;
            if (consume(u'}'))
                return atEnd();
            return false;
        }
    }

private:
    bool atEnd() {
        skipSpace();
        return m_i == m_n;
    }
    void skipSpace() {
        while (m_i < m_n) {
            const char16_t c = m_s[m_i].unicode();
            if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
                break;
            ++m_i;
        }
    }
    bool peek(char16_t c) const { return m_i < m_n && m_s[m_i].unicode() == c; }
    bool consume(char16_t c) {
        if (!peek(c))
            return false;
        ++m_i;
        return true;
    }

    // A value that should be a text: the text, or "" when it is another (valid) JSON value.
    bool readTextOrSkip(QString *out) {
        if (peek(u'"'))
            return readString(out);
        out->clear();
        return skipValue();
    }

    bool readFirstTextOfArray(QString *out) {
        out->clear();
        if (!peek(u'['))
            return skipValue();
        const qsizetype start = m_i;
        ++m_i;
        skipSpace();
        if (peek(u'"')) {
            if (!readString(out))
                return false;
        }
        m_i = start; // validate the whole array the ordinary way
        return skipValue();
    }

    // Reads a JSON string starting at the opening quote; out may be null to only skip it.
    bool readString(QString *out) {
        if (!consume(u'"'))
            return false;
        if (out)
            out->clear();
        qsizetype runStart = m_i;
        auto flushRun = [&] {
            if (out && m_i > runStart)
                out->append(m_s + runStart, m_i - runStart);
        };
        while (m_i < m_n) {
            m_i = plainRunEnd(m_i);
            if (m_i >= m_n)
                break;
            const char16_t c = m_s[m_i].unicode();
            if (c == u'"') {
                flushRun();
                ++m_i;
                return true;
            }
            if (c < 0x20)
                return false;
            flushRun(); // a backslash
            if (m_i + 1 >= m_n)
                return false;
            const char16_t e = m_s[m_i + 1].unicode();
            m_i += 2;
            char16_t decoded = 0;
            switch (e) {
            case u'"':
                decoded = u'"';
                break;
            case u'\\':
                decoded = u'\\';
                break;
            case u'/':
                decoded = u'/';
                break;
            case u'b':
                decoded = u'\b';
                break;
            case u'f':
                decoded = u'\f';
                break;
            case u'n':
                decoded = u'\n';
                break;
            case u'r':
                decoded = u'\r';
                break;
            case u't':
                decoded = u'\t';
                break;
            case u'u': {
                if (m_i + 4 > m_n)
                    return false;
                for (int k = 0; k < 4; ++k) {
                    const char16_t h = m_s[m_i + k].unicode();
                    int v;
                    if (h >= u'0' && h <= u'9')
                        v = h - u'0';
                    else if (h >= u'a' && h <= u'f')
                        v = h - u'a' + 10;
                    else if (h >= u'A' && h <= u'F')
                        v = h - u'A' + 10;
                    else
                        return false;
                    decoded = char16_t(decoded * 16 + v);
                }
                m_i += 4;
                break;
            }
            default:
                return false;
            }
            if (out)
                out->append(QChar(decoded));
            runStart = m_i;
        }
        return false;
    }

    // The first quote, backslash or control character at or after i (m_n when none): the
    // characters a string's scan must look at. Strings are nearly all of an info JSON (format
    // URLs, descriptions), so they are skipped eight characters at a time where the CPU can.
    qsizetype plainRunEnd(qsizetype i) const {
        const auto *p = reinterpret_cast<const char16_t *>(m_s);
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi16(u'"');
        const __m128i backslash = _mm_set1_epi16(u'\\');
        const __m128i belowSpace = _mm_set1_epi16(0x1f);
        const __m128i zero = _mm_setzero_si128();
        for (; i + 8 <= m_n; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            // A character below 0x20 is one that saturating subtraction of 0x1f takes to zero.
            const __m128i hits =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, quote), _mm_cmpeq_epi16(v, backslash)),
                             _mm_cmpeq_epi16(_mm_subs_epu16(v, belowSpace), zero));
            const int mask = _mm_movemask_epi8(hits);
            if (mask)
                return i + std::countr_zero(unsigned(mask)) / 2;
        }
#endif
        for (; i < m_n; ++i) {
            const char16_t c = p[i];
            if (c == u'"' || c == u'\\' || c < 0x20)
                return i;
        }
        return m_n;
    }

    bool skipLiteral(QStringView word) {
        if (m_n - m_i < word.size() || QStringView(m_s + m_i, word.size()) != word)
            return false;
        m_i += word.size();
        return true;
    }

    bool skipNumber() {
        const qsizetype start = m_i;
        bool digit = false;
        while (m_i < m_n) {
            const char16_t c = m_s[m_i].unicode();
            if (c >= u'0' && c <= u'9')
                digit = true;
            else if (c != u'-' && c != u'+' && c != u'.' && c != u'e' && c != u'E')
                break;
            ++m_i;
        }
        return digit && m_i > start;
    }

    bool skipScalar() {
        if (m_i >= m_n)
            return false;
        switch (m_s[m_i].unicode()) {
        case u'"':
            return readString(nullptr);
        case u't':
            return skipLiteral(u"true");
        case u'f':
            return skipLiteral(u"false");
        case u'n':
            return skipLiteral(u"null");
        default:
            return skipNumber();
        }
    }

    // Skips one value of any depth without recursion (hostile nesting cannot exhaust the stack).
    bool skipValue() {
        std::vector<char16_t> open; // the closing character of each open container
        for (;;) {
            // A value is expected here.
            skipSpace();
            if (consume(u'{')) {
                skipSpace();
                if (!consume(u'}')) {
                    if (!readKeyAndColon())
                        return false;
                    open.push_back(u'}');
                    continue;
                }
            } else if (consume(u'[')) {
                skipSpace();
                if (!consume(u']')) {
                    open.push_back(u']');
                    continue;
                }
            } else if (!skipScalar()) {
                return false;
            }
            // A value ended: close containers until one expects another member.
            for (;;) {
                if (open.empty())
                    return true;
                skipSpace();
                if (consume(u',')) {
                    if (open.back() == u'}' && !readKeyAndColon())
                        return false;
                    break;
                }
                if (!consume(open.back()))
                    return false;
                open.pop_back();
            }
        }
    }

    bool readKeyAndColon() {
        skipSpace();
        if (!readString(nullptr))
            return false;
        skipSpace();
        return consume(u':');
    }

    const QChar *m_s;
    qsizetype m_n;
    qsizetype m_i = 0;
};

} // namespace

MetaDisplayFields extractMetaDisplayFields(const QString &metaDataJson) {
    MetaDisplayFields fields;
    Scanner scanner(metaDataJson);
    if (!scanner.parse(fields))
        return {};
    return fields;
}
