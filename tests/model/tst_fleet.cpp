/*
 * Checks how a Fleet stores, copies and resets its observations, compositions, catchability and
 * selectivity, using Qt Test slots. Each test builds its own qv_model and in most cases takes a
 * Fleet from it, so no state passes from one test to the next. The helpers in the unnamed
 * namespace build one heavily filled fleet and compare tables field by field, which lets the copy
 * test notice a single lost row, label or column. The other tests drive the setters and then read
 * the results back through getters and the underlying tablemodel objects, since both views must
 * agree.
 */
#include <QtTest>

#include "compositionage.h"
#include "compositiongeneral.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "fleet.h"
#include "fleet_composition.h"
#include "parametermodel.h"
#include "q_ratio.h"
#include "qv_model.h"
#include "selectivity.h"
#include "tablemodel.h"

namespace {

// The numbers start at tag * 100 and rise by one, so line(4, 7) gives "400" to "406". Two tags
// share no value while a row has at most 100 entries, so a row that lands in the wrong place shows
// up in a comparison.
QStringList line(int tag, int values = 14)
{
    QStringList result;
    for (int i = 0; i < values; ++i)
        result.append(QString::number(tag * 100 + i));
    return result;
}

// Writes distinct values and labels into every row of a table.
void fillTable(tablemodel *table, int tag, const QString &label)
{
    // Only rows that already exist are written, so the pattern, discard and male options that size
    // a table must be set before this is called. Row r holds (tag + r) * 100 onwards: with tag 10,
    // row 2 starts at "1200". Tables whose tags are ten apart stay distinct for up to ten rows.
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setRowData(row, line(tag + row, table->columnCount()));
        table->setRowHeader(row, QStringLiteral("%1_%2").arg(label).arg(row + 1));
    }
}

// Same columns, labels, rows and row labels.
void compareTables(const tablemodel *copy, const tablemodel *source, const char *what)
{
    // If both pointers were the same table, every check below would pass without proving a copy
    // was made. A failing QVERIFY2 returns from this helper only; the calling test is marked
    // failed but runs on, so several tables can report in one run, each under its own text in
    // what.
    QVERIFY2(copy != source, what);
    // The sizes are compared first because the loops use the source's counts to index the copy as
    // well.
    QVERIFY2(copy->rowCount() == source->rowCount(), what);
    QVERIFY2(copy->columnCount() == source->columnCount(), what);
    for (int col = 0; col < source->columnCount(); ++col)
        QVERIFY2(copy->getColumnHeader(col) == source->getColumnHeader(col), what);
    for (int row = 0; row < source->rowCount(); ++row) {
        QVERIFY2(copy->getRowData(row) == source->getRowData(row), what);
        QVERIFY2(copy->getRowHeader(row) == source->getRowHeader(row), what);
    }
}

// Compares the four option numbers and then six tables. The options are checked separately because
// equal tables don't prove them: a male option of 2 can go with no male lines at all, as
// copyIsDeep shows for the size selectivity.
void compareSelectivities(const selectivity *copy, const selectivity *source)
{
    QCOMPARE(copy->getPattern(), source->getPattern());
    QCOMPARE(copy->getDiscard(), source->getDiscard());
    QCOMPARE(copy->getMale(), source->getMale());
    QCOMPARE(copy->getSpecial(), source->getSpecial());
    compareTables(copy->getParameterModel(), source->getParameterModel(), "pattern lines");
    compareTables(copy->getTimeVaryParameterModel(), source->getTimeVaryParameterModel(),
                  "time-varying lines");
    compareTables(copy->getRetainParameterModel(), source->getRetainParameterModel(),
                  "retention lines");
    compareTables(copy->getDiscMortParameterModel(), source->getDiscMortParameterModel(),
                  "discard-mortality lines");
    compareTables(copy->getMaleParameterModel(), source->getMaleParameterModel(), "male lines");
    compareTables(copy->getDevParameterModel(), source->getDevParameterModel(), "dev lines");
}

// A fleet with something in every table and setting.
Fleet *buildSource(qv_model &model)
{
    // The model owns this fleet; the pointer is returned only for convenience and must not be
    // deleted or used after the model is gone.
    Fleet *fleet = model.getFleet(0);
    fleet->setName("Trawl");
    // The inactive state is chosen on purpose: duplicateFleet is expected to give an active copy,
    // and that would be invisible with an active source.
    fleet->setActive(false);
    fleet->setTypeInt(3);
    fleet->setArea(2);
    fleet->setSeasTiming(0.25);
    fleet->setCatchUnits(1);
    fleet->set_catch_se(0.2);
    fleet->set_equ_catch_se(0.3);
    fleet->set_catch_equil(55);
    fleet->setCatchMultiplier(1);
    fleet->addCatchObservation({"2000", "1", "1", "50", "0.1"});
    fleet->addCatchObservation({"2001", "1", "1", "60", "0.1"});
    fleet->setAbundUnits(1);
    fleet->setAbundErrType(0);
    fleet->addAbundanceObs({"2000", "7", "1", "0.5", "0.2"});
    fleet->setDiscardUnits(2);
    fleet->setDiscardErrType(-1);
    fleet->addDiscard({"2000", "7", "1", "0.05", "0.3"});
    fleet->setMbwtDF(4);
    fleet->addMbwtObservation({"2000", "7", "1", "0", "2.5", "0.2"});

    fleet->setLengthMinTailComp("0.001");
    fleet->setLengthAddToData("0.01");
    fleet->setLengthCombineGen(1);
    fleet->setLengthCompressBins(2);
    fleet->setLengthCompError(1);
    fleet->setLengthCompErrorParm(3);
    // Six leading fields are followed by 3 female and 3 male bins, 12 values in all. The age row
    // below has nine leading fields and 2 + 2 bins, and the generalized row seven and 2 + 2. These
    // widths fit the bin counts copyIsDeep sets, so changing one means changing the other.
    fleet->addLengthObservation({"2000", "7", "1", "3", "0", "50", "1", "2", "3", "4", "5", "6"});
    fleet->setAgeCompErrorParm(2);
    fleet->addAgeObservation({"2000", "7", "1", "3", "0", "1", "-1", "-1", "20", "1", "2", "3", "4"});
    fleet->addSaaObservation({"2000", "7", "1", "3", "0", "1", "10", "5.5"});
    fleet->setGenCompError(0, 1);
    fleet->addGenObservation(0, {"1", "2000", "7", "1", "3", "0", "9", "1", "2", "3", "4"});
    fleet->addRecapObservation({"1", "2001", "1", "1", "4"});
    fleet->setMorphMinTailComp("0.002");
    fleet->addMorphObservation({"2000", "7", "1", "0", "30", "0.5", "0.5"});
    fleet->appendLambda({"1", "1", "0.5", "1"});
    // The flag marks this lambda as having a negative fleet. The four values of a lambda row hold
    // no fleet, so the sign is passed beside them and read back with lambdaFleetNegative.
    fleet->appendLambda({"4", "1", "0.5", "1"}, true);

    q_ratio *q = fleet->Q();
    // The setup row decides which catchability lines exist, so it is written and marked as read
    // before the base, power and extra-sd lines are filled. This setup lays out three lines, as
    // catchabilityFlag confirms.
    q->setSetup({"3", "0", "1", "0", "0"});
    fleet->setQSetupRead(true);
    q->setBaseParam(line(1));
    q->setPowerParam(line(2));
    q->setExtraSdParam(line(3));
    q->setTimeVaryParam(0, line(4, 7));

    selectivity *size = fleet->getSizeSelectivity();
    // Pattern and options come before the fillTable calls, which can fill only the rows those
    // settings have made.
    size->setPattern(24);
    size->setDiscard(2);
    size->setMale(2);
    size->setSpecial(0);
    size->setTimeVaryParameter(0, line(5, 7));
    size->setTimeVaryParameterLabel(0, "SizeSel_tv");
    size->setDevParameter(0, line(6, 7));
    fillTable(size->getParameterModel(), 10, "SizeSel");
    fillTable(size->getRetainParameterModel(), 20, "Retain");
    fillTable(size->getDiscMortParameterModel(), 30, "DiscMort");

    selectivity *age = fleet->getAgeSelectivity();
    age->setPattern(27);
    age->setSpecial(3);
    age->setPattern(27);
    age->setDiscard(1);
    age->setMale(1);
    fillTable(age->getParameterModel(), 40, "AgeSel");
    fillTable(age->getMaleParameterModel(), 50, "Male");
    fillTable(age->getRetainParameterModel(), 60, "AgeRetain");
    return fleet;
}

}

// Qt Test runs the private slots in declaration order. A slot ending in _data is not a test
// itself: it supplies the rows for the slot of the same name, which then runs once per row with
// fresh init.
class tst_fleet : public QObject
{
    Q_OBJECT

private slots:
    void constructionDefaults();
    void resetKeepsStartYearAndMaxCatch();
    void copyIsDeep();
    void copyTakesModelGendersAndBins();
    void copyOfUnsetCatchabilityStaysUnset();

    void catchMultiplier_data();
    void catchMultiplier();
    void abundanceCount();
    void yearMonthRow();
    void rowWritesGrowTables();
    void timedRowsHoldTheirFleet();
    void observationRowsFollowTheNumber();
    void abundanceRecords();
    void compositionTextValues_data();
    void compositionTextValues();
    void generalizedCompositions();
    void generalizedTablesMadeOnFirstUse();
    void lambdas();
    void catchabilityFlag();
    void catchabilityAnswers();
    void selectivitySlots();
};

void tst_fleet::constructionDefaults()
{
    qv_model model;
    // This fleet lives on the stack and is constructed directly, not fetched through getFleet, so
    // the values seen are those of the constructor alone.
    Fleet fleet(&model);
    QCOMPARE(fleet.getName(), QStringLiteral("new_fleet"));
    QVERIFY(fleet.getActive());
    QVERIFY(fleet.isActive());
    QCOMPARE(fleet.getTypeInt(), 1);
    QCOMPARE(fleet.getType(), Fleet::Fishing);
    QCOMPARE(fleet.getSeasTiming(), 0.5f);
    QCOMPARE(fleet.getCatchUnits(), 2);
    QCOMPARE(fleet.catch_se(), 0.1);
    QCOMPARE(fleet.equ_catch_se(), 0.1);
    QCOMPARE(fleet.get_max_catch(), -1.0f);
    QCOMPARE(fleet.getStartYear(), model.get_start_year());
    // The headers fix the field order that other tests rely on by index: the fleet is entry 2 and
    // the value entry 3 in the first three tables. The lambda table has no fleet column, which is
    // why its sign needs separate storage.
    const QList<QPair<tablemodel *, QStringList>> tables = {
        {fleet.getCatchModel(), {"Year", "Season", "Fleet", "Catch", "Catch_Se"}},
        {fleet.getAbundanceModel(), {"Year", "Season", "Fleet", "Value", "Std. err of log"}},
        {fleet.getDiscardModel(), {"Year", "Season", "Fleet", "Observation", "Error"}},
        {fleet.getLambdaModel(), {"Component", "Phase", "Lambda", "SizeFreq"}},
    };
    for (const auto &table : tables) {
        QCOMPARE(table.first->rowCount(), 0);
        QCOMPARE(table.first->columnCount(), table.second.count());
        for (int col = 0; col < table.second.count(); ++col)
            QCOMPARE(table.first->getColumnHeader(col), table.second.at(col));
    }
    QCOMPARE(fleet.getAddToSurveyCV(), 0.0f);
    QCOMPARE(fleet.getMultBySAA(), 1.0f);
    QVERIFY(!fleet.getQSetupRead());
    QCOMPARE(fleet.size_selex_pattern(), 0);
    QCOMPARE(fleet.getGenModelTotal(), 0);
    QCOMPARE(fleet.getAgeAddToData(), QStringLiteral("1e-07"));
    QCOMPARE(fleet.getLengthAddToData(), QStringLiteral("0"));

    // A fleet must be constructible with no model at all, so the constructor can't depend on the
    // pointer being set.
    Fleet orphan(nullptr);
    QCOMPARE(orphan.getName(), QStringLiteral("new_fleet"));
}

// Each setting is moved away from its default before reset, so a value that comes back as the
// default was really cleared, and 1955 and 300 were really kept. The selectivity pattern is
// included because its parameter rows must disappear too.
void tst_fleet::resetKeepsStartYearAndMaxCatch()
{
    qv_model model;
    Fleet *fleet = model.getFleet(0);
    fleet->setStartYear(1955);
    fleet->set_max_catch(300);
    fleet->setName("Longline");
    fleet->addCatchObservation({"2000", "1", "1", "5", "0.1"});
    fleet->setGenModelTotal(2);
    fleet->set_size_selex_pattern(1);
    fleet->setMultByAgeCompN(0.5f);
    fleet->reset();
    QCOMPARE(fleet->getStartYear(), 1955);
    QCOMPARE(fleet->get_max_catch(), 300.0f);
    QCOMPARE(fleet->getName(), QStringLiteral("new_fleet"));
    QCOMPARE(fleet->getNumCatchObs(), 0);
    QCOMPARE(fleet->getGenModelTotal(), 0);
    QCOMPARE(fleet->getSizeSelectivity()->getNumParameters(), 0);
    QCOMPARE(fleet->getMultByAgeCompN(), 1.0f);
}

void tst_fleet::copyIsDeep()
{
    qv_model model;
    // The counts are set on the model's compositions here and repeated on the source below. With
    // both sides equal, the column comparisons hold whichever of them the copy takes its bins
    // from.
    model.get_length_composition()->setNumberBins(3);
    model.get_age_composition()->setNumberBins(2);
    model.setNumGeneralCompMethods(1);
    model.getGeneralCompMethod(0)->setNumberBins(2);
    model.setDoMorphComp(true);
    model.get_morph_composition()->setNumberMorphs(2);
    model.set_num_fleets(1);
    Fleet *source = buildSource(model);
    source->setLengthNumBins(3);
    source->setAgeNumBins(2);
    source->setSaaNumBins(2);
    source->setGenNumBins(0, 2);
    source->setMorphNumMorphs(2);

    Fleet *copy = model.duplicateFleet(source);
    // Name and active state are the deliberate differences: the copy gets "_Copy" added to its
    // name and is active although the source is not.
    QCOMPARE(copy->getName(), QStringLiteral("Trawl_Copy"));
    QVERIFY(copy->getActive());
    QCOMPARE(copy->getTypeInt(), 3);
    QCOMPARE(copy->getArea(), 2);
    QCOMPARE(copy->getSeasTiming(), 0.25f);
    QCOMPARE(copy->getCatchUnits(), 1);
    QCOMPARE(copy->catch_se(), 0.2);
    QCOMPARE(copy->equ_catch_se(), 0.3);
    QCOMPARE(copy->catch_equil(), 55.0);
    QCOMPARE(copy->getCatchMultiplier(), 1);
    QCOMPARE(copy->getAbundUnits(), 1);
    QCOMPARE(copy->getDiscardUnits(), 2);
    QCOMPARE(copy->getDiscardErrType(), -1);
    QCOMPARE(copy->getMbwtDF(), 4);
    compareTables(copy->getCatchModel(), source->getCatchModel(), "catch");
    compareTables(copy->getAbundanceModel(), source->getAbundanceModel(), "abundance");
    compareTables(copy->getDiscardModel(), source->getDiscardModel(), "discard");
    compareTables(copy->getMbwtModel(), source->getMbwtModel(), "mean body weight");
    compareTables(copy->getLengthModel(), source->getLengthModel(), "length");
    compareTables(copy->getAgeModel(), source->getAgeModel(), "age");
    compareTables(copy->getSaaModel(), source->getSaaModel(), "size at age");
    compareTables(copy->getGenModel(0), source->getGenModel(0), "generalized");
    compareTables(copy->getRecapModel(), source->getRecapModel(), "recaptures");
    compareTables(copy->getMorphModel(), source->getMorphModel(), "morph");
    compareTables(copy->getLambdaModel(), source->getLambdaModel(), "lambdas");
    // The comparison of lambda tables above can't see the signs, so they are checked on their own:
    // row 0 was appended without the flag and row 1 with it.
    QVERIFY(!copy->lambdaFleetNegative(0));
    QVERIFY(copy->lambdaFleetNegative(1));

    QCOMPARE(copy->getLengthMinTailComp(), QStringLiteral("0.001"));
    QCOMPARE(copy->getLengthAddToData(), QStringLiteral("0.01"));
    QCOMPARE(copy->getLengthCombineGen(), 1);
    QCOMPARE(copy->getLengthCompressBins(), 2);
    QCOMPARE(copy->getLengthCompError(), 1);
    QCOMPARE(copy->getLengthCompErrorParm(), 3);
    QCOMPARE(copy->getAgeCompErrorParm(), 2);
    QCOMPARE(copy->getGenCompError(0), 1);
    QCOMPARE(copy->getMorphMinTailComp(), QStringLiteral("0.002"));

    // The catchability setup with all its lines, and its flag.
    QVERIFY(copy->getQSetupRead());
    compareTables(copy->getQSetup(), source->getQSetup(), "Q setup");
    compareTables(copy->getQParams(), source->getQParams(), "Q lines");
    compareTables(copy->Q()->getTimeVaryModel(), source->Q()->getTimeVaryModel(), "Q time-vary");
    QCOMPARE(copy->Q()->getPowerParamText(), source->Q()->getPowerParamText());
    QCOMPARE(copy->Q()->getExtraSdParamText(), source->Q()->getExtraSdParamText());

    // Every selectivity table, discard and male options as they are.
    compareSelectivities(copy->getSizeSelectivity(), source->getSizeSelectivity());
    compareSelectivities(copy->getAgeSelectivity(), source->getAgeSelectivity());
    QCOMPARE(copy->getSizeSelectivity()->getMale(), 2);
    QCOMPARE(copy->getSizeSelectivity()->getNumMaleParameters(), 0);

    // Nothing is shared: editing the copy leaves the source alone.
    copy->getSizeSelectivity()->setParameter(0, line(99));
    QVERIFY(source->getSizeSelectivity()->getParameter(0) != line(99));
    copy->getLengthModel()->setRowData(0, {"1999"});
    QCOMPARE(source->getLengthObservation(0).first(), QStringLiteral("2000"));
}

void tst_fleet::copyTakesModelGendersAndBins()
{
    qv_model model;
    model.get_length_composition()->setNumberBins(4);
    model.set_num_genders(1);
    Fleet *source = model.getFleet(0);
    source->setNumGenders(2);
    source->setLengthNumBins(4);
    // Six leading fields plus 4 bins for each of 2 genders make 14 columns.
    QCOMPARE(source->getLengthObsLength(), 6 + 8);

    Fleet *copy = model.duplicateFleet(source);
    // The model has one gender while the source was set to two, and the copy follows the model.
    // Its length rows shrink to 6 + 4 = 10 columns, so the last one, index 9, is the fourth female
    // bin.
    QCOMPARE(copy->getNumGenders(), 1);
    QCOMPARE(copy->getLengthObsLength(), 6 + 4);
    QCOMPARE(copy->getLengthModel()->getColumnHeader(9), QStringLiteral("F4"));
}

void tst_fleet::copyOfUnsetCatchabilityStaysUnset()
{
    qv_model model;
    Fleet *source = model.getFleet(0);
    Fleet *copy = model.duplicateFleet(source);
    QVERIFY(!copy->getQSetupRead());
    QCOMPARE(copy->getQParams()->rowCount(), 0);
}

void tst_fleet::catchMultiplier_data()
{
    // The setting is a switch, not a count: values above zero are stored as 1, while zero and
    // negative values become 0. So 5 gives 1 and -3 gives 0.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::newRow("5") << 5 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("-3") << -3 << 0;
}

void tst_fleet::catchMultiplier()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    qv_model model;
    Fleet *fleet = model.getFleet(0);
    fleet->setCatchMultiplier(value);
    QCOMPARE(fleet->getCatchMultiplier(), stored);
    // The comparison yields the opposite of the stored state, so each data row also tests a
    // change: after 5 was stored as 1 this passes 0, and after -3 was stored as 0 it passes 1.
    fleet->setCatchMultiplier(stored == 0);
    QCOMPARE(fleet->getCatchMultiplier(), stored == 0 ? 1 : 0);
}

void tst_fleet::abundanceCount()
{
    qv_model model;
    Fleet *fleet = model.getFleet(0);
    // The value is the fourth entry, after the fleet.
    fleet->addAbundanceObs({"2000", "7", "1", "2", "0.1"});
    fleet->addAbundanceObs({"2001", "7", "1", "-2", "0.1"});
    fleet->addAbundanceObs({"2002", "7", "-1", "0", "0.1"});
    fleet->addAbundanceObs({"2003", "7", "-1", "2", "0.1"});
    fleet->addAbundanceObs({"", "7", "1", "2", "0.1"});
    fleet->addAbundanceObs({"2004", "7", "1", "x", "0.1"});
    // Only the 2000 and 2003 rows count. The others drop out for a negative value, a zero value,
    // an empty year and a value that is not a number. A negative fleet does not exclude a row
    // here, so this count differs from getAbundanceCount, which gives all 6 rows.
    QCOMPARE(fleet->abundance_count(), 2);
    QCOMPARE(fleet->getAbundanceCount(), 6);
}

void tst_fleet::yearMonthRow()
{
    qv_model model;
    Fleet *fleet = model.getFleet(0);
    tablemodel *discards = fleet->getDiscardModel();
    fleet->addDiscard({"2000", "3", "1", "5", "0.1"});
    // The lookup finds the existing row and leaves the table alone. It matches text, not numbers:
    // "3.0" does not equal "3", so the next call appends a row and returns its index, 1. Callers
    // must therefore write months in one form or they get a second row for the same month.
    QCOMPARE(fleet->getYearMonthRow(discards, "2000", "3"), 0);
    QCOMPARE(discards->rowCount(), 1);
    QCOMPARE(fleet->getYearMonthRow(discards, "2000", "3.0"), 1);
    QCOMPARE(discards->rowCount(), 2);
    QCOMPARE(fleet->getYearMonthRow(nullptr, "2000", "3"), -1);
}

void tst_fleet::rowWritesGrowTables()
{
    qv_model model;
    Fleet *fleet = model.getFleet(0);
    // Writing to row 7 of an empty table makes 8 rows; the skipped ones, such as row 3, read as
    // five empty strings. A negative row is ignored, as the end of this test shows.
    fleet->setCatchObservation(7, {"2000", "1", "1", "5", "0.1"});
    QCOMPARE(fleet->getNumCatchObs(), 8);
    QCOMPARE(fleet->getCatchObservation(3), QStringList(QVector<QString>(5).toList()));
    QCOMPARE(fleet->getCatchObservation(7).at(3), QStringLiteral("5"));
    fleet->setNumCatchObs(2);
    QCOMPARE(fleet->getNumCatchObs(), 2);
    fleet->setCatchObservation(-1, {"1"});
    QCOMPARE(fleet->getNumCatchObs(), 2);
}

// The row helpers build the five-entry rows both file layouts read and
// write: year, season or month, fleet, value, error; an excluded
// observation keeps its fleet's sign.
void tst_fleet::timedRowsHoldTheirFleet()
{
    qv_model model;
    model.set_num_fleets(2);
    model.assignFleetNumbers();
    // getFleet takes an index from zero, while fleet numbers start at one, so index 1 is fleet
    // number 2. The rows below must hold the number, not the index.
    Fleet *fleet = model.getFleet(1);
    QCOMPARE(fleet->getNumber(), 2);

    fleet->add_catch_per_season(2000, 2, 1234567.0, 0.05);
    model.add_fleet_catch_per_season(1, 1234567, 1, 10.0, 0.1);
    // The catch is written with six significant digits, so 1234567.0 becomes "1.23457e+06". The
    // next row uses the same figure as a year, which must stay "1234567" because a year is an
    // integer and can't be rounded.
    QCOMPARE(fleet->getCatchObservation(0), (QStringList{"2000", "2", "2", "1.23457e+06", "0.05"}));
    QCOMPARE(fleet->getCatchObservation(1), (QStringList{"1234567", "1", "2", "10", "0.1"}));

    fleet->addAbundByMonth(2001, 7.5f, 0.25f, 0.3f);
    fleet->addAbundByMonth(2002, 1, 4, 0.5f, true);
    QCOMPARE(fleet->getAbundanceObs(0), (QStringList{"2001", "7.5", "2", "0.25", "0.3"}));
    QCOMPARE(fleet->getAbundanceObs(1), (QStringList{"2002", "1", "-2", "4", "0.5"}));
    QCOMPARE(fleet->abundance_count(), 2);

    fleet->setDiscardMonth(2002, 4, 0.5f, 0.1f);
    // The second call has the same year and month, so it replaces the first row instead of adding
    // one, and its last argument turns the fleet to "-2". The lookups below still find the
    // excluded row by year and month.
    fleet->setDiscardMonth(2002, 4, 0.7f, 0.2f, true);
    QCOMPARE(fleet->getDiscardCount(), 1);
    QCOMPARE(fleet->getDiscard(0), (QStringList{"2002", "4", "-2", "0.7", "0.2"}));
    QCOMPARE(fleet->getDiscardObs(2002, 4), 0.7f);
    QCOMPARE(fleet->getDiscardErr(2002, 4), 0.2f);

    // Rows found by year and month: no two of them share a row.
    fleet->setNumAbundObs(0);
    fleet->setAbundMonth(2000, 2, 1, 0.1f);
    fleet->setAbundMonth(2001, 1, 2, 0.2f);
    fleet->setAbundMonth(2000, 2, 3, 0.3f, true);
    // Three calls give two rows, because the third has the year and month of the first and
    // overwrites it. addAbundByMonth above appends instead.
    QCOMPARE(fleet->getAbundanceCount(), 2);
    QCOMPARE(fleet->getAbundanceObs(0), (QStringList{"2000", "2", "-2", "3", "0.3"}));
    QCOMPARE(fleet->getAbundanceObs(1), (QStringList{"2001", "1", "2", "2", "0.2"}));
}

// Every observation table names the fleet in its fleet field; a new number
// reaches each row there, a negative (excluded) row staying negative.
void tst_fleet::observationRowsFollowTheNumber()
{
    qv_model model;
    model.set_num_fleets(2);
    model.assignFleetNumbers();
    Fleet *fleet = model.getFleet(1);
    fleet->setGenModelTotal(2);
    // Counts the tables of generalized methods by searching the fleet's QObject children, which
    // shows whether one was made without calling a getter that might make it.
    const auto made = [fleet] { return fleet->findChildren<fleet_comp_general *>().count(); };
    // The number beside each table is the index of its fleet field. It is 3 for recaptures and
    // generalized compositions, whose rows start with one more field before the year. Asking for
    // getGenModel(1) here makes that table, so the count after the list is 1 although there are
    // two methods.
    const QList<QPair<tablemodel *, int>> tables = {
        {fleet->getCatchModel(), 2}, {fleet->getAbundanceModel(), 2},
        {fleet->getDiscardModel(), 2}, {fleet->getMbwtModel(), 2},
        {fleet->getLengthModel(), 2}, {fleet->getAgeModel(), 2},
        {fleet->getSaaModel(), 2}, {fleet->getMorphModel(), 2},
        {fleet->getRecapModel(), 3}, {fleet->getGenModel(1), 3},
    };
    QCOMPARE(made(), 1);
    for (const auto &table : tables) {
        // Each table gets a plain, a negative and a non-numeric fleet entry, in the order the
        // expected values are listed below. Renumbering must turn "2" into "5" and "-2" into "-5",
        // and leave "word" as it is.
        for (const char *field : {"2", "-2", "word"}) {
            QStringList row = line(9, 8);
            row[table.second] = QLatin1String(field);
            table.first->setRowData(table.first->rowCount(), row);
        }
    }
    // The third value is "2", the same text as the old fleet number, so a renumbering that wrongly
    // touched the lambda table would be seen.
    fleet->appendLambda({"1", "1", "2", "0"}, false);

    fleet->setNumber(5);

    for (const auto &table : tables) {
        const QString what = table.first->getColumnHeader(0) + table.first->getColumnHeader(3);
        for (int r = 0; r < 3; ++r) {
            QStringList expected = line(9, 8);
            expected[table.second] = QStringList{"5", "-5", "word"}.at(r);
            // Only the first eight fields are compared because that is how many were written; a
            // table may have more columns.
            QVERIFY2(table.first->getRowData(r).mid(0, 8) == expected, qPrintable(what));
        }
    }
    // No fleet field: the lambda's third value is a weight. A method the
    // fleet never used is not made for this.
    QCOMPARE(fleet->getLambdaModel()->getRowData(0), (QStringList{"1", "1", "2", "0"}));
    QCOMPARE(made(), 1);
    // The model's renumbering reaches the rows as well.
    fleet->setActive(false);
    model.getFleet(0)->setActive(false);
    fleet->setActive(true);
    model.assignFleetNumbers();
    QCOMPARE(fleet->getNumber(), 1);
    // Row 1 is the excluded one. It held "-5" and follows the fleet's new number to "-1", so the
    // sign survives a second renumbering, this time started by the model.
    QCOMPARE(fleet->getCatchModel()->getRowData(1).at(2), QStringLiteral("-1"));
}

void tst_fleet::abundanceRecords()
{
    qv_model model;
    Fleet *fleet = model.getFleet(0);
    // A missing record is answered with -1, not zero. After the writes below, both spellings of
    // each getter must return the same stored value.
    QCOMPARE(fleet->getAbundanceAmt(2001, 7), -1.0f);
    QCOMPARE(fleet->abundance(2001, 7), -1.0f);
    fleet->set_abundance(2001, 7, 3.5f);
    QCOMPARE(fleet->abundance(2001, 7), 3.5f);
    QCOMPARE(fleet->getAbundanceAmt(2001, 7), 3.5f);
    fleet->set_abundance_error(2001, 7, 0.4f);
    QCOMPARE(fleet->abundance_error(2001, 7), 0.4f);
    QCOMPARE(fleet->getAbundanceErr(2001, 7), 0.4f);
}

void tst_fleet::compositionTextValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // The text goes through a number and back with six significant digits. So "0.123456789" shows
    // as "0.123457", "1e-7" gains a two-digit exponent, and text that is no number becomes "0".
    QTest::newRow("small") << "0.0001" << "0.0001";
    QTest::newRow("not a number") << "abc" << "0";
    QTest::newRow("exponent") << "1e-7" << "1e-07";
    QTest::newRow("many digits") << "0.123456789" << "0.123457";
}

void tst_fleet::compositionTextValues()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    qv_model model;
    Fleet *fleet = model.getFleet(0);
    fleet->setLengthMinTailComp(text);
    QCOMPARE(fleet->getLengthMinTailComp(), shown);
    fleet->setAgeAddToData(text);
    QCOMPARE(fleet->getAgeAddToData(), shown);
    fleet->setMorphMinTailComp(text);
    QCOMPARE(fleet->getMorphMinTailComp(), shown);
}

void tst_fleet::generalizedCompositions()
{
    qv_model model;
    Fleet *fleet = model.getFleet(0);
    fleet->setGenModelTotal(3);
    QCOMPARE(fleet->getGenModelTotal(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(fleet->getGenObsLength(i), 7);
        QCOMPARE(fleet->getGenModel(i)->getColumnHeader(0), QStringLiteral("Method"));
    }
    // Seven leading fields plus 4 bins for 2 genders give 15 columns. Male bins come last, so
    // index 14 is the fourth male bin. Methods 0 and 2 keep their own width.
    fleet->setGenNumBins(1, 4);
    QCOMPARE(fleet->getGenObsLength(1), 15);
    QCOMPARE(fleet->getGenModel(1)->getColumnHeader(14), QStringLiteral("M4"));
    fleet->setGenModelTotal(1);
    QCOMPARE(fleet->getGenModelTotal(), 1);

    // A method index outside the list reaches nothing.
    fleet->setGenNumObs(3, 5);
    fleet->addGenObservation(-1, {"1"});
    // After the list was cut to one method, index 1 is out of range although it was valid before.
    // Setters must ignore it and getters must return null, 0 or an empty result.
    fleet->setGenMinTailComp(1, "0.5");
    QVERIFY(fleet->getGenModel(1) == nullptr);
    QCOMPARE(fleet->getGenNumObs(1), 0);
    QCOMPARE(fleet->getGenMinTailComp(1), QString());
    QCOMPARE(fleet->getGenObservation(2, 0), QStringList());
    fleet->setGenModelTotal(-2);
    QCOMPARE(fleet->getGenModelTotal(), 0);
}

// Many fleets and methods without rows cost no tables; the getters answer
// what a new table would, and a copy makes only what its source made.
void tst_fleet::generalizedTablesMadeOnFirstUse()
{
    qv_model model;
    Fleet *fleet = model.getFleet(0);
    const auto made = [](const Fleet *f) { return f->findChildren<fleet_comp_general *>().count(); };
    fleet->setGenModelTotal(3);
    for (int i = 0; i < 3; ++i)
        fleet->setGenNumBins(i, 4);
    // Setting bin counts must not make a table, and neither may the getters below, which is why
    // the count is checked again after them.
    QCOMPARE(made(fleet), 0);
    QCOMPARE(fleet->getGenNumObs(1), 0);
    QCOMPARE(fleet->getGenMinTailComp(1), QStringLiteral("0"));
    QCOMPARE(fleet->getGenAddToData(1), QStringLiteral("0.0001"));
    QCOMPARE(fleet->getGenCompError(1), 0);
    QCOMPARE(made(fleet), 0);

    fleet->setGenCompError(2, 1);
    QCOMPARE(made(fleet), 1);
    // getGenModel has to return a real table, so unlike the plain getters it makes one. Its 15
    // columns show that the bin count set earlier was remembered and applied at that point.
    QCOMPARE(fleet->getGenModel(1)->columnCount(), 15);
    QCOMPARE(made(fleet), 2);
    fleet->addGenObservation(1, {"2", "2000", "7", "1", "3", "0", "9"});

    Fleet *copy = model.newFleet(QStringLiteral("copy"));
    copy->copy(*fleet);
    // Checked before the copy is queried, so the count comes from the copying alone: methods 1 and
    // 2 have tables in the source, method 0 has none.
    QCOMPARE(made(copy), 2);
    QCOMPARE(copy->getGenCompError(2), 1);
    QCOMPARE(copy->getGenNumObs(1), 1);
    QCOMPARE(copy->getGenNumObs(0), 0);
}

void tst_fleet::lambdas()
{
    qv_model model;
    Fleet *fleet = model.getFleet(0);
    fleet->appendLambda({"1", "2", "0.5", "1"});
    QCOMPARE(fleet->getNumLambdas(), 1);
    QCOMPARE(fleet->getLambda(0), (QStringList{"1", "2", "0.5", "1"}));
    fleet->setNumLambdas(3);
    QCOMPARE(fleet->getNumLambdas(), 3);
    fleet->resetLambdas();
    QCOMPARE(fleet->getNumLambdas(), 0);

    // A negative fleet sign stays with its row, and goes with it.
    fleet->appendLambda({"1", "1", "1", "1"}, true);
    fleet->appendLambda({"2", "1", "1", "1"});
    fleet->appendLambda({"4", "1", "1", "1"}, true);
    QVERIFY(fleet->lambdaFleetNegative(0));
    QVERIFY(!fleet->lambdaFleetNegative(1));
    QVERIFY(fleet->lambdaFleetNegative(2));
    QVERIFY(!fleet->lambdaFleetNegative(3));
    // The signs are negative, positive, negative. Removing the first row must shift them with the
    // rows, leaving positive, negative. A row number past the end, such as 3 above, is simply not
    // negative.
    fleet->getLambdaModel()->removeRows(0, 1);
    QVERIFY(!fleet->lambdaFleetNegative(0));
    QVERIFY(fleet->lambdaFleetNegative(1));
    fleet->setNumLambdas(1);
    // The negative row at index 1 was just cut off, and a new row now takes its index. It must
    // start without the old sign, and the same holds for a row appended after reset.
    fleet->getLambdaModel()->insertRows(1, 1);
    QVERIFY(!fleet->lambdaFleetNegative(1));
    fleet->appendLambda({"5", "1", "1", "1"}, true);
    fleet->reset();
    fleet->appendLambda({"5", "1", "1", "1"});
    QVERIFY(!fleet->lambdaFleetNegative(0));
}

void tst_fleet::catchabilityFlag()
{
    qv_model model;
    Fleet *fleet = model.getFleet(0);
    // Changing one option is not enough to mark the setup as read; the flag stays off until it is
    // set explicitly.
    fleet->set_q_do_power(1);
    QVERIFY(!fleet->getQSetupRead());

    fleet->Q()->setSetup({"1", "0", "0", "0", "0"});
    fleet->setQSetupRead(true);
    QVERIFY(fleet->getQSetupRead());
    QCOMPARE(fleet->getQParams()->rowCount(), 1);
    QCOMPARE(fleet->getQParams()->getRowHeader(0), QStringLiteral("LnQ_Base"));

    fleet->addAbundanceObs({"2000", "7", "1", "1", "0.1"});
    fleet->set_q_do_power(false);
    fleet->set_q_do_extra_sd(false);
    fleet->set_q_type(0);
    fleet->set_q_offset(0);
    QVERIFY(fleet->getQSetupRead());

    // With a link type left the flag stays; with none and no rows it goes.
    fleet->setNumAbundObs(0);
    // Called without an argument, the function works the flag out from the fleet's current state
    // instead of storing a given value.
    fleet->setQSetupRead();
    QVERIFY(fleet->getQSetupRead());
    fleet->Q()->setSetup({"0", "0", "0", "0", "0"});
    fleet->qSetupChanged();
    fleet->setQSetupRead();
    QVERIFY(!fleet->getQSetupRead());

    // An edit of the setup table lays the lines out again.
    fleet->setAbundErrType(1);
    // Link 3 with the third entry at 1 lays out three lines, where the earlier setup gave one. The
    // table is edited directly, so qSetupChanged has to follow before the lines are read.
    fleet->Q()->setSetup({"3", "0", "1", "0", "0"});
    fleet->qSetupChanged();
    QCOMPARE(fleet->getQParams()->rowCount(), 3);
    QCOMPARE(fleet->getQParams()->getRowHeader(0), QStringLiteral("Q_Base"));
}

void tst_fleet::catchabilityAnswers()
{
    qv_model model;
    Fleet *fleet = model.getFleet(0);
    fleet->Q()->setSetup({"3", "0", "1", "0", "2"});
    // Power and extra sd both answer 1 although the setup row holds just one 1, so one of the
    // answers follows from the link type 3 rather than from an entry of its own. The last entry is
    // the offset.
    QCOMPARE(fleet->q_do_power(), 1);
    QCOMPARE(fleet->q_do_extra_sd(), 1);
    QCOMPARE(fleet->q_do_env_lnk(), 0);
    QCOMPARE(fleet->q_offset(), 2);
    fleet->set_q_type(3);
    QCOMPARE(fleet->q_type(), 3);
}

void tst_fleet::selectivitySlots()
{
    qv_model model;
    Fleet *fleet = model.getFleet(0);
    fleet->set_size_selex_pattern(2);
    // The getter does not return what was set: pattern 2 is stored as 8, and its table has 8 rows.
    QCOMPARE(fleet->size_selex_pattern(), 8);
    QCOMPARE(fleet->getSizeSelexModel()->rowCount(), 8);
    fleet->set_size_selex_discard(4);
    QCOMPARE(fleet->size_selex_discard(), 4);
    fleet->set_age_selex_gt_lt(1);
    QCOMPARE(fleet->age_selex_gt_lt(), 1);
    // The age selectivity keeps its gt_lt option in the slot that the size selectivity uses for
    // discard, so both names reach one value.
    QCOMPARE(fleet->getAgeSelectivity()->getDiscard(), 1);
    fleet->getSizeSelectivity()->setMale(2);
    QVERIFY(fleet->size_selex_male());
    fleet->set_age_selex_male(true);
    QCOMPARE(fleet->getAgeSelectivity()->getMale(), 1);
    fleet->set_age_selex_special(3);
    QCOMPARE(fleet->age_selex_special(), 3);
    // The age count is set before the pattern because pattern 14 takes its number of lines from
    // it: ages 0 to 5 give 6 rows.
    fleet->setNumAges(5);
    fleet->set_age_selex_pattern(14);
    QCOMPARE(fleet->getAgeSelexModel()->rowCount(), 6);
}

// QTEST_MAIN supplies main and runs the slots. The moc include after it is needed because the
// Q_OBJECT class is declared in a source file; without it the class's meta-object code would be
// missing at link time.
QTEST_MAIN(tst_fleet)
#include "tst_fleet.moc"
