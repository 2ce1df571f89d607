/*
 * Checks the flags and parameter lines of mg_parameters: their starting state, reset(), reading
 * from text, copying and bad row numbers. Flags and lines are compared as lists of texts, which
 * repeated() builds when all cells are alike.
 */
#include "mg_parameters.h"
#include "parametermodel.h"
#include "tablemodel.h"

#include <QtTest>

namespace {
QStringList repeated(const QString &text, int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list.append(text);
    return list;
}
}

class tst_mg_parameters : public QObject
{
    Q_OBJECT

private slots:
    void newObject();
    void resetClearsFlagsAndLines();
    void paramText();
    void copiesAreDeep();
    void outOfRangeRows();
};

void tst_mg_parameters::newObject()
{
    mg_parameters mg;
    QCOMPARE(mg.getFlags(), repeated("0", 10));
    QCOMPARE(mg.getNumParams(), 0);
    // The labels reach the table because its columns exist first.
    tablemodel *flags = mg.getFlagModel();
    QCOMPARE(flags->columnCount(), 10);
    QCOMPARE(flags->getColumnHeader(0), QString("FWtLen1"));
    QCOMPARE(flags->getColumnHeader(9), QString("K"));
    // A parameter line has 14 cells, which is why blank lines below are compared with 14 empty
    // texts.
    QCOMPARE(mg.getParamModel()->columnCount(), 14);
    QCOMPARE(mg.getL1(), 0.0f);
}

void tst_mg_parameters::resetClearsFlagsAndLines()
{
    mg_parameters mg;
    mg.setFlags(repeated("1", 10));
    QCOMPARE(mg.getFlags(), repeated("1", 10));
    mg.setNumParams(3);
    mg.reset();
    QCOMPARE(mg.getFlags(), repeated("0", 10));
    QCOMPARE(mg.getNumParams(), 0);
}

void tst_mg_parameters::paramText()
{
    mg_parameters mg;
    mg.setParamText(2, "1  2 3");
    QCOMPARE(mg.getNumParams(), 3);
    QCOMPARE(mg.getParam(2).mid(0, 3), QStringList({"1", "2", "3"}));
    QCOMPARE(mg.getParam(0), repeated(QString(), 14));
}

void tst_mg_parameters::copiesAreDeep()
{
    mg_parameters source;
    QStringList flags = repeated("0", 10);
    flags[3] = "1";
    source.setFlags(flags);
    source.setParamText(0, "-1 1 0.5 0.5 0.2 6 -3 0 0 0 0 0 0 0");
    source.setParamText(1, "-2 2 0 0 0 0 -3 0 0 0 0 0 0 0");

    mg_parameters copy(source);
    QCOMPARE(copy.getFlags(), flags);
    QCOMPARE(copy.getNumParams(), 2);
    QCOMPARE(copy.getParam(1), source.getParam(1));
    QVERIFY(copy.getParamModel() != source.getParamModel());

    mg_parameters assigned;
    // The target starts with five lines, so assignment has to remove the extra ones as well as
    // copy two.
    assigned.setParamText(4, "9 9 9");
    assigned = source;
    QCOMPARE(assigned.getNumParams(), 2);
    QCOMPARE(assigned.getParam(0), source.getParam(0));

    // Changing the source leaves the copies alone.
    source.reset();
    QCOMPARE(copy.getFlags(), flags);
    QCOMPARE(assigned.getNumParams(), 2);

    // Self-assignment must not clear the lines before they are copied.
    assigned = assigned;
    QCOMPARE(assigned.getNumParams(), 2);
}

void tst_mg_parameters::outOfRangeRows()
{
    mg_parameters mg;
    // A negative row is ignored, a negative count is taken as 0, and reading a missing line gives
    // blanks rather than a shorter list.
    mg.setParam(-1, {"1"});
    mg.setNumParams(-2);
    QCOMPARE(mg.getNumParams(), 0);
    QCOMPARE(mg.getParam(-1), repeated(QString(), 14));
    QCOMPARE(mg.getParam(5), repeated(QString(), 14));
}

QTEST_MAIN(tst_mg_parameters)
#include "tst_mg_parameters.moc"
