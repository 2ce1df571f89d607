/*
 * Builds the model, clears it back to defaults and answers questions about its years, seasons,
 * genders, ages and areas. The dimension setters store a value here and then pass it on to the
 * fleets, the population and, for some, the forecast or the age composition, which keep what they
 * were last given; a change therefore has to go through the setter. reset() runs through these
 * same setters and is the constructor's last step. The season functions share one list of Season
 * objects and add up its month lengths to turn months into season numbers and back.
 */
#include "qv_model.h"

#include "blockpattern.h"
#include "compositionage.h"
#include "compositiongeneral.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "longparameter.h"
#include "model_changes.h"
#include "model_host.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_forecast.h"
#include "qv_growth.h"
#include "qv_mortality.h"
#include "qv_movement.h"
#include "qvobservation.h"
#include "sd_reporting.h"
#include "season.h"
#include "tablemodel.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// A large model's tables are hundreds of thousands of small blocks; once
// they are freed, the allocator keeps their pages unless asked to give them
// back, and a closed model would stay resident.
void releaseFreedMemory()
{
#ifdef __GLIBC__
    // The argument is the slack to leave at the top of the heap, so 0 gives back as much as
    // possible. Without glibc the function does nothing.
    malloc_trim(0);
#endif
}

} // namespace

qv_model::qv_model(QWidget *parent)
    : QWidget(parent),
      stdYears(new tablemodel(this)),
      meanBwtObs(new tablemodel(this)),
      meanBwtHeader({"Year", "Season", "Type", "Partition", "Value", "CV"}),
      pop(nullptr),
      numAreas(1),
      forecast(nullptr),
      readMonths(true),
      readSelectivityPriors(false),
      readWtAtAge(false),
      useSoftBounds(true),
      priorLikelihood(false),
      lastEstimPhase(8),
      mcBurn(10),
      mcThin(2),
      jitter(0),
      bioSdMinYear(-1),
      bioSdMaxYear(-1),
      convergence(0.0001),
      retrospectYear(0),
      biomassMinAge(2),
      depletionBasis(1),
      depletionDenom(0.4),
      sprBasis(1),
      fUnits(4),
      fMinAge(13),
      fMaxAge(17),
      fBasis(2),
      alkTol(0),
      startYear(1980),
      endYear(2009),
      totalYears(30),
      numFisheries(1),
      numSurveys(0),
      numAges(0),
      numGenders(2),
      runNumber(0),
      useMeanBwt(false),
      meanBwtDf(0),
      catchMult(nullptr),
      useLengthComp(false),
      lengthComp(nullptr),
      ageComp(nullptr),
      doMorphComp(false),
      morphComp(nullptr),
      useMeanSAA(false),
      envObs(nullptr),
      doTags(false),
      tagObs(nullptr),
      numBlockPatterns(0),
      sdReporting(nullptr),
      tagLoss(0),
      tagLossParam(nullptr),
      inputValueVariance(0),
      customEnviroLink(0),
      customBlockSetup(0),
      customSelParmDevPhase(0),
      customSelParmDevAdjust(0),
      intOption(1)
{
    // The years lie side by side in a single row, so having no columns means having no extra
    // years; reset empties the table in the same way.
    stdYears->setColumnCount(0);
    stdYears->setRowCount(1);
    stdYears->setRowHeader(0, QString());
    stdYears->setWholeColumns({}, 0);
    sdReporting = new sd_reporting();
    meanBwtObs->setColumnCount(meanBwtHeader.count());
    meanBwtObs->setHeader(meanBwtHeader);
    // Positions 0 and 1 are Year and Season in meanBwtHeader; a title put in front of them would
    // shift these numbers.
    meanBwtObs->setWholeColumns({0, 1});
    envObs = new environObservation();
    tagObs = new tagObservation();
    pop = new population(this);
    forecast = new qv_forecast(1, 1, this);
    lengthComp = new compositionLength(this);
    catchMult = new parametermodel(this);
    catchMult->setColumnCount(7);
    catchMult->setRowCount(1);
    // Has to come last: reset writes through pop, forecast, envObs, tagObs and catchMult without a
    // null check. It also makes ageComp and morphComp, which are still null at this point.
    reset();
}

qv_model::~qv_model()
{
    stdYears->setColumnCount(0);
    qDeleteAll(seasons);
    seasons.clear();
    qDeleteAll(fleets);
    fleets.clear();
    delete pop;
    delete forecast;
    delete lengthComp;
    delete ageComp;
    delete morphComp;
    qDeleteAll(generalComps);
    generalComps.clear();
    delete sdReporting;
    qDeleteAll(blockPatterns);
    blockPatterns.clear();
    delete envObs;
    delete tagObs;
    delete tagLossParam;
    // Follows all the deletes, so that the blocks they freed can go back to the system.
    releaseFreedMemory();
}

void qv_model::reset()
{
    model_changes::note();
    readMonths = true;
    useSoftBounds = true;
    jitter = 0;
    lastEstimPhase = 8;
    mcBurn = 10;
    mcThin = 2;
    bioSdMinYear = -1;
    bioSdMaxYear = -1;
    stdYears->setColumnCount(0);

    retrospectYear = 0;
    biomassMinAge = 2;
    convergence = 0.0001;
    depletionBasis = 1;
    sprBasis = 1;
    fUnits = 4;
    fMinAge = 13;
    fMaxAge = 17;
    fBasis = 2;
    depletionDenom = 0.4;
    alkTol = 0;

    // The start year goes first, because set_end_year works out the span from the start year in
    // force: 2009 - 1980 + 1 = 30 years.
    set_start_year(1980);
    set_end_year(2009);

    // A season that is already listed keeps its old values when the count is set, which is why
    // months, spawning flag and sub-seasons are written out below.
    set_num_seasons(1);
    Season *first = seasons.first();
    first->setNumMonths(12);
    first->setSpawning(true);
    first->setNumSubSeasons(2);

    set_num_genders(2);
    stdYears->setColumnCount(0);

    if (fleets.isEmpty())
        newFleet(QString());
    set_num_fleets(1);
    numFisheries = 1;
    numSurveys = 0;
    assignFleetNumbers();
    if (Fleet *kept = getActiveFleet(1))
        kept->reset();

    set_num_areas(1);
    setNumBlockPatterns(0);
    forecast->reset();
    // The biology objects that only the control file fills go back to their
    // defaults too, so that nothing of a previous model survives a read.
    pop->Grow()->reset();
    pop->M()->reset();
    pop->reset();
    // The population's reset forgets the genders the model still holds.
    pop->set_gender(numGenders);

    runNumber = 0;
    // Must run before set_num_ages, which uses ageComp without a check; when the constructor calls
    // reset, ageComp is null until this line.
    resetCompositions();

    meanBwtDf = 0;
    set_num_ages(0);
    stdYears->setColumnCount(0);

    customEnviroLink = 0;
    customBlockSetup = 0;
    customSelParmDevPhase = 0;
    customSelParmDevAdjust = 0;
    doMorphComp = false;
    delete morphComp;
    morphComp = new compositionMorph(this);

    while (!generalComps.isEmpty())
        delete generalComps.takeFirst();

    // Nine zeros, one for each of the positions 0 to 8 that the AddVarSetup accessors read and
    // write.
    setAddVarSetupFromText("0 0 0 0 0 0 0 0 0");
    setAddVariance(0);

    inputValueVariance = 0;
    doTags = false;
    set_num_tag_groups(0);
    setTagLoss(0);

    resetFiledSettings();
    // The kept fleet follows the model's dimensions like every new one.
    for (Fleet *fleet : qAsConst(fleets))
        shapeFleet(fleet);
    releaseFreedMemory();
}

// The age and length compositions are made once and then emptied in place, so pointers to them
// outlast a reset. The morph composition is deleted and made anew in reset instead.
void qv_model::resetCompositions()
{
    if (ageComp == nullptr)
        ageComp = new compositionAge(this);
    ageComp->reset();
    ageComp->setNumberBins(0);
    ageComp->setNumObs(0);
    ageComp->setNumberErrorDefs(0);
    ageComp->setNumberAges(0);

    if (lengthComp == nullptr)
        lengthComp = new compositionLength(this);
    lengthComp->reset();
    lengthComp->setNumberBins(0);
    lengthComp->setNumObs(0);
}

// Settings that the model files fill and that a bare reset would keep.
void qv_model::resetFiledSettings()
{
    useMeanBwt = false;
    meanBwtObs->setRowCount(0);
    // Down to zero and back to one, so that the single row is a new one and not the row of the
    // previous model.
    catchMult->setRowCount(0);
    catchMult->setRowCount(1);
    envObs->setNumObs(0);
    envObs->numVars = 0;
    tagObs->latency = 0;
    tagObs->maxPeriods = 0;
    lambdaSettings.getTable()->setRowCount(0);
    useLengthComp = false;
    useMeanSAA = false;
    readSelectivityPriors = false;
    readWtAtAge = false;
    priorLikelihood = false;
}

// Looks at the parent on each call. The cast gives null both without a parent and with one that is
// not a model_host, and the two file-name queries turn that into an empty string.
model_host *qv_model::host() const
{
    return dynamic_cast<model_host *>(parent());
}

QString qv_model::getDataFileName() const
{
    const model_host *window = host();
    return window ? window->getDataFile() : QString();
}

QString qv_model::getControlFileName() const
{
    const model_host *window = host();
    return window ? window->getControlFile() : QString();
}

// Years

void qv_model::set_start_year(int year)
{
    model_changes::note();
    startYear = year;
    for (Fleet *fleet : qAsConst(fleets))
        fleet->setStartYear(year);
    pop->setStartYear(year);
}

void qv_model::set_end_year(int year)
{
    model_changes::note();
    endYear = year;
    totalYears = endYear - startYear + 1;
    for (Fleet *fleet : qAsConst(fleets))
        fleet->setTotalYears(totalYears);
    pop->setTotalYears(totalYears);
}

namespace {
// The forecast files' code for the model's start year ("-999 for styr").
const int startYearCode = -999;
}

// The start-year code stays as typed: it follows the start year when the
// model's years change, where the first code counted back would not.
int qv_model::checkyearvalue(int value) const
{
    // Tested before the lower limit, since -999 lies below it and would be clamped.
    if (value == startYearCode)
        return value;
    // For 1980 to 2009 the lowest offset is -29, which refyearvalue turns into 1980. So -50
    // becomes -29, while -5 and 0 stay; 500 becomes 1980 and 2015 becomes 2009.
    const int lowest = startYear - endYear;
    if (value <= lowest)
        return lowest;
    if (value >= startYear)
        return std::min(value, endYear);
    if (value <= 0)
        return value;
    return startYear;
}

int qv_model::checkyearvalue(QString value) const
{
    bool ok = false;
    const int year = value.toInt(&ok, 10);
    // Text that is not a whole decimal number, empty text included, counts as the start year.
    return checkyearvalue(ok ? year : startYear);
}

// The year a forecast year code stands for: a year as itself, -999 the
// start year, 0 and other negative codes counted back from the end year.
int qv_model::refyearvalue(int value) const
{
    if (value == startYearCode)
        return startYear;
    // Nothing is clamped here. With 2009 as the end year, -3 gives 2006 but -40 gives 1969, so a
    // code that must stay inside the model's years goes through checkyearvalue first.
    return value > 0 ? value : endYear + value;
}

// Seasons

void qv_model::set_num_seasons(int seasns)
{
    model_changes::note();
    const int count = std::max(0, seasns);
    // The list grows and shrinks at its end, so the seasons that remain keep their numbers and
    // values. A new one has no months and no duration until set_months_per_season and
    // rescale_months_per_season fill them in.
    while (seasons.count() < count) {
        Season *season = new Season();
        season->setNumMonths(0);
        season->setNumSubSeasons(2);
        season->setSpawning(false);
        season->setDuration(0);
        seasons.append(season);
    }
    while (seasons.count() > count)
        delete seasons.takeLast();
    forecast->set_num_seasons(count);
    pop->setNumSeas(count);
    for (Fleet *fleet : qAsConst(fleets))
        fleet->setNumSeasons(count);
}

Season *qv_model::getSeason(int num) const
{
    if (num < 1 || num > seasons.count())
        return nullptr;
    return seasons.at(num - 1);
}

void qv_model::set_months_per_season(int seasn, float months)
{
    Season *season = getSeason(seasn);
    // Other lengths are ignored and the old one stays. The margin above 12 lets slightly rounded
    // input such as 12.05 through.
    if (season != nullptr && months > 0 && months < 12.1f)
        season->setNumMonths(months);
}

float qv_model::get_months_per_season(int index) const
{
    if (index < 0 || index >= seasons.count())
        return 0;
    return seasons.at(index)->getNumMonths();
}

void qv_model::rescale_months_per_season()
{
    float sum = 0;
    for (const Season *season : qAsConst(seasons))
        sum += season->getNumMonths();
    // Written as a negation so that a sum that is not a number also stops here.
    if (seasons.isEmpty() || !(sum > 0))
        return;
    // A sum below 11.9 is taken as part of a twelve-month year, and a larger one is scaled to
    // exactly 12. Two seasons of 3 months keep their 3 and get duration 0.25; four seasons of 6
    // months, 24 in all, shrink to 3 months each, also with duration 0.25.
    const float divisor = sum < 11.9f ? 12.0f : sum;
    for (Season *season : qAsConst(seasons)) {
        const float duration = season->getNumMonths() / divisor;
        season->setDuration(duration);
        season->setNumMonths(12 * duration);
    }
}

int qv_model::getTotalMonths() const
{
    int total = 0;
    for (const Season *season : qAsConst(seasons))
        total = int(total + season->getNumMonths());
    return total;
}

void qv_model::set_num_subseasons(int num)
{
    model_changes::note();
    for (Season *season : qAsConst(seasons))
        season->setNumSubSeasons(num);
}

int qv_model::get_num_subseasons() const
{
    return seasons.isEmpty() ? 2 : seasons.first()->getNumSubSeasons();
}

void qv_model::set_spawn_season(int seasn)
{
    model_changes::note();
    if (seasn < 1 || seasn > seasons.count())
        return;
    // Clearing every flag first leaves one spawning season at most. A number out of range has
    // returned above, so the earlier choice stands.
    for (Season *season : qAsConst(seasons))
        season->setSpawning(false);
    seasons.at(seasn - 1)->setSpawning(true);
}

int qv_model::get_spawn_season() const
{
    for (int i = 0; i < seasons.count(); ++i) {
        if (seasons.at(i)->getSpawning())
            return i + 1;
    }
    // With seasons but none flagged, the answer is one past the last: 5 for four seasons, for
    // which getSeason gives null.
    return seasons.isEmpty() ? 1 : seasons.count() + 1;
}

int qv_model::getSeasonByMonth(float month) const
{
    // The month is cut to a whole number here, while find_season compares it as given. With four
    // seasons of 3 months, 3.5 is season 1 here and season 2 there; month 13 gives 5 in both, one
    // past the last.
    const int wanted = int(month);
    int total = 0;
    for (int i = 0; i < seasons.count(); ++i) {
        total = int(total + seasons.at(i)->getNumMonths());
        if (total >= wanted)
            return i + 1;
    }
    return seasons.count() + 1;
}

int qv_model::find_season(float month) const
{
    int total = 0;
    for (int i = 0; i < seasons.count(); ++i) {
        total = int(total + seasons.at(i)->getNumMonths());
        if (total >= month)
            return i + 1;
    }
    return seasons.count() + 1;
}

float qv_model::monthsBefore(int seasn) const
{
    float months = 0;
    for (int i = 0; i < seasn - 1 && i < seasons.count(); ++i)
        months += seasons.at(i)->getNumMonths();
    return months;
}

// A season outside the list counts as the nearest one; a fleet outside the
// list as the first, as getFleet answers.
float qv_model::find_month(int fleet, int seasn) const
{
    if (seasons.isEmpty())
        return 1;
    const int season = std::max(1, std::min(seasn, int(seasons.count())));
    const Fleet *flt = getFleet(fleet);
    const float timing = flt ? flt->getSeasTiming() : 0;
    // Months count from 1. Season 2 of four 3-month seasons with a timing of 0.5 gives 1 + 3 + 1.5
    // = 5.5.
    return 1 + monthsBefore(season) + timing * seasons.at(season - 1)->getNumMonths();
}

float qv_model::getMonthBySeasonFleet(int seasn, int fleet) const
{
    return find_month(fleet, seasn);
}

// Genders, ages, areas

void qv_model::set_num_genders(int genders)
{
    model_changes::note();
    numGenders = genders;
    pop->set_gender(genders);
    // The number is stored and given to the population unchanged, but the fleets and the forecast
    // get just 1 or 2: a value of -1 reaches them as 2.
    const int fleetGenders = genders == 1 ? 1 : 2;
    for (Fleet *fleet : qAsConst(fleets))
        fleet->setNumGenders(fleetGenders);
    forecast->set_num_genders(fleetGenders);
}

void qv_model::set_num_ages(int ages)
{
    model_changes::note();
    numAges = ages;
    ageComp->setNumberAges(ages);
    pop->setNumAges(ages);
    for (Fleet *fleet : qAsConst(fleets))
        fleet->setNumAges(ages);
}

void qv_model::set_num_areas(int areas)
{
    model_changes::note();
    numAreas = areas;
    forecast->set_num_areas(areas);
    pop->Move()->setNumAreas(areas);
}
