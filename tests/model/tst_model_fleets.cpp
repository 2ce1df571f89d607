/*
 * Checks how a qv_model keeps its fleet list consistent with the data that depends on it: fleet
 * numbers, forecast columns, mirror settings, fishing mortality rows, sd reporting, parameter
 * labels and general composition methods. Tests build their own model, usually through the helpers
 * below, change the list by adding, copying, deleting or resizing, and then read the dependent
 * tables back. Three ways of naming a fleet are in play: a list index counted from 0, a position
 * counted from 1 that settings store, and an assigned number that depends on fleet type. Fixtures
 * give fleets distinct names and values, so a value that ends up on the wrong fleet shows in a
 * comparison.
 */
#include <QtTest>

#include "compositiongeneral.h"
#include "fleet.h"
#include "parametermodel.h"
#include "population.h"
#include "q_ratio.h"
#include "qv_forecast.h"
#include "qv_model.h"
#include "qv_mortality.h"
#include "sd_reporting.h"
#include "selectivity.h"
#include "tablemodel.h"

namespace {

// Builds fleets of the given types, in list order, all active.
void makeFleets(qv_model &model, const QList<int> &types)
{
    // Resizing the list also sizes the forecast's per-fleet tables, which markForecast relies on
    // when it writes by fleet index.
    model.set_num_fleets(types.count());
    for (int i = 0; i < types.count(); ++i) {
        model.getFleet(i)->setTypeInt(types.at(i));
        model.getFleet(i)->setName(QStringLiteral("F%1").arg(i));
    }
    // Numbers depend on type, so they are assigned only after the whole list has its types.
    model.assignFleetNumbers();
}

// Returns the assigned numbers in list order, so entry i belongs to the fleet at index i whatever
// its number is.
QList<int> numbers(qv_model &model)
{
    QList<int> result;
    for (int i = 0; i < model.get_num_fleets(); ++i)
        result.append(model.getFleet(i)->getNumber());
    return result;
}

// Gives each fleet a distinct value in every per-fleet forecast table.
void markForecast(qv_model &model)
{
    // Fleet 1 gets 11, 101 and group 2, for example, so a column that shifts can be traced to the
    // fleet it came from. Groups start at 1, which leaves 0 free to mean that a fleet has no
    // group.
    qv_forecast *forecast = model.getForecast();
    for (int i = 0; i < model.get_num_fleets(); ++i) {
        forecast->set_seas_fleet_rel_f(0, i, 10 + i);
        forecast->set_max_catch_fleet(i, 100 + i);
        forecast->setAllocGrp(i, i + 1);
    }
}

// Fleets F0..F3 whose settings name one another by list position, with a
// detailed F row and an initial-F line per fleet.
void makeReferences(qv_model &model)
{
    // After this call indexes 0 to 3 match positions 1 to 4, so a stored 3 means F2 and a stored 4
    // means F3.
    makeFleets(model, {1, 1, 3, 3});
    model.getFleet(0)->getSizeSelectivity()->setPattern(6);   // special is no fleet
    // The 3 is chosen to look like F2's position. Code that adjusted special values without
    // looking at the pattern would turn it into 2 when F1 is deleted.
    model.getFleet(0)->getSizeSelectivity()->setSpecial(3);
    // F2 and F3 mirror each other in size selectivity, so deleting an earlier fleet has to move a
    // reference that points forward (4) as well as one that points back (3).
    model.getFleet(2)->getSizeSelectivity()->setPattern(15);
    model.getFleet(2)->getSizeSelectivity()->setSpecial(4);
    model.getFleet(3)->getSizeSelectivity()->setPattern(5);
    model.getFleet(3)->getSizeSelectivity()->setSpecial(3);
    model.getFleet(3)->getAgeSelectivity()->setPattern(15);
    model.getFleet(3)->getAgeSelectivity()->setSpecial(1);
    model.getFleet(3)->Q()->setSetup({"2", "2", "0", "0", "0"});   // mirrors F1
    model.getFleet(2)->Q()->setSetup({"3", "2", "0", "0", "0"});   // power: no fleet
    qv_mortality *mort = model.getPopulation()->M();
    // The third row names its fleet with a minus sign, to check that renumbering changes the size
    // of the value and keeps the sign.
    const QStringList fields = {"1", "2", "-3", "4"};
    for (int i = 0; i < fields.count(); ++i) {
        mort->detailed_f->setRowData(i, {fields.at(i), "1990", "1", "0.2", "0.05", "-1"});
        // The third cell holds the list index as a marker. The row header is derived from the
        // position, so only this cell tells which fleet a surviving row first belonged to.
        mort->init_f->setRowData(i, {"0", "1", QString::number(i), "0", "99", "0", "-1"});
        mort->init_f->setRowHeader(i, qv_mortality::initFLineName(i + 1));
    }
}

// Reads one cell per row. A row too short to have that column yields an empty string through
// value(), where at() would assert.
QStringList column(const tablemodel *table, int col)
{
    QStringList cells;
    for (int r = 0; r < table->rowCount(); ++r)
        cells << table->getRowData(r).value(col);
    return cells;
}

QStringList rowHeaders(const tablemodel *table)
{
    QStringList names;
    for (int r = 0; r < table->rowCount(); ++r)
        names << table->getRowHeader(r);
    return names;
}

}

// Qt Test runs the private slots as separate test functions. A slot whose name ends in _data is
// not a test itself: it fills the table from which the slot of the same name runs once per row.
class tst_model_fleets : public QObject
{
    Q_OBJECT

private slots:
    void newFleetTakesModelDimensions();
    void numberingByTypeThenListOrder_data();
    void numberingByTypeThenListOrder();
    void inactiveFleetKeepsItsNumber();
    void lookupsByPositionAndNumber();
    void duplicateCountsAndRenumbers();
    void deleteRenumbersAndDropsForecastColumn();
    void deleteOutsideListChangesNothing();
    void deleteKeepsReferencesOnTheirFleet();
    void sdReportingFollowsDeletion_data();
    void sdReportingFollowsDeletion();
    void duplicateKeepsReferences();
    void parameterLinesFollowTheirFleet();
    void resizeFleetList();
    void passThroughsOutsideTheList();
    void countsOverFleets();

    void generalMethodsReachEveryFleet();
    void copyGeneralMethod();
    void deleteGeneralMethodRemovesFleetCompositions();
};

void tst_model_fleets::newFleetTakesModelDimensions()
{
    qv_model model;
    model.set_start_year(1970);
    model.set_end_year(2000);
    model.set_num_seasons(2);
    model.set_num_genders(1);
    model.set_num_ages(12);
    // The count is read before adding a fleet, so the later check measures the increase and does
    // not assume what a fresh model holds.
    const int forecastFleets = model.getForecast()->get_num_fleets();

    Fleet *fleet = model.newFleet("");
    // An empty name is replaced by the default one, while a given name such as "Trawl" below is
    // kept.
    QCOMPARE(fleet->getName(), QStringLiteral("New_Fleet"));
    QCOMPARE(fleet->parent(), &model);
    QCOMPARE(fleet->getStartYear(), 1970);
    // Both end years count: 2000 - 1970 + 1 = 31.
    QCOMPARE(fleet->getTotalYears(), 31);
    QCOMPARE(fleet->getNumSeasons(), 2);
    QCOMPARE(fleet->getNumGenders(), 1);
    QCOMPARE(model.getForecast()->get_num_fleets(), forecastFleets + 1);
    QCOMPARE(model.getFleet(model.get_num_fleets() - 1), fleet);
    QCOMPARE(model.newFleet("Trawl")->getName(), QStringLiteral("Trawl"));

    // A fleet reset to its defaults takes the model's shape again.
    model.setNumGeneralCompMethods(2);
    // reset() drops the fleet's general compositions to 0 although the model has two methods.
    // shapeFleet() is what brings seasons, years and compositions back in line, so it has to
    // follow a reset.
    fleet->reset();
    QCOMPARE(fleet->getGenModelTotal(), 0);
    model.shapeFleet(fleet);
    QCOMPARE(fleet->getNumSeasons(), 2);
    QCOMPARE(fleet->getTotalYears(), 31);
    QCOMPARE(fleet->getGenModelTotal(), 2);
}

void tst_model_fleets::numberingByTypeThenListOrder_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<int>>("numbers");
    // Types rank 1, 2, 3, 4 and ties go by list order. In the second row the two type 1 fleets at
    // the end take 1 and 2, the type 3 fleet takes 3 and the type 4 fleet at the head takes 4.
    QTest::newRow("survey, fishery, bycatch") << QList<int>{3, 1, 2} << QList<int>{3, 1, 2};
    QTest::newRow("ignored first") << QList<int>{4, 3, 1, 1} << QList<int>{4, 3, 1, 2};
    QTest::newRow("already in order") << QList<int>{1, 2, 3, 4} << QList<int>{1, 2, 3, 4};
}

void tst_model_fleets::numberingByTypeThenListOrder()
{
    QFETCH(QList<int>, types);
    QFETCH(QList<int>, numbers);
    qv_model model;
    makeFleets(model, types);
    // QFETCH declares a local variable called numbers that hides the helper function, so the call
    // needs the :: prefix.
    QCOMPARE(::numbers(model), numbers);
}

void tst_model_fleets::inactiveFleetKeepsItsNumber()
{
    qv_model model;
    makeFleets(model, {3, 1, 1, 2});
    // The 7 lies outside the range that numbering would hand out, so finding it afterwards shows
    // that the inactive fleet was passed over. The active fleets are numbered without a gap: F1 is
    // 1, F3 is 2 and F0 is 3.
    model.getFleet(2)->setNumber(7);
    model.getFleet(2)->setActive(false);
    model.assignFleetNumbers();
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(numbers(model), (QList<int>{3, 1, 7, 2}));
    QCOMPARE(model.getNumActiveFleets(), 3);
}

void tst_model_fleets::lookupsByPositionAndNumber()
{
    qv_model model;
    makeFleets(model, {3, 1, 2});
    QCOMPARE(model.getFleet(1)->getName(), QStringLiteral("F1"));
    // getFleet() answers an index outside a non-empty list with the first fleet, not with null.
    // Callers that must tell a bad index apart have to check the range themselves.
    QCOMPARE(model.getFleet(-1)->getName(), QStringLiteral("F0"));
    QCOMPARE(model.getFleet(3)->getName(), QStringLiteral("F0"));

    // With types 3, 1, 2 the numbers are 3, 1, 2, so looking up number 1 gives F1 and number 3
    // gives F0. Index and number agree here for F1 only by coincidence.
    QCOMPARE(model.getActiveFleet(1)->getName(), QStringLiteral("F1"));
    QCOMPARE(model.getActiveFleet(2)->getName(), QStringLiteral("F2"));
    QCOMPARE(model.getActiveFleet(3)->getName(), QStringLiteral("F0"));
    // A number no active fleet has gives the last fleet of the list.
    QCOMPARE(model.getActiveFleet(99)->getName(), QStringLiteral("F2"));

    // Both lookups fall back to some fleet while there is one. They return null once the list is
    // empty.
    model.set_num_fleets(0);
    QVERIFY(model.getActiveFleet(1) == nullptr);
    QVERIFY(model.getFleet(0) == nullptr);
}

void tst_model_fleets::duplicateCountsAndRenumbers()
{
    qv_model model;
    makeFleets(model, {1, 3});
    // With F0 turned into type 2 the numbers are still 1 and 2. The copy takes F0's type, so it
    // ranks before the survey, which moves from 2 to 3.
    model.getFleet(0)->setTypeInt(2);
    model.assignFleetNumbers();
    model.set_num_fisheries(1);
    model.set_num_surveys(1);

    Fleet *copy = model.duplicateFleet(model.getFleet(0));
    QCOMPARE(model.get_num_fleets(), 3);
    QCOMPARE(model.getFleet(2), copy);
    QCOMPARE(copy->getName(), QStringLiteral("F0_Copy"));
    QCOMPARE(model.getForecast()->get_num_fleets(), 3);
    // Both bycatch fleets come before the survey.
    QCOMPARE(numbers(model), (QList<int>{1, 3, 2}));
    // A recount counts type 1 only, whatever the copy added to the stored count.
    QCOMPARE(model.get_num_fisheries(), 0);

    qv_model other;
    makeFleets(other, {1, 3});
    other.set_num_surveys(1);
    other.duplicateFleet(other.getFleet(1));
    QCOMPARE(other.get_num_surveys(), 2);
    // Duplicating null returns null and leaves the list at the three fleets it had after the copy
    // above.
    QVERIFY(other.duplicateFleet(nullptr) == nullptr);
    QCOMPARE(other.get_num_fleets(), 3);
}

void tst_model_fleets::deleteRenumbersAndDropsForecastColumn()
{
    qv_model model;
    makeFleets(model, {1, 1, 1, 1});
    model.set_num_fisheries(4);
    markForecast(model);

    // The argument is a list index, so this removes F1. F2 and F3 move down one index and one
    // number, and their forecast columns must move with them: 12 and 102 go to column 1, and group
    // 4 goes to column 2.
    model.deleteFleet(1);
    QCOMPARE(model.get_num_fleets(), 3);
    QCOMPARE(model.getFleet(1)->getName(), QStringLiteral("F2"));
    QCOMPARE(numbers(model), (QList<int>{1, 2, 3}));
    QCOMPARE(model.getActiveFleet(2)->getName(), QStringLiteral("F2"));
    QCOMPARE(model.getActiveFleet(3)->getName(), QStringLiteral("F3"));
    QCOMPARE(model.get_num_fisheries(), 3);

    // The later fleets keep their own forecast values.
    qv_forecast *forecast = model.getForecast();
    QCOMPARE(forecast->get_num_fleets(), 3);
    QCOMPARE(forecast->get_seas_fleet_rel_f(0, 1), 12.0f);
    QCOMPARE(forecast->get_seas_fleet_rel_f(0, 2), 13.0f);
    QCOMPARE(forecast->max_catch_fleet(1), 102.0f);
    QCOMPARE(forecast->getAllocGrp(2), 4);
}

void tst_model_fleets::deleteOutsideListChangesNothing()
{
    qv_model model;
    makeFleets(model, {1, 3});
    // An index outside the list must be refused here. With the fallback of getFleet(), deleting -1
    // would remove the first fleet.
    model.deleteFleet(2);
    model.deleteFleet(-1);
    QCOMPARE(model.get_num_fleets(), 2);
    QCOMPARE(model.getForecast()->get_num_fleets(), 2);
}

void tst_model_fleets::deleteKeepsReferencesOnTheirFleet()
{
    qv_model model;
    makeReferences(model);
    // The returned list holds one message for each reference that was cleared because its fleet is
    // gone. References that only changed position are not reported.
    const QStringList cleared = model.deleteFleet(1);

    // F3 (now at position 3) still mirrors F2 and F0; its catchability
    // mirrored the deleted F1: cleared, and said so.
    Fleet *f3 = model.getFleet(2);
    QCOMPARE(f3->getName(), QStringLiteral("F3"));
    QCOMPARE(f3->getSizeSelectivity()->getSpecial(), 2);
    QCOMPARE(f3->getAgeSelectivity()->getSpecial(), 1);
    // Only the fleet named by the mirror is set to 0. The first setup value, checked next, keeps
    // its 2, so the kind of catchability is unchanged.
    QCOMPARE(f3->Q()->mirroredFleet(), 0);
    QCOMPARE(f3->Q()->getSetupModel()->getRowData(0).value(0), QStringLiteral("2"));
    QCOMPARE(cleared, QStringList{QStringLiteral("F3: the catchability mirrors F1")});
    // F2 mirrors F3, now at position 3.
    QCOMPARE(model.getFleet(1)->getSizeSelectivity()->getSpecial(), 3);
    // Values that name no fleet stay as they were.
    QCOMPARE(model.getFleet(0)->getSizeSelectivity()->getSpecial(), 3);
    QCOMPARE(model.getFleet(1)->Q()->getSetupModel()->getRowData(0).value(1),
             QStringLiteral("2"));

    // The deleted fleet's F inputs go with it; later fleets keep theirs.
    const qv_mortality *mort = model.getPopulation()->M();
    // The row for fleet 2 is gone, -3 has become -2 and 4 has become 3.
    QCOMPARE(column(mort->detailed_f, 0), (QStringList{"1", "-2", "3"}));
    // Headers are renamed to run from Fleet1 without a gap, while the marker cells 0, 2, 3 below
    // show that the rows themselves came from F0, F2 and F3.
    QCOMPARE(rowHeaders(mort->init_f), (QStringList{"Fleet1", "Fleet2", "Fleet3"}));
    QCOMPARE(column(mort->init_f, 2), (QStringList{"0", "2", "3"}));

    // Deleting a mirrored source reports each setting that named it.
    QCOMPARE(model.deleteFleet(0),
             QStringList{QStringLiteral("F3: the age selectivity mirrors F0")});
    // F3 is now at index 1. Its age selectivity pointed at the deleted F0 and drops to 0, while
    // its size selectivity still follows F2, which moved from position 2 to 1.
    QCOMPARE(model.getFleet(1)->getAgeSelectivity()->getSpecial(), 0);
    QCOMPARE(model.getFleet(1)->getSizeSelectivity()->getSpecial(), 1);
}

void tst_model_fleets::sdReportingFollowsDeletion_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("reported");
    // The held value is a position from 1 and the deleted value an index from 0. Holding 3 and
    // deleting index 1 removes position 2, so the reference becomes 2. Holding 2 with the same
    // deletion names the removed fleet, so it becomes 0 and is reported.
    QTest::newRow("later fleet moves down") << "3" << 1 << "2" << false;
    QTest::newRow("earlier fleet stays") << "1" << 2 << "1" << false;
    QTest::newRow("deleted fleet cleared") << "2" << 1 << "0" << true;
    QTest::newRow("no fleet named") << "0" << 0 << "0" << false;
}

// The first setup value of the additional sd reporting names a fleet by
// its position in the list.
void tst_model_fleets::sdReportingFollowsDeletion()
{
    QFETCH(QString, held);
    QFETCH(int, deleted);
    QFETCH(QString, after);
    QFETCH(bool, reported);
    qv_model model;
    makeFleets(model, {1, 1, 3});
    model.getAddSdReporting()->setActive(true);
    // Other entries also hold small numbers such as 1, 3 and 5. They must come through the
    // deletion unchanged, since only the first one names a fleet.
    model.getAddSdReporting()->setSetup({held, "1", "-1", "3", "1", "5", "1", "-1", "2"});
    const QStringList cleared = model.deleteFleet(deleted);
    QCOMPARE(model.getAddSdReprtSetup(),
             (QStringList{after, "1", "-1", "3", "1", "5", "1", "-1", "2"}));
    QCOMPARE(cleared.size(), reported ? 1 : 0);
}

void tst_model_fleets::duplicateKeepsReferences()
{
    qv_model model;
    makeReferences(model);
    markForecast(model);
    Fleet *copy = model.duplicateFleet(model.getFleet(3));

    // Appending moves no fleet: every reference names what it named.
    QCOMPARE(copy->getSizeSelectivity()->getSpecial(), 3);
    QCOMPARE(copy->Q()->mirroredFleet(), 2);
    QCOMPARE(model.getFleet(3)->getSizeSelectivity()->getSpecial(), 3);
    QCOMPARE(model.getFleet(2)->getSizeSelectivity()->getSpecial(), 4);
    const qv_forecast *forecast = model.getForecast();
    QCOMPARE(forecast->get_num_fleets(), 5);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(forecast->max_catch_fleet(i), float(100 + i));
        QCOMPARE(forecast->getAllocGrp(i), i + 1);
        QCOMPARE(forecast->get_seas_fleet_rel_f(0, i), float(10 + i));
    }
    // The new forecast column starts without an allocation group; the source's group 4 is not
    // carried over. The F rows checked next gain no row for the copy either.
    QCOMPARE(forecast->getAllocGrp(4), 0);
    QCOMPARE(column(model.getPopulation()->M()->detailed_f, 0),
             (QStringList{"1", "2", "-3", "4"}));
    // The copy is a survey, numbered after the surveys before it.
    QCOMPARE(numbers(model), (QList<int>{1, 2, 3, 4, 5}));
}

// A fleet's selectivity lines are named after its name and number, as the
// control file's reader names them; they follow the fleet through a copy,
// a new name and a new number. A name without them stays as it is.
void tst_model_fleets::parameterLinesFollowTheirFleet()
{
    qv_model model;
    makeFleets(model, {1, 3});
    selectivity *size = model.getFleet(0)->getSizeSelectivity();
    size->setPattern(1);
    // The label is built from the parameter, the fleet name and the number in brackets. The second
    // label contains neither name nor number, so it serves as the one that must not be rewritten.
    size->setParameterLabel(0, QStringLiteral("SizeSel_P1_F0(1)"));
    size->setParameterLabel(1, QStringLiteral("own name"));
    tablemodel *timevary = size->getTimeVaryParameterModel();
    timevary->setRowData(0, QStringList{"-1", "1", "0.5", "0", "0.5", "6", "4"});
    // A time-varying line repeats the parameter label and adds a suffix. Renaming has to replace
    // the front part and leave _BLK1add_1990 as it is.
    timevary->setRowHeader(0, QStringLiteral("SizeSel_P1_F0(1)_BLK1add_1990"));
    const auto names = [](const Fleet *fleet) {
        const selectivity *sel = fleet->getSizeSelectivity();
        return QStringList{sel->getParameterLabel(0), sel->getParameterLabel(1),
                           sel->getTimeVaryParameterModel()->getRowHeader(0)};
    };

    Fleet *copy = model.duplicateFleet(model.getFleet(0));
    // The copy is of type 1, so it takes number 2 ahead of the survey. Its labels change in both
    // name and number, from F0(1) to F0_Copy(2), while the source's labels stay as they were.
    QCOMPARE(copy->getNumber(), 2);
    QCOMPARE(names(copy), (QStringList{"SizeSel_P1_F0_Copy(2)", "own name",
                                       "SizeSel_P1_F0_Copy(2)_BLK1add_1990"}));
    QCOMPARE(copy->getSizeSelectivity()->getTimeVaryParameterModel()->getRowData(0),
             timevary->getRowData(0));
    QCOMPARE(names(model.getFleet(0)), (QStringList{"SizeSel_P1_F0(1)", "own name",
                                                    "SizeSel_P1_F0(1)_BLK1add_1990"}));

    // The new name and the new number arrive in separate steps: the rename first, then the
    // deletion that moves the copy from 2 to 1. The labels must reflect both.
    copy->setName(QStringLiteral("Trawl"));
    model.deleteFleet(0);
    QCOMPARE(copy->getNumber(), 1);
    QCOMPARE(names(copy), (QStringList{"SizeSel_P1_Trawl(1)", "own name",
                                       "SizeSel_P1_Trawl(1)_BLK1add_1990"}));
}

void tst_model_fleets::resizeFleetList()
{
    qv_model model;
    model.set_num_fleets(5);
    for (int i = 0; i < 5; ++i)
        model.getFleet(i)->setName(QStringLiteral("F%1").arg(i));
    // Shrinking drops fleets from the end, so F0 to F2 keep their places.
    model.set_num_fleets(3);
    QCOMPARE(model.get_num_fleets(), 3);
    QCOMPARE(model.getFleet(2)->getName(), QStringLiteral("F2"));
    QCOMPARE(model.getForecast()->get_num_fleets(), 3);

    // Called without an argument, the count is 0 and the list is emptied together with the
    // forecast's fleets.
    model.set_num_fleets();
    QCOMPARE(model.get_num_fleets(), 0);
    QCOMPARE(model.getForecast()->get_num_fleets(), 0);

    model.set_num_fleets(2);
    // When the list grows from empty, the first fleet's default name is in lower case and the next
    // one's is capitalised. The comparison is case-sensitive, so changing either default breaks
    // this test.
    QCOMPARE(model.getFleet(0)->getName(), QStringLiteral("new_fleet"));
    QCOMPARE(model.getFleet(1)->getName(), QStringLiteral("New_Fleet"));
    QCOMPARE(model.getFleet(0)->getTotalYears(), model.getTotalYears());
    // Numbers are already in place after resizing, without a call to assignFleetNumbers() here.
    QCOMPARE(numbers(model), (QList<int>{1, 2}));
}

void tst_model_fleets::passThroughsOutsideTheList()
{
    qv_model model;
    makeFleets(model, {1, 3});
    model.set_fleet_units_err_type(1, 2, -1);
    QCOMPARE(model.fleet_units(1), 2);
    QCOMPARE(model.fleet_err_type(1), -1);
    model.set_fleet_discard_units_err_type(0, 3, -2);
    QCOMPARE(model.fleet_discard_units(0), 3);
    QCOMPARE(model.fleet_discard_err_type(0), -2);

    // An index outside the list never reaches (or reads) the first fleet.
    model.set_fleet_units_err_type(2, 9, 9);
    model.set_fleet_discard_units_err_type(-1, 9, 9);
    model.add_fleet_catch_per_season(5, 2000, 1, 10.0);
    model.set_fleet_abundance(2, 2000, 7, 1.5f, 0.2f);
    QCOMPARE(model.fleet_units(0), 0);
    QCOMPARE(model.fleet_units(2), 0);
    QCOMPARE(model.fleet_discard_units(2), 0);
    QCOMPARE(model.getFleet(0)->getNumCatchObs(), 0);
    // Two different answers for no value: 0 when the index is outside the list, and -1 when the
    // fleet exists but has no observation for that year and month.
    QCOMPARE(model.fleet_abundance(2, 2000, 7), 0.0f);
    QCOMPARE(model.fleet_abundance(0, 2000, 7), -1.0f);

    model.set_fleet_abundance(1, 2000, 7, 1.5f, 0.2f);
    QCOMPARE(model.fleet_abundance(1, 2000, 7), 1.5f);
    QCOMPARE(model.fleet_abund_err(1, 2000, 7), 0.2f);
}

void tst_model_fleets::countsOverFleets()
{
    qv_model model;
    makeFleets(model, {1, 1, 3});
    model.add_fleet_catch_per_season(0, 2000, 1, 10.0, 0.1);
    model.add_fleet_catch_per_season(1, 2000, 1, 12.0);
    model.getFleet(1)->addCatchObservation({"2001", "1", "2", "5", "0.1"});
    // One line from fleet 0 and two from fleet 1 add up to 3, whichever of the two calls added
    // them.
    QCOMPARE(model.getNumLinesCatch(), 3);
    // The third cell is the fleet number, 2, filled in from index 1. The error argument was left
    // out of the call and is stored as 0.
    QCOMPARE(model.getFleet(1)->getCatchObservation(0),
             (QStringList{"2000", "1", "2", "12", "0"}));

    model.getFleet(0)->addDiscard({"2000", "1", "1", "3", "0.2"});
    model.getFleet(2)->addDiscard({"2000", "1", "3", "3", "0.2"});
    model.getFleet(2)->addDiscard({"2001", "1", "3", "3", "0.2"});
    // The first count is of fleets that have discards (F0 and F2), the second of their
    // observations (1 + 2).
    QCOMPARE(model.fleet_discard_count(), 2);
    QCOMPARE(model.fleet_discard_obs_count(), 3);

    model.getFleet(0)->appendLambda({"1", "1", "0.5", "1"});
    model.getFleet(0)->appendLambda({"2", "1", "0.5", "1"});
    for (int i = 0; i < 3; ++i)
        model.getFleet(2)->appendLambda({"4", "2", "1", "1"});
    // The number set here does not stick: the getter counts the lines the fleets hold, 2 + 3 = 5.
    model.setLambdaNumChanges(9);
    QCOMPARE(model.getLambdaNumChanges(), 5);
}

void tst_model_fleets::generalMethodsReachEveryFleet()
{
    qv_model model;
    model.set_num_fleets(2);
    model.setNumGeneralCompMethods(2);
    QCOMPARE(model.getNumGeneralCompMethods(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(model.getFleet(i)->getGenModelTotal(), 2);
    // Unlike getFleet(), this lookup gives null for an index outside the list.
    QVERIFY(model.getGeneralCompMethod(2) == nullptr);
    QVERIFY(model.getGeneralCompMethod(-1) == nullptr);

    // New fleets get the methods, with the methods' bins.
    model.getGeneralCompMethod(1)->setNumberBins(3);
    Fleet *fleet = model.newFleet();
    QCOMPARE(fleet->getGenModelTotal(), 2);
    // The row length is seven leading cells plus two blocks of three bins, 13 in all, which shows
    // that the new fleet took its bin count from the method.
    QCOMPARE(fleet->getGenObsLength(1), 7 + 2 * 3);

    model.setNumGeneralCompMethods(1);
    QCOMPARE(model.getFleet(0)->getGenModelTotal(), 1);
}

void tst_model_fleets::copyGeneralMethod()
{
    qv_model model;
    compositionGeneral *method = new compositionGeneral();
    method->setUnits(2);
    method->setScale(3);
    method->setAltBinMethod(3);
    method->setNumberBins(4);
    method->getBinsModel()->setRowData(0, {"10", "20", "30", "40"});
    // There are five alternate bins against four data bins, so a copy that sized both tables from
    // one count would fail the comparison below.
    method->getAltBinsModel()->setColumnCount(5);
    method->getAltBinsModel()->setRowData(0, {"1", "2", "3", "4", "5"});
    method->setAltBinMax(44);
    model.addGeneralCompMethod(method);

    model.copyGeneralCompMethod(method);
    QCOMPARE(model.getNumGeneralCompMethods(), 2);
    compositionGeneral *copy = model.getGeneralCompMethod(1);
    // The copy has to be a separate object, otherwise the value checks after this would compare
    // the method with itself.
    QVERIFY(copy != method);
    QCOMPARE(copy->getUnits(), 2);
    QCOMPARE(copy->getScale(), 3);
    QCOMPARE(copy->getAltBinMethod(), 3);
    QCOMPARE(copy->getAltBinMax(), 44);
    QCOMPARE(copy->getNumberBins(), 4);
    QCOMPARE(copy->getBinsModel()->getRowData(0), (QStringList{"10", "20", "30", "40"}));
    QCOMPARE(copy->getAltBinsModel()->getRowData(0), (QStringList{"1", "2", "3", "4", "5"}));
    QCOMPARE(copy->getMinComp(), 1e-9f);
}

void tst_model_fleets::deleteGeneralMethodRemovesFleetCompositions()
{
    qv_model model;
    model.set_num_fleets(2);
    model.setNumGeneralCompMethods(3);
    for (int f = 0; f < 2; ++f) {
        for (int m = 0; m < 3; ++m)
            model.getFleet(f)->addGenObservation(m, {QString::number(m + 1), "2000"});
    }

    model.deleteGeneralCompMethod(0);
    QCOMPARE(model.getNumGeneralCompMethods(), 2);
    for (int f = 0; f < 2; ++f) {
        QCOMPARE(model.getFleet(f)->getGenModelTotal(), 2);
        // The rows of the later methods name their new numbers.
        QCOMPARE(model.getFleet(f)->getGenObservation(0, 0).first(), QStringLiteral("1"));
        QCOMPARE(model.getFleet(f)->getGenObservation(1, 0).first(), QStringLiteral("2"));
        QCOMPARE(model.getFleet(f)->getGenObservation(1, 0).at(1), QStringLiteral("2000"));
    }

    model.deleteGeneralCompMethod(model.getGeneralCompMethod(1));
    QCOMPARE(model.getNumGeneralCompMethods(), 1);
    QCOMPARE(model.getFleet(1)->getGenModelTotal(), 1);
    // An index past the end and a null pointer both leave the methods untouched. The cast selects
    // the overload that takes a pointer.
    model.deleteGeneralCompMethod(5);
    model.deleteGeneralCompMethod(static_cast<compositionGeneral *>(nullptr));
    QCOMPARE(model.getNumGeneralCompMethods(), 1);

    // A fleet holding more compositions than the model has methods copies safely.
    model.getFleet(0)->setGenModelTotal(3);
    Fleet *copy = model.duplicateFleet(model.getFleet(0));
    QCOMPARE(copy->getGenModelTotal(), 3);
    QCOMPARE(copy->getGenObsLength(2), 7);
}

// Supplies main() and runs the test class. The moc output has to be included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_model_fleets)
#include "tst_model_fleets.moc"
