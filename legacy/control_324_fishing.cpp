// Sections 11 and 12 of the 3.24 control file: spawner-recruitment and
// fishing mortality.

#include "control_file_324.h"

#include "control_estimation.h"

#include "fleet.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_file.h"
#include "qv_forecast.h"
#include "qv_model.h"
#include "qv_mortality.h"
#include "spawn_recruit.h"

namespace control_324 {

namespace {

// The fisheries (fishing and bycatch fleets) have one initial-F line each:
// read in list order, the file's; written in the file's order, each
// named by its list position from 1.
QList<int> fishery_positions(const qv_model *model)
{
    QList<int> positions;
    for (int i = 0; i < model->get_num_fleets(); ++i) {
        if (legacy_fleets::is_fishery(model->getFleet(i)))
            positions.append(i + 1);
    }
    return positions;
}

QList<int> fishery_positions(const legacy_fleets &fleets)
{
    QList<int> positions;
    for (const Fleet *fleet : fleets.fisheries())
        positions.append(fleets.index(fleet) + 1);
    return positions;
}

} // namespace

// ---- section 11 ---------------------------------------------------------------

void read_spawn_recruit(reader &in)
{
    spawn_recruit *sr = in.pop()->SR();
    // The section's reader has shown why it stopped: the end of the file or
    // a count no real model has.
    if (!sr->readSpawnRecruit(in.file()))
        throw read_stopped();
    // The main recruitment devs span the benchmark and forecast recruitment.
    qv_forecast *forecast = in.model()->getForecast();
    forecast->set_benchmark_rec_beg(sr->recdev_start_yr);
    forecast->set_forecast_rec_beg(sr->recdev_start_yr);
    forecast->set_benchmark_rec_end(sr->recdev_end_yr);
    forecast->set_forecast_rec_end(sr->recdev_end_yr);
}

void write_spawn_recruit(writer &out)
{
    out.line(out.pop()->SR()->writeSpawnRecruit());
    out.newline();
}

// ---- section 12 ---------------------------------------------------------------

void read_fishing_mortality(reader &in)
{
    control_file::read_fishing_method(in);

    qv_mortality *mort = in.pop()->M();
    // Every fishing fleet's line is kept, named after its fleet.
    mort->init_f->setRowCount(0);
    const QList<int> positions = fishery_positions(in.model());
    for (int i = 0; i < positions.size(); ++i)
        control_file::store_row(mort->init_f, i, in.short_line(),
                                qv_mortality::initFLineName(positions.at(i)));
}

void write_fishing_mortality(writer &out)
{
    out.line(out.pop()->M()->writeFishingMort(fishery_positions(out.fleets())));
    out.newline();
}

} // namespace control_324
