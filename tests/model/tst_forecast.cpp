/*
 * Checks the forecast settings object and the tables it keeps in step: relative F by season and
 * fleet, catch caps by fleet and by area, the allocation group of each fleet, allocation fractions
 * by year, and fixed catches. Changing a count, writing past the end of some tables or deleting a
 * fleet must resize the tables that depend on it without disturbing the values that remain. Group
 * numbers flow on into the column count of the fractions table, but setters and cell edits do this
 * differently, and only an edit signals. Most tests begin after reset(), because a newly
 * constructed object holds other defaults.
 */
#include "model_test_support.h"
#include "qv_forecast.h"
#include "tablemodel.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Counts from 1, like the headers it is compared with: labels("Year_%1", 2) gives Year_1 and
// Year_2, and a count of 0 gives an empty list.
QStringList labels(const QString &format, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << format.arg(i);
    return list;
}

// A forecast as the model holds it after its own reset.
struct ResetForecast {
    // The first argument is the number of fleets and the second the number of seasons.
    qv_forecast fc{1, 1};
    // The reset matters to the expected values: it takes the forecast years from 10 to 1 and the
    // relative F cells from "0" to "1.0".
    ResetForecast() { fc.reset(); }
};

// Writes through setData as an editing view does, which is what makes the forecast recount its
// groups and signal; setAllocGrp takes another path. A failed QVERIFY leaves only this helper, so
// the calling test runs on.
void editGroupCell(qv_forecast &fc, int fleet, const QString &text)
{
    tablemodel *groups = fc.getAllocGrps();
    QVERIFY(groups->setData(groups->index(0, fleet), text, Qt::EditRole));
}

} // namespace

// Tests with a _data partner run once per row of it, and a fresh forecast is built for each run.
class tst_forecast : public QObject
{
    Q_OBJECT

private slots:
    void construction_shapesTablesForOneFleetAndSeason();
    void reset_restoresDefaultsAndKeepsDimensions();

    void comboMappers_data();
    void comboMappers();
    void catchTuningBasis_data();
    void catchTuningBasis();
    void inputCatchBasis_data();
    void inputCatchBasis();
    void numForecastYears_data();
    void numForecastYears();

    void tableShapes_followDimensions();
    void maxCatchFleetPastEnd_widensEveryFleetTable();
    void manyAreas_growTheRowOnce();
    void returningFleets_getFreshDefaults();
    void addRelF_withCurrentCounts_changesNothing();
    void deleteFleet_removesOnlyThatFleetsColumns();

    void deleteFleet_keepsFixedCatchesWithTheirFleets();
    void reset_forgetsAllocationFractions();
    void groupRecount_onlyCellEditsRecountAndSignal();
    void groupRecount_emptyAndNonNumericCellsCountAsZero();

    void indexesOutOfRange_doNothingOrAnswerZero();
    void slotSignatures_data();
    void slotSignatures();
};

void tst_forecast::construction_shapesTablesForOneFleetAndSeason()
{
    // Deliberately not reset, since the values a new object starts with differ from those that
    // reset() gives.
    qv_forecast fc(1, 1);
    QCOMPARE(fc.get_num_seasons(), 1);
    QCOMPARE(fc.get_num_fleets(), 1);
    QCOMPARE(fc.get_num_areas(), 1);
    QCOMPARE(fc.get_num_forecast_years(), 10);
    QCOMPARE(fc.get_num_forecast_loops(), 3);

    // Cells made by the dimension setters hold 0 until the model resets.
    QCOMPARE(fc.getSeasFleetRelF(0), QStringList{"0"});
    QCOMPARE(fc.getMaxCatchFleets(), QStringList{"-1"});
    QCOMPARE(fc.getMaxCatchAreas(), QStringList{"-1"});
    QCOMPARE(fc.getAllocGrpList(), QStringList{"0"});
    QCOMPARE(fc.getSeasFleetRelFTable()->getRowHeader(0), QString("Season_1"));
    QCOMPARE(fc.getMaxCatchFleetTable()->getRowHeader(0), QString("Catch"));
    QCOMPARE(fc.getMaxCatchAreaTable()->getRowHeader(0), QString("Catch"));
    QCOMPARE(fc.getAllocGrps()->getRowHeader(0), QString("Group"));
    QCOMPARE(qvtest::columnLabels(fc.getMaxCatchAreaTable()), QStringList{"Area_1"});

    tablemodel *fractions = fc.getAllocFractModel();
    // The fractions table has one row per forecast year, so its 10 rows follow from the count
    // checked above. With no groups yet, Year is its one column.
    QCOMPARE(fractions->rowCount(), 10);
    QCOMPARE(qvtest::rowLabels(fractions), labels("Year_%1", 10));
    QCOMPARE(qvtest::columnLabels(fractions), QStringList{"Year"});

    tablemodel *fixed = fc.getFixedFcastCatchModel();
    QCOMPARE(fixed->rowCount(), 0);
    QCOMPARE(qvtest::columnLabels(fixed), (QStringList{"Year", "Season", "Fleet", "Dead Catch"}));
}

void tst_forecast::reset_restoresDefaultsAndKeepsDimensions()
{
    // Two fleets and two seasons, so that a reset falling back to one of either would be noticed.
    qv_forecast fc(2, 2);
    // The settings are moved away from their defaults first; otherwise the checks after the reset
    // would pass even if it did nothing.
    fc.set_benchmarks(0);
    fc.set_MSY(4);
    fc.set_spr_target(0.3);
    fc.set_benchmark_years(9, 2001);
    fc.set_forecast_year(5, -3);
    fc.set_num_forecast_loops(1);
    fc.set_caps_alloc_st_year(2030);
    fc.set_do_rebuilder(true);
    fc.set_catch_tuning_basis(6);
    fc.setAllocGrp(1, 2);
    // The setter takes its argument by int reference, so it needs a variable rather than a
    // literal. The value -1 gives the catch table a fifth column, which the reset must remove
    // again.
    int basis = -1;
    fc.set_input_catch_basis(basis);
    fc.addFixedFcastCatch({"2020", "1", "1", "50", "2"});

    fc.reset();

    QCOMPARE(fc.get_benchmarks(), 1);
    QCOMPARE(fc.get_MSY(), 2);
    QCOMPARE(fc.get_spr_target(), 0.45f);
    QCOMPARE(fc.get_benchmark_year(9), 0);
    QCOMPARE(fc.get_forecast_year(5), 0);
    QCOMPARE(fc.get_num_forecast_loops(), 3);
    QCOMPARE(fc.get_caps_alloc_st_year(), 2015);
    QCOMPARE(fc.get_do_rebuilder(), false);
    QCOMPARE(fc.get_rebuilder_first_year(), 2004);
    QCOMPARE(fc.get_rebuilder_curr_year(), -1);
    QCOMPARE(fc.get_catch_tuning_basis(), 2);
    QCOMPARE(fc.get_input_catch_basis(), 2);
    // The group count returns to 0 although the group cells keep their numbers, as the end of this
    // test shows. The two agree again at the next recount.
    QCOMPARE(fc.get_num_alloc_groups(), 0);
    QCOMPARE(fc.getFixedFcastCatchModel()->rowCount(), 0);
    QCOMPARE(fc.getFixedFcastCatchModel()->columnCount(), 4);
    // A cap can be typed for every fleet and every area: one row, no cap set.
    QCOMPARE(fc.getMaxCatchFleetTable()->rowCount(), 1);
    QCOMPARE(fc.getMaxCatchFleets(), (QStringList{"-1", "-1"}));
    QCOMPARE(fc.getMaxCatchFleetTable()->getRowHeader(0), QString("Catch"));
    QCOMPARE(fc.getMaxCatchAreaTable()->rowCount(), 1);
    QCOMPARE(fc.getMaxCatchAreas().count(), fc.get_num_areas());
    // Area caps are reset to "0" but fleet caps to "-1". Both start as "-1" in a new object.
    QCOMPARE(fc.getMaxCatchAreas().count(QStringLiteral("0")), fc.get_num_areas());
    QCOMPARE(fc.getMaxCatchAreaTable()->getRowHeader(0), QString("Catch"));

    // One forecast year; the previous model's fraction rows are gone.
    QCOMPARE(fc.get_num_forecast_years(), 1);
    QCOMPARE(fc.getAllocFractModel()->rowCount(), 1);
    QCOMPARE(qvtest::columnLabels(fc.getAllocFractModel()), QStringList{"Year"});

    QCOMPARE(fc.get_num_seasons(), 2);
    QCOMPARE(fc.get_num_fleets(), 2);
    // Cells are compared as text: the reset writes "1.0", while a value of 1 set through the float
    // setter reads back as "1".
    QCOMPARE(fc.getSeasFleetRelF(0), (QStringList{"1.0", "1.0"}));
    QCOMPARE(fc.getSeasFleetRelF(1), (QStringList{"1.0", "1.0"}));
    QCOMPARE(qvtest::rowLabels(fc.getSeasFleetRelFTable()), (QStringList{"Season_1", "Season_2"}));
    QCOMPARE(fc.getAllocGrpList(), (QStringList{"0", "2"})); // the group row is kept
}

void tst_forecast::comboMappers_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stored");

    // Each pair is a combo box index and the value stored for it. Where a list ends with an index
    // past the choices, that pair shows the fallback: for set_combo_box_MSY both 4 and -1 store 1.
    // The stored values are not always index plus one, as catch input shows with -1, 2, 3 and 99.
    const struct { const char *setter, *getter; QVector<QPair<int, int>> cases; } mappers[] = {
        {"set_combo_box_MSY", "get_MSY", {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {-1, 1}}},
        {"set_combo_box_relf_basis", "get_benchmark_rel_f", {{0, 1}, {1, 2}, {2, 1}}},
        {"set_combo_box_forecast", "get_forecast", {{0, 0}, {3, 3}, {5, 5}}},
        {"set_combo_box_cr_method", "get_cr_method", {{0, 1}, {1, 2}, {2, 1}}},
        {"set_combo_box_fleet_relf", "get_fleet_rel_f", {{0, 1}, {1, 2}, {2, 1}}},
        {"set_combo_box_catch_tuning", "get_catch_tuning_basis",
         {{0, 2}, {1, 3}, {2, 5}, {3, 6}, {4, 2}}},
        {"set_combo_box_catch_input", "get_input_catch_basis",
         {{0, -1}, {1, 2}, {2, 3}, {3, 99}, {4, 2}}},
    };
    for (const auto &m : mappers) {
        for (const auto &c : m.cases) {
            // The row name joins setter and index, as in set_combo_box_MSY(4), so a failure tells
            // which mapping broke.
            QTest::addRow("%s(%d)", m.setter, c.first)
                << QString(m.setter) << QString(m.getter) << c.first << c.second;
        }
    }
}

void tst_forecast::comboMappers()
{
    QFETCH(QString, setter);
    QFETCH(QString, getter);
    QFETCH(int, index);
    QFETCH(int, stored);

    // Through the meta-object, as the Forecast page reaches them.
    ResetForecast r;
    // The call returns false if no invokable method has this name and argument type, so a renamed
    // or changed slot fails here although the test still compiles.
    QVERIFY(QMetaObject::invokeMethod(&r.fc, setter.toLatin1().constData(),
                                      Q_ARG(int, index)));
    // No row expects -1000, so a getter that delivers nothing cannot pass by chance.
    int value = -1000;
    QVERIFY(QMetaObject::invokeMethod(&r.fc, getter.toLatin1().constData(),
                                      Q_RETURN_ARG(int, value)));
    QCOMPARE(value, stored);
}

void tst_forecast::catchTuningBasis_data()
{
    QTest::addColumn<int>("basis");
    QTest::addColumn<int>("stored");
    // Values below 2 become 2 and values above 6 become 6. Inside the range 4 is not a choice and
    // is taken down to 3.
    for (auto c : QVector<QPair<int, int>>{{-5, 2}, {0, 2}, {1, 2}, {2, 2}, {3, 3}, {4, 3},
                                           {5, 5}, {6, 6}, {7, 6}, {9, 6}})
        QTest::addRow("%d", c.first) << c.first << c.second;
}

void tst_forecast::catchTuningBasis()
{
    QFETCH(int, basis);
    QFETCH(int, stored);
    ResetForecast r;
    r.fc.set_catch_tuning_basis(basis);
    QCOMPARE(r.fc.get_catch_tuning_basis(), stored);
}

void tst_forecast::inputCatchBasis_data()
{
    QTest::addColumn<int>("basis");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("columns");

    // The first three columns are the same for each basis; only what follows them changes.
    const QStringList first{"Year", "Season", "Fleet"};
    QTest::newRow("dead") << 2 << 2 << first + QStringList{"Dead Catch"};
    QTest::newRow("retained") << 3 << 3 << first + QStringList{"Ret. Catch"};
    QTest::newRow("harvest rate") << 99 << 99 << first + QStringList{"Hrate"};
    // With -1 each row carries its own basis, which is why this layout alone has a fifth column.
    QTest::newRow("per row") << -1 << -1 << first + QStringList{"Catch or F", "Basis"};
    // Values that are not a known basis are stored as 2, so 5 and 0 both give the Dead Catch
    // layout.
    QTest::newRow("5 is dead") << 5 << 2 << first + QStringList{"Dead Catch"};
    QTest::newRow("0 is dead") << 0 << 2 << first + QStringList{"Dead Catch"};
}

void tst_forecast::inputCatchBasis()
{
    QFETCH(int, basis);
    QFETCH(int, stored);
    QFETCH(QStringList, columns);

    ResetForecast r;
    int caller = -1; // start from five columns, so going back must drop one
    r.fc.set_input_catch_basis(caller);
    // The fifth cell, "3", is the row's own basis. It is lost when one basis applies to the whole
    // table, while the first four cells must survive the change.
    r.fc.addFixedFcastCatch({"2020", "1", "2", "30", "3"});

    caller = basis;
    r.fc.set_input_catch_basis(caller);
    // The setter writes the corrected value back through its reference: a caller passing 5 finds 2
    // in its variable afterwards.
    QCOMPARE(caller, stored);
    QCOMPARE(r.fc.get_input_catch_basis(), stored);
    QCOMPARE(qvtest::columnLabels(r.fc.getFixedFcastCatchModel()), columns);
    const QStringList row = r.fc.getFixedFcastCatch(0);
    QCOMPARE(row.mid(0, 4), (QStringList{"2020", "1", "2", "30"}));
    // The row must shrink with the header, from five cells to four, unless the basis stays at -1.
    QCOMPARE(row.count(), columns.count());
}

void tst_forecast::numForecastYears_data()
{
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("stored");
    // At least one forecast year is kept, so 0 and negative numbers are stored as 1.
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("-3") << -3 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("4") << 4 << 4;
    QTest::newRow("12") << 12 << 12;
}

void tst_forecast::numForecastYears()
{
    QFETCH(int, years);
    QFETCH(int, stored);
    ResetForecast r;
    // After the reset the table has a single row, and this marks it. Growing to 4 or 12 years must
    // add rows behind it rather than rebuild the table.
    r.fc.set_alloc_fractions(0, {"2025"});
    r.fc.set_num_forecast_years(years);
    QCOMPARE(r.fc.get_num_forecast_years(), stored);
    QCOMPARE(r.fc.getAllocFractModel()->rowCount(), stored);
    QCOMPARE(qvtest::rowLabels(r.fc.getAllocFractModel()), labels("Year_%1", stored));
    QCOMPARE(r.fc.get_alloc_fractions(0).value(0), QString("2025")); // kept rows keep cells
}

void tst_forecast::tableShapes_followDimensions()
{
    ResetForecast r;
    qv_forecast &fc = r.fc;
    // These mark the first cell of each table with a value that is not its default, so that a
    // table rebuilt during the steps below would give itself away.
    fc.set_max_catch_fleet(0, 250);
    fc.set_max_catch_area(0, 900);
    fc.set_seas_fleet_rel_f(0, 0, 0.5f);
    // Putting a fleet in group 1 also raises the group count to 1, which is what the first step
    // expects.
    fc.setAllocGrp(0, 1);

    struct Step {
        const char *name;
        int seasons, fleets, areas, groups;
    };
    // The steps build on each other. Each but the last changes one count and sets the other three
    // to what they already are, which must have no effect.
    const Step steps[] = {
        {"more seasons", 3, 1, 1, 1},
        {"more fleets", 3, 4, 1, 1},
        {"more areas", 3, 4, 3, 1},
        {"more groups", 3, 4, 3, 3},
        {"fewer seasons", 2, 4, 3, 3},
        {"fewer fleets", 2, 2, 3, 3},
        {"fewer areas", 2, 2, 1, 3},
        {"no groups", 2, 2, 1, 0},
        {"all up again", 4, 3, 2, 2},
    };
    for (const Step &s : steps) {
        fc.set_num_seasons(s.seasons);
        fc.set_num_fleets(s.fleets);
        fc.set_num_areas(s.areas);
        fc.set_num_alloc_groups(s.groups);

        tablemodel *relf = fc.getSeasFleetRelFTable();
        // QVERIFY2 is used so that a failure prints the name of the step, which QCOMPARE would not
        // show.
        QVERIFY2(relf->rowCount() == s.seasons, s.name);
        QVERIFY2(qvtest::rowLabels(relf) == labels("Season_%1", s.seasons), s.name);
        for (tablemodel *t : {relf, fc.getMaxCatchFleetTable(), fc.getAllocGrps()}) {
            QVERIFY2(t->columnCount() == s.fleets, s.name);
            QVERIFY2(qvtest::columnLabels(t) == labels("Fleet_%1", s.fleets), s.name);
        }
        QVERIFY2(fc.get_num_fleets() == s.fleets, s.name);
        QVERIFY2(fc.get_num_areas() == s.areas, s.name);
        QVERIFY2(qvtest::columnLabels(fc.getMaxCatchAreaTable()) == labels("Area_%1", s.areas), s.name);
        QVERIFY2(fc.get_num_alloc_groups() == s.groups, s.name);
        // Year is there whatever the group count, so the table has one column more than there are
        // groups: 3 groups give 4 columns, no groups give 1.
        QVERIFY2(qvtest::columnLabels(fc.getAllocFractModel())
                     == QStringList{"Year"} + labels("Group_%1", s.groups), s.name);

        // The first fleet, season and area keep their values throughout.
        QVERIFY2(fc.get_seas_fleet_rel_f(0, 0) == 0.5f, s.name);
        QVERIFY2(fc.max_catch_fleet(0) == 250.0f, s.name);
        QVERIFY2(fc.max_catch_area(0) == 900.0f, s.name);
        // Setting the group count does not touch the group cells. In the step with no groups this
        // fleet still holds 1.
        QVERIFY2(fc.getAllocGrp(0) == 1, s.name);
    }

    // Cells added after the reset hold 0 (relative F) and -1 (max catch).
    QCOMPARE(fc.getSeasFleetRelF(3), (QStringList{"0", "0", "0"}));
    QCOMPARE(fc.getSeasFleetRelF(0), (QStringList{"0.5", "0", "0"}));
    QCOMPARE(fc.getMaxCatchFleets(), (QStringList{"250", "-1", "-1"}));
    // The second area was removed and then added again, and comes back with "-1" even though a
    // reset writes "0".
    QCOMPARE(fc.getMaxCatchAreas(), (QStringList{"900", "-1"}));
}

void tst_forecast::maxCatchFleetPastEnd_widensEveryFleetTable()
{
    qv_forecast fc(3, 2);
    fc.reset();
    // Index 4 in a forecast of three fleets makes five fleets. The two new columns have to appear
    // in the other fleet tables too, or their widths would no longer agree.
    fc.set_max_catch_fleet(4, 100);

    QCOMPARE(fc.get_num_fleets(), 5);
    for (tablemodel *t : {fc.getSeasFleetRelFTable(), fc.getMaxCatchFleetTable(),
                          fc.getAllocGrps()})
        QCOMPARE(qvtest::columnLabels(t), labels("Fleet_%1", 5));
    QCOMPARE(fc.getSeasFleetRelF(0), (QStringList{"1.0", "1.0", "1.0", "0", "0"}));
    QCOMPARE(fc.getSeasFleetRelF(1), (QStringList{"1.0", "1.0", "1.0", "0", "0"}));
    // Fleet index 3 was only passed over on the way to 4, so it gets the default of -1.
    QCOMPARE(fc.getMaxCatchFleets(), (QStringList{"-1", "-1", "-1", "-1", "100"}));
    QCOMPARE(fc.getAllocGrpList().mid(3), (QStringList{"0", "0"}));
}

// The readers take up to 1000 areas: the cap row grows in one write, not
// one per area, and keeps the caps it held.
void tst_forecast::manyAreas_growTheRowOnce()
{
    ResetForecast r;
    qv_forecast &fc = r.fc;
    fc.set_num_areas(2);
    fc.set_max_catch_area(0, 900);
    // New areas start at -1, so an explicit 0 shows that a held cap is kept and not mistaken for
    // an unset one.
    fc.set_max_catch_area(1, 0);
    // Growing the row area by area would insert it again and again, so the number of insertions
    // tells whether it was done in one go.
    QSignalSpy rowWrites(fc.getMaxCatchAreaTable(), &QAbstractItemModel::rowsInserted);
    QElapsedTimer timer;
    timer.start();

    fc.set_num_areas(1000);

    // A generous limit in milliseconds of real time, meant to catch growth whose cost climbs
    // steeply with the number of areas.
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(rowWrites.count(), 1);
    QCOMPARE(fc.get_num_areas(), 1000);
    const QStringList caps = fc.getMaxCatchAreas();
    QCOMPARE(caps.mid(0, 3), (QStringList{"900", "0", "-1"}));
    // Of the 1000 caps, two were set before, which leaves 998 new ones.
    QCOMPARE(caps.count(QStringLiteral("-1")), 998);
    QCOMPARE(qvtest::columnLabels(fc.getMaxCatchAreaTable()), labels("Area_%1", 1000));
    QCOMPARE(fc.getMaxCatchAreaTable()->getRowHeader(0), QString("Catch"));
}

void tst_forecast::returningFleets_getFreshDefaults()
{
    ResetForecast r;
    qv_forecast &fc = r.fc;
    fc.set_num_fleets(3);
    // The third fleet gets values that differ from the defaults, so that anything left over from
    // before its removal would show.
    fc.set_seas_fleet_rel_f(0, 2, 0.7f);
    fc.set_max_catch_fleet(2, 40);
    fc.setAllocGrp(2, 2);

    // Shrinking has to discard the third column for good. Hiding it or keeping its cells would
    // bring 0.7 and 40 back with the next line.
    fc.set_num_fleets(2);
    fc.set_num_fleets(3);

    QCOMPARE(fc.get_seas_fleet_rel_f(0, 2), 0.0f);
    QCOMPARE(fc.getSeasFleetRelF(0).at(2), QString("0"));
    QCOMPARE(fc.max_catch_fleet(2), -1.0f);
    QCOMPARE(fc.getAllocGrp(2), 0);
    QCOMPARE(fc.get_num_alloc_groups(), 2); // shrinking is no cell edit
}

void tst_forecast::addRelF_withCurrentCounts_changesNothing()
{
    ResetForecast r;
    qv_forecast &fc = r.fc;
    fc.set_num_seasons(2);
    fc.set_num_fleets(2);
    fc.set_seas_fleet_rel_f(1, 1, 0.25f);
    const QStringList row0 = fc.getSeasFleetRelF(0);
    const QStringList row1 = fc.getSeasFleetRelF(1);

    // The first two arguments are counts, not indexes: 2 and 2 ask for the size the table already
    // has, so the 9.0 is written nowhere.
    fc.add_seas_fleet_rel_f(2, 2, 9.0f);
    QCOMPARE(fc.getSeasFleetRelF(0), row0);
    QCOMPARE(fc.getSeasFleetRelF(1), row1);

    // Growing through it fills only the new cells with the value.
    fc.add_seas_fleet_rel_f(3, 3, 9.0f);
    // Going from 2 by 2 to 3 by 3 fills one new cell in the old rows and all three in the new row.
    QCOMPARE(fc.getSeasFleetRelF(1), (QStringList{"0", "0.25", "9"}));
    QCOMPARE(fc.getSeasFleetRelF(2), (QStringList{"9", "9", "9"}));
}

void tst_forecast::deleteFleet_removesOnlyThatFleetsColumns()
{
    ResetForecast r;
    qv_forecast &fc = r.fc;
    fc.set_num_seasons(2);
    fc.set_num_fleets(4);
    // Each value encodes its fleet, so a column taken from the wrong place, or deleted from one
    // table but not another, shows up in the lists below.
    for (int f = 0; f < 4; ++f) {
        fc.set_seas_fleet_rel_f(0, f, 0.1f * (f + 1));
        fc.set_seas_fleet_rel_f(1, f, 1.0f + f);
        fc.set_max_catch_fleet(f, 100.0f * (f + 1));
        fc.setAllocGrp(f, f + 1);
    }

    // Indexes start at 0, so this removes the column headed Fleet_2, and the values 0.2, 2, 200
    // and group 2 go with it.
    fc.delete_fleet(1);
    fc.set_num_fleets(3); // what the model tells afterwards changes nothing more

    QCOMPARE(fc.get_num_fleets(), 3);
    QCOMPARE(fc.getSeasFleetRelF(0), (QStringList{"0.1", "0.3", "0.4"}));
    QCOMPARE(fc.getSeasFleetRelF(1), (QStringList{"1", "3", "4"}));
    QCOMPARE(fc.getMaxCatchFleets(), (QStringList{"100", "300", "400"}));
    QCOMPARE(fc.getAllocGrpList(), (QStringList{"1", "3", "4"}));
    for (tablemodel *t : {fc.getSeasFleetRelFTable(), fc.getMaxCatchFleetTable(),
                          fc.getAllocGrps()})
        QCOMPARE(qvtest::columnLabels(t), labels("Fleet_%1", 3));

    // Out of range: nothing happens.
    for (int bad : {-1, 3, 99}) {
        fc.delete_fleet(bad);
        QCOMPARE(fc.get_num_fleets(), 3);
        QCOMPARE(fc.getMaxCatchFleets(), (QStringList{"100", "300", "400"}));
    }

    // The last one as well, down to none.
    fc.delete_fleet(2);
    // The fleets behind a deleted one move down, so index 0 works twice: first for the fleet in
    // front, then for the one that took its place.
    fc.delete_fleet(0);
    fc.delete_fleet(0);
    QCOMPARE(fc.get_num_fleets(), 0);
    QCOMPARE(fc.getSeasFleetRelFTable()->columnCount(), 0);
    QCOMPARE(fc.getAllocGrps()->columnCount(), 0);
    // Growing again from no columns must still give the default cap of -1.
    fc.set_num_fleets(1);
    QCOMPARE(fc.getMaxCatchFleets(), QStringList{"-1"});
}

void tst_forecast::deleteFleet_keepsFixedCatchesWithTheirFleets()
{
    ResetForecast r;
    qv_forecast &fc = r.fc;
    fc.set_num_fleets(3);
    // The third cell is the fleet number, counted from 1, unlike the index that delete_fleet
    // takes. It may be negative, and then the sign must be kept.
    fc.addFixedFcastCatch({"2020", "1", "1", "10"});
    fc.addFixedFcastCatch({"2020", "1", "2", "20"});
    fc.addFixedFcastCatch({"2020", "1", "-3", "30"});
    fc.addFixedFcastCatch({"2021", "1", "3", "31"});

    fc.delete_fleet(1);

    // Deleting index 1 removes the row of fleet 2. Higher fleet numbers move down by one: 3
    // becomes 2 and -3 becomes -2, while fleet 1 is left as it is.
    QCOMPARE(fc.getNumFixedFcastCatch(), 3);
    QCOMPARE(fc.getFixedFcastCatch(0).mid(0, 4), (QStringList{"2020", "1", "1", "10"}));
    QCOMPARE(fc.getFixedFcastCatch(1).mid(0, 4), (QStringList{"2020", "1", "-2", "30"}));
    QCOMPARE(fc.getFixedFcastCatch(2).mid(0, 4), (QStringList{"2021", "1", "2", "31"}));
}

void tst_forecast::reset_forgetsAllocationFractions()
{
    ResetForecast r;
    qv_forecast &fc = r.fc;
    // Two groups give the table three columns, Year and two fractions, before the rows are
    // written.
    fc.set_num_alloc_groups(2);
    fc.set_num_forecast_years(3);
    fc.set_alloc_fractions(0, {"2020", "0.4", "0.6"});
    fc.set_alloc_fractions(2, {"2022", "0.5", "0.5"});

    fc.reset();

    QCOMPARE(fc.getAllocFractModel()->rowCount(), 1);
    // Joining the cells gives an empty text only if each of them is empty, however many columns
    // there are.
    QCOMPARE(fc.get_alloc_fractions(0).join(QString()), QString());
}

void tst_forecast::groupRecount_onlyCellEditsRecountAndSignal()
{
    ResetForecast r;
    qv_forecast &fc = r.fc;
    fc.set_num_fleets(3);
    QSignalSpy spy(&fc, &qv_forecast::allocGrpsChanged);
    QList<int> groupsWhenSignalled;
    // Notes the group count at the moment of the signal. This proves that the recount comes first,
    // so a receiver can already read the new number.
    connect(&fc, &qv_forecast::allocGrpsChanged, &fc,
            [&] { groupsWhenSignalled << fc.get_num_alloc_groups(); });

    fc.setAllocGrp(0, 1);
    fc.setAllocGrp(1, 2);
    QCOMPARE(fc.get_num_alloc_groups(), 2);

    // The setter raises the count to 3 and adds the matching fractions column, yet emits no
    // signal.
    fc.setAllocGrp(2, 3);
    QCOMPARE(fc.get_num_alloc_groups(), 3);
    QCOMPARE(qvtest::columnLabels(fc.getAllocFractModel()),
             (QStringList{"Year", "Group_1", "Group_2", "Group_3"}));

    // Writing through the setter never lowers the count.
    fc.setAllocGrp(2, 0);
    QCOMPARE(fc.get_num_alloc_groups(), 3);
    fc.setAllocGrps();
    QCOMPARE(fc.get_num_alloc_groups(), 3);
    // Neither writing the whole list nor adding a fleet counts as an edit, so the spy must still
    // be empty after both.
    fc.setAllocGrpList({"1", "2", "0"});
    fc.set_num_fleets(4);
    QCOMPARE(spy.count(), 0);

    // An edit in a view recounts, then signals once.
    editGroupCell(fc, 1, "0");
    // The cells are now 1, 0, 0, 0. The recount takes the count from 3 down to 1, which the
    // setters above never did.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(groupsWhenSignalled, QList<int>{1});
    QCOMPARE(fc.get_num_alloc_groups(), 1);
    QCOMPARE(qvtest::columnLabels(fc.getAllocFractModel()), (QStringList{"Year", "Group_1"}));

    // The cells become 1, 0, 0, 4. The count is the highest group number in use, not the number of
    // different groups, so it is 4 although groups 2 and 3 have no fleet.
    editGroupCell(fc, 3, "4");
    QCOMPARE(spy.count(), 2);
    QCOMPARE(groupsWhenSignalled, (QList<int>{1, 4}));
    QCOMPARE(fc.getAllocFractModel()->columnCount(), 5);
}

// A group cell that holds no number (as a file may give it) counts as 0 at
// the next recount; an edit never puts one there: it is refused, and
// nothing is recounted or signalled.
void tst_forecast::groupRecount_emptyAndNonNumericCellsCountAsZero()
{
    ResetForecast r;
    qv_forecast &fc = r.fc;
    fc.set_num_fleets(3);
    // The list setter stores text as it comes, including what an edit would refuse.
    fc.setAllocGrpList({"", "x", "0"});
    // This raises the count to 2, so that the fractions written next have two group columns to go
    // into.
    fc.setAllocGrp(2, 2);
    fc.set_alloc_fractions(0, {"2025", "0.6", "0.4"});
    QSignalSpy spy(&fc, &qv_forecast::allocGrpsChanged);

    tablemodel *groups = fc.getAllocGrps();
    // The texts "1.5" and "1e1" are refused as well: a number in decimal or exponent form is not
    // accepted as a group.
    for (const char *text : {"", "x", "1.5", "1e1"})
        QVERIFY(!groups->setData(groups->index(0, 2), QString(text), Qt::EditRole));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(fc.getAllocGrpList(), (QStringList{"", "x", "2"}));

    // The recount sees "", "x" and 1, and the first two count as 0. One group is left, so the
    // second fraction column goes, along with its 0.4.
    editGroupCell(fc, 2, "1");
    QCOMPARE(fc.get_num_alloc_groups(), 1);
    QCOMPARE(fc.get_alloc_fractions(0), (QStringList{"2025", "0.6"}));

    editGroupCell(fc, 2, "0");
    QCOMPARE(fc.get_num_alloc_groups(), 0);
    QCOMPARE(qvtest::columnLabels(fc.getAllocFractModel()), QStringList{"Year"});
    QCOMPARE(fc.get_alloc_fractions(0), QStringList{"2025"}); // the year column stays
    // Two accepted edits make two signals; the four refused ones added none.
    QCOMPARE(spy.count(), 2);
}

void tst_forecast::indexesOutOfRange_doNothingOrAnswerZero()
{
    ResetForecast r;
    qv_forecast &fc = r.fc;
    fc.set_num_seasons(2);
    fc.set_num_fleets(2);
    // Kept for comparison: none of the writes below may alter this row.
    const QStringList relf0 = fc.getSeasFleetRelF(0);

    // Some of these setters widen their table when the index lies past the end. A negative index
    // must never do so, which the counts checked afterwards confirm.
    fc.set_seas_fleet_rel_f(-1, 0, 5);
    fc.set_seas_fleet_rel_f(0, -1, 5);
    fc.set_max_catch_fleet(-1, 5);
    fc.set_max_catch_area(-1, 5);
    fc.setAllocGrp(-1, 5);
    fc.setAllocGrp(7, 5); // a fleet the forecast does not have
    fc.set_alloc_group(-2, 5);
    fc.setSeasFleetRelF(-1, {"7"});
    fc.set_alloc_fractions(-1, {"7"});
    fc.setFixedFcastCatch(-1, {"7"});
    // There are ten benchmark years, 0 to 9, and six forecast years, 0 to 5, so 10 and 6 are the
    // first indexes past the end.
    fc.set_benchmark_years(10, 5);
    fc.set_benchmark_years(-1, 5);
    fc.set_forecast_year(6, 5);

    QCOMPARE(fc.get_num_seasons(), 2);
    QCOMPARE(fc.get_num_fleets(), 2);
    QCOMPARE(fc.get_num_areas(), 1);
    QCOMPARE(fc.get_num_alloc_groups(), 0);
    QCOMPARE(fc.getSeasFleetRelF(0), relf0);
    QCOMPARE(fc.getFixedFcastCatchModel()->rowCount(), 0);

    QCOMPARE(fc.get_seas_fleet_rel_f(-1, 0), 0.0f);
    // With two seasons and two fleets, index 2 is just past the end in either direction. Reading
    // there answers 0.
    QCOMPARE(fc.get_seas_fleet_rel_f(0, 2), 0.0f);
    QCOMPARE(fc.get_seas_fleet_rel_f(2, 0), 0.0f);
    QCOMPARE(fc.max_catch_fleet(-1), 0.0f);
    QCOMPARE(fc.getMaxCatchFleet(2), 0.0f);
    QCOMPARE(fc.max_catch_area(5), 0.0f);
    QCOMPARE(fc.getAllocGrp(-1), 0);
    QCOMPARE(fc.getAllocGrp(2), 0);
    QCOMPARE(fc.get_benchmark_year(10), 0);
    QCOMPARE(fc.get_benchmark_year(-1), 0);
    QCOMPARE(fc.get_forecast_year(6), 0);
    // A missing row reads as blank cells, one per column, and not as an empty list. There are four
    // because the basis after a reset is 2.
    QCOMPARE(fc.getFixedFcastCatch(3), (QStringList{"", "", "", ""}));

    // A cell past the end widens the table, as the file reader relies on.
    fc.set_seas_fleet_rel_f(2, 0, 0.5f);
    QCOMPARE(fc.get_num_seasons(), 3);
    // Season index 2 makes a third season. The cell that was not named in the call is filled with
    // 0.
    QCOMPARE(fc.getSeasFleetRelF(2), (QStringList{"0.5", "0"}));
    // Unlike setAllocGrp, which ignored fleet 7 above, set_alloc_group adds fleets up to the
    // index: 3 gives four fleets.
    fc.set_alloc_group(3, 2);
    QCOMPARE(fc.get_num_fleets(), 4);
    QCOMPARE(fc.getAllocGrp(3), 2);
}

void tst_forecast::slotSignatures_data()
{
    QTest::addColumn<QByteArray>("signature");
    // The signatures are in Qt's normalized form, without spaces and with const references reduced
    // to the plain type. The lookup compares text, so another spelling would not be found. The
    // reference in set_input_catch_basis(int&) is not const and therefore stays.
    for (const char *s : {
             "set_benchmarks(bool)", "set_benchmarks(int)", "set_combo_box_MSY(int)",
             "set_combo_box_relf_basis(int)", "set_num_forecast_years(int)",
             "set_combo_box_cr_method(int)", "set_forecast_loop_recruitment(int)",
             "set_caps_alloc_st_year(int)", "set_do_rebuilder(bool)",
             "set_combo_box_catch_tuning(int)", "set_combo_box_fleet_relf(int)",
             "set_combo_box_catch_input(int)", "set_spr_target(double)",
             "set_biomass_target(double)", "set_f_scalar(double)",
             "set_cr_biomass_const_f(double)", "set_cr_biomass_no_f(double)",
             "set_cr_target(double)", "set_log_catch_std_dev(double)",
             "set_benchmark_bio_beg(int)", "set_benchmark_rec_end(int)",
             "set_forecast_sel_beg(int)", "set_forecast_rec_end(int)",
             "set_forecast(int)", "set_num_forecast_loops(int)",
             "set_rebuilder_first_year(int)", "set_rebuilder_curr_year(int)",
             "set_input_catch_basis(int&)", "set_num_seasons(int)", "set_num_fleets(int)",
             "set_num_areas(int)", "delete_fleet(int)", "setNumFixedFcastCatch(int)",
             "changeAllocGrps(QModelIndex,QModelIndex)", "reset()", "clear()",
             "reset_seas_fleet_relf()"})
        QTest::newRow(s) << QByteArray(s);
}

void tst_forecast::slotSignatures()
{
    QFETCH(QByteArray, signature);
    // indexOfSlot gives -1 for an unknown signature. Connections made by name are resolved at run
    // time, so a slot that was renamed or given other argument types would break them without a
    // compile error; this test catches that. No forecast object is needed for it.
    QVERIFY(qv_forecast::staticMetaObject.indexOfSlot(signature.constData()) >= 0);
    QVERIFY(qv_forecast::staticMetaObject.indexOfSignal("allocGrpsChanged()") >= 0);
}

// The moc output is included after this because the Q_OBJECT class is declared in the .cpp file
// itself; without it the slots could not be found or linked.
QTEST_MAIN(tst_forecast)
#include "tst_forecast.moc"
