/*
 * Checks the filters that clean what a user types into a time box or a link field. filterTimeBox
 * and filterLink return a FilteredText, the cleaned text together with the caret position to set
 * afterwards, and both parts are compared. The data slots feed rows of typed and expected text to
 * the test of the same name. The last test shows how the two blank-removing steps divide the work.
 */
#include "core/util/input_filters.h"

#include <QTest>

using inputfilters::FilteredText;

class TestInputFilters : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One time box: what a box holds after the user's edit produced `typed`.
    void timeBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one digit is padded") << "7"
                                             << "07";
        // The last two digits of 075 are 75, which is above 59 and is clamped to it.
        QTest::newRow("a third digit keeps the last two, clamped") << "075"
                                                                   << "59";
        // This row and the next are one typing sequence. Typing 1 gives 01 with the caret at 2, so
        // the following 2 lands at the end as 012, which keeps 12.
        QTest::newRow("1 then 2: first") << "1"
                                         << "01";
        QTest::newRow("1 then 2: second") << "012"
                                          << "12";
        QTest::newRow("everything deleted") << ""
                                            << "00";
        QTest::newRow("three digits keep the last two") << "123"
                                                        << "23";
        QTest::newRow("upper bound stays") << "59"
                                           << "59";
        QTest::newRow("above the range") << "60"
                                         << "59";
        QTest::newRow("letters dropped") << "a1b2"
                                         << "12";
        QTest::newRow("only letters") << "ab"
                                      << "00";
        // The colon is dropped before the last two digits are taken: 12:34 becomes 1234 and then
        // 34, so the minutes win over the hours.
        QTest::newRow("pasted time") << "12:34"
                                     << "34";
        // Digits of other scripts are accepted but come out as ASCII, so later code sees plain 45.
        QTest::newRow("arabic-indic digits") << QStringLiteral("\u0664\u0665") << "45";
    }
    void timeBox() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        const FilteredText result = inputfilters::filterTimeBox(typed);
        QCOMPARE(result.text, expected);
        // The box always ends up with two characters, so 2 puts the caret after them and the next
        // digit is appended.
        QCOMPARE(result.caret, 2);
        // A filtered box filtered again stays as it is (the box re-runs its filter on set).
        QCOMPARE(inputfilters::filterTimeBox(result.text), result);
    }

    void link_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("clean") << "https://example.org/v?id=1"
                               << "https://example.org/v?id=1";
        QTest::newRow("spaces") << " https://exa mple.org/v "
                                << "https://example.org/v";
        QTest::newRow("tabs and line breaks") << "https://a.org/\tx\r\n"
                                              << "https://a.org/x";
        // These blanks are written as escapes because they can't be told apart from a plain space
        // in the source.
        QTest::newRow("no-break and ideographic spaces")
            << QStringLiteral("https://a.org/\u00A0x\u3000y") << "https://a.org/xy";
        QTest::newRow("only blanks") << " \n "
                                     << "";
    }
    void link() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        const FilteredText result = inputfilters::filterLink(typed);
        QCOMPARE(result.text, expected);
        // The caret goes to the end of the cleaned text, not of the typed one, which may be
        // longer. The cast matches the caret's int type.
        QCOMPARE(result.caret, int(expected.size()));
    }

    // The tab tells the two functions apart: removeSpaces leaves it in, removeWhitespace takes it
    // out. The first returns a FilteredText, the second a plain string.
    void spacesFilterLeavesOtherBlanksToTheFirstFilter() {
        // The second filter only knows plain spaces; the first one takes the rest.
        QCOMPARE(inputfilters::removeSpaces(QStringLiteral("a b\tc")).text,
                 QStringLiteral("ab\tc"));
        QCOMPARE(inputfilters::removeWhitespace(QStringLiteral("a b\tc")), QStringLiteral("abc"));
    }
};

QTEST_GUILESS_MAIN(TestInputFilters)
#include "test_input_filters.moc"
