#ifndef DATA_FILE_H
#define DATA_FILE_H

#include <QStringList>

// Also the forms every model file shares: written_fleets() and file_token().
#include "fleet_numbering.h"
#include "line_forms.h"

class qv_file;
class qv_model;

// The data file in the 3.30 layout: dimensions, fleets and every
// observation of the model.

// Reads the file into a model just reset. Returns false when the file
// cannot be opened or when a reading problem stopped the read (the end of
// the file inside a section, a count or number the model cannot hold); one
// message names the problem, and what was read before it stays in the model.
bool read_data_file_330(qv_file *file, qv_model *model);

// Writes the model; returns the bytes written, 0 when the file cannot be
// opened for writing.
int write_data_file_330(qv_file *file, qv_model *model);

// Emptying the year of a catch, abundance or discard row is how the row is
// deleted: the writer leaves such rows out, and a save takes them out of
// the tables of the fleets it writes. Answers one line per fleet and table
// ("1 catch row of fleet 1 FISHERY1"); empty when there was none.
QStringList take_out_rows_without_year(qv_model *model);

#endif // DATA_FILE_H
