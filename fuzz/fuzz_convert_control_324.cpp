/*
 * Selects the conversion_runs entry that the shared fuzzing loop calls.
 */
#include "conversion_runs.h"
#include "fuzz_target.h"

const reader_runs::reader_run &fuzz_reader()
{
    return conversion_runs::control_324;
}
