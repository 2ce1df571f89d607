#ifndef DATA_FILE_H
#define DATA_FILE_H

#include <QList>
#include <QString>

class Fleet;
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

// The one numbering of fleets in the written model files: the active fleets
// in fleet-number order. The fleet written as number k is element k - 1, and
// every fleet field a writer puts out follows this numbering.
QList<Fleet *> written_fleets(const qv_model *model);

// A text as one file token: blanks, tabs and other white space become "_",
// as does a leading "#"; an empty text becomes `if_empty`.
QString file_token(const QString &text, const QString &if_empty);

#endif // DATA_FILE_H
