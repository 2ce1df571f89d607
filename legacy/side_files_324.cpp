/*
 * Passes each call straight on to the 3.30 side file functions and returns their result unchanged:
 * the three readers share the parameter file reader, and the writers use its counterpart, except
 * for the profile file's own.
 */
#include "side_files_324.h"

#include "side_files.h"

// The comment head is the same in both layouts.

int read_placeholder_324(qv_file *file, qv_model *model)
{
    return read_param_file_330(file, model);
}

int read_placeholder_324_2(qv_file *file, qv_model *model)
{
    return read_param_file_330(file, model);
}

int read_placeholder_324_3(qv_file *file, qv_model *model)
{
    return read_param_file_330(file, model);
}

int write_placeholder_324(qv_file *file, qv_model *model)
{
    return write_param_file_330(file, model);
}

int write_param_file_324(qv_file *file, qv_model *model)
{
    return write_param_file_330(file, model);
}

int write_profile_file_324(qv_file *file, qv_model *model)
{
    return write_profile_file_330(file, model);
}
