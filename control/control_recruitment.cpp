/*
 * Reads and writes the spawner-recruitment parameters and, after them, the recruitment deviations,
 * all held in the population's spawn_recruit object. The number of parameter lines follows from
 * the function number through sr_line_names, which reader and writer share. In the deviations
 * section a switch decides whether thirteen options follow, and two of those are the counts of the
 * cycle and deviation lines behind them. Nothing marks the end of these lists, so each writer must
 * put out exactly as many lines as the switch and counts it has just written announce.
 */
#include "control_estimation.h"

#include "control_file.h"
#include "timevary_lines.h"

#include "parametermodel.h"
#include "population.h"
#include "qvobservation.h"
#include "spawn_recruit.h"

namespace control_file {

namespace {

const int fullLine = 14;
// Only R0, steepness and the line after them may vary in time.
const int timevaryBaseLines = 3;

// The length of this list is the number of parameter lines in the file: six for functions 5, 7 and
// 8, otherwise five. The order is the file order, and the names also serve as row names and as the
// trailing comments.
QStringList sr_line_names(int function)
{
    QStringList names = {QStringLiteral("SR_LN(R0)"), QStringLiteral("SR_BH_steep")};
    // Hockey stick, survival-based and Shepherd have a third parameter.
    if (function == 5 || function == 7 || function == 8)
        names.append(QStringLiteral("SR_3rd_PARM"));
    names << QStringLiteral("SR_sigmaR") << QStringLiteral("SR_regime")
          << QStringLiteral("SR_autocorr");
    return names;
}

spawn_recruit *stock(control_reader &in)
{
    return in.pop()->SR();
}

spawn_recruit *stock(control_writer &out)
{
    return out.pop()->SR();
}

} // namespace

// ---- spawner-recruitment ----------------------------------------------------

void read_spawn_recruit(control_reader &in)
{
    spawn_recruit *sr = stock(in);
    // Comes first because it decides how many parameter lines have to be taken further down.
    sr->sr_function = in.integer();
    sr->init_eq_steepness = in.integer();
    in.integer(); // a future feature; always written as 0

    // Exactly the lines of this function: a row left by an earlier model
    // would be written and misread as the next section.
    const QStringList names = sr_line_names(sr->sr_function);
    sr->sr_params->setRowCount(0);
    for (int row = 0; row < names.size(); ++row)
        store_row(sr->sr_params, row, in.full_line(), names.at(row));

    sr->sr_timevary->setRowCount(0);
    // Runs after all full lines are stored, as the time-vary lines follow them as a block. Row 2
    // is SR_3rd_PARM for functions 5, 7 and 8 and SR_sigmaR for the rest; with at least five names
    // the index stays in range.
    for (int row = 0; row < timevaryBaseLines; ++row)
        timevary_lines::read(in, sr->sr_timevary, sr->sr_params->getRowData(row), names.at(row));
}

void write_spawn_recruit(control_writer &out)
{
    spawn_recruit *sr = stock(out);
    out.line(QStringLiteral("#"));
    out.line(QStringLiteral("#_Spawner-Recruitment"));
    out.value(sr->sr_function,
              QStringLiteral("#_SR_function: 2=Ricker; 3=std_B-H; 4=SCAA; 5=Hockey; "
                             "6=B-H_flattop; 7=survival_3Parm; 8=Shepard_3Parm"));
    out.value(sr->init_eq_steepness,
              QStringLiteral("# 0/1 to use steepness in initial equ recruitment calculation"));
    out.value(0, QStringLiteral("# future feature:  0/1 to make realized sigmaR a function "
                                "of SR curvature"));
    out.line(QStringLiteral("#_ LO HI INIT PRIOR PR_SD PR_type PHASE env-var use_dev dev_mnyr "
                            "dev_mxyr dev_PH Block Blk_Fxn  #  parm_name"));

    // The lines follow the function just written, whatever the table holds.
    const QStringList names = sr_line_names(sr->sr_function);
    // Keeps the fitted lines so that the time-vary part below works from the same values that were
    // just written.
    QList<QStringList> lines;
    for (int row = 0; row < names.size(); ++row) {
        // Asked for by name as well as by row, since a row alone is ambiguous once the function
        // has changed: SR_sigmaR is row 2 with function 3 but row 3 with function 5.
        lines.append(fitted_row(row_by_name(sr->sr_params, names.at(row), row), fullLine));
        out.list(lines.last(), 4, names.at(row));
    }

    out.line(QStringLiteral("#Next are short parm lines, if requested, for time-vary params"));
    out.line(QStringLiteral("#_ LO HI INIT PRIOR PR_SD PR_type PHASE  #  parm_name"));
    timevary_lines timevary(out, sr->sr_timevary, 4);
    for (int row = 0; row < timevaryBaseLines; ++row)
        timevary.write(lines.at(row), names.at(row));
}

// ---- recruitment deviations -------------------------------------------------

void read_recruitment_deviations(control_reader &in)
{
    spawn_recruit *sr = stock(in);
    sr->do_recdev = in.integer();
    sr->recdev_start_yr = in.integer();
    sr->recdev_end_yr = in.integer();
    sr->recdev_phase = in.integer();
    // Compared as text: only "0" turns the advanced options off; a value
    // that is not finite is no switch.
    const QString advanced = in.text();
    // Called only for its check of the text; the number it returns is not used.
    in.real_of(advanced, QStringLiteral("advanced options"));
    // So "0.0" or "2" switches the options on, and the writer then puts out 1.
    sr->advanced_opts = advanced != QLatin1String("0");
    // The options and both tables keep what they held before. They do not reach the file, because
    // the writer tests the same switch.
    if (!sr->advanced_opts)
        return;

    // The thirteen options carry no labels the reader looks at, so the order of these calls is the
    // file format. Adding, dropping or swapping one shifts the rest and the counts among them.
    sr->recdev_early_start = in.integer();
    sr->recdev_early_phase = in.integer();
    sr->fcast_recr_phase = in.integer();
    sr->fcast_recr_lambda = in.real();
    sr->nobias_last_early_yr = in.integer();
    sr->fullbias_first_yr = in.integer();
    sr->fullbias_last_yr = in.integer();
    sr->nobias_first_recent_yr = in.integer();
    sr->max_bias_adj = in.real();
    // Limited to 0 up to max_count because it sets how many full lines the loop below takes.
    sr->rec_cycles = in.count(QStringLiteral("period of recruitment cycles"), 0, max_count);
    sr->recdev_min = in.integer();
    sr->recdev_max = in.integer();
    sr->num_rec_devs = in.count(QStringLiteral("number of specified recruitment deviations"),
                                0, max_list);

    // Row by row as read: a count the file does not hold ends at its end.
    sr->cycle_params->setRowCount(0);
    for (int row = 0; row < sr->rec_cycles; ++row)
        sr->setCycleParam(row, in.full_line());

    // Each deviation is a pair, year and value. The pairs come after all cycle lines, so this loop
    // cannot move above the previous one.
    sr->rec_devs->setNumObs(0);
    for (int row = 0; row < sr->num_rec_devs; ++row)
        sr->rec_devs->setObservation(row, in.values(2));
}

void write_recruitment_deviations(control_writer &out)
{
    const spawn_recruit *sr = stock(out);
    out.value(sr->do_recdev,
              QStringLiteral("#_do_recdev:  0=none; 1=devvector; 2=simple deviations"));
    out.value(sr->recdev_start_yr,
              QStringLiteral("# first year of main recr_devs; early devs can preceed this era"));
    out.value(sr->recdev_end_yr, QStringLiteral("# last year of main recr_devs; forecast devs "
                                                "start in following year"));
    out.value(sr->recdev_phase, QStringLiteral("#_recdev phase "));
    out.value(sr->advanced_opts ? 1 : 0, QStringLiteral("# (0/1) to read 13 advanced options"));

    // The cycle and deviation lines are read only with the advanced
    // options, so they are written only with them.
    const bool advanced = sr->advanced_opts;
    if (advanced) {
        // Puts one option on a line of its own with a leading blank. The calls below must stay in
        // the order in which read_recruitment_deviations takes the values.
        auto option = [&out](const QString &value, const QString &comment) {
            out.line(QLatin1Char(' ') + value + QLatin1Char(' ') + comment);
        };
        auto whole = [](int value) { return QString::number(value); };
        option(whole(sr->recdev_early_start),
               QStringLiteral("#_recdev_early_start (0=none; neg value makes relative to "
                              "recdev_start)"));
        option(whole(sr->recdev_early_phase), QStringLiteral("#_recdev_early_phase"));
        option(whole(sr->fcast_recr_phase),
               QStringLiteral("#_forecast_recruitment phase (incl. late recr) (0 value resets "
                              "to maxphase+1)"));
        option(real_text(double(sr->fcast_recr_lambda)),
               QStringLiteral("#_lambda for Fcast_recr_like occurring before endyr+1"));
        option(whole(sr->nobias_last_early_yr), QStringLiteral("#_last_early_yr_nobias_adj_in_MPD"));
        option(whole(sr->fullbias_first_yr), QStringLiteral("#_first_yr_fullbias_adj_in_MPD"));
        option(whole(sr->fullbias_last_yr), QStringLiteral("#_last_yr_fullbias_adj_in_MPD"));
        option(whole(sr->nobias_first_recent_yr),
               QStringLiteral("#_first_recent_yr_nobias_adj_in_MPD"));
        option(real_text(double(sr->max_bias_adj)),
               QStringLiteral("#_max_bias_adj_in_MPD (-1 to override ramp and set biasadj=1.0 "
                              "for all estimated recdevs)"));
        option(whole(sr->rec_cycles),
               QStringLiteral("#_period of cycles in recruitment (N parms read below)"));
        option(whole(sr->recdev_min), QStringLiteral("#_min rec_dev"));
        option(whole(sr->recdev_max), QStringLiteral("#_max rec_dev"));
        option(whole(sr->num_rec_devs), QStringLiteral("#_read recdevs"));
        out.line(QStringLiteral("#_end of advanced SR options"));
    }
    out.line(QStringLiteral("#"));

    if (advanced && sr->rec_cycles > 0) {
        // Runs to the count written among the options, not to the size of the table, because that
        // count is what the reader goes by. The placeholder in the other branch is a comment and
        // adds no value.
        for (int row = 0; row < sr->rec_cycles; ++row)
            out.line(spaced(fitted_row(sr->cycle_params->getRowData(row), fullLine))
                     + QStringLiteral(" # "));
    } else {
        out.line(QStringLiteral("#_placeholder for full parameter lines for recruitment cycles"));
    }

    out.line(QStringLiteral("# read specified recr devs"));
    out.line(QStringLiteral("#_Yr Input_value"));
    if (advanced) {
        for (int row = 0; row < sr->num_rec_devs; ++row) {
            const QStringList dev = sr->rec_devs->getObservation(row);
            // Both cells pass through numbers, so a blank one comes out as zero instead of leaving
            // a gap that would move the following values one place forward.
            out.line(QStringLiteral("%1 %2").arg(dev.value(0).toInt())
                         .arg(real_text(double(dev.value(1).toFloat()))));
        }
    }
    out.line(QStringLiteral("#"));
}

} // namespace control_file
