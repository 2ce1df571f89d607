/*
 * Passes each input and its directory unchanged to reader_runs::data_run.
 */
#include "fuzz_target.h"
#include "reader_runs.h"

int fuzz_run(const QByteArray &input, const QString &dir)
{
    return reader_runs::data_run(input, dir);
}
