/*
 * Reads and writes the catchability (Q) sections in two stages: setup lines that mark a fleet and
 * choose its optional parameters, then the parameter lines those choices call for. read_q_setup
 * has to run before read_q_parameters, which takes from the input only the lines that the setup
 * flag, do_power and do_extra_sd ask for. q_lines gives the reader's time-vary step and the writer
 * one shared list of lines, so both agree on order and names. The setup list ends at a terminator
 * but the parameter lines do not, so one line too many or too few would shift everything read
 * after them.
 */
#include "control_estimation.h"

#include "control_file.h"
#include "timevary_lines.h"

#include "qv_file.h"
#include "fleet.h"
#include "parametermodel.h"
#include "q_ratio.h"
#include "qv_model.h"

namespace control_file {

namespace {

const int fullLine = 14;
const int setupValues = 5;

const QString baseName = QStringLiteral("LnQ_base");
const QString powerName = QStringLiteral("Q_Power");
const QString extraSdName = QStringLiteral("Q_extra_SD");

// One parameter line of a fleet's Q as written: its values and the name
// its time-vary lines are named after.
struct q_line
{
    QStringList values;
    QString name;
};

// The lines the setup asks for, in row order: base, power, extra sd. Their
// time-vary lines are named after the names the reader gives them, not
// after the row names, which a new layout of the rows renames.
QList<q_line> q_lines(const q_ratio *q)
{
    QList<q_line> lines;
    // The base line is there for each fleet passed in, so the returned list is not empty and its
    // first entry is the base.
    lines.append({fitted_row(q->getParameter(0), fullLine), baseName});
    if (q->do_power())
        lines.append({fitted_row(q->getParameter(q->getPowerParamRow()), fullLine), powerName});
    if (q->do_extra_sd())
        lines.append({fitted_row(q->getParameter(q->getExtraSdParamRow()), fullLine), extraSdName});
    return lines;
}

QList<Fleet *> fleets_with_setup(const fleet_numbering &fleets)
{
    QList<Fleet *> list;
    for (Fleet *fleet : fleets.fleets()) {
        if (fleet->getQSetupRead())
            list.append(fleet);
    }
    return list;
}

// Wraps each value separately, so the text also starts with before and ends with after: the values
// 1 and 2 with before "  " and an empty after give "  1  2".
QString joined(const QStringList &values, const QString &before, const QString &after)
{
    QString text;
    for (const QString &value : values)
        text += before + value + after;
    return text;
}

// Only reports; no fleet is changed. It has to wait for the whole list, since a fleet's line may
// stand anywhere before the terminator. A survey without a setup is mentioned only when it has
// abundance observations.
void check_setups(const qv_model *model)
{
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        const Fleet *fleet = model->getFleet(i);
        const bool survey = fleet->getTypeInt() == Fleet::Survey;
        if (survey && !fleet->getQSetupRead() && fleet->abundance_count() > 0)
            reading_message(QStringLiteral("No Q Setup line for survey %1")
                                .arg(quoted_value(fleet->getName())));
        else if (!survey && fleet->getQSetupRead())
            reading_message(QStringLiteral("Q Setup line for non-survey fleet %1")
                                .arg(quoted_value(fleet->getName())));
    }
}

} // namespace

// ---- setup lines ------------------------------------------------------------

void read_q_setup(control_reader &in)
{
    for (;;) {
        // Read wide, so that a huge number is no terminator.
        const qint64 number = in.text().toLongLong();
        // The five values are taken before the number is tested, so the terminator line is used up
        // whole and the next section starts at its own first value. Any number below 1 ends the
        // list, and so does text that is not a whole number, which converts to 0.
        const QStringList setup = in.values(setupValues);
        if (number < 1)
            break;
        Fleet *fleet = file_fleet(in, number, QStringLiteral("Q setup"));
        if (fleet == nullptr)
            continue;
        fleet->Q()->setSetup(setup);
        fleet->setQSetupRead(true);
        // A second line for the same fleet lays its lines out anew.
        fleet->qSetupChanged();
    }
    check_setups(in.model());
}

void write_q_setup(control_writer &out)
{
    const fleet_numbering &fleets = out.numbering();
    out.newline();
    out.line(QStringLiteral("#_Q_setup"));
    out.line(QStringLiteral("#_fleet   link link_info extra_se biasadj float # fleetname"));
    for (const Fleet *fleet : fleets_with_setup(fleets)) {
        QStringList setup = fitted_row(fleet->Q()->getSetupModel()->getRowData(0), setupValues);
        // Only for a mirroring link is the second value a fleet number, which must then follow the
        // written numbering. For other links it is written as held.
        if (q_ratio::linkMirrors(setup.at(0).toInt()))
            setup[1] = written_mirror(out, setup.at(1), fleet, QStringLiteral("catchability"));
        out.line(QStringLiteral("      %1").arg(fleets.number(fleet))
                 + joined(setup, QStringLiteral("      "), QString())
                 + QStringLiteral("  #  ") + fleet->getName());
    }
    // Six fields, the fleet and five setup values, because read_q_setup takes the full width even
    // of the last line.
    out.line(QStringLiteral("  -9999      0      0      0      0      0  #  terminator"));
    out.line(QStringLiteral("#"));
}

// ---- parameter lines --------------------------------------------------------

void read_q_parameters(control_reader &in)
{
    const qv_model *model = in.model();
    // Kept in fleet order for the passes below. If fleets 1 and 3 have setups, both with extra sd
    // but only 3 with power, the lines come as base 1, base 3, power 3, extra sd 1, extra sd 3.
    QList<q_ratio *> withSetup;
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        Fleet *fleet = model->getFleet(i);
        q_ratio *q = fleet->Q();
        // Done for fleets without a setup too, so that none keeps parameters from an earlier read.
        q->setNumParams(0);
        if (fleet->getQSetupRead()) {
            withSetup.append(q);
            q->setParameter(0, in.full_line());
            q->getParamModel()->setRowHeader(0, baseName);
        }
    }
    // All base lines come first, then all power lines, then all extra-sd lines.
    for (q_ratio *q : qAsConst(withSetup)) {
        if (q->do_power())
            q->setPowerParam(in.full_line());
    }
    for (q_ratio *q : qAsConst(withSetup)) {
        if (q->do_extra_sd())
            q->setExtraSdParam(in.full_line());
    }

    // A separate loop, because time-vary lines start only after the last full line of the last
    // fleet. The table is emptied before the setup test, so a fleet without a setup ends with
    // none.
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        const Fleet *fleet = model->getFleet(i);
        tablemodel *timevary = fleet->Q()->getTimeVaryModel();
        timevary->setRowCount(0);
        if (!fleet->getQSetupRead())
            continue;
        for (const q_line &line : q_lines(fleet->Q()))
            timevary_lines::read(in, timevary, line.values, line.name);
    }
}

void write_q_parameters(control_writer &out)
{
    const fleet_numbering &fleets = out.numbering();
    const QList<Fleet *> withSetup = fleets_with_setup(fleets);
    // Builds the trailing comment from kind, fleet name and written number, such as
    // LnQ_base_Trawl(2).
    auto label = [&fleets](const QString &kind, const Fleet *fleet) {
        return QStringLiteral("%1_%2(%3)").arg(kind, fleet->getName()).arg(fleets.number(fleet));
    };

    out.line(QStringLiteral("#_Q_parms(if_any);Qunits_are_ln(q)"));
    out.line(QStringLiteral("# LO HI INIT PRIOR PR_SD PR_type PHASE env-var use_dev dev_mnyr "
                            "dev_mxyr dev_PH Block Blk_Fxn # parm_name"));
    // All base lines, then all power lines, then all extra-sd lines.
    for (const Fleet *fleet : withSetup) {
        out.line(joined(q_lines(fleet->Q()).first().values, QStringLiteral(" "),
                        QStringLiteral("  "))
                 + QStringLiteral("#  ") + label(QStringLiteral("LnQ_base"), fleet));
    }
    const QList<QPair<QString, QString>> extras = {{powerName, QStringLiteral("Q_power")},
                                                   {extraSdName, QStringLiteral("Q_extraSD")}};
    // The outer loop runs over the kinds, not the fleets, to give the grouping the reader expects.
    // A fleet whose setup does not ask for a kind has no line of that name and adds nothing.
    for (const auto &extra : extras) {
        for (const Fleet *fleet : withSetup) {
            for (const q_line &line : q_lines(fleet->Q())) {
                if (line.name == extra.first)
                    out.line(joined(line.values, QStringLiteral("  "), QStringLiteral(" "))
                             + QStringLiteral("  #  ") + label(extra.second, fleet));
            }
        }
    }

    out.line(QStringLiteral("# timevary Q parameters"));
    out.line(QStringLiteral("#_      LO        HI      INIT     PRIOR   PR_SD  PR_type      PHASE"));
    for (const Fleet *fleet : withSetup) {
        // Fleet by fleet, and within a fleet base, power, extra sd: the order in which
        // read_q_parameters asks for them.
        timevary_lines timevary(out, fleet->Q()->getTimeVaryModel(), 2);
        for (const q_line &line : q_lines(fleet->Q()))
            timevary.write(line.values, line.name);
    }
    out.line(QStringLiteral("# info on dev vectors created for Q parms are reported with other "
                            "devs after tag parameter section "));
    out.line(QStringLiteral("#"));
}

} // namespace control_file
