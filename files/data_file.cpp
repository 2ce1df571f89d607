/*
 * Reads and writes the data file as a fixed sequence of sections, and holds the reader and writer
 * helpers those sections share. A section takes its values from wherever the one before stopped,
 * so the order of the calls is the file's layout and must be the same in both directions. On
 * reading, a value that cannot be used goes to stop(), which ends the whole read. On writing,
 * observation rows are first gathered from the fleets' tables and then put out with the fleet
 * numbers of the file.
 */
#include "data_file.h"
#include "data_file_sections.h"

#include "qv_file.h"

#include "composition.h"
#include "fleet.h"
#include "qv_model.h"
#include "tablemodel.h"

#include <cmath>

using namespace data_file;

bool read_data_file_330(qv_file *file, qv_model *model)
{
    // The lambda reports only success; a failed open or a stopped read is turned into false by the
    // wrapper around it.
    return read_model_file(file, model, [file, model] {
        data_reader in(file, model);
        read_dimensions(in);
        read_fleet_table(in);
        read_catch(in);
        read_abundance(in);
        read_discards(in);
        read_mean_body_size(in);
        read_length_bins(in);
        read_length_compositions(in);
        read_age_compositions(in);
        read_size_at_age(in);
        read_environment(in);
        read_size_frequencies(in);
        read_tags(in);
        read_morph_compositions(in);
        read_end(in);
        return true;
    });
}

int write_data_file_330(qv_file *file, qv_model *model)
{
    return write_model_file(file, model, [file, model] {
        // Apart from write_head(), the calls pair one to one with those of read_data_file_330(),
        // so a section moved here must move there too.
        data_writer out(file, model);
        write_head(out);
        write_dimensions(out);
        write_fleet_table(out);
        write_catch(out);
        write_abundance(out);
        write_discards(out);
        write_mean_body_size(out);
        write_length_bins(out);
        write_length_compositions(out);
        write_age_compositions(out);
        write_size_at_age(out);
        write_environment(out);
        write_size_frequencies(out);
        write_tags(out);
        write_morph_compositions(out);
        write_end(out);
        return out.bytes();
    });
}

namespace data_file {

// ---- reading --------------------------------------------------------------

int data_reader::truncated(const QString &name, int min, int max)
{
    const QString value = text();
    // Checked before the conversion, which is undefined beyond int.
    const double whole = std::trunc(double(value.toFloat()));
    // The test is written as a negated "inside" so that a NaN, which fails every comparison, is
    // refused as well. The fraction is already gone: 12.7 counts as 12 and -3.9 as -3.
    if (!(whole >= double(min) && whole <= double(max)))
        stop(out_of_range(name, value, min, max));
    return int(whole);
}

void data_reader::claim_per_fleet(qint64 cells, const QString &what)
{
    // The product is formed in 64 bits, so it cannot wrap before claim_cells() sees it: 88 cells
    // for 30 fleets claim 2640.
    claim_cells(cells * model()->get_num_fleets(),
                QStringLiteral("%1 of %2 fleets").arg(what).arg(model()->get_num_fleets()));
}

Fleet *data_reader::fleet(const QStringList &row, int column, const QString &list)
{
    // A row too short to have the column yields an empty text here, which fleet_named() refuses as
    // not a number.
    return fleet_named(row.value(column), list);
}

Fleet *data_reader::fleet(const table_row &row, int column, const QString &list)
{
    return fleet_named(row.text(column), list);
}

Fleet *data_reader::fleet_named(const QString &value, const QString &list)
{
    bool ok = false;
    // The sign only marks how the row is used.
    const int index = read_fleet_index(model(), value.toLongLong(&ok));
    // Both tests are needed: text that is not a whole number converts to 0 with ok false, while a
    // proper number may still belong to no fleet.
    if (!ok || index < 0) {
        stop(QStringLiteral("The fleet %1 of this %2 row is not a fleet of the model (1 to %3).")
                 .arg(quoted_value(value), list).arg(model()->get_num_fleets()));
    }
    return model()->getFleet(index);
}

QString data_reader::out_of_range(const QString &name, const QString &value, const QString &min,
                                  const QString &max) const
{
    // All four texts go in with one call, so a percent sign in the file's own value is not taken
    // for a place to fill.
    return QStringLiteral("The %1 is %2, outside the range %3 to %4.")
        .arg(name, quoted_value(value), min, max);
}

qint64 data_reader::not_whole(const QString &name, const QString &value, qint64, qint64)
{
    // stop() does not come back, which is why nothing is returned; the limits play no part in the
    // message.
    stop(QStringLiteral("The %1 is \"%2\", not a whole number.").arg(name, quoted_value(value)));
}

// ---- writing --------------------------------------------------------------

QList<written_row> data_writer::fleet_rows(const std::function<tablemodel *(Fleet *)> &table,
                                           int width, int fleet_column) const
{
    // The rows point into the fleets' tables and copy no cells, so the tables must stay unchanged
    // until the rows are written.
    QList<written_row> rows;
    for (Fleet *fleet : numbering().fleets()) {
        const tablemodel *model = table(fleet);
        if (model == nullptr)
            continue;
        for (int r = 0; r < model->rowCount(); ++r) {
            const table_row &cells = model->getRowCells(r);
            // A row whose first cell is blank counts as deleted and is left out.
            if (cells.text(0).trimmed().isEmpty())
                continue;
            written_row row;
            row.cells = &cells;
            row.fleet = fleet;
            row.width = width;
            // With -1 no column matches, so a fleet column beyond the written width is never
            // looked for.
            row.fleet_column = fleet_column < width ? fleet_column : -1;
            rows.append(row);
        }
    }
    return rows;
}

QString data_writer::written_value(const written_row &row, int column) const
{
    if (column == 0 && !row.first.isNull())
        return row.first;
    const QString value = fitted_cell(row.cells->text(column));
    if (column != row.fleet_column)
        return value;
    // The number comes from the fleet that owns the row, not from the cell, which may hold an
    // older number. Only the sign is kept: a cell of -3 in a fleet now numbered 2 is written as
    // -2.
    const int number = numbering().number(row.fleet);
    return QString::number(value.startsWith(QLatin1Char('-')) ? -number : number);
}

void data_writer::rows(const QList<written_row> &written, int column_width, bool named)
{
    qv_file *out = file();
    for (const written_row &row : written) {
        out->begin_line();
        // Column 0 leaves the quick path when the row brings its own first text, as the fleet
        // column does, because written_value() replaces what the cell holds.
        const int first_plain = row.first.isNull() ? 0 : 1;
        for (int column = 0; column < row.width; ++column) {
            // A plain ASCII cell goes into the line as it stands.
            const QLatin1String ascii = row.cells->ascii(column);
            if (column >= first_plain && column != row.fleet_column && is_file_token(ascii))
                out->put_field(ascii, column_width);
            else
                out->put_field(written_value(row, column), column_width);
        }
        add(out->end_line(named ? fleet_numbering::name(row.fleet) : QString()));
    }
}

// ---- shared by the sections -----------------------------------------------

int gender_columns(const qv_model *model)
{
    // Anything other than one gender gets two sets of columns.
    return model->get_num_genders() == 1 ? 1 : 2;
}

int bin_count(const composition *comp)
{
    // Without a composition there are no bins, and the row widths shrink to their fixed columns.
    return comp == nullptr ? 0 : comp->getBinsModel()->columnCount();
}

void write_head(data_writer &out)
{
    out.file_head();
    out.line(QStringLiteral("#_observed data: "));
}

} // namespace data_file
