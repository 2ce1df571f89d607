#ifndef FUZZ_TARGET_H
#define FUZZ_TARGET_H

namespace reader_runs {
struct reader_run;
}

// Each fuzz target defines this: the reader it runs on every input (see
// reader_runs.h), in the process's own temporary directory.
const reader_runs::reader_run &fuzz_reader();

#endif // FUZZ_TARGET_H
