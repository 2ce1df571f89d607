// Section 14 of the 3.24 control file: the size and age selectivity types,
// their parameter lines (the pattern's own, then retention, discard
// mortality and male offsets, as the setup asks for them) and the custom
// environmental, block and dev lines of those parameter lines.

#include "control_file_324.h"

#include "control_estimation.h"
#include "side_lines_324.h"

#include "fleet.h"
#include "parametermodel.h"
#include "qv_model.h"
#include "selectivity.h"

namespace control_324 {

namespace {

// Places in a full parameter line, the number of values that reader::full_line takes for each of
// these lines.
const int fullValues = 14;

// One parameter line of a fleet's selectivity in file order.
struct selex_line
{
    // The entry points into the model and holds no copy of the values; the row is looked up again
    // through table and row each time it is needed.
    const Fleet *fleet;
    int position;       // the fleet's number in the file
    // Owner of the time-varying table in which the line's environment, block and dev lines are
    // kept.
    selectivity *sel;
    bool age;
    tablemodel *table;
    int row;
    int number;         // from 1 across all the selectivity's lines
    QString name;       // the row's name, the key of its short lines
};

// The one place that chooses between a fleet's two selectivities, so that the size and age passes
// can share the rest of the code.
selectivity *selex_of(const Fleet *fleet, bool age)
{
    return age ? fleet->getAgeSelectivity() : fleet->getSizeSelectivity();
}

// The fleets as the reader takes them: the model's list.
QList<Fleet *> listed_fleets(const qv_model *model)
{
    QList<Fleet *> fleets;
    for (int i = 0; i < model->get_num_fleets(); ++i)
        fleets.append(model->getFleet(i));
    return fleets;
}

// Every size selectivity's lines fleet by fleet, then every age one's; the
// fleets in file order. Their names are the rows' own, or fresh ones for a
// read.
QList<selex_line> selex_lines(const QList<Fleet *> &fleets, bool fresh_names)
{
    // How many lines a table has follows from the selectivity's setup, so the list is right only
    // after the types are set. The reader and the writer both walk this list, which keeps the
    // lines of a file and the rows of the model in step.
    QList<selex_line> lines;
    for (bool age : {false, true}) {
        for (int i = 0; i < fleets.count(); ++i) {
            const Fleet *fleet = fleets.at(i);
            selectivity *sel = selex_of(fleet, age);
            // Starts again for each selectivity but runs on through its tables. With tables of 2
            // and 3 lines, the second table's rows are numbered 3 to 5 here, while its row names
            // count from 1 again.
            int number = 0;
            for (const control_file::selex_lines &table : control_file::selex_line_tables(sel, age)) {
                for (int row = 0; row < table.count; ++row) {
                    const QString fallback =
                        control_file::selex_line_name(table.prefix, row + 1, fleet, i + 1);
                    lines.append({fleet, i + 1, sel, age, table.table, row, ++number,
                                  fresh_names ? fallback
                                              : control_file::held_name(table.table, row,
                                                                        fallback)});
                }
            }
        }
    }
    return lines;
}

// Fetched at the time of the call, so a caller sees the values stored last. The reader depends on
// this: it builds the list before the parameter lines are read and looks at their columns
// afterwards.
QStringList base_of(const selex_line &line)
{
    return line.table->getRowData(line.row);
}

// Patterns whose line count follows the special value.
bool counts_by_special(int pattern)
{
    return pattern == 6 || pattern == 27;
}

// Takes four integers per fleet: pattern, discard, male and special. They fix the number of
// parameter lines, so both passes, size and age, must be over before the first of those lines is
// read.
void read_types(reader &in, bool age)
{
    const qv_model *model = in.model();
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        selectivity *sel = selex_of(model->getFleet(i), age);
        const int pattern = in.integer();
        const int discard = in.integer();
        const int male = in.integer();
        // A special value no real model has would ask for that many lines.
        const int special = counts_by_special(pattern)
                ? in.count(QStringLiteral("special value of the %1 selectivity of fleet %2")
                               .arg(age ? QStringLiteral("age") : QStringLiteral("size"))
                               .arg(i + 1), 0, max_count)
                : in.integer();
        // The special value first: the pattern's line count may follow it.
        sel->setSpecial(special);
        sel->setPattern(pattern);
        sel->setDiscard(discard);
        sel->setMale(male);
        // Asked only now, since the answer needs the pattern just set. For a mirroring pattern the
        // special value is the number of another fleet, and one outside 1 to the number of fleets
        // stops the read.
        if (sel->mirrorsFleet(age))
            check_mirror(in, QStringLiteral("%1 selectivity")
                                 .arg(age ? QStringLiteral("age") : QStringLiteral("size")),
                         i, special);
    }
}

// The fleet's number and name follow as a comment for the user; the reader goes by position and
// takes one line per fleet.
void write_types(writer &out, bool age)
{
    for (const Fleet *fleet : out.fleets().fleets()) {
        out.line(selex_of(fleet, age)->getSetupText()
                 + QStringLiteral(" # %1 %2").arg(out.fleets().number(fleet)).arg(fleet->getName()));
    }
}

// What sets the environment and block sections apart, so that one loop can read them and one can
// write them. The texts serve the writer alone.
struct custom_kind
{
    side_lines_324::kind which;
    QString setup;          // the setup comment
    QString placeholder;    // the placeholder when no line asks
    QString lead;           // before the values of a line
    QString suffix;         // after the line's name in its comment
};

// Environment before block is the file order, which the reader and the writer both take from this
// list. The devs are left out because they have no setup value and take two lines per parameter
// when written.
const QList<custom_kind> &custom_kinds()
{
    static const QList<custom_kind> kinds = {
        {side_lines_324::environment, QStringLiteral(" #_custom_sel-env_setup (0/1) "),
         QStringLiteral("#_Cond -2 2 0 0 -1 99 -2 #_placeholder when no enviro fxns"), QString(),
         QStringLiteral("_env_fxn")},
        {side_lines_324::block, QStringLiteral(" #_custom_sel-blk_setup (0/1) "),
         QStringLiteral("#_Cond -2 2 0 0 -1 99 -2 #_placeholder when no block usage"),
         QStringLiteral(" "), QStringLiteral("_blk_setup")}};
    return kinds;
}

// Picks the lines whose own columns call for a side line of this kind. The order is kept, and it
// matters: side lines carry no key in the file and are matched to their parameters by order alone.
QList<selex_line> asking(const QList<selex_line> &lines, side_lines_324::kind which)
{
    QList<selex_line> list;
    for (const selex_line &line : lines) {
        if (side_lines_324::asks(base_of(line), which))
            list.append(line);
    }
    return list;
}

// Called with the kinds of custom_kinds only, so whatever is not environment is block.
void set_custom(qv_model *model, side_lines_324::kind which, int value)
{
    if (which == side_lines_324::environment)
        model->setCustomEnviroLink(value);
    else
        model->setCustomBlockSetup(value);
}

int custom(const qv_model *model, side_lines_324::kind which)
{
    return which == side_lines_324::environment ? model->getCustomEnviroLink()
                                                : model->getCustomBlockSetup();
}

QString comment_name(const selex_line &line)
{
    return QStringLiteral("%1_P%2_%3(%4)")
        .arg(line.age ? QStringLiteral("AgeSel") : QStringLiteral("SizeSel"))
        .arg(line.number).arg(line.fleet->getName()).arg(line.position);
}

// Reads all environment lines, then all block lines, then all dev lines. The parameter rows must
// already be stored, since their columns decide which side lines the file has.
void read_side_lines(reader &in, const QList<selex_line> &lines)
{
    for (const custom_kind &kind : custom_kinds()) {
        const QList<selex_line> list = asking(lines, kind.which);
        // With no line asking, the file has not even the setup value, only comments. Reading an
        // integer here would take the first value of the next section.
        if (list.isEmpty())
            continue;
        set_custom(in.model(), kind.which, in.integer());
        for (const selex_line &line : list)
            side_lines_324::read(in, line.sel->getTimeVaryParameterModel(), base_of(line),
                                 line.name, kind.which);
    }
    // The devs come without a setup value in front, so they are read directly, one parameter after
    // the other.
    for (const selex_line &line : asking(lines, side_lines_324::devs))
        side_lines_324::read(in, line.sel->getTimeVaryParameterModel(), base_of(line), line.name,
                             side_lines_324::devs);
}

void write_side_lines(writer &out, const QList<selex_line> &lines)
{
    const qv_model *model = out.model();
    for (const custom_kind &kind : custom_kinds()) {
        const QList<selex_line> list = asking(lines, kind.which);
        // Both lines of this branch are comments, in step with the reader, which takes nothing for
        // a kind that no line asks for.
        if (list.isEmpty()) {
            out.line(QStringLiteral("#_Cond 0") + kind.setup);
            out.line(kind.placeholder);
            continue;
        }
        out.line(QString::number(custom(model, kind.which)) + kind.setup);
        for (const selex_line &line : list) {
            // The first character of the written text is dropped and the kind's lead put in its
            // place: nothing for environment lines, a space for block lines.
            const QString values =
                side_lines_324::written(model, line.sel->getTimeVaryParameterModel(),
                                        base_of(line), line.name, kind.which).value(0);
            out.line(kind.lead + values.mid(1) + QStringLiteral(" # ") + comment_name(line)
                     + kind.suffix);
        }
    }

    out.line(QStringLiteral("#_Cond No selex parm trends "));
    out.line(QStringLiteral("# standard error parameters for selparm devs"));
    const QList<selex_line> devs = asking(lines, side_lines_324::devs);
    // The two placeholders stand in only when no parameter has devs; otherwise each parameter gets
    // a line for the standard error and one for rho.
    if (devs.isEmpty()) {
        out.line(QStringLiteral("#_Cond 0.0075 0.12 0.03 0.03 0 0.25 -5 # xSel_Px_Fishery(x)_dev_se"));
        out.line(QStringLiteral("#_Cond 0 0.99 0 0.2 0 0.2 -5 # xSel_Px_Fishery(x)_dev_rho"));
    }
    for (const selex_line &line : devs) {
        const QStringList values = side_lines_324::written(
            model, line.sel->getTimeVaryParameterModel(), base_of(line), line.name,
            side_lines_324::devs);
        out.line(values.value(0) + QStringLiteral(" # ") + comment_name(line)
                 + QStringLiteral("_dev_se"));
        out.line(values.value(1) + QStringLiteral(" # ") + comment_name(line)
                 + QStringLiteral("_dev_rho"));
    }
}

} // namespace

// The order of the steps is fixed by what each needs: the types give the number of lines, the
// stored lines tell which side lines follow, and only then come the two closing dev settings.
void read_selectivity(reader &in)
{
    qv_model *model = in.model();
    read_types(in, false);
    read_types(in, true);
    // Fresh names are asked for because the rows may still carry names from what the model held
    // before. The same name is stored with the row and used as the key of its side lines.
    const QList<selex_line> lines = selex_lines(listed_fleets(model), true);
    for (const selex_line &line : lines)
        control_file::store_row(line.table, line.row, in.full_line(), line.name);
    // Clears the side lines of every selectivity, also of those for which none will be read, so
    // that nothing from an earlier state stays. It has to come before read_side_lines fills the
    // tables.
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        for (bool age : {false, true})
            selex_of(model->getFleet(i), age)->getTimeVaryParameterModel()->setRowCount(0);
    }
    read_side_lines(in, lines);
    // The dev phase and adjustment of the selectivity parameters.
    if (model->get_num_fleets() > 0) {
        model->setCustomSelParmDevPhase(in.integer());
        model->setCustomSelParmDevAdjust(in.integer());
    }
}

void write_selectivity(writer &out)
{
    const qv_model *model = out.model();
    out.line(QStringLiteral("#"));
    out.line(QStringLiteral("#_size_selex_types"));
    out.line(QStringLiteral("#discard_options:_0=none;_1=define_retention;_2=retention&mortality;"
                            "_3=all_discarded_dead"));
    out.line(QStringLiteral("#_Pattern Discard Male Special"));
    write_types(out, false);
    out.line(QStringLiteral("#"));
    out.line(QStringLiteral("#_age_selex_types"));
    out.line(QStringLiteral("#_Pattern ___ Male Special"));
    write_types(out, true);

    out.line(QStringLiteral("#_LO HI INIT PRIOR PR_type SD PHASE env-var use_dev dev_minyr "
                            "dev_maxyr dev_stddev Block Block_Fxn"));
    // Here the names already held by the rows are used, as the short lines are looked up under
    // them; a fresh name could miss the lines stored under another.
    const QList<selex_line> lines = selex_lines(out.fleets().fleets(), false);
    for (const selex_line &line : lines) {
        out.line(writer::values(line.table->getRowData(line.row), fullValues)
                 + QStringLiteral(" #_%1_%2P_%3_%4")
                       .arg(line.age ? QStringLiteral("AgeSel") : QStringLiteral("SizeSel"))
                       .arg(line.position).arg(line.number).arg(line.fleet->getName()));
    }
    write_side_lines(out, lines);
    // The reader takes them when the file has fleets.
    if (out.fleets().count() > 0) {
        out.value(model->getCustomSelParmDevPhase(), QStringLiteral("#_selparm_Dev_Phase"));
        out.value(model->getCustomSelParmDevAdjust(),
                  QStringLiteral("#_env/block/dev_adjust_method (1=standard; 2=logistic transform "
                                 "keeps in base parm bounds; 3=standard w/ no bound check)"));
    }
}

} // namespace control_324
