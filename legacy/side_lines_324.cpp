/*
 * Moves the short lines of a parameter between the 3.24 control file and a table of named rows.
 * The parameter line decides through asks() whether a kind is present, and names() gives the row
 * names that both read() and written() go by, so the two must keep using the same base name and
 * pattern.
 */
#include "side_lines_324.h"

#include "control_file_324.h"
#include "timevary_lines.h"

#include "tablemodel.h"

namespace {

// Places in the parameter line, counted from 0; the last constant is the number of values on a
// short line.
const int envColumn = 7;
const int devColumn = 8;
const int blockColumn = 12;
const int shortValues = 7;

int column_of(side_lines_324::kind which)
{
    switch (which) {
    case side_lines_324::environment:
        return envColumn;
    case side_lines_324::block:
        return blockColumn;
    case side_lines_324::devs:
        break;
    }
    return devColumn;
}

} // namespace

// "2" asks for lines; "0", "-1", "1.5" and an empty or absent place do not.
bool side_lines_324::asks(const QStringList &base, kind which)
{
    bool whole = false;
    const int value = base.value(column_of(which)).trimmed().toInt(&whole);
    return whole && value > 0;
}

// A block line whose pattern has no blocks is kept under a name of its own,
// which no 3.30 line asks for.
QStringList side_lines_324::names(const qv_model *model, const QStringList &base,
                                  const QString &base_name, kind which)
{
    switch (which) {
    case environment:
        return {timevary_lines::env_name(base_name)};
    case block: {
        const int pattern = base.value(blockColumn).toInt();
        QStringList list = timevary_lines::block_names(model, pattern, base_name);
        // Pattern 2 without blocks gives the base name followed by "_BLK2", so the line read from
        // the file still has a row to live in.
        if (list.isEmpty())
            list.append(QStringLiteral("%1_BLK%2").arg(base_name).arg(pattern));
        return list;
    }
    case devs:
        break;
    }
    return timevary_lines::dev_names(base_name);
}

void side_lines_324::read(control_324::reader &in, tablemodel *table, const QStringList &base,
                          const QString &base_name, kind which)
{
    const QStringList keys = names(in.model(), base, base_name, which);
    // One line is taken from the file and stored once per block: a pattern of three blocks gives
    // three equal rows.
    if (which == block) {
        const QStringList line = in.short_line();
        for (const QString &key : keys)
            control_file::store_row(table, table->rowCount(), line, key);
        return;
    }
    // Here every name takes a line of its own, so the order of the names must match the order in
    // the file.
    for (const QString &key : keys)
        control_file::store_row(table, table->rowCount(), in.short_line(), key);
}

QStringList side_lines_324::written(const qv_model *model, const tablemodel *table,
                                    const QStringList &base, const QString &base_name, kind which)
{
    QStringList keys = names(model, base, base_name, which);
    // The layout has room for one block line, so the first block's row speaks for the whole
    // pattern and differing values in later blocks are not written.
    if (which == block)
        keys = keys.mid(0, 1);
    QStringList lines;
    for (const QString &key : qAsConst(keys)) {
        // Row -1 stands for a missing table as well as a missing name.
        const int row = table ? table->findRow(key) : -1;
        lines.append(control_324::writer::row_values(table, row, shortValues));
    }
    return lines;
}
