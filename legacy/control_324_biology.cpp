// Sections 9 and 10 of the 3.24 control file: the biology parameter lines,
// their environmental and block lines, the seasonal effects on biology
// parameters and the MG dev lines.

#include "control_file_324.h"

#include "biology_lines_324.h"
#include "side_lines_324.h"

#include "growth_pattern.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_growth.h"
#include "qv_model.h"

#include <QSet>

namespace control_324 {

namespace {

// The stored row is looked up at each call, and what a line asks for in the later sections is
// decided from these values. Section 9 therefore has to be in the model before sections 10 are
// read.
QStringList base_of(const biology_line_324 &line)
{
    return line.table->getRowData(line.row);
}

// The custom environmental and block lines of a parameter without a
// time-vary table of its own go to the biology's tables of this layout.
tablemodel *side_table(const qv_growth *growth, const biology_line_324 &line,
                       side_lines_324::kind which)
{
    if (line.timevary != nullptr)
        return line.timevary;
    // The two tables used here are shared by the lines without a time-vary table, so rows of
    // different parameters meet in one table and are told apart by what is passed along with the
    // table, such as the line name.
    return which == side_lines_324::environment ? growth->env_link_params : growth->block_params;
}

// Keeps the order of the layout. The reader and the writer both take their lines from here, so the
// n-th custom line in the file belongs to the same parameter in both directions.
QList<biology_line_324> asking(const biology_lines_324 &layout, side_lines_324::kind which)
{
    QList<biology_line_324> lines;
    for (const biology_line_324 &line : layout.lines()) {
        if (side_lines_324::asks(base_of(line), which))
            lines.append(line);
    }
    return lines;
}

// Pattern by pattern, natural mortality, growth and CV in row order.
QList<biology_line_324> dev_lines(const biology_lines_324 &layout, const qv_growth *growth)
{
    QList<biology_line_324> lines;
    // The dev lines follow their own order, not that of the layout, which is why the layout is
    // searched again for each pattern and table. A line held in a table other than these three is
    // left out even if it asks for devs. Reader and writer share this order; changing it would
    // attach devs to the wrong parameters.
    for (int gp = 0; gp < growth->getNumGrowthPatterns(); ++gp) {
        const growth_pattern *pattern = growth->getPattern(gp);
        for (const tablemodel *table :
             {static_cast<tablemodel *>(pattern->natmort_params),
              static_cast<tablemodel *>(pattern->growth_params),
              static_cast<tablemodel *>(pattern->cv_params)}) {
            for (const biology_line_324 &line : layout.lines()) {
                if (line.pattern == gp && line.table == table && line.asks_mg_devs())
                    lines.append(line);
            }
        }
    }
    return lines;
}

// One kind of custom line with its texts: the label after the setup value, the comment line that
// stands in when no parameter asks, and the ending of each line's own comment.
struct custom_kind
{
    side_lines_324::kind which;
    QString setup;
    QString placeholder;
    QString suffix;
};

// The order of the list is the order in the file: the environmental setup and its lines come
// before the block ones.
const QList<custom_kind> &custom_kinds()
{
    static const QList<custom_kind> kinds = {
        {side_lines_324::environment, QStringLiteral("# custom_MG-env_setup (0/1)"),
         QStringLiteral("#_Cond -2 2 0 0 -1 99 -2 #_placeholder when no MG-environ parameters"),
         QStringLiteral("_env_fxn")},
        {side_lines_324::block, QStringLiteral("# custom_MG-block_setup (0/1)"),
         QStringLiteral("#_Cond -2 2 0 0 -1 99 -2 #_placeholder when no MG-block parameters"),
         QStringLiteral("_blk_setup")}};
    return kinds;
}

int custom_setup(const qv_growth *growth, side_lines_324::kind which)
{
    return which == side_lines_324::environment ? growth->getCustomEnvSetup()
                                                : growth->getCustomBlockSetup();
}

} // namespace

// ---- section 9: biology parameter lines ---------------------------------------

void read_biology_lines(reader &in)
{
    const biology_lines_324 layout(in.model());
    // Emptied before the rows are stored, so that a shorter file leaves no rows of an earlier
    // model behind.
    for (tablemodel *table : layout.cleared())
        table->setRowCount(0);
    for (const biology_line_324 &line : layout.lines())
        control_file::store_row(line.table, line.row, in.full_line(), line.name);
}

void write_biology_lines(writer &out)
{
    out.line(QStringLiteral("#\n#_growth_parms\n#_LO HI INIT PRIOR PR_type SD PHASE env-var "
                            "use_dev dev_minyr dev_maxyr dev_stddev Block Block_Fxn"));
    const biology_lines_324 layout(out.model());
    // Fourteen values, one for each column named in the heading above.
    for (const biology_line_324 &line : layout.lines())
        out.line(writer::row_values(line.table, line.row, 14) + QStringLiteral(" # ")
                 + line.comment);
    out.line(QStringLiteral("#"));
}

// ---- section 10: custom environmental and block lines ---------------------------

void read_custom_biology_lines(reader &in)
{
    qv_growth *growth = in.growth();
    const biology_lines_324 layout(in.model());
    // A set, since a table could be named by more than one line and needs emptying once.
    QSet<tablemodel *> tables = {growth->env_link_params, growth->block_params};
    for (const biology_line_324 &line : layout.lines()) {
        if (line.timevary != nullptr)
            tables.insert(line.timevary);
    }
    // All tables are emptied before either kind is read, because environmental and block rows of a
    // parameter can share its time-vary table. Clearing inside the loop below would drop the
    // environmental rows when the blocks come. For the same reason this function must run before
    // the devs are read.
    for (tablemodel *table : qAsConst(tables))
        table->setRowCount(0);

    for (const custom_kind &kind : custom_kinds()) {
        const QList<biology_line_324> lines = asking(layout, kind.which);
        // Without an asking line the file holds no setup value; reading one would take the next
        // section's first number. The writer agrees by putting its 0 in a comment.
        if (lines.isEmpty())
            continue;
        const int setup = in.integer();
        if (kind.which == side_lines_324::environment)
            growth->setCustomEnvSetup(setup);
        else
            growth->setCustomBlockSetup(setup);
        for (const biology_line_324 &line : lines)
            side_lines_324::read(in, side_table(growth, line, kind.which), base_of(line),
                                 line.name, kind.which);
    }
}

// Written in full when some line asks for them: a line each.
void write_custom_biology_lines(writer &out)
{
    const qv_growth *growth = out.growth();
    const biology_lines_324 layout(out.model());
    for (const custom_kind &kind : custom_kinds()) {
        const QList<biology_line_324> lines = asking(layout, kind.which);
        if (lines.isEmpty()) {
            out.line(QStringLiteral("#_Cond 0 ") + kind.setup);
            out.line(kind.placeholder);
        } else {
            const int setup = custom_setup(growth, kind.which);
            // Any setup other than 0 is written as 1.
            out.value(setup == 0 ? 0 : 1, kind.setup);
            for (const biology_line_324 &line : lines) {
                const QString values =
                    side_lines_324::written(out.model(), side_table(growth, line, kind.which),
                                            base_of(line), line.name, kind.which).value(0);
                out.line(values + QStringLiteral(" # ") + line.comment + kind.suffix);
            }
        }
        out.line(QStringLiteral("#"));
    }
}

// ---- section 10: seasonal effects ------------------------------------------------

void read_seasonal_effects(reader &in)
{
    control_file::read_seasonal_effects(in);
}

void write_seasonal_effects(writer &out)
{
    const population *pop = out.pop();
    // The row count below comes from this text: each character 1 in it stands for one row per
    // season. With flags "1 0 0 1 0 0 0 0 0 0" and 4 seasons, 2 * 4 = 8 lines follow.
    const QString flags = pop->writeSeasonalEffects();
    out.line(QStringLiteral("#_seasonal_effects_on_biology_parms"));
    out.line(QLatin1Char(' ') + flags
             + QStringLiteral(" #_FemWtLn1,FemWtLn2,Mat1,Mat2,Fec1,Fec2,MaleWtLn1,MaleWtLn2,L1,K"));
    out.line(QStringLiteral("#_LO HI INIT PRIOR PR_type SD PHASE"));
    // As many lines as the reader rebuilds the table with.
    const int rows = int(flags.count(QLatin1Char('1'))) * pop->getNumSeas();
    if (rows == 0)
        out.line(QStringLiteral("#_Cond -2 2 0 0 -1 99 -2 #_placeholder when no seasonal MG "
                                "parameters)"));
    for (int row = 0; row < rows; ++row)
        out.line(writer::row_values(pop->getSeasonalParams(), row, 7)
                 + QStringLiteral(" # MG-environ param %1").arg(row));
}

// ---- section 10: MG devs ---------------------------------------------------------

void read_biology_devs(reader &in)
{
    qv_growth *growth = in.growth();
    const biology_lines_324 layout(in.model());
    const QList<biology_line_324> lines = dev_lines(layout, growth);
    // No table is emptied here, as the time-vary tables may already hold environmental and block
    // rows.
    for (const biology_line_324 &line : lines)
        side_lines_324::read(in, line.timevary, base_of(line), line.name, side_lines_324::devs);
    // The phase follows the dev lines and is in the file only when there are some; otherwise it is
    // set to 0 and nothing is read.
    growth->setMGparmDevPhase(lines.isEmpty() ? 0 : in.integer());
}

void write_biology_devs(writer &out)
{
    const qv_growth *growth = out.growth();
    const biology_lines_324 layout(out.model());
    out.line(QStringLiteral("#\n# standard error parameters for MG devs"));
    const QList<biology_line_324> lines = dev_lines(layout, growth);
    int counted = 0;
    int pattern = -1;
    for (const biology_line_324 &line : lines) {
        // Numbering restarts with each pattern, which works because the lines come grouped by
        // pattern. One parameter may give several dev lines and each takes a number: two
        // parameters with three lines each in a pattern are numbered 0 to 5, and the next pattern
        // begins at 0 again.
        if (line.pattern != pattern) {
            pattern = line.pattern;
            counted = 0;
        }
        for (const QString &values : side_lines_324::written(out.model(), line.timevary,
                                                             base_of(line), line.name,
                                                             side_lines_324::devs))
            out.line(values + QStringLiteral(" # MG-dev error param %1").arg(counted++));
    }
    // The phase is commented out when no line asks for devs, matching the reader, which then
    // expects no value.
    if (lines.isEmpty())
        out.line(QStringLiteral("#\n#0 #_MGparm_Dev_Phase"));
    else
        out.line(QStringLiteral("#\n%1 #_MGparm_Dev_Phase").arg(growth->getMGparmDevPhase()));
    out.line(QStringLiteral("#"));
}

} // namespace control_324
