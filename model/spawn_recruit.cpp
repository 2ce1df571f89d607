#include "spawn_recruit.h"

#include "parametermodel.h"
#include "qvobservation.h"
#include "tablemodel.h"

namespace {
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
    assignments->setColumnCount(assignment_header.size());
    assignments->setHeader(assignment_header);
    sr_timevary->setColumnCount(7);
}

void spawn_recruit::reset()
{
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
    sr_params->setRowCount(0);
    sr_params->setRowCount(fresh.sr_params->rowCount());
    cycle_params->setRowCount(0);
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
    assignments->setRowData(row, values);
}

bool spawn_recruit::getDoInteraction() const
{
    return do_interaction;
}

void spawn_recruit::setDoInteraction(bool flag)
{
    do_interaction = flag;
}

void spawn_recruit::setDoInteraction(int flag)
{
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
