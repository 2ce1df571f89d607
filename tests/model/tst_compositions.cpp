/*
 * Checks the composition classes: their bin tables, the alternative bins generated from a width
 * and a range, and the age-error tables of compositionAge. Most tests set counts first and then
 * look at the size, labels and cells of the table models, because the counts decide the
 * dimensions. For alternative bins the method comes first, since choosing it can empty the table,
 * then width, minimum and maximum, then generateAltBins. Resets are checked for what they clear
 * and for the data bins they must keep.
 */
#include "compositionage.h"
#include "compositiongeneral.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "model_test_support.h"
#include "parametermodel.h"
#include "tablemodel.h"
#include "test_support.h"

#include <QtTest>

#include <climits>

namespace {

// These seven columns come before the bin columns and do not depend on the number of bins.
const QStringList ageHeaderLeading = {"Year", "Month", "Fleet", "Gen", "Part", "AgeErr", "Ignore"};

} // namespace

class tst_compositions : public QObject
{
    Q_OBJECT

private slots:
    void newCompositions();
    void parentOwnsComposition();
    void altBinMethod_data();
    void altBinMethod();
    void generatedBins_data();
    void generatedBins();
    void otherMethodsGenerateNothing_data();
    void otherMethodsGenerateNothing();
    void resetKeepsDataBins();
    void binCounts();
    void generalMethod();

    void ageHeader_data();
    void ageHeader();
    void ageColumns_data();
    void ageColumns();
    void errorDefinitionRows();
    void errorDefinitionValues();
    void useParameters_data();
    void useParameters();
    void ageReset();
};

void tst_compositions::newCompositions()
{
    compositionLength length;
    QCOMPARE(length.getBinsModel()->rowCount(), 1);
    QCOMPARE(length.getBinsModel()->columnCount(), 0);
    QCOMPARE(length.getAltBinsModel()->rowCount(), 0);
    QCOMPARE(length.getAltBinsModel()->columnCount(), 0);
    QCOMPARE(length.getAltBinMethod(), 0);
    QCOMPARE(length.getNumObs(), 0);

    compositionAge age;
    QCOMPARE(age.getBinsModel()->rowCount(), 1);
    QCOMPARE(age.getErrorModel()->columnCount(), 10);
    QCOMPARE(age.getErrorModel()->rowCount(), 0);
    QCOMPARE(age.getNumberErrorDefs(), 0);
    QCOMPARE(age.getObsHeaderModel()->rowCount(), 0);
    QCOMPARE(age.getObsHeaderModel()->columnCount(), 0);
    // Room for one full age-key line; reading widens rows as needed.
    QCOMPARE(age.getParamModel()->rowCount(), 1);
    QCOMPARE(age.getParamModel()->columnCount(), 14);

    compositionMorph morph;
    QCOMPARE(morph.getBinsModel()->rowCount(), 1);
    QCOMPARE(morph.getNumberBins(), 0);
}

void tst_compositions::parentOwnsComposition()
{
    // QPointer turns null when its object is destroyed, so it can show that the composition died
    // with its parent. A plain pointer would dangle.
    QPointer<composition> comp;
    {
        // The inner scope destroys owner, which deletes its child. The composition must therefore
        // not be deleted here as well.
        QObject owner;
        comp = new compositionGeneral(&owner);
        QCOMPARE(comp->parent(), &owner);
        QCOMPARE(comp->getBinsModel()->parent(), comp.data());
    }
    QVERIFY(comp.isNull());
}

void tst_compositions::altBinMethod_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("altRows");
    QTest::addColumn<int>("altColumns");

    QTest::newRow("1: use data bins") << 1 << 0 << 0;
    QTest::newRow("2: generate") << 2 << 1 << 0;
    QTest::newRow("3: read a list") << 3 << 1 << 0;
    // Method 5 leaves the prefilled table of one row and four columns alone. Method 1 removes rows
    // and columns, while 2 and 3 keep one empty row ready for values.
    QTest::newRow("5: only stored") << 5 << 1 << 4;
}

void tst_compositions::altBinMethod()
{
    QFETCH(int, method);
    QFETCH(int, altRows);
    QFETCH(int, altColumns);

    compositionLength length;
    // Filled beforehand so that a method that clears the table can be told from one that leaves it
    // alone.
    length.getAltBinsModel()->setRowData(0, QStringList({"1", "2", "3", "4"}));
    length.setAltBinMethod(method);
    QCOMPARE(length.getAltBinMethod(), method);
    QCOMPARE(length.getAltBinsModel()->rowCount(), altRows);
    QCOMPARE(length.getAltBinsModel()->columnCount(), altColumns);
    QCOMPARE(length.getBinsModel()->rowCount(), 1);
}

void tst_compositions::generatedBins_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("width 2") << 2 << 10 << 20
                             << QStringList({"10", "12", "14", "16", "18", "20"});
    // 10, 13, 16 and 19 fit; the next step would be 22, above 20, so the maximum itself is not a
    // bin.
    QTest::newRow("width 3 stops below max") << 3 << 10 << 20
                                             << QStringList({"10", "13", "16", "19"});
    QTest::newRow("single bin") << 5 << 10 << 10 << QStringList({"10"});
    QTest::newRow("negative sizes") << 5 << -10 << 0 << QStringList({"-10", "-5", "0"});
    QTest::newRow("max below min") << 2 << 20 << 10 << QStringList();
    // (10 - 11) / 2 truncates to 0 in C++, so a count taken as quotient plus one would wrongly
    // give one bin. With 20 and 10 the quotient is -5, which would hide that slip.
    QTest::newRow("max just below min") << 2 << 11 << 10 << QStringList();
    QTest::newRow("width 0") << 0 << 10 << 20 << QStringList();
    QTest::newRow("negative width") << -2 << 10 << 20 << QStringList();
    // (10 - 20) / -2 is 5, so two wrong signs cancel into a plausible count. Width and range each
    // have to be checked.
    QTest::newRow("negative width, max below min") << -2 << 20 << 10 << QStringList();
    // INT_MIN + INT_MAX is -1, and adding INT_MAX again gives INT_MAX - 1. A further step would
    // overflow int, as would max - min, so the arithmetic needs a wider type.
    QTest::newRow("no overflow at the int limits")
        << INT_MAX << INT_MIN << INT_MAX
        << QStringList({QString::number(INT_MIN), "-1", QString::number(INT_MAX - 1)});
    // Width 1 over the whole int range means 2^32 bins, more than an int column count can express.
    // The result must be no bins, not a truncated count.
    QTest::newRow("more bins than a table holds") << 1 << INT_MIN << INT_MAX << QStringList();
}

void tst_compositions::generatedBins()
{
    QFETCH(int, width);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QStringList, values);

    compositionLength length;
    length.setAltBinMethod(2);
    length.setAltBinWidth(width);
    length.setAltBinMin(min);
    length.setAltBinMax(max);
    QCOMPARE(length.generateAltBins(), values.count());
    tablemodel *alt = length.getAltBinsModel();
    QCOMPARE(alt->columnCount(), values.count());
    // The single row stays even when no bins are generated; only the columns go to zero.
    QCOMPARE(alt->rowCount(), 1);
    QCOMPARE(alt->getRowData(0), values);
}

void tst_compositions::otherMethodsGenerateNothing_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("method 1") << 1;
    QTest::newRow("method 3") << 3;
    QTest::newRow("method 0") << 0;
}

void tst_compositions::otherMethodsGenerateNothing()
{
    QFETCH(int, method);

    compositionLength length;
    length.setAltBinMethod(method);
    // Written after setAltBinMethod, because choosing method 1 or 3 empties the table and would
    // remove these values.
    length.getAltBinsModel()->setRowData(0, QStringList({"5", "6"}));
    length.setAltBinWidth(2);
    length.setAltBinMin(10);
    length.setAltBinMax(20);
    // The return value counts generated bins, so it is 0 although the table holds two values, and
    // those values must survive the call.
    QCOMPARE(length.generateAltBins(), 0);
    QCOMPARE(length.getAltBinsModel()->getRowData(0), QStringList({"5", "6"}));
}

void tst_compositions::resetKeepsDataBins()
{
    compositionLength length;
    length.setNumberBins(3);
    length.getBinsModel()->setRowData(0, QStringList({"10", "20", "30"}));
    length.setAltBinMethod(2);
    length.setAltBinWidth(2);
    length.setAltBinMin(1);
    length.setAltBinMax(9);
    length.setNumObs(7);
    // Fills the alternative table, so that the reset below has real rows and columns to remove.
    length.generateAltBins();

    length.reset();
    QCOMPARE(length.getAltBinMethod(), 0);
    QCOMPARE(length.getAltBinWidth(), 0);
    QCOMPARE(length.getAltBinMin(), 0);
    QCOMPARE(length.getAltBinMax(), 0);
    QCOMPARE(length.getNumObs(), 0);
    QCOMPARE(length.getAltBinsModel()->rowCount(), 0);
    QCOMPARE(length.getAltBinsModel()->columnCount(), 0);
    QCOMPARE(length.getBinsModel()->getRowData(0), QStringList({"10", "20", "30"}));
}

void tst_compositions::binCounts()
{
    compositionLength length;
    length.setNumberBins(25);
    QCOMPARE(length.getBinsModel()->columnCount(), 25);
    // A negative count is ignored and the earlier 25 stays.
    length.setNumberBins(-1);
    QCOMPARE(length.getNumberBins(), 25);

    compositionMorph morph;
    morph.setNumberMorphs(3);
    QCOMPARE(morph.getBinsModel()->columnCount(), 3);

    compositionGeneral general;
    general.setNumberBins(4);
    QCOMPARE(general.getNumberBins(), 4);
    QCOMPARE(general.getBinsModel()->rowCount(), 1);
}

void tst_compositions::generalMethod()
{
    compositionGeneral general;
    QCOMPARE(general.getMinComp(), 1e-9f);
    QCOMPARE(general.getScale(), 0);
    QCOMPARE(general.getUnits(), 0);
    QCOMPARE(general.getAltBinMethod(), 0);
    QCOMPARE(general.getNumberBins(), 0);

    general.setScale(3);
    general.setUnits(2);
    general.setMinComp(0.001f);
    general.setAltBinMethod(2); // the method's number
    general.reset();
    // Reset restores the starting value of 1e-9 here, not zero as it does for scale and units.
    QCOMPARE(general.getMinComp(), 1e-9f);
    QCOMPARE(general.getScale(), 0);
    QCOMPARE(general.getUnits(), 0);
    QCOMPARE(general.getAltBinMethod(), 0);
}

void tst_compositions::ageHeader_data()
{
    QTest::addColumn<int>("numBins");
    QTest::addColumn<QStringList>("labels");

    // Four groups of one column per bin follow the seven leading columns, so 2 bins give 7 + 4 * 2
    // = 15 columns.
    QTest::newRow("2 bins") << 2
                            << ageHeaderLeading + qvtest::bins("F", 2) + qvtest::bins("M", 2) + qvtest::bins("FS", 2)
                                   + qvtest::bins("MS", 2);
    QTest::newRow("1 bin") << 1 << ageHeaderLeading + QStringList({"F1", "M1", "FS1", "MS1"});
    QTest::newRow("0 bins") << 0 << ageHeaderLeading;
    // On a new object a refused negative count leaves zero bins, so just the leading columns are
    // expected. That is also why the bins table is compared with qMax(numBins, 0).
    QTest::newRow("negative bins") << -3 << ageHeaderLeading;
}

void tst_compositions::ageHeader()
{
    QFETCH(int, numBins);
    QFETCH(QStringList, labels);

    compositionAge age;
    age.setNumberBins(numBins);
    QCOMPARE(qvtest::columnLabels(age.getObsHeaderModel()), labels);
    QCOMPARE(age.getObsHeaderModel()->rowCount(), 0);
    QCOMPARE(age.getBinsModel()->columnCount(), qMax(numBins, 0));
}

void tst_compositions::ageColumns_data()
{
    QTest::addColumn<int>("ages");
    QTest::addColumn<QStringList>("labels");

    // Ages start at 0, so the table has one column more than the number given: 3 ages make Age0 to
    // Age3.
    QTest::newRow("0 ages") << 0 << QStringList({"Age0"});
    QTest::newRow("3 ages") << 3 << QStringList({"Age0", "Age1", "Age2", "Age3"});
    QTest::newRow("-1 ages") << -1 << QStringList();
    // -1 already gives no columns; lower numbers must stop at zero too, not ask for a negative
    // width.
    QTest::newRow("-5 ages") << -5 << QStringList();
}

void tst_compositions::ageColumns()
{
    QFETCH(int, ages);
    QFETCH(QStringList, labels);

    compositionAge age;
    age.setNumberAges(ages);
    QCOMPARE(qvtest::columnLabels(age.getErrorModel()), labels);
}

void tst_compositions::errorDefinitionRows()
{
    compositionAge age;
    age.setNumberAges(2);
    age.setNumberErrorDefs(2);
    tablemodel *errors = age.getErrorModel();
    QCOMPARE(age.getNumberErrorDefs(), 2);
    // Each definition takes two rows, the mean at 2 * index and the stdv right after it, so two
    // definitions need four rows. Labels count from 1 while indexes count from 0.
    QCOMPARE(errors->rowCount(), 4);
    QCOMPARE(errors->getRowHeader(0), QString("mean 1"));
    QCOMPARE(errors->getRowHeader(1), QString("stdv 1"));
    QCOMPARE(errors->getRowHeader(2), QString("mean 2"));
    QCOMPARE(errors->getRowHeader(3), QString("stdv 2"));

    // Lowering the count drops the rows of the last definition. The errors pointer is used again
    // afterwards, so the table must be resized in place, not replaced.
    age.setNumberErrorDefs(1);
    QCOMPARE(errors->rowCount(), 2);
    age.setNumberErrorDefs(-1);
    QCOMPARE(age.getNumberErrorDefs(), 1);
    QCOMPARE(errors->rowCount(), 2);
}

void tst_compositions::errorDefinitionValues()
{
    compositionAge age;
    age.setNumberAges(2);
    age.setNumberErrorDefs(1);
    age.setErrorDefMean(0, {"0.5", "1.5", "2.5"});
    age.setErrorDefStdv(0, {"0.001", "0.001", "0.001"});
    QCOMPARE(age.getErrorDefMean(0), QStringList({"0.5", "1.5", "2.5"}));
    QCOMPARE(age.getErrorDefStdv(0), QStringList({"0.001", "0.001", "0.001"}));
    // The rows keep the definition's names after a write.
    QCOMPARE(age.getErrorModel()->getRowHeader(0), QString("mean 1"));
    QCOMPARE(age.getErrorModel()->getRowHeader(1), QString("stdv 1"));

    // A definition past the end grows the table.
    age.setErrorDefStdv(1, {"-1", "0", "0"});
    // The stdv row of definition 1 is row 3, so writing it alone brings the table to four rows,
    // including the mean row before it.
    QCOMPARE(age.getErrorModel()->rowCount(), 4);
    QCOMPARE(age.getErrorDefStdv(1).value(0), QString("-1"));

    // Negative definitions are out of range.
    age.setErrorDefMean(-1, {"9", "9", "9"});
    age.setErrorDefStdv(-1, {"9", "9", "9"});
    QCOMPARE(age.getErrorModel()->rowCount(), 4);
    QCOMPARE(age.getErrorDefMean(-1), QStringList({"", "", ""}));
    QCOMPARE(age.getErrorDefStdv(-1), QStringList({"", "", ""}));
    // Reads outside the table give one blank for each of the three age columns. Reading definition
    // 7 must not add rows, which the row count below confirms.
    QCOMPARE(age.getErrorDefMean(7), QStringList({"", "", ""}));
    // Twice INT_MAX does not fit an int, so the row number must not be computed unchecked. The
    // write is refused and the table stays at four rows.
    age.setErrorDefMean(INT_MAX, {"9"});
    QCOMPARE(age.getErrorModel()->rowCount(), 4);
}

void tst_compositions::useParameters_data()
{
    QTest::addColumn<int>("definitions");
    QTest::addColumn<QStringList>("secondStdv");
    QTest::addColumn<bool>("expected");

    QTest::newRow("no definitions") << 0 << QStringList() << false;
    // Definition 0 has a positive stdv here, so the search has to go on to definition 1 to find
    // the negative value.
    QTest::newRow("negative first stdv") << 2 << QStringList({"-1", "0.5"}) << true;
    // Just the first stdv of a definition decides; a -1 in a later column has no effect.
    QTest::newRow("negative later value only") << 2 << QStringList({"0.5", "-1"}) << false;
    QTest::newRow("empty first value") << 2 << QStringList({"", "-1"}) << false;
    QTest::newRow("text first value") << 2 << QStringList({"abc"}) << false;
    // Any value below zero counts, not just -1. Read as a whole number, -0.001 would become 0 and
    // be missed.
    QTest::newRow("small negative") << 2 << QStringList({"-0.001"}) << true;
}

void tst_compositions::useParameters()
{
    QFETCH(int, definitions);
    QFETCH(QStringList, secondStdv);
    QFETCH(bool, expected);

    compositionAge age;
    age.setNumberAges(1);
    age.setNumberErrorDefs(definitions);
    if (definitions > 0) {
        age.setErrorDefStdv(0, {"0.001", "0.001"});
        age.setErrorDefStdv(1, secondStdv);
    }
    QCOMPARE(age.useParameters(), expected);

    // A definition beyond the count does not count.
    compositionAge beyond;
    // A new object has a count of 0, so even definition 0 lies past it. A row in the table is not
    // enough to switch parameters on.
    beyond.setErrorDefStdv(0, {"-1"});
    QVERIFY(!beyond.useParameters());
}

void tst_compositions::ageReset()
{
    compositionAge age;
    age.setNumberBins(2);
    age.setNumberAges(3);
    age.setNumberErrorDefs(2);
    age.setErrorDefStdv(0, {"-1", "0", "0", "0"});
    QVERIFY(age.useParameters());
    // Row 6 lies far beyond the single row a new object has, so the reset has a grown table to
    // clear.
    age.getParamModel()->setRowData(6, QStringList({"1", "2", "3"}));
    age.setAltBinMethod(3);

    age.reset();
    QCOMPARE(age.getNumberErrorDefs(), 0);
    QCOMPARE(age.getErrorModel()->rowCount(), 0);
    // Reset leaves no parameter rows at all, one fewer than a new object starts with.
    QCOMPARE(age.getParamModel()->rowCount(), 0);
    QCOMPARE(age.getObsHeaderModel()->rowCount(), 0);
    QCOMPARE(age.getAltBinMethod(), 0);
    QCOMPARE(age.getAltBinsModel()->rowCount(), 0);
    QVERIFY(!age.useParameters());
    // Columns are dimensions, set again by the model.
    QCOMPARE(age.getBinsModel()->columnCount(), 2);
}

QTEST_MAIN(tst_compositions)
#include "tst_compositions.moc"
