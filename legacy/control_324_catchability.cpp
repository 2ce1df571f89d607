// Section 13 of the 3.24 control file: the catchability setup and its
// parameter lines.
//
// A fleet's setup here is four values: density dependence D, an
// environmental variable V, extra standard error E and the Q type T. The
// model holds the 3.30 form: Link, Link_Info, ExtraSD, Bias_Adj, Float and
// full parameter lines (base, power, extra sd), the environmental variable
// in the Env place of the base line with its short line by the 3.30 name.
//
//   D 1            <-> Link 3 (power)
//   T < 0          <-> Link 2, Link_Info -T (mirror of fleet -T)
//   E 1            <-> ExtraSD 1
//   T 0 / 1        <-> Float 1 with Bias_Adj 0 / 1 (no base line here)
//   T 2            <-> Float 0 (a base line)
//   T 3, 4         -> Float 0, as T 2: random deviations of Q are not kept
//   T 5            -> Float 1, Bias_Adj 1 with its base line: written as T 1
//
// Types 1 to 5 have a base line; 3 and 4 also random-Q lines after it,
// one per fleet or, when the random-Q flag after the setup lines is 1, one
// per year of the fleet's index.

#include "control_file_324.h"

#include "side_lines_324.h"

#include "fleet.h"
#include "longparameter.h"
#include "parametermodel.h"
#include "q_ratio.h"
#include "qv_file.h"
#include "qv_model.h"
#include "timevary_lines.h"

namespace control_324 {

namespace {

const int fullValues = 14;
const int shortValues = 7;
const int envColumn = 7;

// The 3.30 layout names the time-vary lines of the base line so.
const QString baseName = QStringLiteral("LnQ_base");

struct setup_324
{
    int density = 0;
    int environment = 0;
    int extra_sd = 0;
    int type = 0;

    bool asks_anything() const { return density || environment || extra_sd || type; }
    bool has_base_line() const { return type >= 1 && type <= 5; }
    bool random() const { return type == 3 || type == 4; }
};

QString whole(int value)
{
    return QString::number(value);
}

QStringList setup_330(const setup_324 &s)
{
    const int link = s.density == 1 ? 3 : (s.type < 0 ? 2 : 1);
    const bool parameter = s.type >= 2 && s.type <= 4;
    return {whole(link), whole(s.type < 0 ? -s.type : 0), whole(s.extra_sd == 1 ? 1 : 0),
            whole(s.type == 1 || s.type == 5 ? 1 : 0), whole(parameter ? 0 : 1)};
}

// A mirror names its fleet by the number the file gives it.
setup_324 setup_of(const Fleet *fleet, const legacy_fleets &fleets)
{
    setup_324 s;
    if (!fleet->getQSetupRead())
        return s;
    const q_ratio *q = fleet->Q();
    const QStringList setup = fitted_row(q->getSetupModel()->getRowData(0), 5);
    const int link = setup.at(0).toInt();
    const int info = setup.at(1).toInt();
    s.density = link == 3 ? 1 : 0;
    s.environment = q->getParameter(q->getBaseParamRow()).value(envColumn).toInt();
    s.extra_sd = q->do_extra_sd() ? 1 : 0;
    if ((link == 2 || link == 4) && info > 0) {
        const int number = fleets.number_at_position(info);
        s.type = -(number > 0 ? number : info);
    }
    else if (setup.at(4).toInt() == 0)
        s.type = 2;
    else
        s.type = setup.at(3).toInt() > 0 ? 1 : 0;
    return s;
}

// A short line as the model holds a full one: seven zeros after it.
QStringList full(QStringList held_short)
{
    while (held_short.size() < fullValues)
        held_short.append(QStringLiteral("0"));
    return held_short;
}

// The base line of a fleet whose type has none: fixed.
QStringList default_base()
{
    return held_line({QStringLiteral("-15.0"), QStringLiteral("15.0"), QStringLiteral("0.0"),
                      QStringLiteral("0.0"), QStringLiteral("-1.0"), QStringLiteral("1.0"),
                      QStringLiteral("-1")}, fullValues);
}

struct read_fleet
{
    Fleet *fleet;
    setup_324 setup;
};

// Random deviations of Q are read in step and not kept.
void skip_random_lines(reader &in, const read_fleet &f, int random_flag)
{
    const int lines = random_flag == 1 ? f.fleet->getAbundanceCount() : 1;
    for (int i = 0; i < lines; ++i)
        in.short_line();
}

QString q_values(const QStringList &held)
{
    QString text;
    for (const QString &value : priorColumnsSwapped(fitted_row(held, shortValues)))
        text += QStringLiteral("  %1 ").arg(value);
    return text;
}

QString fleet_label(int position, const Fleet *fleet)
{
    return QStringLiteral("%1_%2").arg(position).arg(fleet->getName());
}

} // namespace

void read_catchability(reader &in)
{
    const qv_model *model = in.model();
    QList<read_fleet> fleets;
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        Fleet *fleet = model->getFleet(i);
        setup_324 s;
        s.density = in.integer();
        s.environment = in.integer();
        s.extra_sd = in.integer();
        s.type = in.integer();
        if (s.type < 0)
            check_mirror(in, QStringLiteral("catchability"), i, -qint64(s.type));
        // A fleet without an index still reads the lines its setup asks for.
        if (fleet->getAbundanceCount() == 0 && !s.asks_anything())
            continue;
        fleet->Q()->setSetup(setup_330(s));
        fleet->setQSetupRead(true);
        fleet->qSetupChanged();
        fleet->Q()->getTimeVaryModel()->setRowCount(0);
        if (s.type == 3)
            reading_message(QStringLiteral("The Gui does not handle random deviations of Q."));
        else if (s.type == 4)
            reading_message(QStringLiteral("The Gui does not handle random walk on Q."));
        fleets.append({fleet, s});
    }

    bool any_random = false;
    for (const read_fleet &f : qAsConst(fleets))
        any_random = any_random || f.setup.random();
    const int random_flag = any_random ? in.integer() : 0;

    for (const read_fleet &f : qAsConst(fleets)) {
        if (f.setup.density == 1)
            f.fleet->Q()->setPowerParam(full(in.short_line()));
    }
    // The environmental lines wait for the base lines they belong to.
    QList<QStringList> env_lines;
    for (const read_fleet &f : qAsConst(fleets))
        env_lines.append(f.setup.environment != 0 ? in.short_line() : QStringList());
    for (const read_fleet &f : qAsConst(fleets)) {
        if (f.setup.extra_sd == 1)
            f.fleet->Q()->setExtraSdParam(full(in.short_line()));
    }
    for (int k = 0; k < fleets.size(); ++k) {
        const read_fleet &f = fleets.at(k);
        QStringList base = f.setup.has_base_line() ? full(in.short_line()) : default_base();
        if (f.setup.environment != 0) {
            base[envColumn] = whole(f.setup.environment);
            control_file::store_row(f.fleet->Q()->getTimeVaryModel(), 0, env_lines.at(k),
                                    timevary_lines::env_name(baseName));
        }
        f.fleet->Q()->setBaseParam(base);
        if (f.setup.random())
            skip_random_lines(in, f, random_flag);
    }
}

void write_catchability(writer &out)
{
    out.line(QStringLiteral("#_Q_setup"));
    out.line(QStringLiteral("# Q_type options:  <0=mirror, 0=float_nobiasadj, 1=float_biasadj, "
                            "2=parm_nobiasadj, 3=parm_w_random_dev, 4=parm_w_randwalk, "
                            "5=mean_unbiased_float_assign_to_parm"));
    out.line(QStringLiteral("#_for_env-var:_enter_index_of_the_env-var_to_be_linked"));
    out.line(QStringLiteral("#_Den-dep  env-var  extra_se  Q_type"));
    const QList<Fleet *> &fleets = out.fleets().fleets();
    QList<setup_324> setups;
    for (int k = 0; k < fleets.count(); ++k) {
        const setup_324 s = setup_of(fleets.at(k), out.fleets());
        setups.append(s);
        QString text;
        for (int value : {s.density, s.environment, s.extra_sd, s.type})
            text += QStringLiteral("      %1").arg(value);
        out.line(text + QStringLiteral(" # %1 %2").arg(k + 1).arg(fleets.at(k)->getName()));
    }
    out.line(QStringLiteral("#"));
    out.line(QStringLiteral("#_Cond 0 #_If q has random component, then 0=read one parm for each "
                            "fleet with random q; 1=read a parm for each year of index"));
    out.line(QStringLiteral("#_Q_parms(if_any);Qunits_are_ln(q)"));
    out.line(QStringLiteral("# LO HI INIT PRIOR PR_type SD PHASE"));

    auto write_pass = [&](auto wanted, auto line, const QString &comment) {
        for (int k = 0; k < fleets.count(); ++k) {
            if (wanted(setups.at(k)))
                out.line(line(fleets.at(k)->Q()) + QStringLiteral(" # ") + comment
                         + fleet_label(k + 1, fleets.at(k)));
        }
    };
    write_pass([](const setup_324 &s) { return s.density == 1; },
               [](const q_ratio *q) { return q_values(q->getParameter(q->getPowerParamRow())); },
               QStringLiteral("Q_den_dep_"));
    write_pass([](const setup_324 &s) { return s.environment != 0; },
               [](const q_ratio *q) {
                   const tablemodel *table = q->getTimeVaryModel();
                   const int row = table->findRow(timevary_lines::env_name(baseName));
                   return q_values(row < 0 ? priorColumnsSwapped(fixedShortLine324())
                                           : table->getRowData(row));
               },
               QStringLiteral("Q_env_var_"));
    write_pass([](const setup_324 &s) { return s.extra_sd == 1; },
               [](const q_ratio *q) {
                   return q_values(q->getParameter(q->getExtraSdParamRow()));
               },
               QStringLiteral("Q_extraSD_"));
    write_pass([](const setup_324 &s) { return s.has_base_line(); },
               [](const q_ratio *q) { return q_values(q->getParameter(q->getBaseParamRow())); },
               QStringLiteral("Q_base_"));
}

} // namespace control_324
