/*
 * Makes the starter run, limited to 10 messages, this target's reader.
 */
#include "fuzz_target.h"
#include "reader_runs.h"

const reader_runs::reader_run &fuzz_reader()
{
    return reader_runs::starter;
}
