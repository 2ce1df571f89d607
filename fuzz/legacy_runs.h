#ifndef LEGACY_RUNS_H
#define LEGACY_RUNS_H

// How the hostile-input checks run the readers of the 3.24 layout on one
// input, as reader_runs.h does for the 3.30 readers: the fuzz targets and
// the regression test share these.

#include "reader_runs.h"

#include "data_file_324.h"
#include "forecast_file_324.h"

namespace legacy_runs {

inline int data_324_run(const QByteArray &bytes, const QString &dir)
{
    return reader_runs::read_and_write(bytes, dir, QStringLiteral("data_324.dat"),
                                       reader_runs::shaper(), read_data_file_324,
                                       write_data_file_324);
}

// The forecast is read into the model of the rich 3.24 data fixture.
inline void forecast_324_shape(qv_model &model)
{
    qv_file file(QStringLiteral(QV_FIXTURES_DIR "/legacy/data/rich.dat"));
    read_data_file_324(&file, &model);
}

inline int forecast_324_run(const QByteArray &bytes, const QString &dir)
{
    return reader_runs::read_and_write(bytes, dir, QStringLiteral("forecast_324.qv"),
                                       forecast_324_shape, read_forecast_file_324,
                                       write_forecast_file_324);
}

const reader_runs::reader_run data_324{"data_324", data_324_run, 20};
const reader_runs::reader_run forecast_324{"forecast_324", forecast_324_run, 20};

} // namespace legacy_runs

#endif // LEGACY_RUNS_H
