#ifndef DATA_FILE_SECTIONS_H
#define DATA_FILE_SECTIONS_H

// Shared by the data-file reader and writer only: the reader's own checks,
// the writer's rows of per-fleet tables, and the sections.

#include "fleet_numbering.h"
#include "line_forms.h"
#include "model_reader.h"
#include "model_writer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Fleet;
class composition;
class compositionAge;
class compositionLength;
class qv_model;
class tablemodel;

namespace data_file {

// Ceilings far beyond any real model; larger counts mean a damaged file.
const int max_dimension = 1000;       // fleets, seasons, areas, ages, bins ...
const int max_rows = 10000000;        // rows of one observation list
// Bounded so that the number of years stays an int.
const int max_year = 1000000;

using read_stopped = model_reader::stopped;

// Fleet fields name a fleet by its position in the list, as the data file
// defines the fleets; a value that is no whole number stops the read.
class data_reader : public model_reader
{
public:
    using model_reader::model_reader;

    // A real number truncated toward zero, from min to max.
    int truncated(const QString &name, int min, int max);

    // Claims the cells of one table of `cells` for every fleet.
    void claim_per_fleet(qint64 cells, const QString &what);

    // The fleet that the value at `column` of the row names: its magnitude
    // is the fleet's position from 1. Any other value stops the read.
    Fleet *fleet(const QStringList &row, int column, const QString &list);
    Fleet *fleet(const table_row &row, int column, const QString &list);

    using model_reader::out_of_range;
    QString out_of_range(const QString &name, const QString &value, const QString &min,
                         const QString &max) const override;

protected:
    qint64 not_whole(const QString &name, const QString &value, qint64 min, qint64 max) override;

private:
    Fleet *fleet_named(const QString &value, const QString &list);
};

// One observation row to be written: the row as its table holds it, fitted
// to `width` values (as fitted_row fits them) when it is written, with its
// fleet field at `fleet_column` renumbered.
struct written_row {
    const table_row *cells = nullptr;
    Fleet *fleet = nullptr;
    int width = 0;
    int fleet_column = -1;
    QString first;      // when not null, written in place of the first value
};

class data_writer : public model_writer
{
public:
    using model_writer::model_writer;

    // The rows of one table of every written fleet, in written order; a row
    // without a first value is left out. `table` may answer null for a
    // fleet whose rows are not written. The rows stay in their tables.
    QList<written_row> fleet_rows(const std::function<tablemodel *(Fleet *)> &table,
                                  int width, int fleet_column) const;
    // The value a row is written with at `column`.
    QString written_value(const written_row &row, int column) const;
    // Writes each row as write_list would write its values, each value
    // right-aligned to `column_width`; with `named` the fleet's name is the
    // comment of each. A plain cell goes from its table into the line.
    void rows(const QList<written_row> &written, int column_width, bool named = false);
};

// The bin columns per bin of a composition row: 2 with two genders.
int gender_columns(const qv_model *model);
// The data bins of a composition; 0 without one.
int bin_count(const composition *comp);

// The start and end years, the seasons and the months of each season.
void read_years_and_seasons(data_reader &in);
// The number of areas, which the movement takes too.
void read_areas(data_reader &in);
// The number of genders, then of ages.
void read_genders_and_ages(data_reader &in);
// The model's length or age composition, made when it has none.
compositionLength *length_composition(qv_model *model);
compositionAge *age_composition(qv_model *model);
// The population length bins: their method, then what the method reads
// (the width, minimum and maximum, or a count named `count_name` and the
// bins).
void read_population_bins(data_reader &in, compositionLength *comp, const QString &count_name);
// Makes `methods` size-frequency methods afresh, method k at index k - 1,
// and gives every fleet a place for each.
void make_size_frequency_methods(qv_model *model, int methods);
// The bins of each method (given to every fleet too), then their units and
// their scales, one value per method each; `method_name` names a method by
// its index in messages. The bins are claimed as cells.
void read_size_frequency_setup(data_reader &in, QString (*method_name)(int));

// Sections, in file order.
void read_dimensions(data_reader &in);
void read_fleet_table(data_reader &in);
void read_catch(data_reader &in);
void read_abundance(data_reader &in);
void read_discards(data_reader &in);
void read_mean_body_size(data_reader &in);
void read_length_bins(data_reader &in);
void read_length_compositions(data_reader &in);
void read_age_compositions(data_reader &in);
void read_size_at_age(data_reader &in);
void read_environment(data_reader &in);
void read_size_frequencies(data_reader &in);
void read_tags(data_reader &in);
void read_morph_compositions(data_reader &in);
void read_end(data_reader &in);

void write_head(data_writer &out);
void write_dimensions(data_writer &out);
void write_fleet_table(data_writer &out);
void write_catch(data_writer &out);
void write_abundance(data_writer &out);
void write_discards(data_writer &out);
void write_mean_body_size(data_writer &out);
void write_length_bins(data_writer &out);
void write_length_compositions(data_writer &out);
void write_age_compositions(data_writer &out);
void write_size_at_age(data_writer &out);
void write_environment(data_writer &out);
void write_size_frequencies(data_writer &out);
void write_tags(data_writer &out);
void write_morph_compositions(data_writer &out);
void write_end(data_writer &out);

} // namespace data_file

#endif // DATA_FILE_SECTIONS_H
