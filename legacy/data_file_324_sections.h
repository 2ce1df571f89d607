#ifndef DATA_FILE_324_SECTIONS_H
#define DATA_FILE_324_SECTIONS_H

// Shared by the 3.24 data-file reader and writer only: the reader's state
// and the sections, in file order.

#include "legacy_reader.h"
#include "legacy_writer.h"

#include <QStringList>

#include <functional>

class Fleet;

namespace legacy {

class data_reader_324 : public legacy_reader
{
public:
    using legacy_reader::legacy_reader;

    // The fisheries are the first `fisheries` fleets of the list.
    int fisheries = 0;
    // Each fishery's se of log(catch) as read: the error of its catch rows.
    QStringList catch_se;
};

// Sizes a table of every fleet with `size`, once the cells of that table
// (`width` of the first fleet's, sized first) are claimed for every fleet.
void size_fleet_tables(data_reader_324 &in, const QString &what,
                       const std::function<void(Fleet *)> &size, int (*width)(const Fleet *));

void read_dimensions(data_reader_324 &in);
void read_catch(data_reader_324 &in);
void read_abundance(data_reader_324 &in);
void read_discards(data_reader_324 &in);
void read_mean_body_weight(data_reader_324 &in);
void read_length_compositions(data_reader_324 &in);
void read_age_compositions(data_reader_324 &in);
void read_size_at_age(data_reader_324 &in);
void read_environment(data_reader_324 &in);
void read_general_compositions(data_reader_324 &in);
void read_tags(data_reader_324 &in);
void read_morph_compositions(data_reader_324 &in);
bool read_end(data_reader_324 &in);

void write_dimensions(legacy_writer &out);
void write_catch(legacy_writer &out);
void write_abundance(legacy_writer &out);
void write_discards(legacy_writer &out);
void write_mean_body_weight(legacy_writer &out);
void write_length_compositions(legacy_writer &out);
void write_age_compositions(legacy_writer &out);
void write_size_at_age(legacy_writer &out);
void write_environment(legacy_writer &out);
void write_general_compositions(legacy_writer &out);
void write_tags(legacy_writer &out);
void write_morph_compositions(legacy_writer &out);
void write_end(legacy_writer &out);

} // namespace legacy

#endif // DATA_FILE_324_SECTIONS_H
