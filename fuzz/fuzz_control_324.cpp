/*
 * Gives the shared entry points the 3.24 control reader's run.
 */
#include "fuzz_target.h"
#include "legacy_runs.h"

const reader_runs::reader_run &fuzz_reader()
{
    return legacy_runs::control_324;
}
