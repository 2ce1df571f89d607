#ifndef FORECAST_FILE_H
#define FORECAST_FILE_H

class qv_file;
class qv_model;

// The forecast file in the 3.30 layout: benchmarks, forecast options, the
// control rule, catch caps, allocation groups and fixed catches.
//
// Fleets are numbered as in the data file: fleet k of the file is the k-th
// written fleet (the active fleets in fleet-number order), and every
// per-fleet value follows that numbering.

// Reads the file into the model's forecast settings and the allocation group
// of each fleet. Read after the data file, so that the model knows its
// seasons, areas and fleets. Returns false when the file cannot be opened,
// when it ends before its last value, when a fleet, area or group number or
// a count is one the model cannot hold (one message names it), or when the
// end check fails; what was read before the problem stays in the model.
bool read_forecast_file_330(qv_file *file, qv_model *model);

// Writes the model's forecast settings. Returns the bytes written, 0 when
// the file cannot be written. Sorts the allocation-fraction table by year.
int write_forecast_file_330(qv_file *file, qv_model *model);

#endif // FORECAST_FILE_H
