/*
 * Declares the object that holds a whole assessment: fleets, seasons, population, forecast,
 * compositions, observations, tags and run settings. Simple settings are stored and read inline,
 * while values that other objects copy, such as years and genders, go through functions that pass
 * them on. Many getters return pointers to the model's own objects, so a change made through such
 * a pointer acts on the model at once and skips the setter's call to model_changes::note(). The
 * reset slot brings the model back to a small default from which new contents can be filled in.
 */
#ifndef QV_MODEL_H
#define QV_MODEL_H

#include "fleet.h"
#include "lambda_settings.h"
#include "model_changes.h"
#include "model_numbers.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

// Pointers are all this header needs of these types, so code that uses the objects behind them
// must include their own headers. lambda_settings is held by value and therefore has to be
// included above.
class tablemodel;
class parametermodel;
class population;
class qv_forecast;
class compositionLength;
class compositionAge;
class compositionMorph;
class compositionGeneral;
class environObservation;
class tagObservation;
class BlockPattern;
class sd_reporting;
class longParameter;
class Season;
class model_host;

// The whole assessment model in memory. It is a widget only to live in the
// window's object tree and is never shown. The pages connect their controls
// to the slots by name, so slot names and argument types must not change.
class qv_model : public QWidget
{
    Q_OBJECT

public:
    // The parent should be the window that holds the file set (a
    // model_host); without one the file-name queries answer "".
    explicit qv_model(QWidget *parent = nullptr);
    ~qv_model() override;

    bool getReadWtAtAge() const { return readWtAtAge; }
    void setReadWtAtAge(bool flag) { readWtAtAge = flag; }
    int getIntOption() const { return intOption; }
    void setIntOption(int value) { intOption = value; }

signals:
    void data_file_changed(QString fname);
    void control_file_changed(QString fname);

public slots:
    // Leaves a model of one 12-month season, one fishery, two genders and the years 1980 to 2009.
    // Surplus seasons, the general composition methods and the morph composition are deleted on
    // the way, so pointers to these have to be fetched again afterwards.
    void reset();

    // Years
    void set_start_year(int year);
    int get_start_year() const { return startYear; }
    void set_end_year(int year);
    int get_end_year() const { return endYear; }
    // Worked out in set_end_year alone. After a change of the start year the end year has to be
    // set again, even to the same value, for this number and the copies in the fleets and the
    // population to follow.
    int getTotalYears() const { return totalYears; }
    int checkyearvalue(int value) const;
    int checkyearvalue(QString value) const;
    int refyearvalue(int value) const;
    void incrementYear() {}

    // Seasons
    void set_num_seasons(int seasns);
    int get_num_seasons() const { return seasons.count(); }
    int getTotalSeasons() const { return seasons.count(); }
    // Numbers count from 1, and anything outside the list gives null. The season belongs to the
    // model and is deleted when the season count drops below its number.
    Season *getSeason(int num) const;
    void set_months_per_season(int seasn, float months);
    // Counts from 0, unlike set_months_per_season and getSeason: index 0 is season 1. An index
    // outside the list gives 0 months.
    float get_months_per_season(int index) const;
    // Call this once, after the months of all seasons are set, because it overwrites them. With a
    // first season still at 12 and a second just set to 3, it would turn them into 9.6 and 2.4.
    void rescale_months_per_season();
    int getTotalMonths() const;
    void set_num_subseasons(int num);
    // The first season answers for all of them, or 2 if there are none. A season added later
    // starts with 2 whatever the others have, so set the number after the season count.
    int get_num_subseasons() const;
    void set_spawn_season(int seasn);
    int get_spawn_season() const;
    int getSeasonByMonth(float month) const;
    int find_season(float month) const;
    float find_month(int fleet, int seasn) const;
    // Gives the same result as find_month but takes the season first. Both arguments are int, so
    // the compiler does not catch a swapped pair.
    float getMonthBySeasonFleet(int seasn, int fleet) const;

    // Genders, ages, areas
    void set_num_genders(int genders);
    // The number as it was set, which can differ from the 1 or 2 that the fleets and the forecast
    // were given.
    int get_num_genders() const { return numGenders; }
    void set_num_ages(int ages);
    int get_num_ages() const { return numAges; }
    void set_num_areas(int areas);
    int get_num_areas() const { return numAreas; }

    // The model keeps ownership of the population and of the forecast and deletes both in its
    // destructor, so callers must not.
    population *getPopulation() const { return pop; }
    qv_forecast *getForecast() const { return forecast; }
    void setReadMonths(bool flag) { readMonths = flag; }
    bool getReadMonths() const { return readMonths; }

    QString getDataFileName() const;
    QString getControlFileName() const;

    // Fleet list
    Fleet *newFleet(QString name);
    Fleet *newFleet() { return newFleet(QString()); }
    Fleet *duplicateFleet(Fleet *oldfl);
    void addFleet(Fleet *flt);
    // Every reference to a fleet by list position keeps naming its fleet;
    // references of other fleets to the deleted one are cleared to 0 and
    // described in the answer, so that the caller can tell the user.
    QStringList deleteFleet(int index);
    void set_num_fleets(int num);
    // Asks for a count of 0; it does not recount the fleets that are there.
    void set_num_fleets() { set_num_fleets(0); }
    int get_num_fleets() const { return fleets.count(); }
    Fleet *getFleet(int index) const;
    // Gives a fleet the model's years, seasons, genders, ages and
    // composition bins (a fleet reset to its defaults has none of them).
    void shapeFleet(Fleet *fleet) const;
    // Stores the number and adds or removes no fleet, which is why reset sets both type counts
    // beside its call to set_num_fleets.
    void set_num_fisheries(int num) { numFisheries = num; }
    int get_num_fisheries();
    void set_num_surveys(int num) { numSurveys = num; }
    int get_num_surveys();
    void assignFleetNumbers();
    int getNumActiveFleets() const;
    // The answer can be null, and reset tests for that before it uses fleet 1.
    Fleet *getActiveFleet(int num) const;

    // Pass-throughs to one fleet by list index
    int getNumLinesCatch() const;
    void add_fleet_catch_per_season(int fleet, int yr, int season, double value, double se);
    void add_fleet_catch_per_season(int fleet, int yr, int season, double value);
    void set_fleet_units_err_type(int fleet, int units, int err_type);
    int fleet_units(int fleet) const;
    int fleet_err_type(int fleet) const;
    void set_fleet_abundance(int fleet, int year, int month, float value, float error);
    float fleet_abundance(int fleet, int year, int month);
    float fleet_abund_err(int fleet, int year, int month);
    void set_fleet_discard_units_err_type(int fleet, int units, int err_type);
    int fleet_discard_units(int fleet) const;
    int fleet_discard_err_type(int fleet) const;
    int fleet_discard_count() const;
    int fleet_discard_obs_count() const;

    // Generalized size-composition methods
    void setNumGeneralCompMethods(int num);
    int getNumGeneralCompMethods() const { return generalComps.count(); }
    void addGeneralCompMethod(compositionGeneral *method);
    compositionGeneral *getGeneralCompMethod(int index) const;
    void copyGeneralCompMethod(compositionGeneral *method);
    void deleteGeneralCompMethod(int index);
    void deleteGeneralCompMethod(compositionGeneral *method);

    // Run settings of the starter file
    void set_use_softbounds(int flag) { useSoftBounds = (flag != 0); model_changes::note(); }
    void set_use_softbounds(bool flag) { useSoftBounds = flag; model_changes::note(); }
    bool get_use_softbounds() const { return useSoftBounds; }
    void set_prior_likelihood(int flag) { priorLikelihood = (flag == 1); model_changes::note(); }
    void set_prior_likelihood(bool flag) { priorLikelihood = flag; model_changes::note(); }
    bool get_prior_likelihood() const { return priorLikelihood; }
    // From here to set_f_basis the setters store what they are given without a range check, and
    // they call note() even when the value is the same as before. Limits have to be applied by the
    // caller.
    void set_last_estim_phase(int phase) { lastEstimPhase = phase; model_changes::note(); }
    int get_last_estim_phase() const { return lastEstimPhase; }
    void set_mc_burn(int interval) { mcBurn = interval; model_changes::note(); }
    int mc_burn() const { return mcBurn; }
    void set_mc_thin(int interval) { mcThin = interval; model_changes::note(); }
    int mc_thin() const { return mcThin; }
    void set_jitter_param(double value) { jitter = value; model_changes::note(); }
    double jitter_param() const { return jitter; }
    void set_bio_sd_min_year(int year) { bioSdMinYear = year; model_changes::note(); }
    int bio_sd_min_year() const { return bioSdMinYear; }
    void set_bio_sd_max_year(int year) { bioSdMaxYear = year; model_changes::note(); }
    int bio_sd_max_year() const { return bioSdMaxYear; }
    void set_convergence_criteria(double value) { convergence = value; model_changes::note(); }
    double get_convergence_criteria() const { return convergence; }
    void set_retrospect_year(int year) { retrospectYear = year; model_changes::note(); }
    int get_retrospect_year() const { return retrospectYear; }
    void set_biomass_min_age(int age) { biomassMinAge = age; model_changes::note(); }
    int get_biomass_min_age() const { return biomassMinAge; }
    void set_depletion_basis(int basis) { depletionBasis = basis; model_changes::note(); }
    int get_depletion_basis() const { return depletionBasis; }
    void set_depletion_denom(double value) { depletionDenom = value; model_changes::note(); }
    double get_depletion_denom() const { return depletionDenom; }
    void set_spr_basis(int basis) { sprBasis = basis; model_changes::note(); }
    int get_spr_basis() const { return sprBasis; }
    void set_f_units(int units) { fUnits = units; model_changes::note(); }
    int get_f_units() const { return fUnits; }
    void set_f_min_age(int age) { fMinAge = age; model_changes::note(); }
    int get_f_min_age() const { return fMinAge; }
    void set_f_max_age(int age) { fMaxAge = age; model_changes::note(); }
    int get_f_max_age() const { return fMaxAge; }
    void set_f_basis(int basis) { fBasis = basis; model_changes::note(); }
    int get_f_basis() const { return fBasis; }
    void setALKTol(float value);
    float getALKTol() const { return alkTol; }
    // Stored without a call to note(), unlike the run settings above.
    void set_run_number(int num) { runNumber = num; }
    int get_run_number() const { return runNumber; }

    // Additional sd-report years
    void set_num_std_years(int num);
    int get_num_std_years() const;
    void set_std_years_text(QString text);
    void set_std_year(int index, QString year);
    QString get_std_year(int index) const;
    QStringList get_std_years() const;
    QString get_std_years_text() const;
    tablemodel *getStdYearsModel() const { return stdYears; }

    // Mean body weight
    void setUseMeanBwt(int flag) { useMeanBwt = (flag == 1); }
    bool getUseMeanBwt() const { return useMeanBwt; }
    void set_mean_body_wt_obs_count(int count);
    int mean_body_wt_count() const;
    tablemodel *getMeanBwtModel() const { return meanBwtObs; }
    void set_mean_body_wt_df(int df) { meanBwtDf = df; }
    int mean_body_wt_df() const { return meanBwtDf; }
    void setMeanBwtObs(int index, QStringList data);
    QStringList getMeanBwtObs(int index) const;

    // Catch multiplier
    void setCatchMult(QStringList data);
    QStringList getCatchMult() const;
    parametermodel *getCatchMultParam() const { return catchMult; }

    // Compositions
    void setUseLengthComp(int flag) { useLengthComp = (flag == 1); }
    bool getUseLengthComp() const { return useLengthComp; }
    void setUseMeanSAA(int flag) { useMeanSAA = (flag == 1); }
    bool getUseMeanSAA() const { return useMeanSAA; }
    void setDoMorphComp(bool flag) { doMorphComp = flag; model_changes::note(); }
    bool getDoMorphComp() const { return doMorphComp; }
    void set_length_composition(compositionLength *comp);
    compositionLength *get_length_composition() const { return lengthComp; }
    void set_age_composition(compositionAge *comp);
    compositionAge *get_age_composition() const { return ageComp; }
    // Never null: a null argument puts an empty composition in its place.
    void set_morph_composition(compositionMorph *comp);
    compositionMorph *get_morph_composition() const { return morphComp; }

    // Environmental variables
    void setNumEnvironVars(int num);
    int getNumEnvironVars() const;
    void setNumEnvironVarObs(int num);
    int getNumEnvironVarObs() const;
    void setEnvironVarObs(int index, QStringList data);
    void addEnvironVarObs(QStringList data);
    QStringList get_environ_var_obs(int index) const;
    tablemodel *getEnvVariables() const;

    // Tags
    void set_do_tags(bool flag) { doTags = flag; model_changes::note(); }
    bool get_do_tags() const { return doTags; }
    void set_num_tag_groups(int num);
    int get_num_tag_groups() const;
    void set_tag_latency(int period);
    int get_tag_latency() const;
    void set_tag_max_periods(int periods);
    int get_tag_max_periods() const;
    void set_tag_observation(int index, QStringList data);
    QStringList get_tag_observation(int index) const;
    tablemodel *get_tag_observations() const;

    // Tag loss
    void setTagLoss(int flag);
    int getTagLoss() const { return tagLoss; }
    void setTagLossParameter(QString text);
    void setTagLossParameter(longParameter *lp);
    longParameter *getTagLossParameter() const { return tagLossParam; }

    // Block patterns
    void setNumBlockPatterns(int num);
    // Answers from a counter of its own and not from the length of blockPatterns, so code that
    // changes the list has to keep the counter in step.
    int getNumBlockPatterns() const { return numBlockPatterns; }
    void addBlockPattern(BlockPattern *bp);
    void setBlockPattern(int index, BlockPattern *bp);
    BlockPattern *getBlockPattern(int index) const;

    // Input variance and lambdas
    void setInputValueVariance(int flag) { inputValueVariance = flag; }
    int getInputValueVariance() const { return inputValueVariance; }
    void setLambdaMaxPhase(int phase) { lambdaSettings.setMaxPhase(phase); model_changes::note(); }
    int getLambdaMaxPhase() const { return lambdaSettings.getMaxPhase(); }
    void setLambdaSdOffset(int sd) { lambdaSettings.setSdOffset(sd); model_changes::note(); }
    int getLambdaSdOffset() const { return lambdaSettings.getSdOffset(); }
    // Passes the number on without a call to note(), in contrast to the maximum phase and the sd
    // offset.
    void setLambdaNumChanges(int num) { lambdaSettings.setNumChanges(num); }
    int getLambdaNumChanges() const;

    // Additional sd reporting
    void setAddVariance(int flag);
    // One source of truth: the sd-reporting object the readers and writers use.
    int getAddVariance() const { return getAddSdReprtActive(); }
    sd_reporting *getAddSdReporting() const { return sdReporting; }
    int getAddSdReprtActive() const;
    QStringList getAddSdReprtSetup() const;
    QStringList getAddSdReprtSelex() const;
    QStringList getAddSdReprtGrwth() const;
    QStringList getAddSdReprtAtAge() const;
    QString getAddVarSetupToText() const;
    void setAddVarSetupFromText(QString text);
    // This and the accessors below name the positions 0 to 8 of addVarSetup. The numbers must stay
    // in the order of the setup text, because setAddVarSetupFromText fills the same positions.
    // Positions 3, 5 and 8 hold bin counts.
    void setAddVarSetupFleet(int value) { setAddVarSetup(0, value); }
    int getAddVarSetupFleet() const { return addVarSetupValue(0); }
    void setAddVarSetupLenAge(int value) { setAddVarSetup(1, value); }
    int getAddVarSetupLenAge() const { return addVarSetupValue(1); }
    void setAddVarSetupYear(int value) { setAddVarSetup(2, value); }
    int getAddVarSetupYear() const { return addVarSetupValue(2); }
    void setAddVarSetupNSlxBins(int num);
    int getAddVarSetupNSlxBins() const { return addVarSetupValue(3); }
    void setAddVarSetupGPatt(int value) { setAddVarSetup(4, value); }
    int getAddVarSetupGPatt() const { return addVarSetupValue(4); }
    void setAddVarSetupNGAges(int num);
    int getAddVarSetupNGAges() const { return addVarSetupValue(5); }
    void setAddVarSetupArNaa(int value) { setAddVarSetup(6, value); }
    int getAddVarSetupArNaa() const { return addVarSetupValue(6); }
    void setAddVarSetupYrNaa(int value) { setAddVarSetup(7, value); }
    int getAddVarSetupYrNaa() const { return addVarSetupValue(7); }
    void setAddVarSetupNaaBins(int num);
    int getAddVarSetupNaaBins() const { return addVarSetupValue(8); }
    // index is a position in the bin list, counted separately for each of the three lists, and has
    // nothing to do with the setup positions above.
    void setAddVarSelexBins(int index, float value) { setBin(addVarSelexBins, index, value); }
    float getAddVarSelexBins(int index) const { return bin(addVarSelexBins, index); }
    void setAddVarGrwthBins(int index, float value) { setBin(addVarGrwthBins, index, value); }
    float getAddVarGrwthBins(int index) const { return bin(addVarGrwthBins, index); }
    void setAddVarNumAaBins(int index, float value) { setBin(addVarNumAaBins, index, value); }
    float getAddVarNumAaBins(int index) const { return bin(addVarNumAaBins, index); }

    // Custom flags and selectivity priors
    void setCustomEnviroLink(int value) { customEnviroLink = value; }
    int getCustomEnviroLink() const { return customEnviroLink; }
    void setCustomBlockSetup(int value) { customBlockSetup = value; }
    int getCustomBlockSetup() const { return customBlockSetup; }
    void setCustomSelParmDevPhase(int value) { customSelParmDevPhase = value; }
    int getCustomSelParmDevPhase() const { return customSelParmDevPhase; }
    void setCustomSelParmDevAdjust(int value) { customSelParmDevAdjust = value; }
    int getCustomSelParmDevAdjust() const { return customSelParmDevAdjust; }
    void setReadSelectivityPriors(bool flag) { readSelectivityPriors = flag; }
    bool getReadSelectivityPriors() const { return readSelectivityPriors; }

private:
    // The destructor deletes what the raw pointers below hold, so a copy would free the same
    // objects twice.
    Q_DISABLE_COPY(qv_model)

    model_host *host() const;
    void fleetListChanged();
    QStringList followDeletedFleet(int position, const QString &name);
    void followDeletedFleetInSdReporting(int position, const QString &name, QStringList &cleared);
    Fleet *appendFleet(const QString &name);
    void resetCompositions();
    void resetFiledSettings();
    float monthsBefore(int seasn) const;

    void setAddVarSetup(int index, int value);
    int addVarSetupValue(int index) const;
    // Takes a bin list together with the setup position of its count, as the two have to agree: 3
    // goes with the selectivity bins, 5 with the growth bins and 8 with the numbers-at-age bins.
    void setBinCount(QList<float> &bins, int setupIndex, int num);
    // Static, because it works on the list it is given and on nothing else in the model; the three
    // bin lists can so share one pair of functions.
    static void setBin(QList<float> &bins, int index, float value);
    static float bin(const QList<float> &bins, int index);

    tablemodel *stdYears;
    tablemodel *meanBwtObs;
    // The number of titles sets the column count of meanBwtObs, six at present, so a title added
    // here widens the table too.
    QStringList meanBwtHeader;
    // The model owns these fleets and deletes them in its destructor. reset keeps one of them and
    // gives it the model's dimensions again.
    QList<Fleet *> fleets;
    population *pop;
    int numAreas;
    qv_forecast *forecast;
    bool readMonths;
    bool readSelectivityPriors;
    bool readWtAtAge;
    bool useSoftBounds;
    bool priorLikelihood;
    int lastEstimPhase;
    int mcBurn;
    int mcThin;
    double jitter;
    int bioSdMinYear;
    int bioSdMaxYear;
    double convergence;
    int retrospectYear;
    int biomassMinAge;
    int depletionBasis;
    double depletionDenom;
    int sprBasis;
    int fUnits;
    int fMinAge;
    int fMaxAge;
    int fBasis;
    // Held in single precision, unlike convergence, so a typed 0.0001 comes back slightly smaller;
    // compare it with a margin and not for equality.
    float alkTol;
    int startYear;
    int endYear;
    int totalYears;
    // This count and numSurveys are kept beside the fleet list. With its single fleet, reset makes
    // them 1 and 0.
    int numFisheries;
    int numSurveys;
    int numAges;
    int numGenders;
    int runNumber;
    bool useMeanBwt;
    int meanBwtDf;
    // A single row of seven columns. The columns are set once in the constructor, and reset
    // replaces the row alone.
    parametermodel *catchMult;
    bool useLengthComp;
    compositionLength *lengthComp;
    // Null until the constructor's call to reset. From then on it must hold an object, since
    // set_num_ages uses it without a check.
    compositionAge *ageComp;
    // Owned by the list: reset and the destructor delete the methods in it.
    QList<compositionGeneral *> generalComps;
    bool doMorphComp;
    compositionMorph *morphComp;
    bool useMeanSAA;
    // Created without a parent, as are tagObs and sdReporting, so the destructor has to delete all
    // three. The objects themselves stay in place over a reset, which changes their contents.
    environObservation *envObs;
    bool doTags;
    tagObservation *tagObs;
    QList<BlockPattern *> blockPatterns;
    int numBlockPatterns;
    sd_reporting *sdReporting;
    // Season number n is at position n - 1. The order is the order within the year, since the
    // month functions add up lengths from the front.
    QList<Season *> seasons;
    int tagLoss;
    longParameter *tagLossParam;
    int inputValueVariance;
    lambda_settings lambdaSettings;
    // Nine numbers in the order of the setup text. The inline accessors go through setAddVarSetup
    // and addVarSetupValue, so the positions are spelled out in one place.
    QList<int> addVarSetup;
    QList<float> addVarSelexBins;
    QList<float> addVarGrwthBins;
    QList<float> addVarNumAaBins;
    int customEnviroLink;
    int customBlockSetup;
    int customSelParmDevPhase;
    int customSelParmDevAdjust;
    int intOption;
};

#endif // QV_MODEL_H
