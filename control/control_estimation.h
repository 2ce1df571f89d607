#ifndef CONTROL_ESTIMATION_H
#define CONTROL_ESTIMATION_H

// The control-file sections from the spawner-recruitment on: recruitment,
// fishing mortality, catchability, selectivity, tag loss, variance
// adjustments, lambdas and the additional sd reporting. Like the sections
// before them they read through a control_reader, which stops the whole
// read (control_file::read_stopped) at the end of the file or on a count no
// real model has, and write through a control_writer.

#include "fleet_numbering.h"

#include <QList>
#include <QString>
#include <QStringList>

class Fleet;
class qv_model;
class selectivity;
class tablemodel;

namespace control_file {

class control_reader;
class control_writer;

// The sections in file order, from the spawner-recruitment section to the
// additional sd reporting (the end line 999 follows).
void read_recruitment_to_reporting(control_reader &in);
void write_recruitment_to_reporting(control_writer &out);

// Spawner-recruitment and recruitment deviations.
void read_spawn_recruit(control_reader &in);
void write_spawn_recruit(control_writer &out);
void read_recruitment_deviations(control_reader &in);
void write_recruitment_deviations(control_writer &out);

// Fishing mortality: F method, detailed F inputs, initial F lines.
void read_fishing_mortality(control_reader &in);
// The part before the initial F lines, which the 3.24 layout holds alike:
// the F ballpark, the method and what the method asks for. With
// `methods_known`, a method other than 1 to 3 stops the read.
void read_fishing_method(control_reader &in, bool methods_known = false);
void write_fishing_mortality(control_writer &out);

// Catchability: the setup lines, then the parameter and time-vary lines.
void read_q_setup(control_reader &in);
void write_q_setup(control_writer &out);
void read_q_parameters(control_reader &in);
void write_q_parameters(control_writer &out);

// Selectivity: the types, the parameter lines, the time-vary lines.
void read_selectivity_types(control_reader &in);
void write_selectivity_types(control_writer &out);
void read_selectivity_lines(control_reader &in);
void write_selectivity_lines(control_writer &out);
void read_selectivity_timevary(control_reader &in);
void write_selectivity_timevary(control_writer &out);

// Tag loss, variance adjustments, lambdas, additional sd reporting.
void read_tag_loss(control_reader &in);
void write_tag_loss(control_writer &out);
void read_variance_adjustments(control_reader &in);
void write_variance_adjustments(control_writer &out);
void read_lambdas(control_reader &in);
void write_lambdas(control_writer &out);
void read_sd_reporting(control_reader &in);
void write_sd_reporting(control_writer &out);

// ---- fleets ---------------------------------------------------------------

// A fleet number of a file being read is the fleet's position in the fleet
// list from 1, as in the data file. Answers that fleet (the sign of the
// number dropped), or null after a message naming the kind of line, which
// the caller then skips.
Fleet *file_fleet(control_reader &in, qint64 number, const QString &line_kind);

// A field of `fleet`'s `setting` that names the fleet it mirrors by list
// position, in the written numbering (fleet_numbering::written_field). A
// mirrored fleet that is not written gives "0", after a message.
QString written_mirror(control_writer &out, const QString &field, const Fleet *fleet,
                       const QString &setting);
// A field that names a fleet by list position, in the written numbering; a
// fleet that is not written gives "0", after the message `unwritten`.
QString written_reference(control_writer &out, const QString &field, const QString &unwritten);

// ---- selectivity lines -------------------------------------------------------

// One table of a selectivity's parameter lines: the pattern's own lines,
// retention, discard mortality, male offsets, in file order. `count` is
// the number of lines a reader takes for the setup as written (the age
// selectivity's discard written as 0, so it has no retention lines).
struct selex_lines
{
    tablemodel *table;
    QString prefix;
    int count;
};
QList<selex_lines> selex_line_tables(const selectivity *sel, bool age);
// "SizeSel_P1_name(3)": the line's prefix, its number from 1 within its
// table, the fleet's name and number.
QString selex_line_name(const QString &prefix, int line, const Fleet *fleet, int number);

// ---- rows -----------------------------------------------------------------

// The name a row of a parameter table was given, or `fallback` when it has
// none (an unnamed row would otherwise answer its row number).
QString held_name(const tablemodel *table, int row, const QString &fallback);
// The row of a table that carries `name`; failing that the row at
// `position` when that row has no name of its own; else no values.
QStringList row_by_name(const tablemodel *table, const QString &name, int position);

} // namespace control_file

#endif // CONTROL_ESTIMATION_H
