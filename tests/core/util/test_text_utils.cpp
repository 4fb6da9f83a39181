/*
 * Checks the free functions that convert and compare times, clean file names, classify links and
 * format dates. Most tests read rows from a data slot, call one function and compare the result
 * with the row's expected column. Unreadable times and dates must raise TimeFormatError or
 * DateFormatError, while the link checks simply answer false.
 */
#include "core/util/format_date.h"
#include "core/util/sanitize_filename.h"
#include "core/util/time_utils.h"
#include "core/util/validate_link.h"

#include <QTest>

// Several slots carry the name of the function they test. Inside the class the plain name would
// find the slot, so those calls need the leading :: to reach the free function.
class TestTextUtils : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timeToSeconds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("seconds");
        // Row values are wrapped in qint64 because QTest requires them to have exactly the
        // column's type.
        QTest::newRow("seconds") << "75" << qint64(75);
        QTest::newRow("minutes") << "01:15" << qint64(75);
        QTest::newRow("hours") << "00:01:15" << qint64(75);
        // Parts need no padding: 1:2:3 is 3600 + 120 + 3 = 3723.
        QTest::newRow("unpadded") << "1:2:3" << qint64(3723);
        QTest::newRow("long media") << "100:00:00" << qint64(360000);
        QTest::newRow("zero") << "00:00:00" << qint64(0);
    }
    void timeToSeconds() {
        QFETCH(QString, text);
        QTEST(::timeToSeconds(text), "seconds");
    }

    void timeToSecondsRejects() {
        try {
            ::timeToSeconds("1:2:3:4");
            // Reached only when nothing was thrown. QFAIL records the failure and returns, so the
            // catch below doesn't swallow it.
            QFAIL("four parts were accepted");
        } catch (const TimeFormatError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Invalid time format: 1:2:3:4"));
        }
        // Empty parts, letters and fractions are refused, and so is overflow: the last hours value
        // fits in qint64, but times 3600 it is about 3.6e20, beyond the limit of about 9.2e18.
        for (const char *bad : {"", "aa", "1::2", "01:x5", "1.5", "99999999999999999:00:00"})
            QVERIFY_THROWS_EXCEPTION(TimeFormatError, ::timeToSeconds(bad));
    }

    void secondsToHMS_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00:00";
        QTest::newRow("nine and ten") << qint64(9 * 60 + 10) << "00:09:10";
        QTest::newRow("last second of an hour") << qint64(3599) << "00:59:59";
        // Hours don't wrap into days: 86400 / 3600 stays 24.
        QTest::newRow("a day") << qint64(86400) << "24:00:00";
        QTest::newRow("hours beyond two digits") << qint64(360000) << "100:00:00";
        QTest::newRow("negative is nothing") << qint64(-5) << "00:00:00";
    }
    void secondsToHMS() {
        QFETCH(qint64, seconds);
        QTEST(::secondsToHMS(seconds), "text");
    }

    // The hours are dropped only when they are zero, and the remaining fields are padded to two
    // digits.
    void shortenTimeFormat() {
        QCOMPARE(::shortenTimeFormat("00:03:07"), QStringLiteral("03:07"));
        QCOMPARE(::shortenTimeFormat("00:00:05"), QStringLiteral("00:05"));
        QCOMPARE(::shortenTimeFormat("01:02:03"), QStringLiteral("01:02:03"));
        QCOMPARE(::shortenTimeFormat("1:2:3"), QStringLiteral("01:02:03"));
        QCOMPARE(::shortenTimeFormat("100:00:00"), QStringLiteral("100:00:00"));
        // Three parts are required, so the function's own shortened output, such as 03:07, can't
        // be passed in again.
        for (const char *bad : {"03:07", "a:b:c", ""})
            QVERIFY_THROWS_EXCEPTION(TimeFormatError, ::shortenTimeFormat(bad));
    }

    void startBeforeEnd_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("before");
        QTest::newRow("earlier") << "00:01:00"
                                 << "00:02:00" << true;
        // The comparison is strict: a range of zero length doesn't count as start before end.
        QTest::newRow("equal") << "00:01:00"
                               << "00:01:00" << false;
        QTest::newRow("later") << "01:00:00"
                               << "00:59:59" << false;
        QTest::newRow("by one second") << "00:00:59"
                                       << "00:01:00" << true;
        // Times are compared as totals, not field by field: 00:75:00 is 4500 seconds and 01:14:59
        // is 4499, so the start is later.
        QTest::newRow("fields carry over") << "00:75:00"
                                           << "01:14:59" << false;
        // A lone 01 means one second, compared here with 3601.
        QTest::newRow("short forms") << "01"
                                     << "01:00:01" << true;
    }
    void startBeforeEnd() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QTEST(isStartTimeBeforeEndTime(start, end), "before");
    }

    void startBeforeEndRejectsUnreadableTimes() {
        // This check is stricter than timeToSeconds, which accepts both 1:2:3 and 100:00:00. Hours
        // of one or three digits are refused here, as is any text after the time.
        for (const char *bad : {"", "1:00:00", "ab:cd:ef", "00:00:00 -y", "100:00:00"})
            QVERIFY_THROWS_EXCEPTION(TimeFormatError, isStartTimeBeforeEndTime(bad, "00:00:01"));
    }

    void sanitizeFilename_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cleaned");
        // Forbidden characters have to go before the spaces are collapsed. Removing the star joins
        // two pairs of spaces into a run of four, which then shrinks to one; the other order would
        // leave two.
        QTest::newRow("forbidden, ends and inner runs") << "  a:b  *  c?  "
                                                        << "ab c";
        QTest::newRow("all nine") << "<>:\"/\\|?*x"
                                  << "x";
        QTest::newRow("odd run of spaces") << "a   b     c"
                                           << "a b c";
        // Only the trailing tab goes. Accented letters, the dot and a reserved Windows device name
        // are kept.
        QTest::newRow("other characters stay") << "Ca khúc. CON\t"
                                               << "Ca khúc. CON";
        // The result can be empty, so a caller needs a name to fall back on.
        QTest::newRow("nothing left") << " ?*: "
                                      << "";
    }
    void sanitizeFilename() {
        QFETCH(QString, name);
        QTEST(::sanitizeFilename(name), "cleaned");
    }

    // The four answers are independent: a link can be valid and downloadable without matching
    // either site.
    void linkChecks_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("youtube");
        QTest::addColumn<bool>("facebook");
        QTest::addColumn<bool>("downloadable");
        QTest::newRow("watch") << "https://www.youtube.com/watch?v=abc" << true << true << false
                               << true;
        QTest::newRow("capital scheme")
            << "HTTPS://www.youtube.com/watch?v=abc" << true << true << false << true;
        // The short host passes the general checks but isn't recognised as a YouTube video link.
        QTest::newRow("short link, video id only")
            << "https://youtu.be/abc" << true << false << false << true;
        QTest::newRow("mobile shorts")
            << "https://m.youtube.com/shorts/abc" << true << true << false << true;
        QTest::newRow("playlist") << "https://www.youtube.com/playlist?list=PL1" << true << true
                                  << false << true;
        QTest::newRow("facebook watch")
            << "https://www.facebook.com/watch?v=1" << true << false << true << true;
        QTest::newRow("facebook stories")
            << "http://www.facebook.com/stories/1" << true << false << true << true;
        // The Facebook check depends on the www host, while the YouTube check also accepts the
        // mobile one.
        QTest::newRow("facebook without www")
            << "https://facebook.com/watch?v=1" << true << false << false << true;
        // The YouTube check ignores the scheme, as this row and the next show, so a true answer
        // doesn't mean that the link is valid or downloadable.
        QTest::newRow("ftp") << "ftp://www.youtube.com/watch?v=abc" << false << true << false
                             << false;
        QTest::newRow("no scheme")
            << "www.youtube.com/watch?v=abc" << false << true << false << false;
        QTest::newRow("empty") << "" << false << false << false << false;
        QTest::newRow("option-like") << "--exec=rm" << false << false << false << false;
        // A blank in front fails every check, while the next row shows that blanks further in are
        // allowed.
        QTest::newRow("leading space")
            << " https://example.test/v" << false << false << false << false;
        QTest::newRow("with spaces")
            << "https://example.test/a b" << true << false << false << true;
        // The form refuses control characters; a stored link that has one still round-trips.
        QTest::newRow("NUL") << QStringLiteral("https://example.test/a%1b").arg(QChar(0)) << false
                             << false << false << true;
        QTest::newRow("escape") << "https://example.test/\x1b[31m" << false << false << false
                                << true;
        // The character is inserted with arg because a lone 0x85 byte in a narrow literal is not
        // valid UTF-8 and would not become U+0085. NUL above needs the same, since it would end
        // the literal.
        QTest::newRow("C1 control") << QStringLiteral("https://example.test/%1").arg(QChar(0x85))
                                    << false << false << false << true;
    }
    void linkChecks() {
        QFETCH(QString, link);
        QTEST(validateUrl(link), "valid");
        QTEST(isYouTubeVideoLink(link), "youtube");
        QTEST(isFacebookVideoLink(link), "facebook");
        QTEST(isDownloadableLink(link), "downloadable");
    }

    void formatDateString() {
        // Time and fraction are ignored, and day and month lose their leading zeros: 03-05 becomes
        // 5-3.
        QCOMPARE(::formatDateString("2024-03-05 14:07:09.123456"), QStringLiteral("5-3-2024"));
        QCOMPARE(::formatDateString("2025-01-09T00:00:00"), QStringLiteral("9-1-2025"));
        QCOMPARE(::formatDateString("2025-12-31"), QStringLiteral("31-12-2025"));
        // One captured moment feeds both overloads, so the text and QDate forms must agree
        // whatever the current date is.
        const QDateTime now = QDateTime::currentDateTime();
        QCOMPARE(::formatDateString(now.toString(Qt::ISODateWithMs)),
                 ::formatDateString(now.date()));
        // Read the date on both sides so a run across midnight still passes.
        const QString before = ::formatDateString(QDate::currentDate());
        const QString today = todayDateString();
        const QString after = ::formatDateString(QDate::currentDate());
        QVERIFY(today == before || today == after);
        // The dates must exist in the calendar, which rules out month 13 and 30 February. The
        // function's own output form is refused as well, so a formatted date can't be formatted
        // again.
        for (const char *bad : {"", "garbage", "2024-13-01 00:00:00", "2024-02-30", "5-3-2024"})
            QVERIFY_THROWS_EXCEPTION(DateFormatError, ::formatDateString(QString(bad)));
    }
};

QTEST_GUILESS_MAIN(TestTextUtils)
#include "test_text_utils.moc"
