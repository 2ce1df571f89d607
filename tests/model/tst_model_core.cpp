/*
 * Checks the state of a qv_model when new, after reset() and after its main counts change. The
 * model passes years, seasons, genders, ages and areas on to fleets, population, forecast and
 * compositions, which keep their own copies, so many tests set a value on the model and read it
 * back from those objects. For the reset tests, fillModel() first moves the model away from its
 * defaults, and callGetter() lets one table of getter names serve both the new and the reset
 * model. Seasons are mostly numbered from 1 and fleets from 0, and several tests depend on that
 * difference.
 */
#include <QtTest>

#include <QMetaMethod>
#include <QWidget>

#include "blockpattern.h"
#include "compositionage.h"
#include "compositiongeneral.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "fleet.h"
#include "model_test_support.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_forecast.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "qv_mortality.h"
#include "qv_movement.h"
#include "season.h"
#include "selectivity.h"
#include "tablemodel.h"

namespace {

// Calls a getter slot by its signature and returns what it answers.
QVariant callGetter(QObject *object, const char *signature)
{
    // The getter is found by name at run time, so it has to be known to the meta-object system, as
    // a slot or an invokable method. A renamed getter still compiles here and shows up only when
    // the test runs.
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(signature).constData());
    // An unknown signature gives an invalid QVariant, which defaults() reports as a failure with
    // the getter's name.
    if (index < 0)
        return QVariant();
    const QMetaMethod method = meta->method(index);
    // Makes an empty value of the getter's own return type. The call below writes its answer
    // straight into that storage, so the type has to match exactly.
    QVariant result(method.returnType(), nullptr);
    // A direct call runs the getter at once in this thread; a queued one could not hand back a
    // value.
    method.invoke(object, Qt::DirectConnection,
                  QGenericReturnArgument(method.typeName(), result.data()));
    return result;
}

// Puts a value other than the default into nearly everything a model holds.
void fillModel(qv_model &model)
{
    // Flags that start as true are switched off and counts that start at 0 are raised. A value
    // equal to its default would hide a reset that forgets it, so a new line here needs a value
    // different from the one in defaults_data().
    model.setReadMonths(false);
    model.set_use_softbounds(false);
    model.set_jitter_param(0.3);
    model.set_last_estim_phase(3);
    model.set_mc_burn(99);
    model.set_mc_thin(7);
    model.set_bio_sd_min_year(1990);
    model.set_bio_sd_max_year(1995);
    model.set_std_years_text("1990 1991");
    model.set_retrospect_year(-3);
    model.set_biomass_min_age(4);
    model.set_convergence_criteria(0.5);
    model.set_depletion_basis(3);
    model.set_depletion_denom(0.9);
    model.set_spr_basis(4);
    model.set_f_units(2);
    model.set_f_min_age(1);
    model.set_f_max_age(2);
    model.set_f_basis(1);
    model.setALKTol(0.05f);
    model.set_start_year(1950);
    model.set_end_year(2020);
    model.set_num_seasons(4);
    model.set_num_genders(1);
    // Has to come before the getFleet() calls below: index 2 exists only once there are three
    // fleets.
    model.set_num_fleets(3);
    model.getFleet(2)->setTypeInt(3);
    model.getFleet(1)->addCatchObservation({"2000", "1", "2", "50", "0.1"});
    model.set_num_fisheries(5);
    model.set_num_surveys(4);
    model.set_num_areas(3);
    model.setNumBlockPatterns(2);
    model.set_run_number(12);
    model.get_age_composition()->setNumberBins(5);
    model.get_age_composition()->setNumberErrorDefs(2);
    model.get_length_composition()->setNumberBins(7);
    model.set_mean_body_wt_df(3);
    model.set_num_ages(15);
    model.setCustomEnviroLink(1);
    model.setCustomBlockSetup(1);
    model.setCustomSelParmDevPhase(2);
    model.setCustomSelParmDevAdjust(1);
    model.setDoMorphComp(true);
    model.get_morph_composition()->setNumberMorphs(4);
    model.setNumGeneralCompMethods(2);
    model.setAddVariance(1);
    model.setInputValueVariance(1);
    model.set_do_tags(true);
    model.set_num_tag_groups(3);
    model.set_tag_latency(2);
    model.set_tag_max_periods(9);
    model.setTagLoss(1);
    model.setUseMeanBwt(1);
    model.set_mean_body_wt_obs_count(4);
    model.setCatchMult({"0", "1", "1", "1", "-1", "99", "-2"});
    model.setNumEnvironVars(2);
    model.setNumEnvironVarObs(5);
    model.setLambdaMaxPhase(4);
    model.setLambdaSdOffset(1);
    model.setUseLengthComp(1);
    model.setUseMeanSAA(1);
    // These last two values belong to objects below the model, so reset() has to reach into the
    // population and the forecast as well.
    model.getPopulation()->Grow()->setNumGrowthPatterns(3);
    model.getForecast()->set_benchmarks(0);
}

}

class tst_model_core : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void resetKeepsOwnedObjectsShaped();
    void resetLeavesNothingOfPreviousModel();
    void morphCompositionIsNeverNull();

    void startAndEndYearReachFleetsAndPopulation();
    void seasonsReachForecastPopulationAndFleets();
    void genderCountReachesEveryone_data();
    void genderCountReachesEveryone();
    void agesReachCompositionPopulationAndSelectivities();
    void areasReachForecastAndMovement();

    void rescaleMonths_data();
    void rescaleMonths();
    void monthsPerSeasonBounds_data();
    void monthsPerSeasonBounds();
    void seasonLookups_data();
    void seasonLookups();
    void spawnSeason();
    void monthOfSeasonAndFleet();
    void yearCodes_data();
    void yearCodes();

    void fileNamesComeFromTheHostWindow();
};

// One table of getters, checked on a new model and on a filled model after
// its reset.
void tst_model_core::defaults_data()
{
    QTest::addColumn<bool>("filledFirst");
    // The getter is kept with its parentheses, the form in which callGetter() looks it up.
    QTest::addColumn<QByteArray>("getter");
    QTest::addColumn<QVariant>("expected");

    // Some entries follow from others: getTotalYears() counts both end years, 2009 - 1980 + 1 =
    // 30. Changing a default year means changing the total as well.
    const QList<QPair<const char *, QVariant>> table = {
        {"getReadMonths()", true},
        {"get_use_softbounds()", true},
        {"jitter_param()", 0.0},
        {"get_last_estim_phase()", 8},
        {"mc_burn()", 10},
        {"mc_thin()", 2},
        {"bio_sd_min_year()", -1},
        {"bio_sd_max_year()", -1},
        {"get_num_std_years()", 0},
        {"get_retrospect_year()", 0},
        {"get_biomass_min_age()", 2},
        {"get_convergence_criteria()", 0.0001},
        {"get_depletion_basis()", 1},
        {"get_depletion_denom()", 0.4},
        {"get_spr_basis()", 1},
        {"get_f_units()", 4},
        {"get_f_min_age()", 13},
        {"get_f_max_age()", 17},
        {"get_f_basis()", 2},
        {"getALKTol()", 0.0},
        {"get_start_year()", 1980},
        {"get_end_year()", 2009},
        {"getTotalYears()", 30},
        {"get_num_seasons()", 1},
        {"getTotalMonths()", 12},
        {"get_num_subseasons()", 2},
        {"get_spawn_season()", 1},
        {"get_num_genders()", 2},
        {"get_num_fleets()", 1},
        {"get_num_fisheries()", 1},
        {"get_num_surveys()", 0},
        {"getNumLinesCatch()", 0},
        {"get_num_areas()", 1},
        {"getNumBlockPatterns()", 0},
        {"get_run_number()", 0},
        {"get_num_ages()", 0},
        {"mean_body_wt_df()", 0},
        {"getCustomEnviroLink()", 0},
        {"getCustomBlockSetup()", 0},
        {"getCustomSelParmDevPhase()", 0},
        {"getCustomSelParmDevAdjust()", 0},
        {"getDoMorphComp()", false},
        {"getNumGeneralCompMethods()", 0},
        {"getAddVariance()", 0},
        {"getAddSdReprtActive()", 0},
        {"getAddVarSetupNSlxBins()", 0},
        {"getInputValueVariance()", 0},
        {"get_do_tags()", false},
        {"get_num_tag_groups()", 0},
        {"getTagLoss()", 0},
        // Values that the files fill and a reset must forget as well.
        {"getUseMeanBwt()", false},
        {"mean_body_wt_count()", 0},
        {"getNumEnvironVars()", 0},
        {"getNumEnvironVarObs()", 0},
        {"get_tag_latency()", 0},
        {"get_tag_max_periods()", 0},
        {"getLambdaMaxPhase()", 0},
        {"getLambdaSdOffset()", 0},
        {"getUseLengthComp()", false},
        {"getUseMeanSAA()", false},
    };
    // Each getter yields two rows, one starting with new and one with after reset, so a failure
    // tells whether the constructor or reset() is at fault.
    for (bool filled : {false, true}) {
        for (const auto &row : table) {
            QTest::addRow("%s %s", filled ? "after reset" : "new", row.first)
                << filled << QByteArray(row.first) << row.second;
        }
    }
}

void tst_model_core::defaults()
{
    QFETCH(bool, filledFirst);
    QFETCH(QByteArray, getter);
    QFETCH(QVariant, expected);

    qv_model model;
    if (filledFirst) {
        fillModel(model);
        // Runs only for the second set of rows; the first set looks at the model exactly as
        // constructed.
        model.reset();
    }
    const QVariant actual = callGetter(&model, getter.constData());
    // Checked before the comparison because an invalid answer would otherwise turn into 0 or an
    // empty text and give a misleading message.
    QVERIFY2(actual.isValid(), getter.constData());
    // Doubles get a tolerance because a value may have passed through a float: 0.4 as a float is
    // off by about 6e-9. Everything else is compared as text, where a false bool reads false and
    // an int reads 0, so a new table entry has to use the same kind of value as its getter.
    if (expected.type() == QVariant::Double)
        QVERIFY2(qAbs(actual.toDouble() - expected.toDouble()) < 1e-6, getter.constData());
    else
        QCOMPARE(actual.toString(), expected.toString());
}

void tst_model_core::resetKeepsOwnedObjectsShaped()
{
    qv_model model;
    // The Forecast page connects its controls to this object once.
    const qv_forecast *forecast = model.getForecast();
    fillModel(model);
    model.reset();
    // The pointer has to be the same, not just the contents: signal connections belong to the
    // object and would be lost with a replacement.
    QCOMPARE(model.getForecast(), forecast);

    // fillModel() switched tag loss on. Once it is off there is no parameter object, so callers of
    // this getter have to expect null.
    QVERIFY(model.getTagLossParameter() == nullptr);
    // The season is asked for by its number 1, while the first fleet below has index 0 and number
    // 1.
    Season *season = model.getSeason(1);
    QVERIFY(season != nullptr);
    QCOMPARE(season->getNumMonths(), 12.0f);
    QVERIFY(season->getSpawning());
    QCOMPARE(season->getNumSubSeasons(), 2);

    Fleet *fleet = model.getFleet(0);
    QCOMPARE(fleet->getName(), QStringLiteral("new_fleet"));
    QCOMPARE(fleet->getNumber(), 1);
    QCOMPARE(fleet->getStartYear(), 1980);
    QCOMPARE(fleet->getTotalYears(), 30);
    QCOMPARE(fleet->getNumSeasons(), 1);
    QCOMPARE(fleet->getNumGenders(), 2);

    // Forecast and population hold their own counts. After fillModel() those stood for 3 fleets, 4
    // seasons, 3 areas and 1 gender, so a reset of the model's numbers alone would leave them out
    // of step.
    QCOMPARE(model.getForecast()->get_num_fleets(), 1);
    QCOMPARE(model.getForecast()->get_num_seasons(), 1);
    QCOMPARE(model.getForecast()->get_num_areas(), 1);
    QCOMPARE(model.getPopulation()->gender(), 2);
    QCOMPARE(model.getPopulation()->getNumSeas(), 1);
    QCOMPARE(model.getPopulation()->Move()->getNumAreas(), 1);
}

void tst_model_core::resetLeavesNothingOfPreviousModel()
{
    qv_model model;
    fillModel(model);
    model.reset();

    QCOMPARE(model.get_num_fleets(), 1);
    Fleet *fleet = model.getFleet(0);
    QCOMPARE(fleet->getNumCatchObs(), 0);
    QCOMPARE(fleet->getTypeInt(), 1);
    QCOMPARE(fleet->getGenModelTotal(), 0);
    // The cast gives both arguments the same pointer type, which QCOMPARE requires; a bare nullptr
    // has a type of its own.
    QCOMPARE(model.getBlockPattern(0), static_cast<BlockPattern *>(nullptr));
    const QStringList catchMult = model.getCatchMult();
    QCOMPARE(catchMult.count(), 7);
    // The row keeps its seven cells and only loses their contents. Joining them without a
    // separator gives an empty text only if every cell is empty.
    QVERIFY(catchMult.join(QString()).isEmpty());
    QCOMPARE(model.getCatchMultParam()->rowCount(), 1);
    QCOMPARE(model.getMeanBwtModel()->rowCount(), 0);
    QCOMPARE(model.get_tag_observations()->rowCount(), 0);
    QCOMPARE(model.get_age_composition()->getNumberBins(), 0);
    QCOMPARE(model.get_age_composition()->getNumberErrorDefs(), 0);
    // Ages run from 0 up to the number of ages, so this table has one column more than that
    // number: with 0 ages, the single column for age 0.
    QCOMPARE(model.get_age_composition()->getErrorModel()->columnCount(), 1);
    QCOMPARE(model.get_length_composition()->getNumberBins(), 0);
    QCOMPARE(model.get_morph_composition()->getNumberBins(), 0);
    QCOMPARE(model.get_std_years(), QStringList());
    QCOMPARE(model.getPopulation()->Grow()->getNumGrowthPatterns(), 1);
    QCOMPARE(model.getPopulation()->M()->getMethod(), 1);
    QCOMPARE(model.getForecast()->get_benchmarks(), 1);
    QCOMPARE(model.getForecast()->getSeasFleetRelFTable()->rowCount(), 1);
    QCOMPARE(model.getForecast()->getSeasFleetRelFTable()->columnCount(), 1);
}

// Code elsewhere may use the morph composition without a null check. It therefore has to exist in
// a new model, after null has been set, and after a reset.
void tst_model_core::morphCompositionIsNeverNull()
{
    qv_model model;
    QVERIFY(model.get_morph_composition() != nullptr);
    QCOMPARE(model.get_morph_composition()->getNumberBins(), 0);

    // Switching morphs on before any model was read, then copying a fleet.
    model.setDoMorphComp(true);
    QVERIFY(model.duplicateFleet(model.getFleet(0)) != nullptr);

    model.set_morph_composition(nullptr);
    // Null is accepted by the setter, but the getter must still answer with an object.
    QVERIFY(model.get_morph_composition() != nullptr);

    compositionMorph *read = new compositionMorph();
    read->setNumberMorphs(3);
    model.set_morph_composition(read);
    // A composition handed in is used itself, not copied, so later changes through either pointer
    // reach the same object.
    QCOMPARE(model.get_morph_composition(), read);
    model.reset();
    QVERIFY(model.get_morph_composition() != nullptr);
    // The composition is fetched again after the reset, since the pointer from before need not be
    // the one in use. A count of 0 shows that the three morphs are gone.
    QCOMPARE(model.get_morph_composition()->getNumberBins(), 0);
}

void tst_model_core::startAndEndYearReachFleetsAndPopulation()
{
    qv_model model;
    model.set_num_fleets(2);
    model.set_start_year(1990);
    QCOMPARE(model.get_start_year(), 1990);
    // Moving the start from 1980 to 1990 leaves the total at 30. It changes with the end year
    // below, 2020 - 1990 + 1 = 31, so set the start first and the end second when both change.
    QCOMPARE(model.getTotalYears(), 30);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(model.getFleet(i)->getStartYear(), 1990);
    QCOMPARE(model.getPopulation()->M()->getStartYear(), 1990);

    model.set_end_year(2020);
    QCOMPARE(model.getTotalYears(), 31);
    // The new total has to arrive at every fleet, not only at the first.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(model.getFleet(i)->getTotalYears(), 31);
    QCOMPARE(model.getPopulation()->M()->getTotalYears(), 31);
}

void tst_model_core::seasonsReachForecastPopulationAndFleets()
{
    qv_model model;
    Season *first = model.getSeason(1);
    model.set_num_seasons(3);
    QCOMPARE(model.get_num_seasons(), 3);
    // Adding seasons keeps those already there: season 1 is still the same object, and it is again
    // after the count goes back to 1.
    QCOMPARE(model.getSeason(1), first);
    for (int n = 2; n <= 3; ++n) {
        Season *season = model.getSeason(n);
        // Added seasons start with no months and no duration. Only season 1 has its 12 months by
        // default, so whoever raises the count has to set the months too.
        QCOMPARE(season->getNumMonths(), 0.0f);
        QCOMPARE(season->getNumSubSeasons(), 2);
        QVERIFY(!season->getSpawning());
        QCOMPARE(season->getDuration(), 0.0f);
    }
    QCOMPARE(model.getForecast()->get_num_seasons(), 3);
    QCOMPARE(model.getForecast()->getSeasFleetRelFTable()->rowCount(), 3);
    QCOMPARE(model.getPopulation()->getNumSeas(), 3);
    QCOMPARE(model.getFleet(0)->getNumSeasons(), 3);
    // Season numbers start at 1, so both 0 and the count plus one are outside and give null.
    QVERIFY(model.getSeason(0) == nullptr);
    QVERIFY(model.getSeason(4) == nullptr);

    model.set_num_seasons(1);
    QCOMPARE(model.get_num_seasons(), 1);
    QCOMPARE(model.getSeason(1), first);
    QCOMPARE(model.getForecast()->get_num_seasons(), 1);
}

void tst_model_core::genderCountReachesEveryone_data()
{
    QTest::addColumn<int>("genders");
    QTest::addColumn<int>("fleetGenders");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("two") << 2 << 2;
    // Model and population keep a count of 3, but fleets work with two at most. Code that loops
    // over genders has to ask the object whose data it reads.
    QTest::newRow("three") << 3 << 2;
}

void tst_model_core::genderCountReachesEveryone()
{
    QFETCH(int, genders);
    QFETCH(int, fleetGenders);
    qv_model model;
    model.set_num_fleets(2);
    model.set_num_genders(genders);
    QCOMPARE(model.get_num_genders(), genders);
    QCOMPARE(model.getPopulation()->gender(), genders);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(model.getFleet(i)->getNumGenders(), fleetGenders);
    // New fleets take the model's genders too.
    QCOMPARE(model.newFleet()->getNumGenders(), fleetGenders);
    // A duplicate has to match the model's count as well, in the same way as the new fleet above.
    QCOMPARE(model.duplicateFleet(model.getFleet(0))->getNumGenders(), fleetGenders);
}

void tst_model_core::agesReachCompositionPopulationAndSelectivities()
{
    qv_model model;
    Fleet *fleet = model.getFleet(0);
    // Pattern 17 takes one parameter for each age from 0 up. With no ages set that is one, and
    // after set_num_ages(20) it is 21. The pattern is chosen first so that the test sees an
    // existing selectivity grow.
    fleet->set_age_selex_pattern(17);
    QCOMPARE(fleet->getAgeSelectivity()->getNumParameters(), 1);

    model.set_num_ages(20);
    QCOMPARE(model.get_num_ages(), 20);
    tablemodel *errors = model.get_age_composition()->getErrorModel();
    // 20 ages give the columns Age0 to Age20, hence 21.
    QCOMPARE(errors->columnCount(), 21);
    QCOMPARE(errors->getColumnHeader(0), QStringLiteral("Age0"));
    QCOMPARE(errors->getColumnHeader(20), QStringLiteral("Age20"));
    QCOMPARE(model.getPopulation()->Grow()->getNumAges(), 20);
    QCOMPARE(fleet->getAgeSelectivity()->getNumAges(), 20);
    QCOMPARE(fleet->getSizeSelectivity()->getNumAges(), 20);
    QCOMPARE(fleet->getAgeSelectivity()->getNumParameters(), 21);

    // Here the order is the other way round: the fleet is made after the ages are known and has to
    // receive them before pattern 14 is chosen, or its parameters would be too few.
    Fleet *added = model.newFleet();
    added->set_age_selex_pattern(14);
    QCOMPARE(added->getAgeSelectivity()->getNumParameters(), 21);
}

void tst_model_core::areasReachForecastAndMovement()
{
    qv_model model;
    model.set_num_areas(3);
    QCOMPARE(model.get_num_areas(), 3);
    QCOMPARE(model.getForecast()->get_num_areas(), 3);
    tablemodel *areas = model.getForecast()->getMaxCatchAreaTable();
    QCOMPARE(areas->columnCount(), 3);
    // Column labels count areas from 1, so column 2 is headed Area_3.
    QCOMPARE(areas->getColumnHeader(2), QStringLiteral("Area_3"));
    QCOMPARE(model.getPopulation()->Move()->getNumAreas(), 3);
}

void tst_model_core::rescaleMonths_data()
{
    // The months set add up to 11.95 in the first row. Each duration is the season's share of that
    // sum, 3 / 11.95, and the months are stretched by 12 / 11.95, so 3 becomes about 3.013 and
    // 2.95 about 2.962.
    QTest::addColumn<QList<float>>("months");
    QTest::addColumn<QList<float>>("durations");
    QTest::addColumn<QList<float>>("scaled");
    QTest::newRow("almost a year is scaled to 12 months")
        << QList<float>{3, 3, 3, 2.95f}
        << QList<float>{3 / 11.95f, 3 / 11.95f, 3 / 11.95f, 2.95f / 11.95f}
        << QList<float>{36 / 11.95f, 36 / 11.95f, 36 / 11.95f, 12 * 2.95f / 11.95f};
    // Six months are too far from a year to be a rounding slip, so they stay as they are and the
    // durations are shares of 12 months: 3 / 12 = 0.25.
    QTest::newRow("a partial year keeps its months")
        << QList<float>{3, 3} << QList<float>{0.25f, 0.25f} << QList<float>{3, 3};
    QTest::newRow("a full year") << QList<float>{6, 6} << QList<float>{0.5f, 0.5f}
                                 << QList<float>{6, 6};
}

void tst_model_core::rescaleMonths()
{
    QFETCH(QList<float>, months);
    QFETCH(QList<float>, durations);
    QFETCH(QList<float>, scaled);
    qv_model model;
    model.set_num_seasons(months.count());
    for (int i = 0; i < months.count(); ++i)
        model.set_months_per_season(i + 1, months.at(i));
    // Has to run after all the months are set, because whether to stretch them depends on their
    // sum.
    model.rescale_months_per_season();
    for (int i = 0; i < months.count(); ++i) {
        QVERIFY(qAbs(model.getSeason(i + 1)->getDuration() - durations.at(i)) < 1e-5f);
        // The setter above takes season numbers from 1 while this getter takes list indexes from
        // 0, which is why the setter has i + 1 and the getter i.
        QVERIFY(qAbs(model.get_months_per_season(i) - scaled.at(i)) < 1e-4f);
    }
}

void tst_model_core::monthsPerSeasonBounds_data()
{
    QTest::addColumn<int>("season");
    QTest::addColumn<float>("months");
    QTest::addColumn<float>("stored");
    // A refused value changes nothing, so the season keeps the 12 months it starts with.
    QTest::newRow("12.1 is too many") << 1 << 12.1f << 12.0f;
    QTest::newRow("0 is too few") << 1 << 0.0f << 12.0f;
    QTest::newRow("negative") << 1 << -3.0f << 12.0f;
    // A little above 12 is let through to leave room for rounded input: 12.05 is stored unchanged,
    // while 12.1 is refused.
    QTest::newRow("12.05 is accepted") << 1 << 12.05f << 12.05f;
    // The setter counts from 1, so both 0 and 2 miss the only season there is and must not change
    // season 1 by accident.
    QTest::newRow("season 0 does not exist") << 0 << 4.0f << 12.0f;
    QTest::newRow("season 2 does not exist") << 2 << 4.0f << 12.0f;
}

void tst_model_core::monthsPerSeasonBounds()
{
    QFETCH(int, season);
    QFETCH(float, months);
    QFETCH(float, stored);
    qv_model model;
    model.set_months_per_season(season, months);
    // Season 1 and list index 0 are the same season.
    QCOMPARE(model.get_months_per_season(0), stored);
    // Indexes outside the list read as 0 months. A model with one season has only index 0.
    QCOMPARE(model.get_months_per_season(1), 0.0f);
    QCOMPARE(model.get_months_per_season(-1), 0.0f);
}

void tst_model_core::seasonLookups_data()
{
    QTest::addColumn<float>("month");
    QTest::addColumn<int>("byMonth");
    QTest::addColumn<int>("found");
    QTest::newRow("6") << 6.0f << 1 << 1;
    // The two lookups differ between whole months: at 6.5 getSeasonByMonth() is still in season 1
    // and find_season() already in season 2. At whole months they agree, so one cannot replace the
    // other where months have fractions.
    QTest::newRow("6.5") << 6.5f << 1 << 2;
    QTest::newRow("7") << 7.0f << 2 << 2;
    QTest::newRow("12") << 12.0f << 2 << 2;
    // Past the last month both answer 3, one more than the number of seasons. getSeason() gives
    // null for such a number, so check it before use.
    QTest::newRow("13") << 13.0f << 3 << 3;
}

void tst_model_core::seasonLookups()
{
    QFETCH(float, month);
    QFETCH(int, byMonth);
    QFETCH(int, found);
    qv_model model;
    model.set_num_seasons(2);
    model.set_months_per_season(1, 6);
    model.set_months_per_season(2, 6);
    QCOMPARE(model.getSeasonByMonth(month), byMonth);
    QCOMPARE(model.find_season(month), found);
}

void tst_model_core::spawnSeason()
{
    qv_model model;
    model.set_num_seasons(3);
    model.set_spawn_season(2);
    QCOMPARE(model.get_spawn_season(), 2);
    // Moving spawning to season 2 has to clear the mark on season 1, where a new model has it.
    QVERIFY(!model.getSeason(1)->getSpawning());
    // There is no season 4, so the call is ignored and season 2 keeps the mark.
    model.set_spawn_season(4);
    QCOMPARE(model.get_spawn_season(), 2);
    model.getSeason(2)->setSpawning(false);
    // With no season marked, the answer is one past the last: 4 for three seasons, and 1 below
    // where there are none. It is then not a valid season number.
    QCOMPARE(model.get_spawn_season(), 4);
    model.set_num_seasons(0);
    QCOMPARE(model.get_spawn_season(), 1);
    // Still answered with no seasons left: the getter falls back to 2 instead of reading a season
    // that is not there.
    QCOMPARE(model.get_num_subseasons(), 2);
}

void tst_model_core::monthOfSeasonAndFleet()
{
    qv_model model;
    model.set_num_seasons(4);
    for (int s = 1; s <= 4; ++s)
        model.set_months_per_season(s, 3);
    model.set_num_fleets(2);
    // The timing is a fraction of the season. Season 2 starts at month 4 and lasts three months,
    // so halfway through is 4 + 0.5 * 3 = 5.5. For season 4 the same sum is 10 + 1.5 = 11.5.
    model.getFleet(1)->setSeasTiming(0.5);
    model.getFleet(0)->setSeasTiming(0.0);
    // find_month() takes the fleet first and then the season, getMonthBySeasonFleet() the other
    // way round. Both arguments are plain ints, so the compiler will not notice a swap.
    QCOMPARE(model.find_month(1, 2), 5.5f);
    QCOMPARE(model.getMonthBySeasonFleet(2, 1), 5.5f);
    QCOMPARE(model.find_month(0, 1), 1.0f);
    QCOMPARE(model.getMonthBySeasonFleet(4, 1), 11.5f);
}

void tst_model_core::yearCodes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("checked");
    // Numbers from 0 down count back from the end year 2009. The start year is 29 years back, so
    // -40 is raised to -29.
    QTest::newRow("far before the end") << "-40" << -29;
    // -999 is far below that limit as well but has a meaning of its own, so it has to pass
    // unchanged.
    QTest::newRow("start year code") << "-999" << -999;
    QTest::newRow("counted back") << "-5" << -5;
    QTest::newRow("end year code") << "0" << 0;
    // A positive number is taken as a year and brought into 1980 to 2009: 15 becomes 1980, and
    // 2030 below becomes 2009.
    QTest::newRow("before the start") << "15" << 1980;
    QTest::newRow("a model year") << "1990" << 1990;
    QTest::newRow("after the end") << "2030" << 2009;
    QTest::newRow("not a number") << "abc" << 1980;
}

void tst_model_core::yearCodes()
{
    QFETCH(QString, typed);
    QFETCH(int, checked);
    qv_model model;
    QCOMPARE(model.checkyearvalue(typed), checked);
    bool isNumber = false;
    const int value = typed.toInt(&isNumber);
    // The overload for numbers is skipped for abc: toInt() gives 0 there, which is the valid code
    // for the end year and would not give 1980.
    if (isNumber)
        QCOMPARE(model.checkyearvalue(value), checked);
    // refyearvalue() turns a code into a real year, 2009 - 5 = 2004, whereas checkyearvalue() only
    // limits it and leaves it a code. Real years pass through unchanged.
    QCOMPARE(model.refyearvalue(0), 2009);
    QCOMPARE(model.refyearvalue(-5), 2004);
    QCOMPARE(model.refyearvalue(1990), 1990);
}

void tst_model_core::fileNamesComeFromTheHostWindow()
{
    qvtest::test_host window(QStringLiteral("fish.dat"), QStringLiteral("fish.ctl"));
    // Made with new and not deleted here, since a Qt parent deletes its children. A model on the
    // stack would be destroyed before a window declared earlier.
    qv_model *hosted = new qv_model(&window);
    QCOMPARE(hosted->getDataFileName(), QStringLiteral("fish.dat"));
    QCOMPARE(hosted->getControlFileName(), QStringLiteral("fish.ctl"));

    // A model without a window has no names to ask for and must answer with empty texts.
    qv_model orphan;
    QCOMPARE(orphan.getDataFileName(), QString());
    // An ordinary widget as parent offers no file names either, so the model has to check what
    // kind of parent it has before asking.
    QWidget plain;
    qv_model *plainChild = new qv_model(&plain);
    QCOMPARE(plainChild->getControlFileName(), QString());
}

// Widgets can only be created once an application object exists. QTEST_MAIN makes one before the
// tests run, which the last test needs for its windows.
QTEST_MAIN(tst_model_core)
#include "tst_model_core.moc"
