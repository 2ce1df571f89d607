/*
 * Drives the table model and the two parameter tables through their public calls and compares
 * cells, labels, sizes and signals with values known beforehand. Several tests start from
 * filledTable(), where each text spells out its own position, so a shifted or lost cell shows.
 * Tests with a _data function run once per row of it, on a fresh table each time. Signal spies and
 * the Qt model tester stand in for views and check what they would be told. Two ways of writing
 * are kept apart throughout: row writes take texts as given and grow the table, while cell edits
 * obey the number rules and stay inside it.
 */
#include "parametermodel.h"
#include "table_copy.h"
#include "tablemodel.h"
#include "test_support.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Gives the text that belongs at a place, such as r2c0 for row 2, column 0, so the tests can work
// out what should be there after a move.
QString oldCell(int row, int column)
{
    return QString("r%1c%2").arg(row).arg(column);
}

// A table whose every cell and label is known, so that any stray change shows.
std::unique_ptr<tablemodel> filledTable(int rows, int columns)
{
    // The table has no QObject parent, so the returned pointer is its only owner.
    std::unique_ptr<tablemodel> table(new tablemodel(nullptr));
    // The columns come first, because setting a label does not add a column.
    table->setColumnCount(columns);
    for (int c = 0; c < columns; ++c)
        table->setColumnHeader(c, QString("C%1").arg(c));
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << oldCell(r, c);
        // The row is written before its label is set: the write creates the row, and it also puts
        // the label back to the plain number, as rowWrite() checks.
        table->setRowData(r, cells);
        table->setRowHeader(r, QString("L%1").arg(r));
    }
    return table;
}

} // namespace

class tst_tablemodel : public QObject
{
    Q_OBJECT

private slots:
    void newTable();
    void rowWrite_data();
    void rowWrite();
    void textsKeptAsGiven_data();
    void textsKeptAsGiven();
    void realValues_data();
    void realValues();
    void rowText_data();
    void rowText();
    void setRowText_data();
    void setRowText();
    void headers();
    void readsOutsideTable();
    void rowAndColumnCounts();
    void insertAndRemove();
    void cellEdits();
    void editsTakeNumbersOnly_data();
    void editsTakeNumbersOnly();
    void rulesFollowColumnPositions();
    void emptiedRowsRemoved_data();
    void emptiedRowsRemoved();
    void rowWriteTellsViews();
    void consistentForViews();
    void parameterTables();
    void parameterFlags_data();
    void parameterFlags();
};

// A table starts without rows and columns. setHeader() labels columns that exist and adds none, so
// here the two labels leave no trace, and reading row 0 gives an empty list.
void tst_tablemodel::newTable()
{
    tablemodel table(nullptr);
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.columnCount(), 0);
    table.setHeader({"a", "b"});
    QCOMPARE(table.columnCount(), 0);
    QCOMPARE(table.getColumnHeader(0), QString());
    QCOMPARE(table.getRowData(0), QStringList());
}

void tst_tablemodel::rowWrite_data()
{
    QTest::addColumn<int>("startRows");
    QTest::addColumn<int>("startColumns");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("values");
    // The last two columns hold the table size expected after the write.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");

    QTest::newRow("first row of empty table") << 0 << 0 << 0 << QStringList{"a", "b"} << 1 << 2;
    // Writing past the end creates the rows before it as well: row 5 needs 6 rows, and rows 0 to 4
    // are empty.
    QTest::newRow("row 5 of empty table") << 0 << 0 << 5 << QStringList{"a", "b"} << 6 << 2;
    QTest::newRow("fewer values than columns") << 3 << 4 << 1 << QStringList{"a", "b"} << 3 << 4;
    // Six values widen the four columns to 6, and the other rows gain two empty cells each.
    QTest::newRow("more values than columns") << 3 << 4 << 1
                                              << QStringList{"1", "2", "3", "4", "5", "6"} << 3 << 6;
    QTest::newRow("first row") << 3 << 4 << 0 << QStringList{"a", "b", "c", "d"} << 3 << 4;
    QTest::newRow("last row") << 3 << 4 << 2 << QStringList{"a", "b", "c", "d"} << 3 << 4;
    QTest::newRow("append") << 3 << 4 << 3 << QStringList{"a"} << 4 << 4;
    // Grows both ways: row 7 needs 8 rows and five values need 5 columns, with rows 3 to 6 left
    // empty between old and new.
    QTest::newRow("past the end") << 3 << 4 << 7 << QStringList{"a", "b", "c", "d", "e"} << 8 << 5;
    // An empty list clears the row and does not narrow the table.
    QTest::newRow("no values") << 3 << 4 << 1 << QStringList() << 3 << 4;
    // The negative row is refused as a whole. Its five values are one more than the columns, so a
    // table widened before the row is checked would show here.
    QTest::newRow("negative row") << 3 << 4 << -1 << QStringList{"a", "b", "c", "d", "e"} << 3 << 4;
}

// Checks the written row, and that every other row keeps its cells and label.
void tst_tablemodel::rowWrite()
{
    QFETCH(int, startRows);
    QFETCH(int, startColumns);
    QFETCH(int, row);
    QFETCH(QStringList, values);
    QFETCH(int, rows);
    QFETCH(int, columns);

    std::unique_ptr<tablemodel> table = filledTable(startRows, startColumns);
    table->setRowData(row, values);

    QCOMPARE(table->rowCount(), rows);
    QCOMPARE(table->columnCount(), columns);
    for (int r = 0; r < rows; ++r) {
        QStringList expected;
        // Default labels count from 1. This one is expected for the rows the write added and also
        // for the written row, which loses its old label.
        QString label = QString::number(r + 1);
        if (r == row) {
            // A short write clears the rest of the row: two values in four columns leave two empty
            // cells, with no old text remaining to their right.
            expected = values + qvtest::empties(columns - values.size());
        } else if (r < startRows) {
            for (int c = 0; c < startColumns; ++c)
                expected << oldCell(r, c);
            // Old rows show empty cells in the columns that a longer write has added.
            expected += qvtest::empties(columns - startColumns);
            label = QString("L%1").arg(r);
        } else {
            expected = qvtest::empties(columns);
        }
        QCOMPARE(table->getRowData(r), expected);
        QCOMPARE(table->getRowHeader(r), label);
    }
    for (int c = 0; c < columns; ++c) {
        // Column labels survive the row write, and added columns show their number: with 4 columns
        // widened to 6, the new ones read 5 and 6.
        const QString label = c < startColumns ? QString("C%1").arg(c) : QString::number(c + 1);
        QCOMPARE(table->getColumnHeader(c), label);
    }
}

void tst_tablemodel::textsKeptAsGiven_data()
{
    QTest::addColumn<QStringList>("values");
    // Some of these would change if they were turned into numbers and back: 1.0 would become 1,
    // and +5 would become 5.
    QTest::newRow("numbers as written") << QStringList{"1.0", "01", "-0", "1e-07", "+5"};
    QTest::newRow("blanks kept") << QStringList{" 5", "6 ", "a b"};
    QTest::newRow("long and short") << QStringList{"0.0123456789012", "0", "", "0"};
    QTest::newRow("non-ASCII") << QStringList{QString::fromUtf8("\xc3\xa5r"), "#C"};
}

void tst_tablemodel::textsKeptAsGiven()
{
    QFETCH(QStringList, values);
    tablemodel table(nullptr);
    // This copy is altered further down, while values stays as it was and serves as the expected
    // result.
    QStringList given = values;
    table.setRowData(0, given);
    table.setRowData(1, given);
    // Changing the caller's texts afterwards must not reach the table.
    for (QString &text : given)
        text.append(QLatin1Char('x'));
    QCOMPARE(table.getRowData(0), values);
    QCOMPARE(table.getRowData(1), values);
    for (int c = 0; c < values.size(); ++c) {
        // Both roles return the stored text, so an editor opens with exactly what the cell shows.
        QCOMPARE(table.data(table.index(0, c), Qt::DisplayRole).toString(), values.at(c));
        QCOMPARE(table.data(table.index(0, c), Qt::EditRole).toString(), values.at(c));
    }
}

void tst_tablemodel::realValues_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QStringList>("texts");
    // Numbers are written with six significant digits. 1234567 has seven, so it is rounded and
    // takes the exponent form 1.23457e+06.
    QTest::newRow("six significant digits")
            << QVector<double>{0.1, 1e-07, 1234567} << QStringList{"0.1", "1e-07", "1.23457e+06"};
    // 100000 has just six digits and therefore needs no exponent.
    QTest::newRow("trailing zeros dropped")
            << QVector<double>{2.0, -0.5, 100000, 0} << QStringList{"2", "-0.5", "100000", "0"};
}

void tst_tablemodel::realValues()
{
    QFETCH(QVector<double>, values);
    QFETCH(QStringList, texts);
    tablemodel table(nullptr);
    // As with texts, writing row 2 of an empty table also creates rows 0 and 1.
    table.setRowData(2, values);
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.getRowData(2), texts);
}

void tst_tablemodel::rowText_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("text");
    // A blank goes before each cell and not merely between them, so the text starts with one.
    QTest::newRow("three values") << QStringList{"1", "2", "3"} << 3 << " 1 2 3";
    // An empty cell still brings its blank, which leaves two in a row between 1 and 3.
    QTest::newRow("empty cell") << QStringList{"1", "", "3"} << 3 << " 1  3";
    QTest::newRow("short row in wider table") << QStringList{"1"} << 3 << " 1  ";
    QTest::newRow("no columns") << QStringList() << 0 << "";
}

void tst_tablemodel::rowText()
{
    QFETCH(QStringList, values);
    QFETCH(int, columns);
    QFETCH(QString, text);
    tablemodel table(nullptr);
    // The width is set before the write, since a single value would otherwise make a table of one
    // column.
    table.setColumnCount(columns);
    table.setRowData(0, values);
    QCOMPARE(table.getRowText(0), text);
}

void tst_tablemodel::setRowText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");
    // Runs of blanks count as one separator, and those at the ends add no cells. An empty cell is
    // therefore lost on the way through a row text: " 1  3" gives two values.
    QTest::newRow("runs of blanks") << "  1   2  3  " << QStringList{"1", "2", "3"};
    // Only the blank separates, so the tab stays inside the first value.
    QTest::newRow("tab is no separator") << "1\t2 3" << QStringList{"1\t2", "3"};
    QTest::newRow("only blanks") << "   " << QStringList();
    QTest::newRow("round trip of a row text") << " 1 2 3" << QStringList{"1", "2", "3"};
}

void tst_tablemodel::setRowText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    tablemodel table(nullptr);
    table.setRowText(0, text);
    // The row is created even when the text holds no values; a text of blanks gives 1 row and 0
    // columns.
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.columnCount(), values.size());
    QCOMPARE(table.getRowData(0), values);

    // A negative row is ignored, as in setRowData().
    table.setRowText(-1, text);
    QCOMPARE(table.rowCount(), 1);
}

void tst_tablemodel::headers()
{
    tablemodel table(nullptr);
    table.setColumnCount(3);
    table.setRowCount(2);
    // Four labels meet three columns: the fourth is left out and the table does not widen.
    table.setHeader({"a", "b", "c", "d"});
    QCOMPARE(table.columnCount(), 3);
    QCOMPARE(table.getColumnHeader(2), QString("c"));
    QCOMPARE(table.getColumnHeader(3), QString());
    QCOMPARE(table.getColumnHeader(-1), QString());

    table.setColumnHeader(1, QString());
    QCOMPARE(table.getColumnHeader(1), QString());      // an empty label is a label
    table.setColumnHeader(5, "x");
    QCOMPARE(table.columnCount(), 3);

    // A row without a label of its own shows its number, counted from 1.
    QCOMPARE(table.getRowHeader(0), QString("1"));
    table.setRowHeader(1, "Q_Power");
    QCOMPARE(table.getRowHeader(1), QString("Q_Power"));
    // Row 2 lies just past the last one. A label adds no row, and reading it back gives an empty
    // text and not a default number.
    table.setRowHeader(2, "none");
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.getRowHeader(2), QString());
    QCOMPARE(table.getRowHeader(-1), QString());

    // The spy stores signal arguments as variants, so the orientation type has to be registered
    // before the spy is made.
    qRegisterMetaType<Qt::Orientation>();
    QSignalSpy spy(&table, &QAbstractItemModel::headerDataChanged);
    table.setColumnHeader(0, "z");
    // Setting one column label sends one notice, which carries the orientation first and then the
    // column.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Qt::Orientation>(), Qt::Horizontal);
    QCOMPARE(spy.at(0).at(1).toInt(), 0);
    QVERIFY(!table.setHeaderData(0, Qt::Horizontal, "t", Qt::ToolTipRole));
}

void tst_tablemodel::readsOutsideTable()
{
    std::unique_ptr<tablemodel> table = filledTable(2, 3);
    // Rows outside the table read as a full row of empty cells, so the result can be indexed by
    // column whichever row was asked for.
    QCOMPARE(table->getRowData(-1), qvtest::empties(3));
    QCOMPARE(table->getRowData(2), qvtest::empties(3));
    // Three empty cells give three blanks, one before each.
    QCOMPARE(table->getRowText(2), QString("   "));
    // Single reads outside the table give an invalid variant, for cells and labels alike.
    QVERIFY(!table->data(table->index(2, 0)).isValid());
    QVERIFY(!table->data(table->index(0, 3)).isValid());
    QVERIFY(!table->data(QModelIndex()).isValid());
    QVERIFY(!table->headerData(3, Qt::Horizontal).isValid());
    QVERIFY(!table->headerData(-1, Qt::Vertical).isValid());

    // A cell inside the table that was never written reads as an empty text.
    table->setColumnCount(5);
    QCOMPARE(table->data(table->index(0, 4)).toString(), QString());
    QCOMPARE(table->getRowData(0).size(), 5);
}

void tst_tablemodel::rowAndColumnCounts()
{
    std::unique_ptr<tablemodel> table = filledTable(4, 4);
    // Shrinks both ways, so that the later growth can show whether anything dropped was secretly
    // kept.
    table->setRowCount(2);
    table->setColumnCount(2);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->getRowData(1), (QStringList{oldCell(1, 0), oldCell(1, 1)}));

    // Growing back brings no dropped cell or label back.
    table->setRowCount(4);
    table->setColumnCount(4);
    QCOMPARE(table->getRowData(1), (QStringList{oldCell(1, 0), oldCell(1, 1), "", ""}));
    QCOMPARE(table->getRowData(3), qvtest::empties(4));
    // Row 3 was dropped and made anew, so it shows its number and not L3. Row 1 stayed in the
    // table all along and keeps L1.
    QCOMPARE(table->getRowHeader(3), QString("4"));
    QCOMPARE(table->getRowHeader(1), QString("L1"));
    QCOMPARE(table->getColumnHeader(3), QString("4"));
    QCOMPARE(table->getColumnHeader(1), QString("C1"));

    // Negative counts are ignored and the size stays 4 by 4.
    table->setRowCount(-1);
    table->setColumnCount(-3);
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->columnCount(), 4);

    // Taking away all columns leaves the rows in place, without cells.
    table->setColumnCount(0);
    QCOMPARE(table->getRowData(1), QStringList());
    QCOMPARE(table->rowCount(), 4);
}

void tst_tablemodel::insertAndRemove()
{
    std::unique_ptr<tablemodel> table = filledTable(3, 3);
    // Two empty rows go in before row 1, so the old row 1 moves to 3, and the new ones show their
    // numbers as labels.
    QVERIFY(table->insertRows(1, 2));
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->getRowData(1), qvtest::empties(3));
    QCOMPARE(table->getRowHeader(1), QString("2"));
    QCOMPARE(table->getRowData(3).first(), oldCell(1, 0));
    QCOMPARE(table->getRowHeader(3), QString("L1"));   // a label moves with its row
    QVERIFY(table->removeRows(1, 2));
    QCOMPARE(table->getRowData(1).first(), oldCell(1, 0));
    QCOMPARE(table->getRowHeader(1), QString("L1"));

    // The new column pushes old column 1 to position 2, and its label C1 goes along.
    QVERIFY(table->insertColumns(1, 1));
    QCOMPARE(table->getRowData(0), (QStringList{oldCell(0, 0), "", oldCell(0, 1), oldCell(0, 2)}));
    QCOMPARE(table->getColumnHeader(2), QString("C1"));
    // Takes out old column 0 and the empty one just inserted, which leaves old columns 1 and 2.
    QVERIFY(table->removeColumns(0, 2));
    QCOMPARE(table->getRowData(2), (QStringList{oldCell(2, 1), oldCell(2, 2)}));
    QCOMPARE(table->getColumnHeader(0), QString("C1"));

    // The table now has 3 rows and 2 columns. Inserting is possible from 0 up to the end itself,
    // with a count of at least 1. A removal has to fit completely: rows 2 and 3 are refused rather
    // than cut to row 2, and a refused call leaves the size alone.
    QVERIFY(!table->insertRows(-1, 1));
    QVERIFY(!table->insertRows(4, 1));
    QVERIFY(!table->insertRows(0, 0));
    QVERIFY(!table->removeRows(2, 2));
    QVERIFY(!table->removeColumns(1, 2));
    QVERIFY(!table->insertColumns(3, 1));
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 2);

    // Inserting into a table whose rows hold fewer cells than its columns.
    tablemodel sparse(nullptr);
    sparse.setColumnCount(4);
    sparse.setRowData(0, {"a"});
    // Position 2 lies beyond the one value written to the row, so the insert has to cope with
    // cells that were never given. Four columns plus one less three leave 2.
    QVERIFY(sparse.insertColumns(2, 1));
    QVERIFY(sparse.removeColumns(1, 3));
    QCOMPARE(sparse.getRowData(0), (QStringList{"a", ""}));
}

void tst_tablemodel::cellEdits()
{
    tablemodel table(nullptr);
    table.setColumnCount(4);
    table.setRowData(0, {"a"});
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);

    // The row was written with one value, so editing column 2 must leave an empty cell in column 1
    // and not shift the text to the left.
    const QModelIndex cell = table.index(0, 2);
    QVERIFY(table.setData(cell, "7", Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), cell);
    QCOMPARE(table.getRowData(0), (QStringList{"a", "", "7", ""}));
    // Setting the same text succeeds, but views are not told, since nothing changed.
    QVERIFY(table.setData(cell, "7", Qt::EditRole));     // the same text: no change
    QCOMPARE(changed.count(), 1);

    // The display role is accepted for writing like the edit role, and the number is stored as
    // text.
    QVERIFY(table.setData(table.index(0, 0), 2.5, Qt::DisplayRole));
    QCOMPARE(table.getRowData(0).first(), QString("2.5"));
    QVERIFY(!table.setData(table.index(0, 1), "8", Qt::ToolTipRole));
    // An edit does not grow the table: row 1 does not exist, and this call is refused where
    // setRowData() would add the row.
    QVERIFY(!table.setData(table.index(1, 0), "8"));
    QVERIFY(!table.setData(QModelIndex(), "8"));
    // Two notices in total, one per real change; the repeated text and the three refused calls
    // sent none.
    QCOMPARE(changed.count(), 2);

    const Qt::ItemFlags flags = table.flags(cell);
    QVERIFY(flags & Qt::ItemIsEditable);
    QVERIFY(flags & Qt::ItemIsSelectable);
    QVERIFY(flags & Qt::ItemIsEnabled);
    QCOMPARE(table.flags(QModelIndex()), Qt::NoItemFlags);
}

void tst_tablemodel::editsTakeNumbersOnly_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");     // null: refused

    // A default-built QString is null. The test asks isNull(), so a refusal stays distinct from an
    // empty text that was accepted and stored.
    const QString refused;
    // Column 0 may be emptied, column 1 takes whole numbers, column 2 any number.
    QTest::newRow("real") << 2 << "0.25" << "0.25";
    QTest::newRow("exponent") << 2 << "1e-3" << "1e-3";
    QTest::newRow("negative") << 2 << "-12.5" << "-12.5";
    // An edit drops the blanks around a number, whereas setRowData() keeps them.
    QTest::newRow("blanks around dropped") << 2 << " 12 " << "12";
    QTest::newRow("word") << 2 << "abc" << refused;
    QTest::newRow("decimal comma") << 2 << "0,22" << refused;
    QTest::newRow("trailing junk") << 2 << "0.15abc" << refused;
    QTest::newRow("two numbers") << 2 << "1 2" << refused;
    QTest::newRow("beyond a double") << 2 << "1e999" << refused;
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so the narrower
    // range is the limit.
    QTest::newRow("beyond a float") << 2 << "1e39" << refused;
    // NaN and infinities are refused although common text-to-number conversions accept these
    // words.
    QTest::newRow("NaN") << 2 << "NaN" << refused;
    QTest::newRow("inf") << 2 << "-inf" << refused;
    QTest::newRow("snowman") << 2 << QString::fromUtf8("â snow") << refused;
    QTest::newRow("emptied number") << 2 << "" << refused;
    QTest::newRow("blanks only") << 2 << "   " << refused;
    QTest::newRow("whole") << 1 << "1995" << "1995";
    QTest::newRow("negative whole") << 1 << "-999" << "-999";
    QTest::newRow("fraction in a whole column") << 1 << "3.7" << refused;
    // A whole column goes by the spelling and not by the value: 1.0 and 1e3 are refused although
    // both amount to whole numbers.
    QTest::newRow("whole written as real") << 1 << "1.0" << refused;
    QTest::newRow("exponent in a whole column") << 1 << "1e3" << refused;
    // The largest 32-bit int is 2147483647, so this whole number is out of range.
    QTest::newRow("beyond an int") << 1 << "3000000000" << refused;
    QTest::newRow("emptied whole") << 1 << "" << refused;
    QTest::newRow("emptied year") << 0 << "" << "";
    // The blanks are dropped first, and what remains counts as an emptied cell.
    QTest::newRow("year emptied to blanks") << 0 << "  " << "";
    QTest::newRow("year") << 0 << "2001" << "2001";
    // Column 0 is not named in setWholeColumns(), yet it refuses a fraction: making a column
    // emptiable also limits it to whole numbers.
    QTest::newRow("fraction in the year") << 0 << "2001.5" << refused;
    QTest::newRow("word in the year") << 0 << "abc" << refused;
}

// A refused text leaves the cell and tells no view of a change.
void tst_tablemodel::editsTakeNumbersOnly()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, stored);

    tablemodel table(nullptr);
    table.setColumnCount(3);
    table.setWholeColumns({1});
    table.setEmptiableColumn(0);
    // The start values satisfy the rules, but they need not: the rules bind edits, not row writes.
    // parameterFlags() writes the text yes into a whole column this way.
    table.setRowData(0, {"1990", "2", "0.5"});
    // takesText() answers without touching the cell, and setData() below has to come to the same
    // verdict.
    QVERIFY(table.takesText(column, text) == !stored.isNull());
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);

    QStringList expected{"1990", "2", "0.5"};
    if (!stored.isNull())
        expected[column] = stored;
    QCOMPARE(table.setData(table.index(0, column), text, Qt::EditRole), !stored.isNull());
    QCOMPARE(table.getRowData(0), expected);
    // The accepted texts all differ from the start values, so each of them gives exactly one
    // notice.
    QCOMPARE(changed.count(), stored.isNull() ? 0 : 1);
}

// Rules go by column position, whatever the column count does; a copy of a
// table takes them with it.
void tst_tablemodel::rulesFollowColumnPositions()
{
    tablemodel table(nullptr);
    // Names column 1 and every column from 4 on as whole. Column 0 joins them by being emptiable,
    // which gives the pattern in the list below: 0, 1 and 4 to 7.
    table.setWholeColumns({1}, 4);
    table.setEmptiableColumn(0);
    // The rules are set while the table has no columns, and they have to hold once the eight
    // exist.
    table.setColumnCount(0);
    table.setColumnCount(8);
    const QList<bool> whole{true, true, false, false, true, true, true, true};
    for (int c = 0; c < whole.size(); ++c) {
        QCOMPARE(table.takesText(c, "1.5"), !whole.at(c));
        QVERIFY(table.takesText(c, "2"));
        QCOMPARE(table.takesText(c, ""), c == 0);
    }

    table.setRowData(0, QStringList{"1", "2"});
    tablemodel copy(nullptr);
    // The copy has had no rule set on it, so whatever it refuses below came over with copyTable().
    copyTable(&copy, &table);
    for (int c = 0; c < whole.size(); ++c)
        QCOMPARE(copy.takesText(c, "1.5"), !whole.at(c));
    QVERIFY(copy.takesText(0, ""));

    // A plain table takes any number, in every column, and no empty text.
    tablemodel plain(nullptr);
    plain.setColumnCount(2);
    QVERIFY(plain.takesText(1, "1.5"));
    QVERIFY(!plain.takesText(0, ""));
    QCOMPARE(plain.removeEmptiedRows(), 0);
}

void tst_tablemodel::emptiedRowsRemoved_data()
{
    QTest::addColumn<QStringList>("years");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("none") << QStringList{"1", "2"} << QStringList{"1", "2"};
    QTest::newRow("first") << QStringList{"", "2", "3"} << QStringList{"2", "3"};
    // The year of one blank gets in through the row write, which does not trim, and counts as
    // emptied too.
    QTest::newRow("middle run") << QStringList{"1", "", " ", "4"} << QStringList{"1", "4"};
    // Rows 1 and 3 go, so old row 2 moves up to 1 and has to bring its label L2 and its second
    // cell along.
    QTest::newRow("apart and last") << QStringList{"1", "", "3", ""} << QStringList{"1", "3"};
    QTest::newRow("all") << QStringList{"", ""} << QStringList();
}

// Rows go with their labels and other cells; the others keep theirs.
void tst_tablemodel::emptiedRowsRemoved()
{
    QFETCH(QStringList, years);
    QFETCH(QStringList, kept);

    tablemodel table(nullptr);
    // The tester follows the table's signals and fails the test when they do not fit the contents.
    // It is attached before the first change so that it sees them all.
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    table.setColumnCount(2);
    table.setEmptiableColumn(0);
    for (int r = 0; r < years.size(); ++r) {
        table.setRowData(r, QStringList{years.at(r), QString::number(r)});
        table.setRowHeader(r, QStringLiteral("L%1").arg(r));
    }
    // The return value is the number of rows removed.
    QCOMPARE(table.removeEmptiedRows(), years.size() - kept.size());
    QCOMPARE(table.rowCount(), kept.size());
    for (int r = 0; r < kept.size(); ++r) {
        // The kept years are distinct, so the search finds the row each one came from. That number
        // was written into both the second cell and the label.
        const int was = years.indexOf(kept.at(r));
        QCOMPARE(table.getRowData(r), (QStringList{kept.at(r), QString::number(was)}));
        QCOMPARE(table.getRowHeader(r), QStringLiteral("L%1").arg(was));
    }
}

// A row write is seen as one row removed and one inserted, never as a cell
// edit: owners listen to dataChanged for edits made by the user.
void tst_tablemodel::rowWriteTellsViews()
{
    std::unique_ptr<tablemodel> table = filledTable(5, 3);
    QSignalSpy removed(table.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(table.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(table.get(), &QAbstractItemModel::dataChanged);

    QList<int> rowsWhileRemoved;
    QStringList textsWhileRemoved;
    // Runs inside the rowsRemoved notice, before setRowData() has returned, and so reads the table
    // as a view would at that moment.
    auto whileRemoved = [&] {
        rowsWhileRemoved << table->rowCount();
        textsWhileRemoved << table->data(table->index(2, 0)).toString() << table->getRowHeader(2);
    };
    QObject watch;   // gone before the lists the slot fills
    connect(table.get(), &QAbstractItemModel::rowsRemoved, &watch, whileRemoved);

    // Persistent indexes follow their cells when rows move and become invalid when their row is
    // removed, which shows what a view's selection goes through.
    const QPersistentModelIndex before(table->index(1, 0));
    const QPersistentModelIndex written(table->index(2, 1));
    const QPersistentModelIndex after(table->index(3, 2));
    table->setRowData(2, {"n"});

    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 2);
    QCOMPARE(removed.at(0).at(2).toInt(), 2);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 2);
    QCOMPARE(changed.count(), 0);
    // Between the two notices the table looks as if row 2 were gone.
    QCOMPARE(rowsWhileRemoved, QList<int>{4});
    QCOMPARE(textsWhileRemoved, (QStringList{oldCell(3, 0), "L3"}));
    QCOMPARE(before.row(), 1);
    // The index into the written row is lost, although a row stands at the same place again. The
    // one below it moves to row 2 with the removal and back to 3 with the insert.
    QVERIFY(!written.isValid());
    QCOMPARE(after.row(), 3);
    QCOMPARE(after.data().toString(), oldCell(3, 2));

    // Row 5 is just past the last of the five rows, so there is nothing to remove and only an
    // insert is announced.
    table->setRowData(5, {"m"});
    QCOMPARE(removed.count(), 1);
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.at(1).at(1).toInt(), 5);
    QCOMPARE(changed.count(), 0);
}

void tst_tablemodel::consistentForViews()
{
    tablemodel table(nullptr);
    // Does the real checking here: on each change the tester compares signals, counts and indexes,
    // so the calls below are chosen for variety and need few comparisons of their own.
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    table.setColumnCount(3);
    table.setHeader({"a", "b", "c"});
    table.setRowData(0, {"1", "2", "3"});
    // Grows both ways in one call, from 1 row to 5 and from 3 columns to 4.
    table.setRowData(4, {"1", "2", "3", "4"});
    table.setRowData(2, QStringList{"x"});
    table.setRowText(0, "7 8");
    table.setRowHeader(1, "label");
    table.setData(table.index(3, 1), "9");
    table.insertRows(1, 2);
    table.removeRows(0, 1);
    table.insertColumns(0, 1);
    table.removeColumns(2, 2);
    // The table has 6 rows and 3 columns by now, so this call drops four rows and the next one
    // adds three columns.
    table.setRowCount(2);
    table.setColumnCount(6);
    table.setRowData(1, QStringList());
    table.setRowCount(0);
    QCOMPARE(table.rowCount(), 0);
}

// Both parameter tables come with their columns, labels and number rules already in place, but
// without rows.
void tst_tablemodel::parameterTables()
{
    parametermodel longLines(nullptr);
    const QStringList longLabels{"Lo", "Hi", "Init", "Prior", "P_sd", "P_type", "Phase",
                                 "Env", "Use_Dev", "Dev_min", "Dev_max", "Dev_sd", "Use_Blk",
                                 "B_type"};
    QCOMPARE(longLines.rowCount(), 0);
    QCOMPARE(longLines.columnCount(), longLabels.size());
    for (int c = 0; c < longLabels.size(); ++c)
        QCOMPARE(longLines.getColumnHeader(c), longLabels.at(c));

    shortparametermodel shortLines(nullptr);
    QCOMPARE(shortLines.rowCount(), 0);
    // The short table has the first seven columns of the long one, Lo to Phase.
    QCOMPARE(shortLines.columnCount(), 7);
    for (int c = 0; c < 7; ++c)
        QCOMPARE(shortLines.getColumnHeader(c), longLabels.at(c));

    // The phase, the links, the deviation years and the block columns take
    // whole numbers only; the bounds, values, priors and sd any number.
    const QStringList whole{"Phase", "Env", "Use_Dev", "Dev_min", "Dev_max", "Use_Blk", "B_type"};
    for (int c = 0; c < longLabels.size(); ++c) {
        // A fraction tells the whole columns from the rest, while the negative number below has to
        // pass in both kinds.
        QCOMPARE(longLines.takesText(c, "0.5"), !whole.contains(longLabels.at(c)));
        QVERIFY(longLines.takesText(c, "-2"));
    }
    // Column 6 is Phase, the only one of the short table's columns that takes whole numbers alone.
    for (int c = 0; c < 7; ++c)
        QCOMPARE(shortLines.takesText(c, "0.5"), c != 6);
}

void tst_tablemodel::parameterFlags_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("set");

    // The column numbers are positions in the long label list: 7 is Env, 8 is Use_Dev and 12 is
    // Use_Blk. A flag counts as set when its cell holds a whole number above 0.
    QTest::newRow("Use_Dev 1") << 8 << "1" << true;
    QTest::newRow("Use_Dev 2") << 8 << "2" << true;
    QTest::newRow("Use_Dev 0") << 8 << "0" << false;
    QTest::newRow("Use_Dev -1") << 8 << "-1" << false;
    // The text is not read as a real number: 1.0 leaves the flag off, as an empty cell or a word
    // does.
    QTest::newRow("Use_Dev 1.0") << 8 << "1.0" << false;
    QTest::newRow("Use_Dev empty") << 8 << "" << false;
    QTest::newRow("Use_Dev text") << 8 << "yes" << false;
    QTest::newRow("Use_Blk 3") << 12 << "3" << true;
    QTest::newRow("Use_Blk 0") << 12 << "0" << false;
    QTest::newRow("Env 101") << 7 << "101" << true;
    QTest::newRow("Env -101") << 7 << "-101" << false;
}

// Each flag reads its own column only.
void tst_tablemodel::parameterFlags()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, set);

    parametermodel table(nullptr);
    // A table without rows answers false for each flag, so callers may ask before a line has been
    // written.
    QVERIFY(!table.useDev(0));
    QVERIFY(!table.useBlock(0));
    QVERIFY(!table.useEnvLink(0));

    // Seven values and seven empty cells fill the fourteen columns. The three flag cells are empty
    // at first, and the text under test goes into one of them.
    QStringList line = QStringList{"-1", "1", "0.5", "0", "0", "99", "3"} + qvtest::empties(7);
    line[column] = text;
    table.setRowData(0, line);
    QCOMPARE(table.useDev(0), column == 8 && set);
    QCOMPARE(table.useBlock(0), column == 12 && set);
    QCOMPARE(table.useEnvLink(0), column == 7 && set);
    // Row 1 is just past the single row and -1 lies before it; both read as not set.
    QVERIFY(!table.useDev(1));
    QVERIFY(!table.useDev(-1));
}

QTEST_MAIN(tst_tablemodel)
#include "tst_tablemodel.moc"
