/*
 * Passes each input and its directory to the 3.24 data run.
 */
#include "fuzz_target.h"
#include "legacy_runs.h"

int fuzz_run(const QByteArray &input, const QString &dir)
{
    return legacy_runs::data_324_run(input, dir);
}
