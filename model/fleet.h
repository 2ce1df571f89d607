#ifndef FLEET_H
#define FLEET_H

#include "model_changes.h"
#include "table_row.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class qv_model;
class tablemodel;
class parametermodel;
class fleet_composition;
class fleet_comp_length;
class fleet_comp_age;
class fleet_comp_morph;
class fleet_comp_general;
class qvObservation;
class selectivity;
class q_ratio;
class year_month_value;

// One fishing fleet or survey of the model: its identity, the dimensions
// that shape its tables, its observations and every per-fleet setting.
// The Fleets page connects to the slots by their signatures, so their
// names and argument types must not change.
class Fleet : public QObject
{
    Q_OBJECT

public:
    enum FleetType {
        Fishing = 1,   // catch is observed
        Bycatch = 2,   // catch is not observed
        Survey = 3,
        Ignored = 4
    };
    Q_ENUM(FleetType)

    explicit Fleet(qv_model *model);
    ~Fleet() override;

    void reset();
    // Makes this fleet a deep copy of the source (named "<name>_Copy",
    // active); returns this fleet.
    Fleet *copy(const Fleet &source);

    // Catch, abundance and discard rows hold five entries in every file
    // layout: year, season (catch) or month, fleet, value, error. The fleet
    // entry is the fleet's number, negative for an observation kept but left
    // out of the fit (the writers renumber it and keep only its sign).
    enum TimedColumn { YearColumn = 0, TimeColumn, FleetColumn, ValueColumn, ErrorColumn,
                       TimedColumns };
    QStringList timedRow(const QString &year, const QString &time, const QString &value,
                         const QString &error, bool excluded = false) const;

    // A lambda row holds no fleet entry: the table it is in gives the fleet.
    // A row whose file named its fleet by a negative number keeps that sign
    // here, beside the table, for the writers.
    void appendLambda(QStringList values, bool negativeFleet);
    bool lambdaFleetNegative(int row) const;

public slots:
    // Identity and catch settings
    void setName(QString fname);
    QString getName() const;
    // The rows of the fleet's observation tables name it by this number (a
    // row excluded from the fit by its negative): they follow every change.
    void setNumber(int num);
    int getNumber() const { return number; }
    void setActive(bool flag) { active = flag; model_changes::note(); }
    bool getActive() const { return active; }
    bool isActive() const { return active; }
    void setTypeInt(int ftype) { type = ftype; }
    int getTypeInt() const { return type; }
    void setType(Fleet::FleetType ftype) { type = ftype; model_changes::note(); }
    Fleet::FleetType getType() const { return FleetType(type); }
    void setArea(int ar) { area = ar; model_changes::note(); }
    int getArea() const { return area; }
    void setSeasTiming(double timing) { seasTiming = float(timing); model_changes::note(); }
    float getSeasTiming() const { return seasTiming; }

    void setStartYear(int year) { startYear = year; }
    int getStartYear() const { return startYear; }
    void setTotalYears(int years) { totalYears = years; }
    int getTotalYears() const { return totalYears; }
    void setNumSeasons(int seasons) { numSeasons = seasons; }
    int getNumSeasons() const { return numSeasons; }
    void setNumGenders(int genders) { numGenders = genders; }
    int getNumGenders() const { return numGenders; }
    // The model's number of ages, for the age-based selectivity patterns.
    void setNumAges(int ages);

    void setCatchUnits(int units) { catchUnits = units; model_changes::note(); }
    int getCatchUnits() const { return catchUnits; }
    void set_catch_equil(double value) { catchEquil = value; }
    double catch_equil() const { return catchEquil; }
    void set_catch_se(double se) { catchSE = se; }
    double catch_se() const { return catchSE; }
    void set_equ_catch_se(double se) { equCatchSE = se; }
    double equ_catch_se() const { return equCatchSE; }
    void setCatchMultiplier(int value) { catchMult = value > 0 ? 1 : 0; model_changes::note(); }
    void setCatchMultiplier(bool flag) { catchMult = flag ? 1 : 0; model_changes::note(); }
    int getCatchMultiplier() const { return catchMult; }
    float get_max_catch() const { return maxCatch; }
    void set_max_catch(float value) { maxCatch = value; }

    // Catch table
    void setNumCatchObs(int rows);
    int getNumCatchObs() const;
    void setCatchObservation(int index, QStringList data);
    void addCatchObservation(QStringList data);
    QStringList getCatchObservation(int index) const;
    tablemodel *getCatchModel() const { return catchModel; }
    // Rows of the layout above, from numbers (reals with 6 significant digits).
    void add_catch_per_season(int yr, int season, double value, double se);
    void set_catch_per_season(int index, int yr, int season, double value, double se);

    // Abundance table
    void setAbundUnits(int units) { abundUnits = units; model_changes::note(); }
    int getAbundUnits() const { return abundUnits; }
    void setAbundErrType(int errType) { abundErrType = errType; model_changes::note(); }
    int getAbundErrType() const { return abundErrType; }
    void setNumAbundObs(int rows);
    int getAbundanceCount() const;
    void setAbundanceObs(int index, QStringList data);
    void addAbundanceObs(QStringList data);
    QStringList getAbundanceObs(int row) const;
    tablemodel *getAbundanceModel() const { return abundModel; }
    int abundance_count() const;
    int getYearMonthRow(tablemodel *tm, QString year, QString month);
    // Replaces the row of that year and month, or adds one.
    void setAbundMonth(int year, float month, float obs, float err, bool excluded = false);
    void addAbundByMonth(int year, float month, float obs, float err, bool excluded = false);
    float getAbundanceAmt(int year, float month) const;
    float getAbundanceErr(int year, float month) const;

    // Discard table
    void setDiscardUnits(int units) { discardUnits = units; model_changes::note(); }
    int getDiscardUnits() const { return discardUnits; }
    void setDiscardErrType(int errType) { discardErrType = errType; model_changes::note(); }
    int getDiscardErrType() const { return discardErrType; }
    void setNumDiscardObs(int rows);
    int getDiscardCount() const;
    void setDiscard(int i, QStringList data);
    void addDiscard(QStringList data);
    QStringList getDiscard(int row) const;
    tablemodel *getDiscardModel() const { return discardModel; }
    // Replaces the row of that year and month, or adds one.
    void setDiscardMonth(int year, float month, float obs, float err, bool excluded = false);
    float getDiscardObs(int year, float month);
    float getDiscardErr(int year, float month);

    // Mean body weight
    void setMbwtDF(int df) { mbwtDF = df; model_changes::note(); }
    int getMbwtDF() const { return mbwtDF; }
    void setMbwtNumObs(int num);
    int getMbwtNumObs() const;
    void addMbwtObservation(QStringList data);
    void setMbwtObservation(int index, QStringList data);
    QStringList getMbwtObservation(int index) const;
    tablemodel *getMbwtModel() const;

    // Mean size at age
    void setSaaNumBins(int num);
    void setSaaNumObs(int num);
    int getSaaNumObs() const;
    void addSaaObservation(QStringList data);
    void addSaaObservation(table_row data);
    void setSaaObservation(int index, QStringList data);
    QStringList getSaaObservation(int index) const;
    tablemodel *getSaaModel() const;

    // Tag recaptures
    void setRecapNumEvents(int num);
    int getRecapNumEvents() const;
    void addRecapObservation(QStringList data);
    void setRecapObservation(int index, QStringList data);
    QStringList getRecapObservation(int index) const;
    tablemodel *getRecapModel() const;

    // Length compositions
    void setLengthMinTailComp(QString value);
    QString getLengthMinTailComp() const;
    void setLengthAddToData(QString value);
    QString getLengthAddToData() const;
    void setLengthCombineGen(int value);
    int getLengthCombineGen() const;
    void setLengthCompressBins(int value);
    int getLengthCompressBins() const;
    void setLengthCompError(int value);
    int getLengthCompError() const;
    void setLengthCompErrorParm(int value);
    int getLengthCompErrorParm() const;
    void setLengthNumBins(int num);
    int getLengthObsLength() const;
    void setLengthNumObs(int num);
    int getLengthNumObs() const;
    void addLengthObservation(QStringList data);
    void addLengthObservation(table_row data);
    void setLengthObservation(int index, QStringList data);
    QStringList getLengthObservation(int index) const;
    tablemodel *getLengthModel() const;

    // Age compositions
    void setAgeMinTailComp(QString value);
    QString getAgeMinTailComp() const;
    void setAgeAddToData(QString value);
    QString getAgeAddToData() const;
    void setAgeCombineGen(int value);
    int getAgeCombineGen() const;
    void setAgeCompressBins(int value);
    int getAgeCompressBins() const;
    void setAgeCompError(int value);
    int getAgeCompError() const;
    void setAgeCompErrorParm(int value);
    int getAgeCompErrorParm() const;
    void setAgeNumBins(int num);
    int getAgeObsLength() const;
    void setAgeNumObs(int num);
    int getAgeNumObs() const;
    void addAgeObservation(QStringList data);
    void addAgeObservation(table_row data);
    void setAgeObservation(int index, QStringList data);
    QStringList getAgeObservation(int index) const;
    tablemodel *getAgeModel() const;

    // Morph compositions
    void setMorphMinTailComp(QString value);
    QString getMorphMinTailComp() const;
    void setMorphAddToData(QString value);
    QString getMorphAddToData() const;
    void setMorphCombineGen(int value);
    int getMorphCombineGen() const;
    void setMorphCompressBins(int value);
    int getMorphCompressBins() const;
    void setMorphCompError(int value);
    int getMorphCompError() const;
    void setMorphCompErrorParm(int value);
    int getMorphCompErrorParm() const;
    void setMorphNumMorphs(int num);
    int getMorphObsLength() const;
    void setMorphNumObs(int num);
    int getMorphNumObs() const;
    void addMorphObservation(QStringList data);
    void addMorphObservation(table_row data);
    void setMorphObservation(int index, QStringList data);
    QStringList getMorphObservation(int index) const;
    tablemodel *getMorphModel() const;

    // Generalized size compositions, one per method of the model; every
    // slot but the first three takes the method's index first. An index
    // outside the list does nothing and answers 0, "" or null. A method's
    // table is made on first use (a setter, a row, or the table asked for),
    // so that many fleets and methods without rows cost no tables; until
    // then the getters answer what a new table would.
    void setGenModelTotal(int num);
    int getGenModelTotal() const { return genComps.count(); }
    // Removes the composition of method `index`, so later methods keep theirs;
    // their rows take the methods' new numbers.
    void deleteGenModel(int index);
    void setGenMinTailComp(int index, QString value);
    QString getGenMinTailComp(int index) const;
    void setGenAddToData(int index, QString value);
    QString getGenAddToData(int index) const;
    void setGenCombineGen(int index, int value);
    int getGenCombineGen(int index) const;
    void setGenCompressBins(int index, int value);
    int getGenCompressBins(int index) const;
    void setGenCompError(int index, int value);
    int getGenCompError(int index) const;
    void setGenCompErrorParm(int index, int value);
    int getGenCompErrorParm(int index) const;
    void setGenNumBins(int index, int num);
    int getGenObsLength(int index) const;
    void setGenNumObs(int index, int num);
    int getGenNumObs(int index) const;
    void addGenObservation(int index, QStringList data);
    void addGenObservation(int index, table_row data);
    void setGenObservation(int index, int row, QStringList data);
    QStringList getGenObservation(int index, int row) const;
    tablemodel *getGenModel(int index) const;

    // Lambdas
    void resetLambdas();
    void setNumLambdas(int num);
    int getNumLambdas() const;
    void appendLambda(QStringList values);
    QStringList getLambda(int row) const;
    tablemodel *getLambdaModel() const { return lambdaModel; }

    // Variance adjustments
    void setAddToSurveyCV(float value) { addToSurveyCV = value; }
    float getAddToSurveyCV() const { return addToSurveyCV; }
    void setAddToDiscardSD(float value) { addToDiscardSD = value; }
    float getAddToDiscardSD() const { return addToDiscardSD; }
    void setAddToBodyWtCV(float value) { addToBodyWtCV = value; }
    float getAddToBodyWtCV() const { return addToBodyWtCV; }
    void setMultByLenCompN(float value) { multByLenCompN = value; }
    float getMultByLenCompN() const { return multByLenCompN; }
    void setMultByAgeCompN(float value) { multByAgeCompN = value; }
    float getMultByAgeCompN() const { return multByAgeCompN; }
    void setMultBySAA(float value) { multBySAA = value; }
    float getMultBySAA() const { return multBySAA; }

    // Catchability
    q_ratio *Q() const { return q.get(); }
    parametermodel *getQSetup() const;
    parametermodel *getQParams() const;
    void setQSetupRead(bool flag);
    void setQSetupRead() { setQSetupRead(false); }
    bool getQSetupRead() const { return qSetupRead; }
    void qSetupChanged();
    void set_q_do_power(int value);
    void set_q_do_power(bool flag) { set_q_do_power(flag ? 1 : 0); }
    void set_q_do_env_lnk(int value);
    void set_q_do_env_lnk(bool flag) { set_q_do_env_lnk(flag ? 1 : 0); }
    void set_q_do_extra_sd(int value);
    void set_q_do_extra_sd(bool flag) { set_q_do_extra_sd(flag ? 1 : 0); }
    void set_q_type(int value);
    void set_q_offset(float value);
    int q_do_power() const;
    int q_do_env_lnk() const;
    int q_do_extra_sd() const;
    int q_type() const;
    int q_offset() const;

    // Selectivity
    selectivity *getSizeSelectivity() const { return sizeSelex.get(); }
    selectivity *getAgeSelectivity() const { return ageSelex.get(); }
    void set_size_selex_pattern(int pattern);
    int size_selex_pattern() const;
    void set_age_selex_pattern(int pattern);
    int age_selex_pattern() const;
    void set_size_selex_discard(int value);
    int size_selex_discard() const;
    void set_age_selex_gt_lt(int value);
    int age_selex_gt_lt() const;
    void set_size_selex_male(bool flag);
    bool size_selex_male() const;
    void set_age_selex_male(bool flag);
    bool age_selex_male() const;
    void set_size_selex_special(int value);
    int size_selex_special() const;
    void set_age_selex_special(int value);
    int age_selex_special() const;
    parametermodel *getSizeSelexModel() const;
    parametermodel *getAgeSelexModel() const;

    // Allocation group
    void setAllocGroup(int group) { allocGroup = group; }
    int getAllocGroup() const { return allocGroup; }

    // Abundance values by year and month
    void set_abundance(int year, int season, float value);
    float abundance(int year, int month);
    void set_abundance_error(int year, int season, float value);
    float abundance_error(int year, int month);

private:
    Q_DISABLE_COPY(Fleet)

    // Method `index`'s composition: made only by madeGenComp.
    fleet_comp_general *genComp(int index) const;
    fleet_comp_general *madeGenComp(int index) const;
    // Its settings, made or not.
    const fleet_comp_general &genSettings(int index) const;
    static qv_model *owningModel(const Fleet &fleet);
    void copyCompSettings(fleet_composition *target, const fleet_composition *source);
    void numberRows();
    static QString lineTag(const QString &fleetName, int fleetNumber);
    void retagParameterLines(const QString &oldTag);
    void clearGenComps();

    std::unique_ptr<QString> name;
    bool active;
    int number;
    int type;
    int area;
    float seasTiming;
    int totalYears;
    int startYear;
    int numSeasons;
    int numGenders;
    int allocGroup;
    int catchUnits;
    double equCatchSE;
    double catchSE;
    int catchMult;
    float maxCatch;

    tablemodel *catchModel;
    tablemodel *abundModel;
    tablemodel *discardModel;

    fleet_comp_length *lengthComp;
    fleet_comp_age *ageComp;
    fleet_comp_morph *morphComp;
    // One slot per method: its composition (null until first used) and bins.
    struct gen_slot {
        fleet_comp_general *comp = nullptr;
        int bins = 0;
    };
    mutable QList<gen_slot> genComps;

    std::unique_ptr<qvObservation> mbwtObs;
    int mbwtDF;
    std::unique_ptr<qvObservation> saaObs;
    std::unique_ptr<qvObservation> recapObs;
    tablemodel *lambdaModel;
    QVector<bool> lambdaNegative;   // one per lambda row, kept in step by the table

    double catchEquil;
    int abundUnits;
    int abundErrType;
    int discardUnits;
    int discardErrType;

    std::unique_ptr<selectivity> sizeSelex;
    std::unique_ptr<selectivity> ageSelex;

    QList<year_month_value *> abundValues;
    QList<year_month_value *> abundErrors;

    bool qSetupRead;
    std::unique_ptr<q_ratio> q;

    float addToSurveyCV;
    float addToDiscardSD;
    float addToBodyWtCV;
    float multByLenCompN;
    float multByAgeCompN;
    float multBySAA;
};

// The overview names the fleet kind plainly.
using FleetType = Fleet::FleetType;

#endif // FLEET_H
