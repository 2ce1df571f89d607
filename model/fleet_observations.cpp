/*
 * Carries a fleet's calls to the objects that hold its observations, compositions, catchability
 * and selectivity. Composition options go straight into fields, while rows and bin counts pass
 * through the composition's table. Bin counts use the gender count held at that moment, so the
 * genders must be set first. Generalized compositions sit in a list of slots and are built when
 * first needed, using the bin count their slot has kept. The catchability setters store their
 * option and then have setQSetupRead decide whether the setup still counts as read.
 */
#include "fleet.h"

#include "fleet_composition.h"
#include "model_changes.h"
#include "parametermodel.h"
#include "q_ratio.h"
#include "qvobservation.h"
#include "selectivity.h"
#include "tablemodel.h"

namespace {

// Option values in and out as text: unreadable text stores 0, and the
// value comes back with up to 6 significant digits.
float valueOf(const QString &text)
{
    return text.toFloat();
}

QString textOf(float value)
{
    // Six digits hide the rounding of a float: 0.0001f comes back as "0.0001" and 1e-7f as
    // "1e-07".
    return QString::number(value, 'g', 6);
}

void setRows(fleet_composition *comp, int rows)
{
    comp->obsModel->setRowCount(rows);
}

}

// Mean body weight

void Fleet::setMbwtNumObs(int num)
{
    model_changes::note();
    mbwtObs->setNumObs(num);
}

int Fleet::getMbwtNumObs() const
{
    return mbwtObs->getNumObs();
}

void Fleet::addMbwtObservation(QStringList data)
{
    // The current count is the index just past the last row, so the data goes in as a new one.
    mbwtObs->setObservation(mbwtObs->getNumObs(), data);
}

void Fleet::setMbwtObservation(int index, QStringList data)
{
    // A negative index is dropped here and never reaches the observation object.
    if (index >= 0)
        mbwtObs->setObservation(index, data);
}

QStringList Fleet::getMbwtObservation(int index) const
{
    return mbwtObs->getObservation(index);
}

tablemodel *Fleet::getMbwtModel() const
{
    return mbwtObs->getTable();
}

// Mean size at age

void Fleet::setSaaNumBins(int num)
{
    model_changes::note();
    // The gender count is taken now; a later setNumGenders only stores its number, so the bins
    // must be set again for it to affect this table.
    saaObs->setNumBins(num, numGenders);
}

void Fleet::setSaaNumObs(int num)
{
    model_changes::note();
    saaObs->setNumObs(num);
}

int Fleet::getSaaNumObs() const
{
    return saaObs->getNumObs();
}

void Fleet::addSaaObservation(QStringList data)
{
    saaObs->addObservation(data);
}

void Fleet::addSaaObservation(table_row data)
{
    saaObs->addObservation(std::move(data));
}

void Fleet::setSaaObservation(int index, QStringList data)
{
    if (index >= 0)
        saaObs->setObservation(index, data);
}

QStringList Fleet::getSaaObservation(int index) const
{
    return saaObs->getObservation(index);
}

tablemodel *Fleet::getSaaModel() const
{
    return saaObs->getTable();
}

// Tag recaptures

void Fleet::setRecapNumEvents(int num)
{
    model_changes::note();
    recapObs->setNumObs(num);
}

int Fleet::getRecapNumEvents() const
{
    return recapObs->getNumObs();
}

void Fleet::addRecapObservation(QStringList data)
{
    recapObs->addObservation(data);
}

void Fleet::setRecapObservation(int index, QStringList data)
{
    if (index >= 0)
        recapObs->setObservation(index, data);
}

QStringList Fleet::getRecapObservation(int index) const
{
    return recapObs->getObservation(index);
}

tablemodel *Fleet::getRecapModel() const
{
    return recapObs->getTable();
}

// Length compositions

void Fleet::setLengthMinTailComp(QString value)
{
    lengthComp->minTailComp = valueOf(value);
    model_changes::note();
}

QString Fleet::getLengthMinTailComp() const { return textOf(lengthComp->minTailComp); }
void Fleet::setLengthAddToData(QString value)
{
    lengthComp->addToData = valueOf(value);
    model_changes::note();
}

QString Fleet::getLengthAddToData() const { return textOf(lengthComp->addToData); }
void Fleet::setLengthCombineGen(int value)
{
    lengthComp->combineGen = value;
    model_changes::note();
}

int Fleet::getLengthCombineGen() const { return lengthComp->combineGen; }
void Fleet::setLengthCompressBins(int value)
{
    lengthComp->compressBins = value;
    model_changes::note();
}

int Fleet::getLengthCompressBins() const { return lengthComp->compressBins; }
void Fleet::setLengthCompError(int value) { lengthComp->compError = value; model_changes::note(); }
int Fleet::getLengthCompError() const { return lengthComp->compError; }
void Fleet::setLengthCompErrorParm(int value)
{
    lengthComp->compErrorParm = value;
    model_changes::note();
}

int Fleet::getLengthCompErrorParm() const { return lengthComp->compErrorParm; }
void Fleet::setLengthNumBins(int num)
{
    // With 6 fixed columns and 10 bins, two genders give 26 columns and any other gender count
    // gives 16. Changing the genders afterwards leaves the table as it is until this is called
    // again.
    lengthComp->setNumberBins(num, numGenders);
    model_changes::note();
}

// This is the full width of a row, fixed columns included, and not the number of bins.
int Fleet::getLengthObsLength() const { return lengthComp->obsModel->columnCount(); }
void Fleet::setLengthNumObs(int num) { setRows(lengthComp, num); model_changes::note(); }
int Fleet::getLengthNumObs() const { return lengthComp->obsModel->rowCount(); }
void Fleet::addLengthObservation(QStringList data)
{
    // Converted once here, so both overloads append by the same path.
    addLengthObservation(table_row(data));
}

void Fleet::addLengthObservation(table_row data)
{
    // Writing at the row count makes setObservation grow the table by one row, which is how the
    // append works.
    lengthComp->setObservation(lengthComp->obsModel->rowCount(), std::move(data));
}

// No index check is needed: the composition ignores a negative row and grows the table for one
// past its end.
void Fleet::setLengthObservation(int index, QStringList data) { lengthComp->setObservation(index, data); }
QStringList Fleet::getLengthObservation(int index) const { return lengthComp->obsModel->getRowData(index); }
tablemodel *Fleet::getLengthModel() const { return lengthComp->obsModel; }

// Age compositions

void Fleet::setAgeMinTailComp(QString value)
{
    ageComp->minTailComp = valueOf(value);
    model_changes::note();
}

QString Fleet::getAgeMinTailComp() const { return textOf(ageComp->minTailComp); }
void Fleet::setAgeAddToData(QString value)
{
    ageComp->addToData = valueOf(value);
    model_changes::note();
}

QString Fleet::getAgeAddToData() const { return textOf(ageComp->addToData); }
void Fleet::setAgeCombineGen(int value) { ageComp->combineGen = value; model_changes::note(); }
int Fleet::getAgeCombineGen() const { return ageComp->combineGen; }
void Fleet::setAgeCompressBins(int value) { ageComp->compressBins = value; model_changes::note(); }
int Fleet::getAgeCompressBins() const { return ageComp->compressBins; }
void Fleet::setAgeCompError(int value) { ageComp->compError = value; model_changes::note(); }
int Fleet::getAgeCompError() const { return ageComp->compError; }
void Fleet::setAgeCompErrorParm(int value)
{
    ageComp->compErrorParm = value;
    model_changes::note();
}

int Fleet::getAgeCompErrorParm() const { return ageComp->compErrorParm; }
void Fleet::setAgeNumBins(int num)
{
    // Age rows have 9 fixed columns, so 12 bins with two genders give a width of 33.
    ageComp->setNumberBins(num, numGenders);
    model_changes::note();
}

int Fleet::getAgeObsLength() const { return ageComp->obsModel->columnCount(); }
void Fleet::setAgeNumObs(int num) { setRows(ageComp, num); model_changes::note(); }
int Fleet::getAgeNumObs() const { return ageComp->obsModel->rowCount(); }
void Fleet::addAgeObservation(QStringList data)
{
    addAgeObservation(table_row(data));
}

void Fleet::addAgeObservation(table_row data)
{
    // As for lengths, the row count serves as the index of the new last row.
    ageComp->setObservation(ageComp->obsModel->rowCount(), std::move(data));
}

void Fleet::setAgeObservation(int index, QStringList data) { ageComp->setObservation(index, data); }
QStringList Fleet::getAgeObservation(int index) const { return ageComp->obsModel->getRowData(index); }
tablemodel *Fleet::getAgeModel() const { return ageComp->obsModel; }

// Morph compositions

void Fleet::setMorphMinTailComp(QString value)
{
    morphComp->minTailComp = valueOf(value);
    model_changes::note();
}

QString Fleet::getMorphMinTailComp() const { return textOf(morphComp->minTailComp); }
void Fleet::setMorphAddToData(QString value) { morphComp->addToData = valueOf(value); }
QString Fleet::getMorphAddToData() const { return textOf(morphComp->addToData); }
void Fleet::setMorphCombineGen(int value) { morphComp->combineGen = value; }
int Fleet::getMorphCombineGen() const { return morphComp->combineGen; }
void Fleet::setMorphCompressBins(int value) { morphComp->compressBins = value; }
int Fleet::getMorphCompressBins() const { return morphComp->compressBins; }
void Fleet::setMorphCompError(int value) { morphComp->compError = value; }
int Fleet::getMorphCompError() const { return morphComp->compError; }
void Fleet::setMorphCompErrorParm(int value) { morphComp->compErrorParm = value; }
int Fleet::getMorphCompErrorParm() const { return morphComp->compErrorParm; }
// Morph columns are not doubled by gender: 4 morphs after the 5 fixed columns make 9.
void Fleet::setMorphNumMorphs(int num) { morphComp->setNumberMorphs(num); model_changes::note(); }
int Fleet::getMorphObsLength() const { return morphComp->obsModel->columnCount(); }
void Fleet::setMorphNumObs(int num) { setRows(morphComp, num); model_changes::note(); }
int Fleet::getMorphNumObs() const { return morphComp->obsModel->rowCount(); }
void Fleet::addMorphObservation(QStringList data)
{
    addMorphObservation(table_row(data));
}

void Fleet::addMorphObservation(table_row data)
{
    morphComp->setObservation(morphComp->obsModel->rowCount(), std::move(data));
}

void Fleet::setMorphObservation(int index, QStringList data) { morphComp->setObservation(index, data); }
QStringList Fleet::getMorphObservation(int index) const { return morphComp->obsModel->getRowData(index); }
tablemodel *Fleet::getMorphModel() const { return morphComp->obsModel; }

// Generalized size compositions

fleet_comp_general *Fleet::genComp(int index) const
{
    // Null has two meanings, an index outside the list or a composition not yet made. A caller
    // that must tell them apart checks the index itself.
    return (index >= 0 && index < genComps.count()) ? genComps.at(index).comp : nullptr;
}

// Const so that getters can use it, though it may build a composition; the list is mutable for
// this reason. Null here means just one thing, an index outside the list.
fleet_comp_general *Fleet::madeGenComp(int index) const
{
    if (index < 0 || index >= genComps.count())
        return nullptr;
    // A reference, so that the new pointer lands in the list itself and later calls find it. It
    // stays valid because nothing is added to or removed from the list before the return.
    gen_slot &slot = genComps[index];
    if (slot.comp == nullptr) {
        // The fleet becomes the QObject parent, which has to be a non-const pointer, hence the
        // cast.
        slot.comp = new fleet_comp_general(const_cast<Fleet *>(this));
        // Applies the bin count stored while there was no table, together with the present number
        // of genders.
        slot.comp->setNumberBins(slot.bins, numGenders);
    }
    return slot.comp;
}

// A composition not yet made answers what a new one would.
const fleet_comp_general &Fleet::genSettings(int index) const
{
    // One instance shared by all fleets and built on the first call. It must stay unchanged, since
    // its defaults answer for every unmade method; its table has just the 7 fixed columns.
    static const fleet_comp_general unmade;
    const fleet_comp_general *comp = genComp(index);
    return comp ? *comp : unmade;
}

void Fleet::setGenModelTotal(int num)
{
    model_changes::note();
    // New slots hold no composition, so raising the total costs no tables.
    while (genComps.count() < num)
        genComps.append(gen_slot());
    // The floor of 0 ends the loop at an empty list when the total is negative; without it
    // takeLast would run on an empty list. Deleting the null of an unmade slot does nothing.
    while (genComps.count() > qMax(0, num))
        delete genComps.takeLast().comp;
}

void Fleet::deleteGenModel(int index)
{
    if (index < 0 || index >= genComps.count())
        return;
    // The slot leaves the list and its composition is freed, table included, so a pointer got
    // earlier from getGenModel for this method no longer holds.
    delete genComps.takeAt(index).comp;
    // The later methods move up one place. Their rows name the method by its
    // number, as the data file writes them, so the rows follow (a method
    // whose table was never made has no rows).
    for (int i = index; i < genComps.count(); ++i) {
        if (!genComps.at(i).comp)
            continue;
        // Method numbers start at 1 and stand in column 0. Deleting index 0 of three methods moves
        // the other two to places 0 and 1, and their rows change from "2" and "3" to "1" and "2".
        tablemodel *rows = genComps.at(i).comp->obsModel;
        for (int r = 0; r < rows->rowCount(); ++r)
            rows->setData(rows->index(r, 0), QString::number(i + 1));
    }
}

void Fleet::setGenMinTailComp(int index, QString value)
{
    // Setting an option counts as first use and builds the table, because an unmade slot has room
    // for nothing but a bin count.
    if (fleet_comp_general *comp = madeGenComp(index))
        comp->minTailComp = valueOf(value);
}

QString Fleet::getGenMinTailComp(int index) const
{
    // Checked here because genSettings answers with defaults for a bad index too, which would give
    // "0" in place of empty text.
    if (index < 0 || index >= genComps.count())
        return QString();
    return textOf(genSettings(index).minTailComp);
}

void Fleet::setGenAddToData(int index, QString value)
{
    if (fleet_comp_general *comp = madeGenComp(index))
        comp->addToData = valueOf(value);
}

QString Fleet::getGenAddToData(int index) const
{
    // Without this check an index outside the list would read "0.0001", the default of a new
    // composition.
    if (index < 0 || index >= genComps.count())
        return QString();
    return textOf(genSettings(index).addToData);
}

void Fleet::setGenCombineGen(int index, int value)
{
    if (fleet_comp_general *comp = madeGenComp(index))
        comp->combineGen = value;
}

int Fleet::getGenCombineGen(int index) const
{
    // No index check is needed: for a bad index genSettings gives the defaults, and this option's
    // default is 0. The three integer getters below rely on the same thing.
    return genSettings(index).combineGen;
}

void Fleet::setGenCompressBins(int index, int value)
{
    if (fleet_comp_general *comp = madeGenComp(index))
        comp->compressBins = value;
}

int Fleet::getGenCompressBins(int index) const
{
    return genSettings(index).compressBins;
}

void Fleet::setGenCompError(int index, int value)
{
    if (fleet_comp_general *comp = madeGenComp(index))
        comp->compError = value;
}

int Fleet::getGenCompError(int index) const
{
    return genSettings(index).compError;
}

void Fleet::setGenCompErrorParm(int index, int value)
{
    if (fleet_comp_general *comp = madeGenComp(index))
        comp->compErrorParm = value;
}

int Fleet::getGenCompErrorParm(int index) const
{
    return genSettings(index).compErrorParm;
}

void Fleet::setGenNumBins(int index, int num)
{
    model_changes::note();
    if (index < 0 || index >= genComps.count())
        return;
    // Kept in the slot even when a table exists, so the count is there whenever madeGenComp needs
    // it.
    genComps[index].bins = num;
    // Uses genComp, not madeGenComp: an existing table is resized, but setting the bins alone
    // builds none.
    if (fleet_comp_general *comp = genComp(index))
        comp->setNumberBins(num, numGenders);
}

int Fleet::getGenObsLength(int index) const
{
    // A bad index must answer 0; further down it would pass for an unmade method.
    if (index < 0 || index >= genComps.count())
        return 0;
    if (const fleet_comp_general *comp = genComp(index))
        return comp->obsModel->columnCount();
    // Asking makes no table: the width a new one would have (setGenderBins).
    const int bins = qMax(0, genComps.at(index).bins);
    // For 5 bins this gives 7 + 10 = 17 with two genders and 7 + 5 = 12 otherwise. It must follow
    // setGenderBins, or the width would change once the table is made.
    return genSettings(index).obsModel->columnCount() + (numGenders == 2 ? 2 * bins : bins);
}

void Fleet::setGenNumObs(int index, int num)
{
    model_changes::note();
    // Even a count of 0 makes the table when the index is valid.
    if (fleet_comp_general *comp = madeGenComp(index))
        comp->obsModel->setRowCount(num);
}

int Fleet::getGenNumObs(int index) const
{
    // An unmade composition has no rows, so counting them need not build one.
    const fleet_comp_general *comp = genComp(index);
    return comp ? comp->obsModel->rowCount() : 0;
}

void Fleet::addGenObservation(int index, QStringList data)
{
    addGenObservation(index, table_row(data));
}

void Fleet::addGenObservation(int index, table_row data)
{
    // For a bad index the row is dropped without notice.
    if (fleet_comp_general *comp = madeGenComp(index))
        comp->setObservation(comp->obsModel->rowCount(), std::move(data));
}

void Fleet::setGenObservation(int index, int row, QStringList data)
{
    if (fleet_comp_general *comp = madeGenComp(index))
        comp->setObservation(row, data);
}

QStringList Fleet::getGenObservation(int index, int row) const
{
    // Unlike the row count, reading a row builds the table, even if the method holds no rows.
    const fleet_comp_general *comp = madeGenComp(index);
    return comp ? comp->obsModel->getRowData(row) : QStringList();
}

tablemodel *Fleet::getGenModel(int index) const
{
    // The composition owns this table, so the pointer lasts until the method is deleted or the
    // total is cut below it.
    const fleet_comp_general *comp = madeGenComp(index);
    return comp ? comp->obsModel : nullptr;
}

// Lambdas

void Fleet::resetLambdas()
{
    lambdaModel->setRowCount(0);
}

void Fleet::setNumLambdas(int num)
{
    model_changes::note();
    lambdaModel->setRowCount(num);
}

int Fleet::getNumLambdas() const
{
    return lambdaModel->rowCount();
}

void Fleet::appendLambda(QStringList values)
{
    appendLambda(std::move(values), false);
}

void Fleet::appendLambda(QStringList values, bool negativeFleet)
{
    // Taken before the write, which adds a row and so changes the count; the sign below needs the
    // same index.
    const int row = lambdaModel->rowCount();
    lambdaModel->setRowData(row, values);
    // The row goes in first so that the list of signs can grow with the table. An index still
    // beyond that list is skipped, and lambdaFleetNegative then answers false for it.
    if (row < lambdaNegative.size())
        lambdaNegative[row] = negativeFleet;
}

bool Fleet::lambdaFleetNegative(int row) const
{
    // A row outside the list reads as not negative.
    return lambdaNegative.value(row, false);
}

QStringList Fleet::getLambda(int row) const
{
    return lambdaModel->getRowData(row);
}

// Catchability

parametermodel *Fleet::getQSetup() const
{
    return q->getSetupModel();
}

parametermodel *Fleet::getQParams() const
{
    return q->getParamModel();
}

// Only `true` sets the flag; clearing it keeps it while the setup still
// asks for lines or the fleet has abundance rows.
void Fleet::setQSetupRead(bool flag)
{
    // An unchanged flag returns before setupParams runs. Use qSetupChanged when the parameter
    // lines must be brought up to date regardless of the flag.
    if (flag == qSetupRead)
        return;
    if (flag) {
        qSetupRead = true;
    } else {
        // With all five options at 0 and 3 abundance rows, a request to clear leaves the flag
        // true; with no rows it becomes false. A negative type or offset does not hold the flag by
        // itself.
        qSetupRead = q->do_power() != 0 || q->do_env_link() != 0 || q->do_extra_sd() != 0
                     || q->type() > 0 || q->offset() > 0 || abundModel->rowCount() > 0;
    }
    // Runs after the flag is settled, and also when a request to clear left it true.
    q->setupParams(abundErrType);
}

void Fleet::qSetupChanged()
{
    model_changes::note();
    // Leaves the read flag alone and passes on the abundance error type currently set.
    q->setupParams(abundErrType);
}

void Fleet::set_q_do_power(int value)
{
    // The option must be stored first, because setQSetupRead reads it back from the same object.
    // Passing false asks for a fresh decision and does not force the flag off; the other
    // catchability setters work the same way.
    q->set_do_power(value);
    setQSetupRead(false);
}

void Fleet::set_q_do_env_lnk(int value)
{
    q->set_do_env_link(value);
    setQSetupRead(false);
}

void Fleet::set_q_do_extra_sd(int value)
{
    q->set_do_extra_sd(value);
    setQSetupRead(false);
}

void Fleet::set_q_type(int value)
{
    q->setType(value);
    setQSetupRead(false);
}

void Fleet::set_q_offset(float value)
{
    q->set_offset(value);
    setQSetupRead(false);
}

int Fleet::q_do_power() const
{
    return q->do_power();
}

int Fleet::q_do_env_lnk() const
{
    return q->do_env_link();
}

int Fleet::q_do_extra_sd() const
{
    return q->do_extra_sd();
}

int Fleet::q_type() const
{
    return q->type();
}

int Fleet::q_offset() const
{
    // Any fraction is cut toward zero, so an offset of 1.7 would read as 1.
    return int(q->offset());
}

// Selectivity

void Fleet::set_size_selex_pattern(int pattern) { sizeSelex->setPattern(pattern); }
int Fleet::size_selex_pattern() const { return sizeSelex->getPattern(); }
void Fleet::set_age_selex_pattern(int pattern) { ageSelex->setPattern(pattern); }
int Fleet::age_selex_pattern() const { return ageSelex->getPattern(); }
void Fleet::set_size_selex_discard(int value) { sizeSelex->setDiscard(value); }
int Fleet::size_selex_discard() const { return sizeSelex->getDiscard(); }
// The age selectivity keeps this setting in its discard option.
void Fleet::set_age_selex_gt_lt(int value) { ageSelex->setDiscard(value); }
// Must read the same option that set_age_selex_gt_lt writes, or the setting would not come back.
int Fleet::age_selex_gt_lt() const { return ageSelex->getDiscard(); }
void Fleet::set_size_selex_male(bool flag) { sizeSelex->setMale(flag ? 1 : 0); }
// Any value other than 0 reads as true, so a male option above 1 looks the same as 1 here, and
// writing the flag back stores 1.
bool Fleet::size_selex_male() const { return sizeSelex->getMale() != 0; }
void Fleet::set_age_selex_male(bool flag) { ageSelex->setMale(flag ? 1 : 0); }
// As for size, the answer tells whether the option is set, not which value it has.
bool Fleet::age_selex_male() const { return ageSelex->getMale() != 0; }
void Fleet::set_size_selex_special(int value) { sizeSelex->setSpecial(value); }
int Fleet::size_selex_special() const { return sizeSelex->getSpecial(); }
void Fleet::set_age_selex_special(int value) { ageSelex->setSpecial(value); }
int Fleet::age_selex_special() const { return ageSelex->getSpecial(); }
parametermodel *Fleet::getSizeSelexModel() const { return sizeSelex->getParameterModel(); }
parametermodel *Fleet::getAgeSelexModel() const { return ageSelex->getParameterModel(); }
