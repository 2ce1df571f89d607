#ifndef DATA_FILE_324_H
#define DATA_FILE_324_H

class qv_file;
class qv_model;

// The data file in the older 3.24 layout: fisheries and surveys as
// per-attribute lists, catches as one column per fishery, and a count line
// before every list. The fleets are written fisheries (fishing and bycatch
// fleets) first, then surveys; fleet k of the file is list position k - 1.
// Seasons stand where the model keeps months.

// Reads the file into the model as the 3.30 reader does: the fleets and
// every table the file holds are made afresh, so reading twice gives the
// same model. Returns false when the file cannot be opened, when a reading
// problem stopped the read (the end of the file, a count, season or fleet
// the model cannot hold; one message names it) or when the end marker is
// wrong; what was read before the problem stays in the model.
bool read_data_file_324(qv_file *file, qv_model *model);

// Writes the model; returns the bytes written, 0 when the file cannot be
// written (the file that was there stays).
int write_data_file_324(qv_file *file, qv_model *model);

#endif // DATA_FILE_324_H
