/*
 * Turns the control settings of a model into plain strings, so that two models can be compared by
 * comparing text. Three snapshots split the work: biology, recruitment with fishing mortality, and
 * estimation, which goes fleet by fleet through fleetSettings. Scalars are written under short
 * labels and tables go through tableText. Where row order or extra rows may differ between equal
 * models, namedRows and linesByName bring the rows into a fixed order first. A setting that is not
 * written here cannot make a comparison fail.
 */
#ifndef CONTROL_TEST_SUPPORT_H
#define CONTROL_TEST_SUPPORT_H

// The control-file settings of a model as text, for the tests that compare
// a model read in the 3.24 layout with the same model after conversion.

#include "legacy_test_support.h"

#include "blockpattern.h"
#include "growth_pattern.h"
#include "longparameter.h"
#include "parametermodel.h"
#include "population.h"
#include "q_ratio.h"
#include "qv_fecundity.h"
#include "qv_growth.h"
#include "qv_movement.h"
#include "qv_mortality.h"
#include "qvobservation.h"
#include "sd_reporting.h"
#include "selectivity.h"
#include "spawn_recruit.h"

#include <algorithm>

namespace controltest {

using legacytest::tableText;

// The rows of a table of named lines, each with its name, in name order:
// the two layouts read time-vary lines in different orders.
inline QString namedRows(const tablemodel *table, const QString &name)
{
    // Each row begins with its header text, so sorting the finished strings sorts by name and, for
    // equal names, by the cells. Only the first seven cells are kept, and a difference in a later
    // column does not show. The order is that of text, so a name ending in 10 comes before the
    // same name ending in 2. An empty table gives the title and a blank line.
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r)
        rows << table->headerData(r, Qt::Vertical, Qt::EditRole).toString() + QLatin1Char(' ')
                    + table->getRowData(r).mid(0, 7).join(QLatin1Char('|'));
    std::sort(rows.begin(), rows.end());
    return name + QLatin1Char('\n') + rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The first rows of a table, 14 places each (the SR lines by name).
inline QString linesByName(const tablemodel *table, const QStringList &names)
{
    QString s;
    for (const QString &name : names) {
        // A negative row means that the name is not in the table. It is written as "none" rather
        // than skipped, so a line present in one model and absent in the other shows up as a
        // difference. The output follows the order of names, not that of the table.
        const int r = table->findRow(name);
        s += name + QLatin1Char(' ')
             + (r < 0 ? QStringLiteral("none") : table->getRowData(r).mid(0, 14).join(QLatin1Char('|')))
             + QLatin1Char('\n');
    }
    return s;
}

// Writes the scalars first, then the tables of each growth pattern, then the tables that exist
// once per model. The population, its growth, fecundity, recruitment and movement objects are used
// without a null check, so the model must have them all.
inline QString biologySnapshot(const qv_model *model)
{
    const population *pop = model->getPopulation();
    const qv_growth *growth = pop->Grow();
    QString s;
    QTextStream out(&s);
    // QTextStream writes floating-point values with six significant digits unless told otherwise,
    // so 0.12345678 and 0.12345699 would both read 0.123457.
    out << "patterns " << growth->getNumGrowthPatterns() << " morphs " << growth->getNumMorphs()
        << ' ' << growth->getMorphDistRow().join(QLatin1Char('|')) << " natM "
        << growth->getNatMortType() << ' ' << growth->getNatMortBreakpoints().join(QLatin1Char('|'))
        << " growth " << growth->getGrowthModel() << ' ' << growth->getAmin() << ' '
        << growth->getAmax() << ' ' << growth->getSDadd() << ' ' << growth->getCVmethod()
        << " maturity " << growth->getMaturityOpt() << ' ' << growth->getFirstMatureAge()
        << " fecundity " << pop->Fec()->getFecundityOption() << ' '
        << pop->Fec()->getHermaphOption() << " offset " << growth->getParamOffsetApproach()
        << " time-vary " << growth->getTimeVaryMethod() << ' ' << growth->getTimeVaryRead()
        << " wtatage " << model->getReadWtAtAge() << "\nblocks " << model->getNumBlockPatterns();
    // The cells of a block are joined with a dash, so a block holding 1990 and 1999 reads "
    // 1990-1999". The number of patterns stands before the list.
    for (int k = 0; k < model->getNumBlockPatterns(); ++k) {
        const BlockPattern *pattern = model->getBlockPattern(k);
        for (int b = 0; b < pattern->getNumBlocks(); ++b)
            out << ' ' << pattern->getBlock(b).join(QLatin1Char('-'));
    }
    out << "\nseasonal " << pop->writeSeasonalEffects() << "\n";
    // Streaming ends here and the rest is appended to s directly. Text sent to out later would
    // land among the tables.
    out.flush();
    for (int gp = 0; gp < growth->getNumGrowthPatterns(); ++gp) {
        const growth_pattern *pattern = growth->getPattern(gp);
        s += tableText(pattern->natmort_params, QStringLiteral("natural mortality"));
        s += tableText(pattern->growth_params, QStringLiteral("growth"));
        s += tableText(pattern->cv_params, QStringLiteral("CV"));
        s += tableText(pattern->frac_female, QStringLiteral("fraction female"));
        // The parameter tables above keep their row order, which therefore has to match between
        // the models; the time-vary tables are sorted because their order may differ.
        s += namedRows(pattern->natmort_timevary, QStringLiteral("natural mortality time-vary"));
        s += namedRows(pattern->growth_timevary, QStringLiteral("growth time-vary"));
        s += namedRows(pattern->cv_timevary, QStringLiteral("CV time-vary"));
    }
    s += tableText(growth->wtlen_params, QStringLiteral("weight-length"));
    s += tableText(pop->Fec()->fecund_params, QStringLiteral("fecundity"));
    s += tableText(pop->SR()->dist_params, QStringLiteral("recruitment distribution"));
    s += tableText(pop->SR()->getAssignmentTable(), QStringLiteral("settlements"));
    s += tableText(growth->cohort_dev, QStringLiteral("cohort"));
    s += tableText(pop->Move()->move_defs, QStringLiteral("movement"));
    s += tableText(pop->Move()->move_params, QStringLiteral("movement lines"));
    s += tableText(pop->getSeasonalParams(), QStringLiteral("seasonal lines"));
    return s;
}

// Covers the recruitment settings, the F method and the initial F lines. Parameter rows are picked
// by name where a table may hold rows that are not to be compared.
inline QString recruitmentSnapshot(const qv_model *model)
{
    const spawn_recruit *sr = model->getPopulation()->SR();
    const qv_mortality *mort = model->getPopulation()->M();
    QString s;
    QTextStream out(&s);
    out << "SR " << sr->sr_function << " devs " << sr->do_recdev << ' ' << sr->recdev_start_yr
        << ' ' << sr->recdev_end_yr << ' ' << sr->recdev_phase << " advanced " << sr->advanced_opts
        << ' ' << sr->recdev_early_start << ' ' << sr->recdev_early_phase << ' '
        << sr->fcast_recr_phase << ' ' << sr->fcast_recr_lambda << ' ' << sr->nobias_last_early_yr
        << ' ' << sr->fullbias_first_yr << ' ' << sr->fullbias_last_yr << ' '
        << sr->nobias_first_recent_yr << ' ' << sr->max_bias_adj << ' ' << sr->rec_cycles << ' '
        << sr->recdev_min << ' ' << sr->recdev_max << ' ' << sr->num_rec_devs << "\nF "
        << mort->getBallpark() << ' ' << mort->getBallparkYear() << ' ' << mort->getMethod() << ' '
        << mort->getMaxF() << ' ' << mort->getStartF() << ' ' << mort->getPhase() << ' '
        << mort->getNumTuningIters() << "\n";
    out.flush();
    // The five names fix both the choice and the order of the lines; other rows of sr_params do
    // not enter the text.
    s += linesByName(sr->sr_params, {QStringLiteral("SR_LN(R0)"), QStringLiteral("SR_BH_steep"),
                                     QStringLiteral("SR_3rd_PARM"), QStringLiteral("SR_sigmaR"),
                                     QStringLiteral("SR_autocorr")});
    s += tableText(sr->cycle_params, QStringLiteral("cycles"));
    s += tableText(sr->rec_devs->getTable(), QStringLiteral("specified devs"));
    s += tableText(mort->detailed_f, QStringLiteral("detailed F"));
    // Initial F lines are compared just for fleets with an equilibrium catch. Fleets are counted
    // from 0 and the line names from 1: if the fleets at 0 and 2 have such a catch, the names are
    // made for 1 and 3. With no such fleet the list is empty and adds nothing.
    QStringList caught;
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        if (model->getFleet(i)->catch_equil() != 0.0)
            caught << qv_mortality::initFLineName(i + 1);
    }
    s += linesByName(mort->init_f, caught);
    return s;
}

inline QString fleetSettings(const Fleet *fleet)
{
    QString s = fleet->getName() + QLatin1Char('\n');
    const q_ratio *q = fleet->Q();
    // Without a Q setup read the three tables are left out altogether, so a model that has read
    // one differs from a model that has not, even when the tables are empty.
    if (fleet->getQSetupRead()) {
        s += tableText(q->getSetupModel(), QStringLiteral("Q setup"));
        s += tableText(q->getParamModel(), QStringLiteral("Q lines"));
        s += namedRows(q->getTimeVaryModel(), QStringLiteral("Q time-vary"));
    }
    // Size selectivity comes first, then age. Both blocks carry the same labels, so their order is
    // what tells them apart.
    for (const selectivity *sel : {fleet->getSizeSelectivity(), fleet->getAgeSelectivity()}) {
        s += QStringLiteral("selectivity %1 %2 %3 %4\n").arg(sel->getPattern())
                 .arg(sel->getDiscard()).arg(sel->getMale()).arg(sel->getSpecial());
        s += tableText(sel->getParameterModel(), QStringLiteral("lines"));
        s += namedRows(sel->getTimeVaryParameterModel(), QStringLiteral("time-vary"));
    }
    // Retention, discard mortality and male lines are taken from the size selectivity alone.
    s += tableText(fleet->getSizeSelectivity()->getRetainParameterModel(), QStringLiteral("retention"));
    s += tableText(fleet->getSizeSelectivity()->getDiscMortParameterModel(),
                   QStringLiteral("discard mortality"));
    s += tableText(fleet->getSizeSelectivity()->getMaleParameterModel(), QStringLiteral("male"));
    s += QStringLiteral("variance %1 %2 %3 %4 %5 %6\n")
             .arg(double(fleet->getAddToSurveyCV())).arg(double(fleet->getAddToDiscardSD()))
             .arg(double(fleet->getAddToBodyWtCV())).arg(double(fleet->getMultByLenCompN()))
             .arg(double(fleet->getMultByAgeCompN())).arg(double(fleet->getMultBySAA()));
    s += tableText(fleet->getLambdaModel(), QStringLiteral("lambdas"));
    return s;
}

// Fleets are written in model order, so the same fleets in another order give another text. The
// model is not const here, unlike in the other snapshots.
inline QString estimationSnapshot(qv_model *model)
{
    QString s;
    for (int i = 0; i < model->get_num_fleets(); ++i)
        s += fleetSettings(model->getFleet(i));
    longParameter *tagLoss = model->getTagLossParameter();
    // A missing tag loss parameter is written as empty text after the tag loss value, so a value
    // of 0 gives "tag loss 0 " and the line keeps its shape.
    s += QStringLiteral("tag loss %1 %2\nlambdas %3 %4\nsd %5 %6\n")
             .arg(model->getTagLoss())
             .arg(tagLoss != nullptr ? tagLoss->toText() : QString())
             .arg(model->getLambdaMaxPhase()).arg(model->getLambdaSdOffset())
             .arg(model->getAddSdReprtActive())
             .arg(model->getAddSdReprtSetup().join(QLatin1Char('|')));
    return s;
}

} // namespace controltest

#endif // CONTROL_TEST_SUPPORT_H
