/*
 * Keeps the growth, mortality and maturity settings as scalar fields, public tables and an owned
 * list of growth patterns. The constructor creates the tables and then runs reset, which sets the
 * starting values and sizes. Later calls that set a count resize the tables depending on it. Order
 * matters: setNatMortType sizes only the patterns present, from the ages and breakpoints stored so
 * far, so those counts come first. Platoon shares likewise follow setNumMorphs, which overwrites
 * them.
 */
#include "qv_growth.h"

#include "growth_pattern.h"
#include "model_changes.h"
#include "parametermodel.h"
#include "tablemodel.h"

#include <QVector>
#include <QtGlobal>

namespace {
const char *const breakpointLabel = "Age(real) at M Breakpoints";

tablemodel *newTable(int rows, int columns)
{
    // Created without a parent, so the destructor of qv_growth has to delete it.
    tablemodel *table = new tablemodel(nullptr);
    table->setRowCount(rows);
    table->setColumnCount(columns);
    return table;
}

parametermodel *newParamTable(int rows)
{
    parametermodel *table = new parametermodel(nullptr);
    table->setRowCount(rows);
    return table;
}

// Platoon shares put in when the number of platoons is set.
QVector<float> defaultDistribution(int platoons)
{
    // Each set is symmetric and sums to 1, for example 0.15 + 0.7 + 0.15. setNumMorphs lets
    // through only 1, 3 and 5, so the list is as long as the platoon count.
    switch (platoons) {
    case 3:
        return {0.15f, 0.7f, 0.15f};
    case 5:
        return {0.031f, 0.237f, 0.464f, 0.237f, 0.031f};
    default:
        return {1.0f};
    }
}
}

qv_growth::qv_growth()
    : natmort_breakpoints(newTable(1, 0)),
      natmort_ages(newTable(0, 1)),
      maturity_vector(newTable(1, 0)),
      wtlen_params(newParamTable(0)),
      wtlen_timevary(newParamTable(0)),
      morph_dist(newTable(1, 0)),
      cohort_dev(newParamTable(1)),
      env_link_params(newParamTable(0)),
      block_params(newParamTable(0))
{
    natmort_breakpoints->setRowHeader(0, QLatin1String(breakpointLabel));
    wtlen_timevary->setColumnCount(7);
    // Must come after the tables are created, because reset resizes them and writes the first
    // platoon share. It also creates the first growth pattern.
    reset();
}

qv_growth::~qv_growth()
{
    // qDeleteAll frees the patterns but leaves their pointers in the list, hence the clear that
    // follows.
    qDeleteAll(patterns);
    patterns.clear();
    delete natmort_breakpoints;
    delete natmort_ages;
    delete maturity_vector;
    delete wtlen_params;
    delete wtlen_timevary;
    delete morph_dist;
    delete cohort_dev;
    delete env_link_params;
    delete block_params;
}

// The number of ages, the natural-mortality type and breakpoints, the offset
// approach and the older-layout values keep what they hold.
void qv_growth::reset()
{
    model_changes::note();
    growth_model = 1;
    // Deletes the patterns after the first. A first pattern already present stays as the same
    // object with what it holds; an empty list gets a new one.
    setNumGrowthPatterns(1);

    age_l1 = 1.66f;
    age_l2 = 25.0f;
    first_mature_age = 1.0f;
    k_age_min = 5.0f;
    k_age_max = 7.0f;
    exp_decay = 0.2f;
    sd_add = 0.0f;
    cv_method = 0;
    maturity_opt = 2;

    maturity_vector->setRowCount(1);
    // Room for the two female lines only; the male lines in rows 2 and 3 need the table enlarged
    // again.
    wtlen_params->setRowCount(2);
    cohort_dev->setRowCount(1);
    timevary_method = 1;
    timevary_read = 0;
    block_params->setRowCount(0);
    env_link_params->setRowCount(0);

    setNumMorphs(1);
    morph_sd_ratio = 1.0f;
}

int qv_growth::getNumGrowthPatterns() const
{
    return patterns.size();
}

// New patterns keep their constructor's sizes: the reader sets the
// natural-mortality type after the number of patterns.
void qv_growth::setNumGrowthPatterns(int n)
{
    model_changes::note();
    // Without this floor, n = -1 would keep the second loop going on an empty list, where takeLast
    // is not allowed.
    const int count = qMax(n, 0);
    while (patterns.size() < count)
        patterns.append(new growth_pattern);
    // Going from 3 to 1 deletes index 2, then 1. Pointers to those patterns obtained from
    // getPattern dangle afterwards, while the one at index 0 stays valid.
    while (patterns.size() > count)
        delete patterns.takeLast();
}

growth_pattern *qv_growth::getPattern(int index) const
{
    if (index < 0 || index >= patterns.size())
        return nullptr;
    return patterns.at(index);
}

int qv_growth::getNumMorphs() const
{
    return num_morphs;
}

void qv_growth::setNumMorphs(int n)
{
    model_changes::note();
    // 0 and 1 give 1, 2 and 3 give 3, and 4 or more gives 5. A caller must read the count back
    // with getNumMorphs instead of relying on its own n.
    if (n < 2)
        num_morphs = 1;
    else if (n < 4)
        num_morphs = 3;
    else
        num_morphs = 5;
    // Sets the width before the shares are written: setMorphDist can only widen the row, so going
    // from 5 to 3 has to drop the extra columns here.
    morph_dist->setColumnCount(num_morphs);
    setDefaultMorphDist();
}

float qv_growth::getMorphStdevRatio() const
{
    return morph_sd_ratio;
}

void qv_growth::setMorphStdevRatio(float ratio)
{
    model_changes::note();
    morph_sd_ratio = ratio;
}

float qv_growth::getMorphDist(int index) const
{
    if (index < 0 || index >= morph_dist->columnCount() || morph_dist->rowCount() < 1)
        return 0.0f;
    // Shares are kept as text. Text that is not a number, an empty cell included, converts to 0.
    return morph_dist->data(morph_dist->index(0, index)).toString().toFloat();
}

void qv_growth::setMorphDist(int index, float value)
{
    if (index < 0)
        return;
    if (morph_dist->rowCount() < 1)
        morph_dist->setRowCount(1);
    if (index >= morph_dist->columnCount())
        morph_dist->setColumnCount(index + 1);
    // Six significant digits are kept, so a third is stored as 0.333333 and three of them add up
    // to 0.999999, not exactly 1.
    morph_dist->setData(morph_dist->index(0, index),
                        QString::number(double(value), 'g', 6), Qt::EditRole);
}

QStringList qv_growth::getMorphDistRow() const
{
    return morph_dist->getRowData(0);
}

void qv_growth::setMorphDistRow(const QStringList &values)
{
    // Leaves num_morphs alone, and normalizeMorphDist sums just that many cells, so the count must
    // already fit the row.
    morph_dist->setRowData(0, values);
}

void qv_growth::setDefaultMorphDist()
{
    const QVector<float> shares = defaultDistribution(num_morphs);
    for (int i = 0; i < shares.size(); ++i)
        setMorphDist(i, shares.at(i));
}

bool qv_growth::normalizeMorphDist()
{
    float sum = 0.0f;
    for (int i = 0; i < num_morphs; ++i)
        sum += getMorphDist(i);
    // Catches a zero divisor as well as cells holding "inf" or "nan", which convert to float
    // without failing.
    if (sum == 0.0f || !qIsFinite(sum)) {
        setDefaultMorphDist();
        return false;
    }
    if (sum != 1.0f) {
        // The sum is taken beforehand, so cells can be overwritten in place: 1, 2, 1 sums to 4 and
        // becomes 0.25, 0.5, 0.25.
        for (int i = 0; i < num_morphs; ++i)
            setMorphDist(i, getMorphDist(i) / sum);
    }
    return true;
}

int qv_growth::getNumAges() const
{
    return num_ages;
}

void qv_growth::setNumAges(int ages)
{
    // Only stores the number. The age columns of the patterns follow at the next setNatMortType
    // with type 3 or 4.
    num_ages = ages;
}

int qv_growth::getNatMortType() const
{
    return natmort_type;
}

void qv_growth::setNatMortType(int type)
{
    model_changes::note();
    natmort_type = type;
    sizeNatMortTables();
}

void qv_growth::sizeNatMortTables()
{
    const int breakpoints = qMax(num_breakpoints, 0);
    for (growth_pattern *pattern : qAsConst(patterns)) {
        switch (natmort_type) {
        case 0:
        case 2:
            pattern->natmort_params->setRowCount(2);
            break;
        case 1:
            // Two rows per breakpoint: 3 breakpoints give 6 rows.
            pattern->natmort_params->setRowCount(2 * breakpoints);
            break;
        case 3:
        case 4:
            pattern->age_natmort->setColumnCount(qMax(num_ages, 0));
            break;
        default:
            break;
        }
    }
    // Outside the loop because all patterns share this one table.
    if (natmort_type == 1)
        natmort_breakpoints->setColumnCount(breakpoints);
}

int qv_growth::getNumNatMortBreakpoints() const
{
    // Answers from the table's width, not from num_breakpoints, which may hold a negative number.
    return natmort_breakpoints->columnCount();
}

void qv_growth::setNumNatMortBreakpoints(int n)
{
    model_changes::note();
    num_breakpoints = n;
    const int breakpoints = qMax(n, 0);
    natmort_breakpoints->setColumnCount(breakpoints);
    // Does not look at the type: n = 4 gives each pattern 8 rows even for type 0, until the next
    // setNatMortType sets 2 again.
    for (growth_pattern *pattern : qAsConst(patterns))
        pattern->natmort_params->setRowCount(2 * breakpoints);
}

QStringList qv_growth::getNatMortBreakpoints() const
{
    return natmort_breakpoints->getRowData(0);
}

void qv_growth::setNatMortBreakpoints(const QStringList &ages)
{
    // A row write drops the row's label; put it back.
    natmort_breakpoints->setRowData(0, ages);
    natmort_breakpoints->setRowHeader(0, QLatin1String(breakpointLabel));
}

void qv_growth::setNatMortAgeRows(int n)
{
    if (n < 0)
        return;
    natmort_ages->setRowCount(n);
    labelNatMortAgeRows();
}

// Female rows first, one per pattern, then the male rows; each label takes
// the row's own number.
void qv_growth::labelNatMortAgeRows()
{
    // With 2 patterns and 4 rows the labels are F_GP1, F_GP2, M_GP3, M_GP4. The split uses the
    // pattern count at this moment; a later change of it does not relabel the rows.
    const int females = patterns.size();
    for (int row = 0; row < natmort_ages->rowCount(); ++row) {
        const QString form = row < females ? QStringLiteral("F_GP%1")
                                           : QStringLiteral("M_GP%1");
        natmort_ages->setRowHeader(row, form.arg(row + 1));
    }
}

void qv_growth::setNatMortAges(const QStringList &lines)
{
    natmort_ages->setRowCount(lines.size());
    for (int row = 0; row < lines.size(); ++row)
        natmort_ages->setRowText(row, lines.at(row));
    // Labels after the values: a row write drops them.
    labelNatMortAgeRows();
}

QStringList qv_growth::getNatMortAges() const
{
    QStringList firstCells;
    // value(0) gives an empty string for a row without cells, so the result has one entry per row.
    for (int row = 0; row < natmort_ages->rowCount(); ++row)
        firstCells.append(natmort_ages->getRowData(row).value(0));
    return firstCells;
}

int qv_growth::getGrowthModel() const { return growth_model; }
void qv_growth::setGrowthModel(int model) { growth_model = model; model_changes::note(); }
float qv_growth::getAmin() const { return age_l1; }
void qv_growth::setAmin(float age) { age_l1 = age; model_changes::note(); }
float qv_growth::getAmax() const { return age_l2; }
void qv_growth::setAmax(float age) { age_l2 = age; model_changes::note(); }
float qv_growth::getExpDecay() const { return exp_decay; }
void qv_growth::setExpDecay(float decay) { exp_decay = decay; model_changes::note(); }
float qv_growth::getSDadd() const { return sd_add; }
void qv_growth::setSDadd(float sd) { sd_add = sd; model_changes::note(); }
int qv_growth::getCVmethod() const { return cv_method; }
void qv_growth::setCVmethod(int method) { cv_method = method; model_changes::note(); }

int qv_growth::getMaturityOpt() const { return maturity_opt; }
void qv_growth::setMaturityOpt(int option) { maturity_opt = option; model_changes::note(); }
float qv_growth::getFirstMatureAge() const { return first_mature_age; }
void qv_growth::setFirstMatureAge(float age) { first_mature_age = age; model_changes::note(); }

void qv_growth::setWtLenParam(int row, const QStringList &values)
{
    wtlen_params->setRowData(row, values);
}

void qv_growth::setWtLenTimeVaryParam(int row, const QStringList &values)
{
    wtlen_timevary->setRowData(row, values);
}

// This count and the two below look only at wtlen_params. They are independent, so a line with
// both a dev and a block link adds to both.
int qv_growth::getNumDevParams() const
{
    int count = 0;
    for (int row = 0; row < wtlen_params->rowCount(); ++row)
        count += wtlen_params->useDev(row) ? 1 : 0;
    return count;
}

int qv_growth::getNumEnvLinkParams() const
{
    int count = 0;
    for (int row = 0; row < wtlen_params->rowCount(); ++row)
        count += wtlen_params->useEnvLink(row) ? 1 : 0;
    return count;
}

int qv_growth::getNumBlockParams() const
{
    int count = 0;
    for (int row = 0; row < wtlen_params->rowCount(); ++row)
        count += wtlen_params->useBlock(row) ? 1 : 0;
    return count;
}

int qv_growth::getParamOffsetApproach() const { return param_offset_approach; }
void qv_growth::setParamOffsetApproach(int approach)
{
    param_offset_approach = approach;
    model_changes::note();
}

// reset does not touch this value or the three after it; they carry over until their setters are
// called.
int qv_growth::getAdjustMethod() const { return adjust_method; }
void qv_growth::setAdjustMethod(int method) { adjust_method = method; model_changes::note(); }
int qv_growth::getMGparmDevPhase() const { return mg_dev_phase; }
void qv_growth::setMGparmDevPhase(int phase) { mg_dev_phase = phase; }
int qv_growth::getCustomEnvSetup() const { return custom_env_setup; }
void qv_growth::setCustomEnvSetup(int setup) { custom_env_setup = setup; }
int qv_growth::getCustomBlockSetup() const { return custom_block_setup; }
void qv_growth::setCustomBlockSetup(int setup) { custom_block_setup = setup; }

int qv_growth::getTimeVaryMethod() const { return timevary_method; }
void qv_growth::setTimeVaryMethod(int method) { timevary_method = method; model_changes::note(); }
int qv_growth::getTimeVaryRead() const { return timevary_read; }
void qv_growth::setTimeVaryRead(int flag) { timevary_read = flag; model_changes::note(); }
