#ifndef LEGACY_RUNS_H
#define LEGACY_RUNS_H

// How the hostile-input checks run the readers of the 3.24 layout on one
// input, as reader_runs.h does for the 3.30 readers: the fuzz targets and
// the regression test share these.

#include "reader_runs.h"

#include "control_file_324.h"
#include "data_file_324.h"
#include "forecast_file_324.h"

#include "compositionage.h"
#include "compositionlength.h"
#include "fleet.h"
#include "qv_model.h"

namespace legacy_runs {

inline reader_runs::outcome data_324_run(const QByteArray &bytes, const QString &dir)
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

inline reader_runs::outcome forecast_324_run(const QByteArray &bytes, const QString &dir)
{
    return reader_runs::read_and_write(bytes, dir, QStringLiteral("forecast_324.qv"),
                                       forecast_324_shape, read_forecast_file_324,
                                       write_forecast_file_324);
}

// The model of the rich 3.24 control fixture: two seasons of six months,
// two areas, two genders, ten ages with age keys, two fisheries and two
// surveys with an index each.
inline void control_324_shape(qv_model &model)
{
    model.set_num_seasons(2);
    model.set_months_per_season(1, 6);
    model.set_months_per_season(2, 6);
    model.set_num_areas(2);
    model.set_num_genders(2);
    model.set_num_ages(10);
    model.get_length_composition()->setNumberBins(20);
    model.get_age_composition()->setNumberBins(10);
    model.get_age_composition()->setNumberErrorDefs(1);
    model.get_age_composition()->setErrorDefStdv(0, {QStringLiteral("-1")});
    const QStringList names{QStringLiteral("FISHERY1"), QStringLiteral("FISHERY2"),
                            QStringLiteral("SURVEY1"), QStringLiteral("SURVEY2")};
    model.set_num_fleets(names.count());
    for (int i = 0; i < names.count(); ++i) {
        Fleet *fleet = model.getFleet(i);
        fleet->setName(names.at(i));
        fleet->setActive(true);
        fleet->setTypeInt(i < 2 ? Fleet::Fishing : Fleet::Survey);
        if (i >= 2) {
            for (int year = 0; year < 2; ++year)
                fleet->setAbundanceObs(year, {QString::number(1990 + year), QStringLiteral("7"),
                                              QString::number(i + 1), QStringLiteral("1.5"),
                                              QStringLiteral("0.2")});
        }
    }
    model.assignFleetNumbers();
}

// The shapes a control input chooses from with a first line "#shape N"
// (see reader_runs::control_run): the rich model, and a reset one.
inline QList<reader_runs::shaper> control_324_shapes()
{
    return {control_324_shape, reader_runs::shaper()};
}

inline reader_runs::outcome control_324_run(const QByteArray &bytes, const QString &dir)
{
    const QList<reader_runs::shaper> shapes = control_324_shapes();
    QByteArray file = bytes;
    const int shape = reader_runs::take_shape(file, shapes.count());
    return reader_runs::read_and_write(file, dir, QStringLiteral("control_324.ctl"),
                                       shapes.at(shape), read_control_file_324,
                                       write_control_file_324);
}

const reader_runs::reader_run data_324{"data_324", data_324_run, 20};
const reader_runs::reader_run forecast_324{"forecast_324", forecast_324_run, 20};
const reader_runs::reader_run control_324{"control_324", control_324_run, 20};

} // namespace legacy_runs

#endif // LEGACY_RUNS_H
