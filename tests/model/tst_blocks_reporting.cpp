/*
 * Exercises BlockPattern, sd_reporting and lambda_settings, which keep values as text cells in
 * table models. The tests write through setters that take a number, a row or a line of text, then
 * read back through the getters and the table, so both views must agree. Some setters also resize
 * a table: a block count sets the rows, and three cells of the sd_reporting setup row set the
 * width of its bins table. The sd_reporting tests therefore activate first, then write the setup,
 * then the bins.
 */
#include "blockpattern.h"
#include "lambda_settings.h"
#include "sd_reporting.h"
#include "tablemodel.h"
#include "test_support.h"

#include <QtTest>

class tst_blocks_reporting : public QObject
{
    Q_OBJECT

private slots:
    void newBlockPattern();
    void blockCount_data();
    void blockCount();
    void blockRowsAndText();
    void blockOutOfRange();
    void blockParameters();

    void sdReportingStartsOff();
    void sdReportingOnOff_data();
    void sdReportingOnOff();
    void sdSetupSizesBins_data();
    void sdSetupSizesBins();
    void sdBinsRowsKeepLabels();

    void lambdaCells();
    void lambdaRowAndText();
};

void tst_blocks_reporting::newBlockPattern()
{
    BlockPattern pattern;
    QCOMPARE(pattern.getNumBlocks(), 0);
    tablemodel *table = pattern.getBlockTable();
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->getColumnHeader(0), QString("Begin"));
    QCOMPARE(table->getColumnHeader(1), QString("End"));
}

void tst_blocks_reporting::blockCount_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("rows");

    QTest::newRow("three") << 3 << 3 << 3;
    QTest::newRow("lowered") << 3 << 1 << 1;
    // A negative count is refused, not treated as zero: after 3, a call with -2 leaves three rows,
    // while 0 does empty the table.
    QTest::newRow("negative leaves rows") << 3 << -2 << 3;
    QTest::newRow("zero") << 2 << 0 << 0;
}

void tst_blocks_reporting::blockCount()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, rows);

    BlockPattern pattern;
    pattern.setNumBlocks(first);
    // The return value is the count in force after the call, not the argument, so the call with -2
    // is expected to return 3.
    QCOMPARE(pattern.setNumBlocks(second), rows);
    QCOMPARE(pattern.getNumBlocks(), rows);
    QCOMPARE(pattern.getBlockTable()->rowCount(), rows);
}

void tst_blocks_reporting::blockRowsAndText()
{
    BlockPattern pattern;
    pattern.setNumBlocks(3);
    pattern.setBlock(0, {"1990", "1999"});
    QCOMPARE(pattern.getBlock(0), QStringList({"1990", "1999"}));
    // Each value is written with one space before it, which is why the text starts with a space.
    QCOMPARE(pattern.getBlockText(0), QString(" 1990 1999"));

    // A block past the end grows the table but not the count.
    pattern.setBlock(4, {"2000", "2005"});
    QCOMPARE(pattern.getBlockTable()->rowCount(), 5);
    QCOMPARE(pattern.getNumBlocks(), 3);

    // Runs of spaces around and between the values are dropped, leaving one value for each column.
    // Writing row 6 makes the table seven rows long.
    pattern.setBlockText(6, "  2010   2015 ");
    QCOMPARE(pattern.getBlockTable()->rowCount(), 7);
    QCOMPARE(pattern.getBlock(6), QStringList({"2010", "2015"}));
}

void tst_blocks_reporting::blockOutOfRange()
{
    BlockPattern pattern;
    pattern.setNumBlocks(1);
    pattern.setBlock(-1, {"1", "2"});
    pattern.setBlockText(-1, "1 2");
    QCOMPARE(pattern.getBlockTable()->rowCount(), 1);
    // Outside the table getBlock still returns two blanks, one for each column, so callers can
    // index the result. getBlockText returns an empty string for the same rows, without the
    // separating spaces.
    QCOMPARE(pattern.getBlock(-1), QStringList({"", ""}));
    QCOMPARE(pattern.getBlock(5), QStringList({"", ""}));
    QCOMPARE(pattern.getBlockText(-1), QString());
    // With one block the only valid index is 0, so 1 is the first index past the end.
    QCOMPARE(pattern.getBlockText(1), QString());
}

void tst_blocks_reporting::blockParameters()
{
    BlockPattern pattern;
    longParameter line;
    line.fromText("1 2 3 4 5 6 7 8 9 10 11 12 13 14");
    line.toText();
    pattern.setParameter(line);
    QCOMPARE(pattern.getParameter().text, line.text);

    // Parameters can be added as text or as an object. Both go to the same list in call order, so
    // the text becomes index 0 and the object index 1.
    pattern.addShortParameter(QString("1 2 3 4 5 6 7"));
    shortParameter second;
    second.setPhase(-2);
    pattern.addShortParameter(second);
    QCOMPARE(pattern.getShortParameter(0).toText(), QString(" 1 2 3 4 5 6 7"));
    QCOMPARE(pattern.getShortParameter(1).getPhase(), -2);
    // Index 2 is one past the two entries and -1 lies before them. Both give a parameter of seven
    // zeros instead of failing.
    QCOMPARE(pattern.getShortParameter(2).toText(), QString(" 0").repeated(7));
    QCOMPARE(pattern.getShortParameter(-1).toText(), QString(" 0").repeated(7));
}

void tst_blocks_reporting::sdReportingStartsOff()
{
    sd_reporting sd;
    QVERIFY(!sd.active);
    QCOMPARE(sd.getSetupModel()->rowCount(), 0);
    QCOMPARE(sd.getSetupModel()->columnCount(), 9);
    QCOMPARE(sd.getSetupModel()->getColumnHeader(3), QString("N sel bins"));
    QCOMPARE(sd.getSetupModel()->getColumnHeader(8), QString("N Natages"));
    // While reporting is off the bins table keeps its three labelled rows and loses only its
    // columns, whereas the setup table keeps its columns and loses its row.
    QCOMPARE(sd.getBinsModel()->rowCount(), 3);
    QCOMPARE(sd.getBinsModel()->columnCount(), 0);
    QCOMPARE(sd.getBinsModel()->getRowHeader(1), QString("Growth std bins"));
    QCOMPARE(sd.getNumSelexBins(), 0);
}

void tst_blocks_reporting::sdReportingOnOff_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("setupRows");
    QTest::addColumn<int>("binColumns");

    QTest::newRow("1 on") << 1 << true << 1 << 3;
    QTest::newRow("2 on") << 2 << true << 1 << 3;
    // Any nonzero value tried here switches reporting on, negative ones included; 0 switches it
    // off.
    QTest::newRow("-1 on") << -1 << true << 1 << 3;
    QTest::newRow("0 off") << 0 << false << 0 << 0;
}

void tst_blocks_reporting::sdReportingOnOff()
{
    QFETCH(int, value);
    QFETCH(bool, active);
    QFETCH(int, setupRows);
    QFETCH(int, binColumns);

    sd_reporting sd;
    sd.setActive(true);
    sd.setSetup({"1", "1", "-1", "5", "1", "5", "1", "-1", "5"});
    sd.setSelexBins({"1", "2", "3", "4", "5"});
    // The object is already active with five bin columns at this point. Activating it again brings
    // the bins table back to three columns, and 0 clears the columns and the setup row.
    sd.setActive(value);
    QCOMPARE(sd.active, active);
    QCOMPARE(sd.getActive(), active);
    QCOMPARE(sd.getSetupModel()->rowCount(), setupRows);
    QCOMPARE(sd.getBinsModel()->columnCount(), binColumns);
    QCOMPARE(sd.getBinsModel()->rowCount(), 3);

    // Off and on again: an empty setup row and empty bins.
    sd.setActive(false);
    sd.setActive(true);
    QCOMPARE(sd.getSetup(), qvtest::empties(9));
    QCOMPARE(sd.getSelexBins(), QStringList({"", "", ""}));
    // The count comes from the setup row, not from the table width: three blank columns exist, but
    // the setup cell is empty and reads as 0.
    QCOMPARE(sd.getNumSelexBins(), 0);
}

void tst_blocks_reporting::sdSetupSizesBins_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<int>("columns");

    // Cells 3, 5 and 8 of the setup row hold bin counts, and the widest bins row decides the
    // columns: the largest of 5, 8 and 3 is 8.
    QTest::newRow("largest of 5, 8, 3")
        << QStringList({"1", "1", "-1", "5", "1", "8", "1", "-1", "3"}) << 8;
    QTest::newRow("nat-age largest")
        << QStringList({"1", "1", "-1", "2", "1", "4", "1", "-1", "11"}) << 11;
    QTest::newRow("all zero") << QStringList({"0", "0", "0", "0", "0", "0", "0", "0", "0"}) << 0;
    // toInt gives 0 for text, so x, y and z in the three count cells lead to a table without
    // columns.
    QTest::newRow("not numbers") << QStringList({"a", "b", "c", "x", "e", "y", "g", "h", "z"})
                                 << 0;
}

void tst_blocks_reporting::sdSetupSizesBins()
{
    QFETCH(QStringList, setup);
    QFETCH(int, columns);

    sd_reporting sd;
    sd.setActive(1);
    sd.setSetup(setup);
    QCOMPARE(sd.getSetup(), setup);
    QCOMPARE(sd.getBinsModel()->columnCount(), columns);
    QCOMPARE(sd.getNumSelexBins(), setup.at(3).toInt());
    QCOMPARE(sd.getNumGrowthAges(), setup.at(5).toInt());
    QCOMPARE(sd.getNumNatAgeBins(), setup.at(8).toInt());
}

void tst_blocks_reporting::sdBinsRowsKeepLabels()
{
    sd_reporting sd;
    sd.setActive(1);
    // The counts 3, 2 and 1 give three columns, so the two shorter rows are read back padded with
    // blanks to the common width.
    sd.setSetup({"1", "1", "-1", "3", "1", "2", "1", "-1", "1"});
    sd.setSelexBins({"10", "20", "30"});
    sd.setGrowthBins({"1", "2"});
    sd.setNumAtAgeBins({"4"});
    QCOMPARE(sd.getSelexBins(), QStringList({"10", "20", "30"}));
    QCOMPARE(sd.getGrowthBins(), QStringList({"1", "2", ""}));
    QCOMPARE(sd.getNumAtAgeBins(), QStringList({"4", "", ""}));
    QCOMPARE(sd.getBinsModel()->getRowHeader(0), QString("Selex std bins"));
    QCOMPARE(sd.getBinsModel()->getRowHeader(2), QString("NatAge std bins"));

    // Narrowing the table cuts cells off the right: of 10, 20, 30 only the first column remains.
    sd.setNumBins(1);
    QCOMPARE(sd.getSelexBins(), QStringList({"10"}));
}

void tst_blocks_reporting::lambdaCells()
{
    lambda_settings lambdas;
    QCOMPARE(lambdas.getTable()->columnCount(), 4);
    QCOMPARE(lambdas.getTable()->getColumnHeader(3), QString("Special"));
    QCOMPARE(lambdas.getMaxPhase(), 0);
    QCOMPARE(lambdas.getTable()->rowCount(), 0);

    // The table starts without rows. The first setter creates row 0 and fills only its own cell,
    // leaving the other three blank.
    lambdas.setSdOffset(1);
    QCOMPARE(lambdas.getTable()->rowCount(), 1);
    QCOMPARE(lambdas.getTable()->getRowData(0), QStringList({"", "1", "", ""}));

    lambdas.setMaxPhase(4);
    lambdas.setNumChanges(2);
    lambdas.setSpecial(-1);
    QCOMPARE(lambdas.getMaxPhase(), 4);
    QCOMPARE(lambdas.getSdOffset(), 1);
    QCOMPARE(lambdas.getNumChanges(), 2);
    QCOMPARE(lambdas.getSpecial(), -1);
    // The four setters share one row, so calling them in turn must not add more.
    QCOMPARE(lambdas.getTable()->rowCount(), 1);
}

void tst_blocks_reporting::lambdaRowAndText()
{
    lambda_settings lambdas;
    lambdas.setText("  3  1 0 ");
    QCOMPARE(lambdas.getMaxPhase(), 3);
    QCOMPARE(lambdas.getSdOffset(), 1);
    // Only three values were given, so the blank fourth cell still adds its leading space, and the
    // text ends in one.
    QCOMPARE(lambdas.getText(), QString(" 3 1 0 "));

    lambdas.setRow({"5", "0", "1", "2"});
    QCOMPARE(lambdas.getText(), QString(" 5 0 1 2"));
    QCOMPARE(lambdas.getTable()->rowCount(), 1);
}

QTEST_MAIN(tst_blocks_reporting)
#include "tst_blocks_reporting.moc"
