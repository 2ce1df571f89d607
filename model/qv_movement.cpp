/*
 * Keeps the movement definitions and their parameter lines in two tables that the object creates
 * and frees itself, beside the year range, the area count and the first age. Rows pass straight
 * through to the tables by index. Nothing here keeps the row counts of the two tables in step, so
 * that is left to the callers.
 */
#include "qv_movement.h"

#include "model_changes.h"
#include "parametermodel.h"
#include "tablemodel.h"

qv_movement::qv_movement()
    : header({QStringLiteral("seas"), QStringLiteral("GP"), QStringLiteral("source_area"),
              QStringLiteral("dest_area"), QStringLiteral("minage"), QStringLiteral("maxage")}),
      move_defs(new tablemodel(nullptr)),
      move_params(new parametermodel(nullptr))
{
    move_defs->setColumnCount(header.size());
    move_defs->setHeader(header);
    move_defs->setWholeColumns({0});
}

void qv_movement::reset()
{
    model_changes::note();
    // Only the rows go; the columns and header are set up once, in the constructor.
    move_defs->setRowCount(0);
    move_params->setRowCount(0);
    first_year = 0;
    num_years = 0;
    first_age = 0.0f;
}

qv_movement::~qv_movement()
{
    delete move_defs;
    delete move_params;
}

QStringList qv_movement::getMoveDef(int row) const
{
    return move_defs->getRowData(row);
}

void qv_movement::setMoveDef(int row, const QStringList &values)
{
    move_defs->setRowData(row, values);
}

void qv_movement::setMoveParam(int row, const QStringList &values)
{
    move_params->setRowData(row, values);
}

int qv_movement::getNumAreas() const { return num_areas; }
void qv_movement::setNumAreas(int areas) { num_areas = areas; }
float qv_movement::getFirstAge() const { return first_age; }
void qv_movement::setFirstAge(float age) { first_age = age; model_changes::note(); }

void qv_movement::setYears(int first, int last)
{
    first_year = first;
    // Both end years count: 2001 to 2010 gives 10. With 2001 and 5, the 5 is taken as the count
    // itself.
    num_years = (last >= first) ? last - first + 1 : last;
}

int qv_movement::getFirstYear() const { return first_year; }
int qv_movement::getNumYears() const { return num_years; }
