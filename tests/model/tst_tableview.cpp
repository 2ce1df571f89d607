/*
 * Exercises copying, pasting and the row-based height of a tableview on a real tablemodel, through
 * the application's clipboard. Before each test, and each data row of a test, init() sets up a new
 * table and view, an empty clipboard and a cleared message recorder. A test then fills the table,
 * selects cells and calls the view directly or sends it a key sequence. Results are read back from
 * the clipboard, the table's rows, the recorded messages or the view's height limits.
 */
#include "message_presenter.h"
#include "tablemodel.h"
#include "tableview.h"

#include <QApplication>
#include <QClipboard>
#include <QPoint>
#include <QtTest>

#include <memory>

namespace {

// Returns the rows in order, so one comparison checks the cell texts and the number of rows
// together.
QList<QStringList> contents(const tablemodel &table)
{
    QList<QStringList> rows;
    for (int r = 0; r < table.rowCount(); ++r)
        rows << table.getRowData(r);
    return rows;
}

// A table of rows x columns with cells "11", "21", ... (column, then row, from 1).
void fill(tablemodel &table, int rows, int columns)
{
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << QString("%1%2").arg(c + 1).arg(r + 1);
        table.setRowData(r, cells);
    }
    table.setColumnCount(columns);
}

// Cells are given as points: x the column, y the row.
void select(tableview &view, const QVector<QPoint> &cells)
{
    // Select only adds to a selection, so without this cells chosen by an earlier call would stay
    // selected.
    view.selectionModel()->clearSelection();
    for (const QPoint &cell : cells)
        view.selectionModel()->select(view.model()->index(cell.y(), cell.x()),
                                      QItemSelectionModel::Select);
}

} // namespace

class tst_tableview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copy_data();
    void copy();
    void copyWithoutSelection();
    void paste_data();
    void paste();
    void pasteWithoutSelection();
    void pasteRefusesWhatCellsCannotHold_data();
    void pasteRefusesWhatCellsCannotHold();
    void keys();
    void height();

private:
    // Cleared at the end of init(), so a test counts only the messages that its own steps cause.
    message_recorder messages;
    // Declared before the view, so that it is destroyed after the view that uses it as its model.
    std::unique_ptr<tablemodel> table;
    std::unique_ptr<tableview> view;
};

void tst_tableview::init()
{
    // The old view goes first, because it still points to the old table, which the next line
    // deletes.
    view.reset();
    table.reset(new tablemodel(nullptr));
    view.reset(new tableview);
    view->setModel(table.get());
    QApplication::clipboard()->clear();
    messages.clear();
}

// The expected text has a tab between the copied cells of a row and a line end after each row, the
// last one too. Cells come out by row, then column, whatever the order of selection. Unselected
// cells leave no empty field: columns 0 and 2 give "11", tab, "31".
void tst_tableview::copy_data()
{
    QTest::addColumn<QVector<QPoint>>("cells");
    QTest::addColumn<QString>("text");

    QTest::newRow("2x2 block") << QVector<QPoint>{{0, 0}, {1, 0}, {0, 1}, {1, 1}} << "11\t21\n12\t22\n";
    QTest::newRow("one cell") << QVector<QPoint>{{2, 1}} << "32\n";
    QTest::newRow("gap in a row") << QVector<QPoint>{{0, 0}, {2, 0}} << "11\t31\n";
    QTest::newRow("selected in reverse") << QVector<QPoint>{{1, 2}, {0, 2}, {2, 0}} << "31\n13\t23\n";
    QTest::newRow("row without cell gives no line") << QVector<QPoint>{{1, 0}, {1, 2}} << "21\n23\n";
}

void tst_tableview::copy()
{
    QFETCH(QVector<QPoint>, cells);
    QFETCH(QString, text);
    fill(*table, 3, 3);
    select(*view, cells);
    view->copy();
    QCOMPARE(QApplication::clipboard()->text(), text);
}

void tst_tableview::copyWithoutSelection()
{
    fill(*table, 2, 2);
    // Set after init() has emptied the clipboard, so the text survives only if copy() writes
    // nothing at all.
    QApplication::clipboard()->setText("kept");
    view->copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
}

// The expected rows are the whole table after the paste, which starts as 2 rows of 3 columns. With
// the anchor at column 0, row 1, the second pasted line lands in row 2, which is added with its
// unfilled third cell empty. With the anchor at column 1, a third field would fall in column 3 and
// is dropped.
void tst_tableview::paste_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");

    const QStringList row1{"11", "21", "31"};
    const QStringList row2{"12", "22", "32"};

    QTest::newRow("block into the middle") << QPoint(1, 0) << "1\t2\n3\t4\n"
            << QList<QStringList>{{"11", "1", "2"}, {"12", "3", "4"}};
    QTest::newRow("last row adds a row") << QPoint(0, 1) << "1\t2\n3\t4"
            << QList<QStringList>{row1, {"1", "2", "32"}, {"3", "4", ""}};
    QTest::newRow("past last column dropped") << QPoint(1, 0) << "1\t2\t3"
            << QList<QStringList>{{"11", "1", "2"}, row2};
    QTest::newRow("empty field keeps its cell") << QPoint(0, 0) << "1\t\t2"
            << QList<QStringList>{{"1", "21", "2"}, row2};
    QTest::newRow("empty lines write no rows") << QPoint(0, 1) << "\n1\n\n2\n\n"
            << QList<QStringList>{row1, {"1", "22", "32"}, {"2", "", ""}};
    QTest::newRow("CR LF line ends") << QPoint(0, 0) << "1\t2\r\n3\t4\r\n"
            << QList<QStringList>{{"1", "2", "31"}, {"3", "4", "32"}};
    QTest::newRow("CR line ends") << QPoint(0, 0) << "1\t2\r3\t4\r"
            << QList<QStringList>{{"1", "2", "31"}, {"3", "4", "32"}};
    // The lines end in CR LF, LF and CR; the last CR LF then closes an empty line, which writes
    // nothing. The third value goes to a new row 2.
    QTest::newRow("mixed line ends") << QPoint(2, 0) << "1\r\n2\n3\r\r\n"
            << QList<QStringList>{{"11", "21", "1"}, {"12", "22", "2"}, {"", "", "3"}};
    QTest::newRow("empty clipboard") << QPoint(0, 0) << ""
            << QList<QStringList>{row1, row2};
    QTest::newRow("only line ends") << QPoint(0, 0) << "\r\n\n"
            << QList<QStringList>{row1, row2};
}

void tst_tableview::paste()
{
    QFETCH(QPoint, anchor);
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);

    fill(*table, 2, 3);
    // The anchor is the first selected cell by row, then column.
    select(*view, {{2, 1}, anchor});
    QApplication::clipboard()->setText(text);
    view->paste();

    QCOMPARE(contents(*table), rows);
    QCOMPARE(table->columnCount(), 3);
    // The paste must leave the selection as it was: two cells, or one if the anchor is the other
    // selected cell itself.
    QCOMPARE(view->selectionModel()->selectedIndexes().size(), anchor == QPoint(2, 1) ? 1 : 2);
}

void tst_tableview::pasteWithoutSelection()
{
    fill(*table, 2, 2);
    const QList<QStringList> before = contents(*table);
    QApplication::clipboard()->setText("1\t2\n");
    view->paste();
    QCOMPARE(contents(*table), before);
}

// The last column of the data is the number of refused fields. A refused field doesn't stop the
// ones after it: in "7, x, 2" the 2 is still written and "21" stays between them.
void tst_tableview::pasteRefusesWhatCellsCannotHold_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("refused");

    const QStringList row1{"11", "21", "31"};
    const QStringList row2{"12", "22", "32"};
    // Column 0 takes whole numbers only, the others any number.
    QTest::newRow("numbers taken") << QPoint(0, 0) << "1\t0.5\t1e-3\n"
            << QList<QStringList>{{"1", "0.5", "1e-3"}, row2} << 0;
    QTest::newRow("one refused") << QPoint(0, 0) << "7\tx\t2"
            << QList<QStringList>{{"7", "21", "2"}, row2} << 1;
    // All six fields are refused: 1.5 because column 0 takes whole numbers only, 1e999 because it
    // is beyond the range of a double, and 0,22 because of its decimal comma.
    QTest::newRow("nothing taken") << QPoint(0, 0)
            << QString::fromUtf8("abc\t0,22\t1e999\n1.5\tNaN\t\xe2\x98\x83 snow")
            << QList<QStringList>{row1, row2} << 6;
    // The 5 is taken, so the row is added; the refused field leaves its new cell empty.
    QTest::newRow("refused in an added row") << QPoint(0, 1) << "3\t4\n5\tinf\n"
            << QList<QStringList>{row1, {"3", "4", "32"}, {"5", "", ""}} << 1;
    QTest::newRow("empty fields are kept, not refused") << QPoint(0, 0) << "\t\t5"
            << QList<QStringList>{{"11", "21", "5"}, row2} << 0;
}

// A refused value leaves its cell; one message for the paste says how many.
void tst_tableview::pasteRefusesWhatCellsCannotHold()
{
    QFETCH(QPoint, anchor);
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, refused);

    fill(*table, 2, 3);
    table->setWholeColumns({0});
    select(*view, {anchor});
    QApplication::clipboard()->setText(text);
    QTest::keySequence(view.get(), QKeySequence(QKeySequence::Paste));

    QCOMPARE(contents(*table), rows);
    // Six refused fields still give a single message. A wrong count ends the test here, so first()
    // below is not called on an empty list.
    QCOMPARE(messages.count(), refused > 0 ? 1 : 0);
    if (refused == 1)
        QVERIFY(messages.texts().first().startsWith(QStringLiteral("One pasted value was not taken")));
    else if (refused > 1)
        QVERIFY(messages.texts().first().startsWith(QStringLiteral("%1 pasted values").arg(refused)));
}

void tst_tableview::keys()
{
    fill(*table, 2, 2);
    select(*view, {{0, 0}, {1, 0}});
    QTest::keySequence(view.get(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(QApplication::clipboard()->text(), QString("11\t21\n"));

    // Pastes the copied first row over the second. The line end that copy() puts after the row
    // must not add a third one, which the row count below checks.
    select(*view, {{0, 1}});
    QTest::keySequence(view.get(), QKeySequence(QKeySequence::Paste));
    // The inner parentheses are needed, because the macro would otherwise split its arguments at
    // the comma within the braces.
    QCOMPARE(table->getRowData(1), (QStringList{"11", "21"}));
    QCOMPARE(table->rowCount(), 2);
}

// The expected heights fit 55 plus 30 for each row: 4 rows give 175 and 2 give 115. The second
// argument is taken off the row count, so 4 less 1 gives 145, and 4 less 6 counts as no rows and
// gives 55. Equal minimum and maximum heights fix the view's height.
void tst_tableview::height()
{
    fill(*table, 4, 2);
    view->setHeight(table.get());
    QCOMPARE(view->minimumHeight(), 175);
    QCOMPARE(view->maximumHeight(), 175);
    view->setHeight(table.get(), 1);
    QCOMPARE(view->maximumHeight(), 145);
    view->setHeight(table.get(), 6);
    QCOMPARE(view->maximumHeight(), 55);
    view->setHeight(0);
    QCOMPARE(view->minimumHeight(), 55);
    view->setHeight(2);
    QCOMPARE(view->maximumHeight(), 115);
    // A null table counts as one without rows.
    view->setHeight(nullptr);
    QCOMPARE(view->maximumHeight(), 55);

    // The view's own model still has 4 rows, so a height of 55 shows that the rows are counted in
    // the table passed in.
    tablemodel empty(nullptr);
    view->setHeight(&empty);
    QCOMPARE(view->maximumHeight(), 55);
}

QTEST_MAIN(tst_tableview)
#include "tst_tableview.moc"
