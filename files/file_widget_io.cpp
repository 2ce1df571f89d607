// Reading and writing the whole file set. Until the data, forecast and
// control readers are joined here, the read reads nothing and the write
// writes nothing, so no file of a model directory is ever replaced by them.

#include "file_widget.h"

bool file_widget::read_files(qv_model *)
{
    set_read_whole = false;
    return false;
}

void file_widget::write_files()
{
}
