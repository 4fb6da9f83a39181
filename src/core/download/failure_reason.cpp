/*
 * Turns the text a failed tool printed into one FailureReason and converts that reason to and from
 * its stored form. classify() runs the lines through an ordered table of patterns and takes the
 * first rule that hits, falling back on the exit code. key() and fromKey() share one name table,
 * which encode() and decode() use to write and read a small JSON object with the reason and the
 * kept output. keepLastLines() produces output within the size that decode() allows. Both tables
 * are constant once built, so no call depends on an earlier one.
 */
#include "core/download/failure_reason.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace failure_reason {

namespace {
// Pairs a reason with its stored name. The names are what fromKey() looks for in saved records, so
// changing one makes records written under the old name read back as unknown.
struct ReasonName {
    FailureReason reason;
    const char *key;
};
// key(), fromKey() and all() walk this one table, so a new enumerator needs a row here; without it
// key() stores it as "unknown" and all() leaves it out. The row order is the order of all(), which
// promises unknown last.
constexpr ReasonName kNames[] = {
    {FailureReason::network, "network"},
    {FailureReason::accessDenied, "accessDenied"},
    {FailureReason::rateLimited, "rateLimited"},
    {FailureReason::signInRequired, "signInRequired"},
    {FailureReason::unavailable, "unavailable"},
    {FailureReason::geoBlocked, "geoBlocked"},
    {FailureReason::formatNotOffered, "formatNotOffered"},
    {FailureReason::unsupportedLink, "unsupportedLink"},
    {FailureReason::outdatedDownloader, "outdatedDownloader"},
    {FailureReason::diskFull, "diskFull"},
    {FailureReason::toolMissing, "toolMissing"},
    {FailureReason::cutOutsideMedia, "cutOutsideMedia"},
    {FailureReason::unknown, "unknown"},
};

struct Rule {
    FailureReason reason;
    QRegularExpression pattern;
};

// First match wins, so the specific causes come before the generic ones: yt-dlp ends an HTTP
// 403 of a page with "please report this issue ... Confirm you are on the latest version",
// which must not read as an outdated downloader.
const QList<Rule> &rules() {
    const auto ci = QRegularExpression::CaseInsensitiveOption;
    // Built on the first call and shared afterwards, so classify() can ask for the list in each
    // pass without constructing the patterns again. A rule placed higher wins over the ones below
    // even when both match the same line: "HTTP Error 429" next to "Unable to download webpage"
    // gives rateLimited, not outdatedDownloader.
    static const QList<Rule> kRules = {
        // A tool that cannot start says "Permission denied" too; it is no disk problem.
        {FailureReason::toolMissing,
         QRegularExpression(QStringLiteral(R"(^Could not start |ffmpeg not found|ffprobe not )"
                                           R"(found|ffmpeg is not installed|No such file or )"
                                           R"(directory: '[^']*(?:yt-dlp|ffmpeg)|)"
                                           R"(ModuleNotFoundError|ImportError)"),
                            ci)},
        {FailureReason::diskFull,
         QRegularExpression(
             QStringLiteral(R"(No space left on device|Errno 28\b|ENOSPC|disk is )"
                            R"(full|There is not enough space on the disk|)"
                            R"(Disk quota exceeded|Errno 122\b|Not enough free space|)"
                            R"(Could not move the result)"),
             ci)},
        {FailureReason::diskFull,
         QRegularExpression(
             QStringLiteral(R"(Permission denied|Errno 13\b|Read-only file system|Errno 30\b|)"
                            R"(Access is denied|unable to open for writing)"),
             ci)},
        {FailureReason::cutOutsideMedia,
         QRegularExpression(QStringLiteral(R"(start time >= duration|Output file is empty, )"
                                           R"(nothing was encoded|Output file #\d+ does not )"
                                           R"(contain any stream)"),
                            ci)},
        {FailureReason::rateLimited,
         QRegularExpression(QStringLiteral(R"(HTTP Error 429|Too Many Requests|rate[- ]limit)"),
                            ci)},
        {FailureReason::geoBlocked,
         QRegularExpression(QStringLiteral(R"(available (?:in|from) your (?:country|location|)"
                                           R"(region)|geo[- ]?restrict|blocked it in your )"
                                           R"(country|GeoRestricted)"),
                            ci)},
        {FailureReason::signInRequired,
         QRegularExpression(
             QStringLiteral(
                 R"(Sign in to confirm|sign in to|login required|log in to|requires )"
                 R"(authentication|--cookies|age[- ]restrict|confirm your age|inappropriate )"
                 R"(for some users|not a bot|members[- ]only|Join this channel)"),
             ci)},
        {FailureReason::accessDenied,
         QRegularExpression(QStringLiteral(R"(HTTP Error 403|\b403: Forbidden|\bForbidden\b)"),
                            ci)},
        {FailureReason::unavailable,
         QRegularExpression(
             QStringLiteral(R"(HTTP Error 404|HTTP Error 410|Video unavailable|Private video|)"
                            R"(This video is private|has been removed|no longer available|)"
                            R"(video (?:is|has been) (?:deleted|removed|unavailable)|)"
                            R"(account (?:has been|was) terminated)"),
             ci)},
        {FailureReason::formatNotOffered,
         QRegularExpression(QStringLiteral(R"(Requested format is not available|requested )"
                                           R"(formats? (?:are|is) (?:not|in)compatible|)"
                                           R"(no video formats found)"),
                            ci)},
        {FailureReason::network,
         QRegularExpression(
             QStringLiteral(R"(timed out|Connection refused|Connection reset|Network is )"
                            R"(unreachable|No route to host|Name or service not known|)"
                            R"(Temporary failure in name resolution|getaddrinfo failed|)"
                            R"(nodename nor servname|Failed to resolve|Unable to connect|)"
                            R"(Remote end closed connection|IncompleteRead|)"
                            R"(Connection aborted|Errno 101\b|Errno 111\b|Errno 110\b|)"
                            R"(SSL: |certificate verify failed|HTTP Error 50[0234]|)"
                            R"(giving up after \d+ (?:fragment )?retries)"),
             ci)},
        {FailureReason::unsupportedLink,
         QRegularExpression(QStringLiteral(R"(Unsupported URL|is not a valid URL|no suitable )"
                                           R"(InfoExtractor|Not a web link)"),
                            ci)},
        {FailureReason::outdatedDownloader,
         QRegularExpression(QStringLiteral(R"(Unable to extract|Unable to download (?:JSON )?)"
                                           R"(webpage|Failed to parse JSON|Signature extraction)"
                                           R"( failed|nsig extraction failed|please report this )"
                                           R"(issue|yt-dlp -U|ExtractorError|KeyError|)"
                                           R"(Traceback \(most recent call last\))"),
                            ci)},
    };
    return kRules;
}
} // namespace

QString key(FailureReason reason) {
    for (const ReasonName &n : kNames)
        if (n.reason == reason)
            return QString::fromLatin1(n.key);
    return QStringLiteral("unknown");
}

// The comparison is exact and case-sensitive: "diskFull" gives diskFull, while "DiskFull" or an
// empty text gives unknown.
FailureReason fromKey(const QString &text) {
    for (const ReasonName &n : kNames)
        if (text == QLatin1String(n.key))
            return n.reason;
    return FailureReason::unknown;
}

const QList<FailureReason> &all() {
    static const QList<FailureReason> kAll = [] {
        QList<FailureReason> list;
        for (const ReasonName &n : kNames)
            list.append(n.reason);
        return list;
    }();
    return kAll;
}

FailureReason classify(const QStringList &lines, int exitCode) {
    // The error lines speak most plainly; a traceback's last line names the exception.
    QStringList errorLines;
    for (const QString &line : lines)
        if (line.startsWith(QLatin1String("ERROR:")))
            errorLines.append(line);
    // The ERROR: lines get a full pass through the rules before the complete output is tried. A
    // warning about HTTP 429 therefore cannot override an error line that says "Video
    // unavailable"; it counts only when no error line matches a rule.
    const QStringList *const sources[] = {&errorLines, &lines};
    for (const QStringList *candidates : sources) {
        // Rules are the outer loop, so rule order outranks line order: with "HTTP Error 404" in an
        // old error line and "Unable to extract" in the newest, the result is unavailable.
        // Swapping the loops would let the newest line decide.
        for (const Rule &rule : rules()) {
            for (auto it = candidates->crbegin(); it != candidates->crend(); ++it)
                if (rule.pattern.match(*it).hasMatch())
                    return rule.reason;
        }
    }
    // Reached only when no line matched. With no output, exit code -1 gives toolMissing and 1
    // gives unknown; a recognised line outranks the code even at -1.
    return exitCode == -1 ? FailureReason::toolMissing : FailureReason::unknown;
}

QString keepLastLines(const QStringList &lines) {
    QStringList kept;
    // Walks back from the newest line and prepends, which keeps the original order. Blank lines
    // are skipped without using up the limit, and a kept line goes in untrimmed, with its
    // indentation.
    for (auto it = lines.crbegin(); it != lines.crend() && kept.size() < kMaxOutputLines; ++it) {
        const QString line = it->trimmed();
        if (!line.isEmpty())
            kept.prepend(*it);
    }
    QString text = kept.join(QLatin1Char('\n'));
    // Cuts from the front, so the tool's last words survive; the first kept line may then begin in
    // the middle.
    if (text.size() > kMaxOutputChars)
        text = text.right(kMaxOutputChars);
    return text;
}

QString encode(const FailureDetail &detail) {
    QJsonObject object;
    object.insert(QStringLiteral("reason"), key(detail.reason));
    object.insert(QStringLiteral("output"), detail.output);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

FailureDetail decode(const QString &stored) {
    FailureDetail detail;
    if (stored.isEmpty())
        return detail;
    // Damaged JSON needs no check of its own: it parses to a null document, whose object is empty,
    // so both values read as empty text and fromKey() gives unknown.
    const QJsonObject object = QJsonDocument::fromJson(stored.toUtf8()).object();
    detail.reason = fromKey(object.value(QStringLiteral("reason")).toString());
    detail.output = object.value(QStringLiteral("output")).toString().left(kMaxOutputChars);
    return detail;
}

} // namespace failure_reason
