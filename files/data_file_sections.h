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
class qv_model;
class tablemodel;

namespace data_file {

// Ceilings far beyond any real model; larger counts mean a damaged file.
const int max_dimension = 1000;       // fleets, seasons, areas, ages, bins ...
const int max_rows = 10000000;        // rows of one observation list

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

// One observation row as written, with the fleet that holds it.
struct written_row {
    QStringList values;
    Fleet *fleet = nullptr;
};

class data_writer : public model_writer
{
public:
    using model_writer::model_writer;

    // The rows of one table of every written fleet, in written order, each
    // fitted to `width` values with its fleet field (at `fleet_column`)
    // renumbered; a row without a first value is left out. `table` may
    // answer null for a fleet whose rows are not written.
    QList<written_row> fleet_rows(const std::function<tablemodel *(Fleet *)> &table,
                                  int width, int fleet_column) const;
    // Writes rows through write_list; with `named` the fleet's name is the
    // comment of each.
    void rows(const QList<written_row> &written, int width, bool named = false);
};

// The bin columns per bin of a composition row: 2 with two genders.
int gender_columns(const qv_model *model);
// The data bins of a composition; 0 without one.
int bin_count(const composition *comp);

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
