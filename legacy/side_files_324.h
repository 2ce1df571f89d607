#ifndef SIDE_FILES_324_H
#define SIDE_FILES_324_H

class qv_file;
class qv_model;

// The side files whose values the editor does not hold (qv3.par,
// ProfileValues.qv) in the 3.24 layer: only their "#C" comment head is the
// editor's. They follow the 3.30 side files: reading keeps the head's "#C"
// lines as the file's comments; writing puts the comments in place of those
// lines and keeps every other line of the file, so its values are never
// lost. Each returns 1 on success, 0 after reporting the failure ("File is
// not readable." or "File is not writeable."). The model is not used.
int read_placeholder_324(qv_file *file, qv_model *model);
int read_placeholder_324_2(qv_file *file, qv_model *model);
int read_placeholder_324_3(qv_file *file, qv_model *model);
int write_placeholder_324(qv_file *file, qv_model *model);
int write_param_file_324(qv_file *file, qv_model *model);
int write_profile_file_324(qv_file *file, qv_model *model);

#endif // SIDE_FILES_324_H
