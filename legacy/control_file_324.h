#ifndef CONTROL_FILE_324_H
#define CONTROL_FILE_324_H

#include "control_file.h"
#include "legacy_fleets.h"

#include <QString>
#include <QStringList>

class qv_file;
class qv_model;
class tablemodel;

// The control file in the 3.24 layout.
//
// The model keeps what it reads in the form the 3.30 layout gives it, so
// that a model read in one layout is written in the other: parameter lines
// with the prior's sd before its type, the catchability setup as five
// values with full parameter lines, the short lines of environmental
// links, blocks and devs kept by the names of the 3.30 time-vary lines,
// the settlement timing as a month. The conversions happen here, in both
// directions. The reader names fleets by their place in the model's list
// from 1; the writer numbers them as the 3.24 data file does.

// Reads the file into the model. Returns false when the file cannot be
// opened or a reading problem stopped the read (the end of the file, a
// count no real model has); one message names the problem, and what was
// read before it stays in the model.
bool read_control_file_324(qv_file *file, qv_model *model);

// Writes the model; returns the bytes written, 0 when the file cannot be
// opened for writing or a write failed.
int write_control_file_324(qv_file *file, qv_model *model);

// Shared by the sections of the 3.24 control file only.
namespace control_324 {

using read_stopped = control_file::read_stopped;

// Ceilings far beyond any real model, as in the 3.30 reader.
using control_file::max_count;
using control_file::max_list;

// Takes the values of the file; its parameter lines come with the prior
// type before the prior sd and are answered in the model's order.
class reader : public control_file::control_reader
{
public:
    using control_reader::control_reader;

    QStringList full_line() override;
    QStringList short_line() override;
};

// The fleets go in the order and numbering of the 3.24 data file:
// fisheries (bycatch fleets with them) first, inactive fleets left out.
class writer : public control_file::control_writer
{
public:
    writer(qv_file *file, qv_model *model) : control_writer(file, model), m_fleets(model) {}

    const legacy_fleets &fleets() const { return m_fleets; }

    // The first `places` values of a line the model holds, in the file's
    // order, each after a blank.
    static QString values(const QStringList &held, int places);
    // The row of a table as a line of `places` values, or the line fixed at
    // no effect when the table has no such row.
    static QString row_values(const tablemodel *table, int row, int places);

private:
    legacy_fleets m_fleets;
};

// A line of the file's order as the model holds it: `places` long.
QStringList held_line(const QStringList &file_line, int places);

// A mirror of the `setting` of the fleet at list index `fleet` must name a
// fleet of the model by its number from 1; any other number stops the read.
void check_mirror(reader &in, const QString &setting, int fleet, qint64 mirrored);

// The sections, in file order.
void read_head(reader &in);
void read_growth_patterns(reader &in);
void read_recruitment_designs(reader &in);
void read_movement(reader &in);
void read_block_patterns(reader &in);
void read_fraction_female(reader &in);
void read_natural_mortality(reader &in);
void read_growth_settings(reader &in);
void read_biology_lines(reader &in);
void read_custom_biology_lines(reader &in);
void read_seasonal_effects(reader &in);
void read_biology_devs(reader &in);
void read_spawn_recruit(reader &in);
void read_fishing_mortality(reader &in);
void read_catchability(reader &in);
void read_selectivity(reader &in);
void read_tag_loss(reader &in);
void read_variance_adjustments(reader &in);
void read_lambdas(reader &in);
void read_sd_reporting(reader &in);
void read_end(reader &in);

void write_head(writer &out);
void write_growth_patterns(writer &out);
void write_recruitment_designs(writer &out);
void write_movement(writer &out);
void write_block_patterns(writer &out);
void write_fraction_female(writer &out);
void write_natural_mortality(writer &out);
void write_growth_settings(writer &out);
void write_biology_lines(writer &out);
void write_custom_biology_lines(writer &out);
void write_seasonal_effects(writer &out);
void write_biology_devs(writer &out);
void write_spawn_recruit(writer &out);
void write_fishing_mortality(writer &out);
void write_catchability(writer &out);
void write_selectivity(writer &out);
void write_tag_loss(writer &out);
void write_variance_adjustments(writer &out);
void write_lambdas(writer &out);
void write_sd_reporting(writer &out);
void write_end(writer &out);

} // namespace control_324

#endif // CONTROL_FILE_324_H
