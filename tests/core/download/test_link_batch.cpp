/*
 * Checks the way from pasted text or a file's bytes to the list of links that are new. Text and
 * files are first split into pieces, where a line or row without a link is kept whole; classify
 * then gives each piece one kind by comparing normalized links with the earlier pieces and with a
 * library set, and newLinks keeps the plain links. The library set has to be built by
 * comparableSet, so that both sides are compared in the same form. A separate check tells whether
 * a text holds more than one link.
 */
#include "core/download/link_batch.h"

#include <QTest>

using link_batch::Entry;
using link_batch::EntryKind;

class TestLinkBatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Text as users paste it: one link a line, links on one line with spaces or commas, a link
    // with its title, prose around links, lines without any link, commas inside a link.
    void piecesOfText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("pieces");
        QTest::newRow("lines, CRLF and blank lines")
            << "https://a.test/1\r\n\r\nhttps://a.test/2\n  https://a.test/3  \n"
            << QStringList{"https://a.test/1", "https://a.test/2", "https://a.test/3"};
        QTest::newRow("spaces and tabs")
            << "https://a.test/1 https://a.test/2\thttps://a.test/3"
            << QStringList{"https://a.test/1", "https://a.test/2", "https://a.test/3"};
        // A comma or semicolon separates only where another link begins after it, and the scheme
        // is recognized in capitals too.
        QTest::newRow("commas with and without blanks")
            << "https://a.test/1,https://a.test/2, https://a.test/3;HTTPS://a.test/4"
            << QStringList{"https://a.test/1", "https://a.test/2", "https://a.test/3",
                           "HTTPS://a.test/4"};
        // The commas in 1,2,3 are followed by no scheme, so they belong to the link.
        QTest::newRow("comma inside a link stays")
            << "https://a.test/v?ids=1,2,3 https://a.test/x"
            << QStringList{"https://a.test/v?ids=1,2,3", "https://a.test/x"};
        // Once a line holds a link, the words around it are dropped, and so are the angle
        // brackets, quotes and the trailing comma that touch it.
        QTest::newRow("title and quotes beside the link")
            << "Cats (2019) - <https://a.test/cats>\n\"https://a.test/dogs\","
            << QStringList{"https://a.test/cats", "https://a.test/dogs"};
        // A line without a link still gives a piece, which classify can later mark, as it does
        // with "words" below.
        QTest::newRow("line without link is one piece")
            << "www.example.com/video\nhttps://a.test/1\nftp://a.test/f"
            << QStringList{"www.example.com/video", "https://a.test/1", "ftp://a.test/f"};
        // Lines of nothing but blanks give no piece at all, not an empty one.
        QTest::newRow("nothing") << " \n\t\n" << QStringList{};
    }
    void piecesOfText() {
        QFETCH(QString, text);
        QFETCH(QStringList, pieces);
        QCOMPARE(link_batch::piecesOfText(text), pieces);
    }

    void piecesOfCsv_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("pieces");
        // The header row has no link and stays as one piece with its comma. In the other rows only
        // the cells with links count; the doubled quotes are the CSV way to write a quote inside a
        // quoted cell.
        QTest::newRow("header, quoted cells with commas and quotes")
            << QByteArray("url,title\nhttps://a.test/1,\"One, two\"\n\"https://a.test/2\",\"He "
                          "said \"\"hi\"\"\"\n")
            << QStringList{"url,title", "https://a.test/1", "https://a.test/2"};
        // The byte order mark must not end up in the first piece. The escape \xBF ends before
        // "name" only because n is no hex digit; a header starting with a to f would be read as
        // part of it.
        QTest::newRow("semicolons, BOM, CRLF, several links a row")
            << QByteArray("\xEF\xBB\xBFname;link;mirror\r\nA;https://a.test/1;https://b.test/1\r\n")
            << QStringList{"name;link;mirror", "https://a.test/1", "https://b.test/1"};
        // A line break inside quotes does not end the row. If it did, the two halves of the note
        // would come out as pieces of their own.
        QTest::newRow("multi-line quoted cell")
            << QByteArray("\"note\nwith break\",https://a.test/9")
            << QStringList{"https://a.test/9"};
    }
    void piecesOfCsv() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, pieces);
        // The second argument selects reading as CSV; decodesUtf16Files passes false for plain
        // text.
        QCOMPARE(link_batch::piecesOfFile(bytes, true), pieces);
    }

    void decodesUtf16Files() {
        const QString text = QStringLiteral("https://a.test/ü\nhttps://a.test/2");
        QByteArray bytes("\xFF\xFE", 2);
        // The length is counted in bytes, two for each UTF-16 unit of the text. The ü makes the
        // test fail if the bytes are read one by one.
        bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        QCOMPARE(link_batch::piecesOfFile(bytes, false),
                 (QStringList{"https://a.test/ü", "https://a.test/2"}));
    }

    // Repeats count however the link is written (case of scheme and host, a trailing slash, a
    // fragment); the first one is new, a link the library holds is marked as such.
    void classify() {
        // An entry that is no link may stand in the library list; it must not turn other text,
        // such as "words", into a library hit.
        const QSet<QString> library =
            link_batch::comparableSet({"https://lib.test/held", "not a link"});
        const QStringList pieces{"https://a.test/1",
                                 "HTTPS://A.test/1/",
                                 "https://a.test/1#t=30",
                                 "https://lib.test/held/",
                                 "words",
                                 "https://a.test/2",
                                 "https://lib.test/held"};
        // The order of the checks shows in the last entry: it is in the library and also repeats
        // the fourth piece, and the repeat wins. Each entry keeps the spelling of its piece, not
        // the normalized form.
        const QList<Entry> expected{
            {"https://a.test/1", EntryKind::link},
            {"HTTPS://A.test/1/", EntryKind::duplicateInList},
            {"https://a.test/1#t=30", EntryKind::duplicateInList},
            {"https://lib.test/held/", EntryKind::inLibrary},
            {"words", EntryKind::notLink},
            {"https://a.test/2", EntryKind::link},
            {"https://lib.test/held", EntryKind::duplicateInList},
        };
        const QList<Entry> entries = link_batch::classify(pieces, library);
        QCOMPARE(entries, expected);
        QCOMPARE(link_batch::newLinks(entries),
                 (QStringList{"https://a.test/1", "https://a.test/2"}));
        // Query strings are part of the link: two videos of one site are not repeats.
        QVERIFY(link_batch::comparable("https://a.test/w?v=1") !=
                link_batch::comparable("https://a.test/w?v=2"));
    }

    void thousandsAreCapped() {
        QStringList pieces;
        // All links differ, so none is lost as a repeat and only the cap can shorten the list.
        for (int i = 0; i < link_batch::kMaxEntries + 50; ++i)
            pieces.append(QStringLiteral("https://a.test/%1").arg(i));
        const QList<Entry> entries = link_batch::classify(pieces, {});
        QCOMPARE(entries.size(), link_batch::kMaxEntries);
        // The cap applies to the entries, and as all of them are new links here, the same number
        // is left.
        QCOMPARE(link_batch::newLinks(entries).size(), link_batch::kMaxEntries);
    }

    void holdsSeveralLinks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("several");
        // A trailing line break does not count as a second, empty link.
        QTest::newRow("one link with a line break") << "https://a.test/1\n" << false;
        QTest::newRow("one link with its title") << "Title https://a.test/1" << false;
        QTest::newRow("two lines") << "https://a.test/1\nhttps://a.test/2" << true;
        QTest::newRow("comma joined") << "https://a.test/1,https://a.test/2" << true;
        QTest::newRow("no link") << "hello world" << false;
    }
    void holdsSeveralLinks() {
        QFETCH(QString, text);
        QFETCH(bool, several);
        QCOMPARE(link_batch::holdsSeveralLinks(text), several);
    }
};

QTEST_GUILESS_MAIN(TestLinkBatch)
#include "test_link_batch.moc"
