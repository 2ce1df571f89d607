// The libFuzzer entry points shared by every target: one offscreen
// application and one temporary directory for the whole process.

#include "fuzz_target.h"
#include "reader_runs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir &scratch()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qv-fuzz-XXXXXX"));
    return dir;
}

// Inputs run, and of those how many reached the conversion.
int inputs = 0;
int converted = 0;

void print_conversions()
{
    std::fprintf(stderr, "qv-fuzz: %d of %d inputs reached the conversion\n", converted, inputs);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qv-fuzz";
    static char *argv[] = {name, nullptr};
    // Lives as long as the process; the readers' widgets need it.
    new QApplication(argc, argv);
    if (!scratch().isValid()) {
        std::fprintf(stderr, "no temporary directory\n");
        std::abort();
    }
    if (fuzz_reader().converts)
        std::atexit(print_conversions);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                     int(size));
    const reader_runs::reader_run &reader = fuzz_reader();
    const reader_runs::outcome result = reader.run(input, scratch().path());
    ++inputs;
    if (result.converted)
        ++converted;
    if (result.messages > reader.max_messages) {
        std::fprintf(stderr, "flood of boxes: %d messages from one input\n", result.messages);
        std::abort();
    }
    if (!result.broken.isEmpty()) {
        std::fprintf(stderr, "conversion check failed: %s\n", qPrintable(result.broken));
        std::abort();
    }
    return 0;
}
