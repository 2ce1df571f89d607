// Sections 11 and 12 of the 3.24 control file: spawner-recruitment and
// fishing mortality.

#include "control_file_324.h"

#include "control_estimation.h"

#include "fleet.h"
#include "longparameter.h"
#include "parametermodel.h"
#include "population.h"
#include "qv_file.h"
#include "qv_forecast.h"
#include "qv_model.h"
#include "qv_mortality.h"
#include "qvobservation.h"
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

// The parameter lines are short (the prior type before its sd); the model
// keeps them as full lines in the 3.30 order, each named, and the writer
// takes them by name, so that a table read in either layout is written in
// this one line for line.
void read_spawn_recruit_lines(reader &in, spawn_recruit *sr)
{
    // A code outside the functions both layouts know is a damaged file: read
    // on, its lines would be out of step with the function's.
    sr->sr_function = in.count(QStringLiteral("spawner-recruitment function"), 2, 8);
    const QStringList names = spawn_recruit::lineNames324(sr->sr_function);
    sr->sr_params->setRowCount(0);
    for (int row = 0; row < names.size(); ++row)
        control_file::store_row(sr->sr_params, row, held_line(in.values(7), 14), names.at(row));
    // The 3.30 layout's regime line, which this one lacks: fixed at no effect.
    control_file::store_row(sr->sr_params, names.size(), held_line(fixedShortLine324(), 14),
                            QStringLiteral("SR_regime"));
    sr->env_link = in.real();
    sr->env_target = in.integer();
}

} // namespace

// ---- section 11 ---------------------------------------------------------------

void read_spawn_recruit(reader &in)
{
    spawn_recruit *sr = in.pop()->SR();
    read_spawn_recruit_lines(in, sr);
    // The deviation settings are those of the 3.30 layout, line for line.
    control_file::read_recruitment_deviations(in);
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
    // The 3.24 layout knows methods 1 to 3; another is a damaged file.
    control_file::read_fishing_method(in, true);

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
