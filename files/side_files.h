#ifndef SIDE_FILES_H
#define SIDE_FILES_H

class qv_file;
class qv_model;

// The comment heads of qv3.par and ProfileValues.qv, the two side files
// whose values the editor does not hold. Reading keeps the "#C" lines of
// the file's head as its comments. Writing puts the file's comments in
// place of those lines and keeps every other line byte for byte, through a
// temporary file, so the parameter and profile values are never lost.
// Each returns 1 on success, 0 after reporting the failure.
int read_param_file_330(qv_file *file, qv_model *model);
int read_profile_file_330(qv_file *file, qv_model *model);
int write_param_file_330(qv_file *file, qv_model *model);
int write_profile_file_330(qv_file *file, qv_model *model);

#endif // SIDE_FILES_H
