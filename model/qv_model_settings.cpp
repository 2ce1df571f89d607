/*
 * Holds the model's settings apart from the fleet list: sd-report years, body weights,
 * compositions, environmental and tag data, block patterns and additional sd reporting. Many
 * methods only pass a row or a count to a table or observation object. Two groups depend on order.
 * The tag-loss parameter exists only while its flag is 1, and the additional sd setup accepts
 * values only after setAddVariance(1) has filled its list. The setup list and its three bin lists
 * live beside the sdReporting object, from which the text and list getters read.
 */
#include "qv_model.h"

#include "blockpattern.h"
#include "compositionage.h"
#include "compositionlength.h"
#include "compositionmorph.h"
#include "longparameter.h"
#include "model_changes.h"
#include "parametermodel.h"
#include "qvobservation.h"
#include "sd_reporting.h"
#include "tablemodel.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The setup setters and addVarSetupValue work only while the list has exactly this length, and
// setAddVarSetupFromText fills the indexes 0 to 8.
const int addVarSetupSize = 9;

// Values of a line: any run of whitespace separates them, so tabs and the
// line end of a raw file line leave nothing behind.
QStringList splitValues(const QString &text)
{
    // Static, so the expression is built once and not again for each line read.
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    return text.split(whitespace, Qt::SkipEmptyParts);
}

}

void qv_model::setALKTol(float value)
{
    model_changes::note();
    // Keeps the tolerance between 0 and 0.1: 0.5 becomes 0.1 and -1 becomes 0. The order of the
    // arguments also turns a NaN into 0, because both comparisons fail.
    alkTol = std::max(0.0f, std::min(value, 0.1f));
}

// Additional sd-report years: one row, one column per year

void qv_model::set_num_std_years(int num)
{
    model_changes::note();
    stdYears->setColumnCount(num);
}

int qv_model::get_num_std_years() const
{
    return stdYears->columnCount();
}

void qv_model::set_std_years_text(QString text)
{
    const QStringList years = splitValues(text);
    // The column count is set before the row so that the table is exactly as wide as the list:
    // years left from a longer list disappear, and a blank text leaves no columns.
    stdYears->setColumnCount(years.count());
    stdYears->setRowData(0, years);
}

void qv_model::set_std_year(int index, QString year)
{
    if (index < 0)
        return;
    // The old values are read before the table is widened, so the rebuilt row below can tell real
    // years from new columns.
    const QStringList old = stdYears->getRowData(0);
    if (index >= stdYears->columnCount())
        stdYears->setColumnCount(index + 1);
    QStringList row;
    // Columns between the old end and the new year are filled with 0. Two years held and index 4
    // set gives the two old years, two zeros and the new year.
    for (int col = 0; col < stdYears->columnCount(); ++col)
        row.append(col < old.count() ? old.at(col) : QStringLiteral("0"));
    // This index is inside the row, because the table was widened to at least index + 1 columns
    // above.
    row[index] = year;
    stdYears->setRowData(0, row);
}

QString qv_model::get_std_year(int index) const
{
    if (index < 0 || index >= stdYears->columnCount())
        return QString();
    return stdYears->getRowData(0).at(index);
}

QStringList qv_model::get_std_years() const
{
    return stdYears->getRowData(0);
}

QString qv_model::get_std_years_text() const
{
    QString text;
    // Each year is preceded by a space, and an empty cell is written as 0, since a gap would
    // vanish on reading and move the later years one place forward.
    for (const QString &year : stdYears->getRowData(0))
        text.append(QStringLiteral(" %1").arg(year.isEmpty() ? QStringLiteral("0") : year));
    return text;
}

// Mean body weight

void qv_model::set_mean_body_wt_obs_count(int count)
{
    meanBwtObs->setRowCount(count);
}

int qv_model::mean_body_wt_count() const
{
    return meanBwtObs->rowCount();
}

void qv_model::setMeanBwtObs(int index, QStringList data)
{
    meanBwtObs->setRowData(index, data);
}

QStringList qv_model::getMeanBwtObs(int index) const
{
    return meanBwtObs->getRowData(index);
}

// Catch multiplier

void qv_model::setCatchMult(QStringList data)
{
    catchMult->setRowData(0, data);
}

QStringList qv_model::getCatchMult() const
{
    return catchMult->getRowData(0);
}

// Compositions. A replaced object is not deleted (a page may still show
// it) but stays a child of the model, so it goes with the model at last.

void qv_model::set_length_composition(compositionLength *comp)
{
    // A null is ignored, so a composition once set can be replaced but not removed.
    if (comp == nullptr || comp == lengthComp)
        return;
    comp->setParent(this);
    lengthComp = comp;
}

void qv_model::set_age_composition(compositionAge *comp)
{
    if (comp == nullptr || comp == ageComp)
        return;
    comp->setParent(this);
    ageComp = comp;
}

void qv_model::set_morph_composition(compositionMorph *comp)
{
    if (comp == morphComp && comp != nullptr)
        return;
    // Unlike the length and age setters, null here asks for a fresh composition, so morphComp is
    // not null after this call.
    if (comp == nullptr)
        comp = new compositionMorph(this);
    comp->setParent(this);
    morphComp = comp;
}

// Environmental variables

void qv_model::setNumEnvironVars(int num)
{
    model_changes::note();
    envObs->numVars = num;
}

int qv_model::getNumEnvironVars() const
{
    return envObs->numVars;
}

void qv_model::setNumEnvironVarObs(int num)
{
    model_changes::note();
    envObs->setNumObs(num);
}

int qv_model::getNumEnvironVarObs() const
{
    return envObs->getNumObs();
}

void qv_model::setEnvironVarObs(int index, QStringList data)
{
    if (index >= 0)
        envObs->setObservation(index, data);
}

void qv_model::addEnvironVarObs(QStringList data)
{
    // Writes at the index just past the last observation, which appends the row.
    envObs->setObservation(envObs->getNumObs(), data);
}

QStringList qv_model::get_environ_var_obs(int index) const
{
    return envObs->getObservation(index);
}

tablemodel *qv_model::getEnvVariables() const
{
    return envObs->getTable();
}

// Tags

void qv_model::set_num_tag_groups(int num)
{
    model_changes::note();
    tagObs->setNumObs(num);
    // No groups switches tagging off. A positive count does not switch it on; that flag has to be
    // set separately.
    if (num == 0)
        doTags = false;
}

int qv_model::get_num_tag_groups() const
{
    return tagObs->getNumObs();
}

void qv_model::set_tag_latency(int period)
{
    model_changes::note();
    tagObs->latency = period;
}

int qv_model::get_tag_latency() const
{
    return tagObs->latency;
}

void qv_model::set_tag_max_periods(int periods)
{
    model_changes::note();
    tagObs->maxPeriods = periods;
}

int qv_model::get_tag_max_periods() const
{
    return tagObs->maxPeriods;
}

void qv_model::set_tag_observation(int index, QStringList data)
{
    if (index >= 0)
        tagObs->setObservation(index, data);
}

QStringList qv_model::get_tag_observation(int index) const
{
    return tagObs->getObservation(index);
}

tablemodel *qv_model::get_tag_observations() const
{
    return tagObs->getTable();
}

// Tag loss

void qv_model::setTagLoss(int flag)
{
    tagLoss = flag;
    if (flag == 1) {
        // Setting the flag to 1 again keeps the parameter and its values. Only a missing one is
        // created.
        if (tagLossParam == nullptr)
            tagLossParam = new longParameter();
    } else {
        delete tagLossParam;
        // Cleared after the delete so that the text setter below sees there is no parameter, and a
        // later flag of 1 creates a new one.
        tagLossParam = nullptr;
    }
}

void qv_model::setTagLossParameter(QString text)
{
    // Text that arrives while the tag-loss flag is not 1 is dropped, so setTagLoss(1) has to come
    // first.
    if (tagLossParam != nullptr)
        tagLossParam->fromText(text);
}

void qv_model::setTagLossParameter(longParameter *lp)
{
    // The values travel as text, so the model keeps its own object and the caller keeps the one
    // passed in.
    if (lp != nullptr)
        setTagLossParameter(lp->toText());
}

// Block patterns

void qv_model::setNumBlockPatterns(int num)
{
    numBlockPatterns = std::max(0, num);
    // New patterns are added at the end and surplus ones are deleted from the end, so the patterns
    // that stay keep their indexes.
    while (blockPatterns.count() < numBlockPatterns)
        blockPatterns.append(new BlockPattern());
    while (blockPatterns.count() > numBlockPatterns)
        delete blockPatterns.takeLast();
}

void qv_model::addBlockPattern(BlockPattern *bp)
{
    // A pattern already in the list is not added again, because shortening the list would then
    // delete it twice.
    if (bp != nullptr && !blockPatterns.contains(bp))
        blockPatterns.append(bp);
}

void qv_model::setBlockPattern(int index, BlockPattern *bp)
{
    if (bp != nullptr && index >= 0 && index < blockPatterns.count())
        blockPatterns[index] = bp;
}

BlockPattern *qv_model::getBlockPattern(int index) const
{
    return (index >= 0 && index < blockPatterns.count()) ? blockPatterns.at(index) : nullptr;
}

// Lambdas: the number of changes is what the fleets hold.

int qv_model::getLambdaNumChanges() const
{
    int changes = 0;
    for (const Fleet *fleet : fleets)
        changes += fleet->getNumLambdas();
    return changes;
}

// Additional sd reporting

void qv_model::setAddVariance(int flag)
{
    sdReporting->setActive(flag);
    if (flag == 1) {
        // Only the missing places are filled with 0, so switching on a second time keeps the
        // values already set.
        while (addVarSetup.count() < addVarSetupSize)
            addVarSetup.append(0);
    } else {
        // With the list emptied, the setup setters do nothing and addVarSetupValue answers 0 until
        // the reporting is switched on again.
        addVarSetup.clear();
        addVarSelexBins.clear();
        addVarGrwthBins.clear();
        addVarNumAaBins.clear();
    }
}

int qv_model::getAddSdReprtActive() const
{
    return sdReporting->getActive() ? 1 : 0;
}

QStringList qv_model::getAddSdReprtSetup() const
{
    return sdReporting->getSetup();
}

QStringList qv_model::getAddSdReprtSelex() const
{
    return sdReporting->getSelexBins();
}

QStringList qv_model::getAddSdReprtGrwth() const
{
    return sdReporting->getGrowthBins();
}

QStringList qv_model::getAddSdReprtAtAge() const
{
    return sdReporting->getNumAtAgeBins();
}

QString qv_model::getAddVarSetupToText() const
{
    QString text;
    const QStringList setup = sdReporting->getSetup();
    // Always goes through nine places. value(i) gives an empty string past the end of a shorter
    // setup, so a short list does no harm here.
    for (int i = 0; i < addVarSetupSize; ++i)
        text.append(QStringLiteral(" %1").arg(setup.value(i)));
    return text;
}

void qv_model::setAddVarSetupFromText(QString text)
{
    const QStringList pieces = splitValues(text);
    // A missing or non-numeric piece becomes 0, so a text with just two numbers sets the first two
    // places and zeros the other seven.
    auto piece = [&pieces](int i) { return pieces.value(i).toInt(nullptr, 10); };
    // This must come before the setters below, which ignore their value until the setup list has
    // its nine places.
    setAddVariance(1);
    setAddVarSetupFleet(piece(0));
    setAddVarSetupLenAge(piece(1));
    setAddVarSetupYear(piece(2));
    setAddVarSetupNSlxBins(piece(3));
    setAddVarSetupGPatt(piece(4));
    setAddVarSetupNGAges(piece(5));
    setAddVarSetupArNaa(piece(6));
    setAddVarSetupYrNaa(piece(7));
    setAddVarSetupNaaBins(piece(8));
}

void qv_model::setAddVarSetupNSlxBins(int num)
{
    // The bin count sits at index 3 of the setup, so the list of bins and the stored count change
    // together. The growth and numbers-at-age counts sit at 5 and 8 in the same way.
    setBinCount(addVarSelexBins, 3, num);
}

void qv_model::setAddVarSetupNGAges(int num)
{
    setBinCount(addVarGrwthBins, 5, num);
}

void qv_model::setAddVarSetupNaaBins(int num)
{
    setBinCount(addVarNumAaBins, 8, num);
}

void qv_model::setAddVarSetup(int index, int value)
{
    // An inactive setup is an empty list and takes no value. The index has to be from 0 to 8.
    if (addVarSetup.count() == addVarSetupSize)
        addVarSetup[index] = value;
}

int qv_model::addVarSetupValue(int index) const
{
    return addVarSetup.count() == addVarSetupSize ? addVarSetup.at(index) : 0;
}

// Setting a count discards the old bin values, even when the count is the same as before. The bins
// therefore have to be filled after the count is set.
void qv_model::setBinCount(QList<float> &bins, int setupIndex, int num)
{
    bins.clear();
    for (int i = 0; i < num; ++i)
        bins.append(0.0f);
    setAddVarSetup(setupIndex, num);
}

void qv_model::setBin(QList<float> &bins, int index, float value)
{
    // The lists do not grow here: a bin beyond the count set by setBinCount is ignored, and bin()
    // answers 0 for it.
    if (index >= 0 && index < bins.count())
        bins[index] = value;
}

float qv_model::bin(const QList<float> &bins, int index)
{
    return (index >= 0 && index < bins.count()) ? bins.at(index) : 0.0f;
}
