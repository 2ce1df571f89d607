#include "carry_to_330.h"

#include "biology_lines_324.h"
#include "control_estimation.h"
#include "control_file.h"
#include "legacy_fleets.h"
#include "timevary_lines.h"

#include "fleet.h"
#include "line_forms.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_file.h"
#include "qv_growth.h"
#include "qv_model.h"
#include "qv_mortality.h"
#include "selectivity.h"
#include "spawn_recruit.h"

#include <cmath>

namespace {

const int initColumn = 2;
const int phaseColumn = 6;
const int envColumn = 7;
const int devColumn = 8;
// The 3.24 dev standard deviation, the 3.30 dev phase.
const int devPhaseColumn = 11;
const int blockColumn = 12;
const int shortValues = 7;

// The places of a base line, as the 3.30 layout reads them, that ask for
// lines of their own.
struct link_place
{
    int column;
    const char *what;
    const char *place;
};

const QList<link_place> &link_places()
{
    static const QList<link_place> places = {{envColumn, "an environmental link", "env-var"},
                                             {devColumn, "a deviation link", "use_dev"},
                                             {blockColumn, "a block", "block pattern"}};
    return places;
}

// A cell changed in place: the row keeps its name, which its time-vary
// lines are found by.
void set_cell(tablemodel *table, int row, int column, const QString &value)
{
    table->setData(table->index(row, column), value);
}

QString cell(const tablemodel *table, int row, int column)
{
    return table->getRowData(row).value(column).trimmed();
}

// A whole number as the 3.30 layout reads one: any other text is 0.
int whole(const tablemodel *table, int row, int column)
{
    return cell(table, row, column).toInt();
}

bool is_zero(const QString &value)
{
    return value.toDouble() == 0.0;
}

// A line that changes the model: estimated, or a value other than 0.
bool takes_effect(const QStringList &line)
{
    return line.value(phaseColumn).trimmed().toInt() > 0 || !is_zero(line.value(initColumn));
}

QString init_and_phase(const QStringList &line)
{
    return QStringLiteral("INIT %1, PHASE %2")
        .arg(line.value(initColumn).trimmed(), line.value(phaseColumn).trimmed());
}

} // namespace

carry_to_330::carry_to_330(qv_model *model) : m_model(model)
{
}

QStringList carry_to_330::carry()
{
    m_messages.clear();
    drop_links_without_timevary();
    for (const varying_line &line : varying_lines()) {
        dev_phase(line);
        missing_timevary_lines(line);
    }
    spawn_recruit_link();
    r1_offset();
    initial_f();
    selectivity_adjust_method();
    fishery_setups();
    return m_messages;
}

// The biology lines with time-vary lines in 3.30, then every fleet's
// selectivity lines, size before age, as the 3.24 file holds them.
QList<carry_to_330::varying_line> carry_to_330::varying_lines() const
{
    QList<varying_line> lines;
    const biology_lines_324 layout(m_model);
    bool mg_phase_held = false;
    for (const biology_line_324 &line : layout.lines())
        mg_phase_held = mg_phase_held || line.asks_mg_devs();
    const QString mg_phase = mg_phase_held
            ? QString::number(m_model->getPopulation()->Grow()->getMGparmDevPhase())
            : QString();
    for (const biology_line_324 &line : layout.lines()) {
        if (line.timevary != nullptr && line.row < line.table->rowCount())
            lines.append({line.table, line.row, line.name, line.timevary, mg_phase});
    }

    const QString selex_phase = QString::number(m_model->getCustomSelParmDevPhase());
    for (bool age : {false, true}) {
        for (int i = 0; i < m_model->get_num_fleets(); ++i) {
            const Fleet *fleet = m_model->getFleet(i);
            selectivity *sel = age ? fleet->getAgeSelectivity() : fleet->getSizeSelectivity();
            for (const control_file::selex_lines &table :
                 control_file::selex_line_tables(sel, age)) {
                for (int row = 0; row < qMin(table.count, table.table->rowCount()); ++row) {
                    const QString name = control_file::held_name(
                        table.table, row,
                        control_file::selex_line_name(table.prefix, row + 1, fleet, i + 1));
                    lines.append({table.table, row, name, sel->getTimeVaryParameterModel(),
                                  selex_phase});
                }
            }
        }
    }
    return lines;
}

// Maturity and fecundity, hermaphroditism, recruitment distribution, cohort
// growth, movement and age keys have no time-vary lines in 3.30: a link
// kept would declare lines the 3.30 file lacks.
void carry_to_330::drop_links_without_timevary()
{
    const biology_lines_324 layout(m_model);
    for (const biology_line_324 &line : layout.lines()) {
        if (line.timevary != nullptr || line.row >= line.table->rowCount())
            continue;
        for (const link_place &place : link_places()) {
            const QString value = cell(line.table, line.row, place.column);
            // Any whole number but 0 asks for lines in the 3.30 layout.
            if (value.toInt() == 0)
                continue;
            m_messages.append(QStringLiteral("The parameter %1 has %2 (%3 %4), which the 3.30 "
                                             "layout holds no line for; its %3 is written as 0 "
                                             "and the link is left out.")
                                  .arg(line.name, QLatin1String(place.what),
                                       QLatin1String(place.place), value));
            set_cell(line.table, line.row, place.column, QStringLiteral("0"));
        }
    }
}

// The place of the 3.24 dev standard deviation holds the dev phase in 3.30;
// the 3.24 file keeps one dev phase for all MG lines and one for all
// selectivity lines.
void carry_to_330::dev_phase(const varying_line &line)
{
    const int devs = whole(line.table, line.row, devColumn);
    if (devs == 0)
        return;
    const QString sd = cell(line.table, line.row, devPhaseColumn);
    if (line.phase.isEmpty()) {
        m_messages.append(QStringLiteral("The parameter %1 has deviations (use_dev %2), but the "
                                         "3.24 file holds no dev phase for them; its dev_PH is "
                                         "written as 0%3.")
                              .arg(line.name).arg(devs)
                              .arg(is_zero(sd) ? QString()
                                               : QStringLiteral(", in place of its dev standard "
                                                                "deviation %1").arg(sd)));
    } else if (!is_zero(sd)) {
        m_messages.append(QStringLiteral("The parameter %1 has the dev standard deviation %2, "
                                         "which the 3.30 layout has no place for; its dev_PH is "
                                         "the dev phase %3 of the 3.24 file.")
                              .arg(line.name, sd, line.phase));
    }
    set_cell(line.table, line.row, devPhaseColumn,
             line.phase.isEmpty() ? QStringLiteral("0") : line.phase);
}

// The 3.24 file holds fewer lines than the 3.30 layout asks for in some
// cases (devs of kind 1 of MG lines, links that 3.24 reads for positive
// values only); the 3.30 writer gives the missing ones default values.
void carry_to_330::missing_timevary_lines(const varying_line &line)
{
    const QStringList base = line.table->getRowData(line.row);
    int missing_pattern = 0;
    QStringList missing;
    for (const QString &name :
         timevary_lines::names(m_model, base, line.name, &missing_pattern)) {
        if (line.timevary->findRow(name) < 0)
            missing.append(name);
    }
    if (missing.isEmpty())
        return;
    m_messages.append(QStringLiteral("The parameter %1 asks for the time-varying lines %2, which "
                                     "the 3.24 file does not hold; they are written with "
                                     "default values.")
                          .arg(line.name, missing.join(QStringLiteral(", "))));
}

// 3.24 links the SR curve to an environmental variable by two values after
// its lines and a line of its own; 3.30 by the env-var place of the line it
// acts on and a short line.
void carry_to_330::spawn_recruit_link()
{
    spawn_recruit *sr = m_model->getPopulation()->SR();
    const float variable = sr->env_link;
    if (variable == 0.0f || sr->env_target == 0)
        return;
    const QString base_name = sr->env_target == 2 ? QStringLiteral("SR_LN(R0)")
                            : sr->env_target == 3 ? QStringLiteral("SR_BH_steep")
                                                  : QString();
    const int row = base_name.isEmpty() ? -1 : sr->sr_params->findRow(base_name);
    const int link_row = sr->sr_params->findRow(QStringLiteral("SR_envlink"));
    const QString what = QStringLiteral("The spawner-recruitment environmental link (variable %1, "
                                        "target %2)")
                             .arg(real_text(double(variable))).arg(sr->env_target);
    if (sr->env_target == 1) {
        m_messages.append(what + QStringLiteral(" acts on the recruitment deviations, which the "
                                                "3.30 layout has no place for; it is left out."));
        return;
    }
    // A variable is named by its number from 1.
    const bool whole_number = std::fabs(variable) < 1e6f && std::trunc(variable) == variable;
    if (row < 0 || link_row < 0 || !whole_number) {
        m_messages.append(what + QStringLiteral(" names no target or variable the 3.30 layout "
                                                "can hold; it is left out."));
        return;
    }
    set_cell(sr->sr_params, row, envColumn, QString::number(int(variable)));
    control_file::store_row(sr->sr_timevary, sr->sr_timevary->rowCount(),
                            sr->sr_params->getRowData(link_row).mid(0, shortValues),
                            timevary_lines::env_name(base_name));
}

// The 3.30 line in this place is SR_regime, another parameter.
void carry_to_330::r1_offset()
{
    const tablemodel *params = m_model->getPopulation()->SR()->sr_params;
    const int row = params->findRow(QStringLiteral("SR_R1_offset"));
    if (row < 0 || !takes_effect(params->getRowData(row)))
        return;
    m_messages.append(QStringLiteral("The parameter SR_R1_offset (%1) has no place in the 3.30 "
                                     "layout; it is left out.")
                          .arg(init_and_phase(params->getRowData(row))));
}

// 3.30 holds initial F lines for the fleets with an equilibrium catch only.
void carry_to_330::initial_f()
{
    const tablemodel *init_f = m_model->getPopulation()->M()->init_f;
    for (int i = 0; i < m_model->get_num_fleets(); ++i) {
        const Fleet *fleet = m_model->getFleet(i);
        if (!legacy_fleets::is_fishery(fleet) || fleet->catch_equil() != 0.0)
            continue;
        const int row = init_f->findRow(qv_mortality::initFLineName(i + 1));
        if (row < 0 || !takes_effect(init_f->getRowData(row)))
            continue;
        m_messages.append(QStringLiteral("The initial F of fleet %1 (%2) has no place in the "
                                         "3.30 layout, which holds initial F only for a fleet "
                                         "with an equilibrium catch; it is left out.")
                              .arg(quoted_value(fleet->getName()),
                                   init_and_phase(init_f->getRowData(row))));
    }
}

// 3.30 has one adjust method for every time-varying parameter: the 3.24
// method of the MG parameters.
void carry_to_330::selectivity_adjust_method()
{
    const int method = m_model->getPopulation()->Grow()->getTimeVaryMethod();
    const int selex = m_model->getCustomSelParmDevAdjust();
    if (m_model->get_num_fleets() == 0 || selex == method)
        return;
    m_messages.append(QStringLiteral("The selectivity dev adjust method %1 has no place in the "
                                     "3.30 layout, which has one adjust method for all "
                                     "time-varying parameters (%2, that of the MG parameters); "
                                     "it is left out.")
                          .arg(selex).arg(method));
}

void carry_to_330::fishery_setups()
{
    for (int i = 0; i < m_model->get_num_fleets(); ++i) {
        const Fleet *fleet = m_model->getFleet(i);
        if (fleet->getTypeInt() == Fleet::Survey || !fleet->getQSetupRead())
            continue;
        m_messages.append(QStringLiteral("Fleet %1 is a fishery with a catchability setup (for "
                                         "its abundance index); the setup is carried, and the "
                                         "3.30 reader notes it.")
                              .arg(quoted_value(fleet->getName())));
    }
}
