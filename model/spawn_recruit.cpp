/*
 * Holds the spawner-recruitment settings of a model and writes them as a section of the 3.24
 * control file. Plain settings are members with default values, while lines of parameters,
 * assignments and deviations sit in tables that this object creates and deletes. The row setters
 * pass straight to those tables. writeSpawnRecruit() reads both kinds: lineNames324() gives the
 * line names for the current function, and those names are the keys by which rows are found in
 * sr_params. The advanced_opts flag then decides whether the options, cycle lines and deviations
 * are written at all.
 */
#include "spawn_recruit.h"

#include "line_forms.h"
#include "longparameter.h"
#include "model_changes.h"
#include "parametermodel.h"
#include "qvobservation.h"
#include "tablemodel.h"

namespace {
// The table gets no QObject parent, so whoever calls this owns it; here that is the spawn_recruit
// object, whose destructor deletes it.
parametermodel *newParamTable(int rows)
{
    parametermodel *table = new parametermodel(nullptr);
    table->setRowCount(rows);
    return table;
}
}

spawn_recruit::spawn_recruit()
    : assignments(new tablemodel(nullptr)),
      assignment_header({QStringLiteral("GP"), QStringLiteral("seas"),
                         QStringLiteral("area"), QStringLiteral("Settle_age")}),
      sr_params(newParamTable(5)),
      cycle_params(newParamTable(0)),
      rec_devs(new recdevObservation()),
      dist_interact_params(newParamTable(0)),
      dist_params(newParamTable(2)),
      sr_timevary(newParamTable(0))
{
    // The columns must exist before the header is set, because setHeader() drops labels that have
    // no column.
    assignments->setColumnCount(assignment_header.size());
    assignments->setHeader(assignment_header);
    // Columns count from 0, so this is "seas": an edit there must be a whole number, and 1.5 is
    // refused.
    assignments->setWholeColumns({1});
    sr_timevary->setColumnCount(7);
}

void spawn_recruit::reset()
{
    model_changes::note();
    // A second object supplies the defaults, so they are written down only in the class. It has
    // tables of its own, which go with it at the end of this method; only its values and row
    // counts may be taken, never its table pointers. A setting added to the class needs a line
    // here too, or it survives from one model to the next.
    const spawn_recruit fresh;
    sr_function = fresh.sr_function;
    init_eq_steepness = fresh.init_eq_steepness;
    env_link = fresh.env_link;
    env_target = fresh.env_target;
    do_recdev = fresh.do_recdev;
    recdev_start_yr = fresh.recdev_start_yr;
    recdev_end_yr = fresh.recdev_end_yr;
    recdev_phase = fresh.recdev_phase;
    advanced_opts = fresh.advanced_opts;
    recdev_early_start = fresh.recdev_early_start;
    recdev_early_phase = fresh.recdev_early_phase;
    fcast_recr_phase = fresh.fcast_recr_phase;
    fcast_recr_lambda = fresh.fcast_recr_lambda;
    nobias_last_early_yr = fresh.nobias_last_early_yr;
    fullbias_first_yr = fresh.fullbias_first_yr;
    fullbias_last_yr = fresh.fullbias_last_yr;
    nobias_first_recent_yr = fresh.nobias_first_recent_yr;
    max_bias_adj = fresh.max_bias_adj;
    rec_cycles = fresh.rec_cycles;
    recdev_min = fresh.recdev_min;
    recdev_max = fresh.recdev_max;
    num_rec_devs = fresh.num_rec_devs;
    rec_dist_method = fresh.rec_dist_method;
    rec_dist_area = fresh.rec_dist_area;
    text_buffer.clear();
    do_interaction = fresh.do_interaction;

    // The tables keep their identity (views may show them), only their rows go.
    assignments->setRowCount(0);
    // Going through zero is what discards the old rows. Asking a table that already has five rows
    // for five would leave their values and labels in place.
    sr_params->setRowCount(0);
    sr_params->setRowCount(fresh.sr_params->rowCount());
    cycle_params->setRowCount(0);
    // The deviations sit in an observation object, so they are emptied through its own count and
    // not through a table of this class.
    rec_devs->setNumObs(0);
    dist_interact_params->setRowCount(0);
    dist_params->setRowCount(0);
    dist_params->setRowCount(fresh.dist_params->rowCount());
    sr_timevary->setRowCount(0);
}

spawn_recruit::~spawn_recruit()
{
    delete assignments;
    delete sr_params;
    delete cycle_params;
    delete rec_devs;
    delete dist_interact_params;
    delete dist_params;
    delete sr_timevary;
}

int spawn_recruit::getNumAssignments() const
{
    return assignments->rowCount();
}

void spawn_recruit::setNumAssignments(int n)
{
    // Noted even when the count stays the same. Rows below the new count keep their values, and
    // added ones start empty.
    model_changes::note();
    assignments->setRowCount(n);
}

tablemodel *spawn_recruit::getAssignmentTable() const
{
    return assignments;
}

QStringList spawn_recruit::getAssignment(int row) const
{
    return assignments->getRowData(row);
}

void spawn_recruit::setAssignment(int row, const QStringList &values)
{
    // No change is noted here, since setRowData() does that itself. A row past the end lengthens
    // the table, so rows may be set without setting the count first.
    assignments->setRowData(row, values);
}

bool spawn_recruit::getDoInteraction() const
{
    return do_interaction;
}

void spawn_recruit::setDoInteraction(bool flag)
{
    model_changes::note();
    do_interaction = flag;
}

// For flags read as numbers: 0 is false and anything else is true, so 2 and -1 both switch the
// interaction on.
void spawn_recruit::setDoInteraction(int flag)
{
    model_changes::note();
    do_interaction = (flag != 0);
}

void spawn_recruit::setDistParam(int row, const QStringList &values)
{
    dist_params->setRowData(row, values);
}

void spawn_recruit::setDistInteractParam(int row, const QStringList &values)
{
    dist_interact_params->setRowData(row, values);
}

void spawn_recruit::setCycleParam(int row, const QStringList &values)
{
    cycle_params->setRowData(row, values);
}

void spawn_recruit::setTimeVaryParam(int row, const QStringList &values)
{
    sr_timevary->setRowData(row, values);
}

// ---- 3.24 layout ------------------------------------------------------------

namespace {

const int shortValues = 7;
const int fullValues = 14;

// The first `places` values of a held line in the file's order.
QString file_line(const QStringList &held, int places)
{
    // The line is fitted to its length first, so the swap of the prior columns works on just the
    // values that will be written.
    return spaced(priorColumnsSwapped(fitted_row(held, places)));
}

QString whole(int value)
{
    return QString::number(value);
}

} // namespace

// Function 3 gives six names. Function 8 gives seven, with SR_3rd_PARM between the steepness and
// SR_sigmaR. The order is the order of the lines in the file, and the spelling must match the row
// labels of sr_params exactly, or the held values are not found.
QStringList spawn_recruit::lineNames324(int function)
{
    QStringList names = {QStringLiteral("SR_LN(R0)"), QStringLiteral("SR_BH_steep")};
    // Hockey stick, survival-based and Shepherd have a third parameter.
    if (function == 5 || function == 7 || function == 8)
        names.append(QStringLiteral("SR_3rd_PARM"));
    names << QStringLiteral("SR_sigmaR") << QStringLiteral("SR_envlink")
          << QStringLiteral("SR_R1_offset") << QStringLiteral("SR_autocorr");
    return names;
}

QString spawn_recruit::writeSpawnRecruit() const
{
    QStringList lines;
    lines << QStringLiteral("#_Spawner-Recruitment")
          << QStringLiteral("%1 #_SR_function: 2=Ricker; 3=std_B-H; 4=SCAA; 5=Hockey; "
                            "6=B-H_flattop; 7=survival_3Parm; 8=Shepard_3Parm").arg(sr_function)
          << QStringLiteral("#_LO HI INIT PRIOR PR_TYPE SD PHASE");
    // By name, whichever layout the table was read in; a line it does not
    // hold is written fixed at no effect.
    for (const QString &name : lineNames324(sr_function)) {
        // findRow() answers -1 for a name no row carries. The line is still written then, so the
        // number of lines depends on the function alone and not on what the table holds.
        const int row = sr_params->findRow(name);
        const QString values = row >= 0 ? file_line(sr_params->getRowData(row), shortValues)
                                        : spaced(fixedShortLine324());
        lines << values + QStringLiteral(" # ") + name;
    }
    // These two values go out as bare lines, without a comment behind them; their place after the
    // parameter lines is all that identifies them.
    lines << real_text(double(env_link)) << whole(env_target)
          << QStringLiteral("%1 #_do_rec_dev:  0=none; 1=devvector; 2=simple deviations")
                 .arg(do_recdev)
          << QStringLiteral("%1 #_first_year_of_main_rec_devs; early devs can preceed this era")
                 .arg(recdev_start_yr)
          << QStringLiteral("%1 #_last_year_of_main_rec_devs; forecast devs start in following "
                            "year").arg(recdev_end_yr)
          << QStringLiteral("%1 #_rec-dev phase").arg(recdev_phase)
          << QStringLiteral("%1 # (0/1) to read 13 advanced options").arg(advanced_opts ? 1 : 0);

    // The number of deviations comes from the table itself, not from num_rec_devs, so the count in
    // the options agrees with the lines written further down.
    const int devs = rec_devs->getTable()->rowCount();
    if (advanced_opts) {
        // Thirteen entries, as the line above the list announces, in file order. The position of a
        // value is its meaning, so an entry added, dropped or moved shifts the ones after it. The
        // last one states how many deviation lines follow.
        const QList<QPair<QString, QString>> options = {
            {whole(recdev_early_start),
             QStringLiteral("#_rec-dev early start (0=none; neg value makes relative to "
                            "recdev_start)")},
            {whole(recdev_early_phase), QStringLiteral("#_rec-dev early phase")},
            {whole(fcast_recr_phase),
             QStringLiteral("#_forecast recruitment phase (incl. late recr) (0 value resets to "
                            "maxphase+1)")},
            {real_text(double(fcast_recr_lambda)),
             QStringLiteral("#_lambda for forecast_recr_like occurring before endyr+1")},
            {whole(nobias_last_early_yr), QStringLiteral("#_last_early_yr_nobias_adj_in_MPD")},
            {whole(fullbias_first_yr), QStringLiteral("#_first_yr_fullbias_adj_in_MPD")},
            {whole(fullbias_last_yr), QStringLiteral("#_last_yr_fullbias_adj_in_MPD")},
            {whole(nobias_first_recent_yr), QStringLiteral("#_first_recent_yr_nobias_adj_in_MPD")},
            {real_text(double(max_bias_adj)),
             QStringLiteral("#_max_bias_adj_in_MPD (-1 to override ramp and set biasadj=1.0 for "
                            "all estimated recdevs)")},
            {whole(rec_cycles),
             QStringLiteral("#_period of cycles in recruitment (N parms read below)")},
            {whole(recdev_min), QStringLiteral("#_min rec_dev")},
            {whole(recdev_max), QStringLiteral("#_max rec_dev")},
            {whole(devs), QStringLiteral("#_read rec_devs")}};
        for (const auto &option : options)
            lines << QStringLiteral(" %1 %2").arg(option.first, option.second);
        lines << QStringLiteral("#_end of advanced SR options");
    }
    lines << QStringLiteral("#");

    // The cycle and deviation lines are read only with the advanced
    // options; the comments count only what is written.
    if (advanced_opts && rec_cycles > 0) {
        // Runs to rec_cycles, the number given among the options, and not to the rows held. With
        // rec_cycles at 4 and three rows in the table, three held lines and one fixed line are
        // written; rows beyond rec_cycles are left out.
        for (int row = 0; row < rec_cycles; ++row) {
            const QString values = row < cycle_params->rowCount()
                    ? file_line(cycle_params->getRowData(row), fullValues)
                    : spaced(fixedFullLine324());
            lines << values + QStringLiteral(" # ");
        }
    } else {
        lines << QStringLiteral("#_placeholder for full parameter lines for recruitment cycles");
    }

    // Without the advanced options the count is written as 0, even if the table holds deviations,
    // because their lines are then skipped.
    lines << QStringLiteral("# read %1 specified recr devs").arg(advanced_opts ? devs : 0)
          << QStringLiteral("#_Yr Input_value");
    if (advanced_opts) {
        for (int row = 0; row < devs; ++row) {
            // Fitted to two values, year and deviation, since both places are read by index just
            // below.
            const QStringList dev = fitted_row(rec_devs->getObservation(row), 2);
            lines << QStringLiteral("%1 %2").arg(dev.at(0), dev.at(1));
        }
    }
    lines << QStringLiteral("#");
    return lines.join(QLatin1Char('\n'));
}
