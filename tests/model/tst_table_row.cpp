/*
 * Checks that a row of cell texts reads back unchanged, whether the texts are ASCII, Latin-1 or
 * wider. Rows are made in three ways: from a list, cell by cell through the builder, and by
 * splicing an existing row. The tests with a _data function run once per row of that table, and
 * the results are compared as whole lists through texts(), with the first test also reading cell
 * by cell.
 */
#include "table_row.h"

#include <QtTest>

class tst_table_row : public QObject
{
    Q_OBJECT

private slots:
    void textsComeBackAsGiven_data();
    void textsComeBackAsGiven();
    void builderStartsEachRowEmpty();
    void spliced_data();
    void spliced();
};

void tst_table_row::textsComeBackAsGiven_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("ascii");
    QTest::newRow("none") << QStringList() << true;
    QTest::newRow("numbers") << QStringList{"0", "1", "-9999", "0.0123456789012", "1e-07"} << true;
    // Empty texts count as cells of their own, at the front and at the end too: this row has size
    // 4.
    QTest::newRow("empty cells") << QStringList{"", "0", "", ""} << true;
    // 0x7f is the highest ASCII code, so the row still counts as ASCII.
    QTest::newRow("blanks and controls") << QStringList{" 5", "a\tb", QString(QChar(0x7f))} << true;
    // One letter outside ASCII makes isAscii() false for the whole row, although its neighbours
    // are plain digits.
    QTest::newRow("latin-1 after ascii") << QStringList{"1", QString::fromUtf8("\xc3\xa5r"), "2"} << false;
    QTest::newRow("beyond latin-1 first")
            << QStringList{QString::fromUtf8("\xe2\x82\xac"), "10", "x"} << false;
    // Half a surrogate pair is not valid Unicode text and would be lost on a way through UTF-8; it
    // has to come back as it is.
    QTest::newRow("lone surrogate") << QStringList{"a", QString(QChar(0xd800)), "b"} << false;
    // Rows of 65536 characters and more keep wider cell ends.
    QTest::newRow("long ascii row") << QStringList{QString(65535, 'x'), "1", "", "23"} << true;
    // No single cell reaches 65536 characters here, but the cell ends add up past it: 1, 40001,
    // 80001, 80002.
    QTest::newRow("long wide row")
            << QStringList{"0", QString(40000, QChar(0xe5)), QString(40000, 'y'), "9"} << false;
}

// Texts, their count and the ASCII bytes a writer takes stay exactly as given.
void tst_table_row::textsComeBackAsGiven()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, ascii);

    const table_row row(texts);
    QCOMPARE(row.size(), texts.size());
    QCOMPARE(row.texts(), texts);
    QCOMPARE(row.isAscii(), ascii);
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(row.text(i), texts.at(i));
        // The byte form is asked for only when the whole row is ASCII.
        if (ascii)
            QCOMPARE(QString(row.ascii(i)), texts.at(i));
    }
    // The first index outside the row on either side reads as an empty text.
    QCOMPARE(row.text(-1), QString());
    QCOMPARE(row.text(texts.size()), QString());
}

// Uses one builder for two rows: take() has to leave it without cells, and the wide letter of the
// first row must not mark the second as non-ASCII.
void tst_table_row::builderStartsEachRowEmpty()
{
    table_row::builder cells;
    // The view points into a temporary string that is gone after this statement, so append() must
    // have taken the characters by then.
    cells.append(QStringView(QString::fromUtf8("\xc3\xa5")));
    cells.append(QLatin1String("12"));
    const table_row wide = cells.take();
    QCOMPARE(cells.size(), 0);
    cells.append(QLatin1String("3"));
    const table_row narrow = cells.take();
    QCOMPARE(wide.texts(), (QStringList{QString::fromUtf8("\xc3\xa5"), "12"}));
    QCOMPARE(narrow.texts(), QStringList{"3"});
    QVERIFY(narrow.isAscii());
}

void tst_table_row::spliced_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("remove");
    QTest::addColumn<QStringList>("insert");
    QTest::addColumn<QStringList>("result");
    const QStringList abc{"a", "b", "c"};
    QTest::newRow("replace one") << abc << 1 << 1 << QStringList{"x"} << QStringList{"a", "x", "c"};
    QTest::newRow("insert") << abc << 0 << 0 << QStringList{"", ""} << QStringList{"", "", "a", "b", "c"};
    // The count of 5 is cut to the two cells that follow position 1.
    QTest::newRow("remove to the end") << abc << 1 << 5 << QStringList() << QStringList{"a"};
    // Position 5 lies past the three cells, so 3 and 4 are filled with empty ones, y lands at 5,
    // and there is nothing to remove.
    QTest::newRow("past the end pads") << abc << 5 << 1 << QStringList{"y"}
                                       << QStringList{"a", "b", "c", "", "", "y"};
    QTest::newRow("wide text in") << abc << 2 << 1 << QStringList{QString::fromUtf8("\xc3\xa5")}
                                  << QStringList{"a", "b", QString::fromUtf8("\xc3\xa5")};
    QTest::newRow("wide text out") << QStringList{QString::fromUtf8("\xc3\xa5"), "b"} << 0 << 1
                                   << QStringList() << QStringList{"b"};
}

void tst_table_row::spliced()
{
    QFETCH(QStringList, texts);
    QFETCH(int, at);
    QFETCH(int, remove);
    QFETCH(QStringList, insert);
    QFETCH(QStringList, result);
    const table_row row(texts);
    QCOMPARE(row.spliced(at, remove, insert).texts(), result);
    // spliced() returns a new row; the one it was called on keeps its texts.
    QCOMPARE(row.texts(), texts);
}

QTEST_MAIN(tst_table_row)
#include "tst_table_row.moc"
