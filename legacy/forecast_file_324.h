#ifndef FORECAST_FILE_324_H
#define FORECAST_FILE_324_H

class qv_file;
class qv_model;

// The forecast file in the older 3.24 layout: six benchmark and four
// forecast years, per-fleet lists of maximum catch and allocation group for
// the fisheries (a value followed by no other on its line fills the rest of
// its list), one row of allocation fractions and the fixed catches up to
// the end marker 999. Fleets are numbered as in the 3.24 data file.

// Reads the file into the model's forecast settings and the allocation
// group of each fleet; read after the data file, so that the model knows its
// seasons, areas and fleets. Settings the layout does not hold keep their
// values. Returns false when the file cannot be opened, when it ends before
// its end marker, or when a count, fleet or group is one the model cannot
// hold (one message names it); what was read before stays in the model.
bool read_forecast_file_324(qv_file *file, qv_model *model);

// Writes the model's forecast settings; returns the bytes written, 0 when
// the file cannot be written (the file that was there stays).
int write_forecast_file_324(qv_file *file, qv_model *model);

#endif // FORECAST_FILE_324_H
