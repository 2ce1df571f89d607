#ifndef TIMEVARY_LINES_H
#define TIMEVARY_LINES_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class qv_model;
class tablemodel;

namespace control_file {
class control_reader;
class control_writer;
}

// The short (7-value) parameter lines of time-varying parameters.
//
// A full parameter line (the base line, 14 texts) asks for them with three
// of its values, each read as a whole number (any other text counts as 0):
// a positive Block (13th) names a block pattern from 1 and asks for one line
// per block of it, a negative Block for three trend lines; a non-zero env
// link (8th) for one line; a non-zero dev link (9th) for two. A section
// keeps them in a 7-column time-vary table beside its table of base lines,
// base line after base line, each row named after its base line.
//
// Reading appends what the file holds. Writing follows the base lines as
// they are written, not the table: each line asked for takes the row of the
// table that carries its name, or the default values when there is none,
// and rows that no base line asks for are left out. So an edited Block, env
// or dev value never puts the file out of step.
class timevary_lines
{
public:
    // The names of the lines one base line asks for, in file order. A Block
    // value that names no block pattern of the model gives no block lines
    // and is answered in *missing_pattern (0 otherwise).
    static QStringList names(const qv_model *model, const QStringList &base,
                             const QString &base_name, int *missing_pattern = nullptr);
    // The names by kind: the lines of block pattern `pattern` (from 1; none
    // when the model has no such pattern), the environmental line, the two
    // dev lines.
    static QStringList block_names(const qv_model *model, int pattern, const QString &base_name);
    static QString env_name(const QString &base_name);
    static QStringList dev_names(const QString &base_name);
    // The values of a line that the time-vary table does not hold: fixed
    // (negative phase) and without effect (initial value 0).
    static QStringList default_values();
    // The message shown for a Block value that names no block pattern.
    static QString missing_pattern_message(const QString &base_name, int pattern,
                                           int patterns);

    // Reads the lines of one base line and appends them, named, to table.
    static void read(control_file::control_reader &in, tablemodel *table,
                     const QStringList &base, const QString &base_name);

    // A writer for the short lines of one base table, taken from its
    // time-vary table; `width` is the field width of the values.
    timevary_lines(control_file::control_writer &out, const tablemodel *table, int width);
    // Writes the lines of one base line (as written); answers their number.
    int write(const QStringList &base, const QString &base_name);
    // Lines written so far by this writer.
    int written() const { return m_written; }

private:
    QStringList row_for(const QString &name);

    control_file::control_writer *m_out;
    const tablemodel *m_table;
    int m_width;
    // Row numbers of the table by name, in table order, not yet written.
    QHash<QString, QList<int>> m_rows;
    int m_written = 0;
};

#endif // TIMEVARY_LINES_H
