/*
 * Reads and writes a whole 3.24 control file by calling one function per section in a fixed order.
 * The reader takes the values one after another and puts them into the model; the writer gathers
 * the text from the model and hands it over as bytes at the end. Later sections rest on what
 * earlier ones stored, so the order is part of the format. The helpers below move parameter lines
 * between the file's column order and the model's, which differ in the prior columns.
 */
#include "control_file_324.h"

#include "longparameter.h"
#include "qv_model.h"
#include "qv_file.h"
#include "qv_version.h"
#include "tablemodel.h"

using namespace control_324;

namespace {

// The sections, in file order.
void read_sections(reader &in)
{
    // Sections are found by position alone. Each call must use up exactly its own values, or every
    // later section starts in the wrong place.
    read_head(in);
    read_growth_patterns(in);
    read_recruitment_designs(in);
    read_movement(in);
    read_block_patterns(in);
    read_fraction_female(in);
    read_natural_mortality(in);
    read_growth_settings(in);
    read_biology_lines(in);
    read_custom_biology_lines(in);
    read_seasonal_effects(in);
    read_biology_devs(in);
    read_spawn_recruit(in);
    read_fishing_mortality(in);
    read_catchability(in);
    read_selectivity(in);
    read_tag_loss(in);
    read_variance_adjustments(in);
    read_lambdas(in);
    read_sd_reporting(in);
    read_end(in);
}

// The same order as read_sections; a section moved or added in one list has to be changed in the
// other too.
void write_sections(writer &out)
{
    write_head(out);
    write_growth_patterns(out);
    write_recruitment_designs(out);
    write_movement(out);
    write_block_patterns(out);
    write_fraction_female(out);
    write_natural_mortality(out);
    write_growth_settings(out);
    write_biology_lines(out);
    write_custom_biology_lines(out);
    write_seasonal_effects(out);
    write_biology_devs(out);
    write_spawn_recruit(out);
    write_fishing_mortality(out);
    write_catchability(out);
    write_selectivity(out);
    write_tag_loss(out);
    write_variance_adjustments(out);
    write_lambdas(out);
    write_sd_reporting(out);
    write_end(out);
}

} // namespace

bool read_control_file_324(qv_file *file, qv_model *model)
{
    return control_file::read_whole(file, model, [file, model] {
        reader in(file, model);
        read_sections(in);
    });
}

int write_control_file_324(qv_file *file, qv_model *model)
{
    // The text is built in memory by the writer, and only the finished bytes are returned.
    return write_model_file(file, model, [file, model] {
        writer out(file, model);
        write_sections(out);
        return out.bytes();
    });
}

namespace control_324 {

// ---- reader and writer ------------------------------------------------------

QStringList reader::full_line()
{
    // Swapped on the way in, so the rest of the code sees the model's column order.
    return priorColumnsSwapped(values(14));
}

QStringList reader::short_line()
{
    return priorColumnsSwapped(values(7));
}

// Fitted first and swapped after, as the held row is in the model's order and the line goes to the
// file.
QString writer::values(const QStringList &held, int places)
{
    return spaced(priorColumnsSwapped(fitted_row(held, places)));
}

QString writer::row_values(const tablemodel *table, int row, int places)
{
    // A row that does not exist still gives a line: the fixed full one for more than 7 places,
    // else the fixed short one, cut to the places asked for.
    if (table == nullptr || row < 0 || row >= table->rowCount())
        return spaced((places > 7 ? fixedFullLine324() : fixedShortLine324()).mid(0, places));
    return values(table->getRowData(row), places);
}

// Seven file values and 14 places give the swapped seven followed by seven zeros. A longer line is
// not cut.
QStringList held_line(const QStringList &file_line, int places)
{
    QStringList line = priorColumnsSwapped(file_line);
    while (line.size() < places)
        line.append(QStringLiteral("0"));
    return line;
}

// The mirrored fleet counts from 1, while the fleet itself counts from 0 and is raised by one for
// the message. With 3 fleets, 0 and 4 both stop the read.
void check_mirror(reader &in, const QString &setting, int fleet, qint64 mirrored)
{
    const int fleets = in.model()->get_num_fleets();
    if (mirrored >= 1 && mirrored <= fleets)
        return;
    in.stop(QStringLiteral("The %1 of fleet %2 mirrors fleet %3, which the model does not have "
                           "(it has %4 fleets).")
                .arg(setting).arg(fleet + 1).arg(mirrored).arg(fleets));
}

// ---- head and end -----------------------------------------------------------

// Only the "#C" lines of the head are kept; the rest is regenerated.
void read_head(reader &in)
{
    control_file::read_head(in);
}

// No version line: the 3.24 files begin with the header line.
void write_head(writer &out)
{
    out.add(write_file_header(out.file()));
    out.add(out.file()->write_comments());
    out.line(QStringLiteral("#"));
}

void read_end(reader &in)
{
    control_file::read_end(in);
}

void write_end(writer &out)
{
    out.newline();
    out.line(QStringLiteral("999\n"));
}

} // namespace control_324
