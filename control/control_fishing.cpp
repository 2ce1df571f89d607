#include "control_estimation.h"

#include "control_file.h"

#include "fleet.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_model.h"
#include "qv_mortality.h"

namespace control_file {

namespace {

const int methodPope = 1;
const int methodInstantaneous = 2;
const int methodHybrid = 3;
const int detailedValues = 6;
// One per fleet, year and season at most, far beyond any real model.
const int maxDetailedInputs = 1000000;
const int shortLine = 7;

// Not 0 (a value that is not a number counts as not 0): the fleet has an
// initial-F line.
bool has_equilibrium_catch(const Fleet *fleet)
{
    return fleet->catch_equil() != 0.0;
}

// The detailed F rows as written: the fleet field in the written fleet
// numbering; a row of a fleet that is not written goes with its fleet.
QList<QStringList> written_detailed_rows(const fleet_numbering &fleets,
                                         const tablemodel *table)
{
    QList<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QStringList held = table->getRowData(row);
        if (held.value(0).trimmed().isEmpty())
            continue;
        QStringList cells = fitted_row(held, detailedValues);
        cells[0] = fleets.written_field(cells.at(0));
        if (!cells.at(0).isEmpty())
            rows.append(cells);
    }
    return rows;
}

} // namespace

void read_fishing_method(control_reader &in, bool methods_known)
{
    qv_mortality *mort = in.pop()->M();
    mort->num_fisheries = in.model()->get_num_fisheries();

    mort->setBallpark(in.real());
    mort->setBallparkYear(in.integer());
    mort->setMethod(methods_known ? in.count(QStringLiteral("F method"), methodPope, methodHybrid)
                                  : in.integer());
    mort->setMaxF(in.real());

    mort->setStartF(0.0f);
    mort->setPhase(0);
    mort->detailed_f->setRowCount(0);
    mort->num_detailed_inputs = 0;
    mort->setNumTuningIters(0);
    if (mort->getMethod() == methodInstantaneous) {
        mort->setStartF(in.real());
        mort->setPhase(in.integer());
        const int inputs = in.count(QStringLiteral("number of detailed F inputs"), 0,
                                    maxDetailedInputs);
        mort->num_detailed_inputs = inputs;
        // Row by row as read: a count the file does not hold ends at its end.
        for (int row = 0; row < inputs; ++row)
            mort->detailed_f->setRowData(row, in.values(detailedValues));
    } else if (mort->getMethod() == methodHybrid) {
        mort->setNumTuningIters(in.integer());
    }
}

void read_fishing_mortality(control_reader &in)
{
    read_fishing_method(in);

    qv_model *model = in.model();
    qv_mortality *mort = in.pop()->M();
    // One line per fleet with an initial equilibrium catch, in list order.
    mort->init_f->setRowCount(0);
    int row = 0;
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        if (has_equilibrium_catch(model->getFleet(i)))
            store_row(mort->init_f, row++, in.short_line(), qv_mortality::initFLineName(i + 1));
    }
}

void write_fishing_mortality(control_writer &out)
{
    const qv_mortality *mort = out.pop()->M();
    const int method = mort->getMethod();
    const fleet_numbering &fleets = out.numbering();

    out.newline();
    out.line(QStringLiteral("#Fishing Mortality info "));
    out.value(double(mort->getBallpark()), QStringLiteral("# F ballpark"));
    out.value(mort->getBallparkYear(), QStringLiteral("# F ballpark year (neg value to disable)"));
    out.value(method, QStringLiteral("# F_Method: 1=Pope; 2=instan. F; 3=hybrid (hybrid is "
                                     "recommended)"));
    out.value(double(mort->getMaxF()), QStringLiteral("# max F or harvest rate, depends on "
                                                      "F_Method"));
    out.line(QStringLiteral("# no additional F input needed for Fmethod 1"));
    out.line(QStringLiteral("# if Fmethod=2; read overall start F value; overall phase; N "
                            "detailed inputs to read"));
    out.line(QStringLiteral("# if Fmethod=3; read N iterations for tuning for Fmethod 3"));

    // Detailed inputs are read only for method 2.
    QList<QStringList> detailed;
    if (method == methodInstantaneous) {
        detailed = written_detailed_rows(fleets, mort->detailed_f);
        out.value(double(mort->getStartF()), QStringLiteral("# overall start F value"));
        out.value(mort->getPhase(), QStringLiteral("# overall phase"));
        out.value(int(detailed.count()), QStringLiteral("# N detailed inputs"));
    } else if (method == methodHybrid) {
        out.value(mort->getNumTuningIters(), QStringLiteral("# N iterations for tuning F in "
                                                            "hybrid method (recommend 3 to 7)"));
    }
    out.line(QStringLiteral("# Fleet Year Seas F_value se phase (for detailed setup of "
                            "F_Method=2)"));
    for (const QStringList &row : qAsConst(detailed))
        out.line(spaced(row) + QStringLiteral(" # "));
    out.line(QStringLiteral("#"));

    // As many lines as the reader will take: one per written fleet with an
    // equilibrium catch.
    QList<const Fleet *> catching;
    for (const Fleet *fleet : fleets.fleets()) {
        if (has_equilibrium_catch(fleet))
            catching.append(fleet);
    }
    out.line(QStringLiteral("#_initial_F_parms; count = %1").arg(catching.count()));
    out.line(QStringLiteral("#_ LO HI INIT PRIOR PR_SD PR_type PHASE"));
    for (const Fleet *fleet : qAsConst(catching)) {
        const QString name = qv_mortality::initFLineName(fleets.position(fleet));
        QStringList values = row_by_name(mort->init_f, name, -1);
        if (values.isEmpty())
            values = qv_mortality::defaultInitF();
        out.list(fitted_row(values, shortLine), 4,
                 QStringLiteral("InitF_seas_1_flt_%1%2").arg(fleets.number(fleet))
                     .arg(fleet->getName()));
    }
    out.line(QStringLiteral("# "));
}

} // namespace control_file
