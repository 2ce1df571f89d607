/*
 * Reads and writes a whole control file by running its sections in file order, and supplies the
 * small helpers those sections share. A read goes through read_whole, which puts the sections into
 * the frame common to the model files; a write goes through write_model_file and answers the byte
 * count. One reader or writer is passed through all sections, so each starts where the one before
 * ended. The two section lists must stay in step, and the closing 999 shows whether a read kept
 * its place.
 */
#include "control_file.h"
#include "control_estimation.h"

#include "qv_file.h"
#include "population.h"
#include "qv_model.h"
#include "tablemodel.h"

using namespace control_file;

namespace {

// The sections, in file order.
void read_sections(control_reader &in)
{
    // Later sections take their line counts from what earlier ones stored: the biology lines need
    // the growth patterns, the movement definitions, natural mortality and growth to be read
    // already.
    read_head(in);
    read_weight_at_age(in);
    read_growth_patterns(in);
    read_platoons(in);
    read_recruitment_distribution(in);
    read_movement(in);
    read_block_patterns(in);
    read_timevary_controls(in);
    read_natural_mortality(in);
    read_growth(in);
    read_maturity(in);
    read_biology_lines(in);
    read_biology_timevary(in);
    read_seasonal_effects(in);
    read_recruitment_to_reporting(in);
    read_end(in);
}

void write_sections(control_writer &out)
{
    write_head(out);
    write_weight_at_age(out);
    write_growth_patterns(out);
    write_platoons(out);
    write_recruitment_distribution(out);
    write_movement(out);
    write_block_patterns(out);
    write_timevary_controls(out);
    write_natural_mortality(out);
    write_growth(out);
    write_maturity(out);
    write_biology_lines(out);
    write_biology_timevary(out);
    write_seasonal_effects(out);
    write_recruitment_to_reporting(out);
    write_end(out);
}

} // namespace

bool read_control_file_330(qv_file *file, qv_model *model)
{
    return read_whole(file, model, [file, model] {
        control_reader in(file, model);
        read_sections(in);
    });
}

int write_control_file_330(qv_file *file, qv_model *model)
{
    return write_model_file(file, model, [file, model] {
        control_writer out(file, model);
        write_sections(out);
        return out.bytes();
    });
}

namespace control_file {

// ---- whole file -------------------------------------------------------------

bool read_whole(qv_file *file, qv_model *model, const std::function<void()> &sections)
{
    const auto read = [&sections] {
        // The sections return nothing, so reaching this point counts as success; a reading problem
        // leaves through the reader's stop instead.
        sections();
        return true;
    };
    return read_model_file(file, model, read, {QStringLiteral("Control file is unreadable."), false});
}

// ---- reader and writer ------------------------------------------------------

population *control_reader::pop() const
{
    return model()->getPopulation();
}

qv_growth *control_reader::growth() const
{
    return pop()->Grow();
}

qint64 control_reader::not_whole(const QString &, const QString &, qint64, qint64)
{
    // The arguments are ignored on purpose of the rule that such a count is 0; where the smallest
    // count allowed is 1, that 0 is then out of range.
    return 0;
}

population *control_writer::pop() const
{
    return model()->getPopulation();
}

qv_growth *control_writer::growth() const
{
    return pop()->Grow();
}

void control_writer::full_line(const QStringList &cells, const QString &comment)
{
    // fitted_row brings the cells to 14, so a shorter or empty row still gives a line with the
    // full number of values.
    line(spaced(fitted_row(cells, 14)) + QStringLiteral(" # ") + comment);
}

// ---- rows -------------------------------------------------------------------

void store_row(tablemodel *table, int row, const QStringList &values, const QString &name)
{
    table->setRowData(row, values);
    // The name has to follow the data. An empty name sets no header, which lets callers store rows
    // that are to stay unnamed.
    if (!name.isEmpty())
        table->setRowHeader(row, name);
}

int age_vector_length(const qv_model *model)
{
    return qMax(model->get_num_ages(), 0);
}

// ---- opening lines and end --------------------------------------------------

// Only the "#C" lines of the head are kept; the rest is regenerated.
void read_head(control_reader &in)
{
    in.file()->read_comments();
}

void write_head(control_writer &out)
{
    out.file_head();
    out.line(QStringLiteral("#_data_and_control_files: %1 // %2")
                 .arg(out.model()->getDataFileName(), out.model()->getControlFileName()));
    out.line(QStringLiteral("#"));
}

void read_end(control_reader &in)
{
    // A file read out of step ends anywhere but on 999: the read failed.
    const int token = in.integer();
    // If a section took one value too few, the token here is a leftover value instead of 999, and
    // the message shows it.
    if (token != 999) {
        in.stop(QStringLiteral("Problem reading control file. The end of data token "
                               "'%1' does not match '999'").arg(token));
    }
}

void write_end(control_writer &out)
{
    out.line(QStringLiteral("999"));
    out.newline();
}

} // namespace control_file
