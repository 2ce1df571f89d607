/*
 * Reads and writes the selectivity setups of the fleets, their parameter lines and the short
 * time-varying lines that hang on them. Reading and writing both take all size selectivities first
 * and then all age ones, and both take the tables of a selectivity in the order of tables_of. The
 * setup has to be read before the parameter lines, because the line reader loops over row counts
 * that follow from it, and the parameter lines before the time-varying ones, which are read
 * against the stored rows. Readers walk the whole fleet list of the model, writers the fleets held
 * by the writer's numbering.
 */
#include "control_estimation.h"

#include "control_file.h"
#include "timevary_lines.h"

#include "fleet.h"
#include "parametermodel.h"
#include "qv_model.h"
#include "selectivity.h"

namespace control_file {

namespace {

// Every parameter line is brought to this width before it is written. It matches the heading in
// write_selectivity_lines, which names 14 columns from LO to Blk_Fxn.
const int fullLine = 14;

enum class kind { size, age };

// Hands out a modifiable selectivity even from a const Fleet, which is how the readers below fill
// the model through const pointers.
selectivity *selex_of(const Fleet *fleet, kind which)
{
    return which == kind::size ? fleet->getSizeSelectivity() : fleet->getAgeSelectivity();
}

// One table of parameter lines of a selectivity and how its lines are named.
struct selex_table
{
    tablemodel *table;
    QString prefix;
};

// In file order: the pattern's lines, retention, discard mortality, male
// offsets. The age selectivity has no retention lines once read.
QList<selex_table> tables_of(const selectivity *sel, kind which)
{
    // The positions matter as well as the order: written_counts returns its counts by the same
    // positions, and read_lines knows the retention table by index 1. A table added or moved here
    // needs both changed with it.
    return {{sel->getParameterModel(),
             which == kind::size ? QStringLiteral("SizeSel") : QStringLiteral("AgeSel")},
            {sel->getRetainParameterModel(), QStringLiteral("Retain")},
            {sel->getDiscMortParameterModel(), QStringLiteral("DiscMort")},
            {sel->getMaleParameterModel(), QStringLiteral("Male")}};
}

// Patterns whose line count follows the special value.
bool counts_by_special(int pattern)
{
    return pattern == 6 || pattern == 27;
}

QString which_text(kind which)
{
    return which == kind::size ? QStringLiteral("size") : QStringLiteral("age");
}

// The line counts a reader takes from the setup as written (the age
// discard written as 0), in the order of tables_of.
QList<int> written_counts(const selectivity *sel, kind which)
{
    // A scratch selectivity works out the counts, so the one in the model stays untouched. An age
    // selectivity that still holds discard option 2 is probed with 0, the value setup_text writes
    // for it, and so the number of lines agrees with the setup in the same file.
    selectivity probe;
    probe.setNumAges(sel->getNumAges());
    probe.setPattern(sel->getPattern());
    probe.setSpecial(sel->getSpecial());
    probe.setDiscard(which == kind::size ? sel->getDiscard() : 0);
    probe.setMale(sel->getMale());
    return {probe.getNumParameters(), probe.getNumRetainParameters(),
            probe.getNumDiscMortParameters(), probe.getNumMaleParameters()};
}

} // namespace

// The count in each entry comes from the setup, not from rowCount() of the table, and the two may
// differ. A caller that writes has to loop up to the count, or the lines would no longer fit the
// setup a reader has just taken in.
QList<selex_lines> selex_line_tables(const selectivity *sel, bool age)
{
    const kind which = age ? kind::age : kind::size;
    const QList<selex_table> tables = tables_of(sel, which);
    const QList<int> counts = written_counts(sel, which);
    QList<selex_lines> lines;
    for (int t = 0; t < tables.count(); ++t)
        lines.append({tables.at(t).table, tables.at(t).prefix, counts.at(t)});
    return lines;
}

QString selex_line_name(const QString &prefix, int line, const Fleet *fleet, int number)
{
    return QStringLiteral("%1_P%2_%3(%4)").arg(prefix).arg(line).arg(fleet->getName()).arg(number);
}

namespace {

struct written_line
{
    QStringList values;
    QString name;
};

// The parameter lines of one selectivity as they are written.
QList<written_line> written_lines(const selectivity *sel, kind which, const Fleet *fleet,
                                  int number)
{
    // Both the parameter lines and the time-varying lines are written from this list, which keeps
    // the short lines in the order of their base lines.
    QList<written_line> lines;
    for (const selex_lines &table : selex_line_tables(sel, which == kind::age)) {
        for (int row = 0; row < table.count; ++row) {
            lines.append({fitted_row(table.table->getRowData(row), fullLine),
                          held_name(table.table, row,
                                    selex_line_name(table.prefix, row + 1, fleet, number))});
        }
    }
    return lines;
}

void read_type(control_reader &in, const Fleet *fleet, int number, kind which)
{
    selectivity *sel = selex_of(fleet, which);
    // The file order is pattern, discard, male, special. The pattern is stored before the special
    // value is read, since the choice between a bounded count and a plain integer asks the
    // selectivity for the pattern it holds.
    const int pattern = in.integer();
    const int discard = in.integer();
    const int male = in.integer();
    sel->setPattern(pattern);
    // The special value sets the line count of some patterns: a value no
    // real model has would ask for that many lines.
    const int special = counts_by_special(sel->getPattern())
            ? in.count(QStringLiteral("special value of the %1 selectivity of fleet %2")
                           .arg(which_text(which)).arg(number), 0, max_count)
            : in.integer();
    sel->setDiscard(discard);
    sel->setMale(male);
    sel->setSpecial(special);
}

void read_lines(control_reader &in, const Fleet *fleet, int number, kind which)
{
    selectivity *sel = selex_of(fleet, which);
    const QList<selex_table> tables = tables_of(sel, which);
    // The list holds pointers, so a row count is looked up only when the turn of its table comes.
    // For an age selectivity with discard option 2 the pattern lines are read first, the option
    // then drops to 0, and the three later tables are looped over with the row counts they have
    // after that change.
    for (int t = 0; t < tables.count(); ++t) {
        // The age selectivity keeps no retention: its discard option ends as 0.
        if (which == kind::age && t == 1 && sel->getDiscard() != 0)
            sel->setDiscard(0);
        const selex_table &table = tables.at(t);
        for (int row = 0; row < table.table->rowCount(); ++row)
            store_row(table.table, row, in.full_line(),
                      selex_line_name(table.prefix, row + 1, fleet, number));
    }
}

void read_timevary(control_reader &in, const Fleet *fleet, int number, kind which)
{
    selectivity *sel = selex_of(fleet, which);
    tablemodel *timevary = sel->getTimeVaryParameterModel();
    // Emptied first, so that rows from an earlier read do not stay in the table with the new ones.
    timevary->setRowCount(0);
    // The base row goes along with each call, so the values stored by read_lines must be in place
    // by now. The walk over tables and rows is the same as there.
    for (const selex_table &table : tables_of(sel, which)) {
        for (int row = 0; row < table.table->rowCount(); ++row)
            timevary_lines::read(in, timevary, table.table->getRowData(row),
                                 held_name(table.table, row,
                                           selex_line_name(table.prefix, row + 1, fleet, number)));
    }
}

// The number a fleet carries in the names of its parameter lines: its
// written number, or its list position from 1 for a fleet not written.
int label_number(const fleet_numbering &numbers, const Fleet *fleet)
{
    const int written = numbers.number(fleet);
    return written > 0 ? written : numbers.position(fleet);
}

// Every fleet of the list, size selectivities first, then age.
void read_each(control_reader &in,
               void (*read)(control_reader &, const Fleet *, int, kind))
{
    const qv_model *model = in.model();
    const fleet_numbering numbers(model);
    // The kind is the outer loop: two fleets are read as size 1, size 2, age 1, age 2. Swapping
    // the loops would put the reader out of step with the file.
    for (kind which : {kind::size, kind::age}) {
        for (int i = 0; i < model->get_num_fleets(); ++i) {
            const Fleet *fleet = model->getFleet(i);
            read(in, fleet, label_number(numbers, fleet), which);
        }
    }
}

// The four setup values; the age discard is written as 0, a mirrored
// fleet by its written number.
QString setup_text(control_writer &out, const Fleet *fleet, kind which)
{
    const selectivity *sel = selex_of(fleet, which);
    // The stored number is the starting text; for a mirroring selectivity it is replaced by what
    // written_mirror returns, because a position in the fleet list need not be the number written
    // in the file.
    QString special = QString::number(sel->getSpecial());
    if (sel->mirrorsFleet(which == kind::age))
        special = written_mirror(out, special, fleet,
                                 which_text(which) + QStringLiteral(" selectivity"));
    return QStringLiteral(" %1 %2 %3 %4").arg(sel->getPattern())
        .arg(which == kind::size ? sel->getDiscard() : 0).arg(sel->getMale()).arg(special);
}

void write_types(control_writer &out, const fleet_numbering &fleets, kind which)
{
    for (const Fleet *fleet : fleets.fleets())
        out.line(setup_text(out, fleet, which)
                 + QStringLiteral(" # %1 %2").arg(fleets.number(fleet)).arg(fleet->getName()));
}

} // namespace

void read_selectivity_types(control_reader &in)
{
    read_each(in, read_type);
}

void read_selectivity_lines(control_reader &in)
{
    read_each(in, read_lines);
}

void read_selectivity_timevary(control_reader &in)
{
    read_each(in, read_timevary);
}

void write_selectivity_types(control_writer &out)
{
    const fleet_numbering &fleets = out.numbering();
    out.line(QStringLiteral("#_size_selex_types"));
    out.line(QStringLiteral("#discard_options:_0=none;_1=define_retention;_2=retention&mortality;"
                            "_3=all_discarded_dead"));
    out.line(QStringLiteral("#_Pattern Discard Male Special"));
    write_types(out, fleets, kind::size);
    out.line(QStringLiteral("#"));
    out.line(QStringLiteral("#_age_selex_types"));
    out.line(QStringLiteral("#_Pattern Discard Male Special"));
    write_types(out, fleets, kind::age);
    out.line(QStringLiteral("#"));
}

void write_selectivity_lines(control_writer &out)
{
    const fleet_numbering &fleets = out.numbering();
    out.line(QStringLiteral("#_ LO   HI   INIT  PRIOR PR_SD PR_type PHASE env-var use_dev "
                            "dev_mnyr dev_mxyr dev_PH Block Blk_Fxn # parm_name"));
    // The same nesting as in read_each, with the kind outside and the fleets inside, so the lines
    // come back in the order in which they are read.
    for (kind which : {kind::size, kind::age}) {
        for (const Fleet *fleet : fleets.fleets()) {
            for (const written_line &line :
                 written_lines(selex_of(fleet, which), which, fleet, fleets.number(fleet)))
                out.list(line.values, 6, line.name);
        }
    }
}

void write_selectivity_timevary(control_writer &out)
{
    const fleet_numbering &fleets = out.numbering();
    out.line(QStringLiteral("# timevary selex parameters"));
    out.line(QStringLiteral("#_   LO       HI     INIT    PRIOR    PR_SD    PR_type  PHASE"));
    for (kind which : {kind::size, kind::age}) {
        for (const Fleet *fleet : fleets.fleets()) {
            const selectivity *sel = selex_of(fleet, which);
            // One object per selectivity, bound to the time-varying table of that selectivity. It
            // is made outside the inner loop so that it serves all base lines of the selectivity
            // in turn.
            timevary_lines timevary(out, sel->getTimeVaryParameterModel(), 8);
            for (const written_line &line :
                 written_lines(sel, which, fleet, fleets.number(fleet)))
                timevary.write(line.values, line.name);
        }
    }
    out.line(QStringLiteral("# info on dev vectors created for selex parms are reported with "
                            "other devs after tag parameter section "));
    out.line(QStringLiteral("#"));
}

} // namespace control_file
