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
